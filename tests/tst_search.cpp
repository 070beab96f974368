// The settings search under the page list, driven as a user types into it.
#include "zkdialogdriver.h"
#include "zktestutil.h"

#include <ZkPreferencePage.h>
#include <ZkPreferencesUi.h>
#include <ZkSearchWidgetBox.h>
#include <zkhosttesting.h>

#include <QAccessible>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace zktest;

namespace {

// These rows index the dialog's page list. They choose the page a DialogDriver opens on and are
// compared with currentRow(), so reordering the pages means changing them here.
constexpr int kGeneralRow = 0;
constexpr int kCursorRow = 1;
constexpr int kUnitsRow = 2;
constexpr int kApplicationRow = 4;
constexpr int kSettingsRow = 5;
constexpr int kFixtureRow = 6;  // a page the tests add after the dialog's six
// Well past the field's 300 ms wait, also under the sanitizers.
constexpr int kSearchTimeoutMs = 3000;
// The offscreen platform places windows inside a frame it only pretends to draw.
constexpr int kOffscreenFrame = 2;

// Looks through the application's top-level windows afresh on each call, since the list is built
// only when first needed. It also returns a list that exists but is hidden, and null when none was
// built. The cast leaves out other popup windows, such as menus.
QTreeWidget* popup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::Popup)
            if (auto* list = qobject_cast<QTreeWidget*>(window))
                return list;
    return nullptr;
}

bool popupShown()
{
    // A list that was never built and one that is merely hidden both count as not shown. Tests
    // that need to tell these apart ask popup() directly.
    const QTreeWidget* list = popup();
    return list && list->isVisible();
}

QStringList popupTexts()
{
    // Reads the first column only and gives an empty list when no popup exists. A hidden list
    // still yields its old entries, so callers first wait for popupShown().
    QStringList texts;
    const QTreeWidget* list = popup();
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

// A page with as many labels as asked and a small tree, for hit counts and tree entries
// that the dialog's own pages do not give.
struct FixturePage {
    // The struct owns nothing. The tree is a child of the page and the entries belong to the tree,
    // so all four pointers are good only as long as the page lives.
    ZkPreferencePage* page;
    QTreeWidget* tree;
    QTreeWidgetItem* deepEntry;
    QTreeWidgetItem* otherEntry;
};

// Every text put on the page contains "Fixture", so a search for that word finds the labels plus
// four tree entries: with 6 labels, 10 hits. The labels come before the tree, which makes "Fixture
// other entry" the last text on the page.
FixturePage addFixturePage(ZkPreferencesDlg& dialog, int labels)
{
    auto* page = new ZkPreferencePage(QStringLiteral("Fixture"), nullptr);
    auto* layout = new QVBoxLayout(page);
    for (int i = 1; i <= labels; ++i)
        layout->addWidget(new ZkxUiLabel(QStringLiteral("Fixture label %1").arg(i), page));
    auto* tree = new ZkxUiTreeWidget(page);
    layout->addWidget(tree);
    auto* top = new QTreeWidgetItem(tree, {QStringLiteral("Fixture folders")});
    auto* middle = new QTreeWidgetItem(top, {QStringLiteral("Fixture fonts")});
    auto* deep = new QTreeWidgetItem(middle, {QStringLiteral("Fixture deep entry")});
    auto* other = new QTreeWidgetItem(tree, {QStringLiteral("Fixture other entry")});
    // Selected from the start, so that a test choosing the deep entry can see that the earlier
    // selection is dropped. The two levels above the deep entry stay collapsed for a similar
    // check.
    other->setSelected(true);
    dialog.addPage(page);
    return {page, tree, deep, other};
}

// Takes the first QListWidget found below the dialog to be the page list. Another QListWidget
// found earlier would silently change what the row checks compare.
int currentRow(ZkPreferencesDlg& dialog) { return dialog.findChild<QListWidget*>()->currentRow(); }

// The application's palette while it lives.
struct ApplicationPalette {
    explicit ApplicationPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~ApplicationPalette() { QApplication::setPalette(previous); }
    // The initializer runs before the constructor's body, so this holds the palette from before
    // the change. Moving the assignment into the body after setPalette() would save the new
    // palette and restore nothing.
    const QPalette previous = QApplication::palette();
};

// Light text on dark ground, as a dark colour scheme sets it.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(240, 240, 240));
    dark.setColor(QPalette::PlaceholderText, QColor(240, 240, 240, 128));  // the text, half seen
    return dark;
}

