// The Application page: its tree of search paths and file locations, the values it reads and
// writes back on OK, the path actions, the projects and the push buttons.
#include "zkdialogdriver.h"
#include "zkfocuschain.h"
#include "zktestutil.h"

#include <ZkBundlePaths.h>
#include <ZkOpenPanel.h>
#include <ZkValueProxyPath.h>
#include <zkdbdatabase.h>
#include <zkhosttesting.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QAccessible>
#include <QtTest>
#include <sys/stat.h>

using namespace zktest;

namespace {

// Runs the Application page inside a real dialog and checks both what the tree shows and what
// reaches the host. A test first sets host variables, projects, edition or sandbox through the
// testing hooks, then builds a Page, because the page reads its values while it is built. The test
// then clicks, types or triggers menu actions, with answers for panels and message boxes prepared
// beforehand, and finally presses OK or Cancel. Results are read from the tree, from the host's
// variables and from its log of calls. That state is global to the program, so init() puts it back
// before each test.
constexpr int kApplicationRow = 4;

// QFINDTESTDATA looks a file up relative to the source and build folders and gives an empty string
// when it finds none, so a missing fixture shows up as an empty path in the test that uses it.
QString fixture(const char* name) { return QFINDTESTDATA(QStringLiteral("fixtures/") + QLatin1String(name)); }

// The host keeps the support path as one wide string with ";" between folders; the conversion lets
// it be compared with the joined texts of the tree.
QString supportDir() { return QString::fromWCharArray(support_dir.c_str()); }

QString emptyText() { return emptyPathText(); }

// Opens the dialog and offers the page's controls and the gestures of a user. Set up the host
// state before constructing one: the tree is filled from it during construction, and a later
// change to a variable is not what these tests look for in the tree.
class Page {
public:
    // The dialog opened on `openedOn`, then turned to this page.
    explicit Page(int openedOn = kApplicationRow) : driver(openedOn)
    {
        driver.dialog().setPage(kApplicationRow);
        tree = driver.page()->findChild<QTreeWidget*>();
        // The three tool buttons are told apart by their order among the page's children alone. A
        // button inserted before or between them shifts the meaning of add, remove and action;
        // with fewer than three, value() leaves a null pointer.
        const auto tools = driver.page()->findChildren<QToolButton*>();
        add = tools.value(0);
        remove = tools.value(1);
        action = tools.value(2);
    }

    QTreeWidgetItem* item(const QString& text)
    {
        // Searches all levels but returns just the first match, or null without one. Texts that
        // occur several times, such as the placeholder of an empty list, need at() or child()
        // instead.
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }
    QTreeWidgetItem* heading(const char* title) { return item(QString::fromLatin1(title)); }
    // F2 on `project`, its name replaced by `typed`, Return; the editor that took it, if one opened.
    QLineEdit* renameFromTheKeyboard(QTreeWidgetItem* project, const QString& typed)
    {
        // The click makes the project the current item, which is the one F2 edits.
        click(project);
        QTest::keyClick(tree, Qt::Key_F2);
        // An item view places its in-place editor as a child of the viewport, so finding a line
        // edit there means editing has started. No editor means the item cannot be edited, which
        // is reported as null.
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        if (!editor)
            return nullptr;
        // The old name is deleted explicitly because keyClicks() with an empty string sends no key
        // at all. Without this, typing "" would leave the old name in the editor and the
        // blank-name test would prove nothing.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        return editor;
    }
    // The item that `path` leads to from a heading, child by child.
    QTreeWidgetItem* at(const QString& title, const QList<int>& path)
    {
        // An empty path gives the heading itself, and {0, 1} its first child's second child.
        // child() returns null for an index out of range and the loop carries that null on, so
        // callers check the result before using it.
        QTreeWidgetItem* found = item(title);
        for (int index : path)
            found = found ? found->child(index) : nullptr;
        return found;
    }

    QStringList childTexts(const QTreeWidgetItem* parent)
    {
        // Takes direct children in display order and does not descend, so a project heading gives
        // project names without their folders. The parent must not be null.
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts << parent->child(i)->text(0);
        return texts;
    }

    QRect rectOf(QTreeWidgetItem* item)
    {
        // An item below a closed parent has no rectangle, so every ancestor is opened first. This
        // leaves them open: after a click on a child its heading is expanded, which matters to
        // tests that check expansion.
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        // The rectangle is in viewport coordinates; an item scrolled out of sight would give a
        // point outside the viewport and the click would miss it.
        tree->scrollToItem(item);
        return tree->visualItemRect(item);
    }
    void click(QTreeWidgetItem* item) { QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rectOf(item).center()); }
    void doubleClick(QTreeWidgetItem* item)
    {
        // The position is taken once and used for both events, so that the double-click lands on
        // the same point as the click that selected the item.
        const QPoint at = rectOf(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    QAction* menuAction(const QString& text)
    {
        // Compares with the mnemonic marks removed on both sides, so "&Change Path" also finds an
        // entry whose "&" sits elsewhere. The result is null if no entry fits, and most callers
        // use it without a check.
        for (QAction* entry : action->menu()->actions())
            if (QString(entry->text()).remove(QLatin1Char('&')) == QString(text).remove(QLatin1Char('&')))
                return entry;
        return nullptr;
    }
    // Gives `entry` the folder as a user does: "type" it into the entry left empty, pick it
    // for a new entry with "add", or pick it for the entry with "change". False without an editor.
    bool giveFolder(QTreeWidgetItem* entry, const QString& how, const QString& folder)
    {
        if (how == QLatin1String("type")) {
            // An entry left empty is edited in place by Add; the fixture empties one directly.
            entry->setText(0, QString());
            // Selecting the entry after emptying it matters: Add acts on the selected item, and on
            // an empty one it opens an editor instead of the folder panel.
            click(entry);
            add->click();
            auto* editor = tree->viewport()->findChild<QLineEdit*>();
            if (!editor)
                return false;
            QTest::keyClicks(editor, folder);
            QTest::keyClick(editor, Qt::Key_Return);
            return true;
        }
        click(entry);
        // The answer is queued before the button is pressed, because the panel is opened and
        // answered within that click.
        zkplatform::testing::answerOpenPanel(true, folder);
        if (how == QLatin1String("add"))
            add->click();
        else
            menuAction(QStringLiteral("&Change Path"))->trigger();
        // True says only that the gesture was carried out. Whether the page accepted or refused
        // the folder is for the caller to check from the messages and the tree.
        return true;
    }
    QPushButton* pushButton(const QString& text)
    {
        // Matches the exact label and gives null if there is none. Some tests use that null to
        // show that a button is absent, such as the Secure Path Manager outside the sandbox.
        for (QPushButton* button : driver.page()->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    void ok() { driver.press(QDialogButtonBox::Ok); }

    DialogDriver driver;
    // This pointer and the three below refer to widgets inside the driver's dialog. They are not
    // owned here and are valid no longer than the driver is.
    QTreeWidget* tree;
    QToolButton* add;
    QToolButton* remove;
    QToolButton* action;
};

QStringList topLevelTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

QStringList allHeadings(QTreeWidget* tree)
{
    QStringList texts;
    // Walks the whole tree, since some headings sit below others. The first number in an item's
    // user data holds flags: an item counts if bit 0x1 is set and bit 0x40000000 is clear, so 0x1
    // is listed and 0x40000001 is not.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toList().value(0).toULongLong() & 0x1
            && !((*it)->data(0, Qt::UserRole).toList().value(0).toULongLong() & 0x40000000))
            texts << (*it)->text(0);
    return texts;
}

CProjectName project(const wchar_t* name, std::initializer_list<const wchar_t*> folders)
{
    // Folders keep the given order, and an empty list makes a project without folders. Nothing is
    // filtered, so a test can store the placeholder word as a folder too.
    CProjectName record;
    record.name = name;
    for (const wchar_t* folder : folders)
        record.folders.emplace_back(folder);
    return record;
}

} // namespace

// Each private slot is a test run by Qt Test, and a slot with the suffix _data supplies the rows
// for the slot of the same name. The pair has to keep matching names and column names, as QFETCH
// looks columns up by name and type at run time.
class TestApplicationTab : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each data row. Tests count on
    // the defaults it restores, among them two support folders, no trusted locations and no
    // projects, so they can run in any order.
    void init()
    {
        zkhost::testing::setDataFolder(QStringLiteral("/usr/share/zentrik"));  // as the paths below expect
        zkhost::testing::reset();
        zkplatform::testing::resetOpenPanels();
        // Bundle path and home folder are set by single tests; clearing them here keeps one test's
        // folders from changing what a later one sees as internal or as the place to start
        // browsing.
        zkplatform::testing::setMainBundlePath(QString());
        zkplatform::testing::setHomeDirectory(QString());
    }

    void treeHasItsHeadingsInBothEditions_data();
    void treeHasItsHeadingsInBothEditions();
    void iconsComeFromTheStripWithMagentaTransparent();
    void filesColumnTakesTheWidestEntry_data();
    void filesColumnTakesTheWidestEntry();
    void everyItemShowsItsSquareOfTheStripInEveryOpening();
    void buttonsFollowTheSelectedItem_data();
    void buttonsFollowTheSelectedItem();
    void listsAreSplitTrimmedAndJoinedBack_data();
    void listsAreSplitTrimmedAndJoinedBack();
    void okWithoutChangesWritesNoVariable();
    void cancelWritesNothing();
    void emptiedColorBookFallsBackToTheDefaultFolder();
    void colorBookChangeTellsTheHostTheStoredFolders();
    void emptiedPdfImageLocationIsStoredAsDot();
    void addOnSupportPathBrowsesForANewEntry_data();
    void addOnSupportPathBrowsesForANewEntry();
    void addOnAPlaceholderReplacesIt();
    void removingTheLastTrustedLocationLeavesAPlaceholder();
    void moveUpSwapsTheFirstTwoEntries();
    void returnOnTheTreeDoesWhatADoubleClickDoes_data();
    void returnOnTheTreeDoesWhatADoubleClickDoes();
    void folderPickerStartsAtTheListsFolderOrHome_data();
    void folderPickerStartsAtTheListsFolderOrHome();
    void folderWithTheSeparatorStaysOutOfSearchPaths_data();
    void folderWithTheSeparatorStaysOutOfSearchPaths();
    void pathAccessCacheHearsOnlyOfFolders();
    void folderWhoseNameIsNotTextIsRefused_data();
    void folderWhoseNameIsNotTextIsRefused();
    void messagesShowNamesAsPlainText_data();
    void messagesShowNamesAsPlainText();
    void toolTipsShowNamesAsPlainText_data();
    void toolTipsShowNamesAsPlainText();
    void missingPathQuestion_data();
    void missingPathQuestion();
    void layoutTemplateMustHoldAnInitializedLayout();
    void templateCheckFailingByExceptionRefusesTheFile();
    void fontSelectionWritesTheVariableAtOnce();
    void fontRefusedByTheHostKeepsTheOldName();
    void chosenValueIsAlsoTheTooltip_data();
    void chosenValueIsAlsoTheTooltip();
    void noProjectsGiveProject1();
    void noProjectsPlaceholderTakesNoFolder_data();
    void noProjectsPlaceholderTakesNoFolder();
    void newProjectNameIsUniqueIgnoringCase();
    void projectWithOnlyPlaceholdersIsDropped();
    void projectIsRenamedFromTheKeyboard();
    void blankProjectNameIsRefused_data();
    void blankProjectNameIsRefused();
    void setAsCurrentWritesAtOnceAndOkSetsTheDrawing();
    void sandboxedPageHidesInternalPathsAndLocksThem();
    void folderAddedBesideInternalPathsCanBeRemoved();
    void pushButtonsActOnTheHostAtOnce();
    void resetOptionsIsOffWithSeveralSessions();
    void iconButtonsAreNamedForScreenReaders();
    void tabVisitsEveryEnabledControlInReadingOrder_data();
    void tabVisitsEveryEnabledControlInReadingOrder();
};

void TestApplicationTab::treeHasItsHeadingsInBothEditions_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("headings");
    // The two counts differ by the six titles listed in the test: 26 - 6 = 20. A new heading
    // changes one or both numbers, depending on the editions that show it.
    QTest::newRow("full edition") << false << 26;
    QTest::newRow("QS edition") << true << 20;
}

