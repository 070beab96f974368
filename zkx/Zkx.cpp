/*
 * Converts text between Qt and wide strings, and answers host queries from its edition and its
 * command stack.
 */
#include "Zkx.h"

#include <zkhost.h>
#include <zkrx.h>

namespace Zkx {

CStdStrW StrConvert(const QString& text) { return CStdStrW(text.toStdWString()); }

QString StrConvert(const wchar_t* text) { return text ? QString::fromWCharArray(text) : QString(); }

QString StrConvert(const std::wstring& text) { return QString::fromStdWString(text); }

bool isQS() { return zkhost::isQSEdition(); }

bool isCommandSupported(const wchar_t* commandName)
{
    // Without a command stack the answer is false, so lookupCmd never runs on null.
    const auto* stack = ZkEdCommandStack::cast(zkrxSysRegistry()->at(L"ZNTK_REGISTERED_COMMANDS"));
    return stack && stack->lookupCmd(commandName);
}

} // namespace Zkx
