// The colour editor, the theme and background colours editor, and the tooltip editor
// with its previews.
#include "zkdialogdriver.h"
#include "zkfakes.h"
#include "zktestutil.h"

#include <ZkPreferencesUi.h>
#include <ZkValueEditorColor.h>
#include <ZkValueEditorSlider.h>
#include <ZkValueEditorTooltip.h>
#include <ZkValueProxyColor.h>
#include <zkhosttesting.h>

#include <QColorDialog>
#include <QSignalSpy>
#include <QtTest>

using namespace zktest;

namespace {

// Keeps the colour in memory in place of a host setting. The optional `written` target receives a
// copy of each setValue(), so a test can see whether and what the editor wrote without asking the
// proxy. Tests preset the target to 1, which is none of the colours in play, to tell "never
// written" from "wrote black".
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

// Colours are DWORDs with red in the lowest byte: 0x302821 is red 0x21, green 0x28, blue 0x30. The
// tests count on this order, which puts the entries at 0 to 2, the separator at 3 and "Select
// Color..." at 4.
const QList<ColorItem> kThreeColors = {{" Black", 0x000000}, {" White", 0xFFFFFF}, {" Slate", 0x302821}};

// Lists the entries with "---" for a separator. QComboBox marks a separator only through its
// accessible description, and its text is empty, so the text alone would not show where it sits.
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
    // setCurrentIndex() does not emit activated(), so the signal is sent by hand. The index is set
    // first because a slot on activated() may read currentIndex(). The signal also goes out when
    // the index did not change, as with a real click on the current entry.
    comboBox->setCurrentIndex(index);
    emit comboBox->activated(index);
}

// "Select Color..." is the last entry. Its index is worked out at each call because a newly picked
// colour is inserted above it and moves it down.
void selectColorFromDialog(QComboBox* comboBox) { activate(comboBox, comboBox->count() - 1); }

// Reads the middle of a 10 by 10 swatch, clear of anything drawn along its edge.
QRgb swatchPixel(const QComboBox* comboBox, int index)
{
    return comboBox->itemIcon(index).pixmap(10, 10).toImage().pixel(5, 5);
}

// A colour editor whose combo box is placed in `widget`, as a composite editor does.
ZkValueEditorColor* colorEditor(QWidget& widget, DWORD value, const QList<ColorItem>& items = kThreeColors,
                                DWORD* written = nullptr)
{
    // The editor is a child of `widget` and lives no longer than it. The combo box starts without
    // a parent; adding it to the layout below makes it a child of `widget` too.
    auto* editor = new ZkValueEditorColor(new MemoryColorProxy(value, written), items, &widget);
    auto* box = new QVBoxLayout(&widget);
    box->addWidget(editor->getComboBox());
    return editor;
}

constexpr int kLookAndFeelRow = 3;

// Zeroed first, so that two snapshots also agree in fields the host call might leave alone; the
// Cancel test compares them byte by byte.
ZkColorSettings hostColors()
{
    ZkColorSettings colors{};
    zkedGetCurrentColors(&colors);
    return colors;
}

// Replaces the whole set. Callers start from hostColors() and change single fields, so the other
// colours keep their values.
void setHostColors(const ZkColorSettings& colors) { zkedSetCurrentColors(&colors); }

