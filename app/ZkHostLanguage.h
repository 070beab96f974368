// The language the host runs in, chosen once at start.
#pragma once

#include <QString>

class QObject;

// Takes the main bundle's preferred localization as the host's language and installs the
// host's own translations for it from the bundle, and the toolkit's from Qt, for as long as
// `owner` lives; answers the language.
QString installHostLanguage(QObject* owner);
