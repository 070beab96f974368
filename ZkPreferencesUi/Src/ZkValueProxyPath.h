// Proxies of the Application page's file locations, and the filter around each of them that
// hides the application's own folders when it runs sandboxed.
#pragma once

#include "ZkValueProxyStore.h"

#include <zkprefs.h>

#include <QCoreApplication>
#include <QStringList>
#include <memory>

// The one entry that stands for the hidden internal folders, and for a setting the host
// fills itself; the tree locks items of exactly this text.
QString internalPathText();
// The placeholder of an empty list.
QString emptyPathText();
// False for the texts that stand for no folder: empty, and the two above.
bool isFolderText(const QString& text);

// The host's support path; written as a new support folder string, which the host then owns.
class ZkValueProxyPrefDynamicPath : public ZkValueProxyStringRegistry {
public:
    ZkValueProxyPrefDynamicPath();
    void setValue(const QString& value) override;
    QString getValue() const override;
};

class ZkValueProxyTextEditorPath : public ZkValueProxyStringRegistry {
public:
    ZkValueProxyTextEditorPath();
    void setValue(const QString& value) override;
};

// A string the host keeps in place (a field of its preference record or a global).
class ZkValueProxyCStringRef : public ZkValueProxyString {
public:
    explicit ZkValueProxyCStringRef(ZkString* target);
    void setValue(const QString& value) override;
    QString getValue() const override;

private:
    ZkString* m_target;  // not owned, may be null
};

// An empty setting means the host's own internal folders.
class ZkValueProxyCStringRefInternal : public ZkValueProxyCStringRef {
public:
    using ZkValueProxyCStringRef::ZkValueProxyCStringRef;
    QString getValue() const override;
};

class ZkValueProxyPrinterStyleSheetPath : public ZkValueProxyStringRegistry {
public:
    ZkValueProxyPrinterStyleSheetPath();
    void setValue(const QString& value) override;
    QString getValue() const override;
};

// A registry value that the host's application defaults also take.
class ZkValueProxyStringRegistryWithAppDefaultSetting : public ZkValueProxyStringRegistry {
public:
    using Setter = void (CZkAppDefaults::*)(const wchar_t*);
    ZkValueProxyStringRegistryWithAppDefaultSetting(const QString& subKey, const QString& valueName, Setter setter);
    void setValue(const QString& value) override;

private:
    Setter m_setter;
};

// An empty template name shows as "None".
class ZkValueProxyQNewTemplatePath : public ZkValueProxyStringRegistryWithAppDefaultSetting {
public:
    using ZkValueProxyStringRegistryWithAppDefaultSetting::ZkValueProxyStringRegistryWithAppDefaultSetting;
    void setValue(const QString& value) override;
    QString getValue() const override;
};

class ZkValueProxyMenuFilePath : public ZkValueProxyStringRegistry {
public:
    ZkValueProxyMenuFilePath();
    void setValue(const QString& value) override;
};

// Read only.
class ZkValueProxyConstWCharRef : public ZkValueProxyString {
public:
    explicit ZkValueProxyConstWCharRef(const wchar_t* source);
    QString getValue() const override;

private:
    const wchar_t* m_source;  // not owned
};

class ZkValueProxyPGPFile : public ZkValueProxyConstWCharRef {
public:
    using ZkValueProxyConstWCharRef::ZkValueProxyConstWCharRef;
};

// Shows internal folders as one internalPathText() entry when sandboxed and keeps them, in
// front, when the user's paths are written back; tells the host's path access cache which
// visible paths the user removed and added.
class ZkValueProxyInternalPathFilter : public ZkValueProxyString {
    Q_DECLARE_TR_FUNCTIONS(ZkValueProxyInternalPathFilter)
public:
    explicit ZkValueProxyInternalPathFilter(ZkValueProxyString* inner);
    void setValue(const QString& value) override;
    QString getValue() const override;
    // The setting as the host keeps it, hidden folders included.
    QString settingText() const;

    // What `added` gained and `removed` lost from `before` to `after`, matching equal
    // entries from the back of `after` with the first occurrences in `before`.
    static void comparePaths(const QStringList& before, const QStringList& after, QStringList& removed,
                             QStringList& added);

private:
    std::unique_ptr<ZkValueProxyString> m_inner;
    mutable QString m_internal;  // as the last getValue() found them
    mutable QString m_visible;
};

std::unique_ptr<ZkValueProxyInternalPathFilter> createFilter(ZkValueProxyString* inner);
