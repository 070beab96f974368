#include "ZkValueEditor.h"

#include "ZkComboBoxList.h"
#include "ZkValueProxy.h"

#include <ZkxUiWidgets.h>

#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kIndentPixels = 5;
constexpr int kLabelSpacing = 5;
constexpr int kStretch = 100;
constexpr int kChoiceWidth = 170;

// The C form without group separators, so that a German "0,5" is not read as 5.
QLocale cFormWithoutGroups()
{
    QLocale cForm = QLocale::c();
    cForm.setNumberOptions(QLocale::RejectGroupSeparator);
    return cForm;
}

// Digits, with the language's group separators where they belong or none at all. The pattern is
// made again only when the language's separator changes.
bool isDigitRun(const QString& text, const QLocale& locale)
{
    static QString separator;
    static QRegularExpression run;
    if (run.pattern().isEmpty() || separator != locale.groupSeparator()) {
        separator = locale.groupSeparator();
        run.setPattern(QStringLiteral("^[+-]?(\\d+|\\d{1,3}(%1\\d{3})+)$").arg(QRegularExpression::escape(separator)));
    }
    return run.match(text).hasMatch();
}

// Reads a whole number in the language's form or the C form; a run of digits too long for any
// integer reads as the largest of its sign. A group separator counts only where it belongs, so
// "0,5" in English is no 5, and a decimal is no whole number: "2,6" and "1,000" in German are none.
std::optional<qlonglong> readWholeNumber(const QString& text)
{
    const QLocale locale;
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong number = locale.toLongLong(trimmed, &ok);
    if (!ok)
        number = cFormWithoutGroups().toLongLong(trimmed, &ok);
    if (ok)
        return number;
    if (isDigitRun(trimmed, locale))
        return trimmed.startsWith(QLatin1Char('-')) ? LLONG_MIN : LLONG_MAX;
    return std::nullopt;
}

// In the language's form ("1.000,5" in German) or with the point or the comma.
bool isDecimal(const QString& text)
{
    bool ok = false;
    double number = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        ok = zkReadDecimal(text, number);
    return ok && std::isfinite(number);
}

bool isSignAlone(const QString& text)
{
    const QString sign = text.trimmed();
    const QLocale locale;
    return sign == QLatin1String("-") || sign == QLatin1String("+") || sign == locale.negativeSign()
        || sign == locale.positiveSign();
}

// Nothing yet, a sign alone, digits whose group separators are not yet all in place ("1,000,0"
// on the way to "1,000,000"), or a separator last ("2," on the way to "2,5").
bool isOnTheWay(const QString& text)
{
    const QLocale locale;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || isSignAlone(trimmed))
        return true;
    if (QString digits = trimmed; isDigitRun(digits.remove(locale.groupSeparator()), locale))
        return true;
    const bool separatorLast = trimmed.endsWith(locale.decimalPoint()) || trimmed.endsWith(QLatin1Char('.'))
        || trimmed.endsWith(QLatin1Char(','));
    return separatorLast && readWholeNumber(trimmed.chopped(1));
}

// Beyond a limit, the box becomes that limit once it is left (Qt's own spin box refuses the
// keystroke instead, so 9999 in 0 to 600 came out as 99); empty or with a decimal, it shows its
// value again. The value is taken when the box is left, not on the way: the "2" of "2,5" must
// not become the value that the decimal then leaves as it is.
class IntegerSpinBox : public QSpinBox {
public:
    explicit IntegerSpinBox(QWidget* parent) : QSpinBox(parent) { setKeyboardTracking(false); }

protected:
    QValidator::State validate(QString& input, int&) const override { return typedInput().validate(input); }
    void fixup(QString& input) const override { input = ZkIntegerInput::textOf(valueFromText(input)); }
    int valueFromText(const QString& text) const override { return typedInput().read(text).value_or(value()); }
    QString textFromValue(int value) const override { return ZkIntegerInput::textOf(value); }

private:
    ZkIntegerInput typedInput() const { return {minimum(), maximum()}; }
};

} // namespace

