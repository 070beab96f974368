// The dialog driven as a user drives it, on a real X server with a window manager: drop-down
// lists opened and picked from by keyboard and mouse, check boxes, typed numbers and sliders,
// then OK or Cancel, and what the host holds afterwards. Offscreen, popups, focus and the
// window manager are not what users meet; here they are. Run by `./build.sh xtest`.
#include "zkdialogdriver.h"
#include "zkplatformfixture.h"
#include "zktestutil.h"
#include "zkuserinput.h"

#include <ZkPreferencesUi.h>
#include <zkdb.h>
#include <zkhosttesting.h>

#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace zktest;

namespace {

// Runs the dialog from tables: a row names a page, a control, an input and the text the host
// should then give for a setting. The _data functions spread the rows over editions and ways of
// input, and the tests open the dialog, act on the control, press OK or Cancel and compare through
// hostValue. init builds a fresh host, platform fixture and edition before a row, and cleanup
// takes the dialog down first. The enumerators are the page numbers given to DialogDriver and
// index kPageNames, so both must keep the same order.
enum Page { kGeneral, kCursor, kUnits, kLookAndFeel, kApplication, kSettings };
// Indexed by Page and used in row names, so a page added or moved there needs the same change
// here.
const char* const kPageNames[] = {"General", "Cursor & Selection", "Units & Guides", "Look & Feel", "Application",
                                  "Document Settings"};
// A kFullOnly row is left out when the rows for the QS edition are made.
enum Editions { kBoth, kFullOnly };

// The language list is looked up by this whole sentence, so it must match the control's accessible
// name or label letter for letter.
const char kLanguage[] = "Change the language shown in user interface and command input.";

// Where the host keeps what a control writes, as a text to compare: a system variable by its
// name, or one of the names below.
const QMap<QString, DWORD ZkColorSettings::*>& colorFields()
{
    // Pointers to members let one lookup serve ten colours: the key picks the field, and hostValue
    // reads it from a freshly fetched structure. The keys are names used by these tables, not
    // system variables.
    static const QMap<QString, DWORD ZkColorSettings::*> fields = {
        {"crosshair", &ZkColorSettings::dwModelCrossHairColor},
        {"model background", &ZkColorSettings::dwGfxModelBkColor},
        {"layout background", &ZkColorSettings::dwGfxLayoutBkColor},
        {"paper background", &ZkColorSettings::dwPaperBkColor},
        {"block editor background", &ZkColorSettings::dwBEditBkColor},
        {"parallel background", &ZkColorSettings::dwParallelBkColor},
        {"sky zenith", &ZkColorSettings::dwSkyGradientZenithColor},
        {"sky horizon", &ZkColorSettings::dwSkyGradientHorizonColor},
        {"ground origin", &ZkColorSettings::dwGroundGradientOriginColor},
        {"ground horizon", &ZkColorSettings::dwGroundGradientHorizonColor},
    };
    return fields;
}

QString hostValue(const QString& setting)
{
    // For a name that is not in the map, value() gives a null member pointer, and the lookup goes
    // on to the other kinds of setting.
    if (const auto field = colorFields().value(setting)) {
        ZkColorSettings colors{};
        zkedGetCurrentColors(&colors);
        // The colour is 0x00BBGGRR written as six hex digits, so pure red, 0x0000FF, reads
        // "0000ff". Without the padding it would be just "ff".
        return QString::number(colors.*field, 16).rightJustified(6, QLatin1Char('0'));
    }
    if (setting == QLatin1String("save format"))
        return QString::number(zkDocManagerPtr()->defaultFormatForSave());
    if (setting == QLatin1String("language")) {
        // The language is read from the preferences file on disk, not asked of the host. A list of
        // several languages would come out joined by commas, so the expected "de" also means that
        // it is the sole entry.
        const QJsonObject stored = PlatformFixture::readFile(PlatformFixture::applicationDomainPath());
        return stored.value("AppleLanguages").toVariant().toStringList().join(QLatin1Char(','));
    }
    resbuf value{};
    // The marker is a text no table expects, so a misspelt variable fails the comparison instead
    // of passing as 0.
    if (zkedGetVar(setting.toStdWString().c_str(), &value) != RTNORM)
        return QStringLiteral("<unreadable>");
    // Whatever is not a real is read as an integer, so a string variable cannot be used in the
    // tables.
    return value.restype == RTREAL ? QString::number(value.resval.rreal) : QString::number(value.resval.rint);
}

// An entry to pick from a drop-down list, and what the host then holds. "Select Color..."
// opens the colour dialog, which answers `dialogColor`.
struct Pick {
    Page page;
    const char* control;
    // Compared with the list's entries as it stands, so the space in front of the colour names
    // belongs to it.
    const char* entry;
    // A key for hostValue: a system variable, a colour name from colorFields, "save format" or
    // "language".
    const char* setting;
    const char* expected;
    Editions editions;
    // -1 when the entry opens no dialog. Otherwise the colour as 0x00BBGGRR, where 0 is a valid
    // answer too, so the tests ask for >= 0.
    int dialogColor;
};

// Every drop-down list of the dialog, each with an entry other than the host's default.
const Pick kPicks[] = {
    {kGeneral, "Save As:", "Zentrik 2007/QS2007 Drawing (*.dwg)", "save format", "36", kBoth, -1},
    {kGeneral, "Change Graphic Engine", "OpenGL Core Profile", "METALMODE", "0", kBoth, -1},
    {kGeneral, kLanguage, "Deutsch (German)", "language", "de", kBoth, -1},
    {kCursor, "Crosshair color:", " Red", "crosshair", "0000ff", kBoth, -1},
    {kCursor, "Crosshair color:", "Select Color...", "crosshair", "123456", kBoth, 0x123456},
    {kUnits, "Source content units:", "Feet", "INSUNITSDEFSOURCE", "2", kBoth, -1},
    {kUnits, "Target drawing units:", "Meters", "INSUNITSDEFTARGET", "6", kBoth, -1},
    {kLookAndFeel, "Themes:", "Light", "COLORTHEME", "1", kBoth, -1},
    {kLookAndFeel, "Modelspace:", " White", "model background", "ffffff", kBoth, -1},
    {kLookAndFeel, "Modelspace:", "Select Color...", "model background", "abcdef", kBoth, 0xABCDEF},
    {kLookAndFeel, "Paperspace:", " Cream", "layout background", "e7f7fc", kBoth, -1},
    {kLookAndFeel, "Paperspace Background:", " Blueline", "paper background", "fbeee7", kBoth, -1},
    {kLookAndFeel, "Block Editor:", " Charcoal", "block editor background", "828282", kBoth, -1},
    {kLookAndFeel, "3D Parallel Background:", " White", "parallel background", "ffffff", kFullOnly, -1},
    {kLookAndFeel, "3D Top Sky:", " Charcoal", "sky zenith", "828282", kFullOnly, -1},
    {kLookAndFeel, "3D Sky Horizon:", " Slate", "sky horizon", "302821", kFullOnly, -1},
    {kLookAndFeel, "3D Ground Origin:", " Cream", "ground origin", "e7f7fc", kFullOnly, -1},
    {kLookAndFeel, "3D Ground Horizon:", " White", "ground horizon", "ffffff", kFullOnly, -1},
};

// A check box, and what the host holds once it is toggled from the default.
struct Toggle {
    Page page;
    const char* text;
    const char* setting;
    // Holds for one toggle from the state that reset() leaves. If a default of the host changes,
    // this value has to change with it.
    const char* expected;
    Editions editions;
};

const Toggle kToggles[] = {
    {kGeneral, "Automatically save every", "SAVETIME", "0", kBoth},
    {kGeneral, "Enable quick secondary click as return key", "SHORTCUTMENU", "27", kBoth},
    {kGeneral, "Reverse zoom direction", "ZOOMWHEEL", "1", kBoth},
    {kCursor, "Enable grips", "GRIPS", "0", kBoth},
    {kCursor, "Enable grips with Blocks", "GRIPBLOCK", "1", kBoth},
    {kUnits, "Display background of fields", "FIELDDISPLAY", "0", kBoth},
    {kLookAndFeel, "2D Model space", "UCS2DDISPLAYSETTING", "0", kFullOnly},
};

// A slider, a key, and what the host holds after one press from the default. A page is a
// fiftieth of the range, at least 1.
struct Slide {
    Page page;
    const char* control;
    // Pressed once, so the expected value is the default moved by one step, or the end of the
    // range for Home and End.
    Qt::Key key;
    const char* setting;
    const char* expected;
    Editions editions;
};

// Zoom speed shows the lower bound of the page step: from 60, Right and PageUp both give 61, and
// Left and PageDown both give 59. Its page is thus a single step, while a wide range such as that
// of SPLINESEGS moves much further.
const Slide kSlides[] = {
    {kGeneral, "Zoom speed:", Qt::Key_Right, "ZOOMFACTOR", "61", kBoth},
    {kGeneral, "Zoom speed:", Qt::Key_Left, "ZOOMFACTOR", "59", kBoth},
    {kGeneral, "Zoom speed:", Qt::Key_PageUp, "ZOOMFACTOR", "61", kBoth},
    {kGeneral, "Zoom speed:", Qt::Key_PageDown, "ZOOMFACTOR", "59", kBoth},
    {kCursor, "Crosshair lines length", Qt::Key_End, "CURSORSIZE", "100", kBoth},
    {kCursor, "Grip size", Qt::Key_Up, "GRIPSIZE", "6", kBoth},
    {kLookAndFeel, "XRefs", Qt::Key_Home, "XDWGFADECTL", "-90", kBoth},
    {kLookAndFeel, "XRefs", Qt::Key_PageDown, "XDWGFADECTL", "67", kBoth},
    {kSettings, "Polyline curve segments:", Qt::Key_PageUp, "SPLINESEGS", "663", kBoth},
    {kSettings, "Contour lines per surface:", Qt::Key_Right, "ISOLINES", "5", kFullOnly},
};

// In the full edition this is true for both values; in QS only kBoth passes.
bool inEdition(Editions editions, bool qs) { return editions == kBoth || !qs; }

// The settings every table above names, for a picture of the host.
QStringList allSettings()
{
    QStringList settings;
    for (const Pick& pick : kPicks)
        settings << pick.setting;
    for (const Toggle& toggle : kToggles)
        settings << toggle.setting;
    for (const Slide& slide : kSlides)
        settings << slide.setting;
    // Several rows share a setting, as the four for ZOOMFACTOR do. The first mention stays, so the
    // order is the same on every call and two pictures can be compared entry by entry.
    settings.removeDuplicates();
    return settings;
}

QStringList hostPicture()
{
    // Entries have the form "GRIPS=1", so a failed comparison names the setting that moved.
    // Settings that no table mentions are not covered.
    QStringList picture;
    for (const QString& setting : allSettings())
        picture << setting + QLatin1Char('=') + hostValue(setting);
    return picture;
}

// The control on `page` a screen reader names `name`, or the one a label of that text is for.
template <class Control>
Control* control(QWidget* page, const QString& name)
{
    // Names are not unique on a page: "Grip size" is both a slider and an edit box. The type asked
    // for tells them apart, and the visibility check leaves out controls that the edition or page
    // hides.
    for (Control* candidate : page->findChildren<Control*>())
        if (candidate->isVisible() && candidate->accessibleName() == name)
            return candidate;
    // Second try, for controls without an accessible name of their own. A label leads to its buddy
    // or, lacking one, to its focus proxy; a target of another type is passed over and the search
    // goes on.
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == name)
            if (auto* buddy = qobject_cast<Control*>(label->buddy() ? label->buddy() : label->focusProxy()))
                return buddy;
    return nullptr;
}

