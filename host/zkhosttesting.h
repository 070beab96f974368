// For tests only: puts the host in a known state and shows what the module did to it.
#pragma once

#include "zkdb.h"
#include "zkprefs.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class ZkDbDatabase;

namespace zkhost::testing {

// Defaults everywhere, no commands or services, an empty call log, full edition,
// not sandboxed, English. Modules that are loaded stay loaded. The host records calls
// only from the first reset on, so a host that never resets keeps no log.
void reset();

// Every call that changed or notified the host since the last reset, in order,
// each written as name(arguments), for example "zkedSetVar(PICKADD, 0)". A module load
// is written with its print and command flags: "loadModule(ZkVMTools.crx, 0, 1)".
QStringList calls();
// Only the calls of one function.
QStringList calls(const QString& function);
void clearCalls();
// From now until reset(), the host function `function` answers `answer` without doing its
// work (a call it logs is still logged). The functions whose answers the module acts on:
//   zkedToolTipSettingChanged  bool   false: the Look & Feel page refuses OK
//   zkedGetVar, zkedSetVar     int    a status such as RTERROR: nothing read or stored
//   RegOpenKeyExW, RegCreateKeyEx, RegQueryValueEx
//                              int    a status such as ERROR_ACCESS_DENIED: no key, no value
//   loadModule                 bool   the dynamic linker's load (zkrxLoadModule): nothing loaded
// Dialog answers, stand-in modules and the host's presence have their own setters below.
void setAnswer(const QString& function, const QVariant& answer);

void setQS(bool qs);
void setSandboxed(bool sandboxed);
void setLanguage(const QString& language);
// An empty folder: the host has no roamable folder.
void setRoamableFolder(const QString& folder);
void setPlatformServices(bool present);
void setDocumentManager(bool present);
void setDocumentFileName(const QString& fileName);
void setCurrentDisplay(bool present);
void setGraphicsConfig(bool present, bool adaptiveDegradation);
// The next colour dialog is not shown: it answers as the user would have, with a
// colour 0x00BBGGRR when accepted.
void answerColorDialog(bool accepted, DWORD rgb = 0);
// A module the host loads without a file: loading `fileName` registers `service`, and
// the dynamic linker answers `function` for `symbol` of that service. Gone at reset().
using StandInFunction = void (*)();
void addStandInModule(const QString& fileName, const QString& service, const QString& symbol,
                      StandInFunction function);
// A layer of the current drawing, for colours that follow their layer.
ZkDbObjectId addLayer(const QString& name, const ZkCmColor& color);

// The next font selection is not shown: it answers with `family` when accepted.
void answerFontDialog(bool accepted, const QString& family = QString());
void setProjects(const std::vector<CProjectName>& projects);
std::vector<CProjectName> projects();
// The value asetenv() last stored under `name`.
QString environment(const QString& name);
void setMultipleSessions(bool several);
void setAppDefaults(bool present);
// The host's data folder (support files, templates, colour books; share/zentrik beside the
// host's lib/ folder by default, empty for that): getDefaultAppPath answers from it at once,
// the next reset() takes the support path, profile and preference defaults from it.
void setDataFolder(const QString& folder);
// Reading a drawing fails by an exception instead of a status.
void setDrawingReadsThrow(bool throws);
// Called as every read of a drawing begins.
void onDrawingRead(std::function<void()> listener);
// How many bytes the last readDwgFile or readLayouts took from its file.
qint64 drawingBytesRead();
// The layouts of a drawing, sorted, each as its name and the types of the entities in its
// block: "Layout1: VIEWPORT LINE".
QStringList layoutsOf(ZkDbDatabase& drawing);
// What the layouts of a drawing hold, in the drawing's order, each as its entry's name, its
// own name, its block's name and "V" when the block holds a viewport, "O" when it holds
// something else: "Layout1 Layout1 *Paper_Space VO". Alike for readDwgFile and readLayouts.
QStringList layoutContentsOf(ZkDbDatabase& drawing);

} // namespace zkhost::testing
