/*
 * Ties a size setting to a slider and a small picture drawn at that size. ZkValueEditorPreview has
 * the page create the slider editor, lays it out beside the picture and turns slider moves into
 * its own valueChanged signal. A preview that receives this signal reads the new size back from
 * the sender's slider and repaints. Painting asks calculateRect for a square centred in the
 * picture, which each preview class derives from the size in its own way, and fills it with the
 * ZkPreviewDrawing helpers.
 */
#include "ZkValueEditorPreview.h"

#include "ZkPreferencePage.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueProxy.h"

#include <ZkxUiWidgets.h>

#include <QPainter>

namespace {

// Twice kWholeGrip, which is what makes one step of grip size one pixel on each side; change the
// two together.
constexpr int kPreviewSize = 70;
constexpr int kStretch = 100;
// Grips of this half-width or more fill the whole picture.
constexpr int kWholeGrip = 35;
const QColor kBackground(33, 41, 49);
const QColor kGripFill(0, 123, 255);
const QColor kGripOutline(49, 49, 49);
const QColor kMarker(0, 165, 0);
constexpr int kMarkerPenWidth = 2;

// The rectangle moved inward by `inset` from the picture's frame, corners inclusive.
QRect inset(const QRect& frame, int inset)
{
    // Both corners belong to the rectangle: a frame of 0 to 69 with inset 5 gives 5 to 64, which
    // is 60 pixels.
    return QRect(QPoint(frame.left() + inset, frame.top() + inset),
                 QPoint(frame.right() - inset, frame.bottom() - inset));
}

} // namespace

namespace ZkPreviewDrawing {

void fillBackground(QPainter* painter, const QRect& area) { painter->fillRect(area, kBackground); }

void drawOutline(QPainter* painter, const QRect& rect, const QColor& color, int width)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Keeps the bars inside a rectangle thinner than the outline: one pixel across with width 2 is
    // painted one pixel wide.
    const int across = qMin(width, rect.width());
    const int down = qMin(width, rect.height());
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), down), color);
    // bottom() is the last row inside, hence the + 1: with rows 15 to 54 and width 2 the bar
    // covers 53 and 54.
    painter->fillRect(QRect(rect.left(), rect.bottom() - down + 1, rect.width(), down), color);
    painter->fillRect(QRect(rect.left(), rect.top(), across, rect.height()), color);
    painter->fillRect(QRect(rect.right() - across + 1, rect.top(), across, rect.height()), color);
}

void drawStroke(QPainter* painter, const QPoint& from, const QPoint& to, const QColor& color)
{
    // Without this, a stroke of length 0 would still paint one pixel.
    if (from == to)
        return;
    // The last pixel before `to`, one step back along the stroke.
    const QPoint back(to.x() == from.x() ? 0 : (to.x() > from.x() ? 1 : -1),
                      to.y() == from.y() ? 0 : (to.y() > from.y() ? 1 : -1));
    const QPoint last = to - back;
    // The corners are sorted because a stroke may run left or up. From x 14 to x 10 the last pixel
    // is 11, so 11 to 14 are filled, four pixels as in the other direction.
    painter->fillRect(QRect(QPoint(qMin(from.x(), last.x()), qMin(from.y(), last.y())),
                            QPoint(qMax(from.x(), last.x()), qMax(from.y(), last.y()))),
                      color);
}

// Adding 0.5 before the cut to int rounds halves up for the non-negative shares expected here:
// 24.5 becomes 25.
int offset(double numerator, double divisor)
{
    return divisor > 0 ? int(numerator / divisor + 0.5) : 0;
}

} // namespace ZkPreviewDrawing

// Needs both a parent and an integer proxy to build; otherwise m_slider stays null, which the
// methods below allow for. When it does build, `preview` must not be null.
ZkValueEditorPreview::ZkValueEditorPreview(ZkValueProxy* proxy, ZkxUiPreview* preview, QWidget* parent,
                                           ZkValueEditor* dependsOn, int indent)
    : ZkValueEditor(proxy, preview, dependsOn, indent), m_preview(preview), m_slider(nullptr)
{
    auto* sizeProxy = proxyAs<ZkValueProxyInteger>();
    if (parent && sizeProxy)
        build(sizeProxy, parent);
}

// After build the proxy belongs to the slider editor, so deleting it here as well would free it
// twice.
ZkValueEditorPreview::~ZkValueEditorPreview() { deleteUnplacedLayouts(); }

void ZkValueEditorPreview::build(ZkValueProxyInteger* sizeProxy, QWidget* parent)
{
    auto* page = qobject_cast<ZkPreferencePage*>(parent);
    if (!page)
        return;
    // The slider editor sets its slider from the proxy: range, page step and value.
    auto* sliderEditor = page->addValueEditor(
        new ZkValueEditorSlider(proxy, sizeProxy->getSliderSettings(), parent, nullptr, 0));
    m_slider = sliderEditor->getSlider();
    // The labels are tied to the slider, so it has to exist first. The title enters vLayout before
    // the row does and so stands above it.
    addLabel(vLayout, proxy->getTitle(), m_slider, parent);
    addLabel(hLayout, proxy->getPrefix(), m_slider, parent);

    m_preview->setFixedSize(kPreviewSize, kPreviewSize);
    hLayout->addSpacing(5);
    hLayout->addWidget(m_preview);
    hLayout->addSpacing(10);
    addLabel(hLayout, proxy->getPostfix(), m_slider, parent);
    // Connected after the slider has its starting value, so that value is not reported as a
    // change.
    connect(m_slider, SIGNAL(valueChanged(int)), this, SLOT(onSliderChange(int)));

    // The slider sits at the bottom, level with the bottom of the picture.
    auto* column = new ZkxUiVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(kStretch);
    column->addLayout(sliderEditor->getLayout());
    hLayout->addLayout(column);
    hLayout->addStretch(kStretch);
    vLayout->addLayout(hLayout);
}