QStringList visibleComboBoxNames(QWidget* page)
{
    QStringList names;
    for (const QComboBox* comboBox : page->findChildren<QComboBox*>())
        if (comboBox->isVisible())
            names << comboBox->accessibleName();
    // Sorted because the order of child widgets says nothing here; the names it is compared with
    // are sorted as well. A list without an accessible name comes out as an empty string and fails
    // that comparison.
    names.sort();
    return names;
}

void addEditionRows(const char* name, Editions editions, const std::function<void(const QByteArray&, bool)>& add)
{
    // Calls add for the full edition first, then for QS if the row applies there. The prefix keeps
    // the two row names apart, as in "full: General" and "QS: General".
    for (const bool qs : {false, true})
        if (inEdition(editions, qs))
            add(QByteArray(qs ? "QS: " : "full: ") + name, qs);
}

} // namespace

class TestUserInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyListIsInTheTable_data();
    void everyListIsInTheTable();
    void listPickByKeys_data();
    void listPickByKeys();
    void listPickByClick_data();
    void listPickByClick();
    void escapeClosesOnlyTheOpenList_data();
    void escapeClosesOnlyTheOpenList();
    void checkBoxToggles_data();
    void checkBoxToggles();
    void typedNumbers_data();
    void typedNumbers();
    void decimalOutOfRangeRefusesOk_data();
    void decimalOutOfRangeRefusesOk();
    void sliderKeys_data();
    void sliderKeys();
    void cancelAfterChangesLeavesTheHost_data();
    void cancelAfterChangesLeavesTheHost();

