// The dialog on screens with less room than it needs, as a large scale factor makes them: it
// takes the room there is, and its pages scroll, so that every control can still be reached.
#include "zkdialogdriver.h"
#include "zkfocuschain.h"

#include <ZkPreferencesUi.h>
#include <zkhosttesting.h>
#include <zkwin.h>

#include <QFileInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace zktest;

namespace {

const wchar_t kGeometryKey[] = L"Software\\Halvorn\\Zentrik\\R1\\Profiles\\Default\\Options Dialog";
constexpr int kFullHdAtTwo = 0;      // 1920 by 1080 at scale 2: 960 by 540, too narrow and too low
constexpr int kWideAtOneAndHalf = 1;  // 1600 by 1000 at scale 1.5: 1067 by 667, too narrow only
constexpr int kPageCount = 6;
constexpr int kMostTabStops = 200;

QScreen* screenAt(int index) { return QGuiApplication::screens().value(index); }

void storeGeometry(int width, int height, int left, int top)
{
    CRegKey key;
    QCOMPARE_EQ(key.Create(HKEY_CURRENT_USER, kGeometryKey), ERROR_SUCCESS);
    key.SetDWORDValue(L"width", DWORD(width));
    key.SetDWORDValue(L"height", DWORD(height));
    key.SetDWORDValue(L"left", DWORD(left));
    key.SetDWORDValue(L"top", DWORD(top));
}

DWORD storedValue(const wchar_t* name)
{
    CRegKey key;
    DWORD value = 0;
    if (key.Open(HKEY_CURRENT_USER, kGeometryKey, KEY_READ) == ERROR_SUCCESS)
        key.QueryDWORDValue(name, value);
    return value;
}

// The host's main window on `screen`, as the dialog's parent.
void showOn(QWidget& mainWindow, QScreen* screen)
{
    mainWindow.setScreen(screen);
    mainWindow.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(20, 20), QSize(400, 300)));
    mainWindow.show();
}

// Where the control shows the focus is seen by the user: inside the screen and, on a page, not
// scrolled out of the page area. That is the current entry of a list, the cursor of a text field.
bool isShown(const QWidget* control, const QScreen* screen)
{
    const QPoint focus = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    const auto* area = control->window()->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const QWidget* viewport = area ? area->viewport() : nullptr;
    if (viewport && viewport->isAncestorOf(control) && !viewport->rect().contains(control->mapTo(viewport, focus)))
        return false;
    return screen->availableGeometry().contains(control->mapToGlobal(focus));
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

public:
    // Before QTEST_MAIN creates the application: the screens are made with it.
    static void initMain()
    {
        const QString screens = QFileInfo(QStringLiteral(__FILE__)).absolutePath()
            + QStringLiteral("/fixtures/small-screens.json");
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.toLocal8Bit());
        qputenv("QT_SCREEN_SCALE_FACTORS", "2;1.5");
    }

private slots:
    void init() { zkhost::testing::reset(); }
    void theScreensAreSmallerThanTheDialog();
    void dialogTakesTheRoomOfTheScreen_data();
    void dialogTakesTheRoomOfTheScreen();
    void tabShowsEveryControl_data();
    void tabShowsEveryControl();
};

// Every other test here means something only if this holds.
void TestSmallScreen::theScreensAreSmallerThanTheDialog()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(screenAt(kFullHdAtTwo)->availableGeometry().size(), QSize(960, 540));
    QCOMPARE(screenAt(kWideAtOneAndHalf)->availableGeometry().size(), QSize(1067, 667));
}

void TestSmallScreen::dialogTakesTheRoomOfTheScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("storedTooLarge");  // a size stored on a larger screen
    QTest::addColumn<bool>("scrollsAcross");
    QTest::addColumn<bool>("scrollsDown");
    QTest::newRow("2 on 1920 by 1080") << kFullHdAtTwo << false << true << true;
    QTest::newRow("2 on 1920 by 1080, stored larger") << kFullHdAtTwo << true << true << true;
    // The height fits, also with the scroll bar across.
    QTest::newRow("1.5 on 1600 by 1000") << kWideAtOneAndHalf << false << true << false;
    QTest::newRow("1.5 on 1600 by 1000, stored larger") << kWideAtOneAndHalf << true << true << false;
}

void TestSmallScreen::dialogTakesTheRoomOfTheScreen()
{
    QFETCH(int, screen);
    QFETCH(bool, storedTooLarge);
    QFETCH(bool, scrollsAcross);
    QFETCH(bool, scrollsDown);
    QScreen* target = screenAt(screen);
    const QRect available = target->availableGeometry();
    if (storedTooLarge)
        storeGeometry(1600, 900, available.x() + 30, available.y() + 30);
    QWidget mainWindow;
    showOn(mainWindow, target);
    {
        ZkPreferencesDlg dialog(&mainWindow);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.screen(), target);
        QVERIFY2(available.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(dialog.frameGeometry().x()).arg(dialog.frameGeometry().y())
                                .arg(dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())));
        auto* area = dialog.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(area);
        QCOMPARE(area->horizontalScrollBar()->isVisible(), scrollsAcross);
        QCOMPARE(area->verticalScrollBar()->isVisible(), scrollsDown);
        // OK and Cancel stay on the screen.
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(isShown(buttons->button(QDialogButtonBox::Ok), target));
        QVERIFY(isShown(buttons->button(QDialogButtonBox::Cancel), target));
        buttons->button(QDialogButtonBox::Ok)->click();
    }
    // What OK stores is what the screen has room for.
    QVERIFY(int(storedValue(L"width")) <= available.width());
    QVERIFY(int(storedValue(L"height")) <= available.height());
}

void TestSmallScreen::tabShowsEveryControl_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < kPageCount; ++row)
        QTest::addRow("page %d", row) << row;
}

// Tab from the page list round to it again; each control it reaches is scrolled into view.
void TestSmallScreen::tabShowsEveryControl()
{
    QFETCH(int, row);
    QScreen* target = screenAt(kFullHdAtTwo);
    QWidget mainWindow;
    showOn(mainWindow, target);
    ZkPreferencesDlg dialog(&mainWindow);
    dialog.setPage(row);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* list = dialog.findChild<QListWidget*>();
    list->setFocus(Qt::OtherFocusReason);
    QStringList hidden;
    int onPage = 0;
    for (int presses = 0; presses < kMostTabStops; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* control = focusedControl();
        if (control == list)
            break;
        onPage += dialog.findChild<QStackedWidget*>()->isAncestorOf(control);
        if (!isShown(control, target))
            hidden << describe(control);
    }
    QCOMPARE(focusedControl(), list);
    QVERIFY(onPage > 0);
    QCOMPARE(hidden.join(QLatin1Char('\n')), QString());
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
