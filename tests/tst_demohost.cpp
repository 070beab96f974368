// The demo host as a user starts it: options, screenshots and the state file; and its
// main window, driven in this process, when the state cannot be saved at exit.
#include "zkplatformfixture.h"
#include "zktestutil.h"

#include <ZkDemoMainWindow.h>
#include <ZkHostLanguage.h>
#include <ZkStateFile.h>
#include <zkhost.h>
#include <zkhosttesting.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a zentrik process left behind once it ended. The tests judge a run by these three values
// and by the files on disk.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The environment variable ZK_BIN_DIR must name the folder that holds the built host; unset, the
// path would become "/zentrik".
QString zentrikPath() { return QString::fromLocal8Bit(qgetenv("ZK_BIN_DIR")) + QStringLiteral("/zentrik"); }

// To be called before start(), which is when QProcess hands the environment to the child.
void prepare(QProcess& process)
{
    // Starts from the test's own environment and overrides two entries: the offscreen platform
    // needs no display, and the checks compare the host's English messages.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
}

// Waits up to two minutes, so that a host that hangs fails its test instead of blocking the whole
// run. The output is what has not been read yet: lines that Session::waitForLine() went through
// are not in Run::out.
Run finished(QProcess& process)
{
    if (!process.waitForFinished(120000))
        process.kill();
    // A process that dies of a signal counts as a crash and yields -1. So a test that sends
    // SIGTERM and expects 0 also proves that the host caught the signal and left through its own
    // exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Runs the host to its end, so the arguments must end the session themselves, as with a QUIT
// command or --screenshot. Sessions that stay open belong in Session.
Run zentrik(const QStringList& arguments)
{
    QProcess process;
    prepare(process);
    process.start(zentrikPath(), arguments);
    return finished(process);
}

// A session that runs until it is told to end; its history comes on standard output.
class Session {
public:
    // Returns without waiting for the host to be up; waitForLine() gives the point from which the
    // session is known to have run its commands.
    explicit Session(const QStringList& arguments)
    {
        prepare(m_process);
        m_process.start(zentrikPath(), arguments);
    }
    // A failed check leaves the test before end() is reached. The session must not outlive the
    // test then, and it has to be gone before the QTemporaryDir, declared earlier in the test,
    // removes the files it works on.
    ~Session()
    {
        if (m_process.state() != QProcess::NotRunning)
            m_process.kill();
        m_process.waitForFinished();
    }
    // True once `line` came on standard output.
    bool waitForLine(const QString& line)
    {
        // Lines already buffered are looked at before waiting, because waitForReadyRead() returns
        // only for new data: a line that came with an earlier chunk would be waited for in vain. A
        // line without its line break yet stays in the buffer for the next round.
        for (;;) {
            while (m_process.canReadLine())
                if (QString::fromLocal8Bit(m_process.readLine()).trimmed() == line)
                    return true;
            // Gives up when the process has ended or has been silent for two minutes; the time
            // starts anew with each chunk of output.
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(120000))
                return false;
        }
    }
    // Call it once, while the session still runs: afterwards processId() is 0, and kill() with 0
    // signals the test's own process group.
    Run end(int signal)
    {
        ::kill(pid_t(m_process.processId()), signal);
        return finished(m_process);
    }

private:
    QProcess m_process;
};

// A file that cannot be opened reads as empty, so comparing with bytes that are not empty also
// proves that the file exists.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The short variables a state file holds; -1 for one it lacks.
short savedShort(const QString& path, const QString& name)
{
    // A missing file, unparsable text or an absent key gives an empty object at each step, so all
    // of them end in -1. With {"sysvars": {"CURSORSIZE": {"type": "short", "value": 42}}} the walk
    // for CURSORSIZE ends in 42.
    const QJsonObject sysvars = QJsonDocument::fromJson(contents(path)).object().value("sysvars").toObject();
    return short(sysvars.value(name).toObject().value("value").toInt(-1));
}

// A failed check here returns from this helper only: the test is marked as failed but its next
// lines still run. The file is closed on return, so its bytes are there for whoever reads it next.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// Mode 0444. These bits bind an ordinary user; root can write regardless of them.
const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// Mode 0555. The execute bits let the folder still be entered and its files read; without a write
// bit no file can be created, renamed or removed in it.
const QFile::Permissions kReadOnlyFolder = kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// The mode bits, without Qt's view of what this user may do.
QFile::Permissions mode(const QString& path)
{
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Makes a folder writable again when a test ends, so that QTemporaryDir can remove it.
struct WritableAgain {
    QString folder;
    // Sets 0755, that is 0555 with the owner's write bit. Declare the guard after the
    // QTemporaryDir, so that it is destroyed first; it then works for a test that stops at a
    // failed check too.
    ~WritableAgain() { QFile::setPermissions(folder, kReadOnlyFolder | QFile::WriteOwner); }
};

// Compares with the label's raw text, markup included, so it suits names without characters that
// need escaping; for others the tests go through zktest::shownText(). Gives null when no label
// that is on view matches, which is why the window must be shown first.
QLabel* visibleLabelContaining(QWidget* window, const QString& text)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(text))
            return label;
    return nullptr;
}

