// Any text given to the integer, float and string proxies, in the C locale and in German:
// a value that is accepted reads back the same, and the locale changes nothing.
#include <ZkValueProxy.h>
#include <ZkValueProxyPath.h>

#include <QLocale>
#include <QString>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

template <class Base, class T>
class Memory : public Base {
public:
    using Base::Base;
    void setValue(const T& value) override
    {
        m_value = value;
        ++m_writes;
    }
    T getValue() const override { return m_value; }
    int writes() const { return m_writes; }

private:
    T m_value{};
    int m_writes = 0;
};

using MemoryInteger = Memory<ZkValueProxyInteger, int>;
using MemoryFloat = Memory<ZkValueProxyFloat, double>;
using MemoryString = Memory<ZkValueProxyString, QString>;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct IntegerOutcome {
    bool accepted;
    int value;
    bool operator==(const IntegerOutcome& other) const { return accepted == other.accepted && value == other.value; }
};

IntegerOutcome integerOutcome(const QString& text, int minimum, int maximum)
{
    MemoryInteger proxy(minimum, maximum);
    const bool accepted = proxy.fromString(text);
    require(proxy.writes() == (accepted ? 1 : 0));
    if (!accepted)
        return {false, 0};
    const int value = proxy.getValue();
    require(minimum == maximum || (value >= minimum && value <= maximum));
    MemoryInteger again(minimum, maximum);
    require(again.fromString(proxy.toString()) && again.getValue() == value);
    return {true, value};
}

// A NaN reads back as a NaN; zero may lose its sign.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The value as the proxy holds it; its text reads back to the same text.
double floatOutcome(const QString& text)
{
    MemoryFloat proxy(0.0, 0.0);
    require(proxy.fromString(text) && proxy.writes() == 1);
    const double value = proxy.getValue();
    require(same(double(float(value)), value));
    MemoryFloat again(0.0, 0.0);
    require(again.fromString(proxy.toString()) && again.toString() == proxy.toString());
    return value;
}

// A float written with all its digits reads back exactly. Qt takes the nine digits of the
// largest floats, which round beyond the largest float before they round to it, for an
// overflow; no setting comes near.
void checkFloatDigits(float number)
{
    if (!std::isfinite(number) || std::fabs(number) > 3.4e38f)
        return;
    MemoryFloat proxy(0.0, 0.0);
    require(proxy.fromString(QString::number(double(number), 'g', 9)) && same(proxy.getValue(), double(number)));
}

// Strings are taken as they are, by the typed base and by a setting the host keeps in place.
void checkString(const QString& text)
{
    MemoryString proxy;
    require(proxy.fromString(text) && proxy.getValue() == text && proxy.toString() == text);
    ZkString target;
    ZkValueProxyCStringRef kept(&target);
    QString setting = text;
    setting.remove(QChar(0));  // the host keeps null-terminated strings
    require(kept.fromString(setting) && kept.toString() == setting);
}

struct Outcomes {
    IntegerOutcome integer;
    double floating;
};

Outcomes outcomes(const QString& text, int minimum, int maximum)
{
    return {integerOutcome(text, minimum, maximum), floatOutcome(text)};
}

void useLocale(const char* name, const QLocale& locale)
{
    std::setlocale(LC_ALL, name);
    QLocale::setDefault(locale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first eight bytes: the integer range, the first four also a float; then the text.
    if (size < 8)
        return 0;
    std::int32_t limits[2];
    std::memcpy(limits, data, sizeof limits);
    float number;
    std::memcpy(&number, data, sizeof number);
    const int minimum = std::min(limits[0], limits[1]), maximum = std::max(limits[0], limits[1]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 8), qsizetype(size - 8));

    useLocale("C", QLocale::c());
    const Outcomes inC = outcomes(text, minimum, maximum);
    checkFloatDigits(number);
    checkString(text);
    useLocale("de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany));
    const Outcomes inGerman = outcomes(text, minimum, maximum);
    checkFloatDigits(number);
    require(inC.integer == inGerman.integer && same(inC.floating, inGerman.floating));
    return 0;
}
