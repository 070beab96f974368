/*
 * Builds the tooltip block of a preference page: a size slider and a transparency slider under two
 * painted previews, one for model space and one for paper space. The constructor makes one integer
 * proxy per setting, lets both previews read their starting values from them, then hands each
 * proxy to a slider editor registered with the page. From then on a slider move reaches the
 * previews through valueChanged, and each preview reads the slider, keeps the number and repaints.
 * Colours take another path: they are fetched from the host at each paint, so a theme change needs
 * only a repaint.
 */
#include "ZkValueEditorTooltip.h"

#include "ZkPreferencePage.h"
#include "ZkValueEditorInterface.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueProxyStore.h"

#include <ZkxUiWidgets.h>
#include <zkcolors.h>

#include <QPainter>
#include <algorithm>

namespace {

const QColor qBlockColor(0, 0, 0);
const QColor qGrayColor(205, 205, 205);
const QColor qFrameColor(146, 146, 146);
const QColor qSelColor(10, 36, 106);

constexpr int kPreviewWidth = 150;
constexpr int kPreviewHeight = 60;
constexpr int kSliderWidth = 150;
// The setting is an offset, not a point size: with kPointsOverSize added, -3 to 6 becomes a font
// of 7 to 16 points.
constexpr int kMinSize = -3;
constexpr int kMaxSize = 6;
constexpr int kPointsOverSize = 10;
constexpr int kFieldPadding = 8;
constexpr int kFieldGap = 4;
constexpr int kStretch = 100;

// The colours one preview draws with, taken from the host's colour record.
struct TooltipColors {
    DWORD background;
    DWORD fieldBackground;  // the first field
    DWORD valueColor;       // the first field's text, the second field's background
    DWORD textColor;        // the second field's text
};

TooltipColors tooltipColors(ZkTooltipPreview::TooltipType type)
{
    // Only the current record is read; the other two are there because the call fills three.
    ZkColorSettings current{}, defaults{}, previous{};
    zkedGetCurrentColorsEx2(&current, &defaults, &previous);
    const bool model = type == ZkTooltipPreview::Model;
    return {model ? current.dwGfxModelBkColor : current.dwGfxLayoutBkColor, current.dwToolTipFieldBkColor,
            model ? current.dwModelToolTipBkColor : current.dwLayoutToolTipBkColor,
            model ? current.dwModelToolTipTextColor : current.dwLayoutToolTipTextColor};
}

// Rectangles here have inclusive corners; a one-pixel outline covers exactly their edge pixels.
void outline(QPainter* painter, const QRect& rect) { painter->drawRect(rect.adjusted(0, 0, -1, -1)); }

// Outlines a filled field and centres its text in it.
void finishField(QPainter* painter, const QRect& field, const QColor& frame, const QString& text,
                 const QColor& textColor)
{
    // The frame is passed without alpha by draw, so it stays solid while fill and text fade with
    // the transparency.
    painter->setPen(frame);
    outline(painter, field);
    painter->setPen(textColor);
    painter->drawText(field, Qt::AlignCenter, text);
}

ZkValueProxyInteger* sliderProxy(const QString& variable, int minimum, int maximum, const QString& caption,
                                 const QString& unit)
{
    // The slider editor that receives this proxy deletes it in its destructor, so each proxy must
    // go to exactly one editor.
    auto* proxy = new ZkValueProxyIntegerSysVar(variable, minimum, maximum);
    ZkSliderSettings settings;
    settings.flags = ZkSliderSettings::Caption | ZkSliderSettings::ValueLabel | ZkSliderSettings::MinLabel
                     | ZkSliderSettings::MaxLabel;
    settings.caption = caption;
    settings.unit = unit;
    settings.width = kSliderWidth;
    // With step 1 the slider's rounding changes nothing, since no integer leaves a remainder.
    settings.step = 1;
    // The slider editor replaces this with the proxy's own step, at least 1: the span 0 to 100
    // gives 100 / 50 = 2, the span -3 to 6 gives 0 and so 1.
    settings.pageStep = 1;
    proxy->setSliderSettings(settings);
    return proxy;
}

// A host value beyond the slider's range shows, and is written on OK, as the limit the
// slider stops at; the preview starts from that same value.
int valueAsShown(const ZkValueProxyInteger* proxy)
{
    // A host size of 9 starts the preview at 6. std::clamp needs the minimum not to exceed the
    // maximum, which both ranges used here keep.
    return std::clamp(proxy->getValue(), proxy->getMinValue(), proxy->getMaxValue());
}

// valueChanged carries no number, so the value is fetched from the sender. A slot called directly
// has no sender; the cast then gives null and the preview keeps the value it had.
int sliderValue(QObject* sender, int fallback)
{
    const auto* editor = qobject_cast<ZkValueEditorSlider*>(sender);
    return editor ? editor->getSlider()->value() : fallback;
}

} // namespace