// Sets no variable itself. Tests compare a file with exactly these bytes to prove that nobody
// rewrote it.
const QByteArray kSmallState = R"({"version": 1})";

// The main window on a state file that it may not replace.
struct ReadOnlyState {
    // The folder is relative to the temporary one. The default "." gives "<dir>/./state.json",
    // which cleanPath() turns into "<dir>/state.json", the form the expected messages use.
    explicit ReadOnlyState(const QString& folder = QStringLiteral(".")) : folder(folder) {}

    // The order of the members matters: path is built from dir and folder, so both come before it.
    // Destruction runs backwards, so the folder is removed only after the window and the state
    // file are gone.
    QTemporaryDir dir;
    const QString folder;
    const QString path = QDir::cleanPath(dir.filePath(folder + QStringLiteral("/state.json")));
    std::unique_ptr<ZkStateFile> state;
    ZkDemoMainWindow window;  // destroyed before the state file it shows

    // To be called once, before anything else is asked of the host: until then state is null.
    // Failure comes back as false for the caller's QVERIFY, since a failed check in a helper would
    // not stop the test.
    bool show()
    {
        if (!QDir(dir.path()).mkpath(folder))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kSmallState) != kSmallState.size())
            return false;
        // Closing writes out what QFile still buffers, so load() sees the whole document. The
        // write permission goes only after the content is in.
        file.close();
        if (!QFile::setPermissions(path, kReadOnly))
            return false;
        state = std::make_unique<ZkStateFile>(path);
        state->load();
        window.setStateFile(state.get());
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// The text must match exactly, with any mnemonic marker: "Cancel" does not find "&Cancel". QFAIL
// ends only this helper, so the calling handler continues after it.
void clickButton(QWidget* modal, const QString& text)
{
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            button->click();
            // Leaves at once, since the click may have closed the modal window whose buttons are
            // being gone through.
            return;
        }
    }
    QFAIL(qPrintable("no button " + text));
}

} // namespace

// Some tests start zentrik as a process of its own and judge it by exit status, output and files.
// Others build ZkDemoMainWindow here, where a handler can answer its modal boxes. The statuses the
// process tests expect are 0 for a session that lost nothing, 1 for lost changes, pictures not
// written or a page out of range, and 2 for a state name that is not text.
class TestDemoHost : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each of its data rows, so a variable
    // set in one, such as GRIPSIZE, is not carried on by the host in this process. Sessions of
    // zentrik are separate processes and start on their own.
    void init() { zkhost::testing::reset(); }

    void screenshotsRenderEveryPageAndLeaveTheStateAlone();
    void screenshotsTheDiskCannotTakeLeaveTheEarlierPictures();
    void quitSavesAStateThatLoadsAgain();
    void brokenStateIsReportedAndKept_data();
    void brokenStateIsReportedAndKept();
    void projectWithoutANameIsNamedOnStandardErrorAndInTheHistory();
    void partlyLoadedStateIsKeptBeforeItIsReplaced();
    void pageOutOfRangeIsRefused();
    void terminationSignalEndsTheSessionAsQuitDoes_data();
    void terminationSignalEndsTheSessionAsQuitDoes();
    void twoSessionsOnOneStateKeepBothSessionsChanges_data();
    void twoSessionsOnOneStateKeepBothSessionsChanges();
    void stateLeftUnreadableByAnotherProgramIsKeptBesideTheSavedOne();
    void sessionManagerAsksAsClosingTheWindowAsks_data();
    void sessionManagerAsksAsClosingTheWindowAsks();
    void sessionManagerSaveLeavesTheSessionGoingOn();
    void stateNameThatIsNotTextIsRefused_data();
    void stateNameThatIsNotTextIsRefused();
    void stateBehindALinkThatLeadsNowhereIsReportedAtStart_data();
    void stateBehindALinkThatLeadsNowhereIsReportedAtStart();
    void languageChoiceThatCannotBeStoredIsReportedInTheHistory();
    void unsavedChangesAreReportedWhereNobodyCanAnswer_data();
    void unsavedChangesAreReportedWhereNobodyCanAnswer();
    void unsavedChangesAreSavedElsewhereOrDiscardedAsTheUserAnswers_data();
    void unsavedChangesAreSavedElsewhereOrDiscardedAsTheUserAnswers();
    void germanSessionIsWarnedAndAskedInGerman();
    void namesInTheWarningsShowAsTheyAre_data();
    void namesInTheWarningsShowAsTheyAre();
    void screenReadersCanNameWhatTheMainWindowShows();
    void theToolsMenuOpensFromTheKeyboard();
};