void TestApplicationTab::treeHasItsHeadingsInBothEditions()
{
    QFETCH(bool, qs);
    QFETCH(int, headings);
    zkhost::testing::setQS(qs);
    Page page;
    const QStringList shown = allHeadings(page.tree);
    QCOMPARE(shown.size(), headings);
    // Despite the variable's name, these are the headings that the QS edition leaves out: each
    // must be present exactly when qs is false.
    const QStringList qsOnly{"Working Support File Search Path", "Trusted Locations", "Project Template File Location",
                             "Default Template for Layout Creation and Page Setups Overrides",
                             "Texture Maps Search Path", "Web File Search Path"};
    for (const QString& title : qsOnly)
        QCOMPARE(shown.contains(title), !qs);
    QCOMPARE(topLevelTexts(page.tree).first(), QStringLiteral("Support File Search Path"));
    // Nested headings are compared as a complete list, so an extra child, a missing one or a
    // changed order all fail here.
    QCOMPARE(page.childTexts(page.heading("Customization Files")),
             QStringList({"Main Customization File", "Command Aliases"}));
    QCOMPARE(page.childTexts(page.heading("Printer Support File Path")), QStringList({"Plot Style Table Search Path"}));
    // The page starts with its first heading selected. The buttons take their state from the
    // selection, so Add has to be on without any click.
    QVERIFY(page.heading("Support File Search Path")->isSelected());
    QVERIFY(page.add->isEnabled());
    // Every entry carries the number of its top-level heading, counted from 1, and starts closed.
    for (QTreeWidgetItemIterator it(page.tree); *it; ++it) {
        QTreeWidgetItem* top = *it;
        while (top->parent())
            top = top->parent();
        QCOMPARE((*it)->data(0, Qt::UserRole).toList().value(2).toInt(), page.tree->indexOfTopLevelItem(top) + 1);
        QVERIFY(!(*it)->isExpanded());
    }
}

void TestApplicationTab::filesColumnTakesTheWidestEntry_data()
{
    QTest::addColumn<int>("openedOn");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("first view") << kApplicationRow << QString();
    QTest::newRow("a heading expanded") << kApplicationRow << QStringLiteral("Support File Search Path");
    // Row 0 makes another page the first one shown; Page then turns to this one. The column must
    // get its width in that case too, not just when the page is visible from the start.
    QTest::newRow("opened on another page") << 0 << QString();
}

// No entry is cut off, whether the tree shows only its headings or the entries below one,
// and whether the dialog opened on this page or came to it later.
void TestApplicationTab::filesColumnTakesTheWidestEntry()
{
    QFETCH(int, openedOn);
    QFETCH(QString, expanded);
    Page page(openedOn);
    if (!expanded.isEmpty())
        page.item(expanded)->setExpanded(true);
    const QAbstractItemView* view = page.tree;  // where the entries' width is public
    // Guards the comparison that follows. If the widest entry fitted into the default width, a
    // column that was never resized could look right; with the hint above the default, equality
    // shows that the width was really adapted.
    QVERIFY(view->sizeHintForColumn(0) > page.tree->header()->defaultSectionSize());
    QCOMPARE(page.tree->header()->sectionSize(0), view->sizeHintForColumn(0));
}

void TestApplicationTab::iconsComeFromTheStripWithMagentaTransparent()
{
    Page page;
    const QImage strip(QStringLiteral(":/images/core_prefdlg.bmp"));
    // 384 x 16 pixels make 24 squares of 16 x 16 in one row, so icon n starts at x = n * 16 and n
    // runs from 0 to 23.
    QCOMPARE(strip.size(), QSize(384, 16));
    // Icon 12, a closed folder, turns into icon 13 while expanded; a stack of pages (16) into 17.
    QTreeWidgetItem* support = page.heading("Support File Search Path");
    // Qt's tree view draws an expanded item with the icon's On state and a closed one with Off, so
    // the two forms of a folder live in a single QIcon.
    const QImage closed = support->icon(0).pixmap(16, QIcon::Normal, QIcon::Off).toImage();
    const QImage open = support->icon(0).pixmap(16, QIcon::Normal, QIcon::On).toImage();
    QVERIFY(closed != open);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // For icon 12 the column x = 0 reads strip pixel 192 and x = 15 reads 207.
            const QRgb source = strip.pixel(12 * 16 + x, y);
            // The mask drops the alpha byte, so magenta is recognised whatever alpha the bitmap
            // reports. For such a pixel just the transparency is checked, because the colour of an
            // invisible pixel has no meaning.
            if ((source & 0xFFFFFF) == 0xFF00FF)
                QCOMPARE(qAlpha(closed.pixel(x, y)), 0);
            else
                QCOMPARE(closed.pixel(x, y) | 0xFF000000, source | 0xFF000000);
        }
    // Icon 1, the alias file, has no expanded form.
    QTreeWidgetItem* aliases = page.heading("Command Aliases");
    QCOMPARE(aliases->icon(0).pixmap(16, QIcon::Normal, QIcon::On).toImage(),
             aliases->icon(0).pixmap(16, QIcon::Normal, QIcon::Off).toImage());
}

