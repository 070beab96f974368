#include "ZkDrawingArea.h"

#include "ZkSysVar.h"

#include <zkcolors.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

// The sample drawing in fractions of the view, so that it follows the window size.
const QRectF kSampleFrame(0.12, 0.15, 0.5, 0.6);
const QLineF kSampleLines[] = {
    {0.12, 0.75, 0.62, 0.15},
    {0.12, 0.45, 0.62, 0.45},
    {0.37, 0.15, 0.37, 0.75},
    {0.70, 0.20, 0.88, 0.20},
    {0.70, 0.20, 0.79, 0.65},
    {0.88, 0.20, 0.79, 0.65},
};
const QColor kSampleColor(0x80, 0x80, 0x80);

QColor fromColorRef(DWORD color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ZkColorSettings currentColors()
{
    ZkColorSettings colors{};
    zkedGetCurrentColors(&colors);
    return colors;
}

// Out-of-range values would make the crosshair vanish or cover the view with boxes.
int boundedSysVar(const QString& name, int low, int high)
{
    const std::optional<ZkSysVar> var = ZkSysVar::read(name);
    return var ? qBound(low, var->value().toInt(), high) : low;
}

QRect squareAround(const QPoint& centre, int halfSize)
{
    return QRect(centre.x() - halfSize, centre.y() - halfSize, 2 * halfSize, 2 * halfSize);
}

} // namespace

ZkDrawingArea::ZkDrawingArea(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The crosshair is the cursor in model space.
    setCursor(Qt::BlankCursor);
}

QSize ZkDrawingArea::sizeHint() const { return QSize(800, 500); }

void ZkDrawingArea::paintEvent(QPaintEvent*)
{
    const ZkColorSettings colors = currentColors();
    QPainter painter(this);
    painter.fillRect(rect(), fromColorRef(colors.dwGfxModelBkColor));
    paintSampleDrawing(painter);
    paintCrosshair(painter, fromColorRef(colors.dwModelCrossHairColor));
}

void ZkDrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    m_mouseSeen = true;
    update();
}

void ZkDrawingArea::paintSampleDrawing(QPainter& painter) const
{
    painter.save();
    painter.scale(width(), height());
    QPen pen(kSampleColor);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(kSampleFrame);
    for (const QLineF& line : kSampleLines)
        painter.drawLine(line);
    painter.restore();
}

// Each arm is CURSORSIZE percent of the view, so 100 reaches across the whole view
// wherever the crosshair is.
void ZkDrawingArea::paintCrosshair(QPainter& painter, const QColor& color) const
{
    const QPoint centre = crosshairCentre();
    const int size = boundedSysVar(QStringLiteral("CURSORSIZE"), 0, 100);
    const int armX = width() * size / 100;
    const int armY = height() * size / 100;
    painter.setPen(QPen(color, 0));
    painter.drawLine(centre.x() - armX, centre.y(), centre.x() + armX, centre.y());
    painter.drawLine(centre.x(), centre.y() - armY, centre.x(), centre.y() + armY);
    const int pickBox = boundedSysVar(QStringLiteral("PICKBOX"), 0, 50);
    if (pickBox > 0)
        painter.drawRect(squareAround(centre, pickBox));
    paintAperture(painter, squareAround(centre, boundedSysVar(QStringLiteral("APERTURE"), 1, 50)));
}

// The object snap aperture shows as its four corners, a third of each side long, as the
// preferences picture draws it.
void ZkDrawingArea::paintAperture(QPainter& painter, const QRect& box) const
{
    const int w = box.width() / 3;
    const int h = box.height() / 3;
    const QPoint corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (const QPoint& corner : corners) {
        const int towardsX = corner.x() == box.left() ? w : -w;
        const int towardsY = corner.y() == box.top() ? h : -h;
        painter.drawLine(corner, corner + QPoint(towardsX, 0));
        painter.drawLine(corner, corner + QPoint(0, towardsY));
    }
}

QPoint ZkDrawingArea::crosshairCentre() const { return m_mouseSeen ? m_mouse : rect().center(); }
