#include "ZkAccessibleFactory.h"

#include "ZkPreferencePage.h"
#include "ZkPreferencesDlg.h"
#include "ZkSearchWidgetBox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLayout>
#include <algorithm>
#include <limits>

namespace {

// Qt lists popups nowhere in the accessible tree, so a screen reader would know the hit list
// only from the focus events of its entries. While it is shown, the dialog lists it after its
// own children.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (shownResults() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        QWidget* results = shownResults();
        if (results && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(results);
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QWidget* results = shownResults();
        if (results && child && child->object() == results)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    // The hit list hands its focus to the dialog's search field.
    QWidget* shownResults() const
    {
        const auto* field = widget()->findChild<ZkSearchWidgetBox*>(QString(), Qt::FindDirectChildrenOnly);
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(), [field](const QWidget* window) {
            return field && window->isVisible() && window->focusProxy() == field;
        });
        return found != windows.end() ? *found : nullptr;
    }
};

// The widgets of `layout` and of the layouts in it, in the order they are laid out.
void appendLaidOut(const QLayout* layout, QList<const QWidget*>& widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (const QLayout* inner = item->layout())
            appendLaidOut(inner, widgets);
        else if (const QWidget* widget = item->widget())
            widgets << widget;
    }
}

// Qt reads a widget's children in the order they were made, and the pages make their groups
// in the order OK writes them. A page lists its children as its layouts place them, as Tab
// visits them: each column top to bottom, the left one first. The groups' own children come
// into them as the groups' layouts take them, so they are in that order already.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget* page) : QAccessibleWidget(page) {}

    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> children = childrenInReadingOrder();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(childrenInReadingOrder().indexOf(child->object())) : -1;
    }

private:
    // The children Qt lists, those the layouts place first and in their order, the others after
    // them as Qt has them.
    QList<QObject*> childrenInReadingOrder() const
    {
        QList<const QWidget*> laidOut;
        if (const QLayout* layout = widget()->layout())
            appendLaidOut(layout, laidOut);
        QList<QObject*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            children << QAccessibleWidget::child(i)->object();
        const auto place = [&laidOut](const QObject* child) {
            const qsizetype index = laidOut.indexOf(child);
            return index >= 0 ? index : std::numeric_limits<qsizetype>::max();
        };
        std::stable_sort(children.begin(), children.end(),
                         [&place](const QObject* a, const QObject* b) { return place(a) < place(b); });
        return children;
    }
};

} // namespace

QAccessibleInterface* zkAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ZkPreferencesDlg::staticMetaObject.className()) && object->isWidgetType())
        return new DialogAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(ZkPreferencePage::staticMetaObject.className()) && object->isWidgetType())
        return new PageAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
