// The substitute host on its own: system variables, registry, commands, state file.
#include "zktestutil.h"

#include <zkcolors.h>
#include <zkhost.h>
#include <zkhosttesting.h>
#include <zkprefs.h>
#include <zkrx.h>
#include <zkwin.h>

#include <QFile>
#include <QJsonArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <cwchar>
#include <sys/stat.h>

using namespace zktest;

namespace {

// A string the host takes over, as the module hands support_dir a new value.
wchar_t* heapCopy(const wchar_t* text)
{
    // The count includes the terminating null, so the copy is a complete string: L"abc" takes 4
    // wide characters.
    const std::size_t chars = std::wcslen(text) + 1;
    // The block comes from zkHeapAlloc because its ownership passes on: after the assignment to
    // support_dir no test frees it.
    auto* copy = static_cast<wchar_t*>(zkHeapAlloc(chars * sizeof(wchar_t)));
    std::wmemcpy(copy, text, chars);
    return copy;
}

// Key shared by three tests. The two registry tests open it straight after reset() without
// creating it, so they rely on the fresh registry already holding it.
const wchar_t kStateKey[] = L"Software\\Halvorn\\Zentrik\\R1\\Profiles\\Default\\General";

// Looks the stack up at each call instead of keeping it, so no pointer is held across the reset()
// that runs before each test.
ZkEdCommandStack* commandStack()
{
    return ZkEdCommandStack::cast(zkrxSysRegistry()->at(L"ZNTK_REGISTERED_COMMANDS"));
}

// Counts the runs of every command registered with countRun. reset() knows nothing of it, so a
// test that reads it must set it to 0 first.
int g_runs = 0;
void countRun() { ++g_runs; }

// Returns a marker text in place of the value when the key or the value is missing, so that a
// failed comparison shows which of the two steps went wrong.
QString readRegistryString(const wchar_t* key, const wchar_t* name)
{
    CRegKey regKey;
    if (regKey.Open(HKEY_CURRENT_USER, key) != ERROR_SUCCESS)
        return QStringLiteral("<no key>");
    wchar_t buffer[64];
    // Capacity on entry, in characters and with the terminating null. A string of more than 63
    // characters does not fit and comes back as "<no value>".
    ULONG chars = 64;
    if (regKey.QueryStringValue(name, buffer, &chars) != ERROR_SUCCESS)
        return QStringLiteral("<no value>");
    return QString::fromWCharArray(buffer);
}

// A failed check here records the failure but returns only from this helper; the calling test runs
// on.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so
// compare the result with content that is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file as another session or a hand edit left it: `entries` set over its sysvars.
void editSysVars(const QString& path, const QJsonObject& entries)
{
    // Content that does not parse gives an empty object; the rewritten file would then hold
    // nothing but the sysvars.
    QJsonObject root = QJsonDocument::fromJson(readFile(path)).object();
    QJsonObject sysvars = root.value("sysvars").toObject();
    // JSON keys are case-sensitive: an entry named "cursorsize" does not replace one named
    // "CURSORSIZE" but is added beside it.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        sysvars.insert(it.key(), it.value());
    // value() returned a copy, so the edited object has to be put back into the root before
    // writing.
    root.insert("sysvars", sysvars);
    writeFile(path, QJsonDocument(root).toJson());
}

// An entry as the state file keeps a 16-bit variable: shortEntry(9) is {"type": "short", "value":
// 9}.
QJsonObject shortEntry(int value) { return QJsonObject{{"type", "short"}, {"value", value}}; }

DWORD readRegistryDword(const wchar_t* key, const wchar_t* name)
{
    CRegKey regKey;
    // Returned when the key cannot be opened, so that a missing key passes neither for 0 nor for a
    // value a test has written.
    DWORD value = 0xDEADBEEF;
    if (regKey.Open(HKEY_CURRENT_USER, key) == ERROR_SUCCESS)
        regKey.QueryDWORDValue(name, value);
    return value;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table of the slot it is named after, which then runs once for each row and reads the
// columns with QFETCH.
class TestHost : public QObject {
    Q_OBJECT

private slots:
    // Before the first reset nothing is recorded, as in the demo host, which never resets.
    void initTestCase();
    // Runs before each test and before each row of a table, so variables, registry, commands and
    // the call log start afresh. Qt Test calls initTestCase() once, ahead of the first init().
    void init() { zkhost::testing::reset(); }

    void everyVariableStartsWithItsHostType_data();
    void everyVariableStartsWithItsHostType();
    void unknownVariableOrWrongTypeIsAFailure();
    void writesAreLoggedInOrder();
    void stateSurvivesSaveAndLoad();
    void preferenceValuesThatDoNotFitKeepTheirDefaults_data();
    void preferenceValuesThatDoNotFitKeepTheirDefaults();
    void brokenStateFileIsReportedAndLeftAlone_data();
    void brokenStateFileIsReportedAndLeftAlone();
    void stateEntryThatDoesNotFitIsSkippedAndNamed_data();
    void stateEntryThatDoesNotFitIsSkippedAndNamed();
    void unknownVariablesAreSavedBackUnchanged();
    void readOnlyStateIsNeverReplaced_data();
    void readOnlyStateIsNeverReplaced();
    void stateTheDiskCannotTakeLeavesTheOldFile_data();
    void stateTheDiskCannotTakeLeavesTheOldFile();
    void missingStateFileIsNoError();
    void stateChangedInTheFileKeepsWhatThisSessionDidNotChange_data();
    void stateChangedInTheFileKeepsWhatThisSessionDidNotChange();
    void stateFileLeftUnreadableSinceItLoadedIsNotWritten();
    void stateFileThatCannotBeReachedIsNeitherReadNorWritten_data();
    void stateFileThatCannotBeReachedIsNeitherReadNorWritten();
    void stateNameTooLongToSaveIsFoundBeforeSaving_data();
    void stateNameTooLongToSaveIsFoundBeforeSaving();
    void stateLargerThanALoadReadsIsNotSaved();
    void specialStateFileIsRefusedUnreadAndLeftAlone_data();
    void specialStateFileIsRefusedUnreadAndLeftAlone();
    void registryRefusesWhatTheHandleMayNotDo();
    void registryReportsTheSizeOfAValueTooLargeForTheBuffer();
    void commandsAreFoundByEitherNameIgnoringCase();
    void removingAGroupRemovesOnlyItsCommands();
    void tokenizeGivesOneTokenPerCallAndEndsAtMinusOne_data();
    void tokenizeGivesOneTokenPerCallAndEndsAtMinusOne();
    void trimmingRemovesWhiteSpaceOnItsSideOnly();
};

void TestHost::everyVariableStartsWithItsHostType_data()
{
    // The column names and types must match the QFETCH lines of the test, which is why the type
    // codes are converted to int in each row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("16-bit integer") << "SAVETIME" << int(RTSHORT);
    QTest::newRow("name ignores case") << "gripsize" << int(RTSHORT);
    QTest::newRow("double") << "FACETRES" << int(RTREAL);
    QTest::newRow("string") << "PROJECTNAME" << int(RTSTR);
    QTest::newRow("name with an asterisk") << "*FRAMEINTERACTIVITYMODE" << int(RTSHORT);
}

void TestHost::everyVariableStartsWithItsHostType()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    resbuf value{};
    QCOMPARE(zkedGetVar(name.toStdWString().c_str(), &value), RTNORM);
    QCOMPARE(int(value.restype), type);
    // Only a string result carries memory that the caller has to free, so the type is checked
    // before rstring is touched.
    if (value.restype == RTSTR)
        std::free(value.resval.rstring);
}

void TestHost::unknownVariableOrWrongTypeIsAFailure()
{
    resbuf value{};
    QVERIFY(zkedGetVar(L"NOSUCHVARIABLE", &value) != RTNORM);
    // SAVETIME is a 16-bit variable. A real is refused for its type even though 3.0 would fit as a
    // whole number, and the variable keeps its default of 10.
    value.restype = RTREAL;
    value.resval.rreal = 3.0;
    QVERIFY(zkedSetVar(L"SAVETIME", &value) != RTNORM);
    QCOMPARE(getShort(L"SAVETIME"), short(10));
}

// Recording starts with the reset() in init(), so the log holds the calls made here and nothing
// else; comparing the whole list also catches an extra entry or a changed order.
void TestHost::writesAreLoggedInOrder()
{
    setShort(L"PICKADD", 0);
    setString(L"PROJECTNAME", QStringLiteral("Bridge"));
    SetDiastat(1);
    QCOMPARE(zkhost::testing::calls(),
             QStringList({"zkedSetVar(PICKADD, 0)", "zkedSetVar(PROJECTNAME, \"Bridge\")", "SetDiastat(1)"}));
    // With a name given, calls() returns only the entries of that function: two of the three,
    // without SetDiastat.
    QCOMPARE(zkhost::testing::calls("zkedSetVar").size(), 2);
}

// Changes values of each kind the state holds, saves, resets, loads and reads them back. The path
// through the file is the only way for the values to survive the reset.
void TestHost::stateSurvivesSaveAndLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    // A negative number, a fraction and text outside ASCII are values that a careless conversion
    // on the way to JSON and back would change.
    setShort(L"GRIPSIZE", -7);
    setReal(L"FACETRES", 2.345);
    setString(L"PROJECTNAME", QStringLiteral("Jürgen's 山田 project"));
    CRegKey key;
    QCOMPARE(key.Create(HKEY_CURRENT_USER, kStateKey), ERROR_SUCCESS);
    // DWORD(-20) is 4294967276, beyond the range of a signed 32-bit integer, so the file must keep
    // the full unsigned range.
    key.SetDWORDValue(L"left", DWORD(-20));
    key.SetStringValue(L"TemplatePath", L"/Users/me/Templates");
    key.Close();
    ZkColorSettings colors;
    zkedGetCurrentColors(&colors);
    // The other colours stay as zkedGetCurrentColors filled them in, because zkedSetCurrentColors
    // takes the whole record.
    colors.dwModelCrossHairColor = 0x0000FF;
    zkedSetCurrentColors(&colors);
    prefs.nAutoSnapMarkerSize = -3;
    prefs.bDynInputShowZField = false;
    prefs.strAltFont = L"romans.shx";
    std::wcscpy(prefs.menuFile, L"/Users/me/mine.cuix");
    support_dir = heapCopy(L"/Users/me/Support;/Users/me/Fonts");
    strIESPaths = L"/Users/me/IES";
    // Two folders, so that the check of folders[1] after the load shows that the list keeps more
    // than its first entry and keeps the order.
    zkhost::testing::setProjects({{ZkString(L"Bridge"), {ZkString(L"/Users/me/Bridge"), ZkString(L"/Users/me/Xrefs")}}});
    zkDocManagerPtr()->setDefaultFormatForSave(12);

