#include "ZkValueProxyStore.h"

#include <Zkx.h>
#include <zkdb.h>
#include <zked.h>
#include <zkwin.h>

#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

constexpr double kRealTolerance = 0.000001;
constexpr REGSAM kProfileAccess = KEY_READ | KEY_WRITE;

// A system variable as just read from the host. Writes reuse the resbuf that was read,
// so the host gets its own type code back with the new value; each write is skipped
// when the value is the one read. Write only in the type that was read.
class HostVar {
public:
    explicit HostVar(const QString& name);
    HostVar(const HostVar&) = delete;
    HostVar& operator=(const HostVar&) = delete;

    // RTNONE when the host could not read the variable.
    short type() const { return m_read ? m_value.restype : RTNONE; }
    int shortValue() const { return m_value.resval.rint; }
    double realValue() const { return m_value.resval.rreal; }
    const QString& text() const { return m_text; }

    // Compared as an int, written as its low 16 bits.
    void writeShort(int value);
    void writeReal(double value);
    void writeText(const QString& value);

private:
    CStdStrW m_name;
    resbuf m_value{};
    bool m_read;
    QString m_text;
};

HostVar::HostVar(const QString& name) : m_name(Zkx::StrConvert(name))
{
    m_read = zkedGetVar(m_name.c_str(), &m_value) == RTNORM;
    if (m_read && m_value.restype == RTSTR) {
        // The host's copy is ours to release: keep the text, not the pointer.
        m_text = Zkx::StrConvert(m_value.resval.rstring);
        std::free(m_value.resval.rstring);
        m_value.resval.rstring = nullptr;
    }
}

void HostVar::writeShort(int value)
{
    if (value == shortValue())
        return;
    m_value.resval.rint = static_cast<short>(value);
    zkedSetVar(m_name.c_str(), &m_value);
}

// Differences below a millionth are rounding left by the editors, not a change.
void HostVar::writeReal(double value)
{
    const double change = realValue() - value;
    if (change > -kRealTolerance && change < kRealTolerance)
        return;
    m_value.resval.rreal = value;
    zkedSetVar(m_name.c_str(), &m_value);
}

void HostVar::writeText(const QString& value)
{
    if (value == m_text)
        return;
    CStdStrW wide = Zkx::StrConvert(value);
    m_value.resval.rstring = wide.data();
    zkedSetVar(m_name.c_str(), &m_value);
    m_value.resval.rstring = nullptr;
}

// Asks for the length first: neither values nor profile names have an upper bound.
std::wstring queryString(CRegKey& key, const wchar_t* valueName)
{
    ULONG chars = 0;
    if (key.QueryStringValue(valueName, nullptr, &chars) != ERROR_SUCCESS || chars == 0)
        return {};
    std::wstring text(chars, L'\0');
    if (key.QueryStringValue(valueName, text.data(), &chars) != ERROR_SUCCESS)
        return {};
    // Data stored with an early terminator must not bring along what follows it.
    text.resize(std::wcslen(text.c_str()));
    return text;
}

// The current profile's key below the current-user root, ending in a backslash;
// empty when the profiles key cannot be opened.
std::wstring GetActiveProfileKey()
{
    const std::wstring profiles =
        std::wstring(zkdbHostApplicationServices()->getUserRegistryProductRootKey()) + L"\\Profiles";
    CRegKey key;
    if (key.Open(HKEY_CURRENT_USER, profiles.c_str(), kProfileAccess) != ERROR_SUCCESS)
        return {};
    const std::wstring profile = queryString(key, nullptr);
    key.Close();
    return profiles + L'\\' + profile + L'\\';
}

bool openProfileKey(CRegKey& key, const QString& subKey)
{
    const std::wstring path = GetActiveProfileKey() + Zkx::StrConvert(subKey);
    return key.Open(HKEY_CURRENT_USER, path.c_str(), kProfileAccess) == ERROR_SUCCESS;
}

} // namespace

ZkValueProxyBoolRef::ZkValueProxyBoolRef(bool* value) : m_value(value) {}

void ZkValueProxyBoolRef::setValue(const bool& value) { *m_value = value; }

bool ZkValueProxyBoolRef::getValue() const { return *m_value; }

ZkValueProxyBoolSysVar::ZkValueProxyBoolSysVar(const QString& name, int mask, VALUE_TYPE form)
    : m_name(name), m_maskOrOn(mask), m_off(mask), m_form(form)
{
}

