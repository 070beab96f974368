// The system services the module reads the interface languages from: the bundle's
// language folders, locale names, and the user defaults with their files.
#include "zkplatformfixture.h"
#include "zktestutil.h"

#include <ZkLocale.h>

#include <QtTest>
#include <sys/stat.h>

using namespace zktest;

namespace {

// A file that is missing or can't be opened gives the same empty result as an empty one. The tests
// use this to compare "no copy kept" with an empty array.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed on return, so the store can read it straight afterwards.
bool writeBytes(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// The store under test keeps its values in memory, reads and writes the disk in synchronize(), and
// looks in the application's domain before the global one. Most tests therefore prepare the files
// first, then touch the store, then look at the files again.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void applicationDomainHidesTheGlobalOne();
    void changesReachTheFileOnSynchronizeOrWhenTheStoreGoes();
    void synchronizeReadsWhatOthersWrote();
    void unreadableDomainReadsEmptyAndIsReplaced();
    void failedWriteKeepsTheChangePending();
    void aDomainTheDiskCannotTakeLeavesTheOldFile_data();
    void aDomainTheDiskCannotTakeLeavesTheOldFile();
    void storingAChoiceKeepsWhatTheFileHeldOrSaysWhyNot_data();
    void storingAChoiceKeepsWhatTheFileHeldOrSaysWhyNot();
    void anEarlierKeptCopyStays();
    void readOnlyDomainIsNeverWrittenEvenByRoot_data();
    void readOnlyDomainIsNeverWrittenEvenByRoot();
    void specialDomainFileReadsEmptyAndIsLeftAlone_data();
    void specialDomainFileReadsEmptyAndIsLeftAlone();
    void localizationsAreTheLanguageFolders();
    void preferredLocalizationFitsTheUsersLanguages_data();
    void preferredLocalizationFitsTheUsersLanguages();
    void languagesAreNamedInTheLocalesLanguage_data();
    void languagesAreNamedInTheLocalesLanguage();
};

// Setting and removing a key act on the application's domain alone. Removing "de" brings the
// global list back into view, and the global file is the same after synchronizing.
void TestPlatform::applicationDomainHidesTheGlobalOne()
{
    PlatformFixture fixture;
    // Written before the store is first used, since a loaded domain is not read again until
    // synchronize().
    fixture.writeFile(fixture.globalDomainPath(), {{"AppleLanguages", QJsonArray{"fr", "en"}}, {"Other", 5}});
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), QVariantList({"fr", "en"}));
    QCOMPARE(defaults.arrayForKey("Other"), std::nullopt);  // there, but no array
    QCOMPARE(defaults.objectForKey("Other").toInt(), 5);

    defaults.setObject(QVariantList{"de"}, "AppleLanguages");
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), QVariantList({"de"}));
    defaults.removeObject("AppleLanguages");
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), QVariantList({"fr", "en"}));
    QVERIFY(defaults.synchronize());
    QCOMPARE(fixture.readFile(fixture.globalDomainPath()).value("AppleLanguages").toArray(), QJsonArray({"fr", "en"}));
}

// Covers both ways to the disk: the explicit synchronize() for the stored list, and the end of the
// store for its removal.
void TestPlatform::changesReachTheFileOnSynchronizeOrWhenTheStoreGoes()
{
    PlatformFixture fixture;
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    defaults.setObject(QVariantList{"de"}, "AppleLanguages");
    // Setting a value alone creates no file.
    QVERIFY(!QFile::exists(fixture.applicationDomainPath()));
    QVERIFY(defaults.synchronize());
    QCOMPARE(fixture.readFile(fixture.applicationDomainPath()), QJsonObject({{"AppleLanguages", QJsonArray{"de"}}}));

    ZkUserDefaults::standardUserDefaults().removeObject("AppleLanguages");
    // The removal is still only in memory, so the file keeps the old list.
    QVERIFY(fixture.readFile(fixture.applicationDomainPath()).contains("AppleLanguages"));
    // The store writes its pending removal as it goes, leaving an empty object and not a deleted
    // file. The reference taken above belongs to that store, so nothing below uses it.
    ZkUserDefaults::resetStandardUserDefaults();
    QCOMPARE(fixture.readFile(fixture.applicationDomainPath()), QJsonObject());
    // Hidden files are listed too, because a temporary file may have a name that starts with a
    // dot.
    QCOMPARE(QDir(ZkUserDefaults::standardFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QCoreApplication::applicationName() + ".json"}));  // no temporary file left behind
}

