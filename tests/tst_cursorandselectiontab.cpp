// The Cursor & Selection page, driven through the dialog.
#include "zkdialogdriver.h"
#include "zkfocuschain.h"
#include "zktestutil.h"

#include <ZkPreferencesUi.h>
#include <ZkValueEditorCrosshair.h>
#include <ZkValueEditorPreview.h>
#include <ZkxTranslatorRegisterer.h>
#include <zkcolors.h>
#include <zkhosttesting.h>
#include <zkprefs.h>

#include <QtTest>

using namespace zktest;

namespace {

// Drives the Cursor & Selection page through a DialogDriver and compares what the widgets show,
// what the previews paint and what the host is told. A test first puts its starting values into
// the host or into prefs, then constructs the driver, works the controls and presses OK or Cancel.
// The evidence is the host's call log, the stored values and single pixels of the rendered
// previews. Because host state, prefs and the current page are shared globals, init() sets the
// host and the page back before a test runs. The helpers find a control by its text, its caption
// or its range.
constexpr int kCursorRow = 1;
// Texts by which driver.checkBox() looks up a box in more than one test, so they have to follow
// the wording on the page.
const char kShiftToAdd[] = "Use Shift key to add to selection";
const char kLasso[] = "Allow press and drag for Lasso";
const char kEnableGrips[] = "Enable grips";
const char kShowZField[] = "Show Z field for pointer input";

// The page's sliders differ in their ranges.
QSlider* sliderWithRange(DialogDriver& driver, int minimum, int maximum)
{
    // The range serves as the slider's identity: 0 to 100 is the crosshair, 1 to 50 the aperture,
    // 0 to 50 the pick box, 1 to 255 the grips and 0 to 20 the marker. Two sliders with the same
    // range could not be told apart here; the first one found would win.
    for (QSlider* slider : driver.page()->findChildren<QSlider*>())
        if (slider->minimum() == minimum && slider->maximum() == maximum)
            return slider;
    // Null means that no slider has this range; the tab order test catches it with
    // controls.contains(nullptr).
    return nullptr;
}

// Searches by the English caption, so a test that installs a translation has to look the box up by
// its translated caption instead.
QComboBox* crosshairColorBox(DialogDriver& driver) { return driver.labelled<QComboBox>("Crosshair color:"); }

// Paints the widget into an image of its own size, so that a test can address a pixel by the
// widget's own coordinates.
QImage render(QWidget* widget)
{
    // The format has no alpha channel, so the pixels read back are opaque and compare equal to a
    // plain QColor(r, g, b).
    QImage image(widget->size(), QImage::Format_RGB32);
    // With a ratio of 1, pixelColor(28, 35) is the widget's point (28, 35) whatever the screen's
    // scaling.
    image.setDevicePixelRatio(1);
    widget->render(&image);
    return image;
}

// Asks the host rather than the dialog, so the result shows what was really stored. Red is in the
// low byte: 0x0000FF is pure red.
DWORD crosshairColor()
{
    ZkColorSettings colors{};
    zkedGetCurrentColors(&colors);
    return colors.dwModelCrossHairColor;
}

void setCrosshairColor(DWORD color)
{
    ZkColorSettings colors{};
    // The setter takes the whole structure. Without reading the current colours first, the others
    // would be written as the zeros of the initialiser.
    zkedGetCurrentColors(&colors);
    colors.dwModelCrossHairColor = color;
    zkedSetCurrentColors(&colors);
}

// The page rectangle that a label's text covers; with `row`, only a label on that row.
QRect labelGeometry(QWidget* page, const QString& text, int row = -1)
{
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (label->text() != text)
            continue;
        // A label can be wider than its text, so the width comes from the font and the box covers
        // the text alone.
        const int width = label->fontMetrics().horizontalAdvance(text);
        // Right-aligned text ends at the label's right edge: in a label 60 wide, a text of 24
        // begins at 36. Other labels are taken to begin at 0.
        const int left = label->alignment() & Qt::AlignRight ? label->width() - width : 0;
        // Page coordinates make labels with different parents comparable.
        const QRect box(label->mapTo(page, QPoint(left, 0)), QSize(width, label->height()));
        // The row is the label's top edge in page coordinates. It is needed for texts that occur
        // more than once, such as "50px", which is both a slider's limit and its value at the
        // maximum.
        if (row < 0 || box.top() == row)
            return box;
    }
    return QRect();
}

