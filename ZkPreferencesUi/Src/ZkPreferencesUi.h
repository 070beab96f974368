// The module's exported functions and its module-wide state.
#pragma once

#define ZK_EXPORT extern "C" __attribute__((visibility("default")))

class ZkPreferencesDlg;

ZK_EXPORT int zkrxEntryPoint(int message, void* appId);
ZK_EXPORT int zkrxCommand();
// Opens the dialog modally on `pageRow`; a negative row keeps the remembered page.
ZK_EXPORT void launchPreferences(int pageRow);
ZK_EXPORT bool prefsIsQS();
ZK_EXPORT bool prefsIsCommandSupported(const wchar_t* commandName);

// Row of the page list current at the last OK; lives as long as the module is loaded.
extern int g_currentPage;
// The dialog while it exists; parent of its message boxes.
extern ZkPreferencesDlg* g_instance;