// Opaque white picture of `widget` at device pixel ratio 1.
QImage picture(QWidget* widget)
{
    // RGB32 has no alpha, and a new QImage holds undefined pixels, hence the white fill before
    // rendering. With a ratio of 1, one widget pixel is one image pixel and positions can be
    // compared directly.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// The smallest rectangle holding every pixel of exactly `rgb`; null when there is none.
QRect boxOf(const QImage& image, QRgb rgb)
{
    // A null rectangle united with a pixel gives that pixel, so the box grows from the first
    // match: matches at (2,3) and (5,3) give a box 4 wide and 1 high. Matches anywhere in the
    // image count, so the colour looked for must occur only in the part being measured.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A tooltip preview on black with a pure red first field and a pure green second field
// (green is also the first field's text).
struct TooltipFixture {
    // The preview gets the addresses of both proxies, so they must stay declared above it: members
    // are built in that order and destroyed in reverse. The colours are set after the preview is
    // built, so the tests rely on it picking up later changes to the host's colours.
    TooltipFixture(int size, int transparency, ZkTooltipPreview::TooltipType type = ZkTooltipPreview::Model)
        : sizeProxy(size, -3, 6), transparencyProxy(transparency, 0, 100),
          preview(&sizeProxy, &transparencyProxy, type, nullptr)
    {
        ZkColorSettings colors = hostColors();
        colors.dwGfxModelBkColor = colors.dwGfxLayoutBkColor = 0x000000;
        // Red is the low byte, so 0x0000FF is pure red. With black behind and pure green in the
        // second field, each field can be found by exact colour and its blending read from a
        // single channel.
        colors.dwToolTipFieldBkColor = 0x0000FF;
        colors.dwModelToolTipBkColor = colors.dwLayoutToolTipBkColor = 0x00FF00;
        setHostColors(colors);
        preview.resize(220, 80);
    }
    MemoryIntegerProxy sizeProxy;
    MemoryIntegerProxy transparencyProxy;
    ZkTooltipPreview preview;
};

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    // Returns false so that the event still reaches the widget; returning true would stop it from
    // painting.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
    // Keyed by the watched object. Reading with value() gives 0 for a widget that has not been
    // painted.
    QHash<QObject*, int> counts;
};

} // namespace

// The slots fall into three groups: the single colour editor on a bare widget, the theme and
// background rows, and the tooltip previews. The last two mostly work through a DialogDriver. A
// slot with a `_data` partner runs once per row of that table.
class TestColorEditors : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each data row, so host colours,
    // variables, edition and logged calls do not carry over from one to the next.
    void init() { zkhost::testing::reset(); }

    void listedColorIsSelectedAndNothingAdded();
    void unlistedColorIsNamedByItsComponentsAboveTheSeparator();
    void dialogAnswers_data();
    void dialogAnswers();
    void colorsDifferingInTheTopByteAreTwoEntries();
    void okIsRefusedWhileTheColorDialogIsUp();
    void unplacedComboBoxGoesWithTheEditor();
    void anEntryThatIsNoColourIsNeverWritten_data();
    void anEntryThatIsNoColourIsNeverWritten();

    void pickedColorsGoToTheHostAtOnceAndBackOnCancel_data();
    void pickedColorsGoToTheHostAtOnceAndBackOnCancel();
    void unlistedBackgroundIsShownAndRestored();
    void okWritesOnlyTheTheme_data();
    void okWritesOnlyTheTheme();
    void unknownThemeStaysWhileBackgroundsArePicked();
    void rowsAreNamedByTheirLabels();

    void tooltipFieldsTakeTheTransparency_data();
    void tooltipFieldsTakeTheTransparency();
    void tooltipFieldsGrowWithTheSize_data();
    void tooltipFieldsGrowWithTheSize();
    void previewsFollowTheSizeSlider();
    void previewsHoldTheLargestTooltip_data();
    void previewsHoldTheLargestTooltip();
    void modelBackgroundRepaintsOnlyTheModelPreview();
    void tooltipEditorWithoutAPageBuildsNothing();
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
    // The DWORD 0x302821 turns into red 0x21, green 0x28, blue 0x30. Reading it as RRGGBB would
    // swap red and blue.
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
    // The shifts bind tighter than the ors, so this is 0x38220C: red 12, green 34, blue 56. The
    // list lacks it, so it gets an entry of its own at index 3 and the separator moves to 4.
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
    // `first` and `second` are the dialog's two answers; the other columns describe the state
    // after the second. In the new-colours row 0x030201 becomes " 1,2,3" at index 3 and 0x0A0B0C
    // becomes " 12,11,10" at index 4, red first in both names.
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
    // The answer has to be in place before the entry is activated, because that is what opens the
    // dialog. Each opening gets its own answer.
    zkhost::testing::answerColorDialog(accepted, first);
    selectColorFromDialog(editor->getComboBox());
    zkhost::testing::answerColorDialog(accepted, second);
    selectColorFromDialog(editor->getComboBox());

    QCOMPARE(itemTexts(editor->getComboBox()), texts);
    QCOMPARE(editor->getComboBox()->currentIndex(), current);
    // A cancelled dialog reports a value as well, the colour returned to, so two picks give two
    // signals in each row.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).value<DWORD>(), DWORD(emitted));
    // The dialog opens on the colour shown before "Select Color...".
    QCOMPARE(zkhost::testing::calls("zkedSetColorDialogTrueColor").first(),
             QStringLiteral("zkedSetColorDialogTrueColor(ffffff, false, 7)"));
}

