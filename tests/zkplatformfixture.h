// A private configuration folder for the user defaults and a bundle of chosen languages,
// so that tests neither read nor write the user's own settings.
#pragma once

#include <ZkBundle.h>
#include <ZkUserDefaults.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace zktest {

class PlatformFixture {
public:
    PlatformFixture()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        ZkUserDefaults::resetStandardUserDefaults();
    }
    ~PlatformFixture()
    {
        ZkUserDefaults::resetStandardUserDefaults();
        qunsetenv("XDG_CONFIG_HOME");
    }

    static QString applicationDomainPath()
    {
        return ZkUserDefaults::standardFolder() + QLatin1Char('/') + QCoreApplication::applicationName() + ".json";
    }
    static QString globalDomainPath() { return ZkUserDefaults::standardFolder() + "/.GlobalPreferences.json"; }

    // Writes a domain file as another program would; the standard store reads it afresh.
    static void writeFile(const QString& path, const QJsonObject& values)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(values).toJson());
        file.close();
        ZkUserDefaults::resetStandardUserDefaults();
    }
    static QJsonObject readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    static void storeLanguages(const QString& path, const QStringList& languages)
    {
        writeFile(path, {{"AppleLanguages", QJsonArray::fromStringList(languages)}});
    }

    // The main bundle with one language folder per identifier, its preferred language
    // worked out from the user defaults as they are now.
    void useBundle(const QStringList& localizations)
    {
        const QString resources = m_bundles.filePath(QString::number(++m_bundleCount));
        for (const QString& localization : localizations)
            QDir().mkpath(resources + QLatin1Char('/') + localization + ".lproj");
        ZkBundle::setMainBundleResourcePath(resources);
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_bundles;
    int m_bundleCount = 0;
};

} // namespace zktest
