// The preference utilities: user file names, colour conversions, host dialogs and the
// graphics setting.
#include <ZkPreferencesUtils.h>
#include <zkcolors.h>
#include <zkdb.h>
#include <zkhosttesting.h>
#include <zkwin.h>

#include "zktestutil.h"

#include <QtTest>
#include <algorithm>
#include <cstring>

namespace {

// Each test puts the host into a known state, calls one of the utilities and compares its result,
// its output argument or the host's call log. getPGPFile keeps its folder and names between calls,
// so init has to reset that cache as well as the host, or one test would see the paths of another.
// Colours travel as 0x00BBGGRR, with red in the lowest byte. This value is put into an output
// beforehand and is not the colour of any row, so finding it afterwards means that the function
// wrote nothing there.
constexpr unsigned int kUntouched = 0xABCDEF;

// NoLayer makes the test pass a null pointer, while UnknownLayer passes an id that the host does
// not resolve to a layer.
enum LayerCase { NoLayer, RedLayer, PenLayer, UnknownLayer };

// Changes the setting under the product's machine key. It returns false if the key cannot be
// opened or written, so callers check it before relying on the value.
bool setUseSplitPGP(DWORD value)
{
    CRegKey key;
    return key.Open(HKEY_LOCAL_MACHINE, zkdbHostApplicationServices()->getMachineRegistryProductRootKey())
               == ERROR_SUCCESS
        && key.SetDWORDValue(L"UseSplitPGP", value) == ERROR_SUCCESS;
}

// Copies the text at once, so the result does not depend on what later calls do with the returned
// pointer.
QString pgpFile(E_ZKPU_PGP_SOURCE_TYPE type) { return QString::fromWCharArray(ZkPreferencesUtils::getPGPFile(type)); }

// `value` is 0x00BBGGRR for a true colour and the table index for an indexed one.
ZkCmColor makeColor(int method, unsigned int value)
{
    ZkCmColor color;
    // The shifts bind tighter than the masks: 0x0080FF gives red 255, green 128, blue 0.
    if (method == ZkCmEntityColor::kByColor)
        color.setRGB(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
    else if (method == ZkCmEntityColor::kByACI)
        color.setColorIndex(short(value));
    else
        color.setColorMethod(ZkCmEntityColor::ColorMethod(method));
    return color;
}

ZkDbObjectId layerFor(LayerCase which)
{
    // The two layer cases add a layer to the host when called, so this runs after init has reset
    // it.
    switch (which) {
    case RedLayer: return zkhost::testing::addLayer(QStringLiteral("red"), makeColor(ZkCmEntityColor::kByACI, 1));
    case PenLayer: return zkhost::testing::addLayer(QStringLiteral("pen"), makeColor(ZkCmEntityColor::kByPen, 0));
    case UnknownLayer: return ZkDbObjectId(999);
    case NoLayer: break;
    }
    // For NoLayer this empty id is not used, as the test passes null instead.
    return {};
}

} // namespace

class TestUtils : public QObject {
    Q_OBJECT

private slots:
    void init();

    void pgpFileFollowsEditionAndSplitSetting_data();
    void pgpFileFollowsEditionAndSplitSetting();
    void pgpFileTakesTheFolderOnceAndKeepsTheNames();
    void pgpFileOfNoTypeIsEmpty();
    void pgpFileKeepsALongFolderWhole();

    void roamableSupportFolderIsUtf8AndFitsItsBuffer_data();
    void roamableSupportFolderIsUtf8AndFitsItsBuffer();

    void colorData_data();
    void colorData();
    void selectColorDialog_data();
    void selectColorDialog();

    void defaultScaleListRunsTheHostCommandAtOnce();