    QString error;
    QVERIFY2(zkhost::saveState(path, &error), qPrintable(error));
    zkhost::testing::reset();
    // Shows that the reset really took the value back. Without this, a load that did nothing could
    // pass the checks below.
    QCOMPARE(getShort(L"GRIPSIZE"), short(5));
    QVERIFY2(zkhost::loadState(path, &error), qPrintable(error));

    QCOMPARE(getShort(L"GRIPSIZE"), short(-7));
    QCOMPARE(getReal(L"FACETRES"), 2.345);
    QCOMPARE(getString(L"PROJECTNAME"), QStringLiteral("Jürgen's 山田 project"));
    QCOMPARE(readRegistryDword(kStateKey, L"left"), DWORD(-20));
    QCOMPARE(readRegistryString(kStateKey, L"TemplatePath"), QStringLiteral("/Users/me/Templates"));
    zkedGetCurrentColors(&colors);
    QCOMPARE(colors.dwModelCrossHairColor, DWORD(0x0000FF));
    QCOMPARE(prefs.nAutoSnapMarkerSize, short(-3));
    QCOMPARE(prefs.bDynInputShowZField, false);
    QCOMPARE(QString::fromWCharArray(prefs.strAltFont.c_str()), QStringLiteral("romans.shx"));
    QCOMPARE(QString::fromWCharArray(prefs.menuFile), QStringLiteral("/Users/me/mine.cuix"));
    QCOMPARE(QString::fromWCharArray(support_dir.c_str()), QStringLiteral("/Users/me/Support;/Users/me/Fonts"));
    QCOMPARE(QString::fromWCharArray(strIESPaths.c_str()), QStringLiteral("/Users/me/IES"));
    const std::vector<CProjectName> projects = zkhost::testing::projects();
    // QCOMPARE leaves the test on a mismatch, so projects[0] is reached only when it exists; the
    // same holds for folders[1] below.
    QCOMPARE(projects.size(), std::size_t(1));
    QCOMPARE(QString::fromWCharArray(projects[0].name.c_str()), QStringLiteral("Bridge"));
    QCOMPARE(projects[0].folders.size(), std::size_t(2));
    QCOMPARE(QString::fromWCharArray(projects[0].folders[1].c_str()), QStringLiteral("/Users/me/Xrefs"));
    QCOMPARE(zkDocManagerPtr()->defaultFormatForSave(), 12);
}

