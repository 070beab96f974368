#include "ZkValueEditorCrosshair.h"

#include "ZkValueEditorPreview.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueProxy.h"
#include "ZkValueProxyColor.h"

#include <ZkxUiWidgets.h>

#include <QPainter>

namespace {

// Crosshair lengths above this reach across the whole picture.
constexpr int kLongestDrawnCrosshair = 6;
// The frame left around every shape.
constexpr int kMargin = 10;

QColor fromColorRef(DWORD color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace

ZkCrosshairAperturePreview::ZkCrosshairAperturePreview(ZkValueProxyInteger* crosshairProxy,
                                                       ZkValueProxyInteger* apertureProxy,
                                                       ZkValueProxyInteger* pickboxProxy,
                                                       ZkValueProxyColor* colorProxy, QWidget* parent)
    : ZkxUiPreview(parent), m_crosshairSize(crosshairProxy->getValue()), m_apertureSize(apertureProxy->getValue()),
      m_pickboxSize(pickboxProxy->getValue()), m_color(colorProxy->getValue()), m_crosshairProxy(crosshairProxy),
      m_apertureProxy(apertureProxy), m_pickboxProxy(pickboxProxy)
{
}

QRect ZkCrosshairAperturePreview::calculateRect(ZkValueProxyInteger* sizeProxy, int size, bool crosshair) const
{
    const QRect frame = getRect();
    if (crosshair && m_crosshairSize > kLongestDrawnCrosshair)
        return frame;
    const int c = qMin(qMax(size, sizeProxy->getMinValue()), sizeProxy->getMaxValue());
    const int top = crosshair ? kLongestDrawnCrosshair : sizeProxy->getMaxValue();
    const double divisor = crosshair ? 2.0 * kLongestDrawnCrosshair : 2.0 * sizeProxy->getMaxValue();
    const int d = ZkPreviewDrawing::offset(double(frame.right() - 19) * (top - c), divisor) + kMargin;
    return QRect(QPoint(d, d), QPoint(frame.right() - d, frame.bottom() - d));
}

void ZkCrosshairAperturePreview::draw(QPainter* painter)
{
    ZkPreviewDrawing::fillBackground(painter, getRect());
    drawCrosshair(painter, calculateRect(m_crosshairProxy, m_crosshairSize, true));
    ZkPreviewDrawing::drawOutline(painter, calculateRect(m_pickboxProxy, m_pickboxSize, false),
                                  fromColorRef(m_color), 1);
    drawAperture(painter, calculateRect(m_apertureProxy, m_apertureSize, false));
}

// The lines run through the middle of `area`, across all of it.
void ZkCrosshairAperturePreview::drawCrosshair(QPainter* painter, const QRect& area) const
{
    const QColor color = fromColorRef(m_color);
    const int x = area.left() + (area.right() + 1 - area.left()) / 2;
    const int y = area.top() + (area.bottom() + 1 - area.top()) / 2;
    ZkPreviewDrawing::drawStroke(painter, QPoint(x, area.top()), QPoint(x, area.bottom() + 1), color);
    ZkPreviewDrawing::drawStroke(painter, QPoint(area.left(), y), QPoint(area.right() + 1, y), color);
}

// A third of each side, from every corner of `box`.
void ZkCrosshairAperturePreview::drawAperture(QPainter* painter, const QRect& box) const
{
    const QColor color = fromColorRef(m_color);
    const int w = (box.right() - box.left() + 1) / 3;
    const int h = (box.bottom() - box.top() + 1) / 3;
    const struct {
        QPoint corner;
        int xDirection;
        int yDirection;
    } corners[] = {{box.topLeft(), 1, 1}, {box.topRight(), -1, 1}, {box.bottomRight(), -1, -1},
                   {box.bottomLeft(), 1, -1}};
    for (const auto& corner : corners) {
        ZkPreviewDrawing::drawStroke(painter, corner.corner, corner.corner + QPoint(corner.xDirection * w, 0), color);
        ZkPreviewDrawing::drawStroke(painter, corner.corner, corner.corner + QPoint(0, corner.yDirection * h), color);
    }
}

void ZkCrosshairAperturePreview::onCrosshairSizeChanged() { takeSliderValue(m_crosshairSize); }

void ZkCrosshairAperturePreview::onApertureSizeChanged() { takeSliderValue(m_apertureSize); }

void ZkCrosshairAperturePreview::onPickboxSizeChanged() { takeSliderValue(m_pickboxSize); }

void ZkCrosshairAperturePreview::onCrosshairColorChanged(DWORD newValue)
{
    m_color = newValue;
    update();
}

void ZkCrosshairAperturePreview::takeSliderValue(int& size)
{
    if (const auto* editor = qobject_cast<ZkValueEditorSlider*>(sender()))
        size = editor->getSlider()->value();
    update();
}
