// The Document Settings page, driven through the dialog.
#include "zkdialogdriver.h"
#include "zkfocuschain.h"
#include "zktestutil.h"

#include <ZkPreferencesUi.h>
#include <ZkSettingsTab.h>
#include <zkhosttesting.h>

#include <QMessageBox>
#include <QtTest>

using namespace zktest;

namespace {

// Drives the dialog through DialogDriver and judges it by what its controls show and by the calls
// the host recorded. Edition, stored variables and file name are set before the driver is built,
// because the page is expected to show them from the start. OK then ends either in resolution
// writes, read back in order from the call log, or in a message box that leaves the dialog open.
// The host and g_currentPage outlive a test, so init puts both back first.
constexpr int kSettingsRow = 5;

// Calls that change the drawing's resolution settings, in order.
QStringList resolutionWrites()
{
    // The prefixes end in the opening bracket, so a call whose name merely begins the same way is
    // not taken. Other calls, such as updcfghdr, are dropped and need a check of their own.
    QStringList writes;
    for (const QString& call : zkhost::testing::calls())
        if (call.startsWith("zkedSetVar(") || call.startsWith("csregen(") || call.startsWith("zkedSetCurVportCircleSides("))
            writes << call;
    return writes;
}

} // namespace

class TestSettingsTab : public QObject {
    Q_OBJECT

private slots:
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void init()
    {
        zkhost::testing::reset();
        g_currentPage = 0;
    }

    void okWithoutChangesWritesNothing_data();
    void okWithoutChangesWritesNothing();
    void changesAreWrittenInCreationOrder();
    void qsEditionShowsOnlyTheTwoDimensionalGroup();
    void viewportCircleSidesAreShown();
    void noteNamesTheCurrentDrawing_data();
    void noteNamesTheCurrentDrawing();
    void smoothnessOutOfRangeKeepsTheDialogOpen();
    void refusedOkShowsThePageOfTheField();
};

void TestSettingsTab::okWithoutChangesWritesNothing_data()
{
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
    QTest::newRow("QS edition") << true;
}

void TestSettingsTab::okWithoutChangesWritesNothing()
{
    QFETCH(bool, qs);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kSettingsRow);
    // Cleared after the dialog is built, so that the log holds what OK causes and nothing from
    // opening the dialog.
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    // Without this, an OK that was refused would also leave an empty list of writes and pass.
    QCOMPARE(driver.dialog().result(), int(QDialog::Accepted));
    QCOMPARE(resolutionWrites(), QStringList());
}

// The controls are changed in another order than the writes are expected in: the segments are set
// first here, yet their write comes third. OK has to follow an order of its own, not that of the
// edits.
void TestSettingsTab::changesAreWrittenInCreationOrder()
{
    DialogDriver driver(kSettingsRow);
    driver.labelled<ZkxUiSlider>("Polyline curve segments:")->setValue(20);
    driver.labelled<ZkxUiSlider>("Arc & circle smoothness:")->setValue(500);
    driver.labelled<ZkxUiSlider>("Contour lines per surface:")->setValue(10);
    auto* smoothness = driver.labelled<ZkxUiEdit>("Smoothness for 3D printing rendering:");
    QVERIFY(smoothness);
    // keyClicks types at the cursor, so the old number has to go first or 2.5 would be mixed into
    // it.
    smoothness->clear();
    QTest::keyClicks(smoothness, "2.5");
    QCOMPARE(resolutionWrites(), QStringList());  // nothing before OK

    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(resolutionWrites(),
             QStringList({"csregen()", "zkedSetCurVportCircleSides(500)", "zkedSetVar(SPLINESEGS, 20)",
                          "zkedSetVar(FACETRES, 2.5)", "zkedSetVar(ISOLINES, 10)"}));
    QCOMPARE(getShort(L"SPLINESEGS"), short(20));
    QCOMPARE(getReal(L"FACETRES"), 2.5);
}

void TestSettingsTab::qsEditionShowsOnlyTheTwoDimensionalGroup()
{
    zkhost::testing::setQS(true);
    DialogDriver driver(kSettingsRow);
    QCOMPARE(driver.groupTitles(), QStringList{"2D Display Resolution"});
    QVERIFY(!driver.labelled<ZkxUiEdit>("Smoothness for 3D printing rendering:"));
    driver.labelled<ZkxUiSlider>("Polyline curve segments:")->setValue(9);
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(resolutionWrites(), QStringList{"zkedSetVar(SPLINESEGS, 9)"});
}

