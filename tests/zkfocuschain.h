// Walks the dialog's Tab chain with real key presses, as a keyboard user does.
#pragma once

#include "zkdialogdriver.h"

#include <ZkSearchWidgetBox.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace zktest {

// The control a user sees as focused: a spin box or combo box rather than its inner line edit.
inline QWidget* focusedControl()
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* parent = focused ? focused->parentWidget() : nullptr;
    if (parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
        return parent;
    return focused;
}

inline QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("<nothing>");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->accessibleName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(widget->accessibleName());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    return text + QStringLiteral(" @%1,%2").arg(widget->mapTo(widget->window(), QPoint()).x())
                      .arg(widget->mapTo(widget->window(), QPoint()).y());
}

inline QStringList describe(const QList<QWidget*>& widgets)
{
    QStringList texts;
    for (const QWidget* widget : widgets)
        texts << describe(widget);
    return texts;
}

// Presses `key` once per expected widget, starting from the page list.
inline QList<QWidget*> walkFocus(ZkPreferencesDlg& dialog, Qt::KeyboardModifiers modifiers, int presses)
{
    auto* list = dialog.findChild<QListWidget*>();
    list->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> visited;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited << focusedControl();
    }
    return visited;
}

// Tab from the page list visits the search field, `pageControls` in order, OK, Cancel and
// Help, and comes back to the list; Shift+Tab visits the same widgets in reverse.
inline void verifyFocusChain(DialogDriver& driver, const QList<QWidget*>& pageControls)
{
    ZkPreferencesDlg& dialog = driver.dialog();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QList<QWidget*> forward;
    forward << dialog.findChild<ZkSearchWidgetBox*>() << pageControls
            << buttons->button(QDialogButtonBox::Ok) << buttons->button(QDialogButtonBox::Cancel)
            << buttons->button(QDialogButtonBox::Help) << dialog.findChild<QListWidget*>();
    QCOMPARE(describe(walkFocus(dialog, Qt::NoModifier, int(forward.size()))), describe(forward));

    QList<QWidget*> backward(forward.rbegin() + 1, forward.rend());
    backward << forward.last();
    QCOMPARE(describe(walkFocus(dialog, Qt::ShiftModifier, int(backward.size()))), describe(backward));
}

} // namespace zktest
