// The toolkit: tooltip and What's This handling, string conversion, host queries, translator.
#include <Zkx.h>
#include <ZkxTranslatorRegisterer.h>
#include <ZkxUiAssistance.h>
#include <ZkxUiDialog.h>
#include <zkhost.h>
#include <zkhosttesting.h>
#include <zkrx.h>

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

namespace {

// Checks widgets and helper functions of the toolkit one at a time. Help events are built by hand
// and sent straight to the widget, so no mouse has to hover, and the result of sendEvent tells
// whether the widget took the event. The tooltip, the assistance instance and the host are shared
// by the whole process, so init clears them before a test fills in what it needs.
bool sendToolTip(QWidget& widget)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    return QApplication::sendEvent(&widget, &event);
}

// Does nothing; addCommand needs a function to register, and the test asks only about the names.
void noCommand() {}

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        zkhost::testing::reset();
        QToolTip::hideText();
        ZkxUiAssistance::setInstance(nullptr);
    }
    // The tests hand over the address of a local object that is gone once they return, so the
    // instance goes back to null.
    void cleanup() { ZkxUiAssistance::setInstance(nullptr); }

    void tooltipComesFromTheAssistanceEntry();
    void tooltipWithoutEntryIsThePlainText();
    void tooltipWithoutAssistanceShowsNothing();
    void whatsThisIsConsumedWithNothingShown();
    void strConvertKeepsEveryCharacter();
    void editionAndCommandsComeFromTheHost();
    void translatorIsInstalledOnlyWhileItLives();
    void centerDialogCentresOnTheScreen();
};

void TestToolkit::tooltipComesFromTheAssistanceEntry()
{
    ZkxUiAssistance assistance;
    assistance.addTooltip(QStringLiteral("grips"), QStringLiteral("Shows grips"), QStringLiteral("Grips"),
                          QStringLiteral("Small squares on selected objects."));
    ZkxUiAssistance::setInstance(&assistance);
    ZkxUiWidget widget;
    widget.setToolTip(QStringLiteral("grips"));
    widget.show();
    QVERIFY(sendToolTip(widget));
    QTRY_VERIFY(QToolTip::isVisible());
    // The heading is in capitals, although neither the key nor the third argument is; the second
    // and fourth arguments follow as they were given.
    QCOMPARE(QToolTip::text(), QStringLiteral("<p><b>GRIPS</b></p><p><b>Shows grips</b></p>"
                                              "<p>Small squares on selected objects.</p>"));
}

void TestToolkit::tooltipWithoutEntryIsThePlainText()
{
    ZkxUiAssistance assistance;
    ZkxUiAssistance::setInstance(&assistance);
    ZkxUiWidget widget;
    widget.setToolTip(QStringLiteral("Plain words"));
    widget.show();
    QVERIFY(sendToolTip(widget));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Plain words"));
}

void TestToolkit::tooltipWithoutAssistanceShowsNothing()
{
    ZkxUiWidget widget;
    widget.setToolTip(QStringLiteral("Plain words"));
    widget.show();
    QVERIFY(sendToolTip(widget));
    // A tooltip may come up late, so the check that there is none waits a little first.
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

void TestToolkit::whatsThisIsConsumedWithNothingShown()
{
    ZkxUiOptionPage page(QStringLiteral("Page"));
    page.setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_GeneralTab"));
    page.show();
    // A What's This window would be one more top-level widget, so an unchanged count means that
    // nothing opened.
    const auto before = QApplication::topLevelWidgets().size();
    QHelpEvent event(QEvent::WhatsThis, QPoint(1, 1), page.mapToGlobal(QPoint(1, 1)));
    QVERIFY(QApplication::sendEvent(&page, &event));
    QTest::qWait(50);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestToolkit::strConvertKeepsEveryCharacter()
{
    const QString text = QStringLiteral("Jürgen 山田 \U0001F600");
    const CStdStrW wide = Zkx::StrConvert(text);
    // The text has 11 code points but 12 UTF-16 units, as the emoji takes two of them in a
    // QString. Counting units would therefore give the wrong size.
    QCOMPARE(wide.size(), std::size_t(text.toUcs4().size()));  // one wide character per code point
    QCOMPARE(Zkx::StrConvert(wide.c_str()), text);
    QCOMPARE(Zkx::StrConvert(static_cast<const wchar_t*>(nullptr)), QString());
}

void TestToolkit::editionAndCommandsComeFromTheHost()
{
    QVERIFY(!Zkx::isQS());
    zkhost::testing::setQS(true);
    QVERIFY(Zkx::isQS());
    QVERIFY(!Zkx::isCommandSupported(L"PREFERENCES"));
    // Registered under a global and a local name. Both are then found in other letter case, so the
    // lookup must ignore case.
    ZkEdCommandStack::cast(zkrxSysRegistry()->at(L"ZNTK_REGISTERED_COMMANDS"))
        ->addCommand(L"G", L"PREFERENCES", L"EINSTELLUNGEN", 0, noCommand);
    QVERIFY(Zkx::isCommandSupported(L"preferences"));
    QVERIFY(Zkx::isCommandSupported(L"Einstellungen"));
}

void TestToolkit::translatorIsInstalledOnlyWhileItLives()
{
    const auto local = [] { return QCoreApplication::translate("ZkPreferencesDlg", "Cancel"); };
    zkhost::testing::setLanguage(QStringLiteral("de"));
    {
        // The inner block ends the registerer's life before the next lookup, which must give the
        // source text again.
        ZkxTranslatorRegisterer registerer(QStringLiteral("ZkPreferencesUi.bundle"));
        QVERIFY(registerer.isInstalled());
        QCOMPARE(local(), QStringLiteral("Abbrechen"));
    }
    QCOMPARE(local(), QStringLiteral("Cancel"));
    zkhost::testing::setLanguage(QStringLiteral("fr"));
    ZkxTranslatorRegisterer french(QStringLiteral("ZkPreferencesUi.bundle"));
    QVERIFY(!french.isInstalled());
    QCOMPARE(local(), QStringLiteral("Cancel"));
}

void TestToolkit::centerDialogCentresOnTheScreen()
{
    ZkxUiDialog dialog;
    dialog.resize(300, 200);
    dialog.centerDialog();
    // pos() is the corner of the window with its frame, so the expected place is worked out from
    // the frame too.
    QRect expected = dialog.frameGeometry();
    expected.moveCenter(dialog.screen()->availableGeometry().center());
    QCOMPARE(dialog.pos(), expected.topLeft());
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
