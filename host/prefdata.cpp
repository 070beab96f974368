/*
 * Keeps the preference data that lies outside the `prefs` record: support folders, path globals,
 * projects and environment entries, together with the default folders and the heap functions for
 * text handed to the host. The values are set to defaults while the library loads and again on
 * each reset, and can then be replaced from the state file or by host calls. Many of the setters
 * keep nothing and only log the call, so a test sees them in the log alone.
 */
#include "host_p.h"
#include "zked.h"
#include "zkhosttesting.h"
#include "zkprefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <cstdarg>
#include <cstdlib>
#include <cwchar>
#include <dlfcn.h>

namespace zkhost::detail {
namespace {

// A default-constructed PrefState is the reset state, since resetPreferenceData simply assigns a
// new one. A field added here therefore needs its default in its declaration.
struct PrefState {
    std::vector<CProjectName> projects;
    QMap<QString, QString> environment;
    bool appDefaults = true;
    bool multipleSessions = false;
};

PrefState& prefState()
{
    static PrefState state;
    return state;
}

// Kept outside PrefState, so a reset leaves the override in place and builds the support folders
// from it. An empty text means that there is no override.
QString& dataFolderOverride()
{
    static QString folder;
    return folder;
}

// share/zentrik beside the lib/ folder of this library, in the build tree and installed
// alike; found from the library itself, since the defaults are set before any QCoreApplication.
QString builtDataFolder()
{
    // dladdr tells which file an address was loaded from, and getDefaultAppPath lies in this
    // library. With the library at /opt/z/lib/libhost.so, the result is
    // /opt/z/lib/../share/zentrik, cleaned to /opt/z/share/zentrik. If the lookup fails the folder
    // is empty, and dataPath("Support") then gives "/Support".
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&getDefaultAppPath), &info) || !info.dli_fname)
        return QString();
    return QDir::cleanPath(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath()
                           + QStringLiteral("/../share/zentrik"));
}

wchar_t* heapCopy(const wchar_t* text)
{
    // One more than the length, for the terminator. The block has to come from zkHeapAlloc because
    // ZkHostHeapString releases it with zkHeapFree. `text` must not be null.
    const std::size_t chars = std::wcslen(text) + 1;
    auto* copy = static_cast<wchar_t*>(zkHeapAlloc(chars * sizeof(wchar_t)));
    std::wmemcpy(copy, text, chars);
    return copy;
}

void logDefault(const char* setter, const wchar_t* path)
{
    logCall(QStringLiteral("CZkAppDefaults::") + QLatin1String(setter), {fromWide(path)});
}

QString projectText(const CProjectName& project)
{
    // A project becomes a single log argument: "Roads" with the folders /a and /b is written as
    // "Roads|/a|/b". The bar sets its parts off from the ", " that logCall puts between arguments.
    QStringList parts{fromWide(project.name.c_str())};
    for (const ZkString& folder : project.folders)
        parts << fromWide(folder.c_str());
    return parts.join(QLatin1Char('|'));
}

// A project is kept with those of its folders that are strings; one without a name cannot
// be kept, so the warning gives the whole entry, folders and all.
QStringList projectFromJson(const QJsonValue& entry, int number, std::vector<CProjectName>& projects)
{
    const QString where = QStringLiteral("preferenceData \"projects\" entry %1").arg(number);
    // An entry that is no object, such as 5, turns into an empty object here and so is reported
    // below as having no name.
    const QJsonObject object = entry.toObject();
    const QString name = object.value("name").toString();
    if (name.isEmpty())
        return {QStringLiteral("%1: %2 has no name; the project and its folders are skipped").arg(where, jsonText(entry))};
    QStringList warnings;
    CProjectName project;
    project.name = toWide(name).c_str();
    const QJsonValue list = object.value("folders");
    // A missing list is accepted silently as a project without folders. Any other value that is
    // not a list, null included, gives a warning, and the project is still kept.
    if (!list.isArray() && !list.isUndefined())
        warnings << QStringLiteral("%1 (\"%2\"): folders %3 are not a list; skipped").arg(where, name, jsonText(list));
    const QJsonArray folders = list.toArray();
    // Folders are numbered from 1 in the warnings: ["/a", 5] keeps /a and reports folder 2.
    for (int i = 0; i < folders.size(); ++i) {
        if (folders[i].isString())
            project.folders.push_back(ZkString(toWide(folders[i].toString()).c_str()));
        else
            warnings << QStringLiteral("%1 (\"%2\") folder %3: %4 is not a string; skipped")
                            .arg(where, name, QString::number(i + 1), jsonText(folders[i]));
    }
    projects.push_back(project);
    return warnings;
}

} // namespace

