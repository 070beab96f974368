// The editor base and the boolean, integer, choice, slider and float editors.
#include "zkfakes.h"
#include "zktestutil.h"

#include <ZkPreferencePage.h>
#include <ZkPreferencesUtils.h>
#include <ZkValueEditorFloat.h>
#include <ZkValueEditorSlider.h>
#include <ZkxUiWidgets.h>

#include <QGridLayout>
#include <QIntValidator>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QSpinBox>
#include <QtTest>

using namespace zktest;

namespace {

// The controller is passed at construction, so it has to exist before the editor that depends on
// it. `page.addValueEditor` hands back the editor it was given, which lets creation and
// registration share one line.
ZkValueEditorBool* boolEditor(ZkPreferencePage& page, bool checked, ZkValueEditor* dependsOn = nullptr)
{
    auto* editor = page.addValueEditor(new ZkValueEditorBool(new MemoryBoolProxy(checked), &page, dependsOn, 0));
    place(page, editor);
    return editor;
}

// Registers the editor before placing it, in the same order as `boolEditor`. It is a template so
// that callers keep the concrete type and can reach `getSpinBox`, `getSlider` and the like without
// a cast.
template <class Editor>
Editor* placed(ZkPreferencePage& page, Editor* editor)
{
    page.addValueEditor(editor);
    place(page, editor);
    return editor;
}

// Keeps the setting in a public member, so a test can compare it before and after
// `updateProxyValue` and see exactly when an editor writes.
class MemoryFloatProxy : public ZkValueProxyFloat {
public:
    // The value is stored without a check against the limits. The rows with damaged stored values
    // need this: 12.5 with a maximum of 10.0 has to reach the editor as 12.5.
    MemoryFloatProxy(double value, double minimum, double maximum) : ZkValueProxyFloat(minimum, maximum), value(value)
    {
    }
    void setValue(const double& v) override { value = v; }
    double getValue() const override { return value; }
    double value;
};

// Sets the flags and the unit and leaves the other fields at the defaults of `ZkSliderSettings`. A
// test that needs a step, a caption or a width sets it on the result before building the editor.
ZkSliderSettings sliderSettings(quint32 flags, const QString& unit = {})
{
    ZkSliderSettings settings;
    settings.flags = flags;
    settings.unit = unit;
    return settings;
}

// The column beside the indent: the top row, if any, above the slider's grid.
QLayout* columnOf(ZkValueEditorSlider* editor) { return editor->getHLayout()->itemAt(0)->layout(); }

// Tells the two shapes of the column apart by its item count: two items mean a top row followed by
// the slider's part, one item means the slider's part alone, for which the result is null.
QLayout* topRowOf(ZkValueEditorSlider* editor)
{
    QLayout* column = columnOf(editor);
    return column->count() == 2 ? column->itemAt(0)->layout() : nullptr;
}

// The grid of the slider and its limit labels, last in the column when there is no left label.
QGridLayout* gridOf(ZkValueEditorSlider* editor)
{
    // The cast gives null when the last item is not itself a grid, as when a left label nests the
    // grid one level deeper. Callers therefore check the result or use settings without a label.
    QLayout* column = columnOf(editor);
    return qobject_cast<QGridLayout*>(column->itemAt(column->count() - 1)->layout());
}

// One entry per item: a label's or edit box's text, "stretch", "spacing" or "layout".
QStringList itemsOf(QLayout* layout)
{
    // Turns a layout into text so that one comparison covers the order, kind and wording of its
    // items, and a failure prints something readable. A spacer that can grow counts as "stretch",
    // a fixed one as "spacing".
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // `item->widget()` is null for spacers and nested layouts, and a cast of null stays null,
        // so these items fall through to the later branches. Labels and edit boxes have to be
        // tried before the general widget branch, which would report their class names instead of
        // their text.
        if (auto* label = qobject_cast<QLabel*>(item->widget()))
            items << label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(item->widget()))
            items << QStringLiteral("edit ") + edit->text();
        else if (item->widget())
            items << QString::fromLatin1(item->widget()->metaObject()->className());
        else if (QSpacerItem* spacer = item->spacerItem())
            items << (spacer->expandingDirections() ? QStringLiteral("stretch") : QStringLiteral("spacing"));
        else
            items << QStringLiteral("layout");
    }
    return items;
}

QString labelAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

// Walks nested layouts depth first and appends to the caller's list, so the list should start
// empty. Spacers are neither layout nor widget and are skipped.
void collectWidgets(const QLayout* layout, QList<QWidget*>& widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (const QLayout* inner = layout->itemAt(i)->layout())
            collectWidgets(inner, widgets);
        else if (QWidget* widget = layout->itemAt(i)->widget())
            widgets << widget;
    }
}

bool isSmall(const QWidget* widget)
{
    // `pointSize` is -1 for a font sized in pixels, so such a font does not count as small,
    // however tiny it looks.
    return widget->font().weight() == QFont::Light && widget->font().pointSize() == 9;
}

// Replaces the text as a user would and leaves the field with Return.
void type(QLineEdit* edit, const QString& text)
{
    // `clear` bypasses the validator, but the key clicks after it go through it one character at a
    // time, so a refused character is simply missing from the text. This is how "2.345" can end up
    // as "2.34".
    edit->clear();
    QTest::keyClicks(edit, text);
    // Return ends the edit without moving the focus, so callers need neither a shown window nor a
    // second field.
    QTest::keyClick(edit, Qt::Key_Return);
}

