// Size settings edited with a slider beside a small picture of the grip or marker they size.
#pragma once

#include "ZkValueEditor.h"

#include <ZkxUiDialog.h>

#include <QRect>

class QColor;
class QPainter;
class ZkValueProxyInteger;
class ZkxUiSlider;

// The previews' drawing, pixel for pixel: rectangles have inclusive corners, and every
// shape stays on the pixels it names whatever the pen would round to.
namespace ZkPreviewDrawing {
// The dark drawing-area colour every preview is painted on.
void fillBackground(QPainter* painter, const QRect& area);
// An outline `width` pixels wide inside `rect`; nothing for a rectangle without area.
void drawOutline(QPainter* painter, const QRect& rect, const QColor& color, int width);
// A horizontal or vertical stroke from `from` up to, not including, `to`, so a stroke of
// length n covers n pixels and one of length 0 none.
void drawStroke(QPainter* painter, const QPoint& from, const QPoint& to, const QColor& color);
// Rounds the share of the picture a shape is moved inward by; 0 for an empty range.
int offset(double numerator, double divisor);
} // namespace ZkPreviewDrawing

// Hands its proxy to the slider editor it registers with the page, which deletes it.
class ZkValueEditorPreview : public ZkValueEditor {
    Q_OBJECT
public:
    // `parent` is the owning page; without one nothing is built.
    ZkValueEditorPreview(ZkValueProxy* proxy, ZkxUiPreview* preview, QWidget* parent,
                         ZkValueEditor* dependsOn = nullptr, int indent = 0);
    ~ZkValueEditorPreview() override;

    ZkxUiSlider* getSlider() const { return m_slider; }
    ZkValueProxy* value() const { return proxy; }

    bool updateProxyValue() override;

private slots:
    void onSliderChange(int increm);
    void onStateChanged(int state) override;

private:
    void build(ZkValueProxyInteger* sizeProxy, QWidget* page);

    ZkxUiPreview* m_preview;  // owned by the page
    ZkxUiSlider* m_slider;    // owned by the page; null without a page
};

// A preview of one size, bounded by the range of its proxy.
class ZkBasePreview : public ZkxUiPreview {
    Q_OBJECT
public:
    ZkBasePreview(ZkValueProxyInteger* proxy, QWidget* parent);

    virtual QRect calculateRect();

public slots:
    // Takes the size from a preview editor's slider; any other sender only repaints.
    void onSizeValueChanged();

protected:
    QRect getRect() const { return rect(); }
    void drawBackground(QPainter* painter);
    int clampedSize() const;

    int m_size;
    ZkValueProxyInteger* m_proxy;  // not owned
};

// The grip size is the half-width of the grip in pixels.
class ZkGripSizePreview : public ZkBasePreview {
    Q_OBJECT
public:
    ZkGripSizePreview(ZkValueProxyInteger* proxy, QWidget* parent);

    void draw(QPainter* painter) override;
    QRect calculateRect() override;
};

class ZkAutosnapMarkerSizePreview : public ZkBasePreview {
    Q_OBJECT
public:
    ZkAutosnapMarkerSizePreview(ZkValueProxyInteger* proxy, QWidget* parent);

    void draw(QPainter* painter) override;
    QRect calculateRect() override;
};
