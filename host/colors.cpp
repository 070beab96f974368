#include "host_p.h"
#include "zkcolors.h"

#include <QJsonArray>
#include <cstring>

namespace zkhost::detail {
namespace {

constexpr std::size_t kFields = sizeof(ZkColorSettings) / sizeof(DWORD);

ZkColorSettings defaultColors()
{
    ZkColorSettings colors;
    std::memset(&colors, 0, sizeof colors);
    colors.dwGfxModelBkColor = 0x302821;           // Slate
    colors.dwGfxLayoutBkColor = 0xFFFFFF;          // White
    colors.dwPaperBkColor = 0x8A8A8A;              // Gray
    colors.dwBEditBkColor = 0xC0C0C0;              // Vellum
    colors.dwModelCrossHairColor = 0xFFFFFF;
    colors.dwParallelBkColor = 0x302821;
    colors.dwSkyGradientZenithColor = 0xE7F7FC;
    colors.dwSkyGradientHorizonColor = 0xC0C0C0;
    colors.dwGroundGradientOriginColor = 0x4D4035;
    colors.dwGroundGradientHorizonColor = 0x828282;
    colors.dwEarthGradientAzimuthColor = 0x1A1512;
    colors.dwEarthGradientZenithColor = 0x302821;
    colors.dwModelToolTipTextColor = 0x000000;
    colors.dwLayoutToolTipTextColor = 0x000000;
    colors.dwModelToolTipBkColor = 0xE1FFFF;
    colors.dwLayoutToolTipBkColor = 0xE1FFFF;
    colors.dwToolTipFieldBkColor = 0xF0F0F0;
    return colors;
}

ZkColorSettings& current()
{
    static ZkColorSettings colors = defaultColors();
    return colors;
}

const DWORD* fields(const ZkColorSettings& colors) { return reinterpret_cast<const DWORD*>(&colors); }

} // namespace

void resetColors() { current() = defaultColors(); }

QJsonArray colorsToJson()
{
    QJsonArray array;
    for (std::size_t i = 0; i < kFields; ++i)
        array.append(double(fields(current())[i]));
    return array;
}

// A record of another length is not this host's and is ignored.
void colorsFromJson(const QJsonArray& array)
{
    if (std::size_t(array.size()) != kFields)
        return;
    DWORD values[kFields];
    for (std::size_t i = 0; i < kFields; ++i) {
        const double value = array.at(int(i)).toDouble(-1);
        if (value < 0 || value > 4294967295.0)
            return;
        values[i] = DWORD(value);
    }
    std::memcpy(&current(), values, sizeof values);
}

} // namespace zkhost::detail

using namespace zkhost::detail;

bool zkedGetCurrentColors(ZkColorSettings* colors)
{
    if (!colors)
        return false;
    *colors = current();
    return true;
}

bool zkedSetCurrentColors(const ZkColorSettings* colors)
{
    if (!colors)
        return false;
    QStringList changed;
    for (std::size_t i = 0; i < kFields; ++i)
        if (fields(*colors)[i] != fields(current())[i])
            changed << QStringLiteral("%1=%2").arg(i * sizeof(DWORD)).arg(fields(*colors)[i], 6, 16, QLatin1Char('0'));
    logCall("zkedSetCurrentColors", changed);
    current() = *colors;
    return true;
}

bool zkedGetCurrentColorsEx2(ZkColorSettings* currentColors, ZkColorSettings* defaults,
                             ZkColorSettings* previous)
{
    if (currentColors)
        *currentColors = current();
    if (defaults)
        *defaults = defaultColors();
    if (previous)
        *previous = current();
    return currentColors != nullptr;
}
