// Bases of the host's dialogs, option pages and previews.
#pragma once

#include "ZkxUiWidgets.h"

#include <QDialog>

class QPainter;

class ZkxUiDialog : public QDialog {
    Q_OBJECT
public:
    explicit ZkxUiDialog(QWidget* parent = nullptr);

    // Centres the dialog on its parent window, or on the screen without one.
    void centerDialog();

public slots:
    virtual bool updateDwgState();
    virtual bool createControls();
    virtual void updateDlgState();

protected slots:
    virtual void acceptIfValid();
    virtual void doHelp();
};

class ZkxUiOptionPage : public ZkxUiWidget {
    Q_OBJECT
public:
    ZkxUiOptionPage(const QString& title, QWidget* parent = nullptr);
};

// A picture widget: every paint goes through draw().
class ZkxUiPreview : public ZkxUiWidget {
    Q_OBJECT
public:
    explicit ZkxUiPreview(QWidget* parent = nullptr);

    virtual void redrawBasedOnSender(QObject* sender);
    virtual void draw(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};