// The language for number forms while it lives.
struct DefaultLocale {
    // `previous` is initialised before the constructor body runs, so it holds the default locale
    // from before the change. Setting the locale in an initialiser placed ahead of it would lose
    // that value.
    explicit DefaultLocale(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    // Runs on an early return too, which is how a failed QCOMPARE leaves a test, so one failing
    // row does not pass its language on to the next.
    ~DefaultLocale() { QLocale::setDefault(previous); }
    const QLocale previous;
};

// A page that keeps its choice proxy, as the pages of the dialog do.
class PageOwningAChoiceProxy : public ZkPreferencePage {
public:
    // The proxy is created in the initialiser list, so `m_proxy.get()` is valid when the body
    // builds the editor. It starts at 1 in the range 0 to 2, which matches the indexes of the
    // three entries added below.
    PageOwningAChoiceProxy() : ZkPreferencePage(QStringLiteral("p"), nullptr), m_proxy(new MemoryIntegerProxy(1, 0, 2))
    {
        auto* editor = addValueEditor(new ZkValueEditorChoice(m_proxy.get(), this));
        // The choice editor starts with an empty combo box, so its entries are added here, before
        // the editor is placed.
        editor->getComboBox()->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        place(*this, editor);
    }

private:
    // Members are destroyed before the base class, so the proxy is gone by the time the base page
    // and its child widgets are torn down. The editor must neither delete the proxy nor use it
    // from then on.
    std::unique_ptr<MemoryIntegerProxy> m_proxy;
};

// The spin boxes and the sliders' edit boxes take typed text alike; each starts at 10.
void addTypedWholeNumberRows()
{
    // Both `_data` functions for whole numbers call this, so a row added here has to hold for the
    // spin box and for the slider's edit box. Since the start value is 10, a result of 10 means
    // that the typed text was rejected as a whole.
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");  // over the whole text; empty: the text deleted
    QTest::addColumn<bool>("leave");     // Tab out of the box before OK
    QTest::addColumn<int>("value");      // shown, and written on OK
    const auto english = QLocale::English;
    const auto german = QLocale::German;
    QTest::newRow("9999 in 0 to 600, left: 600") << english << 0 << 600 << "9999" << true << 600;
    QTest::newRow("9999 in 0 to 600, OK at once: 600") << english << 0 << 600 << "9999" << false << 600;
    // 500 has as many digits as the maximum of 200, so a mere limit on the text's length would let
    // it through. The value itself has to be compared.
    QTest::newRow("500 in 0 to 200: 200") << english << 0 << 200 << "500" << true << 200;
    // Text too long for an integer has to count as beyond the maximum. If the failed conversion
    // were treated as unreadable text, the box would go back to 10 instead of showing 600.
    QTest::newRow("more digits than any integer: the maximum")
        << english << 0 << 600 << "99999999999999999999999" << true << 600;
    // The minus sign has to be accepted while typing even though the range starts at 1. The
    // correction to 1 comes when the edit ends.
    QTest::newRow("below the minimum: the minimum") << english << 1 << 32767 << "-5" << true << 1;
    QTest::newRow("within the limits: as typed") << english << 0 << 600 << "42" << true << 42;
    QTest::newRow("within the limits, OK at once: as typed") << german << 0 << 600 << "42" << false << 42;
    QTest::newRow("empty, left: the value again") << english << 0 << 600 << "" << true << 10;
    QTest::newRow("empty, OK at once: the value again") << english << 0 << 600 << "" << false << 10;
    // From here on the rows depend on the language: the same characters are a group separator in
    // one and a decimal sign in the other. In English "1,000" reads as 1000, and it is shown again
    // without the comma.
    QTest::newRow("English group separator") << english << 1 << 32767 << "1,000" << true << 1000;
    QTest::newRow("English group separators, beyond the maximum")
        << english << 1 << 32767 << "1,000,000" << true << 32767;
    QTest::newRow("German group separator") << german << 1 << 32767 << "1.000" << true << 1000;
    QTest::newRow("German group separator, OK at once") << german << 1 << 32767 << "1.000" << false << 1000;
    QTest::newRow("German, beyond the maximum") << german << 0 << 600 << "9.999" << true << 600;
    // Dropping the comma would give 26 and cutting the text at it would give 2, both within 0 to
    // 200. Only the return to 10 shows that a decimal is refused as a whole.
    QTest::newRow("German decimal comma, left: the value again") << german << 0 << 200 << "2,6" << true << 10;
    QTest::newRow("German decimal comma, OK at once: the value again")
        << german << 0 << 200 << "2,6" << false << 10;
    QTest::newRow("German 0,5 is no 5") << german << 0 << 200 << "0,5" << true << 10;
    // The three digits after the comma make this look like a thousand, but in German it is the
    // decimal number one, so it is refused like any other decimal.
    QTest::newRow("German comma is no group separator") << german << 1 << 32767 << "1,000" << true << 10;
    QTest::newRow("German decimal with group separator") << german << 1 << 32767 << "1.000,5" << false << 10;
    // The point is the German group separator, yet a group needs three digits after it. "2.6"
    // therefore must not become 26.
    QTest::newRow("German point out of place is no group separator") << german << 0 << 200 << "2.6" << true << 10;
    QTest::newRow("German separator last: the value again") << german << 0 << 200 << "2," << true << 10;
    QTest::newRow("English decimal point: the value again") << english << 0 << 200 << "2.6" << true << 10;
    QTest::newRow("English decimal point, OK at once") << english << 0 << 200 << "0.4" << false << 10;
    // The counterpart of the German row: in English the comma separates groups but stands in the
    // wrong place here, so the result is 10 and not 5.
    QTest::newRow("English 0,5 is no 5") << english << 0 << 200 << "0,5" << true << 10;
}

// Types over the whole text of `box` as a user does.
void typeOver(QWidget* box, const QString& typed)
{
    // Selecting the whole text first makes the first typed character replace the old value.
    // Without it the characters would be added to the 10 already there.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // An empty string sends no keys, so the selected text would stay in the box. Delete is what
    // really empties it.
    if (typed.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, typed);
}

// A page with `editor` and a field after it, shown and active, so Tab leaves the editor.
QWidget* showWithNextField(ZkPreferencePage& page)
{
    // Qt's tab order follows the order in which widgets are created under a window, so the editor
    // has to be placed on the page before this call. Then one Tab goes from the editor's box to
    // this field.
    auto* next = new QLineEdit(&page);
    page.layout()->addWidget(next);
    page.show();
    page.activateWindow();
    // Focus changes take effect only in an active window, so the key presses must wait for it.
    // Null tells the caller that activation failed, and the tests check for it before typing.
    return QTest::qWaitForWindowActive(&page) ? next : nullptr;
}

} // namespace

// Qt Test runs the private slots as test functions and calls a slot with the same name plus
// `_data` first to fill its rows. The class has no data members, so tests can affect each other
// only through application-wide state such as the default locale and the application font, and the
// tests that change these put them back.
class TestEditors : public QObject {
    Q_OBJECT

private slots:
    void indentAddsFivePixelsPerStep_data();
    void indentAddsFivePixelsPerStep();
    void controlledEditorFollowsItsCheckBox();
    void chainForwardsTheTopCheckBoxDirectly();
    void partiallyCheckedControllerDisables();
    void nonBooleanControllerHasNoEffect();
    void booleanEditorShowsTitleAboveAndWritesItsState();
    void integerEditorClampsToTheProxyRange();
    void integerEditorKeepsWhatWasTyped_data();
    void integerEditorKeepsWhatWasTyped();
    void sliderEditBoxKeepsWhatWasTyped_data();
    void sliderEditBoxKeepsWhatWasTyped();
    void choiceEditorWritesItsIndexOrNothing();
    void pageOwningItsChoiceProxyIsDestroyedCleanly();

