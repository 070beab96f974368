// The Application page's file-location proxies, the filter that hides internal folders when
// sandboxed, and the file and folder panels.
#include "zktestutil.h"

#include <ZkFilePickers.h>
#include <ZkValueProxyPath.h>
#include <ZkBundlePaths.h>
#include <ZkOpenPanel.h>
#include <zkhosttesting.h>

#include <QFileDialog>
#include <QRandomGenerator>
#include <QtTest>

using namespace zktest;

namespace {

// init() installs these two roots as the main bundle and the home directory. The sandbox tests
// build their internal folders below them, and a path outside both, such as /work, counts as the
// user's own.
const QString kBundle = QStringLiteral("/Applications/Zentrik.app");
const QString kHome = QStringLiteral("/Users/ann/Library/Containers/zentrik/Data");

// The comparison as first written: quadratic, and the reference for the linear one.
void compareByScanning(QStringList before, QStringList after, QStringList& removed, QStringList& added)
{
    // Walking from the back keeps the indexes still to be visited valid after a removal. With
    // before {a, b, a} and after {a, c, a}, the last a takes the first a of before, c finds
    // nothing, and the first a takes the remaining one, which leaves {b} removed and {c} added.
    for (int i = int(after.size()) - 1; i >= 0; --i) {
        // One match uses up one entry on both sides, so duplicates are counted rather than merged:
        // before {a} and after {a, a} leave one a as added. indexOf takes the earliest copy in
        // before, which decides the order of what is left over.
        const int j = int(before.indexOf(after[i]));
        if (j >= 0) {
            after.removeAt(i);
            before.removeAt(j);
        }
    }
    // Whatever found no partner is the difference, still in its original order. An empty before
    // makes the whole of after an addition, and the reverse makes it all a removal.
    removed = before;
    added = after;
}

// Six names, /p0 to /p5, for lists of up to eight entries make duplicates and common paths
// frequent. A count of 0 gives an empty list.
QStringList randomPaths(QRandomGenerator& random, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/p%1").arg(random.bounded(6));
    return paths;
}

// Builds the text the test host records for a write of TRUSTEDPATHS. The value stands in quotes,
// and comparisons are on the exact string, so the spacing matters too.
QString setTrustedPaths(const QString& text) { return QStringLiteral("zkedSetVar(TRUSTEDPATHS, \"%1\")").arg(text); }

// Copies the host's global path into a QString, so a result stays valid when the host later
// replaces its string.
QString supportDir() { return QString::fromWCharArray(support_dir.c_str()); }

} // namespace

class TestFileLocations : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and again before each data row, so a sandbox
    // flag, a prepared panel answer or a recorded call from one case does not reach the next.
    void init()
    {
        zkhost::testing::setDataFolder(QStringLiteral("/usr/share/zentrik"));  // as the paths below expect
        zkhost::testing::reset();
        zkplatform::testing::resetOpenPanels();
        zkplatform::testing::setMainBundlePath(kBundle);
        zkplatform::testing::setHomeDirectory(kHome);
    }

    void filterNotSandboxedShowsEverythingAndReportsAddedPaths();
    void filterSandboxedHidesInternalFoldersAndKeepsThemInFront();
    void filterSandboxedReportsRemovalsBeforeAdditions();
    void filterDropsPlaceholders();
    // QtTest pairs a slot with the one of the same name plus _data by name alone, so the two have
    // to be renamed together.
    void pathAccessCacheHearsOnlyOfFolders_data();
    void pathAccessCacheHearsOnlyOfFolders();
    void comparisonMatchesTheScanOnListsWithDuplicates();
    void supportPathGoesToTheHostAndItsEnvironment_data();
    void supportPathGoesToTheHostAndItsEnvironment();
    void storeBoundPathsReadAndWriteTheirStore();
    void qnewTemplateNoneIsAnEmptySetting();
    void menuFileTooLongForTheRecordStaysInTheRegistry();
    void commandAliasFileIsReadOnly();

    void panelAnswersAreTakenAndCancelKeepsThePath();
    void fileTypesBecomeTheDialogsFilters_data();
    void fileTypesBecomeTheDialogsFilters();
    void realPanelIsAFileDialogWithTheAllowedTypes();
    void noPlatformServicesCountsAsSandboxed();
    void bundlePathIsTheModulesFolderOrNothing();
};

