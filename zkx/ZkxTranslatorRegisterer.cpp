/*
 * Searches candidate folders in order for the host language's translation file and installs the
 * first that loads, until destruction removes it.
 */
#include "ZkxTranslatorRegisterer.h"

#include <zkhost.h>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

QStringList bundleFolders(const QString& bundleName)
{
    QStringList folders = zkhost::moduleFolders();
    const QString appDir = QCoreApplication::applicationDirPath();
    // Tried after the module folders, so a translation found beside a loaded module wins.
    folders << appDir + QStringLiteral("/../lib") << appDir;
    for (QString& folder : folders)
        folder = QDir::cleanPath(folder + QLatin1Char('/') + bundleName);
    return folders;
}

} // namespace

ZkxTranslatorRegisterer::ZkxTranslatorRegisterer(const QString& bundleName)
    : m_translator(new QTranslator(this))
{
    QString baseName = bundleName;
    baseName.remove(QStringLiteral(".bundle"));
    // With language "de", "Name.bundle" gives "Name_de"; QTranslator tries the .qm suffix itself.
    const QString file = baseName + QLatin1Char('_') + zkhost::language();
    for (const QString& folder : bundleFolders(bundleName)) {
        if (m_translator->load(file, folder)) {
            m_installed = QCoreApplication::installTranslator(m_translator);
            break;
        }
    }
}

ZkxTranslatorRegisterer::~ZkxTranslatorRegisterer()
{
    // Stays false when no file loaded or installing failed.
    if (m_installed)
        QCoreApplication::removeTranslator(m_translator);
}
