#include "ZkValueEditorFloat.h"

#include "ZkPreferencePage.h"
#include "ZkPreferencesDlg.h"
#include "ZkPreferencesUtils.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueProxy.h"

#include <ZkxUiWidgets.h>

#include <QDoubleValidator>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kEditWidth = 50;
constexpr int kEditHeight = 15;
constexpr int kDecimals = 2;
constexpr int kStretch = 100;

// Rounded, not truncated: most decimals are a little below their value in binary
// (0.29 * 100 is 28.999...). A damaged stored value can lie beyond what an int counts; it is
// held to the int's range first, so that the slider goes to its nearest end.
int toHundredths(double number)
{
    const double hundredths = number * 100.0;
    if (std::isnan(hundredths))
        return 0;
    return qRound(std::clamp(hundredths, double(std::numeric_limits<int>::min()),
                             double(std::numeric_limits<int>::max())));
}

// The number `text` holds, when it is one within the proxy's limits.
std::optional<double> numberWithin(const QString& text, const ZkValueProxyFloat& proxy)
{
    double number = 0.0;
    if (zkReadDecimal(text, number) && proxy.getMinValue() <= number && number <= proxy.getMaxValue())
        return number;
    return std::nullopt;
}

// Numbers are shown in the language's form, with two decimals.
QString decimalText(double number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number, 'f', kDecimals);
}

// The proxy's text form with the language's decimal separator.
QString localized(QString cNumber) { return cNumber.replace(QLatin1Char('.'), QLocale().decimalPoint()); }

// Validates what zkReadDecimal will read, so the field takes no text that OK cannot.
class DecimalValidator : public QDoubleValidator {
public:
    DecimalValidator(double bottom, double top, QObject* parent) : QDoubleValidator(bottom, top, kDecimals, parent)
    {
        setNotation(QDoubleValidator::StandardNotation);
        setLocale(QLocale::c());
    }

    State validate(QString& input, int& position) const override
    {
        QString number = zkDecimalInCForm(input);
        return QDoubleValidator::validate(number, position);
    }
};

} // namespace

ZkValueEditorFloat::ZkValueEditorFloat(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn,
                                       bool withSlider, int indent)
    : ZkValueEditor(proxy, parent, dependsOn, indent),
      m_editBox(new ZkxUiEdit(parent)), m_slider(nullptr)
{
    // The font goes first: a line edit lays its text out again for every new font.
    m_editBox->setFont(zkSmallFont());
    if (proxy) {
        m_editBox->setText(localized(proxy->toString()));
        addLabel(vLayout, proxy->getTitle(), m_editBox, parent);
        addLabel(hLayout, proxy->getPrefix(), m_editBox, parent);
    }
    m_editBox->setMinimumSize(kEditWidth, kEditHeight);
    m_editBox->setMaximumSize(kEditWidth, kEditHeight);
    m_editBox->setAlignment(Qt::AlignRight);
    ZkValueProxyFloat* floatProxy = proxyAs<ZkValueProxyFloat>();
    if (floatProxy)
        m_editBox->setValidator(new DecimalValidator(floatProxy->getMinValue(), floatProxy->getMaxValue(), parent));
    connect(m_editBox, SIGNAL(editingFinished()), this, SLOT(onEditFinished()));

    hLayout->addStretch(kStretch);
    hLayout->addWidget(m_editBox);
    if (proxy)
        addLabel(hLayout, proxy->getPostfix(), m_editBox, parent);
    vLayout->addLayout(hLayout);
    if (withSlider && floatProxy)
        addSlider(floatProxy, parent);
}

ZkValueEditorFloat::~ZkValueEditorFloat() { delete proxy; }

bool ZkValueEditorFloat::canApply()
{
    const auto* floatProxy = proxyAs<ZkValueProxyFloat>();
    if (!floatProxy || numberWithin(m_editBox->text(), *floatProxy))
        return true;
    const QString message = tr("Please enter a number from %1 to %2.")
                                .arg(decimalText(floatProxy->getMinValue()), decimalText(floatProxy->getMaxValue()));
    ZkPreferencesDlg::showMessage(message, QString());
    m_editBox->setFocus(Qt::OtherFocusReason);
    return false;
}

bool ZkValueEditorFloat::updateProxyValue()
{
    if (!canApply())
        return false;
    if (auto* floatProxy = proxyAs<ZkValueProxyFloat>())
        floatProxy->setValue(*numberWithin(m_editBox->text(), *floatProxy));
    return true;
}

void ZkValueEditorFloat::onSliderChange(int increm)
{
    m_editBox->setText(decimalText(increm / 100.0));
    emit valueChanged();
}

// Moving the slider rewrites the text with two decimals; an unchanged position keeps it as typed.
void ZkValueEditorFloat::onEditFinished()
{
    double number = 0.0;
    if (m_slider && zkReadDecimal(m_editBox->text(), number))
        m_slider->setValue(toHundredths(number));
    emit valueChanged();
}

void ZkValueEditorFloat::onStateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    m_editBox->setEnabled(enabled);
    if (m_slider)
        m_slider->setEnabled(enabled);
}

// The slider counts hundredths, and its editor shows no edit box of its own: this one is it.
void ZkValueEditorFloat::addSlider(ZkValueProxyFloat* floatProxy, QWidget* parent)
{
    auto* page = qobject_cast<ZkPreferencePage*>(parent);
    if (!page)
        return;
    ZkSliderSettings settings = floatProxy->getSliderSettings();
    settings.flags &= ~quint32(ZkSliderSettings::EditBox);
    auto* sliderEditor = page->addValueEditor(new ZkValueEditorSlider(nullptr, settings, parent, nullptr, 0));
    m_slider = sliderEditor->getSlider();
    m_slider->setAccessibleName(m_editBox->accessibleName());
    m_slider->setRange(toHundredths(floatProxy->getMinValue()), toHundredths(floatProxy->getMaxValue()));
    m_slider->setValue(toHundredths(floatProxy->getValue()));
    m_slider->setPageStep(1);
    connect(m_slider, SIGNAL(valueChanged(int)), this, SLOT(onSliderChange(int)));

    auto* row = new ZkxUiHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(kStretch);
    QLayout* sliderLayout = sliderEditor->getLayout();
    sliderLayout->setContentsMargins(0, 0, 0, 0);
    row->addLayout(sliderLayout);
    vLayout->addLayout(row);
}
