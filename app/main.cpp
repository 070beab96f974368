// zentrik: runs the substitute host, loads the preferences module with the host's
// module loader and shows a drawing window from which the dialog opens.
#include "ZkCommandLine.h"
#include "ZkDemoMainWindow.h"
#include "ZkDialogScreenshots.h"
#include "ZkHostLanguage.h"
#include "ZkStateFile.h"
#include "ZkTerminationSignals.h"

#include <zkhost.h>
#include <zkrx.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr wchar_t kModuleFile[] = L"ZkPreferencesUi.crx";
constexpr int kLastPageRow = 5;
constexpr int kStartWaitMs = 1000;
constexpr QLatin1String kDefaultCommand("PREFERENCES");
constexpr int kRefusedStatePath = 2;

struct StartOptions {
    QString statePath;
    QStringList commands;  // run in turn
    int page = -1;          // negative: open through the command
    QString screenshotDir;  // empty: run interactively
    bool qs = false;
    bool sandboxed = false;
};

void printError(const QString& message) { std::fprintf(stderr, "zentrik: %s\n", qUtf8Printable(message)); }

void printLine(const QString& line)
{
    std::fprintf(stdout, "%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// Qt tries the entries of a ';' list in turn; one that needs no display server lets it start.
bool isHeadlessPlatform(const QString& platforms)
{
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
            return true;
    }
    return false;
}

QString platformArgument(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return QString();
}

bool hasDisplayServer()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Help and screenshots need no screen, so they may run on the offscreen platform.
bool needsNoScreen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "--help-all"
            || argument == "--screenshot" || argument.startsWith("--screenshot="))
            return true;
    }
    return false;
}

// Decided before QApplication exists: without a display it aborts instead of failing.
bool prepareDisplay(int argc, char** argv)
{
    const QString argument = platformArgument(argc, argv);
    const QString platform = argument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : argument;
    if (isHeadlessPlatform(platform) || hasDisplayServer())
        return true;
    if (!argument.isEmpty() || !needsNoScreen(argc, argv))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

// The options in the order of the help text.
struct KnownOptions {
    const QString defaultState = zkhost::defaultStatePath();
    const QCommandLineOption state{QStringLiteral("state"),
                                   QStringLiteral("Host state file to load and save (default: %1).").arg(defaultState),
                                   QStringLiteral("FILE"), defaultState};
    const QCommandLineOption qs{QStringLiteral("qs"), QStringLiteral("Run as the reduced QS edition.")};
    const QCommandLineOption sandboxed{QStringLiteral("sandboxed"), QStringLiteral("Run as a sandboxed application.")};
    const QCommandLineOption command{
        QStringLiteral("command"),
        QStringLiteral("Command line to run once the window is up; repeat it for several (default: %1).").arg(kDefaultCommand),
        QStringLiteral("NAME"), kDefaultCommand};
    const QCommandLineOption page{
        QStringLiteral("page"),
        QStringLiteral("Open the preferences on page row N (0 to %1) instead of running the command.").arg(kLastPageRow),
        QStringLiteral("N")};
    const QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                        QStringLiteral("Render every page of the dialog to PNG files in DIR and exit."),
                                        QStringLiteral("DIR")};

    QList<QCommandLineOption> all() const { return {state, qs, sandboxed, command, page, screenshot}; }
};

std::optional<int> parsePage(const QString& text)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok || row < 0 || row > kLastPageRow)
        return std::nullopt;
    return row;
}

std::optional<StartOptions> readOptions(const QCommandLineParser& parser, const KnownOptions& known)
{
    StartOptions options;
    options.statePath = parser.value(known.state);
    options.commands = parser.values(known.command);
    options.screenshotDir = parser.value(known.screenshot);
    options.qs = parser.isSet(known.qs);
    options.sandboxed = parser.isSet(known.sandboxed);
    if (!parser.isSet(known.page))
        return options;
    const std::optional<int> row = parsePage(parser.value(known.page));
    if (!row) {
        printError(QStringLiteral("--page takes a page row from 0 to %1").arg(kLastPageRow));
        return std::nullopt;
    }
    options.page = *row;
    return options;
}

// Exits for --help and for unknown options, as QCommandLineParser does.
std::optional<StartOptions> parseOptions(const QApplication& app)
{
    const KnownOptions known;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zentrik demo host: a drawing window that loads the preferences module."));
    parser.addHelpOption();
    parser.addOptions(known.all());
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        printError(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));
        return std::nullopt;
    }
    return readOptions(parser, known);
}

// The --state value as the system gave it; the last one counts, as for the parser.
QByteArray rawStateArgument(int argc, char** argv)
{
    QByteArray value;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--state" && i + 1 < argc)
            value = argv[++i];
        else if (argument.startsWith("--state="))
            value = argument.mid(int(std::strlen("--state=")));
    }
    return value;
}

// Bytes that are not printable ASCII as \xNN, for a name that cannot be shown as text.
QString escaped(const QByteArray& bytes)
{
    QString text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7f)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return text;
}

// A name that is not text in the system's encoding comes back from Qt as another name, on
// which every such name collapses: the file named would never be read, and another written.
bool stateNameSurvivesAsText(int argc, char** argv)
{
    const QByteArray raw = rawStateArgument(argc, argv);
    if (QFile::encodeName(QFile::decodeName(raw)) == raw)
        return true;
    printError(QStringLiteral("--state: the name \"%1\" is not valid UTF-8, and the host cannot keep it; "
                              "choose a file whose name is").arg(escaped(raw)));
    return false;
}

void configureHost(const StartOptions& options)
{
    zkhost::setQSEdition(options.qs);
    zkhost::setSandboxed(options.sandboxed);
    installHostLanguage(QCoreApplication::instance());
}

