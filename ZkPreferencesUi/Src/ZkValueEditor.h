// Editors: each builds the widgets for one setting, holds its pending value until the
// page is applied, and follows the check box of the editor it depends on.
#pragma once

#include <QObject>
#include <QValidator>
#include <optional>

class QLabel;
class QLayout;
class QSpinBox;
class QWidget;
class ZkValueProxy;
class ZkxUiCheckBox;
class ZkxUiComboBox;
class ZkxUiHBoxLayout;
class ZkxUiVBoxLayout;

// The point, the comma and the language's own separator all mean the decimal point, so
// "0.75" and "0,75" are the same number in every language.
QString zkDecimalInCForm(QString text);
bool zkReadDecimal(const QString& text, double& number);

// How the integer fields (spin boxes, slider edit boxes) take typed text. Any whole number may
// be typed, in the language's form with or without group separators, so no digit is refused
// for going beyond a limit; once the field is left such a number becomes that limit. A decimal
// may be typed too, but it is never taken: the field keeps its value.
class ZkIntegerInput {
public:
    ZkIntegerInput(int bottom, int top) : m_bottom(bottom), m_top(top) {}

    // Acceptable within the limits; Intermediate beyond them, on the way to a number, and for a decimal.
    QValidator::State validate(const QString& text) const;
    // The whole number `text` stands for, brought within the limits; none for a decimal or no number.
    std::optional<int> read(const QString& text) const;
    // A value as the fields show it: the language's digits, no group separators.
    static QString textOf(int value);

private:
    int m_bottom;
    int m_top;
};

class ZkValueEditor : public QObject {
    Q_OBJECT
public:
    ZkValueEditor(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn, int indent);

    // The layout a page places.
    virtual QLayout* getLayout();
    // Writes the pending value; false keeps the dialog open.
    virtual bool updateProxyValue();
    // Undoes what the editor changed in the host before OK.
    virtual bool revertProxyValue();
    // Takes the enabled state from the check box of the editor this one depends on.
    virtual void updateState();

private slots:
    // Enables the controls for check state 2 (checked) only.
    virtual void onStateChanged(int state);

public:
    // Listens to the check box of `editor` and of every boolean editor above it.
    virtual void connectForDependanceUpdate(ZkValueEditor* editor);
    // Whether updateProxyValue() would take the pending value; an editor that would not says
    // why and shows where. Asked of every editor before any writes, so a refused OK writes nothing.
    virtual bool canApply();

    ZkxUiVBoxLayout* getVLayout() const { return vLayout; }
    ZkxUiHBoxLayout* getHLayout() const { return hLayout; }

signals:
    void valueChanged();

protected:
    // The proxy as the kind this editor expects; null when the page gave another kind.
    template <class Proxy>
    Proxy* proxyAs() const
    {
        return dynamic_cast<Proxy*>(proxy);
    }
    // For destructors of editors that may be built without a page: deletes the layouts
    // that were never placed.
    void deleteUnplacedLayouts();
    // Adds a label with `text` (none when it is empty) to `layout`, then a spacing of 5.
    void addLabel(QLayout* layout, const QString& text, QWidget* buddy, QWidget* parent);
    // Clicking `label` focuses `control`, and the first label of a control without a text of
    // its own names it for screen readers.
    static void attachLabel(QLabel* label, QWidget* control);
    // Makes `control` the buddy of `label`, which a screen reader follows from the one to the
    // other; the label still shows its text as it is.
    static void tieLabel(QLabel* label, QWidget* control);

    ZkValueProxy* proxy;         // owned by the subclasses that say so
    ZkValueEditor* dependsOn;    // not owned
    ZkxUiVBoxLayout* vLayout;    // owned by the widget tree once placed
    ZkxUiHBoxLayout* hLayout;    // added to vLayout by the subclass
};

class ZkValueEditorBool : public ZkValueEditor {
    Q_OBJECT
public:
    ZkValueEditorBool(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn = nullptr,
                      int indent = 0);
    ~ZkValueEditorBool() override;

    bool updateProxyValue() override;
    ZkxUiCheckBox* getCheckBox() const { return m_checkBox; }
    ZkValueProxy* value() const { return proxy; }

private slots:
    void onStateChanged(int state) override;

private:
    ZkxUiCheckBox* m_checkBox;
};

class ZkValueEditorInteger : public ZkValueEditor {
    Q_OBJECT
public:
    ZkValueEditorInteger(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn = nullptr,
                         int indent = 0);
    ~ZkValueEditorInteger() override;

    bool updateProxyValue() override;
    QSpinBox* getSpinBox() const { return m_spinBox; }
    ZkValueProxy* value() const { return proxy; }

private slots:
    void onStateChanged(int state) override;

private:
    void nameAfterController();

    QSpinBox* m_spinBox;
};

// The combo box's current index is the value; the page fills the items. The proxy stays
// the creator's: pages keep their choice proxies and may use them after the editor.
class ZkValueEditorChoice : public ZkValueEditor {
    Q_OBJECT
public:
    ZkValueEditorChoice(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn = nullptr,
                        int indent = 0);

    bool updateProxyValue() override;
    ZkxUiComboBox* getComboBox() const { return m_comboBox; }
    ZkValueProxy* value() const { return proxy; }

private slots:
    void onStateChanged(int state) override;

private:
    ZkxUiComboBox* m_comboBox;
};