void TestFileLocations::filterNotSandboxedShowsEverythingAndReportsAddedPaths()
{
    setString(L"TRUSTEDPATHS", QStringLiteral("A;") + kHome + QStringLiteral("/mine"));
    auto filter = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("TRUSTEDPATHS")));
    // The folder below the home directory is shown like the others, because nothing is hidden
    // outside the sandbox.
    QCOMPARE(filter->toString(), QStringLiteral("A;") + kHome + QStringLiteral("/mine"));
    // Drops what the setup and the read recorded, so that the next comparison covers the write
    // alone.
    zkhost::testing::clearCalls();
    filter->fromString(QStringLiteral("A;") + kHome + QStringLiteral("/mine;C"));
    // A and the home folder are in both the old and the new list, so C is the one path reported.
    // The access list hears of it before the variable is written, and comparing the whole log
    // fixes that order.
    QCOMPARE(zkhost::testing::calls(), QStringList({QStringLiteral("ZkPathAccessList::addPath(C, 2)"),
                                                    setTrustedPaths(QStringLiteral("A;") + kHome + QStringLiteral("/mine;C"))}));
}

void TestFileLocations::filterSandboxedHidesInternalFoldersAndKeepsThemInFront()
{
    // The flag is set before the filter is created and read, so the whole test runs under the
    // sandbox rules.
    zkhost::testing::setSandboxed(true);
    const QString bundled = kBundle + QStringLiteral("/Contents/Support");
    const QString own = kHome + QStringLiteral("/Support");
    setString(L"TRUSTEDPATHS", bundled + QStringLiteral(";/work;") + own);
    auto filter = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("TRUSTEDPATHS")));
    // The two internal folders stand on either side of /work in the setting, yet they appear as a
    // single placeholder in front of it.
    QCOMPARE(filter->toString(), internalPathText() + QStringLiteral(";/work"));
    zkhost::testing::clearCalls();
    filter->fromString(internalPathText() + QStringLiteral(";/work"));
    // Writing the shown text back puts both hidden folders where the placeholder stood, in their
    // stored order, so bundled;/work;own becomes bundled;own;/work. The log holds nothing but this
    // write: hidden folders are reported neither as removed nor as added.
    QCOMPARE(zkhost::testing::calls(),
             QStringList(setTrustedPaths(QStringLiteral("%1;%2;/work").arg(bundled, own))));
}

void TestFileLocations::filterSandboxedReportsRemovalsBeforeAdditions()
{
    zkhost::testing::setSandboxed(true);
    setString(L"TRUSTEDPATHS", kBundle + QStringLiteral("/x;/old;/kept"));
    auto filter = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("TRUSTEDPATHS")));
    // The shown text is not needed here. The read comes before the write, as in the other filter
    // tests.
    filter->toString();
    zkhost::testing::clearCalls();
    filter->fromString(internalPathText() + QStringLiteral(";/kept;/new"));
    // /old is gone, /new has come and /kept is in both lists. The removal must be recorded before
    // the addition, and both before the variable is set. The folder inside the bundle returns
    // through the placeholder and causes no access call.
    QCOMPARE(zkhost::testing::calls(),
             QStringList({QStringLiteral("ZkPathAccessList::removePath(/old, 2)"),
                          QStringLiteral("ZkPathAccessList::addPath(/new, 2)"),
                          setTrustedPaths(kBundle + QStringLiteral("/x;/kept;/new"))}));
}