    void sliderRoundsTheProxyValueOntoTheStep_data();
    void sliderRoundsTheProxyValueOntoTheStep();
    void sliderMoveUpdatesTextsAndSignalsOnce();
    void sliderEditBoxMovesTheSlider_data();
    void sliderEditBoxMovesTheSlider();
    void sliderPageKeysMoveIt_data();
    void sliderPageKeysMoveIt();
    void sliderLayoutFollowsTheSettings_data();
    void sliderLayoutFollowsTheSettings();
    void sliderTopRowHoldsCaptionAndEditBoxWithUnit();
    void smallFontIsANewLabelsFontLightAtNinePoints_data();
    void smallFontIsANewLabelsFontLightAtNinePoints();
    void sliderLabelPushesTheSliderRight();
    void sliderLayoutTakesChangesMadeAfterConstruction_data();
    void sliderLayoutTakesChangesMadeAfterConstruction();
    void controlledSliderDisablesOnlyTheSlider();

    void floatSliderStartsOnTheNearestHundredth_data();
    void floatSliderStartsOnTheNearestHundredth();
    void floatTypedDecimalSurvivesSliderAndApply_data();
    void floatTypedDecimalSurvivesSliderAndApply();
    void floatTakesThePointAndTheLanguagesSeparator_data();
    void floatTakesThePointAndTheLanguagesSeparator();
    void floatRefusesTextOutsideTheLimits_data();
    void floatRefusesTextOutsideTheLimits();
    void floatRowShowsTitlePrefixAndPostfix();
    void floatSliderNeedsAPage();
    void controlledFloatDisablesEditBoxAndSlider();
};

void TestEditors::indentAddsFivePixelsPerStep_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("spacing");
    // An indent counts in steps of five pixels, so 3 gives 15 and -2 gives -10. Negative steps are
    // allowed because they shift an editor to the left.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("three steps") << 3 << 15;
    QTest::newRow("pulled left beside a check box") << -2 << -10;
}

// Uses the base class alone with a null proxy, so the indent is the one thing that can put an item
// into the row.
void TestEditors::indentAddsFivePixelsPerStep()
{
    QFETCH(int, indent);
    QFETCH(int, spacing);
    QWidget parent;
    ZkValueEditor editor(nullptr, &parent, nullptr, indent);
    editor.getVLayout()->addLayout(editor.getHLayout());
    place(parent, &editor);
    QLayoutItem* first = editor.getHLayout()->itemAt(0);
    // No indent means no spacer at all, not one of width zero. `first` is null in that case, so
    // the function has to return before it is used.
    if (spacing == 0) {
        QCOMPARE(editor.getHLayout()->count(), 0);
        return;
    }
    QVERIFY(first && first->spacerItem());
    QCOMPARE(first->spacerItem()->sizeHint().width(), spacing);
}

// Covers the state right after registration as well as later changes: the spin box is already
// disabled before anyone touches the check box, because its controller starts unchecked.
void TestEditors::controlledEditorFollowsItsCheckBox()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    ZkValueEditorBool* autoSave = boolEditor(page, false);
    auto* minutes = placed(page, new ZkValueEditorInteger(new MemoryIntegerProxy(0, 0, 600), &page, autoSave, -2));
    QVERIFY(!minutes->getSpinBox()->isEnabled());
    autoSave->getCheckBox()->setChecked(true);
    QVERIFY(minutes->getSpinBox()->isEnabled());
    autoSave->getCheckBox()->setChecked(false);
    QVERIFY(!minutes->getSpinBox()->isEnabled());
}

// C depends on B, and B on A. C listens to both check boxes, and the latest change decides:
// toggling A sets C to A's state whatever B shows, and toggling B sets it to B's state again.
void TestEditors::chainForwardsTheTopCheckBoxDirectly()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    ZkValueEditorBool* a = boolEditor(page, true);
    ZkValueEditorBool* b = boolEditor(page, false, a);
    auto* c = placed(page, new ZkValueEditorInteger(new MemoryIntegerProxy(1, 0, 9), &page, b, 0));
    QVERIFY(b->getCheckBox()->isEnabled());
    QVERIFY(!c->getSpinBox()->isEnabled());  // registration consults only B

    a->getCheckBox()->setChecked(false);
    QVERIFY(!b->getCheckBox()->isEnabled());
    QVERIFY(!c->getSpinBox()->isEnabled());
    a->getCheckBox()->setChecked(true);
    QVERIFY(b->getCheckBox()->isEnabled());
    QVERIFY(c->getSpinBox()->isEnabled());  // A's state reaches C although B is unchecked
    // B is already unchecked here, so unchecking it alone would change nothing and send no signal.
    // It has to be checked first for the second call to reach C.
    b->getCheckBox()->setChecked(true);
    b->getCheckBox()->setChecked(false);
    QVERIFY(!c->getSpinBox()->isEnabled());
}

void TestEditors::partiallyCheckedControllerDisables()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    ZkValueEditorBool* controller = boolEditor(page, true);
    ZkValueEditorBool* controlled = boolEditor(page, true, controller);
    controller->getCheckBox()->setTristate(true);
    // A partially checked QCheckBox still reports `isChecked` as true and does not emit `toggled`.
    // The controlled editor is disabled only if it goes by the full check state.
    controller->getCheckBox()->setCheckState(Qt::PartiallyChecked);
    QVERIFY(!controlled->getCheckBox()->isEnabled());
}

// An editor can be named as controller without being a boolean one. Its enabled state must then
// not pass on to the dependent editor.
void TestEditors::nonBooleanControllerHasNoEffect()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* integer = placed(page, new ZkValueEditorInteger(new MemoryIntegerProxy(0, 0, 9), &page));
    ZkValueEditorBool* controlled = boolEditor(page, false, integer);
    integer->getSpinBox()->setEnabled(false);
    // Asks the dependent editor to work out its state again after the spin box was disabled, so
    // any influence would show in the next check.
    controlled->updateState();
    QVERIFY(controlled->getCheckBox()->isEnabled());
}

void TestEditors::booleanEditorShowsTitleAboveAndWritesItsState()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryBoolProxy(true, QStringLiteral("Enable grips"));
    proxy->setTitle(QStringLiteral("Grips"));
    auto* editor = placed(page, new ZkValueEditorBool(proxy, &page, nullptr, 0));
    QCOMPARE(editor->getCheckBox()->text(), QStringLiteral("Enable grips"));
    QCOMPARE(editor->getCheckBox()->checkState(), Qt::Checked);
    // The title is a separate label and the first item of the vertical layout, above the row with
    // the check box. Its focus proxy sends the focus on to the check box.
    auto* title = qobject_cast<ZkxUiLabel*>(editor->getVLayout()->itemAt(0)->widget());
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Grips"));
    QCOMPARE(title->focusProxy(), editor->getCheckBox());

    editor->getCheckBox()->setChecked(false);
    QCOMPARE(proxy->value, true);  // nothing reaches the setting before it is applied
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, false);

    // Without a title no label is created, not even an empty one, so the column holds a single
    // item and no gap appears above the row.
    auto* untitled = placed(page, new ZkValueEditorBool(new MemoryBoolProxy(false), &page, nullptr, 0));
    QVERIFY(untitled->getCheckBox()->text().isEmpty());
    QCOMPARE(untitled->getVLayout()->count(), 1);  // only the row
}

