// The value proxy model: text forms, ranges, steps and slider settings; the proxies
// bound to system variables, the registry and the host's colour record.
#include "zktestutil.h"

#include <ZkValueProxy.h>
#include <ZkValueProxyColor.h>
#include <ZkValueProxyStore.h>
#include <zkdb.h>
#include <zkhosttesting.h>

#include <QtTest>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <memory>

using namespace zktest;

namespace {

// Remembers what it was given, so a test sees what fromString passed on.
template <class Base, class T>
class Recording : public Base {
public:
    using Base::Base;
    // Counts each call, even one that passes the value already held, and checks no range. A
    // refusal therefore shows as an unchanged count.
    void setValue(const T& value) override
    {
        stored = value;
        ++writes;
    }
    T getValue() const override { return stored; }
    // Starts at zero or empty, which is what the rows for refused text expect to find.
    T stored{};
    int writes = 0;
};

using IntegerProxy = Recording<ZkValueProxyInteger, int>;
using FloatProxy = Recording<ZkValueProxyFloat, double>;

const QString kShortVar = QStringLiteral("PICKADD");     // 16-bit, 2 after reset
const QString kStringVar = QStringLiteral("PROJECTNAME"); // text, empty after reset
const QString kRealVar = QStringLiteral("FACETRES");      // real, 0.5 after reset
const QString kPathVar = QStringLiteral("SAVEFILEPATH");  // text, a path after reset
const QString kDefaultPath = QStringLiteral("/tmp/Zentrik/AutoSave");

std::wstring wide(const QString& text) { return text.toStdWString(); }

// The zkedSetVar calls to expect: none, or the one writing `value` as the host logs it.
QStringList setVarCalls(bool written, const QString& name, const QString& value)
{
    // This form of arg fills both marks in one pass, so a percent sign inside the value is not
    // taken for another mark.
    return written ? QStringList{QStringLiteral("zkedSetVar(%1, %2)").arg(name, value)} : QStringList();
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The profiles key, or a key below one profile, relative to the current-user root.
std::wstring profilesKey()
{
    return zkdbHostApplicationServices()->getUserRegistryProductRootKey() + std::wstring(L"\\Profiles");
}

std::wstring profileKey(const QString& profile, const QString& subKey)
{
    // Only names the path; it does not create the key or check that it exists.
    return profilesKey() + L'\\' + wide(profile) + L'\\' + wide(subKey);
}

// Keeps every character of `text`, terminators inside it included.
void writeRegString(const std::wstring& path, const QString& name, const QString& text)
{
    CRegKey key;
    QCOMPARE(key.Create(HKEY_CURRENT_USER, path.c_str()), ERROR_SUCCESS);
    // The size is given in bytes and counts one terminator after the text. A size taken from the C
    // string would stop at a terminator inside the text.
    const std::wstring data = wide(text);
    QCOMPARE(RegSetValueExW(key.handle(), wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                            DWORD((data.size() + 1) * sizeof(wchar_t))),
             ERROR_SUCCESS);
}

// A missing key and a missing value give marker texts, so a test can tell them apart from a value
// that is empty.
QString readRegString(const std::wstring& path, const QString& name)
{
    CRegKey key;
    if (key.Open(HKEY_CURRENT_USER, path.c_str(), KEY_READ) != ERROR_SUCCESS)
        return QStringLiteral("<no key>");
    // The first query has no buffer and only asks for the length; the second fills a buffer of
    // that size. Building the result from c_str cuts it at the first terminator.
    ULONG chars = 0;
    if (key.QueryStringValue(wide(name).c_str(), nullptr, &chars) != ERROR_SUCCESS)
        return QStringLiteral("<no value>");
    std::wstring text(chars, L'\0');
    key.QueryStringValue(wide(name).c_str(), text.data(), &chars);
    return QString::fromWCharArray(text.c_str());
}

// The active profile's name is the unnamed value of the profiles key, hence the empty name. The
// profile's own key is not created here.
void setActiveProfile(const QString& profile) { writeRegString(profilesKey(), QString(), profile); }

constexpr DWORD kWhite = 0xFFFFFF;
constexpr DWORD kBlack = 0x000000;
constexpr DWORD kGrey = 0x808080;

ZkColorSettings currentColors()
{
    ZkColorSettings colors;
    zkedGetCurrentColors(&colors);
    return colors;
}

// Field by field, so that a failure names the first field that differs.
QList<DWORD> fieldsOf(const ZkColorSettings& colors)
{
    // Reads the record as a plain run of DWORDs, so this holds only while its fields are all
    // DWORDs with no padding between them.
    QList<DWORD> fields(int(sizeof colors / sizeof(DWORD)));
    std::memcpy(fields.data(), &colors, sizeof colors);
    return fields;
}

// Every field its own colour, so a write to the wrong field shows.
ZkColorSettings distinctColors()
{
    ZkColorSettings colors;
    DWORD* fields = reinterpret_cast<DWORD*>(&colors);
    // The first field becomes 0x010203, the second 0x020406 and so on, so no two fields share a
    // colour.
    for (std::size_t i = 0; i < sizeof colors / sizeof(DWORD); ++i)
        fields[i] = DWORD(0x010203 * (i + 1));
    return colors;
}

// The call log is cleared afterwards, so the tests count only the writes made by the proxies.
void setColors(const ZkColorSettings& colors)
{
    zkedSetCurrentColors(&colors);
    zkhost::testing::clearCalls();
}

// A constructor has no address, so this gives the table a function pointer for each class. The
// caller owns the new proxy.
template <class Proxy>
ZkValueProxyColor* create()
{
    return new Proxy;
}

struct PlainColorProxy {
    const char* row;
    ZkValueProxyColor* (*create)();
    // A pointer to the member lets one test read and change the field by name of the row, in
    // whichever record it applies the pointer to.
    DWORD ZkColorSettings::*field;
};

// The proxies that change their own field and nothing else.
const PlainColorProxy kPlainColorProxies[] = {
    {"layout", create<ZkValueProxyLayoutBkColor>, &ZkColorSettings::dwGfxLayoutBkColor},
    {"paper background", create<ZkValueProxyBackgroundBkColor>, &ZkColorSettings::dwPaperBkColor},
    {"block editor", create<ZkValueProxyBEditBkColor>, &ZkColorSettings::dwBEditBkColor},
    {"sky zenith", create<ZkValueProxySkyGradientZenithColor>, &ZkColorSettings::dwSkyGradientZenithColor},
    {"sky horizon", create<ZkValueProxySkyGradientHorizonColor>, &ZkColorSettings::dwSkyGradientHorizonColor},
    {"ground origin", create<ZkValueProxyGroundGradientOriginColor>, &ZkColorSettings::dwGroundGradientOriginColor},
    {"ground horizon", create<ZkValueProxyGroundGradientHorizonColor>,
     &ZkColorSettings::dwGroundGradientHorizonColor},
};

// Counts its own destruction in the test's variable, which must outlive the object.
class CountedLayoutColor : public ZkValueProxyLayoutBkColor {
public:
    explicit CountedLayoutColor(int& destroyed) : m_destroyed(destroyed) {}
    ~CountedLayoutColor() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

} // namespace

class TestProxies : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so variables, registry and colours start from the
    // same state whatever the last row wrote.
    void init() { zkhost::testing::reset(); }

    void integerFromStringChecksTextAndRange_data();
    void integerFromStringChecksTextAndRange();
    void integerStepIsOneFiftiethOfTheRange_data();
    void integerStepIsOneFiftiethOfTheRange();
    void floatFromStringGoesThroughSinglePrecision_data();
    void floatFromStringGoesThroughSinglePrecision();
    void floatToStringKeepsSixSignificantDigits_data();
    void floatToStringKeepsSixSignificantDigits();
    void boolAndStringTextForms();
    void limitSettersWriteThroughOnlyWhenTheValueFallsOutside();
    void newProxyHasDefaultTextsAndSliderSettings();

    void boolRefReadsAndWritesTheCallersBool();
    void boolSysVarOverShortFollowsItsForm_data();
    void boolSysVarOverShortFollowsItsForm();
    void boolSysVarOverTextIsYesOrNo_data();
    void boolSysVarOverTextIsYesOrNo();
    void integerSysVarOverShort_data();
    void integerSysVarOverShort();
    void integerSysVarOverTextIsDecimal_data();
    void integerSysVarOverTextIsDecimal();
    void floatSysVarIgnoresRoundingAndOutOfRange_data();
    void floatSysVarIgnoresRoundingAndOutOfRange();
    void stringSysVarWritesOnlyAChange_data();
    void stringSysVarWritesOnlyAChange();
    void unreadableVariableReadsEmptyAndWritesNothing_data();
    void unreadableVariableReadsEmptyAndWritesNothing();
    void sysVarProxiesReadTheStoreOnEveryCall();

    void registryStringFollowsTheActiveProfile();
    void registryStringWithoutItsKeyReadsEmptyAndWritesNothing_data();
    void registryStringWithoutItsKeyReadsEmptyAndWritesNothing();
    void registryStringReadsLongTextWhole_data();
    void registryStringReadsLongTextWhole();

    void colorDiffIsTheSquaredDistanceOfTheLowBytes_data();
    void colorDiffIsTheSquaredDistanceOfTheLowBytes();
    void colorDiffIsExportedUnderItsPlainName();
    void plainColorProxiesChangeOnlyTheirField_data();
    void plainColorProxiesChangeOnlyTheirField();
    void backgroundsKeepTheCrosshairVisible_data();
    void backgroundsKeepTheCrosshairVisible();
    void crosshairAvoidsTheModelBackground_data();
    void crosshairAvoidsTheModelBackground();
    void paperBackgroundMarksTheCurrentDisplay_data();
    void paperBackgroundMarksTheCurrentDisplay();
    void colorProxyIsDeletedThroughItsInterface();
};

void TestProxies::integerFromStringChecksTextAndRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");
    // Minimum and maximum both 0 mean no limits for fromString, so a value far outside 0 is taken.
    QTest::newRow("equal limits accept anything") << 0 << 0 << "-123456" << true << -123456;
    QTest::newRow("below the range") << 1 << 20000 << "0" << false << 0;
    QTest::newRow("above the range") << 1 << 20000 << "20001" << false << 0;
    QTest::newRow("at the maximum") << 1 << 20000 << "20000" << true << 20000;
    // The whole text has to be a number; the leading 12 is not accepted on its own, even with no
    // limits set.
    QTest::newRow("letters after digits") << 0 << 0 << "12px" << false << 0;
    QTest::newRow("not a number") << 0 << 100 << "abc" << false << 0;
    QTest::newRow("empty") << 0 << 100 << "" << false << 0;
}

void TestProxies::integerFromStringChecksTextAndRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    IntegerProxy proxy(minimum, maximum);
    QCOMPARE(proxy.fromString(text), accepted);
    QCOMPARE(proxy.writes, accepted ? 1 : 0);
    // For refused text this is the proxy's initial 0, which together with the write count shows
    // that nothing was passed on.
    QCOMPARE(proxy.stored, stored);
    if (accepted)
        QCOMPARE(proxy.toString(), QString::number(stored));
}

void TestProxies::integerStepIsOneFiftiethOfTheRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    // The division is whole-numbered: 20 / 50 gives 0, 97 / 50 gives 1 and 254 / 50 gives 5. A
    // step of 0 is returned as it is.
    QTest::newRow("0 to 20") << 0 << 20 << 0;
    QTest::newRow("3 to 100") << 3 << 100 << 1;
    QTest::newRow("1 to 255") << 1 << 255 << 5;
    // The span of the whole int range does not fit an int.
    QTest::newRow("full int range") << INT_MIN << INT_MAX << 85899345;
}

void TestProxies::integerStepIsOneFiftiethOfTheRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    // For the full range the span is 4294967295, and a fiftieth of it is 85899345. Subtracting in
    // int would overflow, so the span has to be worked out in a wider type.
    QCOMPARE(ZkValueProxyInteger(minimum, maximum).getStepValue(), step);
}

