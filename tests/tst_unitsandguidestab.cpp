// The Units & Guides page, driven through the dialog.
#include "zkdialogdriver.h"
#include "zkfocuschain.h"
#include "zktestutil.h"

#include <ZkPreferencesUi.h>
#include <zkhosttesting.h>

#include <QtTest>

using namespace zktest;

namespace {

// Each test opens the dialog on this row, finds controls by their visible text, changes them and
// presses a button. The edition and the system variables are set before the driver is built,
// because its constructor selects and shows the page. Results are read from the host's call log or
// from the variable itself. Where the log is compared, it is cleared after the page is open, so
// that it holds just what the user's action causes.
constexpr int kUnitsRow = 2;
// These texts are lookup keys and must match the page exactly: checkBox returns null for an
// unknown text, and the tests use its result unchecked.
const char kPolar[] = "Display polar tracking vector";
const char kFullScreen[] = "Display full-screen tracking vector";
const char kTooltip[] = "Display AutoTrack tooltip";

QStringList unitNames(const QComboBox* comboBox)
{
    QStringList names;
    for (int i = 0; i < comboBox->count(); ++i)
        names << comboBox->itemText(i);
    return names;
}

} // namespace

class TestUnitsAndGuidesTab : public QObject {
    Q_OBJECT

private slots:
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void init()
    {
        zkhost::testing::reset();
        // The page number is global state that outlives a dialog, so it is put back along with the
        // host.
        g_currentPage = 0;
    }

    void unitListsNameEveryValue();
    void everyChangeIsWrittenInTableOrder_data();
    void everyChangeIsWrittenInTableOrder();
    void okWithoutChangesWritesNothing_data();
    void okWithoutChangesWritesNothing();
    void trackingBoxesOwnOneBitEach_data();
    void trackingBoxesOwnOneBitEach();
    void autoTrackTooltipIsBit32();
    void defaultScalesListActsAtOnce();
};

void TestUnitsAndGuidesTab::unitListsNameEveryValue()
{
    // Entries are in value order from 0, so 4 selects "Millimeters", the fifth name.
    setShort(L"INSUNITSDEFSOURCE", 4);
    DialogDriver driver(kUnitsRow);
    auto* source = driver.labelled<QComboBox>("Source content units:");
    QVERIFY(source);
    // The 21 names cover the values 0 to 20. A name inserted or moved would shift the value of
    // those after it.
    QCOMPARE(unitNames(source),
             QStringList({"Unspecified-Unitless", "Inches", "Feet", "Miles", "Millimeters", "Centimeters", "Meters",
                          "Kilometers", "Microinches", "Mils", "Yards", "Angstroms", "Nanometers", "Microns",
                          "Decimeters", "Decameters", "Hectometers", "Gigameters", "Astronomical Units",
                          "Light Years", "Parsecs"}));
    QCOMPARE(source->currentText(), QStringLiteral("Millimeters"));
    QCOMPARE(driver.labelled<QComboBox>("Target drawing units:")->currentText(), QStringLiteral("Inches"));
}

void TestUnitsAndGuidesTab::everyChangeIsWrittenInTableOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("writes");
    // Parsecs is entry 20 and Meters entry 6, the numbers written.
    const QStringList units = {"zkedSetVar(INSUNITSDEFSOURCE, 20)", "zkedSetVar(INSUNITSDEFTARGET, 6)"};
    // TRACKPATH is written once for each of its two boxes: hiding the polar vector adds 2, then
    // hiding the full-screen one adds 1 and gives 3. AUTOSNAP 31 is 63 without bit 32.
    const QStringList rest = {"zkedSetVar(FIELDDISPLAY, 0)", "zkedSetVar(TRACKPATH, 2)", "zkedSetVar(TRACKPATH, 3)",
                              "zkedSetVar(AUTOSNAP, 31)"};
    QTest::newRow("full edition") << false
                                  << units + QStringList{"zkedSetVar(SURFU, 12)", "zkedSetVar(SURFV, 14)"} + rest;
    QTest::newRow("QS edition: no isolines") << true << units + rest;
}

void TestUnitsAndGuidesTab::everyChangeIsWrittenInTableOrder()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, writes);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kUnitsRow);
    // The edition is read from the page as built: the QS edition has no such group.
    QCOMPARE(driver.groupTitles().contains("3D Objects"), !qs);
    driver.labelled<QComboBox>("Source content units:")->setCurrentText("Parsecs");
    driver.labelled<QComboBox>("Target drawing units:")->setCurrentText("Meters");
    // The lookups are skipped for the QS edition because labelled returns null when no label has
    // the text.
    if (!qs) {
        driver.labelled<QSpinBox>("in U")->setValue(12);
        driver.labelled<QSpinBox>("in V")->setValue(14);
    }
    driver.checkBox("Display background of fields")->setChecked(false);
    driver.checkBox(kPolar)->setChecked(false);
    driver.checkBox(kFullScreen)->setChecked(false);
    driver.checkBox(kTooltip)->setChecked(false);
    // Cleared as late as possible, so that calls made while opening the page or changing controls
    // do not count.
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    // Comparing whole lists checks the order and also that nothing else is written.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), writes);
    QCOMPARE(getShort(L"TRACKPATH"), short(3));
}

