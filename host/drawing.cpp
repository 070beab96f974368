// Drawings in their ASCII exchange form: enough of the file to list the layouts, the
// block of each and the entities in it.
#include "host_p.h"
#include "zkdbdatabase.h"
#include "zkhosttesting.h"
#include "zkprefs.h"

#include <QFile>
#include <QHash>
#include <stdexcept>

namespace zkhost::detail {
namespace {

// Makes every readDwgFile throw while set; resetDrawings() clears it.
bool g_readsThrow = false;

struct Group {
    int code;
    QString value;
};

// One record of the file: the groups from one code 0 to the next.
struct Record {
    QString section;
    QString type;
    QList<Group> groups;

    // The value of the first group with this code at or after index from, or a null string when
    // there is none. Starting from the result of subclass() skips equal codes that belong to
    // earlier subclasses.
    QString first(int code, int from = 0) const
    {
        for (int i = from; i < groups.size(); ++i)
            if (groups[i].code == code)
                return groups[i].value;
        return QString();
    }
    // Where the groups of a subclass ("100 AcDbLayout") begin; the end when it has none.
    int subclass(const QString& name) const
    {
        for (int i = 0; i < groups.size(); ++i)
            if (groups[i].code == 100 && groups[i].value == name)
                return i;
        // One past the last group, so that first() started from here finds nothing.
        return int(groups.size());
    }
};

// False when the text is not a sequence of (code, value) lines ending in EOF.
bool parseRecords(const QByteArray& content, QList<Record>& records)
{
    // Lines with CR LF ends keep their CR here; the trimming of code and value removes it.
    const QList<QByteArray> lines = content.split('\n');
    QString section;
    bool ended = false;
    // Takes two lines at a time and stops at EOF, so whatever follows that mark is not looked at.
    for (int i = 0; i + 1 < lines.size() && !ended; i += 2) {
        bool isNumber = false;
        const int code = lines[i].trimmed().toInt(&isNumber);
        if (!isNumber)
            return false;
        const QString value = QString::fromUtf8(lines[i + 1]).trimmed();
        if (code == 0) {
            if (records.isEmpty() && value != QLatin1String("SECTION"))
                return false;
            ended = value == QLatin1String("EOF");
            // Cleared before the record is added, so ENDSEC itself belongs to no section.
            if (value == QLatin1String("ENDSEC"))
                section.clear();
            records.append({section, value, {}});
        } else if (records.isEmpty()) {
            return false;
        } else {
            // A section's name comes as group 2 after its SECTION record. That record was
            // therefore added without the name, and the records after it carry it.
            if (code == 2 && records.last().type == QLatin1String("SECTION"))
                section = value;
            records.last().groups.append({code, value});
        }
    }
    // A text that breaks off before EOF fails, although records has been filled by then.
    return ended;
}

// Turns the parsed records into objects owned by the database. It serves one build: m_blocks,
// filled by the first pass, links the entities and layouts of the later passes to their blocks.
class DrawingReader {
public:
    explicit DrawingReader(ZkDbDatabase& database) : m_database(database) {}
    void build(const QList<Record>& records);

private:
    void addBlocks(const QList<Record>& records);
    void addEntities(const QList<Record>& records);
    ZkDbDictionary* addLayouts(const QList<Record>& records);