// A stored value outside the limits is brought into them when shown: 32767 in 1 to 100 appears as
// 100. Applying then writes 100, so the setting changes even though the user edited nothing.
void TestEditors::integerEditorClampsToTheProxyRange()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryIntegerProxy(32767, 1, 100);
    proxy->setPostfix(QStringLiteral("selected objects"));
    auto* editor = placed(page, new ZkValueEditorInteger(proxy, &page));
    QCOMPARE(editor->getSpinBox()->value(), 100);
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, 100);
    // `findChild` returns the first match, which is the postfix here because this proxy was given
    // neither a title nor a prefix.
    QVERIFY(page.findChild<ZkxUiLabel*>()->text() == QStringLiteral("selected objects"));
}

void TestEditors::integerEditorKeepsWhatWasTyped_data() { addTypedWholeNumberRows(); }

// Each row is checked on one of two routes. With `leave` the text is corrected when the focus
// goes, otherwise `updateProxyValue` has to take up the pending text itself, and both must end at
// the same value.
void TestEditors::integerEditorKeepsWhatWasTyped()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(bool, leave);
    QFETCH(int, value);
    // Declared before the page, so the widgets are created under this language and are destroyed
    // before the old one returns.
    const DefaultLocale locale(language);
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryIntegerProxy(10, minimum, maximum);
    auto* editor = placed(page, new ZkValueEditorInteger(proxy, &page));
    QWidget* next = showWithNextField(page);
    QVERIFY(next);
    QSpinBox* spinBox = editor->getSpinBox();
    typeOver(spinBox, typed);
    // The text must still stand exactly as typed, so that correction happens at the end of the
    // edit and not during it.
    QCOMPARE(spinBox->text(), typed);  // no keystroke refused
    if (leave) {
        QTest::keyClick(spinBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        // `QString::number` writes no group separators, so this also checks that "1,000" comes
        // back as "1000".
        QCOMPARE(spinBox->text(), QString::number(value));
    }
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(spinBox->text(), QString::number(value));
    QCOMPARE(proxy->value, value);
}

void TestEditors::sliderEditBoxKeepsWhatWasTyped_data() { addTypedWholeNumberRows(); }

// The same course as for the spin box, with one more thing to keep in step: after applying, the
// edit box, the slider and the proxy must agree on the value.
void TestEditors::sliderEditBoxKeepsWhatWasTyped()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(bool, leave);
    QFETCH(int, value);
    const DefaultLocale locale(language);
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryIntegerProxy(10, minimum, maximum);
    // `EditBox` has to be among the flags, or there would be no box to type into.
    auto* editor = placed(page, new ZkValueEditorSlider(proxy, sliderSettings(ZkSliderSettings::EditBox), &page));
    QWidget* next = showWithNextField(page);
    QVERIFY(next);
    QLineEdit* editBox = editor->getEditBox();
    typeOver(editBox, typed);
    QCOMPARE(editBox->text(), typed);  // no keystroke refused
    if (leave) {
        QTest::keyClick(editBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(editBox->text(), QString::number(value));
    }
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(editBox->text(), QString::number(value));
    QCOMPARE(editor->getSlider()->value(), value);
    QCOMPARE(proxy->value, value);
}

void TestEditors::choiceEditorWritesItsIndexOrNothing()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    // Declared after the page and therefore destroyed before it. A proxy on the stack works here
    // only because the choice editor does not take ownership.
    MemoryIntegerProxy ownedByTheTest(7, 0, 20);
    auto* proxy = &ownedByTheTest;
    auto* editor = placed(page, new ZkValueEditorChoice(proxy, &page));
    QCOMPARE(editor->getComboBox()->count(), 0);  // the page fills it
    // An empty combo box has the index -1. Applying must still succeed, so that the page can be
    // saved, but must leave the stored 7 alone instead of writing -1.
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, 7);
    editor->getComboBox()->addItems({QStringLiteral("a"), QStringLiteral("b")});
    editor->getComboBox()->setCurrentIndex(1);
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, 1);
    QCOMPARE(editor->getComboBox()->minimumWidth(), 170);
}

// The editor leaves the proxy to the page; a second delete would abort the sanitizer build.
void TestEditors::pageOwningItsChoiceProxyIsDestroyedCleanly()
{
    auto page = std::make_unique<PageOwningAChoiceProxy>();
    QVERIFY(page->updateDwgState());
    // Getting through this call is the real test. The check after it merely confirms that the
    // pointer was cleared.
    page.reset();
    QVERIFY(!page);
}

void TestEditors::sliderRoundsTheProxyValueOntoTheStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // An odd value goes to the next even number above, so 7 becomes 8. For -3 that is -2, towards
    // larger numbers and not away from zero.
    QTest::newRow("step 2 moves an odd value up") << 2 << 7 << 8;
    QTest::newRow("step 2 keeps an even value") << 2 << 6 << 6;
    QTest::newRow("step 2 moves a negative odd value up") << 2 << -3 << -2;
    QTest::newRow("step 1 passes values unchanged") << 1 << 7 << 7;
    // A step of 0 has to be handled apart, because rounding by it would mean dividing by zero.
    QTest::newRow("step 0 does not round") << 0 << 7 << 7;
}

// Follows the rounded value to the setting: showing 7 as 8 changes nothing stored, but applying
// writes 8 even if the user never moved the slider. The limits -10 and 20 reach the slider as they
// are.
void TestEditors::sliderRoundsTheProxyValueOntoTheStep()
{
    QFETCH(int, step);
    QFETCH(int, stored);
    QFETCH(int, shown);
    ZkSliderSettings settings;
    settings.step = step;
    QWidget parent;
    auto* proxy = new MemoryIntegerProxy(stored, -10, 20);
    ZkValueEditorSlider editor(proxy, settings, &parent);
    place(parent, &editor);
    QCOMPARE(editor.getSlider()->value(), shown);
    QCOMPARE(editor.getSlider()->minimum(), -10);
    QCOMPARE(editor.getSlider()->maximum(), 20);
    QCOMPARE(proxy->value, stored);  // nothing reaches the setting before it is applied
    QVERIFY(editor.updateProxyValue());
    QCOMPARE(proxy->value, shown);
}