void TestProxies::floatFromStringGoesThroughSinglePrecision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("stored");
    // The value is stored as a double but has passed through a float, so it is about 0.1000000015.
    QTest::newRow("0.1 is the float nearest to it") << "0.1" << double(0.1f);
    // Unlike the integer proxy, the float proxy accepts such text and stores 0.
    QTest::newRow("not a number gives 0") << "abc" << 0.0;
    // The range is 0.01 to 10, yet a million goes through: fromString leaves limits to whoever
    // stores the value.
    QTest::newRow("out of range is not checked") << "1e6" << 1e6;
}

void TestProxies::floatFromStringGoesThroughSinglePrecision()
{
    QFETCH(QString, text);
    QFETCH(double, stored);
    FloatProxy proxy(0.01, 10.0);
    // A start value that no row expects, so the 0 from unreadable text is seen to be written and
    // not just left over.
    proxy.stored = 7.0;
    QVERIFY(proxy.fromString(text));
    QCOMPARE(proxy.writes, 1);
    QCOMPARE(proxy.stored, stored);
    // Guards the row itself: if the text were parsed straight to a double, the value would equal
    // 0.1.
    if (text == QLatin1String("0.1"))
        QVERIFY(proxy.stored != 0.1);
}

void TestProxies::floatToStringKeepsSixSignificantDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The seventh digit is rounded away and the form changes to an exponent, so text made from a
    // large value does not read back exactly.
    QTest::newRow("large") << 1234567.0 << "1.23457e+06";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("hundredths") << 2.34 << "2.34";
}

void TestProxies::floatToStringKeepsSixSignificantDigits()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    FloatProxy proxy(0.0, 0.0);
    proxy.stored = value;
    QCOMPARE(proxy.toString(), text);
}

void TestProxies::boolAndStringTextForms()
{
    ZkValueProxyBool boolProxy;
    // The bool proxy reports success for any text but takes nothing from it: its text stays empty
    // and its value false.
    QVERIFY(boolProxy.fromString(QStringLiteral("anything")));
    QVERIFY(boolProxy.toString().isEmpty());
    QVERIFY(!boolProxy.getValue());

    Recording<ZkValueProxyString, QString> stringProxy;
    QVERIFY(stringProxy.fromString(QStringLiteral("/a;/b")));
    QCOMPARE(stringProxy.toString(), QStringLiteral("/a;/b"));

    // The root class is the opposite: it has nowhere to put a value, so it refuses the text.
    ZkValueProxy base;
    QVERIFY(!base.fromString(QStringLiteral("x")));
    QVERIFY(base.toString().isEmpty());
}

void TestProxies::limitSettersWriteThroughOnlyWhenTheValueFallsOutside()
{
    IntegerProxy proxy(0, 100);
    proxy.stored = 50;
    // 50 still lies between 10 and 100, so the limit moves without a write.
    proxy.setMinValue(10);
    QCOMPARE(proxy.writes, 0);
    // Now 50 lies below the minimum, so it is raised to 60 and written through the proxy at once.
    proxy.setMinValue(60);
    QCOMPARE(proxy.stored, 60);
    // The new maximum of 40 pulls the value down from 60, although it is below the minimum. The
    // two limits are not checked against each other, and both are kept as given.
    proxy.setMaxValue(40);
    QCOMPARE(proxy.stored, 40);
    QCOMPARE(proxy.getMinValue(), 60);
    QCOMPARE(proxy.getMaxValue(), 40);

    FloatProxy floatProxy(0.0, 1.0);
    floatProxy.stored = 0.5;
    floatProxy.setMaxValue(0.25);
    QCOMPARE(floatProxy.stored, 0.25);
    // This is 1.0 / 50, from the range given at construction. The new maximum of 0.25 would make
    // it 0.005, so a limit setter leaves the step alone.
    QCOMPARE(floatProxy.getStepValue(), 0.02);
}

void TestProxies::newProxyHasDefaultTextsAndSliderSettings()
{
    ZkValueProxyString proxy;
    QVERIFY(proxy.getTitle().isEmpty() && proxy.getPrefix().isEmpty() && proxy.getPostfix().isEmpty());
    const ZkSliderSettings& settings = proxy.getSliderSettings();
    QCOMPARE(settings.flags, quint32(15));
    QCOMPARE(settings.step, 1);
    QCOMPARE(settings.pageStep, 1);
    QCOMPARE(settings.width, 0);
    QVERIFY(settings.caption.isEmpty() && settings.minText.isEmpty() && settings.maxText.isEmpty()
            && settings.unit.isEmpty() && settings.label.isEmpty());

    ZkSliderSettings custom;
    custom.flags = 12;
    custom.minText = QStringLiteral("Slower");
    proxy.setSliderSettings(custom);
    // Changing the caller's record after the call must not reach the proxy, which therefore has to
    // hold a copy.
    custom.minText = QStringLiteral("changed afterwards");
    QCOMPARE(proxy.getSliderSettings().flags, quint32(12));
    QCOMPARE(proxy.getSliderSettings().minText, QStringLiteral("Slower"));
}

void TestProxies::boolRefReadsAndWritesTheCallersBool()
{
    bool flag = false;
    // Works on the caller's bool through the pointer, so that bool must live as long as the proxy
    // is used.
    ZkValueProxyBoolRef proxy(&flag);
    proxy.setValue(true);
    QVERIFY(flag);
    // Changed behind the proxy's back: the next read must see it, so no copy may be kept. No host
    // call is made either.
    flag = false;
    QVERIFY(!proxy.getValue());
    QVERIFY(zkhost::testing::calls().isEmpty());
}

