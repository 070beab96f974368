// Any stored path list and any list written back through the path filter of the
// Application page: what the path access cache hears added, plus what it did not hear
// removed, is the new list of folders, as multisets; the hidden internal folders stay in
// front; and the comparison alone does the same for any two lists, matching all it can.
#include <ZkBundlePaths.h>
#include <ZkValueProxyPath.h>
#include <zkhost.h>
#include <zkhosttesting.h>

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace {

using Counts = QHash<QString, int>;

const QString kHome = QStringLiteral("/home/fuzz");
const QString kBundle = QStringLiteral("/opt/zentrik");
const QLatin1Char kSeparator(';');

class MemoryString : public ZkValueProxyString {
public:
    explicit MemoryString(const QString& value) : m_value(value) {}
    void setValue(const QString& value) override { m_value = value; }
    QString getValue() const override { return m_value; }

private:
    QString m_value;
};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Control characters 1 to 4 stand for the texts a fuzzer would hardly find alone; nulls
// go, since no setting can hold one.
QString expanded(QString text)
{
    text.remove(QChar(0));
    text.replace(QChar(1), kHome);
    text.replace(QChar(2), kBundle);
    text.replace(QChar(3), internalPathText());
    text.replace(QChar(4), emptyPathText());
    return text;
}

QStringList nonEmpty(const QString& list) { return list.split(kSeparator, Qt::SkipEmptyParts); }

QStringList folders(const QString& list)
{
    QStringList entries = nonEmpty(list);
    entries.removeAll(internalPathText());
    entries.removeAll(emptyPathText());
    return entries;
}

Counts counts(const QStringList& entries)
{
    Counts result;
    for (const QString& entry : entries)
        ++result[entry];
    return result;
}

bool contains(const Counts& whole, const Counts& part)
{
    for (auto it = part.begin(); it != part.end(); ++it)
        if (whole.value(it.key()) < it.value())
            return false;
    return true;
}

// added + (before - removed) == after, with removed taken from before and added from after.
void requireBalanced(const QStringList& before, const QStringList& after, const QStringList& removed,
                     const QStringList& added)
{
    const Counts from = counts(before), to = counts(after), lost = counts(removed), gained = counts(added);
    require(contains(from, lost) && contains(to, gained));
    Counts result = from;
    for (auto it = lost.begin(); it != lost.end(); ++it)
        result[it.key()] -= it.value();
    for (auto it = gained.begin(); it != gained.end(); ++it)
        result[it.key()] += it.value();
    result.removeIf([](const auto& entry) { return entry.value() == 0; });
    require(result == to);
}

// Nothing is removed and added again: only what the new list has no more room for goes.
void requireMinimal(const QStringList& before, const QStringList& after, const QStringList& removed)
{
    const Counts from = counts(before), to = counts(after);
    qsizetype common = 0;
    for (auto it = from.begin(); it != from.end(); ++it)
        common += qMin(it.value(), to.value(it.key()));
    require(removed.size() == before.size() - common);
}

QStringList cachePaths(const QString& function)
{
    const QString prefix = function + QLatin1Char('(');
    const QString suffix = QStringLiteral(", 2)");
    QStringList paths;
    for (const QString& call : zkhost::testing::calls(function)) {
        require(call.endsWith(suffix));
        paths << call.mid(prefix.size()).chopped(suffix.size());
    }
    return paths;
}

QStringList internalEntries(const QString& setting, bool sandboxed)
{
    QStringList internal;
    if (sandboxed)
        for (const QString& entry : nonEmpty(setting))
            if (entry.startsWith(kHome) || entry.startsWith(kBundle))
                internal << entry;
    return internal;
}

void checkComparison(const QString& setting, const QString& written)
{
    const QStringList before = nonEmpty(setting), after = nonEmpty(written);
    QStringList removed, added;
    ZkValueProxyInternalPathFilter::comparePaths(before, after, removed, added);
    requireBalanced(before, after, removed, added);
    requireMinimal(before, after, removed);
}

void checkFilter(const QString& setting, const QString& written, bool sandboxed)
{
    zkhost::testing::reset();
    zkhost::testing::setSandboxed(sandboxed);
    auto* inner = new MemoryString(setting);
    const auto filter = createFilter(inner);
    const QString shown = filter->toString();
    zkhost::testing::clearCalls();
    require(filter->fromString(written));
    requireBalanced(folders(shown), folders(written), cachePaths(QStringLiteral("ZkPathAccessList::removePath")),
                    cachePaths(QStringLiteral("ZkPathAccessList::addPath")));
    require(nonEmpty(inner->getValue()) == internalEntries(setting, sandboxed) + folders(written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_pathfilter";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const bool placed = (zkplatform::testing::setHomeDirectory(kHome),
                                zkplatform::testing::setMainBundlePath(kBundle), true);
    (void)placed;
    if (size == 0)
        return 0;
    // The first byte: sandboxed or not; then the stored list, a line break and the written one.
    const bool sandboxed = data[0] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString setting = expanded(text.section(QLatin1Char('\n'), 0, 0));
    const QString written = expanded(text.section(QLatin1Char('\n'), 1));
    checkComparison(setting, written);
    checkFilter(setting, written, sandboxed);
    return 0;
}