void TestColorEditors::colorsDifferingInTheTopByteAreTwoEntries()
{
    QWidget widget;
    // Both share the low 24 bits and differ only in the top byte. That byte counts when a colour
    // is looked up, so 0xFF102030 selects entry 1 and adds nothing, but it does not show in the
    // swatch.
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
    // Starts as true, so the check below also fails if the callback never ran.
    bool acceptedDuringDialog = true;
    // Must be registered before the entry is activated: that call does not return until the dialog
    // closes, and the reject() in the callback is what closes it.
    whenModal([&](QWidget* modal) {
        acceptedDuringDialog = editor->updateProxyValue();
        QVERIFY(qobject_cast<QColorDialog*>(modal));
        static_cast<QDialog*>(modal)->reject();
    });
    selectColorFromDialog(editor->getComboBox());
    QVERIFY(!acceptedDuringDialog);
    QCOMPARE(written, DWORD(1));
    // With the dialog gone OK works again, and it writes the white shown before the dialog, not
    // "Select Color...".
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(written, DWORD(0xFFFFFF));
}

// Run under the leak checker: the combo box has no parent until it is placed.
void TestColorEditors::unplacedComboBoxGoesWithTheEditor()
{
    // QPointer turns null when its object is deleted. The combo box was never placed, so `widget`
    // does not own it and only deleting the editor can clear the pointer.
    QPointer<QComboBox> comboBox;
    {
        QWidget widget;
        auto* editor = new ZkValueEditorColor(new MemoryColorProxy(0), kThreeColors, &widget);
        comboBox = editor->getComboBox();
        delete editor;
    }
    QVERIFY(comboBox.isNull());
}

void TestColorEditors::anEntryThatIsNoColourIsNeverWritten_data()
{
    QTest::addColumn<int>("index");
    // -1 is the combo box with nothing selected; 3 is the separator below the three colours.
    QTest::newRow("no entry") << -1;
    QTest::newRow("the separator") << 3;
}

// Black is the colour of no entry; it must not be what OK or a preview gets.
void TestColorEditors::anEntryThatIsNoColourIsNeverWritten()
{
    QFETCH(int, index);
    QWidget widget;
    DWORD written = 1;
    ZkValueEditorColor* editor = colorEditor(widget, 0x302821, kThreeColors, &written);
    QComboBox* comboBox = editor->getComboBox();
    // Without activated() the editor gets no chance to correct the selection, so it is left on an
    // entry without a colour. OK is still accepted then, but the proxy is not touched.
    comboBox->setCurrentIndex(index);
    QVERIFY(!editor->hasColor());
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(written, DWORD(1));

    QSignalSpy shown(editor, &ZkValueEditorColor::valueChanged);
    // This time activated() is sent. The editor goes back to the last colour it had, 0x302821 at
    // index 2, reports it, and OK has a colour to write again.
    activate(comboBox, index);
    QCOMPARE(comboBox->currentIndex(), 2);  // back on the colour it had
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.constFirst().constFirst().value<DWORD>(), DWORD(0x302821));
    QVERIFY(editor->updateProxyValue());
    QCOMPARE(written, DWORD(0x302821));
}