void TestFileLocations::filterDropsPlaceholders()
{
    setString(L"TRUSTEDPATHS", QStringLiteral("/a"));
    auto filter = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("TRUSTEDPATHS")));
    filter->toString();
    // The placeholder is the entire input, so after it is dropped no path is left. The setting
    // must end up empty rather than hold the placeholder's text, and /a counts as removed.
    filter->fromString(emptyPathText());
    QCOMPARE(getString(L"TRUSTEDPATHS"), QString());
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkPathAccessList::removePath")),
             QStringList(QStringLiteral("ZkPathAccessList::removePath(/a, 2)")));
}

void TestFileLocations::pathAccessCacheHearsOnlyOfFolders_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("cacheCalls");
    // These two build the recorded form of an access call, so that a row needs to name just the
    // folder.
    const auto remove = [](const char* path) { return QStringLiteral("ZkPathAccessList::removePath(%1, 2)").arg(path); };
    const auto add = [](const char* path) { return QStringLiteral("ZkPathAccessList::addPath(%1, 2)").arg(path); };
    // The stored empty text is read as the placeholder, so writing the placeholder back is no
    // change and no call is expected.
    QTest::newRow("empty texture maps shown as <Internal>, unchanged") << "" << internalPathText() << QStringList();
    QTest::newRow("<Internal> replaced by a folder") << "" << "/tex" << QStringList(add("/tex"));
    QTest::newRow("folder replaced by the placeholder") << "/tex" << emptyPathText() << QStringList(remove("/tex"));
    QTest::newRow("stored \"Empty\" dropped") << emptyPathText() << emptyPathText() << QStringList();
    // /a is in both lists and the stored placeholder is not a folder, which leaves the addition of
    // /b as the one expected call.
    QTest::newRow("stored \"Empty\" beside a folder") << emptyPathText() + ";/a" << "/a;/b" << QStringList(add("/b"));
}

// The texture maps proxy reads an empty setting as "<Internal>": neither that nor "Empty"
// is a folder the cache could give access to or take it from.
void TestFileLocations::pathAccessCacheHearsOnlyOfFolders()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QFETCH(QStringList, cacheCalls);
    strPrefAVEMaps = stored.toStdWString().c_str();
    auto filter = createFilter(new ZkValueProxyCStringRefInternal(&strPrefAVEMaps));
    filter->toString();
    zkhost::testing::clearCalls();
    filter->fromString(written);
    // The calls are fetched by function and joined, removals first, so a row's list must follow
    // that order. How the two kinds interleave in the log is not compared here; the sandboxed test
    // above does that.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkPathAccessList::removePath"))
                 + zkhost::testing::calls(QStringLiteral("ZkPathAccessList::addPath")),
             cacheCalls);
}

void TestFileLocations::comparisonMatchesTheScanOnListsWithDuplicates()
{
    // A fixed seed gives the same lists on every run, so a failing round can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 0 to 8, so empty lists on one or both sides are among the cases.
        const QStringList before = randomPaths(random, int(random.bounded(9)));
        const QStringList after = randomPaths(random, int(random.bounded(9)));
        QStringList removed, added, expectedRemoved, expectedAdded;
        ZkValueProxyInternalPathFilter::comparePaths(before, after, removed, added);
        compareByScanning(before, after, expectedRemoved, expectedAdded);
        // List comparison includes order and repeated entries, so comparePaths must leave the same
        // copies in the same places as the scan, not merely the same set of paths.
        QCOMPARE(removed, expectedRemoved);
        QCOMPARE(added, expectedAdded);
    }
}

void TestFileLocations::supportPathGoesToTheHostAndItsEnvironment_data()
{
    // The product code decides which environment variable receives the path: 1 gives ZNTK and 2
    // gives Support.
    QTest::addColumn<int>("productCode");
    QTest::addColumn<QString>("variable");
    QTest::newRow("full product: ZNTK") << 1 << QStringLiteral("ZNTK");
    QTest::newRow("other product: Support") << 2 << QStringLiteral("Support");
}

