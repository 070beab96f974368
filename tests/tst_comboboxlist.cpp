// The drop-down lists of the dialog's combo boxes: a pick from the open list is kept, Escape
// closes only the list, the list is named and, closed, tells a screen reader nothing is on view.
#include <ZkComboBoxList.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A dialog whose Cancel takes Escape as its shortcut, with a combo box to open.
class DialogWithCombo : public QDialog {
public:
    DialogWithCombo()
    {
        comboBox = new QComboBox(this);
        comboBox->setAccessibleName(QStringLiteral("Background"));
        ZkComboBoxList::attach(comboBox);
        comboBox->addItems({QStringLiteral("Slate"), QStringLiteral("White"), QStringLiteral("Gray")});
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        cancel = buttons->button(QDialogButtonBox::Cancel);
        cancel->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(comboBox);
        layout->addWidget(buttons);
    }

    // The list's window, if Qt has made it; asking the combo box for its view would make it.
    QWidget* madeList() const
    {
        for (QObject* child : comboBox->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isWindow())
                return widget;
        return nullptr;
    }

    QAbstractItemView* openList()
    {
        comboBox->setFocus();
        QTest::keyClick(comboBox, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = comboBox->view();
        if (!QTest::qWaitFor([list] { return list->isVisible(); }))
            return nullptr;
        return list;
    }

    QComboBox* comboBox;
    QPushButton* cancel;
};

// What a screen reader hears of the list's entries: those on view and the one with the focus.
QStringList toldOnView(QAbstractItemView* list)
{
    QStringList told;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* entry = accessible->child(i);
        if (!entry->state().invisible || entry->state().focused)
            told << entry->text(QAccessible::Name);
    }
    return told;
}

enum class Pick { Return, Enter, Click };
enum class EscapeTo { List, ListWindow };

} // namespace

Q_DECLARE_METATYPE(Pick)
Q_DECLARE_METATYPE(EscapeTo)

class TestComboBoxList : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QAccessible::setActive(false); }

    void aPickFromTheOpenListIsKept_data();
    void aPickFromTheOpenListIsKept();
    void escapeInAnOpenListClosesOnlyTheList_data();
    void escapeInAnOpenListClosesOnlyTheList();
    void theListIsMadeAtItsFirstOpeningAndNamedThen();
    void aScreenReaderFindsEveryListMadeAndNamed_data();
    void aScreenReaderFindsEveryListMadeAndNamed();
    void aClosedListTellsNothingIsOnView();
};

void TestComboBoxList::aPickFromTheOpenListIsKept_data()
{
    QTest::addColumn<Pick>("pick");
    QTest::newRow("Return") << Pick::Return;
    QTest::newRow("Enter") << Pick::Enter;
    QTest::newRow("click") << Pick::Click;
}

// The list closes before the combo box takes the entry; the entry must still be there.
void TestComboBoxList::aPickFromTheOpenListIsKept()
{
    QFETCH(Pick, pick);
    DialogWithCombo dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy activated(dialog.comboBox, qOverload<int>(&QComboBox::activated));
    QAbstractItemView* list = dialog.openList();
    QVERIFY(list);

    const QModelIndex gray = list->model()->index(2, 0);
    if (pick == Pick::Click) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(gray).center());
    } else {
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, pick == Pick::Return ? Qt::Key_Return : Qt::Key_Enter);
    }
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(dialog.comboBox->currentIndex(), 2);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.constFirst().constFirst().toInt(), 2);

    // Opened again, the list starts from the entry picked, with its entries laid out.
    QTRY_VERIFY(dialog.comboBox->hasFocus());
    QVERIFY(dialog.openList());
    QCOMPARE(list->currentIndex().row(), 2);
    QVERIFY(list->height() > 0);
}

void TestComboBoxList::escapeInAnOpenListClosesOnlyTheList_data()
{
    QTest::addColumn<EscapeTo>("target");
    QTest::newRow("to the list") << EscapeTo::List;
    // As a window system delivers it: the shortcut override first, then the key press.
    QTest::newRow("to the list's window") << EscapeTo::ListWindow;
}

void TestComboBoxList::escapeInAnOpenListClosesOnlyTheList()
{
    QFETCH(EscapeTo, target);
    DialogWithCombo dialog;
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QAbstractItemView* list = dialog.openList();
    QVERIFY(list);

    if (target == EscapeTo::List)
        QTest::keyClick(list, Qt::Key_Escape);
    else
        QTest::keyClick(list->window()->windowHandle(), Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QVERIFY(!dialog.cancel->isDown());  // a shortcut presses its button at once and clicks it a moment later
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(dialog.comboBox->currentIndex(), 0);

    QTest::keyClick(dialog.comboBox, Qt::Key_Escape);  // with the list closed, Escape is Cancel again
    QTRY_COMPARE(rejected.count(), 1);
}

// As Qt leaves it without a screen reader: no list until the user opens one.
void TestComboBoxList::theListIsMadeAtItsFirstOpeningAndNamedThen()
{
    DialogWithCombo dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!dialog.madeList());

    QAbstractItemView* list = dialog.openList();
    QVERIFY(list);
    QCOMPARE(list->accessibleName(), QStringLiteral("Background"));
}

void TestComboBoxList::aScreenReaderFindsEveryListMadeAndNamed_data()
{
    QTest::addColumn<bool>("listeningFirst");
    QTest::newRow("listening before the dialog") << true;
    QTest::newRow("listening once the dialog is up") << false;
}

void TestComboBoxList::aScreenReaderFindsEveryListMadeAndNamed()
{
    QFETCH(bool, listeningFirst);
    if (listeningFirst)
        QAccessible::setActive(true);
    DialogWithCombo dialog;
    QAccessible::setActive(true);

    QWidget* made = dialog.madeList();
    QVERIFY(made);
    auto* list = made->findChild<QAbstractItemView*>();
    QCOMPARE(list, dialog.comboBox->view());
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), QStringLiteral("Background"));
    QCOMPARE(toldOnView(list), QStringList());
}

// Open, its current entry is on view and has the focus; closed, no entry is either.
void TestComboBoxList::aClosedListTellsNothingIsOnView()
{
    DialogWithCombo dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QAbstractItemView* list = dialog.openList();
    QVERIFY(list);
    QVERIFY(toldOnView(list).contains(QStringLiteral("Slate")));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QTRY_COMPARE(toldOnView(list), QStringList());
    QCOMPARE(dialog.comboBox->currentIndex(), 1);
}

QTEST_MAIN(TestComboBoxList)
#include "tst_comboboxlist.moc"