// Keeps duplicates, which sliderLimitsAreLabelled() needs in order to count a text that two
// sliders share.
QStringList labelTexts(QWidget* page)
{
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

// A test with a _data partner runs once for each of its rows, and init() runs before every such
// run, so rows do not depend on each other.
class TestCursorAndSelectionTab : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        zkhost::testing::reset();
        // The page number is a global that would otherwise carry over from the dialog of the test
        // before.
        g_currentPage = 0;
    }

    void checkBoxesFollowTheirBinding_data();
    void checkBoxesFollowTheirBinding();
    void okWithoutChangesWritesNothing_data();
    void okWithoutChangesWritesNothing();
    void everyChangeIsWrittenInRegistrationOrder();
    void sliderLimitsAreLabelled();
    void gripPreviewFollowsTheSliderAndCancelKeepsTheSize();
    void crosshairPreviewFollowsEveryControl();
    void unlistedCrosshairColourIsNamedAndShown();
    void crosshairBlockShowsItsTextsWhole_data();
    void crosshairBlockShowsItsTextsWhole();
    void zFieldFlagOnlyInTheFullEdition_data();
    void zFieldFlagOnlyInTheFullEdition();
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
};

// Each row gives a stored value, how the box must show it, and the writes expected from OK with
// and without a click. Together the rows cover three kinds of binding: on and off values, an
// inverted pair and a single bit.
void TestCursorAndSelectionTab::checkBoxesFollowTheirBinding_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shownChecked");
    // An empty list in either of these two columns means that OK must not write the variable.
    QTest::addColumn<QStringList>("writesWhenToggled");
    QTest::addColumn<QStringList>("writesWhenKept");

    // Any stored value other than the off value 0 shows as checked, but a checked box stands for
    // 2. Since 1 differs from 2, OK writes even though nobody touched the box.
    QTest::newRow("GRIPS 1 counts as on, OK writes the on value 2")
        << "GRIPS" << 1 << kEnableGrips << true << QStringList{"zkedSetVar(GRIPS, 0)"}
        << QStringList{"zkedSetVar(GRIPS, 2)"};
    QTest::newRow("GRIPS 0 is off") << "GRIPS" << 0 << kEnableGrips << false << QStringList{"zkedSetVar(GRIPS, 2)"}
                                    << QStringList{};
    // The pair is inverted: checked stands for 0 and unchecked for 2. A stored 1 is neither, shows
    // as checked and is therefore brought to 0.
    QTest::newRow("PICKADD 1 is not the off value 2: checked, OK writes 0")
        << "PICKADD" << 1 << kShiftToAdd << true << QStringList{"zkedSetVar(PICKADD, 2)"}
        << QStringList{"zkedSetVar(PICKADD, 0)"};
    QTest::newRow("PICKADD 2 is off and stays 2")
        << "PICKADD" << 2 << kShiftToAdd << false << QStringList{"zkedSetVar(PICKADD, 0)"} << QStringList{};
    // 5 is 4 + 1. Clearing bit 4 leaves 1, so the bit that the box does not own survives; an
    // untouched box leaves 5 alone.
    QTest::newRow("PICKAUTO 5 has bit 4: unchecking clears only it")
        << "PICKAUTO" << 5 << kLasso << true << QStringList{"zkedSetVar(PICKAUTO, 1)"} << QStringList{};
    // The reverse: 1 with bit 4 added is 5, not a bare 4.
    QTest::newRow("PICKAUTO 1 lacks bit 4: checking sets it")
        << "PICKAUTO" << 1 << kLasso << false << QStringList{"zkedSetVar(PICKAUTO, 5)"} << QStringList{};
}

