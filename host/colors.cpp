/*
 * Keeps the host's single set of interface colours and works out the RGB values of indexed
 * colours. The set is one ZkColorSettings record in current(), which the zked functions copy in
 * and out whole, while the JSON functions and the change log walk it as a flat array of DWORDs. A
 * colour is packed with red in the lowest byte, then green, then blue, and the entity colour
 * methods unpack it the same way. Indexed colours come from a separate table that does not depend
 * on the current set.
 */
#include "host_p.h"
#include "zkcolors.h"

#include <QColor>
#include <QJsonArray>
#include <array>
#include <cstring>

namespace zkhost::detail {
namespace {

// Holds only while each member of ZkColorSettings is a DWORD; a member of another type would break
// fields() and the JSON record.
constexpr std::size_t kFields = sizeof(ZkColorSettings) / sizeof(DWORD);

ZkColorSettings defaultColors()
{
    ZkColorSettings colors;
    // Fields not named below stay 0, which is black, so two default records always compare equal
    // field by field.
    std::memset(&colors, 0, sizeof colors);
    // Red is the low byte: 0x302821 is red 0x21, green 0x28, blue 0x30.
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
    // Built on first use, so it is ready even for a call made during static initialisation.
    static ZkColorSettings colors = defaultColors();
    return colors;
}

const DWORD* fields(const ZkColorSettings& colors) { return reinterpret_cast<const DWORD*>(&colors); }

DWORD rgb(int red, int green, int blue) { return DWORD(red) | DWORD(green) << 8 | DWORD(blue) << 16; }

// The 256-colour table: nine named colours, 24 hues in five shades, each full and
// pale, then six greys.
std::array<DWORD, 256> colorTable()
{
    // Entry 0 stays 0, because index 0 means ByBlock and has no colour of its own.
    std::array<DWORD, 256> table{};
    const DWORD named[] = {rgb(255, 0, 0),   rgb(255, 255, 0), rgb(0, 255, 0),     rgb(0, 255, 255), rgb(0, 0, 255),
                           rgb(255, 0, 255), rgb(255, 255, 255), rgb(128, 128, 128), rgb(192, 192, 192)};
    std::copy(std::begin(named), std::end(named), table.begin() + 1);
    const double shades[] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int index = 10; index < 250; ++index) {
        // The tens choose the hue, the last digit the shade and paleness. Index 35 gives hue (3 -
        // 1) * 15 = 30, is odd and so has half saturation, and takes shades[5 / 2], which is 0.5.
        // The last index, 249, gives hue 345.
        const int hue = (index / 10 - 1) * 15;
        const bool pale = index % 2 == 1;
        const QColor color = QColor::fromHsvF(hue / 360.0, pale ? 0.5 : 1.0, shades[(index % 10) / 2]);
        table[std::size_t(index)] = rgb(color.red(), color.green(), color.blue());
    }
    const int greys[] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i)
        table[std::size_t(250 + i)] = rgb(greys[i], greys[i], greys[i]);
    return table;
}

} // namespace

void resetColors() { current() = defaultColors(); }

QJsonArray colorsToJson()
{
    QJsonArray array;
    // A double holds each 32-bit value exactly, so the numbers read back unchanged.
    for (std::size_t i = 0; i < kFields; ++i)
        array.append(double(fields(current())[i]));
    return array;
}

// A record of another length, or with a field that is not a colour, is not this host's:
// the colours keep their defaults.
QStringList colorsFromJson(const QJsonArray& array)
{
    const QString ignored = QStringLiteral("colors: not a record of %1 whole numbers from 0 to 4294967295; "
                                           "the default colours stay").arg(kFields);
    if (std::size_t(array.size()) != kFields)
        return {ignored};
    // The values are gathered here first, so that a bad entry late in the array cannot leave
    // current() half replaced.
    DWORD values[kFields];
    for (std::size_t i = 0; i < kFields; ++i) {
        // An entry that is not a number becomes -1, which the range check refuses.
        const double value = array.at(int(i)).toDouble(-1);
        if (!isWholeNumber(value, 0, 4294967295.0))
            return {ignored};
        values[i] = DWORD(value);
    }
    std::memcpy(&current(), values, sizeof values);
    return {};
}

} // namespace zkhost::detail

using namespace zkhost::detail;

void ZkCmEntityColor::setRGB(unsigned char red, unsigned char green, unsigned char blue)
{
    m_method = kByColor;
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void ZkCmEntityColor::setColorIndex(short index)
{
    m_method = index == 0 ? kByBlock : index == 256 ? kByLayer : kByACI;
    m_index = index;
}

void ZkCmEntityColor::makeRGB()
{
    // ByBlock and ByLayer have no colour of their own to resolve, and an RGB colour is resolved
    // already.
    if (m_method != kByACI)
        return;
    const DWORD value = lookUpRGB(m_index);
    setRGB(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
}

DWORD ZkCmEntityColor::lookUpRGB(int index)
{
    static const std::array<DWORD, 256> table = colorTable();
    return index >= 1 && index <= 255 ? table[std::size_t(index)] : 0;
}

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
    // The differences must be taken before current() is overwritten. Each is logged as byte offset
    // and hex value: a second field set to pure red gives "4=0000ff".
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
    // Each pointer may be null and is then skipped, but the result tells only whether
    // currentColors was given, even when the others were filled.
    return currentColors != nullptr;
}
