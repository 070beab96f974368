/*
 * Converts between the host's typed result buffers and QVariant. Reading fixes the variable's
 * type, and assignment parses text against that type before the host sees it. The cached value
 * follows only after the host accepts the new one, so a failed assignment leaves the object as it
 * was.
 */
#include "ZkSysVar.h"

#include <zked.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Takes the host's string out of `result`: the host hands it over malloc'ed.
QVariant takeValue(resbuf& result)
{
    // Call it once per result: the string branch frees the buffer but leaves the pointer in place.
    switch (result.restype) {
    case RTSHORT:
        return int(result.resval.rint);
    case RTREAL:
        return result.resval.rreal;
    case RTSTR: {
        const QString text = QString::fromWCharArray(result.resval.rstring);
        std::free(result.resval.rstring);
        return text;
    }
    default:
        return {};
    }
}

// Quotes allow an empty string and leading or trailing blanks.
QString unquoted(const QString& text)
{
    const QChar quote = QLatin1Char('"');
    // The size check keeps a lone quote mark, which both starts and ends with a quote, as plain
    // text.
    if (text.size() >= 2 && text.startsWith(quote) && text.endsWith(quote))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

ZkSysVar::ZkSysVar(QString name, short type, QVariant value)
    : m_name(std::move(name)), m_type(type), m_value(std::move(value))
{
}

std::optional<ZkSysVar> ZkSysVar::read(const QString& name)
{
    resbuf result{};
    if (zkedGetVar(name.toStdWString().c_str(), &result) != RTNORM)
        return std::nullopt;
    return ZkSysVar(name.toUpper(), result.restype, takeValue(result));
}

QString ZkSysVar::displayValue() const
{
    if (m_type == RTSTR)
        return QLatin1Char('"') + m_value.toString() + QLatin1Char('"');
    return m_value.toString();
}

bool ZkSysVar::assign(const QString& text)
{
    const std::optional<QVariant> value = parse(text);
    return value && store(*value);
}

std::optional<QVariant> ZkSysVar::parse(const QString& text) const
{
    bool ok = false;
    if (m_type == RTSHORT) {
        // Out-of-range numbers fail instead of wrapping: "32768" is refused.
        const short number = text.toShort(&ok);
        return ok ? std::optional<QVariant>(int(number)) : std::nullopt;
    }
    if (m_type == RTREAL) {
        const double number = text.toDouble(&ok);
        return ok && std::isfinite(number) ? std::optional<QVariant>(number) : std::nullopt;
    }
    if (m_type == RTSTR)
        return unquoted(text);
    return std::nullopt;
}

bool ZkSysVar::store(const QVariant& value)
{
    // Must stay alive until zkedSetVar returns, because rstring points into it.
    std::wstring text = value.toString().toStdWString();
    resbuf buffer{};
    buffer.restype = m_type;
    if (m_type == RTSHORT)
        buffer.resval.rint = short(value.toInt());
    else if (m_type == RTREAL)
        buffer.resval.rreal = value.toDouble();
    else
        buffer.resval.rstring = text.data();
    if (zkedSetVar(m_name.toStdWString().c_str(), &buffer) != RTNORM)
        return false;
    m_value = value;
    return true;
}