// The darkest pixel inside the field's border and rounded ends, where only the text is drawn;
// grey when that is the darkest the text gets.
QColor darkestInside(const QImage& field, int cornerRadius)
{
    // White is the starting value, so an area without any text comes back as white and fails the
    // callers' upper limits on lightness. The comparison is strict, so the first of several
    // equally dark pixels is kept.
    QColor darkest = Qt::white;
    for (int y = 2; y < field.height() - 2; ++y)
        for (int x = cornerRadius; x < field.width() - cornerRadius; ++x)
            if (const QColor pixel = field.pixelColor(x, y); pixel.lightness() < darkest.lightness())
                darkest = pixel;
    return darkest;
}

} // namespace

// The search tests share one path: open a dialog on a known page, type into the field, wait for
// the popup, check its entries and the page shown, then close it with Escape before the driver
// goes out of scope. A failed check returns from the test at once and skips that Escape. Every
// test and data row builds its own dialog, so none depends on the order of the others.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The host's test state and g_currentPage outlive a
    // single dialog, so without the reset one test's leftovers would reach the next.
    void init()
    {
        zkhost::testing::reset();
        g_currentPage = 0;
    }
    // An open popup takes the mouse and keyboard of the whole application, so the next test must
    // not start until it is gone. The retry leaves time for a popup that closes late.
    void cleanup() { QTRY_VERIFY(!QApplication::activePopupWidget()); }

    void fieldHasRoundCorners();
    void fieldReadsUnderAnyPalette_data();
    void fieldReadsUnderAnyPalette();
    void typedTextListsItsHitsAndShowsThePage_data();
    void typedTextListsItsHitsAndShowsThePage();
    void caseDoesNotMatter();
    void popupIsAtMostTenRowsHigh_data();
    void popupIsAtMostTenRowsHigh();
    void popupOpensUnderTheFieldAlsoAtTheScreenBottom();
    void emptiedFieldListsEverySearchableText();
    void typingInThePopupSearchesAgain();
    void movingThroughTheListShowsEachPage();
    void choosingAControlFocusesIt_data();
    void choosingAControlFocusesIt();
    void choosingATreeEntrySelectsOnlyIt();
    void choosingAnApplicationTreeEntryWithReturn();
    void hitsAreReadFromANamedListWhileTheFieldKeepsTheFocus();
    void noListIsBuiltBeforeTheFirstSearch();
    void escapeClosesOnlyThePopup();
    void returnInTheFieldCancelsAndKeepsTheDialog();
    void textSetByCodeDoesNotSearch();

private:
    ZkSearchWidgetBox* field(DialogDriver& driver) { return driver.dialog().findChild<ZkSearchWidgetBox*>(); }

    // The wait after the user's last edit; the field searches when it times out.
    QTimer* searchWait(DialogDriver& driver)
    {
        // The timer is reached through the object tree, as a child of the completion object, which
        // is a child of the field. The result is null if the field has no such object.
        auto* completion = field(driver)->findChild<ZkWidgetCompletion*>();
        return completion ? completion->findChild<QTimer*>() : nullptr;
    }

    // Clicks into the field and types, as the user does.
    void typeIntoField(DialogDriver& driver, const QString& text)
    {
        // Real key events count as user edits and start the wait, which setText() does not. The
        // text goes in at the cursor, so callers start with an empty field.
        ZkSearchWidgetBox* box = field(driver);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
    }

    // While the popup is open the keyboard goes to it.
    void keyIntoPopup(Qt::Key key) { QTest::keyClick(popup(), key); }
};

// The style sheet drops a corner radius that does not fit the field's height.
void TestSearch::fieldHasRoundCorners()
{
    DialogDriver driver(kGeneralRow);
    ZkSearchWidgetBox* box = field(driver);
    const QImage image = box->grab().toImage();
    // The middle of the top row is certain to lie on the border. With round ends the border curves
    // away from the corners, so a corner pixel of the same colour would mean that the radius was
    // dropped and the field drawn square.
    const QColor border = image.pixelColor(image.width() / 2, 0);
    QCOMPARE(border, QColor(QStringLiteral("gray")));  // the style sheet's gray, not Qt::gray
    QVERIFY(image.pixelColor(0, 0) != border);
    QVERIFY(image.pixelColor(image.width() - 1, image.height() - 1) != border);
}

void TestSearch::fieldReadsUnderAnyPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
}

