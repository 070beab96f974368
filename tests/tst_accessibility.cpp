// What a screen reader finds on each page: a name for every control, and nothing on view on a
// hidden page. Read through QAccessible, as the platform's bridge reads it.
#include "zkdialogdriver.h"

#include <ZkPreferencesUi.h>
#include <ZkxTranslatorRegisterer.h>
#include <zkhosttesting.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

using namespace zktest;

namespace {

constexpr int kApplicationRow = 4;

// The dialog as a screen reader finds it: one starts listening once the dialog is up, as the
// platform's bridge tells Qt when a screen reader starts.
class HeardDialog : public DialogDriver {
public:
    explicit HeardDialog(int row) : DialogDriver(row) { QAccessible::setActive(true); }
    ~HeardDialog() { QAccessible::setActive(false); }
};

enum class Edition { Full, QS, Sandboxed };

} // namespace

Q_DECLARE_METATYPE(Edition)

namespace {

const char* const kPageNames[] = {"General", "Cursor & Selection", "Units & Guides",
                                  "Look & Feel", "Application", "Document Settings"};

// The texts the pages put after a control to give its unit; a name that is only one of them
// says nothing about the control.
const QStringList kUnits = {"minutes", "selected objects", "%", "px", "pt"};

void setEdition(Edition edition)
{
    zkhost::testing::setQS(edition == Edition::QS);
    zkhost::testing::setSandboxed(edition == Edition::Sandboxed);
}

// Every accessible object below `root`, depth first, parents before children.
void visit(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& action)
{
    if (!root)
        return;
    action(root);
    for (int i = 0; i < root->childCount(); ++i)
        visit(root->child(i), action);
}

QWidget* widgetOf(QAccessibleInterface* accessible)
{
    return accessible->object() && accessible->object()->isWidgetType() ? static_cast<QWidget*>(accessible->object())
                                                                         : nullptr;
}

// Linux screen readers take a combo box's name from the label it is labelled by: its own
// name there is always its current text.
QString heardName(QAccessibleInterface* accessible)
{
    if (qobject_cast<QComboBox*>(widgetOf(accessible))) {
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
            if (qobject_cast<QLabel*>(label->object()))
                return label->text(QAccessible::Name);
        return accessible->text(QAccessible::Value);
    }
    return accessible->text(QAccessible::Name);
}

// What the control holds; views answer their name for a value.
QString currentValue(QAccessibleInterface* accessible)
{
    if (QAccessibleValueInterface* value = accessible->valueInterface())
        return value->currentValue().toString();
    const QWidget* widget = widgetOf(accessible);
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget))
        return accessible->text(QAccessible::Value);
    return QString();
}

// The focusable controls of the page on view, without the drop-down lists of its combo boxes,
// which are windows of their own.
QList<QAccessibleInterface*> focusableControls(QWidget* page)
{
    QList<QAccessibleInterface*> controls;
    visit(QAccessible::queryAccessibleInterface(page), [&](QAccessibleInterface* accessible) {
        QWidget* widget = widgetOf(accessible);
        const QAccessible::State state = accessible->state();
        if (widget && state.focusable && !state.invisible && !qobject_cast<QComboBox*>(widget->parentWidget())
            && !(widget->parentWidget() && qobject_cast<QComboBox*>(widget->parentWidget()->parentWidget())))
            controls << accessible;
    });
    return controls;
}

QString describe(QAccessibleInterface* accessible)
{
    return QStringLiteral("%1 named \"%2\"").arg(QString::fromLatin1(widgetOf(accessible)->metaObject()->className()),
                                                 heardName(accessible));
}

// Everything below `root` that tells a screen reader it is showing or has the focus.
QStringList toldOnView(QAccessibleInterface* root)
{
    QStringList onView;
    visit(root, [&](QAccessibleInterface* accessible) {
        const QAccessible::State state = accessible->state();
        if (!state.invisible || state.focused)
            onView << QStringLiteral("%1 \"%2\"%3").arg(accessible->role()).arg(accessible->text(QAccessible::Name),
                                                         state.focused ? " focused" : "");
    });
    return onView;
}

