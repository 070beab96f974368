// Built into the module file only. The host loads every module at its start and binds
// each one whole, so the module file holds no more than its entry point, its commands
// and its images; the dialog and all it uses live in a library beside it, loaded at
// the first call that needs them and unloaded with the module. The functions that
// other modules call by name are defined here and pass each call on to the library's
// function of the same name. Tests link the dialog code directly, without this file.
#include "ZkFilePickers.h"
#include "ZkPreferencesUi.h"
#include "ZkPreferencesUtils.h"
#include "ZkValueProxyColor.h"

#include <ZkBundlePaths.h>
#include <zked.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QWidget>
#include <dlfcn.h>
#include <utility>

namespace {

// Named in ZkPreferencesUi/CMakeLists.txt.
const char kLibraryFile[] = "ZkPreferencesUiDialog.so";

class DialogLibrary {
public:
    DialogLibrary() = default;
    DialogLibrary(const DialogLibrary&) = delete;
    DialogLibrary& operator=(const DialogLibrary&) = delete;
    // Runs when the module file is unloaded, or at process exit.
    ~DialogLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }

    // Null when the library cannot be loaded; error() then says why. A failed load is
    // tried again at the next call.
    void* symbol(const char* name)
    {
        if (!m_handle)
            load();
        return m_handle ? dlsym(m_handle, name) : nullptr;
    }
    const QString& error() const { return m_error; }

private:
    void load()
    {
        const QString folder = zkplatform::bundlePathContaining(reinterpret_cast<const void*>(&zkrxEntryPoint));
        const QByteArray file = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kLibraryFile));
        m_handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        m_error = m_handle ? QString() : QString::fromLocal8Bit(dlerror());
    }

    void* m_handle = nullptr;
    QString m_error;
};

DialogLibrary& library()
{
    static DialogLibrary instance;
    return instance;
}

// The library's function named `name`, of the type of the module's own function of that
// name, which is passed for its type alone.
template <typename Function>
Function* dialogFunction(Function* /*forwarder*/, const char* name)
{
    return reinterpret_cast<Function*>(library().symbol(name));
}

// Answers as the library's function; without the library, as a plain false, zero or nothing.
template <typename Result, typename... Parameters, typename... Arguments>
Result forward(Result (*forwarder)(Parameters...), const char* name, Arguments&&... arguments)
{
    auto* function = dialogFunction(forwarder, name);
    return function ? function(std::forward<Arguments>(arguments)...) : Result();
}

void clear(char* buffer, int size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
}

} // namespace

void launchPreferences(int pageRow)
{
    if (auto* launch = dialogFunction(launchPreferences, "launchPreferences")) {
        launch(pageRow);
        return;
    }
    // The reason names the library's file.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ZkPreferencesDlg", "Zentrik"),
                    QCoreApplication::translate("ZkPreferencesDlg", "The preferences cannot be opened: %1")
                        .arg(library().error()),
                    QMessageBox::Ok, QWidget::find(WId(zdsw_zntkMainWnd())));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool prefsIsQS() { return forward(prefsIsQS, "prefsIsQS"); }

bool prefsIsCommandSupported(const wchar_t* commandName)
{
    return forward(prefsIsCommandSupported, "prefsIsCommandSupported", commandName);
}

bool CocoaBrowseForFile(const CStdStrW& title, CStdStrW& path, const CStdStrW& description,
                        const CStdStrW& extensions, bool allowOthers)
{
    return forward(CocoaBrowseForFile, "CocoaBrowseForFile", title, path, description, extensions, allowOthers);
}

bool CocoaBrowseForFolder(CStdStrW& path) { return forward(CocoaBrowseForFolder, "CocoaBrowseForFolder", path); }

// Sandboxed when it cannot be asked, as when the host cannot say.
bool isSandboxed()
{
    auto* sandboxed = dialogFunction(isSandboxed, "isSandboxed");
    return !sandboxed || sandboxed();
}

void GetCurrentBundlePath(char* buffer, int size)
{
    clear(buffer, size);
    forward(GetCurrentBundlePath, "GetCurrentBundlePath", buffer, size);
}

void getRoamableSupportFolder(char* buffer, int size)
{
    clear(buffer, size);
    forward(getRoamableSupportFolder, "getRoamableSupportFolder", buffer, size);
}

unsigned int ColorDiff(DWORD a, DWORD b) { return forward(ColorDiff, "ColorDiff", a, b); }
