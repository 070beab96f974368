// The host's own dialogs: real Qt dialogs, or a test's answer given beforehand.
#include "host_p.h"
#include "zkcolors.h"
#include "zked.h"
#include "zkrx.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace zkhost::detail {
namespace {

const char* const kScales[] = {"1:1", "1:2", "1:4", "1:5", "1:8", "1:10", "1:16", "1:20", "1:30", "1:40",
                               "1:50", "1:100", "2:1", "4:1", "8:1", "10:1", "100:1"};

// An open modal dialog comes first, so that a new dialog is placed over the one that blocks the
// rest.
QWidget* activeWindow() { return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow(); }

// Returns only when the user has closed the list; the call is logged before that, as soon as the
// command starts.
void showDefaultScaleList()
{
    logCall("DefaultScaleList");
    QDialog dialog(activeWindow());
    dialog.setWindowTitle(QStringLiteral("Default Scale List"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    for (const char* scale : kScales)
        list->addItem(QString::fromLatin1(scale));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // A Close button has the reject role, so its click arrives as rejected and not as accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

QString hexColor(DWORD rgb) { return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')); }

} // namespace

void registerHostCommands()
{
    // The command stack must be in the registry before this runs, since it is used straight away.
    auto* stack = ZkEdCommandStack::cast(zkrxSysRegistry()->at(L"ZNTK_REGISTERED_COMMANDS"));
    stack->addCommand(L"ZNTK_HOST", L"DefaultScaleList", L"DefaultScaleList", 0, showDefaultScaleList);
    // Opens no dialog; the log entry is its whole effect.
    stack->addCommand(L"ZNTK_HOST", L"SECUREPATHDIALOG", L"SECUREPATHDIALOG", 0, [] { logCall("SECUREPATHDIALOG"); });
}

} // namespace zkhost::detail

using namespace zkhost::detail;

bool zkedSetColorDialogTrueColor(ZkCmColor& color, bool allowMetaColor, const ZkCmColor&, int tabType)
{
    // Packed with red lowest, so a pure red start is logged as "0000ff".
    const DWORD start = DWORD(color.red()) | DWORD(color.green()) << 8 | DWORD(color.blue()) << 16;
    logCall("zkedSetColorDialogTrueColor",
            {hexColor(start), allowMetaColor ? QStringLiteral("true") : QStringLiteral("false"), QString::number(tabType)});
    Settings& host = settings();
    if (host.colorAnswerPending) {
        // An answer serves one call only; the next call opens the real dialog unless a new answer
        // has been set.
        host.colorAnswerPending = false;
        if (host.colorAnswerAccepted)
            color.setRGB(host.colorAnswer & 0xFF, host.colorAnswer >> 8 & 0xFF, host.colorAnswer >> 16 & 0xFF);
        // With a refused answer the colour is left as it came, just as when the real dialog is
        // cancelled.
        return host.colorAnswerAccepted;
    }
    const QColor chosen = QColorDialog::getColor(QColor(color.red(), color.green(), color.blue()), activeWindow());
    // QColorDialog returns an invalid colour when the user cancels.
    if (!chosen.isValid())
        return false;
    color.setRGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

// Runs a registered command by name, before returning. Only the first node of the list is read,
// and it must be a string; later nodes are ignored.
int zkedCmdS(const resbuf* list, int, void*)
{
    if (!list || list->restype != RTSTR)
        return RTERROR;
    const QString name = fromWide(list->resval.rstring);
    // Logged before the lookup, so a name that no command has still shows in the log.
    logCall("zkedCmdS", {name});
    auto* stack = ZkEdCommandStack::cast(zkrxSysRegistry()->at(L"ZNTK_REGISTERED_COMMANDS"));
    const ZkEdCommand* command = stack->lookupCmd(list->resval.rstring);
    if (!command)
        return RTERROR;
    command->functionAddr()();
    // The command reports no result, so RTNORM means only that it was found and has run.
    return RTNORM;
}
