/*
 * Reads and writes single colours of the host's colour record, which is exchanged only as a whole.
 * A proxy holds a member pointer to its field; setValue fetches a fresh record, lets the virtual
 * apply change it and sends it back, so neighbouring fields keep their current values. Some
 * proxies override apply to keep the crosshair from vanishing against a pure black or white
 * background, and that correction travels in the same write.
 */
#include "ZkValueProxyColor.h"

#include <zkdb.h>

namespace {

constexpr DWORD kBlack = 0x000000;
constexpr DWORD kWhite = 0xFFFFFF;

int channelDiff(DWORD a, DWORD b, int shift)
{
    // Each byte becomes an int before the subtraction, as a DWORD would wrap instead of going
    // negative: 0x10 less 0x20 is -16.
    return int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
}

// The top byte takes no part in the comparison, so 0xFF000000 counts as black just as 0 does.
bool isWhite(DWORD color) { return ColorDiff(color, kWhite) == 0; }

bool isBlack(DWORD color) { return ColorDiff(color, kBlack) == 0; }

// A white crosshair vanishes on white and a black one on black; those get the opposite.
DWORD visibleCrosshair(DWORD background, DWORD crosshair)
{
    if (isWhite(background) && isWhite(crosshair))
        return kBlack;
    if (isBlack(background) && isBlack(crosshair))
        return kWhite;
    return crosshair;
}

ZkColorSettings currentColors()
{
    ZkColorSettings colors{};
    zkedGetCurrentColors(&colors);
    return colors;
}

} // namespace

unsigned int ColorDiff(DWORD a, DWORD b)
{
    const int red = channelDiff(a, b, 0);
    const int green = channelDiff(a, b, 8);
    const int blue = channelDiff(a, b, 16);
    // Squared distance, the same in both directions: black to white is 3 * 255 * 255 = 195075, and
    // 0 means equal colours.
    return unsigned(red * red + green * green + blue * blue);
}

ZkValueProxyColor::~ZkValueProxyColor() = default;

ZkValueProxyColorField::ZkValueProxyColorField(DWORD ZkColorSettings::*field) : m_field(field) {}

// Written back even when unchanged: each accepted colour reaches the host as one write.
void ZkValueProxyColorField::setValue(DWORD color)
{
    // Fetched anew for each write; a record kept from earlier would undo changes other proxies
    // made since.
    ZkColorSettings colors = currentColors();
    apply(colors, color);
    zkedSetCurrentColors(&colors);
}

DWORD ZkValueProxyColorField::getValue() const { return currentColors().*m_field; }

void ZkValueProxyColorField::apply(ZkColorSettings& colors, DWORD color) const { colors.*m_field = color; }

void ZkValueProxyCrosshairBackground::apply(ZkColorSettings& colors, DWORD color) const
{
    // Tested against the incoming background, not the one still in the record: choosing white
    // under a white crosshair turns the crosshair black.
    colors.dwModelCrossHairColor = visibleCrosshair(color, colors.dwModelCrossHairColor);
    colors.*m_field = color;
}

ZkValueProxyModelBkColor::ZkValueProxyModelBkColor()
    : ZkValueProxyCrosshairBackground(&ZkColorSettings::dwGfxModelBkColor)
{
}

// This background also adjusts the model crosshair, as there is one crosshair field for both.
ZkValueProxyParallelBkColor::ZkValueProxyParallelBkColor()
    : ZkValueProxyCrosshairBackground(&ZkColorSettings::dwParallelBkColor)
{
}

ZkValueProxyCrosshairColor::ZkValueProxyCrosshairColor()
    : ZkValueProxyColorField(&ZkColorSettings::dwModelCrossHairColor)
{
}

void ZkValueProxyCrosshairColor::apply(ZkColorSettings& colors, DWORD color) const
{
    // Here the crosshair yields, not the background: black chosen on a black model background is
    // stored as white. The parallel background is not consulted.
    colors.dwModelCrossHairColor = visibleCrosshair(colors.dwGfxModelBkColor, color);
}

ZkValueProxyBackgroundBkColor::ZkValueProxyBackgroundBkColor()
    : ZkValueProxyColorField(&ZkColorSettings::dwPaperBkColor)
{
}

void ZkValueProxyBackgroundBkColor::setValue(DWORD color)
{
    ZkValueProxyColorField::setValue(color);
    // Flagged after the write, so the new colour is already in place; with no current display
    // there is nothing to flag.
    if (ZkDisplay* display = ZkDisplay::curDisplay())
        display->setBackgroundChanged(true);
}

ZkValueProxyLayoutBkColor::ZkValueProxyLayoutBkColor()
    : ZkValueProxyColorField(&ZkColorSettings::dwGfxLayoutBkColor)
{
}

ZkValueProxyBEditBkColor::ZkValueProxyBEditBkColor() : ZkValueProxyColorField(&ZkColorSettings::dwBEditBkColor) {}

ZkValueProxySkyGradientZenithColor::ZkValueProxySkyGradientZenithColor()
    : ZkValueProxyColorField(&ZkColorSettings::dwSkyGradientZenithColor)
{
}

ZkValueProxySkyGradientHorizonColor::ZkValueProxySkyGradientHorizonColor()
    : ZkValueProxyColorField(&ZkColorSettings::dwSkyGradientHorizonColor)
{
}

ZkValueProxyGroundGradientOriginColor::ZkValueProxyGroundGradientOriginColor()
    : ZkValueProxyColorField(&ZkColorSettings::dwGroundGradientOriginColor)
{
}

// A plain field: the colour is stored exactly as given, with no crosshair correction.
ZkValueProxyGroundGradientHorizonColor::ZkValueProxyGroundGradientHorizonColor()
    : ZkValueProxyColorField(&ZkColorSettings::dwGroundGradientHorizonColor)
{
}
