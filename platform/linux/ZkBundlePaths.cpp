/*
 * Answers from the running process: Qt gives the executable's folder and the home folder, the
 * dynamic linker the file of a loaded module. A non-empty override takes the place of either Qt
 * answer.
 */
#include "ZkBundlePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace zkplatform {
namespace {

QString& bundleOverride()
{
    static QString path;
    return path;
}

QString& homeOverride()
{
    static QString path;
    return path;
}

} // namespace

QString mainBundlePath()
{
    if (!bundleOverride().isEmpty())
        return bundleOverride();
    // The executable's folder is known once the application object exists; before that the answer
    // is empty.
    if (!QCoreApplication::instance())
        return QString();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

QString homeDirectory() { return homeOverride().isEmpty() ? QDir::homePath() : homeOverride(); }

QString bundlePathContaining(const void* address)
{
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname)
        return QString();
    // The file name is dropped: "/opt/app/lib/x.so" gives "/opt/app/lib".
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

namespace testing {
void setMainBundlePath(const QString& path) { bundleOverride() = path; }
void setHomeDirectory(const QString& path) { homeOverride() = path; }
} // namespace testing

} // namespace zkplatform