void TestFileLocations::supportPathGoesToTheHostAndItsEnvironment()
{
    QFETCH(int, productCode);
    QFETCH(QString, variable);
    // The code is a global of the host and is set before the proxy exists, so the proxy works
    // under the row's product from the start.
    product_code = productCode;
    ZkValueProxyPrefDynamicPath proxy;
    QCOMPARE(proxy.toString(), supportDir());
    // Twice, so that the sanitizer sees whether the host's earlier strings are released.
    proxy.fromString(QStringLiteral("/one"));
    proxy.fromString(QStringLiteral("/s1;/s2"));
    QCOMPARE(supportDir(), QStringLiteral("/s1;/s2"));
    QCOMPARE(proxy.toString(), QStringLiteral("/s1;/s2"));
    // One write must reach three readers: the host's own path, the proxy and the environment. The
    // text holds two folders joined by a semicolon and has to arrive unsplit.
    QCOMPARE(zkhost::testing::environment(variable), QStringLiteral("/s1;/s2"));
    // The path goes to the running host alone; no registry value is written for it.
    QVERIFY(zkhost::testing::calls(QStringLiteral("RegSetValueExW")).isEmpty());
}

void TestFileLocations::storeBoundPathsReadAndWriteTheirStore()
{
    ZkValueProxyCStringRef dictionary(&prefs.strCustomDictionary);
    dictionary.fromString(QStringLiteral("/d.cus"));
    QCOMPARE(QString::fromWCharArray(prefs.strCustomDictionary.c_str()), QStringLiteral("/d.cus"));
    // A proxy without a string behind it reads as empty and ignores writes. The next line has no
    // result to compare and checks just that the call returns.
    QCOMPARE(ZkValueProxyCStringRef(nullptr).toString(), QString());
    ZkValueProxyCStringRef(nullptr).fromString(QStringLiteral("ignored"));

    ZkValueProxyCStringRefInternal textures(&strPrefAVEMaps);
    // Nothing has been stored since init(), and for this proxy an empty string is shown as the
    // internal placeholder.
    QCOMPARE(textures.toString(), internalPathText());

    ZkValueProxyPrinterStyleSheetPath styles;
    // With no value written, the path comes from the data folder set in init(), with PlotStyles
    // appended.
    QCOMPARE(styles.toString(), QStringLiteral("/usr/share/zentrik/PlotStyles"));
    styles.fromString(QStringLiteral("/styles"));
    QCOMPARE(QString::fromWCharArray(strPrStylesFile.c_str()), QStringLiteral("/styles"));
    // Changing the global behind the proxy's back shows that it reads the current value instead of
    // one remembered from its own write.
    strPrStylesFile = L"/global";
    QCOMPARE(styles.toString(), QStringLiteral("/global"));

    ZkValueProxyTextEditorPath editor;
    editor.fromString(QStringLiteral("/bin/ed"));
    QCOMPARE(editor.toString(), QStringLiteral("/bin/ed"));
    QCOMPARE(QString::fromWCharArray(prefs.strTextEditor.c_str()), QStringLiteral("/bin/ed"));

    // This proxy has two targets: the named registry value, which it reads back, and a setter of
    // the application defaults, given as a member function pointer.
    ZkValueProxyStringRegistryWithAppDefaultSetting templates(QStringLiteral("General"), QStringLiteral("TemplatePath"),
                                                              &CZkAppDefaults::SetTemplatePath);
    zkhost::testing::clearCalls();
    templates.fromString(QStringLiteral("/t"));
    QCOMPARE(templates.toString(), QStringLiteral("/t"));
    QCOMPARE(zkhost::testing::calls(QStringLiteral("CZkAppDefaults::SetTemplatePath")),
             QStringList(QStringLiteral("CZkAppDefaults::SetTemplatePath(/t)")));
    zkhost::testing::setAppDefaults(false);
    templates.fromString(QStringLiteral("/u"));
    QCOMPARE(templates.toString(), QStringLiteral("/u"));
    // The count runs from the clearing above, so it still includes the write of /t. Staying at 1
    // proves that /u was stored without a setter call once the application defaults were gone.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("CZkAppDefaults::SetTemplatePath")).size(), 1);
}