void TestDemoHost::screenshotsRenderEveryPageAndLeaveTheStateAlone()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    // No QUIT is needed: a run that takes screenshots ends by itself.
    const Run run = zentrik({"--state", state, "--screenshot", dir.filePath("shots")});
    QCOMPARE(run.exitCode, 0);
    // In the order of entryList() by name. The whole list is compared, so a picture too many fails
    // the test as well as one that is missing.
    const QStringList expected = {"00-general.png", "01-cursor-selection.png", "02-units-guides.png",
                                  "03-look-feel.png", "04-application.png", "05-document-settings.png",
                                  "main-window.png"};
    QCOMPARE(QDir(dir.filePath("shots")).entryList(QDir::Files, QDir::Name), expected);
    for (const QString& name : expected)
        QVERIFY2(run.out.contains(dir.filePath("shots/" + name)), qPrintable(run.out));
    // Decodes one picture, since a file that is merely there could be empty or cut short.
    QVERIFY(!QImage(dir.filePath("shots/02-units-guides.png")).isNull());
    // The state did not exist before either: a screenshot run must not write the defaults out.
    QVERIFY(!QFile::exists(state));
}

// Room for the main window's picture (under 40,000 bytes), not for the pages' (more than 45,000).
void TestDemoHost::screenshotsTheDiskCannotTakeLeaveTheEarlierPictures()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    const QString shots = dir.filePath(QStringLiteral("shots"));
    QCOMPARE(zentrik({"--state", state, "--screenshot", shots}).exitCode, 0);
    const QStringList pictures = QDir(shots).entryList(QDir::Files, QDir::Name);
    // Six pages and the main window. The number also keeps the loop at the end from passing on an
    // empty list.
    QCOMPARE(pictures.size(), 7);

    // Declared outside the block so that the result outlives it, while the size limit ends with
    // the block, before the checks.
    Run run;
    {
        const zktest::FileSizeLimit full(40000);
        run = zentrik({"--state", state, "--screenshot", shots});
    }
    QCOMPARE(run.exitCode, 1);
    // The first page is already too large for the limit of 40000 bytes, so its name is the one to
    // expect in the message.
    QVERIFY2(run.err.contains("cannot write " + shots + "/00-general.png"), qPrintable(run.err));
    // The same names as before: no partly written or temporary picture may stay behind. The loop
    // then decodes each one, which a picture cut off at the limit would not survive.
    QCOMPARE(QDir(shots).entryList(QDir::Files, QDir::Name), pictures);
    for (const QString& name : pictures)
        QVERIFY2(!QImage(shots + QLatin1Char('/') + name).isNull(), qPrintable(name));
}

void TestDemoHost::quitSavesAStateThatLoadsAgain()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    QCOMPARE(zentrik({"--state", state, "--command", "QUIT"}).exitCode, 0);
    const QByteArray saved = contents(state);
    // The session set no variable, yet the saved state holds them.
    QVERIFY(saved.contains("\"GRIPSIZE\""));
    const Run again = zentrik({"--state", state, "--command", "QUIT"});
    QCOMPARE(again.exitCode, 0);
    // The host starts its own messages with "zentrik:"; anything else on standard error, such as a
    // notice from a library, does not count.
    QVERIFY2(again.err.isEmpty() || !again.err.contains("zentrik:"), qPrintable(again.err));
    // Loading and saving again must give the same bytes, so a value that changes on its way
    // through the file shows here.
    QCOMPARE(contents(state), saved);
}

void TestDemoHost::brokenStateIsReportedAndKept_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("reason");  // what follows the file's name; empty: any
    QTest::newRow("unparsable") << false << QString();
    QTest::newRow("FIFO, which would wait for a writer") << true << "not a regular file";
}

// Nothing was changed in the session, so a state that could not be read still ends with status 0.
void TestDemoHost::brokenStateIsReportedAndKept()
{
    QFETCH(bool, fifo);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(state).constData(), 0600), 0);
    else
        writeFile(state, "{");
    const Run run = zentrik({"--state", state, "--command", "QUIT"});
    QCOMPARE(run.exitCode, 0);
    // With an empty reason this asks only for the file's name and the colon after it, as the
    // parser's wording is left open.
    QVERIFY2(run.err.contains("zentrik: " + state + ": " + reason), qPrintable(run.err));
    // The FIFO is only looked at, not read: opening it here would wait for a writer, just as it
    // would in the host.
    if (fifo)
        QVERIFY(QFileInfo(state).exists() && !QFileInfo(state).isFile());
    else
        QCOMPARE(contents(state), QByteArray("{"));
}

// As a system variable that does not fit: the host starts without the project, and says so.
// The window first: the run of zentrik saves the state again, without the project.
void TestDemoHost::projectWithoutANameIsNamedOnStandardErrorAndInTheHistory()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    writeFile(state, R"({"version": 1, "preferenceData": {"projects": [{"name": "", "folders": ["/site"]}]}})");
    // Entries count from 1. The entry is shown as compact JSON with its keys sorted, so "folders"
    // comes before "name" although the file has them the other way round.
    const QString warning = state + R"(: preferenceData "projects" entry 1: {"folders":["/site"],"name":""} has no name)";

    // The file is loaded before the window gets it, so the window has to show warnings that arose
    // before it knew the file.
    ZkStateFile file(state);
    file.load();
    ZkDemoMainWindow window;
    window.setStateFile(&file);
    auto* history = window.findChild<QPlainTextEdit*>();
    QVERIFY(history);
    QVERIFY2(history->toPlainText().contains("zentrik: " + warning), qPrintable(history->toPlainText()));

    const Run run = zentrik({"--state", state, "--command", "QUIT"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("zentrik: " + warning), qPrintable(run.err));
}

