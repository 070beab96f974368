/*
 * Keeps the demo host's shared settings and its log of calls, reads files under a size limit, and
 * implements host functions that mostly just record that they were called. The host functions pass
 * their name and arguments to one logger, which stores the text while recording is on and hands it
 * to a listener if one is set. Settings, log and chosen answers live in function-local statics, so
 * the entry points and the test controls work on the same objects. A test first resets the host,
 * which also turns recording on, then sets answers or settings and reads the calls back.
 */
#include "host_p.h"
#include "zked.h"
#include "zkhost.h"
#include "zkhosttesting.h"

#include <QFile>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zkhost::detail {
namespace {

// What tests see of the host and choose for it.
struct Observation {
    QStringList calls;
    CallListener listener;
    QMap<QString, QVariant> answers;
};

Observation& observation()
{
    static Observation state;
    return state;
}

// Off until a test resets the host: nothing in the demo host reads the log, and it would
// grow with every dialog opened.
bool g_recording = false;
void* g_mainWindow = nullptr;

} // namespace

// Built on first use with the roamable folder filled in, which a plain `Settings()` leaves empty.
// The reference stays valid across a reset, because the reset assigns to this same object.
Settings& settings()
{
    static Settings current = [] {
        Settings initial;
        initial.roamableFolder = defaultRoamableFolder();
        return initial;
    }();
    return current;
}

// Forms the text that tests compare: `updedcfg` with 3 becomes "updedcfg(3)", and a call without
// arguments ends in "()". The listener hears of calls even while recording is off, and runs after
// the append, so it finds the call already in the log.
void logCall(const QString& function, const QStringList& arguments)
{
    const QString call = function + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (g_recording)
        observation().calls << call;
    if (observation().listener)
        observation().listener(call);
}

// An empty optional means that no answer was set, so the caller applies its own default; a stored
// false is still an answer.
std::optional<QVariant> chosenAnswer(const char* function)
{
    const auto answer = observation().answers.constFind(QLatin1String(function));
    return answer == observation().answers.cend() ? std::nullopt : std::optional<QVariant>(*answer);
}

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

std::wstring toWide(const QString& text)
{
    return text.toStdWString();
}

namespace {

FileRead readableAs(const struct stat& info, qint64 maxBytes)
{
    if (!S_ISREG(info.st_mode))
        return FileRead::NotRegular;
    // A file of exactly `maxBytes` is accepted; one byte more is too large.
    return info.st_size > maxBytes ? FileRead::TooLarge : FileRead::Done;
}

// Must run straight after the failed system call, before another one can change `errno`.
FileRead unreadable(QString* why)
{
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return FileRead::Unreadable;
}

} // namespace

// The name is looked at before opening, so that no device is opened, and the opened file
// again, in case the name was changed in between; it is opened without waiting.
FileRead openForReading(const QString& fileName, qint64 maxBytes, int& file, qint64& size, QString* why)
{
    // Set first, so that every early return leaves no descriptor and a size of 0.
    file = -1;
    size = 0;
    const QByteArray name = QFile::encodeName(fileName);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return unreadable(why);
    if (const FileRead seen = readableAs(info, maxBytes); seen != FileRead::Done)
        return seen;
    file = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return unreadable(why);
    // On a failed `fstat` the reason is taken here, before `close` below can overwrite `errno`.
    const FileRead result = ::fstat(file, &info) == 0 ? readableAs(info, maxBytes) : unreadable(why);
    if (result != FileRead::Done) {
        ::close(file);
        file = -1;
    }
    size = result == FileRead::Done ? qint64(info.st_size) : 0;
    return result;
}

qsizetype readSome(int file, char* into, qsizetype bytes, QString* why)
{
    for (;;) {
        const ssize_t got = ::read(file, into, std::size_t(bytes));
        if (got >= 0)
            return qsizetype(got);
        if (errno != EINTR) {
            unreadable(why);
            return -1;
        }
    }
}

// Read up to the size seen at opening.
FileRead readWholeFile(const QString& fileName, qint64 maxBytes, QByteArray& content, QString* why)
{
    // Bytes added after opening are left out, since the buffer has the size seen then. If 100
    // bytes were expected and reading ends after 60, the content is cut to 60: an end of file
    // still gives Done, an error gives Unreadable.
    content.clear();
    int file = -1;
    qint64 size = 0;
    FileRead result = openForReading(fileName, maxBytes, file, size, why);
    if (result != FileRead::Done)
        return result;
    content.resize(qsizetype(size));
    qsizetype done = 0;
    while (done < content.size()) {
        const qsizetype got = readSome(file, content.data() + done, content.size() - done, why);
        if (got < 0)
            result = FileRead::Unreadable;
        if (got <= 0)
            break;  // an error, or the file got shorter
        done += got;
    }
    ::close(file);
    content.truncate(done);
    return result;
}

} // namespace zkhost::detail