void TestColorEditors::pickedColorsGoToTheHostAtOnceAndBackOnCancel_data()
{
    // `restores` holds the first host calls expected after Cancel, one per background row in
    // dialog order. A pair such as 0=302821 names a colour field and its new value; empty brackets
    // are a call that changed nothing, here for a row the test did not touch.
    QTest::addColumn<bool>("qs");
    QTest::addColumn<QStringList>("restores");
    const QStringList backgrounds = {"zkedSetCurrentColors(0=302821)", "zkedSetCurrentColors()",
                                     "zkedSetCurrentColors()", "ZkDisplay::setBackgroundChanged(true)",
                                     "zkedSetCurrentColors()"};
    QTest::newRow("full edition: nine colours") << false
                                                << backgrounds + QStringList{"zkedSetCurrentColors(20=302821)",
                                                                             "zkedSetCurrentColors(24=e7f7fc)",
                                                                             "zkedSetCurrentColors()",
                                                                             "zkedSetCurrentColors()",
                                                                             "zkedSetCurrentColors()",
                                                                             // the crosshair the white background turned black
                                                                             "zkedSetCurrentColors(16=ffffff)"};
    QTest::newRow("QS edition: four colours") << true << backgrounds;
}

void TestColorEditors::pickedColorsGoToTheHostAtOnceAndBackOnCancel()
{
    QFETCH(bool, qs);
    QFETCH(QStringList, restores);
    // The edition must be chosen before the driver builds the dialog, since it decides which rows
    // exist. In the QS edition the 3D rows are absent and labelled() gives null.
    zkhost::testing::setQS(qs);
    const ZkColorSettings before = hostColors();
    DialogDriver driver(kLookAndFeelRow);
    QCOMPARE(driver.labelled<QComboBox>("3D Top Sky:") == nullptr, qs);
    auto* model = driver.labelled<QComboBox>("Modelspace:");
    QCOMPARE(model->width(), 160);
    QCOMPARE(itemTexts(model), QStringList({" Black", " Charcoal", " Vellum", " White", " Cream", " Slate (default)",
                                            " Dark Slate", " Light Slate", "---", "Select Color..."}));
    // Drops the calls made while the dialog was being built, so that the list compared below
    // starts with the first pick.
    zkhost::testing::clearCalls();

    activate(model, 0);
    QStringList picks = {"zkedSetCurrentColors(0=000000)", "dsscale(true, true)"};
    if (!qs) {
        activate(driver.labelled<QComboBox>("3D Parallel Background:"), 3);
        activate(driver.labelled<QComboBox>("3D Top Sky:"), 0);
        // White on white: the crosshair turns black with the parallel background.
        picks << "zkedSetCurrentColors(16=000000, 20=ffffff)"
              << "ViewportBackground::UpdateParallelBackground(ffffff)"
              << "ZkDisplay::UpdateAllViewportsBackgroundColor()"
              << "zkedSetCurrentColors(24=000000)"
              << "ViewportBackground::UpdatePerspectiveBackground(000000, c0c0c0, 1a1512, 302821, 4d4035, 828282)"
              << "ZkDisplay::UpdateAllViewportsBackgroundColor()";
    }
    QCOMPARE(zkhost::testing::calls(), picks);
    QCOMPARE(hostColors().dwGfxModelBkColor, DWORD(0));

    zkhost::testing::clearCalls();
    driver.press(QDialogButtonBox::Cancel);
    // Only the leading calls are compared; whatever closing the dialog calls after the restores is
    // left out. The order matters: the crosshair comes after the backgrounds.
    QCOMPARE(zkhost::testing::calls().mid(0, restores.size()), restores);
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
    QCOMPARE(hostColors().dwGfxModelBkColor, DWORD(0x302821));
    QCOMPARE(hostColors().dwSkyGradientZenithColor, DWORD(0xE7F7FC));
    const ZkColorSettings after = hostColors();
    // Every colour as it was, the crosshair too.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&after), sizeof after),
             QByteArray(reinterpret_cast<const char*>(&before), sizeof before));
}

void TestColorEditors::unlistedBackgroundIsShownAndRestored()
{
    ZkColorSettings colors = hostColors();
    // This colour is not in the built-in list, so Cancel has to bring back the stored value
    // itself. Its entry is third from the end, above the separator and "Select Color...": index 8
    // of 11, after the eight listed colours.
    colors.dwGfxModelBkColor = 12 | 34 << 8 | 56 << 16;
    setHostColors(colors);
    DialogDriver driver(kLookAndFeelRow);
    auto* model = driver.labelled<QComboBox>("Modelspace:");
    QCOMPARE(model->currentText(), QStringLiteral(" 12,34,56"));
    QCOMPARE(model->itemText(model->count() - 3), QStringLiteral(" 12,34,56"));
    activate(model, 0);
    driver.press(QDialogButtonBox::Cancel);
    QCOMPARE(hostColors().dwGfxModelBkColor, DWORD(12 | 34 << 8 | 56 << 16));
}

