/*
 * Each picker turns the caller's wide strings into a request for the system's open panel and
 * leaves running it to runPanel, which writes the caller's path only after a confirmed choice. The
 * other two functions answer questions about the surroundings: whether the host is sandboxed, and
 * in which folder this code lies.
 */
#include "ZkFilePickers.h"

#include <ZkBundlePaths.h>
#include <ZkOpenPanel.h>
#include <Zkx.h>
#include <zkdb.h>

#include <cstring>

namespace {

bool runPanel(const zkplatform::OpenPanelRequest& request, CStdStrW& path)
{
    QString chosen;
    if (!zkplatform::runOpenPanel(request, chosen))
        return false;
    path = Zkx::StrConvert(chosen);
    return true;
}

} // namespace

bool CocoaBrowseForFile(const CStdStrW&, CStdStrW& path, const CStdStrW&, const CStdStrW& extensions,
                        bool allowOthers)
{
    zkplatform::OpenPanelRequest request;
    request.startPath = Zkx::StrConvert(path);
    // Empty parts are dropped, so "dwg;;dxf;" gives two types and an empty string gives none.
    request.fileTypes = Zkx::StrConvert(extensions).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    request.otherTypesAllowed = allowOthers;
    return runPanel(request, path);
}

bool CocoaBrowseForFolder(CStdStrW& path)
{
    zkplatform::OpenPanelRequest request;
    request.folders = true;
    request.startPath = Zkx::StrConvert(path);
    return runPanel(request, path);
}

bool isSandboxed()
{
    const ZkPlatformServices* services = zkdbHostApplicationServices()->platformServices();
    return !services || services->isSandboxed();
}

void GetCurrentBundlePath(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const QByteArray path =
        zkplatform::bundlePathContaining(reinterpret_cast<const void*>(&GetCurrentBundlePath)).toUtf8();
    if (path.size() >= size) {
        buffer[0] = '\0';
        return;
    }
    // QByteArray keeps a terminator after its data, hence the one byte more than size().
    std::memcpy(buffer, path.constData(), size_t(path.size()) + 1);
}