// The style sheet's white ground stays; the placeholder is grey on it and typed text dark.
void TestSearch::fieldReadsUnderAnyPalette()
{
    QFETCH(QPalette, palette);
    // Declared before the driver so that it is destroyed after it: the dialog is built, drawn and
    // torn down under the same palette.
    const ApplicationPalette applied(palette);
    DialogDriver driver(kGeneralRow);
    ZkSearchWidgetBox* box = field(driver);
    QVERIFY(!box->hasFocus());  // no cursor among the text
    // Half the height is the largest radius the ends can have, so skipping that much on either
    // side keeps the border's curve out of the darkness measurement.
    const int radius = box->height() / 2;
    const QImage placeholder = box->grab().toImage();
    QCOMPARE(placeholder.pixelColor(placeholder.width() / 2, 2), QColor(Qt::white));
    const QColor grey = darkestInside(placeholder, radius);
    // The range catches a placeholder taken from the palette. The dark palette's text has a
    // lightness of 240, and drawn on white it can get no darker than that, far above 180. Text
    // drawn as dark as typed text would fall below 80.
    QVERIFY2(grey.lightness() > 80 && grey.lightness() < 180, qPrintable(grey.name()));
    QVERIFY2(qAbs(grey.red() - grey.blue()) < 16, qPrintable(grey.name()));
    box->setText(QStringLiteral("Grips"));
    const QColor text = darkestInside(box->grab().toImage(), radius);
    QVERIFY2(text.lightness() < 40, qPrintable(text.name()));
}

void TestSearch::typedTextListsItsHitsAndShowsThePage_data()
{
    // An empty list of hits means that no popup may open and that the dialog must stay on the
    // General page it started with.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("hits");
    QTest::addColumn<int>("pageRow");

    const QStringList fieldsHit = {"Display background of fields"};
    QTest::newRow("lasso") << "lasso" << QStringList{"Allow press and drag for Lasso"} << kCursorRow;
    QTest::newRow("check box") << "polar" << QStringList{"Display polar tracking vector"} << kUnitsRow;
    QTest::newRow("push button") << "scales list" << QStringList{"Default Scales List..."} << kUnitsRow;
    QTest::newRow("lower case") << "background of" << fieldsHit << kUnitsRow;
    QTest::newRow("upper case") << "BACKGROUND OF" << fieldsHit << kUnitsRow;
    QTest::newRow("mixed case") << "bAcKgRoUnD oF" << fieldsHit << kUnitsRow;
    QTest::newRow("label") << "circle smoothness" << QStringList{"Arc & circle smoothness:"} << kSettingsRow;
    // Shown as it is, though Qt holds it as "Arc && circle" for the label's buddy.
    QTest::newRow("label with an ampersand") << "arc & circle" << QStringList{"Arc & circle smoothness:"}
                                             << kSettingsRow;
    QTest::newRow("two hits, in widget order")
        << "tracking vector" << QStringList{"Display polar tracking vector", "Display full-screen tracking vector"}
        << kUnitsRow;
    // From here on the texts must not be found. The first five rows type texts of widget kinds
    // that the search leaves out, the last one a text that is nowhere.
    QTest::newRow("group box title") << "Insertion Scale" << QStringList{} << kGeneralRow;
    QTest::newRow("combo box entry") << "Millimeters" << QStringList{} << kGeneralRow;
    QTest::newRow("plain label") << "when units are set" << QStringList{} << kGeneralRow;
    QTest::newRow("page list") << "Document Settings" << QStringList{} << kGeneralRow;
    QTest::newRow("dialog button") << "Cancel" << QStringList{} << kGeneralRow;
    QTest::newRow("no such text") << "qqqq" << QStringList{} << kGeneralRow;
}