void TestFileLocations::qnewTemplateNoneIsAnEmptySetting()
{
    ZkValueProxyQNewTemplatePath proxy(QStringLiteral("General"), QStringLiteral("QNewTemplate"),
                                       &CZkAppDefaults::SetQnewTemplate);
    // The expected text is looked up in the proxy's own translation context, so the test does not
    // depend on the interface language.
    QCOMPARE(proxy.toString(), QCoreApplication::translate("ZkValueProxyQNewTemplatePath", "None"));
    // Writing back what was shown must store an empty path. Otherwise the word None would be taken
    // for a file name.
    proxy.fromString(proxy.toString());
    QCOMPARE(zkhost::testing::calls(QStringLiteral("CZkAppDefaults::SetQnewTemplate")),
             QStringList(QStringLiteral("CZkAppDefaults::SetQnewTemplate()")));
    proxy.fromString(QStringLiteral("/a.dwt"));
    QCOMPARE(proxy.toString(), QStringLiteral("/a.dwt"));
}

void TestFileLocations::menuFileTooLongForTheRecordStaysInTheRegistry()
{
    ZkValueProxyMenuFilePath proxy;
    proxy.fromString(QStringLiteral("/m.cuix"));
    QCOMPARE(QString::fromWCharArray(prefs.menuFile), QStringLiteral("/m.cuix"));
    // The slash plus kPrefMenuFileChars letters is one character more than that constant, so the
    // name is too long whatever its value.
    const QString longName = QStringLiteral("/") + QString(int(kPrefMenuFileChars), QLatin1Char('x'));
    proxy.fromString(longName);
    QCOMPARE(proxy.toString(), longName);
    // The record keeps the earlier short name rather than a cut-off one, while the proxy returns
    // the long name in full.
    QCOMPARE(QString::fromWCharArray(prefs.menuFile), QStringLiteral("/m.cuix"));
}

void TestFileLocations::commandAliasFileIsReadOnly()
{
    const wchar_t alias[] = L"/support/zntk.pgp";
    ZkValueProxyPGPFile proxy(alias);
    zkhost::testing::clearCalls();
    proxy.fromString(QStringLiteral("/other.pgp"));
    QCOMPARE(proxy.toString(), QStringLiteral("/support/zntk.pgp"));
    // The write left no trace in the host, and the read before it still gave the name passed to
    // the constructor.
    QVERIFY(zkhost::testing::calls().isEmpty());
}

void TestFileLocations::panelAnswersAreTakenAndCancelKeepsThePath()
{
    // The path is both input and output: it tells the panel where to start and receives the
    // choice. A cancelled panel returns false and must leave it as it was.
    CStdStrW path = L"/start/a.log";
    zkplatform::testing::answerOpenPanel(false);
    QVERIFY(!CocoaBrowseForFile(L"Select a File", path, L"Log File", L"log;*", true));
    QCOMPARE(QString::fromStdWString(path), QStringLiteral("/start/a.log"));
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/chosen/b.log"));
    QVERIFY(CocoaBrowseForFile(L"Select a File", path, L"Log File", L"log;*", true));
    QCOMPARE(QString::fromStdWString(path), QStringLiteral("/chosen/b.log"));

    CStdStrW folder = L"/start";
    zkplatform::testing::answerOpenPanel(false);
    QVERIFY(!CocoaBrowseForFolder(folder));
    QCOMPARE(QString::fromStdWString(folder), QStringLiteral("/start"));
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/elsewhere"));
    QVERIFY(CocoaBrowseForFolder(folder));
    QCOMPARE(QString::fromStdWString(folder), QStringLiteral("/elsewhere"));

    const auto requests = zkplatform::testing::openPanelRequests();
    // Four panels were asked for: file cancelled, file chosen, folder cancelled, folder chosen. A
    // failed comparison leaves the function, so the indexes below are valid when they are reached.
    QCOMPARE(requests.size(), 4);
    // The type string is split at the semicolon, and the star is passed on as a type of its own.
    QCOMPARE(requests[0].fileTypes, QStringList({QStringLiteral("log"), QStringLiteral("*")}));
    QVERIFY(requests[0].otherTypesAllowed && !requests[0].folders);
    // The second request starts from the path that the cancelled first one left alone.
    QCOMPARE(requests[1].startPath, QStringLiteral("/start/a.log"));
    QVERIFY(requests[3].folders);
    QCOMPARE(requests[3].startPath, QStringLiteral("/start"));
}

