// Any text given to any proxy the pages use, in the C locale and in German: a value a proxy
// accepts reads back the same (as far as its store can hold it), a proxy that cannot keep it
// leaves its store as it was, and the locale changes nothing.
//
// The input chooses the proxy: its first byte the kind, its second the store (which
// variable, whether the registry key exists, ...) and a flag, the next eight bytes two
// numbers (a range, a mask, an on and an off value; the first four also a float), the rest
// the text.
#include <ZkValueProxy.h>
#include <ZkValueProxyPath.h>
#include <ZkValueProxyStore.h>
#include <zked.h>
#include <zkhosttesting.h>
#include <zkprefs.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Input {
    std::uint8_t kind;
    std::uint8_t store;
    std::int32_t first;
    std::int32_t second;
    float number;  // the bytes of `first`
    QString text;
};

// What a proxy read, as text, and what it wrote to the host's variables.
struct Outcome {
    bool accepted = false;
    QString value;
    QStringList writes;
    bool operator==(const Outcome& other) const
    {
        return accepted == other.accepted && value == other.value && writes == other.writes;
    }
};

using Check = Outcome (*)(const Input&);
// The first byte modulo this chooses the check; of the path proxies, the byte divided by it
// chooses which.
constexpr std::size_t kCheckCount = 10;

// ---- The typed bases, kept in memory.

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

// A NaN reads back as a NaN; zero may lose its sign.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

int minimumOf(const Input& input) { return std::min(input.first, input.second); }
int maximumOf(const Input& input) { return std::max(input.first, input.second); }

Outcome memoryInteger(const Input& input)
{
    const int minimum = minimumOf(input), maximum = maximumOf(input);
    MemoryInteger proxy(minimum, maximum);
    const bool accepted = proxy.fromString(input.text);
    require(proxy.writes() == (accepted ? 1 : 0));
    if (!accepted)
        return {};
    const int value = proxy.getValue();
    require(minimum == maximum || (value >= minimum && value <= maximum));
    MemoryInteger again(minimum, maximum);
    require(again.fromString(proxy.toString()) && again.getValue() == value);
    return {true, QString::number(value), {}};
}

// The value as the proxy holds it; its text reads back to the same text. A float written
// with all its digits reads back exactly. Qt takes the nine digits of the largest floats,
// which round beyond the largest float before they round to it, for an overflow; no setting
// comes near.
Outcome memoryFloat(const Input& input)
{
    MemoryFloat proxy(0.0, 0.0);
    require(proxy.fromString(input.text) && proxy.writes() == 1);
    const double value = proxy.getValue();
    require(same(double(float(value)), value));
    MemoryFloat again(0.0, 0.0);
    require(again.fromString(proxy.toString()) && again.toString() == proxy.toString());
    if (std::isfinite(input.number) && std::fabs(input.number) <= 3.4e38f) {
        MemoryFloat digits(0.0, 0.0);
        require(digits.fromString(QString::number(double(input.number), 'g', 9))
                && same(digits.getValue(), double(input.number)));
    }
    return {true, QString::number(value, 'g', 17), {}};
}

Outcome memoryString(const Input& input)
{
    MemoryString proxy;
    require(proxy.fromString(input.text) && proxy.getValue() == input.text && proxy.toString() == input.text);
    return {true, proxy.toString(), {}};
}

// The base takes nothing; a boolean's text form is empty and changes nothing.
Outcome plainBases(const Input& input)
{
    ZkValueProxy base;
    require(!base.fromString(input.text) && base.toString().isEmpty());
    ZkValueProxyBool boolean;
    require(boolean.fromString(input.text) && boolean.toString().isEmpty() && !boolean.getValue());
    bool target = input.store & 1;
    ZkValueProxyBoolRef reference(&target);
    require(reference.fromString(input.text) && target == bool(input.store & 1));
    reference.setValue(!target);
    require(reference.getValue() == !bool(input.store & 1) && target == reference.getValue());
    return {true, QString(), {}};
}

// ---- Proxies over the host's system variables.

