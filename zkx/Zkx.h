// String conversion and host queries of the host's UI toolkit.
#pragma once

#include <QString>
#include <zkstring.h>

namespace Zkx {

CStdStrW StrConvert(const QString& text);
QString StrConvert(const wchar_t* text);
QString StrConvert(const std::wstring& text);

// True when the host runs as its reduced QS edition.
bool isQS();
// True when the host has a command of that global or local name.
bool isCommandSupported(const wchar_t* commandName);

} // namespace Zkx