    ZkDbDatabase& m_database;
    QHash<QString, ZkDbBlockTableRecord*> m_blocks;  // by handle; owned by the database
};

void DrawingReader::build(const QList<Record>& records)
{
    // The blocks must come first, since both other passes look them up by handle.
    addBlocks(records);
    addEntities(records);
    m_database.setLayoutDictionary(addLayouts(records));
}

void DrawingReader::addBlocks(const QList<Record>& records)
{
    for (const Record& record : records)
        if (record.section == QLatin1String("TABLES") && record.type == QLatin1String("BLOCK_RECORD"))
            m_blocks.insert(record.first(5), m_database.add<ZkDbBlockTableRecord>(toWide(record.first(2))));
}

// Entities name their block by its record's handle; a block's own start and end marks are not entities.
void DrawingReader::addEntities(const QList<Record>& records)
{
    for (const Record& record : records) {
        const bool inBlocks = record.section == QLatin1String("BLOCKS");
        if (!inBlocks && record.section != QLatin1String("ENTITIES"))
            continue;
        if (record.type == QLatin1String("BLOCK") || record.type == QLatin1String("ENDBLK")
            || record.type == QLatin1String("ENDSEC"))
            continue;
        // An entity whose first group 330 names no known block is dropped without failing the
        // read.
        ZkDbBlockTableRecord* block = m_blocks.value(record.first(330));
        if (!block)
            continue;
        // Viewports get a class of their own; any other type becomes a plain entity that carries
        // its type name.
        ZkDbEntity* entity = record.type == QLatin1String("VIEWPORT")
            ? m_database.add<ZkDbViewport>()
            : m_database.add<ZkDbEntity>(toWide(record.type));
        block->appendEntity(entity);
    }
}

// The root dictionary is the first of the objects; its entry ACAD_LAYOUT lists the layouts.
ZkDbDictionary* DrawingReader::addLayouts(const QList<Record>& records)
{
    // Every object is indexed before any is followed, since a dictionary may name objects that
    // come later in the file. The pointers lead into records, which must not change meanwhile.
    QHash<QString, const Record*> objects;
    const Record* root = nullptr;
    for (const Record& record : records) {
        if (record.section != QLatin1String("OBJECTS"))
            continue;
        objects.insert(record.first(5), &record);
        if (!root && record.type == QLatin1String("DICTIONARY"))
            root = &record;
    }
    const Record* list = nullptr;
    // A dictionary entry is a pair of groups: code 3 with the name, then the handle. After "3
    // ACAD_LAYOUT" a group with the value 1A leads to the object whose group 5 is 1A.
    for (int i = 0; root && i + 1 < root->groups.size(); ++i)
        if (root->groups[i].code == 3 && root->groups[i].value == QLatin1String("ACAD_LAYOUT"))
            list = objects.value(root->groups[i + 1].value);
    // The read still succeeds without a layout list; getLayoutDictionary() then answers
    // eKeyNotFound.
    if (!list || list->type != QLatin1String("DICTIONARY"))
        return nullptr;
    ZkDbDictionaryIterator::Entries entries;
    for (int i = 0; i + 1 < list->groups.size(); ++i) {
        if (list->groups[i].code != 3)
            continue;
        const Record* layout = objects.value(list->groups[i + 1].value);
        if (!layout || layout->type != QLatin1String("LAYOUT"))
            continue;
        // Codes repeat within a LAYOUT record: a 330 near its start names the owner, and the one
        // after the AcDbLayout mark names the block. Searching from the mark picks the right name
        // and block.
        const int own = layout->subclass(QStringLiteral("AcDbLayout"));
        // The entry keeps the dictionary's name for the layout, while the layout keeps the name
        // from its own record. The block is null when its handle is unknown, which the methods of
        // ZkDbLayout allow for.
        entries.emplace_back(toWide(list->groups[i].value),
                             m_database.add<ZkDbLayout>(toWide(layout->first(1, own)),
                                                        m_blocks.value(layout->first(330, own))));
    }
    auto* dictionary = m_database.add<ZkDbDictionary>();
    dictionary->setEntries(&m_database, std::move(entries));
    return dictionary;
}

ZkDbDatabase* currentDrawing()
{
    // Created once and not deleted here, so the pointer stays good while other static objects are
    // destroyed.
    static ZkDbDatabase* drawing = new ZkDbDatabase;
    return drawing;
}

} // namespace

void resetDrawings()
{
    g_readsThrow = false;
    // Set before the project name, because setProjectName() logs only for the drawing that curDwg
    // points to. A reset therefore makes one such log call itself.
    curDwg = currentDrawing();
    curDwg->setProjectName(L"");
}

} // namespace zkhost::detail

using namespace zkhost::detail;

ZkDbDatabase* curDwg = currentDrawing();

ZkDbObject::~ZkDbObject() = default;

// Frees nothing: the database owns its objects until it is destroyed or reads another file.
Zk::ErrorStatus ZkDbObject::close() { return Zk::eOk; }

