#include "ZkLocale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

// ICU takes "_" and "-" alike between the parts of an identifier.
icu::Locale icuLocale(const QString& identifier) { return icu::Locale(identifier.toUtf8().constData()); }

} // namespace

ZkLocale::ZkLocale(const QString& identifier) : m_identifier(identifier) {}

QString ZkLocale::displayNameForIdentifier(const QString& identifier) const
{
    icu::UnicodeString name;
    icuLocale(identifier).getDisplayName(icuLocale(m_identifier), name);
    return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}
