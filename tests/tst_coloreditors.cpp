// The colour editor, the theme and background colours editor, and the tooltip editor
// with its previews.
#include "zkfakes.h"
#include "zktestutil.h"

#include <ZkValueEditorColor.h>
#include <ZkValueProxyColor.h>
#include <zkhosttesting.h>

#include <QColorDialog>
#include <QSignalSpy>
#include <QtTest>

using namespace zktest;

namespace {

class MemoryColorProxy : public ZkValueProxyColor {
public:
    explicit MemoryColorProxy(DWORD value, DWORD* written = nullptr) : value(value), written(written) {}
    void setValue(DWORD color) override
    {
        value = color;
        if (written)
            *written = color;
    }
    DWORD getValue() const override { return value; }
    DWORD value;
    DWORD* written;  // not owned; outlives the editor
};

const QList<ColorItem> kThreeColors = {{" Black", 0x000000}, {" White", 0xFFFFFF}, {" Slate", 0x302821}};

QStringList itemTexts(const QComboBox* comboBox)
{
    QStringList texts;
    for (int i = 0; i < comboBox->count(); ++i)
        texts << (comboBox->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
                      ? QStringLiteral("---")
                      : comboBox->itemText(i));
    return texts;
}

// What the combo box does when the user clicks an entry of its list.
void activate(QComboBox* comboBox, int index)
{
    comboBox->setCurrentIndex(index);
    emit comboBox->activated(index);
}

void selectColorFromDialog(QComboBox* comboBox) { activate(comboBox, comboBox->count() - 1); }

QRgb swatchPixel(const QComboBox* comboBox, int index)
{
    return comboBox->itemIcon(index).pixmap(10, 10).toImage().pixel(5, 5);
}

// A colour editor whose combo box is placed in `widget`, as a composite editor does.
ZkValueEditorColor* colorEditor(QWidget& widget, DWORD value, const QList<ColorItem>& items = kThreeColors,
                                DWORD* written = nullptr)
{
    auto* editor = new ZkValueEditorColor(new MemoryColorProxy(value, written), items, &widget);
    auto* box = new QVBoxLayout(&widget);
    box->addWidget(editor->getComboBox());
    return editor;
}

} // namespace

class TestColorEditors : public QObject {
    Q_OBJECT

private slots:
    void init() { zkhost::testing::reset(); }

    void listedColorIsSelectedAndNothingAdded();
    void unlistedColorIsNamedByItsComponentsAboveTheSeparator();
    void dialogAnswers_data();
    void dialogAnswers();
    void colorsDifferingInTheTopByteAreTwoEntries();
    void okIsRefusedWhileTheColorDialogIsUp();
    void unplacedComboBoxGoesWithTheEditor();
};

void TestColorEditors::listedColorIsSelectedAndNothingAdded()
{
    QWidget widget;
    DWORD written = 1;
    ZkValueEditorColor* editor = colorEditor(widget, 0xFFFFFF, kThreeColors, &written);
    QComboBox* comboBox = editor->getComboBox();
    QCOMPARE(comboBox->width(), 130);
    QCOMPARE(itemTexts(comboBox), QStringList({" Black", " White", " Slate", "---", "Select Color..."}));
    QCOMPARE(comboBox->currentIndex(), 1);
    QCOMPARE(editor->currentValue(), DWORD(0xFFFFFF));
    QCOMPARE(swatchPixel(comboBox, 2), qRgb(0x21, 0x28, 0x30));
    QVERIFY(comboBox->itemIcon(4).isNull());
    QCOMPARE(written, DWORD(1));  // nothing is written before OK

    activate(comboBox, 2);
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(written, DWORD(0x302821));
}

void TestColorEditors::unlistedColorIsNamedByItsComponentsAboveTheSeparator()
{
    QWidget widget;
    ZkValueEditorColor* editor = colorEditor(widget, 12 | 34 << 8 | 56 << 16);
    QComboBox* comboBox = editor->getComboBox();
    QCOMPARE(itemTexts(comboBox), QStringList({" Black", " White", " Slate", " 12,34,56", "---", "Select Color..."}));
    QCOMPARE(comboBox->currentIndex(), 3);
    QCOMPARE(swatchPixel(comboBox, 3), qRgb(12, 34, 56));
    QCOMPARE(editor->indexOfColor(12 | 34 << 8 | 56 << 16), 3);
}

