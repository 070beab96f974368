/*
 * Answers the application's questions about services, documents, layers and display from the
 * shared settings record, where the few setters also store their values. Accessors hand out static
 * objects, some of them replaced by null when a setting turns that part off. Layers live in a list
 * of their own, where an id is the position plus one, and resetDatabase puts the list back to its
 * starting layer.
 */
#include "host_p.h"
#include "zkdb.h"
#include "zkhosttesting.h"

#include <QStandardPaths>
#include <memory>
#include <vector>

namespace zkhost::detail {
namespace {

const wchar_t kProductRoot[] = L"Software\\Halvorn\\Zentrik\\R1";

using Layers = std::vector<std::unique_ptr<ZkDbLayerTableRecord>>;

// A drawing starts with its layer "0", white by index.
Layers defaultLayers()
{
    ZkCmColor white;
    white.setColorIndex(7);
    Layers initial;
    // Being first, layer "0" has handle 1 after every reset.
    initial.push_back(std::make_unique<ZkDbLayerTableRecord>(L"0", white));
    return initial;
}

// Records are held by pointer so that those handed out by zkdbOpenObject stay valid when the list
// grows.
Layers& layers()
{
    static Layers all = defaultLayers();
    return all;
}

// The size after the append is the new handle: the first layer added beside "0" gets 2. Handle 0
// stays free to mean null. Names are not compared, so a repeated name gets a second record.
ZkDbObjectId addLayerRecord(const QString& name, const ZkCmColor& color)
{
    layers().push_back(std::make_unique<ZkDbLayerTableRecord>(toWide(name), color));
    return ZkDbObjectId(layers().size());
}

} // namespace

QString defaultRoamableFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zentrik/R1/");
}

// Destroys the old records, so layer pointers obtained earlier must not be used afterwards. Their
// handles are given out again as layers are added.
void resetDatabase() { layers() = defaultLayers(); }

} // namespace zkhost::detail

using namespace zkhost::detail;

const ZkDbObjectId ZkDbObjectId::kNull;
const ZkDbSubentId kNullSubentId;

ZkPlatformServices::~ZkPlatformServices() = default;

bool ZkPlatformServices::isSandboxed() const { return settings().sandboxed; }

const wchar_t* ZkDbHostApplicationServices::getUserRegistryProductRootKey() const { return kProductRoot; }

const wchar_t* ZkDbHostApplicationServices::getMachineRegistryProductRootKey() const { return kProductRoot; }

bool ZkDbHostApplicationServices::getRoamableRootFolder(const wchar_t*& folder) const
{
    // Static because the caller receives a pointer into it, valid until the next successful call
    // rewrites it. On failure the caller's pointer is left as it was.
    static std::wstring wide;
    if (settings().roamableFolder.isEmpty())
        return false;
    wide = toWide(settings().roamableFolder);
    folder = wide.c_str();
    return true;
}

ZkPlatformServices* ZkDbHostApplicationServices::platformServices() const
{
    static ZkPlatformServices services;
    return settings().platformServices ? &services : nullptr;
}

ZkDbHostApplicationServices* zkdbHostApplicationServices()
{
    static ZkDbHostApplicationServices services;
    return &services;
}

// Opening takes no lock or count, so there is nothing to release.
Zk::ErrorStatus ZkDbLayerTableRecord::close() { return Zk::eOk; }

Zk::ErrorStatus zkdbOpenObject(ZkDbLayerTableRecord*& layer, ZkDbObjectId id, ZkDb::OpenMode)
{
    // Cleared first, so a failed open leaves null. With two layers, handles 1 and 2 open and 3
    // gives eKeyNotFound; the mode has no effect.
    layer = nullptr;
    if (id.isNull() || id.handle() > layers().size())
        return Zk::eKeyNotFound;
    layer = layers()[id.handle() - 1].get();
    return Zk::eOk;
}

const wchar_t* ZkApDocument::fileName() const
{
    // Keeps the text alive after the return; the next call, on any document, overwrites it.
    static std::wstring wide;
    wide = toWide(settings().documentFileName);
    return wide.c_str();
}

ZkApDocument* ZkApDocManager::curDocument() const
{
    static ZkApDocument document;
    return &document;
}

int ZkApDocManager::defaultFormatForSave() const { return settings().defaultSaveFormat; }

void ZkApDocManager::setDefaultFormatForSave(int format)
{
    logCall("setDefaultFormatForSave", {QString::number(format)});
    settings().defaultSaveFormat = format;
}

ZkApDocManager* zkDocManagerPtr()
{
    static ZkApDocManager manager;
    return settings().docManager ? &manager : nullptr;
}

ZkDisplay* ZkDisplay::curDisplay()
{
    // The object exists regardless of the setting, which only decides whether callers get it or
    // null, so it can change between calls.
    static ZkDisplay display;
    return settings().display ? &display : nullptr;
}

void ZkDisplay::setBackgroundChanged(bool changed)
{
    logCall("ZkDisplay::setBackgroundChanged", {changed ? QStringLiteral("true") : QStringLiteral("false")});
    settings().displayBackgroundChanged = changed;
}

bool ZkDisplay::backgroundChanged() const { return settings().displayBackgroundChanged; }

bool ZkGsConfig::adaptiveDegradation() const { return settings().adaptiveDegradation; }

ZkGsConfig* ZkGsManager::getConfig()
{
    static ZkGsConfig config;
    return settings().graphicsConfig ? &config : nullptr;
}

// Gives tests a way to the helper above, which is local to this source; the returned id works with
// zkdbOpenObject until resetDatabase.
ZkDbObjectId zkhost::testing::addLayer(const QString& name, const ZkCmColor& color)
{
    return addLayerRecord(name, color);
}
