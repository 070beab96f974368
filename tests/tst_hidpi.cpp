// The dialog's images on a screen of device pixel ratio 2: drawn for that ratio, shown at
// the size and place of the normal images.
#include "zkdialogdriver.h"

#include <zkhosttesting.h>

#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace zktest;

namespace {

constexpr qreal kRatio = 2.0;
constexpr int kApplicationRow = 4;
constexpr int kPageIconSide = 32;
constexpr int kSquare = 16;  // side of one image of the tree's strip

QImage argb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// The opaque part of a pixmap in logical pixels, relative to the pixmap's middle, where the
// style centres it in the button.
QRectF opaqueBox(const QPixmap& pixmap)
{
    const QImage image = argb(pixmap);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    const QPointF middle(image.width() / 2.0, image.height() / 2.0);
    const qreal ratio = pixmap.devicePixelRatio();
    return QRectF((QPointF(box.topLeft()) - middle) / ratio, QSizeF(box.size()) / ratio);
}

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Square `number` of the normal strip, with magenta made transparent as the tree shows it.
QImage normalSquare(int number)
{
    QImage square = QImage(QStringLiteral(":/images/core_prefdlg.bmp"))
                        .copy(number * kSquare, 0, kSquare, kSquare)
                        .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kSquare; ++y)
        for (int x = 0; x < kSquare; ++x)
            if ((square.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                square.setPixel(x, y, 0);
    return square;
}

// How many pixels of the normal square the sharp one repeats in the matching 2 by 2 cell:
// all but the few on curves and slopes, which the sharp one draws finer.
int pixelsMatchingNormalSquare(const QImage& sharp, int number)
{
    const QImage normal = normalSquare(number);
    int count = 0;
    for (int y = 0; y < kSquare; ++y)
        for (int x = 0; x < kSquare; ++x)
            count += sharp.pixel(2 * x, 2 * y) == normal.pixel(x, y);
    return count;
}

QToolButton* toolButton(QWidget* page, const QString& name)
{
    for (QToolButton* button : page->findChildren<QToolButton*>())
        if (button->accessibleName() == name)
            return button;
    return nullptr;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

public:
    // Before QTEST_MAIN creates the application: the ratio is fixed when the screens appear.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void init() { zkhost::testing::reset(); }
    void theScreenHasRatioTwo();
    void pageIconsAreDrawnAtTwiceTheirSize_data();
    void pageIconsAreDrawnAtTwiceTheirSize();
    void toolButtonImagesKeepTheirSizeAndPlace_data();
    void toolButtonImagesKeepTheirSizeAndPlace();
    void treeIconsAreCutAtTwiceTheirSize();
};

// Every other test here means something only if this holds.
void TestHiDpi::theScreenHasRatioTwo() { QCOMPARE(qApp->devicePixelRatio(), kRatio); }

void TestHiDpi::pageIconsAreDrawnAtTwiceTheirSize_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");
    QTest::newRow("General") << 0 << "GeneralPage.png";
    QTest::newRow("Cursor & Selection") << 1 << "CursorPage.png";
    QTest::newRow("Units & Guides") << 2 << "UnitsPage.png";
    QTest::newRow("Look & Feel") << 3 << "LookPage.png";
    QTest::newRow("Application") << 4 << "ApplicationPage.png";
    QTest::newRow("Document Settings") << 5 << "DocumentsPage.png";
}

void TestHiDpi::pageIconsAreDrawnAtTwiceTheirSize()
{
    QFETCH(int, row);
    QFETCH(QString, file);
    DialogDriver driver(row);
    const QIcon icon = driver.dialog().findChild<QListWidget*>()->item(row)->icon();
    const QPixmap pixmap = icon.pixmap(QSize(kPageIconSide, kPageIconSide), kRatio);
    QCOMPARE(pixmap.size(), QSize(kPageIconSide, kPageIconSide) * kRatio);
    QCOMPARE(pixmap.devicePixelRatio(), kRatio);
    const QImage enlarged = QImage(QStringLiteral(":/images/") + file)
                                .scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(differingPixels(argb(pixmap), enlarged) > 0);
}

void TestHiDpi::toolButtonImagesKeepTheirSizeAndPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("Add") << "Add" << "list-add.png";
    QTest::newRow("Remove") << "Remove" << "list-remove.png";
    QTest::newRow("Actions") << "Actions" << "list-action.png";
}

// The style asks the icon for a pixmap of the button's icon size at the screen's ratio and
// draws it centred at the pixmap's size divided by its ratio.
void TestHiDpi::toolButtonImagesKeepTheirSizeAndPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    DialogDriver driver(kApplicationRow);
    QToolButton* button = toolButton(driver.page(), name);
    QVERIFY(button);
    const QPixmap pixmap = button->icon().pixmap(button->iconSize());
    QCOMPARE(pixmap.devicePixelRatio(), kRatio);
    QCOMPARE(opaqueBox(pixmap), opaqueBox(QPixmap(QStringLiteral(":/images/") + file)));
}

void TestHiDpi::treeIconsAreCutAtTwiceTheirSize()
{
    DialogDriver driver(kApplicationRow);
    auto* tree = driver.page()->findChild<QTreeWidget*>();
    int icons = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int number = (*it)->data(0, Qt::UserRole).toList().value(1, -1).toInt();
        if (number < 0)
            continue;
        // Headings of squares 12 to 21 show the next square while expanded.
        QList<QPair<QIcon::State, int>> states{{QIcon::Off, number}};
        if (number >= 12 && number <= 21)
            states.append({QIcon::On, number + 1});
        for (const auto& [state, square] : states) {
            const QPixmap pixmap = (*it)->icon(0).pixmap(QSize(kSquare, kSquare), kRatio, QIcon::Normal, state);
            const QString where = QStringLiteral("%1, square %2").arg((*it)->text(0)).arg(square);
            QVERIFY2(pixmap.size() == QSize(kSquare, kSquare) * kRatio, qPrintable(where));
            QVERIFY2(pixmap.devicePixelRatio() == kRatio, qPrintable(where));
            QVERIFY2(pixelsMatchingNormalSquare(argb(pixmap), square) >= kSquare * kSquare * 85 / 100, qPrintable(where));
            ++icons;
        }
    }
    QVERIFY(icons > 0);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
