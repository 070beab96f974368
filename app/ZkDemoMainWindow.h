// The demo host's main window: the drawing, the command line and the Tools menu.
#pragma once

#include <QMainWindow>

class QLabel;
class ZkCommandLine;
class ZkDrawingArea;
class ZkStateFile;

class ZkDemoMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ZkDemoMainWindow(QWidget* parent = nullptr);
    ~ZkDemoMainWindow() override;

    ZkCommandLine* commandLine() const { return m_commandLine; }
    // Shows what did not load and, above the drawing, when changes will not be saved;
    // closing the window then settles the state first.
    void setStateFile(ZkStateFile* state);
    // Settles the state as closing the window does, for a session that may go on (the
    // desktop's session manager asks before a logout). False when the user chose to go on
    // working and the logout should stop.
    bool commitState();

signals:
    // Every call the host records; host state may have changed with it.
    void hostCalled(const QString& call);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void openPreferences();
    void showHelpTopic(const QString& call);

private:
    void createMenu();
    QWidget* createCentralArea();
    void showSaveNotices();

    QLabel* m_stateWarning = nullptr;        // owned by the widget tree
    ZkDrawingArea* m_drawingArea = nullptr;  // owned by the widget tree
    ZkCommandLine* m_commandLine = nullptr;  // owned by the widget tree
    ZkStateFile* m_state = nullptr;          // not owned
    qsizetype m_noticesShown = 0;            // of the state's save notices
};