// Each row picks twice through the dialog, starting on " White".
void TestColorEditors::dialogAnswers_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("current");
    QTest::addColumn<uint>("emitted");

    const QStringList listed = {" Black", " White", " Slate", "---", "Select Color..."};
    QTest::newRow("listed colour selects its entry") << true << 0x302821u << 0x000000u << listed << 0 << 0u;
    QTest::newRow("new colours go just above the separator")
        << true << 0x030201u << 0x0A0B0Cu
        << QStringList({" Black", " White", " Slate", " 1,2,3", " 12,11,10", "---", "Select Color..."}) << 4
        << 0x0A0B0Cu;
    QTest::newRow("cancelled returns to the entry before") << false << 0u << 0u << listed << 1 << 0xFFFFFFu;
}

void TestColorEditors::dialogAnswers()
{
    QFETCH(bool, accepted);
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(QStringList, texts);
    QFETCH(int, current);
    QFETCH(uint, emitted);

    QWidget widget;
    ZkValueEditorColor* editor = colorEditor(widget, 0xFFFFFF);
    QSignalSpy spy(editor, SIGNAL(valueChanged(DWORD)));
    zkhost::testing::answerColorDialog(accepted, first);
    selectColorFromDialog(editor->getComboBox());
    zkhost::testing::answerColorDialog(accepted, second);
    selectColorFromDialog(editor->getComboBox());

    QCOMPARE(itemTexts(editor->getComboBox()), texts);
    QCOMPARE(editor->getComboBox()->currentIndex(), current);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).value<DWORD>(), DWORD(emitted));
    // The dialog opens on the colour shown before "Select Color...".
    QCOMPARE(zkhost::testing::calls("zkedSetColorDialogTrueColor").first(),
             QStringLiteral("zkedSetColorDialogTrueColor(ffffff, false, 7)"));
}

void TestColorEditors::colorsDifferingInTheTopByteAreTwoEntries()
{
    QWidget widget;
    const QList<ColorItem> items = {{" Plain", 0x00102030}, {" Marked", 0xFF102030}};
    ZkValueEditorColor* editor = colorEditor(widget, 0xFF102030, items);
    QComboBox* comboBox = editor->getComboBox();
    QCOMPARE(itemTexts(comboBox), QStringList({" Plain", " Marked", "---", "Select Color..."}));
    QCOMPARE(comboBox->currentIndex(), 1);
    QCOMPARE(swatchPixel(comboBox, 0), swatchPixel(comboBox, 1));

    QSignalSpy spy(editor, SIGNAL(valueChanged(DWORD)));
    activate(comboBox, 1);  // re-selecting the current entry still reports it
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<DWORD>(), DWORD(0xFF102030));
}

void TestColorEditors::okIsRefusedWhileTheColorDialogIsUp()
{
    QWidget widget;
    DWORD written = 1;
    ZkValueEditorColor* editor = colorEditor(widget, 0xFFFFFF, kThreeColors, &written);
    bool acceptedDuringDialog = true;
    whenModal([&](QWidget* modal) {
        acceptedDuringDialog = editor->updateProxyValue();
        QVERIFY(qobject_cast<QColorDialog*>(modal));
        static_cast<QDialog*>(modal)->reject();
    });
    selectColorFromDialog(editor->getComboBox());
    QVERIFY(!acceptedDuringDialog);
    QCOMPARE(written, DWORD(1));
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(written, DWORD(0xFFFFFF));
}

// Run under the leak checker: the combo box has no parent until it is placed.
void TestColorEditors::unplacedComboBoxGoesWithTheEditor()
{
    QPointer<QComboBox> comboBox;
    {
        QWidget widget;
        auto* editor = new ZkValueEditorColor(new MemoryColorProxy(0), kThreeColors, &widget);
        comboBox = editor->getComboBox();
        delete editor;
    }
    QVERIFY(comboBox.isNull());
}

QTEST_MAIN(TestColorEditors)
#include "tst_coloreditors.moc"