bool ZkValueEditorPreview::updateProxyValue()
{
    auto* sizeProxy = proxyAs<ZkValueProxyInteger>();
    if (sizeProxy && m_slider)
        sizeProxy->setValue(m_slider->value());
    return true;
}

// The number is dropped; receivers fetch it through getSlider, as onSizeValueChanged does.
void ZkValueEditorPreview::onSliderChange(int) { emit valueChanged(); }

void ZkValueEditorPreview::onStateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    if (m_preview)
        m_preview->setEnabled(enabled);
    if (m_slider)
        m_slider->setEnabled(enabled);
}

ZkBasePreview::ZkBasePreview(ZkValueProxyInteger* proxy, QWidget* parent)
    : ZkxUiPreview(parent), m_size(proxy->getValue()), m_proxy(proxy)
{
}

// The larger the size, the smaller the inset. In a 70-pixel picture with limits 1 to 10, size 10
// gives 1 * 60 / 20 = 3, plus 5, so the square spans 8 to 61. Size 2 gives 27 plus 5 and spans 32
// to 37; at size 1 the inset is 35 and no area is left.
QRect ZkBasePreview::calculateRect()
{
    const int c = clampedSize();
    const QRect frame = getRect();
    const int range = m_proxy->getMaxValue() - m_proxy->getMinValue() + 1;
    const int d = ZkPreviewDrawing::offset(double(m_proxy->getMaxValue() - c + 1) * (frame.right() - 9),
                                           2.0 * range);
    return inset(frame, d + 5);
}

void ZkBasePreview::onSizeValueChanged()
{
    // The sender must be the preview editor, not its slider: a slider connected directly fails the
    // cast and its value is not taken.
    if (const auto* editor = qobject_cast<ZkValueEditorPreview*>(sender()); editor && editor->getSlider())
        m_size = editor->getSlider()->value();
    update();
}

void ZkBasePreview::drawBackground(QPainter* painter) { ZkPreviewDrawing::fillBackground(painter, getRect()); }

// Bounds the size for drawing only; m_size keeps what the proxy or slider gave.
int ZkBasePreview::clampedSize() const
{
    return qMin(qMax(m_size, m_proxy->getMinValue()), m_proxy->getMaxValue());
}

ZkGripSizePreview::ZkGripSizePreview(ZkValueProxyInteger* proxy, QWidget* parent) : ZkBasePreview(proxy, parent)
{
    setAccessibleName(tr("Grip preview"));
    setAccessibleDescription(tr("A grip at the chosen grip size"));
}

void ZkGripSizePreview::draw(QPainter* painter)
{
    drawBackground(painter);
    const QRect grip = calculateRect();
    painter->fillRect(grip, kGripFill);
    // Drawn after the fill and inside the same square, so the outline stays visible and does not
    // enlarge the grip.
    ZkPreviewDrawing::drawOutline(painter, grip, kGripOutline, 1);
}

QRect ZkGripSizePreview::calculateRect()
{
    const QRect frame = getRect();
    if (m_size >= kWholeGrip)
        return frame;
    // The upper bound matters when the proxy's minimum is above 35, where the inset would turn
    // negative. In a 70-pixel picture the inset is 35 - c: size 5 gives 30, a square from 30 to
    // 39, twice 5 pixels wide.
    const int c = qMin(qMax(m_size, m_proxy->getMinValue()), kWholeGrip);
    return inset(frame, ZkPreviewDrawing::offset(double(kWholeGrip - c) * frame.width(), 2.0 * kWholeGrip));
}

ZkAutosnapMarkerSizePreview::ZkAutosnapMarkerSizePreview(ZkValueProxyInteger* proxy, QWidget* parent)
    : ZkBasePreview(proxy, parent)
{
    setAccessibleName(tr("Marker preview"));
    setAccessibleDescription(tr("An autosnap marker at the chosen marker size"));
}

void ZkAutosnapMarkerSizePreview::draw(QPainter* painter)
{
    drawBackground(painter);
    ZkPreviewDrawing::drawOutline(painter, calculateRect(), kMarker, kMarkerPenWidth);
}

// The side grows in proportion to size over maximum, up to 40 pixels in a 70-pixel picture. With
// maximum 20, size 20 gives inset 15 and spans 15 to 54; size 10 gives 10 * 40 / 40 = 10, plus 15,
// and spans 25 to 44. The fixed 15 keeps a margin around the largest marker.
QRect ZkAutosnapMarkerSizePreview::calculateRect()
{
    const int c = clampedSize();
    const QRect frame = getRect();
    const int max = m_proxy->getMaxValue();
    return inset(frame, ZkPreviewDrawing::offset(double(max - c) * (frame.right() - 29), 2.0 * max) + 15);
}
