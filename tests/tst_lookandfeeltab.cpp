// The Look & Feel page, driven through the dialog.
#include "zkdialogdriver.h"
#include "zkfakes.h"
#include "zkfocuschain.h"
#include "zktestutil.h"

#include <ZkLookAndFeelTab.h>
#include <ZkPreferencesUi.h>
#include <zkhosttesting.h>

#include <QtTest>

using namespace zktest;

namespace {

// The page's row in the dialog, counted from 0.
constexpr int kLookAndFeelRow = 3;
// Differs from the navigation box "3D Model Space" only in the case of one letter. The lookups by
// text depend on that difference, so a change of spelling on the page can make them find the wrong
// box.
const char kUcs3D[] = "3D Model space";

int g_navOrbShown = 0;
void showNavOrbSettings() { ++g_navOrbShown; }

// The sliders are told apart by their range, and the ranges used here all differ: 0 to 90, -3 to
// 6, 0 to 100 and -90 to 90. Two sliders with the same range would make this return whichever
// comes first. Null means that the page has no such slider, which the edition test relies on.
ZkxUiSlider* slider(DialogDriver& driver, int minimum, int maximum)
{
    for (auto* slider : driver.page()->findChildren<ZkxUiSlider*>())
        if (slider->minimum() == minimum && slider->maximum() == maximum)
            return slider;
    return nullptr;
}

QLabel* label(DialogDriver& driver, const QString& text)
{
    for (auto* label : driver.page()->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// Null when the page has no such button, as in the QS edition.
QPushButton* navOrbButton(DialogDriver& driver)
{
    for (auto* button : driver.page()->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("NavOrb Settings..."))
            return button;
    return nullptr;
}

} // namespace

class TestLookAndFeelTab : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row as well. The globals outlive a dialog, so without the reset a row
    // would start with the page and the count left by the one before.
    void init()
    {
        zkhost::testing::reset();
        g_currentPage = 0;
        g_navOrbShown = 0;
    }

    void ucs3DBoxStandsForBothSettings_data();
    void ucs3DBoxStandsForBothSettings();
    void everyChangeIsWrittenInCreationOrder_data();
    void everyChangeIsWrittenInCreationOrder();
    void editionsShowTheirGroups_data();
    void editionsShowTheirGroups();
    void refusingOkSendsNoTooltipNotification();
    void okFollowsTheHostsAnswerToTheTooltipChange_data();
    void okFollowsTheHostsAnswerToTheTooltipChange();
    void navOrbSettingsLoadTheirModuleOnlyWhileMissing();
    void navOrbSettingsWithoutTheModuleDoNothing();
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
};

// One box stands for two settings that may disagree. It is checked as soon as either is 1, and OK
// writes its state to both.
void TestLookAndFeelTab::ucs3DBoxStandsForBothSettings_data()
{
    QTest::addColumn<int>("parallel");
    QTest::addColumn<int>("perspective");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<int>("stored");
    // The box isn't touched in this row, yet OK changes the first setting from 0 to 1: confirming
    // the dialog is enough to bring the two into line.
    QTest::newRow("0 and 1: checked, OK stores both 1") << 0 << 1 << true << false << 1;
    QTest::newRow("1 and 0: checked, OK stores both 1") << 1 << 0 << true << false << 1;
    QTest::newRow("1 and 1: unchecking stores both 0") << 1 << 1 << true << true << 0;
    QTest::newRow("0 and 0: checking stores both 1") << 0 << 0 << false << true << 1;
}

void TestLookAndFeelTab::ucs3DBoxStandsForBothSettings()
{
    QFETCH(int, parallel);
    QFETCH(int, perspective);
    QFETCH(bool, checked);
    QFETCH(bool, toggle);
    QFETCH(int, stored);
    // Set before the dialog is made, since the box is expected to show these values as soon as the
    // page is there.
    setShort(L"UCS3DPARADISPLAYSETTING", short(parallel));
    setShort(L"UCS3DPERPDISPLAYSETTING", short(perspective));
    DialogDriver driver(kLookAndFeelRow);
    ZkxUiCheckBox* box = driver.checkBox(kUcs3D);
    QVERIFY(box);
    QCOMPARE(box->isChecked(), checked);
    if (toggle)
        box->click();
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(getShort(L"UCS3DPARADISPLAYSETTING"), short(stored));
    QCOMPARE(getShort(L"UCS3DPERPDISPLAYSETTING"), short(stored));
}

void TestLookAndFeelTab::everyChangeIsWrittenInCreationOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("writes");
    const QStringList theme = {"zkedSetVar(COLORTHEME, 1)"};
    const QStringList tooltip = {"zkedSetVar(TOOLTIPSIZE, 6)", "zkedSetVar(TOOLTIPTRANSPARENCY, 40)",
                                 "zkedSetVar(XDWGFADECTL, -90)"};
    // The full edition makes ten writes: one for the theme, five for the navigation boxes, three
    // for the sliders both editions have and one for annotative fading. Four boxes give five
    // writes because the 3D UCS box stands for two settings.
    QTest::newRow("full edition") << false
                                  << theme
                                         + QStringList{"zkedSetVar(UCS2DDISPLAYSETTING, 0)",
                                                       "zkedSetVar(UCS3DPARADISPLAYSETTING, 0)",
                                                       "zkedSetVar(UCS3DPERPDISPLAYSETTING, 0)",
                                                       "zkedSetVar(DISPLAYNAVORBIN2D, 1)",
                                                       "zkedSetVar(DISPLAYNAVORBIN3D, 0)"}
                                         + tooltip + QStringList{"zkedSetVar(XFADECTL, 90)"};
    QTest::newRow("QS edition: no navigation, no annotative fading") << true << theme + tooltip;
}