Zk::ErrorStatus ZkDbBlockTableRecordIterator::getEntity(ZkDbEntity*& entity, ZkDb::OpenMode)
{
    // Does not move the iterator on; at the end it gives null and eKeyNotFound.
    entity = done() ? nullptr : m_entities[m_next];
    return entity ? Zk::eOk : Zk::eKeyNotFound;
}

Zk::ErrorStatus ZkDbBlockTableRecord::newIterator(ZkDbBlockTableRecordIterator*& iterator) const
{
    // The caller owns the iterator and must delete it.
    iterator = new ZkDbBlockTableRecordIterator(m_entities);
    return Zk::eOk;
}

Zk::ErrorStatus ZkDbLayout::getLayoutName(const wchar_t*& name) const
{
    // Points into the layout's own string, so it must not be used after the layout is gone.
    name = m_name.c_str();
    return Zk::eOk;
}

// The layout's block decides, not the layout's name; a layout without a block is not the model.
bool ZkDbLayout::modelType() const
{
    return m_block && QString::fromWCharArray(m_block->name()).compare(QLatin1String("*Model_Space"), Qt::CaseInsensitive) == 0;
}

ZkDbObjectId ZkDbLayout::getBlockTableRecordId() const { return m_block ? m_block->objectId() : ZkDbObjectId(); }

ZkDbObjectId ZkDbDictionaryIterator::objectId() const
{
    return done() ? ZkDbObjectId() : m_entries[m_next].second->objectId();
}

Zk::ErrorStatus ZkDbDictionaryIterator::getObject(ZkDbObject*& object, ZkDb::OpenMode mode)
{
    return m_database->openObject(object, objectId(), mode);
}

// As with a block's iterator, the caller must delete the result.
ZkDbDictionaryIterator* ZkDbDictionary::newIterator() const { return new ZkDbDictionaryIterator(m_database, m_entries); }

ZkDbDatabase::ZkDbDatabase(bool, bool) {}

ZkDbDatabase::~ZkDbDatabase() = default;

// Pairs with the operator delete below: memory from zkHeapAlloc must go back through zkHeapFree.
void* ZkDbDatabase::operator new(std::size_t bytes) { return zkHeapAlloc(bytes); }

void ZkDbDatabase::operator delete(void* block) { zkHeapFree(block); }

// Only the file name is used; the other arguments change nothing.
Zk::ErrorStatus ZkDbDatabase::readDwgFile(const wchar_t* fileName, int, bool, const wchar_t*)
{
    if (g_readsThrow)
        throw std::runtime_error("drawing reader failed");
    QFile file(fromWide(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return Zk::eKeyNotFound;
    QList<Record> records;
    if (!parseRecords(file.readAll(), records))
        return Zk::eInvalidInput;
    // Reached only when the whole file has parsed, so a failed read leaves the earlier content in
    // place. Clearing destroys the old objects: pointers obtained before are invalid from here on,
    // m_layouts among them, which is why it is reset too.
    m_objects.clear();
    m_layouts = nullptr;
    DrawingReader(*this).build(records);
    return Zk::eOk;
}

Zk::ErrorStatus ZkDbDatabase::getLayoutDictionary(ZkDbDictionary*& dictionary, ZkDb::OpenMode)
{
    dictionary = m_layouts;
    return dictionary ? Zk::eOk : Zk::eKeyNotFound;
}

// The open mode makes no difference. The object stays owned by the database, so the caller must
// not delete it.
Zk::ErrorStatus ZkDbDatabase::openObject(ZkDbObject*& object, ZkDbObjectId id, ZkDb::OpenMode) const
{
    const auto it = m_objects.find(id.handle());
    object = it == m_objects.end() ? nullptr : it->second.get();
    return object ? Zk::eOk : Zk::eKeyNotFound;
}

void ZkDbDatabase::setProjectName(const wchar_t* name)
{
    // Only changes to the current drawing are logged; other databases take the name silently.
    if (this == curDwg)
        logCall("ZkDbDatabase::setProjectName", {fromWide(name)});
    m_projectName = name ? name : L"";
}

void zkhost::testing::setDrawingReadsThrow(bool throws) { g_readsThrow = throws; }