void TestColorEditors::okWritesOnlyTheTheme_data()
{
    // `stored` is the host's theme before the dialog opens, 0 for Dark and 1 for Light. A `pick`
    // of -1 means the test leaves the combo box alone.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("Light picked") << 0 << 1 << "Dark" << QStringList{"zkedSetVar(COLORTHEME, 1)"};
    QTest::newRow("Light kept") << 1 << -1 << "Light" << QStringList();
    // A theme the list does not know (a later host's) shows no entry, and OK leaves it be.
    QTest::newRow("unknown theme 2") << 2 << -1 << "" << QStringList();
    QTest::newRow("unknown theme 7") << 7 << -1 << "" << QStringList();
    QTest::newRow("unknown theme -1, Light picked") << -1 << 1 << "" << QStringList{"zkedSetVar(COLORTHEME, 1)"};
    QTest::newRow("unknown theme 2, Dark picked") << 2 << 0 << "" << QStringList{"zkedSetVar(COLORTHEME, 0)"};
}

void TestColorEditors::okWritesOnlyTheTheme()
{
    QFETCH(int, stored);
    QFETCH(int, pick);
    QFETCH(QString, shown);
    QFETCH(QStringList, writes);
    setShort(L"COLORTHEME", short(stored));
    DialogDriver driver(kLookAndFeelRow);
    auto* theme = driver.labelled<QComboBox>("Themes:");
    QCOMPARE(theme->currentText(), shown);
    zkhost::testing::clearCalls();
    if (pick >= 0)
        activate(theme, pick);
    // Unlike a background, a picked theme causes no host call until OK.
    QCOMPARE(zkhost::testing::calls(), QStringList());
    driver.press(QDialogButtonBox::Ok);
    // The filter leaves aside other variables that OK may write.
    QCOMPARE(zkhost::testing::calls("zkedSetVar").filter("COLORTHEME"), writes);
    QCOMPARE(zkhost::testing::calls("zkedSetCurrentColors"), QStringList());
}

// The background colours go live and back on Cancel whatever the theme; the theme stays.
void TestColorEditors::unknownThemeStaysWhileBackgroundsArePicked()
{
    setShort(L"COLORTHEME", 2);
    zkhost::testing::clearCalls();
    const DWORD saved = hostColors().dwGfxModelBkColor;
    // Cancel has to come first. It puts `saved` back, so the second pass starts from the same
    // colour; after OK the background stays black, and a later Cancel would return to black
    // instead of `saved`.
    for (const auto close : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        DialogDriver driver(kLookAndFeelRow);
        QCOMPARE(driver.labelled<QComboBox>("Themes:")->currentIndex(), -1);
        activate(driver.labelled<QComboBox>("Modelspace:"), 0);
        QCOMPARE(hostColors().dwGfxModelBkColor, DWORD(0x000000));
        driver.press(close);
        QCOMPARE(hostColors().dwGfxModelBkColor, close == QDialogButtonBox::Ok ? DWORD(0x000000) : saved);
        // Calls pile up over both passes, so in the second pass this covers Cancel as well as OK.
        QCOMPARE(zkhost::testing::calls("zkedSetVar").filter("COLORTHEME"), QStringList());
        QCOMPARE(getShort(L"COLORTHEME"), short(2));
    }
}

// A screen reader names a combo box by its label; the combo box's own text is only a colour.
void TestColorEditors::rowsAreNamedByTheirLabels()
{
    DialogDriver driver(kLookAndFeelRow);
    // The 3D labels are part of the list, so this needs the full edition.
    for (const char* text : {"Themes:", "Modelspace:", "Paperspace:", "Paperspace Background:", "Block Editor:",
                             "3D Parallel Background:", "3D Top Sky:", "3D Sky Horizon:", "3D Ground Origin:",
                             "3D Ground Horizon:"})
        QCOMPARE(driver.labelled<QComboBox>(text)->accessibleName(), QString::fromLatin1(text));
}