    void setAdaptiveDegradationWritesFrameInteractivityMode_data();
    void setAdaptiveDegradationWritesFrameInteractivityMode();
    void adaptiveDegradationFollowsTheGraphicsConfig_data();
    void adaptiveDegradationFollowsTheGraphicsConfig();
};

void TestUtils::init()
{
    zkhost::testing::reset();
    // The cache lives as long as the process, so without this the first test to ask would fix the
    // folder for the rest.
    ZkPreferencesUtils::resetPGPFileCacheForTesting();
}

void TestUtils::pgpFileFollowsEditionAndSplitSetting_data()
{
    QTest::addColumn<bool>("qs");
    QTest::addColumn<int>("useSplitPGP");  // negative: no value
    QTest::addColumn<QString>("aliasFile");
    QTest::newRow("full edition, no split value") << false << -1 << "zntk.pgp";
    QTest::newRow("full edition, split") << false << 1 << "zntkUser.pgp";
    // Only exactly 1 turns the split on; 2 is treated like a missing value.
    QTest::newRow("full edition, split value other than 1") << false << 2 << "zntk.pgp";
    QTest::newRow("QS edition, no split value") << true << -1 << "zntkqs.pgp";
    QTest::newRow("QS edition, split") << true << 1 << "zntkqsUser.pgp";
    QTest::newRow("QS edition, split off") << true << 0 << "zntkqs.pgp";
}

void TestUtils::pgpFileFollowsEditionAndSplitSetting()
{
    QFETCH(bool, qs);
    QFETCH(int, useSplitPGP);
    QFETCH(QString, aliasFile);
    const QString folder = QStringLiteral("/home/ann/.local/share/Zentrik/R1/");
    zkhost::testing::setRoamableFolder(folder);
    zkhost::testing::setQS(qs);
    // A negative number leaves the registry value absent, which is a different case from storing
    // 0.
    if (useSplitPGP >= 0)
        QVERIFY(setUseSplitPGP(DWORD(useSplitPGP)));

    // The folder already ends in a slash, and "Support/" is appended directly.
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_COMMAND_ALIAS), folder + "Support/" + aliasFile);
    // The AutoCorrect name is the same in every row: neither the edition nor the split setting
    // changes it.
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_AUTOCORRECT), folder + "Support/AutoCorrectUserDB.pgp");
}

void TestUtils::pgpFileTakesTheFolderOnceAndKeepsTheNames()
{
    const QString folder = QStringLiteral("/home/ann/roaming/");
    zkhost::testing::setRoamableFolder(folder);
    // The raw pointer is kept to check below that further calls leave its text as it was.
    const wchar_t* alias = ZkPreferencesUtils::getPGPFile(ZKPU_PGP_SOURCE_COMMAND_ALIAS);
    QCOMPARE(QString::fromWCharArray(alias), folder + "Support/zntk.pgp");

    // Neither the registry nor the host's folder is asked again.
    QVERIFY(setUseSplitPGP(1));
    zkhost::testing::setRoamableFolder(QStringLiteral("/elsewhere/"));
    // This file is first asked for after the folder changed, yet it carries the old folder: both
    // names were composed by the first call.
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_AUTOCORRECT), folder + "Support/AutoCorrectUserDB.pgp");
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_COMMAND_ALIAS), folder + "Support/zntk.pgp");
    QCOMPARE(QString::fromWCharArray(alias), folder + "Support/zntk.pgp");

    // No file to name composes the names again, still from the folder taken first.
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_NONE), QString());
    // The split value set above takes effect only now, giving "zntkUser.pgp", while "/elsewhere/"
    // is still ignored.
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_COMMAND_ALIAS), folder + "Support/zntkUser.pgp");
}

void TestUtils::pgpFileOfNoTypeIsEmpty()
{
    const wchar_t* none = ZkPreferencesUtils::getPGPFile(ZKPU_PGP_SOURCE_NONE);
    // The answer is an empty string rather than null, so a caller can read it without a check.
    QVERIFY(none);
    QCOMPARE(QString::fromWCharArray(none), QString());
    // Composes the names first, so the next line shows that NONE stays empty with the cache filled
    // too.
    QVERIFY(!pgpFile(ZKPU_PGP_SOURCE_COMMAND_ALIAS).isEmpty());
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_NONE), QString());
}

void TestUtils::pgpFileKeepsALongFolderWhole()
{
    // One slash, 4998 letters and one slash make 5000 characters, far beyond the usual path limit
    // of 260. With "Support/zntk.pgp" the result has 5016, and a cut anywhere would fail the
    // comparison.
    const QString folder = QLatin1Char('/') + QString(4998, QLatin1Char('d')) + QLatin1Char('/');
    QCOMPARE(folder.size(), 5000);
    zkhost::testing::setRoamableFolder(folder);

    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_COMMAND_ALIAS), folder + "Support/zntk.pgp");
    QCOMPARE(pgpFile(ZKPU_PGP_SOURCE_AUTOCORRECT), folder + "Support/AutoCorrectUserDB.pgp");
}

