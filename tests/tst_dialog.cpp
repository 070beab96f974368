// The preferences dialog: pages, OK and Cancel, help, messages, geometry, launching.
#include "zkfakes.h"
#include "zkdialogdriver.h"
#include "zktestutil.h"

#include <ZkApplicationTab.h>
#include <ZkGeneralTab.h>
#include <ZkPreferencePage.h>
#include <ZkPreferencesDlg.h>
#include <ZkPreferencesUi.h>
#include <ZkSearchWidgetBox.h>
#include <ZkSettingsTab.h>
#include <ZkxTranslatorRegisterer.h>
#include <zkhost.h>
#include <zkhosttesting.h>
#include <zkwin.h>

#include <QAccessible>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace zktest;

namespace {

// storeGeometry writes under this key and storedValue reads it back. Tests that expect no stored
// geometry need init() to leave it absent, because earlier tests in the same run store values here
// with OK.
const wchar_t kGeometryKey[] = L"Software\\Halvorn\\Zentrik\\R1\\Profiles\\Default\\Options Dialog";

QListWidget* pageList(QWidget* dialog) { return dialog->findChild<QListWidget*>(); }

// Searches by type, so it returns a button of the first button box found. QDialogButtonBox gives
// null for a standard button it lacks, and the callers use the result unchecked, so pass a button
// the dialog has.
QPushButton* button(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

// Stores the four geometry values; a missing entry is left out.
void storeGeometry(std::initializer_list<std::pair<const wchar_t*, int>> values)
{
    CRegKey key;
    // A failed check here returns from this helper and not from the test that called it. The test
    // is marked as failed but runs on without the values.
    QCOMPARE_EQ(key.Create(HKEY_CURRENT_USER, kGeometryKey), ERROR_SUCCESS);
    // The cast keeps the bit pattern of a negative position: -50 is stored as 0xFFFFFFCE, which
    // reads back as -50 once taken as a signed 32-bit number.
    for (const auto& [name, value] : values)
        key.SetDWORDValue(name, DWORD(value));
}

DWORD storedValue(const wchar_t* name)
{
    CRegKey key;
    // The marker comes back when the key cannot be opened, so a test can tell "nothing stored"
    // from a stored 0.
    DWORD value = 0xDEADBEEF;
    // Opening for reading does not create the key, so looking for a value leaves the registry as
    // the dialog left it.
    if (key.Open(HKEY_CURRENT_USER, kGeometryKey, KEY_READ) == ERROR_SUCCESS)
        key.QueryDWORDValue(name, value);
    return value;
}

// Gives the top left corner that would centre the dialog's frame on its screen, for comparison
// with pos(), which also counts the frame. With an available area of 1920x1080 at 0,0 and a
// 700x500 frame, the centre is 959,539 and the result 610,290. The dialog itself is not moved,
// since only a copy of the rectangle is.
QPoint centredPosition(const QWidget& dialog)
{
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(dialog.screen()->availableGeometry().center());
    return frame.topLeft();
}

// Writes one system variable when applied, so a test sees which pages were written.
class SetVarEditor : public ZkValueEditor {
public:
    // The name is kept as a pointer and not copied, so it must outlive the editor; a string
    // literal does.
    SetVarEditor(const wchar_t* name, short value, QWidget* parent)
        : ZkValueEditor(nullptr, parent, nullptr, 0), m_name(name), m_value(value)
    {
        vLayout->addLayout(hLayout);
    }
    // Always reports success, so this editor never holds up the writing. What matters to a test is
    // whether the call happens at all, which shows in the host's record of variable writes.
    bool updateProxyValue() override
    {
        setShort(m_name, m_value);
        return true;
    }

private:
    const wchar_t* m_name;
    short m_value;
};

// Finds a page by its class, so it suits classes of which the dialog holds one page. The pointer
// belongs to the dialog and must not be used after it is gone.
template <class Page>
Page* page(ZkPreferencesDlg& dialog)
{
    return dialog.findChild<Page*>();
}

// The page's last control in creation order, which is as deep in the page as any.
QWidget* deepInPage(DialogDriver& driver)
{
    QWidget* deepest = nullptr;
    // There is no early exit: a later match replaces an earlier one. Widgets with a focus proxy
    // are passed over because setFocus() on them would land on another widget, and focusOn would
    // then wait in vain. The edit field inside a spin box is left out for the same reason.
    // Visibility counts, so the page must already be the one shown; with no match the result is
    // null.
    for (QWidget* widget : driver.page()->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisible()
            && widget->isEnabled() && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
            deepest = widget;
    return deepest;
}

// The dialog on `row`, active, with the focus on `control`, or deep in the page without one.
void focusOn(DialogDriver& driver, int row, QWidget* control = nullptr)
{
    // The page is switched first because deepInPage looks at the page shown and takes visible
    // controls. The window must then be active before setFocus(), since
    // QApplication::focusWidget() reports focus in the active window.
    driver.dialog().setPage(row);
    driver.dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&driver.dialog()));
    if (!control)
        control = deepInPage(driver);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    // Retries while events are processed, because the focus change may not have arrived when
    // setFocus() returns.
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

// Opens the dialog through launchPreferences, notes its row, and closes it with `close`.
int launchedRow(int argument, QDialogButtonBox::StandardButton close, int switchTo = -1)
{
    // -2 is neither a row nor the -1 a list reports for no current row, so it shows that the
    // dialog never came up.
    int row = -2;
    // The handler is set up before the launch, because launchPreferences does not return until the
    // dialog is closed. It writes to a local by reference, so it has to run before this function
    // returns.
    whenModal([&](QWidget* dialog) {
        row = pageList(dialog)->currentRow();
        // The row is noted before the switch, so the result is the page the dialog opened on, not
        // the one it was closed on. A negative switchTo leaves the page alone.
        if (switchTo >= 0)
            pageList(dialog)->setCurrentRow(switchTo);
        button(dialog, close)->click();
    });
    launchPreferences(argument);
    return row;
}

} // namespace

// QtTest runs these slots one after another in a single process, so the fake host and
// g_currentPage are shared by them all. A slot named like a test with _data added supplies its
// rows, and the test then runs once for each row.
class TestDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row. Without it, a remembered page, a
    // stored geometry or recorded host calls from one test would change what the next one sees.
    void init()
    {
        zkhost::testing::reset();
        g_currentPage = 0;
    }

