// Drawings in their ASCII exchange form: enough of the file to list the layouts, the
// block of each and the entities in it.
#include "host_p.h"
#include "zkdbdatabase.h"
#include "zkhosttesting.h"
#include "zkprefs.h"

#include <QHash>
#include <stdexcept>

namespace zkhost::detail {
namespace {

bool g_readsThrow = false;
qint64 g_bytesRead = 0;

struct Group {
    int code;
    QString value;
};

// One record of the file: the groups from one code 0 to the next.
struct Record {
    QString section;
    QString type;
    QList<Group> groups;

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
        return int(groups.size());
    }
};

// The lines of a file without their line ends (LF or CR LF) and the blanks around them;
// a byte order mark before the first line is not part of it.
class Lines {
public:
    explicit Lines(QByteArrayView text) : m_text(text)
    {
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_text = m_text.sliced(3);
    }
    bool next(QByteArrayView& line)
    {
        if (m_next >= m_text.size())
            return false;
        qsizetype end = m_text.indexOf('\n', m_next);
        if (end < 0)
            end = m_text.size();
        line = m_text.sliced(m_next, end - m_next).trimmed();
        m_next = end + 1;
        return true;
    }

private:
    QByteArrayView m_text;
    qsizetype m_next = 0;
};

// False when the text is not a sequence of (code, value) lines ending in EOF. Comments
// (code 999) may stand anywhere, also before the first section.
bool parseRecords(QByteArrayView content, QList<Record>& records)
{
    Lines lines(content);
    QString section;
    QByteArrayView codeLine;
    QByteArrayView valueLine;
    while (lines.next(codeLine) && lines.next(valueLine)) {
        bool isNumber = false;
        const int code = codeLine.toInt(&isNumber);
        if (!isNumber)
            return false;
        if (code == 999)
            continue;
        const QString value = QString::fromUtf8(valueLine);
        if (code == 0) {
            if (records.isEmpty() && value != QLatin1String("SECTION"))
                return false;
            if (value == QLatin1String("EOF"))
                return true;
            if (value == QLatin1String("ENDSEC"))
                section.clear();
            records.append({section, value, {}});
        } else if (records.isEmpty()) {
            return false;
        } else {
            if (code == 2 && records.last().type == QLatin1String("SECTION"))
                section = value;
            records.last().groups.append({code, value});
        }
    }
    return false;
}

class DrawingReader {
public:
    explicit DrawingReader(ZkDbDatabase& database) : m_database(database) {}
    void build(const QList<Record>& records);

private:
    void addBlocks(const QList<Record>& records);
    void addEntities(const QList<Record>& records);
    ZkDbDictionary* addLayouts(const QList<Record>& records);
    ZkDbBlockTableRecord* space(const QString& name);

