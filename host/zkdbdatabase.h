// The host's drawing database: drawings read from files, their layouts, blocks and entities.
#pragma once

#include "zkdb.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ZkDbDatabase;

// Objects belong to their database; open gives access, close() ends it.
class ZkDbObject {
public:
    virtual ~ZkDbObject();
    Zk::ErrorStatus close();
    ZkDbObjectId objectId() const { return ZkDbObjectId(reinterpret_cast<std::uintptr_t>(this)); }
};

class ZkDbEntity : public ZkDbObject {
public:
    explicit ZkDbEntity(std::wstring typeName) : m_typeName(std::move(typeName)) {}
    // The drawing file's name of the entity type ("LINE", "VIEWPORT", ...).
    const wchar_t* typeName() const { return m_typeName.c_str(); }

private:
    std::wstring m_typeName;
};

class ZkDbViewport : public ZkDbEntity {
public:
    ZkDbViewport() : ZkDbEntity(L"VIEWPORT") {}
    static ZkDbViewport* cast(ZkDbObject* object) { return dynamic_cast<ZkDbViewport*>(object); }
};

class ZkDbBlockTableRecordIterator {
public:
    explicit ZkDbBlockTableRecordIterator(std::vector<ZkDbEntity*> entities) : m_entities(std::move(entities)) {}
    bool done() const { return m_next >= m_entities.size(); }
    void step() { ++m_next; }
    Zk::ErrorStatus getEntity(ZkDbEntity*& entity, ZkDb::OpenMode mode);

private:
    std::vector<ZkDbEntity*> m_entities;  // not owned
    std::size_t m_next = 0;
};

class ZkDbBlockTableRecord : public ZkDbObject {
public:
    explicit ZkDbBlockTableRecord(std::wstring name) : m_name(std::move(name)) {}
    static ZkDbBlockTableRecord* cast(ZkDbObject* object) { return dynamic_cast<ZkDbBlockTableRecord*>(object); }
    const wchar_t* name() const { return m_name.c_str(); }
    // The caller deletes the iterator.
    Zk::ErrorStatus newIterator(ZkDbBlockTableRecordIterator*& iterator) const;
    void appendEntity(ZkDbEntity* entity) { m_entities.push_back(entity); }

private:
    std::wstring m_name;
    std::vector<ZkDbEntity*> m_entities;  // owned by the database
};

class ZkDbLayout : public ZkDbObject {
public:
    ZkDbLayout(std::wstring name, ZkDbBlockTableRecord* block) : m_name(std::move(name)), m_block(block) {}
    static ZkDbLayout* cast(ZkDbObject* object) { return dynamic_cast<ZkDbLayout*>(object); }
    Zk::ErrorStatus getLayoutName(const wchar_t*& name) const;
    // The model space layout.
    bool modelType() const;
    ZkDbObjectId getBlockTableRecordId() const;

private:
    std::wstring m_name;
    ZkDbBlockTableRecord* m_block;  // owned by the database; null when the file names none
};

class ZkDbDictionaryIterator {
public:
    using Entries = std::vector<std::pair<std::wstring, ZkDbObject*>>;
    ZkDbDictionaryIterator(const ZkDbDatabase* database, Entries entries)
        : m_database(database), m_entries(std::move(entries)) {}
    bool done() const { return m_next >= m_entries.size(); }
    bool next() { return ++m_next < m_entries.size(); }
    const wchar_t* name() const { return m_entries[m_next].first.c_str(); }
    ZkDbObjectId objectId() const;
    Zk::ErrorStatus getObject(ZkDbObject*& object, ZkDb::OpenMode mode);

private:
    const ZkDbDatabase* m_database;  // not owned
    Entries m_entries;
    std::size_t m_next = 0;
};

class ZkDbDictionary : public ZkDbObject {
public:
    static ZkDbDictionary* cast(ZkDbObject* object) { return dynamic_cast<ZkDbDictionary*>(object); }
    // The caller deletes the iterator.
    ZkDbDictionaryIterator* newIterator() const;
    void setEntries(const ZkDbDatabase* database, ZkDbDictionaryIterator::Entries entries)
    {
        m_database = database;
        m_entries = std::move(entries);
    }

private:
    const ZkDbDatabase* m_database = nullptr;  // owner
    ZkDbDictionaryIterator::Entries m_entries;
};

class ZkDbDatabase {
public:
    explicit ZkDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~ZkDbDatabase();
    ZkDbDatabase(const ZkDbDatabase&) = delete;
    ZkDbDatabase& operator=(const ZkDbDatabase&) = delete;

    static constexpr std::int64_t kMaxFileSize = std::int64_t(256) << 20;

    // On the host's heap.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block);

    // Reads a drawing in its exchange (ASCII DXF) form; anything else is a failed read.
    // Only a regular file (links followed) of at most kMaxFileSize bytes is read; anything
    // else is refused unread, without waiting on a FIFO or a device.
    Zk::ErrorStatus readDwgFile(const wchar_t* fileName, int shareMode = 0, bool allowCPConversion = false,
                                const wchar_t* password = nullptr);
    // Reads of the same file only what its layouts hold: the layouts and their blocks as
    // readDwgFile finds them, each block with at least one of its viewports and one of its
    // other entities where it has them. The file is read once, in pieces, up to its EOF
    // group, in memory that does not grow with the number of entities.
    Zk::ErrorStatus readLayouts(const wchar_t* fileName);
    Zk::ErrorStatus getLayoutDictionary(ZkDbDictionary*& dictionary, ZkDb::OpenMode mode);
    Zk::ErrorStatus openObject(ZkDbObject*& object, ZkDbObjectId id, ZkDb::OpenMode mode) const;

    void setProjectName(const wchar_t* name);
    const wchar_t* projectName() const { return m_projectName.c_str(); }

    // Filled by the reader.
    template <class T, class... Args>
    T* add(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        m_objects.emplace(raw->objectId().handle(), std::move(object));
        return raw;
    }
    void setLayoutDictionary(ZkDbDictionary* dictionary) { m_layouts = dictionary; }

private:
    std::map<std::uintptr_t, std::unique_ptr<ZkDbObject>> m_objects;
    ZkDbDictionary* m_layouts = nullptr;  // one of m_objects
    std::wstring m_projectName;
};

// The database of the current drawing; the host owns it.
extern ZkDbDatabase* curDwg;
