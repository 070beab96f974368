#include "ZkSearchWidgetBox.h"

#include <QFocusEvent>

namespace {
constexpr int kInitialWidth = 400;
}

ZkSearchWidgetBox::ZkSearchWidgetBox(ZkPreferencesDlg*, QWidget* parent) : ZkxUiEdit(parent)
{
    setStyleSheet(QStringLiteral(
        "QLineEdit{ border: 1px solid gray; border-radius: 10px; padding: 0 8px; background: white; "
        "selection-background-color: darkgray; }"));
    setPlaceholderText(tr("Search"));
    adjustSize();
    resize(kInitialWidth, height());
    // Start as if the window had taken the focus away, so the placeholder shows.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    focusOutEvent(&focusOut);
}
