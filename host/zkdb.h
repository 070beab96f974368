// The host's application services, documents, database objects and display.
#pragma once

#include "zkcolors.h"
#include "zkrx.h"

#include <cstdint>

class ZkPlatformServices {
public:
    virtual ~ZkPlatformServices();
    virtual bool isSandboxed() const;
};

class ZkDbHostApplicationServices {
public:
    // Path below the current-user root under which the application keeps user settings.
    const wchar_t* getUserRegistryProductRootKey() const;
    // Path below the local-machine root of the product's own settings.
    const wchar_t* getMachineRegistryProductRootKey() const;
    // The user's roamable folder, ending in '/'; false when the host has none.
    bool getRoamableRootFolder(const wchar_t*& folder) const;
    // Null when the host runs without platform services.
    ZkPlatformServices* platformServices() const;
};

ZkDbHostApplicationServices* zkdbHostApplicationServices();

class ZkDbObjectId {
public:
    ZkDbObjectId() = default;
    explicit ZkDbObjectId(std::uintptr_t handle) : m_handle(handle) {}
    bool isNull() const { return m_handle == 0; }
    std::uintptr_t handle() const { return m_handle; }
    bool operator==(const ZkDbObjectId& other) const { return m_handle == other.m_handle; }
    static const ZkDbObjectId kNull;

private:
    std::uintptr_t m_handle = 0;
};

struct ZkDbSubentId {
    int type = 0;
    std::intptr_t index = 0;
};
extern const ZkDbSubentId kNullSubentId;

namespace ZkDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
}

class ZkDbLayerTableRecord {
public:
    ZkDbLayerTableRecord(std::wstring name, const ZkCmColor& color) : m_name(std::move(name)), m_color(color) {}
    const wchar_t* name() const { return m_name.c_str(); }
    ZkCmColor color() const { return m_color; }
    Zk::ErrorStatus close();

private:
    std::wstring m_name;
    ZkCmColor m_color;
};

Zk::ErrorStatus zkdbOpenObject(ZkDbLayerTableRecord*& layer, ZkDbObjectId id, ZkDb::OpenMode mode);

class ZkApDocument {
public:
    const wchar_t* fileName() const;
};

class ZkApDocManager {
public:
    // Null when no drawing is open.
    ZkApDocument* curDocument() const;
    // The host's code of the file format and release new drawings are saved in.
    int defaultFormatForSave() const;
    void setDefaultFormatForSave(int format);
};

// Null when the host has no document manager.
ZkApDocManager* zkDocManagerPtr();

class ZkDisplay {
public:
    // Null when no drawing view exists.
    static ZkDisplay* curDisplay();
    void setBackgroundChanged(bool changed);
    bool backgroundChanged() const;
    void UpdateAllViewportsBackgroundColor();
};

class ZkGsConfig {
public:
    bool adaptiveDegradation() const;
};

namespace ZkGsManager {
// Null when the graphics system is not configured.
ZkGsConfig* getConfig();
}