void TestSearch::typedTextListsItsHitsAndShowsThePage()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, hits);
    QFETCH(int, pageRow);
    DialogDriver driver(kGeneralRow);
    QTimer* wait = searchWait(driver);
    QVERIFY(wait);
    // The spy has to exist before the typing, or it could miss the timeout. Qt calls slots in the
    // order they were connected, and the field's own connection was made when the dialog was
    // built, so it comes first.
    QSignalSpy waitOver(wait, &QTimer::timeout);
    typeIntoField(driver, typed);
    QVERIFY(!popupShown());  // nothing before the wait is over
    if (hits.isEmpty()) {
        // The search runs as the wait times out, before the spy hears of it.
        QVERIFY(waitOver.wait(kSearchTimeoutMs));
        QVERIFY(!popupShown());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
        QCOMPARE(popupTexts(), hits);
        // The first hit is current as soon as the list opens, and the page shown follows the
        // current hit. That is why the row check at the end needs no further key.
        QCOMPARE(popup()->currentItem(), popup()->topLevelItem(0));
        // The tolerance adds up both directions: a frame of 2 pixels to the left and 2 at the top
        // gives a distance of 4, which is just allowed.
        const QPoint underField = field(driver)->mapToGlobal(QPoint(0, field(driver)->height()));
        QVERIFY2((popup()->pos() - underField).manhattanLength() <= 2 * kOffscreenFrame,
                 qPrintable(QStringLiteral("popup at %1,%2").arg(popup()->x()).arg(popup()->y())));
        keyIntoPopup(Qt::Key_Escape);
    }
    // Checked after Escape on purpose: closing the list must leave the dialog on the page that the
    // hit brought up.
    QCOMPARE(currentRow(driver.dialog()), pageRow);
}

void TestSearch::caseDoesNotMatter()
{
    // Each spelling gets a dialog of its own, so the second list cannot be left over from the
    // first search. The check for a known entry makes sure that the two equal lists hold real
    // hits.
    QStringList lists[2];
    const char* const typings[2] = {"GRIPS", "grips"};
    for (int i = 0; i < 2; ++i) {
        DialogDriver driver(kGeneralRow);
        typeIntoField(driver, typings[i]);
        QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
        lists[i] = popupTexts();
        keyIntoPopup(Qt::Key_Escape);
    }
    QVERIFY(lists[0].contains("Enable grips with Blocks"));
    QCOMPARE(lists[0], lists[1]);
}

void TestSearch::popupIsAtMostTenRowsHigh_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("rows");
    // Every label and the four tree entries are hits.
    QTest::newRow("fewer than ten hits") << 1 << 5;
    // Labels plus four tree entries give the hits: 6 + 4 = 10 just fills the list, while 16 + 4 =
    // 20 must still show 10 rows.
    QTest::newRow("exactly ten hits") << 6 << 10;
    QTest::newRow("more than ten hits") << 16 << 10;
}

void TestSearch::popupIsAtMostTenRowsHigh()
{
    QFETCH(int, labels);
    QFETCH(int, rows);
    DialogDriver driver(kGeneralRow);
    addFixturePage(driver.dialog(), labels);
    typeIntoField(driver, "fixture");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    QTreeWidget* list = popup();
    QCOMPARE(list->topLevelItemCount(), labels + 4);
    const int rowHeight = list->visualItemRect(list->topLevelItem(0)).height();
    QVERIFY(rowHeight > 0);
    // The height must be a whole number of rows plus 3 pixels, so a partly visible row would fail
    // here. The scroll bar then has a range only if there are more than ten hits.
    QCOMPARE(list->height(), rows * rowHeight + 3);
    QCOMPARE(list->verticalScrollBar()->maximum() > 0, labels + 4 > 10);
    keyIntoPopup(Qt::Key_Escape);
}

// The list hangs from the field's bottom-left corner wherever the dialog stands.
void TestSearch::popupOpensUnderTheFieldAlsoAtTheScreenBottom()
{
    DialogDriver driver(kGeneralRow);
    ZkSearchWidgetBox* box = field(driver);
    const QRect area = box->screen()->availableGeometry();
    const int fieldBottom = box->mapToGlobal(QPoint(0, box->height())).y();
    // Moves the dialog so that the field's bottom edge ends 5 pixels above the end of the usable
    // screen. With the area ending at 599 and the field at 400, the dialog moves down by 194 and
    // the field ends at 594. The popup no longer fits below it, so one that was flipped or pushed
    // upwards would be noticed.
    driver.dialog().move(driver.dialog().x(), driver.dialog().y() + area.bottom() - fieldBottom - 5);
    QTRY_VERIFY(box->mapToGlobal(QPoint(0, box->height())).y() > area.bottom() - 10);
    typeIntoField(driver, "tracking vector");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    const QPoint underField = box->mapToGlobal(QPoint(0, box->height()));
    QVERIFY2((popup()->pos() - underField).manhattanLength() <= 2 * kOffscreenFrame,
             qPrintable(QStringLiteral("popup at %1,%2, field corner %3,%4")
                            .arg(popup()->x()).arg(popup()->y()).arg(underField.x()).arg(underField.y())));
    keyIntoPopup(Qt::Key_Escape);
}

