// The host state file of one run of the demo host: loaded at start; at exit saved, or,
// when it cannot or may not be written, the changes are saved elsewhere or discarded as
// the user decides, and never dropped unasked where someone can answer.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

class ZkStateFile {
    Q_DECLARE_TR_FUNCTIONS(ZkStateFile)
public:
    explicit ZkStateFile(const QString& path);

    // Loads the file into the host and checks that it can be written back.
    void load();
    // What did not load, one message an entry, each starting with the path.
    const QStringList& problems() const { return m_problems; }
    // Why the changes of this run will not reach the file; empty when they will.
    const QString& notSavedReason() const { return m_notSavedReason; }
    // A save writes only what loaded: when some entries did not, this keeps the file as it
    // was beside it (see ZkUserDefaults::keepingPath) and adds a problem that says where,
    // or, when no copy can be made, leaves the file as it is.
    void keepWhatDidNotLoad();

    // Off where nobody can answer a question (no screen to show it on).
    void setAsking(bool asking) { m_asking = asking; }
    // Saves, or settles what becomes of changes that cannot be saved. False when the user
    // chose to go on working: nothing is settled then.
    bool settle(QWidget* window);
    bool isSettled() const { return m_settled; }
    // As settle(), for a session that goes on: what changes after it is settled again at exit.
    bool settleAndGoOn(QWidget* window);
    // What the saves found in the file besides this session's changes (another session's or
    // a hand edit), one message each, starting with the path.
    const QStringList& saveNotices() const { return m_saveNotices; }
    // What was not saved and why, when changes were lost without the user's word or a save
    // failed; empty otherwise.
    const QString& failure() const { return m_failure; }

private:
    enum class Answer { SavedElsewhere, Discarded, GoOn };
    Answer ask(QWidget* window);
    bool saveElsewhere(QWidget* window);
    bool save(QString* reason);
    bool keepUnreadable(QString* reason);
    void finish(const QString& failure = QString());

    QString m_path;
    QStringList m_problems;
    QStringList m_saveNotices;
    QString m_notSavedReason;
    QByteArray m_loaded;  // the host state as loaded, to tell whether it changed
    bool m_partlyLoaded = false;  // entries were skipped and no copy is kept yet
    bool m_asking = true;
    bool m_settled = false;
    QString m_failure;
};
