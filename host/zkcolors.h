// The host's display colours: one record, read and written whole.
#pragma once

#include "zkwin.h"

#include <cstddef>

// Colours are 0x00BBGGRR: red in the lowest byte; the top byte carries nothing.
struct ZkColorSettings {
    DWORD dwGfxModelBkColor;            // model space background
    DWORD dwGfxLayoutBkColor;           // paper space (layout) colour
    DWORD dwPaperBkColor;               // paper space background
    DWORD dwBEditBkColor;               // block editor background
    DWORD dwModelCrossHairColor;
    DWORD dwParallelBkColor;            // 3D parallel projection background
    DWORD dwSkyGradientZenithColor;
    DWORD dwSkyGradientHorizonColor;
    DWORD dwGroundGradientOriginColor;
    DWORD dwGroundGradientHorizonColor;
    DWORD dwEarthGradientAzimuthColor;
    DWORD dwEarthGradientZenithColor;
    DWORD dwOtherColors[30];            // colours of other host features
    DWORD dwModelToolTipTextColor;      // offset 168
    DWORD dwLayoutToolTipTextColor;     // offset 172
    DWORD dwReserved1[3];
    DWORD dwModelToolTipBkColor;        // offset 188
    DWORD dwLayoutToolTipBkColor;       // offset 192
    DWORD dwReserved2[2];
    DWORD dwToolTipFieldBkColor;        // offset 204
    DWORD dwReserved3;
};

static_assert(offsetof(ZkColorSettings, dwGfxModelBkColor) == 0, "model space background first");
static_assert(offsetof(ZkColorSettings, dwGfxLayoutBkColor) == 4, "paper space colour second");
static_assert(offsetof(ZkColorSettings, dwModelToolTipTextColor) == 168, "tooltip colour offset");
static_assert(offsetof(ZkColorSettings, dwLayoutToolTipTextColor) == 172, "tooltip colour offset");
static_assert(offsetof(ZkColorSettings, dwModelToolTipBkColor) == 188, "tooltip colour offset");
static_assert(offsetof(ZkColorSettings, dwLayoutToolTipBkColor) == 192, "tooltip colour offset");
static_assert(offsetof(ZkColorSettings, dwToolTipFieldBkColor) == 204, "tooltip colour offset");

bool zkedGetCurrentColors(ZkColorSettings* colors);
bool zkedSetCurrentColors(const ZkColorSettings* colors);
// Fills the current, the default and the previous colour records.
bool zkedGetCurrentColorsEx2(ZkColorSettings* current, ZkColorSettings* defaults,
                             ZkColorSettings* previous);
