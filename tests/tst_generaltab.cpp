// The General page, driven through the dialog.
#include "zkdialogdriver.h"
#include "zkfocuschain.h"
#include "zkplatformfixture.h"
#include "zktestutil.h"

#include <ZkPreferencesUi.h>
#include <zkdb.h>
#include <zkhosttesting.h>

#include <QtTest>

using namespace zktest;

namespace {

// The row of the General page in the dialog; each test below hands it to its DialogDriver.
constexpr int kGeneralRow = 0;
// Controls are found by their visible text, so a changed label on the page has to be changed here
// as well.
const char kAutoSave[] = "Automatically save every";
const char kEngine[] = "Change Graphic Engine";
const char kLanguage[] = "Change the language shown in user interface and command input.";
const char kQuickClick[] = "Enable quick secondary click as return key";

// Texts come in list order. A separator counts as an item with empty text, which is why the
// language list is expected to contain an empty string.
QStringList itemTexts(const QComboBox* comboBox)
{
    QStringList texts;
    for (int i = 0; i < comboBox->count(); ++i)
        texts << comboBox->itemText(i);
    return texts;
}

// The host calls OK makes, but for the notifications every OK ends with.
QStringList hostWrites()
{
    // Filtering the complete log keeps the two kinds of call in the order they were made. Fetching
    // them by name, one kind after the other, would lose that order.
    QStringList found;
    for (const QString& call : zkhost::testing::calls())
        if (call.startsWith("zkedSetVar(") || call.startsWith("setDefaultFormatForSave("))
            found << call;
    return found;
}

QStringList saveListTexts(bool qs)
{
    // The edition's name appears in the two entries of the current version, drawing and DXF; the
    // other thirteen read the same in both editions.
    const QString edition = qs ? "Zentrik QS 2018" : "Zentrik 2018";
    // The order matters as much as the texts, because the format tests below select by position: 7
    // is the template, 10 the 2010 DXF and 14 the R12 DXF. An entry put in between would shift
    // those numbers.
    return {edition + " Drawing (*.dwg)",
            "Zentrik 2013/QS2013 Drawing (*.dwg)",
            "Zentrik 2010/QS2010 Drawing (*.dwg)",
            "Zentrik 2007/QS2007 Drawing (*.dwg)",
            "Zentrik 2004/QS2004 Drawing (*.dwg)",
            "Zentrik 2000/QS2000 Drawing (*.dwg)",
            "Zentrik R14/QS98/QS97 Drawing (*.dwg)",
            "Zentrik Drawing Template (*.dwt)",
            edition + " DXF (*.dxf)",
            "Zentrik 2013/QS2013 DXF (*.dxf)",
            "Zentrik 2010/QS2010 DXF (*.dxf)",
            "Zentrik 2007/QS2007 DXF (*.dxf)",
            "Zentrik 2004/QS2004 DXF (*.dxf)",
            "Zentrik 2000/QS2000 DXF (*.dxf)",
            "Zentrik R12/QS2 DXF (*.dxf)"};
}

// The groups of one column from top to bottom: those whose left edge is at `x`.
QStringList column(const QList<QGroupBox*>& groups, int x)
{
    // The comparison of left edges is exact, so groups of one column must start at precisely the
    // same x.
    QList<QGroupBox*> inColumn;
    for (QGroupBox* group : groups)
        if (group->x() == x)
            inColumn << group;
    // The incoming list follows the object tree, which need not match the layout, so the groups
    // are sorted by their top edge.
    std::sort(inColumn.begin(), inColumn.end(), [](QGroupBox* a, QGroupBox* b) { return a->y() < b->y(); });
    QStringList titles;
    for (QGroupBox* group : inColumn)
        titles << group->title();
    return titles;
}

} // namespace