QString dataFolder()
{
    // The library is looked up once, but the override is consulted on every call, so setDataFolder
    // affects the next path that is built.
    static const QString built = builtDataFolder();
    return dataFolderOverride().isEmpty() ? built : dataFolderOverride();
}

std::wstring dataPath(const char* relative)
{
    return toWide(dataFolder() + QLatin1Char('/') + QLatin1String(relative));
}

// The support folders, the path settings and the projects, as the state file keeps them.
QJsonObject preferenceDataToJson()
{
    // The product code, the environment entries and the two flags of PrefState are not written.
    // The names used below must match those that preferenceDataFromJson looks up.
    QJsonArray projects;
    for (const CProjectName& project : prefState().projects) {
        QJsonArray folders;
        for (const ZkString& folder : project.folders)
            folders.append(fromWide(folder.c_str()));
        projects.append(QJsonObject{{"name", fromWide(project.name.c_str())}, {"folders", folders}});
    }
    return QJsonObject{{"supportFolders", fromWide(support_dir.c_str())},
                       {"webFilePaths", fromWide(strIESPaths.c_str())},
                       {"plotStylePaths", fromWide(strPrStylesFile.c_str())},
                       {"textureMapPaths", fromWide(strPrefAVEMaps.c_str())},
                       {"projects", projects}};
}

// Entries of the wrong type keep what the host has, and each is named.
QStringList preferenceDataFromJson(const QJsonObject& object)
{
    QStringList warnings;
    // Calls `assign` only for a string. A missing name is passed over without a warning, so a
    // state file may hold just some of the settings.
    const auto text = [&object, &warnings](const char* name, auto assign) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isString())
            assign(toWide(value.toString()));
        else if (!value.isUndefined())
            warnings << QStringLiteral("preferenceData \"%1\": %2 is not a string; skipped")
                            .arg(QLatin1String(name), jsonText(value));
    };
    // support_dir frees what it holds, so it needs a heap block of its own; `value` is gone when
    // the call ends.
    text("supportFolders", [](const std::wstring& value) { support_dir = heapCopy(value.c_str()); });
    text("webFilePaths", [](const std::wstring& value) { strIESPaths = value.c_str(); });
    text("plotStylePaths", [](const std::wstring& value) { strPrStylesFile = value.c_str(); });
    text("textureMapPaths", [](const std::wstring& value) { strPrefAVEMaps = value.c_str(); });
    const QJsonValue entries = object.value("projects");
    // Without a list the host keeps the projects it has. An empty list is different: it gets past
    // this check and leaves the host with none.
    if (!entries.isArray()) {
        if (!entries.isUndefined())
            warnings << QStringLiteral("preferenceData \"projects\": %1 is not a list; no projects are loaded")
                            .arg(jsonText(entries));
        return warnings;
    }
    const QJsonArray list = entries.toArray();
    // Collected separately and then assigned, so the loaded projects replace the host's instead of
    // being added to them.
    std::vector<CProjectName> projects;
    for (int i = 0; i < list.size(); ++i)
        warnings << projectFromJson(list[i], i + 1, projects);
    prefState().projects = projects;
    return warnings;
}

void resetPreferenceData()
{
    // Two folders parted by a semicolon: with the data folder /d this is "/d/Support;/d/Fonts".
    support_dir = heapCopy((dataPath("Support") + L';' + dataPath("Fonts")).c_str());
    product_code = 1;
    strIESPaths = L"";
    strPrStylesFile = L"";
    strPrefAVEMaps = L"";
    // Forgets projects and environment entries, makes getAppDefaults return an object again and
    // turns multiple sessions off.
    prefState() = PrefState();
}

} // namespace zkhost::detail

using namespace zkhost::detail;

ZkHostHeapString support_dir;
int product_code = 1;
ZkString strIESPaths;
ZkString strPrStylesFile;
ZkString strPrefAVEMaps;

// After the definitions above: the support folder and the globals start at its defaults, as after a reset.
static const bool g_preferencesReady = (resetPreferenceData(), true);

ZkHostHeapString::~ZkHostHeapString() { zkHeapFree(m_text); }

// Takes over `owned`, which must come from zkHeapAlloc and must not be freed by the caller
// afterwards. Assigning the pointer already held does nothing; without that check the text would
// be freed and then kept.
ZkHostHeapString& ZkHostHeapString::operator=(wchar_t* owned)
{
    if (owned != m_text) {
        zkHeapFree(m_text);
        m_text = owned;
    }
    return *this;
}

ZkString GetPrefDynamicPath() { return ZkString(support_dir.c_str()); }

