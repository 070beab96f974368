// Host dialogs, colours, graphics settings, user files, icons and the small font that the
// preference pages share.
#pragma once

#include "ZkPreferencesUi.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>

#include <functional>

class ZkCmColor;
class ZkDbObjectId;

// The user files getPGPFile names.
enum E_ZKPU_PGP_SOURCE_TYPE {
    ZKPU_PGP_SOURCE_NONE = 0,
    ZKPU_PGP_SOURCE_COMMAND_ALIAS = 1,
    ZKPU_PGP_SOURCE_AUTOCORRECT = 2,
};

namespace ZkPreferencesUtils {

// Runs the host's DefaultScaleList command, which shows its dialog before returning.
void launchDefaultScaleListDlg();

// Full path of the file in the user's support folder; the name is composed, not looked up.
// The support folder is taken once per process; the pointer stays valid until the next
// call that has to compose a name again, and ZKPU_PGP_SOURCE_NONE gives "".
const wchar_t* getPGPFile(E_ZKPU_PGP_SOURCE_TYPE type);

// For tests only: forgets the support folder and the names getPGPFile composed, so that
// its next call asks the host again.
void resetPGPFileCacheForTesting();

// Opens the host's true colour dialog on `color` (0x00BBGGRR); true when the user chose a
// colour, which is then in `color`.
bool showSelectColorDialog(unsigned int& color);

// The RGB (0x00BBGGRR) that `color` shows as, in `rgbOut`. By block and foreground show
// white. By layer shows the colour of `layer`: without one, white and false; once the layer
// opens, true even when its colour has no RGB. By pen and unknown methods give false and
// leave `rgbOut` alone, as does a layer that does not open.
bool getColorData(const ZkCmColor& color, unsigned int& rgbOut, const ZkDbObjectId* layer);

bool getAdaptiveDegradationStatus();
void setAdaptiveDegradationStatus(bool on);

// The picture (an icon, pixmap or image) kept under `key` for the rest of the process, made by
// `make` at the first call: pictures that every dialog shows alike (page icons, colour swatches,
// the files tree's icons and their strip, the info icon) are made once, not once per dialog
// and item.
template <typename Picture>
Picture shared(const QString& key, const std::function<Picture()>& make)
{
    static QHash<QString, Picture> pictures;
    if (const auto found = pictures.constFind(key); found != pictures.cend())
        return *found;
    return *pictures.insert(key, make());
}

} // namespace ZkPreferencesUtils

// The light 9-point font of the editors' captions, limit labels and edit boxes.
QFont zkSmallFont();

// The user's roamable folder as UTF-8 in `buffer` of `size` bytes, terminator included;
// an empty string when the host has none or it does not fit.
ZK_EXPORT void getRoamableSupportFolder(char* buffer, int size);