class TestGeneralTab : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The current page is a global of the
    // program and is set back here along with the host, so each dialog starts from the same state.
    void init()
    {
        zkhost::testing::reset();
        g_currentPage = 0;
    }

    void groupsStandInTwoColumns_data();
    void groupsStandInTwoColumns();
    void restartNotesShowTheInfoIcon();
    void autoSaveFollowsItsCheckBox_data();
    void autoSaveFollowsItsCheckBox();
    void saveListNamesTheEdition_data();
    void saveListNamesTheEdition();
    void saveFormatIsThePositionsCode_data();
    void saveFormatIsThePositionsCode();
    void metalModeIsTheEngineChoice_data();
    void metalModeIsTheEngineChoice();
    void quickClickIsBit16_data();
    void quickClickIsBit16();
    void everyChangeIsWrittenInTableOrder_data();
    void everyChangeIsWrittenInTableOrder();
    void languageChoiceIsStoredForTheNextStart_data();
    void languageChoiceIsStoredForTheNextStart();
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
};

void TestGeneralTab::groupsStandInTwoColumns_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("left");
    // A group title shows "&&" as one "&".
    QTest::newRow("full edition") << false
                                  << QStringList{"Mouse && Trackpad Customization", "Spacebar Customization",
                                                 "Window Elements", "Viewport Controls", "Graphics", "Notification"};
    // Without the Viewport Controls group, Graphics and Notification move up by one place. The
    // right column is the same in both editions and is therefore written once, in the test itself.
    QTest::newRow("QS edition: no viewport controls")
        << true << QStringList{"Mouse && Trackpad Customization", "Spacebar Customization", "Window Elements", "Graphics",
                               "Notification"};
}

void TestGeneralTab::groupsStandInTwoColumns()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, left);
    // The edition is set before the dialog is created, since it decides which groups the page
    // contains.
    zkhost::testing::setQS(qs);
    DialogDriver driver(kGeneralRow);
    const QList<QGroupBox*> groups = driver.page()->findChildren<QGroupBox*>();
    // The smallest and the largest left edge stand for the two columns, so no pixel positions are
    // written into the test. The start values give way to the first group found. x() is relative
    // to the parent, so these edges compare only between groups with a common parent.
    int leftX = INT_MAX;
    int rightX = 0;
    for (const QGroupBox* group : groups) {
        leftX = std::min(leftX, group->x());
        rightX = std::max(rightX, group->x());
    }
    QCOMPARE(column(groups, leftX), left);
    QCOMPARE(column(groups, rightX), QStringList({"File Save Precautions", "File Save", "Zoom Adjustment",
                                                  "Layout Elements", "Language"}));
    // The search gives null for a check box that is not there, so this line demands its presence
    // in one edition and its absence in the other.
    QCOMPARE(driver.checkBox("Display the Viewport Controls") != nullptr, !qs);
}

void TestGeneralTab::restartNotesShowTheInfoIcon()
{
    DialogDriver driver(kGeneralRow);
    int notes = 0;
    for (QLabel* label : driver.page()->findChildren<QLabel*>()) {
        if (label->text() != "Needs restart application to take effect.")
            continue;
        ++notes;
        QCOMPARE(label->font().pointSize(), 10);
        // The icon stands just left of its note, on the same line.
        auto* iconLabel = qobject_cast<QLabel*>(label->parentWidget()->childAt(label->x() - 8, label->geometry().center().y()));
        // childAt gives null where no child stands and the cast gives null for another kind of
        // widget, so this must hold before the icon is used.
        QVERIFY(iconLabel);
        QCOMPARE(iconLabel->size(), QSize(16, 16));
        const auto premultiplied = QImage::Format_ARGB32_Premultiplied;  // as a pixmap holds it
        const QImage info = QImage(QStringLiteral(":/images/info_icon.png")).convertToFormat(premultiplied);
        // A missing resource would give a null image, and two null images compare as equal, so the
        // icon check could pass without an icon.
        QVERIFY(!info.isNull());
        QCOMPARE(iconLabel->pixmap().toImage().convertToFormat(premultiplied), info);
    }
    // Without the count, a page whose notes had vanished or been reworded would pass, since the
    // loop would check nothing.
    QCOMPARE(notes, 2);
}