void TestEditors::sliderMoveUpdatesTextsAndSignalsOnce()
{
    ZkSliderSettings settings = sliderSettings(ZkSliderSettings::ValueLabel | ZkSliderSettings::EditBox,
                                               QStringLiteral("%"));
    settings.step = 2;
    QWidget parent;
    ZkValueEditorSlider editor(new MemoryIntegerProxy(10, 0, 100), settings, &parent);
    place(parent, &editor);
    // The spy is attached after the editor is placed, so signals sent while it was being built are
    // not counted.
    QSignalSpy changed(&editor, SIGNAL(valueChanged()));
    // 21 is off the step of 2, so the slider is corrected to 22 within the same move. Listeners
    // must hear of one change, not of 21 and 22 separately.
    editor.getSlider()->setValue(21);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.getSlider()->value(), 22);
    QCOMPARE(editor.getEditBox()->text(), QStringLiteral("22"));
    // The value label carries the unit in its own text, "22%", while the edit box holds the bare
    // number and is followed by a separate unit label.
    QCOMPARE(itemsOf(topRowOf(&editor)), QStringList({"stretch", "22%", "edit 22", "%"}));
}

void TestEditors::sliderEditBoxMovesTheSlider_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("withProxy");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("text");
    QTest::newRow("odd value moves up onto step 2") << 2 << true << "13" << 14 << "14";
    // 13 leaves 1 when divided by 3. Adding that gives 14, and rounding up to a multiple of 3
    // gives 15, although 12 is nearer to 13. Steps above 2 thus do not round to the nearest
    // multiple.
    QTest::newRow("step 3 adds the remainder, then rounds up") << 3 << true << "13" << 15 << "15";
    QTest::newRow("step 0 takes the value as typed") << 0 << true << "13" << 13 << "13";
    // "042" means 42, where the slider already stands. The slider does not move, so nothing
    // rewrites the text and the leading zero stays.
    QTest::newRow("value of the slider keeps the text") << 1 << true << "042" << 42 << "042";
    // Run without a proxy, so no limits are known. The text "1x" can be entered and stays in the
    // box, while the slider keeps its 42.
    QTest::newRow("text that is no number changes nothing") << 1 << false << "1x" << 42 << "1x";
    QTest::newRow("beyond the maximum becomes the maximum") << 1 << true << "999" << 255 << "255";
    QTest::newRow("a digit more than the maximum has: the maximum") << 1 << true << "2000" << 255 << "255";
    QTest::newRow("below the minimum becomes the minimum") << 1 << true << "-7" << 0 << "0";
    QTest::newRow("an empty box shows the slider again") << 1 << true << "" << 42 << "42";
    QTest::newRow("a decimal leaves the slider as it was") << 1 << true << "12.6" << 42 << "42";
}

void TestEditors::sliderEditBoxMovesTheSlider()
{
    QFETCH(int, step);
    QFETCH(bool, withProxy);
    QFETCH(QString, typed);
    QFETCH(int, slider);
    QFETCH(QString, text);
    ZkSliderSettings settings = sliderSettings(ZkSliderSettings::EditBox);
    settings.step = step;
    QWidget parent;
    ZkValueEditorSlider editor(withProxy ? new MemoryIntegerProxy(42, 0, 255) : nullptr, settings, &parent);
    // Gives the slider its range in the row without a proxy, where no limits come from a setting.
    // The start value 42 is a multiple of both 2 and 3, so it is not itself rounded in the rows
    // with those steps.
    editor.getSlider()->setRange(0, 255);
    editor.getSlider()->setValue(42);
    place(parent, &editor);
    QCOMPARE(editor.getEditBox()->text(), QStringLiteral("42"));
    type(editor.getEditBox(), typed);
    QCOMPARE(editor.getSlider()->value(), slider);
    QCOMPARE(editor.getEditBox()->text(), text);
    // Applying has to succeed without a proxy too, when there is nowhere to write the value.
    QVERIFY(editor.updateProxyValue());
}

// Page Up and Page Down move a slider by a fiftieth of its range, and by one step where the
// range holds fewer than fifty.
void TestEditors::sliderPageKeysMoveIt_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("up");    // after Page Up from 10
    QTest::addColumn<int>("down");  // after Page Down from there
    // The range spans 49, a fiftieth of which is less than one, so the key falls back to a single
    // step: 10 to 11 and back. With 0 to 100 a fiftieth is 2, so the value goes to 12 and back.
    QTest::newRow("1 to 50, as the object snap aperture") << 1 << 50 << 11 << 10;
    QTest::newRow("0 to 20, as the marker size") << 0 << 20 << 11 << 10;
    QTest::newRow("0 to 100: a fiftieth is two") << 0 << 100 << 12 << 10;
}

void TestEditors::sliderPageKeysMoveIt()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, up);
    QFETCH(int, down);
    ZkSliderSettings settings = sliderSettings(ZkSliderSettings::ValueLabel);
    settings.step = 1;
    // The page step is set to 1, yet the row with 0 to 100 moves by 2. The distance for the keys
    // therefore comes from the range and not from this field.
    settings.pageStep = 1;
    QWidget parent;
    ZkValueEditorSlider editor(new MemoryIntegerProxy(10, minimum, maximum), settings, &parent);
    place(parent, &editor);
    parent.show();
    parent.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    QSlider* slider = editor.getSlider();
    slider->setFocus();
    // The key goes to the widget that holds the focus, as a real key press would, so the test also
    // fails if the slider cannot receive the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QCOMPARE(slider->value(), up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(slider->value(), down);
}

void TestEditors::sliderLayoutFollowsTheSettings_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sliderWidth");
    QTest::addColumn<bool>("topRow");
    QTest::addColumn<QString>("minLabel");
    QTest::addColumn<QString>("maxLabel");
    // A width given in the settings is used as it is, 180 here. The rows with width 0 get 135
    // instead.
    QTest::newRow("fixed limit texts without a top row")
        << quint32(12) << "Slower" << "Faster" << "" << 0 << 100 << 180 << 180 << false << "Slower" << "Faster";
    QTest::newRow("limits with their unit")
        << quint32(29) << "" << "" << "px" << 1 << 255 << 0 << 135 << true << "1px" << "255px";
    // Without a unit the minimum label gets two leading spaces, so the expected text is "  0" and
    // not "0". With the unit "px" in the row before, the label is plainly "1px".
    QTest::newRow("bare limits, the minimum set off")
        << quint32(15) << "" << "" << "" << 0 << 100 << 0 << 135 << true << "  0" << "100";
    QTest::newRow("no limit labels") << quint32(2) << "" << "" << "" << 0 << 100 << 0 << 135 << true << "<none>"
                                     << "<none>";
}

