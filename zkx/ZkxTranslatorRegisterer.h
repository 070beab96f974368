// Installs a module's translations for the host's language for as long as it lives.
#pragma once

#include <QObject>

class QTranslator;

class ZkxTranslatorRegisterer : public QObject {
    Q_OBJECT
public:
    // `bundleName` is the folder of the translations ("Name.bundle", holding Name_de.qm, ...),
    // looked up beside the host's loaded modules.
    explicit ZkxTranslatorRegisterer(const QString& bundleName);
    ~ZkxTranslatorRegisterer() override;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator* m_translator;  // owned through the Qt parent
    bool m_installed = false;
};
