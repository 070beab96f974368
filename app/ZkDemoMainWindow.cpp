/*
 * Ties the drawing, the command line and the host's calls together in one window. Each call the
 * host reports is re-emitted as hostCalled, which repaints the drawing and puts help topics in the
 * status bar. Problems with stored settings and with the state file are written to the command
 * history. Closing the window and commitState() both have the state file settled first, which
 * needs an earlier setStateFile().
 */
#include "ZkDemoMainWindow.h"

#include "ZkCommandLine.h"
#include "ZkDrawingArea.h"
#include "ZkStateFile.h"

#include <ZkUserDefaults.h>
#include <zkhost.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr QLatin1String kHelpCallPrefix("zkedHelp(");

// The host records the call as zkedHelp(file, topic, command).
QString helpTopic(const QString& call)
{
    // "zkedHelp(a, b, c, 1)" loses its prefix and the closing bracket; fields 1 to the last but
    // one give "b, c", so a topic holding the separator stays whole. The call must start with the
    // prefix.
    return call.mid(kHelpCallPrefix.size()).chopped(1).section(QStringLiteral(", "), 1, -2);
}

} // namespace

ZkDemoMainWindow::ZkDemoMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Zentrik"));
    // Comes before the connections, which need the drawing and command line created here.
    setCentralWidget(createCentralArea());
    createMenu();
    statusBar();
    resize(1000, 720);

    connect(this, &ZkDemoMainWindow::hostCalled, m_drawingArea, qOverload<>(&QWidget::update));
    connect(this, &ZkDemoMainWindow::hostCalled, this, &ZkDemoMainWindow::showHelpTopic);
    connect(m_commandLine, &ZkCommandLine::quitRequested, this, &QWidget::close);
    zkhost::setCallListener([this](const QString& call) { emit hostCalled(call); });
    // A language choice that cannot be stored says so here as well as on standard error.
    ZkUserDefaults::setProblemListener(
        [this](const QString& message) { m_commandLine->appendHistory(QStringLiteral("zentrik: ") + message); });
    m_commandLine->setFocus();
}

ZkDemoMainWindow::~ZkDemoMainWindow()
{
    // Both listeners captured this window, so they are removed before the base class destroys the
    // child widgets they reach.
    ZkUserDefaults::setProblemListener(nullptr);
    zkhost::setCallListener(nullptr);
}

void ZkDemoMainWindow::setStateFile(ZkStateFile* state)
{
    m_state = state;
    for (const QString& problem : state->problems())
        m_commandLine->appendHistory(QStringLiteral("zentrik: ") + problem);
    m_stateWarning->setText(tr("Changes will not be saved: %1. At exit you can save them to another file.")
                                .arg(state->notSavedReason()));
    m_stateWarning->setVisible(!state->notSavedReason().isEmpty());
}

bool ZkDemoMainWindow::commitState()
{
    // settleAndGoOn() answers false for a state already settled, which the caller would take for
    // the user's wish to go on working.
    if (!m_state || m_state->isSettled())
        return true;
    const bool settled = m_state->settleAndGoOn(this);
    // Shown even after a refusal, since a failed save can also leave notices.
    showSaveNotices();
    return settled;
}

void ZkDemoMainWindow::closeEvent(QCloseEvent* event)
{
    // False means the user chose to go on working, so the window stays open.
    if (m_state && !m_state->settle(this)) {
        event->ignore();
        return;
    }
    showSaveNotices();
    QMainWindow::closeEvent(event);
}

void ZkDemoMainWindow::showSaveNotices()
{
    if (!m_state)
        return;
    const QStringList& notices = m_state->saveNotices();
    // The counter outlives the call: with two notices shown and three in the list, only the third
    // is appended.
    for (; m_noticesShown < notices.size(); ++m_noticesShown)
        m_commandLine->appendHistory(QStringLiteral("zentrik: ") + notices[m_noticesShown]);
}

void ZkDemoMainWindow::openPreferences() { m_commandLine->execute(QStringLiteral("PREFERENCES")); }

void ZkDemoMainWindow::showHelpTopic(const QString& call)
{
    if (call.startsWith(kHelpCallPrefix))
        statusBar()->showMessage(tr("Help topic: %1").arg(helpTopic(call)));
}

void ZkDemoMainWindow::createMenu()
{
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QAction* preferences = tools->addAction(tr("&Preferences..."));
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(preferences, &QAction::triggered, this, &ZkDemoMainWindow::openPreferences);
}

QWidget* ZkDemoMainWindow::createCentralArea()
{
    auto* area = new QWidget(this);
    m_stateWarning = new QLabel(area);
    m_stateWarning->setWordWrap(true);
    m_stateWarning->setTextFormat(Qt::PlainText);  // it names the state file
    m_stateWarning->setStyleSheet(QStringLiteral("background: #fff3cd; color: #664d03; padding: 6px;"));
    m_stateWarning->hide();
    m_drawingArea = new ZkDrawingArea(area);
    m_commandLine = new ZkCommandLine(area);
    auto* column = new QVBoxLayout(area);
    column->addWidget(m_stateWarning);
    column->addWidget(m_drawingArea, 1);
    column->addWidget(m_commandLine);
    return area;
}