    ZkDbDatabase& m_database;
    QHash<QString, ZkDbBlockTableRecord*> m_blocks;  // by handle, spaces also by name; owned by the database
};

void DrawingReader::build(const QList<Record>& records)
{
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

// Model or paper space by its block's name, looked up once and then kept under the name,
// which no handle can be. Files of releases without block records (R12) have none, so it is
// made here.
ZkDbBlockTableRecord* DrawingReader::space(const QString& name)
{
    ZkDbBlockTableRecord*& found = m_blocks[name];
    for (auto it = m_blocks.cbegin(); !found && it != m_blocks.cend(); ++it)
        if (it.value() && QString::fromWCharArray(it.value()->name()).compare(name, Qt::CaseInsensitive) == 0)
            found = it.value();
    if (!found)
        found = m_database.add<ZkDbBlockTableRecord>(toWide(name));
    return found;
}

// Entities name their block by its record's handle. Where a writer left that out, an entity
// of the ENTITIES section is in paper space when its group 67 says so, else in model space.
// A block's own start and end marks are not entities.
void DrawingReader::addEntities(const QList<Record>& records)
{
    for (const Record& record : records) {
        const bool inBlocks = record.section == QLatin1String("BLOCKS");
        if (!inBlocks && record.section != QLatin1String("ENTITIES"))
            continue;
        if (record.type == QLatin1String("BLOCK") || record.type == QLatin1String("ENDBLK")
            || record.type == QLatin1String("ENDSEC"))
            continue;
        const QString owner = record.first(330);
        ZkDbBlockTableRecord* block = owner.isEmpty() ? nullptr : m_blocks.value(owner);
        if (!block && !inBlocks)
            block = space(record.first(67) == QLatin1String("1") ? QStringLiteral("*Paper_Space")
                                                                  : QStringLiteral("*Model_Space"));
        if (!block)
            continue;
        ZkDbEntity* entity = record.type == QLatin1String("VIEWPORT")
            ? m_database.add<ZkDbViewport>()
            : m_database.add<ZkDbEntity>(toWide(record.type));
        block->appendEntity(entity);
    }
}

// The root dictionary is the first of the objects; its entry ACAD_LAYOUT lists the layouts.
ZkDbDictionary* DrawingReader::addLayouts(const QList<Record>& records)
{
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
    for (int i = 0; root && i + 1 < root->groups.size(); ++i)
        if (root->groups[i].code == 3 && root->groups[i].value == QLatin1String("ACAD_LAYOUT"))
            list = objects.value(root->groups[i + 1].value);
    if (list && list->type != QLatin1String("DICTIONARY"))
        list = nullptr;
    ZkDbDictionaryIterator::Entries entries;
    if (!list) {
        // Releases before layouts (R12 to R14) have the model and one paper space.
        for (const auto& [name, block] : {std::pair{L"Model", "*Model_Space"}, std::pair{L"Layout1", "*Paper_Space"}})
            entries.emplace_back(name, m_database.add<ZkDbLayout>(name, space(QLatin1String(block))));
    }
    for (int i = 0; list && i + 1 < list->groups.size(); ++i) {
        if (list->groups[i].code != 3)
            continue;
        const Record* layout = objects.value(list->groups[i + 1].value);
        if (!layout || layout->type != QLatin1String("LAYOUT"))
            continue;
        const int own = layout->subclass(QStringLiteral("AcDbLayout"));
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
    static ZkDbDatabase* drawing = new ZkDbDatabase;
    return drawing;
}

} // namespace

void resetDrawings()
{
    g_readsThrow = false;
    curDwg = currentDrawing();
    curDwg->setProjectName(L"");
}

} // namespace zkhost::detail

using namespace zkhost::detail;

ZkDbDatabase* curDwg = currentDrawing();

ZkDbObject::~ZkDbObject() = default;

Zk::ErrorStatus ZkDbObject::close() { return Zk::eOk; }

Zk::ErrorStatus ZkDbBlockTableRecordIterator::getEntity(ZkDbEntity*& entity, ZkDb::OpenMode)
{
    entity = done() ? nullptr : m_entities[m_next];
    return entity ? Zk::eOk : Zk::eKeyNotFound;
}

Zk::ErrorStatus ZkDbBlockTableRecord::newIterator(ZkDbBlockTableRecordIterator*& iterator) const
{
    iterator = new ZkDbBlockTableRecordIterator(m_entities);
    return Zk::eOk;
}

Zk::ErrorStatus ZkDbLayout::getLayoutName(const wchar_t*& name) const
{
    name = m_name.c_str();
    return Zk::eOk;
}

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

ZkDbDictionaryIterator* ZkDbDictionary::newIterator() const { return new ZkDbDictionaryIterator(m_database, m_entries); }

ZkDbDatabase::ZkDbDatabase(bool, bool) {}

ZkDbDatabase::~ZkDbDatabase() = default;

void* ZkDbDatabase::operator new(std::size_t bytes) { return zkHeapAlloc(bytes); }

void ZkDbDatabase::operator delete(void* block) { zkHeapFree(block); }

Zk::ErrorStatus ZkDbDatabase::readDwgFile(const wchar_t* fileName, int, bool, const wchar_t*)
{
    if (g_readsThrow)
        throw std::runtime_error("drawing reader failed");
    g_bytesRead = 0;
    QByteArray content;
    const FileRead read = readWholeFile(fromWide(fileName), kMaxFileSize, content);
    g_bytesRead = content.size();
    if (read != FileRead::Done)
        return read == FileRead::TooLarge ? Zk::eInvalidInput : Zk::eKeyNotFound;
    QList<Record> records;
    if (!parseRecords(content, records))
        return Zk::eInvalidInput;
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

Zk::ErrorStatus ZkDbDatabase::openObject(ZkDbObject*& object, ZkDbObjectId id, ZkDb::OpenMode) const
{
    const auto it = m_objects.find(id.handle());
    object = it == m_objects.end() ? nullptr : it->second.get();
    return object ? Zk::eOk : Zk::eKeyNotFound;
}

void ZkDbDatabase::setProjectName(const wchar_t* name)
{
    if (this == curDwg)
        logCall("ZkDbDatabase::setProjectName", {fromWide(name)});
    m_projectName = name ? name : L"";
}

void zkhost::testing::setDrawingReadsThrow(bool throws) { g_readsThrow = throws; }

qint64 zkhost::testing::drawingBytesRead() { return g_bytesRead; }

QStringList zkhost::testing::layoutsOf(ZkDbDatabase& drawing)
{
    ZkDbDictionary* dictionary = nullptr;
    if (drawing.getLayoutDictionary(dictionary, ZkDb::kForRead) != Zk::eOk)
        return {};
    QStringList layouts;
    const std::unique_ptr<ZkDbDictionaryIterator> entries(dictionary->newIterator());
    for (; !entries->done(); entries->next()) {
        ZkDbObject* object = nullptr;
        entries->getObject(object, ZkDb::kForRead);
        const ZkDbLayout* layout = ZkDbLayout::cast(object);
        if (!layout)
            continue;
        const wchar_t* name = nullptr;
        layout->getLayoutName(name);
        QString text = fromWide(name) + QLatin1Char(':');
        ZkDbObject* block = nullptr;
        drawing.openObject(block, layout->getBlockTableRecordId(), ZkDb::kForRead);
        ZkDbBlockTableRecordIterator* rawIterator = nullptr;
        if (auto* record = ZkDbBlockTableRecord::cast(block); record && record->newIterator(rawIterator) == Zk::eOk) {
            const std::unique_ptr<ZkDbBlockTableRecordIterator> entities(rawIterator);
            for (ZkDbEntity* entity = nullptr; entities->getEntity(entity, ZkDb::kForRead) == Zk::eOk; entities->step())
                text += QLatin1Char(' ') + fromWide(entity->typeName());
        }
        layouts << text;
    }
    layouts.sort();
    return layouts;
}
