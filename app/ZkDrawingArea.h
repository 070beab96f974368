// The model space view: a sample drawing under the crosshair, painted from the host's
// colour record and cursor variables.
#pragma once

#include <QPoint>
#include <QWidget>

class ZkDrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit ZkDrawingArea(QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintSampleDrawing(QPainter& painter) const;
    void paintCrosshair(QPainter& painter, const QColor& color) const;
    void paintAperture(QPainter& painter, const QRect& box) const;
    QPoint crosshairCentre() const;

    QPoint m_mouse;
    bool m_mouseSeen = false;
};