void TestFileLocations::fileTypesBecomeTheDialogsFilters_data()
{
    // Taken from QFileDialog's own translations, so the expected text matches in whichever
    // language is loaded.
    const QString all = QFileDialog::tr("All Files (*)");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("others");
    QTest::addColumn<QStringList>("filters");
    // A star in the list becomes the filter for all files instead of a pattern of its own, even
    // though other types are not allowed separately.
    QTest::newRow("log;*: logs and any file") << QStringList{"log", "*"} << false << QStringList{"*.log", all};
    QTest::newRow("dwt only") << QStringList{"dwt"} << false << QStringList{"*.dwt"};
    QTest::newRow("dwt, others allowed") << QStringList{"dwt"} << true << QStringList{"*.dwt", all};
    // An empty type list sets no restriction, so the dialog still gets one filter.
    QTest::newRow("no types: any file") << QStringList{} << false << QStringList{all};
}

void TestFileLocations::fileTypesBecomeTheDialogsFilters()
{
    QFETCH(QStringList, types);
    QFETCH(bool, others);
    QFETCH(QStringList, filters);
    QCOMPARE(zkplatform::openPanelNameFilters(types, others), filters);
}

void TestFileLocations::realPanelIsAFileDialogWithTheAllowedTypes()
{
    QTemporaryDir folder;
    QStringList shownFilters;
    QString shownFolder;
    // Registered before the panel opens, because the browse call does not return while the dialog
    // is modal. The captured variables live in this function and outlast that call.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        shownFilters = dialog->nameFilters();
        shownFolder = dialog->directory().absolutePath();
        // Closes the dialog as a cancel. Without it the modal loop would go on and the browse call
        // below would not return.
        dialog->reject();
    });
    CStdStrW path = folder.path().toStdWString();
    QVERIFY(!CocoaBrowseForFile(L"", path, L"", L"fmp", false));
    QCOMPARE(shownFilters, QStringList(QStringLiteral("*.fmp")));
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(QString::fromStdWString(path), folder.path());
}

void TestFileLocations::noPlatformServicesCountsAsSandboxed()
{
    QVERIFY(!isSandboxed());
    zkhost::testing::setSandboxed(true);
    QVERIFY(isSandboxed());
    // The sandbox is switched off again first, so the last check can be true for no other reason
    // than the missing platform services.
    zkhost::testing::setSandboxed(false);
    zkhost::testing::setPlatformServices(false);
    QVERIFY(isSandboxed());
}

void TestFileLocations::bundlePathIsTheModulesFolderOrNothing()
{
    char buffer[4096];
    GetCurrentBundlePath(buffer, sizeof buffer);
    // Linked into this test program, the module's code lives in the program's file.
    QCOMPARE(QString::fromUtf8(buffer), QCoreApplication::applicationDirPath());
    // The buffer starts with text in it, so a function that left it alone would fail the check. A
    // path that does not fit must give an empty string, not its first three characters.
    char tiny[4] = "abc";
    GetCurrentBundlePath(tiny, sizeof tiny);
    QCOMPARE(tiny[0], '\0');
}

// Supplies main() with the application object that the file dialog and applicationDirPath() need.
// The moc output is included below because the test class is declared in this source file.
QTEST_MAIN(TestFileLocations)
#include "tst_filelocations.moc"
