// The tree of the Application page's files.
#pragma once

#include <ZkxUiWidgets.h>

#include <QPersistentModelIndex>

// Qt reports the current entry of a view as focused, and every entry within the view's bounds
// as showing, also while the view is hidden. So that nothing on a hidden page tells a screen
// reader it is on view, the hidden tree places no entry and keeps its current entry aside until
// it is shown again.
class ZkFilesTree : public ZkxUiTreeWidget {
public:
    using ZkxUiTreeWidget::ZkxUiTreeWidget;

    QRect visualRect(const QModelIndex& index) const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setAside(const QModelIndex& current);

    QPersistentModelIndex m_asideCurrent;
};