void TestCursorAndSelectionTab::checkBoxesFollowTheirBinding()
{
    QFETCH(QString, variable);
    QFETCH(int, stored);
    QFETCH(QString, text);
    QFETCH(bool, shownChecked);
    QFETCH(QStringList, writesWhenToggled);
    QFETCH(QStringList, writesWhenKept);
    // The first pass presses OK on an untouched box, the second clicks it before.
    for (const bool toggle : {false, true}) {
        // The OK of the first pass may have changed the variable, as from GRIPS 1 to 2, so the
        // second pass must start afresh.
        zkhost::testing::reset();
        setShort(variable.toStdWString().c_str(), short(stored));
        // Clears what the preparation may have logged, so that the log holds the dialog's own
        // calls.
        zkhost::testing::clearCalls();
        DialogDriver driver(kCursorRow);
        ZkxUiCheckBox* box = driver.checkBox(text);
        QVERIFY(box);
        QCOMPARE(box->isChecked(), shownChecked);
        if (toggle)
            QTest::mouseClick(box, Qt::LeftButton);
        driver.press(QDialogButtonBox::Ok);
        QCOMPARE(zkhost::testing::calls("zkedSetVar"), toggle ? writesWhenToggled : writesWhenKept);
    }
}

void TestCursorAndSelectionTab::okWithoutChangesWritesNothing_data()
{
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
    QTest::newRow("QS edition") << true;
}

// Runs for both editions, because they show different groups and so have different controls that
// could write by mistake.
void TestCursorAndSelectionTab::okWithoutChangesWritesNothing()
{
    QFETCH(bool, qs);
    zkhost::testing::setQS(qs);
    // The marker size is kept in prefs and does not show in the call log, so it gets a known value
    // here that is compared after OK.
    prefs.nAutoSnapMarkerSize = 7;
    DialogDriver driver(kCursorRow);
    driver.press(QDialogButtonBox::Ok);
    // Shows that OK was accepted; had the button done nothing, the empty logs below would prove
    // nothing.
    QVERIFY(!driver.dialog().isVisible());
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
    QCOMPARE(zkhost::testing::calls("zkedSetCurrentColors"), QStringList());
    QCOMPARE(prefs.nAutoSnapMarkerSize, short(7));
}

// Changes the controls that write to the host, and the marker size, in one session and then
// compares the log as a sequence. A new control on the page therefore has to be added here at its
// place in the order.
void TestCursorAndSelectionTab::everyChangeIsWrittenInRegistrationOrder()
{
    DialogDriver driver(kCursorRow);
    QTest::mouseClick(driver.checkBox(kShiftToAdd), Qt::LeftButton);
    QTest::mouseClick(driver.checkBox(kLasso), Qt::LeftButton);
    sliderWithRange(driver, 0, 100)->setValue(20);
    sliderWithRange(driver, 1, 50)->setValue(25);
    sliderWithRange(driver, 0, 50)->setValue(8);
    QComboBox* colors = crosshairColorBox(driver);
    QVERIFY(colors);
    // Down moves one entry at a time from the first one, " Automatic (default)": the first press
    // gives Cyan, the third Red.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(colors, Qt::Key_Down);
    QCOMPARE(colors->currentText(), QStringLiteral(" Red"));
    QTest::mouseClick(driver.checkBox("Command preview"), Qt::LeftButton);
    QTest::mouseClick(driver.checkBox(kEnableGrips), Qt::LeftButton);
    QTest::mouseClick(driver.checkBox("Enable grips with Blocks"), Qt::LeftButton);
    QTest::mouseClick(driver.checkBox("Enable grips tips"), Qt::LeftButton);
    auto* limit = driver.labelled<QSpinBox>("Limit grip display to");
    QVERIFY(limit);
    limit->setValue(250);
    sliderWithRange(driver, 1, 255)->setValue(12);
    sliderWithRange(driver, 0, 20)->setValue(17);
    // From here on the log holds what OK causes and nothing of the setup.
    zkhost::testing::clearCalls();

    driver.press(QDialogButtonBox::Ok);

    // The General page, written before this one, passes the save format on at every OK.
    QStringList calls = zkhost::testing::calls();
    // Taking the General page's call off the front makes index 0 of the rest this page's first
    // write.
    QCOMPARE(calls.takeFirst(), QStringLiteral("setDefaultFormatForSave(64)"));
    // The colour write stands between PICKBOX and COMMANDPREVIEW, so the order covers colours and
    // variables alike. PICKAUTO becomes 1 and not 0 because the box clears just its own bit.
    QCOMPARE(calls.mid(0, 12), QStringList({"zkedSetVar(PICKADD, 0)", "zkedSetVar(PICKAUTO, 1)",
                                            "zkedSetVar(CURSORSIZE, 20)", "zkedSetVar(APERTURE, 25)",
                                            "zkedSetVar(PICKBOX, 8)", "zkedSetCurrentColors(16=0000ff)",
                                            "zkedSetVar(COMMANDPREVIEW, 0)", "zkedSetVar(GRIPS, 0)",
                                            "zkedSetVar(GRIPBLOCK, 1)", "zkedSetVar(GRIPTIPS, 0)",
                                            "zkedSetVar(GRIPOBJLIMIT, 250)", "zkedSetVar(GRIPSIZE, 12)"}));
    // No later page writes a variable or a colour; the Application page writes only its locations.
    QCOMPARE(calls.filter(QStringLiteral("zkedSet")).size(), 12);
    // Checked for presence alone; its place among the later calls is left open.
    QVERIFY(calls.contains(QStringLiteral("updcfghdr()")));
    QCOMPARE(crosshairColor(), DWORD(0x0000FF));
    // The marker size goes to prefs and not through zkedSetVar, which is why it is missing from
    // the list above.
    QCOMPARE(prefs.nAutoSnapMarkerSize, short(17));
}

