// Proxies of the host's display colours. Each reads the whole colour record and
// writes it back whole, in one call, on every setValue().
#pragma once

#include "ZkPreferencesUi.h"

#include <zkcolors.h>

// Squared distance of the red, green and blue bytes of two 0x00BBGGRR colours; 0 to 195075.
ZK_EXPORT unsigned int ColorDiff(DWORD a, DWORD b);

class ZkValueProxyColor {
public:
    virtual void setValue(DWORD color) = 0;
    virtual DWORD getValue() const = 0;
    // After the two operations, which keep their places in the table of virtuals.
    virtual ~ZkValueProxyColor();
};

// One field of the colour record; the subclasses name the field.
class ZkValueProxyColorField : public ZkValueProxyColor {
public:
    void setValue(DWORD color) override;
    DWORD getValue() const override;

protected:
    explicit ZkValueProxyColorField(DWORD ZkColorSettings::*field);
    // What a new colour changes in the record: by default the field alone.
    virtual void apply(ZkColorSettings& colors, DWORD color) const;

    DWORD ZkColorSettings::*const m_field;
};

// A background the crosshair is drawn on: the crosshair turns black or white when it
// would vanish into the new background.
class ZkValueProxyCrosshairBackground : public ZkValueProxyColorField {
protected:
    using ZkValueProxyColorField::ZkValueProxyColorField;
    void apply(ZkColorSettings& colors, DWORD color) const override;
};

class ZkValueProxyModelBkColor : public ZkValueProxyCrosshairBackground {
public:
    ZkValueProxyModelBkColor();
};

class ZkValueProxyParallelBkColor : public ZkValueProxyCrosshairBackground {
public:
    ZkValueProxyParallelBkColor();
};

// Turns black or white instead of the colour that would vanish into the model background.
class ZkValueProxyCrosshairColor : public ZkValueProxyColorField {
public:
    ZkValueProxyCrosshairColor();

protected:
    void apply(ZkColorSettings& colors, DWORD color) const override;
};

// Tells the current view, if any, to repaint its paper.
class ZkValueProxyBackgroundBkColor : public ZkValueProxyColorField {
public:
    ZkValueProxyBackgroundBkColor();
    void setValue(DWORD color) override;
};

class ZkValueProxyLayoutBkColor : public ZkValueProxyColorField {
public:
    ZkValueProxyLayoutBkColor();
};

class ZkValueProxyBEditBkColor : public ZkValueProxyColorField {
public:
    ZkValueProxyBEditBkColor();
};

class ZkValueProxySkyGradientZenithColor : public ZkValueProxyColorField {
public:
    ZkValueProxySkyGradientZenithColor();
};

class ZkValueProxySkyGradientHorizonColor : public ZkValueProxyColorField {
public:
    ZkValueProxySkyGradientHorizonColor();
};

class ZkValueProxyGroundGradientOriginColor : public ZkValueProxyColorField {
public:
    ZkValueProxyGroundGradientOriginColor();
};

class ZkValueProxyGroundGradientHorizonColor : public ZkValueProxyColorField {
public:
    ZkValueProxyGroundGradientHorizonColor();
};