QColor toQColor(unsigned int color, int alpha)
{
    // The low byte is red: 0x00C08040 gives red 64, green 128 and blue 192. The top byte is
    // ignored.
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF), alpha);
}

ZkTooltipPreview::ZkTooltipPreview(ZkValueProxyInteger* sizeProxy, ZkValueProxyInteger* transparencyProxy,
                                   TooltipType type, QWidget* parent)
    : ZkxUiPreview(parent), m_size(valueAsShown(sizeProxy)), m_transparency(valueAsShown(transparencyProxy)),
      m_type(type)
{
    // Named as the caption it draws.
    const bool model = type == Model;
    setAccessibleName(model ? tr("Modelspace") : tr("Paperspace"));
    setAccessibleDescription(
        model ? tr("A drawing-area tooltip in the chosen size and transparency, on the model space background")
              : tr("A drawing-area tooltip in the chosen size and transparency, on the paper space background"));
}

void ZkTooltipPreview::onSizeValueChanged()
{
    // The slider editor rounds onto its step before it emits, so the value read here is already
    // the final one.
    m_size = sliderValue(sender(), m_size);
    update();
}

void ZkTooltipPreview::onTransparencyValueChanged()
{
    m_transparency = sliderValue(sender(), m_transparency);
    update();
}

// Nothing is cached to refresh: the repaint this schedules makes draw fetch the colours again.
void ZkTooltipPreview::onBkColorChanged() { update(); }

// At 96 dpi the largest fields outgrow 150 pixels, and a cut-off tooltip is no preview. The
// second field starts past the centre, so each half holds a field, the gap and a pixel.
QSize ZkTooltipPreview::sizeHint() const
{
    // Measured at 16 points whatever the current size, so the hint does not change while the
    // slider moves.
    QFont font = this->font();
    font.setPointSize(kMaxSize + kPointsOverSize);
    const int fieldWidth = QFontMetrics(font).boundingRect(QObject::tr("< 4.65")).width() - 1 + kFieldPadding;
    // With a field width of 70 the hint is 150: draw then puts the fields at 5 to 74 and 79 to
    // 148, inside the last pixel 149. The height of 0 gives way to the minimum height.
    return QSize(2 * (fieldWidth + kFieldGap + 1), 0).expandedTo(minimumSize());
}

void ZkTooltipPreview::draw(QPainter* painter)
{
    const bool model = m_type == Model;
    const TooltipColors colors = tooltipColors(m_type);
    // These are the last pixel's coordinates, not sizes, because a QRect made from two points
    // includes both corners: a width of 150 fills 0 to 149.
    const int w = width() - 1;
    const int h = height() - 1;
    painter->fillRect(QRect(QPoint(0, 0), QPoint(w, h)), toQColor(colors.background, 255));

    // The caption, with a shadow, along the bottom edge.
    const QString caption = model ? tr("Modelspace") : tr("Paperspace");
    // The caption is measured and drawn before the font is enlarged below, so it keeps its size
    // whatever the setting.
    const QRect br = painter->fontMetrics().boundingRect(caption);
    const int lh = br.height();
    const int x = (w - (br.width() - 1)) / 2;
    const int y = h - lh / 2 + 1;
    // The shadow goes first and the text over it, one pixel up and left; the two colours swap
    // between the model and paper backgrounds.
    painter->setPen(model ? qBlockColor : qGrayColor);
    painter->drawText(x, y, caption);
    painter->setPen(model ? qGrayColor : qBlockColor);
    painter->drawText(x - 1, y - 1, caption);

    // Two fields side by side, centred over the caption, in the tooltip's own size.
    const int cx = (w + 1) / 2;
    const int cy = (h - lh + 1) / 2;
    QFont font = painter->font();
    font.setPointSize(m_size + kPointsOverSize);
    painter->setFont(font);
    const QString second = QObject::tr("< 4.65");
    const QRect br2 = painter->fontMetrics().boundingRect(second);
    const int bw = br2.width() - 1;
    const int bh = br2.height() - 1;
    // Transparency 0 gives alpha 255, 50 gives 152 and 100 gives 50, so even the highest setting
    // leaves the tooltip faintly visible.
    const int alpha = int(m_transparency * -2.05 + 255.0);
    const int top = cy - (bh + 4) / 2 - 4;
    // Both corners count, so a field is bh + 8 pixels high: with bh 19 and top 7, bottom is 33 and
    // the height 27.
    const int bottom = top + bh + 7;
    const int bwx = bw + kFieldPadding;
    const QRect first(QPoint(cx - bwx, top), QPoint(cx - 1, bottom));
    const QRect next(QPoint(cx + kFieldGap, top), QPoint(cx + bwx + kFieldGap - 1, bottom));
    const QColor frame = model ? qBlockColor : qFrameColor;

    painter->fillRect(first, toQColor(colors.fieldBackground, alpha));
    QColor selection = qSelColor;
    selection.setAlpha(alpha);
    // The mark of selected text, inset from the field's edges. It is blended over the field's
    // fill, so it must come after that fill and before the text.
    painter->fillRect(QRect(first.topLeft() + QPoint(6, 3), first.bottomRight() - QPoint(6, 3)), selection);
    finishField(painter, first, frame, QObject::tr("2.34"), toQColor(colors.valueColor, alpha));
    painter->fillRect(next, toQColor(colors.valueColor, alpha));
    finishField(painter, next, frame, second, toQColor(colors.textColor, alpha));
}

