#include "ZkAccessibleFactory.h"

#include "ZkPreferencesDlg.h"
#include "ZkSearchWidgetBox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <algorithm>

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

} // namespace

QAccessibleInterface* zkAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ZkPreferencesDlg::staticMetaObject.className()) && object->isWidgetType())
        return new DialogAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
