// Real key presses and mouse clicks for a dialog on a real X server with a window manager:
// keys go to the widget that has the keyboard (an open drop-down list's, else the focused
// control), shortcuts asked first; mouse events go through the window system to the window
// under them, so Qt's own popup, focus and grab handling runs as it does for users. A key
// pressed on the X server takes the whole way: the server picks the window (the open list's
// keyboard grab, else the active window), xcb hands it on. Every wait is for an event.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace zktest::input {

// The widget a key goes to: the open list's focused widget, else the application's.
inline QWidget* keyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

inline bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = keyTarget();
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// Presses `keys` (xdotool's names: "Escape", "alt+Down") on the X server, as a keyboard does.
// Returns once the server has them; the caller waits for what they do.
inline bool pressOnXServer(const QString& keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
    return xdotool.waitForFinished() && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Replaces the text of the focused field as typed: select all, then the keys.
inline bool typeOver(const QString& text)
{
    if (!press(Qt::Key_A, Qt::ControlModifier))
        return false;
    QTest::keyClicks(keyTarget(), text);
    return true;
}

// Gives `control` the keyboard focus and waits until it has it.
inline bool focus(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([control] { return control->hasFocus(); });
}

// A click where the user would click to toggle a check box: its indicator.
inline void clickCheckBox(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Waits until the list is the open popup and on the screen.
inline bool waitForList(const QComboBox* comboBox)
{
    QWidget* list = comboBox->view()->window();
    return QTest::qWaitFor([list] { return list->isVisible() && QApplication::activePopupWidget() == list; })
        && QTest::qWaitForWindowExposed(list);
}

inline bool listGone(const QComboBox* comboBox)
{
    return QTest::qWaitFor([comboBox] { return !comboBox->view()->window()->isVisible(); });
}

// Opens the list of the focused combo box with `key` (Alt+Down, F4) and waits until it shows.
inline bool openListByKey(QComboBox* comboBox, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!focus(comboBox) || !press(key, modifiers))
        return false;
    return waitForList(comboBox);
}

// Moves the open list's highlight to `row` with the arrow keys, one press at a time.
inline bool moveListTo(QComboBox* comboBox, int row)
{
    QAbstractItemView* list = comboBox->view();
    for (int presses = 0; presses <= comboBox->count(); ++presses) {
        const int current = list->currentIndex().row();
        if (current == row)
            return true;
        if (!press(current < row ? Qt::Key_Down : Qt::Key_Up))
            return false;
    }
    return false;
}

// Opens the list with a click on the box and waits until it shows.
inline bool openListByClick(QComboBox* comboBox)
{
    QTest::mouseClick(comboBox, Qt::LeftButton);
    return waitForList(comboBox);
}

// Moves the pointer onto the entry of the open list, as a hand does, then clicks it.
inline bool clickEntry(QComboBox* comboBox, int row)
{
    QAbstractItemView* list = comboBox->view();
    const QRect entry = list->visualRect(comboBox->model()->index(row, comboBox->modelColumn()));
    if (!list->viewport()->rect().contains(entry.center()))
        return false;
    QTest::mouseMove(list->viewport(), entry.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    return true;
}

} // namespace zktest::input
