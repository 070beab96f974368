// Drawings in their ASCII exchange form: enough of the file to list the layouts, the
// block of each and the entities in it.
#include "host_p.h"
#include "zkdbdatabase.h"
#include "zkhosttesting.h"
#include "zkprefs.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace zkhost::detail {
namespace {

bool g_readsThrow = false;
qint64 g_bytesRead = 0;
std::function<void()>& readListener()
{
    static std::function<void()> listener;
    return listener;
}

// Every read of a drawing begins here.
void startRead()
{
    if (readListener())
        readListener()();
    if (g_readsThrow)
        throw std::runtime_error("drawing reader failed");
    g_bytesRead = 0;
}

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

// The same lines of an open file, read in pieces up to its size at opening: what is held
// is one piece and the line being read. A line is valid until the next one is asked for.
class FileLines {
public:
    FileLines(int file, qint64 size) : m_file(file), m_left(size) {}
    bool next(QByteArrayView& line)
    {
        if (!m_started) {
            m_started = true;
            while (m_buffer.size() < 3 && fill()) {
            }
            if (m_buffer.startsWith("\xEF\xBB\xBF"))
                m_next = 3;
        }
        qsizetype end = m_buffer.indexOf('\n', m_next);
        while (end < 0) {
            const qsizetype searched = m_buffer.size() - m_next;
            if (!fill())
                break;
            end = m_buffer.indexOf('\n', m_next + searched);
        }
        if (end < 0) {
            if (m_next >= m_buffer.size())
                return false;
            end = m_buffer.size();
        }
        line = QByteArrayView(m_buffer).sliced(m_next, end - m_next).trimmed();
        m_next = end + 1;
        return true;
    }
    bool failed() const { return m_failed; }
    qint64 bytesRead() const { return m_read; }

private:
    static constexpr qsizetype kPiece = 256 * 1024;

    // Drops the lines already given and appends the next piece; false at the end.
    bool fill()
    {
        if (m_left <= 0)
            return false;
        m_buffer.remove(0, std::min(m_next, m_buffer.size()));
        m_next = 0;
        const qsizetype kept = m_buffer.size();
        const qsizetype piece = qsizetype(std::min<qint64>(m_left, kPiece));
        m_buffer.resize(kept + piece);
        const qsizetype got = readSome(m_file, m_buffer.data() + kept, piece);
        m_buffer.truncate(kept + std::max<qsizetype>(got, 0));
        if (got <= 0) {
            m_failed = got < 0;
            m_left = 0;  // an error, or the file got shorter
            return false;
        }
        m_left -= got;
        m_read += got;
        return true;
    }

    int m_file;
    qint64 m_left;
    qint64 m_read = 0;
    QByteArray m_buffer;
    qsizetype m_next = 0;
    bool m_started = false;
    bool m_failed = false;
};

// Gives each record of the lines to `take` once it is complete, with the groups `needs`
// asks for (and those that name a section). False when the text is not a sequence of
// (code, value) lines ending in EOF. Comments (code 999) may stand anywhere, also before
// the first section.
template <class Source, class Needs, class Take>
bool parseRecords(Source& lines, Needs needs, Take take)
{
    QString section;
    Record record;
    bool started = false;
    QByteArrayView line;
    while (lines.next(line)) {
        bool isNumber = false;
        const int code = line.toInt(&isNumber);
        if (!lines.next(line) || !isNumber)
            return false;
        if (code == 999 || (code != 0 && started && record.type != QLatin1String("SECTION") && !needs(record, code)))
            continue;
        const QString value = QString::fromUtf8(line);
        if (code == 0) {
            if (!started && value != QLatin1String("SECTION"))
                return false;
            if (started)
                take(std::as_const(record));
            if (value == QLatin1String("EOF"))
                return true;
            if (value == QLatin1String("ENDSEC"))
                section.clear();
            record.section = section;
            record.type = value;
            record.groups.clear();
            started = true;
        } else if (!started) {
            return false;
        } else {
            if (code == 2 && record.type == QLatin1String("SECTION"))
                section = value;
            record.groups.append({code, value});
        }
    }
    return false;
}

// Gathers from the records what the drawing is made of, then builds it. Entities name their
// block by its record's handle, and block records may come after them, so the entities are
// placed once every record is in.
class DrawingReader {
public:
    // For a summary, of the entities that reach their block the same way (the same owner,
    // section, space and whether a viewport) only the first is kept, which is enough to tell
    // what each layout holds, in memory that does not grow with the number of entities.
    DrawingReader(ZkDbDatabase& database, bool summary) : m_database(database), m_summary(summary) {}
    // Whether add() looks at the groups of this code in the record.
    static bool needs(const Record& record, int code);
    void add(const Record& record);
    void build();

private:
    struct BlockRecord {
        QString handle;
        QString name;
    };
    struct EntityRecord {
        QString owner;  // the handle of its block's record, if it names it
        bool inBlocks;  // in the BLOCKS section, else in ENTITIES
        bool paper;     // group 67 puts it in paper space
        QString type;
    };
    struct LayoutRecord {
        QString name;
        QString block;  // the handle of its block's record
    };

