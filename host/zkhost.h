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
// read, does not parse, or is not a host state of this version and shape); a missing
// file is no error. An entry that does not fit (a value of another type, a fraction for
// an integer) is skipped and named in `warnings`, and its setting keeps its default;
// entries of variables this host does not know are kept and saved again unchanged.
QString defaultStatePath();
bool loadState(const QString& path, QString* error, QStringList* warnings = nullptr);
// Why saveState() would refuse `path`, starting with the path; empty when it can write
// there. A file its owner may not write is read-only for every user, root included.
QString stateSaveProblem(const QString& path);
// Replaces the file atomically; a read-only file is never replaced.
bool saveState(const QString& path, QString* error);
// What saveState() writes, to tell whether the state has changed.
QByteArray stateDocument();

} // namespace zkhost