// Quitting saves the state without the entry that did not load; the file as it was stays
// beside it, once, and screenshots make no copy.
void TestDemoHost::partlyLoadedStateIsKeptBeforeItIsReplaced()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    const QByteArray original = R"({"version": 1, "preferenceData": {"projects": [{"name": "", "folders": ["/site"]}]}})";
    writeFile(state, original);
    const QString kept = state + QStringLiteral(".broken");

    // Runs first, while the file still holds the entry that does not load; after a QUIT there
    // would be nothing left to copy, and the check would prove nothing.
    const Run shots = zentrik({"--state", state, "--screenshot", dir.filePath("shots")});
    QCOMPARE(shots.exitCode, 0);
    QVERIFY(!QFile::exists(kept));

    const Run first = zentrik({"--state", state, "--command", "QUIT"});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.err.contains(state + ": the file as it was, with the entries that did not load, is kept as " + kept),
             qPrintable(first.err));
    QFile copy(kept);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy must be the original byte for byte, not the loaded state written out again.
    QCOMPARE(copy.readAll(), original);
    QFile saved(state);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(!saved.readAll().contains("/site"));

    // The first run has saved a file without the faulty entry, so this one loads completely and
    // has no reason to keep a copy.
    const Run second = zentrik({"--state", state, "--command", "QUIT"});
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(!second.err.contains("kept as"), qPrintable(second.err));
    // The pattern would also find a second copy under a further name beginning with state.json.
    QCOMPARE(QDir(dir.path()).entryList({"state.json*"}, QDir::Files), QStringList({"state.json", "state.json.broken"}));
}

void TestDemoHost::pageOutOfRangeIsRefused()
{
    QTemporaryDir dir;
    // The pages are numbered 0 to 5, as in the picture names 00 to 05, so 6 is the first number
    // out of range.
    const Run run = zentrik({"--state", dir.filePath("state.json"), "--page", "6", "--screenshot", dir.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("--page"), qPrintable(run.err));
}

void TestDemoHost::terminationSignalEndsTheSessionAsQuitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("SIGTERM, as at a logout") << SIGTERM << false;
    QTest::newRow("SIGHUP, as the terminal closes") << SIGHUP << false;
    QTest::newRow("SIGINT, as Ctrl+C") << SIGINT << false;
    QTest::newRow("SIGTERM on a read-only state") << SIGTERM << true;
}

void TestDemoHost::terminationSignalEndsTheSessionAsQuitDoes()
{
    QFETCH(int, signal);
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    if (readOnly) {
        writeFile(state, kSmallState);
        QVERIFY(QFile::setPermissions(state, kReadOnly));
    }
    Session session({"--state", state, "--command", "SETVAR CURSORSIZE 42"});
    // The answer in the history shows that the variable is set. A signal sent earlier could end a
    // session that has nothing to save yet.
    QVERIFY(session.waitForLine("CURSORSIZE = 42"));
    const Run run = session.end(signal);

    // On a read-only state the changed CURSORSIZE is lost, which the status has to tell; otherwise
    // the session ends as after QUIT.
    QCOMPARE(run.exitCode, readOnly ? 1 : 0);
    if (readOnly) {
        QVERIFY2(run.err.contains("zentrik: the changes of this session were not saved: " + state
                                  + ": the file is read-only\n"),
                 qPrintable(run.err));
        QCOMPARE(contents(state), kSmallState);
    } else {
        QVERIFY2(!run.err.contains("zentrik:"), qPrintable(run.err));
        QCOMPARE(savedShort(state, "CURSORSIZE"), short(42));
    }
}

void TestDemoHost::twoSessionsOnOneStateKeepBothSessionsChanges_data()
{
    QTest::addColumn<QString>("second");  // what the session that quits first sets
    QTest::addColumn<short>("pickbox");
    QTest::addColumn<bool>("named");      // the later session names CURSORSIZE
    // The other session saves PICKBOX 9 and this one then CURSORSIZE 42; the file must end with
    // both, so the later save may not write its old PICKBOX over the 9.
    QTest::newRow("another variable") << "SETVAR PICKBOX 9" << short(9) << false;
    // The other session saves CURSORSIZE 7, then this one saves 42 over it and says so. PICKBOX
    // was touched by neither and is still 3.
    QTest::newRow("the same variable") << "SETVAR CURSORSIZE 7" << short(3) << true;
}

