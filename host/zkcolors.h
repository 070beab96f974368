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

// How an entity colour is given.
class ZkCmEntityColor {
public:
    enum ColorMethod : unsigned char {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,  // a true colour
        kByACI = 0xC3,    // an index of the 256-colour table
        kByPen = 0xC4,
        kForeground = 0xC5,
        kNone = 0xC8,
    };

    ColorMethod colorMethod() const { return m_method; }
    void setColorMethod(ColorMethod method) { m_method = method; }
    void setRGB(unsigned char red, unsigned char green, unsigned char blue);
    void setColorIndex(short index);
    short colorIndex() const { return m_index; }
    unsigned char red() const { return m_red; }
    unsigned char green() const { return m_green; }
    unsigned char blue() const { return m_blue; }
    // Turns an indexed colour into the true colour of its table entry.
    void makeRGB();
    // 0x00BBGGRR of a table entry; entries outside 1 to 255 give black.
    static DWORD lookUpRGB(int index);

private:
    ColorMethod m_method = kByLayer;
    short m_index = 256;
    unsigned char m_red = 0, m_green = 0, m_blue = 0;
};

class ZkCmColor {
public:
    ZkCmEntityColor::ColorMethod colorMethod() const { return m_entity.colorMethod(); }
    void setColorMethod(ZkCmEntityColor::ColorMethod method) { m_entity.setColorMethod(method); }
    void setRGB(unsigned char red, unsigned char green, unsigned char blue) { m_entity.setRGB(red, green, blue); }
    void setColorIndex(short index) { m_entity.setColorIndex(index); }
    short colorIndex() const { return m_entity.colorIndex(); }
    unsigned char red() const { return m_entity.red(); }
    unsigned char green() const { return m_entity.green(); }
    unsigned char blue() const { return m_entity.blue(); }
    const ZkCmEntityColor& entityColor() const { return m_entity; }

private:
    ZkCmEntityColor m_entity;
};

// The host's true colour dialog, opened on `color`; true when the user chose one,
// which is then in `color`.
bool zkedSetColorDialogTrueColor(ZkCmColor& color, bool allowMetaColor, const ZkCmColor& currentLayerColor,
                                 int tabType);
