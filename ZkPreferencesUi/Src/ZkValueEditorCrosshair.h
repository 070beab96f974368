// The crosshair block: line length, aperture and pick box sliders, the crosshair colour,
// and a picture of all four that follows the controls.
#pragma once

#include "ZkValueEditor.h"

#include <ZkxUiDialog.h>
#include <zkwin.h>

#include <QRect>

class ZkValueProxyColor;
class ZkValueProxyInteger;
class ZkCrosshairAperturePreview;
class ZkPreferencePage;
class ZkValueEditorSlider;

// Registers its three slider editors and its colour editor with the page, which applies
// them on OK; the composite itself writes nothing.
class ZkValueEditorCrosshair : public ZkValueEditor {
    Q_OBJECT
public:
    // `parent` is the owning page; without one nothing is built.
    explicit ZkValueEditorCrosshair(QWidget* parent = nullptr, ZkValueEditor* dependsOn = nullptr, int indent = 0);
    ~ZkValueEditorCrosshair() override;

    bool updateProxyValue() override;
    // Null without a page.
    ZkCrosshairAperturePreview* getPreview() const { return m_preview; }

private:
    void build(ZkPreferencePage* page);
    ZkValueEditorSlider* addSlider(ZkValueProxyInteger* sizeProxy, ZkPreferencePage* page, const char* previewSlot);

    ZkCrosshairAperturePreview* m_preview;  // owned by the page; null without one
};

class ZkCrosshairAperturePreview : public ZkxUiPreview {
    Q_OBJECT
public:
    // The proxies give the starting values, the sizes' proxies also the ranges; none is
    // owned. The colour is read once: from then on it follows the colour editor.
    ZkCrosshairAperturePreview(ZkValueProxyInteger* crosshairProxy, ZkValueProxyInteger* apertureProxy,
                               ZkValueProxyInteger* pickboxProxy, ZkValueProxyColor* colorProxy,
                               QWidget* parent);

    void draw(QPainter* painter) override;
    // The square a size is drawn in; the crosshair's reaches the frame from length 7 on.
    QRect calculateRect(ZkValueProxyInteger* sizeProxy, int size, bool crosshair) const;
    QRect getRect() const { return rect(); }

public slots:
    // Each takes the value of a slider editor's slider; any other sender only repaints.
    void onCrosshairSizeChanged();
    void onApertureSizeChanged();
    void onPickboxSizeChanged();
    void onCrosshairColorChanged(DWORD newValue);

private:
    void takeSliderValue(int& size);
    void drawCrosshair(QPainter* painter, const QRect& area) const;
    void drawAperture(QPainter* painter, const QRect& box) const;

    int m_crosshairSize;
    int m_apertureSize;
    int m_pickboxSize;
    DWORD m_color;
    ZkValueProxyInteger* m_crosshairProxy;  // not owned
    ZkValueProxyInteger* m_apertureProxy;   // not owned
    ZkValueProxyInteger* m_pickboxProxy;    // not owned
};
