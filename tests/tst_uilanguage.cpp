// The interface language choice: the languages of the bundle as combo entries, and the
// "AppleLanguages" default they read and write.
#include "zkplatformfixture.h"

#include <UILanguageProxy.h>
#include <Zkx.h>
#include <ZkxUiWidgets.h>
#include <zkhosttesting.h>

#include <QtTest>

using namespace zktest;

namespace {

// Each test stores a system language in the global domain, points the fixture at this bundle, and
// then lets UILanguageProxy fill a combo box, read a value or write one. A value is a combo
// position: 0 is the system entry, 1 the separator, and the four languages take 2 to 5. The global
// list is stored before useBundle, and later changes to the domain files leave the language of the
// names as it was. The store in memory and the file on disk are checked apart, because a write
// need not reach both at once.
const QStringList kBundle = {"Base", "de", "en", "fr", "zh_CN"};

// Keeps the order of the list, so one comparison checks both the content and the sorting.
QStringList identifiers(const std::vector<UILanguage>& languages)
{
    QStringList list;
    for (const UILanguage& language : languages)
        list << Zkx::StrConvert(language.identifier);
    return list;
}

// The entries the proxy adds after the page's own two.
QStringList entries(const UILanguageProxy& proxy)
{
    // The box is prepared like the page's own, since positions count from its first two items.
    ZkxUiComboBox comboBox;
    comboBox.addItem("Use system language");
    comboBox.insertSeparator(1);
    proxy.setupComboBox(&comboBox);
    QStringList texts;
    // The separator counts as an item at index 1, so the first language is at 2.
    for (int i = 2; i < comboBox.count(); ++i)
        texts << comboBox.itemText(i);
    return texts;
}

// Reads the file rather than the store, so a change not yet synchronised still shows the old
// value. A missing key gives an invalid QVariant.
QVariant storedOnDisk()
{
    return PlatformFixture::readFile(PlatformFixture::applicationDomainPath()).value("AppleLanguages").toVariant();
}

} // namespace

class TestUILanguage : public QObject {
    Q_OBJECT

private slots:
    void init() { zkhost::testing::reset(); }

    void listIsSortedByNameInTheRunningLanguage_data();
    void listIsSortedByNameInTheRunningLanguage();
    void comboSelectsTheStoredLanguage();
    void readsOnlyOneKnownLanguage_data();
    void readsOnlyOneKnownLanguage();
    void writesTheChoice_data();
    void writesTheChoice();
};

void TestUILanguage::listIsSortedByNameInTheRunningLanguage_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QStringList>("identifiers");
    QTest::addColumn<QStringList>("entries");
    // The sort key is the name in the running language, not the text shown first: Chinese,
    // English, French, German puts "Deutsch" last.
    QTest::newRow("English: brackets but for English")
        << "en" << QStringList{"zh-Hans", "en", "fr", "de"}
        << QStringList{QString::fromUtf8("中文（简体） (Chinese (Simplified))"), "English", QString::fromUtf8("français (French)"),
                       "Deutsch (German)"};
    // The same key in German gives Chinesisch, Deutsch, Englisch, Französisch, so "de" moves from
    // last to second.
    QTest::newRow("German: brackets but for German")
        << "de" << QStringList{"zh-Hans", "de", "en", "fr"}
        << QStringList{QString::fromUtf8("中文（简体） (Chinesisch (Vereinfacht))"), "Deutsch", "English (Englisch)",
                       QString::fromUtf8("français (Französisch)")};
}

// "Base" is no language, and "zh_CN" is listed and stored as "zh-Hans".
void TestUILanguage::listIsSortedByNameInTheRunningLanguage()
{
    QFETCH(QString, running);
    QFETCH(QStringList, identifiers);
    QFETCH(QStringList, entries);
    PlatformFixture fixture;
    fixture.storeLanguages(fixture.globalDomainPath(), {running});
    fixture.useBundle(kBundle);
    // The leading :: is needed because the fetched columns hide the helper functions of the same
    // names.
    QCOMPARE(::identifiers(GetAvailableUILanguages()), identifiers);
    QCOMPARE(::entries(UILanguageProxy()), entries);
}

void TestUILanguage::comboSelectsTheStoredLanguage()
{
    PlatformFixture fixture;
    fixture.storeLanguages(fixture.globalDomainPath(), {"en"});
    fixture.useBundle(kBundle);
    // Stored after useBundle, so the names stay English and "fr" shows as "français (French)".
    fixture.storeLanguages(fixture.applicationDomainPath(), {"fr"});
    ZkxUiComboBox comboBox;
    comboBox.addItem("Use system language");
    comboBox.insertSeparator(1);
    UILanguageProxy().setupComboBox(&comboBox);
    QCOMPARE(comboBox.currentText(), QString::fromUtf8("français (French)"));
    QCOMPARE(comboBox.minimumWidth(), 260);
}

