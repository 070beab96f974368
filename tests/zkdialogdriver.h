// Drives the preferences dialog the way a user does: find a control by its text, change
// it, press a button.
#pragma once

#include <ZkPreferencesDlg.h>
#include <ZkxUiWidgets.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QSpinBox>
#include <QStringList>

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

    // The control a label names (its focus proxy).
    template <class Control>
    Control* labelled(const QString& text)
    {
        for (QLabel* label : page()->findChildren<QLabel*>())
            if (label->text() == text)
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

    void press(QDialogButtonBox::StandardButton which)
    {
        m_dialog.findChild<QDialogButtonBox*>()->button(which)->click();
    }

private:
    ZkPreferencesDlg m_dialog;
};

} // namespace zktest
