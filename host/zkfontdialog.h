// The host's font selection dialog.
#pragma once

#include "zkstring.h"

struct ZkApFontSelectDialogParams {
    ZkApFontSelectDialogParams(bool trueTypeOnly, bool showStyles, const CStdStrW& fontName, const CStdStrW& styleName)
        : trueTypeOnly(trueTypeOnly), showStyles(showStyles), fontName(fontName), styleName(styleName)
    {
    }
    bool trueTypeOnly;
    bool showStyles;
    CStdStrW fontName;   // the font to start with; the chosen one after the dialog
    CStdStrW styleName;
};

class ZkApHostDialogFontSelect {
public:
    static ZkApHostDialogFontSelect* instance();
    // 1 when the user chose a font (then in params.fontName), 0 when cancelled.
    int showDialog(ZkApFontSelectDialogParams& params);
};
