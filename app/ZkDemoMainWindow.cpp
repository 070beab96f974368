#include "ZkDemoMainWindow.h"

#include "ZkCommandLine.h"
#include "ZkDrawingArea.h"

#include <zkhost.h>

#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kHelpCallPrefix = QStringLiteral("zkedHelp(");

// The host records the call as zkedHelp(file, topic, command).
QString helpTopic(const QString& call)
{
    return call.mid(kHelpCallPrefix.size()).chopped(1).section(QStringLiteral(", "), 1, -2);
}

} // namespace

ZkDemoMainWindow::ZkDemoMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Zentrik"));
    setCentralWidget(createCentralArea());
    createMenu();
    statusBar();
    resize(1000, 720);

    connect(this, &ZkDemoMainWindow::hostCalled, m_drawingArea, qOverload<>(&QWidget::update));
    connect(this, &ZkDemoMainWindow::hostCalled, this, &ZkDemoMainWindow::showHelpTopic);
    connect(m_commandLine, &ZkCommandLine::quitRequested, this, &QWidget::close);
    zkhost::setCallListener([this](const QString& call) { emit hostCalled(call); });
    m_commandLine->setFocus();
}

ZkDemoMainWindow::~ZkDemoMainWindow() { zkhost::setCallListener(nullptr); }

void ZkDemoMainWindow::openPreferences() { m_commandLine->execute(QStringLiteral("PREFERENCES")); }

void ZkDemoMainWindow::showHelpTopic(const QString& call)
{
    if (call.startsWith(kHelpCallPrefix))
        statusBar()->showMessage(tr("Help topic: %1").arg(helpTopic(call)));
}

void ZkDemoMainWindow::createMenu()
{
    QMenu* tools = menuBar()->addMenu(tr("Tools"));
    QAction* preferences = tools->addAction(tr("Preferences..."));
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(preferences, &QAction::triggered, this, &ZkDemoMainWindow::openPreferences);
}

QWidget* ZkDemoMainWindow::createCentralArea()
{
    auto* area = new QWidget(this);
    m_drawingArea = new ZkDrawingArea(area);
    m_commandLine = new ZkCommandLine(area);
    auto* column = new QVBoxLayout(area);
    column->addWidget(m_drawingArea, 1);
    column->addWidget(m_commandLine);
    return area;
}