void TestPlatform::synchronizeReadsWhatOthersWrote()
{
    PlatformFixture fixture;
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    // This first read makes the store load the domain while no file exists yet.
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), std::nullopt);
    QFile file(fixture.applicationDomainPath());
    QDir().mkpath(ZkUserDefaults::standardFolder());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"AppleLanguages": ["it"]})");
    file.close();
    // The file is there now, but the store still answers from what it loaded before.
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), std::nullopt);
    // With no change of its own pending, synchronizing succeeds and takes over the new content.
    QVERIFY(defaults.synchronize());
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), QVariantList({"it"}));
}

void TestPlatform::unreadableDomainReadsEmptyAndIsReplaced()
{
    PlatformFixture fixture;
    QDir().mkpath(ZkUserDefaults::standardFolder());
    QFile file(fixture.applicationDomainPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Cut off before the closing brackets, so it does not parse, although the language can still
    // be made out. The store must not use such a part.
    file.write("{\"AppleLanguages\": [\"de\"");
    file.close();
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), std::nullopt);
    defaults.setObject(QVariantList{"en"}, "AppleLanguages");
    QVERIFY(defaults.synchronize());
    // Nothing of the damaged text is merged in; the file holds the new choice alone.
    QCOMPARE(fixture.readFile(fixture.applicationDomainPath()), QJsonObject({{"AppleLanguages", QJsonArray{"en"}}}));
}

// A folder that cannot be made (a file is in its way) fails the write; nothing is lost.
void TestPlatform::failedWriteKeepsTheChangePending()
{
    QTemporaryDir dir;
    // A plain file that occupies the name of the store's folder.
    QFile blocker(dir.filePath("defaults"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A store of its own with an explicit folder and domain name; its file is defaults/app.json.
    ZkUserDefaults defaults(dir.filePath("defaults"), "app");
    defaults.setObject(QVariantList{"de"}, "AppleLanguages");
    QVERIFY(!defaults.synchronize());
    // The failed write leaves the value readable in memory.
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), QVariantList({"de"}));
    QVERIFY(blocker.remove());
    // No setObject() comes before this second attempt, so its success shows that the change was
    // still pending.
    QVERIFY(defaults.synchronize());
    QVERIFY(QFile::exists(dir.filePath("defaults/app.json")));
}

void TestPlatform::aDomainTheDiskCannotTakeLeavesTheOldFile_data()
{
    QTest::addColumn<int>("room");  // bytes a file may grow to
    QTest::newRow("nothing written") << 0;
    // The file may take 100 bytes, so the write starts well and fails on the way.
    QTest::newRow("a part written") << 100;
}

void TestPlatform::aDomainTheDiskCannotTakeLeavesTheOldFile()
{
    QFETCH(int, room);
    QTemporaryDir dir;
    ZkUserDefaults defaults(dir.filePath("defaults"), "app");
    defaults.setObject(QVariantList{"de"}, "AppleLanguages");
    // Gives the disk a good file first; its exact bytes are what has to survive.
    QVERIFY(defaults.synchronize());
    const QString path = dir.filePath("defaults/app.json");
    const QByteArray before = contents(path);
    // The list is long so that its stored text outgrows the 100 bytes of the second row. One that
    // fitted would be written, and the expected failure would not occur.
    const QVariantList languages{"fr", "it", "es", "pt", "nl", "sv", "da", "fi", "pl", "cs", "hu", "ja"};
    defaults.setObject(languages, "AppleLanguages");

    bool written = true;
    {
        // The limit holds for this block only, so the checks below and the later retry run without
        // it.
        const FileSizeLimit full(room);
        written = defaults.synchronize();
    }
    QVERIFY(!written);
    // Compared byte for byte: a write made directly into the old file would already have emptied
    // or shortened it.
    QCOMPARE(contents(path), before);
    QCOMPARE(QDir(dir.filePath("defaults")).entryList(QDir::Files), QStringList{"app.json"});
    // With room again, the pending list is written without being set a second time.
    QVERIFY(defaults.synchronize());
    QCOMPARE(QJsonDocument::fromJson(contents(path)).object().value("AppleLanguages").toVariant().toList(), languages);
}