void TestGeneralTab::autoSaveFollowsItsCheckBox_data()
{
    // The columns follow the course of the test: the stored minutes, the final state of the box,
    // what is typed before that, the expected host calls, and the value left afterwards.
    QTest::addColumn<int>("saveTime");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("typed");  // into the minutes field, after selecting all
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("stored");
    // A checked box over 0 minutes would come back unchecked at the next opening.
    QTest::newRow("0: checking alone offers and stores 10") << 0 << true << QString() << QStringList{"zkedSetVar(SAVETIME, 10)"} << 10;
    QTest::newRow("0: checking and entering 10 stores 10") << 0 << true << "10" << QStringList{"zkedSetVar(SAVETIME, 10)"} << 10;
    // Two writes are expected: the field is written as 10 because it differs from the stored 0,
    // and then the unchecked box sets it back to 0.
    QTest::newRow("0: entering 10 unchecked stores 0 again")
        << 0 << false << "10" << QStringList{"zkedSetVar(SAVETIME, 10)", "zkedSetVar(SAVETIME, 0)"} << 0;
    // The field still equals the stored 10, so it causes no write, and the box's 0 is the single
    // call.
    QTest::newRow("10: unchecking stores 0, the field still shows 10")
        << 10 << false << QString() << QStringList{"zkedSetVar(SAVETIME, 0)"} << 0;
    QTest::newRow("10: left alone, nothing") << 10 << true << QString() << QStringList() << 10;
    // The box stays checked, but zero minutes means no automatic saving, so 0 is stored and the
    // setting would show as off when next opened.
    QTest::newRow("10: checked, 0 entered turns saving off") << 10 << true << "0" << QStringList{"zkedSetVar(SAVETIME, 0)"} << 0;
    // The number is limited before it is written: the log shows one write of 600 and none of 9999.
    QTest::newRow("0: 9999 entered stores the limit, 600")
        << 0 << true << "9999" << QStringList{"zkedSetVar(SAVETIME, 600)"} << 600;
}

void TestGeneralTab::autoSaveFollowsItsCheckBox()
{
    QFETCH(int, saveTime);
    QFETCH(bool, check);
    QFETCH(QString, typed);
    QFETCH(QStringList, writes);
    QFETCH(int, stored);
    setShort(L"SAVETIME", short(saveTime));
    DialogDriver driver(kGeneralRow);
    ZkxUiCheckBox* box = driver.checkBox(kAutoSave);
    auto* minutes = driver.labelled<QSpinBox>("minutes");
    QVERIFY(box && minutes);
    // Box and field both come from the one stored number: anything but 0 means checked and an
    // enabled field.
    QCOMPARE(box->isChecked(), saveTime != 0);
    QCOMPARE(minutes->value(), saveTime);
    QCOMPARE(minutes->isEnabled(), saveTime != 0);
    if (!typed.isEmpty()) {
        box->setChecked(true);  // a disabled field takes no typing
        // Selecting the old number first makes the typed digits replace it; otherwise 10 typed
        // into a field showing 0 would be added to that digit.
        minutes->selectAll();
        QTest::keyClicks(minutes, typed);
    }
    // The final state is set after the typing, so a row can enter minutes and still end with the
    // box unchecked.
    box->setChecked(check);
    QCOMPARE(minutes->isEnabled(), check);
    // Leaves just the calls made by OK in the log, without those of the setup.
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), writes);
    QCOMPARE(getShort(L"SAVETIME"), short(stored));
}

void TestGeneralTab::saveListNamesTheEdition_data()
{
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
    QTest::newRow("QS edition") << true;
}