// The session that quits last keeps what the first saved, and its own value where both
// changed the same entry.
void TestDemoHost::twoSessionsOnOneStateKeepBothSessionsChanges()
{
    QFETCH(QString, second);
    QFETCH(short, pickbox);
    QFETCH(bool, named);
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    // Makes the file first, so that both sessions start from the same saved state.
    QCOMPARE(zentrik({"--state", state, "--command", "QUIT"}).exitCode, 0);
    Session first({"--state", state, "--command", "SETVAR CURSORSIZE 42"});
    // Also sets the order: the first session has loaded the file before the second one changes it.
    QVERIFY(first.waitForLine("CURSORSIZE = 42"));
    QCOMPARE(zentrik({"--state", state, "--command", second, "--command", "QUIT"}).exitCode, 0);
    const Run run = first.end(SIGTERM);

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(savedShort(state, "CURSORSIZE"), short(42));
    QCOMPARE(savedShort(state, "PICKBOX"), pickbox);
    const QString notice = "zentrik: " + state + ": sysvars \"CURSORSIZE\" was changed in the file since this "
                                                 "session loaded it; this session's value is saved\n";
    QCOMPARE(run.err.contains(notice), named);
    QCOMPARE(run.out.contains(notice), named);  // the history's copy
}

// As at start: the file is kept beside the new one, which holds this session's state.
void TestDemoHost::stateLeftUnreadableByAnotherProgramIsKeptBesideTheSavedOne()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    writeFile(state, kSmallState);
    ZkStateFile file(state);
    file.load();
    // Nobody here would answer a question, so closing the window must do without one.
    file.setAsking(false);
    ZkDemoMainWindow window;
    window.setStateFile(&file);
    zktest::setShort(L"GRIPSIZE", 40);
    // Written after load(), as by another program while the session runs. The text breaks off
    // after the comma and cannot be parsed.
    writeFile(state, "{\"version\": 1,");

    QVERIFY(window.close());
    QCOMPARE(file.failure(), QString());
    QCOMPARE(contents(state + ".broken"), QByteArray("{\"version\": 1,"));
    const QString history = window.findChild<QPlainTextEdit*>()->toPlainText();
    // Checks the parts around the parser's reason and leaves the reason itself open.
    QVERIFY2(history.contains("zentrik: " + state + ": ")
                 && history.contains("; the file changed since it was loaded and is kept as " + state + ".broken"),
             qPrintable(history));
    QString error;
    QVERIFY2(zkhost::loadState(state, &error), qPrintable(error));
    QCOMPARE(zktest::getShort(L"GRIPSIZE"), short(40));
}

void TestDemoHost::sessionManagerAsksAsClosingTheWindowAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("logout");  // the session manager may go on
    QTest::newRow("go on working: the logout stops") << "Cancel" << false;
    QTest::newRow("discard") << "Discard" << true;
}

// The session manager asks before a logout that may still be cancelled; the window stays.
void TestDemoHost::sessionManagerAsksAsClosingTheWindowAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, logout);
    ReadOnlyState host;
    QVERIFY(host.show());
    zktest::setShort(L"GRIPSIZE", 40);
    QString question;
    // Set up before commitState(), which does not return until the box is answered. For the same
    // reason the handler may capture the test's locals by reference.
    zktest::whenModal([&](QWidget* box) {
        question = qobject_cast<QMessageBox*>(box)->text();
        clickButton(box, answer);
    });
    QCOMPARE(host.window.commitState(), logout);

    QCOMPARE(question, QStringLiteral("The changes of this session have not been saved."));
    // Even "Discard" answers only for the logout: the window stays, the state is not settled, and
    // closing later has to deal with the changes again.
    QVERIFY(host.window.isVisible());
    QVERIFY(!host.state->isSettled());
    QCOMPARE(contents(host.path), kSmallState);
}

// A logout that is cancelled elsewhere leaves the session going on; what changes after the
// save is saved at exit.
void TestDemoHost::sessionManagerSaveLeavesTheSessionGoingOn()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    ZkStateFile file(state);
    file.load();
    ZkDemoMainWindow window;
    window.setStateFile(&file);
    zktest::setShort(L"GRIPSIZE", 40);
    QVERIFY(window.commitState());
    QCOMPARE(savedShort(state, "GRIPSIZE"), short(40));
    // If the state counted as settled after this save, the change that follows could be lost at
    // exit.
    QVERIFY(!file.isSettled());

    // A value other than the 40 saved before, so the file shows which save came last.
    zktest::setShort(L"GRIPSIZE", 41);
    QVERIFY(window.close());
    QCOMPARE(savedShort(state, "GRIPSIZE"), short(41));
}

void TestDemoHost::stateNameThatIsNotTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("name");  // as the file system has it
    QTest::addColumn<bool>("joined");      // --state=FILE, else --state FILE
    QTest::addColumn<QString>("shown");
    // The byte E9 followed by a dot is not valid UTF-8. The message is to show it as a backslash,
    // an x and two capital hex digits.
    QTest::newRow("a file name in Latin-1") << QByteArray("st\xe9.json") << false << "st\\xE9.json";
    QTest::newRow("a folder name that is no text") << QByteArray("f\xff/state.json") << true << "f\\xFF/state.json";
}