namespace {

// Whether `shown` is square `number` of the strip, its magenta transparent.
bool showsSquare(const QImage& shown, const QImage& strip, int number)
{
    // The size comes first because the loops read a fixed 16 x 16 area; a null or smaller picture
    // would otherwise be read outside its bounds. It counts as not showing the square.
    if (shown.size() != QSize(16, 16))
        return false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb source = strip.pixel(number * 16 + x, y);
            const bool transparent = (source & 0xFFFFFF) == 0xFF00FF;
            const QRgb pixel = shown.pixel(x, y);
            // A magenta source pixel demands alpha 0 in the shown picture, any other pixel the
            // same colour with alpha ignored. One wrong pixel is enough to fail.
            if (transparent ? qAlpha(pixel) != 0 : (pixel | 0xFF000000) != (source | 0xFF000000))
                return false;
        }
    return true;
}

} // namespace

// The squares are cut once and shared by every later page: the second opening must show
// the same pictures as the first, on every item.
void TestApplicationTab::everyItemShowsItsSquareOfTheStripInEveryOpening()
{
    const QImage strip(QStringLiteral(":/images/core_prefdlg.bmp"));
    for (int opening = 1; opening <= 2; ++opening) {
        // The page lives inside the loop body, so the first dialog is gone before the second is
        // built. Sharing that depended on the first page staying alive would show up in the second
        // round.
        Page page;
        int withIcon = 0;
        for (QTreeWidgetItemIterator it(page.tree); *it; ++it) {
            // The second number in an item's user data is its square in the strip; a negative one
            // means that the item has no icon, and then the icon must be null rather than blank.
            const int number = (*it)->data(0, Qt::UserRole).toList().value(1).toInt();
            const QIcon icon = (*it)->icon(0);
            const QString where =
                QStringLiteral("opening %1, %2, square %3").arg(opening).arg((*it)->text(0)).arg(number);
            if (number < 0) {
                QVERIFY2(icon.isNull(), qPrintable(where));
                continue;
            }
            ++withIcon;
            const QImage closed = icon.pixmap(16, QIcon::Normal, QIcon::Off).toImage();
            QVERIFY2(showsSquare(closed, strip, number), qPrintable(where));
            // Squares 12 to 21 switch to their right-hand neighbour when expanded: 12 becomes 13,
            // 16 becomes 17 and 21 becomes 22. Outside that range the picture stays the same, so 1
            // remains 1 and 22 remains 22.
            const int expanded = number >= 12 && number <= 21 ? number + 1 : number;
            const QImage open = icon.pixmap(16, QIcon::Normal, QIcon::On).toImage();
            QVERIFY2(showsSquare(open, strip, expanded), qPrintable(where));
        }
        QVERIFY(withIcon >= 26);  // the headings at least
    }
}

void TestApplicationTab::buttonsFollowTheSelectedItem_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("child");  // -1: the heading itself
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("changePath");
    // An entry can be locked while its list still accepts new ones: Remove, both moves and Change
    // Path are off, but Add stays on because it adds beside the entry.
    QTest::newRow("<Internal>: locked, Add stays") << "Texture Maps Search Path" << 0 << true << false << false << false << false;
    QTest::newRow("Main Customization File value: locked") << "Main Customization File" << 0 << false << false << false << false << false;
    // Change Path is on although no double-click rule does anything with it.
    QTest::newRow("Command Aliases value") << "Command Aliases" << 0 << false << false << false << false << true;
    // The default support path holds exactly two folders, so the first one can only move down and
    // the second only up.
    QTest::newRow("first entry") << "Support File Search Path" << 0 << true << true << false << true << true;
    QTest::newRow("second entry") << "Support File Search Path" << 1 << true << true << true << false << true;
    QTest::newRow("list heading") << "Support File Search Path" << -1 << true << false << false << false << true;
}

void TestApplicationTab::buttonsFollowTheSelectedItem()
{
    QFETCH(QString, heading);
    QFETCH(int, child);
    QFETCH(bool, add);
    QFETCH(bool, remove);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, changePath);
    Page page;
    QTreeWidgetItem* item = page.item(heading);
    QVERIFY(item);
    // A child of -1 keeps the heading itself; 0 and above pick one of its entries.
    if (child >= 0)
        item = item->child(child);
    page.click(item);
    QVERIFY(item->isSelected());
    QCOMPARE(page.add->isEnabled(), add);
    QCOMPARE(page.remove->isEnabled(), remove);
    QCOMPARE(page.menuAction(QStringLiteral("&Move Item Up"))->isEnabled(), up);
    QCOMPARE(page.menuAction(QStringLiteral("&Move Item Down"))->isEnabled(), down);
    QCOMPARE(page.menuAction(QStringLiteral("&Change Path"))->isEnabled(), changePath);
    // Locked and inert items ignore a double-click.
    if (!changePath || heading == QLatin1String("Command Aliases")) {
        const QString before = item->text(0);
        page.doubleClick(item);
        QCOMPARE(item->text(0), before);
        // An unchanged text alone would not be enough, since a cancelled panel leaves the text
        // alone as well. The empty request list shows that no panel was opened.
        QVERIFY(zkplatform::testing::openPanelRequests().isEmpty());
    }
}

void TestApplicationTab::listsAreSplitTrimmedAndJoinedBack_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("written");
    // Splitting "A;;B;" at the separators gives "A", "", "B" and ""; the two empty parts disappear
    // and joining the rest gives "A;B".
    QTest::newRow("A;;B; drops empty entries") << "A;;B;" << QStringList{"A", "B"} << "A;B";
    QTest::newRow(" A ; B  is trimmed") << " A ; B " << QStringList{"A", "B"} << "A;B";
    QTest::newRow("blank entry between separators is dropped") << "A; ;B" << QStringList{"A", "B"} << "A;B";
    // An empty list still shows one entry, the placeholder, so that there is something to select.
    // It must turn back into an empty string on OK and never be stored as a folder name.
    QTest::newRow("empty: placeholder written back as empty") << "" << QStringList{emptyText()} << "";
    QTest::newRow("separators only: placeholder") << ";;" << QStringList{emptyText()} << "";
}

void TestApplicationTab::listsAreSplitTrimmedAndJoinedBack()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, items);
    QFETCH(QString, written);
    // Set before the page is built, which is when the setting is split into entries.
    support_dir = zkutNewString(setting.toStdWString().c_str());
    Page page;
    QCOMPARE(page.childTexts(page.heading("Support File Search Path")), items);
    // Nothing was edited, so what OK writes here is purely the result of reading and joining:
    // blanks and empty parts in the stored setting are tidied up by a plain OK.
    page.ok();
    QCOMPARE(supportDir(), written);
}

void TestApplicationTab::okWithoutChangesWritesNoVariable()
{
    setString(L"TRUSTEDPATHS", QStringLiteral("/t1;/t2"));
    Page page;
    // Clearing the log after the page is built leaves the calls made by OK as the only ones to
    // judge.
    zkhost::testing::clearCalls();
    page.ok();
    QCOMPARE(zkhost::testing::calls(QStringLiteral("zkedSetVar")), QStringList());
    QCOMPARE(zkhost::testing::calls(QStringLiteral("SetPrefItemEdited")), QStringList());
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkPathAccessList::addPath")), QStringList());
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkDbDatabase::setProjectName")), QStringList());
    // The projects are the exception: they are stored on each OK, changed or not, and here with an
    // empty argument because there are none. A check for an entirely empty log would therefore
    // fail.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("storeProjectNames")), QStringList("storeProjectNames()"));
}

