#include "ZkPageArea.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

ZkPageArea::ZkPageArea(QWidget* pages, QWidget* parent)
    : QScrollArea(parent), m_room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
{
    setFrameShape(QFrame::NoFrame);
    // The area only shows the pages; the focus goes to their controls, as it did without it.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(pages);
    connect(qApp, SIGNAL(focusChanged(QWidget*,QWidget*)), this, SLOT(onFocusChanged(QWidget*,QWidget*)));
}

// Unchanged, the dialog's layout stays as it is: it is laid out once as it opens.
void ZkPageArea::setRoom(const QSize& room)
{
    const QSize bounded = room.expandedTo(QSize(0, 0));
    if (bounded == m_room)
        return;
    m_room = bounded;
    updateGeometry();
}

QSize ZkPageArea::sizeHint() const { return widget()->sizeHint(); }

QSize ZkPageArea::minimumSizeHint() const
{
    const QSize pages = widget()->minimumSizeHint();
    QSize size = pages.boundedTo(m_room);
    // A scroll bar along one side takes its room from the other, where there may be room to spare.
    if (size.width() < pages.width())
        size.setHeight(std::min(m_room.height(), size.height() + horizontalScrollBar()->sizeHint().height()));
    if (size.height() < pages.height())
        size.setWidth(std::min(m_room.width(), size.width() + verticalScrollBar()->sizeHint().width()));
    return size;
}

void ZkPageArea::onFocusChanged(QWidget*, QWidget* now)
{
    if (now && widget()->isAncestorOf(now))
        ensureWidgetVisible(now);
}