// Rows "language, edition: page" for every page in English and German and in each edition.
void addEveryPageInEveryLanguage()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("row");
    const QPair<const char*, Edition> editions[] = {
        {"full", Edition::Full}, {"QS", Edition::QS}, {"sandboxed", Edition::Sandboxed}};
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")})
        for (const auto& [editionName, edition] : editions)
            for (int row = 0; row < 6; ++row)
                QTest::addRow("%s, %s: %s", qPrintable(language), editionName, kPageNames[row])
                    << language << edition << row;
}

// The edition and the module's translations of the current row, for as long as it lives.
class RowLanguageAndEdition {
public:
    RowLanguageAndEdition()
    {
        QFETCH(QString, language);
        QFETCH(Edition, edition);
        setEdition(edition);
        if (language == QLatin1String("en"))
            return;
        zkhost::testing::setLanguage(language);
        m_translator = std::make_unique<ZkxTranslatorRegisterer>(QStringLiteral("ZkPreferencesUi.bundle"));
    }

    bool isInstalled() const { return !m_translator || m_translator->isInstalled(); }

private:
    std::unique_ptr<ZkxTranslatorRegisterer> m_translator;
};

QRect placeInWindow(const QWidget* widget) { return {widget->mapTo(widget->window(), QPoint()), widget->size()}; }

// Whether `later`, read after `earlier`, stands before it: to its left on the same line, or
// above it in the same column. Among a page's groups a column is read before the column to
// its right, so there a group anywhere to the left stands before.
bool standsBefore(const QRect& later, const QRect& earlier, bool columnsFirst)
{
    const bool sameLine = later.top() <= earlier.bottom() && earlier.top() <= later.bottom();
    const bool sameColumn = later.left() <= earlier.right() && earlier.left() <= later.right();
    const bool toTheLeft = later.right() < earlier.left();
    const bool above = later.bottom() < earlier.top();
    return (toTheLeft && (sameLine || columnsFirst)) || (above && sameColumn);
}

QString describePlace(QAccessibleInterface* accessible)
{
    const QRect place = placeInWindow(widgetOf(accessible));
    return QStringLiteral("\"%1\" at %2,%3").arg(accessible->text(QAccessible::Name)).arg(place.x()).arg(place.y());
}

// Each pair of children of one object below `root` that a screen reader reads in another order
// than they stand, as "earlier, then later".
QStringList readAgainstTheirPlaces(QAccessibleInterface* root)
{
    QStringList faults;
    visit(root, [&](QAccessibleInterface* parent) {
        QList<QAccessibleInterface*> shown;
        for (int i = 0; i < parent->childCount(); ++i)
            if (QAccessibleInterface* child = parent->child(i); child && widgetOf(child) && widgetOf(child)->isVisible())
                shown << child;
        for (qsizetype earlier = 0; earlier < shown.size(); ++earlier)
            for (qsizetype later = earlier + 1; later < shown.size(); ++later)
                if (standsBefore(placeInWindow(widgetOf(shown[later])), placeInWindow(widgetOf(shown[earlier])),
                                 parent == root))
                    faults << describePlace(shown[earlier]) + " read before " + describePlace(shown[later]);
    });
    return faults;
}

// What a user operates: not a label, nor the inner field of a spin box.
bool isShownControl(const QWidget* widget)
{
    return widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QLabel*>(widget)
        && !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget());
}

// They share at least half the height of the lower one.
bool onOneLine(const QRect& a, const QRect& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1 >= std::min(a.height(), b.height()) / 2;
}

// The controls around a label in its group: the next one on its line to its right, the one
// before it on its line (the label may be that one's unit), and the one just under it (at most
// 10 pixels down, sharing some columns).
struct Neighbours {
    QWidget* after = nullptr;
    QWidget* before = nullptr;
    QWidget* below = nullptr;
};

