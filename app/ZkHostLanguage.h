// The language the host runs in, chosen once at start.
#pragma once

#include <QString>

// Takes the main bundle's preferred localization as the host's language and installs the
// host's own translations for it from the bundle; answers the language.
QString installHostLanguage();
