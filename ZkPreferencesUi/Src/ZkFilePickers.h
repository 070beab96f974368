// The system's file and folder panels and the sandbox test, also exported for other modules.
#pragma once

#include "ZkPreferencesUi.h"

#include <zkstring.h>

// `extensions` are ";"-separated; the title and the description are not shown by the
// panel. On confirmation `path` becomes the chosen file; otherwise it is left alone.
ZK_EXPORT bool CocoaBrowseForFile(const CStdStrW& title, CStdStrW& path, const CStdStrW& description,
                                  const CStdStrW& extensions, bool allowOthers);
ZK_EXPORT bool CocoaBrowseForFolder(CStdStrW& path);
// True also when the host offers no platform services to ask.
ZK_EXPORT bool isSandboxed();
// The folder of this module as UTF-8 in `buffer` of `size` bytes, terminator included;
// an empty string when it does not fit.
ZK_EXPORT void GetCurrentBundlePath(char* buffer, int size);