    void listsTheSixPagesWithTitlesAndIcons();
    void pageIconsAreThePagesImagesInEveryOpening();
    void buildsItsFrameAsLaidDown();
    void launchOpensTheRequestedOrRememberedPage_data();
    void launchOpensTheRequestedOrRememberedPage();
    void okRemembersThePageAndCancelDoesNot();
    void okRefreshesTheHostInOrder();
    void refusingEditorStopsOkOnItsPage();
    void refusedOkThenCancelLeavesTheHostAsItWas();
    void okWritesWhatThePagesWriteInTheirOrder();
    void cancelDiscardsEveryPage();
    void helpOpensTheTopicOfThePageShown_data();
    void helpOpensTheTopicOfThePageShown();
    // QtTest finds a test's rows by name, so the F1 test needs a _data slot of its own. Forwarding
    // to the Help button's table holds both ways of asking for help to the same topics.
    void f1OpensTheHelpOfThePageShownFromAnyControl_data() { helpOpensTheTopicOfThePageShown_data(); }
    void f1OpensTheHelpOfThePageShownFromAnyControl();
    void pageKeysShowTheNextOrPreviousPageFromAnyControl_data();
    void pageKeysShowTheNextOrPreviousPageFromAnyControl();
    void setPageByObjectIgnoresForeignPages();
    void showMessageAppendsTheDetailDirectly();
    void geometryWithoutKeyIsCentred_data();
    void geometryWithoutKeyIsCentred();
    void geometryWithZeroWidthIsLeftAsLaidOut();
    void geometryIsRestoredAndStoredWithNegativePositions();
    void geometryOffEveryScreenIsCentred_data();
    void geometryOffEveryScreenIsCentred();
    void dialogSpeaksGermanWithTheGermanBundle();
    void screenReadersHearEachControlsLabel_data();
    void screenReadersHearEachControlsLabel();
    void spinBoxesAreNamedByTheTextBeforeThemAndDescribedByTheirUnit_data();
    void spinBoxesAreNamedByTheTextBeforeThemAndDescribedByTheirUnit();
};

void TestDialog::listsTheSixPagesWithTitlesAndIcons()
{
    ZkPreferencesDlg dialog(nullptr);
    QListWidget* list = pageList(&dialog);
    const QStringList titles = {"General", "Cursor & Selection", "Units & Guides", "Look & Feel",
                                "Application", "Document Settings"};
    // Checked before the loop, since item() returns null for a missing row and the loop uses the
    // result directly.
    QCOMPARE(list->count(), 6);
    auto* stack = dialog.findChild<QStackedWidget*>();
    for (int row = 0; row < 6; ++row) {
        QListWidgetItem* item = list->item(row);
        QCOMPARE(item->text(), titles[row]);
        QVERIFY2(!item->icon().pixmap(48, 48).isNull(), qPrintable(titles[row]));
        QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(item->sizeHint(), QSize(180, 60));
        QCOMPARE(item->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
        // Ties the two containers together: row n of the list must stand for widget n of the
        // stack, or choosing an entry would show another page.
        QCOMPARE(stack->widget(row)->windowTitle(), titles[row]);
    }
    QCOMPARE(list->iconSize(), QSize(48, 48));
    QCOMPARE(list->minimumHeight(), 425);
}

// The images are decoded once and shared by later dialogs: each must still show its own.
void TestDialog::pageIconsAreThePagesImagesInEveryOpening()
{
    // In list row order, as the loop pairs names[row] with item(row).
    const QStringList names = {"GeneralPage", "CursorPage",      "UnitsPage",
                               "LookPage",    "ApplicationPage", "DocumentsPage"};
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;  // as a pixmap holds it
    // The first dialog is destroyed before the second is built, so the second pass shows that the
    // images survive the dialog that first used them.
    for (int opening = 1; opening <= 2; ++opening) {
        ZkPreferencesDlg dialog(nullptr);
        QListWidget* list = pageList(&dialog);
        for (int row = 0; row < names.size(); ++row) {
            const QString file = QStringLiteral(":/images/%1.png").arg(names[row]);
            const QImage expected = QImage(file).convertToFormat(premultiplied);
            // The comparison is pixel for pixel and includes the size. An image larger than 48x48
            // would be scaled down by the icon and no longer match its file.
            const QImage shown = list->item(row)->icon().pixmap(48, 48).toImage().convertToFormat(premultiplied);
            // Must come before the comparison: two null images are equal, so a missing file
            // together with an empty icon would otherwise pass.
            QVERIFY2(!expected.isNull(), qPrintable(names[row]));
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("opening %1, %2").arg(opening).arg(names[row])));
        }
    }
}