// Equal minimum and maximum widths mean that the slider has a fixed width and does not grow with
// the page.
void TestEditors::sliderLayoutFollowsTheSettings()
{
    QFETCH(quint32, flags);
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    QFETCH(QString, unit);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, width);
    QFETCH(int, sliderWidth);
    QFETCH(bool, topRow);
    QFETCH(QString, minLabel);
    QFETCH(QString, maxLabel);
    ZkSliderSettings settings = sliderSettings(flags, unit);
    settings.minText = minText;
    settings.maxText = maxText;
    settings.width = width;
    QWidget parent;
    ZkValueEditorSlider editor(new MemoryIntegerProxy(minimum, minimum, maximum), settings, &parent);
    place(parent, &editor);
    QCOMPARE(editor.getSlider()->minimumWidth(), sliderWidth);
    QCOMPARE(editor.getSlider()->maximumWidth(), sliderWidth);
    QCOMPARE(editor.getSlider()->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(itemsOf(editor.getHLayout()), QStringList({"layout", "stretch"}));
    QCOMPARE(topRowOf(&editor) != nullptr, topRow);
    QGridLayout* grid = gridOf(&editor);
    QVERIFY(grid);
    // The slider takes row 0 across both columns, and the limit labels share row 1, one at each
    // end. The -1 values would survive if the slider were not found in the grid.
    int row = -1, gridColumn = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(editor.getSlider()), &row, &gridColumn, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, gridColumn, rowSpan, columnSpan}), QList<int>({0, 0, 1, 2}));
    QCOMPARE(labelAt(grid, 1, 0), minLabel);
    QCOMPARE(labelAt(grid, 1, 1), maxLabel);
    // `itemAtPosition` returns null for an empty cell, so the row without limit labels skips these
    // checks.
    if (QLayoutItem* min = grid->itemAtPosition(1, 0)) {
        QCOMPARE(min->alignment(), Qt::AlignLeft);
        QVERIFY(isSmall(min->widget()));
    }
    if (QLayoutItem* max = grid->itemAtPosition(1, 1))
        QCOMPARE(max->alignment(), Qt::AlignRight);
}

// The rows set fonts for the whole application and for single classes, because a class font
// overrides the application font. Each row differs in family and size, so a result taken from the
// wrong source shows up.
void TestEditors::smallFontIsANewLabelsFontLightAtNinePoints_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QFont>("font");
    QTest::newRow("application font") << QString() << QFont(QStringLiteral("Serif"), 21, QFont::Bold, true);
    QTest::newRow("font for labels") << QStringLiteral("QLabel") << QFont(QStringLiteral("Monospace"), 17);
    QTest::newRow("font for the toolkit's labels") << QStringLiteral("ZkxUiLabel") << QFont(QStringLiteral("Sans"), 19);
    QTest::newRow("font for widgets") << QStringLiteral("QWidget") << QFont(QStringLiteral("Serif"), 23);
}

void TestEditors::smallFontIsANewLabelsFontLightAtNinePoints()
{
    QFETCH(QString, className);
    QFETCH(QFont, font);
    // Saved before the change, because the font is shared by the whole process and later tests
    // would inherit it.
    const QFont applicationFont = QApplication::font();
    // Kept in a variable because `setFont` receives a pointer into these bytes, which have to live
    // until the call is over.
    const QByteArray name = className.toLatin1();
    QApplication::setFont(font, className.isEmpty() ? nullptr : name.constData());
    // The expected font starts from a label created after `setFont`, so it has picked up whichever
    // font the row applies to labels.
    QFont expected = ZkxUiLabel().font();
    expected.setWeight(QFont::Light);
    expected.setPointSize(9);
    const QFont small = zkSmallFont();
    // Restored before the comparisons, since a failing QCOMPARE returns at once. Called without a
    // class name, `setFont` also drops the fonts set for single classes, so this one call undoes
    // each of the rows.
    QApplication::setFont(applicationFont);
    QCOMPARE(small, expected);
    // The mask records which attributes were set explicitly, and it decides what a widget still
    // takes over from its parent's font. Two fonts can look alike and differ in this.
    QCOMPARE(small.resolveMask(), expected.resolveMask());
    QCOMPARE(small.italic(), expected.italic());
}

void TestEditors::sliderTopRowHoldsCaptionAndEditBoxWithUnit()
{
    ZkSliderSettings settings = sliderSettings(29, QStringLiteral("px"));
    settings.caption = QStringLiteral("Grip size");
    QWidget parent;
    ZkValueEditorSlider editor(new MemoryIntegerProxy(5, 1, 255), settings, &parent);
    // Before the layout is placed its widgets already belong to the widget the editor was given.
    QList<QWidget*> laidOut;
    collectWidgets(editor.getLayout(), laidOut);
    // Six widgets: caption, edit box and unit label from the top row, then the slider and its two
    // limit labels.
    QCOMPARE(laidOut.size(), 6);
    for (const QWidget* widget : std::as_const(laidOut))
        QCOMPARE(widget->parentWidget(), &parent);
    place(parent, &editor);
    QLayout* row = topRowOf(&editor);
    QVERIFY(row);
    QCOMPARE(itemsOf(row), QStringList({"Grip size", "stretch", "edit 5", "px"}));
    QCOMPARE(row->itemAt(0)->alignment(), Qt::AlignLeft);
    QCOMPARE(row->itemAt(2)->alignment(), Qt::AlignRight);
    QCOMPARE(row->itemAt(3)->alignment(), Qt::AlignRight);
    QVERIFY(isSmall(row->itemAt(0)->widget()));
    QVERIFY(isSmall(row->itemAt(3)->widget()));

    ZkxUiEdit* edit = editor.getEditBox();
    QVERIFY(isSmall(edit));
    QCOMPARE(edit->size(), QSize(50, 15));
    QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const auto* validator = qobject_cast<const QIntValidator*>(edit->validator());
    // The validator takes its limits from the proxy, 1 and 255. Its parent is the widget passed to
    // the editor, so it lives as long as that widget and not merely as long as the edit box.
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 1);
    QCOMPARE(validator->top(), 255);
    QCOMPARE(validator->parent(), &parent);
    // With no label, screen readers call the slider and its box by the caption.
    QCOMPARE(editor.getSlider()->accessibleName(), QStringLiteral("Grip size"));
    QCOMPARE(edit->accessibleName(), QStringLiteral("Grip size"));
}

// With a left label set, the row shows the proxy's prefix, "Zoom speed", above the slider even
// though no flag is set. The slider's part moves into a row of its own, where a stretch in front
// pushes it right.
void TestEditors::sliderLabelPushesTheSliderRight()
{
    ZkSliderSettings settings = sliderSettings(0);
    settings.label = QStringLiteral("Speed");
    QWidget parent;
    auto* proxy = new MemoryIntegerProxy(5, 0, 10);
    proxy->setTitle(QStringLiteral("Mouse wheel"));
    proxy->setPrefix(QStringLiteral("Zoom speed"));
    ZkValueEditorSlider editor(proxy, settings, &parent);
    place(parent, &editor);
    QCOMPARE(itemsOf(editor.getVLayout()), QStringList({"Mouse wheel", "spacing", "layout"}));
    QCOMPARE(editor.getVLayout()->itemAt(0)->widget()->focusProxy(), editor.getSlider());

    QCOMPARE(itemsOf(editor.getHLayout()), QStringList({"layout"}));  // no stretch after the column
    QLayout* column = columnOf(&editor);
    QCOMPARE(itemsOf(column->itemAt(0)->layout()), QStringList({"Zoom speed", "stretch"}));
    QCOMPARE(column->itemAt(0)->layout()->itemAt(0)->widget()->focusProxy(), editor.getSlider());
    QLayout* below = column->itemAt(1)->layout();
    QCOMPARE(itemsOf(below), QStringList({"stretch", "layout"}));
    // The grid sits one level deeper than `gridOf` looks, so it is fetched by hand.
    QVERIFY(qobject_cast<QGridLayout*>(below->itemAt(1)->layout()));
}