// Qt would give such a name back as another, with U+FFFD in it: the named file would not be
// read, and another be written.
void TestDemoHost::stateNameThatIsNotTextIsRefused()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, joined);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    // Only the row with a slash in its name needs its folder made first.
    if (name.contains('/'))
        QCOMPARE(::mkdir(path.left(path.lastIndexOf('/')).constData(), 0755), 0);
    // Uses the system calls because the name has to reach the file system as bytes. Where a file
    // system takes only UTF-8 names, the test stops at the next check.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, kSmallState.constData(), std::size_t(kSmallState.size())), ssize_t(kSmallState.size()));
    ::close(fd);
    // Taken before the run and compared after it, so a file written under a similar name would
    // show up.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    struct stat was {};
    QCOMPARE(::stat(path.constData(), &was), 0);

    // A QString argument cannot hold the bytes: the shell makes them from octal escapes.
    QString escapes;
    // Each byte becomes three octal digits: "s" gives \163 and the byte E9 gives \351. The cast
    // matters, since a negative char would be widened and E9 come out as \37777777751.
    for (const char byte : name)
        escapes += QString::asprintf("\\%03o", unsigned(static_cast<unsigned char>(byte)));
    QProcess process;
    prepare(process);
    process.setWorkingDirectory(dir.path());
    // In the script $0 is the host's path, $1 the form of the option and $2 the escapes. printf
    // makes the bytes, and name takes them before set replaces $1 and $2. exec puts the host in
    // the shell's place, so exit status and output are the host's own.
    process.start(QStringLiteral("/bin/sh"),
                  {"-c",
                   "name=$(printf \"$2\"); if [ \"$1\" = joined ]; then set -- \"--state=$name\"; "
                   "else set -- --state \"$name\"; fi; exec \"$0\" \"$@\" --command 'SETVAR GRIPSIZE 40' --command QUIT",
                   zentrikPath(), joined ? "joined" : "apart", escapes});
    const Run run = finished(process);

    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("zentrik: --state: the name \"" + shown + "\" is not valid UTF-8"), qPrintable(run.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // Size and time of change together show that the named file was not written to.
    struct stat now {};
    QCOMPARE(::stat(path.constData(), &now), 0);
    QCOMPARE(now.st_size, was.st_size);
    QCOMPARE(now.st_mtim.tv_nsec, was.st_mtim.tv_nsec);
    QCOMPARE(now.st_mtim.tv_sec, was.st_mtim.tv_sec);
}

void TestDemoHost::stateBehindALinkThatLeadsNowhereIsReportedAtStart_data()
{
    QTest::addColumn<int>("links");  // in the chain to real.json; 0: a link to a missing file
    QTest::addColumn<QString>("reason");
    // Linux follows at most 40 links in one lookup, so a chain of 45 fails with ELOOP, whose text
    // this is.
    QTest::newRow("a chain of 45 links") << 45 << "Too many levels of symbolic links";
    QTest::newRow("a link to nothing") << 0 << "a link to %1/gone.json, which does not exist";
}

// Neither read nor written: the defaults do not reach the real file through the links, nor
// make a file where the link points.
void TestDemoHost::stateBehindALinkThatLeadsNowhereIsReportedAtStart()
{
    QFETCH(int, links);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QByteArray real = R"({"version": 1, "sysvars": {"CURSORSIZE": {"type": "short", "value": 42}}})";
    writeFile(dir.filePath("real.json"), real);
    QString state = dir.filePath("gone.json");
    // With 45 links, l0 points to real.json, l1 to l0 and so on up to l44, which becomes the
    // state's name. With 0 links the loop runs once, and l0 points to gone.json, which nobody
    // makes.
    for (int i = 0; i < std::max(links, 1); ++i) {
        const QString link = dir.filePath(QStringLiteral("l%1").arg(i));
        QVERIFY(QFile::link(links == 0 ? state : i == 0 ? dir.filePath("real.json") : state, link));
        state = link;
    }
    // The SETVAR gives the session a change to lose, hence status 1 below.
    const Run run = zentrik({"--state", state, "--command", "SETVAR CURSORSIZE 7", "--command", "QUIT"});

    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("zentrik: " + state + ": " + reason.arg(dir.path()) + "\n"), qPrintable(run.err));
    QVERIFY2(run.err.contains("zentrik: changes will not be saved: " + state + " could not be read"), qPrintable(run.err));
    QCOMPARE(contents(dir.filePath("real.json")), real);
    QVERIFY(!QFile::exists(dir.filePath("gone.json")));
}

// The store as the General page's OK uses it, with a folder where the file should be.
void TestDemoHost::languageChoiceThatCannotBeStoredIsReportedInTheHistory()
{
    zktest::PlatformFixture fixture;
    const QString path = fixture.applicationDomainPath();
    // A folder at the very path of the settings file makes storing fail.
    QVERIFY(QDir().mkpath(path));
    const QString message = "AppleLanguages could not be stored in " + path + ": " + path + " is a folder";
    // Built before the failing synchronize(), so that the window is there to take the message into
    // its history.
    ZkDemoMainWindow window;
    // Has to come before the warning. It also fails the test if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("tst_demohost: " + message));
    ZkUserDefaults::standardUserDefaults().setObject(QVariantList{"de"}, "AppleLanguages");
    QVERIFY(!ZkUserDefaults::standardUserDefaults().synchronize());
    QVERIFY(window.findChild<QPlainTextEdit*>()->toPlainText().contains("zentrik: " + message));
}