void TestGeneralTab::saveListNamesTheEdition()
{
    QFETCH(bool, qs);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kGeneralRow);
    auto* formats = driver.labelled<QComboBox>("Save As:");
    QVERIFY(formats);
    QCOMPARE(itemTexts(formats), saveListTexts(qs));
    // The list must be at least 330 pixels wide in both editions, whose longest entries differ.
    QVERIFY(formats->width() >= 330);
}

void TestGeneralTab::saveFormatIsThePositionsCode_data()
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chosen");  // -1: left alone
    QTest::addColumn<QStringList>("calls");
    // Format and position are separate numbers: code 49 is shown at position 10, and choosing
    // position 7 writes 66.
    QTest::newRow("2010 DXF shown, template chosen") << true << 49 << 10 << 7 << QStringList{"setDefaultFormatForSave(66)"};
    // Unlike the system variables, the format is handed over on OK even when nothing was changed.
    QTest::newRow("left alone: written as it is") << true << 8 << 6 << -1 << QStringList{"setDefaultFormatForSave(8)"};
    QTest::newRow("R12 DXF chosen") << true << 64 << 0 << 14 << QStringList{"setDefaultFormatForSave(1)"};
    // 99 has no position, so the first entry is shown. As OK writes whatever is shown, the stored
    // format becomes 64 without the user choosing it.
    QTest::newRow("a format not in the list shows the first, OK makes it so")
        << true << 99 << 0 << -1 << QStringList{"setDefaultFormatForSave(64)"};
    // The stored 49 would be position 10, but without a manager it cannot be asked for. Choosing
    // position 3 then has nowhere to go, and OK makes no call.
    QTest::newRow("no document manager: first item, nothing written") << false << 49 << 0 << 3 << QStringList();
}

void TestGeneralTab::saveFormatIsThePositionsCode()
{
    QFETCH(bool, manager);
    QFETCH(int, format);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(QStringList, calls);
    // The format is stored while the manager is still there; the next line may take it away.
    zkDocManagerPtr()->setDefaultFormatForSave(format);
    zkhost::testing::setDocumentManager(manager);
    DialogDriver driver(kGeneralRow);
    auto* formats = driver.labelled<QComboBox>("Save As:");
    QCOMPARE(formats->currentIndex(), shown);
    if (chosen >= 0)
        formats->setCurrentIndex(chosen);
    // The setup above stored a format through the same function that is checked below, so the log
    // is emptied before OK.
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(zkhost::testing::calls("setDefaultFormatForSave"), calls);
}

