#include "ZkUserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace {

constexpr QLatin1String kGlobalDomain(".GlobalPreferences");

// Pending changes reach the file when the application object goes, as they would on a
// Mac, or when this library is unloaded first: its post routine must not outlive it.
// The listener is declared first so that it still hears the last write of the store.
struct StandardStore {
    std::function<void(const QString&)> problemListener;
    std::unique_ptr<ZkUserDefaults> defaults;
    bool flushAtExit = false;
    ~StandardStore()
    {
        if (flushAtExit)
            qRemovePostRoutine(ZkUserDefaults::resetStandardUserDefaults);
    }
};

StandardStore& standardStore()
{
    static StandardStore store;
    return store;
}

QString applicationDomain()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("application") : name;
}

void reportProblem(const QString& message)
{
    qWarning("%s: %s", qUtf8Printable(applicationDomain()), qUtf8Printable(message));
    if (const auto& listener = standardStore().problemListener)
        listener(message);
}

// A missing or unreadable file is an empty domain; the next write sets an unreadable one
// aside and replaces it. Only a regular file is opened: a FIFO would wait for a writer, and
// a device would be read for ever.
QVariantMap readDomain(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

// A file that is there but holds no JSON object, so that writing would lose what it holds.
bool isUnreadable(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    return error.error != QJsonParseError::NoError || !document.isObject();
}

// Copies an unreadable file aside before it is replaced; answers why that failed, if it did.
QString keepUnreadable(const QString& path)
{
    if (!isUnreadable(path))
        return QString();
    const QString kept = ZkUserDefaults::keepingPath(path);
    QFile file(path);
    if (!file.copy(kept))
        return ZkUserDefaults::tr("the unreadable file could not be kept as %1: %2").arg(kept, file.errorString());
    reportProblem(ZkUserDefaults::tr("%1 could not be read; it is kept as %2").arg(path, kept));
    return QString();
}

// Why no file can be written at `path`: it is a folder, a FIFO or a device (which is left
// as it is), one of its folders is a file, or it or its folder is read-only. The mode is read
// rather than asked of access(), which lets root write anything: a file or folder whose owner
// may not write it is read-only for every user.
QString placeProblem(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return ZkUserDefaults::tr("%1 is a folder").arg(path);
    if (file.exists() && !file.isFile())
        return ZkUserDefaults::tr("%1 is not a regular file").arg(path);
    if (file.exists() && !(file.permissions() & QFileDevice::WriteOwner))
        return ZkUserDefaults::tr("%1 is read-only").arg(path);
    QFileInfo nearest(file.absolutePath());
    while (!nearest.exists() && !nearest.isRoot())
        nearest = QFileInfo(nearest.absolutePath());
    if (!nearest.isDir())
        return ZkUserDefaults::tr("%1 is not a folder").arg(nearest.absoluteFilePath());
    if (!(nearest.permissions() & QFileDevice::WriteOwner))
        return ZkUserDefaults::tr("the folder %1 is read-only").arg(nearest.absoluteFilePath());
    return QString();
}

// Answers why the file was not written; empty when it was.
QString writeDomain(const QString& path, const QVariantMap& values)
{
    QString problem = placeProblem(path);
    if (problem.isEmpty())
        problem = keepUnreadable(path);
    if (!problem.isEmpty())
        return problem;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return ZkUserDefaults::tr("the folder %1 could not be made").arg(folder);
    // Unbuffered: a buffered write that the disk refuses fails only when commit() flushes it,
    // and commit() then still puts the short file in the old one's place. Without a commit
    // the old file stays.
    const QByteArray document = QJsonDocument(QJsonObject::fromVariantMap(values)).toJson();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(document) == document.size()
        && file.commit())
        return QString();
    return file.errorString();
}

} // namespace

ZkUserDefaults& ZkUserDefaults::standardUserDefaults()
{
    StandardStore& store = standardStore();
    if (!store.defaults)
        store.defaults = std::make_unique<ZkUserDefaults>(standardFolder(), applicationDomain());
    if (!store.flushAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(resetStandardUserDefaults);
        store.flushAtExit = true;
    }
    return *store.defaults;
}

void ZkUserDefaults::resetStandardUserDefaults() { standardStore().defaults.reset(); }

QString ZkUserDefaults::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ZkUserDefaults");
}

void ZkUserDefaults::setProblemListener(std::function<void(const QString&)> listener)
{
    standardStore().problemListener = std::move(listener);
}

// A copy kept at an earlier time stays as it is.
QString ZkUserDefaults::keepingPath(const QString& path)
{
    QString name = path + QStringLiteral(".broken");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".broken-") + QString::number(n);
    return name;
}

ZkUserDefaults::ZkUserDefaults(const QString& folder, const QString& domain)
    : m_folder(folder), m_domain(domain), m_application(readDomain(applicationDomainPath())),
      m_global(readDomain(globalDomainPath()))
{
}

ZkUserDefaults::~ZkUserDefaults() { writePending(); }

QVariant ZkUserDefaults::objectForKey(const QString& key) const
{
    return m_application.contains(key) ? m_application.value(key) : m_global.value(key);
}

std::optional<QVariantList> ZkUserDefaults::arrayForKey(const QString& key) const
{
    const QVariant value = objectForKey(key);
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return value.toList();
}

void ZkUserDefaults::setObject(const QVariant& value, const QString& key)
{
    m_application.insert(key, value);
    markPending(key);
}

void ZkUserDefaults::removeObject(const QString& key)
{
    if (m_application.remove(key) > 0)
        markPending(key);
}

bool ZkUserDefaults::synchronize()
{
    if (!writePending())
        return false;
    m_application = readDomain(applicationDomainPath());
    m_global = readDomain(globalDomainPath());
    return true;
}

QString ZkUserDefaults::applicationDomainPath() const { return m_folder + QLatin1Char('/') + m_domain + QStringLiteral(".json"); }

QString ZkUserDefaults::globalDomainPath() const { return m_folder + QLatin1Char('/') + kGlobalDomain + QStringLiteral(".json"); }

bool ZkUserDefaults::writePending()
{
    if (m_pendingKeys.isEmpty())
        return true;
    const QString path = applicationDomainPath();
    const QString problem = writeDomain(path, m_application);
    if (!problem.isEmpty()) {
        reportProblem(tr("%1 could not be stored in %2: %3").arg(m_pendingKeys.join(QStringLiteral(", ")), path, problem));
        return false;
    }
    m_pendingKeys.clear();
    return true;
}

void ZkUserDefaults::markPending(const QString& key)
{
    if (!m_pendingKeys.contains(key))
        m_pendingKeys << key;
}
