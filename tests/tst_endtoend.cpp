// The module as the host sees it: a file loaded by the host's module loader.
#include "zktestutil.h"

#include <zkhost.h>
#include <zkhosttesting.h>
#include <zkrx.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QtTest>
#include <dlfcn.h>
#include <elf.h>

using namespace zktest;

namespace {

// The bare file name, which the host's linker takes for both loading and unloading. Code that
// needs the file on disk goes through modulePath() instead.
const wchar_t kModule[] = L"ZkPreferencesUi.crx";

// The registry is asked again on each call, so no pointer is carried across the reset() that
// init() does before a test.
ZkRxDynamicLinker* linker() { return ZkRxDynamicLinker::cast(zkrxSysRegistry()->at(L"DynamicLinker")); }

ZkEdCommandStack* commandStack()
{
    return ZkEdCommandStack::cast(zkrxSysRegistry()->at(L"ZNTK_REGISTERED_COMMANDS"));
}

ZkRxDictionary* services() { return ZkRxDictionary::cast(zkrxSysRegistry()->at(L"ServiceDictionary")); }

// Each entry joins the global and the local name with a slash, such as "OPTIONS/OPTIONEN", so one
// list comparison covers both names and the order in which the group returns them.
QStringList preferenceCommands()
{
    QStringList names;
    for (const ZkEdCommand* command : commandStack()->commandsInGroup(L"ZNTK_PREFERENCES"))
        names << QString::fromWCharArray(command->globalName()) + QLatin1Char('/')
                + QString::fromWCharArray(command->localName());
    return names;
}

// Doubles as a probe for the module's translator: while it is installed the answer is
// "EINSTELLUNGEN", and without a translation Qt hands back the source text "PREFERENCES".
QString commandLocalName() { return QCoreApplication::translate("QCoreApplication", "PREFERENCES", "command local name"); }

// The symbol is looked up under the service name, not the file name. The cast checks nothing, so
// Function has to match the exported signature exactly. The pointer is good only while the module
// stays loaded, and callers test it for null before calling.
template <class Function>
Function moduleFunction(const wchar_t* name)
{
    return reinterpret_cast<Function>(linker()->getSymbolAddress(L"PREFERENCESUI", name));
}

// ZK_MODULE_DIR has to name the folder of the built libraries. If it is unset, the path becomes
// "/ZkPreferencesUi.crx" at the file system root.
QString libraryPath(const char* file) { return QString::fromLocal8Bit(qgetenv("ZK_MODULE_DIR")) + '/' + file; }
QString modulePath() { return libraryPath("ZkPreferencesUi.crx"); }
QString dialogLibraryPath() { return libraryPath("ZkPreferencesUiDialog.so"); }

// Whether the process has the file mapped, without loading it.
bool isLoaded(const QString& path)
{
    // RTLD_NOLOAD yields a handle only for a library that is already mapped, but that handle still
    // raises its reference count. Without the dlclose below, the probe itself would keep the
    // library mapped and the checks after an unload would fail.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle;
}

// Call this before the command that opens the dialog: the command returns only once the dialog has
// been closed, so the click must be arranged beforehand.
void cancelWhenShown()
{
    whenModal([](QWidget* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
}

// Names of the symbols the file defines and exports, from its dynamic symbol table.
QStringList exportedSymbols(const QString& path)
{
    // An unreadable file and one that is not ELF both give an empty list, so callers have to treat
    // an empty result as a failure and not as "no exports".
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray image = file.readAll();
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.constData());
    // The size is tested first, so the magic bytes are compared only when a whole header has been
    // read.
    if (image.size() < int(sizeof(Elf64_Ehdr)) || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0)
        return {};
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.constData() + header->e_shoff);
    QStringList names;
    for (int i = 0; i < header->e_shnum; ++i) {
        // The dynamic table is the one the loader binds against, and it stays in a stripped file,
        // unlike the full symbol table.
        if (sections[i].sh_type != SHT_DYNSYM)
            continue;
        // For a symbol table, sh_link is the index of the section holding its names, and st_name
        // is a byte offset into that section.
        const char* strings = image.constData() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.constData() + sections[i].sh_offset);
        // The entry count is not stored but derived: with 24 bytes per Elf64_Sym, a section of 240
        // bytes holds 10 symbols.
        for (std::size_t s = 0; s < sections[i].sh_size / sizeof(Elf64_Sym); ++s) {
            const int binding = ELF64_ST_BIND(symbols[s].st_info);
            // Undefined entries are imports and are left out. Weak symbols count as exports
            // because inline functions and template instances are emitted that way and can still
            // be bound by other libraries.
            if (symbols[s].st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK))
                names << QString::fromLatin1(strings + symbols[s].st_name);
        }
    }
    return names;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row. Tests that need