void TestGeneralTab::metalModeIsTheEngineChoice_data()
{
    QTest::addColumn<int>("metalMode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("1 shows Metal; OpenGL stores 0") << 1 << "Metal" << "OpenGL Core Profile"
                                                    << QStringList{"zkedSetVar(METALMODE, 0)"};
    QTest::newRow("0 shows OpenGL; Metal stores 1") << 0 << "OpenGL Core Profile" << "Metal"
                                                    << QStringList{"zkedSetVar(METALMODE, 1)"};
}

void TestGeneralTab::metalModeIsTheEngineChoice()
{
    QFETCH(int, metalMode);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(QStringList, writes);
    setShort(L"METALMODE", short(metalMode));
    DialogDriver driver(kGeneralRow);
    auto* engine = driver.labelled<QComboBox>(kEngine);
    QVERIFY(engine);
    // The position in this list equals the stored value: 0 is OpenGL and 1 is Metal.
    QCOMPARE(itemTexts(engine), QStringList({"OpenGL Core Profile", "Metal"}));
    QCOMPARE(engine->currentText(), shown);
    // Selects by text, which works only if it matches an entry exactly; the comparison of the
    // entries above ensures that.
    engine->setCurrentText(chosen);
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    // The whole list of variable writes is compared, so settings that were not touched must not be
    // written.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), writes);
}

void TestGeneralTab::quickClickIsBit16_data()
{
    QTest::addColumn<int>("shortcutMenu");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("stored");
    // The check box stands for the bit worth 16. 11 is 8 + 2 + 1, so it is off, and checking gives
    // 11 + 16 = 27 with the other bits kept.
    QTest::newRow("11 (bits 1, 2, 8): off; checking stores 27") << 11 << false << 27;
    // 27 is 16 + 8 + 2 + 1. Unchecking takes away the 16 alone and leaves 11, not 0.
    QTest::newRow("27: on; unchecking stores 11") << 27 << true << 11;
}

void TestGeneralTab::quickClickIsBit16()
{
    QFETCH(int, shortcutMenu);
    QFETCH(bool, checked);
    QFETCH(int, stored);
    setShort(L"SHORTCUTMENU", short(shortcutMenu));
    DialogDriver driver(kGeneralRow);
    ZkxUiCheckBox* box = driver.checkBox(kQuickClick);
    QCOMPARE(box->isChecked(), checked);
    // Turns the box to the opposite of what the stored number gave, so one test body serves both
    // directions.
    box->setChecked(!checked);
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(getShort(L"SHORTCUTMENU"), short(stored));
}

void TestGeneralTab::everyChangeIsWrittenInTableOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("writes");
    // The expected calls are split here because the viewport write, found in the full edition
    // alone, belongs between the two parts. Position 1 of the format list is written as 60.
    const QStringList first = {"setDefaultFormatForSave(60)", "zkedSetVar(SPACEPAN, 0)"};
    const QStringList rest = {"zkedSetVar(METALMODE, 0)",
                              "zkedSetVar(SHORTCUTMENU, 27)",
                              "zkedSetVar(ZOOMWHEEL, 1)",
                              "zkedSetVar(ZOOMFACTOR, 30)",
                              "zkedSetVar(LAYOUTCREATEVIEWPORT, 0)",
                              "zkedSetVar(SHOWPAGESETUPFORNEWLAYOUTS, 1)",
                              "zkedSetVar(BETACHANNEL, 0)",
                              "zkedSetVar(ROLLOVERTIPS, 0)",
                              "zkedSetVar(SAVETIME, 0)"};
    // The minutes are written first, and the check box's rule last.
    QTest::newRow("full edition") << false
                                  << QStringList{"zkedSetVar(SAVETIME, 25)"} + first
                                         + QStringList{"zkedSetVar(VPCONTROL, 0)"} + rest;
    QTest::newRow("QS edition: no viewport controls") << true << QStringList{"zkedSetVar(SAVETIME, 25)"} + first + rest;
}

void TestGeneralTab::everyChangeIsWrittenInTableOrder()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, writes);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kGeneralRow);
    // The minutes are changed before the box is unchecked, and both leave a mark: SAVETIME is
    // written first as 25 and at the very end as 0.
    driver.labelled<QSpinBox>("minutes")->setValue(25);
    driver.checkBox(kAutoSave)->setChecked(false);
    driver.labelled<QComboBox>("Save As:")->setCurrentIndex(1);
    driver.checkBox("Enable spacebar hold to pan")->setChecked(false);
    // The QS edition has no such check box, and the search would give null.
    if (!qs)
        driver.checkBox("Display the Viewport Controls")->setChecked(false);
    driver.labelled<QComboBox>(kEngine)->setCurrentIndex(0);
    driver.checkBox(kQuickClick)->setChecked(true);
    driver.checkBox("Reverse zoom direction")->setChecked(true);
    // The slider is looked up by type, without a label. Its 30 appears in the log as ZOOMFACTOR.
    driver.page()->findChild<QSlider*>()->setValue(30);
    driver.checkBox("Create Viewports in new layouts")->setChecked(false);
    driver.checkBox("Show Page Setup Manager")->setChecked(true);
    driver.checkBox("Show product messages from Halvorn in Notification Center")->setChecked(false);
    driver.checkBox("Show Rollover Tooltips")->setChecked(false);
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    // The edits above do not set the order of the writes: the automatic save box is the second
    // control changed, yet its write comes last.
    QCOMPARE(hostWrites(), writes);
    // OK has to close the dialog as well as store the values.
    QVERIFY(!driver.dialog().isVisible());
}