Neighbours neighboursOf(const QLabel* label, const QList<QWidget*>& controls)
{
    const QRect place = placeInWindow(label);
    Neighbours found;
    for (QWidget* control : controls) {
        if (!label->parentWidget()->isAncestorOf(control))
            continue;
        const QRect other = placeInWindow(control);
        if (onOneLine(place, other) && place.right() < other.left()
            && (!found.after || other.left() < placeInWindow(found.after).left()))
            found.after = control;
        if (onOneLine(place, other) && other.right() < place.left()
            && (!found.before || other.right() > placeInWindow(found.before).right()))
            found.before = control;
        const bool sharesColumns = place.left() <= other.right() && other.left() <= place.right();
        if (sharesColumns && place.bottom() < other.top() && other.top() - place.bottom() <= 10
            && (!found.below || other.top() < placeInWindow(found.below).top()))
            found.below = control;
    }
    return found;
}

// The pixels a widget draws over its background: a label's text.
int inkOf(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) != 0;
    return ink;
}

// The same label, its text laid out in the same box, with 10 pixels to spare above and below.
std::unique_ptr<QLabel> withRoomToSpare(const QLabel* label)
{
    auto copy = std::make_unique<QLabel>(label->text());
    copy->setFont(label->font());
    copy->setPalette(label->palette());
    copy->setAlignment(label->alignment());
    copy->setWordWrap(label->wordWrap());
    copy->setIndent(label->indent());
    copy->setMargin(label->margin());
    copy->setBuddy(label->buddy());
    copy->setEnabled(label->isEnabled());
    const QMargins room(0, 10, 0, 10);
    copy->setContentsMargins(label->contentsMargins() + room);
    copy->resize(label->size().grownBy(room));
    return copy;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        zkhost::testing::reset();
        g_currentPage = 0;
    }
    void cleanup() { setEdition(Edition::Full); }

    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void pagesAreReadInTheOrderTheyStand_data();
    void pagesAreReadInTheOrderTheyStand();
    void labelsBeforeAControlAreTiedToIt_data();
    void labelsBeforeAControlAreTiedToIt();
    void labelsAreAsTallAsTheirText_data();
    void labelsAreAsTallAsTheirText();
    void previewsHaveNamesOfTheirOwn_data();
    void previewsHaveNamesOfTheirOwn();
    void hiddenPageTellsNothingIsOnView_data();
    void hiddenPageTellsNothingIsOnView();
    void closedListTellsNothingIsOnView_data();
    void closedListTellsNothingIsOnView();
};

void TestAccessibility::everyControlSaysWhatItIs_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("row");
    const QPair<const char*, Edition> editions[] = {
        {"full", Edition::Full}, {"QS", Edition::QS}, {"sandboxed", Edition::Sandboxed}};
    for (const auto& [editionName, edition] : editions)
        for (int row = 0; row < 6; ++row)
            QTest::addRow("%s: %s", editionName, kPageNames[row]) << edition << row;
}

