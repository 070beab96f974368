// The interface language: the languages the application's bundle carries, as combo box
// entries, and the per-application "AppleLanguages" default that picks one for the next start.
#pragma once

#include "ZkValueProxy.h"

#include <zkstring.h>

#include <vector>

class ZkLocale;
class ZkxUiComboBox;

struct UILanguage {
    CStdStrW identifier;   // as the bundle lists it; the value stored in "AppleLanguages"
    CStdStrW displayName;  // in the language the host runs in
    CStdStrW nativeName;   // in the language itself
};

// The name `locale` gives the locale `language`.
CStdStrW languageNameInLocale(const QString& language, const ZkLocale& locale);
// The main bundle's languages without "Base", sorted by their names in the running language.
std::vector<UILanguage> GetAvailableUILanguages();

// The value is a combo box index: 0 the system's language, 1 the separator, 2 + i language i.
class UILanguageProxy : public ZkValueProxyInteger {
public:
    UILanguageProxy();

    // Appends the languages after the page's first entry and separator, and selects the stored one.
    void setupComboBox(ZkxUiComboBox* comboBox) const;
    int getValue() const override;
    void setValue(const int& value) override;

private:
    std::vector<UILanguage> m_languages;
};
