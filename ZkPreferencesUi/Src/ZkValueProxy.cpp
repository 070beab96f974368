/*
 * Supplies the neutral base behaviour of the typed setting proxies and their conversion to and
 * from text. Text enters through fromString, which parses it and calls the virtual setValue;
 * toString goes the other way through getValue. The base setters store nothing and the base
 * getters return fixed defaults, so a derived class has to override both to reach real storage.
 */
#include "ZkValueProxy.h"

ZkValueProxy::~ZkValueProxy() = default;

bool ZkValueProxy::fromString(const QString&) { return false; }

QString ZkValueProxy::toString() const { return {}; }

bool ZkValueProxyBool::fromString(const QString&) { return true; }

QString ZkValueProxyBool::toString() const { return {}; }

void ZkValueProxyBool::setValue(const bool&) {}

bool ZkValueProxyBool::getValue() const { return false; }

// The span is taken in 64 bits: proxies over the full int range would overflow.
ZkValueProxyInteger::ZkValueProxyInteger(int minimum, int maximum)
    : m_minimum(minimum), m_maximum(maximum), m_step(int((qint64(maximum) - minimum) / 50))
{
}

bool ZkValueProxyInteger::fromString(const QString& text)
{
    bool ok = false;
    // Empty text, stray characters and numbers too large for an int all clear ok, and nothing is
    // written.
    const int number = text.toInt(&ok, 10);
    if (!ok)
        return false;
    // Equal limits mean no limit: a proxy made with 0 and 0 accepts any int.
    if (m_minimum != m_maximum && (number < m_minimum || number > m_maximum))
        return false;
    setValue(number);
    return true;
}

QString ZkValueProxyInteger::toString() const { return QString::number(getValue()); }

void ZkValueProxyInteger::setValue(const int&) {}

int ZkValueProxyInteger::getValue() const { return 0; }

void ZkValueProxyInteger::setMinValue(int minimum)
{
    // Only this limit is compared: raising the minimum to 5 with a value of 3 writes 5, without a
    // look at the maximum.
    m_minimum = minimum;
    if (getValue() < minimum)
        setValue(minimum);
}

void ZkValueProxyInteger::setMaxValue(int maximum)
{
    m_maximum = maximum;
    if (getValue() > maximum)
        setValue(maximum);
}

ZkValueProxyFloat::ZkValueProxyFloat(double minimum, double maximum)
    : m_minimum(minimum), m_maximum(maximum), m_step((maximum - minimum) / 50.0)
{
}

// Single precision on purpose: the host's decimal settings round-trip through floats.
bool ZkValueProxyFloat::fromString(const QString& text)
{
    // The text 0.1 is stored as about 0.1000000015, the nearest float widened to double.
    setValue(double(text.toFloat()));
    return true;
}

// Six significant digits hide the float's tail, so that value shows as 0.1 again; 1234567 becomes
// 1.23457e+06.
QString ZkValueProxyFloat::toString() const { return QString::number(getValue(), 'g', 6); }

void ZkValueProxyFloat::setValue(const double&) {}

double ZkValueProxyFloat::getValue() const { return 0.0; }

void ZkValueProxyFloat::setMinValue(double minimum)
{
    m_minimum = minimum;
    if (getValue() < minimum)
        setValue(minimum);
}

void ZkValueProxyFloat::setMaxValue(double maximum)
{
    m_maximum = maximum;
    if (getValue() > maximum)
        setValue(maximum);
}

bool ZkValueProxyString::fromString(const QString& text)
{
    setValue(text);
    return true;
}

QString ZkValueProxyString::toString() const { return getValue(); }

void ZkValueProxyString::setValue(const QString&) {}

QString ZkValueProxyString::getValue() const { return {}; }