void TestColorEditors::tooltipFieldsTakeTheTransparency_data()
{
    // The expected alpha falls in a straight line from 255 to 50, by 2.05 per percent: 40 % gives
    // 255 - 82 = 173. Beyond 100 % it stays at 50.
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("alpha");
    QTest::newRow("0 %: opaque") << 0 << 255;
    QTest::newRow("40 %") << 40 << 173;
    QTest::newRow("100 %: alpha 50") << 100 << 50;
    QTest::newRow("150 %, beyond the slider: as 100 %") << 150 << 50;
}

// On black, a field of pure red or green shows its alpha in its one channel.
void TestColorEditors::tooltipFieldsTakeTheTransparency()
{
    QFETCH(int, transparency);
    QFETCH(int, alpha);
    // The opaque picture serves to find the fields, because a translucent one has no pure red to
    // search for. Both fixtures use size 0, so the positions hold for both.
    TooltipFixture opaque(0, 0);
    const QImage reference = picture(&opaque.preview);
    const QRect first = boxOf(reference, qRgb(255, 0, 0));
    QVERIFY(!first.isNull());
    // Past the first field's outline and the gap of 4, inside the second field's outline.
    const QPoint second = first.topRight() + QPoint(7, 0);
    // If the red ends at x = 60, then 61 is the first outline, 62 to 65 the gap, 66 the second
    // outline and 67, seven further on, the inside of the second field.
    QCOMPARE(reference.pixel(second) & 0xFFFFFF, 0x00FF00u);

    TooltipFixture fixture(0, transparency);
    const QImage image = picture(&fixture.preview);
    QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, 0u);  // the background stays opaque black
    const QColor firstField = image.pixelColor(first.topLeft());
    const QColor secondField = image.pixelColor(second);
    // Over black a channel of 255 blends to the alpha itself, give or take one for rounding. The
    // other channel must be 0, which also shows that the corner is clear of the green text.
    QVERIFY2(qAbs(firstField.red() - alpha) <= 1 && firstField.green() == 0, qPrintable(firstField.name()));
    QVERIFY2(qAbs(secondField.green() - alpha) <= 1 && secondField.red() == 0, qPrintable(secondField.name()));
}

void TestColorEditors::tooltipFieldsGrowWithTheSize_data()
{
    // The point size is the slider value plus 10: -3 gives 7 and 6 gives 16. 30 is held to 6, so
    // it gives 16 as well.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("points");
    QTest::newRow("-3: 7 points") << -3 << 7;
    QTest::newRow("6: 16 points") << 6 << 16;
    QTest::newRow("30, beyond the slider: as 6") << 30 << 16;
}

// The red inside of the first field is the text's bounding box plus the field's padding.
void TestColorEditors::tooltipFieldsGrowWithTheSize()
{
    QFETCH(int, size);
    QFETCH(int, points);
    TooltipFixture fixture(size, 0);
    const QImage image = picture(&fixture.preview);
    QFont font = fixture.preview.font();
    font.setPointSize(points);
    // Measured for the image, not the screen, so that the text size follows the resolution the
    // picture was painted at.
    const QRect text = QFontMetrics(font, &image).boundingRect(QStringLiteral("< 4.65"));
    const QRect inside = boxOf(image, qRgb(255, 0, 0));
    // A field is text.width() - 1 plus 8 of padding, and the outline takes one pixel on each side.
    // Text 40 wide gives a field of 47 with 45 of red inside. The green text does not matter,
    // since boxOf() spans from edge to edge.
    QCOMPARE(inside.width(), text.width() - 1 + 8 - 2);
    QCOMPARE(inside.height(), text.height() - 1 + 8 - 2);
}

