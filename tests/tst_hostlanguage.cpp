// The demo host starts in the language the user chose: "AppleLanguages" of its defaults,
// else the system's, as far as its bundle has the language.
#include "zkplatformfixture.h"

#include <ZkHostLanguage.h>
#include <zkhost.h>
#include <zkhosttesting.h>

#include <QProcess>
#include <QtTest>

using namespace zktest;

namespace {

// The test program's folder has a sibling named Resources, and the host's bundle is pointed there.
// applicationDirPath() needs the application object, which QTEST_MAIN creates before a test runs.
QString buildResources() { return QCoreApplication::applicationDirPath() + "/../Resources"; }

// The page names of the screenshots are the module's translated page titles.
QStringList screenshots(const QString& configFolder, const QString& lang, const QString& folder)
{
    // Runs the real host in a process of its own and returns the first page's file name. LC_ALL
    // and LC_MESSAGES outrank LANG, and LANGUAGE can override it too, so all three are removed;
    // otherwise the shell that runs the tests would decide the language instead of `lang`.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LANG", lang);
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    environment.remove("LANGUAGE");
    // The child looks for its defaults below this folder, so the caller has to write them there
    // before the call, and the tester's own settings stay out of the result.
    environment.insert("XDG_CONFIG_HOME", configFolder);
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("ZK_BIN_DIR") + "/zentrik",
                  {"--state", folder + "/state.json", "--screenshot", folder});
    // On failure the child's error text becomes the single entry of the list, so the caller's
    // comparison fails and prints the cause.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {QString::fromLocal8Bit(process.readAllStandardError())};
    // The state file and the pictures share one folder; the pattern picks out the page numbered 00
    // alone.
    return QDir(folder).entryList({"00-*.png"}, QDir::Files);
}

} // namespace

class TestHostLanguage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just once per function, so no row inherits the
    // host state of the one before.
    void init() { zkhost::testing::reset(); }

    void storedChoiceComesFirst_data();
    void storedChoiceComesFirst();
    void demoHostStartsInTheStoredLanguage_data();
    void demoHostStartsInTheStoredLanguage();
};

void TestHostLanguage::storedChoiceComesFirst_data()
{
    QTest::addColumn<QStringList>("application");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("discard");
    QTest::newRow("German chosen") << QStringList{"de"} << QStringList{"en"} << "de" << "Befehl:" << "Verwerfen";
    QTest::newRow("English chosen over a German system")
        << QStringList{"en"} << QStringList{"de"} << "en" << "Command:" << "Discard";
    // French comes first in the system's list but is passed over for German, the next entry.
    QTest::newRow("system language: the system's German")
        << QStringList() << QStringList{"fr", "de"} << "de" << "Befehl:" << "Verwerfen";
    // A stored choice hides the system's list even when it can't be met: Italian leads to English,
    // not to the system's German.
    QTest::newRow("a language the host lacks: English")
        << QStringList{"it"} << QStringList{"de"} << "en" << "Command:" << "Discard";
}

void TestHostLanguage::storedChoiceComesFirst()
{
    QFETCH(QStringList, application);
    QFETCH(QStringList, system);
    QFETCH(QString, language);
    QFETCH(QString, prompt);
    QFETCH(QString, discard);
    PlatformFixture fixture;
    fixture.storeLanguages(fixture.globalDomainPath(), system);
    // An empty list stands for no choice at all, so nothing is written to the application's
    // domain, rather than an empty array.
    if (!application.isEmpty())
        fixture.storeLanguages(fixture.applicationDomainPath(), application);
    ZkBundle::setMainBundleResourcePath(buildResources());
    // The owner lives to the end of the row, so the translations below are looked up while it
    // still exists.
    QObject owner;
    QCOMPARE(installHostLanguage(&owner), language);
    QCOMPARE(zkhost::language(), language);
    // translate() returns the source text when it finds no translation. The German rows therefore
    // prove that a catalogue was installed, the host's here and Qt's below.
    QCOMPARE(QCoreApplication::translate("ZkCommandLine", "Command:"), prompt);
    // Qt's own text of a standard button, as the host's exit question shows it.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Discard"), discard);
}

void TestHostLanguage::demoHostStartsInTheStoredLanguage_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("firstPage");
    const QJsonObject german{{"AppleLanguages", QJsonArray{"de"}}};
    QTest::newRow("German chosen, English system") << german << "C" << "00-allgemein.png";
    // The defaults file is still written, but as an empty object without the key.
    QTest::newRow("choice removed: the system's English") << QJsonObject() << "C" << "00-general.png";
    QTest::newRow("choice removed: the system's German") << QJsonObject() << "de_DE.UTF-8" << "00-allgemein.png";
    QTest::newRow("English chosen, German system")
        << QJsonObject{{"AppleLanguages", QJsonArray{"en"}}} << "de_DE.UTF-8" << "00-general.png";
}

void TestHostLanguage::demoHostStartsInTheStoredLanguage()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QString, lang);
    QFETCH(QString, firstPage);
    QTemporaryDir config;
    QTemporaryDir run;
    PlatformFixture::writeFile(config.filePath("ZkUserDefaults/zentrik.json"), stored);
    // An exact match: one file numbered 00, under the title of the expected language.
    QCOMPARE(screenshots(config.path(), lang, run.path()), QStringList({firstPage}));
}

QTEST_MAIN(TestHostLanguage)
#include "tst_hostlanguage.moc"