void TestUtils::roamableSupportFolderIsUtf8AndFitsItsBuffer_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("ASCII") << "/home/ann/R1/" << 64 << QByteArray("/home/ann/R1/");
    QTest::newRow("Latin letter") << QStringLiteral("/home/J\u00fcrgen/") << 64 << QByteArray("/home/J\xc3\xbcrgen/");
    QTest::newRow("CJK") << QStringLiteral("/home/\u5c71\u7530/") << 64 << QByteArray("/home/\xe5\xb1\xb1\xe7\x94\xb0/");
    QTest::newRow("outside the BMP") << QStringLiteral("/\U0001d11e/") << 64 << QByteArray("/\xf0\x9d\x84\x9e/");
    // Four bytes and the terminating zero need exactly 5.
    QTest::newRow("exact fit") << "/ab/" << 5 << QByteArray("/ab/");
    // With no room for the zero the result is an empty string, not a shortened path.
    QTest::newRow("one byte too small") << "/ab/" << 4 << QByteArray();
    // Five UTF-8 bytes from four characters: a count of characters would say it fits.
    QTest::newRow("multibyte one byte too small") << QStringLiteral("/J\u00fc/") << 5 << QByteArray();
    QTest::newRow("no folder") << "" << 64 << QByteArray();
    // There is room for the terminating zero alone, so the buffer holds an empty string.
    QTest::newRow("size 1") << "/ab/" << 1 << QByteArray();
    QTest::newRow("size 0 writes nothing") << "/ab/" << 0 << QByteArray();
    QTest::newRow("negative size writes nothing") << "/ab/" << -1 << QByteArray();
}

void TestUtils::roamableSupportFolderIsUtf8AndFitsItsBuffer()
{
    QFETCH(QString, folder);
    QFETCH(int, size);
    QFETCH(QByteArray, written);
    zkhost::testing::setRoamableFolder(folder);
    char buffer[80];
    // The fill shows which bytes were touched. The buffer is larger than the largest size passed,
    // 64, so there is a tail to check in every row.
    std::memset(buffer, '#', sizeof buffer);

    getRoamableSupportFolder(buffer, size);

    // With size 0 or below nothing ends the text, and reading the buffer as a string would run
    // past its end.
    if (size > 0)
        QCOMPARE(QByteArray(buffer), written);
    // Bytes from size on must keep the fill: for size 5 that is 5 to 79. A negative size starts at
    // 0 and so covers the whole buffer.
    for (int i = std::max(size, 0); i < int(sizeof buffer); ++i)
        QCOMPARE(buffer[i], '#');
}

void TestUtils::colorData_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<unsigned int>("value");
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<unsigned int>("rgb");
    // Without a layer the call reports failure but still sets white, so the output can change even
    // when the result is false.
    QTest::newRow("by layer without a layer") << int(ZkCmEntityColor::kByLayer) << 0u << int(NoLayer) << false << 0xFFFFFFu;
    QTest::newRow("by layer of a red layer") << int(ZkCmEntityColor::kByLayer) << 0u << int(RedLayer) << true << 0x0000FFu;
    // The layer is found, so the call succeeds, yet its by-pen colour has no RGB to give and the
    // output stays as it was.
    QTest::newRow("by layer of a layer by pen") << int(ZkCmEntityColor::kByLayer) << 0u << int(PenLayer) << true << kUntouched;
    QTest::newRow("by layer of an unknown layer") << int(ZkCmEntityColor::kByLayer) << 0u << int(UnknownLayer) << false << kUntouched;
    // A red layer is passed but not consulted: by block is white regardless.
    QTest::newRow("by block") << int(ZkCmEntityColor::kByBlock) << 0u << int(RedLayer) << true << 0xFFFFFFu;
    QTest::newRow("foreground") << int(ZkCmEntityColor::kForeground) << 0u << int(NoLayer) << true << 0xFFFFFFu;
    QTest::newRow("true colour orange") << int(ZkCmEntityColor::kByColor) << 0x0080FFu << int(NoLayer) << true << 0x0080FFu;
    QTest::newRow("index 1") << int(ZkCmEntityColor::kByACI) << 1u << int(NoLayer) << true << 0x0000FFu;
    QTest::newRow("index 7") << int(ZkCmEntityColor::kByACI) << 7u << int(NoLayer) << true << 0xFFFFFFu;
    // Blue sits in the highest of the three bytes, so index 5 reads 0xFF0000 where index 1, red,
    // reads 0x0000FF.
    QTest::newRow("index 5") << int(ZkCmEntityColor::kByACI) << 5u << int(NoLayer) << true << 0xFF0000u;
    // By pen fails when it is the colour itself, unlike the row above where a layer has it.
    QTest::newRow("by pen") << int(ZkCmEntityColor::kByPen) << 0u << int(RedLayer) << false << kUntouched;
    QTest::newRow("no colour") << int(ZkCmEntityColor::kNone) << 0u << int(NoLayer) << false << kUntouched;
}