void TestHost::preferenceValuesThatDoNotFitKeepTheirDefaults_data()
{
    QTest::addColumn<QByteArray>("prefsJson");
    QTest::addColumn<QStringList>("named");  // the entries the problems name
    const QStringList size{QStringLiteral("autoSnapMarkerSize")};
    // The largest 16-bit value is 32767. Cut down to 16 bits, 40000 would turn into -25536 instead
    // of being refused.
    QTest::newRow("marker size beyond 16 bits") << QByteArray(R"({"autoSnapMarkerSize": 40000})") << size;
    QTest::newRow("marker size with a fraction") << QByteArray(R"({"autoSnapMarkerSize": 2.5})") << size;
    // 1e300 fits no integer type, and converting such a double is undefined in C++, so the range
    // has to be checked on the double itself. The next row does the same below zero.
    QTest::newRow("marker size beyond any integer") << QByteArray(R"({"autoSnapMarkerSize": 1e300})") << size;
    QTest::newRow("marker size far below") << QByteArray(R"({"autoSnapMarkerSize": -1e300})") << size;
    // Two entries fail, so two problems are expected, in the order of this list.
    QTest::newRow("values as text") << QByteArray(R"({"autoSnapMarkerSize": "7", "dynInputShowZField": "no"})")
                                    << QStringList{QStringLiteral("autoSnapMarkerSize"), QStringLiteral("dynInputShowZField")};
    QTest::newRow("a font as a number") << QByteArray(R"({"altFont": 3})") << QStringList{QStringLiteral("altFont")};
    // The raw literal opens the JSON string, 300 letters follow and the last piece closes it.
    // menuFile is an array of fixed size; a name too long for it must be refused as a whole, not
    // cut short.
    QTest::newRow("menu file too long") << QByteArray(R"({"menuFile": ")" + QByteArray(300, 'm') + "\"}")
                                        << QStringList{QStringLiteral("menuFile")};
}

void TestHost::preferenceValuesThatDoNotFitKeepTheirDefaults()
{
    QFETCH(QByteArray, prefsJson);
    QFETCH(QStringList, named);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"version": 1, "prefs": )" + prefsJson + "}");
    file.close();
    // Taken straight after the reset in init(), so it holds the defaults that each rejected entry
    // must leave in place.
    const ZkPreferences defaults = prefs;
    // Moves the size away from its default, so that the load has to bring the default back and
    // cannot pass by leaving the preference as it finds it.
    prefs.nAutoSnapMarkerSize = 1;

    QString error;
    QStringList problems;
    // The load succeeds in spite of the bad preferences: they are listed in problems and do not
    // count as an error of the file.
    QVERIFY2(zkhost::loadState(path, &error, &problems), qPrintable(error));
    QCOMPARE(prefs.nAutoSnapMarkerSize, defaults.nAutoSnapMarkerSize);
    QCOMPARE(prefs.bDynInputShowZField, defaults.bDynInputShowZField);
    QCOMPARE(QString::fromWCharArray(prefs.strAltFont.c_str()), QString::fromWCharArray(defaults.strAltFont.c_str()));
    QCOMPARE(QString::fromWCharArray(prefs.menuFile), QString::fromWCharArray(defaults.menuFile));
    // Compared first because the loop uses the index for both lists.
    QCOMPARE(problems.size(), named.size());
    // Problem i must name entry i, for instance with the text : prefs "altFont": after the path.
    for (int i = 0; i < named.size(); ++i)
        QVERIFY2(problems[i].contains(QStringLiteral(": prefs \"%1\": ").arg(named[i])), qPrintable(problems[i]));
}

void TestHost::initTestCase()
{
    // The same call is logged once reset() has run, as writesAreLoggedInOrder shows, so the empty
    // log proves that recording had not begun. The first init() undoes the change.
    setShort(L"PICKADD", 0);
    QVERIFY(zkhost::testing::calls().isEmpty());
}

void TestHost::brokenStateFileIsReportedAndLeftAlone_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    QTest::newRow("does not parse") << QByteArray("{\"version\": 1, \"sysvars\": ") << "";
    QTest::newRow("not an object") << QByteArray("[1]") << "not a host state of version 1";
    QTest::newRow("another version") << QByteArray("{\"version\": 2}") << "not a host state of version 1";
    // From here on the version is right but a whole section has the wrong JSON type. That refuses
    // the file, whereas a single entry that does not fit inside a section is merely skipped.
    QTest::newRow("sysvars a list") << QByteArray(R"({"version": 1, "sysvars": [{"GRIPSIZE": 9}]})")
                                    << "\"sysvars\" is not an object";
    QTest::newRow("registry a number") << QByteArray(R"({"version": 1, "registry": 3})")
                                       << "\"registry\" is not an object";
    QTest::newRow("colors an object") << QByteArray(R"({"version": 1, "colors": {}})") << "\"colors\" is not a list";
}

// The host starts from its defaults; the file stays as it was, for the user to mend.
void TestHost::brokenStateFileIsReportedAndLeftAlone()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A name with place markers in it, which the message must show as it is.
    const QString path = dir.filePath(QStringLiteral("50%3 %1 state.json"));
    writeFile(path, document);
    // A value other than the default of 5, so the check after the failed load shows that the host
    // went back to its defaults and did not just keep the session's values.
    setShort(L"GRIPSIZE", 40);

    QString error;
    QVERIFY(!zkhost::loadState(path, &error));
    QVERIFY2(error.startsWith(path + QLatin1String(": ")), qPrintable(error));
    // Path, colon and blank account for two characters more than the path, so at least four
    // characters of actual reason must follow.
    QVERIFY2(error.length() > path.length() + 5, qPrintable(error));
    QVERIFY2(error.endsWith(reason), qPrintable(error));
    QCOMPARE(getShort(L"GRIPSIZE"), short(5));
    QCOMPARE(readFile(path), document);
}