// the module in the host load it themselves, so none relies on what an earlier one left behind.
class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The language must be set after the reset and before the module is loaded, since the
        // tests expect the German command names to be in place as soon as loadModule returns.
        zkhost::testing::reset();
        zkhost::testing::setLanguage(QStringLiteral("de"));
    }
    // A failing QVERIFY or QCOMPARE leaves the test function at once, so the unload has to happen
    // here to keep the module out of the next test. The result is ignored because several tests
    // have already unloaded the module or never load it.
    void cleanup() { linker()->unloadModule(kModule); }

    void loadRegistersCommandsServiceAndTranslator();
    void secondLoadReplacesWithoutDuplicates();
    void unloadRemovesEverything();
    void unloadWithoutServiceObjectStillCleansUp();
    void otherMessagesChangeNothing();
    void moduleCarriesItsImages_data();
    void moduleCarriesItsImages();
    void moduleExportsPlainNamesOnly();
    void moduleExportsNothingButItsEntryPoints_data();
    void moduleExportsNothingButItsEntryPoints();
    void dialogCodeLoadsAtTheFirstCallAndLeavesWithTheModule();
    void withoutTheDialogLibraryTheModuleSaysWhy();
    void preferencesCommandRunsTheDialogAndOkRefreshesTheHost();
    void okIsRefusedWhileTheHostRefusesTheTooltipChange();
    void geometryIsNotStoredWhereTheHostRefusesItsKey();
    void resetPalettesCommandAsksTheHost();
    void exportedQueriesAnswerForTheHost();
};

void TestEndToEnd::loadRegistersCommandsServiceAndTranslator()
{
    QVERIFY(linker()->loadModule(kModule, false));
    QCOMPARE(preferenceCommands(), QStringList({"PREFERENCES/EINSTELLUNGEN", "OPTIONS/OPTIONEN",
                                                "RESETPALETTES/PALETTENZURÜCKSETZEN"}));
    QVERIFY(zkrxServiceIsRegistered(L"PREFERENCESUI"));
    QCOMPARE(commandLocalName(), QStringLiteral("EINSTELLUNGEN"));
    // Comparing the whole log fixes the order as well as the calls: unlocking comes first, then
    // the commands, and the service last. One additional host call during loading makes this fail.
    QCOMPARE(zkhost::testing::calls(),
             QStringList({"loadModule(ZkPreferencesUi.crx, 0, 0)", "unlockApplication(module)",
                          "zkrxRegisterAppMDIAware(module)",
                          "addCommand(ZNTK_PREFERENCES, PREFERENCES, EINSTELLUNGEN, 0, -1)",
                          "addCommand(ZNTK_PREFERENCES, OPTIONS, OPTIONEN, 0, -1)",
                          "addCommand(ZNTK_PREFERENCES, RESETPALETTES, PALETTENZURÜCKSETZEN, 0, -1)",
                          "zkrxRegisterService(PREFERENCESUI)"}));
}

