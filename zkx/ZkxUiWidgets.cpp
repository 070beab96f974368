#include "ZkxUiWidgets.h"

#include <QAbstractItemView>
#include <QKeyEvent>

bool ZkxUiEdit::convert(QString&) { return true; }

ZkxUiComboBox::ZkxUiComboBox(QWidget* parent) : QComboBox(parent)
{
    view()->window()->installEventFilter(this);
    putListAway();
}

// Installed again on every opening, after the list's own filter, so it sees the list's keys first.
void ZkxUiComboBox::showPopup()
{
    view()->installEventFilter(this);
    // The list's window lays the list out again as it opens.
    if (QLayout* layout = view()->window()->layout())
        layout->invalidate();
    QComboBox::showPopup();
}

// Qt tells a screen reader that every entry within a list's bounds is showing, and that its
// current entry has the focus, also while the list is closed. A closed list has no size and no
// current entry; opening gives it both again. Quietly: the combo box reports a new current entry
// as highlighted.
void ZkxUiComboBox::putListAway()
{
    view()->resize(0, 0);
    const QSignalBlocker quiet(view()->selectionModel());
    view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Qt closes an open list on Escape's shortcut override but leaves the key unclaimed; the window's
// shortcuts, asked next, then find no list open and hand Escape to the window's own (a dialog's
// Cancel). The list claims the key, so Escape only closes it.
bool ZkxUiComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->window() && event->type() == QEvent::Hide)
        putListAway();
    if (watched == view() && event->type() == QEvent::ShortcutOverride && view()->isVisible()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
        hidePopup();
        event->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