void TestHost::stateEntryThatDoesNotFitIsSkippedAndNamed_data()
{
    QTest::addColumn<QByteArray>("entries");
    // SURFV is 6 by default: 6 in this column means that no value was taken from the row, 7 that
    // the entry was loaded.
    QTest::addColumn<short>("surfv");
    QTest::addColumn<QString>("warning");
    QTest::newRow("whole number") << QByteArray(R"("sysvars": {"SURFV": {"type": "short", "value": 7}})")
                                  << short(7) << "";
    QTest::newRow("SURFV 7.5 as short") << QByteArray(R"("sysvars": {"SURFV": {"type": "short", "value": 7.5}})")
                                        << short(6)
                                        << "sysvars \"SURFV\": 7.5 is not a whole number from -32768 to 32767; "
                                           "SURFV stays 6";
    // The lower-case name still reaches the variable. The warning quotes the name as the file
    // spells it and then the host's own spelling.
    QTest::newRow("string for a short") << QByteArray(R"("sysvars": {"surfv": {"type": "short", "value": "7"}})")
                                        << short(6) << "sysvars \"surfv\": \"7\" is not a number; SURFV stays 6";
    // The expected text may stop early, here before the range, because the test compares only the
    // beginning of the warning.
    QTest::newRow("beyond 16 bits") << QByteArray(R"("sysvars": {"SURFV": {"type": "short", "value": 40000}})")
                                    << short(6) << "sysvars \"SURFV\": 40000 is not a whole number";
    QTest::newRow("another type") << QByteArray(R"("sysvars": {"SURFV": {"type": "real", "value": 7}})") << short(6)
                                  << "sysvars \"SURFV\": {\"type\":\"real\",\"value\":7} is not an entry of type "
                                     "\"short\"; SURFV stays 6";
    QTest::newRow("number for a string")
        << QByteArray(R"("sysvars": {"PROJECTNAME": {"type": "string", "value": 1}})") << short(6)
        << "sysvars \"PROJECTNAME\": 1 is not a string; PROJECTNAME stays \"\"";
    // The doubled backslashes are JSON escapes inside the raw literal and C++ escapes in the
    // expected text; both stand for a single backslash.
    QTest::newRow("registry fraction")
        << QByteArray(R"("registry": {"HKEY_CURRENT_USER\\Software\\Test": {"left": {"dword": 2.5}}})") << short(6)
        << "registry \"HKEY_CURRENT_USER\\Software\\Test\" value \"left\": neither a string nor a whole number";
    QTest::newRow("colors too short") << QByteArray(R"("colors": [1, 2])") << short(6) << "colors: not a record of";
    // The warning shows the folders of a project it cannot keep, so that they can be recovered.
    QTest::newRow("project without a name")
        << QByteArray(R"("preferenceData": {"projects": [{"name": "", "folders": ["/a", "/b"]}]})") << short(6)
        << "preferenceData \"projects\" entry 1: {\"folders\":[\"/a\",\"/b\"],\"name\":\"\"} has no name; "
           "the project and its folders are skipped";
    // Warnings count entries and folders from 1, so the number 5, at index 1 of the list, is
    // folder 2.
    QTest::newRow("project folder a number")
        << QByteArray(R"("preferenceData": {"projects": [{"name": "Bridge", "folders": ["/a", 5]}]})") << short(6)
        << "preferenceData \"projects\" entry 1 (\"Bridge\") folder 2: 5 is not a string; skipped";
    // If the name were put into the message before a later arg() call, that call could take its %3
    // for a marker and replace it.
    QTest::newRow("project named like a place marker")
        << QByteArray(R"("preferenceData": {"projects": [{"name": "50%3 Tower", "folders": [5]}]})") << short(6)
        << "preferenceData \"projects\" entry 1 (\"50%3 Tower\") folder 1: 5 is not a string; skipped";
    QTest::newRow("project folders not a list")
        << QByteArray(R"("preferenceData": {"projects": [{"name": "Bridge", "folders": "/a"}]})") << short(6)
        << "preferenceData \"projects\" entry 1 (\"Bridge\"): folders \"/a\" are not a list; skipped";
    QTest::newRow("projects not a list") << QByteArray(R"("preferenceData": {"projects": {"name": "Bridge"}})")
                                         << short(6) << "preferenceData \"projects\": {\"name\":\"Bridge\"} is not a list";
    QTest::newRow("support folders a number") << QByteArray(R"("preferenceData": {"supportFolders": 5})") << short(6)
                                              << "preferenceData \"supportFolders\": 5 is not a string; skipped";
}

// One entry that does not fit costs only that entry: the next one still loads.
void TestHost::stateEntryThatDoesNotFitIsSkippedAndNamed()
{
    QFETCH(QByteArray, entries);
    QFETCH(short, surfv);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    writeFile(path, "{\"version\": 1, " + entries + "}");
    writeFile(dir.filePath("gripsize.json"), R"({"version": 1, "sysvars": {"GRIPSIZE": {"type": "short", "value": 9}}})");

    QString error;
    QStringList warnings;
    // Each row loads successfully: a misfit inside a section gives a warning and not an error.
    QVERIFY2(zkhost::loadState(path, &error, &warnings), qPrintable(error));
    QCOMPARE(getShort(L"SURFV"), surfv);
    if (warning.isEmpty()) {
        QCOMPARE(warnings, QStringList());
    } else {
        // Exactly one warning for one bad entry. The size is checked before constFirst(), which
        // needs a list that is not empty.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().startsWith(path + ": " + warning), qPrintable(warnings.constFirst()));
    }
    QCOMPARE(getString(L"PROJECTNAME"), QString());
}

