// The demo host as a user starts it: options, screenshots and the state file.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run zentrik(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(qgetenv("ZK_BIN_DIR")) + QStringLiteral("/zentrik"), arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDemoHost : public QObject {
    Q_OBJECT

private slots:
    void screenshotsRenderEveryPageAndLeaveTheStateAlone();
    void quitSavesAStateThatLoadsAgain();
    void brokenStateIsReportedAndKept();
    void pageOutOfRangeIsRefused();
};

void TestDemoHost::screenshotsRenderEveryPageAndLeaveTheStateAlone()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    const Run run = zentrik({"--state", state, "--screenshot", dir.filePath("shots")});
    QCOMPARE(run.exitCode, 0);
    const QStringList expected = {"00-general.png", "01-cursor-selection.png", "02-units-guides.png",
                                  "03-look-feel.png", "04-application.png", "05-document-settings.png",
                                  "main-window.png"};
    QCOMPARE(QDir(dir.filePath("shots")).entryList(QDir::Files, QDir::Name), expected);
    for (const QString& name : expected)
        QVERIFY2(run.out.contains(dir.filePath("shots/" + name)), qPrintable(run.out));
    QVERIFY(!QImage(dir.filePath("shots/02-units-guides.png")).isNull());
    QVERIFY(!QFile::exists(state));
}

void TestDemoHost::quitSavesAStateThatLoadsAgain()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    QCOMPARE(zentrik({"--state", state, "--command", "QUIT"}).exitCode, 0);
    const QByteArray saved = contents(state);
    QVERIFY(saved.contains("\"GRIPSIZE\""));
    const Run again = zentrik({"--state", state, "--command", "QUIT"});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.err.isEmpty() || !again.err.contains("zentrik:"), qPrintable(again.err));
    QCOMPARE(contents(state), saved);
}

void TestDemoHost::brokenStateIsReportedAndKept()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    QFile file(state);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{");
    file.close();
    const Run run = zentrik({"--state", state, "--command", "QUIT"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("zentrik: " + state + ": "), qPrintable(run.err));
    QCOMPARE(contents(state), QByteArray("{"));
}

void TestDemoHost::pageOutOfRangeIsRefused()
{
    QTemporaryDir dir;
    const Run run = zentrik({"--state", dir.filePath("state.json"), "--page", "6", "--screenshot", dir.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("--page"), qPrintable(run.err));
}

QTEST_MAIN(TestDemoHost)
#include "tst_demohost.moc"