void TestApplicationTab::cancelWritesNothing()
{
    Page page;
    // The removal gives Cancel a real change to throw away; without it the unchanged path at the
    // end would be no evidence.
    page.click(page.heading("Support File Search Path")->child(0));
    page.remove->click();
    zkhost::testing::clearCalls();
    page.driver.press(QDialogButtonBox::Cancel);
    QVERIFY(zkhost::testing::calls(QStringLiteral("asetenv")).isEmpty());
    QCOMPARE(supportDir(), QStringLiteral("/usr/share/zentrik/Support;/usr/share/zentrik/Fonts"));
}

void TestApplicationTab::emptiedColorBookFallsBackToTheDefaultFolder()
{
    Page page;
    QTreeWidgetItem* books = page.heading("Color Book Locations");
    QCOMPARE(page.childTexts(books), QStringList("/usr/share/zentrik/Support/Color"));
    page.click(books->child(0));
    page.remove->click();
    QCOMPARE(page.childTexts(books), QStringList(emptyText()));
    // Must exist before OK is pressed, because the message box appears during that call and would
    // otherwise wait for an answer. It also records the texts it saw.
    MessageBoxAnswers answers;
    page.ok();
    QCOMPARE(answers.texts, QStringList(QStringLiteral("No color book directory is specified.\n"
                                                       "The default color book directory will be used.")));
    // The default folder is the one that was set: no change to tell the host of.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("SetPrefItemEdited")), QStringList());
    // Although the host hears of no change, the location is still written, in two registry calls.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("RegSetValueExW")).filter(QStringLiteral("ColorBookLocation")).size(), 2);
}

// Sandboxed, the bundled colour books stay hidden in the tree but not from the host.
void TestApplicationTab::colorBookChangeTellsTheHostTheStoredFolders()
{
    // Sandbox and bundle path have to be in place before the page is built, as they decide which
    // entries are replaced by the internal placeholder.
    zkhost::testing::setSandboxed(true);
    zkplatform::testing::setMainBundlePath(QStringLiteral("/usr/share/zentrik"));
    Page page;
    QTreeWidgetItem* books = page.heading("Color Book Locations");
    QCOMPARE(page.childTexts(books), QStringList(internalPathText()));
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/books"));
    page.click(books->child(0));
    page.add->click();
    // Unlike the placeholder of an empty list, the internal entry stays when a folder is added
    // from it, and the new folder goes after it.
    QCOMPARE(page.childTexts(books), QStringList({internalPathText(), "/books"}));
    page.ok();
    // The host receives the real folder behind the internal entry, followed by the added one. The
    // text shown in the tree must not reach it.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("SetPrefDynamicColorBookPath")),
             QStringList("SetPrefDynamicColorBookPath(/usr/share/zentrik/Support/Color;/books)"));
}

void TestApplicationTab::emptiedPdfImageLocationIsStoredAsDot()
{
    setString(L"PDFIMPORTIMAGEPATH", QStringLiteral("/pdf"));
    Page page;
    QTreeWidgetItem* pdf = page.heading("PDF Import Image Location");
    page.click(pdf->child(0));
    page.remove->click();
    QCOMPARE(page.childTexts(pdf), QStringList(emptyText()));
    page.ok();
    // An emptied image location is written as "." and not as an empty string, which is how an
    // emptied list of trusted locations is stored.
    QCOMPARE(getString(L"PDFIMPORTIMAGEPATH"), QStringLiteral("."));
}

void TestApplicationTab::addOnSupportPathBrowsesForANewEntry_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("written");
    QTest::newRow("cancelled: list unchanged") << false << "/usr/share/zentrik/Support;/usr/share/zentrik/Fonts";
    QTest::newRow("accepted: appended") << true << "/usr/share/zentrik/Support;/usr/share/zentrik/Fonts;/new";
}

void TestApplicationTab::addOnSupportPathBrowsesForANewEntry()
{
    QFETCH(bool, accepted);
    QFETCH(QString, written);
    Page page;
    QTreeWidgetItem* support = page.heading("Support File Search Path");
    // Both rows queue the same folder; the accepted flag alone decides whether it is used, so the
    // cancelled row shows that a folder offered by a cancelled panel is ignored.
    zkplatform::testing::answerOpenPanel(accepted, QStringLiteral("/new"));
    page.click(support);
    page.add->click();
    const auto requests = zkplatform::testing::openPanelRequests();
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests[0].folders);
    QCOMPARE(page.childTexts(support).join(QLatin1Char(';')), written);
    zkhost::testing::clearCalls();
    page.ok();
    QCOMPARE(supportDir(), written);
    // Just the folder that was added is announced. The two support folders that were already there
    // cause no call, and a cancelled panel causes none at all.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkPathAccessList::addPath")),
             accepted ? QStringList("ZkPathAccessList::addPath(/new, 2)") : QStringList());
}

void TestApplicationTab::addOnAPlaceholderReplacesIt()
{
    Page page;
    QTreeWidgetItem* trusted = page.heading("Trusted Locations");
    QCOMPARE(page.childTexts(trusted), QStringList(emptyText()));
    int icon = 0;
    icon = trusted->child(0)->data(0, Qt::UserRole).toList().value(1).toInt();
    // The placeholder has its own square, 18, which sets it apart from a folder entry.
    QCOMPARE(icon, 18);
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/trusted"));
    page.click(trusted->child(0));
    page.add->click();
    QCOMPARE(page.childTexts(trusted), QStringList("/trusted"));
    // The new entry can be taken out again.
    page.click(trusted->child(0));
    // The placeholder's flags must not be carried over to the folder that took its place, or the
    // new entry would stay locked against removal.
    QVERIFY(page.remove->isEnabled());
    page.ok();
    QCOMPARE(getString(L"TRUSTEDPATHS"), QStringLiteral("/trusted"));
}

void TestApplicationTab::removingTheLastTrustedLocationLeavesAPlaceholder()
{
    setString(L"TRUSTEDPATHS", QStringLiteral("/only"));
    Page page;
    QTreeWidgetItem* trusted = page.heading("Trusted Locations");
    page.click(trusted->child(0));
    page.remove->click();
    QCOMPARE(page.childTexts(trusted), QStringList(emptyText()));
    // Text and icon both go back to the placeholder form, the same that a list without stored
    // folders shows at the start.
    QCOMPARE(trusted->child(0)->data(0, Qt::UserRole).toList().value(1).toInt(), 18);
    page.ok();
    // The variable ends up empty, so the placeholder's word is not written as a location.
    QCOMPARE(getString(L"TRUSTEDPATHS"), QString());
}

void TestApplicationTab::moveUpSwapsTheFirstTwoEntries()
{
    Page page;
    QTreeWidgetItem* support = page.heading("Support File Search Path");
    page.click(support->child(1));
    page.menuAction(QStringLiteral("&Move Item Up"))->trigger();
    QCOMPARE(page.childTexts(support), QStringList({"/usr/share/zentrik/Fonts", "/usr/share/zentrik/Support"}));
    // The moved entry keeps the selection, and being first now it cannot go further up. The
    // buttons have to follow the move although no other item was clicked.
    QVERIFY(!page.menuAction(QStringLiteral("&Move Item Up"))->isEnabled());
    page.ok();
    QCOMPARE(supportDir(), QStringLiteral("/usr/share/zentrik/Fonts;/usr/share/zentrik/Support"));
}

void TestApplicationTab::returnOnTheTreeDoesWhatADoubleClickDoes_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("browses");
    QTest::addColumn<bool>("expands");
    QTest::newRow("Return on a support folder browses") << "Support File Search Path" << QList<int>{1}
                                                         << int(Qt::Key_Return) << true << false;
    QTest::newRow("Enter on a support folder browses") << "Support File Search Path" << QList<int>{0}
                                                        << int(Qt::Key_Enter) << true << false;
    // The empty path stands for the heading itself, which opens instead of showing a panel.
    QTest::newRow("Return on a heading opens it") << "Support File Search Path" << QList<int>{} << int(Qt::Key_Return)
                                                  << false << true;
    QTest::newRow("Return on the command alias file does nothing")
        << "Command Aliases" << QList<int>{0} << int(Qt::Key_Return) << false << false;
}