// A non-empty name that is neither a unit nor the control's value, and no two controls of one
// kind with the same name on a page. A slider and its edit box are two kinds of control and
// share the label before them.
void TestAccessibility::everyControlSaysWhatItIs()
{
    QFETCH(Edition, edition);
    QFETCH(int, row);
    setEdition(edition);
    HeardDialog driver(row);
    const QList<QAccessibleInterface*> controls = focusableControls(driver.page());
    QVERIFY(controls.size() > 2);

    QStringList faults;
    QSet<QPair<int, QString>> seen;
    for (QAccessibleInterface* control : controls) {
        const QString name = heardName(control).trimmed();
        const QString value = currentValue(control).trimmed();
        if (name.isEmpty())
            faults << describe(control) + " has no name";
        else if (kUnits.contains(name))
            faults << describe(control) + " is named by its unit";
        else if (!value.isEmpty() && name == value)
            faults << describe(control) + " is named by its value";
        else if (seen.contains({control->role(), name}))
            faults << describe(control) + " shares its name";
        seen.insert({control->role(), name});
        if (auto* comboBox = qobject_cast<QComboBox*>(widgetOf(control));
            comboBox && QAccessible::queryAccessibleInterface(comboBox->view())->text(QAccessible::Name).isEmpty())
            faults << describe(control) + " has a drop-down list without a name";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestAccessibility::pagesAreReadInTheOrderTheyStand_data() { addEveryPageInEveryLanguage(); }

// The groups of a page each column top to bottom, the left column first; inside a group, each
// line left to right, the lines top to bottom, and a column inside a group before the next.
void TestAccessibility::pagesAreReadInTheOrderTheyStand()
{
    const RowLanguageAndEdition languageAndEdition;
    QVERIFY(languageAndEdition.isInstalled());
    QFETCH(int, row);
    DialogDriver driver(row);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(driver.page());
    QVERIFY(page->childCount() > 1);
    const QStringList faults = readAgainstTheirPlaces(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestAccessibility::labelsBeforeAControlAreTiedToIt_data() { addEveryPageInEveryLanguage(); }

// A label on a control's line before it, or just above it, is a label a screen reader must be
// able to tie to the control: its buddy (or the buddy of the control it follows, whose unit it
// is), or the text the control gives as its description.
void TestAccessibility::labelsBeforeAControlAreTiedToIt()
{
    const RowLanguageAndEdition languageAndEdition;
    QVERIFY(languageAndEdition.isInstalled());
    QFETCH(int, row);
    DialogDriver driver(row);
    QList<QWidget*> controls = driver.page()->findChildren<QWidget*>();
    controls.removeIf([](const QWidget* widget) { return !isShownControl(widget); });

    QStringList faults;
    for (const QLabel* label : driver.page()->findChildren<QLabel*>()) {
        const QString text = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name);
        if (!label->isVisible() || text.isEmpty())
            continue;
        const auto [after, before, below] = neighboursOf(label, controls);
        QWidget* labelled = after ? after : below;
        if (!labelled)
            continue;
        const bool buddy = label->buddy() && QList<QWidget*>{after, before, below}.contains(label->buddy());
        if (!buddy && labelled->accessibleDescription() != text)
            faults << QStringLiteral("\"%1\" before %2").arg(text, describe(QAccessible::queryAccessibleInterface(labelled)));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestAccessibility::labelsAreAsTallAsTheirText_data() { addEveryPageInEveryLanguage(); }

// Accents above capitals ("Ö") and descenders are drawn inside the label, not cut off: the label
// is as tall as its size hint, and it draws as much of its text as the same label with room
// to spare above and below.
void TestAccessibility::labelsAreAsTallAsTheirText()
{
    const RowLanguageAndEdition languageAndEdition;
    QVERIFY(languageAndEdition.isInstalled());
    QFETCH(int, row);
    DialogDriver driver(row);
    QVERIFY(QTest::qWaitForWindowExposed(&driver.dialog()));
    QStringList faults;
    for (QLabel* label : driver.page()->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (label->height() < needed)
            faults << QStringLiteral("\"%1\" is %2 pixels high, needs %3").arg(label->text()).arg(label->height()).arg(needed);
        else if (const int cut = inkOf(withRoomToSpare(label).get()) - inkOf(label); cut > 0)
            faults << QStringLiteral("\"%1\" loses %2 pixels of its text").arg(label->text()).arg(cut);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestAccessibility::previewsHaveNamesOfTheirOwn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Cursor & Selection") << 1 << QStringList{"Crosshair preview", "Grip preview", "Marker preview"};
    QTest::newRow("Look & Feel") << 3 << QStringList{"Modelspace", "Paperspace"};
}

// Each names what it pictures, not the group it stands in, and says what it shows.
void TestAccessibility::previewsHaveNamesOfTheirOwn()
{
    QFETCH(int, row);
    QFETCH(QStringList, names);
    HeardDialog driver(row);
    QStringList heard;
    QStringList descriptions;
    for (ZkxUiPreview* preview : driver.page()->findChildren<ZkxUiPreview*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(preview);
        heard << accessible->text(QAccessible::Name);
        descriptions << accessible->text(QAccessible::Description);
    }
    heard.sort();
    QCOMPARE(heard, names);
    descriptions.removeDuplicates();
    QCOMPARE(descriptions.size(), names.size());
    QVERIFY(!descriptions.contains(QString()));
}

void TestAccessibility::hiddenPageTellsNothingIsOnView_data()
{
    QTest::addColumn<int>("openedOn");
    QTest::newRow("never shown") << 0;
    QTest::newRow("shown, then left") << kApplicationRow;
}

// Not the files tree's entries either, which Qt places by the tree's geometry alone, nor the
// entries of the pages' closed drop-down lists; back on view, the tree goes on from the entry it
// had, without a change a screen reader would announce.
void TestAccessibility::hiddenPageTellsNothingIsOnView()
{
    QFETCH(int, openedOn);
    HeardDialog driver(openedOn);
    driver.dialog().setPage(kApplicationRow);
    auto* tree = driver.page()->findChild<QTreeWidget*>();
    QVERIFY(tree);
    QTreeWidgetItem* current = tree->currentItem();
    QVERIFY(current);
    driver.dialog().setPage(0);
    QVERIFY(!tree->isVisible());

    QStringList onView;
    const auto* pages = tree->window()->findChild<QStackedWidget*>();
    for (int row = 1; row < pages->count(); ++row)
        onView << toldOnView(QAccessible::queryAccessibleInterface(pages->widget(row)));
    QVERIFY2(onView.isEmpty(), qPrintable(onView.join(QStringLiteral(", "))));

    QSignalSpy currentChanges(tree, &QTreeWidget::currentItemChanged);
    driver.dialog().setPage(kApplicationRow);
    QCOMPARE(tree->currentItem(), current);
    QCOMPARE(currentChanges.count(), 0);  // the entry is not new, so nothing announces it
    QAccessibleInterface* accessibleTree = QAccessible::queryAccessibleInterface(tree);
    QAccessibleInterface* entry = accessibleTree->tableInterface()->cellAt(tree->indexOfTopLevelItem(current), 0);
    QVERIFY(entry);
    QVERIFY(entry->state().focused);
    QVERIFY(!entry->state().invisible);
}

void TestAccessibility::closedListTellsNothingIsOnView_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("openedBefore");
    for (const int row : {0, 3})
        for (const bool openedBefore : {false, true})
            QTest::addRow("%s, %s", kPageNames[row], openedBefore ? "opened and closed" : "never opened")
                << row << openedBefore;
}

// The drop-down lists of the page on view: an open list shows its entries and its current one
// has the focus; a closed one tells of neither.
void TestAccessibility::closedListTellsNothingIsOnView()
{
    QFETCH(int, row);
    QFETCH(bool, openedBefore);
    HeardDialog driver(row);
    const QList<QComboBox*> comboBoxes = driver.page()->findChildren<QComboBox*>();
    QVERIFY(!comboBoxes.isEmpty());
    QComboBox* first = comboBoxes.constFirst();
    if (openedBefore) {
        QVERIFY(QTest::qWaitForWindowActive(&driver.dialog()));  // a closed list gives the focus back to it
        first->setFocus();
        first->showPopup();
        QTRY_VERIFY(first->view()->isVisible());
        QAccessibleInterface* entry =
            QAccessible::queryAccessibleInterface(first->view())->child(first->currentIndex());
        QVERIFY(entry);
        QVERIFY(!entry->state().invisible);
        QVERIFY(entry->state().focused);
        QTest::keyClick(first->view(), Qt::Key_Escape);
        QVERIFY(!first->view()->isVisible());
        QVERIFY(first->hasFocus());
    }

    const auto toldOnViewOfAll = [&comboBoxes] {
        QStringList onView;
        for (QComboBox* comboBox : comboBoxes)
            onView << toldOnView(QAccessible::queryAccessibleInterface(comboBox->view()));
        return onView;
    };
    // A closed list is put away once the combo box has taken what was picked in it.
    QTRY_VERIFY2(toldOnViewOfAll().isEmpty(), qPrintable(toldOnViewOfAll().join(QStringLiteral(", "))));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