QString zkDecimalInCForm(QString text)
{
    return text.trimmed().replace(QLocale().decimalPoint(), QLatin1String(".")).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool zkReadDecimal(const QString& text, double& number)
{
    bool ok = false;
    number = QLocale::c().toDouble(zkDecimalInCForm(text), &ok);
    return ok;
}

QValidator::State ZkIntegerInput::validate(const QString& text) const
{
    const std::optional<qlonglong> number = readWholeNumber(text);
    if (!number)
        return isOnTheWay(text) || isDecimal(text) ? QValidator::Intermediate : QValidator::Invalid;
    return *number >= m_bottom && *number <= m_top ? QValidator::Acceptable : QValidator::Intermediate;
}

std::optional<int> ZkIntegerInput::read(const QString& text) const
{
    const std::optional<qlonglong> number = readWholeNumber(text);
    if (!number)
        return std::nullopt;
    return int(std::clamp<qlonglong>(*number, m_bottom, m_top));
}

QString ZkIntegerInput::textOf(int value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

ZkValueEditor::ZkValueEditor(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn, int indent)
    : QObject(parent), proxy(proxy), dependsOn(dependsOn), vLayout(new ZkxUiVBoxLayout),
      hLayout(new ZkxUiHBoxLayout)
{
    vLayout->setSpacing(0);
    vLayout->setContentsMargins(5, 0, 5, 0);
    hLayout->setSpacing(0);
    hLayout->setContentsMargins(0, 0, 0, 0);
    if (indent != 0)
        hLayout->addSpacing(indent * kIndentPixels);
    ZkValueEditor::connectForDependanceUpdate(dependsOn);
}

QLayout* ZkValueEditor::getLayout() { return vLayout; }

bool ZkValueEditor::updateProxyValue() { return true; }

bool ZkValueEditor::revertProxyValue() { return true; }

bool ZkValueEditor::canApply() { return true; }

void ZkValueEditor::updateState()
{
    if (const auto* controller = qobject_cast<ZkValueEditorBool*>(dependsOn))
        onStateChanged(controller->getCheckBox()->checkState());
}

void ZkValueEditor::onStateChanged(int) {}

void ZkValueEditor::connectForDependanceUpdate(ZkValueEditor* editor)
{
    auto* controller = qobject_cast<ZkValueEditorBool*>(editor);
    if (!controller)
        return;
    connect(controller->getCheckBox(), SIGNAL(stateChanged(int)), this, SLOT(onStateChanged(int)));
    connectForDependanceUpdate(controller->dependsOn);
}

void ZkValueEditor::deleteUnplacedLayouts()
{
    if (!hLayout->parent())
        delete hLayout;
    if (!vLayout->parent())
        delete vLayout;
    hLayout = nullptr;
    vLayout = nullptr;
}

void ZkValueEditor::addLabel(QLayout* layout, const QString& text, QWidget* buddy, QWidget* parent)
{
    if (text.isEmpty())
        return;
    auto* label = new ZkxUiLabel(text, parent);
    attachLabel(label, buddy);
    layout->addWidget(label);
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        box->addSpacing(kLabelSpacing);
}

// The buddy is what Linux screen readers follow from a combo box, whose name is always its
// current text there.
void ZkValueEditor::attachLabel(QLabel* label, QWidget* control)
{
    const QString text = label->text();
    label->setFocusProxy(control);
    tieLabel(label, control);
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (control->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
        control->setAccessibleName(text);
    if (auto* comboBox = qobject_cast<QComboBox*>(control))
        ZkComboBoxList::nameAfterComboBox(comboBox);
}

// A label with a buddy reads "&" as the mark of a mnemonic: the text's own "&" are doubled, once,
// so that it shows as it is.
void ZkValueEditor::tieLabel(QLabel* label, QWidget* control)
{
    if (!label->buddy() && label->text().contains(QLatin1Char('&')))
        label->setText(label->text().replace(QLatin1Char('&'), QLatin1String("&&")));
    label->setBuddy(control);
}

ZkValueEditorBool::ZkValueEditorBool(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn,
                                     int indent)
    : ZkValueEditor(proxy, parent, dependsOn, indent), m_checkBox(new ZkxUiCheckBox(parent))
{
    const auto* boolProxy = proxyAs<ZkValueProxyBool>();
    m_checkBox->setText(proxy ? proxy->getPostfix() : QString());
    m_checkBox->setCheckState(boolProxy && boolProxy->getValue() ? Qt::Checked : Qt::Unchecked);
    if (proxy) {
        addLabel(vLayout, proxy->getTitle(), m_checkBox, parent);
        addLabel(hLayout, proxy->getPrefix(), m_checkBox, parent);
    }
    hLayout->addWidget(m_checkBox);
    hLayout->addStretch(kStretch);
    vLayout->addLayout(hLayout);
}

ZkValueEditorBool::~ZkValueEditorBool() { delete proxy; }

bool ZkValueEditorBool::updateProxyValue()
{
    if (auto* boolProxy = proxyAs<ZkValueProxyBool>())
        boolProxy->setValue(m_checkBox->checkState() == Qt::Checked);
    return true;
}

void ZkValueEditorBool::onStateChanged(int state) { m_checkBox->setEnabled(state == Qt::Checked); }

ZkValueEditorInteger::ZkValueEditorInteger(ZkValueProxy* proxy, QWidget* parent,
                                           ZkValueEditor* dependsOn, int indent)
    : ZkValueEditor(proxy, parent, dependsOn, indent), m_spinBox(new IntegerSpinBox(parent))
{
    if (proxy) {
        addLabel(vLayout, proxy->getTitle(), m_spinBox, parent);
        addLabel(hLayout, proxy->getPrefix(), m_spinBox, parent);
    }
    if (const auto* intProxy = proxyAs<ZkValueProxyInteger>()) {
        m_spinBox->setRange(intProxy->getMinValue(), intProxy->getMaxValue());
        m_spinBox->setValue(intProxy->getValue());
    }
    hLayout->addWidget(m_spinBox);
    hLayout->addSpacing(kLabelSpacing);
    if (proxy) {
        nameAfterController();
        addLabel(hLayout, proxy->getPostfix(), m_spinBox, parent);
        if (m_spinBox->accessibleName() != proxy->getPostfix())
            m_spinBox->setAccessibleDescription(proxy->getPostfix());
    }
    hLayout->addStretch(kStretch);
    vLayout->addLayout(hLayout);
}

// A box without a title or prefix that continues its check box's sentence ("Automatically save
// every" 10 "minutes") is named by the check box; the postfix, a unit, then only describes it.
void ZkValueEditorInteger::nameAfterController()
{
    const auto* controller = qobject_cast<ZkValueEditorBool*>(dependsOn);
    if (m_spinBox->accessibleName().isEmpty() && controller)
        m_spinBox->setAccessibleName(controller->getCheckBox()->text());
}

ZkValueEditorInteger::~ZkValueEditorInteger() { delete proxy; }

// Text typed but not yet taken counts as if the box had been left: OK writes what it then shows.
bool ZkValueEditorInteger::updateProxyValue()
{
    m_spinBox->interpretText();
    if (auto* intProxy = proxyAs<ZkValueProxyInteger>())
        intProxy->setValue(m_spinBox->value());
    return true;
}

void ZkValueEditorInteger::onStateChanged(int state) { m_spinBox->setEnabled(state == Qt::Checked); }

ZkValueEditorChoice::ZkValueEditorChoice(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn,
                                         int indent)
    : ZkValueEditor(proxy, parent, dependsOn, indent), m_comboBox(new ZkxUiComboBox(parent))
{
    ZkComboBoxList::attach(m_comboBox);
    m_comboBox->setMinimumWidth(kChoiceWidth);
    m_comboBox->setMaximumWidth(kChoiceWidth);
    if (proxy) {
        addLabel(vLayout, proxy->getTitle(), m_comboBox, parent);
        addLabel(hLayout, proxy->getPrefix(), m_comboBox, parent);
    }
    hLayout->addWidget(m_comboBox);
    hLayout->addSpacing(kLabelSpacing);
    if (proxy)
        addLabel(hLayout, proxy->getPostfix(), m_comboBox, parent);
    hLayout->addStretch(kStretch);
    vLayout->addLayout(hLayout);
}

// With no current item there is no value to write.
bool ZkValueEditorChoice::updateProxyValue()
{
    auto* intProxy = proxyAs<ZkValueProxyInteger>();
    if (intProxy && m_comboBox->currentIndex() >= 0)
        intProxy->setValue(m_comboBox->currentIndex());
    return true;
}

void ZkValueEditorChoice::onStateChanged(int state) { m_comboBox->setEnabled(state == Qt::Checked); }
