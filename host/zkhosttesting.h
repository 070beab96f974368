// For tests only: puts the host in a known state and shows what the module did to it.
#pragma once

#include <QString>
#include <QStringList>

namespace zkhost::testing {

// Defaults everywhere, no commands or services, an empty call log, full edition,
// not sandboxed, English. Modules that are loaded stay loaded.
void reset();

// Every call that changed or notified the host since the last reset, in order,
// each written as name(arguments), for example "zkedSetVar(PICKADD, 0)".
QStringList calls();
// Only the calls of one function.
QStringList calls(const QString& function);
void clearCalls();

void setQS(bool qs);
void setSandboxed(bool sandboxed);
void setLanguage(const QString& language);

} // namespace zkhost::testing
