/*
 * Keeps a Windows-style registry in memory and answers the Reg* calls and two wrapper classes from
 * it. One shared Registry object holds the keys, stored under lower-case full paths, together with
 * the table of open handles. A call turns a root or handle plus a subkey into such a path and
 * looks it up. Opening or creating a key yields a numbered handle, which reading and writing
 * values require until it is closed. The JSON functions export the keys and merge saved ones back
 * into the defaults.
 */
#include "host_p.h"

#include <QJsonValue>
#include <cstring>
#include <cwchar>

namespace zkhost::detail {
namespace {

constexpr QLatin1String kCurrentUser("HKEY_CURRENT_USER");
constexpr QLatin1String kLocalMachine("HKEY_LOCAL_MACHINE");
constexpr QLatin1String kUserRoot("Software\\Halvorn\\Zentrik\\R1");
constexpr QLatin1String kProfiles("Software\\Halvorn\\Zentrik\\R1\\Profiles");  // under kUserRoot
constexpr QLatin1String kProfileName("Default");

// An open handle names its key by id instead of by pointer, so changes to the key map cannot leave
// it dangling. The rights asked for at opening are kept here and tested later, when a value is
// read or written.
struct OpenKey {
    QString id;  // lower-case full path
    REGSAM access;
};

struct Registry {
    // Indexed by lower-case full path, which makes lookups ignore case; RegKey::path keeps the
    // spelling used when the key was created.
    QMap<QString, RegKey> keys;
    QMap<std::uintptr_t, OpenKey> open;
    // Starts at 1 so that no handle is null: the wrapper classes take a null m_key to mean that
    // nothing is open.
    std::uintptr_t nextHandle = 1;
    // These two strings are members because GetParentKey() and GetRegProfileName() hand out
    // pointers into them. Such a pointer must not be used after resetRegistry().
    std::wstring parentKey;
    std::wstring profileName;
};

Registry defaultRegistry();

// Built on first use, so the host has its defaults before anyone resets it.
Registry& reg()
{
    static Registry registry = defaultRegistry();
    return registry;
}

QString rootName(HKEY key)
{
    if (key == HKEY_CURRENT_USER)
        return kCurrentUser;
    if (key == HKEY_LOCAL_MACHINE)
        return kLocalMachine;
    return {};
}

// Full path of `subKey` below `key`, or an empty string for an unknown handle.
QString fullPath(HKEY key, LPCWSTR subKey)
{
    QString base = rootName(key);
    // Anything but the two roots must be an open handle. Its path is read from the key record, so
    // the result has the original spelling and not the lower-case id.
    if (base.isEmpty()) {
        const auto it = reg().open.constFind(reinterpret_cast<std::uintptr_t>(key));
        if (it == reg().open.constEnd())
            return {};
        base = reg().keys.value(it->id).path;
    }
    // Dropping empty parts makes leading, trailing and doubled separators harmless:
    // \Software\\Halvorn becomes Software\Halvorn. If no part is left, the result is the base key
    // itself.
    const QString sub = fromWide(subKey).split(QLatin1Char('\\'), Qt::SkipEmptyParts).join('\\');
    return sub.isEmpty() ? base : base + QLatin1Char('\\') + sub;
}

HKEY openHandle(const QString& id, REGSAM access)
{
    // Numbers are not reused before a reset, so a closed handle stays unknown instead of naming a
    // newer key. Opening one key twice gives two handles, each with its own rights.
    const std::uintptr_t handle = reg().nextHandle++;
    reg().open.insert(handle, {id, access});
    return reinterpret_cast<HKEY>(handle);
}

// The pointer aims into the table of open handles, so do not keep it across a call that opens or
// closes one. The roots are not in that table, so the value calls accept only handles that were
// opened.
const OpenKey* findOpen(HKEY key)
{
    const auto it = reg().open.constFind(reinterpret_cast<std::uintptr_t>(key));
    return it == reg().open.constEnd() ? nullptr : &it.value();
}

// Creates the key and every missing parent below its root.
void createKey(QMap<QString, RegKey>& keys, const QString& path)
{
    // For A\B\C this adds A, then A\B, then A\B\C. Keys already present are left alone, so they
    // keep their values and their first spelling.
    const QStringList parts = path.split(QLatin1Char('\\'));
    QString sofar;
    for (const QString& part : parts) {
        sofar = sofar.isEmpty() ? part : sofar + QLatin1Char('\\') + part;
        if (!keys.contains(sofar.toLower()))
            keys.insert(sofar.toLower(), RegKey{sofar, {}});
    }
}

void createKey(const QString& path) { createKey(reg().keys, path); }

// A root or a key below one: the keys a state file may hold.
bool isHostKey(const QString& path)
{
    // The separator is part of the prefix, so HKEY_CURRENT_USERS does not pass as a child of
    // HKEY_CURRENT_USER. Unlike key lookup, this test is case-sensitive.
    for (const QLatin1String root : {kCurrentUser, kLocalMachine})
        if (path == root || path.startsWith(root + QLatin1Char('\\')))
            return true;
    return false;
}

// The terminating null is stored as part of the data: with a 4-byte wchar_t, "Default" takes (7 +
// 1) * 4 = 32 bytes.
QByteArray stringData(const QString& text)
{
    const std::wstring wide = toWide(text);
    return QByteArray(reinterpret_cast<const char*>(wide.c_str()),
                      int((wide.size() + 1) * sizeof(wchar_t)));
}

QByteArray dwordData(DWORD value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// Creates the key if needed, then replaces any value whose name differs at most in case, spelling
// included. An empty name addresses the key's unnamed value.
void setValue(QMap<QString, RegKey>& keys, const QString& keyPath, const QString& name, DWORD type,
              const QByteArray& data)
{
    createKey(keys, keyPath);
    keys[keyPath.toLower()].values.insert(name.toLower(), RegValue{name, type, data});
}

void setValue(const QString& keyPath, const QString& name, DWORD type, const QByteArray& data)
{
    setValue(reg().keys, keyPath, name, type, data);
}

// Log text for a value: a DWORD as a number, a string in quotes, and anything else, such as a
// DWORD of the wrong size, by its size and type.
QString describeValue(DWORD type, const BYTE* data, DWORD size)
{
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD value;
        std::memcpy(&value, data, sizeof value);
        return QString::number(value);
    }
    if (type == REG_SZ) {
        const auto* text = reinterpret_cast<const wchar_t*>(data);
        const std::size_t chars = size / sizeof(wchar_t);
        // wcsnlen stops at the first null or at the end of the data, so a string stored without a
        // terminator is not read beyond its size.
        return QLatin1Char('"') + QString::fromWCharArray(text, int(wcsnlen(text, chars)))
            + QLatin1Char('"');
    }
    return QStringLiteral("%1 bytes of type %2").arg(size).arg(type);
}

} // namespace

// This is the live map. Code that edits it has to index by lower-case path and fill in
// RegKey::path, since lookups and open handles rely on both.
QMap<QString, RegKey>& registryKeys() { return reg().keys; }

// Replaces keys, open handles and the handle counter together. Handles from before must not be
// used afterwards, because numbering begins again at 1.
void resetRegistry() { reg() = defaultRegistry(); }

namespace {

// key is a subkey below the profile, and text is a path relative to dataFolder(), which
// defaultRegistry() puts in front.
struct ProfileString {
    const char* key;
    const char* name;
    const char* text;
};

// File locations of the current profile that the Application page edits, in the host's
// data folder.
const ProfileString kProfileStrings[] = {
    {"General", "TemplatePath", "Template"},
    {"General", "SheetSetTemplatePath", "Template/ProjectTemplates"},
    {"General", "ColorBookLocation", "Support/Color"},
    {"General", "PrinterStyleSheetDir", "PlotStyles"},
    {"General Configuration", "MenuFile", "Support/zntk.cuix"},
};

// Must not use reg(): this runs while the static in reg() is being initialised, and entering that
// again is undefined behaviour. Hence it works on a local object through the createKey() and
// setValue() overloads that take a map.
Registry defaultRegistry()
{
    Registry registry;
    const QString profiles = kCurrentUser + QLatin1Char('\\') + kProfiles;
    const QString profile = profiles + QLatin1Char('\\') + kProfileName;
    // The unnamed value of the profiles key holds the name of the current profile.
    setValue(registry.keys, profiles, QString(), REG_SZ, stringData(kProfileName));
    for (const char* sub : {"General", "General Configuration", "Editor Configuration"})
        createKey(registry.keys, profile + QLatin1Char('\\') + QLatin1String(sub));
    for (const ProfileString& value : kProfileStrings)
        setValue(registry.keys, profile + QLatin1Char('\\') + QLatin1String(value.key), QLatin1String(value.name),
                 REG_SZ, stringData(dataFolder() + QLatin1Char('/') + QLatin1String(value.text)));
    createKey(registry.keys, kLocalMachine + QLatin1Char('\\') + kUserRoot);
    // Stored without a root, unlike the key paths above, so it has to be opened relative to
    // HKEY_CURRENT_USER.
    registry.parentKey = toWide(kProfiles);
    registry.profileName = toWide(kProfileName);
    return registry;
}

} // namespace

// Every key is written under its full path, even one without values, so that empty keys exist
// again after loading. JSON has a form for strings and 4-byte DWORDs only; values of other types
// are left out.
QJsonObject registryToJson()
{
    QJsonObject keys;
    for (const RegKey& key : std::as_const(reg().keys)) {
        QJsonObject values;
        for (const RegValue& value : key.values) {
            if (value.type == REG_DWORD && value.data.size() == sizeof(DWORD)) {
                DWORD number;
                std::memcpy(&number, value.data.constData(), sizeof number);
                // A double represents all 32-bit integers exactly, so no DWORD changes on its way
                // through JSON.
                values.insert(value.name, QJsonObject{{"dword", double(number)}});
            } else if (value.type == REG_SZ) {
                const auto* text = reinterpret_cast<const wchar_t*>(value.data.constData());
                const std::size_t chars = std::size_t(value.data.size()) / sizeof(wchar_t);
                values.insert(value.name,
                              QJsonObject{{"sz", QString::fromWCharArray(
                                                     text, int(wcsnlen(text, chars)))}});
            }
        }
        keys.insert(key.path, values);
    }
    return keys;
}

// Merges into the present registry: a value in the JSON overwrites its namesake, and defaults the
// JSON does not mention stay. A bad entry costs a warning and is skipped while the rest still
// loads.
QStringList registryFromJson(const QJsonObject& object)
{
    QStringList warnings;
    for (auto key = object.begin(); key != object.end(); ++key) {
        if (!isHostKey(key.key())) {
            warnings << QStringLiteral("registry \"%1\": not a key of this host; skipped").arg(key.key());
            continue;
        }
        createKey(key.key());
        const QJsonObject values = key.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value) {
            const QJsonObject typed = value.value().toObject();
            // A missing or non-numeric "dword" becomes -1, which lies below the accepted range and
            // so ends in the warning. If "sz" is a string it wins over "dword".
            const double dword = typed.value("dword").toDouble(-1);
            if (typed.value("sz").isString())
                setValue(key.key(), value.key(), REG_SZ, stringData(typed.value("sz").toString()));
            else if (isWholeNumber(dword, 0, 4294967295.0))
                setValue(key.key(), value.key(), REG_DWORD, dwordData(DWORD(dword)));
            else
                warnings << QStringLiteral("registry \"%1\" value \"%2\": neither a string nor a whole number "
                                           "from 0 to 4294967295; skipped")
                                .arg(key.key(), value.key());
        }
    }
    return warnings;
}

} // namespace zkhost::detail