private:
    bool showDialog(int page);
    bool clickButton(QDialogButtonBox::StandardButton which);
    bool showPickRow(QComboBox*& comboBox, int& row);
    void verifyPicked(QComboBox* comboBox, const QSignalSpy& activated, int row);

    // Kept until cleanup, so that a test can still ask the dialog whether it is visible after OK
    // or Cancel.
    std::unique_ptr<DialogDriver> m_driver;
    // Optional so that init can build a new fixture for a row and cleanup can end it at a chosen
    // moment.
    std::optional<PlatformFixture> m_platform;
};

void TestUserInput::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so nothing is judged on another
    // platform plugin.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// A private configuration folder, so a language picked never reaches the user's own.
void TestUserInput::init()
{
    zkhost::testing::reset();
    m_platform.emplace();
    m_platform->useBundle({"Base", "de", "en"});
    // typedNumbers sets the German locale for some rows, and the default locale is shared by the
    // process. Without this the next row would read its numbers the German way.
    QLocale::setDefault(QLocale(QLocale::English));
    // init runs once for a data row, so the row's columns can already be fetched here. The edition
    // has to be set before the test opens the dialog.
    QFETCH(bool, qs);  // every test has an edition column
    zkhost::testing::setQS(qs);
}

void TestUserInput::cleanup()
{
    // The dialog goes first, while the configuration folder it was opened with is still there.
    // This also runs after a failed check, which leaves the test early with the dialog open.
    m_driver.reset();
    m_platform.reset();
}

