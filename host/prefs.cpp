#include "host_p.h"
#include "zkprefs.h"

#include <limits>

namespace {

constexpr ZkPreferences kDefaultPrefs{10, true};

} // namespace

ZkPreferences prefs = kDefaultPrefs;

namespace zkhost::detail {

void resetPrefs() { prefs = kDefaultPrefs; }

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
