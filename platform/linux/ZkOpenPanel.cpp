/*
 * Answers a request for a file or folder from a queue of prepared replies, or with a modal dialog
 * when the queue is empty. Each request is recorded before it is answered, so the record covers
 * both ways. The queue and the record last as long as the process, until they are reset.
 */
#include "ZkOpenPanel.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>

namespace zkplatform {
namespace {

struct Reply {
    bool accepted;
    QString path;
};

QQueue<Reply>& replies()
{
    static QQueue<Reply> queued;
    return queued;
}

QList<OpenPanelRequest>& requests()
{
    static QList<OpenPanelRequest> asked;
    return asked;
}

bool isAnyType(const QString& type) { return type.isEmpty() || type == QLatin1String("*"); }

// A start path naming a file opens its folder with the file selected.
void setStart(QFileDialog& dialog, const QString& startPath)
{
    const QFileInfo start(startPath);
    if (start.isDir())
        dialog.setDirectory(start.absoluteFilePath());
    else if (!startPath.isEmpty()) {
        // A path that does not exist comes here too: "/tmp/plan.txt" starts in "/tmp" with
        // "plan.txt" selected. An empty path leaves the dialog's own start folder.
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
}

bool showPanel(const OpenPanelRequest& request, QString& chosen)
{
    // An open modal dialog comes before the active window as parent, so that the panel stands
    // above it.
    QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                        : QApplication::activeWindow();
    QFileDialog dialog(parent);
    if (request.folders) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(openPanelNameFilters(request.fileTypes, request.otherTypesAllowed));
    }
    setStart(dialog, request.startPath);
    // On cancel `chosen` keeps the value the caller gave it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    chosen = dialog.selectedFiles().constFirst();
    return true;
}

} // namespace

QStringList openPanelNameFilters(const QStringList& fileTypes, bool otherTypesAllowed)
{
    const QString all = QFileDialog::tr("All Files (*)");
    QStringList patterns;
    bool anyType = fileTypes.isEmpty();
    for (const QString& type : fileTypes) {
        if (isAnyType(type))
            anyType = true;
        else
            patterns << QStringLiteral("*.") + type;
    }
    // The types share one filter: "dwg" and "dxf" give "*.dwg *.dxf". With "dwg" and "*" the list
    // is "*.dwg", then all files; with no types it is all files alone.
    QStringList filters;
    if (!patterns.isEmpty())
        filters << patterns.join(QLatin1Char(' '));
    if (anyType || otherTypesAllowed)
        filters << all;
    return filters;
}

bool runOpenPanel(const OpenPanelRequest& request, QString& chosen)
{
    requests() << request;
    if (replies().isEmpty())
        return showPanel(request, chosen);
    // The reply is used up even when it refuses, and a refusal leaves `chosen` untouched.
    const Reply reply = replies().dequeue();
    if (reply.accepted)
        chosen = reply.path;
    return reply.accepted;
}

namespace testing {

void answerOpenPanel(bool accepted, const QString& path) { replies().enqueue({accepted, path}); }

QList<OpenPanelRequest> openPanelRequests() { return requests(); }

void resetOpenPanels()
{
    replies().clear();
    requests().clear();
}

} // namespace testing
} // namespace zkplatform
