/*
 * Runs the host's object registry, services, loadable modules and commands. zkrxSysRegistry()
 * builds a dictionary on first use, and resetRuntime() fills it with a command stack, a service
 * dictionary and a dynamic linker, which other functions fetch by key. Loading a module calls its
 * zkrxEntryPoint; services registered during that call are noted as belonging to the module, and
 * getSymbolAddress() uses this to get from a service name to the library. Commands are found by
 * name on the stack and called directly.
 */
#include "host_p.h"
#include "zkhost.h"
#include "zkrx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <dlfcn.h>

namespace zkhost::detail {
namespace {

constexpr wchar_t kCommandStackKey[] = L"ZNTK_REGISTERED_COMMANDS";
constexpr wchar_t kLinkerKey[] = L"DynamicLinker";
constexpr wchar_t kServicesKey[] = L"ServiceDictionary";

using EntryPoint = int (*)(int, void*);

// Null until the first call of zkrxSysRegistry(); go through that function instead of reading this
// pointer.
ZkRxDictionary* g_sysRegistry = nullptr;

// Looked up on each call, because resetRuntime() deletes the dictionary and puts a new one in its
// place.
ZkRxDictionary* services()
{
    return ZkRxDictionary::cast(zkrxSysRegistry()->at(kServicesKey));
}

// Ignores case. A null b matches nothing, so looking up or removing by a null name finds no
// command.
bool sameName(const std::wstring& a, const wchar_t* b)
{
    return b && QString::compare(fromWide(a.c_str()), fromWide(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// Commands and services go; the linker and its loaded modules survive, since their
// code is still mapped.
void resetRuntime()
{
    ZkRxDictionary* registry = zkrxSysRegistry();
    // atPut() hands back the object it displaced, and deleting that frees the old commands or
    // services. On the first run it is null, which delete accepts.
    delete registry->atPut(kCommandStackKey, new ZkEdCommandStack);
    delete registry->atPut(kServicesKey, new ZkRxDictionary);
    resetStandInModules();
    if (!registry->at(kLinkerKey))
        registry->atPut(kLinkerKey, new ZkRxDynamicLinker);
    registerHostCommands();
}

} // namespace zkhost::detail

using namespace zkhost::detail;

ZkRxObject::~ZkRxObject() = default;

ZkRxDictionary* ZkRxDictionary::cast(ZkRxObject* object) { return dynamic_cast<ZkRxDictionary*>(object); }

// The dictionary owns what it holds. An object that atPut() displaces or remove() takes out
// belongs to the caller again.
ZkRxDictionary::~ZkRxDictionary()
{
    for (auto& entry : m_entries)
        delete entry.second;
}

ZkRxObject* ZkRxDictionary::at(const wchar_t* key) const
{
    const auto it = key ? m_entries.find(key) : m_entries.end();
    return it == m_entries.end() ? nullptr : it->second;
}

// Returns the previous object under this key, or null if there was none. A null key stores nothing
// and returns the object passed in, so the caller still owns whatever comes back.
ZkRxObject* ZkRxDictionary::atPut(const wchar_t* key, ZkRxObject* object)
{
    if (!key)
        return object;
    ZkRxObject*& slot = m_entries[key];
    ZkRxObject* previous = slot;
    slot = object;
    return previous;
}

ZkRxObject* ZkRxDictionary::remove(const wchar_t* key)
{
    const auto it = key ? m_entries.find(key) : m_entries.end();
    if (it == m_entries.end())
        return nullptr;
    ZkRxObject* object = it->second;
    m_entries.erase(it);
    return object;
}

ZkRxDictionary* zkrxSysRegistry()
{
    if (!g_sysRegistry) {
        // Has to be set before resetRuntime(), which calls this function itself; with the pointer
        // still null, the two would call each other without end.
        g_sysRegistry = new ZkRxDictionary;
        resetRuntime();
    }
    return g_sysRegistry;
}

// Returns null for a null name or one already registered. The new service belongs to the
// dictionary, so the caller must not delete it, and the pointer ends with the next reset.
ZkRxService* zkrxRegisterService(const wchar_t* serviceName)
{
    if (!serviceName || zkrxServiceIsRegistered(serviceName))
        return nullptr;
    logCall("zkrxRegisterService", {fromWide(serviceName)});
    auto* service = new ZkRxService(serviceName);
    services()->atPut(serviceName, service);
    ZkRxDynamicLinker* linker = ZkRxDynamicLinker::cast(zkrxSysRegistry()->at(kLinkerKey));
    // m_loading is set only while a module's entry point runs, so the service is credited to that
    // module. Registered at another time, it has no owning module for getSymbolAddress() to
    // search.
    if (linker && linker->m_loading)
        linker->m_loading->services.push_back(serviceName);
    return service;
}

bool zkrxServiceIsRegistered(const wchar_t* serviceName)
{
    return services()->at(serviceName) != nullptr;
}

bool zkrxRegisterAppMDIAware(void* appId)
{
    logCall("zkrxRegisterAppMDIAware", {appId ? QStringLiteral("module") : QStringLiteral("null")});
    return appId != nullptr;
}

bool zkrxLoadModule(const wchar_t* moduleName, bool printIt, bool asCmd)
{
    ZkRxDynamicLinker* linker = ZkRxDynamicLinker::cast(zkrxSysRegistry()->at(kLinkerKey));
    return linker && linker->loadModule(moduleName, printIt, asCmd);
}

ZkRxDynamicLinker* ZkRxDynamicLinker::cast(ZkRxObject* object)
{
    return dynamic_cast<ZkRxDynamicLinker*>(object);
}

// Modules still loaded at exit are left mapped: their static destructors run with
// the process, as with any library.
ZkRxDynamicLinker::~ZkRxDynamicLinker() = default;

// A bare name is looked up in the host's module folder (lib/ beside bin/).
std::wstring ZkRxDynamicLinker::resolve(const wchar_t* fileName) const
{
    const QString name = fromWide(fileName);
    // A slash anywhere makes the name a path, with a relative one taken from the current
    // directory. Loading and unloading both come through here, so the same name gives the string
    // that find() compares. Symbolic links are not followed.
    if (QFileInfo(name).isAbsolute() || name.contains(QLatin1Char('/')))
        return toWide(QFileInfo(name).absoluteFilePath());
    // applicationDirPath() needs an application object; without one the current directory serves
    // as the module folder.
    const QString folder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/../lib")
        : QStringLiteral(".");
    return toWide(QFileInfo(QDir(folder), name).absoluteFilePath());
}

// The result points into m_modules and is valid only until a module is added or removed.
ZkRxDynamicLinker::Module* ZkRxDynamicLinker::find(const std::wstring& path)
{
    for (Module& module : m_modules)
        if (module.path == path)
            return &module;
    return nullptr;
}

bool ZkRxDynamicLinker::loadModule(const wchar_t* fileName, bool printIt, bool asCmd)
{
    if (!fileName)
        return false;
    const std::wstring path = resolve(fileName);
    const QString name = QFileInfo(fromWide(path.c_str())).fileName();
    logCall("loadModule", {name, QString::number(printIt), QString::number(asCmd)});
    if (const auto answer = chosenAnswer("loadModule"))
        return answer->toBool();
    if (loadStandInModule(name))
        return true;
    // A module that is already mapped is not opened again, but its entry point is still called
    // below. After resetRuntime() that lets it register its commands and services anew.
    Module* module = find(path);
    if (!module) {
        // RTLD_NOW makes a library with unresolved functions fail here and not at some later call;
        // RTLD_LOCAL keeps its symbols from being used to resolve those of other modules.
        void* handle = dlopen(QFile::encodeName(fromWide(path.c_str())).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        // A library without the entry point is no module, so it is closed before it gets into the
        // list.
        if (!dlsym(handle, "zkrxEntryPoint")) {
            dlclose(handle);
            return false;
        }
        m_modules.push_back({path, handle, false, {}});
        module = &m_modules.back();
    }
    auto entry = reinterpret_cast<EntryPoint>(dlsym(module->handle, "zkrxEntryPoint"));
    m_loading = module;
    entry(ZkRx::kInitAppMsg, module->handle);
    m_loading = nullptr;
    return true;
}

bool ZkRxDynamicLinker::unloadModule(const wchar_t* fileName, bool)
{
    if (!fileName)
        return false;
    const std::wstring path = resolve(fileName);
    Module* module = find(path);
    if (!module)
        return false;
    logCall("unloadModule", {QFileInfo(fromWide(path.c_str())).fileName()});
    auto entry = reinterpret_cast<EntryPoint>(dlsym(module->handle, "zkrxEntryPoint"));
    // The module has to be told while its code is still mapped, so this precedes dlclose().
    entry(ZkRx::kUnloadAppMsg, module->handle);
    // Copied out because erase() destroys the Module that holds it. The pointer difference in the
    // next statement is the module's index.
    void* handle = module->handle;
    m_modules.erase(m_modules.begin() + (module - m_modules.data()));
    dlclose(handle);
    return true;
}

// appId is the library handle that the entry point received as its second argument. A handle not
// in the list unlocks nothing and gives false.
bool ZkRxDynamicLinker::unlockApplication(void* appId)
{
    logCall("unlockApplication", {appId ? QStringLiteral("module") : QStringLiteral("null")});
    for (Module& module : m_modules)
        if (module.handle == appId)
            return module.unlocked = true;
    return false;
}

// A module counts as locked from loading until unlockApplication(). An unknown appId gives false,
// the same as an unlocked module.
bool ZkRxDynamicLinker::isApplicationLocked(void* appId) const
{
    for (const Module& module : m_modules)
        if (module.handle == appId)
            return !module.unlocked;
    return false;
}

void* ZkRxDynamicLinker::getSymbolAddress(const wchar_t* serviceName, const wchar_t* symbol) const
{
    if (!serviceName || !symbol)
        return nullptr;
    if (void* standIn = standInSymbol(serviceName, symbol))
        return standIn;
    for (const Module& module : m_modules)
        for (const std::wstring& service : module.services)
            if (service == serviceName)
                return dlsym(module.handle, fromWide(symbol).toUtf8().constData());
    return nullptr;
}

std::vector<std::wstring> ZkRxDynamicLinker::loadedModules() const
{
    std::vector<std::wstring> paths;
    for (const Module& module : m_modules)
        paths.push_back(module.path);
    return paths;
}

ZkEdCommandStack* ZkEdCommandStack::cast(ZkRxObject* object)
{
    return dynamic_cast<ZkEdCommandStack*>(object);
}

Zk::ErrorStatus ZkEdCommandStack::addCommand(const wchar_t* groupName, const wchar_t* globalName,
                                             const wchar_t* localName, int flags,
                                             ZkRxFunctionPtr function, ZkEdUIContext*, int functionCode,
                                             ZkRxResourceInstance, ZkEdCommand** commandOut)
{
    // Logged before the arguments are checked, so refused registrations show up as well.
    logCall("addCommand", {fromWide(groupName), fromWide(globalName), fromWide(localName),
                           QString::number(flags), QString::number(functionCode)});
    if (!groupName || !globalName || !localName || !function)
        return Zk::eInvalidInput;
    // A global name must be unique across all groups, regardless of case. Local names are not
    // compared, and lookupLocalCmd() returns the earliest match.
    if (lookupGlobalCmd(globalName))
        return Zk::eDuplicateKey;
    m_commands.push_back(std::make_unique<ZkEdCommand>(groupName, globalName, localName, flags, function));
    // The stack remains the owner. The pointer survives later additions, since each command is
    // allocated on its own, but not the removal of its group or a reset.
    if (commandOut)
        *commandOut = m_commands.back().get();
    return Zk::eOk;
}

Zk::ErrorStatus ZkEdCommandStack::removeGroup(const wchar_t* groupName)
{
    logCall("removeGroup", {fromWide(groupName)});
    const auto before = m_commands.size();
    m_commands.erase(std::remove_if(m_commands.begin(), m_commands.end(),
                                    [&](const auto& command) { return sameName(command->groupName(), groupName); }),
                     m_commands.end());
    // An unchanged count means that no command was in the group.
    return m_commands.size() == before ? Zk::eKeyNotFound : Zk::eOk;
}

ZkEdCommand* ZkEdCommandStack::lookupGlobalCmd(const wchar_t* name) const
{
    for (const auto& command : m_commands)
        if (sameName(command->globalName(), name))
            return command.get();
    return nullptr;
}

ZkEdCommand* ZkEdCommandStack::lookupLocalCmd(const wchar_t* name) const
{
    for (const auto& command : m_commands)
        if (sameName(command->localName(), name))
            return command.get();
    return nullptr;
}

ZkEdCommand* ZkEdCommandStack::lookupCmd(const wchar_t* name) const
{
    if (!name)
        return nullptr;
    // A leading underscore asks for the global name only: _LINE finds LINE but no local name.
    // Without it, a global match wins over a local one.
    if (name[0] == L'_')
        return lookupGlobalCmd(name + 1);
    ZkEdCommand* command = lookupGlobalCmd(name);
    return command ? command : lookupLocalCmd(name);
}

std::vector<const ZkEdCommand*> ZkEdCommandStack::commandsInGroup(const wchar_t* groupName) const
{
    std::vector<const ZkEdCommand*> found;
    for (const auto& command : m_commands)
        if (sameName(command->groupName(), groupName))
            found.push_back(command.get());
    return found;
}

namespace zkhost {

// True means that a command was found and its function has returned; it says nothing about how the
// command fared.
bool runCommand(const QString& name)
{
    const ZkEdCommandStack* stack =
        ZkEdCommandStack::cast(zkrxSysRegistry()->at(detail::kCommandStackKey));
    const ZkEdCommand* command = stack ? stack->lookupCmd(toWide(name).c_str()) : nullptr;
    if (!command)
        return false;
    command->functionAddr()();
    return true;
}

QStringList moduleFolders()
{
    QStringList folders;
    const auto* linker = ZkRxDynamicLinker::cast(zkrxSysRegistry()->at(detail::kLinkerKey));
    for (const std::wstring& path : linker->loadedModules()) {
        const QString folder = QFileInfo(fromWide(path.c_str())).absolutePath();
        // Several modules from one folder yield a single entry, placed where the first of them was
        // loaded.
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

} // namespace zkhost
