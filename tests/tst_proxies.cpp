// The value proxy model: text forms, ranges, steps and slider settings.
#include <ZkValueProxy.h>

#include <QtTest>
#include <climits>

namespace {

// Remembers what it was given, so a test sees what fromString passed on.
template <class Base, class T>
class Recording : public Base {
public:
    using Base::Base;
    void setValue(const T& value) override
    {
        stored = value;
        ++writes;
    }
    T getValue() const override { return stored; }
    T stored{};
    int writes = 0;
};

using IntegerProxy = Recording<ZkValueProxyInteger, int>;
using FloatProxy = Recording<ZkValueProxyFloat, double>;

} // namespace

class TestProxies : public QObject {
    Q_OBJECT

private slots:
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
};

void TestProxies::integerFromStringChecksTextAndRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");
    QTest::newRow("equal limits accept anything") << 0 << 0 << "-123456" << true << -123456;
    QTest::newRow("below the range") << 1 << 20000 << "0" << false << 0;
    QTest::newRow("above the range") << 1 << 20000 << "20001" << false << 0;
    QTest::newRow("at the maximum") << 1 << 20000 << "20000" << true << 20000;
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
    QCOMPARE(proxy.stored, stored);
    if (accepted)
        QCOMPARE(proxy.toString(), QString::number(stored));
}

void TestProxies::integerStepIsOneFiftiethOfTheRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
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
    QCOMPARE(ZkValueProxyInteger(minimum, maximum).getStepValue(), step);
}

void TestProxies::floatFromStringGoesThroughSinglePrecision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("stored");
    QTest::newRow("0.1 is the float nearest to it") << "0.1" << double(0.1f);
    QTest::newRow("not a number gives 0") << "abc" << 0.0;
    QTest::newRow("out of range is not checked") << "1e6" << 1e6;
}

void TestProxies::floatFromStringGoesThroughSinglePrecision()
{
    QFETCH(QString, text);
    QFETCH(double, stored);
    FloatProxy proxy(0.01, 10.0);
    proxy.stored = 7.0;
    QVERIFY(proxy.fromString(text));
    QCOMPARE(proxy.writes, 1);
    QCOMPARE(proxy.stored, stored);
    if (text == QLatin1String("0.1"))
        QVERIFY(proxy.stored != 0.1);
}

void TestProxies::floatToStringKeepsSixSignificantDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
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
    QVERIFY(boolProxy.fromString(QStringLiteral("anything")));
    QVERIFY(boolProxy.toString().isEmpty());
    QVERIFY(!boolProxy.getValue());

    Recording<ZkValueProxyString, QString> stringProxy;
    QVERIFY(stringProxy.fromString(QStringLiteral("/a;/b")));
    QCOMPARE(stringProxy.toString(), QStringLiteral("/a;/b"));

    ZkValueProxy base;
    QVERIFY(!base.fromString(QStringLiteral("x")));
    QVERIFY(base.toString().isEmpty());
}

void TestProxies::limitSettersWriteThroughOnlyWhenTheValueFallsOutside()
{
    IntegerProxy proxy(0, 100);
    proxy.stored = 50;
    proxy.setMinValue(10);
    QCOMPARE(proxy.writes, 0);
    proxy.setMinValue(60);
    QCOMPARE(proxy.stored, 60);
    proxy.setMaxValue(40);
    QCOMPARE(proxy.stored, 40);
    QCOMPARE(proxy.getMinValue(), 60);
    QCOMPARE(proxy.getMaxValue(), 40);

    FloatProxy floatProxy(0.0, 1.0);
    floatProxy.stored = 0.5;
    floatProxy.setMaxValue(0.25);
    QCOMPARE(floatProxy.stored, 0.25);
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
    custom.minText = QStringLiteral("changed afterwards");
    QCOMPARE(proxy.getSliderSettings().flags, quint32(12));
    QCOMPARE(proxy.getSliderSettings().minText, QStringLiteral("Slower"));
}

QTEST_MAIN(TestProxies)
#include "tst_proxies.moc"
