#include "ZkComboBoxList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>

void ZkComboBoxList::attach(QComboBox* comboBox) { new ZkComboBoxList(comboBox); }

void ZkComboBoxList::nameAfterComboBox(QComboBox* comboBox)
{
    if (auto* list = comboBox->findChild<ZkComboBoxList*>(QString(), Qt::FindDirectChildrenOnly); list && list->m_list)
        list->m_list->setAccessibleName(comboBox->accessibleName());
}

ZkComboBoxList::ZkComboBoxList(QComboBox* comboBox) : QObject(comboBox), m_comboBox(comboBox)
{
    comboBox->installEventFilter(this);
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        accessibilityActiveChanged(true);
}

ZkComboBoxList::~ZkComboBoxList() { QAccessible::removeActivationObserver(this); }

void ZkComboBoxList::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    m_comboBox->view();
    takeClosedList();
}

// The list's window is the combo box's one child that is a window; asking the combo box for
// its view would make the list.
QAbstractItemView* ZkComboBoxList::existingList() const
{
    for (QObject* child : m_comboBox->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isWindow())
            if (auto* list = widget->findChild<QAbstractItemView*>())
                return list;
    return nullptr;
}

void ZkComboBoxList::takeList()
{
    if (m_list)
        return;
    m_list = existingList();
    if (!m_list)
        return;
    m_list->installEventFilter(this);
    m_list->window()->installEventFilter(this);
    if (m_list->accessibleName().isEmpty())
        m_list->setAccessibleName(m_comboBox->accessibleName());
}

// The list as Qt made it, for an opening or not.
void ZkComboBoxList::takeClosedList()
{
    takeList();
    if (m_list && !m_list->window()->isVisible())
        putListAway();
}

// Qt tells a screen reader that every entry within a list's bounds is showing, and that its
// current entry has the focus, also while the list is closed. A closed list has no size and no
// current entry; the next opening gives it both again, its window laying it out anew. Quietly:
// the combo box reports a new current entry as highlighted.
void ZkComboBoxList::putListAway()
{
    if (!m_list || m_list->window()->isVisible())
        return;
    m_list->resize(0, 0);
    if (QLayout* layout = m_list->window()->layout())
        layout->invalidate();
    const QSignalBlocker quiet(m_list->selectionModel());
    m_list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Qt closes an open list on Escape's shortcut override but leaves the key unclaimed; the window's
// shortcuts, asked next, then find no list open and hand Escape to the window's own (a dialog's
// Cancel). The list claims the key, so Escape only closes it.
bool ZkComboBoxList::closeOnEscape(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !m_list->isVisible()
        || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        return false;
    m_comboBox->hidePopup();
    event->accept();
    return true;
}

bool ZkComboBoxList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_comboBox) {
        // Qt makes the list in the middle of the child's construction, and polishes it with the
        // combo box or just before the list's first opening: taken then, put away later unless
        // it is open.
        if (event->type() == QEvent::ChildAdded && !m_list)
            QMetaObject::invokeMethod(this, &ZkComboBoxList::takeClosedList, Qt::QueuedConnection);
        else if (event->type() == QEvent::ChildPolished && !m_list)
            takeList();
    } else if (watched == m_list) {
        return closeOnEscape(event);
    } else if (m_list && watched == m_list->window() && event->type() == QEvent::Hide) {
        // Later: a pick closes the list before the combo box takes the entry from it.
        QMetaObject::invokeMethod(this, &ZkComboBoxList::putListAway, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
