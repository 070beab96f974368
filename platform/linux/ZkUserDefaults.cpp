#include "ZkUserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace {

constexpr QLatin1String kGlobalDomain(".GlobalPreferences");

// Pending changes reach the file when the application object goes, as they would on a
// Mac, or when this library is unloaded first: its post routine must not outlive it.
struct StandardStore {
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

// A missing or unreadable file is an empty domain; the next write replaces it.
QVariantMap readDomain(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

bool writeDomain(const QString& path, const QVariantMap& values)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(QJsonDocument(QJsonObject::fromVariantMap(values)).toJson()) >= 0 && file.commit();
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
    m_pending = true;
}

void ZkUserDefaults::removeObject(const QString& key)
{
    if (m_application.remove(key) > 0)
        m_pending = true;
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
    if (!m_pending)
        return true;
    if (!writeDomain(applicationDomainPath(), m_application))
        return false;
    m_pending = false;
    return true;
}