void TestUILanguage::readsOnlyOneKnownLanguage_data()
{
    QTest::addColumn<QJsonObject>("application");
    QTest::addColumn<QJsonObject>("global");
    QTest::addColumn<int>("value");
    // An empty object stands for a domain without the key.
    const QJsonObject none;
    auto languages = [](const QJsonArray& list) { return QJsonObject{{"AppleLanguages", list}}; };
    QTest::newRow("none") << none << none << 0;
    QTest::newRow("system list of several") << none << languages({"fr", "en"}) << 0;
    // The application's list wins over the global one, whose two entries alone would give 0.
    QTest::newRow("one known") << languages({"fr"}) << languages({"fr", "en"}) << 4;
    QTest::newRow("one known, stored as zh-Hans") << languages({"zh-Hans"}) << none << 2;
    // Without an application key the global list is read, and a single known entry there counts as
    // a choice.
    QTest::newRow("one known in the global domain") << none << languages({"de"}) << 5;
    QTest::newRow("one unknown") << languages({"it"}) << none << 0;
    QTest::newRow("case counts") << languages({"FR"}) << none << 0;
    QTest::newRow("several known") << languages({"de", "en"}) << none << 0;
    // An empty application list still hides the global "de", which would otherwise give 5.
    QTest::newRow("empty array") << languages({}) << languages({"de"}) << 0;
    QTest::newRow("no array") << QJsonObject{{"AppleLanguages", "de"}} << none << 0;
    QTest::newRow("no string") << languages({5}) << none << 0;
}

// With English names the list is zh-Hans, en, fr, de: values 2 to 5.
void TestUILanguage::readsOnlyOneKnownLanguage()
{
    QFETCH(QJsonObject, application);
    QFETCH(QJsonObject, global);
    QFETCH(int, value);
    PlatformFixture fixture;
    // This "en" fixes the order of the list and is overwritten below. In the German order "de"
    // would be 3, yet the row with a global "de" expects 5.
    fixture.storeLanguages(fixture.globalDomainPath(), {"en"});
    fixture.useBundle(kBundle);
    // The object is written as it stands, which lets rows put a string or a number where the list
    // of names belongs.
    fixture.writeFile(fixture.applicationDomainPath(), application);
    fixture.writeFile(fixture.globalDomainPath(), global);
    QCOMPARE(UILanguageProxy().getValue(), value);
}

void TestUILanguage::writesTheChoice_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QVariant>("inMemory");  // the array the store answers afterwards
    QTest::addColumn<QVariant>("onDisk");    // what the file holds before the store goes away
    QTest::addColumn<QVariant>("atExit");    // what it holds afterwards
    // "it" is in neither the bundle nor the global domain, so a value left alone cannot be
    // mistaken for one written or inherited.
    const QVariant before = QVariantList{"it"};
    // The global domain holds the system's "en", which shows again once the application's is gone.
    QTest::newRow("0: removed, not synchronised") << 0 << QVariant(QVariantList{"en"}) << before << QVariant();
    QTest::newRow("2: first language, synchronised")
        << 2 << QVariant(QVariantList{"zh-Hans"}) << QVariant(QVariantList{"zh-Hans"}) << QVariant(QVariantList{"zh-Hans"});
    QTest::newRow("5: last language") << 5 << QVariant(QVariantList{"de"}) << QVariant(QVariantList{"de"})
                                      << QVariant(QVariantList{"de"});
    QTest::newRow("1: the separator, nothing") << 1 << before << before << before;
    // Four languages from 2 end at 5, so 6 is the first value past them.
    QTest::newRow("6: beyond the list, nothing") << 6 << before << before << before;
    QTest::newRow("-1: nothing") << -1 << before << before << before;
}

void TestUILanguage::writesTheChoice()
{
    QFETCH(int, value);
    QFETCH(QVariant, inMemory);
    QFETCH(QVariant, onDisk);
    QFETCH(QVariant, atExit);
    PlatformFixture fixture;
    fixture.storeLanguages(fixture.globalDomainPath(), {"en"});
    fixture.useBundle(kBundle);
    fixture.storeLanguages(fixture.applicationDomainPath(), {"it"});
    UILanguageProxy().setValue(value);
    const auto stored = ZkUserDefaults::standardUserDefaults().objectForKey("AppleLanguages");
    QCOMPARE(stored.isValid() ? stored : QVariant(), inMemory);
    // This check has to come before the reset: for value 0 the file still holds "it" here and has
    // lost the key afterwards.
    QCOMPARE(storedOnDisk(), onDisk);
    ZkUserDefaults::resetStandardUserDefaults();
    QCOMPARE(storedOnDisk(), atExit);
}

QTEST_MAIN(TestUILanguage)
#include "tst_uilanguage.moc"