using namespace zkhost::detail;

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // A chosen answer ends the call before any lookup, so *result stays null even when the answer
    // is ERROR_SUCCESS.
    if (const auto answer = chosenAnswer("RegOpenKeyExW"))
        return LSTATUS(answer->toInt());
    const QString id = fullPath(key, subKey).toLower();
    // An empty id means the parent handle is unknown, which is reported differently from a key
    // that does not exist.
    if (id.isEmpty())
        return ERROR_INVALID_HANDLE;
    if (!reg().keys.contains(id))
        return ERROR_FILE_NOT_FOUND;
    *result = openHandle(id, access);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyEx(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM access, void*,
                       PHKEY result, LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (const auto answer = chosenAnswer("RegCreateKeyEx"))
        return LSTATUS(answer->toInt());
    const QString path = fullPath(key, subKey);
    if (path.isEmpty())
        return ERROR_INVALID_HANDLE;
    const QString id = path.toLower();
    // Asked before createKey(), since afterwards the key exists in both cases and disposition
    // could not tell them apart. Only a real creation is logged.
    const bool exists = reg().keys.contains(id);
    if (!exists) {
        logCall("RegCreateKeyEx", {path});
        createKey(path);
    }
    if (disposition)
        *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = openHandle(id, access);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data,
                        LPDWORD dataSize)
{
    if (const auto answer = chosenAnswer("RegQueryValueEx"))
        return LSTATUS(answer->toInt());
    const OpenKey* open = findOpen(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if ((open->access & KEY_QUERY_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    const RegKey& regKey = reg().keys[open->id];
    const auto it = regKey.values.constFind(fromWide(valueName).toLower());
    if (it == regKey.values.constEnd())
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = it->type;
    const DWORD size = DWORD(it->data.size());
    // Without dataSize the room in the buffer is unknown, so a buffer is refused. With neither,
    // the call just confirms that the value exists and reports its type.
    if (!dataSize)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    // The capacity must be saved before *dataSize receives the real size. A 32-byte value and 8
    // bytes of room thus copy nothing, return ERROR_MORE_DATA and report 32.
    const DWORD room = *dataSize;
    *dataSize = size;
    if (!data)
        return ERROR_SUCCESS;
    if (room < size)
        return ERROR_MORE_DATA;
    std::memcpy(data, it->data.constData(), size);
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data,
                       DWORD dataSize)
{
    const OpenKey* open = findOpen(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    const QString keyPath = reg().keys.value(open->id).path;
    // Logged ahead of the rights check, so a denied write still appears in the log; a call with an
    // unknown handle does not.
    logCall("RegSetValueExW",
            {keyPath, fromWide(valueName), QString::number(type), describeValue(type, data, dataSize)});
    if ((open->access & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    if (!data && dataSize)
        return ERROR_INVALID_PARAMETER;
    // QByteArray makes its own copy, so the caller's buffer is free afterwards. Type and size are
    // stored as given; it is the readers that check whether they match.
    setValue(keyPath, fromWide(valueName), type,
             QByteArray(reinterpret_cast<const char*>(data), int(dataSize)));
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key)
{
    // Only this handle goes; the key and other handles to it remain. Closing a root, or the same
    // handle twice, gives ERROR_INVALID_HANDLE.
    return reg().open.remove(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                : ERROR_INVALID_HANDLE;
}

const wchar_t* GetParentKey() { return reg().parentKey.c_str(); }
const wchar_t* GetRegProfileName() { return reg().profileName.c_str(); }

CRegKey::~CRegKey() { Close(); }

LONG CRegKey::Open(HKEY parent, LPCWSTR keyName, REGSAM access)
{
    // Releases a handle already held, which would otherwise stay in the table once m_key is
    // overwritten.
    Close();
    return RegOpenKeyExW(parent, keyName, 0, access, &m_key);
}

LONG CRegKey::Create(HKEY parent, LPCWSTR keyName, REGSAM access)
{
    Close();
    return RegCreateKeyEx(parent, keyName, 0, nullptr, 0, access, nullptr, &m_key, nullptr);
}

// Having nothing open counts as success, so Open(), Create() and the destructor can call this
// without checking.
LONG CRegKey::Close()
{
    if (!m_key)
        return ERROR_SUCCESS;
    const LONG result = RegCloseKey(m_key);
    m_key = nullptr;
    return result;
}

LONG CRegKey::QueryStringValue(LPCWSTR valueName, LPWSTR value, ULONG* chars)
{
    if (!chars)
        return ERROR_INVALID_PARAMETER;
    DWORD type = REG_NONE;
    DWORD size = 0;
    // The first query fetches type and size alone, so a value of the wrong type is refused before
    // the caller's buffer is touched.
    LONG result = RegQueryValueEx(m_key, valueName, nullptr, &type, nullptr, &size);
    if (result != ERROR_SUCCESS)
        return result;
    if (type != REG_SZ)
        return ERROR_INVALID_PARAMETER;
    const ULONG needed = size / sizeof(wchar_t);
    // Lengths count characters including the terminator. For "Default", a null buffer returns 8
    // with ERROR_SUCCESS, and a buffer of 5 returns 8 with ERROR_MORE_DATA.
    if (!value || *chars < needed) {
        *chars = needed;
        return value ? ERROR_MORE_DATA : ERROR_SUCCESS;
    }
    size = *chars * sizeof(wchar_t);
    result = RegQueryValueEx(m_key, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size);
    *chars = needed;
    if (result == ERROR_SUCCESS && needed > 0)
        value[needed - 1] = L'\0';
    return result;
}

LONG CRegKey::SetStringValue(LPCWSTR valueName, LPCWSTR value)
{
    // A null value is stored as an empty string, that is, as a lone terminator.
    const std::size_t chars = value ? std::wcslen(value) + 1 : 1;
    static const wchar_t empty = L'\0';
    return RegSetValueExW(m_key, valueName, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value ? value : &empty),
                          DWORD(chars * sizeof(wchar_t)));
}

LONG CRegKey::QueryDWORDValue(LPCWSTR valueName, DWORD& value)
{
    // REG_NONE makes the type test below fail if a chosen answer reports success without filling
    // anything in.
    DWORD type = REG_NONE;
    DWORD size = sizeof value;
    DWORD read = 0;
    const LONG result = RegQueryValueEx(m_key, valueName, nullptr, &type,
                                        reinterpret_cast<LPBYTE>(&read), &size);
    if (result != ERROR_SUCCESS)
        return result;
    // A longer value has already failed with ERROR_MORE_DATA; the size test catches shorter ones.
    // The caller's value changes only after both tests pass.
    if (type != REG_DWORD || size != sizeof read)
        return ERROR_INVALID_PARAMETER;
    value = read;
    return ERROR_SUCCESS;
}

LONG CRegKey::SetDWORDValue(LPCWSTR valueName, DWORD value)
{
    return RegSetValueExW(m_key, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof value);
}

// A key that cannot be opened raises no error here: m_key stays null and readDWORD() returns false
// from then on.
CHvUiRegistryAccess::CHvUiRegistryAccess(HKEY root, const std::wstring& keyName)
{
    if (RegOpenKeyExW(root, keyName.c_str(), 0, KEY_READ, &m_key) != ERROR_SUCCESS)
        m_key = nullptr;
}

CHvUiRegistryAccess::~CHvUiRegistryAccess() { close(); }

// value is written only on success, so a caller can preset it with a default and ignore the
// result.
bool CHvUiRegistryAccess::readDWORD(const std::wstring& valueName, DWORD& value) const
{
    DWORD type = REG_NONE;
    DWORD size = sizeof value;
    DWORD read = 0;
    if (!m_key
        || RegQueryValueEx(m_key, valueName.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(&read),
                           &size)
            != ERROR_SUCCESS
        || type != REG_DWORD || size != sizeof read)
        return false;
    value = read;
    return true;
}

void CHvUiRegistryAccess::close()
{
    if (m_key)
        RegCloseKey(m_key);
    // Cleared so that closing again, as the destructor does after an explicit close(), has no
    // effect.
    m_key = nullptr;
}
