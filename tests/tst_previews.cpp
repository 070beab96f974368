// The size previews and the crosshair preview, rendered at one pixel per point and
// compared with the picture built pixel by pixel from the expected shapes.
#include "zkfakes.h"

#include <ZkPreferencePage.h>
#include <ZkValueEditorCrosshair.h>
#include <ZkValueEditorPreview.h>
#include <ZkValueProxyColor.h>
#include <zkhosttesting.h>

#include <QtTest>

using namespace zktest;

namespace {

const QColor kBackground(33, 41, 49);
const QColor kGripFill(0, 123, 255);
const QColor kGripOutline(49, 49, 49);
const QColor kMarker(0, 165, 0);
const QColor kRed(255, 0, 0);

// Keeps the colour in a plain member, so a test can look at it directly and see whether the
// picture wrote to it.
class FixedColorProxy : public ZkValueProxyColor {
public:
    explicit FixedColorProxy(DWORD color) : color(color) {}
    void setValue(DWORD c) override { color = c; }
    DWORD getValue() const override { return color; }
    DWORD color;
};

QImage render(QWidget& widget)
{
    // The magenta fill is no colour of the expected pictures, so a pixel the widget leaves
    // unpainted shows up as a difference. A ratio of 1 keeps one pixel per point on dense screens.
    QImage image(widget.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

QImage background(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// Paints the pixels of `rect` (corners inclusive) whose distance from its border is below `band`.
void paintBand(QImage& image, const QRect& rect, int band, const QColor& color)
{
    // A rectangle whose corners are crossed, such as (35,35) to (34,34), never enters the loops
    // and paints nothing.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // The smallest of the four distances counts. In the square 30 to 39, the pixel (30,
            // 35) has distance 0 and belongs to a band of 1, while (31, 35) has distance 1 and
            // does not.
            const int fromBorder = qMin(qMin(x - rect.left(), rect.right() - x), qMin(y - rect.top(), rect.bottom() - y));
            if (fromBorder < band)
                image.setPixelColor(x, y, color);
        }
}

// The band is far wider than any distance inside these pictures, so the whole rectangle is filled.
void paintPixels(QImage& image, const QRect& rect, const QColor& color) { paintBand(image, rect, 1 << 20, color); }

// Names the first pixel that differs, so a failure says where the picture is wrong.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    // Walks over the expected picture's size, so the widget must have been resized to the same
    // side before it is rendered.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixelColor(x, y) != expected.pixelColor(x, y))
                return QStringLiteral("(%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(actual.pixelColor(x, y).name(), expected.pixelColor(x, y).name());
    return QString();
}

// A macro, because a failing QCOMPARE then reports the test's own line and returns from the test.
// An empty difference means the pictures agree.
#define COMPARE_PICTURE(actual, expected) QCOMPARE(firstDifference(actual, expected), QString())

} // namespace

class TestPreviews : public QObject {
    Q_OBJECT

private slots:
    void init() { zkhost::testing::reset(); }

    void gripIsASquareOfTwiceItsSize_data();
    void gripIsASquareOfTwiceItsSize();
    void markerShrinksOnePixelPerStep_data();
    void markerShrinksOnePixelPerStep();
    void previewFollowsTheSliderOfItsEditor();
    void otherSendersOnlyRepaint();
    void editorWithoutPageBuildsNothing();
    void editorDisablesPreviewAndSlider();
    void crosshairPictureShowsEveryShape_data();
    void crosshairPictureShowsEveryShape();
    void crosshairPictureFollowsTheColour();
    void crosshairEditorWithoutPageBuildsNothing();
};

void TestPreviews::gripIsASquareOfTwiceItsSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("square");
    // The picture's centre is 35, so size 5 reaches from 35 - 5 = 30 to 35 + 5 - 1 = 39.
    QTest::newRow("size 5: 10 pixels wide") << 5 << QRect(QPoint(30, 30), QPoint(39, 39));
    QTest::newRow("size 34: one pixel from the border") << 34 << QRect(QPoint(1, 1), QPoint(68, 68));
    // A square of 510 pixels does not fit. It is cut to the picture, and its outline must still
    // show along the edge, at 0 and 69.
    QTest::newRow("size 255: the whole picture") << 255 << QRect(QPoint(0, 0), QPoint(69, 69));
    QTest::newRow("size 0, below the minimum 1: drawn at 1") << 0 << QRect(QPoint(34, 34), QPoint(35, 35));
}

void TestPreviews::gripIsASquareOfTwiceItsSize()
{
    QFETCH(int, size);
    QFETCH(QRect, square);
    MemoryIntegerProxy proxy(size, 1, 255);
    ZkGripSizePreview preview(&proxy, nullptr);
    preview.resize(70, 70);

    QImage expected = background(70);
    // The outline goes on after the fill and replaces its outer ring. At size 1 the square is 2 x
    // 2 and all of it is outline.
    paintPixels(expected, square, kGripFill);
    paintBand(expected, square, 1, kGripOutline);
    COMPARE_PICTURE(render(preview), expected);
}

void TestPreviews::markerShrinksOnePixelPerStep_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("outline");
    // Size 20 spans 35 - 20 = 15 to 54. The rectangle is the outer edge of an outline two pixels
    // thick, painted inwards.
    QTest::newRow("size 20, the largest") << 20 << QRect(QPoint(15, 15), QPoint(54, 54));
    QTest::newRow("size 10") << 10 << QRect(QPoint(25, 25), QPoint(44, 44));
    // The two-pixel band covers this square completely, so the marker looks like a solid dot.
    QTest::newRow("size 1: a 2 x 2 dot") << 1 << QRect(QPoint(34, 34), QPoint(35, 35));
    QTest::newRow("size 0: no area, nothing drawn") << 0 << QRect(QPoint(35, 35), QPoint(34, 34));
}