void TestProxies::boolSysVarOverShortFollowsItsForm_data()
{
    // Picks how the number is read: 0 for any value but zero, 1 for a set bit, 2 for a clear bit,
    // and 7 is a form the proxy does not know.
    QTest::addColumn<int>("form");  // -1: the on/off constructor
    QTest::addColumn<int>("maskOrOn");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("initial");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("written");
    QTest::newRow("nonzero: 5 reads true, false stores 0") << 0 << 0 << 0 << 5 << true << false << 0 << true;
    // -3 already reads true, but it is not the 1 that true stores, so the write still happens.
    // What counts is the number, not the reading.
    QTest::newRow("nonzero: true over -3 stores 1") << 0 << 0 << 0 << -3 << true << true << 1 << true;
    QTest::newRow("nonzero: 0 reads false, true stores 1") << 0 << 0 << 0 << 0 << false << true << 1 << true;
    // 17 is 16 + 1. Clearing the bit must leave the 1, and the next row sets it again to get 17.
    QTest::newRow("bit 16 over 17 reads true, false stores 1") << 1 << 16 << 16 << 17 << true << false << 1 << true;
    QTest::newRow("bit 16 over 1 reads false, true stores 17") << 1 << 16 << 16 << 1 << false << true << 17 << true;
    QTest::newRow("bit already set writes nothing") << 1 << 16 << 16 << 17 << true << true << 17 << false;
    // -1 has all bits set, so clearing 16 gives -17. The sign has to survive the way through 16
    // bits.
    QTest::newRow("bit over a negative value") << 1 << 16 << 16 << -1 << true << false << -17 << true;
    // The sense is reversed: bit 2 is set in 3, so it reads false, and storing true clears the bit
    // and leaves 1.
    QTest::newRow("not bit 2 over 3 reads false, true stores 1") << 2 << 2 << 2 << 3 << false << true << 1 << true;
    QTest::newRow("not bit 2 over 1 reads true, false stores 3") << 2 << 2 << 2 << 1 << true << false << 3 << true;
    // 1 is neither the on nor the off value. It reads true because only the off value reads false,
    // and storing true then replaces it with the on value 0.
    QTest::newRow("on 0 off 2 over 1 reads true, true stores 0") << -1 << 0 << 2 << 1 << true << true << 0 << true;
    QTest::newRow("on 0 off 2 over 2 reads false, false writes nothing")
        << -1 << 0 << 2 << 2 << false << false << 2 << false;
    // 65537 is 65536 + 1, so a 16-bit variable keeps 1.
    QTest::newRow("on value beyond 16 bits stores its low bits") << -1 << 65537 << 0 << 0 << false << true << 1 << true;
    QTest::newRow("unknown form reads false, writes nothing") << 7 << 16 << 16 << 17 << false << true << 17 << false;
}

void TestProxies::boolSysVarOverShortFollowsItsForm()
{
    QFETCH(int, form);
    QFETCH(int, maskOrOn);
    QFETCH(int, off);
    QFETCH(int, initial);
    QFETCH(bool, checked);
    QFETCH(bool, write);
    QFETCH(int, stored);
    QFETCH(bool, written);
    // Setting the start value goes through the host as well, so the log is cleared before the
    // proxy writes.
    setShort(L"PICKADD", short(initial));
    zkhost::testing::clearCalls();
    // A negative form selects the constructor that takes an on and an off value; otherwise the
    // third argument is the form and the off column is not used.
    ZkValueProxyBoolSysVar proxy =
        form < 0 ? ZkValueProxyBoolSysVar(kShortVar, maskOrOn, off)
                 : ZkValueProxyBoolSysVar(kShortVar, maskOrOn, ZkValueProxyBoolSysVar::VALUE_TYPE(form));
    QCOMPARE(proxy.getValue(), checked);
    proxy.setValue(write);
    QCOMPARE(getShort(L"PICKADD"), short(stored));
    // The log shows the number as stored, so a value that was cut to 16 bits appears here in its
    // cut form.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), setVarCalls(written, kShortVar, QString::number(stored)));
}

void TestProxies::boolSysVarOverTextIsYesOrNo_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("written");
    // Reading ignores case, but writing compares the exact text, so Yes is replaced by yes
    // although both read true.
    QTest::newRow("Yes reads true, true writes yes") << "Yes" << true << true << "yes" << true;
    QTest::newRow("yes with true writes nothing") << "yes" << true << true << "yes" << false;
    QTest::newRow("no with false writes nothing") << "no" << false << false << "no" << false;
    QTest::newRow("YES with false writes no") << "YES" << true << false << "no" << true;
    // Over a text variable only the word yes is true. The number 1 reads false and is overwritten
    // by no.
    QTest::newRow("a number reads false, false writes no") << "1" << false << false << "no" << true;
}

void TestProxies::boolSysVarOverTextIsYesOrNo()
{
    QFETCH(QString, initial);
    QFETCH(bool, checked);
    QFETCH(bool, write);
    QFETCH(QString, stored);
    QFETCH(bool, written);
    setString(L"PROJECTNAME", initial);
    zkhost::testing::clearCalls();
    // The mask and the form matter only over a number; the type of the variable decides that the
    // words are used here.
    ZkValueProxyBoolSysVar proxy(kStringVar, 0, ZkValueProxyBoolSysVar::VALUE_NONZERO);
    QCOMPARE(proxy.getValue(), checked);
    proxy.setValue(write);
    QCOMPARE(getString(L"PROJECTNAME"), stored);
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), setVarCalls(written, kStringVar, quoted(stored)));
}

void TestProxies::integerSysVarOverShort_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("write");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("written");
    // The limits apply to writing only. A refused value leaves the variable alone and makes no
    // host call; it is not moved to the nearest limit.
    QTest::newRow("a new value writes") << 0 << 100 << 2 << 7 << 7 << true;
    QTest::newRow("the current value writes nothing") << 0 << 100 << 2 << 2 << 2 << false;
    QTest::newRow("below the minimum is ignored") << 1 << 100 << 2 << 0 << 2 << false;
    QTest::newRow("above the maximum is ignored") << 1 << 100 << 2 << 101 << 2 << false;
    // Here equal limits are a real range of one value, so 5 is ignored. This differs from
    // fromString, where equal limits mean no check.
    QTest::newRow("equal limits ignore other values") << 0 << 0 << 2 << 5 << 2 << false;
    // The 16-bit -5 must come back as -5 and not as 65531; otherwise writing -5 would look like a
    // change.
    QTest::newRow("a negative value reads sign-extended") << -10 << 10 << -5 << -5 << -5 << false;
    // 65537 is not the current 1 although its low 16 bits are.
    QTest::newRow("beyond 16 bits: compared whole, low bits written") << INT_MIN << INT_MAX << 1 << 65537 << 1 << true;
}

