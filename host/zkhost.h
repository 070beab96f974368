// What the host application (the demo host and the tests) uses to run the substitute host.
// The module never includes this header.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace zkhost {

bool isQSEdition();
void setQSEdition(bool qs);
bool isSandboxed();
void setSandboxed(bool sandboxed);
// Two-letter code of the language the host runs in ("en", "de").
QString language();
void setLanguage(const QString& language);

void setMainWindow(QWidget* window);

// Runs a registered command by its global or local name; false when there is none.
bool runCommand(const QString& name);

// Called with every logged call, after it was recorded (the demo host repaints from it).
using CallListener = std::function<void(const QString& call)>;
void setCallListener(CallListener listener);

// Folders in which the modules loaded so far live.
QStringList moduleFolders();

// The whole host state as one JSON document. loadState() leaves the host at its
// defaults and answers false with the reason when the file cannot be used (it cannot be
// read or reached, does not parse, or is not a host state of this version and shape); a
// file that does not exist is no error. An entry that does not fit (a value of another
// type, a fraction for an integer) is skipped and named in `warnings`, and its setting keeps
// its default; entries of variables this host does not know are kept and saved again
// unchanged.
QString defaultStatePath();
bool loadState(const QString& path, QString* error, QStringList* warnings = nullptr);
// Why saveState() would refuse `path`, starting with the path; empty when it can write
// there. A file its owner may not write is read-only for every user, root included.
QString stateSaveProblem(const QString& path);

// What a save to the file last loaded found there besides this session's changes.
struct StateMerge {
    QStringList overwritten;  // entries the file changed too, which now hold this session's value
    bool unreadable = false;  // the file changed and cannot be read: nothing was written
};
// Replaces the file atomically; a read-only file is never replaced, nor a state larger than
// loadState() reads. When `path` is the file last loaded or saved and it changed since (an
// edit, another session), the entries this session changed are written over the file's
// content and every other entry keeps the file's value.
bool saveState(const QString& path, QString* error, StateMerge* merge = nullptr);
// Forgets the file last loaded: the next save replaces it with the whole state.
void forgetLoadedState();
// What saveState() writes when the file did not change, to tell whether the state has changed.
QByteArray stateDocument();

} // namespace zkhost