// The dialog's default button never hears Return from the tree.
void TestApplicationTab::returnOnTheTreeDoesWhatADoubleClickDoes()
{
    QFETCH(QString, heading);
    QFETCH(QList<int>, path);
    QFETCH(int, key);
    QFETCH(bool, browses);
    QFETCH(bool, expands);
    Page page;
    QTreeWidgetItem* item = page.at(heading, path);
    QVERIFY(item);
    // Gives the tree the focus and opens the item's parents. The expansion state is read after it,
    // so that a change made by the click is not taken for one made by the key.
    page.click(item);
    const bool expanded = item->isExpanded();
    // Focus can arrive a little later, once the window becomes active, so this waits for it; a key
    // sent too early could go to another widget.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page.tree));
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/chosen"));
    zkhost::testing::clearCalls();
    // The Enter key of the number pad carries the keypad modifier, so the row for it sends what a
    // keyboard would send.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    // If Return reached the default button, the dialog would close. Visibility is checked as well
    // as the result because a rejected dialog also has the result 0, and the empty log shows that
    // nothing was stored.
    QVERIFY(page.driver.dialog().isVisible());
    QCOMPARE(page.driver.dialog().result(), 0);
    QVERIFY(zkhost::testing::calls().isEmpty());
    QCOMPARE(zkplatform::testing::openPanelRequests().size(), browses ? 1 : 0);
    // Works in both directions: the text must be the chosen folder if the row browses and must not
    // be if it does not.
    QCOMPARE(item->text(0) == QStringLiteral("/chosen"), browses);
    QCOMPARE(item->isExpanded(), expands ? !expanded : expanded);
}

void TestApplicationTab::folderPickerStartsAtTheListsFolderOrHome_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<bool>("add");  // else Change Path
    QTest::addColumn<QString>("start");  // "~": the home folder
    QTest::newRow("placeholder of an empty list: home") << "Trusted Locations" << QList<int>{0} << false << "~";
    QTest::newRow("placeholder of a project without folders: home")
        << "Project Files Search Path" << QList<int>{1, 0} << false << "~";
    // The project's second entry is a placeholder, which names no place to start from, so the
    // picker falls back to the first real folder beside it.
    QTest::newRow("placeholder beside a project's folder: that folder")
        << "Project Files Search Path" << QList<int>{0, 1} << false << "/site";
    QTest::newRow("new entry of a list: its first folder")
        << "Support File Search Path" << QList<int>{} << true << "/usr/share/zentrik/Support";
    QTest::newRow("a folder: that folder") << "Support File Search Path" << QList<int>{1} << false
                                           << "/usr/share/zentrik/Fonts";
}

void TestApplicationTab::folderPickerStartsAtTheListsFolderOrHome()
{
    QFETCH(QString, heading);
    QFETCH(QList<int>, path);
    QFETCH(bool, add);
    QFETCH(QString, start);
    // A fresh folder as home cannot be confused with a path from the lists, so a matching start
    // path proves that the home folder was used.
    QTemporaryDir home;
    zkplatform::testing::setHomeDirectory(home.path());
    // "Site" has one folder and one placeholder, reached by {0, 0} and {0, 1}. "Bare" has no
    // folders, so the page supplies its placeholder at {1, 0}.
    zkhost::testing::setProjects({project(L"Site", {L"/site", L"Empty"}), project(L"Bare", {})});
    Page page;
    QTreeWidgetItem* item = page.at(heading, path);
    QVERIFY(item);
    page.click(item);
    // Cancelled on purpose: the test is about the request, and the tree stays as it was.
    zkplatform::testing::answerOpenPanel(false);
    if (add)
        page.add->click();
    else
        page.menuAction(QStringLiteral("&Change Path"))->trigger();
    const auto requests = zkplatform::testing::openPanelRequests();
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests[0].folders);
    QCOMPARE(requests[0].startPath, start == QLatin1String("~") ? home.path() : start);
}

void TestApplicationTab::folderWithTheSeparatorStaysOutOfSearchPaths_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QString>("how");  // "add", "change" (Change Path) or "type" (in place)
    QTest::addColumn<bool>("refused");
    QTest::newRow("Add on the support path") << "Support File Search Path" << QList<int>{} << "add" << true;
    QTest::newRow("Change Path on a support folder") << "Support File Search Path" << QList<int>{0} << "change" << true;
    QTest::newRow("Add on a plot style folder") << "Plot Style Table Search Path" << QList<int>{0} << "add" << true;
    QTest::newRow("Change Path on the web files placeholder")
        << "Web File Search Path" << QList<int>{0} << "change" << true;
    QTest::newRow("Change Path on a project folder") << "Project Files Search Path" << QList<int>{0, 0} << "change"
                                                     << true;
    QTest::newRow("typed into an emptied trusted location") << "Trusted Locations" << QList<int>{0} << "type" << true;
    // This setting holds a single folder and is never split, so a ";" in the name does no harm and
    // is accepted.
    QTest::newRow("Change Path on the automatic save folder: one folder, no list")
        << "Automatic Save File Location" << QList<int>{0} << "change" << false;
}

// A folder name holding ";" would come back from the stored list as two folders.
void TestApplicationTab::folderWithTheSeparatorStaysOutOfSearchPaths()
{
    QFETCH(QString, heading);
    QFETCH(QList<int>, path);
    QFETCH(QString, how);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("x;y"));
    // The folder really exists, so the question about a missing path cannot come up and be counted
    // as the refusal, nor disturb the row that expects no message.
    QVERIFY(QDir().mkpath(folder));
    zkhost::testing::setProjects({project(L"Site", {L"/site"})});
    setString(L"TRUSTEDPATHS", QStringLiteral("/only"));
    Page page;
    QTreeWidgetItem* item = page.at(heading, path);
    QVERIFY(item);
    // For a row with an empty path the item is the top-level heading, and that is the list;
    // otherwise the list is the item's parent.
    QTreeWidgetItem* list = item->parent() ? item->parent() : item;
    const int entries = list->childCount();
    MessageBoxAnswers answers;
    QVERIFY(page.giveFolder(item, how, folder));
    if (refused) {
        // Waits for the message, since an in-place edit may be judged only after the Return key
        // has been handled.
        QTRY_COMPARE(answers.texts.size(), 1);
        const QString message = answers.texts[0];
        QVERIFY2(message.contains(folder) && message.contains("\";\"") && message.contains("search path"),
                 qPrintable(message));
        QVERIFY(!page.childTexts(list).contains(folder));
        // Together with the check before it, this shows that the refusal neither stored the name
        // nor left an extra entry behind.
        QCOMPARE(list->childCount(), entries);
    } else {
        QVERIFY(answers.texts.isEmpty());
        QCOMPARE(item->text(0), folder);
    }
    zkhost::testing::clearCalls();
    page.ok();
    // Searches every call made by OK, whatever its name, so a refused folder must not reach the
    // host by any route and the accepted one must.
    QCOMPARE(zkhost::testing::calls().join(QLatin1Char('\n')).contains(folder), !refused);
}

// The empty texture maps setting shows "<Internal>", and an empty list shows "Empty": neither
// is a folder to give or take access to.
void TestApplicationTab::pathAccessCacheHearsOnlyOfFolders()
{
    // The variable holds the placeholder's own word. The page has to recognise it as an empty list
    // and not as a folder of that name.
    setString(L"TRUSTEDPATHS", emptyText());
    Page page;
    zkhost::testing::clearCalls();
    page.ok();
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkPathAccessList::removePath")), QStringList());
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkPathAccessList::addPath")), QStringList());
}

void TestApplicationTab::folderWhoseNameIsNotTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("name");  // as the file system has it
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QString>("how");  // "add" or "change" (Change Path)
    QTest::addColumn<bool>("refused");
    // The byte 0xff never occurs in UTF-8, so decoding the name gives "f" followed by U+FFFD and
    // the original byte is lost.
    QTest::newRow("not UTF-8, Add on the trusted locations")
        << QByteArray("f\xff") << "Trusted Locations" << QList<int>{0} << "add" << true;
    QTest::newRow("not UTF-8, Change Path on the automatic save folder")
        << QByteArray("f\xff") << "Automatic Save File Location" << QList<int>{0} << "change" << true;
    // These three bytes are the proper UTF-8 form of U+FFFD. The decoded name ends just like the
    // one in the rows above, so the character alone is no reason to refuse: this name leads back
    // to its folder and must be accepted.
    QTest::newRow("U+FFFD itself, Add on the trusted locations")
        << QByteArray("f\xef\xbf\xbd") << "Trusted Locations" << QList<int>{0} << "add" << false;
}