void TestCursorAndSelectionTab::sliderLimitsAreLabelled()
{
    DialogDriver driver(kCursorRow);
    const QStringList texts = labelTexts(driver.page());
    // The limits belong to the sliders' ranges: "1px" and "50px" to the aperture, "0px" and "50px"
    // to the pick box, "255px" to the grips. A failure prints the missing text.
    for (const char* expected : {"0%", "full screen", "1px", "50px", "0px", "255px", "smaller", "larger",
                                 "Crosshair lines length", "ObjectSnap aperture size", "Pickbox size", "Grip size",
                                 "Marker size"})
        QVERIFY2(texts.contains(QLatin1String(expected)), expected);
    QCOMPARE(texts.count("50px"), 2);  // aperture and pick box
    QVERIFY(!texts.contains("100%"));  // the crosshair's maximum has its own text
}

// Follows the grip size from the slider to the preview and the edit box, then cancels to show that
// none of it was stored.
void TestCursorAndSelectionTab::gripPreviewFollowsTheSliderAndCancelKeepsTheSize()
{
    DialogDriver driver(kCursorRow);
    auto* preview = driver.page()->findChild<ZkGripSizePreview*>();
    QVERIFY(preview);
    // The grip is centred on 35, so size 5 covers 30 to 39 and x = 28 still shows the background.
    QCOMPARE(render(preview).pixelColor(28, 35), QColor(33, 41, 49));  // GRIPSIZE 5: 10 pixels wide
    QSlider* slider = sliderWithRange(driver, 1, 255);
    // Two key presses of one step each take the size from 5 to 7, which widens the grip by two
    // pixels on either side.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), 7);
    QCOMPARE(render(preview).pixelColor(28, 35), QColor(49, 49, 49));  // outline of 14 pixels: 28 to 41
    // One pixel inside the outline the fill begins, so outline and fill are told apart.
    QCOMPARE(render(preview).pixelColor(29, 35), QColor(0, 123, 255));
    QCOMPARE(driver.page()->findChild<ZkxUiEdit*>()->text(), QStringLiteral("7"));

    driver.press(QDialogButtonBox::Cancel);
    // The preview had already shown 7; the stored 5 shows that it worked on the dialog's own
    // value.
    QCOMPARE(getShort(L"GRIPSIZE"), short(5));
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

// Changes one control after another and looks at a pixel that this change must repaint. The
// changes add up, so the order of the steps matters.
void TestCursorAndSelectionTab::crosshairPreviewFollowsEveryControl()
{
    DialogDriver driver(kCursorRow);
    auto* preview = driver.page()->findChild<ZkCrosshairAperturePreview*>();
    QVERIFY(preview);
    // The pixel positions below count from the centre at 60 and hold for this size alone.
    QCOMPARE(preview->size(), QSize(120, 120));
    const QColor background(33, 41, 49);
    const QColor white(255, 255, 255);
    QCOMPARE(render(preview).pixelColor(60, 10), background);  // CURSORSIZE 5 stops at 18

    // A length of 7 instead of 5 is enough for the vertical line to reach the top edge at y = 0.
    sliderWithRange(driver, 0, 100)->setValue(7);
    QCOMPARE(render(preview).pixelColor(60, 0), white);
    // The aperture reaches 20 pixels from the centre: 60 - 20 = 40 up to 79.
    sliderWithRange(driver, 1, 50)->setValue(20);  // corners of (40, 40)-(79, 79)
    QCOMPARE(render(preview).pixelColor(40, 40), white);
    // Likewise 60 - 12 = 48 up to 71. The point (48, 55) is on the left edge, clear of the
    // crosshair lines and of the aperture's corners.
    sliderWithRange(driver, 0, 50)->setValue(12);  // pick box (48, 48)-(71, 71)
    QCOMPARE(render(preview).pixelColor(48, 55), white);
    QTest::keyClick(crosshairColorBox(driver), Qt::Key_Down);  // Cyan
    // The same pixel as before, so the pick box too is drawn in the crosshair's colour.
    QCOMPARE(render(preview).pixelColor(48, 55), QColor(49, 225, 231));
    QCOMPARE(zkhost::testing::calls(), QStringList());  // nothing reaches the host before OK
}

void TestCursorAndSelectionTab::unlistedCrosshairColourIsNamedAndShown()
{
    // Red is the low byte: 0x0C is 12, 0x22 is 34 and 0x38 is 56. The colour is set before the
    // dialog is built, so that the list can take it in.
    setCrosshairColor(0x38220C);  // RGB(12, 34, 56)
    DialogDriver driver(kCursorRow);
    QComboBox* colors = crosshairColorBox(driver);
    QCOMPARE(colors->currentText(), QStringLiteral(" 12,34,56"));
    QCOMPARE(colors->currentIndex(), 5);  // after the five named colours, above the separator
    auto* preview = driver.page()->findChild<ZkCrosshairAperturePreview*>();
    // (60, 30) is on the vertical line, which at the default length starts at y = 18.
    QCOMPARE(render(preview).pixelColor(60, 30), QColor(12, 34, 56));
}

// The German row repeats the measurements on translated texts, whose widths differ from the
// English ones.
void TestCursorAndSelectionTab::crosshairBlockShowsItsTextsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
}