void TestEndToEnd::secondLoadReplacesWithoutDuplicates()
{
    QVERIFY(linker()->loadModule(kModule, false));
    QVERIFY(linker()->loadModule(kModule, false));
    QCOMPARE(preferenceCommands().size(), 3);
    // The log is not cleared between the two loads, so a size of 1 means that the service was
    // registered once over both of them.
    QCOMPARE(zkhost::testing::calls("zkrxRegisterService").size(), 1);
    QCOMPARE(services()->numEntries(), std::size_t(1));
    QCOMPARE(commandLocalName(), QStringLiteral("EINSTELLUNGEN"));
    // One unload has to undo both loads. A second translator left installed would keep the answer
    // at "EINSTELLUNGEN" here.
    QVERIFY(linker()->unloadModule(kModule));
    QCOMPARE(commandLocalName(), QStringLiteral("PREFERENCES"));
}

void TestEndToEnd::unloadRemovesEverything()
{
    QVERIFY(linker()->loadModule(kModule, false));
    QVERIFY(linker()->unloadModule(kModule));
    QVERIFY(preferenceCommands().isEmpty());
    QVERIFY(!zkrxServiceIsRegistered(L"PREFERENCESUI"));
    QCOMPARE(commandLocalName(), QStringLiteral("PREFERENCES"));
    // Resources are registered in a table that belongs to Qt, not to the module, so they have to
    // be withdrawn before the module's memory goes away.
    QVERIFY(!QFile::exists(QStringLiteral(":/images/GeneralPage.png")));
    QVERIFY(!zkhost::runCommand(QStringLiteral("PREFERENCES")));
}

void TestEndToEnd::unloadWithoutServiceObjectStillCleansUp()
{
    QVERIFY(linker()->loadModule(kModule, false));
    // Takes the service object out of the dictionary and destroys it, so the unload has to clean
    // up without finding it. The commands must still go through a single removeGroup call.
    delete services()->remove(L"PREFERENCESUI");
    QVERIFY(linker()->unloadModule(kModule));
    QVERIFY(preferenceCommands().isEmpty());
    QCOMPARE(commandLocalName(), QStringLiteral("PREFERENCES"));
    QCOMPARE(zkhost::testing::calls("removeGroup"), QStringList{"removeGroup(ZNTK_PREFERENCES)"});
}

void TestEndToEnd::otherMessagesChangeNothing()
{
    QVERIFY(linker()->loadModule(kModule, false));
    // Clearing the log after the load means that only calls caused by the two messages below can
    // appear in it.
    zkhost::testing::clearCalls();
    auto entry = moduleFunction<int (*)(int, void*)>(L"zkrxEntryPoint");
    QVERIFY(entry);
    QCOMPARE(entry(3, nullptr), 0);
    QCOMPARE(entry(0, nullptr), 0);
    QVERIFY(zkhost::testing::calls().isEmpty());
    QCOMPARE(preferenceCommands().size(), 3);
}

void TestEndToEnd::moduleCarriesItsImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // The row name is also the file's base name, so a failing row points straight at the image:
    // "CursorPage" stands for CursorPage.png at 32 by 32.
    for (const char* page : {"GeneralPage", "CursorPage", "UnitsPage", "LookPage", "ApplicationPage",
                             "DocumentsPage", "info_icon", "Qorvane"})
        QTest::newRow(page) << QString::fromLatin1(page) + ".png" << QByteArray("png") << QSize(32, 32);
    for (const char* button : {"list-add", "list-remove", "list-action"})
        QTest::newRow(button) << QString::fromLatin1(button) + ".png" << QByteArray("png") << QSize(18, 10);
    // A strip of 384 by 16 pixels has room for 24 squares of 16 pixels; the bitmap check below
    // looks at two opposite corners of the first one.
    QTest::newRow("tree strip") << "core_prefdlg.bmp" << QByteArray("bmp") << QSize(384, 16);
    QTest::newRow("light theme") << "LightTheme.png" << QByteArray("png") << QSize(640, 400);
    QTest::newRow("dark theme") << "DarkTheme.png" << QByteArray("png") << QSize(640, 400);
    QTest::newRow("user profile") << "UserProfile.png" << QByteArray("png") << QSize(64, 64);
    QTest::newRow("icon preview") << "IconPreview.png" << QByteArray("png") << QSize(24, 24);
    QTest::newRow("loading") << "Loading.gif" << QByteArray("gif") << QSize(32, 32);
}