// The panel gives a name it cannot decode with U+FFFD in place of the bytes; that name leads
// nowhere, so nothing is stored.
void TestApplicationTab::folderWhoseNameIsNotTextIsRefused()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, heading);
    QFETCH(QList<int>, path);
    QFETCH(QString, how);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    // The path is put together as bytes and made with mkdir(), because a QString cannot carry the
    // invalid byte through to the file system.
    const QByteArray bytes = QFile::encodeName(dir.path()) + '/' + name;
    QCOMPARE(::mkdir(bytes.constData(), 0700), 0);
    // Decoded as Qt does it for file names, which gives the text that a panel would hand to the
    // page.
    const QString folder = QFile::decodeName(bytes);
    setString(L"TRUSTEDPATHS", QStringLiteral("/only"));
    Page page;
    QTreeWidgetItem* item = page.at(heading, path);
    QVERIFY(item);
    QTreeWidgetItem* list = item->parent();
    const QStringList before = page.childTexts(list);
    MessageBoxAnswers answers;
    page.click(item);
    zkplatform::testing::answerOpenPanel(true, folder);
    if (how == QLatin1String("add"))
        page.add->click();
    else
        page.menuAction(QStringLiteral("&Change Path"))->trigger();
    // The panel is opened once and not again after the refusal, in contrast to the layout
    // template, where it returns until a file passes or the user cancels.
    QCOMPARE(zkplatform::testing::openPanelRequests().size(), 1);
    if (refused) {
        QTRY_COMPARE(answers.texts.size(), 1);
        QCOMPARE(answers.texts[0], QStringLiteral("The folder \"%1\" cannot be stored: its name is not valid UTF-8 text, "
                                                  "so the stored name would lead nowhere. Please rename the folder or "
                                                  "select a different one.")
                                       .arg(folder));
        QCOMPARE(page.childTexts(list), before);
    } else {
        QVERIFY(answers.texts.isEmpty());
        QVERIFY(page.childTexts(list).contains(folder));
    }
    zkhost::testing::clearCalls();
    page.ok();
    // The log has to stay free of the refused name also after OK, when the lists are written.
    QCOMPARE(zkhost::testing::calls().join(QLatin1Char('\n')).contains(folder), !refused);
}

void TestApplicationTab::messagesShowNamesAsPlainText_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("how");  // "add" (chosen in the panel) or "type" (in place)
    QTest::addColumn<QString>("shown");
    const QString separator = QStringLiteral(
        "The folder \"%1\" cannot be stored in a search path: \";\" separates the folders of a search path and "
        "cannot be part of a folder's name.");
    const QString missing = QStringLiteral("Path does not exist : %1\n\nAre you sure you want to use this value ?");
    // These rows name folders that the test does not create. With a ";" in the name the separator
    // message is expected, not the question about a missing path.
    QTest::newRow("markup with the separator") << "/tmp/<b>bold;x</b>" << "add" << separator.arg("/tmp/<b>bold;x</b>");
    QTest::newRow("a line break and markup with the separator")
        << "/tmp/<b>line</b>\ntwo;x" << "add" << separator.arg("/tmp/<b>line</b>\ntwo;x");
    QTest::newRow("a break tag, missing") << "/a<br>b" << "type" << missing.arg("/a<br>b");
    // "&lt" has no closing semicolon on purpose: a rich text reader may still turn it into "<", so
    // escaping that looks for complete entities only would be caught here.
    QTest::newRow("an ampersand and an entity, missing")
        << "/x & <b>y</b> &lt z" << "type" << missing.arg("/x & <b>y</b> &lt z");
    QTest::newRow("not UTF-8 and markup") << QStringLiteral("/tmp/<b>f\uFFFD</b>") << "add"
                                          << QStringLiteral("The folder \"/tmp/<b>f\uFFFD</b>\" cannot be stored: its "
                                                            "name is not valid UTF-8 text, so the stored name would "
                                                            "lead nowhere. Please rename the folder or select a "
                                                            "different one.");
}

void TestApplicationTab::messagesShowNamesAsPlainText()
{
    QFETCH(QString, folder);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    setString(L"TRUSTEDPATHS", QStringLiteral("/only"));
    Page page;
    QTreeWidgetItem* entry = page.heading("Trusted Locations")->child(0);
    QStringList seen;
    // Registered before the folder is given, because the message box blocks until it is answered.
    // The handler records what the box shows and then closes it.
    whenModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // QMessageBox gives its text label this object name. The label is read together with its
        // text format, since the same string can look different: as rich text "/a<br>b" would
        // break into two lines.
        const auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        // A modal window of another kind leaves a readable text in the list, so the comparison
        // fails with a hint instead of a null pointer being used.
        seen << (label ? shownText(label->text(), label->textFormat()) : QStringLiteral("<no message box>"));
        // Pressing any button ends the box; its first one is enough, as the answer does not matter
        // here. Without it the test would hang.
        if (box)
            box->buttons().value(0)->click();
    });
    QVERIFY(page.giveFolder(entry, how, folder));
    QTRY_COMPARE(seen.size(), 1);
    QCOMPARE(seen[0], shown);
}

void TestApplicationTab::toolTipsShowNamesAsPlainText_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("markup") << "/tmp/<b>bold</b>";
    QTest::newRow("a break tag") << "/a<br>b";
    QTest::newRow("an ampersand and an entity") << "/x & <b>y</b> &lt z";
    QTest::newRow("a line break") << "/<i>one</i>\ntwo";
    QTest::newRow("plain") << "/tmp/plain";
}

// A tooltip shows the whole value as it is.
void TestApplicationTab::toolTipsShowNamesAsPlainText()
{
    QFETCH(QString, folder);
    Page page;
    QTreeWidgetItem* entry = page.at(QStringLiteral("Automatic Save File Location"), {0});
    QVERIFY(entry);
    page.click(entry);
    zkplatform::testing::answerOpenPanel(true, folder);
    page.menuAction(QStringLiteral("&Change Path"))->trigger();
    // The item itself has to hold the raw name, because its text is the value. Escaping belongs in
    // the tooltip alone.
    QCOMPARE(entry->text(0), folder);
    // A tooltip guesses whether its string is rich text, hence AutoText. The stored tooltip may
    // differ from the folder, for instance by being escaped; what counts is that it reads the same
    // when shown.
    QCOMPARE(shownText(entry->toolTip(0), Qt::AutoText), folder);
}

void TestApplicationTab::missingPathQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("kept");
    // The text before is the empty one set by the test itself, not "/only", so No leads back to an
    // empty entry.
    QTest::newRow("No restores the text before") << "No" << "";
    QTest::newRow("Yes keeps the typed text") << "Yes" << "/no/such/folder";
}

void TestApplicationTab::missingPathQuestion()
{
    QFETCH(QString, answer);
    QFETCH(QString, kept);
    setString(L"TRUSTEDPATHS", QStringLiteral("/only"));
    Page page;
    QTreeWidgetItem* entry = page.heading("Trusted Locations")->child(0);
    // An entry left empty is edited in place by Add; the fixture empties one directly.
    entry->setText(0, QString());
    page.click(entry);
    page.add->click();
    auto* editor = page.tree->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("/no/such/folder"));
    // Prepared before Return, which ends the editing and brings up the question. The argument
    // names the button to press.
    MessageBoxAnswers answers(answer);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(answers.texts.size(), 1);
    QCOMPARE(answers.texts[0], QStringLiteral("Path does not exist : /no/such/folder\n\nAre you sure you want to use this value ?"));
    QCOMPARE(entry->text(0), kept);
}

void TestApplicationTab::layoutTemplateMustHoldAnInitializedLayout()
{
    Page page;
    QTreeWidgetItem* value = page.heading("Default Template for Layout Creation and Page Setups Overrides")->child(0);
    // Four answers for one double-click: the panel comes back after each refusal. The first three
    // files are refused and the fourth passes, which makes three messages and four requests.
    for (const char* name : {"layout_viewport_only.dwt", "model_only.dwt", "not_a_drawing.dwt", "layout_line.dwt"})
        zkplatform::testing::answerOpenPanel(true, fixture(name));
    MessageBoxAnswers answers;
    page.doubleClick(value);
    QCOMPARE(answers.texts.size(), 3);
    QCOMPARE(answers.texts[0], QStringLiteral("The selected file does not contain any initialized layouts. "
                                              "Please select a different file."));
    QCOMPARE(value->text(0), fixture("layout_line.dwt"));
    const auto requests = zkplatform::testing::openPanelRequests();
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests[0].fileTypes, QStringList("dwt"));
    page.ok();
    // The template is passed on when OK is pressed, once and with the accepted file.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("CZkAppDefaults::SetAltPageSetUpsTemplate")),
             QStringList(QStringLiteral("CZkAppDefaults::SetAltPageSetUpsTemplate(%1)").arg(fixture("layout_line.dwt"))));
}