using namespace zkhost::detail;

int zkedHelp(const wchar_t* helpFile, const wchar_t* topic, int command)
{
    // A null help file is logged as "null", to tell it from an empty one; a null topic is logged
    // as empty text.
    logCall("zkedHelp", {helpFile ? fromWide(helpFile) : QStringLiteral("null"), fromWide(topic),
                         QString::number(command)});
    return RTNORM;
}

void updcfghdr() { logCall("updcfghdr"); }

void updedcfg(int flags) { logCall("updedcfg", {QString::number(flags)}); }

bool zkedToolTipSettingChanged()
{
    logCall("zkedToolTipSettingChanged");
    return chosenAnswer("zkedToolTipSettingChanged").value_or(true).toBool();
}

void SetDiastat(int status) { logCall("SetDiastat", {QString::number(status)}); }

void* zdsw_zntkMainWnd() { return g_mainWindow; }

void resetPalettes() { logCall("resetPalettes"); }

short zkedGetCurVportCircleSides() { return settings().circleSides; }

// A refused count is logged too, but leaves the setting as it was.
bool zkedSetCurVportCircleSides(short sides)
{
    logCall("zkedSetCurVportCircleSides", {QString::number(sides)});
    if (sides < 1)
        return false;
    settings().circleSides = sides;
    return true;
}

void csregen() { logCall("csregen"); }

namespace zkhost {

bool isQSEdition() { return settings().qs; }
void setQSEdition(bool qs) { settings().qs = qs; }
bool isSandboxed() { return settings().sandboxed; }
void setSandboxed(bool sandboxed) { settings().sandboxed = sandboxed; }
QString language() { return settings().language; }
void setLanguage(const QString& language) { settings().language = language; }

void setMainWindow(QWidget* window)
{
    // `winId()` makes the native window if the widget has none yet.
    g_mainWindow = window ? reinterpret_cast<void*>(window->winId()) : nullptr;
}

void setCallListener(CallListener listener) { observation().listener = std::move(listener); }

namespace testing {

void reset()
{
    // This empties the roamable folder and drops a pending colour answer, so the folder is filled
    // in again next.
    settings() = Settings();
    settings().roamableFolder = defaultRoamableFolder();
    resetSysVars();
    resetRegistry();
    resetColors();
    resetPrefs();
    resetDatabase();
    resetRuntime();
    resetPreferenceData();
    resetDrawings();
    resetFontDialog();
    // Without a remembered file, the next save writes the state whole instead of merging it.
    forgetLoadedState();
    observation().answers.clear();
    // Cleared after the resets above, so that nothing they might log reaches the test.
    observation().calls.clear();
    g_recording = true;
}

QStringList calls() { return observation().calls; }

QStringList calls(const QString& function)
{
    // With the bracket included, a function whose name merely begins with `function` does not
    // match.
    const QString prefix = function + QLatin1Char('(');
    QStringList matching;
    for (const QString& call : std::as_const(observation().calls))
        if (call.startsWith(prefix))
            matching << call;
    return matching;
}

void clearCalls() { observation().calls.clear(); }
void setAnswer(const QString& function, const QVariant& answer) { observation().answers.insert(function, answer); }
void setRoamableFolder(const QString& folder) { settings().roamableFolder = folder; }
void setPlatformServices(bool present) { settings().platformServices = present; }
void setDocumentManager(bool present) { settings().docManager = present; }
void setDocumentFileName(const QString& fileName) { settings().documentFileName = fileName; }
void setCurrentDisplay(bool present) { settings().display = present; }
void setGraphicsConfig(bool present, bool adaptiveDegradation)
{
    settings().graphicsConfig = present;
    settings().adaptiveDegradation = adaptiveDegradation;
}

void answerColorDialog(bool accepted, DWORD rgb)
{
    settings().colorAnswerPending = true;
    settings().colorAnswerAccepted = accepted;
    settings().colorAnswer = rgb;
}
void setQS(bool qs) { setQSEdition(qs); }
// The qualifier is needed: a bare `setSandboxed` would find this function itself and recurse
// without end.
void setSandboxed(bool sandboxed) { zkhost::setSandboxed(sandboxed); }
void setLanguage(const QString& language) { zkhost::setLanguage(language); }

} // namespace testing
} // namespace zkhost