void TestSearch::emptiedFieldListsEverySearchableText()
{
    DialogDriver driver(kGeneralRow);
    addFixturePage(driver.dialog(), 1);
    // Rebuilds the expected list from the widgets themselves, page by page and in findChildren()
    // order, with tree entries parent before child. The popup is compared entry by entry, so its
    // order has to match as well as its texts.
    QStringList every;
    auto* stack = driver.dialog().findChild<QStackedWidget*>();
    for (int i = 0; i < stack->count(); ++i)
        for (QWidget* widget : stack->widget(i)->findChildren<QWidget*>()) {
            // Stays empty for widget kinds that the search leaves out and for trees, whose entries
            // go straight into the list.
            QString text;
            if (auto* label = qobject_cast<ZkxUiLabel*>(widget); label && !label->text().isEmpty())
                text = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);  // as shown
            else if (auto* box = qobject_cast<ZkxUiCheckBox*>(widget))
                text = box->text();
            else if (auto* button = qobject_cast<ZkxUiPushButton*>(widget))
                text = button->text();
            else if (auto* tree = qobject_cast<QTreeWidget*>(widget))
                for (QTreeWidgetItemIterator entry(tree); *entry; ++entry)
                    if (!(*entry)->text(0).isEmpty())
                        every << (*entry)->text(0);
            if (!text.isEmpty())
                every << text;
        }
    // Guards the collecting loop itself: a check box, a label whose ampersand is stored doubled,
    // and an entry two levels down in a collapsed tree must all have been picked up before the
    // comparison means anything.
    QVERIFY(every.contains("Display polar tracking vector"));
    QVERIFY(every.contains("Arc & circle smoothness:"));
    QVERIFY(every.contains("Fixture deep entry"));

    typeIntoField(driver, "polar");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    // Five Backspaces for the five letters of "polar". The first goes to the open popup, as a
    // user's would; that edit closes the list, so the rest go to the field. The cast gives both
    // branches of the conditional one type.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(popupShown() ? static_cast<QWidget*>(popup()) : field(driver), Qt::Key_Backspace);
    QCOMPARE(field(driver)->text(), QString());
    // The empty field waits like any other edit. Only after the wait does the list open again, now
    // with everything.
    QVERIFY(!popupShown());
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    QCOMPARE(popupTexts(), every);
    keyIntoPopup(Qt::Key_Escape);
}

void TestSearch::typingInThePopupSearchesAgain()
{
    DialogDriver driver(kGeneralRow);
    typeIntoField(driver, "display");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    QVERIFY(popupTexts().size() > 1);

    // A character typed into the open list must land in the field and close the list, because its
    // hits no longer belong to the text. The next letters can then go to the field directly, and
    // the new search runs for "display polar".
    QTest::keyClick(popup(), Qt::Key_Space);
    QCOMPARE(field(driver)->text(), QStringLiteral("display "));
    QVERIFY(!popupShown());
    QTest::keyClicks(field(driver), "polar");
    QVERIFY(!popupShown());
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    QCOMPARE(popupTexts(), QStringList{"Display polar tracking vector"});
    keyIntoPopup(Qt::Key_Escape);
}

void TestSearch::movingThroughTheListShowsEachPage()
{
    DialogDriver driver(kGeneralRow);
    addFixturePage(driver.dialog(), 1);
    typeIntoField(driver, "en");  // hits on several pages, the fixture's last
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    // The first hit's page is recorded instead of being named, so the test does not depend on
    // which page that is. It must differ from the fixture's page, or End would show no change.
    const int firstHitRow = currentRow(driver.dialog());
    QVERIFY(firstHitRow != kFixtureRow);
    keyIntoPopup(Qt::Key_End);
    QCOMPARE(popupTexts().last(), QStringLiteral("Fixture other entry"));
    QCOMPARE(currentRow(driver.dialog()), kFixtureRow);
    keyIntoPopup(Qt::Key_Home);
    QCOMPARE(currentRow(driver.dialog()), firstHitRow);
    QVERIFY(popupShown());
    keyIntoPopup(Qt::Key_Escape);
}

void TestSearch::choosingAControlFocusesIt_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("Return") << false;
    QTest::newRow("click") << true;
}

