#include "host_p.h"
#include "zkhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace zkhost {
namespace {

constexpr int kFormatVersion = 1;
// Far above any state the host writes; a larger file is not a state file, and none is written.
constexpr qint64 kMaxStateBytes = qint64(64) << 20;
// A save writes the new file under the name with ".XXXXXX" added, then puts it in place.
constexpr int kTemporarySuffix = 7;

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

// The members of a host state, the JSON type each must have, how many levels of names make
// one of its entries (the colour record is one entry), and whether the host ignores the case
// of those names.
struct Member {
    const char* name;
    QJsonValue::Type type;
    int entryDepth;
    bool anyCase;
};
const Member kMembers[] = {
    {"sysvars", QJsonValue::Object, 1, true},
    {"registry", QJsonValue::Object, 2, true},
    {"colors", QJsonValue::Array, 0, false},
    {"prefs", QJsonValue::Object, 1, false},
    {"preferenceData", QJsonValue::Object, 1, false},
};

const Member* findMember(const QString& name)
{
    for (const Member& member : kMembers)
        if (name == QLatin1String(member.name))
            return &member;
    return nullptr;
}

// What this process last loaded from or saved to its state file, to tell at the next save
// what changed in the file meanwhile.
struct Origin {
    QString path;       // empty: none; a save replaces the file whole
    QByteArray file;    // the file as it was then; empty when there was none
    QJsonObject state;  // the host state then
};

Origin& origin()
{
    static Origin loaded;
    return loaded;
}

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

// The system's reason in the user's words where the user meets it when saving.
QString systemReason(int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return QCoreApplication::translate("zkhost", "the name is too long");
    case ENOSPC:
        return QCoreApplication::translate("zkhost", "the disk is full");
    case EDQUOT:
        return QCoreApplication::translate("zkhost", "the disk quota is used up");
    case EFBIG:
        return QCoreApplication::translate("zkhost", "the file is too large");
    case EROFS:
        return QCoreApplication::translate("zkhost", "the file system is read-only");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Why the file cannot be reached; empty when it is there or does not exist, which is a
// first run. A link that leads nowhere is not a missing file: saving through it would
// make a file elsewhere, or fail at exit.
QString reachProblem(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0)
        return {};
    const int error = errno;
    if (error != ENOENT)
        return systemReason(error);
    if (::lstat(name.constData(), &info) == 0)
        return QCoreApplication::translate("zkhost", "a link to %1, which does not exist").arg(QFile::symLinkTarget(path));
    return {};
}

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

// `folder`, or the nearest folder above it that exists, where the missing ones are made.
QFileInfo nearestExisting(const QString& folder)
{
    QFileInfo nearest(folder);
    while (!nearest.exists() && !nearest.isRoot())
        nearest = QFileInfo(nearest.absolutePath());
    return nearest;
}

// The new file is written beside the old one.
QString folderProblem(const QString& folder)
{
    const QFileInfo nearest = nearestExisting(folder);
    if (!nearest.isDir())
        return QCoreApplication::translate("zkhost", "%1 is not a folder").arg(nearest.absoluteFilePath());
    const QString problem = writeProblem(nearest);
    return problem.isEmpty() ? problem
                             : QCoreApplication::translate("zkhost", "cannot write in %1: %2").arg(nearest.absoluteFilePath(), problem);
}

// The name of the new file, with the suffix added, must fit the file system of the folder.
QString nameProblem(const QFileInfo& target)
{
    const QFileInfo folder = nearestExisting(target.absolutePath());
    const long longest = ::pathconf(QFile::encodeName(folder.absoluteFilePath()).constData(), _PC_NAME_MAX);
    const qsizetype length = QFile::encodeName(target.fileName()).size();
    if (longest <= 0 || length + kTemporarySuffix <= longest)
        return {};
    return QCoreApplication::translate("zkhost", "the name is too long to be saved: it has %1 bytes, and the file system "
                                                 "takes %2, of which saving needs %3 for the new file")
        .arg(length)
        .arg(longest)
        .arg(kTemporarySuffix);
}

// Why no state can be saved at `target`; empty when it can.
QString placeProblem(const QFileInfo& target)
{
    if (const QString problem = reachProblem(target.filePath()); !problem.isEmpty())
        return problem;
    if (target.isDir())
        return QStringLiteral("is a folder");
    if (target.exists() && !target.isFile())
        return notRegular();
    if (target.exists()) {
        if (const QString problem = writeProblem(target); !problem.isEmpty())
            return problem;
    }
    if (const QString problem = folderProblem(target.absolutePath()); !problem.isEmpty())
        return problem;
    return nameProblem(target);
}

// Why the state file as it is on disk cannot be used, starting with the path; empty when it
// can. `root` gets its content.
QString readState(const QString& path, QByteArray& content, QJsonObject& root)
{
    if (const QString problem = readProblem(path, content); !problem.isEmpty())
        return QStringLiteral("%1: %2").arg(path, problem);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("%1: %2 at offset %3").arg(path, parseError.errorString(), QString::number(parseError.offset));
    if (const QString problem = shapeProblem(document); !problem.isEmpty())
        return QStringLiteral("%1: %2").arg(path, problem);
    root = document.object();
    return {};
}

QJsonObject stateObject()
{
    return QJsonObject{{"version", kFormatVersion},
                       {"sysvars", detail::sysVarsToJson()},
                       {"registry", detail::registryToJson()},
                       {"colors", detail::colorsToJson()},
                       {"prefs", detail::prefsToJson()},
                       {"preferenceData", detail::preferenceDataToJson()},
                       {"defaultSaveFormat", detail::settings().defaultSaveFormat}};
}

// A save takes or leaves each entry of a state whole: a system variable, a registry value,
// the colour record, a preference, a member of its own. The key matches an entry whatever
// the case of the names the host ignores case in.
struct Entry {
    QStringList path;
    QJsonValue value;
};
using Entries = QMap<QString, Entry>;

void addEntries(const QStringList& path, const QJsonValue& value, int depth, bool anyCase, Entries& entries)
{
    const QJsonObject object = value.toObject();
    if (depth == 0 || !value.isObject() || object.isEmpty()) {
        QStringList key = path;
        if (anyCase)
            std::transform(key.begin() + 1, key.end(), key.begin() + 1, [](const QString& name) { return name.toLower(); });
        entries.insert(key.join(QChar(0x1f)), Entry{path, value});
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        addEntries(path + QStringList{it.key()}, it.value(), depth - 1, anyCase, entries);
}

Entries entriesOf(const QJsonObject& root)
{
    Entries entries;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const Member* member = findMember(it.key());
        addEntries({it.key()}, it.value(), member ? member->entryDepth : 0, member && member->anyCase, entries);
    }
    return entries;
}

void insertAt(QJsonObject& object, const QStringList& path, int level, const QJsonValue& value)
{
    if (level + 1 == path.size()) {
        object.insert(path[level], value);
        return;
    }
    QJsonObject inner = object.value(path[level]).toObject();
    insertAt(inner, path, level + 1, value);
    object.insert(path[level], inner);
}

QJsonObject documentOf(const Entries& entries)
{
    QJsonObject root;
    for (const Entry& entry : entries)
        insertAt(root, entry.path, 0, entry.value);
    return root;
}

// An entry as the messages name it: sysvars "CURSORSIZE", registry "KEY" value "name".
QString entryName(const QStringList& path)
{
    QString name = path.constFirst();
    for (int i = 1; i < path.size(); ++i)
        name += (i == 2 ? QStringLiteral(" value \"%1\"") : QStringLiteral(" \"%1\"")).arg(path[i]);
    return name;
}

QJsonValue valueAt(const Entries& entries, const QString& key)
{
    const auto entry = entries.constFind(key);
    return entry == entries.cend() ? QJsonValue(QJsonValue::Undefined) : entry->value;
}

// The file as it is now, with every entry this session changed since `was` written over it.
// `overwritten` names the entries that changed in the file as well.
QJsonObject mergedState(const QJsonObject& now, const Origin& was, QStringList* overwritten)
{
    const Entries fileThen = entriesOf(QJsonDocument::fromJson(was.file).object());
    const Entries stateThen = entriesOf(was.state);
    const Entries stateNow = entriesOf(stateObject());
    Entries result = entriesOf(now);
    QStringList keys;
    for (const Entries* entries : {&stateThen, &stateNow})
        for (auto key = entries->keyBegin(); key != entries->keyEnd(); ++key)
            keys << *key;
    keys.removeDuplicates();
    for (const QString& key : std::as_const(keys)) {
        const QJsonValue mine = valueAt(stateNow, key);
        if (mine == valueAt(stateThen, key))
            continue;
        const QJsonValue theirs = valueAt(result, key);
        if (overwritten && theirs != valueAt(fileThen, key) && theirs != mine)
            *overwritten << entryName(stateNow.value(key, stateThen.value(key)).path);
        if (mine.isUndefined())
            result.remove(key);
        else
            result.insert(key, stateNow.value(key));
    }
    QJsonObject merged = documentOf(result);
    merged.insert("version", kFormatVersion);
    return merged;
}

// In words, also where Qt has none for what went wrong.
QString saveFailure(const QSaveFile& file, int error)
{
    if (error != 0)
        return systemReason(error);
    switch (file.error()) {
    case QFileDevice::OpenError:
        return QCoreApplication::translate("zkhost", "the new file could not be made");
    case QFileDevice::WriteError:
        return QCoreApplication::translate("zkhost", "the new file could not be written");
    default:
        return QCoreApplication::translate("zkhost", "the new file could not be put in place of the old one");
    }
}

// Unbuffered: a buffered write that the disk refuses fails only when commit() flushes it,
// and commit() then still puts the short file in the old one's place. Without a commit
// the old file stays.
bool writeState(const QString& path, const QByteArray& document, QString* error)
{
    if (document.size() > kMaxStateBytes)
        return fail(error, QCoreApplication::translate("zkhost", "%1: the state would be %2 bytes, larger than the %3 MiB "
                                                                 "a state file may hold; the file is left as it is")
                               .arg(path)
                               .arg(document.size())
                               .arg(kMaxStateBytes >> 20));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(document) == document.size()
        && file.commit())
        return true;
    return fail(error, QStringLiteral("%1: %2").arg(path, saveFailure(file, errno)));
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
    forgetLoadedState();
    if (const QString problem = reachProblem(path); !problem.isEmpty())
        return fail(error, QStringLiteral("%1: %2").arg(path, problem));
    QByteArray content;
    QJsonObject root;
    if (QFileInfo::exists(path)) {
        if (const QString problem = readState(path, content, root); !problem.isEmpty())
            return fail(error, problem);
    }
    const QStringList skipped = applyState(root);
    if (warnings)
        for (const QString& warning : skipped)
            *warnings << path + QStringLiteral(": ") + warning;
    origin() = Origin{path, content, stateObject()};
    return true;
}

void forgetLoadedState() { origin() = Origin(); }

QString stateSaveProblem(const QString& path)
{
    const QString problem = placeProblem(QFileInfo(path));
    return problem.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(path, problem);
}

QByteArray stateDocument() { return QJsonDocument(stateObject()).toJson(); }

bool saveState(const QString& path, QString* error, StateMerge* merge)
{
    const QString problem = stateSaveProblem(path);
    if (!problem.isEmpty())
        return fail(error, problem);
    QJsonObject document = stateObject();
    if (path == origin().path) {
        QByteArray content;
        QJsonObject now;
        if (QFileInfo::exists(path)) {
            if (const QString unreadable = readState(path, content, now); !unreadable.isEmpty()) {
                if (merge)
                    merge->unreadable = true;
                return fail(error, unreadable);
            }
        }
        if (content != origin().file)
            document = mergedState(now, origin(), merge ? &merge->overwritten : nullptr);
    }
    const QByteArray bytes = QJsonDocument(document).toJson();
    if (!writeState(path, bytes, error))
        return false;
    if (path == origin().path)
        origin() = Origin{path, bytes, stateObject()};
    return true;
}

} // namespace zkhost