void TestEditors::sliderLayoutTakesChangesMadeAfterConstruction_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("tickInterval");
    QTest::newRow("0 to 8 has no ticks") << 8 << 0;
    // The range is divided into nine sections: 255 / 9 is 28.3, cut to 28. A range of 8 is too
    // small for that and gets the interval 0.
    QTest::newRow("0 to 255 has nine sections") << 255 << 28;
}

void TestEditors::sliderLayoutTakesChangesMadeAfterConstruction()
{
    QFETCH(int, maximum);
    QFETCH(int, tickInterval);
    QWidget parent;
    ZkValueEditorSlider editor(new MemoryIntegerProxy(0, 0, 100), sliderSettings(ZkSliderSettings::MaxLabel), &parent);
    // Changed after construction but before the layout is built. Ticks and limit labels must
    // follow the slider's current maximum, 255 for example, and not the proxy's 100.
    editor.getSlider()->setMaximum(maximum);
    place(parent, &editor);
    QCOMPARE(editor.getSlider()->tickInterval(), tickInterval);
    QCOMPARE(labelAt(gridOf(&editor), 1, 1), QString::number(maximum));

    // Records the items before asking for the layout again. Had the second call built it once
    // more, the lists would have grown.
    const QStringList items = itemsOf(editor.getHLayout()) + itemsOf(columnOf(&editor));
    QCOMPARE(editor.getLayout(), editor.getVLayout());  // built once only
    QCOMPARE(itemsOf(editor.getHLayout()) + itemsOf(columnOf(&editor)), items);
}

// The controller acts on the slider alone; the edit box stays enabled in both states. The float
// editor differs here, see `controlledFloatDisablesEditBoxAndSlider`.
void TestEditors::controlledSliderDisablesOnlyTheSlider()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    ZkValueEditorBool* controller = boolEditor(page, false);
    auto* editor = placed(page, new ZkValueEditorSlider(new MemoryIntegerProxy(0, 0, 9), sliderSettings(31), &page,
                                                        controller));
    QVERIFY(!editor->getSlider()->isEnabled());
    QVERIFY(editor->getEditBox()->isEnabled());
    controller->getCheckBox()->setChecked(true);
    QVERIFY(editor->getSlider()->isEnabled());
}

void TestEditors::floatSliderStartsOnTheNearestHundredth_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QList<int>>("slider");  // minimum, maximum, value
    // The slider counts hundredths, so 0.29 should be 29. In binary floating point 0.29 * 100
    // comes out just below 29, and cutting it off would give 28. The values 0.57 and 1.15 fall
    // short in the same way.
    QTest::newRow("0.29 on the lower limit") << 0.29 << 0.29 << 10.0 << QList<int>({29, 1000, 29});
    QTest::newRow("0.57 inside") << 0.57 << 0.01 << 10.0 << QList<int>({1, 1000, 57});
    QTest::newRow("1.15 on the upper limit") << 1.15 << 0.01 << 1.15 << QList<int>({1, 115, 115});
    // Damaged stored values: the slider goes to its nearest end, the box shows what is stored.
    QTest::newRow("stored above the upper limit") << 12.5 << 0.01 << 10.0 << QList<int>({1, 1000, 1000});
    // 3e7 times 100 is 3e9, more than a 32-bit integer holds. The value has to be limited before
    // it is converted, or the result would be undefined.
    QTest::newRow("stored beyond what the slider counts") << 3e7 << 0.01 << 10.0 << QList<int>({1, 1000, 1000});
    QTest::newRow("stored far above") << 1e300 << 0.01 << 10.0 << QList<int>({1, 1000, 1000});
    QTest::newRow("stored far below") << -1e300 << 0.01 << 10.0 << QList<int>({1, 1000, 1});
}

void TestEditors::floatSliderStartsOnTheNearestHundredth()
{
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QList<int>, slider);
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryFloatProxy(value, minimum, maximum);
    proxy->setSliderSettings(sliderSettings(31));
    auto* editor = placed(page, new ZkValueEditorFloat(proxy, &page, nullptr, true));
    QVERIFY(editor->getSlider());
    const QSlider* s = editor->getSlider();
    QCOMPARE(QList<int>({s->minimum(), s->maximum(), s->value()}), slider);
    QCOMPARE(s->pageStep(), 1);
    // The box shows the stored number itself, even when the slider had to stop at an end, so a
    // damaged value stays visible to the user.
    QCOMPARE(editor->getEditBox()->text(), QString::number(value));
    // The float editor's slider belongs to a slider editor nested in the page. The same flags give
    // a slider editor used alone its own edit box, so the float editor has to leave that one out.
    auto* sliderEditor = page.findChild<ZkValueEditorSlider*>();
    QVERIFY(sliderEditor && sliderEditor->getSlider() == s);
    QVERIFY(!sliderEditor->getEditBox());  // the float editor's own box is the only one
}

void TestEditors::floatTypedDecimalSurvivesSliderAndApply_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.29") << "0.29" << 29 << "0.29";
    QTest::newRow("0.57") << "0.57" << 57 << "0.57";
    QTest::newRow("1.15") << "1.15" << 115 << "1.15";
    QTest::newRow("2.34") << "2.34" << 234 << "2.34";
    // The third decimal is refused while typing, so the result is 2.34. Rounding the full text
    // could have given 2.35.
    QTest::newRow("third decimal is not taken") << "2.345" << 234 << "2.34";
    // Moving the slider rewrites the text with two decimals, which is why "7" turns into "7.00".
    QTest::newRow("whole number gains two decimals") << "7" << 700 << "7.00";
}

// Follows a decimal all the way round: typed text to slider position, back to text, then to the
// proxy. A loss of one hundredth at any of these steps would show in the comparisons.
void TestEditors::floatTypedDecimalSurvivesSliderAndApply()
{
    QFETCH(QString, typed);
    QFETCH(int, slider);
    QFETCH(QString, text);
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryFloatProxy(5.0, 0.01, 10.0);
    auto* editor = placed(page, new ZkValueEditorFloat(proxy, &page, nullptr, true));
    QSignalSpy changed(editor, SIGNAL(valueChanged()));
    type(editor->getEditBox(), typed);
    QCOMPARE(editor->getSlider()->value(), slider);
    QCOMPARE(editor->getEditBox()->text(), text);
    QCOMPARE(changed.count(), 2);  // the slider's move, then the edit itself
    QCOMPARE(proxy->value, 5.0);
    QVERIFY(editor->updateProxyValue());
    // Compared with a small tolerance, since parsing the text and dividing the slider's position
    // by 100 need not give the same last bits.
    QVERIFY(qAbs(proxy->value - text.toDouble()) < 1e-9);
    QVERIFY(qAbs(proxy->value - slider / 100.0) < 1e-9);
}

