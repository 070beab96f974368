// The editor base and the boolean, integer and choice editors.
#include "zkfakes.h"

#include <ZkPreferencePage.h>
#include <ZkxUiWidgets.h>

#include <QSpacerItem>
#include <QSpinBox>
#include <QtTest>

using namespace zktest;

namespace {

ZkValueEditorBool* boolEditor(ZkPreferencePage& page, bool checked, ZkValueEditor* dependsOn = nullptr)
{
    auto* editor = page.addValueEditor(new ZkValueEditorBool(new MemoryBoolProxy(checked), &page, dependsOn, 0));
    place(page, editor);
    return editor;
}

template <class Editor>
Editor* placed(ZkPreferencePage& page, Editor* editor)
{
    page.addValueEditor(editor);
    place(page, editor);
    return editor;
}

} // namespace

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
    void choiceEditorWritesItsIndexOrNothing();
};

void TestEditors::indentAddsFivePixelsPerStep_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("spacing");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("three steps") << 3 << 15;
    QTest::newRow("pulled left beside a check box") << -2 << -10;
}

void TestEditors::indentAddsFivePixelsPerStep()
{
    QFETCH(int, indent);
    QFETCH(int, spacing);
    QWidget parent;
    ZkValueEditor editor(nullptr, &parent, nullptr, indent);
    editor.getVLayout()->addLayout(editor.getHLayout());
    place(parent, &editor);
    QLayoutItem* first = editor.getHLayout()->itemAt(0);
    if (spacing == 0) {
        QCOMPARE(editor.getHLayout()->count(), 0);
        return;
    }
    QVERIFY(first && first->spacerItem());
    QCOMPARE(first->spacerItem()->sizeHint().width(), spacing);
}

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
    controller->getCheckBox()->setCheckState(Qt::PartiallyChecked);
    QVERIFY(!controlled->getCheckBox()->isEnabled());
}

void TestEditors::nonBooleanControllerHasNoEffect()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* integer = placed(page, new ZkValueEditorInteger(new MemoryIntegerProxy(0, 0, 9), &page));
    ZkValueEditorBool* controlled = boolEditor(page, false, integer);
    integer->getSpinBox()->setEnabled(false);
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
    auto* title = qobject_cast<ZkxUiLabel*>(editor->getVLayout()->itemAt(0)->widget());
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Grips"));
    QCOMPARE(title->focusProxy(), editor->getCheckBox());

    editor->getCheckBox()->setChecked(false);
    QCOMPARE(proxy->value, true);  // nothing reaches the setting before it is applied
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, false);

    auto* untitled = placed(page, new ZkValueEditorBool(new MemoryBoolProxy(false), &page, nullptr, 0));
    QVERIFY(untitled->getCheckBox()->text().isEmpty());
    QCOMPARE(untitled->getVLayout()->count(), 1);  // only the row
}

void TestEditors::integerEditorClampsToTheProxyRange()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryIntegerProxy(32767, 1, 100);
    proxy->setPostfix(QStringLiteral("selected objects"));
    auto* editor = placed(page, new ZkValueEditorInteger(proxy, &page));
    QCOMPARE(editor->getSpinBox()->value(), 100);
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, 100);
    QVERIFY(page.findChild<ZkxUiLabel*>()->text() == QStringLiteral("selected objects"));
}

void TestEditors::choiceEditorWritesItsIndexOrNothing()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    auto* proxy = new MemoryIntegerProxy(7, 0, 20);
    auto* editor = placed(page, new ZkValueEditorChoice(proxy, &page));
    QCOMPARE(editor->getComboBox()->count(), 0);  // the page fills it
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, 7);
    editor->getComboBox()->addItems({QStringLiteral("a"), QStringLiteral("b")});
    editor->getComboBox()->setCurrentIndex(1);
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(proxy->value, 1);
    QCOMPARE(editor->getComboBox()->minimumWidth(), 170);
}

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