void TestSettingsTab::viewportCircleSidesAreShown()
{
    zkedSetCurVportCircleSides(1234);
    DialogDriver driver(kSettingsRow);
    auto* slider = driver.labelled<ZkxUiSlider>("Arc & circle smoothness:");
    QCOMPARE(slider->value(), 1234);
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 20000);
    QCOMPARE(slider->minimumWidth(), 200);
    bool editShowsValue = false;
    for (const ZkxUiEdit* edit : driver.page()->findChildren<ZkxUiEdit*>())
        editShowsValue = editShowsValue || edit->text() == QLatin1String("1234");
    QVERIFY(editShowsValue);
}

void TestSettingsTab::noteNamesTheCurrentDrawing_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "/Projects/Bridge/Deck.dwg";
    // Read as rich text, the tags would vanish from the shown name, so this row tells literal text
    // from markup.
    QTest::newRow("markup, an ampersand and a line break") << "/Projects/<b>Bridge</b> & <i>Co</i>\n/Deck.dwg";
}

// The name is shown as it is, never as markup.
void TestSettingsTab::noteNamesTheCurrentDrawing()
{
    QFETCH(QString, fileName);
    zkhost::testing::setDocumentFileName(fileName);
    DialogDriver driver(kSettingsRow);
    bool found = false;
    for (const ZkxUiLabel* label : driver.page()->findChildren<ZkxUiLabel*>())
        found = found
            || (label->wordWrap()
                && shownText(label->text(), label->textFormat())
                       .startsWith(QLatin1String("The above settings are stored in the current active file ") + fileName
                                   + QLatin1String(", if you wish")));
    QVERIFY(found);
}

void TestSettingsTab::smoothnessOutOfRangeKeepsTheDialogOpen()
{
    DialogDriver driver(kSettingsRow);
    // A valid change ahead of the bad one: if OK wrote field by field, this 12 would reach the
    // host before the refusal.
    driver.labelled<ZkxUiSlider>("Polyline curve segments:")->setValue(12);
    auto* smoothness = driver.labelled<ZkxUiEdit>("Smoothness for 3D printing rendering:");
    smoothness->setText(QStringLiteral("12"));
    QString message;
    // Set up before the press, because the box comes up during it and has to be closed there. If
    // no box opens, message stays empty and the comparison fails.
    whenModal([&](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(message, QStringLiteral("Please enter a number from 0.01 to 10.00."));
    QVERIFY(driver.dialog().isVisible());
    // Nothing is written, not even what the page holds before the refusing field.
    QCOMPARE(resolutionWrites(), QStringList());
    QVERIFY(zkhost::testing::calls("updcfghdr").isEmpty());
}

void TestSettingsTab::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("full edition") << false << QStringList{"2D Display Resolution", "3D display resolution"};
    QTest::newRow("QS edition") << true << QStringList{"2D Display Resolution"};
}

void TestSettingsTab::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, groups);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kSettingsRow);
    const QList<QWidget*> controls = driver.controlsOf(groups);
    QVERIFY(!controls.isEmpty());
    verifyFocusChain(driver, controls);
}

// A stored value outside the limits is refused from whichever page the user pressed OK on.
void TestSettingsTab::refusedOkShowsThePageOfTheField()
{
    // 20 is above the limit of 10.00 and already stored, so OK is refused although nothing was
    // typed.
    setReal(L"FACETRES", 20.0);
    DialogDriver driver(2);
    auto* stack = driver.dialog().findChild<QStackedWidget*>();
    QWidget* pageBehindTheMessage = nullptr;
    whenModal([&](QWidget* modal) {
        // Noted while the message is still open: the page must have changed before the box
        // appears, not after it is closed.
        pageBehindTheMessage = stack->currentWidget();
        modal->close();
    });
    driver.press(QDialogButtonBox::Ok);
    QVERIFY(qobject_cast<ZkSettingsTab*>(pageBehindTheMessage));
    QCOMPARE(driver.dialog().findChild<QListWidget*>()->currentRow(), kSettingsRow);
    QCOMPARE(driver.dialog().focusWidget(), driver.labelled<QLineEdit>("Smoothness for 3D printing rendering:"));
    QVERIFY(driver.dialog().focusWidget()->isVisible());
    // Neither opening at row 2 nor the switch to row 5 may end up in g_currentPage when OK did not
    // go through.
    QCOMPARE(g_currentPage, 0);
}

QTEST_MAIN(TestSettingsTab)
#include "tst_settingstab.moc"
