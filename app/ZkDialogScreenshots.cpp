#include "ZkDialogScreenshots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QSaveFile>

namespace {

constexpr int kPollInterval = 50;
constexpr int kSettleRounds = 3;

// "Units & Guides" becomes "units-guides".
QString slug(const QString& title)
{
    QString result;
    const QString lower = title.toLower();
    for (const QChar c : lower) {
        if (c.isLetterOrNumber())
            result += c;
        else if (!result.isEmpty() && !result.endsWith(QLatin1Char('-')))
            result += QLatin1Char('-');
    }
    if (result.endsWith(QLatin1Char('-')))
        result.chop(1);
    return result;
}

// A page change relayouts through posted events; the grab must come after them.
void settle()
{
    for (int round = 0; round < kSettleRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Cancel rather than close, so the dialog discards its changes as the user's Cancel would.
void cancel(QWidget* dialog)
{
    if (auto* modalDialog = qobject_cast<QDialog*>(dialog))
        modalDialog->reject();
    else
        dialog->close();
}

} // namespace

ZkDialogScreenshots::ZkDialogScreenshots(const QString& folder, QWidget* mainWindow, QObject* parent)
    : QObject(parent), m_folder(folder), m_mainWindow(mainWindow)
{
    m_timer.setInterval(kPollInterval);
    connect(&m_timer, &QTimer::timeout, this, &ZkDialogScreenshots::poll);
}

void ZkDialogScreenshots::arm() { m_timer.start(); }

void ZkDialogScreenshots::poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    m_timer.stop();
    settle();
    const bool mainWindowSaved = save(m_mainWindow, QStringLiteral("main-window"));
    const bool pagesSaved = savePages(dialog);
    m_outcome = mainWindowSaved && pagesSaved ? Outcome::Saved : Outcome::Failed;
    cancel(dialog);
}

bool ZkDialogScreenshots::savePages(QWidget* dialog)
{
    // The page list sits beside the pages; a list inside a page is never a direct child.
    auto* pageList = dialog->findChild<QListWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pageList) {
        emit failed(tr("the dialog \"%1\" has no page list").arg(dialog->windowTitle()));
        return false;
    }
    bool allSaved = true;
    for (int row = 0; row < pageList->count(); ++row) {
        pageList->setCurrentRow(row);
        settle();
        const QString name = QStringLiteral("%1-%2").arg(row, 2, 10, QLatin1Char('0')).arg(slug(pageList->item(row)->text()));
        allSaved = save(dialog, name) && allSaved;
    }
    return allSaved;
}

bool ZkDialogScreenshots::save(QWidget* widget, const QString& baseName)
{
    const QString path = QDir(m_folder).filePath(baseName + QStringLiteral(".png"));
    // Unbuffered through a save file: a picture the disk cannot take leaves no part of itself,
    // and an earlier picture of that name stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !widget->grab().save(&file, "PNG")
        || !file.commit()) {
        emit failed(tr("cannot write %1").arg(path));
        return false;
    }
    emit saved(path);
    return true;
}