void TestProxies::integerSysVarOverShort()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    QFETCH(int, write);
    QFETCH(int, stored);
    QFETCH(bool, written);
    setShort(L"PICKADD", short(initial));
    zkhost::testing::clearCalls();
    ZkValueProxyIntegerSysVar proxy(kShortVar, minimum, maximum);
    // The current value is read without regard to the limits: in the row with limits 0 and 0 it is
    // 2.
    QCOMPARE(proxy.getValue(), initial);
    proxy.setValue(write);
    QCOMPARE(getShort(L"PICKADD"), short(stored));
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), setVarCalls(written, kShortVar, QString::number(stored)));
}

void TestProxies::integerSysVarOverTextIsDecimal_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("write");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("written");
    QTest::newRow("a new number writes its text") << "12" << 12 << 13 << "13" << true;
    QTest::newRow("the same number writes nothing") << "12" << 12 << 12 << "12" << false;
    // The texts are compared, not the numbers: 012 reads 12, but it is not the text 12, so it is
    // rewritten.
    QTest::newRow("another text of the same number is rewritten") << "012" << 12 << 12 << "12" << true;
    // It reads 0, yet writing 0 still counts as a change because the text abc is replaced by 0.
    QTest::newRow("not a number reads 0") << "abc" << 0 << 0 << "0" << true;
    QTest::newRow("negative") << "-7" << -7 << -8 << "-8" << true;
    QTest::newRow("out of range is ignored") << "12" << 12 << 500 << "12" << false;
}

void TestProxies::integerSysVarOverTextIsDecimal()
{
    QFETCH(QString, initial);
    QFETCH(int, read);
    QFETCH(int, write);
    QFETCH(QString, stored);
    QFETCH(bool, written);
    setString(L"PROJECTNAME", initial);
    zkhost::testing::clearCalls();
    // The limits are the same for all rows: -8 is stored, and 500 is above 100 and ignored.
    ZkValueProxyIntegerSysVar proxy(kStringVar, -100, 100);
    QCOMPARE(proxy.getValue(), read);
    proxy.setValue(write);
    QCOMPARE(getString(L"PROJECTNAME"), stored);
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), setVarCalls(written, kStringVar, quoted(stored)));
}

void TestProxies::floatSysVarIgnoresRoundingAndOutOfRange_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("write");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("written");
    // The difference of 0.0000005 is below a millionth and counts as rounding, so the old 0.5
    // stays to the last digit.
    QTest::newRow("half a millionth is no change") << 0.01 << 10.0 << 0.5 << 0.5000005 << 0.5 << false;
    QTest::newRow("two millionths write") << 0.01 << 10.0 << 0.5 << 0.500002 << 0.500002 << true;
    // The boundary itself counts as a change. Starting from 0 keeps the difference exact, and the
    // minimum of -1 keeps both values inside the range.
    QTest::newRow("exactly a millionth writes") << -1.0 << 10.0 << 0.0 << 0.000001 << 0.000001 << true;
    QTest::newRow("above the maximum is ignored") << 0.01 << 10.0 << 0.5 << 20.0 << 0.5 << false;
    QTest::newRow("below the minimum is ignored") << 0.01 << 10.0 << 0.5 << 0.005 << 0.5 << false;
    // The limits belong to the range, so the maximum itself is stored.
    QTest::newRow("the maximum writes") << 0.01 << 10.0 << 0.5 << 10.0 << 10.0 << true;
}

void TestProxies::floatSysVarIgnoresRoundingAndOutOfRange()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, initial);
    QFETCH(double, write);
    QFETCH(double, stored);
    QFETCH(bool, written);
    setReal(L"FACETRES", initial);
    zkhost::testing::clearCalls();
    ZkValueProxyFloatSysVar proxy(kRealVar, minimum, maximum);
    QCOMPARE(proxy.getValue(), initial);
    proxy.setValue(write);
    QCOMPARE(getReal(L"FACETRES"), stored);
    // Only the number of calls is compared, as the stored value has been checked above and the
    // logged form of a real is of no interest here.
    QCOMPARE(zkhost::testing::calls("zkedSetVar").size(), written ? 1 : 0);
}

void TestProxies::stringSysVarWritesOnlyAChange_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("written");
    QTest::newRow("another path writes") << "/home/me/saves" << true;
    QTest::newRow("the same path writes nothing") << kDefaultPath << false;
    // Paths are compared with case, as on a file system that tells them apart.
    QTest::newRow("a change of case writes") << kDefaultPath.toLower() << true;
    // An empty text is a value like the others: it clears the variable and is not taken as nothing
    // to do.
    QTest::newRow("empty writes") << "" << true;
}

void TestProxies::stringSysVarWritesOnlyAChange()
{
    QFETCH(QString, write);
    QFETCH(bool, written);
    ZkValueProxyStringSysVar proxy(kPathVar);
    // The first read gives the value the variable has after a reset; the second row depends on
    // writing exactly this text.
    QCOMPARE(proxy.getValue(), kDefaultPath);
    proxy.setValue(write);
    QCOMPARE(getString(L"SAVEFILEPATH"), write);
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), setVarCalls(written, kPathVar, quoted(write)));
}

void TestProxies::unreadableVariableReadsEmptyAndWritesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("variable");
    // Gives four rows, one for each kind of proxy, with a name the host does not know.
    for (const char* kind : {"bool", "integer", "float", "string"})
        QTest::addRow("%s, unknown variable", kind) << kind << "NOSUCHVARIABLE";
    // From here on the variable exists but has a type the proxy does not handle. No value is
    // converted: a float proxy does not even read a whole number.
    QTest::newRow("bool over a real") << "bool" << kRealVar;
    QTest::newRow("integer over a real") << "integer" << kRealVar;
    QTest::newRow("float over a short") << "float" << kShortVar;
    QTest::newRow("float over a text") << "float" << kStringVar;
    QTest::newRow("string over a short") << "string" << kShortVar;
    QTest::newRow("string over a real") << "string" << kRealVar;
}