ZkValueProxyBoolSysVar::ZkValueProxyBoolSysVar(const QString& name, int on, int off)
    : m_name(name), m_maskOrOn(on), m_off(off), m_form(VALUE_ON_OFF)
{
}

bool ZkValueProxyBoolSysVar::isChecked(int value) const
{
    switch (m_form) {
    case VALUE_NONZERO: return value != 0;
    case VALUE_BIT: return (value & m_maskOrOn) != 0;
    case VALUE_NOT_BIT: return (value & m_maskOrOn) == 0;
    case VALUE_ON_OFF: return value != m_off;
    }
    return false;
}

// An unknown form leaves the value as it is.
int ZkValueProxyBoolSysVar::withChecked(int value, bool checked) const
{
    switch (m_form) {
    case VALUE_NONZERO: return checked ? 1 : 0;
    case VALUE_BIT: return checked ? value | m_maskOrOn : value & ~m_maskOrOn;
    case VALUE_NOT_BIT: return checked ? value & ~m_maskOrOn : value | m_maskOrOn;
    case VALUE_ON_OFF: return checked ? m_maskOrOn : m_off;
    }
    return value;
}

bool ZkValueProxyBoolSysVar::getValue() const
{
    const HostVar var(m_name);
    if (var.type() == RTSTR)
        return var.text().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    return var.type() == RTSHORT && isChecked(var.shortValue());
}

void ZkValueProxyBoolSysVar::setValue(const bool& value)
{
    HostVar var(m_name);
    if (var.type() == RTSTR)
        var.writeText(value ? QStringLiteral("yes") : QStringLiteral("no"));
    else if (var.type() == RTSHORT)
        var.writeShort(withChecked(var.shortValue(), value));
}

ZkValueProxyIntegerSysVar::ZkValueProxyIntegerSysVar(const QString& name, int minimum, int maximum)
    : ZkValueProxyInteger(minimum, maximum), m_name(name)
{
}

int ZkValueProxyIntegerSysVar::getValue() const
{
    const HostVar var(m_name);
    if (var.type() == RTSTR)
        return var.text().toInt(nullptr, 10);
    return var.type() == RTSHORT ? var.shortValue() : 0;
}

void ZkValueProxyIntegerSysVar::setValue(const int& value)
{
    if (value < getMinValue() || value > getMaxValue())
        return;
    HostVar var(m_name);
    if (var.type() == RTSTR)
        var.writeText(QString::number(value, 10));
    else if (var.type() == RTSHORT)
        var.writeShort(value);
}

ZkValueProxyFloatSysVar::ZkValueProxyFloatSysVar(const QString& name, double minimum, double maximum)
    : ZkValueProxyFloat(minimum, maximum), m_name(name)
{
}

double ZkValueProxyFloatSysVar::getValue() const
{
    const HostVar var(m_name);
    return var.type() == RTREAL ? var.realValue() : 0.0;
}

void ZkValueProxyFloatSysVar::setValue(const double& value)
{
    if (value < getMinValue() || value > getMaxValue())
        return;
    HostVar var(m_name);
    if (var.type() == RTREAL)
        var.writeReal(value);
}

ZkValueProxyStringSysVar::ZkValueProxyStringSysVar(const QString& name) : m_name(name) {}

QString ZkValueProxyStringSysVar::getValue() const
{
    const HostVar var(m_name);
    return var.type() == RTSTR ? var.text() : QString();
}

void ZkValueProxyStringSysVar::setValue(const QString& value)
{
    HostVar var(m_name);
    if (var.type() == RTSTR)
        var.writeText(value);
}

ZkValueProxyStringRegistry::ZkValueProxyStringRegistry(const QString& subKey, const QString& valueName)
    : m_subKey(subKey), m_valueName(valueName)
{
}

QString ZkValueProxyStringRegistry::getValue() const
{
    CRegKey key;
    if (!openProfileKey(key, m_subKey))
        return {};
    return Zkx::StrConvert(queryString(key, Zkx::StrConvert(m_valueName).c_str()));
}

void ZkValueProxyStringRegistry::setValue(const QString& value)
{
    CRegKey key;
    if (openProfileKey(key, m_subKey))
        key.SetStringValue(Zkx::StrConvert(m_valueName).c_str(), Zkx::StrConvert(value).c_str());
}
