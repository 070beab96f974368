// Internal state of the substitute host, shared by its source files.
#pragma once

#include "zkwin.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariant>

namespace zkhost::detail {

struct SysVar {
    QString name;  // as the host spells it
    short type;    // RTSHORT, RTREAL or RTSTR
    QVariant value;
};

struct RegValue {
    QString name;
    DWORD type = REG_NONE;
    QByteArray data;
};

struct RegKey {
    QString path;  // "HKEY_CURRENT_USER\..." as created
    QMap<QString, RegValue> values;  // by lower-case name
};

// Records a call that changed or notified the host.
void logCall(const QString& function, const QStringList& arguments = {});
QString fromWide(const wchar_t* text);
std::wstring toWide(const QString& text);

// System variables, by upper-case name.
QMap<QString, SysVar>& sysVars();
void resetSysVars();
QJsonObject sysVarsToJson();
void sysVarsFromJson(const QJsonObject& object);

// Registry keys, by lower-case full path.
QMap<QString, RegKey>& registryKeys();
void resetRegistry();
QJsonObject registryToJson();
void registryFromJson(const QJsonObject& object);

// The colour record.
void resetColors();
QJsonArray colorsToJson();
void colorsFromJson(const QJsonArray& array);

void resetRuntime();

} // namespace zkhost::detail