void TestDemoHost::unsavedChangesAreReportedWhereNobodyCanAnswer_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("lockFolder");  // else the file is read-only
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("exitCode");
    const QByteArray valid = R"({"version": 1})";
    QTest::newRow("read-only file") << valid << false << true << "%1: the file is read-only" << 1;
    // The warning at the start comes all the same, but no change is lost, so the status is 0.
    QTest::newRow("read-only file, nothing changed") << valid << false << false << "%1: the file is read-only" << 0;
    // Here the file itself may be written; what is locked is the folder around it.
    QTest::newRow("read-only folder") << valid << true << true << "%1: cannot write in %2: the folder is read-only"
                                      << 1;
    QTest::newRow("unreadable file") << QByteArray("{") << false << true << "%1 could not be read and is left as it is"
                                     << 1;
    QTest::newRow("unreadable file, nothing changed")
        << QByteArray("{") << false << false << "%1 could not be read and is left as it is" << 0;
}

// The offscreen platform shows no question: standard error says what was not saved and
// why, and the exit status says that changes were lost.
void TestDemoHost::unsavedChangesAreReportedWhereNobodyCanAnswer()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, lockFolder);
    QFETCH(bool, change);
    QFETCH(QString, reason);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(folder));
    const QString state = folder + QStringLiteral("/state.json");
    writeFile(state, document);
    const WritableAgain unlock{folder};
    const QString locked = lockFolder ? folder : state;
    QVERIFY(QFile::setPermissions(locked, lockFolder ? kReadOnlyFolder : kReadOnly));
    // Compared after the run: the host may not lift the protection in order to save.
    const QFile::Permissions modeBefore = mode(locked);

    QStringList arguments{"--state", state};
    if (change)
        arguments << "--command" << "SETVAR GRIPSIZE 40";
    arguments << "--command" << "QUIT";
    const Run run = zentrik(arguments);

    QCOMPARE(run.exitCode, exitCode);
    // A row without %2 passes through replace() unchanged, where arg() would complain about the
    // missing place.
    reason.replace("%1", state).replace("%2", folder);
    QVERIFY2(run.err.contains("zentrik: changes will not be saved: " + reason + "\n"), qPrintable(run.err));
    // The second message tells of lost changes, so it must be absent when the session made none,
    // while the first comes in each row.
    QCOMPARE(run.err.contains("zentrik: the changes of this session were not saved: " + reason + "\n"), change);
    QCOMPARE(contents(state), document);
    QCOMPARE(mode(locked), modeBefore);
    // A file that could not be read is left in place here, so no copy named .broken may appear
    // beside it either.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"state.json"});
}

void TestDemoHost::unsavedChangesAreSavedElsewhereOrDiscardedAsTheUserAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("savedElsewhere");
    QTest::newRow("save to another file") << "Save to Another File..." << true << true;
    QTest::newRow("discard") << "Discard" << true << false;
    QTest::newRow("go on working") << "Cancel" << false << false;
}

void TestDemoHost::unsavedChangesAreSavedElsewhereOrDiscardedAsTheUserAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, savedElsewhere);
    ReadOnlyState host;
    QVERIFY(host.show());
    const QString other = host.dir.filePath(QStringLiteral("elsewhere.json"));
    QVERIFY(visibleLabelContaining(&host.window, "Changes will not be saved: " + host.path + ": the file is read-only"));

    zktest::setShort(L"GRIPSIZE", 40);
    host.state->setAsking(true);
    QString question;
    // The file picker opens only after the message box has closed, so its handler is set up from
    // within this one, once the button is clicked and before control returns to close().
    zktest::whenModal([&](QWidget* box) {
        question = zktest::shownText(qobject_cast<QMessageBox*>(box)->informativeText(), Qt::AutoText);
        clickButton(box, answer);
        if (savedElsewhere)
            zktest::whenModal([&](QWidget* picker) {
                // Typed into the name field: selectFile() leaves the field alone once it has
                // the focus, which the picker gives it when it becomes active.
                picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(other);
                qobject_cast<QDialog*>(picker)->accept();  // as the Save button does
            });
    });
    // Returns only after the box, and the picker if there is one, have been dealt with; after
    // "Cancel" the window refuses to close.
    QCOMPARE(host.window.close(), closed);

    QVERIFY2(question.startsWith(host.path + ": the file is read-only."), qPrintable(question));
    QCOMPARE(host.window.isVisible(), !closed);
    // Saving elsewhere and discarding both settle the changes; going on working leaves them open.
    QCOMPARE(host.state->isSettled(), closed);
    QCOMPARE(host.state->failure(), QString());
    QCOMPARE(contents(host.path), kSmallState);
    QCOMPARE(QFile::exists(other), savedElsewhere);
    if (savedElsewhere) {
        QString error;
        QVERIFY2(zkhost::loadState(other, &error), qPrintable(error));
        QCOMPARE(zktest::getShort(L"GRIPSIZE"), short(40));
    }
}

