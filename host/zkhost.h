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
// defaults and answers false with the reason when the file cannot be used; a
// missing file is no error. saveState() replaces the file atomically.
QString defaultStatePath();
bool loadState(const QString& path, QString* error);
bool saveState(const QString& path, QString* error);

} // namespace zkhost