void TestDialog::buildsItsFrameAsLaidDown()
{
    ZkPreferencesDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Application Preferences"));
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.isSizeGripEnabled());
    QListWidget* list = pageList(&dialog);
    QCOMPARE(list->minimumWidth(), 200);
    QCOMPARE(list->maximumWidth(), 200);
    QVERIFY(list->styleSheet().contains(QLatin1String("background-color: #949494;")));
    auto* search = dialog.findChild<ZkSearchWidgetBox*>();
    QVERIFY(search);
    QCOMPARE(search->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(search->maximumWidth(), 200);
    QVERIFY(search->styleSheet().contains(QLatin1String("border-radius: 10px")));
    QCOMPARE(button(&dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(button(&dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(button(&dialog, QDialogButtonBox::Help)->text(), QStringLiteral("Help"));
    // cancelDiscardsEveryPage relies on this shortcut when it sends Escape to the dialog.
    QCOMPARE(button(&dialog, QDialogButtonBox::Cancel)->shortcut(), QKeySequence(Qt::Key_Escape));
    // The dialog registers itself here on construction. The launch test expects the pointer to be
    // null again once the dialog has been closed.
    QCOMPARE(g_instance, &dialog);
}

void TestDialog::launchOpensTheRequestedOrRememberedPage_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("row");
    // A negative argument asks for the remembered row, which is 0 until an OK has stored another.
    QTest::newRow("negative keeps the first opening's row") << 0 << -1 << 0;
    QTest::newRow("negative keeps the remembered row") << 3 << -1 << 3;
    QTest::newRow("a row wins over the remembered one") << 3 << 4 << 4;
    QTest::newRow("last row") << 0 << 5 << 5;
    // Valid rows run from 0 to 5. An argument past the end falls back to row 0 and not to the
    // remembered row, which is why 3 is remembered here: the two outcomes can be told apart.
    QTest::newRow("one past the end") << 3 << 6 << 0;
    QTest::newRow("far past the end") << 3 << 100 << 0;
}

void TestDialog::launchOpensTheRequestedOrRememberedPage()
{
    QFETCH(int, remembered);
    QFETCH(int, argument);
    QFETCH(int, row);
    g_currentPage = remembered;
    QCOMPARE(launchedRow(argument, QDialogButtonBox::Cancel), row);
    QCOMPARE(g_instance, nullptr);
}

void TestDialog::okRemembersThePageAndCancelDoesNot()
{
    // Opens on row 0, switches to row 3 and accepts, so 3 becomes the remembered row.
    launchedRow(-1, QDialogButtonBox::Ok, 3);
    QCOMPARE(g_currentPage, 3);
    // The result is the opening row, 3, although the dialog was on row 1 when cancelled. The next
    // launch is the actual proof that Cancel did not store 1, as it must open on 3 again.
    QCOMPARE(launchedRow(-1, QDialogButtonBox::Cancel, 1), 3);
    QCOMPARE(launchedRow(-1, QDialogButtonBox::Cancel), 3);
}

void TestDialog::okRefreshesTheHostInOrder()
{
    ZkPreferencesDlg dialog(nullptr);
    dialog.show();
    // Drops whatever building and showing the dialog recorded, so that the list starts with the
    // click.
    zkhost::testing::clearCalls();
    button(&dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromWCharArray(kGeometryKey);
    // The Application page writes its file locations back first; the refresh follows.
    const QStringList all = zkhost::testing::calls();
    // If the call is missing, indexOf() gives -1 and mid() returns the whole list; the comparison
    // that follows then fails.
    const QStringList calls = all.mid(all.indexOf(QStringLiteral("updcfghdr()")));
    QCOMPARE(calls.mid(0, 4), QStringList({"updcfghdr()", "updedcfg(0)", "zkedToolTipSettingChanged()",
                                           "RegCreateKeyEx(" + key + ")"}));
    // Four refresh calls, four geometry values and the final status make nine. The check also
    // guards the indexing below, which reads calls[4] to calls[7].
    QCOMPARE(calls.size(), 9);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(calls[4 + i].startsWith("RegSetValueExW(" + key + ", " +
                                         QStringList({"width", "height", "left", "top"})[i] + ", 4, "),
                 qPrintable(calls[4 + i]));
    QCOMPARE(calls.last(), QStringLiteral("SetDiastat(1)"));
    // Reads the value back through the registry, which the recorded call alone does not prove.
    QCOMPARE(storedValue(L"width"), DWORD(dialog.width()));
}

void TestDialog::refusingEditorStopsOkOnItsPage()
{
    QStringList journal;  // outlives the dialog, whose pages delete the editors
    ZkPreferencesDlg dialog(nullptr);
    auto* general = page<ZkGeneralTab>(dialog);
    // This editor sits on row 0, ahead of the refusing one on row 5. If pages wrote as soon as
    // they were checked, SAVETIME would be written before the refusal came.
    place(*general, general->addValueEditor(new SetVarEditor(L"SAVETIME", 9, general)));
    auto* settings = page<ZkSettingsTab>(dialog);
    place(*settings, settings->addValueEditor(new JournalEditor("refusing", &journal, settings, true)));
    pageList(&dialog)->setCurrentRow(2);
    dialog.show();
    zkhost::testing::clearCalls();

    button(&dialog, QDialogButtonBox::Ok)->click();

    // Every page is asked before any writes: the earlier page has written nothing.
    QCOMPARE(journal, QStringList{"check refusing"});
    QCOMPARE(zkhost::testing::calls(QStringLiteral("zkedSetVar")), QStringList());
    QVERIFY(zkhost::testing::calls(QStringLiteral("updcfghdr")).isEmpty());
    QVERIFY(dialog.isVisible());
    // The dialog is on row 2, so a 0 here means that a refused OK does not remember the page
    // either.
    QCOMPARE(g_currentPage, 0);
    // The marker value shows that no geometry was stored, as a refused OK ends before that step.
    QCOMPARE(storedValue(L"width"), DWORD(0xDEADBEEF));
}

void TestDialog::refusedOkThenCancelLeavesTheHostAsItWas()
{
    DialogDriver driver(0);
    // A valid change on the first page, which must remain unwritten when a later page refuses.
    driver.checkBox(QStringLiteral("Reverse zoom direction"))->setChecked(true);
    driver.dialog().setPage(5);
    // 12 lies above the upper limit of 10.00, so the last page refuses OK.
    driver.labelled<QLineEdit>(QStringLiteral("Smoothness for 3D printing rendering:"))->setText(QStringLiteral("12"));
    driver.dialog().setPage(0);
    zkhost::testing::clearCalls();
    QString message;
    // Set up before OK is pressed, because the message box opens inside that press and keeps it
    // from returning until the box is closed.
    whenModal([&](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(message, QStringLiteral("Please enter a number from 0.01 to 10.00."));
    QVERIFY(driver.dialog().isVisible());
    driver.press(QDialogButtonBox::Cancel);
    // The check box was ticked and the first OK refused, so the variable must still hold 0 after
    // Cancel.
    QCOMPARE(getShort(L"ZOOMWHEEL"), short(0));
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

// Asking the pages first adds nothing to a successful OK: the host hears what the pages
// write, in page order, and then the refresh.
// Changes on five pages, each page's made against the order of its editors. OK writes page
// by page in the dialog's order, each page's editors in the order the page added them and
// the page's own steps after them; then the host is refreshed, the geometry stored and the
// status set.
void TestDialog::okWritesWhatThePagesWriteInTheirOrder()
{
    zkhost::testing::setDataFolder(QStringLiteral("/usr/share/zentrik"));  // as the paths below expect
    // A failed check returns from the test at once. The guard restores the data folder on that
    // path too, so later tests do not inherit it.
    const auto restoreDataFolder = qScopeGuard([] {
        zkhost::testing::setDataFolder(QString());
        zkhost::testing::reset();
    });
    zkhost::testing::reset();
    // The pages are visited from row 5 down to row 0, leaving out row 4, so an OK that wrote in
    // the order of the changes could not produce the expected list.
    DialogDriver driver(5);
    driver.labelled<ZkxUiSlider>("Contour lines per surface:")->setValue(10);
    driver.labelled<ZkxUiSlider>("Polyline curve segments:")->setValue(20);
    driver.dialog().setPage(3);
    driver.checkBox("3D Model Space")->click();
    driver.checkBox("2D Model space")->click();
    driver.dialog().setPage(2);
    // Two of these boxes share TRACKPATH, one bit each, and each write builds on the one before:
    // polar tracking, clicked last, gives 2, then the full-screen vector adds 1 and gives 3. The
    // tooltip box goes to AUTOSNAP.
    driver.checkBox("Display AutoTrack tooltip")->click();
    driver.checkBox("Display full-screen tracking vector")->click();
    driver.checkBox("Display polar tracking vector")->click();
    driver.dialog().setPage(1);
    driver.checkBox("Enable grips")->click();
    driver.checkBox("Use Shift key to add to selection")->click();
    driver.dialog().setPage(0);
    driver.checkBox("Reverse zoom direction")->click();
    driver.checkBox("Automatically save every")->click();
    // From here the record holds what OK does, without the calls made while the dialog was built
    // and its pages were changed.
    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Ok);
    QCOMPARE(driver.dialog().result(), int(QDialog::Accepted));
    const QString profile = QStringLiteral("HKEY_CURRENT_USER\\Software\\Halvorn\\Zentrik\\R1\\Profiles\\Default");
    const QString general = "RegSetValueExW(" + profile + "\\General, %1, 1, \"%2\")";
    // Positions are cast to DWORD when filled in, because the host records the stored value as
    // unsigned: a left edge of -70 would read 4294967226.
    const QString geometry = "RegSetValueExW(" + profile + "\\Options Dialog, %1, 4, %2)";
    const ZkPreferencesDlg& dialog = driver.dialog();
    // Compares the complete record, so an extra or repeated write fails the test just as a missing
    // or misplaced one does. A new setting that is written on every OK needs an entry here.
    QCOMPARE(zkhost::testing::calls(),
             QStringList({
                 // General: the save format, which it always writes; with automatic saving
                 // off, SAVETIME 0 after all its editors
                 "setDefaultFormatForSave(64)",
                 "zkedSetVar(ZOOMWHEEL, 1)",
                 "zkedSetVar(SAVETIME, 0)",
                 // Cursor & Selection
                 "zkedSetVar(PICKADD, 0)",
                 "zkedSetVar(GRIPS, 0)",
                 // Units & Guides: the polar tracking bit first, then the full-screen one
                 "zkedSetVar(TRACKPATH, 2)",
                 "zkedSetVar(TRACKPATH, 3)",
                 "zkedSetVar(AUTOSNAP, 31)",
                 // Look & Feel, then its tooltip notification
                 "zkedSetVar(UCS2DDISPLAYSETTING, 0)",
                 "zkedSetVar(DISPLAYNAVORBIN3D, 0)",
                 "zkedToolTipSettingChanged()",
                 // Application: the tree written back heading by heading; unchanged system
                 // variables are not written
                 "asetenv(ZNTK, /usr/share/zentrik/Support;/usr/share/zentrik/Fonts)",
                 "storeProjectNames()",
                 "RegSetValueExW(" + profile
                     + "\\General Configuration, MenuFile, 1, \"/usr/share/zentrik/Support/zntk.cuix\")",
                 general.arg("PrinterStyleSheetDir", "/usr/share/zentrik/PlotStyles"),
                 general.arg("ColorBookLocation", "/usr/share/zentrik/Support/Color"),
                 general.arg("TemplatePath", "/usr/share/zentrik/Template"),
                 "CZkAppDefaults::SetTemplatePath(/usr/share/zentrik/Template)",
                 general.arg("SheetSetTemplatePath", "/usr/share/zentrik/Template/ProjectTemplates"),
                 "CZkAppDefaults::SetSheetSetTemplatePath(/usr/share/zentrik/Template/ProjectTemplates)",
                 general.arg("QNewTemplate", ""),
                 "CZkAppDefaults::SetQnewTemplate()",
                 general.arg("AlternativePageSetUpsTemplate", ""),
                 "CZkAppDefaults::SetAltPageSetUpsTemplate()",
                 // Document Settings
                 "zkedSetVar(SPLINESEGS, 20)",
                 "zkedSetVar(ISOLINES, 10)",
                 // The dialog
                 "updcfghdr()",
                 "updedcfg(0)",
                 "zkedToolTipSettingChanged()",
                 "RegCreateKeyEx(" + profile + "\\Options Dialog)",
                 geometry.arg("width").arg(dialog.width()),
                 geometry.arg("height").arg(dialog.height()),
                 geometry.arg("left").arg(DWORD(dialog.x())),
                 geometry.arg("top").arg(DWORD(dialog.y())),
                 "SetDiastat(1)",
             }));
}

void TestDialog::cancelDiscardsEveryPage()
{
    QStringList journal;  // outlives the dialog, whose pages delete the editors
    ZkPreferencesDlg dialog(nullptr);
    auto* application = page<ZkApplicationTab>(dialog);
    place(*application, application->addValueEditor(new JournalEditor("app", &journal, application)));
    dialog.show();
    zkhost::testing::clearCalls();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // One revert and no check: Cancel does not ask the editors whether their values are valid, so
    // a bad entry cannot keep the dialog open.
    QCOMPARE(journal, QStringList{"revert app"});
    // Only the background colours are put back, unchanged; no setting is written.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
    QCOMPARE(zkhost::testing::calls().last(), QStringLiteral("SetDiastat(0)"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());

    // Rejecting hides the dialog without destroying it, so the same object can be shown again to
    // try the second way out.
    dialog.show();
    zkhost::testing::clearCalls();
    // Has to end like Cancel: no variable written and status 0 as the last call.
    dialog.close();  // the window's close box
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
    QCOMPARE(zkhost::testing::calls().last(), QStringLiteral("SetDiastat(0)"));
}

void TestDialog::helpOpensTheTopicOfThePageShown_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("topic");
    QTest::newRow("General") << 0 << "ApplicationPreferencesDialog_GeneralTab";
    QTest::newRow("Cursor & Selection") << 1 << "ApplicationPreferencesDialog_CursorAndSelectionTab";
    QTest::newRow("Units & Guides") << 2 << "ApplicationPreferencesDialog_UnitsAndGuidesTab";
    QTest::newRow("Look & Feel") << 3 << "ApplicationPreferencesDialog_LookAndFeelTab";
    QTest::newRow("Application") << 4 << "ApplicationPreferencesDialog_ApplicationTab";
    QTest::newRow("Document Settings") << 5 << "ApplicationPreferencesDialog_DocumentSettingsTab";
}

void TestDialog::helpOpensTheTopicOfThePageShown()
{
    QFETCH(int, row);
    QFETCH(QString, topic);
    ZkPreferencesDlg dialog(nullptr);
    dialog.setPage(row);
    zkhost::testing::clearCalls();
    button(&dialog, QDialogButtonBox::Help)->click();
    // The whole record is compared, so Help must make exactly this one host call and write
    // nothing.
    QCOMPARE(zkhost::testing::calls(), QStringList{"zkedHelp(null, " + topic + ", 0)"});
    QCOMPARE(dialog.findChild<QStackedWidget*>()->currentIndex(), row);
}

void TestDialog::f1OpensTheHelpOfThePageShownFromAnyControl()
{
    QFETCH(int, row);
    QFETCH(QString, topic);
    DialogDriver driver(row);
    focusOn(driver, row);
    zkhost::testing::clearCalls();
    // The key goes to the focused control and not to the dialog, so the test also shows that a
    // control deep in the page does not swallow it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(zkhost::testing::calls(), QStringList{"zkedHelp(null, " + topic + ", 0)"});
}

void TestDialog::pageKeysShowTheNextOrPreviousPageFromAnyControl_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("focus");  // deep in the page unless named
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab: next") << 3 << int(Qt::Key_Tab) << ctrl << 4 << QString();
    QTest::newRow("Ctrl+Shift+Tab: previous") << 3 << int(Qt::Key_Tab) << ctrlShift << 2 << QString();
    // QTest sends the key code it is given, without the translation a window system makes.
    // Shift+Tab can arrive as Key_Tab with Shift or as Key_Backtab, so each form has its own row.
    QTest::newRow("Ctrl+Shift+Tab as X11 sends it: previous") << 3 << int(Qt::Key_Backtab) << ctrlShift << 2 << QString();
    QTest::newRow("Ctrl+PgDown: next") << 3 << int(Qt::Key_PageDown) << ctrl << 4 << QString();
    QTest::newRow("Ctrl+PgUp: previous") << 3 << int(Qt::Key_PageUp) << ctrl << 2 << QString();
    // Moving on wraps around in both directions: from row 5 to row 0 and, further down, from row 0
    // to row 5.
    QTest::newRow("Ctrl+Tab on the last page: the first") << 5 << int(Qt::Key_Tab) << ctrl << 0 << QString();
    QTest::newRow("Ctrl+PgDown on the last page: the first") << 5 << int(Qt::Key_PageDown) << ctrl << 0 << QString();
    QTest::newRow("Ctrl+Shift+Tab on the first page: the last") << 0 << int(Qt::Key_Tab) << ctrlShift << 5 << QString();
    QTest::newRow("Ctrl+PgUp on the first page: the last") << 0 << int(Qt::Key_PageUp) << ctrl << 5 << QString();
    // These three controls have uses of their own for some of these keys, such as Page Up in a
    // list, yet the dialog's page change must win: the list on row 2 has to end on row 1.
    QTest::newRow("Ctrl+Tab in the files tree") << 4 << int(Qt::Key_Tab) << ctrl << 5 << "files tree";
    QTest::newRow("Ctrl+PgUp in the page list") << 2 << int(Qt::Key_PageUp) << ctrl << 1 << "page list";
    QTest::newRow("Ctrl+Tab in the search field") << 2 << int(Qt::Key_Tab) << ctrl << 3 << "search field";
}

void TestDialog::pageKeysShowTheNextOrPreviousPageFromAnyControl()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, shown);
    QFETCH(QString, focus);
    DialogDriver driver(row);
    QWidget* control = nullptr;
    // The tree is on the Application page, so its data row must start on row 4 for it to be
    // visible and take the focus.
    if (focus == "files tree")
        control = driver.dialog().findChild<QTreeWidget*>();
    else if (focus == "page list")
        control = pageList(&driver.dialog());
    else if (focus == "search field")
        control = driver.dialog().findChild<ZkSearchWidgetBox*>();
    focusOn(driver, row, control);
    QWidget* focused = QApplication::focusWidget();
    // Worked out before the key is sent, because driver.page() is a different page afterwards.
    const bool onPage = driver.page()->isAncestorOf(focused);
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    QCOMPARE(pageList(&driver.dialog())->currentRow(), shown);
    QCOMPARE(driver.dialog().findChild<QStackedWidget*>()->currentIndex(), shown);
    QVERIFY(zkhost::testing::calls("zkedSetVar").isEmpty());
    // The page list and the search field stay visible across a page change, so they keep the
    // focus. A control on the page left is hidden, which is why the focus has to move in the other
    // case.
    if (!onPage) {
        QCOMPARE(QApplication::focusWidget(), focused);
        return;
    }
    // From the page left, the focus goes to the first control of the page shown: one step
    // back in the Tab order is the search field.
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
    QVERIFY(driver.page()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), driver.dialog().findChild<ZkSearchWidgetBox*>());
}

void TestDialog::setPageByObjectIgnoresForeignPages()
{
    ZkPreferencesDlg dialog(nullptr);
    dialog.setPage(3);
    // Has the same class as the dialog's own first page, so a lookup by type would wrongly go to
    // row 0. Staying on row 3 shows that the object itself is compared.
    ZkGeneralTab foreign(nullptr);
    dialog.setPage(&foreign);
    QCOMPARE(pageList(&dialog)->currentRow(), 3);
    dialog.setPage(page<ZkSettingsTab>(dialog));
    QCOMPARE(pageList(&dialog)->currentRow(), 5);
}

void TestDialog::showMessageAppendsTheDetailDirectly()
{
    ZkPreferencesDlg dialog(nullptr);
    QString text, title;
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        parent = box->parentWidget();
        box->accept();
    });
    // The two parts are joined with nothing between them and a full stop is added, so the caller's
    // text must bring its own trailing space: "Cannot save " and "abc" give "Cannot save abc."
    ZkPreferencesDlg::showMessage(QStringLiteral("Cannot save "), QStringLiteral("abc"));
    QCOMPARE(text, QStringLiteral("Cannot save abc."));
    QCOMPARE(title, QStringLiteral("Zentrik"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The static call is given no parent, yet the box belongs to the open dialog.
    QCOMPARE(parent, &dialog);

    whenModal([&](QWidget* modal) {
        text = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    // With an empty detail the text is shown as it stands; a full stop added here would make two.
    ZkPreferencesDlg::showMessage(QStringLiteral("Please enter a number."), QString());
    QCOMPARE(text, QStringLiteral("Please enter a number."));
}

void TestDialog::geometryWithoutKeyIsCentred_data()
{
    QTest::addColumn<bool>("overMainWindow");
    QTest::newRow("on the screen") << false;
    QTest::newRow("over the main window") << true;
}

// The frame centred is the one the dialog has once it is laid out and shown.
void TestDialog::geometryWithoutKeyIsCentred()
{
    QFETCH(bool, overMainWindow);
    // Declared before the dialog so that it is destroyed after it. As the parent it would
    // otherwise delete a child that lives on the stack.
    QWidget mainWindow;
    mainWindow.setGeometry(40, 30, 500, 300);
    if (overMainWindow) {
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
    ZkPreferencesDlg dialog(overMainWindow ? &mainWindow : nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint expected = overMainWindow ? mainWindow.frameGeometry().center()
                                           : dialog.screen()->availableGeometry().center();
    // The window frame is not known before the first showing: allow for its size.
    const QPoint offCentre = dialog.frameGeometry().center() - expected;
    // The difference between outer and inner size is what the window system adds. With borders
    // that add 8 across and 34 down, the centre may be off by up to 9 and 35; the extra 1 covers
    // the rounding of halved sizes.
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    QVERIFY2(qAbs(offCentre.x()) <= frame.width() + 1 && qAbs(offCentre.y()) <= frame.height() + 1,
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(dialog.frameGeometry().x()).arg(dialog.frameGeometry().y())
                            .arg(dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())));
    QCOMPARE(pageList(&dialog)->currentRow(), 0);
}

void TestDialog::geometryWithZeroWidthIsLeftAsLaidOut()
{
    // Built before the values are stored, so it gives the size the layout chooses by itself.
    ZkPreferencesDlg unstored(nullptr);
    unstored.show();
    const QSize laidOut = unstored.size();
    storeGeometry({{L"width", 0}, {L"height", 500}, {L"left", 10}, {L"top", 10}});
    ZkPreferencesDlg dialog(nullptr);
    // A width of 0 makes the whole entry count for nothing: the dialog is neither centred nor
    // moved to 10,10, and the stored height of 500 is not used. The position is checked before
    // showing, as the window system may then place the window itself.
    QVERIFY(dialog.pos() != centredPosition(dialog));
    QVERIFY(dialog.pos() != QPoint(10, 10));
    dialog.show();
    QCOMPARE(dialog.size(), laidOut);
}

void TestDialog::geometryIsRestoredAndStoredWithNegativePositions()
{
    // A left edge of -50 with a width of 790 still leaves 740 pixels to the right of 0, so the
    // position is kept and not replaced by a centred one.
    storeGeometry({{L"width", 790}, {L"height", 560}, {L"left", -50}, {L"top", 40}});
    {
        ZkPreferencesDlg dialog(nullptr);
        QCOMPARE(dialog.size(), QSize(790, 560));
        QCOMPARE(dialog.pos(), QPoint(-50, 40));
        dialog.move(-70, 30);
        button(&dialog, QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(storedValue(L"left"), DWORD(0xFFFFFFBA));  // -70 as a 32-bit two's complement
    QCOMPARE(storedValue(L"top"), DWORD(30));
    // Built after the first dialog is gone, so the position can come from nowhere but the
    // registry: 0xFFFFFFBA has to be read as signed to give -70 again.
    ZkPreferencesDlg reopened(nullptr);
    QCOMPARE(reopened.pos(), QPoint(-70, 30));
}

void TestDialog::geometryOffEveryScreenIsCentred_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Starts at 5000 and lies wholly above the screens: a top of -3000 and a height of 500 end at
    // about -2500.
    QTest::newRow("beyond the screens") << 700 << 5000 << -3000;
    // The right edge, INT_MAX plus 700, does not fit an int. The test for being on a screen must
    // not let that sum wrap round to a visible position.
    QTest::newRow("left INT_MAX") << 700 << INT_MAX << 10;
    QTest::newRow("top INT_MAX") << 700 << 10 << INT_MAX;
    QTest::newRow("left INT_MIN") << 700 << INT_MIN << 10;
    QTest::newRow("top INT_MIN") << 700 << 10 << INT_MIN;
    // Qt caps the width, so the frame ends far right of a left edge that is itself off screen.
    QTest::newRow("width INT_MAX") << INT_MAX << INT_MIN << 10;
}

void TestDialog::geometryOffEveryScreenIsCentred()
{
    QFETCH(int, width);
    QFETCH(int, left);
    QFETCH(int, top);
    storeGeometry({{L"width", width}, {L"height", 500}, {L"left", left}, {L"top", top}});
    ZkPreferencesDlg dialog(nullptr);
    // The stored height is still applied; it is the position alone that is given up for the
    // centred one.
    QCOMPARE(dialog.height(), 500);
    QCOMPARE(dialog.pos(), centredPosition(dialog));
}

void TestDialog::dialogSpeaksGermanWithTheGermanBundle()
{
    zkhost::testing::setLanguage(QStringLiteral("de"));
    // Held by pointer so that the translation can be removed halfway through the test. The
    // language is set first, since the bundle is chosen when this object is built.
    auto translator = std::make_unique<ZkxTranslatorRegisterer>(QStringLiteral("ZkPreferencesUi.bundle"));
    QVERIFY(translator->isInstalled());
    {
        ZkPreferencesDlg dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Programmeinstellungen"));
        QCOMPARE(pageList(&dialog)->item(0)->text(), QStringLiteral("Allgemein"));
        QCOMPARE(button(&dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }
    translator.reset();
    // The host's language is still German here, so the English title comes from the translator
    // being gone.
    ZkPreferencesDlg english(nullptr);
    QCOMPARE(english.windowTitle(), QStringLiteral("Application Preferences"));
}

void TestDialog::screenReadersHearEachControlsLabel_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Units & Guides")
        << 2 << QStringList{"Insertion Scale", "3D Objects"}
        << QStringList{"Source content units:", "Target drawing units:", "in U", "in V"};
    // A slider's edit box is named after the slider's label.
    QTest::newRow("Document Settings")
        << 5 << QStringList{"2D Display Resolution", "3D display resolution"}
        << QStringList{"Polyline curve segments:", "Polyline curve segments:", "Arc & circle smoothness:",
                       "Arc & circle smoothness:", "Contour lines per surface:", "Contour lines per surface:",
                       "Smoothness for 3D printing rendering:", "Smoothness for 3D printing rendering:"};
}

void TestDialog::screenReadersHearEachControlsLabel()
{
    QFETCH(int, row);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, names);
    DialogDriver driver(row);
    // A combo box's name is its current text on Linux; screen readers announce the label
    // it is labelled by instead.
    const auto accessibleName = [](QWidget* widget) {
        // A control without an accessible interface yields a text that matches no label, so it
        // shows up in the comparison and does not crash the test.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible)
            return QStringLiteral("<none>");
        // Takes the first related object that is a QLabel. A combo box without one falls through
        // to its own name, its current text, which then fails against the expected label.
        if (qobject_cast<QComboBox*>(widget))
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
                if (qobject_cast<QLabel*>(label->object()))
                    return label->text(QAccessible::Name);
        return accessible->text(QAccessible::Name);
    };
    QStringList heard;
    for (QWidget* control : driver.controlsOf(groups))
        heard << accessibleName(control);
    // Compares names, order and count together, so a control added to one of these groups needs
    // its name in the table as well.
    QCOMPARE(heard, names);
    // The page list and the search field stand outside the pages, so they are checked again for
    // each row.
    QCOMPARE(accessibleName(driver.dialog().findChild<QListWidget*>()), QStringLiteral("Pages"));
    QCOMPARE(accessibleName(driver.dialog().findChild<ZkSearchWidgetBox*>()), QStringLiteral("Search"));
}

void TestDialog::spinBoxesAreNamedByTheTextBeforeThemAndDescribedByTheirUnit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("after");  // the label after the box, which finds it
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The box is found by the text after it, while its name has to come from the text before it.
    // The unit is then the description, so a reader hears both.
    QTest::newRow("after its check box, before its unit") << 0 << "minutes" << "Automatically save every"
                                                          << "minutes";
    QTest::newRow("after its prefix, before its postfix") << 1 << "selected objects" << "Limit grip display to"
                                                          << "selected objects";
    // Its only text stands beside it and names it.
    QTest::newRow("in U") << 2 << "in U" << "in U" << "";
    QTest::newRow("in V") << 2 << "in V" << "in V" << "";
}

void TestDialog::spinBoxesAreNamedByTheTextBeforeThemAndDescribedByTheirUnit()
{
    QFETCH(int, row);
    QFETCH(QString, after);
    QFETCH(QString, name);
    QFETCH(QString, description);
    DialogDriver driver(row);
    // Looks the box up by the label after it and not by the expected name, so a wrong name fails
    // the comparison below and not the search.
    auto* spinBox = driver.labelled<QSpinBox>(after);
    QVERIFY(spinBox);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spinBox);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code for TestDialog, as a Q_OBJECT class defined in a .cpp file has no header for
// moc to process.
QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