// The page's own notification comes after its writes, before the dialog's closing calls.
void TestLookAndFeelTab::everyChangeIsWrittenInCreationOrder()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, writes);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kLookAndFeelRow);
    driver.labelled<QComboBox>("Themes:")->setCurrentIndex(1);
    if (!qs) {
        // Each click reverses a box, so the values written depend on the start values after the
        // reset: the UCS boxes go from 1 to 0, the navigation boxes to 1 in 2D and to 0 in 3D.
        for (const char* text : {"2D Model space", kUcs3D, "2D Model Space", "3D Model Space"})
            driver.checkBox(text)->click();
        // This slider is moved before the others, but its XFADECTL is expected as the last write.
        // The order therefore comes from how the page was built, not from the order of the user's
        // changes.
        slider(driver, 0, 90)->setValue(90);
    }
    slider(driver, -3, 6)->setValue(6);
    slider(driver, 0, 100)->setValue(40);
    slider(driver, -90, 90)->setValue(-90);
    // Until OK is pressed nothing may reach the host, or Cancel would have something to undo.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
    driver.press(QDialogButtonBox::Ok);

    const QStringList calls = zkhost::testing::calls();
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), writes);
    // The notification must be the very next call after the last write. If it is missing and
    // nothing follows, value() returns an empty string, and the comparison fails without reading
    // past the end.
    const int lastWrite = int(calls.lastIndexOf(writes.last()));
    QCOMPARE(calls.value(lastWrite + 1), QStringLiteral("zkedToolTipSettingChanged()"));
}

void TestLookAndFeelTab::editionsShowTheirGroups_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("xrefsWidth");
    QTest::newRow("full edition")
        << false << QStringList{"Interface Theme", "Navigation Controls", "Tooltip appearance", "Fade Controls"} << 150;
    // Without the annotative slider beside it, the XRefs slider takes up more room: 344 instead of
    // 150.
    QTest::newRow("QS edition") << true << QStringList{"Interface Theme", "Tooltip appearance", "Fade Controls"}
                                << 344;
}

void TestLookAndFeelTab::editionsShowTheirGroups()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, groups);
    QFETCH(int, xrefsWidth);
    // The edition has to be set before the dialog is made, because the page is built to suit it.
    zkhost::testing::setQS(qs);
    DialogDriver driver(kLookAndFeelRow);
    QCOMPARE(driver.groupTitles(), groups);
    // In the QS edition these lookups must return null: the controls are left out, not just
    // disabled.
    QCOMPARE(slider(driver, 0, 90) != nullptr, !qs);
    QCOMPARE(navOrbButton(driver) != nullptr, !qs);
    QCOMPARE(driver.checkBox(kUcs3D) != nullptr, !qs);
    QCOMPARE(slider(driver, -90, 90)->width(), xrefsWidth);
    // Annotative objects are shown before XRefs although XRefs is built first.
    QLabel* xrefs = label(driver, "XRefs");
    // Positions are compared in global coordinates, so the labels may have different parents.
    QLabel* annotative = label(driver, "Annotative objects");
    QVERIFY(xrefs);
    QCOMPARE(annotative != nullptr, !qs);
    if (annotative)
        QVERIFY(annotative->mapToGlobal(QPoint()).x() < xrefs->mapToGlobal(QPoint()).x());
}

