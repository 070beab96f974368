// Drives the preferences dialog the way a user does: find a control by its text, change
// it, press a button.
#pragma once

#include <ZkPreferencesDlg.h>
#include <ZkxUiWidgets.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>

namespace zktest {

class DialogDriver {
public:
    explicit DialogDriver(int row) : m_dialog(nullptr)
    {
        m_dialog.setPage(row);
        m_dialog.show();
    }

    ZkPreferencesDlg& dialog() { return m_dialog; }
    QWidget* page() { return m_dialog.findChild<QStackedWidget*>()->currentWidget(); }

    // The control a label that shows `text` names (its focus proxy).
    template <class Control>
    Control* labelled(const QString& text)
    {
        for (QLabel* label : page()->findChildren<QLabel*>())
            if (QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name) == text)
                return qobject_cast<Control*>(label->focusProxy());
        return nullptr;
    }

    ZkxUiCheckBox* checkBox(const QString& text)
    {
        for (ZkxUiCheckBox* box : page()->findChildren<ZkxUiCheckBox*>())
            if (box->text() == text)
                return box;
        return nullptr;
    }

    QStringList groupTitles()
    {
        QStringList titles;
        for (const QGroupBox* group : page()->findChildren<QGroupBox*>())
            titles << group->title();
        return titles;
    }

    // The enabled controls Tab can reach in the named groups, each group top to bottom and
    // left to right as the user sees it.
    QList<QWidget*> controlsOf(const QStringList& groupTitles)
    {
        QList<QWidget*> controls;
        for (const QString& title : groupTitles)
            controls << controlsOf(title);
        return controls;
    }

    void press(QDialogButtonBox::StandardButton which)
    {
        m_dialog.findChild<QDialogButtonBox*>()->button(which)->click();
    }

private:
    QList<QWidget*> controlsOf(const QString& groupTitle)
    {
        QList<QWidget*> controls;
        for (QGroupBox* group : page()->findChildren<QGroupBox*>())
            if (group->title() == groupTitle)
                for (QWidget* widget : group->findChildren<QWidget*>())
                    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled()
                        && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
                        controls << widget;
        // By the middle of each widget, in half pixels: a taller control on the same line,
        // centred beside a shorter one, starts higher but is not above it.
        const auto inReadingOrder = [](const QWidget* a, const QWidget* b) {
            const QPoint pa = a->mapTo(a->window(), QPoint());
            const QPoint pb = b->mapTo(b->window(), QPoint());
            const int middleA = 2 * pa.y() + a->height();
            const int middleB = 2 * pb.y() + b->height();
            return middleA != middleB ? middleA < middleB : pa.x() < pb.x();
        };
        std::sort(controls.begin(), controls.end(), inReadingOrder);
        return controls;
    }

    ZkPreferencesDlg m_dialog;
};

} // namespace zktest