void TestPlatform::storingAChoiceKeepsWhatTheFileHeldOrSaysWhyNot_data()
{
    QTest::addColumn<QString>("obstacle");   // "folder": the domain file is one; "file": its folder is one
    QTest::addColumn<QByteArray>("before");  // the domain file, when there is one
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QJsonObject>("after");
    QTest::addColumn<QByteArray>("kept");     // the .broken copy; empty: none
    QTest::addColumn<QString>("message");     // on standard error, %1 the domain file, %2 its folder; empty: none
    // The closing brace is missing, so the whole text fails to parse.
    const QByteArray unparsable = R"({"AppleLanguages": ["it"], "Other": 5)";
    const QJsonObject german{{"AppleLanguages", QJsonArray{"de"}}};
    const QString keptMessage = "tst_platform: %1 could not be read; it is kept as %1.broken";
    // "Other" is not carried over into the new file; it survives only in the copy, which holds the
    // old bytes unchanged.
    QTest::newRow("unparsable: kept as .broken with its other keys") << QString() << unparsable << true << german
                                                                     << unparsable << keptMessage;
    // This parses, but a domain has to be an object with keys, so an array at the top is treated
    // like damaged text.
    QTest::newRow("no object: kept as .broken") << QString() << QByteArray("[1, 2]") << true << german
                                                << QByteArray("[1, 2]") << keptMessage;
    // There is nothing to set aside in this row or the next: the store refuses, names the obstacle
    // and makes no copy.
    QTest::newRow("file is a folder: not stored, and why")
        << "folder" << QByteArray() << false << QJsonObject() << QByteArray()
        << "tst_platform: AppleLanguages could not be stored in %1: %1 is a folder";
    QTest::newRow("its folder is a file: not stored, and why")
        << "file" << QByteArray() << false << QJsonObject() << QByteArray()
        << "tst_platform: AppleLanguages could not be stored in %1: %2 is not a folder";
    // Only the language list changes. A number, a nested object and a null have to come through
    // reading and writing again as they were.
    QTest::newRow("readable: every other key kept")
        << QString() << QByteArray(R"({"AppleLanguages": ["it"], "Other": 5, "Nested": {"a": [1, "b", null]}})") << true
        << QJsonObject{{"AppleLanguages", QJsonArray{"de"}},
                       {"Other", 5},
                       {"Nested", QJsonObject{{"a", QJsonArray{1, "b", QJsonValue::Null}}}}}
        << QByteArray() << QString();
}

void TestPlatform::storingAChoiceKeepsWhatTheFileHeldOrSaysWhyNot()
{
    QFETCH(QString, obstacle);
    QFETCH(QByteArray, before);
    QFETCH(bool, stored);
    QFETCH(QJsonObject, after);
    QFETCH(QByteArray, kept);
    QFETCH(QString, message);
    PlatformFixture fixture;
    const QString path = fixture.applicationDomainPath();
    const QString folder = ZkUserDefaults::standardFolder();
    if (obstacle == "folder") {
        // Makes a folder at the very path where the domain file belongs.
        QVERIFY(QDir().mkpath(path));
    } else if (obstacle == "file") {
        // Puts a file where the folder belongs, so nothing can be created beneath it.
        QVERIFY(writeBytes(folder, "{}"));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeBytes(path, before));
    }
    // Set up before the store is first touched, so that no message is missed. Without an expected
    // message, any warning fails the test; with one, the test also fails if that exact text never
    // comes.
    if (message.isEmpty())
        QTest::failOnWarning(QRegularExpression("."));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message.replace("%1", path).replace("%2", folder)));
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    defaults.setObject(QVariantList{"de"}, "AppleLanguages");
    QCOMPARE(defaults.synchronize(), stored);
    // In the two obstacle rows there is no domain file to read, and an empty object is expected.
    QCOMPARE(fixture.readFile(path), after);
    QCOMPARE(contents(path + ".broken"), kept);
}