void TestPreviews::markerShrinksOnePixelPerStep()
{
    QFETCH(int, size);
    QFETCH(QRect, outline);
    MemoryIntegerProxy proxy(size, 0, 20);
    ZkAutosnapMarkerSizePreview preview(&proxy, nullptr);
    preview.resize(70, 70);

    QImage expected = background(70);
    paintBand(expected, outline, 2, kMarker);
    COMPARE_PICTURE(render(preview), expected);
}

void TestPreviews::previewFollowsTheSliderOfItsEditor()
{
    ZkPreferencePage page(QStringLiteral("Page"), nullptr);
    auto* proxy = new MemoryIntegerProxy(5, 1, 255);  // deleted by the slider editor
    auto* preview = new ZkGripSizePreview(proxy, &page);
    auto* editor = page.addValueEditor(new ZkValueEditorPreview(proxy, preview, &page));
    place(page, editor);
    // The slot takes its size from the editor that sends the signal, so the preview needs this
    // connection to follow the slider before anything is stored.
    QObject::connect(editor, SIGNAL(valueChanged()), preview, SLOT(onSizeValueChanged()));
    QSignalSpy changes(editor, SIGNAL(valueChanged()));
    // The test has not resized the preview; the editor has given it this size.
    QCOMPARE(preview->size(), QSize(70, 70));
    QVERIFY(editor->getSlider());
    QCOMPARE(editor->getSlider()->maximum(), 255);

    editor->getSlider()->setValue(20);
    QCOMPARE(changes.count(), 1);
    QImage expected = background(70);
    // The slider's 20 gives 35 - 20 = 15 to 54. The proxy still holds 5, which would give 30 to
    // 39, so the picture must come from the slider.
    const QRect square(QPoint(15, 15), QPoint(54, 54));
    paintPixels(expected, square, kGripFill);
    paintBand(expected, square, 1, kGripOutline);
    COMPARE_PICTURE(render(*preview), expected);
    QCOMPARE(proxy->value, 5);  // nothing is written before the page is applied

    QVERIFY(page.updateDwgState());
    QCOMPARE(proxy->value, 20);
}

void TestPreviews::otherSendersOnlyRepaint()
{
    MemoryIntegerProxy proxy(5, 1, 255);
    ZkGripSizePreview preview(&proxy, nullptr);
    preview.resize(70, 70);
    // The slot is called by a slider that is not a preview editor. The preview must not take 30
    // from it and stays at the proxy's 5.
    ZkxUiSlider stranger(Qt::Horizontal);
    stranger.setRange(0, 255);
    QObject::connect(&stranger, SIGNAL(valueChanged(int)), &preview, SLOT(onSizeValueChanged()));
    const QImage before = render(preview);
    stranger.setValue(30);
    COMPARE_PICTURE(render(preview), before);
}

void TestPreviews::editorWithoutPageBuildsNothing()
{
    // The proxy can live on the stack because no slider editor is created here that would delete
    // it.
    MemoryIntegerProxy proxy(5, 1, 255);
    ZkGripSizePreview preview(&proxy, nullptr);
    ZkValueEditorPreview editor(&proxy, &preview, nullptr);
    QVERIFY(!editor.getSlider());
    QCOMPARE(editor.getLayout()->count(), 0);
    // With no slider there is nothing to write, which counts as success, so the proxy keeps its 5.
    QVERIFY(editor.updateProxyValue());
    QCOMPARE(proxy.value, 5);
}

void TestPreviews::editorDisablesPreviewAndSlider()
{
    ZkPreferencePage page(QStringLiteral("Page"), nullptr);
    // The unchecked box controls the editor made below, so preview and slider both start disabled
    // and follow the box when it is checked.
    auto* controller = page.addValueEditor(new ZkValueEditorBool(new MemoryBoolProxy(false, "On"), &page));
    auto* proxy = new MemoryIntegerProxy(5, 1, 255);
    auto* preview = new ZkGripSizePreview(proxy, &page);
    auto* editor = page.addValueEditor(new ZkValueEditorPreview(proxy, preview, &page, controller));
    place(page, controller);
    place(page, editor);
    QVERIFY(!preview->isEnabled());
    QVERIFY(!editor->getSlider()->isEnabled());
    controller->getCheckBox()->setChecked(true);
    QVERIFY(preview->isEnabled());
    QVERIFY(editor->getSlider()->isEnabled());
}