bool TestUserInput::showDialog(int page)
{
    m_driver = std::make_unique<DialogDriver>(page);
    ZkPreferencesDlg& dialog = m_driver->dialog();
    dialog.activateWindow();
    // Shown is not enough: keys reach the dialog only once the window manager has made it active.
    // The result is false if either wait runs out.
    return QTest::qWaitForWindowExposed(&dialog) && QTest::qWaitForWindowActive(&dialog);
}

// Clicks a button of the dialog and waits until the dialog has gone (or, for a refused OK,
// until the click has been handled).
bool TestUserInput::clickButton(QDialogButtonBox::StandardButton which)
{
    QPushButton* button = m_driver->dialog().findChild<QDialogButtonBox*>()->button(which);
    QTest::mouseClick(button, Qt::LeftButton);
    // True as soon as the dialog is hidden, false when the wait runs out. A caller that expects OK
    // to be refused should not use this result as success.
    return QTest::qWaitFor([this] { return !m_driver->dialog().isVisible(); });
}

struct Opener {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Opener kKeyOpeners[] = {{"Alt+Down", Qt::Key_Down, Qt::AltModifier}, {"F4", Qt::Key_F4, Qt::NoModifier}};
// The key is a filler that listPickByClick does not fetch. The single opener lets both ways of
// picking share pickRows and puts "click" in the row name.
const Opener kClickOpener[] = {{"click", Qt::Key_unknown, Qt::NoModifier}};

template <std::size_t N>
void pickRows(const Opener (&openers)[N])
{
    // The columns must match the order in which the rows are streamed below. A pick for both
    // editions gives four rows with the two key openers, and one for the full edition gives two.
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("dialogColor");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const Pick& pick : kPicks)
        for (const Opener& opener : openers) {
            const QByteArray name = QByteArray(kPageNames[pick.page]) + ", " + pick.control + " " + pick.entry
                                    + " (" + opener.name + ")";
            // The lambda may capture by reference because addEditionRows calls it before it
            // returns.
            addEditionRows(name, pick.editions, [&pick, &opener](const QByteArray& row, bool qs) {
                QTest::newRow(row) << qs << int(pick.page) << QString(pick.control) << QString(pick.entry)
                                   << QString(pick.setting) << QString(pick.expected) << pick.dialogColor
                                   << int(opener.key) << int(opener.modifiers);
            });
        }
}

// The text of an entry the colour dialog added: " red,green,blue" of 0x00BBGGRR.
QString colorEntryText(int color)
{
    // For 0x123456 the lowest byte is red: 0x56 is 86, 0x34 is 52 and 0x12 is 18, which gives "
    // 86,52,18". The shift binds tighter than the mask, so no brackets are needed.
    return QStringLiteral(" %1,%2,%3").arg(color & 0xFF).arg(color >> 8 & 0xFF).arg(color >> 16 & 0xFF);
}

void TestUserInput::everyListIsInTheTable_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("page");
    // Counts through the pages, so the enumerators have to stay without gaps. The Application page
    // is included although the table has no pick for it: it must then show no list at all.
    for (int page = kGeneral; page <= kSettings; ++page)
        addEditionRows(kPageNames[page], kBoth, [page](const QByteArray& row, bool qs) { QTest::newRow(row) << qs << page; });
}

