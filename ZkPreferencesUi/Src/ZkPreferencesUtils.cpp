#include "ZkPreferencesUtils.h"

#include <Zkx.h>
#include <zkcolors.h>
#include <zkdb.h>
#include <zked.h>
#include <zkwin.h>

#include <QByteArray>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr unsigned int kWhite = 0xFFFFFF;

// Indexed by E_ZKPU_PGP_SOURCE_TYPE; the entry of ZKPU_PGP_SOURCE_NONE stays empty.
// Strings rather than fixed arrays, so that a long roamable folder is neither cut nor
// written past the end.
struct PGPFileCache {
    std::wstring supportFolder;
    std::wstring files[3];
};

PGPFileCache& pgpFileCache()
{
    static PGPFileCache cache;
    return cache;
}

// Empty when the host has no roamable folder.
std::wstring roamableFolder()
{
    const wchar_t* folder = nullptr;
    if (!zkdbHostApplicationServices()->getRoamableRootFolder(folder) || !folder)
        return {};
    return folder;
}

// A machine-wide setting: with it the user's aliases live in a file of their own.
bool useSplitPGP()
{
    const CHvUiRegistryAccess key(HKEY_LOCAL_MACHINE,
                                  zkdbHostApplicationServices()->getMachineRegistryProductRootKey());
    DWORD value = 0;
    // A missing key, an unreadable value or any number other than 1 counts as off.
    return key.isOpen() && key.readDWORD(L"UseSplitPGP", value) && value == 1;
}

std::wstring commandAliasFileName()
{
    std::wstring name = prefsIsQS() ? L"zntkqs" : L"zntk";
    if (useSplitPGP())
        name += L"User";
    // With the split setting on, the result is zntkUser.pgp, or zntkqsUser.pgp when prefsIsQS() is
    // true.
    return name + L".pgp";
}

// Any value but the two named types maps to the empty entry, so an unexpected one is not used as
// an index.
std::size_t cacheIndex(E_ZKPU_PGP_SOURCE_TYPE type)
{
    const bool named = type == ZKPU_PGP_SOURCE_COMMAND_ALIAS || type == ZKPU_PGP_SOURCE_AUTOCORRECT;
    return named ? std::size_t(type) : std::size_t(ZKPU_PGP_SOURCE_NONE);
}

// Red goes in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
template <class Color>
unsigned int packedRGB(const Color& color)
{
    return unsigned(color.red()) | unsigned(color.green()) << 8 | unsigned(color.blue()) << 16;
}

// Resolves a by-layer colour through the layer's own. The inner call passes no layer, so it goes
// one level deep at most: a layer colour that is itself by-layer yields white. If the layer cannot
// be opened, rgbOut keeps its old value.
bool getLayerColorData(unsigned int& rgbOut, const ZkDbObjectId* layer)
{
    if (!layer) {
        rgbOut = kWhite;
        return false;
    }
    ZkDbLayerTableRecord* record = nullptr;
    if (zkdbOpenObject(record, *layer, ZkDb::kForRead) != Zk::eOk)
        return false;
    // Copied so that the record can be closed before the colour is resolved.
    const ZkCmColor layerColor = record->color();
    record->close();
    // The layer answered, so the colour counts as known even when its own has no RGB.
    ZkPreferencesUtils::getColorData(layerColor, rgbOut, nullptr);
    return true;
}

} // namespace

void ZkPreferencesUtils::launchDefaultScaleListDlg()
{
    // The leading underscore asks for the command's global name, whatever the language.
    const std::unique_ptr<resbuf, decltype(&zkutRelRb)> list(zkutBuildList(RTSTR, L"_DefaultScaleList", 0),
                                                             zkutRelRb);
    // The list is released when the function returns, after the command call has finished with it.
    zkedCmdS(list.get(), 0, nullptr);
}

const wchar_t* ZkPreferencesUtils::getPGPFile(E_ZKPU_PGP_SOURCE_TYPE type)
{
    PGPFileCache& cache = pgpFileCache();
    if (cache.supportFolder.empty())
        cache.supportFolder = roamableFolder() + L"Support/";
    std::wstring& file = cache.files[cacheIndex(type)];
    // The first request for either named type fills both entries. An unnamed type finds its entry
    // still empty and gets an empty string.
    if (file.empty()) {
        cache.files[ZKPU_PGP_SOURCE_COMMAND_ALIAS] = cache.supportFolder + commandAliasFileName();
        cache.files[ZKPU_PGP_SOURCE_AUTOCORRECT] = cache.supportFolder + L"AutoCorrectUserDB.pgp";
    }
    // Points into the cache, so a caller that needs the text for long should copy it.
    return file.c_str();
}

void ZkPreferencesUtils::resetPGPFileCacheForTesting() { pgpFileCache() = PGPFileCache(); }

bool ZkPreferencesUtils::showSelectColorDialog(unsigned int& color)
{
    ZkCmColor chosen;
    // Undoes packedRGB(): 0x0080FF becomes red 255, green 128, blue 0.
    chosen.setRGB(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
    // Without a choice the caller's colour stays as it was.
    if (!zkedSetColorDialogTrueColor(chosen, false, chosen, 7))
        return false;
    // No layer is given, so a by-layer choice sets white and returns false.
    return getColorData(chosen, color, nullptr);
}

bool ZkPreferencesUtils::getColorData(const ZkCmColor& color, unsigned int& rgbOut, const ZkDbObjectId* layer)
{
    switch (color.colorMethod()) {
    case ZkCmEntityColor::kByLayer:
        return getLayerColorData(rgbOut, layer);
    case ZkCmEntityColor::kByBlock:
    case ZkCmEntityColor::kForeground:
        rgbOut = kWhite;
        return true;
    case ZkCmEntityColor::kByColor:
        rgbOut = packedRGB(color);
        return true;
    case ZkCmEntityColor::kByACI: {
        // makeRGB() changes the object it is called on, hence the copy; the caller's colour keeps
        // its index.
        ZkCmEntityColor entity = color.entityColor();
        entity.makeRGB();
        rgbOut = packedRGB(entity);
        return true;
    }
    default:
        // rgbOut is left untouched for the remaining methods.
        return false;
    }
}

bool ZkPreferencesUtils::getAdaptiveDegradationStatus()
{
    const ZkGsConfig* config = ZkGsManager::getConfig();
    // Without a configuration the feature is reported as off.
    return config && config->adaptiveDegradation();
}

void ZkPreferencesUtils::setAdaptiveDegradationStatus(bool on)
{
    resbuf mode{};
    mode.restype = RTSHORT;
    // Off is written as 2, not 0.
    mode.resval.rint = on ? 1 : 2;
    zkedSetVar(L"*FRAMEINTERACTIVITYMODE", &mode);
}

void getRoamableSupportFolder(char* buffer, int size)
{
    if (!buffer || size < 1)
        return;
    // UTF-8 keeps a non-ASCII user name in the path intact.
    const QByteArray folder = Zkx::StrConvert(roamableFolder()).toUtf8();
    // The strict comparison reserves a byte for the terminator: a buffer of 10 takes at most 9
    // bytes of path. A longer path gives an empty string, since a cut one would name another
    // folder or split a UTF-8 character.
    const qsizetype length = folder.size() < size ? folder.size() : 0;
    std::memcpy(buffer, folder.constData(), std::size_t(length));
    buffer[length] = '\0';
}

// A new label's font is the application's, none of it set on the label; a label made only to
// read its font cost every dialog some fifty widgets made and destroyed.
QFont zkSmallFont()
{
    QFont font;
    font.setWeight(QFont::Light);
    font.setPointSize(9);
    return font;
}
