// A system variable of the host, read with its host type, for the command line and
// the drawing area.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class ZkSysVar {
public:
    // Empty when the host has no variable of that name.
    static std::optional<ZkSysVar> read(const QString& name);

    const QString& name() const { return m_name; }
    short type() const { return m_type; }
    // An int, a double or a QString, after the host type.
    const QVariant& value() const { return m_value; }
    // Strings in double quotes, so that an empty one can be seen.
    QString displayValue() const;

    // Converts `text` to the host type and hands it to the host; false when the text
    // does not convert or the host refuses the value.
    bool assign(const QString& text);

private:
    ZkSysVar(QString name, short type, QVariant value);
    std::optional<QVariant> parse(const QString& text) const;
    bool store(const QVariant& value);

    QString m_name;
    short m_type;
    QVariant m_value;
};