void TestEndToEnd::moduleCarriesItsImages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    // The images are compiled into the module, so their ":/images/" paths exist only after it has
    // been loaded.
    QVERIFY(linker()->loadModule(kModule, false));
    QImageReader reader(QStringLiteral(":/images/") + name);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (format == "bmp") {
        QCOMPARE(image.depth(), 32);  // Qt widens 24-bit bitmaps
        // It is enough for one of the two corners to be magenta, as the picture in the square may
        // cover the other.
        QVERIFY(image.pixelColor(0, 0) == QColor(255, 0, 255) || image.pixelColor(15, 15) == QColor(255, 0, 255));
    }
}

void TestEndToEnd::moduleExportsPlainNamesOnly()
{
    const QStringList symbols = exportedSymbols(modulePath());
    QVERIFY2(!symbols.isEmpty(), qPrintable(modulePath()));
    // The first five names are found unmangled, so a lookup by plain name works. The last two are
    // mangled C++ functions without parameters: 30 and 33 are the lengths of the names that
    // follow.
    for (const char* name : {"zkrxEntryPoint", "zkrxCommand", "launchPreferences", "prefsIsQS",
                             "prefsIsCommandSupported", "_Z30qInitResources_ZkPreferencesUiv",
                             "_Z33qCleanupResources_ZkPreferencesUiv"})
        QVERIFY2(symbols.contains(QLatin1String(name)), name);
    // The class name is searched for as a substring because it would be embedded in the mangled
    // names of its members, while the variable has to match in full.
    for (const QString& symbol : symbols)
        QVERIFY2(!symbol.contains(QLatin1String("ZkPreferencesDlg")) && symbol != QLatin1String("g_currentPage"),
                 qPrintable(symbol));
}

void TestEndToEnd::moduleExportsNothingButItsEntryPoints_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    // Both files are expected to export these names: the dialog library implements them, and the
    // module offers them to the host and loads that library when needed.
    const QStringList forwarded = {"CocoaBrowseForFile", "CocoaBrowseForFolder", "ColorDiff",
                                   "GetCurrentBundlePath", "getRoamableSupportFolder", "isSandboxed",
                                   "launchPreferences", "prefsIsCommandSupported", "prefsIsQS",
                                   // the linker's own markers of the data segment
                                   "__bss_start", "_edata", "_end"};
    QTest::newRow("module") << modulePath()
                            << forwarded + QStringList{"zkrxCommand", "zkrxEntryPoint",
                                                       "_Z30qInitResources_ZkPreferencesUiv",
                                                       "_Z33qCleanupResources_ZkPreferencesUiv"};
    QTest::newRow("dialog library") << dialogLibraryPath() << forwarded;
}

// Any other exported name (an inline Qt member, a standard library template) can become
// the binding of a library the host loaded before the module and keep the module mapped.
void TestEndToEnd::moduleExportsNothingButItsEntryPoints()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    QStringList symbols = exportedSymbols(path);
    // Both lists are sorted, so the order in the data table does not matter, while a missing,
    // additional or repeated name still fails the comparison.
    symbols.sort();
    expected.sort();
    QCOMPARE(symbols, expected);
}

