// The user's defaults: a store of values per application, with the global domain that
// every application shares behind it. Each domain is a JSON file in the user's
// configuration folder; changes are kept in memory until synchronize() or until the
// store goes away, and every write replaces the file atomically. A file that cannot be
// read is kept beside the new one as `domain`.json.broken before it is replaced.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ZkUserDefaults {
    Q_DECLARE_TR_FUNCTIONS(ZkUserDefaults)
public:
    // The running application's store, in the standard folder (see standardFolder()).
    static ZkUserDefaults& standardUserDefaults();
    // Writes what is pending and drops the shared store: the next standardUserDefaults()
    // reads the files afresh. Runs by itself when the application object is destroyed.
    static void resetStandardUserDefaults();
    // "ZkUserDefaults" in the user's configuration folder.
    static QString standardFolder();
    // Also told, in the user's words, of every unreadable file set aside and every change
    // that could not be written, and why; standard error hears of them in any case. An
    // empty listener stops it.
    static void setProblemListener(std::function<void(const QString& message)> listener);
    // Where a copy of `path` is kept before the file is replaced: `path`.broken, or
    // .broken-2, -3, ... when an earlier copy is there.
    static QString keepingPath(const QString& path);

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
    // when the file could not be written; the changes are then still pending, and the
    // problem listener has been told.
    bool synchronize();

    QString applicationDomainPath() const;
    QString globalDomainPath() const;

private:
    bool writePending();
    void markPending(const QString& key);

    QString m_folder;
    QString m_domain;
    QVariantMap m_application;
    QVariantMap m_global;
    QStringList m_pendingKeys;  // changed since the last write, in the order of change
};
