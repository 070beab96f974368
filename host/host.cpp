#include "host_p.h"
#include "zked.h"
#include "zkhost.h"
#include "zkhosttesting.h"

#include <QWidget>

namespace zkhost::detail {
namespace {

struct Settings {
    bool qs = false;
    bool sandboxed = false;
    QString language = QStringLiteral("en");
};

Settings g_settings;
QStringList g_calls;
CallListener g_listener;
void* g_mainWindow = nullptr;

} // namespace

void logCall(const QString& function, const QStringList& arguments)
{
    const QString call = function + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
    g_calls << call;
    if (g_listener)
        g_listener(call);
}

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

std::wstring toWide(const QString& text)
{
    return text.toStdWString();
}

} // namespace zkhost::detail

using namespace zkhost::detail;

int zkedHelp(const wchar_t* helpFile, const wchar_t* topic, int command)
{
    logCall("zkedHelp", {helpFile ? fromWide(helpFile) : QStringLiteral("null"), fromWide(topic),
                         QString::number(command)});
    return RTNORM;
}

void updcfghdr() { logCall("updcfghdr"); }

void updedcfg(int flags) { logCall("updedcfg", {QString::number(flags)}); }

bool zkedToolTipSettingChanged()
{
    logCall("zkedToolTipSettingChanged");
    return true;
}

void SetDiastat(int status) { logCall("SetDiastat", {QString::number(status)}); }

void* zdsw_zntkMainWnd() { return g_mainWindow; }

void resetPalettes() { logCall("resetPalettes"); }

namespace zkhost {

bool isQSEdition() { return g_settings.qs; }
void setQSEdition(bool qs) { g_settings.qs = qs; }
bool isSandboxed() { return g_settings.sandboxed; }
void setSandboxed(bool sandboxed) { g_settings.sandboxed = sandboxed; }
QString language() { return g_settings.language; }
void setLanguage(const QString& language) { g_settings.language = language; }

void setMainWindow(QWidget* window)
{
    g_mainWindow = window ? reinterpret_cast<void*>(window->winId()) : nullptr;
}

void setCallListener(CallListener listener) { g_listener = std::move(listener); }

namespace testing {

void reset()
{
    g_settings = Settings();
    resetSysVars();
    resetRegistry();
    resetColors();
    resetRuntime();
    g_calls.clear();
}

QStringList calls() { return g_calls; }

QStringList calls(const QString& function)
{
    const QString prefix = function + QLatin1Char('(');
    QStringList matching;
    for (const QString& call : std::as_const(g_calls))
        if (call.startsWith(prefix))
            matching << call;
    return matching;
}

void clearCalls() { g_calls.clear(); }
void setQS(bool qs) { setQSEdition(qs); }
void setSandboxed(bool sandboxed) { zkhost::setSandboxed(sandboxed); }
void setLanguage(const QString& language) { zkhost::setLanguage(language); }

} // namespace testing
} // namespace zkhost