ZkValueEditorTooltip::ZkValueEditorTooltip(QWidget* parent, ZkValueEditor* dependsOn, int indent)
    : ZkValueEditor(nullptr, parent, dependsOn, indent), m_modelPreview(nullptr), m_paperPreview(nullptr)
{
    // Without a page both previews stay null, which the methods below have to allow for.
    auto* page = qobject_cast<ZkPreferencePage*>(parent);
    if (!page)
        return;
    ZkValueProxyInteger* size = sliderProxy(QStringLiteral("TOOLTIPSIZE"), kMinSize, kMaxSize, tr("Size"), tr("pt"));
    ZkValueProxyInteger* transparency =
        sliderProxy(QStringLiteral("TOOLTIPTRANSPARENCY"), 0, 100, tr("Transparency"), tr("%"));
    // The previews only read the proxies, so this must come before the slider editors take them
    // over.
    m_modelPreview = new ZkTooltipPreview(size, transparency, ZkTooltipPreview::Model, parent);
    m_paperPreview = new ZkTooltipPreview(size, transparency, ZkTooltipPreview::Paper, parent);
    for (ZkTooltipPreview* preview : {m_modelPreview, m_paperPreview})
        preview->setMinimumSize(kPreviewWidth, kPreviewHeight);

    auto* sizeSlider = page->addValueEditor(new ZkValueEditorSlider(size, size->getSliderSettings(), parent));
    auto* transparencySlider =
        page->addValueEditor(new ZkValueEditorSlider(transparency, transparency->getSliderSettings(), parent));
    for (ZkTooltipPreview* preview : {m_modelPreview, m_paperPreview}) {
        // Connected after the sliders have taken their starting values; the previews already hold
        // the same clamped values and miss nothing.
        connect(sizeSlider, SIGNAL(valueChanged()), preview, SLOT(onSizeValueChanged()));
        connect(transparencySlider, SIGNAL(valueChanged()), preview, SLOT(onTransparencyValueChanged()));
    }

    auto* previews = new ZkxUiHBoxLayout;
    previews->setContentsMargins(10, 20, 10, 15);
    previews->addWidget(m_modelPreview);
    previews->addSpacing(5);
    previews->addStretch(kStretch);
    previews->addWidget(m_paperPreview);
    previews->addStretch(kStretch);
    // The first getLayout call builds the slider's labels and layout, so changes to the slider's
    // range or texts belong before it.
    hLayout->addLayout(sizeSlider->getLayout());
    hLayout->addLayout(transparencySlider->getLayout());
    vLayout->addLayout(previews);
    vLayout->addLayout(hLayout);
    // A null dependsOn is accepted here, as the cast inside then yields null.
    connectForDependanceUpdate(dependsOn);
}

// Built without a page, the editor never had its layouts placed.
ZkValueEditorTooltip::~ZkValueEditorTooltip() { deleteUnplacedLayouts(); }

bool ZkValueEditorTooltip::updateProxyValue() { return true; }

// A partially checked state disables the previews too. The sliders are not touched here.
void ZkValueEditorTooltip::onStateChanged(int state)
{
    for (ZkTooltipPreview* preview : {m_modelPreview, m_paperPreview})
        if (preview)
            preview->setEnabled(state == Qt::Checked);
}

void ZkValueEditorTooltip::connectForDependanceUpdate(ZkValueEditor* editor)
{
    // An editor of another kind is ignored. Both previews are created together, so testing one for
    // null covers both.
    auto* themes = qobject_cast<ZkValueEditorThemes*>(editor);
    if (!themes || !m_modelPreview)
        return;
    connect(themes->getModelComboBox(), SIGNAL(currentIndexChanged(int)), m_modelPreview, SLOT(onBkColorChanged()));
    connect(themes->getLayoutComboBox(), SIGNAL(currentIndexChanged(int)), m_paperPreview, SLOT(onBkColorChanged()));
}