void TestSearch::choosingAControlFocusesIt()
{
    QFETCH(bool, click);
    DialogDriver driver(kGeneralRow);
    // A widget gets the keyboard focus only in an active window, so the tests that check
    // focusWidget() wait for activation first.
    QVERIFY(QTest::qWaitForWindowActive(&driver.dialog()));
    typeIntoField(driver, "tracking vector");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    QCOMPARE(popupTexts().size(), 2);
    // Moves to the second hit, so that choosing the entry which was current on opening would focus
    // the wrong check box.
    keyIntoPopup(Qt::Key_Down);
    QTreeWidget* list = popup();
    // visualItemRect() is in the viewport's coordinates, so the click has to go to the viewport
    // and not to the list itself.
    if (click)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(1)).center());
    else
        keyIntoPopup(Qt::Key_Return);
    QVERIFY(!popupShown());
    QCOMPARE(currentRow(driver.dialog()), kUnitsRow);
    QTRY_COMPARE(QApplication::focusWidget(), driver.checkBox("Display full-screen tracking vector"));
}

void TestSearch::choosingATreeEntrySelectsOnlyIt()
{
    DialogDriver driver(kGeneralRow);
    QVERIFY(QTest::qWaitForWindowActive(&driver.dialog()));
    FixturePage fixture = addFixturePage(driver.dialog(), 1);
    // The starting state matters: were the branch open already, the isExpanded() checks after
    // choosing the entry would prove nothing.
    QVERIFY(!fixture.deepEntry->parent()->isExpanded());
    typeIntoField(driver, "deep entry");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    QCOMPARE(popupTexts(), QStringList{"Fixture deep entry"});
    QCOMPARE(currentRow(driver.dialog()), kFixtureRow);
    keyIntoPopup(Qt::Key_Return);
    QVERIFY(!popupShown());
    QCOMPARE(fixture.tree->selectedItems(), QList<QTreeWidgetItem*>{fixture.deepEntry});
    QVERIFY(fixture.deepEntry->parent()->isExpanded());
    QVERIFY(fixture.deepEntry->parent()->parent()->isExpanded());
    // The keys go on in the tree, from the hit.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fixture.tree));
    // Repeated once the tree has the focus, since gaining it could move the current entry or
    // change the selection.
    QCOMPARE(fixture.tree->currentItem(), fixture.deepEntry);
    QCOMPARE(fixture.tree->selectedItems(), QList<QTreeWidgetItem*>{fixture.deepEntry});
}

void TestSearch::choosingAnApplicationTreeEntryWithReturn()
{
    DialogDriver driver(kGeneralRow);
    QVERIFY(QTest::qWaitForWindowActive(&driver.dialog()));
    typeIntoField(driver, "trusted loc");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    // value(0) gives an empty string for an empty list, so a missing hit fails the comparison
    // instead of reading out of range.
    QCOMPARE(popupTexts().value(0), QStringLiteral("Trusted Locations"));
    QCOMPARE(currentRow(driver.dialog()), kApplicationRow);
    keyIntoPopup(Qt::Key_Return);
    QVERIFY(!popupShown());
    auto* tree = driver.page()->findChild<QTreeWidget*>();
    QCOMPARE(tree->selectedItems().size(), 1);
    QCOMPARE(tree->selectedItems().constFirst()->text(0), QStringLiteral("Trusted Locations"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
    QCOMPARE(tree->currentItem(), tree->selectedItems().constFirst());
    // Down starts from the current entry. Reaching the next one, with only that one selected,
    // shows that the current entry and the selection were moved together.
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->selectedItems().size(), 1);
    QCOMPARE(tree->selectedItems().constFirst()->text(0), QStringLiteral("Project Files Search Path"));
}

// The entries as a screen reader reads them: the current one is the focused and selected
// entry of a list named for what it holds, listed by the dialog while it is open, and the
// keyboard focus stays in the field.
void TestSearch::hitsAreReadFromANamedListWhileTheFieldKeepsTheFocus()
{
    DialogDriver driver(kGeneralRow);
    QVERIFY(QTest::qWaitForWindowActive(&driver.dialog()));
    typeIntoField(driver, "tracking vector");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(popup());
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Search results"));
    // Asks for the cell anew on each call, so the focused and selected states are read after the
    // latest key.
    const auto entry = [list](int row) { return list->tableInterface()->cellAt(row, 0); };
    QCOMPARE(list->tableInterface()->rowCount(), 2);
    QCOMPARE(entry(0)->text(QAccessible::Name), QStringLiteral("Display polar tracking vector"));
    QCOMPARE(entry(1)->text(QAccessible::Name), QStringLiteral("Display full-screen tracking vector"));
    // The second column tells a screen reader which page the hit is on, while the item's own text
    // there stays empty, so the page name is not shown in the list.
    QCOMPARE(list->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Units & Guides"));
    QCOMPARE(popup()->topLevelItem(0)->text(1), QString());
    QVERIFY(entry(0)->state().focused && entry(0)->state().selected);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&driver.dialog());
    // The list is a window of its own, yet the dialog must report it as its last child while it is
    // open. Both directions are checked, since child() and indexOfChild() have to agree.
    QCOMPARE(dialog->child(dialog->childCount() - 1), list);
    QCOMPARE(dialog->indexOfChild(list), dialog->childCount() - 1);

    keyIntoPopup(Qt::Key_Down);
    QVERIFY(entry(1)->state().focused && entry(1)->state().selected);
    QVERIFY(!entry(0)->state().focused && !entry(0)->state().selected);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field(driver)));
    QVERIFY(popup()->hasFocus());  // through its focus proxy, the field: Qt then announces the entry
    // Counted while the list is open. After Escape the dialog must have exactly one child fewer,
    // and indexOfChild() must answer -1 for the list.
    const int withList = dialog->childCount();
    keyIntoPopup(Qt::Key_Escape);
    QCOMPARE(dialog->childCount(), withList - 1);
    QCOMPARE(dialog->indexOfChild(list), -1);
}

