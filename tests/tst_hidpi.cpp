// The dialog's images on a screen of device pixel ratio 2: drawn for that ratio, shown at
// the size and place of the normal images.
#include "zkdialogdriver.h"

#include <zkhosttesting.h>

#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <cstdlib>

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

// Mean difference of two images of one size over their premultiplied channels, from 0 for
// the same pixels to 1; transparent pixels count the same whatever colour they keep.
double difference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * 255.0 * first.width() * first.height());
}

// A 2x image at half its size, smoothed as a screen of ratio 1 would show it.
QImage halved(const QImage& twice)
{
    return twice.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(twice.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture drawn finer differs from its normal image only in the edges it smooths (at
// most 0.03, the list buttons' cog); another picture differs from it by twice that and a
// noticeable amount more (the two printers of the tree's strip, which differ in three small
// colour swatches, by 0.02).
constexpr double kSamePicture = 0.04;
constexpr double kNoticeable = 0.01;

// Checks that `twice`, halved, shows normals[own] and no other of `normals` (normal images
// identical to normals[own] aside).
void verifyShowsItsOwnPicture(const QImage& twice, const QList<QImage>& normals, int own, const QString& where)
{
    const QImage shown = halved(twice);
    const double ownDifference = difference(shown, normals[own]);
    QVERIFY2(ownDifference <= kSamePicture,
             qPrintable(QStringLiteral("%1: %2 from its own picture").arg(where).arg(ownDifference)));
    for (int other = 0; other < normals.size(); ++other) {
        if (difference(normals[other], normals[own]) == 0)
            continue;
        const double otherDifference = difference(shown, normals[other]);
        QVERIFY2(otherDifference > 2 * ownDifference + kNoticeable,
                 qPrintable(QStringLiteral("%1: %2 from picture %3, %4 from its own")
                                .arg(where).arg(otherDifference).arg(other).arg(ownDifference)));
    }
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

QList<QImage> normalSquares()
{
    QList<QImage> squares;
    for (int number = 0; number < QImage(QStringLiteral(":/images/core_prefdlg.bmp")).width() / kSquare; ++number)
        squares.append(normalSquare(number));
    return squares;
}

struct NamedImage {
    const char* name;
    const char* file;
};

const NamedImage kPageIcons[] = {
    {"General", "GeneralPage.png"},          {"Cursor & Selection", "CursorPage.png"},
    {"Units & Guides", "UnitsPage.png"},     {"Look & Feel", "LookPage.png"},
    {"Application", "ApplicationPage.png"}, {"Document Settings", "DocumentsPage.png"},
};

// The Application page's buttons over its list of paths.
const NamedImage kListButtons[] = {{"Add", "list-add.png"}, {"Remove", "list-remove.png"}, {"Actions", "list-action.png"}};

template <std::size_t Count>
QList<QImage> normalImages(const NamedImage (&images)[Count])
{
    QList<QImage> normals;
    for (const NamedImage& image : images)
        normals.append(QImage(QStringLiteral(":/images/") + QLatin1String(image.file)));
    return normals;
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
    for (int row = 0; row < int(std::size(kPageIcons)); ++row)
        QTest::newRow(kPageIcons[row].name) << row;
}

// Drawn anew, not the normal image enlarged, and the page's own picture.
void TestHiDpi::pageIconsAreDrawnAtTwiceTheirSize()
{
    QFETCH(int, row);
    DialogDriver driver(row);
    const QIcon icon = driver.dialog().findChild<QListWidget*>()->item(row)->icon();
    const QPixmap pixmap = icon.pixmap(QSize(kPageIconSide, kPageIconSide), kRatio);
    QCOMPARE(pixmap.size(), QSize(kPageIconSide, kPageIconSide) * kRatio);
    QCOMPARE(pixmap.devicePixelRatio(), kRatio);
    const QList<QImage> normals = normalImages(kPageIcons);
    const QImage enlarged = normals[row].scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(difference(argb(pixmap), enlarged) > 0);
    verifyShowsItsOwnPicture(argb(pixmap), normals, row, QLatin1String(kPageIcons[row].file));
}

void TestHiDpi::toolButtonImagesKeepTheirSizeAndPlace_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(kListButtons)); ++index)
        QTest::newRow(kListButtons[index].name) << index;
}

// The style asks the icon for a pixmap of the button's icon size at the screen's ratio and
// draws it centred at the pixmap's size divided by its ratio.
void TestHiDpi::toolButtonImagesKeepTheirSizeAndPlace()
{
    QFETCH(int, index);
    DialogDriver driver(kApplicationRow);
    QToolButton* button = toolButton(driver.page(), QLatin1String(kListButtons[index].name));
    QVERIFY(button);
    const QPixmap pixmap = button->icon().pixmap(button->iconSize());
    QCOMPARE(pixmap.devicePixelRatio(), kRatio);
    const QList<QImage> normals = normalImages(kListButtons);
    QCOMPARE(opaqueBox(pixmap), opaqueBox(QPixmap::fromImage(normals[index])));
    // The 2x image is wider than twice the normal one by transparent columns on each side.
    const QSize picture = normals[index].size() * 2;
    const QImage centre = argb(pixmap).copy((pixmap.width() - picture.width()) / 2, 0, picture.width(), picture.height());
    verifyShowsItsOwnPicture(centre, normals, index, QLatin1String(kListButtons[index].file));
}

void TestHiDpi::treeIconsAreCutAtTwiceTheirSize()
{
    DialogDriver driver(kApplicationRow);
    auto* tree = driver.page()->findChild<QTreeWidget*>();
    const QList<QImage> squares = normalSquares();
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
            verifyShowsItsOwnPicture(argb(pixmap), squares, square, where);
            if (QTest::currentTestFailed())
                return;
            ++icons;
        }
    }
    QVERIFY(icons > 0);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
