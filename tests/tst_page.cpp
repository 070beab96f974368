// The page base: it owns its editors and applies or reverts them in order.
#include "zkfakes.h"

#include <ZkPreferencePage.h>

#include <QtTest>

using namespace zktest;

namespace {

// Three editors A, B, C in registration order; B refuses when asked to.
struct ThreeEditors {
    // Fills the page with the three editors. The page is made in the initialiser list, because the
    // loop needs it both as the editors' parent and as the target of addValueEditor.
    explicit ThreeEditors(bool bRefuses) : page(new ZkPreferencePage(QStringLiteral("Page"), nullptr))
    {
        for (const char* name : {"A", "B", "C"}) {
            // With bRefuses set, only the name starting with B matches, so A accepts before the
            // refusal and C stands after it to show whether the page went on.
            auto* editor = new JournalEditor(QString::fromLatin1(name), &journal, page.get(),
                                             bRefuses && name[0] == 'B');
            QCOMPARE_EQ(page->addValueEditor(editor), editor);
            place(*page, editor);
        }
    }
    // Declared before page and so destroyed after it: the editors write their "deleted" entries
    // here while the page is going.
    QStringList journal;
    std::unique_ptr<ZkPreferencePage> page;
};

} // namespace

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data only
// supplies the rows for its namesake.
class TestPage : public QObject {
    Q_OBJECT

private slots:
    void emptyPageAppliesAndDiscards();
    void applyStopsAtTheFirstRefusal();
    void canApplyAsksInOrderUntilOneCannotAndWritesNothing_data();
    void canApplyAsksInOrderUntilOneCannotAndWritesNothing();
    void discardStopsAtTheFirstRefusal();
    void allEditorsAcceptingMeansSuccess();
    void destroyingThePageDeletesEachEditorOnceInOrder();
    void baseHasNoIcon();
};

void TestPage::emptyPageAppliesAndDiscards()
{
    ZkPreferencePage page(QStringLiteral("Empty"), nullptr);
    QVERIFY(page.updateDwgState());
    QVERIFY(page.discardChanges());
    QCOMPARE(page.windowTitle(), QStringLiteral("Empty"));
}

void TestPage::applyStopsAtTheFirstRefusal()
{
    ThreeEditors fixture(true);
    QVERIFY(!fixture.page->updateDwgState());
    // B was asked, so it is in the journal; C is missing because the page stopped at B. A's apply
    // is not taken back.
    QCOMPARE(fixture.journal, QStringList({"apply A", "apply B"}));
}

void TestPage::canApplyAsksInOrderUntilOneCannotAndWritesNothing_data()
{
    QTest::addColumn<bool>("bRefuses");
    QTest::addColumn<QStringList>("journal");
    QTest::newRow("all can") << false << QStringList({"check A", "check B", "check C"});
    QTest::newRow("B cannot") << true << QStringList({"check A", "check B"});
}

void TestPage::canApplyAsksInOrderUntilOneCannotAndWritesNothing()
{
    QFETCH(bool, bRefuses);
    QFETCH(QStringList, journal);
    ThreeEditors fixture(bRefuses);
    QCOMPARE(fixture.page->canApply(), !bRefuses);
    QCOMPARE(fixture.journal, journal);
    // With no editor to refuse, the answer is yes.
    ZkPreferencePage empty(QStringLiteral("Empty"), nullptr);
    QVERIFY(empty.canApply());
}

void TestPage::discardStopsAtTheFirstRefusal()
{
    ThreeEditors fixture(true);
    QVERIFY(!fixture.page->discardChanges());
    QCOMPARE(fixture.journal, QStringList({"revert A", "revert B"}));
}

void TestPage::allEditorsAcceptingMeansSuccess()
{
    ThreeEditors fixture(false);
    QVERIFY(fixture.page->updateDwgState());
    // Called by name through the meta-object, so discardChanges must stay a slot or otherwise
    // invokable; a plain method would fail here.
    QVERIFY(QMetaObject::invokeMethod(fixture.page.get(), "discardChanges"));
    QCOMPARE(fixture.journal,
             QStringList({"apply A", "apply B", "apply C", "revert A", "revert B", "revert C"}));
}

void TestPage::destroyingThePageDeletesEachEditorOnceInOrder()
{
    ThreeEditors fixture(false);
    // Deleting the page alone must delete the editors, since the fixture keeps no other pointer to
    // them.
    fixture.page.reset();
    QCOMPARE(fixture.journal, QStringList({"deleted A", "deleted B", "deleted C"}));
}

void TestPage::baseHasNoIcon()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    QVERIFY(page.getIconName().isEmpty());
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