// So that a new drop-down list is driven below too.
void TestUserInput::everyListIsInTheTable()
{
    QFETCH(bool, qs);
    QFETCH(int, page);
    QStringList named;
    for (const Pick& pick : kPicks)
        if (pick.page == page && inEdition(pick.editions, qs))
            named << pick.control;
    // A list can have several picks, as "Crosshair color:" has, but is on the page once.
    named.removeDuplicates();
    named.sort();
    QVERIFY(showDialog(page));
    // Fails in both directions: for a list on the page that no row names, and for a row whose list
    // is not there.
    QCOMPARE(visibleComboBoxNames(m_driver->page()), named);
}

void TestUserInput::listPickByKeys_data() { pickRows(kKeyOpeners); }

// Open, arrows to the entry, Return: the box shows the entry, the dialog stays, OK writes it.
void TestUserInput::listPickByKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QComboBox* comboBox = nullptr;
    int row = -1;
    QVERIFY(showPickRow(comboBox, row));
    // The spy is in place before the list opens, so a signal sent too early, while the arrows
    // move, would be counted as well.
    QSignalSpy activated(comboBox, &QComboBox::activated);
    QVERIFY(input::openListByKey(comboBox, Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    QVERIFY(input::moveListTo(comboBox, row));
    QVERIFY(input::press(Qt::Key_Return));
    QVERIFY(input::listGone(comboBox));
    verifyPicked(comboBox, activated, row);
}

void TestUserInput::listPickByClick_data() { pickRows(kClickOpener); }

void TestUserInput::listPickByClick()
{
    QComboBox* comboBox = nullptr;
    int row = -1;
    QVERIFY(showPickRow(comboBox, row));
    QSignalSpy activated(comboBox, &QComboBox::activated);
    QVERIFY(input::openListByClick(comboBox));
    QVERIFY(input::clickEntry(comboBox, row));
    QVERIFY(input::listGone(comboBox));
    verifyPicked(comboBox, activated, row);
}

// The dialog on the row's page, its combo box and the row of the entry to pick, which is not the
// box's current one; the colour dialog, if the entry opens it, answers the row's colour.
bool TestUserInput::showPickRow(QComboBox*& comboBox, int& row)
{
    // QFETCH reads the row of the running test, so it works in a helper as long as the calling
    // test has these columns.
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, entry);
    QFETCH(int, dialogColor);
    // The answer has to be ready beforehand, because the colour dialog opens in the middle of the
    // pick.
    if (dialogColor >= 0)
        zkhost::testing::answerColorDialog(true, DWORD(dialogColor));
    if (!showDialog(page))
        return false;
    // The leading colons are needed: the fetched text named control hides the function of that
    // name.
    comboBox = ::control<QComboBox>(m_driver->page(), control);
    row = comboBox ? comboBox->findText(entry) : -1;
    // False for an entry that is missing, where findText gave -1, and for one that is already
    // current, since picking that would prove nothing.
    return row >= 0 && row != comboBox->currentIndex();
}

// The pick is the box's entry, announced once; the dialog is still open, and OK writes it.
void TestUserInput::verifyPicked(QComboBox* comboBox, const QSignalSpy& activated, int row)
{
    // A failed check leaves only this helper, not the test that called it, so the tests call it
    // last.
    QFETCH(QString, entry);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    QFETCH(int, dialogColor);
    // "Select Color..." does not stay as the current text; the box shows an entry for the chosen
    // colour, such as " 86,52,18" for 0x123456.
    QCOMPARE(comboBox->currentText(), dialogColor >= 0 ? colorEntryText(dialogColor) : entry);
    QCOMPARE(activated.count(), 1);
    // The signal carries the row that was picked, also when the box then shows the added colour
    // entry.
    QCOMPARE(activated.first().first().toInt(), row);
    QVERIFY(m_driver->dialog().isVisible());
    QVERIFY(clickButton(QDialogButtonBox::Ok));
    QCOMPARE(hostValue(setting), expected);
}

void TestUserInput::escapeClosesOnlyTheOpenList_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byClick");
    const std::pair<Page, const char*> lists[] = {
        {kGeneral, "Save As:"}, {kUnits, "Source content units:"}, {kLookAndFeel, "Modelspace:"}};
    for (const auto& [page, control] : lists)
        for (const bool byClick : {false, true}) {
            const QByteArray name = QByteArray(control) + (byClick ? " (opened by click)" : " (opened by Alt+Down)");
            // The bindings are copied into captures of their own, since before C++20 a lambda
            // could not capture structured bindings directly.
            addEditionRows(name, kBoth, [page = page, control = control, byClick](const QByteArray& row, bool qs) {
                QTest::newRow(row) << qs << int(page) << QString(control) << byClick;
            });
        }
}