void TestHost::unknownVariablesAreSavedBackUnchanged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    // Neither name is known to the host, and the second value does not even have the form of an
    // entry. Both must pass through the load without a warning and come back from the save as they
    // were.
    const QJsonObject unknown{{"NEWERVAR", QJsonObject{{"type", "point"}, {"value", QJsonArray{1, 2, 3}}}},
                              {"oddity", 12}};
    QJsonObject sysvars = unknown;
    sysvars.insert("GRIPSIZE", QJsonObject{{"type", "short"}, {"value", 9}});
    writeFile(path, QJsonDocument(QJsonObject{{"version", 1}, {"sysvars", sysvars}}).toJson());

    QString error;
    QStringList warnings;
    QVERIFY2(zkhost::loadState(path, &error, &warnings), qPrintable(error));
    QCOMPARE(warnings, QStringList());
    // A change to a known variable, so the save has to combine a new value with the entries it
    // does not understand.
    setShort(L"GRIPSIZE", 11);
    QVERIFY2(zkhost::saveState(path, &error), qPrintable(error));

    const QJsonObject saved = QJsonDocument::fromJson(readFile(path)).object().value("sysvars").toObject();
    for (auto it = unknown.begin(); it != unknown.end(); ++it)
        QCOMPARE(saved.value(it.key()), it.value());
    QCOMPARE(saved.value("GRIPSIZE").toObject().value("value").toInt(), 11);
    // The variable is written once, under its upper-case name, with no second entry in another
    // case.
    QVERIFY(!saved.contains("gripsize"));
}

void TestHost::readOnlyStateIsNeverReplaced_data()
{
    QTest::addColumn<bool>("fileReadOnly");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << true << "the file is read-only";
    QTest::newRow("read-only folder") << false << "the folder is read-only";
}

// Root may write anything, so the host checks the mode itself.
void TestHost::readOnlyStateIsNeverReplaced()
{
    QFETCH(bool, fileReadOnly);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/state.json");
    QString error;
    // The first save creates the file while folder and file are still writable; its bytes are what
    // the refused save must leave behind.
    QVERIFY2(zkhost::saveState(path, &error), qPrintable(error));
    const QByteArray before = readFile(path);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QString locked = fileReadOnly ? path : folder;
    // A read-only folder keeps its execute bit. Without it an ordinary user could not reach the
    // file inside, and the failure would have another reason than the one expected.
    const QFile::Permissions mode = readOnly | (fileReadOnly ? QFile::Permissions() : QFile::ExeOwner);
    QVERIFY(QFile::setPermissions(locked, mode));
    setShort(L"GRIPSIZE", 40);

    // The reason is available without trying to save, and the save itself must then fail with the
    // same one.
    QVERIFY(zkhost::stateSaveProblem(path).endsWith(reason));
    QVERIFY(!zkhost::saveState(path, &error));
    QVERIFY2(error.startsWith(path + ": ") && error.endsWith(reason), qPrintable(error));
    QCOMPARE(readFile(path), before);
    // Qt also reports what the current user may do, in the ReadUser, WriteUser and ExeUser bits.
    // They were not part of the mode that was set, so they are masked out.
    QCOMPARE(QFileInfo(locked).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), mode);
    // No partly written file may stay behind next to the state.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"state.json"});
    // Gives the folder its write permission back, as QTemporaryDir could not otherwise delete the
    // file in it for an ordinary user.
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner | QFile::ExeOwner);
}

void TestHost::stateTheDiskCannotTakeLeavesTheOldFile_data()
{
    QTest::addColumn<int>("room");  // bytes a file may grow to
    QTest::newRow("nothing written") << 0;
    // Works only while the default state takes more than 1000 bytes: the write then begins and
    // fails halfway.
    QTest::newRow("a part written") << 1000;
}

void TestHost::stateTheDiskCannotTakeLeavesTheOldFile()
{
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QString error;
    QVERIFY2(zkhost::saveState(path, &error), qPrintable(error));
    const QByteArray before = readFile(path);
    setShort(L"GRIPSIZE", 40);

    bool saved = true;
    {
        // The limit is confined to this block, so it covers the save and none of the checks after
        // it.
        const FileSizeLimit full(room);
        saved = zkhost::saveState(path, &error);
    }
    QVERIFY(!saved);
    QCOMPARE(error, path + ": the file is too large");
    // Both a write that never began and one that broke off must leave the earlier content whole,
    // so the new state cannot be written directly over the old file.
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"state.json"});
}

void TestHost::missingStateFileIsNoError()
{
    QTemporaryDir dir;
    QString error;
    // A path with no file behind it counts as a first start: the load returns true and leaves the
    // error empty.
    QVERIFY(zkhost::loadState(dir.filePath(QStringLiteral("none.json")), &error));
    QVERIFY(error.isEmpty());
}

void TestHost::stateChangedInTheFileKeepsWhatThisSessionDidNotChange_data()
{
    QTest::addColumn<QJsonObject>("edit");       // sysvars another session saved meanwhile
    QTest::addColumn<QJsonObject>("saved");      // sysvars the file holds after this session's save
    QTest::addColumn<QStringList>("overwritten");
    const QStringList none;
    // This session sets CURSORSIZE to 42.
    QTest::newRow("another entry") << QJsonObject{{"PICKBOX", shortEntry(9)}}
                                   << QJsonObject{{"PICKBOX", shortEntry(9)}, {"CURSORSIZE", shortEntry(42)}} << none;
    QTest::newRow("a variable this host does not know")
        << QJsonObject{{"NEWERVAR", QJsonObject{{"type", "point"}, {"value", QJsonArray{1, 2}}}}}
        << QJsonObject{{"NEWERVAR", QJsonObject{{"type", "point"}, {"value", QJsonArray{1, 2}}}},
                       {"CURSORSIZE", shortEntry(42)}}
        << none;
    // Both sides changed CURSORSIZE, to 7 and to 42. This session's 42 wins and the loss of the 7
    // is reported; PICKBOX was changed only in the file and is kept.
    QTest::newRow("the same entry") << QJsonObject{{"CURSORSIZE", shortEntry(7)}, {"PICKBOX", shortEntry(9)}}
                                    << QJsonObject{{"CURSORSIZE", shortEntry(42)}, {"PICKBOX", shortEntry(9)}}
                                    << QStringList{R"(sysvars "CURSORSIZE")"};
    // Both sides arrived at 42, so nothing is lost and nothing is reported.
    QTest::newRow("the same entry to the same value") << QJsonObject{{"CURSORSIZE", shortEntry(42)}}
                                                      << QJsonObject{{"CURSORSIZE", shortEntry(42)}} << none;
    // Names are matched without regard to case, so the 7 counts as a change to the same variable
    // and is reported under the host's spelling.
    QTest::newRow("the same entry by hand in lower case")
        << QJsonObject{{"cursorsize", shortEntry(7)}}
        << QJsonObject{{"CURSORSIZE", shortEntry(42)}, {"cursorsize", QJsonValue::Undefined}}
        << QStringList{R"(sysvars "CURSORSIZE")"};
}