// Loading the module at the host's start binds only the entry point's few symbols.
void TestEndToEnd::dialogCodeLoadsAtTheFirstCallAndLeavesWithTheModule()
{
    QVERIFY(linker()->loadModule(kModule, false));
    QVERIFY(isLoaded(modulePath()));
    QVERIFY(!isLoaded(dialogLibraryPath()));
    cancelWhenShown();
    QVERIFY(zkhost::runCommand(QStringLiteral("PREFERENCES")));
    QVERIFY(isLoaded(dialogLibraryPath()));
    auto colorDiff = moduleFunction<unsigned int (*)(DWORD, DWORD)>(L"ColorDiff");
    QVERIFY(colorDiff);
    // The two colours differ by 255 in the lowest byte and by 255 in the next one, and the result
    // is the sum of the squares: 65025 + 65025 = 130050.
    QCOMPARE(colorDiff(0x000000FF, 0x0000FF00), 130050u);
    // Unloading the module has to release the dialog library too, since nothing else here asks the
    // linker to unload it.
    QVERIFY(linker()->unloadModule(kModule));
    QVERIFY(!isLoaded(modulePath()));
    QVERIFY(!isLoaded(dialogLibraryPath()));
}

// A module file without its dialog library: a copy in a folder of its own, beside links
// to the host's libraries.
void TestEndToEnd::withoutTheDialogLibraryTheModuleSaysWhy()
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("ZkPreferencesUi.crx"));
    QVERIFY(QFile::copy(modulePath(), copy));
    // The filter "lib*.so" picks up the host's libraries but not ZkPreferencesUiDialog.so, whose
    // name does not start with "lib". That is what leaves the copy without its dialog code.
    const QDir libraries(QFileInfo(modulePath()).absolutePath(), QStringLiteral("lib*.so"));
    for (const QFileInfo& library : libraries.entryInfoList())
        QVERIFY(QFile::link(library.absoluteFilePath(), folder.filePath(library.fileName())));
    // Opened directly and not through the host's linker, so the test holds the handle and works
    // with this copy by its full path.
    void* module = dlopen(QFile::encodeName(copy).constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(module, dlerror());
    auto launch = reinterpret_cast<void (*)(int)>(dlsym(module, "launchPreferences"));
    auto bundlePath = reinterpret_cast<void (*)(char*, int)>(dlsym(module, "GetCurrentBundlePath"));
    auto sandboxed = reinterpret_cast<bool (*)()>(dlsym(module, "isSandboxed"));
    QString message;
    Qt::TextFormat format = Qt::AutoText;
    // From here to dlclose the results are only collected, and the checks come afterwards. A
    // failing check returns immediately and would leave the copy mapped for the following tests.
    if (launch) {
        whenModal([&message, &format](QWidget* box) {
            if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
                message = messageBox->text();
                format = messageBox->textFormat();
            }
            // Closes whatever modal window appears, even if it is not a message box, so that
            // launch() can return.
            box->close();
        });
        launch(-1);
    }
    // Filled beforehand so that an empty string at the end proves that the function wrote to the
    // buffer and did not just return.
    char buffer[64] = "unchanged";
    if (bundlePath)
        bundlePath(buffer, sizeof buffer);
    // Without the dialog library the expected answer is true. A missing symbol gives false here,
    // but the check on the three pointers reports that case first.
    const bool sandboxedAnswer = sandboxed && sandboxed();
    dlclose(module);
    QVERIFY(launch && bundlePath && sandboxed);
    QVERIFY2(message.startsWith(QLatin1String("The preferences cannot be opened: ")), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("ZkPreferencesUiDialog.so")), qPrintable(message));
    QCOMPARE(format, Qt::PlainText);  // the reason names a file
    QCOMPARE(buffer, "");
    QVERIFY(sandboxedAnswer);
}

void TestEndToEnd::preferencesCommandRunsTheDialogAndOkRefreshesTheHost()
{
    QVERIFY(linker()->loadModule(kModule, false));
    zkhost::testing::clearCalls();
    QString title;
    whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(zkhost::runCommand(QStringLiteral("PREFERENCES")));
    QCOMPARE(title, QStringLiteral("Programmeinstellungen"));
    const QStringList calls = zkhost::testing::calls();
    // The Application page writes its file locations back first; then the host is refreshed.
    const int refresh = int(calls.indexOf(QStringLiteral("updcfghdr()")));
    QVERIFY(refresh >= 0);
    QCOMPARE(calls.mid(refresh, 3), QStringList({"updcfghdr()", "updedcfg(0)", "zkedToolTipSettingChanged()"}));
    // The last call tells how the dialog ended: 1 after OK, and 0 after Cancel in the next test.
    QCOMPARE(calls.last(), QStringLiteral("SetDiastat(1)"));
    QCOMPARE(zkhost::testing::calls("RegSetValueExW").filter(QStringLiteral("Options Dialog")).size(), 4);
    // OK without a change in the dialog must not write a single host variable.
    QVERIFY(zkhost::testing::calls("zkedSetVar").isEmpty());
}

