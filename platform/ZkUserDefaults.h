// The user's defaults: a store of values per application, with the global domain that
// every application shares behind it. Each domain is a JSON file in the user's
// configuration folder; changes are kept in memory until synchronize() or until the
// store goes away, and every write replaces the file atomically.
#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class ZkUserDefaults {
public:
    // The running application's store, in the standard folder (see standardFolder()).
    static ZkUserDefaults& standardUserDefaults();
    // Writes what is pending and drops the shared store: the next standardUserDefaults()
    // reads the files afresh. Runs by itself when the application object is destroyed.
    static void resetStandardUserDefaults();
    // "ZkUserDefaults" in the user's configuration folder.
    static QString standardFolder();

    // The files `domain`.json and the global domain's in `folder`.
    ZkUserDefaults(const QString& folder, const QString& domain);
    ~ZkUserDefaults();
    ZkUserDefaults(const ZkUserDefaults&) = delete;
    ZkUserDefaults& operator=(const ZkUserDefaults&) = delete;

    // The value of the application's domain, else of the global domain; null when neither has one.
    QVariant objectForKey(const QString& key) const;
    // As objectForKey(), when that value is an array.
    std::optional<QVariantList> arrayForKey(const QString& key) const;
    // Both change the application's domain only.
    void setObject(const QVariant& value, const QString& key);
    void removeObject(const QString& key);
    // Writes the application's domain if it changed, then reads both files again. False
    // when the file could not be written; the changes are then still pending.
    bool synchronize();

    QString applicationDomainPath() const;
    QString globalDomainPath() const;

private:
    bool writePending();

    QString m_folder;
    QString m_domain;
    QVariantMap m_application;
    QVariantMap m_global;
    bool m_pending = false;
};
