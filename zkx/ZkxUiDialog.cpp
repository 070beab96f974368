/*
 * Supplies neutral defaults for subclasses to override: acceptIfValid closes the dialog only when
 * updateDwgState agrees, and a preview's paintEvent hands its painter to draw.
 */
#include "ZkxUiDialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

ZkxUiDialog::ZkxUiDialog(QWidget* parent) : QDialog(parent) {}

void ZkxUiDialog::centerDialog()
{
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (window && window->isVisible()) {
        area = window->frameGeometry();
    } else {
        // A hidden parent window still picks the screen; without a parent it is the primary one.
        const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    // Before its first showing a dialog has Qt's default size, not the one its layout gives it.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    // move() places the frame's corner, so the frame is what gets centred: 400x300 in a 1000x800
    // area at 0,0 lands at 300,250.
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

bool ZkxUiDialog::updateDwgState() { return true; }

bool ZkxUiDialog::createControls() { return true; }

void ZkxUiDialog::updateDlgState() {}

void ZkxUiDialog::acceptIfValid()
{
    if (updateDwgState())
        accept();
}

void ZkxUiDialog::doHelp() {}

ZkxUiOptionPage::ZkxUiOptionPage(const QString& title, QWidget* parent) : ZkxUiWidget(parent)
{
    setWindowTitle(title);
}

ZkxUiPreview::ZkxUiPreview(QWidget* parent) : ZkxUiWidget(parent) {}

// Whoever the sender is, this only queues a repaint, which reaches draw through paintEvent.
void ZkxUiPreview::redrawBasedOnSender(QObject*) { update(); }

void ZkxUiPreview::draw(QPainter*) {}

void ZkxUiPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(&painter);
}