ZkRxDynamicLinker* linker() { return ZkRxDynamicLinker::cast(zkrxSysRegistry()->at(L"DynamicLinker")); }

bool launchPage(int row)
{
    using LaunchPreferences = void (*)(int);
    auto launch = reinterpret_cast<LaunchPreferences>(
        linker()->getSymbolAddress(L"PREFERENCESUI", L"launchPreferences"));
    if (!launch)
        return false;
    launch(row);
    return true;
}

void startInteractive(ZkDemoMainWindow& window, const StartOptions& options)
{
    if (options.page < 0) {
        for (const QString& command : options.commands)
            window.commandLine()->execute(command);
    } else if (!launchPage(options.page))
        window.commandLine()->appendHistory(QStringLiteral("The preferences module has no launchPreferences."));
}

// A window manager places the window when it maps it, after show(): a dialog opened at
// once would be centred on where the window was not. Start when the window is active, or
// after a second on a window system that does not activate it.
void whenWindowIsUp(QWidget& window, const std::function<void()>& start)
{
    auto started = std::make_shared<bool>(false);
    const auto once = [started, start] {
        if (!std::exchange(*started, true))
            start();
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &window, [&window, once](QWindow* focus) {
        if (focus && focus == window.windowHandle())
            QTimer::singleShot(0, &window, once);
    });
    QTimer::singleShot(kStartWaitMs, &window, once);
}

// Nobody can answer a question on a platform without a screen.
bool canAsk() { return !isHeadlessPlatform(QGuiApplication::platformName()); }

// A logout, a closed terminal and Ctrl+C end the session as QUIT does; the desktop's session
// manager asks as closing the window asks, where it lets the session ask. The history goes
// to standard output as well, for whoever follows the session from a terminal or a script.
int runInteractive(ZkDemoMainWindow& window, const StartOptions& options, ZkStateFile& state)
{
    QObject::connect(window.commandLine(), &ZkCommandLine::historyAppended, printLine);
    ZkTerminationSignals endings;
    QObject::connect(&endings, &ZkTerminationSignals::received, &window, [&window] {
        if (window.close())
            QCoreApplication::quit();
    });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window, [&window, &state](QSessionManager& manager) {
        state.setAsking(canAsk() && manager.allowsInteraction());
        const bool settled = window.commitState();
        state.setAsking(canAsk());
        if (!settled)
            manager.cancel();
    });
    whenWindowIsUp(window, [&window, &options] { startInteractive(window, options); });
    return QApplication::exec();
}

// Opening the dialog runs its modal loop; the armed watch renders and cancels it from there.
void shootDialog(ZkDialogScreenshots& shots, const StartOptions& options)
{
    shots.arm();
    const bool opened = options.page < 0 ? zkhost::runCommand(kDefaultCommand) : launchPage(options.page);
    if (shots.outcome() == ZkDialogScreenshots::Outcome::Waiting)
        printError(opened ? QStringLiteral("the preferences dialog did not open")
                          : QStringLiteral("the module provides no preferences dialog"));
    QCoreApplication::exit(shots.outcome() == ZkDialogScreenshots::Outcome::Saved ? 0 : 1);
}

int runScreenshots(ZkDemoMainWindow& window, const StartOptions& options)
{
    if (!QDir().mkpath(options.screenshotDir)) {
        printError(QStringLiteral("cannot create %1").arg(options.screenshotDir));
        return 1;
    }
    ZkDialogScreenshots shots(options.screenshotDir, &window);
    QObject::connect(&shots, &ZkDialogScreenshots::saved, printLine);
    QObject::connect(&shots, &ZkDialogScreenshots::failed, printError);
    QTimer::singleShot(0, &window, [&shots, &options] { shootDialog(shots, options); });
    return QApplication::exec();
}

// The window, and with it the dialog parented on it, is gone when this returns. Closing
// the window settles the state file; screenshots never touch the user's settings.
int run(const StartOptions& options, ZkStateFile& state)
{
    ZkDemoMainWindow window;
    window.setStateFile(&state);
    window.show();
    zkhost::setMainWindow(&window);
    const bool interactive = options.screenshotDir.isEmpty();
    state.setAsking(canAsk());
    const int status = interactive ? runInteractive(window, options, state) : runScreenshots(window, options);
    // The event loop may also end without the window being closed (the session ends).
    if (interactive && !state.isSettled()) {
        state.setAsking(false);
        state.settle(&window);
    }
    zkhost::setMainWindow(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (!prepareDisplay(argc, argv)) {
        printError(QStringLiteral("no display found; use --screenshot DIR to render the dialog to PNG files"));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zentrik"));
    QApplication::setOrganizationName(QStringLiteral("Zentrik"));
    const std::optional<StartOptions> options = parseOptions(app);
    if (!options)
        return 1;
    if (!stateNameSurvivesAsText(argc, argv))
        return kRefusedStatePath;
    configureHost(*options);

    ZkStateFile state(options->statePath);
    state.load();
    if (options->screenshotDir.isEmpty())
        state.keepWhatDidNotLoad();
    for (const QString& problem : state.problems())
        printError(problem);
    if (!state.notSavedReason().isEmpty())
        printError(QStringLiteral("changes will not be saved: ") + state.notSavedReason());
    if (!linker()->loadModule(kModuleFile, false)) {
        printError(QStringLiteral("cannot load the preferences module %1 from %2")
                       .arg(QString::fromWCharArray(kModuleFile),
                            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"))));
        return 1;
    }

    const int status = run(*options, state);
    linker()->unloadModule(kModuleFile);
    for (const QString& notice : state.saveNotices())
        printError(notice);
    if (!state.failure().isEmpty())
        printError(state.failure());
    return status != 0 ? status : (state.failure().isEmpty() ? 0 : 1);
}