// The name .broken is taken, so the second damaged file moves to .broken-2. Neither copy may be
// overwritten, since each may be the last trace of somebody's settings.
void TestPlatform::anEarlierKeptCopyStays()
{
    PlatformFixture fixture;
    const QString path = fixture.applicationDomainPath();
    QVERIFY(QDir().mkpath(ZkUserDefaults::standardFolder()));
    QVERIFY(writeBytes(path + ".broken", "first"));
    QVERIFY(writeBytes(path, "second"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("tst_platform: " + path + " could not be read; it is kept as " + path
                                                  + ".broken-2"));
    ZkUserDefaults::standardUserDefaults().setObject(QVariantList{"de"}, "AppleLanguages");
    QVERIFY(ZkUserDefaults::standardUserDefaults().synchronize());
    QCOMPARE(contents(path + ".broken"), QByteArray("first"));
    QCOMPARE(contents(path + ".broken-2"), QByteArray("second"));
}

void TestPlatform::readOnlyDomainIsNeverWrittenEvenByRoot_data()
{
    QTest::addColumn<bool>("lockFolder");  // else the file has the mode
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("message");  // %1 the domain file, %2 its folder; empty: stored
    const QString notStored = "tst_platform: AppleLanguages could not be stored in %1: ";
    QTest::newRow("read-only file") << false << 0444 << notStored + "%1 is read-only";
    // In 0466 the group and others may write but the owner may not. It is the owner's bit that
    // counts, not whether some write bit is set.
    QTest::newRow("file its owner may only read") << false << 0466 << notStored + "%1 is read-only";
    // The file itself stays writable here; the mode of its folder alone is enough to refuse.
    QTest::newRow("read-only folder") << true << 0555 << notStored + "the folder %2 is read-only";
    // In this row and the next the write succeeds, and the new content must not come with wider or
    // narrower permissions than the old file had.
    QTest::newRow("private file keeps its mode") << false << 0600 << QString();
    QTest::newRow("file others may read keeps its mode") << false << 0640 << QString();
}

// As for the host's state file: root passes every access check, so the store reads the mode.
void TestPlatform::readOnlyDomainIsNeverWrittenEvenByRoot()
{
    QFETCH(bool, lockFolder);
    QFETCH(int, mode);
    QFETCH(QString, message);
    PlatformFixture fixture;
    const QString path = fixture.applicationDomainPath();
    const QString folder = ZkUserDefaults::standardFolder();
    const QByteArray before = R"({"AppleLanguages": ["it"]})";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeBytes(path, before));
    const QString locked = lockFolder ? folder : path;
    // chmod() is not subject to the umask, so the mode is exactly the one in the row. This comes
    // after the file is written, as a locked folder or file could no longer be filled.
    QCOMPARE(::chmod(QFile::encodeName(locked).constData(), mode_t(mode)), 0);
    if (message.isEmpty())
        QTest::failOnWarning(QRegularExpression("."));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message.replace("%1", path).replace("%2", folder)));
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    defaults.setObject(QVariantList{"de"}, "AppleLanguages");
    // Kept in a variable and checked later: a failing check leaves the test at once, and the
    // folder must be writable again before that, or the temporary files could not be removed.
    const bool stored = defaults.synchronize();
    struct stat info {};
    // Taken before the folder's mode is restored, because in the folder row that is the mode to be
    // checked.
    QCOMPARE(::stat(QFile::encodeName(locked).constData(), &info), 0);
    ::chmod(QFile::encodeName(folder).constData(), 0755);

    QCOMPARE(stored, message.isEmpty());
    // The mask drops the file type bits, which st_mode also carries, and leaves the permissions.
    QCOMPARE(int(info.st_mode & 07777), mode);
    if (stored)
        QCOMPARE(fixture.readFile(path).value("AppleLanguages").toArray(), QJsonArray{"de"});
    else
        QCOMPARE(contents(path), before);
    // Neither a .broken copy nor a temporary file may remain, whether the write was refused or
    // done.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

