// Proxies bound to where the host keeps a setting: a bool of the caller, a system
// variable, or a string value of the current profile's registry key. They read the
// store on every getValue() and write it at once in setValue(), so nothing is cached
// and nothing goes stale. None reports a failure: an unreadable setting reads as
// false, 0, 0.0 or empty, and a write that cannot happen is dropped.
#pragma once

#include "ZkValueProxy.h"

class ZkValueProxyBoolRef : public ZkValueProxyBool {
public:
    explicit ZkValueProxyBoolRef(bool* value);
    void setValue(const bool& value) override;
    bool getValue() const override;

private:
    bool* m_value;  // not owned
};

// A check box over a 16-bit variable, one of its bits, two of its values, or a
// "yes"/"no" text variable.
class ZkValueProxyBoolSysVar : public ZkValueProxyBool {
public:
    // Fixed to int so that any form a caller passes is representable; unknown forms read false.
    enum VALUE_TYPE : int {
        VALUE_NONZERO = 0,  // checked when not 0; writes 1 or 0
        VALUE_BIT = 1,      // checked when the mask bit is set
        VALUE_NOT_BIT = 2,  // checked when the mask bit is clear
        VALUE_ON_OFF = 3,   // checked when not the off value; writes the on or the off value
    };

    ZkValueProxyBoolSysVar(const QString& name, int mask, VALUE_TYPE form);
    ZkValueProxyBoolSysVar(const QString& name, int on, int off);
    void setValue(const bool& value) override;
    bool getValue() const override;

private:
    bool isChecked(int value) const;
    int withChecked(int value, bool checked) const;

    QString m_name;
    int m_maskOrOn;
    int m_off;
    VALUE_TYPE m_form;
};

// A 16-bit variable, or a text variable holding a number.
class ZkValueProxyIntegerSysVar : public ZkValueProxyInteger {
public:
    ZkValueProxyIntegerSysVar(const QString& name, int minimum, int maximum);
    void setValue(const int& value) override;
    int getValue() const override;

private:
    QString m_name;
};

class ZkValueProxyFloatSysVar : public ZkValueProxyFloat {
public:
    ZkValueProxyFloatSysVar(const QString& name, double minimum, double maximum);
    void setValue(const double& value) override;
    double getValue() const override;

private:
    QString m_name;
};

class ZkValueProxyStringSysVar : public ZkValueProxyString {
public:
    explicit ZkValueProxyStringSysVar(const QString& name);
    void setValue(const QString& value) override;
    QString getValue() const override;

private:
    QString m_name;
};

// A string value below the current profile's key. A missing key is never created.
class ZkValueProxyStringRegistry : public ZkValueProxyString {
public:
    ZkValueProxyStringRegistry(const QString& subKey, const QString& valueName);
    void setValue(const QString& value) override;
    QString getValue() const override;

private:
    QString m_subKey;
    QString m_valueName;
};
