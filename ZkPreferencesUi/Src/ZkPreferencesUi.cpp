/*
 * Connects the preferences dialog to the host: loading registers the commands and a service,
 * unloading takes them back, and each launch runs one modal dialog that lives on the stack. The
 * two globals are shared with that dialog, which stores the current row in g_currentPage on OK, so
 * the next launch in the same session starts on that page.
 */
#include "ZkPreferencesUi.h"

#include "ZkPreferencesDlg.h"

#include <Zkx.h>
#include <ZkxTranslatorRegisterer.h>
#include <zked.h>
#include <zkrx.h>

#include <QCoreApplication>
#include <memory>

int g_currentPage = 0;
// Null while no dialog exists: the dialog's constructor sets it, its destructor clears it, and the
// dialog's message boxes take it as their parent.
ZkPreferencesDlg* g_instance = nullptr;

namespace {

constexpr wchar_t kCommandGroup[] = L"ZNTK_PREFERENCES";
constexpr wchar_t kCommandStackKey[] = L"ZNTK_REGISTERED_COMMANDS";
constexpr wchar_t kServiceName[] = L"PREFERENCESUI";

// Deleted at unload, or at process exit if the host never unloads the module.
std::unique_ptr<ZkxTranslatorRegisterer>& translator()
{
    static std::unique_ptr<ZkxTranslatorRegisterer> registerer;
    return registerer;
}

void launchPreferencesCmd() { launchPreferences(-1); }

void launchResetPalettesCmd() { resetPalettes(); }

struct Command {
    const wchar_t* globalName;
    ZkRxFunctionPtr handler;
};

const Command kCommands[] = {
    {L"PREFERENCES", launchPreferencesCmd},
    {L"OPTIONS", launchPreferencesCmd},
    {L"RESETPALETTES", launchResetPalettesCmd},
};

ZkEdCommandStack* commandStack() { return ZkEdCommandStack::cast(zkrxSysRegistry()->at(kCommandStackKey)); }

void load(void* appId)
{
    ZkRxDynamicLinker::cast(zkrxSysRegistry()->at(L"DynamicLinker"))->unlockApplication(appId);
    zkrxRegisterAppMDIAware(appId);
    // Comes before the tr() calls below, which look their text up at once: names fetched earlier
    // would miss this module's translations.
    translator() = std::make_unique<ZkxTranslatorRegisterer>(QStringLiteral("ZkPreferencesUi.bundle"));
    // In the order of kCommands.
    const CStdStrW localNames[] = {
        Zkx::StrConvert(QCoreApplication::tr("PREFERENCES", "command local name")),
        Zkx::StrConvert(QCoreApplication::tr("OPTIONS", "command local name")),
        Zkx::StrConvert(QCoreApplication::tr("RESETPALETTES", "command local name")),
    };
    // Compares the counts only; entry i of both arrays must also mean the same command, or a local
    // name would start another command's handler.
    static_assert(std::size(localNames) == std::size(kCommands));
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
        commandStack()->addCommand(kCommandGroup, kCommands[i].globalName, localNames[i].c_str(), 0,
                                   kCommands[i].handler, nullptr, -1, ZkRxResourceInstance(nullptr), nullptr);
    if (!zkrxServiceIsRegistered(kServiceName))
        zkrxRegisterService(kServiceName);
}

void unload()
{
    auto* services = ZkRxDictionary::cast(zkrxSysRegistry()->at(L"ServiceDictionary"));
    delete services->remove(kServiceName);
    commandStack()->removeGroup(kCommandGroup);
    translator().reset();
}

} // namespace

int zkrxEntryPoint(int message, void* appId)
{
    if (message == ZkRx::kInitAppMsg)
        load(appId);
    else if (message == ZkRx::kUnloadAppMsg)
        unload();
    return 0;
}

int zkrxCommand()
{
    launchPreferences(-1);
    return 0;
}

void launchPreferences(int pageRow)
{
    QWidget* parent = QWidget::find(WId(zdsw_zntkMainWnd()));
    ZkPreferencesDlg dialog(parent);
    // With -1 the page that the constructor took from g_currentPage stays; 2 shows the third page,
    // and a row past the end shows the first.
    if (pageRow >= 0)
        dialog.setPage(pageRow);
    dialog.exec();
}

bool prefsIsQS() { return Zkx::isQS(); }

bool prefsIsCommandSupported(const wchar_t* commandName) { return Zkx::isCommandSupported(commandName); }