void TestPlatform::specialDomainFileReadsEmptyAndIsLeftAlone_data()
{
    QTest::addColumn<bool>("fifo");  // else /dev/zero through a link
    QTest::newRow("FIFO") << true;
    QTest::newRow("/dev/zero through a link") << false;
}

// A FIFO would wait for a writer and a device be read for ever; the store reads neither,
// keeps the change pending and says why it is not stored.
void TestPlatform::specialDomainFileReadsEmptyAndIsLeftAlone()
{
    QFETCH(bool, fifo);
    PlatformFixture fixture;
    const QString path = fixture.applicationDomainPath();
    QVERIFY(QDir().mkpath(ZkUserDefaults::standardFolder()));
    // Nobody opens the other end of the FIFO, so a store that simply opened it for reading would
    // hang here.
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    ZkUserDefaults& defaults = ZkUserDefaults::standardUserDefaults();
    // Returning at all is half of this check; the other half is that the special file counts as an
    // empty domain.
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), std::nullopt);
    QTest::ignoreMessage(QtWarningMsg, qPrintable("tst_platform: AppleLanguages could not be stored in " + path + ": "
                                                  + path + " is not a regular file"));
    defaults.setObject(QVariantList{"de"}, "AppleLanguages");
    QVERIFY(!defaults.synchronize());
    QCOMPARE(defaults.arrayForKey("AppleLanguages"), QVariantList({"de"}));
    const QFileInfo after(path);
    // Writing a new file over the path would replace the link itself, and it would then no longer
    // be one.
    QCOMPARE(after.isSymLink(), !fifo);
    // Both calls follow the link, so they hold for the FIFO and for the device behind the link.
    QVERIFY(after.exists() && !after.isFile());
    // Unlike damaged text, a special file is not moved aside.
    QVERIFY(!QFile::exists(path + ".broken"));
}

void TestPlatform::localizationsAreTheLanguageFolders()
{
    PlatformFixture fixture;
    // Given out of order, while the result below is sorted by name, with the capital in "Base"
    // ahead of the small letters.
    fixture.useBundle({"en", "zh_CN", "Base", "de"});
    const ZkBundle& bundle = ZkBundle::mainBundle();
    QFile stray(bundle.resourcePath() + "/fr.txt");  // not a language folder
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    // A new bundle object is made on the same folder after the stray file exists, so the listing
    // has to pass over fr.txt. "Base" does count as a folder here, although it is never preferred
    // as a language.
    QCOMPARE(ZkBundle(bundle.resourcePath()).localizations(), QStringList({"Base", "de", "en", "zh_CN"}));
    QCOMPARE(bundle.pathForLocalization("de"), bundle.resourcePath() + "/de.lproj");
}

