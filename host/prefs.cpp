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
    record.strCustomDictionary = L"/usr/share/zentrik/Support/sample.cus";
    record.strAltFont = L"simplex.shx";
    record.strFontMap = L"/usr/share/zentrik/Support/zntk.fmp";
    record.strLogFilePath = L"/tmp/Zentrik/Logs";
    std::wcscpy(record.menuFile, L"/usr/share/zentrik/Support/zntk.cuix");
    return record;
}

} // namespace

ZkPreferences prefs = defaultPrefs();

namespace zkhost::detail {

void resetPrefs() { prefs = defaultPrefs(); }

QJsonObject prefsToJson()
{
    return QJsonObject{{"autoSnapMarkerSize", prefs.nAutoSnapMarkerSize},
                       {"dynInputShowZField", prefs.bDynInputShowZField}};
}

// A value of the wrong type, or a number that does not fit the field, keeps the default.
void prefsFromJson(const QJsonObject& object)
{
    const QJsonValue size = object.value("autoSnapMarkerSize");
    const double number = size.toDouble(-1e9);
    if (size.isDouble() && number == int(number) && number >= std::numeric_limits<short>::min()
        && number <= std::numeric_limits<short>::max())
        prefs.nAutoSnapMarkerSize = short(number);
    const QJsonValue showZ = object.value("dynInputShowZField");
    if (showZ.isBool())
        prefs.bDynInputShowZField = showZ.toBool();
}

} // namespace zkhost::detail