// Every variable holds something a wrong reading would show: 3.0, 2 or "12".
void TestProxies::unreadableVariableReadsEmptyAndWritesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, variable);
    setReal(L"FACETRES", 3.0);
    setString(L"PROJECTNAME", QStringLiteral("12"));
    zkhost::testing::clearCalls();
    if (kind == QLatin1String("bool")) {
        ZkValueProxyBoolSysVar proxy(variable, 0, ZkValueProxyBoolSysVar::VALUE_NONZERO);
        QCOMPARE(proxy.getValue(), false);
        proxy.setValue(true);
    } else if (kind == QLatin1String("integer")) {
        ZkValueProxyIntegerSysVar proxy(variable, -100, 100);
        QCOMPARE(proxy.getValue(), 0);
        proxy.setValue(5);
    } else if (kind == QLatin1String("float")) {
        ZkValueProxyFloatSysVar proxy(variable, -100.0, 100.0);
        QCOMPARE(proxy.getValue(), 0.0);
        proxy.setValue(5.0);
    } else {
        ZkValueProxyStringSysVar proxy(variable);
        QCOMPARE(proxy.getValue(), QString());
        proxy.setValue(QStringLiteral("5"));
    }
    // The values offered lie within the limits and differ from what was read, so only the failed
    // read can have stopped the write.
    QCOMPARE(zkhost::testing::calls("zkedSetVar"), QStringList());
}

void TestProxies::sysVarProxiesReadTheStoreOnEveryCall()
{
    // Both proxies are made and read before the variables change, so a value kept inside them
    // would show as stale below.
    ZkValueProxyIntegerSysVar number(kShortVar, 0, 100);
    ZkValueProxyStringSysVar text(kPathVar);
    QCOMPARE(number.getValue(), 2);
    QCOMPARE(text.getValue(), kDefaultPath);
    setShort(L"PICKADD", 5);
    setString(L"SAVEFILEPATH", QStringLiteral("/elsewhere"));
    zkhost::testing::clearCalls();
    QCOMPARE(number.getValue(), 5);
    QCOMPARE(text.getValue(), QStringLiteral("/elsewhere"));
    // What they read first is no longer the current value, so it is written.
    number.setValue(2);
    text.setValue(kDefaultPath);
    QCOMPARE(getShort(L"PICKADD"), short(2));
    QCOMPARE(getString(L"SAVEFILEPATH"), kDefaultPath);
    QCOMPARE(zkhost::testing::calls("zkedSetVar").size(), 2);
}

void TestProxies::registryStringFollowsTheActiveProfile()
{
    const std::wstring defaultGeneral = profileKey(QStringLiteral("Default"), QStringLiteral("General"));
    const std::wstring otherGeneral = profileKey(QStringLiteral("Other"), QStringLiteral("General"));
    writeRegString(defaultGeneral, QStringLiteral("Colour"), QStringLiteral("blue"));
    writeRegString(otherGeneral, QStringLiteral("Colour"), QStringLiteral("red"));
    zkhost::testing::clearCalls();

    ZkValueProxyStringRegistry proxy(QStringLiteral("General"), QStringLiteral("Colour"));
    // The Default profile is the active one after a reset.
    QCOMPARE(proxy.getValue(), QStringLiteral("blue"));
    proxy.setValue(QStringLiteral("green"));
    QCOMPARE(readRegString(defaultGeneral, QStringLiteral("Colour")), QStringLiteral("green"));
    // A single registry write is logged, to the value of the active profile, so reading leaves no
    // trace in the log.
    QCOMPARE(zkhost::testing::calls(),
             QStringList({"RegSetValueExW(HKEY_CURRENT_USER\\Software\\Halvorn\\Zentrik\\R1\\Profiles\\Default"
                          "\\General, Colour, 1, \"green\")"}));

    // The same proxy object now has to find the other profile, so the path is worked out at each
    // call and not in the constructor.
    setActiveProfile(QStringLiteral("Other"));
    QCOMPARE(proxy.getValue(), QStringLiteral("red"));
    proxy.setValue(QStringLiteral("grey"));
    QCOMPARE(readRegString(otherGeneral, QStringLiteral("Colour")), QStringLiteral("grey"));
    // The earlier green in Default shows that the write went to the active profile alone.
    QCOMPARE(readRegString(defaultGeneral, QStringLiteral("Colour")), QStringLiteral("green"));

    // Made while Other is active and used after the switch back to Default. The key exists there
    // but the value does not, so it reads empty and can still be created by writing.
    ZkValueProxyStringRegistry fresh(QStringLiteral("Editor Configuration"), QStringLiteral("Fresh"));
    setActiveProfile(QStringLiteral("Default"));
    QCOMPARE(fresh.getValue(), QString());
    fresh.setValue(QStringLiteral("new"));
    QCOMPARE(fresh.getValue(), QStringLiteral("new"));
}

void TestProxies::registryStringWithoutItsKeyReadsEmptyAndWritesNothing_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("subKey");
    QTest::newRow("active profile has no key") << "Missing" << "General";
    QTest::newRow("sub-key does not exist") << "Default" << "No Such Key";
}

void TestProxies::registryStringWithoutItsKeyReadsEmptyAndWritesNothing()
{
    QFETCH(QString, profile);
    QFETCH(QString, subKey);
    // Naming a profile does not create its key, so Missing is active while nothing stands below
    // its name.
    setActiveProfile(profile);
    zkhost::testing::clearCalls();
    ZkValueProxyStringRegistry proxy(subKey, QStringLiteral("Colour"));
    QCOMPARE(proxy.getValue(), QString());
    proxy.setValue(QStringLiteral("green"));
    // No call at all may be logged: a missing key is not created just to hold the value. The check
    // below finds it still missing.
    QCOMPARE(zkhost::testing::calls(), QStringList());
    QCOMPARE(readRegString(profileKey(profile, subKey), QStringLiteral("Colour")), QStringLiteral("<no key>"));
}

