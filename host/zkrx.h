// The host's runtime: system registry, dictionaries, module loader, commands, services.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zk {
enum ErrorStatus { eOk = 0, eInvalidInput = 3, eKeyNotFound = 8, eDuplicateKey = 9 };
}

class ZkRxObject {
public:
    virtual ~ZkRxObject();
};

// Owns its entries; keys compare exactly.
class ZkRxDictionary : public ZkRxObject {
public:
    static ZkRxDictionary* cast(ZkRxObject* object);
    ~ZkRxDictionary() override;

    ZkRxObject* at(const wchar_t* key) const;
    // Stores `object` under `key` and returns the object it replaced (now the caller's).
    ZkRxObject* atPut(const wchar_t* key, ZkRxObject* object);
    // Takes the entry out; the caller owns what comes back.
    ZkRxObject* remove(const wchar_t* key);
    std::size_t numEntries() const { return m_entries.size(); }

private:
    std::map<std::wstring, ZkRxObject*> m_entries;
};

ZkRxDictionary* zkrxSysRegistry();

class ZkRxService : public ZkRxObject {
public:
    explicit ZkRxService(std::wstring name) : m_name(std::move(name)) {}
    const std::wstring& name() const { return m_name; }

private:
    std::wstring m_name;
};

ZkRxService* zkrxRegisterService(const wchar_t* serviceName);
bool zkrxServiceIsRegistered(const wchar_t* serviceName);
bool zkrxRegisterAppMDIAware(void* appId);
bool zkrxLoadModule(const wchar_t* moduleName, bool printIt, bool asCmd = false);

// Module messages sent to zkrxEntryPoint.
namespace ZkRx {
enum AppMsgCode { kInitAppMsg = 1, kUnloadAppMsg = 2 };
}

class ZkRxDynamicLinker : public ZkRxObject {
public:
    static ZkRxDynamicLinker* cast(ZkRxObject* object);
    ~ZkRxDynamicLinker() override;

    // dlopen()s the module and sends it the load message; a module that is already
    // loaded receives the load message again.
    bool loadModule(const wchar_t* fileName, bool printIt, bool asCmd = false);
    // Sends the unload message, then closes the module.
    bool unloadModule(const wchar_t* fileName, bool asCmd = false);
    // Marks the module as one the host may unload later.
    bool unlockApplication(void* appId);
    bool isApplicationLocked(void* appId) const;
    // Address of `symbol` in the module that registered `serviceName`.
    void* getSymbolAddress(const wchar_t* serviceName, const wchar_t* symbol) const;
    std::vector<std::wstring> loadedModules() const;

private:
    friend ZkRxService* zkrxRegisterService(const wchar_t*);
    struct Module {
        std::wstring path;
        void* handle = nullptr;
        bool unlocked = false;
        std::vector<std::wstring> services;
    };
    std::wstring resolve(const wchar_t* fileName) const;
    Module* find(const std::wstring& path);
    std::vector<Module> m_modules;
    Module* m_loading = nullptr;
};

class ZkRxResourceInstance {
public:
    explicit ZkRxResourceInstance(void* handle) : m_handle(handle) {}
    void* handle() const { return m_handle; }

private:
    void* m_handle;
};

using ZkRxFunctionPtr = void (*)();
class ZkEdUIContext;

class ZkEdCommand {
public:
    ZkEdCommand(std::wstring group, std::wstring global, std::wstring local, int flags,
                ZkRxFunctionPtr function)
        : m_group(std::move(group)), m_global(std::move(global)), m_local(std::move(local)),
          m_flags(flags), m_function(function)
    {
    }
    const wchar_t* groupName() const { return m_group.c_str(); }
    const wchar_t* globalName() const { return m_global.c_str(); }
    const wchar_t* localName() const { return m_local.c_str(); }
    int commandFlags() const { return m_flags; }
    ZkRxFunctionPtr functionAddr() const { return m_function; }

private:
    std::wstring m_group, m_global, m_local;
    int m_flags;
    ZkRxFunctionPtr m_function;
};

// Command names compare ignoring case; a global name is unique across groups.
class ZkEdCommandStack : public ZkRxObject {
public:
    static ZkEdCommandStack* cast(ZkRxObject* object);

    Zk::ErrorStatus addCommand(const wchar_t* groupName, const wchar_t* globalName,
                               const wchar_t* localName, int flags, ZkRxFunctionPtr function,
                               ZkEdUIContext* uiContext = nullptr, int functionCode = -1,
                               ZkRxResourceInstance resource = ZkRxResourceInstance(nullptr),
                               ZkEdCommand** commandOut = nullptr);
    Zk::ErrorStatus removeGroup(const wchar_t* groupName);
    ZkEdCommand* lookupGlobalCmd(const wchar_t* name) const;
    ZkEdCommand* lookupLocalCmd(const wchar_t* name) const;
    // A leading underscore asks for the global name only; otherwise global, then local.
    ZkEdCommand* lookupCmd(const wchar_t* name) const;
    std::vector<const ZkEdCommand*> commandsInGroup(const wchar_t* groupName) const;

private:
    std::vector<std::unique_ptr<ZkEdCommand>> m_commands;
};