void TestUnitsAndGuidesTab::okWithoutChangesWritesNothing_data()
{
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
    QTest::newRow("QS edition") << true;
}

void TestUnitsAndGuidesTab::okWithoutChangesWritesNothing()
{
    QFETCH(bool, qs);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kUnitsRow);
    // Opening the page may call the host too; only what OK does matters here.
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

void TestUnitsAndGuidesTab::trackingBoxesOwnOneBitEach_data()
{
    QTest::addColumn<int>("trackPath");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<bool>("fullScreen");
    // The bits are inverted against the boxes: a set bit hides the vector and unchecks its box.
    // Bit 2 belongs to the polar vector and bit 1 to the full-screen one.
    QTest::newRow("0: both shown") << 0 << true << true;
    QTest::newRow("2: polar hidden") << 2 << false << true;
    QTest::newRow("1: full screen hidden") << 1 << true << false;
    QTest::newRow("3: both hidden") << 3 << false << false;
}

void TestUnitsAndGuidesTab::trackingBoxesOwnOneBitEach()
{
    QFETCH(int, trackPath);
    QFETCH(bool, polar);
    QFETCH(bool, fullScreen);
    setShort(L"TRACKPATH", short(trackPath));
    DialogDriver driver(kUnitsRow);
    QCOMPARE(driver.checkBox(kPolar)->isChecked(), polar);
    QCOMPARE(driver.checkBox(kFullScreen)->isChecked(), fullScreen);
    // Checking both boxes clears both bits whatever the row began with, so 3 ends at 0, and so
    // does 0 with nothing to change.
    driver.checkBox(kPolar)->setChecked(true);
    driver.checkBox(kFullScreen)->setChecked(true);
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(getShort(L"TRACKPATH"), short(0));
}

void TestUnitsAndGuidesTab::autoTrackTooltipIsBit32()
{
    // 63 has the six lowest bits set. Clearing 32 must leave 31, which shows that the other five
    // survive.
    setShort(L"AUTOSNAP", 63);
    DialogDriver driver(kUnitsRow);
    QVERIFY(driver.checkBox(kTooltip)->isChecked());
    driver.checkBox(kTooltip)->setChecked(false);
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(getShort(L"AUTOSNAP"), short(31));
}

void TestUnitsAndGuidesTab::defaultScalesListActsAtOnce()
{
    DialogDriver driver(kUnitsRow);
    QPushButton* button = nullptr;
    // The button is found by its text, so a changed caption leaves the pointer null and stops the
    // test below.
    for (QPushButton* candidate : driver.page()->findChildren<QPushButton*>())
        if (candidate->text() == QLatin1String("Default Scales List..."))
            button = candidate;
    QVERIFY(button);
    zkhost::testing::clearCalls();
    QString title;
    // Set up before the click, because the list is modal and this callback is what closes it. If
    // it never ran, the title would stay empty and the comparison fail.
    whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    button->click();
    QCOMPARE(title, QStringLiteral("Default Scale List"));
    // The log is complete at this point, before a dialog button is pressed, so the command does
    // not wait for OK.
    QCOMPARE(zkhost::testing::calls(), QStringList({"zkedCmdS(_DefaultScaleList)", "DefaultScaleList()"}));
    driver.press(QDialogButtonBox::Cancel);
    QCOMPARE(zkhost::testing::calls().last(), QStringLiteral("SetDiastat(0)"));
    // Nothing has cleared the log since the click, so this covers the scale list as well as
    // Cancel.
    QVERIFY(zkhost::testing::calls("zkedSetVar").isEmpty());
}

void TestUnitsAndGuidesTab::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("groups");
    // The order of the titles is the expected Tab order between groups.
    QTest::newRow("full edition") << false << QStringList{"Insertion Scale", "3D Objects", "Autotrack Settings", "Drawing Scale", "Fields"};
    QTest::newRow("QS edition") << true << QStringList{"Insertion Scale", "Autotrack Settings", "Drawing Scale", "Fields"};
}

void TestUnitsAndGuidesTab::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, groups);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kUnitsRow);
    // Within a group the driver sorts by position, top to bottom and then left to right, and
    // leaves out the inner widgets of spin boxes.
    const QList<QWidget*> controls = driver.controlsOf(groups);
    // A title that matches no group adds no controls, so an empty list would mean there is nothing
    // to compare.
    QVERIFY(!controls.isEmpty());
    verifyFocusChain(driver, controls);
}

QTEST_MAIN(TestUnitsAndGuidesTab)
#include "tst_unitsandguidestab.moc"