void TestApplicationTab::templateCheckFailingByExceptionRefusesTheFile()
{
    Page page;
    QTreeWidgetItem* value = page.heading("Default Template for Layout Creation and Page Setups Overrides")->child(0);
    // The same fixture is accepted in the test above, so a refusal here can come only from the
    // exception.
    zkhost::testing::setDrawingReadsThrow(true);
    zkplatform::testing::answerOpenPanel(true, fixture("layout_line.dwt"));
    // After the refusal the panel opens again; this cancels it and ends the loop, leaving the
    // value as empty as it was.
    zkplatform::testing::answerOpenPanel(false);
    MessageBoxAnswers answers;
    page.doubleClick(value);
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(value->text(0), QString());
}

void TestApplicationTab::fontSelectionWritesTheVariableAtOnce()
{
    Page page;
    QTreeWidgetItem* font = page.heading("Alternate Font File")->child(0);
    QCOMPARE(font->text(0), QStringLiteral("simplex.shx"));
    // The cancelled dialog comes first and must leave the name alone, which the log confirms: both
    // dialogs were opened on simplex.shx.
    zkhost::testing::answerFontDialog(false);
    page.doubleClick(font);
    QCOMPARE(font->text(0), QStringLiteral("simplex.shx"));
    zkhost::testing::answerFontDialog(true, QStringLiteral("DejaVu Sans"));
    page.doubleClick(font);
    QCOMPARE(font->text(0), QStringLiteral("DejaVu Sans"));
    // Read without pressing OK, because the font is written as soon as it is chosen. Cancelling
    // the dialog afterwards would be too late to stop it.
    QCOMPARE(getString(L"FONTALT"), QStringLiteral("DejaVu Sans"));
    QCOMPARE(zkhost::testing::calls(QStringLiteral("ZkApHostDialogFontSelect::showDialog")),
             QStringList({"ZkApHostDialogFontSelect::showDialog(simplex.shx)",
                          "ZkApHostDialogFontSelect::showDialog(simplex.shx)"}));
}

void TestApplicationTab::fontRefusedByTheHostKeepsTheOldName()
{
    Page page;
    QTreeWidgetItem* font = page.heading("Alternate Font File")->child(0);
    // Makes the host refuse the variable. The log must show the attempt, while the tree keeps the
    // old name so that it does not display a font the host did not take.
    zkhost::testing::setAnswer(QStringLiteral("zkedSetVar"), RTERROR);
    zkhost::testing::answerFontDialog(true, QStringLiteral("DejaVu Sans"));
    page.doubleClick(font);
    QCOMPARE(zkhost::testing::calls(QStringLiteral("zkedSetVar")), QStringList("zkedSetVar(fontalt, \"DejaVu Sans\")"));
    QCOMPARE(font->text(0), QStringLiteral("simplex.shx"));
}

void TestApplicationTab::chosenValueIsAlsoTheTooltip_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("folder") << "Support File Search Path" << "/chosen";
    QTest::newRow("file") << "Font Mapping File" << "/chosen.fmp";
    // Uses a real fixture because this value is checked for an initialized layout before it is
    // accepted; an invented path would be refused.
    QTest::newRow("layout template") << "Default Template for Layout Creation and Page Setups Overrides"
                                     << fixture("layout_line.dwt");
    QTest::newRow("font") << "Alternate Font File" << "DejaVu Sans";
}

void TestApplicationTab::chosenValueIsAlsoTheTooltip()
{
    QFETCH(QString, heading);
    QFETCH(QString, chosen);
    // Both kinds of answer are prepared, since the row's heading decides whether a panel or the
    // font dialog opens.
    zkplatform::testing::answerOpenPanel(true, chosen);
    zkhost::testing::answerFontDialog(true, chosen);
    Page page;
    QTreeWidgetItem* value = page.item(heading)->child(0);
    page.doubleClick(value);
    QCOMPARE(value->text(0), chosen);
    QCOMPARE(value->toolTip(0), chosen);
}

void TestApplicationTab::noProjectsGiveProject1()
{
    Page page;
    QTreeWidgetItem* projects = page.heading("Project Files Search Path");
    QCOMPARE(page.childTexts(projects), QStringList(emptyText()));
    page.click(projects);
    // Add under this heading makes a project and not a folder. The new project starts with a
    // placeholder of its own, which the double-click below fills.
    page.add->click();
    QCOMPARE(page.childTexts(projects), QStringList("Project1"));
    QCOMPARE(page.childTexts(projects->child(0)), QStringList(emptyText()));
    // The folder placeholder takes the chosen folder.
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/p1"));
    page.doubleClick(projects->child(0)->child(0));
    QCOMPARE(page.childTexts(projects->child(0)), QStringList("/p1"));
    page.ok();
    // The log shows a project as its name and its folders, separated by "|". The placeholder that
    // was replaced has left no trace.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("storeProjectNames")),
             QStringList("storeProjectNames(Project1|/p1)"));
}

void TestApplicationTab::noProjectsPlaceholderTakesNoFolder_data()
{
    QTest::addColumn<bool>("removeLast");
    QTest::newRow("no stored projects") << false;
    QTest::newRow("last project removed") << true;
}

// A folder outside any project would be shown but never stored.
void TestApplicationTab::noProjectsPlaceholderTakesNoFolder()
{
    QFETCH(bool, removeLast);
    if (removeLast)
        zkhost::testing::setProjects({project(L"Only", {L"/o"})});
    Page page;
    QTreeWidgetItem* projects = page.heading("Project Files Search Path");
    if (removeLast) {
        page.click(projects->child(0));
        page.remove->click();
    }
    // Selects the placeholder in both rows, whether it was there from the start or appeared when
    // the last project was removed, and both must behave the same.
    page.click(projects->child(0));
    QCOMPARE(page.childTexts(projects), QStringList(emptyText()));
    QVERIFY(!page.menuAction(QStringLiteral("&Change Path"))->isEnabled());
    // Add stays on because it creates a project, which is the way to get a place for folders.
    QVERIFY(page.add->isEnabled());
    // An answer is waiting although no panel should open: if one did, "/p1" would turn up in the
    // tree and not go unnoticed.
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/p1"));
    page.doubleClick(projects->child(0));
    QCOMPARE(page.childTexts(projects), QStringList(emptyText()));
    QVERIFY(zkplatform::testing::openPanelRequests().isEmpty());
}

void TestApplicationTab::newProjectNameIsUniqueIgnoringCase()
{
    zkhost::testing::setProjects({project(L"Project1", {L"/a"}), project(L"project2", {L"/b"})});
    Page page;
    QTreeWidgetItem* projects = page.heading("Project Files Search Path");
    // Starts from a folder inside a project; Add still puts a new project under the heading and
    // adds no folder here.
    page.click(projects->child(1)->child(0));
    page.add->click();
    // "Project1" is taken, and "Project2" counts as taken because "project2" differs in case
    // alone, so 3 is the first free number.
    QCOMPARE(page.childTexts(projects), QStringList({"Project1", "project2", "Project3"}));
}

void TestApplicationTab::projectWithOnlyPlaceholdersIsDropped()
{
    zkhost::testing::setProjects({project(L"Kept", {L"/k"}), project(L"Gone", {L"/g"})});
    Page page;
    QTreeWidgetItem* gone = page.item(QStringLiteral("Gone"));
    page.click(gone->child(0));
    page.remove->click();
    QCOMPARE(page.childTexts(gone), QStringList(emptyText()));
    // Passes if Remove is off or the placeholder is not selected; the state to rule out is a
    // selected placeholder that can be removed.
    QVERIFY(!page.remove->isEnabled() || !gone->child(0)->isSelected());
    page.ok();
    // Without a real folder the project is left out when storing, so the user loses its name on OK
    // as well.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("storeProjectNames")), QStringList("storeProjectNames(Kept|/k)"));
    QCOMPARE(zkhost::testing::projects().size(), size_t(1));
}