const char* const kVariables[] = {
    "PICKADD",      // 16-bit
    "PROJECTNAME",  // text
    "FACETRES",     // real
    "NOSUCHVAR",    // none
};
enum Variable { Short, Text, Real, Missing };

Variable variableOf(const Input& input) { return Variable(input.store % 4); }
QString variableName(Variable variable) { return QLatin1String(kVariables[variable]); }

QStringList setVarCalls() { return zkhost::testing::calls(QStringLiteral("zkedSetVar")); }

bool fitsShort(qint64 value)
{
    return value >= std::numeric_limits<short>::min() && value <= std::numeric_limits<short>::max();
}

// Whether writing true and then false reads back the same: a bit of the low 16 bits (sign
// extension would set the others), or two distinct values of 16 bits.
bool formReadsBack(int form, int maskOrOn, int off)
{
    switch (form) {
    case ZkValueProxyBoolSysVar::VALUE_NONZERO:
        return true;
    case ZkValueProxyBoolSysVar::VALUE_BIT:
    case ZkValueProxyBoolSysVar::VALUE_NOT_BIT:
        return maskOrOn != 0 && (maskOrOn & ~0xFFFF) == 0;
    case ZkValueProxyBoolSysVar::VALUE_ON_OFF:
        return fitsShort(maskOrOn) && fitsShort(off) && maskOrOn != off;
    default:
        return false;
    }
}

// Its text form changes nothing. Over a 16-bit or text variable a checked state written
// reads back, and writing it again writes nothing; over any other it writes nothing.
Outcome boolSysVar(const Input& input)
{
    const Variable variable = variableOf(input);
    const bool onOff = input.store & 4;
    const int form = onOff ? int(ZkValueProxyBoolSysVar::VALUE_ON_OFF) : int(std::uint32_t(input.second) % 5);
    ZkValueProxyBoolSysVar proxy = onOff
        ? ZkValueProxyBoolSysVar(variableName(variable), input.first, input.second)
        : ZkValueProxyBoolSysVar(variableName(variable), input.first, ZkValueProxyBoolSysVar::VALUE_TYPE(form));
    const bool before = proxy.getValue();
    require(proxy.fromString(input.text) && setVarCalls().isEmpty() && proxy.getValue() == before);
    const int off = onOff ? input.second : input.first;  // a mask is its own off value
    const bool readsBack = variable == Text || (variable == Short && formReadsBack(form, input.first, off));
    for (const bool checked : {!before, before}) {
        proxy.setValue(checked);
        require(!readsBack || proxy.getValue() == checked);
    }
    if (readsBack) {
        const qsizetype writes = setVarCalls().size();
        proxy.setValue(before);
        require(setVarCalls().size() == writes);
    }
    if (variable == Real || variable == Missing)
        require(setVarCalls().isEmpty() && !proxy.getValue());
    return {true, QString::number(proxy.getValue()), setVarCalls()};
}

// An accepted number in range is stored, a 16-bit variable taking its low 16 bits; else
// nothing changes. The number read back, given again, writes nothing.
Outcome integerSysVar(const Input& input)
{
    const Variable variable = variableOf(input);
    const int minimum = minimumOf(input), maximum = maximumOf(input);
    ZkValueProxyIntegerSysVar proxy(variableName(variable), minimum, maximum);
    const int before = proxy.getValue();
    const bool accepted = proxy.fromString(input.text);
    const int after = proxy.getValue();
    MemoryInteger parsed(minimum, maximum);
    const int value = parsed.fromString(input.text) ? parsed.getValue() : 0;
    const bool stored = accepted && value >= minimum && value <= maximum && (variable == Short || variable == Text);
    require(after == (!stored ? before : variable == Short ? int(qint16(value)) : value));
    if (variable == Real || variable == Missing)
        require(setVarCalls().isEmpty() && after == 0);
    const QStringList writes = setVarCalls();
    zkhost::testing::clearCalls();
    if (stored && proxy.fromString(proxy.toString()))
        require(setVarCalls().isEmpty() && proxy.getValue() == after);
    return {accepted, QString::number(after), writes};
}