// As a registry would: a save writes this session's changes over what the file holds now.
void TestHost::stateChangedInTheFileKeepsWhatThisSessionDidNotChange()
{
    QFETCH(QJsonObject, edit);
    QFETCH(QJsonObject, saved);
    QFETCH(QStringList, overwritten);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QString error;
    QVERIFY2(zkhost::saveState(path, &error), qPrintable(error));
    // Makes the file's content the starting point of this session. What the session changes, and
    // what others change in the file, is judged against it, so the load must come before both
    // edits.
    QVERIFY2(zkhost::loadState(path, &error), qPrintable(error));
    editSysVars(path, edit);
    setShort(L"CURSORSIZE", 42);

    zkhost::StateMerge merge;
    QVERIFY2(zkhost::saveState(path, &error, &merge), qPrintable(error));
    const QJsonObject sysvars = QJsonDocument::fromJson(readFile(path)).object().value("sysvars").toObject();
    // Looks only at the entries the row names, since the file may hold further variables.
    for (auto it = saved.begin(); it != saved.end(); ++it)
        QVERIFY2(sysvars.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(merge.overwritten, overwritten);
    QVERIFY(!merge.unreadable);

    // The next save of the session starts from what this one wrote.
    setShort(L"PICKBOX", 12);
    QVERIFY2(zkhost::saveState(path, &error, &merge), qPrintable(error));
    QVERIFY2(zkhost::loadState(path, &error), qPrintable(error));
    QCOMPARE(getShort(L"PICKBOX"), short(12));
    QCOMPARE(getShort(L"CURSORSIZE"), short(42));
    // The same merge object went into both saves: the names from the first must still be there,
    // and the second, which overwrote nothing, must add none.
    QCOMPARE(merge.overwritten, overwritten);
}

// The caller decides what becomes of the file; the host writes nothing over it.
void TestHost::stateFileLeftUnreadableSinceItLoadedIsNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QString error;
    // There is no file yet, which is no error. The session has now loaded this path, so a later
    // save has to take account of what has appeared there since.
    QVERIFY2(zkhost::loadState(path, &error), qPrintable(error));
    writeFile(path, "{\"version\": 1, ");
    setShort(L"CURSORSIZE", 42);

    zkhost::StateMerge merge;
    QVERIFY(!zkhost::saveState(path, &error, &merge));
    // Sets this failure apart from others such as a read-only file, so that the caller can offer a
    // choice. The message gives the place where parsing stopped.
    QVERIFY(merge.unreadable);
    QVERIFY2(error.startsWith(path + ": ") && error.contains("at offset"), qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("{\"version\": 1, "));
    // After this the host no longer merges with the file, so the next save replaces the broken
    // content and the 42 set before is kept.
    zkhost::forgetLoadedState();
    QVERIFY2(zkhost::saveState(path, &error), qPrintable(error));
    QVERIFY2(zkhost::loadState(path, &error), qPrintable(error));
    QCOMPARE(getShort(L"CURSORSIZE"), short(42));
}

void TestHost::stateFileThatCannotBeReachedIsNeitherReadNorWritten_data()
{
    QTest::addColumn<QString>("name");     // the state file, in a folder that holds real.json
    QTest::addColumn<QStringList>("links");  // made in turn, each as name and target
    QTest::addColumn<QString>("reason");
    // l0 points to real.json, l1 to l0 and so on up to l44: 45 links in all, while Linux follows
    // at most 40 in one lookup.
    QStringList chain{"l0", "real.json"};
    for (int i = 1; i <= 44; ++i)
        chain << QStringLiteral("l%1").arg(i) << QStringLiteral("l%1").arg(i - 1);
    QTest::newRow("a chain of 45 links") << "l44" << chain << "Too many levels of symbolic links";
    QTest::newRow("a link to itself") << "loop" << QStringList{"loop", "loop"} << "Too many levels of symbolic links";
    QTest::newRow("a file where a folder should be") << "real.json/state.json" << QStringList() << "Not a directory";
    // The marker %1 stands for the temporary folder, which is known only when the test runs.
    QTest::newRow("a link to nothing") << "dangling" << QStringList{"dangling", "gone/state.json"}
                                       << "a link to %1/gone/state.json, which does not exist";
    // One byte more than the 255 that the file system takes for a name.
    QTest::newRow("a name the file system cannot take") << QString(256, QLatin1Char('n')) << QStringList()
                                                         << "the name is too long";
}

// Only a file that does not exist is a first run: saving the defaults through a chain of
// links that could not be followed would replace the real file at its end.
void TestHost::stateFileThatCannotBeReachedIsNeitherReadNorWritten()
{
    QFETCH(QString, name);
    QFETCH(QStringList, links);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QByteArray real = R"({"version": 1, "sysvars": {"CURSORSIZE": {"type": "short", "value": 42}}})";
    writeFile(dir.filePath("real.json"), real);
    // The list is read in pairs of name and target. symlink() takes the target first, and a
    // relative target such as "l3" is resolved from the folder of the link, not from the working
    // directory.
    for (int i = 0; i + 1 < links.size(); i += 2)
        QCOMPARE(::symlink(QFile::encodeName(links[i + 1]).constData(), QFile::encodeName(dir.filePath(links[i])).constData()), 0);
    const QString path = dir.filePath(name);
    // Fills in the folder for the row with the dangling link; the other reasons have no marker and
    // stay as they are.
    const QString expected = path + ": " + reason.arg(dir.path());
    setShort(L"GRIPSIZE", 40);

    QString error;
    QVERIFY(!zkhost::loadState(path, &error));
    QCOMPARE(error, expected);
    QCOMPARE(getShort(L"GRIPSIZE"), short(5));
    // Load, advance check and save must all give the same message, so the user reads one reason
    // wherever the problem turns up.
    QCOMPARE(zkhost::stateSaveProblem(path), expected);
    QVERIFY(!zkhost::saveState(path, &error));
    QCOMPARE(error, expected);
    QCOMPARE(readFile(dir.filePath("real.json")), real);
    // Saving through the dangling link must not create the missing folder it points into.
    QVERIFY(!QFile::exists(dir.filePath("gone")));
}