void TestApplicationTab::projectIsRenamedFromTheKeyboard()
{
    zkhost::testing::setProjects({project(L"Alpha", {L"/a"})});
    Page page;
    QTreeWidgetItem* alpha = page.item(QStringLiteral("Alpha"));
    QVERIFY(page.renameFromTheKeyboard(alpha, QStringLiteral("Haus Nord")));
    QTRY_COMPARE(alpha->text(0), QStringLiteral("Haus Nord"));
    // Return ended the editing and went no further; had it reached the default button, the dialog
    // would be closed.
    QVERIFY(page.driver.dialog().isVisible());
    page.ok();
    QCOMPARE(zkhost::testing::calls(QStringLiteral("storeProjectNames")),
             QStringList(QStringLiteral("storeProjectNames(Haus Nord|/a)")));
}

void TestApplicationTab::blankProjectNameIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("emptied") << "";
    QTest::newRow("blanks only") << "   ";
}

// A project without a name would not be loaded again, and its folders with it.
void TestApplicationTab::blankProjectNameIsRefused()
{
    QFETCH(QString, typed);
    zkhost::testing::setProjects({project(L"Alpha", {L"/a"})});
    Page page;
    QTreeWidgetItem* alpha = page.item(QStringLiteral("Alpha"));
    QLineEdit* editor = page.renameFromTheKeyboard(alpha, typed);
    QVERIFY(editor);
    // Waits until the editor is gone or hidden. The order of the two conditions matters: the view
    // may already have deleted the editor, so the pointer is used only while a line edit is still
    // found.
    QTRY_VERIFY(!page.tree->viewport()->findChild<QLineEdit*>() || !editor->isVisible());
    QCOMPARE(alpha->text(0), QStringLiteral("Alpha"));
    page.ok();
    // The folders are stored under the old name, so the refused edit costs nothing.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("storeProjectNames")),
             QStringList(QStringLiteral("storeProjectNames(Alpha|/a)")));
}

void TestApplicationTab::setAsCurrentWritesAtOnceAndOkSetsTheDrawing()
{
    zkhost::testing::setProjects({project(L"Alpha", {L"/a"}), project(L"Beta", {L"/b"})});
    // Written in lower case on purpose: "alpha" must mark the project "Alpha" as the current one.
    setString(L"PROJECTNAME", QStringLiteral("alpha"));
    Page page;
    // The current project shows the open folder, the others the closed one.
    QCOMPARE(page.item(QStringLiteral("Alpha"))->data(0, Qt::UserRole).toList().value(1).toInt(), 21);
    QCOMPARE(page.item(QStringLiteral("Beta"))->data(0, Qt::UserRole).toList().value(1).toInt(), 12);
    page.click(page.item(QStringLiteral("Beta")));
    QAction* setCurrent = page.menuAction(QStringLiteral("&Set as Current"));
    QVERIFY(setCurrent->isEnabled());
    setCurrent->trigger();
    // The variable changes with the menu action, but the drawing keeps its project name until OK,
    // as the next checks show. Cancel would therefore not take the variable back.
    QCOMPARE(getString(L"PROJECTNAME"), QStringLiteral("Beta"));
    QVERIFY(zkhost::testing::calls(QStringLiteral("ZkDbDatabase::setProjectName")).isEmpty());
    page.ok();
    QCOMPARE(QString::fromWCharArray(curDwg->projectName()), QStringLiteral("Beta"));
}

void TestApplicationTab::sandboxedPageHidesInternalPathsAndLocksThem()
{
    zkhost::testing::setSandboxed(true);
    zkplatform::testing::setMainBundlePath(QStringLiteral("/usr/share/zentrik"));
    Page page;
    QTreeWidgetItem* support = page.heading("Support File Search Path");
    // The two default folders both lie inside the bundle path, and they share a single internal
    // entry in the tree.
    QCOMPARE(page.childTexts(support), QStringList(internalPathText()));
    page.click(support->child(0));
    QVERIFY(page.add->isEnabled());
    QVERIFY(!page.remove->isEnabled());
    QVERIFY(!page.menuAction(QStringLiteral("&Change Path"))->isEnabled());
    QPushButton* secure = page.pushButton(QStringLiteral("Secure Path Manager"));
    QVERIFY(secure);
    zkhost::testing::clearCalls();
    secure->click();
    // The list holds every call since the log was cleared, so the button starts the dialog's
    // command and does nothing else.
    QCOMPARE(zkhost::testing::calls(), QStringList({"zkedCmdS(_SECUREPATHDIALOG)", "SECUREPATHDIALOG()"}));
    page.ok();
    // OK writes the two real folders although neither was visible. Writing what the tree shows
    // would destroy the support path.
    QCOMPARE(supportDir(), QStringLiteral("/usr/share/zentrik/Support;/usr/share/zentrik/Fonts"));
}

void TestApplicationTab::folderAddedBesideInternalPathsCanBeRemoved()
{
    zkhost::testing::setSandboxed(true);
    zkplatform::testing::setMainBundlePath(QStringLiteral("/usr/share/zentrik"));
    Page page;
    QTreeWidgetItem* support = page.heading("Support File Search Path");
    zkplatform::testing::answerOpenPanel(true, QStringLiteral("/mine"));
    page.click(support->child(0));
    page.add->click();
    QCOMPARE(page.childTexts(support), QStringList({internalPathText(), "/mine"}));
    page.click(support->child(1));
    // The lock belongs to the internal entry alone and must not spread to folders added beside it.
    QVERIFY(page.remove->isEnabled());
    page.remove->click();
    QCOMPARE(page.childTexts(support), QStringList(internalPathText()));
}

void TestApplicationTab::pushButtonsActOnTheHostAtOnce()
{
    Page page;
    // Outside the sandbox this button does not exist at all, rather than being switched off.
    QVERIFY(!page.pushButton(QStringLiteral("Secure Path Manager")));
    // Starts at 0 so that the 1 written by the button is a real change. The log is cleared
    // afterwards to leave just the effects of the two clicks.
    setShort(L"REFEDITSAVECONFIRM", 0);
    zkhost::testing::clearCalls();
    page.pushButton(QStringLiteral("Reset hidden messages"))->click();
    page.pushButton(QStringLiteral("Reset Application Options..."))->click();
    // In the order of the clicks and without OK: these buttons act immediately, and Cancel cannot
    // undo them.
    QCOMPARE(zkhost::testing::calls(), QStringList({"resetAllHiddenTaskDialogs()", "zkedSetVar(REFEDITSAVECONFIRM, 1)",
                                                    "resetZentrik()"}));
}

void TestApplicationTab::resetOptionsIsOffWithSeveralSessions()
{
    // Has to come before the page is built, which is when the button gets its state.
    zkhost::testing::setMultipleSessions(true);
    Page page;
    QVERIFY(!page.pushButton(QStringLiteral("Reset Application Options..."))->isEnabled());
}

void TestApplicationTab::tabVisitsEveryEnabledControlInReadingOrder_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<bool>("sandboxed");
    QTest::newRow("full edition") << false << false;
    QTest::newRow("QS edition") << true << false;
    QTest::newRow("sandboxed: with the Secure Path Manager") << false << true;
}

// The tree, the tool buttons left to right (Remove is off on the selected heading), then the
// push buttons.
void TestApplicationTab::tabVisitsEveryEnabledControlInReadingOrder()
{
    QFETCH(bool, qs);
    QFETCH(bool, sandboxed);
    zkhost::testing::setQS(qs);
    zkhost::testing::setSandboxed(sandboxed);
    Page page;
    // States the condition that the list below depends on: a disabled button is skipped by Tab, so
    // Remove is left out.
    QVERIFY(!page.remove->isEnabled());
    QList<QWidget*> controls{page.tree, page.add, page.action};
    if (sandboxed)
        controls << page.pushButton(QStringLiteral("Secure Path Manager"));
    controls << page.pushButton(QStringLiteral("Reset hidden messages"))
             << page.pushButton(QStringLiteral("Reset Application Options..."));
    // pushButton() returns null for a label it cannot find. Catching that here gives a clear
    // failure before the chain is walked with a null widget.
    QVERIFY(!controls.contains(nullptr));
    verifyFocusChain(page.driver, controls);
}

void TestApplicationTab::iconButtonsAreNamedForScreenReaders()
{
    Page page;
    QStringList names;
    for (QToolButton* button : {page.add, page.remove, page.action})
        names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    QCOMPARE(names, QStringList({"Add", "Remove", "Actions"}));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestApplicationTab)
#include "tst_applicationtab.moc"
