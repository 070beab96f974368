/*
 * Builds the controls for the crosshair length, the object snap aperture, the pickbox and the
 * crosshair colour, beside a live picture of them. The proxies are made first; the preview reads
 * its starting state from them, and then each one goes to an editor registered with the page. From
 * then on the editors' change signals drive the preview, which keeps its own copies of the sizes
 * and the colour, so the picture does not wait for the proxies to be written. Writing is left to
 * the registered editors; the crosshair editor itself writes nothing.
 */
#include "ZkValueEditorCrosshair.h"

#include "ZkPreferencePage.h"
#include "ZkPreferencesUtils.h"
#include "ZkValueEditorColor.h"
#include "ZkValueEditorPreview.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueProxy.h"
#include "ZkValueProxyColor.h"
#include "ZkValueProxyStore.h"

#include <ZkxUiWidgets.h>

#include <QCoreApplication>
#include <QPainter>

namespace {

// Crosshair lengths above this reach across the whole picture.
constexpr int kLongestDrawnCrosshair = 6;
// The frame left around every shape.
constexpr int kMargin = 10;
constexpr int kPreviewSize = 120;
constexpr int kSliderWidth = 190;
constexpr int kStretch = 100;

// The texts are only marked for translation here; translated() looks them up when a proxy is made.
// maxText must not be null, since sizeProxy() reads its first character to tell whether there is a
// text.
struct SizeSetting {
    const char* variable;
    int minimum;
    int maximum;
    const char* caption;
    const char* unit;
    const char* maxText;  // empty: the maximum as a number with the unit
};

const SizeSetting kCrosshairSize = {"CURSORSIZE", 0, 100, QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", "Crosshair lines length"),
                                    QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", "%"),
                                    QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", "full screen")};
const SizeSetting kApertureSize = {"APERTURE", 1, 50, QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", "ObjectSnap aperture size"),
                                   QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", "px"), ""};
const SizeSetting kPickboxSize = {"PICKBOX", 0, 50, QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", "Pickbox size"),
                                  QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", "px"), ""};

struct NamedColor {
    const char* name;
    DWORD color;
};

// The bytes run blue, green, red: Orange, 0x004CE7, is red 231, green 76, blue 0. The colour
// editor compares the current colour with these in all 32 bits and adds an entry for one that is
// not listed.
const NamedColor kCrosshairColors[] = {
    {QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", " Automatic (default)"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", " Cyan"), 0xE7E131},
    {QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", " Orange"), 0x004CE7},
    {QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", " Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("ZkValueEditorCrosshair", " Lime"), 0x00E7C4},
};

// The colour record is written only for a new colour, so an OK without a change leaves
// the host's colours, and the crosshair's contrast rule, alone.
class CrosshairColorProxy : public ZkValueProxyCrosshairColor {
public:
    void setValue(DWORD color) override
    {
        if (color != getValue())
            ZkValueProxyCrosshairColor::setValue(color);
    }
};

// The context must stay the one used in the QT_TRANSLATE_NOOP marks above; under another the
// lookup finds no translation and gives back the source text.
QString translated(const char* text) { return QCoreApplication::translate("ZkValueEditorCrosshair", text); }

ZkValueProxyInteger* sizeProxy(const SizeSetting& setting)
{
    auto* proxy = new ZkValueProxyIntegerSysVar(QString::fromLatin1(setting.variable), setting.minimum, setting.maximum);
    ZkSliderSettings slider;
    slider.flags = ZkSliderSettings::Caption | ZkSliderSettings::ValueLabel | ZkSliderSettings::MinLabel
                   | ZkSliderSettings::MaxLabel;
    slider.caption = translated(setting.caption);
    slider.unit = translated(setting.unit);
    // Only the crosshair has such a text; for the aperture and the pickbox maxText keeps its
    // default.
    if (*setting.maxText)
        slider.maxText = translated(setting.maxText);
    slider.width = kSliderWidth;
    slider.step = 1;
    slider.pageStep = 1;
    proxy->setSliderSettings(slider);
    return proxy;
}

QList<ColorItem> crosshairColors()
{
    QList<ColorItem> items;
    for (const NamedColor& named : kCrosshairColors)
        items.append({translated(named.name), named.color});
    return items;
}

QColor fromColorRef(DWORD color)
{
    // Taken apart by hand because QColor's own constructor from a number expects red in the higher
    // byte: 0x004CE7 would turn from orange to blue.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace

ZkValueEditorCrosshair::ZkValueEditorCrosshair(QWidget* parent, ZkValueEditor* dependsOn, int indent)
    : ZkValueEditor(nullptr, parent, dependsOn, indent), m_preview(nullptr)
{
    // Under a parent of another kind nothing is built: m_preview stays null and getLayout()
    // returns an empty layout.
    if (auto* page = qobject_cast<ZkPreferencePage*>(parent))
        build(page);
}

// Matters for an editor whose layouts were never placed. After build() hLayout belongs to vLayout
// and is deleted with it, not a second time.
ZkValueEditorCrosshair::~ZkValueEditorCrosshair() { deleteUnplacedLayouts(); }

bool ZkValueEditorCrosshair::updateProxyValue() { return true; }

void ZkValueEditorCrosshair::build(ZkPreferencePage* page)
{
    ZkValueProxyInteger* crosshair = sizeProxy(kCrosshairSize);
    ZkValueProxyInteger* aperture = sizeProxy(kApertureSize);
    ZkValueProxyInteger* pickbox = sizeProxy(kPickboxSize);
    auto* color = new CrosshairColorProxy;
    // Must come before the addSlider() calls, which connect to m_preview. It reads the proxies'
    // values at once, so it needs no first signal to show the current settings.
    m_preview = new ZkCrosshairAperturePreview(crosshair, aperture, pickbox, color, page);
    m_preview->setFixedSize(kPreviewSize, kPreviewSize);

    // Registered in this order, so they write in it on OK.
    ZkValueEditorSlider* crosshairSlider = addSlider(crosshair, page, SLOT(onCrosshairSizeChanged()));
    ZkValueEditorSlider* apertureSlider = addSlider(aperture, page, SLOT(onApertureSizeChanged()));
    ZkValueEditorSlider* pickboxSlider = addSlider(pickbox, page, SLOT(onPickboxSizeChanged()));
    auto* colorEditor = page->addValueEditor(new ZkValueEditorColor(color, crosshairColors(), page));
    // The signature picks the signal that carries the colour; the inherited valueChanged() has no
    // argument and could not feed this slot.
    connect(colorEditor, SIGNAL(valueChanged(DWORD)), m_preview, SLOT(onCrosshairColorChanged(DWORD)));
    // 130 pixels cut " Automatic (default)" short in wider fonts; the box keeps that as
    // its least width and grows to its longest name, into the room beside the sliders.
    colorEditor->getComboBox()->setMaximumWidth(QWIDGETSIZE_MAX);

    auto* colorLabel = new ZkxUiLabel(tr("Crosshair color:"));
    // The colour editor hands no proxy to its base and makes no label, so the combo box gets its
    // accessible name from this one.
    attachLabel(colorLabel, colorEditor->getComboBox());
    colorLabel->setFont(zkSmallFont());

    auto* left = new ZkxUiVBoxLayout;
    left->addWidget(m_preview);
    left->addSpacing(5);
    left->addWidget(colorLabel);
    left->addWidget(colorEditor->getComboBox());
    left->addStretch(kStretch);
    auto* right = new ZkxUiVBoxLayout;
    right->addLayout(crosshairSlider->getLayout());
    right->addSpacing(10);
    right->addLayout(apertureSlider->getLayout());
    right->addSpacing(10);
    right->addLayout(pickboxSlider->getLayout());
    right->addSpacing(5);
    hLayout->addLayout(left);
    hLayout->addLayout(right);
    hLayout->addStretch(kStretch);
    vLayout->addLayout(hLayout);
}

// `previewSlot` must come from SLOT() and name a slot of the preview without arguments. The
// connection is checked at run time only, so a misspelt name still compiles.
ZkValueEditorSlider* ZkValueEditorCrosshair::addSlider(ZkValueProxyInteger* sizeProxy, ZkPreferencePage* page,
                                                       const char* previewSlot)
{
    auto* editor = page->addValueEditor(
        new ZkValueEditorSlider(sizeProxy, sizeProxy->getSliderSettings(), page, nullptr, 0));
    connect(editor, SIGNAL(valueChanged()), m_preview, previewSlot);
    return editor;
}

// The values are copied once, here. The three size proxies are also kept, because calculateRect()
// asks them for their limits at every drawing, so they must live as long as the preview is drawn;
// the colour proxy is not needed again.
ZkCrosshairAperturePreview::ZkCrosshairAperturePreview(ZkValueProxyInteger* crosshairProxy,
                                                       ZkValueProxyInteger* apertureProxy,
                                                       ZkValueProxyInteger* pickboxProxy,
                                                       ZkValueProxyColor* colorProxy, QWidget* parent)
    : ZkxUiPreview(parent), m_crosshairSize(crosshairProxy->getValue()), m_apertureSize(apertureProxy->getValue()),
      m_pickboxSize(pickboxProxy->getValue()), m_color(colorProxy->getValue()), m_crosshairProxy(crosshairProxy),
      m_apertureProxy(apertureProxy), m_pickboxProxy(pickboxProxy)
{
    setAccessibleName(tr("Crosshair preview"));
    setAccessibleDescription(tr("The crosshair lines, the pickbox and the object snap aperture at the chosen "
                                "sizes, in the crosshair color"));
}

// Turns a size into a box that grows with it, by working out the inset `d` from the frame's edges.
// With frame.right() 119 and a pickbox of 25 in 0 to 50, offset() gets 100 * (50 - 25) = 2500 and
// the divisor 100. At the largest size the first number is 0. `d` counts from 0, so the box is
// centred in a square frame that begins at 0, 0.
QRect ZkCrosshairAperturePreview::calculateRect(ZkValueProxyInteger* sizeProxy, int size, bool crosshair) const
{
    const QRect frame = getRect();
    // Lengths of 7 and of 100 therefore look the same, and neither leaves a margin.
    if (crosshair && m_crosshairSize > kLongestDrawnCrosshair)
        return frame;
    // A stored value outside the limits is drawn as the nearest limit, which keeps `top - c` from
    // going below 0.
    const int c = qMin(qMax(size, sizeProxy->getMinValue()), sizeProxy->getMaxValue());
    const int top = crosshair ? kLongestDrawnCrosshair : sizeProxy->getMaxValue();
    const double divisor = crosshair ? 2.0 * kLongestDrawnCrosshair : 2.0 * sizeProxy->getMaxValue();
    const int d = ZkPreviewDrawing::offset(double(frame.right() - 19) * (top - c), divisor) + kMargin;
    return QRect(QPoint(d, d), QPoint(frame.right() - d, frame.bottom() - d));
}

void ZkCrosshairAperturePreview::draw(QPainter* painter)
{
    // The background has to come first, as it would cover the shapes; the pickbox and the aperture
    // are drawn over the crosshair lines.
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
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the full width:
    // from 0 to 119 the middle is 0 + 120 / 2 = 60.
    const int x = area.left() + (area.right() + 1 - area.left()) / 2;
    const int y = area.top() + (area.bottom() + 1 - area.top()) / 2;
    ZkPreviewDrawing::drawStroke(painter, QPoint(x, area.top()), QPoint(x, area.bottom() + 1), color);
    ZkPreviewDrawing::drawStroke(painter, QPoint(area.left(), y), QPoint(area.right() + 1, y), color);
}

// A third of each side, from every corner of `box`.
void ZkCrosshairAperturePreview::drawAperture(QPainter* painter, const QRect& box) const
{
    const QColor color = fromColorRef(m_color);
    // Whole-number division drops the rest: a box from 10 to 109 is 100 wide and gets strokes of
    // 33, which leaves a gap in the middle of each side.
    const int w = (box.right() - box.left() + 1) / 3;
    const int h = (box.bottom() - box.top() + 1) / 3;
    const struct {
        QPoint corner;
        int xDirection;
        int yDirection;
    } corners[] = {{box.topLeft(), 1, 1}, {box.topRight(), -1, 1}, {box.bottomRight(), -1, -1},
                   {box.bottomLeft(), 1, -1}};
    // The directions point inwards, so from the top right corner one stroke runs left and the
    // other down.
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

// The slider editor's signal carries no value, so the value is read from the slider of the editor
// that sent it. This works only while a slot is answering a signal; called directly, or by another
// kind of sender, it leaves `size` as it was and just repaints.
void ZkCrosshairAperturePreview::takeSliderValue(int& size)
{
    if (const auto* editor = qobject_cast<ZkValueEditorSlider*>(sender()))
        size = editor->getSlider()->value();
    update();
}