// The text is read as a C number whatever the user's language, so the field must take it so.
void TestEditors::floatTakesThePointAndTheLanguagesSeparator_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English, point") << QLocale::English << "0.75" << 0.75 << "0.75";
    QTest::newRow("English, comma") << QLocale::English << "0,75" << 0.75 << "0.75";
    QTest::newRow("English, one decimal") << QLocale::English << "1,5" << 1.5 << "1.50";
    // The point is accepted as typed in German too, but the rewritten text uses the language's own
    // separator, hence "0,75".
    QTest::newRow("German, point") << QLocale::German << "0.75" << 0.75 << "0,75";
    QTest::newRow("German, comma") << QLocale::German << "0,75" << 0.75 << "0,75";
    QTest::newRow("German, one decimal") << QLocale::German << "1,5" << 1.5 << "1,50";
}

void TestEditors::floatTakesThePointAndTheLanguagesSeparator()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    const DefaultLocale locale(language);
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryFloatProxy(5.0, 0.01, 10.0);
    auto* editor = placed(page, new ZkValueEditorFloat(proxy, &page, nullptr, true));
    type(editor->getEditBox(), typed);
    // Rounded to the nearest integer for the same reason as in the editor: the product with 100
    // may lie just below the whole number.
    QCOMPARE(editor->getSlider()->value(), qRound(value * 100));
    QCOMPARE(editor->getEditBox()->text(), shown);
    QVERIFY(editor->updateProxyValue());
    // The language may change the text but not the number that is stored.
    QCOMPARE(proxy->value, value);
}

void TestEditors::floatRefusesTextOutsideTheLimits_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString english = QStringLiteral("Please enter a number from 0.01 to 10.00.");
    QTest::newRow("above the maximum") << QLocale::English << "12" << english;
    QTest::newRow("below the minimum") << QLocale::English << "0" << english;
    QTest::newRow("empty") << QLocale::English << "" << english;
    QTest::newRow("not a number") << QLocale::English << "abc" << english;
    // The sentence stays as it is, but the limits in it follow the language, so the user sees the
    // separator used in the box.
    QTest::newRow("German limits") << QLocale::German << "12,5" << "Please enter a number from 0,01 to 10,00.";
}

void TestEditors::floatRefusesTextOutsideTheLimits()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const DefaultLocale locale(language);
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryFloatProxy(5.0, 0.01, 10.0);
    auto* editor = placed(page, new ZkValueEditorFloat(proxy, &page));
    // `setText` goes round the validator, so text that could not be typed, such as "abc", still
    // reaches the check made on applying.
    editor->getEditBox()->setText(text);
    QString shown;
    // Has to be set up before `updateProxyValue`, which blocks while its message box is open. The
    // handler runs during that time, notes the text and closes the box, so the call can return.
    whenModal([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = box->text();
        modal->close();
    });
    QVERIFY(!editor->updateProxyValue());
    QCOMPARE(shown, message);
    QCOMPARE(proxy->value, 5.0);
    // `page.focusWidget` gives the widget that has or would get the focus within the page, so this
    // works without an active window. The user is led back to the field that needs correcting.
    QCOMPARE(page.focusWidget(), editor->getEditBox());
}

// The indent of 2 accounts for the first spacing in the row. The stretch after the prefix moves
// the edit box and its postfix to the right.
void TestEditors::floatRowShowsTitlePrefixAndPostfix()
{
    QWidget parent;
    auto* proxy = new MemoryFloatProxy(1.5, 0.0, 10.0);
    proxy->setTitle(QStringLiteral("Fade"));
    proxy->setPrefix(QStringLiteral("Delay"));
    proxy->setPostfix(QStringLiteral("seconds"));
    ZkValueEditorFloat editor(proxy, &parent, nullptr, false, 2);
    place(parent, &editor);
    QCOMPARE(itemsOf(editor.getVLayout()), QStringList({"Fade", "spacing", "layout"}));
    QCOMPARE(editor.getVLayout()->itemAt(0)->widget()->focusProxy(), editor.getEditBox());
    QCOMPARE(itemsOf(editor.getHLayout()),
             QStringList({"spacing", "Delay", "spacing", "stretch", "edit 1.5", "seconds", "spacing"}));
    ZkxUiEdit* edit = editor.getEditBox();
    QCOMPARE(edit->minimumSize(), QSize(50, 15));
    QCOMPARE(edit->maximumSize(), QSize(50, 15));
    QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(isSmall(edit));
    const auto* validator = qobject_cast<const QDoubleValidator*>(edit->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0.0);
    QCOMPARE(validator->top(), 10.0);
    QCOMPARE(validator->decimals(), 2);
    // Standard notation keeps exponents such as "1e3" out of the field.
    QCOMPARE(validator->notation(), QDoubleValidator::StandardNotation);
    QVERIFY(!editor.getSlider());
}

// The last argument asks for a slider, but the parent is a plain widget and not a page, so none is
// made. Typing then sends one signal instead of two, and "2.5" is not padded to "2.50".
void TestEditors::floatSliderNeedsAPage()
{
    QWidget parent;
    ZkValueEditorFloat editor(new MemoryFloatProxy(1.5, 0.0, 10.0), &parent, nullptr, true);
    place(parent, &editor);
    QVERIFY(!editor.getSlider());
    QSignalSpy changed(&editor, SIGNAL(valueChanged()));
    type(editor.getEditBox(), QStringLiteral("2.5"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.getEditBox()->text(), QStringLiteral("2.5"));  // no slider rewrites it
}

// A float editor passes its controller's state on to both its edit box and its slider, so neither
// can change the value while the controller is off.
void TestEditors::controlledFloatDisablesEditBoxAndSlider()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    ZkValueEditorBool* controller = boolEditor(page, true);
    auto* editor =
        placed(page, new ZkValueEditorFloat(new MemoryFloatProxy(1.0, 0.0, 2.0), &page, controller, true));
    QVERIFY(editor->getEditBox()->isEnabled());
    QVERIFY(editor->getSlider()->isEnabled());
    controller->getCheckBox()->setChecked(false);
    QVERIFY(!editor->getEditBox()->isEnabled());
    QVERIFY(!editor->getSlider()->isEnabled());
}

// Supplies `main` with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