void TestGeneralTab::languageChoiceIsStoredForTheNextStart_data()
{
    // Stored is the program's own language list before the dialog opens, and atExit is the
    // complete content of its settings file afterwards. An empty object therefore means that the
    // language entry is gone, not that it is blank.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QJsonObject>("atExit");
    const QJsonObject german{{"AppleLanguages", QJsonArray{"de"}}};
    QTest::newRow("system language, German chosen") << QStringList() << "Use system language" << "Deutsch (German)" << german;
    QTest::newRow("German, kept") << QStringList{"de"} << "Deutsch (German)" << "Deutsch (German)" << german;
    QTest::newRow("German, back to the system's") << QStringList{"de"} << "Deutsch (German)" << "Use system language"
                                                  << QJsonObject();
    // The bundle built below offers no Italian. The choice falls back to the system language, and
    // pressing OK without a change already removes the unknown entry.
    QTest::newRow("unknown: shown as the system's, OK removes it")
        << QStringList{"it"} << "Use system language" << "Use system language" << QJsonObject();
}

void TestGeneralTab::languageChoiceIsStoredForTheNextStart()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(QJsonObject, atExit);
    // Created before the driver and so destroyed after it; the dialog has the fixture's folders
    // and files for its whole life.
    PlatformFixture fixture;
    // The global list stands for the system's languages. French is in it but not in the bundle,
    // and it must not turn up among the choices.
    fixture.storeLanguages(fixture.globalDomainPath(), {"en", "fr"});
    fixture.useBundle({"Base", "de", "en"});
    // With no list of its own, the program has nothing stored, and the system language is shown.
    if (!stored.isEmpty())
        fixture.storeLanguages(fixture.applicationDomainPath(), stored);
    DialogDriver driver(kGeneralRow);
    auto* language = driver.labelled<QComboBox>(kLanguage);
    QVERIFY(language);
    // The empty text is the separator after the first entry. Base is a folder of the bundle but
    // not a language, so it is not offered.
    QCOMPARE(itemTexts(language), QStringList({"Use system language", QString(), "English", "Deutsch (German)"}));
    QCOMPARE(language->currentText(), shown);
    language->setCurrentText(chosen);
    driver.press(QDialogButtonBox::Ok);
    // The defaults are dropped between OK and the check, and the file is then read directly, so
    // the comparison is with what reached the disk and not with values held in memory.
    ZkUserDefaults::resetStandardUserDefaults();
    QCOMPARE(fixture.readFile(fixture.applicationDomainPath()), atExit);
}

void TestGeneralTab::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("groups");
    // The right column is the same in both editions and follows the left one in each row, which
    // gives the reading order the test expects.
    const QStringList right = {"File Save Precautions", "File Save", "Zoom Adjustment", "Layout Elements", "Language"};
    QTest::newRow("full edition") << false
                                  << QStringList{"Mouse && Trackpad Customization", "Spacebar Customization",
                                                 "Window Elements", "Viewport Controls", "Graphics", "Notification"}
                                         + right;
    QTest::newRow("QS edition") << true
                                << QStringList{"Mouse && Trackpad Customization", "Spacebar Customization",
                                               "Window Elements", "Graphics", "Notification"}
                                       + right;
}

// Down the left column, then down the right one.
void TestGeneralTab::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, groups);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kGeneralRow);
    const QList<QWidget*> controls = driver.controlsOf(groups);
    // The editions differ by one control, the check box for the viewport controls. The count
    // guards the list itself: a control missing from it would otherwise drop out of the expected
    // chain.
    QCOMPARE(controls.size(), qs ? 13 : 14);
    verifyFocusChain(driver, controls);
}

// The dialog and its widgets need the application object that this main() creates before the first
// test runs.
QTEST_MAIN(TestGeneralTab)
#include "tst_generaltab.moc"
