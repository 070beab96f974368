#include "host_p.h"
#include "zkhost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace zkhost {
namespace {

constexpr int kFormatVersion = 1;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

void resetToDefaults()
{
    detail::resetSysVars();
    detail::resetRegistry();
    detail::resetColors();
    detail::resetPrefs();
}

} // namespace

QString defaultStatePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/zentrik-state.json");
}

bool loadState(const QString& path, QString* error)
{
    resetToDefaults();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, QStringLiteral("%1: %2 at offset %3")
                               .arg(path, parseError.errorString())
                               .arg(parseError.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value("version").toInt() != kFormatVersion)
        return fail(error, QStringLiteral("%1: not a host state of version %2").arg(path).arg(kFormatVersion));
    detail::sysVarsFromJson(root.value("sysvars").toObject());
    detail::registryFromJson(root.value("registry").toObject());
    detail::colorsFromJson(root.value("colors").toArray());
    detail::prefsFromJson(root.value("prefs").toObject());
    return true;
}

bool saveState(const QString& path, QString* error)
{
    const QJsonObject root{{"version", kFormatVersion},
                           {"sysvars", detail::sysVarsToJson()},
                           {"registry", detail::registryToJson()},
                           {"colors", detail::colorsToJson()},
                           {"prefs", detail::prefsToJson()}};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit())
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace zkhost