// The page is used without its dialog, and an extra editor that refuses is added to it. While that
// editor refuses, updateDwgState() returns false and the host hears nothing; once it gives in, the
// same page sends the notification once.
void TestLookAndFeelTab::refusingOkSendsNoTooltipNotification()
{
    QStringList journal;
    ZkLookAndFeelTab page(nullptr);
    auto* refusing = page.addValueEditor(new JournalEditor(QStringLiteral("refusing"), &journal, &page, true));
    qobject_cast<QBoxLayout*>(page.layout())->addLayout(refusing->getLayout());
    // Drops what building the page recorded, so that only the calls of updateDwgState() are
    // counted.
    zkhost::testing::clearCalls();
    QVERIFY(!page.updateDwgState());
    QCOMPARE(zkhost::testing::calls("zkedToolTipSettingChanged"), QStringList());

    refusing->refuses = false;
    QVERIFY(page.updateDwgState());
    QCOMPARE(zkhost::testing::calls("zkedToolTipSettingChanged"), QStringList({"zkedToolTipSettingChanged()"}));
}

void TestLookAndFeelTab::okFollowsTheHostsAnswerToTheTooltipChange_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("taken") << true;
    QTest::newRow("refused") << false;
}

// The host's answer is the return value of updateDwgState(), so a refused notification makes the
// whole page refuse. It is sent once even though nothing on the page was changed.
void TestLookAndFeelTab::okFollowsTheHostsAnswerToTheTooltipChange()
{
    QFETCH(bool, answer);
    zkhost::testing::setAnswer(QStringLiteral("zkedToolTipSettingChanged"), answer);
    ZkLookAndFeelTab page(nullptr);
    QCOMPARE(page.updateDwgState(), answer);
    QCOMPARE(zkhost::testing::calls("zkedToolTipSettingChanged"), QStringList({"zkedToolTipSettingChanged()"}));
}

void TestLookAndFeelTab::navOrbSettingsLoadTheirModuleOnlyWhileMissing()
{
    // Makes the module available without loading it. The first click has to load it, which
    // registers the service and makes the entry point reachable.
    zkhost::testing::addStandInModule("ZkVMTools.crx", "ZkCoreVmTools", "navShowNavOrbSetting", showNavOrbSettings);
    DialogDriver driver(kLookAndFeelRow);
    QPushButton* button = navOrbButton(driver);
    zkhost::testing::clearCalls();
    button->click();
    QCOMPARE(zkhost::testing::calls(),
             QStringList({"loadModule(ZkVMTools.crx, 0, 1)", "zkrxRegisterService(ZkCoreVmTools)"}));
    QCOMPARE(g_navOrbShown, 1);
    button->click();
    // The calls weren't cleared between the clicks, so a count of 1 means that the second click
    // loaded nothing. It found the service registered and went straight to the entry point, which
    // raises the count to 2.
    QCOMPARE(zkhost::testing::calls("loadModule").size(), 1);
    QCOMPARE(g_navOrbShown, 2);
    driver.press(QDialogButtonBox::Cancel);
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

// Neither a missing module nor a service without the entry point is an error.
void TestLookAndFeelTab::navOrbSettingsWithoutTheModuleDoNothing()
{
    DialogDriver driver(kLookAndFeelRow);
    zkhost::testing::clearCalls();
    navOrbButton(driver)->click();
    QCOMPARE(zkhost::testing::calls(), QStringList({"loadModule(ZkVMTools.crx, 0, 1)"}));

    // Now the service is there but has no entry point. Its presence alone keeps the click from
    // loading the module.
    zkrxRegisterService(L"ZkCoreVmTools");
    // The registration is itself recorded as a call and has to be dropped before the click is
    // checked.
    zkhost::testing::clearCalls();
    navOrbButton(driver)->click();
    QCOMPARE(zkhost::testing::calls(), QStringList());
    QCOMPARE(g_navOrbShown, 0);
}

void TestLookAndFeelTab::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
    QTest::newRow("QS edition") << true;
}

// The navigation controls stand in two headed columns, read one column after the other.
void TestLookAndFeelTab::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(bool, qs);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kLookAndFeelRow);
    QList<QWidget*> controls = driver.controlsOf(QStringList{"Interface Theme"});
    // The counts catch a group that gains or loses a control, which would otherwise change the
    // expected list unnoticed.
    QCOMPARE(controls.size(), qs ? 5 : 10);
    if (qs) {
        // The groups change places between the editions: tooltips come before fading here, but
        // after it in the full edition.
        controls << driver.controlsOf({"Tooltip appearance", "Fade Controls"});
    } else {
        for (const char* text : {"2D Model space", kUcs3D, "2D Model Space", "3D Model Space"})
            controls << driver.checkBox(text);
        controls << navOrbButton(driver) << driver.controlsOf({"Fade Controls", "Tooltip appearance"});
    }
    // In the full edition 10 theme controls, 4 boxes, 1 button and 4 sliders make 19; in the QS
    // edition 5 theme controls and 3 sliders make 8.
    QCOMPARE(controls.size(), qs ? 8 : 19);
    verifyFocusChain(driver, controls);
}

QTEST_MAIN(TestLookAndFeelTab)
#include "tst_lookandfeeltab.moc"