// The first Escape closes the list and drops the highlighted entry; the second cancels the
// dialog, and the host is as it was. Both are pressed on the X server, as users press them.
// Cancel, whose shortcut Escape is, takes it as a click shown for a moment: pressed at once,
// clicked a moment later, so its press, not the dialog still open, tells whether the first
// Escape reached it.
void TestUserInput::escapeClosesOnlyTheOpenList()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(bool, byClick);
    // Taken before the dialog opens, so that a change made by opening it would be noticed as well.
    const QStringList before = hostPicture();
    QVERIFY(showDialog(page));
    ZkPreferencesDlg& dialog = m_driver->dialog();
    auto* comboBox = ::control<QComboBox>(m_driver->page(), control);
    QVERIFY(comboBox);
    const QString shown = comboBox->currentText();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QSignalSpy cancelPressed(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                             &QAbstractButton::pressed);
    // Alt+Down goes through the X server like the Escapes that follow. It needs the focus in the
    // box first, and the list must be up before the highlight is moved.
    if (byClick)
        QVERIFY(input::openListByClick(comboBox));
    else
        QVERIFY(input::focus(comboBox) && input::pressOnXServer("alt+Down") && input::waitForList(comboBox));
    // The highlight must leave the current entry, or the check that Escape drops it would pass in
    // any case. The current entry therefore must not be the last one.
    QVERIFY(input::moveListTo(comboBox, comboBox->currentIndex() + 1));
    QVERIFY(input::pressOnXServer("Escape"));
    QVERIFY(input::listGone(comboBox));
    QCOMPARE(cancelPressed.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(comboBox->currentText(), shown);
    // The second Escape is sent only when no popup is left and the box has the focus again;
    // sooner, it could still land in the closing list.
    QTRY_VERIFY(!QApplication::activePopupWidget() && comboBox->hasFocus());
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(input::pressOnXServer("Escape"));
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(hostPicture(), before);
    // Stricter than the picture, which would not show a write that stores the value already there.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

void TestUserInput::checkBoxToggles_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    // Tries a box both ways, so a toggle for both editions makes four rows and the one for the
    // full edition makes two.
    for (const Toggle& toggle : kToggles)
        for (const bool byClick : {false, true}) {
            const QByteArray name = QByteArray(toggle.text) + (byClick ? " (click)" : " (Space)");
            addEditionRows(name, toggle.editions, [&toggle, byClick](const QByteArray& row, bool qs) {
                QTest::newRow(row) << qs << int(toggle.page) << QString(toggle.text) << byClick
                                   << QString(toggle.setting) << QString(toggle.expected);
            });
        }
}

void TestUserInput::checkBoxToggles()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(bool, byClick);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    QVERIFY(showDialog(page));
    ZkxUiCheckBox* box = m_driver->checkBox(text);
    QVERIFY(box);
    // The state is read rather than assumed, as some boxes start ticked and others do not.
    const bool wasChecked = box->isChecked();
    if (byClick) {
        input::clickCheckBox(box);
    } else {
        // Space acts on the control that has the focus, while a click needs no such step.
        QVERIFY(input::focus(box));
        QVERIFY(input::press(Qt::Key_Space));
    }
    QTRY_COMPARE(box->isChecked(), !wasChecked);
    QVERIFY(clickButton(QDialogButtonBox::Ok));
    QCOMPARE(hostValue(setting), expected);
}