void TestEndToEnd::okIsRefusedWhileTheHostRefusesTheTooltipChange()
{
    QVERIFY(linker()->loadModule(kModule, false));
    // The answer is set after the load and before the command, so the refusal meets only the
    // dialog's own attempt.
    zkhost::testing::setAnswer(QStringLiteral("zkedToolTipSettingChanged"), false);
    zkhost::testing::clearCalls();
    bool openAfterOk = false;
    whenModal([&](QWidget* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        buttons->button(QDialogButtonBox::Ok)->click();
        openAfterOk = dialog->isVisible();
        // The refused OK leaves the dialog open, so it has to be cancelled here; otherwise the
        // command would never return and the test would hang.
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(zkhost::runCommand(QStringLiteral("PREFERENCES")));
    QVERIFY(openAfterOk);
    const QStringList calls = zkhost::testing::calls();
    QVERIFY(calls.contains(QStringLiteral("zkedToolTipSettingChanged()")));
    // The refusal has to take effect before the host is refreshed, so the log holds the tooltip
    // call but no updcfghdr().
    QVERIFY2(!calls.contains(QStringLiteral("updcfghdr()")), qPrintable(calls.join(' ')));
    QCOMPARE(calls.last(), QStringLiteral("SetDiastat(0)"));
}

void TestEndToEnd::geometryIsNotStoredWhereTheHostRefusesItsKey()
{
    QVERIFY(linker()->loadModule(kModule, false));
    zkhost::testing::setAnswer(QStringLiteral("RegCreateKeyEx"), int(ERROR_ACCESS_DENIED));
    zkhost::testing::clearCalls();
    whenModal([](QWidget* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(zkhost::runCommand(QStringLiteral("PREFERENCES")));
    // Compared with an empty list rather than by size, so a failure shows the value that was
    // written. The dialog must still end as accepted, which the next line checks.
    QCOMPARE(zkhost::testing::calls("RegSetValueExW").filter(QStringLiteral("Options Dialog")), QStringList());
    QCOMPARE(zkhost::testing::calls().last(), QStringLiteral("SetDiastat(1)"));
}

void TestEndToEnd::resetPalettesCommandAsksTheHost()
{
    QVERIFY(linker()->loadModule(kModule, false));
    zkhost::testing::clearCalls();
    // Runs the command by its German local name in lower case, so the lookup has to ignore case,
    // including that of the "ü".
    QVERIFY(zkhost::runCommand(QStringLiteral("palettenzurücksetzen")));
    QCOMPARE(zkhost::testing::calls(), QStringList{"resetPalettes()"});
}

void TestEndToEnd::exportedQueriesAnswerForTheHost()
{
    QVERIFY(linker()->loadModule(kModule, false));
    auto isQS = moduleFunction<bool (*)()>(L"prefsIsQS");
    auto isSupported = moduleFunction<bool (*)(const wchar_t*)>(L"prefsIsCommandSupported");
    QVERIFY(isQS && isSupported);
    QVERIFY(!isQS());
    // The setting changes between two calls of the same function, so an answer remembered from the
    // first call would fail the second check.
    zkhost::testing::setQS(true);
    QVERIFY(isQS());
    QVERIFY(isSupported(L"OPTIONS"));
    QVERIFY(!isSupported(L"NOSUCHCOMMAND"));
}

// With Qt Widgets in use this macro creates a QApplication, which the dialogs and message boxes
// need. The moc file is included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
