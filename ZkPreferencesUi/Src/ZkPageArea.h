// The dialog's page area: the page stack in a scroll area that needs no scrolling wherever
// the screen has room for the whole dialog.
#pragma once

#include <QScrollArea>

class ZkPageArea : public QScrollArea {
    Q_OBJECT
public:
    ZkPageArea(QWidget* pages, QWidget* parent);

    // The most the area may ask for; it asks for the pages' own minimum where that fits.
    void setRoom(const QSize& room);

    // As large as the pages would be without the area, so the dialog's size does not change.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private slots:
    // A control that takes the focus is scrolled into view.
    void onFocusChanged(QWidget* old, QWidget* now);

private:
    QSize m_room;
};