void TestProxies::registryStringReadsLongTextWhole_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QString digits;
    // The digits repeat from 0 to 9, so a lost or doubled piece in the middle changes the text and
    // not only its length.
    for (int i = 0; i < 5000; ++i)
        digits += QChar(u'0' + i % 10);
    // Has a terminator after abc. The helper stores the text beyond it as well, so the proxy has
    // to be the one that stops there.
    const QString early = QStringLiteral("abc") + QChar(0) + QStringLiteral("junk");
    QTest::newRow("5,000-character value") << "Default" << digits << digits;
    // The value is short here, but the profile's name is itself read from the registry and becomes
    // part of the path, so both have to cope with its length.
    QTest::newRow("2,000-character profile name") << QString(2000, u'p') << "short" << "short";
    QTest::newRow("text after an early terminator is dropped") << "Default" << early << "abc";
}

void TestProxies::registryStringReadsLongTextWhole()
{
    QFETCH(QString, profile);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    setActiveProfile(profile);
    writeRegString(profileKey(profile, QStringLiteral("General")), QStringLiteral("Long"), stored);
    const QString value = ZkValueProxyStringRegistry(QStringLiteral("General"), QStringLiteral("Long")).getValue();
    // The length comes first, because for thousands of characters a number says more plainly than
    // two long texts that something was cut.
    QCOMPARE(value.size(), read.size());
    QCOMPARE(value, read);
}

void TestProxies::colorDiffIsTheSquaredDistanceOfTheLowBytes_data()
{
    QTest::addColumn<DWORD>("a");
    QTest::addColumn<DWORD>("b");
    QTest::addColumn<uint>("diff");
    // Red and green each differ by 255, and 255 * 255 is 65025, so the sum is 130050. Black to
    // white adds the third channel and gives 195075, the largest result possible.
    QTest::newRow("red to green") << DWORD(0x000000FF) << DWORD(0x0000FF00) << 130050u;
    QTest::newRow("same colour") << DWORD(0x123456) << DWORD(0x123456) << 0u;
    QTest::newRow("black to white") << kBlack << kWhite << 195075u;
    QTest::newRow("one step of each channel") << DWORD(0x102030) << DWORD(0x112131) << 3u;
    // Only the third byte differs, by 0x40 = 64, and 64 * 64 is 4096.
    QTest::newRow("blue alone") << DWORD(0x400000) << kBlack << 4096u;
    QTest::newRow("top bytes ignored") << DWORD(0xAB123456) << DWORD(0x00123456) << 0u;
    QTest::newRow("white with a top byte is white") << DWORD(0xFFFFFFFF) << kWhite << 0u;
}

void TestProxies::colorDiffIsTheSquaredDistanceOfTheLowBytes()
{
    QFETCH(DWORD, a);
    QFETCH(DWORD, b);
    QFETCH(uint, diff);
    QCOMPARE(ColorDiff(a, b), diff);
    // The order of the colours must not matter, even though the difference of a channel can be
    // negative before it is squared.
    QCOMPARE(ColorDiff(b, a), diff);
}

// The module builds with hidden visibility; other modules of the host find it by name.
void TestProxies::colorDiffIsExportedUnderItsPlainName()
{
    // The module is looked up relative to the test program, so the build must keep the program's
    // folder and lib side by side.
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + "/../lib/ZkPreferencesUi.crx");
    // RTLD_NOW resolves the module's symbols while loading, so an unresolved one fails here and
    // not at the first call.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(module, dlerror());
    using Diff = unsigned int (*)(DWORD, DWORD);
    // The name is looked up exactly as written, so the function needs C linkage; a C++ name would
    // carry its argument types.
    const auto diff = reinterpret_cast<Diff>(dlsym(module, "ColorDiff"));
    // Called before the module is closed, as the pointer leads nowhere afterwards. The checks come
    // after dlclose, so a failing one does not leave the module loaded.
    const unsigned int result = diff ? diff(0x000000FF, 0x0000FF00) : 0;
    dlclose(module);
    QVERIFY(diff);
    QCOMPARE(result, 130050u);
}

void TestProxies::plainColorProxiesChangeOnlyTheirField_data()
{
    QTest::addColumn<int>("index");
    // The row carries only the index into the table, and the test gets the factory and the field
    // from there.
    for (int i = 0; i < int(std::size(kPlainColorProxies)); ++i)
        QTest::newRow(kPlainColorProxies[i].row) << i;
}

// White over a white model background and crosshair: a proxy that wrongly applied a
// crosshair rule would change the crosshair.
void TestProxies::plainColorProxiesChangeOnlyTheirField()
{
    QFETCH(int, index);
    const PlainColorProxy& entry = kPlainColorProxies[index];
    ZkColorSettings before = distinctColors();
    before.dwGfxModelBkColor = kWhite;
    before.dwModelCrossHairColor = kWhite;
    setColors(before);
    // The test owns the proxy the factory returns and deletes it through the base class.
    const std::unique_ptr<ZkValueProxyColor> proxy(entry.create());
    QCOMPARE(proxy->getValue(), before.*entry.field);

    proxy->setValue(kWhite);
    ZkColorSettings expected = before;
    expected.*entry.field = kWhite;
    // The whole record is compared, so a proxy that also touched a neighbouring field would fail
    // here.
    QCOMPARE(fieldsOf(currentColors()), fieldsOf(expected));
    QCOMPARE(proxy->getValue(), kWhite);
    QCOMPARE(zkhost::testing::calls("zkedSetCurrentColors").size(), 1);

    // The colour is already white, but it is written again: unlike the variable proxies, these do
    // not skip an unchanged value.
    proxy->setValue(kWhite);
    QCOMPARE(zkhost::testing::calls("zkedSetCurrentColors").size(), 2);
    // The paper background is left out because it also marks the display, which has its own test
    // below.
    if (entry.field != &ZkColorSettings::dwPaperBkColor)
        QCOMPARE(zkhost::testing::calls("ZkDisplay::setBackgroundChanged"), QStringList());
}