void TestHost::stateNameTooLongToSaveIsFoundBeforeSaving_data()
{
    QTest::addColumn<int>("length");  // bytes of the name; the file system takes 255
    QTest::addColumn<bool>("savable");
    // The longest name that can be saved. The rows put the limit between 248 and 249, so the name
    // used during the write is 7 bytes longer: 248 + 7 = 255 still fits, 249 + 7 = 256 does not.
    QTest::newRow("248 bytes") << 248 << true;
    QTest::newRow("249 bytes") << 249 << false;
    QTest::newRow("255 bytes") << 255 << false;
}

// The new file is written under a longer name first; the window says so at start.
void TestHost::stateNameTooLongToSaveIsFoundBeforeSaving()
{
    QFETCH(int, length);
    QFETCH(bool, savable);
    QTemporaryDir dir;
    // The ending ".json" takes 5 of the bytes, so a length of 248 means 243 letters before it.
    const QString path = dir.filePath(QString(length - 5, QLatin1Char('s')) + ".json");
    const QByteArray before = R"({"version": 1})";
    writeFile(path, before);
    QString error;
    // Reading works for each length, because the name itself is within the limit; only the save
    // needs the longer one.
    QVERIFY2(zkhost::loadState(path, &error), qPrintable(error));
    setShort(L"GRIPSIZE", 40);

    const QString problem = zkhost::stateSaveProblem(path);
    // The advance check and the save must agree on both sides of the limit.
    QCOMPARE(problem.isEmpty(), savable);
    QCOMPARE(zkhost::saveState(path, &error), savable);
    if (savable) {
        // The file held only its version before, so the variable's name in it shows that a new
        // state was written.
        QVERIFY(readFile(path).contains("\"GRIPSIZE\""));
        return;
    }
    QCOMPARE(error, problem);
    QVERIFY2(problem.startsWith(path + ": the name is too long to be saved: it has " + QString::number(length)
                                + " bytes, and the file system takes 255"),
             qPrintable(problem));
    QCOMPARE(readFile(path), before);
}

// One limit for reading and writing: the file would be refused at the next start.
void TestHost::stateLargerThanALoadReadsIsNotSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    const QByteArray head = R"({"version": 1, "sysvars": {"HUGE": {"type": "string", "value": ")";
    const QByteArray tail = "\"}}}";
    // 64 MiB, which is 67108864 bytes.
    const qint64 limit = qint64(64) << 20;
    // Head, filler and tail add up to exactly 2001 bytes less than the limit, so the file can be
    // loaded. HUGE is unknown to the host and has to be saved back; together with the host's own
    // entries the new state then passes the limit.
    writeFile(path, head + QByteArray(limit - 2001 - head.size() - tail.size(), 'x') + tail);
    QString error;
    QVERIFY2(zkhost::loadState(path, &error), qPrintable(error));

    QVERIFY(!zkhost::saveState(path, &error));
    QVERIFY2(error.startsWith(path + ": the state would be ") && error.endsWith(" bytes, larger than the 64 MiB a "
                                                                                "state file may hold; the file is left as it is"),
             qPrintable(error));
    // The size shows that the old file was neither replaced nor cut.
    QCOMPARE(QFileInfo(path).size(), limit - 2001);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"state.json"});
}

void TestHost::specialStateFileIsRefusedUnreadAndLeftAlone_data()
{
    // 0 makes a FIFO, 1 a link to a device and 2 an ordinary file that is too large.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("writable");
    QTest::newRow("FIFO") << 0 << "not a regular file" << false;
    QTest::newRow("/dev/zero through a link") << 1 << "not a regular file" << false;
    // Too large to be loaded, yet an ordinary file, so the advance check reports no obstacle to
    // saving.
    QTest::newRow("one byte over 64 MiB") << 2 << "larger than 64 MiB" << true;
}

// A FIFO would wait for a writer and a device be read for ever; neither is read, and neither
// is replaced by a save.
void TestHost::specialStateFileIsRefusedUnreadAndLeftAlone()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QFETCH(bool, writable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    if (kind == 0)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == 1)
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else {
        writeFile(path, "{}");  // sparse beyond its two bytes
        // Growing the file by resize sets its size to 67108865, one byte past the limit, without
        // writing that much data.
        QVERIFY(QFile::resize(path, (qint64(64) << 20) + 1));
    }
    setShort(L"GRIPSIZE", 40);

    QString error;
    QVERIFY(!zkhost::loadState(path, &error));
    QVERIFY2(error == path + ": " + reason, qPrintable(error));
    QCOMPARE(getShort(L"GRIPSIZE"), short(5));
    QCOMPARE(zkhost::stateSaveProblem(path).isEmpty(), writable);
    // The save is tried only where it has to be refused; for the oversized file the advance check
    // is all that is tested.
    if (!writable) {
        QVERIFY(!zkhost::saveState(path, &error));
        QVERIFY2(error == path + ": " + reason, qPrintable(error));
    }
    const QFileInfo after(path);
    // Each path must still be what it was: the link still a link, the large file still a regular
    // file, and the FIFO neither of the two.
    QCOMPARE(after.isSymLink(), kind == 1);
    QCOMPARE(after.isFile(), kind == 2);
}