// At the widest values each slider's caption stays clear of its value, and the colour box is
// as wide as its longest colour name needs, never below its usual 130 pixels.
void TestCursorAndSelectionTab::crosshairBlockShowsItsTextsWhole()
{
    QFETCH(QString, language);
    // Declared before the driver and so destroyed after it: the translation stays installed as
    // long as the dialog exists.
    std::unique_ptr<ZkxTranslatorRegisterer> translator;
    if (!language.isEmpty()) {
        // The language has to be set before the registerer is constructed.
        zkhost::testing::setLanguage(language);
        translator = std::make_unique<ZkxTranslatorRegisterer>(QStringLiteral("ZkPreferencesUi.bundle"));
        // Without this check a missing translation would leave the texts English and the German
        // row would measure the wrong ones.
        QVERIFY(translator->isInstalled());
    }
    // The three values are the sliders' maxima and have the most digits. They are stored before
    // the dialog opens.
    setShort(L"CURSORSIZE", 100);
    setShort(L"APERTURE", 50);
    setShort(L"PICKBOX", 50);
    DialogDriver driver(kCursorRow);
    // Translates as the page's own class does; with no translator installed, translate() returns
    // the English source text.
    const auto crosshairText = [](const char* text) {
        return QCoreApplication::translate("ZkValueEditorCrosshair", text);
    };
    const QList<QPair<QString, QString>> captionsAndValues = {
        {crosshairText("Crosshair lines length"), QStringLiteral("100") + crosshairText("%")},
        {crosshairText("ObjectSnap aperture size"), QStringLiteral("50") + crosshairText("px")},
        {crosshairText("Pickbox size"), QStringLiteral("50") + crosshairText("px")}};
    for (const auto& [caption, value] : captionsAndValues) {
        const QRect captionBox = labelGeometry(driver.page(), caption);
        // The caption's row picks the right label, as "50px" also occurs in the other block and as
        // a limit.
        const QRect valueBox = labelGeometry(driver.page(), value, captionBox.top());
        // Asks for a gap of at least four pixels. A value label that is not found gives a null
        // rectangle with left() 0, so the check fails then too.
        QVERIFY2(captionBox.right() + 4 < valueBox.left(), qPrintable(caption));
    }

    QComboBox* colors = driver.labelled<QComboBox>(crosshairText("Crosshair color:"));
    QVERIFY(colors);
    // Shows that the entries are translated as well, so the width below is measured on the texts
    // of this language.
    QCOMPARE(colors->itemText(0), crosshairText(" Automatic (default)"));
    QVERIFY2(colors->width() >= colors->sizeHint().width(),
             qPrintable(QStringLiteral("%1 pixels wide, needs %2").arg(colors->width()).arg(colors->sizeHint().width())));
    QVERIFY(colors->width() >= 130);
}

