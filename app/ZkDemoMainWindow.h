// The demo host's main window: the drawing, the command line and the Tools menu.
#pragma once

#include <QMainWindow>

class ZkCommandLine;
class ZkDrawingArea;

class ZkDemoMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ZkDemoMainWindow(QWidget* parent = nullptr);
    ~ZkDemoMainWindow() override;

    ZkCommandLine* commandLine() const { return m_commandLine; }

signals:
    // Every call the host records; host state may have changed with it.
    void hostCalled(const QString& call);

private slots:
    void openPreferences();
    void showHelpTopic(const QString& call);

private:
    void createMenu();
    QWidget* createCentralArea();

    ZkDrawingArea* m_drawingArea = nullptr;  // owned by the widget tree
    ZkCommandLine* m_commandLine = nullptr;  // owned by the widget tree
};
