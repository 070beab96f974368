// The host's preference data: the preference record, the support folder, path globals,
// the application defaults, projects, the path access cache and the resets.
#pragma once

#include "zkstring.h"

#include <cstddef>
#include <vector>

constexpr std::size_t kPrefMenuFileChars = 256;

// The host's preference record: settings the host keeps in memory rather than in system
// variables. Callers read and write its fields in place.
struct ZkPreferences {
    short nAutoSnapMarkerSize;   // half-width of the object snap marker, 0 to 20
    bool bDynInputShowZField;    // pointer input shows a Z field in 3D
    ZkString strCustomDictionary;
    ZkString strAltFont;
    ZkString strFontMap;
    ZkString strLogFilePath;
    ZkString strTextEditor;
    wchar_t menuFile[kPrefMenuFileChars] = {};  // NUL-terminated, at most kPrefMenuFileChars - 1 characters
};
extern ZkPreferences prefs;

// A wide string on the host heap that the host owns: assigning a new one (allocated with
// zkHeapAlloc) hands it over, and the host frees the one it held.
class ZkHostHeapString {
public:
    ZkHostHeapString() = default;
    ~ZkHostHeapString();
    ZkHostHeapString(const ZkHostHeapString&) = delete;
    ZkHostHeapString& operator=(const ZkHostHeapString&) = delete;
    ZkHostHeapString& operator=(wchar_t* owned);
    const wchar_t* c_str() const { return m_text ? m_text : L""; }

private:
    wchar_t* m_text = nullptr;
};
// The user's support folders, ";"-separated.
extern ZkHostHeapString support_dir;
// 1 for the full product.
extern int product_code;
extern ZkString strIESPaths;
extern ZkString strPrStylesFile;
extern ZkString strPrefAVEMaps;

// The support path the host searches now, built from support_dir.
ZkString GetPrefDynamicPath();
// Stores `value` as the environment setting `name`; 0 on success.
int asetenv(const wchar_t* name, const wchar_t* value);
void SetPrefDynamicColorBookPath(const wchar_t* path);
// Marks a preference as changed by the user (2: the colour book locations).
void SetPrefItemEdited(int item);

enum ZkAppPathKind { kAppPathSupport = 1, kAppPathTemplate = 2, kAppPathLog = 3, kAppPathAutoSave = 4,
                     kAppPathColorBook = 5 };
// The host's default folder of a kind; false for an unknown kind.
bool getDefaultAppPath(int kind, ZkString& path);

// Defaults the host gives new drawings.
class CZkAppDefaults {
public:
    void SetTemplatePath(const wchar_t* path);
    void SetQnewTemplate(const wchar_t* path);
    void SetAltPageSetUpsTemplate(const wchar_t* path);
    void SetSheetSetTemplatePath(const wchar_t* path);
};
// Null when the host has no application defaults.
CZkAppDefaults* getAppDefaults();

struct CProjectName {
    ZkString name;
    std::vector<ZkString> folders;
};
void loadProjectNames(std::vector<CProjectName>& projects);
// Replaces every stored project.
void storeProjectNames(const std::vector<CProjectName>& projects);

// The folders a sandboxed host may reach, kept up to date as the user changes paths.
class ZkPathAccessList {
public:
    static ZkPathAccessList* getCache();
    void addPath(const wchar_t* path, int access);
    void removePath(const wchar_t* path, int access);
};

void resetZentrik();
void resetAllHiddenTaskDialogs();

void* zkHeapAlloc(std::size_t bytes);
void zkHeapFree(void* block);

namespace Halvorn::Zentrik::PAL::Process {
// True when several sessions of the host run at once.
bool getMultipleSessions();
}
