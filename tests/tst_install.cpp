// The installed demo host: `cmake --install` of this build into a temporary prefix, run from
// another working folder, finds its libraries, the module, the translations and its data.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one child process left behind. The -1 default, which is also what a crash yields, can't be
// mistaken for success in the tests' comparisons with 0.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The caller hands over the process so that it can set the environment and the working folder
// first; both count only if set before the start.
Run runProcess(QProcess& process, const QString& program, const QStringList& arguments)
{
    // Program and arguments go over as a list without a shell, so a prefix or state path
    // containing spaces stays one argument.
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    // An exit code has meaning only after a normal exit, so the status is asked first. The two
    // output channels stay apart because a later test looks for its text on standard error alone.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// Qt Test runs initTestCase() once before the other tests and skips them if it fails, so they can
// rely on a finished installation in m_prefix. The build has to pass ZK_CMAKE and ZK_BUILD_DIR in
// the environment.
class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;
    // The runs share this folder and its config, so each test names its own state file, other.json
    // or state.json.
    QTemporaryDir m_elsewhere;  // the working folder and the user's configuration

    // zentrik as installed, in the system language `lang`, with no language chosen.
    Run zentrik(const QString& lang, const QStringList& arguments)
    {
        QProcess process;
        // The child starts from the full environment of the test, and only the variables that
        // would change the outcome are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display is needed this way, so the test also runs on a build machine without one.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Keeps the settings of whoever runs the test from choosing a language or folders for the
        // host.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_elsewhere.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("LANG"), lang);
        // These three take precedence over LANG. With LC_ALL=C left in place, for example, the
        // German row would still run in English.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_elsewhere.path());
        // The path is absolute because the working folder is elsewhere; a relative one would not
        // lead to the installed program.
        return runProcess(process, m_prefix.filePath(QStringLiteral("bin/zentrik")), arguments);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid() && m_elsewhere.isValid());
        QProcess process;
        // `--prefix` overrides the prefix the build was configured with, so nothing is written to
        // the real system folders.
        const Run install = runProcess(process, QString::fromLocal8Bit(qgetenv("ZK_CMAKE")),
                                       {"--install", QString::fromLocal8Bit(qgetenv("ZK_BUILD_DIR")), "--prefix",
                                        m_prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    }

    void installsTheHostTheModuleAndTheirFiles_data();
    void installsTheHostTheModuleAndTheirFiles();
    void runsFromAnotherFolderInTheSystemsLanguage_data();
    void runsFromAnotherFolderInTheSystemsLanguage();
    void defaultFoldersAreTheInstalledOnes();
};

// Paths are relative to the prefix and name both files and folders. The literals are stored as
// QString, matching the column type that QFETCH asks for.
void TestInstall::installsTheHostTheModuleAndTheirFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("demo host") << "bin/zentrik";
    QTest::newRow("host services") << "lib/libzkhost.so";
    QTest::newRow("toolkit") << "lib/libZkx.so";
    QTest::newRow("platform layer") << "lib/libzkplatform.so";
    QTest::newRow("module") << "lib/ZkPreferencesUi.crx";
    QTest::newRow("module translations") << "lib/ZkPreferencesUi.bundle/ZkPreferencesUi_de.qm";
    QTest::newRow("host translations") << "Resources/de.lproj/zentrik_de.qm";
    QTest::newRow("host's English") << "Resources/en.lproj";
    QTest::newRow("support folder") << "share/zentrik/Support";
    QTest::newRow("colour books") << "share/zentrik/Support/Color";
    QTest::newRow("fonts") << "share/zentrik/Fonts";
    QTest::newRow("templates") << "share/zentrik/Template/ProjectTemplates";
    QTest::newRow("plot styles") << "share/zentrik/PlotStyles";
}

// QFile::exists() accepts folders too, so a folder row proves that the folder is there, not what
// it holds. A link whose target is missing counts as absent.
void TestInstall::installsTheHostTheModuleAndTheirFiles()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(m_prefix.filePath(path)), qPrintable(path));
}

// The page file names come from the module's translated page list; the reason on standard
// error from the host's own translations.
void TestInstall::runsFromAnotherFolderInTheSystemsLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("reason");
    QTest::newRow("English") << "en_US.UTF-8"
                             << QStringList({"00-general.png", "01-cursor-selection.png", "02-units-guides.png",
                                             "03-look-feel.png", "04-application.png", "05-document-settings.png"})
                             << "could not be read and is left as it is";
    // Both the names and the reason differ from the English row, so a run that falls back to
    // English fails on either check.
    QTest::newRow("German") << "de_DE.UTF-8"
                            << QStringList({"00-allgemein.png", "01-cursor-auswahl.png", "02-einheiten-hilfslinien.png",
                                            "03-darstellung.png", "04-anwendung.png",
                                            "05-dokumenteinstellungen.png"})
                            << "konnte nicht gelesen werden und bleibt unverändert";
}

void TestInstall::runsFromAnotherFolderInTheSystemsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, pages);
    QFETCH(QString, reason);
    // A new folder for each row, so pictures from the English run can't turn up in the German
    // list.
    QTemporaryDir shots;
    // Not a host state: the host says so and leaves it alone.
    const QString state = m_elsewhere.filePath(QStringLiteral("other.json"));
    // Valid JSON without any host content, written anew for each row. It is closed before the run
    // so that the child finds the bytes on disk.
    QFile file(state);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();

    const Run run = zentrik(lang, {"--state", state, "--screenshot", shots.path()});
    // The refused state file is only reported: the host still has to end with 0 and save its
    // pictures.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // Sorting by name gives the page order through the 00- to 05- prefixes, and main-window.png
    // comes last because digits sort before letters.
    const QStringList saved = QDir(shots.path()).entryList({"*.png"}, QDir::Files, QDir::Name);
    QCOMPARE(saved, pages + QStringList("main-window.png"));
    for (const QString& name : saved)
        QVERIFY2(QFileInfo(shots.filePath(name)).size() > 0, qPrintable(name));
}

// The support path and the colour book folder the host starts with lie in the prefix.
void TestInstall::defaultFoldersAreTheInstalledOnes()
{
    const QString state = m_elsewhere.filePath(QStringLiteral("state.json"));
    // QUIT makes the host end by itself. No earlier step creates state.json, so what is read below
    // was written by this run.
    const Run run = zentrik(QStringLiteral("en_US.UTF-8"), {"--state", state, "--command", "QUIT"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile file(state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    const QJsonObject root = QJsonDocument::fromJson(saved).object();
    // The canonical path is compared, since the temporary folder may itself be reached through a
    // link.
    const QString data = QDir(m_prefix.path()).canonicalPath() + QStringLiteral("/share/zentrik");
    QCOMPARE(root.value("preferenceData").toObject().value("supportFolders").toString(),
             data + "/Support;" + data + "/Fonts");
    // Searched for in the raw text, so the check does not depend on the key the folder is stored
    // under.
    QVERIFY2(saved.contains(QString(data + "/Support/Color").toUtf8()), saved.constData());
    // The prefix is a temporary folder, so this path could only come from a location fixed outside
    // the installation.
    QVERIFY(!saved.contains("/usr/share/zentrik"));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