void TestDemoHost::namesInTheWarningsShowAsTheyAre_data()
{
    QTest::addColumn<QString>("folder");
    // The slash in "</b>" makes this two nested folders, "<b>bold;x<" and "b>", which is why
    // ReadOnlyState::show() uses mkpath().
    QTest::newRow("markup") << "<b>bold;x</b>";
    QTest::newRow("a line break as markup") << "a<br>b";
    // Taken as markup, this name would show as "a<b".
    QTest::newRow("an entity") << "a&lt;b";
    QTest::newRow("a line break") << "a\nb";
}

// A folder's name is the user's text, never markup: the window's warning and the question at
// closing show it as it is.
void TestDemoHost::namesInTheWarningsShowAsTheyAre()
{
    QFETCH(QString, folder);
    ReadOnlyState host(folder);
    QVERIFY(host.show());
    const QString warning = "Changes will not be saved: " + host.path + ": the file is read-only";
    const QList<QLabel*> labels = host.window.findChildren<QLabel*>();
    // Each label's text is turned into what is seen in that label's own format, so escaped markup
    // and plain text both pass as long as the reader sees the real name.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&warning](const QLabel* label) {
        return label->isVisible() && zktest::shownText(label->text(), label->textFormat()).contains(warning);
    }));

    zktest::setShort(L"GRIPSIZE", 40);
    host.state->setAsking(true);
    QString question;
    zktest::whenModal([&](QWidget* box) {
        // The label inside QMessageBox is asked rather than the box, because its text format
        // decides how the name shows. Without the label the question stays empty and the check on
        // its beginning fails.
        const auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        question = informative ? zktest::shownText(informative->text(), informative->textFormat()) : QString();
        clickButton(box, "Cancel");
    });
    QVERIFY(!host.window.close());
    QVERIFY2(question.startsWith(host.path + ": the file is read-only.\n"), qPrintable(question));
    QVERIFY2(question.endsWith("\nSave them to another file, or discard them?"), qPrintable(question));
}

// The host's texts, the host services' reason and Qt's standard buttons alike.
void TestDemoHost::germanSessionIsWarnedAndAskedInGerman()
{
    zktest::PlatformFixture fixture;
    // The language choice and the resource folder have to be in place before installHostLanguage()
    // runs, and the language before ReadOnlyState builds its window.
    fixture.storeLanguages(fixture.applicationDomainPath(), {"de"});
    ZkBundle::setMainBundleResourcePath(QCoreApplication::applicationDirPath() + "/../Resources");
    QObject translators;
    QCOMPARE(installHostLanguage(&translators), QStringLiteral("de"));
    ReadOnlyState host;
    QVERIFY(host.show());
    // The text goes on past the reason, so the start of the next sentence is checked to be German
    // too.
    QVERIFY(visibleLabelContaining(&host.window, "Änderungen werden nicht gespeichert: " + host.path
                                                     + ": die Datei ist schreibgeschützt. Beim Beenden"));

    zktest::setShort(L"GRIPSIZE", 40);
    QString text;
    QStringList buttons;
    zktest::whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // "Abbrechen" is the text of a standard button of Qt, so finding it shows that Qt's own
        // texts are translated as well as the host's.
        clickButton(box, "Abbrechen");
    });
    QVERIFY(!host.window.close());

    QCOMPARE(text, QStringLiteral("Die Änderungen dieser Sitzung wurden nicht gespeichert."));
    // The order of the buttons depends on the platform; only their texts are checked.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Abbrechen", "In anderer Datei speichern...", "Verwerfen"}));
}

void TestDemoHost::theToolsMenuOpensFromTheKeyboard()
{
    ZkDemoMainWindow window;
    window.show();
    // A shortcut reaches only the active window, so being on view would not be enough.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    // Keeps the event loop running until the menu is up, since it need not be open when keyClick()
    // returns.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu->actions().size(), 1);
    // The entry has its own key too, so the menu can be used to the end without a mouse.
    QCOMPARE(QKeySequence::mnemonic(menu->actions().constFirst()->text()), QKeySequence(Qt::ALT | Qt::Key_P));
    // An open popup would keep taking the keyboard and mouse input.
    menu->close();
}

// Texts, fields and buttons a screen reader reaches; a frame or the drawing needs no name.
void TestDemoHost::screenReadersCanNameWhatTheMainWindowShows()
{
    ZkDemoMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QAccessible::Role> named = {QAccessible::EditableText, QAccessible::StaticText,
                                            QAccessible::PushButton, QAccessible::MenuItem};
    QStringList unnamed;
    int reached = 0;
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* accessible) {
        // Skips everything below an invisible element too, since a screen reader does not get
        // there.
        if (accessible->state().invisible)
            return;
        if (named.contains(accessible->role())) {
            ++reached;
            // Collects the class names instead of failing at the first, so that one run names all
            // the widgets without a name.
            if (accessible->text(QAccessible::Name).isEmpty())
                unnamed << accessible->object()->metaObject()->className();
        }
        for (int i = 0; i < accessible->childCount(); ++i)
            visit(accessible->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(&window));
    QVERIFY(reached >= 3);  // the history, the prompt and the command field at least
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

// Makes the application object that the widgets need and runs the private slots. The .moc file is
// included because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestDemoHost)
#include "tst_demohost.moc"
