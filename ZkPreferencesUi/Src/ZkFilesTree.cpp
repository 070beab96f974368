#include "ZkFilesTree.h"

#include <QHeaderView>

QRect ZkFilesTree::visualRect(const QModelIndex& index) const
{
    return isVisible() ? ZkxUiTreeWidget::visualRect(index) : QRect();
}

void ZkFilesTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    ZkxUiTreeWidget::currentChanged(current, previous);
    if (!isVisible() && current.isValid())
        setAside(current);
}

void ZkFilesTree::showEvent(QShowEvent* event)
{
    // The column follows its contents from the first show on. Sizing it earlier would
    // measure every entry twice in each dialog, most of which never show this page.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ZkxUiTreeWidget::showEvent(event);
    // Quietly: a view announces a new current entry, and this one is not new.
    if (m_asideCurrent.isValid()) {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(m_asideCurrent, QItemSelectionModel::NoUpdate);
    }
    m_asideCurrent = QPersistentModelIndex();
}

void ZkFilesTree::hideEvent(QHideEvent* event)
{
    if (currentIndex().isValid())
        setAside(currentIndex());
    ZkxUiTreeWidget::hideEvent(event);
}

void ZkFilesTree::setAside(const QModelIndex& current)
{
    m_asideCurrent = current;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}