    void addEntity(const Record& record, bool inBlocks);
    void addObject(const Record& record);
    bool keptInSummary(const EntityRecord& entity);
    void addBlocks();
    void addEntities();
    ZkDbDictionary* addLayouts();
    ZkDbBlockTableRecord* space(const QString& name);

    ZkDbDatabase& m_database;
    const bool m_summary;
    QList<BlockRecord> m_blockRecords;
    QList<EntityRecord> m_entities;
    QSet<QString> m_entityWays;  // of a summary, how the entities kept reach their block
    QString m_lastWay;
    // The root dictionary is the first of the objects; its entry ACAD_LAYOUT names the
    // dictionary listing the layouts, and the last object of that handle counts.
    bool m_rootSeen = false;
    std::optional<QString> m_listHandle;
    bool m_listFound = false;
    QList<std::pair<QString, QString>> m_listEntries;  // layout name, handle of its object
    QHash<QString, LayoutRecord> m_layoutRecords;       // by handle
    QHash<QString, ZkDbBlockTableRecord*> m_blocks;     // by handle, spaces also by name; owned by the database
};

const QLatin1String kPaperSpace("*Paper_Space");
const QLatin1String kModelSpace("*Model_Space");

// Of an entity, only its block and its space count.
bool DrawingReader::needs(const Record& record, int code)
{
    const bool entity = record.section == QLatin1String("BLOCKS") || record.section == QLatin1String("ENTITIES");
    return !entity || code == 330 || code == 67;
}

void DrawingReader::add(const Record& record)
{
    if (record.section == QLatin1String("TABLES") && record.type == QLatin1String("BLOCK_RECORD"))
        m_blockRecords.append({record.first(5), record.first(2)});
    else if (record.section == QLatin1String("BLOCKS") || record.section == QLatin1String("ENTITIES"))
        addEntity(record, record.section == QLatin1String("BLOCKS"));
    else if (record.section == QLatin1String("OBJECTS"))
        addObject(record);
}

// A block's own start and end marks are not entities.
void DrawingReader::addEntity(const Record& record, bool inBlocks)
{
    if (record.type == QLatin1String("BLOCK") || record.type == QLatin1String("ENDBLK")
        || record.type == QLatin1String("ENDSEC"))
        return;
    EntityRecord entity{record.first(330), inBlocks, record.first(67) == QLatin1String("1"), record.type};
    if (!m_summary || keptInSummary(entity))
        m_entities.append(std::move(entity));
}

// An owner named like a space finds that space only once an entity without a block of its
// own has made it; so such an entity is left out only right after one that came the same way.
bool DrawingReader::keptInSummary(const EntityRecord& entity)
{
    const char kind[] = {entity.inBlocks ? 'B' : 'E', entity.paper ? 'P' : 'M',
                         entity.type == QLatin1String("VIEWPORT") ? 'V' : 'O', '\0'};
    const QString way = QLatin1String(kind) + entity.owner;
    const bool namedLikeASpace = entity.owner == kPaperSpace || entity.owner == kModelSpace;
    if (namedLikeASpace ? way == m_lastWay : m_entityWays.contains(way))
        return false;
    if (!namedLikeASpace)
        m_entityWays.insert(way);
    m_lastWay = way;
    return true;
}

void DrawingReader::addObject(const Record& record)
{
    const QString handle = record.first(5);
    const bool dictionary = record.type == QLatin1String("DICTIONARY");
    if (dictionary && !m_rootSeen) {
        m_rootSeen = true;
        for (int i = 0; i + 1 < record.groups.size(); ++i)
            if (record.groups[i].code == 3 && record.groups[i].value == QLatin1String("ACAD_LAYOUT"))
                m_listHandle = record.groups[i + 1].value;
    }
    if (m_listHandle && handle == *m_listHandle) {
        m_listFound = dictionary;
        m_listEntries.clear();
        for (int i = 0; dictionary && i + 1 < record.groups.size(); ++i)
            if (record.groups[i].code == 3)
                m_listEntries.append({record.groups[i].value, record.groups[i + 1].value});
    }
    if (record.type == QLatin1String("LAYOUT")) {
        const int own = record.subclass(QStringLiteral("AcDbLayout"));
        m_layoutRecords.insert(handle, {record.first(1, own), record.first(330, own)});
    } else {
        m_layoutRecords.remove(handle);
    }
}

void DrawingReader::build()
{
    addBlocks();
    addEntities();
    m_database.setLayoutDictionary(addLayouts());
}

void DrawingReader::addBlocks()
{
    for (const BlockRecord& record : std::as_const(m_blockRecords))
        m_blocks.insert(record.handle, m_database.add<ZkDbBlockTableRecord>(toWide(record.name)));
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

// Where a writer left out an entity's block, an entity of the ENTITIES section is in paper
// space when its group 67 says so, else in model space.
void DrawingReader::addEntities()
{
    for (const EntityRecord& record : std::as_const(m_entities)) {
        ZkDbBlockTableRecord* block = record.owner.isEmpty() ? nullptr : m_blocks.value(record.owner);
        if (!block && !record.inBlocks)
            block = space(record.paper ? kPaperSpace : kModelSpace);
        if (!block)
            continue;
        ZkDbEntity* entity = record.type == QLatin1String("VIEWPORT")
            ? m_database.add<ZkDbViewport>()
            : m_database.add<ZkDbEntity>(toWide(record.type));
        block->appendEntity(entity);
    }
}

ZkDbDictionary* DrawingReader::addLayouts()
{
    ZkDbDictionaryIterator::Entries entries;
    if (!m_listFound) {
        // Releases before layouts (R12 to R14) have the model and one paper space.
        for (const auto& [name, block] : {std::pair{L"Model", kModelSpace}, std::pair{L"Layout1", kPaperSpace}})
            entries.emplace_back(name, m_database.add<ZkDbLayout>(name, space(block)));
    }
    for (const auto& [name, handle] : std::as_const(m_listEntries)) {
        const auto layout = m_layoutRecords.constFind(handle);
        if (layout == m_layoutRecords.cend())
            continue;
        entries.emplace_back(toWide(name),
                             m_database.add<ZkDbLayout>(toWide(layout->name), m_blocks.value(layout->block)));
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
    readListener() = nullptr;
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
    startRead();
    QByteArray content;
    const FileRead read = readWholeFile(fromWide(fileName), kMaxFileSize, content);
    g_bytesRead = content.size();
    if (read != FileRead::Done)
        return read == FileRead::TooLarge ? Zk::eInvalidInput : Zk::eKeyNotFound;
    Lines lines(content);
    DrawingReader reader(*this, false);
    if (!parseRecords(lines, DrawingReader::needs, [&reader](const Record& record) { reader.add(record); }))
        return Zk::eInvalidInput;
    m_objects.clear();
    m_layouts = nullptr;
    reader.build();
    return Zk::eOk;
}

Zk::ErrorStatus ZkDbDatabase::readLayouts(const wchar_t* fileName)
{
    startRead();
    int file = -1;
    qint64 size = 0;
    const FileRead opened = openForReading(fromWide(fileName), kMaxFileSize, file, size);
    if (opened != FileRead::Done)
        return opened == FileRead::TooLarge ? Zk::eInvalidInput : Zk::eKeyNotFound;
    FileLines lines(file, size);
    DrawingReader reader(*this, true);
    const bool parsed = parseRecords(lines, DrawingReader::needs, [&reader](const Record& record) { reader.add(record); });
    ::close(file);
    g_bytesRead = lines.bytesRead();
    if (!parsed)
        return lines.failed() ? Zk::eKeyNotFound : Zk::eInvalidInput;
    m_objects.clear();
    m_layouts = nullptr;
    reader.build();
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

void zkhost::testing::onDrawingRead(std::function<void()> listener) { readListener() = std::move(listener); }

qint64 zkhost::testing::drawingBytesRead() { return g_bytesRead; }

namespace {

// Calls `visit` with each layout's dictionary entry, the layout and its block (null when it has none).
template <class Visit>
void visitLayouts(ZkDbDatabase& drawing, Visit visit)
{
    ZkDbDictionary* dictionary = nullptr;
    if (drawing.getLayoutDictionary(dictionary, ZkDb::kForRead) != Zk::eOk)
        return;
    const std::unique_ptr<ZkDbDictionaryIterator> entries(dictionary->newIterator());
    for (; !entries->done(); entries->next()) {
        ZkDbObject* object = nullptr;
        entries->getObject(object, ZkDb::kForRead);
        const ZkDbLayout* layout = ZkDbLayout::cast(object);
        if (!layout)
            continue;
        ZkDbObject* block = nullptr;
        drawing.openObject(block, layout->getBlockTableRecordId(), ZkDb::kForRead);
        visit(*entries, *layout, ZkDbBlockTableRecord::cast(block));
    }
}

// Calls `visit` with each entity of `record`, in order.
template <class Visit>
void visitEntities(ZkDbBlockTableRecord* record, Visit visit)
{
    ZkDbBlockTableRecordIterator* rawIterator = nullptr;
    if (!record || record->newIterator(rawIterator) != Zk::eOk)
        return;
    const std::unique_ptr<ZkDbBlockTableRecordIterator> entities(rawIterator);
    for (ZkDbEntity* entity = nullptr; entities->getEntity(entity, ZkDb::kForRead) == Zk::eOk; entities->step())
        visit(entity);
}

QString layoutName(const ZkDbLayout& layout)
{
    const wchar_t* name = nullptr;
    layout.getLayoutName(name);
    return fromWide(name);
}

} // namespace

QStringList zkhost::testing::layoutsOf(ZkDbDatabase& drawing)
{
    QStringList layouts;
    visitLayouts(drawing, [&layouts](ZkDbDictionaryIterator&, const ZkDbLayout& layout, ZkDbBlockTableRecord* record) {
        QString text = layoutName(layout) + QLatin1Char(':');
        visitEntities(record, [&text](ZkDbEntity* entity) { text += QLatin1Char(' ') + fromWide(entity->typeName()); });
        layouts << text;
    });
    layouts.sort();
    return layouts;
}

QStringList zkhost::testing::layoutContentsOf(ZkDbDatabase& drawing)
{
    QStringList layouts;
    visitLayouts(drawing, [&layouts](ZkDbDictionaryIterator& entry, const ZkDbLayout& layout,
                                     ZkDbBlockTableRecord* record) {
        bool viewport = false;
        bool other = false;
        visitEntities(record, [&](ZkDbEntity* entity) { (ZkDbViewport::cast(entity) ? viewport : other) = true; });
        const QString holds = QLatin1String(viewport ? "V" : "") + QLatin1String(other ? "O" : "");
        layouts << QStringList{fromWide(entry.name()), layoutName(layout),
                               record ? fromWide(record->name()) : QStringLiteral("-"), holds}
                       .join(QLatin1Char(' '));
    });
    return layouts;
}