int asetenv(const wchar_t* name, const wchar_t* value)
{
    // Refused before logging, so a failed call leaves no trace in the log.
    if (!name || !value)
        return -1;
    logCall("asetenv", {fromWide(name), fromWide(value)});
    // Setting a name again replaces its value. Names are case-sensitive, and the environment of
    // the process itself is not touched.
    prefState().environment.insert(fromWide(name), fromWide(value));
    return 0;
}

void SetPrefDynamicColorBookPath(const wchar_t* path) { logCall("SetPrefDynamicColorBookPath", {fromWide(path)}); }

void SetPrefItemEdited(int item) { logCall("SetPrefItemEdited", {QString::number(item)}); }

bool getDefaultAppPath(int kind, ZkString& path)
{
    // The support, template and colour book folders follow the data folder, override included; the
    // other two are fixed. An unknown kind returns false and leaves `path` alone.
    switch (kind) {
    case kAppPathSupport: path = dataPath("Support").c_str(); return true;
    case kAppPathTemplate: path = dataPath("Template").c_str(); return true;
    case kAppPathLog: path = L"/tmp/Zentrik/Logs"; return true;
    case kAppPathAutoSave: path = L"/tmp/Zentrik/AutoSave"; return true;
    case kAppPathColorBook: path = dataPath("Support/Color").c_str(); return true;
    }
    return false;
}

void CZkAppDefaults::SetTemplatePath(const wchar_t* path) { logDefault("SetTemplatePath", path); }
void CZkAppDefaults::SetQnewTemplate(const wchar_t* path) { logDefault("SetQnewTemplate", path); }
void CZkAppDefaults::SetAltPageSetUpsTemplate(const wchar_t* path) { logDefault("SetAltPageSetUpsTemplate", path); }
void CZkAppDefaults::SetSheetSetTemplatePath(const wchar_t* path) { logDefault("SetSheetSetTemplatePath", path); }

CZkAppDefaults* getAppDefaults()
{
    // The object is static, so a pointer fetched earlier stays valid after setAppDefaults(false);
    // only later calls get null, which callers have to expect.
    static CZkAppDefaults defaults;
    return prefState().appDefaults ? &defaults : nullptr;
}

void loadProjectNames(std::vector<CProjectName>& projects) { projects = prefState().projects; }

void storeProjectNames(const std::vector<CProjectName>& projects)
{
    QStringList texts;
    for (const CProjectName& project : projects)
        texts << projectText(project);
    logCall("storeProjectNames", texts);
    // The whole list is replaced, so a project the caller left out is gone.
    prefState().projects = projects;
}

ZkPathAccessList* ZkPathAccessList::getCache()
{
    static ZkPathAccessList cache;
    return &cache;
}

void ZkPathAccessList::addPath(const wchar_t* path, int access)
{
    logCall("ZkPathAccessList::addPath", {fromWide(path), QString::number(access)});
}

void ZkPathAccessList::removePath(const wchar_t* path, int access)
{
    logCall("ZkPathAccessList::removePath", {fromWide(path), QString::number(access)});
}

void resetZentrik() { logCall("resetZentrik"); }

void resetAllHiddenTaskDialogs() { logCall("resetAllHiddenTaskDialogs"); }

// malloc(0) may return null, which would look like a failed allocation, so at least one byte is
// requested.
void* zkHeapAlloc(std::size_t bytes) { return std::malloc(bytes ? bytes : 1); }

void zkHeapFree(void* block) { std::free(block); }

int zkedCommandS(int type, ...)
{
    std::va_list arguments;
    va_start(arguments, type);
    // The argument is fetched only for RTSTR, because va_arg with a type other than the one passed
    // is undefined. For another `type` zkedCmdS gets a null list.
    resbuf* list = type == RTSTR ? zkutBuildList(RTSTR, va_arg(arguments, const wchar_t*), 0) : nullptr;
    va_end(arguments);
    // The status is kept in a variable so that the list can be released after the command has used
    // it and before returning.
    const int status = zkedCmdS(list);
    zkutRelRb(list);
    return status;
}

bool Halvorn::Zentrik::PAL::Process::getMultipleSessions() { return prefState().multipleSessions; }

namespace zkhost::testing {

// Unlike storeProjectNames this logs nothing, so a test's own preparation does not show among the
// calls it checks.
void setProjects(const std::vector<CProjectName>& projects) { prefState().projects = projects; }
std::vector<CProjectName> projects() { return prefState().projects; }
QString environment(const QString& name) { return prefState().environment.value(name); }
void setMultipleSessions(bool several) { prefState().multipleSessions = several; }
void setAppDefaults(bool present) { prefState().appDefaults = present; }
// Text built earlier, such as support_dir, keeps the old folder until the next reset.
void setDataFolder(const QString& folder) { dataFolderOverride() = folder; }

} // namespace zkhost::testing
