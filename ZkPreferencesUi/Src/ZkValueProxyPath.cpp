/*
 * Reads and writes path settings that live in a registry value, in the host's memory, or in both.
 * Where a registry value has a live copy, the registry is written first and the live copy after
 * it. A filter can own such a proxy and stand in front of it: reading splits the stored list into
 * hidden and visible folders, and writing puts the hidden ones back at the front. The filter's
 * getValue() must therefore run before its setValue(), which relies on the split left by the last
 * read.
 */
#include "ZkValueProxyPath.h"

#include "ZkFilePickers.h"

#include <ZkBundlePaths.h>
#include <Zkx.h>

#include <QHash>
#include <cwchar>

namespace {

constexpr int kPathAccessKind = 2;
const QLatin1Char kSeparator(';');

// A new heap copy for the host to keep.
wchar_t* hostHeapCopy(const CStdStrW& text)
{
    // The extra element is for the terminating null, which the copy below includes.
    auto* copy = static_cast<wchar_t*>(zkHeapAlloc((text.size() + 1) * sizeof(wchar_t)));
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

QString noneText() { return QCoreApplication::translate("ZkValueProxyQNewTemplatePath", "None"); }

// The path access cache hears only of folders, never of the placeholders.
QStringList foldersOnly(const QStringList& entries)
{
    // Splitting an empty string yields one empty entry, so an empty setting arrives here as a list
    // of one and leaves as an empty list.
    QStringList folders;
    for (const QString& entry : entries)
        if (isFolderText(entry))
            folders << entry;
    return folders;
}

// Keeps, per text, the occurrences of `entries` that `keep` selects from its index among
// equal entries, the number of them and the number matched.
template <class Keep>
QStringList keptOccurrences(const QStringList& entries, const QHash<QString, int>& matched, Keep keep)
{
    // The totals must be complete before the second pass, because `keep` may count from the back.
    // It gets index 0 for the first occurrence of a text, 1 for the next.
    QHash<QString, int> total, seen;
    for (const QString& entry : entries)
        ++total[entry];
    QStringList kept;
    for (const QString& entry : entries)
        if (keep(seen[entry]++, total.value(entry), matched.value(entry)))
            kept << entry;
    return kept;
}

} // namespace

QString internalPathText() { return ZkValueProxyInternalPathFilter::tr("<Internal>"); }

QString emptyPathText() { return ZkValueProxyInternalPathFilter::tr("Empty"); }

bool isFolderText(const QString& text) { return !text.isEmpty() && text != internalPathText() && text != emptyPathText(); }

// The base's registry key and value name go unused: both getValue() and setValue() are overridden
// without calling the base.
ZkValueProxyPrefDynamicPath::ZkValueProxyPrefDynamicPath() : ZkValueProxyStringRegistry(QString(), QString()) {}

QString ZkValueProxyPrefDynamicPath::getValue() const { return Zkx::StrConvert(GetPrefDynamicPath()); }

void ZkValueProxyPrefDynamicPath::setValue(const QString& value)
{
    const CStdStrW text = Zkx::StrConvert(value);
    // The host gets its own copy because `text` is destroyed on return.
    support_dir = hostHeapCopy(text);
    asetenv(product_code == 1 ? L"ZNTK" : L"Support", text.c_str());
}

ZkValueProxyTextEditorPath::ZkValueProxyTextEditorPath()
    : ZkValueProxyStringRegistry(QStringLiteral("Editor Configuration"), QStringLiteral("MTextEditor"))
{
}

void ZkValueProxyTextEditorPath::setValue(const QString& value)
{
    ZkValueProxyStringRegistry::setValue(value);
    // The inherited getValue() reads the registry, so this second write serves code that uses the
    // preference record directly.
    prefs.strTextEditor = Zkx::StrConvert(value).c_str();
}

ZkValueProxyCStringRef::ZkValueProxyCStringRef(ZkString* target) : m_target(target) {}

QString ZkValueProxyCStringRef::getValue() const { return m_target ? Zkx::StrConvert(*m_target) : QString(); }

void ZkValueProxyCStringRef::setValue(const QString& value)
{
    if (m_target)
        *m_target = Zkx::StrConvert(value).c_str();
}

QString ZkValueProxyCStringRefInternal::getValue() const
{
    // The placeholder is for display only; the filter strips it again before it writes a list
    // back.
    const QString value = ZkValueProxyCStringRef::getValue();
    return value.isEmpty() ? internalPathText() : value;
}

ZkValueProxyPrinterStyleSheetPath::ZkValueProxyPrinterStyleSheetPath()
    : ZkValueProxyStringRegistry(QStringLiteral("General"), QStringLiteral("PrinterStyleSheetDir"))
{
}

QString ZkValueProxyPrinterStyleSheetPath::getValue() const
{
    // The live string wins while it holds anything; only when it is empty does the registry value
    // show.
    return strPrStylesFile.empty() ? ZkValueProxyStringRegistry::getValue() : Zkx::StrConvert(strPrStylesFile);
}

void ZkValueProxyPrinterStyleSheetPath::setValue(const QString& value)
{
    ZkValueProxyStringRegistry::setValue(value);
    strPrStylesFile = Zkx::StrConvert(value).c_str();
}

ZkValueProxyStringRegistryWithAppDefaultSetting::ZkValueProxyStringRegistryWithAppDefaultSetting(
    const QString& subKey, const QString& valueName, Setter setter)
    : ZkValueProxyStringRegistry(subKey, valueName), m_setter(setter)
{
}

void ZkValueProxyStringRegistryWithAppDefaultSetting::setValue(const QString& value)
{
    ZkValueProxyStringRegistry::setValue(value);
    // Without a defaults object only the registry value changes.
    if (CZkAppDefaults* defaults = getAppDefaults())
        (defaults->*m_setter)(Zkx::StrConvert(value).c_str());
}

QString ZkValueProxyQNewTemplatePath::getValue() const
{
    const QString value = ZkValueProxyStringRegistryWithAppDefaultSetting::getValue();
    return value.isEmpty() ? noneText() : value;
}

void ZkValueProxyQNewTemplatePath::setValue(const QString& value)
{
    // Undoes the mapping of getValue(), so the translated placeholder is stored as an empty name
    // and never as a file called "None".
    ZkValueProxyStringRegistryWithAppDefaultSetting::setValue(value == noneText() ? QString() : value);
}

ZkValueProxyMenuFilePath::ZkValueProxyMenuFilePath()
    : ZkValueProxyStringRegistry(QStringLiteral("General Configuration"), QStringLiteral("MenuFile"))
{
}

// A name too long for the record's field stays in the registry only: a cut path would
// name another file.
void ZkValueProxyMenuFilePath::setValue(const QString& value)
{
    ZkValueProxyStringRegistry::setValue(value);
    const CStdStrW text = Zkx::StrConvert(value);
    // Strictly less, because the copy also takes the terminator: a limit of 10 would admit 9
    // characters. A longer name leaves the record's previous one in place.
    if (text.size() < kPrefMenuFileChars)
        std::wmemcpy(prefs.menuFile, text.c_str(), text.size() + 1);
}

ZkValueProxyConstWCharRef::ZkValueProxyConstWCharRef(const wchar_t* source) : m_source(source) {}

// The source is read again on each call, so it must outlive this proxy.
QString ZkValueProxyConstWCharRef::getValue() const { return Zkx::StrConvert(m_source); }

// Takes ownership: `inner` must come from new and must not be deleted elsewhere.
ZkValueProxyInternalPathFilter::ZkValueProxyInternalPathFilter(ZkValueProxyString* inner) : m_inner(inner) {}

QString ZkValueProxyInternalPathFilter::getValue() const
{
    m_internal.clear();
    m_visible.clear();
    const QString text = m_inner->toString();
    if (!isSandboxed()) {
        // Outside the sandbox nothing is hidden: m_internal stays empty, and setValue() then puts
        // nothing in front.
        m_visible = text;
    } else {
        const QString bundle = zkplatform::mainBundlePath();
        const QString home = zkplatform::homeDirectory();
        for (const QString& entry : text.split(kSeparator)) {
            if (entry.isEmpty())
                continue;
            // The empty checks matter because every string starts with an empty one, so an unknown
            // bundle or home path would otherwise hide all entries.
            const bool internal = (!bundle.isEmpty() && entry.startsWith(bundle))
                || (!home.isEmpty() && entry.startsWith(home));
            (internal ? m_internal : m_visible) += entry + kSeparator;
        }
        m_internal.chop(m_internal.isEmpty() ? 0 : 1);
        m_visible.chop(m_visible.isEmpty() ? 0 : 1);
    }
    // With the bundle at /App, the setting "/App/x;/data/y;/App/z" gives m_internal
    // "/App/x;/App/z" and m_visible "/data/y", and shows as "<Internal>;/data/y".
    QString shown = m_internal.isEmpty() ? QString() : internalPathText();
    if (!m_visible.isEmpty())
        shown += (shown.isEmpty() ? QString() : QString(kSeparator)) + m_visible;
    return shown;
}

QString ZkValueProxyInternalPathFilter::settingText() const { return m_inner->toString(); }

void ZkValueProxyInternalPathFilter::setValue(const QString& value)
{
    QStringList entries = value.split(kSeparator);
    entries.removeAll(internalPathText());
    entries.removeAll(emptyPathText());
    const QString joined = entries.join(kSeparator);
    QStringList removed, added;
    // Compares with what the last getValue() showed. Neither member is updated here, so another
    // getValue() is needed before the next edit is compared with the new list.
    comparePaths(foldersOnly(m_visible.split(kSeparator)), foldersOnly(entries), removed, added);
    ZkPathAccessList* cache = ZkPathAccessList::getCache();
    for (const QString& path : std::as_const(removed))
        cache->removePath(Zkx::StrConvert(path).c_str(), kPathAccessKind);
    for (const QString& path : std::as_const(added))
        cache->addPath(Zkx::StrConvert(path).c_str(), kPathAccessKind);
    // The hidden folders go back in even when the user deleted their placeholder. Continuing the
    // example in getValue(), "/data/y;/new" is stored as "/App/x;/App/z;/data/y;/new", and only
    // "/new" is added to the cache.
    QString text = joined;
    if (!m_internal.isEmpty())
        text = joined.isEmpty() ? m_internal : m_internal + kSeparator + joined;
    m_inner->fromString(text);
}

// Walking `after` backwards, each entry takes the first unmatched equal one of `before`: so
// per text the last matched occurrences of `after` and the first of `before` go, which is
// counted here in one pass instead of searched for each entry.
void ZkValueProxyInternalPathFilter::comparePaths(const QStringList& before, const QStringList& after,
                                                  QStringList& removed, QStringList& added)
{
    // `matched` ends up as the smaller of the two counts for each text. With before a, b, a and
    // after a, c, it holds 1 for a; so c is added, and b and the second a are removed.
    QHash<QString, int> countBefore, matched;
    for (const QString& entry : before)
        ++countBefore[entry];
    for (const QString& entry : after)
        if (matched.value(entry) < countBefore.value(entry))
            ++matched[entry];
    added = keptOccurrences(after, matched, [](int index, int total, int match) { return index < total - match; });
    removed = keptOccurrences(before, matched, [](int index, int, int match) { return index >= match; });
}

std::unique_ptr<ZkValueProxyInternalPathFilter> createFilter(ZkValueProxyString* inner)
{
    return std::make_unique<ZkValueProxyInternalPathFilter>(inner);
}
