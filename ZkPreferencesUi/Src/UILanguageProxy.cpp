/*
 * Turns the bundle's localizations into a list sorted by name and translates between a combo box
 * index and the one identifier stored under "AppleLanguages". The list is built in the constructor
 * and not changed afterwards, so filling the box, reading the stored choice and writing a new one
 * all count positions in the same order. A stored value that matches no entry reads as index 0,
 * and an index that names no language is not written.
 */
#include "UILanguageProxy.h"

#include <Zkx.h>
#include <ZkBundle.h>
#include <ZkLocale.h>
#include <ZkUserDefaults.h>
#include <ZkxUiWidgets.h>

#include <algorithm>
#include <limits>

namespace {

constexpr QLatin1String kLanguagesKey("AppleLanguages");
// Turns a position in m_languages into a box index: the language at position 3 has index 5.
constexpr int kFirstLanguageIndex = 2;  // after "Use system language" and the separator

QString entryText(const UILanguage& language)
{
    if (language.displayName == language.nativeName)
        return Zkx::StrConvert(language.displayName);
    return QStringLiteral("%1 (%2)").arg(Zkx::StrConvert(language.nativeName), Zkx::StrConvert(language.displayName));
}

// The one stored identifier; empty when there is none, or several.
QString storedLanguage()
{
    const auto stored = ZkUserDefaults::standardUserDefaults().arrayForKey(kLanguagesKey);
    // Anything but a single string counts as no choice, so getValue answers 0 for it.
    if (!stored || stored->size() != 1 || stored->constFirst().typeId() != QMetaType::QString)
        return QString();
    return stored->constFirst().toString();
}

} // namespace

CStdStrW languageNameInLocale(const QString& language, const ZkLocale& locale)
{
    return Zkx::StrConvert(locale.displayNameForIdentifier(language));
}

std::vector<UILanguage> GetAvailableUILanguages()
{
    const ZkBundle& bundle = ZkBundle::mainBundle();
    const ZkLocale current(bundle.preferredLocalizations().value(0));
    std::vector<UILanguage> languages;
    for (QString identifier : bundle.localizations()) {
        if (identifier == QLatin1String("Base"))
            continue;
        // Replaced before the entry is built, because the names are looked up with this identifier
        // and setValue stores it.
        if (identifier == QLatin1String("zh_CN"))
            identifier = QStringLiteral("zh-Hans");
        languages.push_back({Zkx::StrConvert(identifier), languageNameInLocale(identifier, current),
                             languageNameInLocale(identifier, ZkLocale(identifier))});
    }
    // Wide characters by value; a name that begins a longer one comes first.
    std::sort(languages.begin(), languages.end(),
              [](const UILanguage& a, const UILanguage& b) { return a.displayName < b.displayName; });
    return languages;
}

UILanguageProxy::UILanguageProxy()
    : ZkValueProxyInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
      m_languages(GetAvailableUILanguages())
{
}

void UILanguageProxy::setupComboBox(ZkxUiComboBox* comboBox) const
{
    comboBox->setMinimumWidth(260);
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QStringList texts;
    for (const UILanguage& language : m_languages)
        texts << entryText(language);
    comboBox->addItems(texts);
    // The box must hold its first entry and separator before this call, and the languages must be
    // in it too, or the index would select another row.
    comboBox->setCurrentIndex(getValue());
}

int UILanguageProxy::getValue() const
{
    const QString stored = storedLanguage();
    if (stored.isEmpty())
        return 0;
    const CStdStrW wanted = Zkx::StrConvert(stored);
    const auto found = std::find_if(m_languages.begin(), m_languages.end(),
                                    [&wanted](const UILanguage& language) { return language.identifier == wanted; });
    return found == m_languages.end() ? 0 : kFirstLanguageIndex + int(found - m_languages.begin());
}

void UILanguageProxy::setValue(const int& value)
{
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    if (value == 0) {
        defaults.removeObject(kLanguagesKey);
        return;
    }
    // Turns away the separator, negative values and indexes past the end: with three languages
    // only 2 to 4 get through.
    if (value < kFirstLanguageIndex || value - kFirstLanguageIndex >= int(m_languages.size()))
        return;
    const UILanguage& language = m_languages[std::size_t(value - kFirstLanguageIndex)];
    // Stored as a list of one string, the only shape storedLanguage reads back.
    defaults.setObject(QVariantList{Zkx::StrConvert(language.identifier)}, kLanguagesKey);
    defaults.synchronize();
}
