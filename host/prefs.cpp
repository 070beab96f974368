/*
 * Owns the global `prefs` record, gives it its defaults and converts it to and from the state
 * file's JSON. The defaults are built while the library loads and again on each reset. Most text
 * fields go through one table that saving and loading share, which keeps their names in step.
 * Loading changes a field only when its value fits and returns a warning for each one it turned
 * down.
 */
#include "host_p.h"
#include "zkprefs.h"

#include <cwchar>
#include <limits>

namespace {

ZkPreferences defaultPrefs()
{
    ZkPreferences record;
    record.nAutoSnapMarkerSize = 10;
    record.bDynInputShowZField = true;
    record.strCustomDictionary = zkhost::detail::dataPath("Support/sample.cus").c_str();
    record.strAltFont = L"simplex.shx";
    record.strFontMap = zkhost::detail::dataPath("Support/zntk.fmp").c_str();
    record.strLogFilePath = L"/tmp/Zentrik/Logs";
    const std::wstring menuFile = zkhost::detail::dataPath("Support/zntk.cuix");
    // Leaves room for the terminator: a path that is too long is cut to kPrefMenuFileChars - 1
    // characters.
    std::wcsncpy(record.menuFile, menuFile.c_str(), kPrefMenuFileChars - 1);
    return record;
}

} // namespace

// Runs during static initialisation, possibly before the globals of prefdata.cpp exist. That works
// because dataPath draws only on statics inside functions, which are created on first use.
ZkPreferences prefs = defaultPrefs();

namespace zkhost::detail {

void resetPrefs() { prefs = defaultPrefs(); }

// The record's text fields, by their names in the state file.
struct TextField {
    const char* name;
    ZkString ZkPreferences::*field;
};
// Each row ties a JSON name to a member pointer, so a new row is enough to have a ZkString field
// both saved and loaded.
const TextField kTextFields[] = {
    {"customDictionary", &ZkPreferences::strCustomDictionary},
    {"altFont", &ZkPreferences::strAltFont},
    {"fontMap", &ZkPreferences::strFontMap},
    {"logFilePath", &ZkPreferences::strLogFilePath},
    {"textEditor", &ZkPreferences::strTextEditor},
};

QJsonObject prefsToJson()
{
    QJsonObject object{{"autoSnapMarkerSize", prefs.nAutoSnapMarkerSize},
                       {"dynInputShowZField", prefs.bDynInputShowZField},
                       {"menuFile", fromWide(prefs.menuFile)}};
    for (const TextField& text : kTextFields)
        object.insert(QLatin1String(text.name), fromWide((prefs.*text.field).c_str()));
    return object;
}

// A value of the wrong type, or a number or text that does not fit the field, keeps what the
// host has, and each is named.
QStringList prefsFromJson(const QJsonObject& object)
{
    QStringList warnings;
    // Stays silent if the name is missing, so only values that are present but unusable are
    // reported.
    const auto skipped = [&object, &warnings](const char* name, const QString& what) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isUndefined())
            warnings << QStringLiteral("prefs \"%1\": %2 is not %3; skipped").arg(QLatin1String(name), jsonText(value), what);
    };
    const QJsonValue size = object.value("autoSnapMarkerSize");
    if (size.isDouble()
        && isWholeNumber(size.toDouble(), std::numeric_limits<short>::min(), std::numeric_limits<short>::max()))
        prefs.nAutoSnapMarkerSize = short(size.toDouble());
    else
        skipped("autoSnapMarkerSize", QStringLiteral("a whole number from -32768 to 32767"));
    const QJsonValue showZ = object.value("dynInputShowZField");
    if (showZ.isBool())
        prefs.bDynInputShowZField = showZ.toBool();
    else
        skipped("dynInputShowZField", QStringLiteral("true or false"));
    for (const TextField& text : kTextFields)
        if (object.value(QLatin1String(text.name)).isString())
            prefs.*text.field = toWide(object.value(QLatin1String(text.name)).toString()).c_str();
        else
            skipped(text.name, QStringLiteral("a string"));
    // wcscpy also writes a terminator, so the text must be shorter than kPrefMenuFileChars, not
    // equal to it. A value that is not a string arrives here as empty text, and the isString()
    // check keeps that from wiping the path.
    const std::wstring menuFile = toWide(object.value("menuFile").toString());
    if (object.value("menuFile").isString() && menuFile.size() < kPrefMenuFileChars)
        std::wcscpy(prefs.menuFile, menuFile.c_str());
    else
        skipped("menuFile", QStringLiteral("a string of fewer than %1 characters").arg(kPrefMenuFileChars));
    return warnings;
}

} // namespace zkhost::detail