void TestUserInput::typedNumbers_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leave");
    // What the field reads after Tab. The rows that press OK at once carry it too but do not
    // compare it.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    struct Typing {
        const char* name;
        Page page;
        const char* control;
        bool german;
        const char* typed;
        const char* shown;
        const char* setting;
        const char* expected;
        Editions editions;
    };
    const char limit[] = "Limit grip display to";
    // Whole numbers are pulled to the nearest limit: 40000 becomes 32767 and 0 becomes 1. In
    // German a point groups digits in a whole number, so "1.000" is 1000, yet in the decimal field
    // "0.25" still means a quarter and is shown as "0,25". "2,5" is shown with two places but
    // stored as 2.5.
    const Typing typings[] = {
        {"spin box", kCursor, limit, false, "250", "250", "GRIPOBJLIMIT", "250", kBoth},
        {"spin box above its maximum", kCursor, limit, false, "40000", "32767", "GRIPOBJLIMIT", "32767", kBoth},
        {"spin box below its minimum", kCursor, limit, false, "0", "1", "GRIPOBJLIMIT", "1", kBoth},
        {"spin box, German group separator", kCursor, limit, true, "1.000", "1000", "GRIPOBJLIMIT", "1000", kBoth},
        {"minutes above the maximum", kGeneral, "Automatically save every", false, "9999", "600", "SAVETIME", "600", kBoth},
        {"isolines above the maximum", kUnits, "in U", false, "250", "200", "SURFU", "200", kFullOnly},
        {"slider's edit box", kCursor, "Grip size", false, "40", "40", "GRIPSIZE", "40", kBoth},
        {"slider's edit box above its maximum", kCursor, "Grip size", false, "300", "255", "GRIPSIZE", "255", kBoth},
        {"slider's edit box, German group separator", kSettings, "Polyline curve segments:", true, "2.000", "2000",
         "SPLINESEGS", "2000", kBoth},
        {"decimal", kSettings, "Smoothness for 3D printing rendering:", false, "0.75", "0.75", "FACETRES", "0.75",
         kFullOnly},
        {"German decimal", kSettings, "Smoothness for 3D printing rendering:", true, "2,5", "2,50", "FACETRES", "2.5",
         kFullOnly},
        {"German decimal with a point", kSettings, "Smoothness for 3D printing rendering:", true, "0.25", "0,25",
         "FACETRES", "0.25", kFullOnly},
    };
    for (const Typing& typing : typings)
        for (const bool leave : {true, false}) {
            const QByteArray name = QByteArray(typing.name) + (leave ? ", left by Tab" : ", OK at once");
            addEditionRows(name, typing.editions, [&typing, leave](const QByteArray& row, bool qs) {
                QTest::newRow(row) << qs << int(typing.page) << QString(typing.control) << typing.german
                                   << QString(typing.typed) << leave << QString(typing.shown)
                                   << QString(typing.setting) << QString(typing.expected);
            });
        }
}

// A click into the field, the text typed over what it held; left by Tab (the field then
// shows what OK will write) or OK at once.
void TestUserInput::typedNumbers()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(bool, german);
    QFETCH(QString, typed);
    QFETCH(bool, leave);
    QFETCH(QString, shown);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    // Set before the dialog is built, so that its fields start out with the German number format;
    // init sets English again.
    if (german)
        QLocale::setDefault(QLocale(QLocale::German));
    QVERIFY(showDialog(page));
    QLineEdit* field = nullptr;
    // The name belongs to the spin box, but the text is typed into the line edit inside it. The
    // edit boxes of sliders and the decimal field are line edits themselves.
    if (auto* spinBox = ::control<QAbstractSpinBox>(m_driver->page(), control))
        field = spinBox->findChild<QLineEdit*>();
    else
        field = ::control<QLineEdit>(m_driver->page(), control);
    QVERIFY(field);
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(input::typeOver(typed));
    // Nothing is corrected while typing: "40000" stands as typed until the field is left or OK is
    // pressed.
    QCOMPARE(field->text(), typed);
    if (leave) {
        QVERIFY(input::press(Qt::Key_Tab));
        QTRY_VERIFY(!field->hasFocus());
        QCOMPARE(field->text(), shown);
    }
    // In the rows without Tab, OK is clicked while the field still holds the raw text, and the
    // same corrected value has to reach the host.
    QVERIFY(clickButton(QDialogButtonBox::Ok));
    QCOMPARE(hostValue(setting), expected);
}

// OK with a decimal beyond its limits names them, keeps the dialog open with the field in
// focus, and writes nothing.
void TestUserInput::decimalOutOfRangeRefusesOk_data()
{
    // One row only, as the QS edition does not show the smoothness field. The column is still
    // needed, because init fetches it.
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
}

