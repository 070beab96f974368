// The page base: it owns its editors and applies or reverts them in order.
#include "zkfakes.h"

#include <ZkPreferencePage.h>

#include <QtTest>
#include <cstddef>
#include <cstring>

using namespace zktest;

namespace {

// Three editors A, B, C in registration order; B refuses when asked to.
struct ThreeEditors {
    // Each editor gets the page as parent and is also registered with it. Only the name starting
    // with B can refuse, and only if bRefuses is set.
    explicit ThreeEditors(bool bRefuses) : page(new ZkPreferencePage(QStringLiteral("Page"), nullptr))
    {
        for (const char* name : {"A", "B", "C"}) {
            auto* editor = new JournalEditor(QString::fromLatin1(name), &journal, page.get(),
                                             bRefuses && name[0] == 'B');
            QCOMPARE_EQ(page->addValueEditor(editor), editor);
            place(*page, editor);
        }
    }
    // Declared before the page, so it is destroyed after it: the editors still write their
    // "deleted" entries here while the page goes.
    QStringList journal;
    // A pointer rather than a plain member, so that a test can delete the page and then read the
    // journal.
    std::unique_ptr<ZkPreferencePage> page;
};

// The vtable slot a virtual member function is called through: under the Itanium C++ ABI
// its member pointer holds one more than the slot's byte offset; -1 for a non-virtual one.
template <class Member>
std::ptrdiff_t vtableSlot(Member member)
{
    // The two words of a member function pointer in this ABI. The size check below stops the build
    // where the layout is a different size.
    struct {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof(member) == sizeof(raw));
    // The language has no cast from a member pointer to an integer, so the bytes are copied.
    std::memcpy(&raw, &member, sizeof(raw));
    // With 8-byte pointers, slot 3 lies at byte 24 and is stored as 25: odd, so (25 - 1) / 8 gives
    // 3. A non-virtual function stores its even address and yields -1.
    return raw.pointer & 1 ? (raw.pointer - 1) / std::ptrdiff_t(sizeof(void*)) : -1;
}

} // namespace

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
    void ownVirtualFunctionsAndSlotsKeepTheirOrder();
};

// With no editor to refuse, both calls succeed.
void TestPage::emptyPageAppliesAndDiscards()
{
    ZkPreferencePage page(QStringLiteral("Empty"), nullptr);
    QVERIFY(page.updateDwgState());
    QVERIFY(page.discardChanges());
    QCOMPARE(page.windowTitle(), QStringLiteral("Empty"));
}

// A is applied, B is asked and refuses, C is never reached. The journal has no "revert A", so what
// A already applied stays applied.
void TestPage::applyStopsAtTheFirstRefusal()
{
    ThreeEditors fixture(true);
    QVERIFY(!fixture.page->updateDwgState());
    QCOMPARE(fixture.journal, QStringList({"apply A", "apply B"}));
}

void TestPage::canApplyAsksInOrderUntilOneCannotAndWritesNothing_data()
{
    QTest::addColumn<bool>("bRefuses");
    QTest::addColumn<QStringList>("journal");
    QTest::newRow("all can") << false << QStringList({"check A", "check B", "check C"});
    QTest::newRow("B cannot") << true << QStringList({"check A", "check B"});
}

// The journal holds "check" entries alone: asking must not apply or revert anything, even when
// every editor agrees. A page without editors can always be applied.
void TestPage::canApplyAsksInOrderUntilOneCannotAndWritesNothing()
{
    QFETCH(bool, bRefuses);
    QFETCH(QStringList, journal);
    ThreeEditors fixture(bRefuses);
    QCOMPARE(fixture.page->canApply(), !bRefuses);
    QCOMPARE(fixture.journal, journal);
    ZkPreferencePage empty(QStringLiteral("Empty"), nullptr);
    QVERIFY(empty.canApply());
}

// The same rule as for applying: B's refusal ends the round before C.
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
    // Called by name, which works only while discardChanges() is known to the meta-object. The
    // result tells that the call was made, not what the page answered; the journal shows that.
    QVERIFY(QMetaObject::invokeMethod(fixture.page.get(), "discardChanges"));
    QCOMPARE(fixture.journal,
             QStringList({"apply A", "apply B", "apply C", "revert A", "revert B", "revert C"}));
}

// The editors are both children of the page and registered with it. One entry each shows that the
// two ties don't delete twice, and the order is that of registration.
void TestPage::destroyingThePageDeletesEachEditorOnceInOrder()
{
    ThreeEditors fixture(false);
    fixture.page.reset();
    QCOMPARE(fixture.journal, QStringList({"deleted A", "deleted B", "deleted C"}));
}

void TestPage::baseHasNoIcon()
{
    ZkPreferencePage page(QStringLiteral("p"), nullptr);
    QVERIFY(page.getIconName().isEmpty());
}

// Pages built for the host call through these slots, so their order is part of the page's
// interface; canApply() is the module's own and comes after them.
void TestPage::ownVirtualFunctionsAndSlotsKeepTheirOrder()
{
    // The absolute number depends on the virtual functions inherited from the base classes, so
    // only distances from the first slot are compared. If it were 50, canApply() would have to be
    // 54. Inserting, removing or moving a virtual function among these breaks the order.
    const std::ptrdiff_t first = vtableSlot(&ZkPreferencePage::updateDwgState);
    QVERIFY(first > 0);
    QCOMPARE(vtableSlot(&ZkPreferencePage::createControls), first + 1);
    QCOMPARE(vtableSlot(&ZkPreferencePage::getIconName), first + 2);
    QCOMPARE(vtableSlot(&ZkPreferencePage::discardChanges), first + 3);
    QCOMPARE(vtableSlot(&ZkPreferencePage::canApply), first + 4);
    const QMetaObject& meta = ZkPreferencePage::staticMetaObject;
    QStringList ownMethods;
    // Starting at methodOffset() skips the inherited methods, which methodCount() includes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        ownMethods << QString::fromLatin1(meta.method(i).methodSignature());
    // The order counts here as well, and canApply() must not appear: it is virtual but no slot.
    QCOMPARE(ownMethods, QStringList({"updateDwgState()", "discardChanges()"}));
}

// The generated code is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestPage)
#include "tst_page.moc"