void TestProxies::backgroundsKeepTheCrosshairVisible_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<DWORD>("crosshair");
    QTest::addColumn<DWORD>("color");
    QTest::addColumn<DWORD>("newCrosshair");
    // A crosshair of the same black or white as the new background would vanish, so it changes to
    // the opposite one. With any other pair it is kept.
    QTest::newRow("model white on a white crosshair: black") << false << kWhite << kWhite << kBlack;
    QTest::newRow("model black on a black crosshair: white") << false << kBlack << kBlack << kWhite;
    QTest::newRow("model white on a black crosshair: kept") << false << kBlack << kWhite << kBlack;
    QTest::newRow("model black on a white crosshair: kept") << false << kWhite << kBlack << kWhite;
    QTest::newRow("model grey: kept") << false << kWhite << kGrey << kWhite;
    // One step off white no longer counts as white. The rule looks for exact black and white, not
    // for colours that are close.
    QTest::newRow("model off-white: kept") << false << kWhite << DWORD(0xFEFFFF) << kWhite;
    // The top byte is ignored when the colours are compared, but the background is still stored
    // with it, as the test's own record shows.
    QTest::newRow("model white with a top byte") << false << kWhite << DWORD(0xFFFFFFFF) << kBlack;
    QTest::newRow("crosshair white with a top byte") << false << DWORD(0xAAFFFFFF) << kWhite << kBlack;
    QTest::newRow("parallel white on a white crosshair: black") << true << kWhite << kWhite << kBlack;
    QTest::newRow("parallel black on a black crosshair: white") << true << kBlack << kBlack << kWhite;
    QTest::newRow("parallel grey: kept") << true << kBlack << kGrey << kBlack;
}

// The model background starts grey, so the parallel rows show it is left alone.
void TestProxies::backgroundsKeepTheCrosshairVisible()
{
    QFETCH(bool, parallel);
    QFETCH(DWORD, crosshair);
    QFETCH(DWORD, color);
    QFETCH(DWORD, newCrosshair);
    ZkColorSettings before = distinctColors();
    before.dwGfxModelBkColor = kGrey;
    before.dwModelCrossHairColor = crosshair;
    setColors(before);
    // Both arms go through create and so have the same pointer type, which the conditional needs.
    const std::unique_ptr<ZkValueProxyColor> proxy(parallel ? create<ZkValueProxyParallelBkColor>()
                                                            : create<ZkValueProxyModelBkColor>());
    proxy->setValue(color);
    ZkColorSettings expected = before;
    (parallel ? expected.dwParallelBkColor : expected.dwGfxModelBkColor) = color;
    expected.dwModelCrossHairColor = newCrosshair;
    QCOMPARE(fieldsOf(currentColors()), fieldsOf(expected));
    QCOMPARE(proxy->getValue(), color);
    // Background and crosshair go out together in one call, so the host does not see the new
    // background with the old crosshair.
    QCOMPARE(zkhost::testing::calls(QStringLiteral("zkedSetCurrentColors")).size(), 1);
}

void TestProxies::crosshairAvoidsTheModelBackground_data()
{
    QTest::addColumn<DWORD>("model");
    QTest::addColumn<DWORD>("color");
    QTest::addColumn<DWORD>("crosshair");
    // The same rule from the other side: the background stays and the crosshair being set gives
    // way. White on white is stored as black.
    QTest::newRow("white on a white model: black") << kWhite << DWORD(0x00FFFFFF) << kBlack;
    // The replacement is plain white or black; the top byte of the refused colour is dropped with
    // it.
    QTest::newRow("black with a top byte on a black model: white") << kBlack << DWORD(0xFF000000) << kWhite;
    QTest::newRow("white on a model with a top byte: black") << DWORD(0x12FFFFFF) << kWhite << kBlack;
    QTest::newRow("white on a black model: kept") << kBlack << kWhite << kWhite;
    QTest::newRow("black on a white model: kept") << kWhite << kBlack << kBlack;
    QTest::newRow("white on an off-white model: kept") << DWORD(0xFEFFFF) << kWhite << kWhite;
    // A colour that is not replaced is stored as given, top byte included, so the masking serves
    // the comparison only.
    QTest::newRow("a colour keeps its top byte") << kWhite << DWORD(0xFF0000FF) << DWORD(0xFF0000FF);
}

void TestProxies::crosshairAvoidsTheModelBackground()
{
    QFETCH(DWORD, model);
    QFETCH(DWORD, color);
    QFETCH(DWORD, crosshair);
    ZkColorSettings before = distinctColors();
    before.dwGfxModelBkColor = model;
    setColors(before);
    ZkValueProxyCrosshairColor proxy;
    proxy.setValue(color);
    // Only the crosshair may differ, which shows that the model background is read for the rule
    // and not changed by it.
    ZkColorSettings expected = before;
    expected.dwModelCrossHairColor = crosshair;
    QCOMPARE(fieldsOf(currentColors()), fieldsOf(expected));
    // The proxy reads back what was really stored, which in the replaced rows is not the colour it
    // was given.
    QCOMPARE(proxy.getValue(), crosshair);
    QCOMPARE(zkhost::testing::calls(QStringLiteral("zkedSetCurrentColors")).size(), 1);
}

void TestProxies::paperBackgroundMarksTheCurrentDisplay_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QStringList>("calls");
    // The order of the calls is part of the check: the colours are stored first, and the display
    // is marked afterwards. Without a display the colour is still stored.
    QTest::newRow("with a display")
        << true << QStringList({"zkedSetCurrentColors(8=123456)", "ZkDisplay::setBackgroundChanged(true)"});
    QTest::newRow("without a display") << false << QStringList({"zkedSetCurrentColors(8=123456)"});
}

void TestProxies::paperBackgroundMarksTheCurrentDisplay()
{
    QFETCH(bool, display);
    QFETCH(QStringList, calls);
    // Set before the log is cleared, so that preparing the display leaves no entry among the calls
    // compared.
    zkhost::testing::setCurrentDisplay(display);
    zkhost::testing::clearCalls();
    ZkValueProxyBackgroundBkColor().setValue(0x123456);
    QCOMPARE(zkhost::testing::calls(), calls);
}

void TestProxies::colorProxyIsDeletedThroughItsInterface()
{
    int destroyed = 0;
    // Held as the base type on purpose. The counter goes up only if the base destructor is virtual
    // and the derived one runs, exactly once.
    ZkValueProxyColor* proxy = new CountedLayoutColor(destroyed);
    delete proxy;
    QCOMPARE(destroyed, 1);
}

// Supplies main with the application object for the tests. The moc output is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestProxies)
#include "tst_proxies.moc"
