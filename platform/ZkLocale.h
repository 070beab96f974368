// A locale by its identifier ("en", "de_DE", "zh-Hans"), naming locales in its language.
#pragma once

#include <QString>

class ZkLocale {
public:
    explicit ZkLocale(const QString& identifier);

    const QString& identifier() const { return m_identifier; }
    // The name of the locale `identifier` in this locale's language: "German" in "en",
    // "Deutsch" in "de"; the identifier itself for a language nobody knows.
    QString displayNameForIdentifier(const QString& identifier) const;

private:
    QString m_identifier;
};