void TestPlatform::preferredLocalizationFitsTheUsersLanguages_data()
{
    QTest::addColumn<QStringList>("applicationLanguages");
    QTest::addColumn<QStringList>("globalLanguages");
    QTest::addColumn<QStringList>("localizations");
    QTest::addColumn<QString>("preferred");
    const QStringList bundle = {"Base", "de", "en", "zh-Hans"};
    // Older bundles keep Simplified Chinese in "zh_CN", which the language choice stores as "zh-Hans".
    const QStringList olderBundle = {"Base", "en", "zh_CN"};
    QTest::newRow("the application's choice") << QStringList{"de"} << QStringList{"en"} << bundle << "de";
    // "it" has no folder, "de-AT" loses its region and fits "de", and the search ends there: "en"
    // would fit exactly but stands later in the list.
    QTest::newRow("the system's list, first that fits") << QStringList() << QStringList{"it", "de-AT", "en"} << bundle << "de";
    // Only as much is cut off as needed: "zh-Hans-CN" loses "CN" and then fits "zh-Hans".
    QTest::newRow("region and script fall back to the language") << QStringList{"zh-Hans-CN"} << QStringList() << bundle
                                                                 << "zh-Hans";
    QTest::newRow("underscore and case do not matter") << QStringList{"ZH_hans"} << QStringList() << bundle << "zh-Hans";
    // The folder "Base" exists and its name matches, yet it is passed over. The global "it" has no
    // folder either, so English remains.
    QTest::newRow("Base is no language") << QStringList{"Base"} << QStringList{"it"} << bundle << "en";
    QTest::newRow("nothing fits: English") << QStringList{"ja"} << QStringList{"it"} << bundle << "en";
    QTest::newRow("zh_CN serves the stored zh-Hans") << QStringList{"zh-Hans"} << QStringList() << olderBundle << "zh_CN";
    // Two steps meet here: the region is dropped, and what is left, "zh-Hans", is served by the
    // older folder name.
    QTest::newRow("zh_CN serves zh-Hans-CN") << QStringList() << QStringList{"zh-Hans-CN"} << olderBundle << "zh_CN";
    QTest::newRow("zh_CN serves its own name") << QStringList{"zh-CN"} << QStringList() << olderBundle << "zh_CN";
}

void TestPlatform::preferredLocalizationFitsTheUsersLanguages()
{
    QFETCH(QStringList, applicationLanguages);
    QFETCH(QStringList, globalLanguages);
    QFETCH(QStringList, localizations);
    QFETCH(QString, preferred);
    PlatformFixture fixture;
    // An empty list means that no domain file is written at all, which is a different case from a
    // file holding an empty list.
    if (!applicationLanguages.isEmpty())
        fixture.storeLanguages(fixture.applicationDomainPath(), applicationLanguages);
    if (!globalLanguages.isEmpty())
        fixture.storeLanguages(fixture.globalDomainPath(), globalLanguages);
    fixture.useBundle(localizations);
    // One entry comes back, spelled as the folder is and not as the user's list has it: "ZH_hans"
    // gives "zh-Hans".
    QCOMPARE(ZkBundle::mainBundle().preferredLocalizations(), QStringList({preferred}));

    // Worked out once: a new choice waits for the next start.
    ZkUserDefaults::standardUserDefaults().setObject(QVariantList{"en"}, "AppleLanguages");
    QCOMPARE(ZkBundle::mainBundle().preferredLocalizations(), QStringList({preferred}));
}

void TestPlatform::languagesAreNamedInTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("German in English") << "en" << "de" << "German";
    QTest::newRow("German in German") << "de" << "de" << "Deutsch";
    // The locale may carry a region, here with an underscore; the name is still given in its
    // language.
    QTest::newRow("English in German") << "de_DE" << "en" << "Englisch";
    // The script is part of the name, in brackets, so that Simplified Chinese can be told from
    // other Chinese.
    QTest::newRow("script in English") << "en" << "zh-Hans" << "Chinese (Simplified)";
    QTest::newRow("script in itself") << "zh-Hans" << "zh-Hans" << QString::fromUtf8("中文（简体）");
    // French writes language names with a small letter, and the name is expected without a capital
    // put on it.
    QTest::newRow("French in French") << "fr" << "fr" << QString::fromUtf8("français");
}

// The first identifier decides the language of the answer, the second the language being named:
// "de" with "en" gives "Englisch", the reverse "German".
void TestPlatform::languagesAreNamedInTheLocalesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QCOMPARE(ZkLocale(locale).displayNameForIdentifier(language), name);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
