// Windows-style types and the registry calls of the host's compatibility layer.
#pragma once

#include <cstdint>
#include <string>

using DWORD = std::uint32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using LSTATUS = LONG;
using BYTE = std::uint8_t;
using REGSAM = DWORD;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;

inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t(0x80000002));

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;

constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegCreateKeyEx(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                       REGSAM access, void* securityAttributes, PHKEY result, LPDWORD disposition);
// With a null data pointer only the size is reported. A buffer that is too small
// gets nothing and the call answers ERROR_MORE_DATA with the size needed.
LSTATUS RegQueryValueEx(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                        LPDWORD dataSize);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize);
LSTATUS RegCloseKey(HKEY key);

// Path of the profiles key below the current-user root, and the current profile's name.
const wchar_t* GetParentKey();
const wchar_t* GetRegProfileName();

// A small owning wrapper of an open key.
class CRegKey {
public:
    CRegKey() = default;
    ~CRegKey();
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    LONG Open(HKEY parent, LPCWSTR keyName, REGSAM access = KEY_READ | KEY_WRITE);
    LONG Create(HKEY parent, LPCWSTR keyName, REGSAM access = KEY_READ | KEY_WRITE);
    LONG Close();
    // `chars` holds the buffer size in characters, terminator included, and
    // receives the length needed (terminator included).
    LONG QueryStringValue(LPCWSTR valueName, LPWSTR value, ULONG* chars);
    LONG SetStringValue(LPCWSTR valueName, LPCWSTR value);
    LONG QueryDWORDValue(LPCWSTR valueName, DWORD& value);
    LONG SetDWORDValue(LPCWSTR valueName, DWORD value);
    HKEY handle() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// Registry access used by the host's UI libraries; opens one key for reading.
class CHvUiRegistryAccess {
public:
    CHvUiRegistryAccess(HKEY root, const std::wstring& keyName);
    ~CHvUiRegistryAccess();
    CHvUiRegistryAccess(const CHvUiRegistryAccess&) = delete;
    CHvUiRegistryAccess& operator=(const CHvUiRegistryAccess&) = delete;

    bool isOpen() const { return m_key != nullptr; }
    bool readDWORD(const std::wstring& valueName, DWORD& value) const;
    void close();

private:
    HKEY m_key = nullptr;
};