void TestColorEditors::previewsFollowTheSizeSlider()
{
    zkhost::testing::setQS(true);  // the themes and tooltip groups side by side, in view
    DialogDriver driver(kLookAndFeelRow);
    const auto previews = driver.page()->findChildren<ZkTooltipPreview*>();
    QCOMPARE(previews.size(), 2);
    // The width of the first preview is the starting measure for both, so the check below counts
    // on the two starting out alike.
    const int before = boxOf(picture(previews[0]), qRgb(0xF0, 0xF0, 0xF0)).width();
    ZkValueEditorSlider* sizeSlider = nullptr;
    // The lower end of the range tells the size slider, which starts at -3, from the transparency
    // slider.
    for (auto* editor : driver.page()->findChildren<ZkValueEditorSlider*>())
        if (editor->getSlider()->minimum() == -3)
            sizeSlider = editor;
    QVERIFY(sizeSlider);
    sizeSlider->getSlider()->setValue(6);
    for (ZkTooltipPreview* preview : previews)
        QVERIFY(boxOf(picture(preview), qRgb(0xF0, 0xF0, 0xF0)).width() > before);
    // Moving the slider changes the previews alone; no host variable is written while the dialog
    // is open.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

void TestColorEditors::previewsHoldTheLargestTooltip_data()
{
    QTest::addColumn<bool>("qs");
    QTest::newRow("full edition") << false;
    QTest::newRow("QS edition") << true;
}

// At 96 dpi the two 16-point fields are wider than the preview's minimum of 150 pixels.
void TestColorEditors::previewsHoldTheLargestTooltip()
{
    QFETCH(bool, qs);
    zkhost::testing::setQS(qs);
    DialogDriver driver(kLookAndFeelRow);
    const auto previews = driver.page()->findChildren<ZkTooltipPreview*>();
    QCOMPARE(previews.size(), 2);
    for (ZkTooltipPreview* preview : previews) {
        QFont font = preview->font();
        font.setPointSize(16);
        // The same field width as in tooltipFieldsGrowWithTheSize(), outline included. With a
        // field of 71 the sum below is exactly 150, so a wider one needs more than the minimum
        // width.
        const int field = QFontMetrics(font, preview).boundingRect(QStringLiteral("< 4.65")).width() - 1 + 8;
        // Each half of the preview holds a field and the gap of 4 between them.
        QVERIFY2(preview->width() >= 2 * (field + 4), qPrintable(QString::number(preview->width())));
    }
}

void TestColorEditors::modelBackgroundRepaintsOnlyTheModelPreview()
{
    DialogDriver driver(kLookAndFeelRow);
    auto previews = driver.page()->findChildren<ZkTooltipPreview*>();
    QCOMPARE(previews.size(), 2);
    // Declared after the driver and so destroyed before it; Qt drops a destroyed event filter from
    // the objects it watched.
    PaintCounter counter;
    for (ZkTooltipPreview* preview : previews)
        preview->installEventFilter(&counter);
    // Waits for the first paint of both previews, then clears the counts. Otherwise a late first
    // paint of the paper preview would look like an effect of the colour change.
    QTRY_VERIFY(counter.counts.value(previews[0]) > 0 && counter.counts.value(previews[1]) > 0);
    counter.counts.clear();

    activate(driver.labelled<QComboBox>("Modelspace:"), 0);
    // One repaint of the dialog paints every widget marked since the last: once the model
    // preview has been painted, so has the paper preview if the change marked it too.
    QTRY_VERIFY(counter.counts.value(previews[0]) > 0);
    QCOMPARE(counter.counts.value(previews[1]), 0);
    QCOMPARE(picture(previews[0]).pixel(1, 1) & 0xFFFFFF, 0u);
}

// Run under the leak checker: without a page the layouts are never placed.
void TestColorEditors::tooltipEditorWithoutAPageBuildsNothing()
{
    // Built with neither a parent nor a page, so both previews stay null and the layout stays
    // empty but can still be asked for.
    ZkValueEditorTooltip editor;
    QVERIFY(!editor.getModelPreview());
    QVERIFY(!editor.getPaperPreview());
    QCOMPARE(editor.getLayout()->count(), 0);
}

// Supplies main() with the application object that widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp file, not in a header.
QTEST_MAIN(TestColorEditors)
#include "tst_coloreditors.moc"