// Most dialogs close without a search; the list is a window of its own and costs its share.
void TestSearch::noListIsBuiltBeforeTheFirstSearch()
{
    DialogDriver driver(kGeneralRow);
    QVERIFY(QTest::qWaitForWindowExposed(&driver.dialog()));
    // Asks for popup() and not popupShown(), because a list that was built but kept hidden would
    // count as a failure too. The search through all top-level windows also means that lists of
    // earlier dialogs must be gone by now.
    QVERIFY(!popup());
    typeIntoField(driver, "polar");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    keyIntoPopup(Qt::Key_Escape);
}

void TestSearch::escapeClosesOnlyThePopup()
{
    DialogDriver driver(kGeneralRow);
    typeIntoField(driver, "polar");
    QTRY_VERIFY_WITH_TIMEOUT(popupShown(), kSearchTimeoutMs);
    keyIntoPopup(Qt::Key_Escape);
    QVERIFY(!popupShown());
    // Nothing is left to search again and open the popup.
    QVERIFY(!searchWait(driver)->isActive());
    QCoreApplication::processEvents();
    QVERIFY(!popupShown());
    QVERIFY(driver.dialog().isVisible());
    QCOMPARE(field(driver)->text(), QStringLiteral("polar"));
    QCOMPARE(zkhost::testing::calls(), QStringList());
}

// Return while the search is pending must neither search nor press the dialog's OK.
void TestSearch::returnInTheFieldCancelsAndKeepsTheDialog()
{
    DialogDriver driver(kUnitsRow);
    ZkxUiCheckBox* polar = driver.checkBox("Display polar tracking vector");
    QVERIFY(polar);
    // Leaves a changed setting on the page. Calls recorded up to here are then cleared, so the
    // empty list at the end speaks only for the typing and Return.
    polar->click();
    zkhost::testing::clearCalls();
    typeIntoField(driver, "polar");
    QVERIFY(searchWait(driver)->isActive());
    QTest::keyClick(field(driver), Qt::Key_Return);
    QVERIFY(!searchWait(driver)->isActive());
    QCoreApplication::processEvents();
    QVERIFY(!popupShown());
    QVERIFY(driver.dialog().isVisible());
    // Rejected is also the result of a dialog that has not been closed yet, so this check counts
    // only together with isVisible() above.
    QCOMPARE(driver.dialog().result(), int(QDialog::Rejected));
    QCOMPARE(zkhost::testing::calls(), QStringList());
}

void TestSearch::textSetByCodeDoesNotSearch()
{
    DialogDriver driver(kGeneralRow);
    field(driver)->setText("polar");
    // A timer that is not running is proof enough, without waiting for a popup that should never
    // come.
    QVERIFY(!searchWait(driver)->isActive());
    QCoreApplication::processEvents();
    QVERIFY(!popupShown());
    QCOMPARE(currentRow(driver.dialog()), kGeneralRow);
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