void TestPreviews::crosshairPictureShowsEveryShape_data()
{
    QTest::addColumn<int>("crosshair");
    QTest::addColumn<int>("aperture");
    QTest::addColumn<int>("pickbox");
    QTest::addColumn<QImage>("expected");

    // Lines through 60 over the crosshair's square, the pick box outline, and strokes of a
    // third of the aperture's side at its corners.
    QImage shapes = background(120);
    // At crosshair 5 the lines are 84 pixels long, from 60 - 42 = 18 to 60 + 42 - 1 = 101.
    paintPixels(shapes, QRect(QPoint(60, 18), QPoint(60, 101)), kRed);
    paintPixels(shapes, QRect(QPoint(18, 60), QPoint(101, 60)), kRed);
    // Pick box 3 reaches from 60 - 3 = 57 to 62 and is drawn as an outline one pixel thick.
    paintBand(shapes, QRect(QPoint(57, 57), QPoint(62, 62)), 1, kRed);
    // Aperture 10 gives a square from 50 to 69, 20 pixels wide, and 20 / 3 = 6 for the strokes.
    // Those at the far side start at 70 - 6 = 64 so that they end on the corner.
    for (const QRect& stroke : {QRect(50, 50, 6, 1), QRect(50, 50, 1, 6), QRect(64, 50, 6, 1), QRect(69, 50, 1, 6),
                                QRect(64, 69, 6, 1), QRect(69, 64, 1, 6), QRect(50, 69, 6, 1), QRect(50, 64, 1, 6)})
        paintPixels(shapes, stroke, kRed);
    QTest::newRow("crosshair 5, aperture 10, pick box 3") << 5 << 10 << 3 << shapes;

    // From length 7 the lines cross the whole picture; an aperture of 1 has strokes of
    // length 0 and a pick box of 0 no area, so neither shows.
    QImage lines = background(120);
    paintPixels(lines, QRect(QPoint(60, 0), QPoint(60, 119)), kRed);
    paintPixels(lines, QRect(QPoint(0, 60), QPoint(119, 60)), kRed);
    QTest::newRow("crosshair 7, aperture 1, pick box 0") << 7 << 1 << 0 << lines;
}

void TestPreviews::crosshairPictureShowsEveryShape()
{
    QFETCH(int, crosshair);
    QFETCH(int, aperture);
    QFETCH(int, pickbox);
    QFETCH(QImage, expected);
    MemoryIntegerProxy crosshairProxy(crosshair, 0, 100);
    MemoryIntegerProxy apertureProxy(aperture, 1, 50);
    MemoryIntegerProxy pickboxProxy(pickbox, 0, 50);
    // The red channel is the low byte of a DWORD colour, so 0x0000FF is the red painted in the
    // expected pictures.
    FixedColorProxy colorProxy(0x0000FF);
    ZkCrosshairAperturePreview preview(&crosshairProxy, &apertureProxy, &pickboxProxy, &colorProxy, nullptr);
    preview.resize(120, 120);
    COMPARE_PICTURE(render(preview), expected);
}

void TestPreviews::crosshairPictureFollowsTheColour()
{
    MemoryIntegerProxy crosshairProxy(7, 0, 100);
    MemoryIntegerProxy apertureProxy(1, 1, 50);
    MemoryIntegerProxy pickboxProxy(0, 0, 50);
    FixedColorProxy colorProxy(0x38220C);  // RGB(12, 34, 56)
    ZkCrosshairAperturePreview preview(&crosshairProxy, &apertureProxy, &pickboxProxy, &colorProxy, nullptr);
    preview.resize(120, 120);
    // At length 7 the vertical line runs through the whole height, so the pixel (60, 5) lies on it
    // and clear of the other shapes.
    QCOMPARE(render(preview).pixelColor(60, 5), QColor(12, 34, 56));
    preview.onCrosshairColorChanged(0x00FF00);
    QCOMPARE(render(preview).pixelColor(60, 5), QColor(0, 255, 0));
    QCOMPARE(colorProxy.color, DWORD(0x38220C));  // the picture never writes the setting
}

void TestPreviews::crosshairEditorWithoutPageBuildsNothing()
{
    QWidget notAPage;
    // Both a missing parent and a parent that is no page are tried. The cast gives both list
    // elements the same type, which the braces need.
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), &notAPage}) {
        ZkValueEditorCrosshair editor(parent);
        QVERIFY(!editor.getPreview());
        QCOMPARE(editor.getLayout()->count(), 0);
        QVERIFY(editor.updateProxyValue());
    }
    // The editors are gone by now, so a child still found here would be one they had left behind
    // in the widget.
    QVERIFY(notAPage.findChildren<QWidget*>().isEmpty());
    QCOMPARE(zkhost::testing::calls(), QStringList());
}

QTEST_MAIN(TestPreviews)
#include "tst_previews.moc"
