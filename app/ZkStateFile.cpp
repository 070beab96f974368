#include "ZkStateFile.h"

#include <ZkUserDefaults.h>
#include <zkhost.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

ZkStateFile::ZkStateFile(const QString& path) : m_path(path) {}

void ZkStateFile::load()
{
    QString error;
    m_problems.clear();
    if (zkhost::loadState(m_path, &error, &m_problems)) {
        m_notSavedReason = zkhost::stateSaveProblem(m_path);
        // Loading can succeed with entries skipped; saving over the file would then lose them, so
        // a copy is needed first.
        m_partlyLoaded = !m_problems.isEmpty();
    } else {
        m_problems.prepend(error);
        m_notSavedReason = tr("%1 could not be read and is left as it is").arg(m_path);
    }
    // Taken after a failed load too, so settle compares with what the host really held at the
    // start.
    m_loaded = zkhost::stateDocument();
}

void ZkStateFile::keepWhatDidNotLoad()
{
    // With a reason already set, settle will not write to the file, so it needs no copy.
    if (!m_partlyLoaded || !m_notSavedReason.isEmpty())
        return;
    m_partlyLoaded = false;
    const QString kept = ZkUserDefaults::keepingPath(m_path);
    QFile file(m_path);
    // QFile::copy refuses to overwrite an existing file. A failure sets the reason, which in turn
    // stops settle from saving over the original.
    if (file.copy(kept))
        m_problems << tr("%1: the file as it was, with the entries that did not load, is kept as %2").arg(m_path, kept);
    else
        m_notSavedReason = tr("%1 could not be kept as %2 (%3) and is left as it is").arg(m_path, kept, file.errorString());
}

bool ZkStateFile::settle(QWidget* window)
{
    if (m_settled)
        return true;
    QString reason = m_notSavedReason;
    if (reason.isEmpty() && save(&reason)) {
        finish();
        return true;
    }
    if (zkhost::stateDocument() == m_loaded) {
        // The file as it was still holds everything; only a save that failed is worth a word.
        finish(m_notSavedReason.isEmpty() ? reason : QString());
        return true;
    }
    if (!m_asking) {
        finish(tr("the changes of this session were not saved: %1").arg(reason));
        return true;
    }
    m_notSavedReason = reason;
    const Answer answer = ask(window);
    if (answer != Answer::GoOn)
        finish();
    return answer != Answer::GoOn;
}

bool ZkStateFile::settleAndGoOn(QWidget* window)
{
    if (m_settled || !settle(window))
        return false;
    m_settled = false;
    m_loaded = zkhost::stateDocument();
    return true;
}

bool ZkStateFile::save(QString* reason)
{
    zkhost::StateMerge merge;
    const bool saved = zkhost::saveState(m_path, reason, &merge) || (merge.unreadable && keepUnreadable(reason));
    for (const QString& entry : std::as_const(merge.overwritten))
        m_saveNotices << tr("%1: %2 was changed in the file since this session loaded it; this session's value is saved")
                             .arg(m_path, entry);
    return saved;
}

// Another program left the file unreadable since it was loaded: as at start, it is kept
// beside the new one, which holds this session's whole state.
bool ZkStateFile::keepUnreadable(QString* reason)
{
    const QString kept = ZkUserDefaults::keepingPath(m_path);
    QFile file(m_path);
    if (!file.copy(kept)) {
        *reason = tr("%1; the file changed since it was loaded and could not be kept as %2 (%3), so it is left as it is")
                      .arg(*reason, kept, file.errorString());
        return false;
    }
    m_saveNotices << tr("%1; the file changed since it was loaded and is kept as %2").arg(*reason, kept);
    zkhost::forgetLoadedState();
    return zkhost::saveState(m_path, reason);
}

ZkStateFile::Answer ZkStateFile::ask(QWidget* window)
{
    QMessageBox box(QMessageBox::Warning, tr("Zentrik"), tr("The changes of this session have not been saved."),
                    QMessageBox::NoButton, window);
    // The reason names the file. Qt takes an informative text as markup when it looks like it
    // whatever the box's text format, so it goes as markup that shows the text as it is.
    box.setInformativeText(
        Qt::convertFromPlainText(tr("%1.\n\nSave them to another file, or discard them?").arg(m_notSavedReason)));
    QPushButton* saveAs = box.addButton(tr("Save to Another File..."), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAs);
    for (;;) {
        box.exec();
        if (box.clickedButton() == discard)
            return Answer::Discarded;
        if (box.clickedButton() != saveAs)
            return Answer::GoOn;
        if (saveElsewhere(window))
            return Answer::SavedElsewhere;
    }
}

// False when the user cancelled the file picker or the file could not be written.
bool ZkStateFile::saveElsewhere(QWidget* window)
{
    const QString suggestion = QDir::home().filePath(QFileInfo(m_path).completeBaseName() + QStringLiteral("-copy.json"));
    const QString path = QFileDialog::getSaveFileName(window, tr("Save Host State"), suggestion,
                                                      tr("Host state (*.json)"));
    if (path.isEmpty())
        return false;
    QString error;
    if (zkhost::saveState(path, &error))
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Zentrik"), tr("The host state could not be saved.\n\n%1").arg(error),
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);  // the reason names the file
    box.exec();
    return false;
}

void ZkStateFile::finish(const QString& failure)
{
    m_settled = true;
    m_failure = failure;
}