void TestCursorAndSelectionTab::zFieldFlagOnlyInTheFullEdition_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("flagAfterOk");
    const QStringList common = {"Selection Modes", "Selection Tool", "Preview", "Grips", "Autosnap Marker"};
    QStringList full = common;
    // Index 2 puts the group third, after Selection Tool; the titles are compared in order.
    full.insert(2, "3D Modeling Dynamic Input");
    QTest::newRow("full edition: unticking clears the flag") << false << full << false;
    QTest::newRow("QS edition: no group, the flag stays") << true << common << true;
}

void TestCursorAndSelectionTab::zFieldFlagOnlyInTheFullEdition()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, groups);
    QFETCH(bool, flagAfterOk);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kCursorRow);
    QCOMPARE(driver.groupTitles(), groups);
    ZkxUiCheckBox* showZ = driver.checkBox(kShowZField);
    // The box must exist in the full edition and be absent in the QS edition; either mistake fails
    // here.
    QCOMPARE(showZ != nullptr, !qs);
    // Without the box there is nothing to click, and OK must leave the flag as it was, which is
    // true.
    if (showZ) {
        QVERIFY(showZ->isChecked());
        QTest::mouseClick(showZ, Qt::LeftButton);
    }
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(prefs.bDynInputShowZField, flagAfterOk);
}

void TestCursorAndSelectionTab::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
    QTest::newRow("QS edition") << true;
}

// Down the left column, then down the right one; in each slider block the edit box, above
// its slider, comes first.
void TestCursorAndSelectionTab::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(bool, qs);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kCursorRow);
    // The expected order, control by control. The grip edit box stands before its slider, and
    // moving a control on the page means moving it here.
    QList<QWidget*> controls = {driver.checkBox(kShiftToAdd), driver.checkBox(kLasso),
                                crosshairColorBox(driver), sliderWithRange(driver, 0, 100),
                                sliderWithRange(driver, 1, 50), sliderWithRange(driver, 0, 50),
                                sliderWithRange(driver, 0, 20), driver.checkBox("Command preview"),
                                driver.checkBox(kEnableGrips), driver.checkBox("Enable grips with Blocks"),
                                driver.checkBox("Enable grips tips"), driver.labelled<QSpinBox>("Limit grip display to"),
                                driver.page()->findChild<ZkxUiEdit*>(), sliderWithRange(driver, 1, 255)};
    // The Z field box comes last in the chain, and the QS edition lacks it.
    if (!qs)
        controls << driver.checkBox(kShowZField);
    // A lookup that failed left a null in the list; it is caught here, before verifyFocusChain()
    // works with the controls.
    QVERIFY(!controls.contains(nullptr));
    verifyFocusChain(driver, controls);
}

QTEST_MAIN(TestCursorAndSelectionTab)
#include "tst_cursorandselectiontab.moc"