void TestUtils::colorData()
{
    QFETCH(int, method);
    QFETCH(unsigned int, value);
    QFETCH(int, layer);
    QFETCH(bool, result);
    QFETCH(unsigned int, rgb);
    const ZkCmColor color = makeColor(method, value);
    // Makes sure the colour really has the row's method; otherwise the row would check another
    // branch under its name.
    QCOMPARE(int(color.colorMethod()), method);
    const ZkDbObjectId id = layerFor(LayerCase(layer));
    unsigned int out = kUntouched;

    // The layer's address is passed for each case but NoLayer, so an unknown id and a missing
    // pointer are told apart.
    QCOMPARE(ZkPreferencesUtils::getColorData(color, out, layer == NoLayer ? nullptr : &id), result);
    QCOMPARE(out, rgb);
}

void TestUtils::selectColorDialog_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("result");
    QTest::addColumn<unsigned int>("color");
    // Accepting replaces the value with the dialog's answer, 0x123456; the cancelled row expects
    // the starting 0x204080 back.
    QTest::newRow("accepted") << true << true << 0x123456u;
    QTest::newRow("cancelled") << false << false << 0x204080u;
}

void TestUtils::selectColorDialog()
{
    QFETCH(bool, accepted);
    QFETCH(bool, result);
    QFETCH(unsigned int, color);
    // The answer is set beforehand because the call returns only once the dialog is done.
    zkhost::testing::answerColorDialog(accepted, 0x123456);
    unsigned int value = 0x204080;

    QCOMPARE(ZkPreferencesUtils::showSelectColorDialog(value), result);
    QCOMPARE(value, color);
    // Opened on the given colour, red in the lowest byte, without meta colours, on tab 7.
    QCOMPARE(zkhost::testing::calls("zkedSetColorDialogTrueColor"),
             QStringList{QStringLiteral("zkedSetColorDialogTrueColor(204080, false, 7)")});
}

void TestUtils::defaultScaleListRunsTheHostCommandAtOnce()
{
    QString shownTitle;
    // Has to be in place before the launch, since the list is modal and is closed from here.
    zktest::whenModal([&shownTitle](QWidget* modal) {
        shownTitle = modal->windowTitle();
        modal->close();
    });

    ZkPreferencesUtils::launchDefaultScaleListDlg();

    QCOMPARE(shownTitle, QStringLiteral("Default Scale List"));
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    QCOMPARE(zkhost::testing::calls(),
             (QStringList{QStringLiteral("zkedCmdS(_DefaultScaleList)"), QStringLiteral("DefaultScaleList()")}));
}

void TestUtils::setAdaptiveDegradationWritesFrameInteractivityMode_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<short>("mode");
    // Off is 2, not 0, so the starting value 0 set by the test differs from both modes and each
    // row needs a real write.
    QTest::newRow("on") << true << short(1);
    QTest::newRow("off") << false << short(2);
}

void TestUtils::setAdaptiveDegradationWritesFrameInteractivityMode()
{
    QFETCH(bool, on);
    QFETCH(short, mode);
    zktest::setShort(L"*FRAMEINTERACTIVITYMODE", 0);
    // Removes the trace of the preparation, so the log holds the single write under test.
    zkhost::testing::clearCalls();

    ZkPreferencesUtils::setAdaptiveDegradationStatus(on);

    QCOMPARE(zkhost::testing::calls(),
             QStringList{QStringLiteral("zkedSetVar(*FRAMEINTERACTIVITYMODE, %1)").arg(mode)});
    // Read back: the host takes only a value of its own type, a 16-bit integer.
    QCOMPARE(zktest::getShort(L"*FRAMEINTERACTIVITYMODE"), mode);
}

void TestUtils::adaptiveDegradationFollowsTheGraphicsConfig_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("adaptive");
    QTest::addColumn<bool>("status");
    // The setting is on here but there is no configuration to hold it, and that counts as off.
    QTest::newRow("no configuration") << false << true << false;
    QTest::newRow("configured off") << true << false << false;
    QTest::newRow("configured on") << true << true << true;
}

void TestUtils::adaptiveDegradationFollowsTheGraphicsConfig()
{
    QFETCH(bool, present);
    QFETCH(bool, adaptive);
    QFETCH(bool, status);
    zkhost::testing::setGraphicsConfig(present, adaptive);
    QCOMPARE(ZkPreferencesUtils::getAdaptiveDegradationStatus(), status);
}

QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
