// Internal state of the substitute host, shared by its source files.
#pragma once

#include "zkwin.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <optional>

namespace zkhost::detail {

// Whether a number from the state file is whole and from `lowest` to `highest`. The range is
// checked first: converting a number beyond an integer's range to it is undefined.
inline bool isWholeNumber(double number, double lowest, double highest)
{
    return number >= lowest && number <= highest && number == std::trunc(number);
}

struct SysVar {
    QString name;  // as the host spells it
    short type;    // RTSHORT, RTREAL or RTSTR
    QVariant value;
};

struct RegValue {
    QString name;
    DWORD type = REG_NONE;
    QByteArray data;
};

struct RegKey {
    QString path;  // "HKEY_CURRENT_USER\..." as created
    QMap<QString, RegValue> values;  // by lower-case name
};

// Host-wide settings the tests and the demo host choose; defaults after reset().
struct Settings {
    bool qs = false;
    bool sandboxed = false;
    bool platformServices = true;
    bool docManager = true;
    bool display = true;
    bool displayBackgroundChanged = false;
    bool graphicsConfig = true;
    bool adaptiveDegradation = true;
    short circleSides = 1000;
    int defaultSaveFormat = 64;
    QString language = QStringLiteral("en");
    QString roamableFolder;
    QString documentFileName = QStringLiteral("Drawing1.dwg");
    // The next colour dialog is answered with this instead of being shown.
    bool colorAnswerPending = false;
    bool colorAnswerAccepted = false;
    DWORD colorAnswer = 0;
};
Settings& settings();
QString defaultRoamableFolder();
// The host's shared support files, templates and colour books (prefdata.cpp).
QString dataFolder();
std::wstring dataPath(const char* relative);

// Records a call that changed or notified the host.
void logCall(const QString& function, const QStringList& arguments = {});
// The answer a test chose for `function` (zkhost::testing::setAnswer); none by default.
std::optional<QVariant> chosenAnswer(const char* function);
QString fromWide(const wchar_t* text);
std::wstring toWide(const QString& text);

// How reading a whole file ended. Only a regular file (links followed) of at most the size
// asked is read; anything else is refused unread: a device would be read for ever, and a FIFO
// would wait for a writer.
enum class FileRead { Done, Unreadable, NotRegular, TooLarge };
// Reads the whole of `fileName` into `content`, or what could be read of it; `why` gets the
// system's reason when the file could not be opened or read.
FileRead readWholeFile(const QString& fileName, qint64 maxBytes, QByteArray& content, QString* why = nullptr);
// Opens `fileName` for reading in pieces under the same rule: on Done, `file` is open (the
// caller closes it) and `size` is its size at opening.
FileRead openForReading(const QString& fileName, qint64 maxBytes, int& file, qint64& size, QString* why = nullptr);
// Reads at most `bytes` (retrying when interrupted): the number read, 0 at the end, -1 on an
// error, which `why` then names.
qsizetype readSome(int file, char* into, qsizetype bytes, QString* why = nullptr);

// System variables, by upper-case name.
QMap<QString, SysVar>& sysVars();
void resetSysVars();
QJsonObject sysVarsToJson();
// Each returns a warning for every entry it skipped, naming the entry.
QStringList sysVarsFromJson(const QJsonObject& object);
// A JSON value as it stands in the file, for those warnings.
QString jsonText(const QJsonValue& value);

// Registry keys, by lower-case full path.
QMap<QString, RegKey>& registryKeys();
void resetRegistry();
QJsonObject registryToJson();
QStringList registryFromJson(const QJsonObject& object);

// The colour record.
void resetColors();
QJsonArray colorsToJson();
QStringList colorsFromJson(const QJsonArray& array);

// The preference record.
void resetPrefs();
QJsonObject prefsToJson();
QStringList prefsFromJson(const QJsonObject& object);

void resetRuntime();
// Modules a test put in place of files (standins.cpp).
void resetStandInModules();
bool loadStandInModule(const QString& fileName);
void* standInSymbol(const wchar_t* serviceName, const wchar_t* symbol);
// The support folder, path globals and projects, the current drawing, the font dialog's
// answer (prefdata.cpp, zkdbdatabase.cpp, fontdialog.cpp).
void resetPreferenceData();
QJsonObject preferenceDataToJson();
QStringList preferenceDataFromJson(const QJsonObject& object);
void resetDrawings();
void resetFontDialog();
void resetDatabase();
// Registers the commands the host itself provides.
void registerHostCommands();

} // namespace zkhost::detail
