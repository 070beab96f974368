#include "ZkxUiWidgets.h"

#include <QAbstractItemView>
#include <QKeyEvent>

bool ZkxUiEdit::convert(QString&) { return true; }

// Installed again on every opening, after the list's own filter, so it sees the list's keys first.
void ZkxUiComboBox::showPopup()
{
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

// Qt closes an open list on Escape's shortcut override but leaves the key unclaimed; the window's
// shortcuts, asked next, then find no list open and hand Escape to the window's own (a dialog's
// Cancel). The list claims the key, so Escape only closes it.
bool ZkxUiComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::ShortcutOverride && view()->isVisible()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
        hidePopup();
        event->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