// The accepted float is stored when in range over a real variable, to within the step below
// which the proxy writes nothing.
Outcome floatSysVar(const Input& input)
{
    const Variable variable = variableOf(input);
    const double minimum = std::min(double(input.number), double(input.second) / 64);
    const double maximum = std::max(double(input.number), double(input.second) / 64);
    ZkValueProxyFloatSysVar proxy(variableName(variable), minimum, maximum);
    const double before = proxy.getValue();
    require(proxy.fromString(input.text));
    const double after = proxy.getValue();
    MemoryFloat parsed(0.0, 0.0);
    parsed.fromString(input.text);
    const double value = parsed.getValue();
    const bool inRange = !(value < minimum) && !(value > maximum);
    if (variable == Real && inRange)
        require(same(after, value) || std::fabs(after - value) < 0.000001);
    else
        require(same(after, before) && setVarCalls().isEmpty());
    return {true, QString::number(after, 'g', 17), setVarCalls()};
}

// The host keeps null-terminated strings.
QString asKept(const QString& text)
{
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

Outcome stringSysVar(const Input& input)
{
    const Variable variable = variableOf(input);
    ZkValueProxyStringSysVar proxy(variableName(variable));
    const QString before = proxy.getValue();
    require(proxy.fromString(input.text));
    require(proxy.getValue() == (variable == Text ? asKept(input.text) : before));
    if (variable != Text)
        require(setVarCalls().isEmpty());
    return {true, proxy.toString(), setVarCalls()};
}

// ---- Proxies over the registry and the host's strings (the Application page's).

// A string proxy, what it reads before anything is written, and what it reads back after
// `text` is accepted.
struct StringCase {
    std::unique_ptr<ZkValueProxyString> proxy;
    std::function<QString(const QString&)> readsBack;
};

QString none() { return QCoreApplication::translate("ZkValueProxyQNewTemplatePath", "None"); }

QString orWhenEmpty(const QString& text, const QString& empty) { return text.isEmpty() ? empty : text; }

// Every proxy of the page's headings but the filter: kept (up to a terminator) or, where
// it cannot be written, unchanged.
StringCase stringCase(std::uint8_t kind, const Input& input)
{
    static ZkString target;
    static const std::wstring readOnly = L"/read/only";
    const bool keyExists = !(input.store & 8);
    const QString subKey = keyExists ? QStringLiteral("General") : QStringLiteral("No Such Key");
    const auto kept = [](const QString& text) { return asKept(text); };
    const auto inRegistry = [keyExists](const QString& text) { return keyExists ? asKept(text) : QString(); };
    const auto unchanged = [](const QString&) { return QStringLiteral("/read/only"); };
    zkhost::testing::setAppDefaults(input.store & 16);
    switch (kind % 10) {
    case 0:
        return {std::make_unique<ZkValueProxyStringRegistry>(subKey, QStringLiteral("ColorBookLocation")), inRegistry};
    case 1:
        return {std::make_unique<ZkValueProxyPrefDynamicPath>(), kept};
    case 2:
        return {std::make_unique<ZkValueProxyTextEditorPath>(), kept};
    case 3:
        target = L"";
        return {std::make_unique<ZkValueProxyCStringRef>(keyExists ? &target : nullptr),
                [keyExists](const QString& text) { return keyExists ? asKept(text) : QString(); }};
    case 4:
        target = L"";
        return {std::make_unique<ZkValueProxyCStringRefInternal>(&target),
                [](const QString& text) { return orWhenEmpty(asKept(text), internalPathText()); }};
    case 5:
        strPrStylesFile = L"";
        return {std::make_unique<ZkValueProxyPrinterStyleSheetPath>(), kept};
    case 6:
        return {std::make_unique<ZkValueProxyStringRegistryWithAppDefaultSetting>(
                    subKey, QStringLiteral("TemplatePath"), &CZkAppDefaults::SetTemplatePath),
                inRegistry};
    case 7:
        return {std::make_unique<ZkValueProxyQNewTemplatePath>(subKey, QStringLiteral("QNewTemplate"),
                                                                &CZkAppDefaults::SetQnewTemplate),
                [keyExists](const QString& text) {
                    return orWhenEmpty(keyExists && text != none() ? asKept(text) : QString(), none());
                }};
    case 8:
        return {std::make_unique<ZkValueProxyMenuFilePath>(), kept};
    default:
        return {(input.store & 32) ? std::make_unique<ZkValueProxyPGPFile>(readOnly.c_str())
                                   : std::make_unique<ZkValueProxyConstWCharRef>(readOnly.c_str()),
                unchanged};
    }
}

Outcome pathProxy(const Input& input)
{
    const StringCase chosen = stringCase(std::uint8_t(input.kind / kCheckCount), input);
    require(chosen.proxy->fromString(input.text));
    const QString value = chosen.proxy->getValue();
    require(value == chosen.readsBack(input.text) && chosen.proxy->toString() == value);
    // The record's field takes only a text that fits whole.
    if (dynamic_cast<ZkValueProxyMenuFilePath*>(chosen.proxy.get()))
        require(input.text.toStdWString().size() >= kPrefMenuFileChars || QString::fromWCharArray(prefs.menuFile) == value);
    return {true, value, setVarCalls()};
}

// The filter over a string the host keeps, not sandboxed: what the user gives comes back
// without the placeholders; sandboxed, the application's own folders stay in front.
Outcome pathFilter(const Input& input)
{
    static ZkString target;
    target = L"";
    const bool sandboxed = input.store & 1;
    zkhost::testing::setSandboxed(sandboxed);
    const std::unique_ptr<ZkValueProxyInternalPathFilter> filter = createFilter(new ZkValueProxyCStringRef(&target));
    filter->getValue();
    require(filter->fromString(input.text));
    QStringList entries = input.text.split(QLatin1Char(';'));
    entries.removeIf([](const QString& entry) { return entry == internalPathText() || entry == emptyPathText(); });
    const QString value = filter->getValue();
    if (!sandboxed)
        require(value == asKept(entries.join(QLatin1Char(';'))) && filter->settingText() == value);
    return {true, value + QLatin1Char('|') + filter->settingText(), {}};
}

const Check kChecks[kCheckCount] = {memoryInteger, memoryFloat, memoryString, plainBases, boolSysVar,
                                     integerSysVar, floatSysVar,  stringSysVar, pathProxy,  pathFilter};

void setVariable(const wchar_t* name, resbuf* value)
{
    zkedSetVar(name, value);
    zkutRelRb(value);
}

// A reset of the whole host takes about a millisecond, so between the resets the variables
// the checks read before they write are put back as a reset leaves them.
void resetHost()
{
    static unsigned runs = 0;
    if (runs++ % 1024 == 0) {
        zkhost::testing::reset();
        return;
    }
    setVariable(L"PICKADD", zkutBuildList(RTSHORT, 2, 0));
    setVariable(L"PROJECTNAME", zkutBuildList(RTSTR, L"", 0));
    setVariable(L"FACETRES", zkutBuildList(RTREAL, 0.5, 0));
    zkhost::testing::clearCalls();
}

Outcome run(const Input& input)
{
    resetHost();
    return kChecks[input.kind % kCheckCount](input);
}

void useLocale(const char* name, const QLocale& locale)
{
    std::setlocale(LC_ALL, name);
    QLocale::setDefault(locale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return 0;
    Input input{data[0], data[1], 0, 0, 0.0f, {}};
    std::memcpy(&input.first, data + 2, sizeof input.first);
    std::memcpy(&input.second, data + 6, sizeof input.second);
    std::memcpy(&input.number, data + 2, sizeof input.number);
    input.text = QString::fromUtf8(reinterpret_cast<const char*>(data + 10), qsizetype(size - 10));

    useLocale("C", QLocale::c());
    const Outcome inC = run(input);
    useLocale("de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany));
    const Outcome inGerman = run(input);
    require(inC == inGerman);
    return 0;
}