void TestHost::registryRefusesWhatTheHandleMayNotDo()
{
    HKEY key = nullptr;
    // A key that does not exist is reported and not created, and the handle stays null.
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Nobody", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    QVERIFY(!key);
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, kStateKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    const DWORD value = 1;
    // The key was opened with KEY_READ alone, so writing through this handle is refused although
    // the key exists. The 4 is the size of a DWORD in bytes.
    QCOMPARE(RegSetValueExW(key, L"x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
             ERROR_ACCESS_DENIED);
    QCOMPARE(RegCloseKey(key), ERROR_SUCCESS);
    // RegCloseKey takes the handle by value, so the variable still holds the old one; closing it
    // again must be noticed.
    QCOMPARE(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

void TestHost::registryReportsTheSizeOfAValueTooLargeForTheBuffer()
{
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, kStateKey), ERROR_SUCCESS);
    key.SetStringValue(L"Long", L"0123456789");
    // Filled with a letter that the stored value does not contain, so that any character copied
    // into it would show.
    wchar_t buffer[5] = {L'a', L'a', L'a', L'a', L'a'};
    ULONG chars = 5;
    QCOMPARE(key.QueryStringValue(L"Long", buffer, &chars), ERROR_MORE_DATA);
    // The count becomes the size needed, ten digits and the terminating null, so a caller can
    // enlarge its buffer and ask again.
    QCOMPARE(chars, ULONG(11));
    QCOMPARE(buffer[0], L'a');
}

void TestHost::commandsAreFoundByEitherNameIgnoringCase()
{
    g_runs = 0;
    // The second argument is the global name and the third the local one; a command can be run by
    // either.
    QCOMPARE(commandStack()->addCommand(L"GROUP", L"HELLO", L"HALLO", 0, countRun), Zk::eOk);
    // The global name is already taken in another case, and being in a different group does not
    // help: the command is refused.
    QCOMPARE(commandStack()->addCommand(L"OTHER", L"hello", L"x", 0, countRun), Zk::eDuplicateKey);
    QVERIFY(zkhost::runCommand(QStringLiteral("hello")));
    QVERIFY(zkhost::runCommand(QStringLiteral("Hallo")));
    // A leading underscore asks for the global name only, so _HELLO runs while _HALLO, the local
    // name, finds nothing.
    QVERIFY(zkhost::runCommand(QStringLiteral("_HELLO")));
    QVERIFY(!zkhost::runCommand(QStringLiteral("_HALLO")));
    QVERIFY(!zkhost::runCommand(QStringLiteral("GOODBYE")));
    // Three of the five calls reached the command; the refused registration and the two failed
    // lookups ran nothing.
    QCOMPARE(g_runs, 3);
}

void TestHost::removingAGroupRemovesOnlyItsCommands()
{
    commandStack()->addCommand(L"GROUP", L"ONE", L"ONE", 0, countRun);
    commandStack()->addCommand(L"GROUP", L"TWO", L"TWO", 0, countRun);
    commandStack()->addCommand(L"KEEP", L"THREE", L"THREE", 0, countRun);
    // The group was registered in upper case, so its name is matched without regard to case here
    // too.
    QCOMPARE(commandStack()->removeGroup(L"group"), Zk::eOk);
    QVERIFY(commandStack()->commandsInGroup(L"GROUP").empty());
    QVERIFY(commandStack()->lookupGlobalCmd(L"THREE"));
    // With its commands the group itself is gone, so removing it again reports that it was not
    // found.
    QCOMPARE(commandStack()->removeGroup(L"GROUP"), Zk::eKeyNotFound);
}

void TestHost::tokenizeGivesOneTokenPerCallAndEndsAtMinusOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<int>("start");
    // Each call as "token@position", until the position is -1.
    QTest::addColumn<QStringList>("calls");
    // The position is the index of the separator that ended the token. A ends at 1; the next call
    // skips the separators at 1 and 2 and takes B up to 4; the third skips the last separator and
    // reaches the end at 5 with an empty token; the fourth starts at the end and gives -1.
    QTest::newRow("A;;B; skips runs of separators") << "A;;B;" << ";" << 0
        << QStringList{"A@1", "B@4", "@5", "@-1"};
    QTest::newRow("no separator") << "abc" << ";" << 0 << QStringList{"abc@3", "@-1"};
    // Skipping both separators leads to the end of the text at 2, so an empty token comes once
    // before the -1.
    QTest::newRow("separators only") << ";;" << ";" << 0 << QStringList{"@2", "@-1"};
    QTest::newRow("empty text") << "" << ";" << 0 << QStringList{"@-1"};
    QTest::newRow("no delimiters") << "a;b" << "" << 0 << QStringList{"@-1"};
    QTest::newRow("negative start counts as 0") << "x,y" << ",;" << -5 << QStringList{"x@1", "y@3", "@-1"};
    QTest::newRow("start past the end") << "x" << ";" << 7 << QStringList{"@-1"};
    // Only the listed delimiters separate, so a blank between two semicolons is a token of its
    // own: index 4, ended by the separator at 5.
    QTest::newRow("blanks are tokens") << " A ; ; B " << ";" << 0 << QStringList{" A @3", " @5", " B @9", "@-1"};
}

void TestHost::tokenizeGivesOneTokenPerCallAndEndsAtMinusOne()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiters);
    QFETCH(int, start);
    QFETCH(QStringList, calls);
    const CStdStrW wideText = text.toStdWString();
    const std::wstring wideDelimiters = delimiters.toStdWString();
    QStringList seen;
    int position = start;
    // The first call is made whatever the start is. The guard stops the loop if the position never
    // reaches -1; no row needs more than four calls.
    for (int guard = 0; guard < 20 && (seen.isEmpty() || position != -1); ++guard) {
        // Tokenize updates position through its reference parameter, so the token is fetched in a
        // statement of its own before the position is read.
        const CStdStrW token = wideText.Tokenize(wideDelimiters.c_str(), position);
        seen << QString::fromStdWString(token) + QLatin1Char('@') + QString::number(position);
    }
    QCOMPARE(seen, calls);
}

void TestHost::trimmingRemovesWhiteSpaceOnItsSideOnly()
{
    CStdStrW text = L" \t A  B \n";
    // Trimming changes the string it is called on. The copy leaves the leading white space in text
    // for the TrimRight check below.
    CStdStrW left = text;
    QCOMPARE(QString::fromStdWString(left.TrimLeft()), QStringLiteral("A  B \n"));
    QCOMPARE(QString::fromStdWString(text.TrimRight()), QStringLiteral(" \t A  B"));
    // Trimming the left side already removes everything, so TrimRight is then called on an empty
    // string and must cope with it.
    CStdStrW blank = L"  ";
    QVERIFY(blank.TrimLeft().TrimRight().empty());
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp file and not in a header.
QTEST_MAIN(TestHost)
#include "tst_host.moc"
