/*
 * Lists the language folders of a resource folder and picks the one localization to use. The
 * constructor reads the folders once, then walks the user's languages in their order of preference
 * and takes the first that a folder can serve. The main bundle is made on first use and held in
 * one shared slot. Setting another resource path replaces the object in that slot, so references
 * taken from mainBundle() earlier are no longer valid.
 */
#include "ZkBundle.h"

#include "ZkUserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace {

constexpr QLatin1String kFolderSuffix(".lproj");
constexpr QLatin1String kBase("Base");
constexpr QLatin1String kDevelopmentLocalization("en");
constexpr QLatin1String kLegacySimplifiedChinese("zh_CN");
constexpr QLatin1String kSimplifiedChinese("zh-Hans");

std::unique_ptr<ZkBundle>& mainBundleStore()
{
    static std::unique_ptr<ZkBundle> bundle;
    return bundle;
}

QString defaultResourcePath()
{
    // The ".." is resolved in the text of the path: "/opt/app/bin" gives "/opt/app/Resources".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

QStringList languageFolders(const QString& resourcePath)
{
    QStringList identifiers;
    const QStringList folders = QDir(resourcePath).entryList({QLatin1Char('*') + kFolderSuffix},
                                                             QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders)
        identifiers << folder.chopped(kFolderSuffix.size());
    return identifiers;
}

QStringList userLanguages()
{
    QStringList languages;
    // A missing value, one that is not an array and an empty array all lead to the system's
    // languages.
    if (const auto stored = ZkUserDefaults::standardUserDefaults().arrayForKey(QStringLiteral("AppleLanguages")))
        for (const QVariant& language : *stored)
            languages << language.toString();
    return languages.isEmpty() ? QLocale::system().uiLanguages() : languages;
}

QString normalized(const QString& identifier) { return identifier.toLower().replace(QLatin1Char('_'), QLatin1Char('-')); }

// The forms of a language that a localization serves: itself and its more particular forms.
// Older bundles keep Simplified Chinese in "zh_CN", which language lists call "zh-Hans".
QStringList servedForms(const QString& localization)
{
    QStringList forms{normalized(localization)};
    if (localization == kLegacySimplifiedChinese)
        forms << normalized(kSimplifiedChinese);
    return forms;
}

bool serves(const QString& localization, const QString& wanted)
{
    const QStringList forms = servedForms(localization);
    return std::any_of(forms.begin(), forms.end(), [&wanted](const QString& offered) {
        // The hyphen makes the match end at a whole part of the identifier: "de" serves "de-at"
        // but not "den".
        return wanted == offered || wanted.startsWith(offered + QLatin1Char('-'));
    });
}

// The longest localization that is the language or a less particular form of it:
// "de" serves "de-DE", "zh-Hans" serves "zh-Hans-CN".
QString bestFit(const QString& language, const QStringList& localizations)
{
    const QString wanted = normalized(language);
    QString best;
    // The longer identifier wins: for "zh-Hans-CN", "zh-Hans" replaces "zh". Of two equally long
    // ones the first in the list stays, and the result is empty when none fits.
    for (const QString& localization : localizations)
        if (localization != kBase && serves(localization, wanted) && localization.size() > best.size())
            best = localization;
    return best;
}

// The user's order counts before closeness of fit: with folders "de" and "en", the languages
// "fr-CA", "de-DE", "en" give "de". The fallback "en" is returned without checking that its folder
// exists.
QStringList preferred(const QStringList& localizations)
{
    for (const QString& language : userLanguages()) {
        const QString fit = bestFit(language, localizations);
        if (!fit.isEmpty())
            return {fit};
    }
    return {kDevelopmentLocalization};
}

} // namespace

const ZkBundle& ZkBundle::mainBundle()
{
    std::unique_ptr<ZkBundle>& bundle = mainBundleStore();
    if (!bundle)
        bundle = std::make_unique<ZkBundle>(defaultResourcePath());
    return *bundle;
}

void ZkBundle::setMainBundleResourcePath(const QString& path) { mainBundleStore() = std::make_unique<ZkBundle>(path); }

// The preferred localization is worked out from m_localizations, so that member must stay declared
// before m_preferred.
ZkBundle::ZkBundle(const QString& resourcePath)
    : m_resourcePath(resourcePath), m_localizations(languageFolders(resourcePath)), m_preferred(preferred(m_localizations))
{
}

QString ZkBundle::pathForLocalization(const QString& localization) const
{
    return m_resourcePath + QLatin1Char('/') + localization + kFolderSuffix;
}