void TestUserInput::decimalOutOfRangeRefusesOk()
{
    QVERIFY(showDialog(kSettings));
    auto* field = ::control<QLineEdit>(m_driver->page(), "Smoothness for 3D printing rendering:");
    QVERIFY(field);
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    // 0 lies just under the lower limit of 0.01; the settings tab test tries the upper side with
    // 12.
    QVERIFY(input::typeOver("0"));
    zkhost::testing::clearCalls();
    // Must exist before the click, since the message box opens during it. The exact list compared
    // below also means that there was one message and no second.
    MessageBoxAnswers answers;
    // Clicked directly and not through clickButton, which waits for the dialog to go and would
    // report a failure here.
    QPushButton* ok = m_driver->dialog().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(answers.texts, QStringList({"Please enter a number from 0.01 to 10.00."}));
    QVERIFY(m_driver->dialog().isVisible());
    QTRY_VERIFY(field->hasFocus());
    // 0.5 is what the host holds after reset(), so the refused 0 did not get through.
    QCOMPARE(hostValue("FACETRES"), QStringLiteral("0.5"));
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

void TestUserInput::sliderKeys_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    for (const Slide& slide : kSlides) {
        // The key's own text ends the name, which keeps the four rows for "Zoom speed:" apart.
        const QByteArray name = QByteArray(slide.control) + " " + QKeySequence(slide.key).toString().toLatin1();
        addEditionRows(name, slide.editions, [&slide](const QByteArray& row, bool qs) {
            QTest::newRow(row) << qs << int(slide.page) << QString(slide.control) << int(slide.key)
                               << QString(slide.setting) << QString(slide.expected);
        });
    }
}

void TestUserInput::sliderKeys()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    QVERIFY(showDialog(page));
    // Asks for QSlider, because the edit box beside it can carry the same name.
    auto* slider = ::control<QSlider>(m_driver->page(), control);
    QVERIFY(slider);
    QVERIFY(input::focus(slider));
    QVERIFY(input::press(Qt::Key(key)));
    QVERIFY(clickButton(QDialogButtonBox::Ok));
    QCOMPARE(hostValue(setting), expected);
}

void TestUserInput::cancelAfterChangesLeavesTheHost_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("page");
    // The Application page is left out: no pick, toggle or slide names it, so there would be
    // nothing to change.
    for (const int page : {kGeneral, kCursor, kUnits, kLookAndFeel, kSettings})
        addEditionRows(kPageNames[page], kBoth, [page](const QByteArray& row, bool qs) { QTest::newRow(row) << qs << page; });
}

// Every list of the page picked from, every box toggled, every slider moved, then Cancel.
void TestUserInput::cancelAfterChangesLeavesTheHost()
{
    QFETCH(bool, qs);
    QFETCH(int, page);
    const QStringList before = hostPicture();
    QVERIFY(showDialog(page));
    QWidget* shown = m_driver->page();
    for (const Pick& pick : kPicks) {
        // Entries that open the colour dialog are passed over, so no answer has to be prepared for
        // it.
        if (pick.page != page || !inEdition(pick.editions, qs) || pick.dialogColor >= 0)
            continue;
        auto* comboBox = control<QComboBox>(shown, pick.control);
        QVERIFY(comboBox);
        QVERIFY(input::openListByKey(comboBox, Qt::Key_Down, Qt::AltModifier));
        QVERIFY(input::moveListTo(comboBox, comboBox->findText(pick.entry)));
        QVERIFY(input::press(Qt::Key_Return));
        QVERIFY(input::listGone(comboBox));
        // Makes sure the change was really made; otherwise Cancel would have nothing to undo and
        // the test would pass for the wrong reason.
        QCOMPARE(comboBox->currentText(), QString(pick.entry));
    }
    for (const Toggle& toggle : kToggles) {
        if (toggle.page != page || !inEdition(toggle.editions, qs))
            continue;
        ZkxUiCheckBox* box = m_driver->checkBox(toggle.text);
        QVERIFY(box);
        const bool wasChecked = box->isChecked();
        input::clickCheckBox(box);
        QTRY_COMPARE(box->isChecked(), !wasChecked);
    }
    for (const Slide& slide : kSlides) {
        if (slide.page != page || !inEdition(slide.editions, qs))
            continue;
        auto* slider = control<QSlider>(shown, slide.control);
        QVERIFY(slider);
        QVERIFY(input::focus(slider));
        // End is used instead of the row's own key, so a slider with several rows simply stays at
        // its maximum after the first.
        QVERIFY(input::press(Qt::Key_End));
        QCOMPARE(slider->value(), slider->maximum());
    }
    QVERIFY(clickButton(QDialogButtonBox::Cancel));
    QCOMPARE(hostPicture(), before);
    // The log is not cleared after opening, so a write made while the dialog opens would fail here
    // too.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

// Without an X server there is nothing to run on: CTest counts the program as skipped.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("tst_userinput needs an X server with a window manager: ./build.sh xtest\n", stderr);
        // CTest takes this for a skip only while the test's skip return code is set to 77, so the
        // two have to change together.
        return 77;
    }
    // Has to come before QApplication, which picks its platform plugin when it is built. It also
    // overrides a value from the environment, such as offscreen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestUserInput test;
    // QTEST_MAIN would do this. A main written by hand needs it so that Qt Test can find test data
    // beside the source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userinput.moc"
