// What the dialog needs of a combo box's drop-down list beyond what Qt gives it. It holds on
// any toolkit, since the host's combo box is a plain QComboBox underneath.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QComboBox;

// Escape in an open list closes only the list, a closed list tells a screen reader that none
// of its entries is showing or focused, and the list is named after its combo box. Qt makes
// the list at its first opening; it is made with the combo box only while a screen reader
// listens, so that every list a screen reader finds is named.
class ZkComboBoxList : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // Gives `comboBox` these behaviours; the combo box owns what this makes.
    static void attach(QComboBox* comboBox);
    // Names the list of an attached combo box after the combo box, now or once the list exists.
    static void nameAfterComboBox(QComboBox* comboBox);

    ~ZkComboBoxList() override;

    void accessibilityActiveChanged(bool active) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ZkComboBoxList(QComboBox* comboBox);

    QAbstractItemView* existingList() const;
    void takeList();
    void takeClosedList();
    void putListAway();
    bool closeOnEscape(QEvent* event);

    QComboBox* m_comboBox;               // the parent
    QPointer<QAbstractItemView> m_list; // owned by the combo box; null until Qt makes it
};
