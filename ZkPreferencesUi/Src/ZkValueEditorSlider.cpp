#include "ZkValueEditorSlider.h"

#include "ZkPreferencesUtils.h"

#include <ZkxUiWidgets.h>

#include <QFontMetrics>
#include <QGridLayout>
#include <QIntValidator>
#include <algorithm>

namespace {

constexpr int kDefaultWidth = 135;
constexpr int kEditWidth = 50;
constexpr int kEditHeight = 15;
constexpr int kStretch = 100;
constexpr int kTickSections = 9;


bool hasFlag(const ZkSliderSettings& settings, ZkSliderSettings::Flag flag) { return settings.flags & flag; }

// The layouts below are only grouping: no margins or spacing of their own.
template <class Layout>
Layout* tightLayout()
{
    auto* layout = new Layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The rows of the characters' ink. Taken character by character, it needs no shaping of the
// whole text, which would cost more than the label itself; only a character outside the basic
// plane, which a QChar cannot hold, sends the text through the shaper.
QRect inkOf(const QFontMetrics& metrics, const QString& text)
{
    QRect ink;
    for (const QChar c : text) {
        if (c.isSurrogate())
            return metrics.tightBoundingRect(text);
        ink |= metrics.boundingRect(c);
    }
    return ink;
}

// A label is as tall as its font's line, and the tight rows here give it no more; but the
// accent of a capital ("Ö") reaches above the line. A text that goes beyond it gets the pixels
// it needs as margins, so that nothing of it is cut off and other texts keep their place.
ZkxUiLabel* smallLabel(const QString& text, QWidget* parent)
{
    auto* label = new ZkxUiLabel(text, parent);
    label->setFont(zkSmallFont());
    const QFontMetrics metrics(label->font());
    const QRect ink = inkOf(metrics, text);
    label->setContentsMargins(0, std::max(0, -ink.top() - metrics.ascent()), 0,
                              std::max(0, ink.bottom() + 1 - metrics.descent()));
    return label;
}

// Leaving the edit box with a number beyond a limit makes it that limit; with a decimal or no
// number at all the box shows the slider's value again. The box never shows what OK would not write.
class SliderValueValidator : public QIntValidator {
public:
    explicit SliderValueValidator(const QSlider* slider, QObject* parent)
        : QIntValidator(slider->minimum(), slider->maximum(), parent), m_slider(slider)
    {
    }

    State validate(QString& input, int&) const override { return typedInput().validate(input); }

    void fixup(QString& input) const override
    {
        input = ZkIntegerInput::textOf(typedInput().read(input).value_or(m_slider->value()));
    }

private:
    ZkIntegerInput typedInput() const { return {bottom(), top()}; }

    const QSlider* m_slider;  // not owned
};

void addIfAny(QBoxLayout* layout, QWidget* widget, Qt::Alignment alignment)
{
    if (widget)
        layout->addWidget(widget, 0, alignment);
}

} // namespace

ZkValueEditorSlider::ZkValueEditorSlider(ZkValueProxy* proxy, const ZkSliderSettings& settings,
                                         QWidget* parent, ZkValueEditor* dependsOn, int indent)
    : ZkValueEditor(proxy, parent, dependsOn, indent), m_slider(new ZkxUiSlider(Qt::Horizontal, parent)),
      m_editBox(nullptr), m_valueLabel(nullptr), m_settings(settings), m_layoutBuilt(false)
{
    const int width = m_settings.width != 0 ? m_settings.width : kDefaultWidth;
    m_slider->setMinimumWidth(width);
    m_slider->setMaximumWidth(width);
    if (m_settings.step != 0) {
        m_slider->setSingleStep(m_settings.step);
        m_slider->setPageStep(m_settings.pageStep);
    } else {
        m_slider->setSingleStep(1);
    }
    m_slider->setTickPosition(QSlider::TicksBelow);
    // Connected before the proxy's value is set, so that value is rounded onto the step too.
    connect(m_slider, SIGNAL(valueChanged(int)), this, SLOT(onSliderChanged(int)));
    if (const auto* intProxy = proxyAs<ZkValueProxyInteger>()) {
        m_slider->setRange(intProxy->getMinValue(), intProxy->getMaxValue());
        m_slider->setValue(intProxy->getValue());
        // A range of fewer than fifty has no fiftieth: Page Up and Page Down still move by one.
        m_slider->setPageStep(std::max(1, intProxy->getStepValue()));
    }
}

ZkValueEditorSlider::~ZkValueEditorSlider() { delete proxy; }

QLayout* ZkValueEditorSlider::getLayout()
{
    if (!m_layoutBuilt) {
        buildLayout();
        m_layoutBuilt = true;
    }
    return vLayout;
}

// Text typed but not yet taken counts as if the box had been left: OK writes what it then shows.
bool ZkValueEditorSlider::updateProxyValue()
{
    takeTypedText();
    if (auto* intProxy = proxyAs<ZkValueProxyInteger>())
        intProxy->setValue(m_slider->value());
    return true;
}

void ZkValueEditorSlider::onSliderChanged(int increm)
{
    if (m_settings.step != 0) {
        if (increm % m_settings.step != 0)
            ++increm;
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(increm);
    }
    if (m_valueLabel)
        m_valueLabel->setText(withUnit(increm));
    if (m_editBox)
        m_editBox->setText(ZkIntegerInput::textOf(increm));
    emit valueChanged();
}

void ZkValueEditorSlider::onStateChanged(int state) { m_slider->setEnabled(state == Qt::Checked); }

void ZkValueEditorSlider::onEditFinished()
{
    const ZkIntegerInput input(m_slider->minimum(), m_slider->maximum());
    if (const std::optional<int> typed = input.read(m_editBox->text()))
        m_slider->setValue(m_settings.step != 0 ? *typed + *typed % m_settings.step : *typed);
}

// What leaving the box does: text the box would not take becomes what it takes, then the slider follows.
void ZkValueEditorSlider::takeTypedText()
{
    if (!m_editBox)
        return;
    if (!m_editBox->hasAcceptableInput()) {
        QString text = m_editBox->text();
        m_editBox->validator()->fixup(text);
        m_editBox->setText(text);
    }
    onEditFinished();
}

void ZkValueEditorSlider::buildLayout()
{
    ZkxUiLabel* leftLabel = createLeftLabel();
    ZkxUiLabel* captionLabel = nullptr;
    if (hasFlag(m_settings, ZkSliderSettings::Caption) && !m_settings.caption.isEmpty()) {
        captionLabel = smallLabel(m_settings.caption, editorParent());
        // A caption is the only text of a slider that has no label: it names the slider.
        if (m_slider->accessibleName().isEmpty())
            m_slider->setAccessibleName(m_settings.caption);
    }
    if (hasFlag(m_settings, ZkSliderSettings::EditBox))
        createEditBox();
    if (hasFlag(m_settings, ZkSliderSettings::ValueLabel))
        m_valueLabel = smallLabel(withUnit(m_slider->value()), editorParent());
    tieTopRowLabels({leftLabel, captionLabel, m_valueLabel});
    m_slider->setTickInterval((m_slider->maximum() - m_slider->minimum()) / kTickSections);
    arrange(leftLabel, captionLabel);
}

// The labels of the top row stand before the edit box on their line, or above the slider when
// there is none: a screen reader ties them to that control instead of reading them on their own.
void ZkValueEditorSlider::tieTopRowLabels(std::initializer_list<ZkxUiLabel*> labels) const
{
    QWidget* control = m_editBox ? static_cast<QWidget*>(m_editBox) : m_slider;
    for (ZkxUiLabel* label : labels)
        if (label)
            tieLabel(label, control);
}

// Adds the proxy's title above; the proxy's prefix wins over the settings' label.
ZkxUiLabel* ZkValueEditorSlider::createLeftLabel()
{
    QString text = m_settings.label;
    if (proxy) {
        addLabel(vLayout, proxy->getTitle(), m_slider, nullptr);
        if (!proxy->getPrefix().isEmpty())
            text = proxy->getPrefix();
    }
    if (text.isEmpty())
        return nullptr;
    auto* label = new ZkxUiLabel(text, editorParent());
    attachLabel(label, m_slider);
    return label;
}

// The widget the editor was given; the labels and the edit box are its children, as the slider is.
QWidget* ZkValueEditorSlider::editorParent() const { return qobject_cast<QWidget*>(parent()); }

void ZkValueEditorSlider::createEditBox()
{
    // The font goes first: a line edit lays its text out again for every new font.
    m_editBox = new ZkxUiEdit(editorParent());
    m_editBox->setFont(zkSmallFont());
    m_editBox->setText(ZkIntegerInput::textOf(m_slider->value()));
    m_editBox->setAlignment(Qt::AlignRight);
    m_editBox->setFixedSize(kEditWidth, kEditHeight);
    m_editBox->setAccessibleName(m_slider->accessibleName());
    if (proxy)
        m_editBox->setValidator(new SliderValueValidator(m_slider, parent()));
    connect(m_editBox, SIGNAL(editingFinished()), this, SLOT(onEditFinished()));
}

void ZkValueEditorSlider::arrange(ZkxUiLabel* leftLabel, ZkxUiLabel* captionLabel)
{
    QLayout* grid = buildSliderGrid();
    auto* column = tightLayout<ZkxUiVBoxLayout>();
    if (leftLabel || captionLabel || m_valueLabel || m_editBox)
        column->addLayout(buildTopRow(leftLabel, captionLabel));
    if (leftLabel) {
        // The slider sits at the right, under the value, clear of the label.
        auto* rightAligned = tightLayout<ZkxUiHBoxLayout>();
        rightAligned->addStretch(kStretch);
        rightAligned->addLayout(grid);
        column->addLayout(rightAligned);
        hLayout->addLayout(column);
    } else {
        column->addLayout(grid);
        hLayout->addLayout(column);
        hLayout->addStretch(kStretch);
    }
    vLayout->addLayout(hLayout);
}

QLayout* ZkValueEditorSlider::buildTopRow(ZkxUiLabel* leftLabel, ZkxUiLabel* captionLabel)
{
    auto* row = tightLayout<ZkxUiHBoxLayout>();
    addIfAny(row, leftLabel, Qt::AlignLeft);
    addIfAny(row, captionLabel, Qt::AlignLeft);
    row->addStretch(kStretch);
    addIfAny(row, m_valueLabel, Qt::AlignRight);
    addIfAny(row, m_editBox, Qt::AlignRight);
    if (m_editBox && !m_settings.unit.isEmpty()) {
        ZkxUiLabel* unit = smallLabel(m_settings.unit, editorParent());
        tieLabel(unit, m_editBox);  // the unit of the number in the box
        row->addWidget(unit, 0, Qt::AlignRight);
    }
    return row;
}

QLayout* ZkValueEditorSlider::buildSliderGrid()
{
    auto* grid = tightLayout<QGridLayout>();
    grid->addWidget(m_slider, 0, 0, 1, 2);
    if (hasFlag(m_settings, ZkSliderSettings::MinLabel)) {
        const QString text = limitText(m_settings.minText, m_slider->minimum(), tr("  %1"));
        grid->addWidget(smallLabel(text, editorParent()), 1, 0, Qt::AlignLeft);
    }
    if (hasFlag(m_settings, ZkSliderSettings::MaxLabel)) {
        const QString text = limitText(m_settings.maxText, m_slider->maximum(), QStringLiteral("%1"));
        grid->addWidget(smallLabel(text, editorParent()), 1, 1, Qt::AlignRight);
    }
    return grid;
}

QString ZkValueEditorSlider::limitText(const QString& fixedText, int limit, const QString& bareFormat) const
{
    if (!fixedText.isEmpty())
        return fixedText;
    if (m_settings.unit.isEmpty())
        return bareFormat.arg(limit);
    return withUnit(limit);
}

QString ZkValueEditorSlider::withUnit(int number) const
{
    return tr("%1%2").arg(QString::number(number), m_settings.unit);
}
