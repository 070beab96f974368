#include "host_p.h"
#include "zkhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zkhost {
namespace {

constexpr int kFormatVersion = 1;
// Far above any state the host writes; a larger file is not a state file.
constexpr qint64 kMaxStateBytes = qint64(64) << 20;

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
    detail::settings().defaultSaveFormat = detail::Settings().defaultSaveFormat;
}

// The members of a host state and the JSON type each must have.
struct Member {
    const char* name;
    QJsonValue::Type type;
};
const Member kMembers[] = {
    {"sysvars", QJsonValue::Object},
    {"registry", QJsonValue::Object},
    {"colors", QJsonValue::Array},
    {"prefs", QJsonValue::Object},
    {"preferenceData", QJsonValue::Object},
};

// Why `root` is not a host state this host can load; empty when it is one.
QString shapeProblem(const QJsonDocument& document)
{
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value("version").toInt() != kFormatVersion)
        return QStringLiteral("not a host state of version %1").arg(kFormatVersion);
    for (const Member& member : kMembers) {
        const QJsonValue value = root.value(QLatin1String(member.name));
        if (!value.isUndefined() && value.type() != member.type)
            return QStringLiteral("\"%1\" is not %2").arg(QLatin1String(member.name),
                                                         member.type == QJsonValue::Object ? "an object" : "a list");
    }
    return {};
}

QStringList applyState(const QJsonObject& root)
{
    QStringList warnings = detail::sysVarsFromJson(root.value("sysvars").toObject());
    warnings << detail::registryFromJson(root.value("registry").toObject());
    if (root.contains("colors"))
        warnings << detail::colorsFromJson(root.value("colors").toArray());
    warnings << detail::prefsFromJson(root.value("prefs").toObject());
    warnings << detail::preferenceDataFromJson(root.value("preferenceData").toObject());
    detail::settings().defaultSaveFormat = root.value("defaultSaveFormat").toInt(detail::Settings().defaultSaveFormat);
    return warnings;
}

// A FIFO or a device, which is neither read nor replaced.
QString notRegular() { return QCoreApplication::translate("zkhost", "not a regular file"); }

// Why the state file could not be read whole; empty when it was.
QString readProblem(const QString& path, QByteArray& content)
{
    QString why;
    switch (detail::readWholeFile(path, kMaxStateBytes, content, &why)) {
    case detail::FileRead::Done:
        return QString();
    case detail::FileRead::NotRegular:
        return notRegular();
    case detail::FileRead::TooLarge:
        return QCoreApplication::translate("zkhost", "larger than %1 MiB").arg(kMaxStateBytes >> 20);
    case detail::FileRead::Unreadable:
        break;
    }
    return why;
}

// access() answers for the effective user, and root may write anything: a file or folder
// whose owner may not write it is taken as read-only for every user.
QString writeProblem(const QFileInfo& file)
{
    if (!(file.permissions() & QFileDevice::WriteOwner))
        return file.isDir() ? QCoreApplication::translate("zkhost", "the folder is read-only") : QCoreApplication::translate("zkhost", "the file is read-only");
    const QByteArray path = QFile::encodeName(file.absoluteFilePath());
    if (::access(path.constData(), file.isDir() ? W_OK | X_OK : W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

// The new file is written beside the old one; missing folders are made in the nearest
// folder that exists.
QString folderProblem(const QString& folder)
{
    QFileInfo nearest(folder);
    while (!nearest.exists() && !nearest.isRoot())
        nearest = QFileInfo(nearest.absolutePath());
    if (!nearest.isDir())
        return QCoreApplication::translate("zkhost", "%1 is not a folder").arg(nearest.absoluteFilePath());
    const QString problem = writeProblem(nearest);
    return problem.isEmpty() ? problem
                             : QCoreApplication::translate("zkhost", "cannot write in %1: %2").arg(nearest.absoluteFilePath(), problem);
}

} // namespace

QString defaultStatePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/zentrik-state.json");
}

bool loadState(const QString& path, QString* error, QStringList* warnings)
{
    resetToDefaults();
    if (!QFile::exists(path))
        return true;
    QByteArray content;
    if (const QString problem = readProblem(path, content); !problem.isEmpty())
        return fail(error, QStringLiteral("%1: %2").arg(path, problem));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, QStringLiteral("%1: %2 at offset %3")
                               .arg(path, parseError.errorString(), QString::number(parseError.offset)));
    const QString problem = shapeProblem(document);
    if (!problem.isEmpty())
        return fail(error, QStringLiteral("%1: %2").arg(path, problem));
    const QStringList skipped = applyState(document.object());
    if (warnings)
        for (const QString& warning : skipped)
            *warnings << path + QStringLiteral(": ") + warning;
    return true;
}

QString stateSaveProblem(const QString& path)
{
    const QFileInfo target(path);
    QString problem;
    if (target.isDir())
        problem = QStringLiteral("is a folder");
    else if (target.exists() && !target.isFile())
        problem = notRegular();
    else if (target.exists())
        problem = writeProblem(target);
    if (problem.isEmpty())
        problem = folderProblem(target.absolutePath());
    return problem.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(path, problem);
}

QByteArray stateDocument()
{
    const QJsonObject root{{"version", kFormatVersion},
                           {"sysvars", detail::sysVarsToJson()},
                           {"registry", detail::registryToJson()},
                           {"colors", detail::colorsToJson()},
                           {"prefs", detail::prefsToJson()},
                           {"preferenceData", detail::preferenceDataToJson()},
                           {"defaultSaveFormat", detail::settings().defaultSaveFormat}};
    return QJsonDocument(root).toJson();
}

bool saveState(const QString& path, QString* error)
{
    const QString problem = stateSaveProblem(path);
    if (!problem.isEmpty())
        return fail(error, problem);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Unbuffered: a buffered write that the disk refuses fails only when commit() flushes it,
    // and commit() then still puts the short file in the old one's place. Without a commit
    // the old file stays.
    const QByteArray document = stateDocument();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(document) != document.size()
        || !file.commit())
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace zkhost
