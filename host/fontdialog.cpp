/*
 * Gets a font family either from Qt's modal font dialog or from an answer that a test stored
 * beforehand. The stored answer lives in one shared record: answerFontDialog fills it, the next
 * showDialog uses it up, and resetFontDialog drops it.
 */
#include "host_p.h"
#include "zkfontdialog.h"
#include "zkhosttesting.h"

#include <QApplication>
#include <QFontDialog>

namespace zkhost::detail {
namespace {

struct FontAnswer {
    bool pending = false;
    bool accepted = false;
    QString family;
};

FontAnswer& fontAnswer()
{
    static FontAnswer answer;
    return answer;
}

} // namespace

void resetFontDialog() { fontAnswer() = FontAnswer(); }

} // namespace zkhost::detail

using namespace zkhost::detail;

ZkApHostDialogFontSelect* ZkApHostDialogFontSelect::instance()
{
    static ZkApHostDialogFontSelect dialog;
    return &dialog;
}

int ZkApHostDialogFontSelect::showDialog(ZkApFontSelectDialogParams& params)
{
    const QString start = fromWide(params.fontName.c_str());
    logCall("ZkApHostDialogFontSelect::showDialog", {start});
    FontAnswer& answer = fontAnswer();
    QString chosen;
    // A stored answer serves one call. The flag goes down before `accepted` is looked at, so a
    // refusal is used up as well and the call after it opens the real dialog.
    if (answer.pending) {
        answer.pending = false;
        if (!answer.accepted)
            return 0;
        chosen = answer.family;
    } else {
        bool ok = false;
        QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        const QFont font = QFontDialog::getFont(&ok, QFont(start), parent);
        if (!ok)
            return 0;
        chosen = font.family();
    }
    // Reached only after an acceptance; both refusals return 0 earlier and leave `params` as the
    // caller passed it.
    params.fontName = toWide(chosen);
    return 1;
}

void zkhost::testing::answerFontDialog(bool accepted, const QString& family)
{
    fontAnswer() = FontAnswer{true, accepted, family};
}
