// Times the preferences dialog against a floor of plain Qt widgets built to its likeness
// (bench_floor.h), interleaved in one process and as the first dialog of fresh processes;
// times a settings search and the support path round trip; and runs the dialog as a user
// does, a thousand times, to see that memory stays flat, once as the host runs and once
// more with glibc's per-thread cache of freed blocks off. Exits 1 when a goal is missed.
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_dialog [runs]
#include "bench_floor.h"

#include <ZkApplicationTab.h>
#include <ZkPreferencesDlg.h>
#include <ZkSearchWidgetBox.h>
#include <zked.h>
#include <zkhost.h>
#include <zkprefs.h>
#include <zkhosttesting.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

// The text with a single hit; the one-letter text is the letter with the most hits.
const char kOneHitText[] = "polar tracking";
constexpr int kPages = 6;
constexpr int kRoundTrips = 5;

// Memory: cycles after which the readings are taken, and how far they may grow.
constexpr int kWarmUpCycles = 10;
constexpr int kCacheFilledCycles = 100;
constexpr int kCycleCount = 1000;
constexpr double kFlatHeapKiB = 16;
constexpr long kFlatResidentKiB = 64;

// The whole open against the floor.
constexpr int kWarmUpRounds = 20;
constexpr int kRounds = 200;
constexpr double kBareFloorGoal = 1.10;
constexpr double kStyledFloorGoal = 1.02;
constexpr int kFreshProcessPairs = 20;

// Arguments of the child processes: the cycles with and without the thread cache, and one
// first open of the dialog or of the floor described in a file.
const char kCycles[] = "--cycles";
const char kCyclesWithoutThreadCache[] = "--cycles-without-thread-cache";
const char kFirstDialog[] = "--first-dialog";
const char kFirstFloor[] = "--first-floor";

struct Memory {
    long residentKiB;
    double heapKiB;  // live blocks; with the thread cache on, also the blocks it holds
};

struct Run {
    double construct, show, searchLetter, searchOneHit, destroy;  // milliseconds
};

double elapsedMs(QElapsedTimer& timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

QTreeWidget* searchPopup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::Popup)
            if (auto* list = qobject_cast<QTreeWidget*>(window))
                return list;
    return nullptr;
}

// One search as the field's timer runs it; answers the number of hits.
int search(ZkPreferencesDlg& dialog, const QString& text)
{
    dialog.findChild<ZkSearchWidgetBox*>()->setText(text);
    dialog.findChild<ZkWidgetCompletion*>()->autoSuggest();
    QTreeWidget* list = searchPopup();
    if (!list || !list->isVisible())
        return 0;
    list->hide();
    return list->topLevelItemCount();
}

QString letterWithMostHits()
{
    ZkPreferencesDlg dialog(nullptr);
    dialog.show();
    QString best = QStringLiteral("e");
    int most = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const int hits = search(dialog, QString(QLatin1Char(letter)));
        if (hits > most) {
            most = hits;
            best = QString(QLatin1Char(letter));
        }
    }
    return best;
}

double timedSearch(ZkPreferencesDlg& dialog, const QString& text, QElapsedTimer& timer, int& hits)
{
    timer.restart();
    hits = search(dialog, text);
    return elapsedMs(timer);
}

Run measureOnce(const QString& letter, int& letterHits, int& oneHitHits)
{
    QElapsedTimer timer;
    timer.start();
    auto* dialog = new ZkPreferencesDlg(nullptr);
    Run run{elapsedMs(timer), 0, 0, 0, 0};
    dialog->show();
    QApplication::processEvents();
    run.show = elapsedMs(timer);
    run.searchLetter = timedSearch(*dialog, letter, timer, letterHits);
    run.searchOneHit = timedSearch(*dialog, QString::fromLatin1(kOneHitText), timer, oneHitHits);
    timer.restart();
    delete dialog;
    run.destroy = elapsedMs(timer);
    return run;
}

// A support path of `entries` folders to the Application page's tree and back through
// its filter on OK, in milliseconds.
double supportPathRoundTrip(int entries)
{
    zkhost::testing::reset();
    QStringList folders;
    for (int i = 0; i < entries; ++i)
        folders << QStringLiteral("/projects/library/folder%1").arg(i);
    support_dir = zkutNewString(folders.join(QLatin1Char(';')).toStdWString().c_str());
    QElapsedTimer timer;
    timer.start();
    {
        ZkApplicationTab page(nullptr);
        page.updateDwgState();
    }
    return elapsedMs(timer);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const char* name, const std::vector<double>& values)
{
    std::printf("  %-36s %8.2f (%8.2f)\n", name, median(values), values.front());
}

long residentKiB()
{
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Free heap pages go back to the system first: otherwise pages the allocator keeps from
// earlier, larger peaks hide growth, and its warm-up looks like growth. The first call
// itself adds 64 KiB (pages of the C library's file and scanning code, first run here), so
// a reading before cycle 1 keeps that out of the later figures.
Memory memoryNow()
{
    malloc_trim(0);
    return {residentKiB(), double(mallinfo2().uordblks) / 1024};
}

// The first control of the page that a click or a step changes.
bool changeSomething(QWidget* page)
{
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
        if (box->isEnabled()) {
            box->click();
            return true;
        }
    }
    for (QAbstractSlider* slider : page->findChildren<QAbstractSlider*>()) {
        if (slider->isEnabled()) {
            slider->triggerAction(slider->value() < slider->maximum() ? QAbstractSlider::SliderSingleStepAdd
                                                                        : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return false;
}

// One change on the first page from row `first` on that has a control to change.
bool changeOnSomePage(ZkPreferencesDlg& dialog, int first)
{
    for (int row = first; row < first + kPages; ++row) {
        dialog.setPage(row % kPages);
        if (changeSomething(dialog.findChild<QStackedWidget*>()->currentWidget()))
            return true;
    }
    return false;
}

// As the PREFERENCES command does: a modal dialog on the stack, with one change, closed
// with OK on odd cycles and Cancel on even ones.
bool runCycle(int cycle)
{
    ZkPreferencesDlg dialog(nullptr);
    bool changed = false;
    QTimer::singleShot(0, &dialog, [&dialog, &changed, cycle] {
        changed = changeOnSomePage(dialog, cycle % kPages);
        const auto button = cycle % 2 ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
        dialog.findChild<QDialogButtonBox*>()->button(button)->click();
    });
    dialog.exec();
    return changed;
}

// Readings before cycle 1 and after the warm-up, the filled cache and the last cycle.
std::vector<Memory> runCycles(int& changes, int& writes)
{
    zkhost::setCallListener([&writes](const QString& call) {
        if (call.startsWith(QLatin1String("zkedSetVar(")))
            ++writes;
    });
    std::vector<Memory> readings{memoryNow()};
    for (int cycle = 1; cycle <= kCycleCount; ++cycle) {
        changes += runCycle(cycle) ? 1 : 0;
        if (cycle == kWarmUpCycles || cycle == kCacheFilledCycles || cycle == kCycleCount)
            readings.push_back(memoryNow());
    }
    zkhost::setCallListener(nullptr);
    return readings;
}

// With the thread cache off, the live heap and resident memory from the warm-up on; with
// it, resident memory once the cache has filled.
bool printMemory(bool threadCacheOff)
{
    int changes = 0;
    int writes = 0;
    const std::vector<Memory> readings = runCycles(changes, writes);
    std::printf("open/change/OK-or-Cancel%s, %d cycles (%d with a change, %d variables written)\n",
                threadCacheOff ? " (allocator's thread cache off)" : "", kCycleCount, changes, writes);
    const char* const names[] = {"before cycle 1", "after cycle 10", "after cycle 100", "after cycle 1000"};
    for (size_t i = 0; i < readings.size(); ++i)
        std::printf("  %-18s resident %8ld KiB, live heap %10.1f KiB\n", names[i], readings[i].residentKiB,
                    readings[i].heapKiB);
    const Memory& last = readings[3];
    if (!threadCacheOff) {
        const long resident = last.residentKiB - readings[2].residentKiB;
        std::printf("  resident %d to %d      %+8ld KiB (goal: at most %+ld)\n", kCacheFilledCycles, kCycleCount,
                    resident, kFlatResidentKiB);
        return resident <= kFlatResidentKiB;
    }
    const double heap = last.heapKiB - readings[1].heapKiB;
    const long resident = last.residentKiB - readings[1].residentKiB;
    std::printf("  live heap %d to %d     %+8.1f KiB (goal: at most %+.0f)\n", kWarmUpCycles, kCycleCount, heap,
                kFlatHeapKiB);
    std::printf("  resident %d to %d      %+8ld KiB (goal: at most %+ld)\n", kWarmUpCycles, kCycleCount, resident,
                kFlatResidentKiB);
    return heap <= kFlatHeapKiB && resident <= kFlatResidentKiB;
}

// glibc keeps up to seven freed blocks of each small size per thread (about 235 KiB in
// all) and fills that cache over the first few dozen cycles; those blocks count as in use,
// so no trim returns their pages. The same cycles without the cache tell that filling
// apart from memory the dialog keeps. Both runs have a process of their own, so that the
// timings after them start from a fresh heap.
bool printMemoryInChild(bool threadCacheOff)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (threadCacheOff) {
        const QString tunables = environment.value(QStringLiteral("GLIBC_TUNABLES"));
        environment.insert(QStringLiteral("GLIBC_TUNABLES"),
                           (tunables.isEmpty() ? tunables : tunables + QLatin1Char(':'))
                               + QLatin1String("glibc.malloc.tcache_count=0"));
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    std::fflush(stdout);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(threadCacheOff ? kCyclesWithoutThreadCache : kCycles)});
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The window handle exists from the show on; the offscreen platform and X both expose it
// through the event loop.
void waitUntilExposed(QWidget& window)
{
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// Construction, first show until exposed, and destruction, in milliseconds; `whileShown`
// runs in between, outside the time.
double wholeOpenMs(const std::function<QDialog*()>& make, const std::function<void()>& whileShown = {})
{
    QElapsedTimer timer;
    timer.start();
    QDialog* dialog = make();
    dialog->show();
    waitUntilExposed(*dialog);
    const qint64 shown = timer.nsecsElapsed();
    if (whileShown)
        whileShown();
    timer.restart();
    delete dialog;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(shown + timer.nsecsElapsed()) / 1e6;
}

QDialog* newDialog() { return new ZkPreferencesDlg(nullptr); }

bool printFloorRatio(const char* name, double dialogMs, const std::vector<double>& floorMs, double goal)
{
    const double ratio = dialogMs / median(floorMs);
    std::printf("  %-28s %8.2f   dialog/floor %5.2f (goal: at most %.2f)\n", name, median(floorMs), ratio, goal);
    return ratio <= goal;
}

// The three opens of a round in turns, so that none always runs first.
bool printWholeOpenAgainstFloor(const FloorDescription& floor, int widgets)
{
    const std::function<QDialog*()> makers[] = {newDialog, [&floor] { return floor.build(false); },
                                                [&floor] { return floor.build(true); }};
    std::vector<double> times[3];
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (round + turn) % 3;
            const double ms = wholeOpenMs(makers[which]);
            if (round >= kWarmUpRounds)
                times[which].push_back(ms);
        }
    }
    std::printf("whole open (construct, show until exposed, destroy), %d widgets each, median of %d interleaved "
                "rounds after %d, in ms\n",
                widgets, kRounds, kWarmUpRounds);
    const double dialogMs = median(times[0]);
    std::printf("  %-28s %8.2f\n", "dialog", dialogMs);
    const bool bare = printFloorRatio("floor", dialogMs, times[1], kBareFloorGoal);
    const bool styled = printFloorRatio("floor with the style sheets", dialogMs, times[2], kStyledFloorGoal);
    return bare && styled;
}

// One first open in a fresh process: its time in ms and the process's resident memory in
// KiB while it is shown, on one line of its output.
int runFirstOpen(const std::function<QDialog*()>& make)
{
    long resident = 0;
    const double ms = wholeOpenMs(make, [&resident] { resident = residentKiB(); });
    std::printf("%.3f %ld\n", ms, resident);
    return 0;
}

int runFirstFloor(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QDataStream in(&file);
    FloorDescription floor;
    in >> floor;
    return runFirstOpen([&floor] { return floor.build(false); });
}

struct FirstOpens {
    std::vector<double> ms;
    std::vector<double> kib;
};

bool firstOpenInChild(const QStringList& arguments, FirstOpens& opens)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || fields.size() != 2)
        return false;
    opens.ms.push_back(fields[0].toDouble());
    opens.kib.push_back(fields[1].toDouble());
    return true;
}

bool writeFloor(const FloorDescription& floor, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << floor;
    return out.status() == QDataStream::Ok;
}

// Pairs of fresh processes, the dialog first in every other pair; the floor reads its
// description, icons included, from a file, so that no dialog is built in its process.
bool printFirstOpenAgainstFloor(const FloorDescription& floor)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor"));
    const QStringList dialogArguments{QString::fromLatin1(kFirstDialog)};
    const QStringList floorArguments{QString::fromLatin1(kFirstFloor), path};
    FirstOpens dialogOpens;
    FirstOpens floorOpens;
    bool ran = folder.isValid() && writeFloor(floor, path);
    for (int pair = 0; ran && pair < kFreshProcessPairs; ++pair) {
        for (int turn = 0; ran && turn < 2; ++turn) {
            const bool dialog = (turn == 0) == (pair % 2 == 0);
            ran = firstOpenInChild(dialog ? dialogArguments : floorArguments, dialog ? dialogOpens : floorOpens);
        }
    }
    if (!ran) {
        std::printf("first open of a fresh process: a child process failed\n");
        return false;
    }
    std::printf("first open of a fresh process, median of %d alternated pairs\n", kFreshProcessPairs);
    const double dialogMs = median(dialogOpens.ms);
    const double dialogKiB = median(dialogOpens.kib);
    const double floorMs = median(floorOpens.ms);
    const double floorKiB = median(floorOpens.kib);
    std::printf("  %-28s %8.2f ms %8.0f KiB resident while shown\n", "dialog", dialogMs, dialogKiB);
    std::printf("  %-28s %8.2f ms %8.0f KiB resident while shown\n", "floor", floorMs, floorKiB);
    std::printf("  %-28s %8.2f    %8.2f\n", "dialog/floor", dialogMs / floorMs, dialogKiB / floorKiB);
    return true;
}

// The floor of a dialog as the host builds it; empty when the two differ in widgets.
FloorDescription describeDialog(int& widgets)
{
    ZkPreferencesDlg dialog(nullptr);
    QString error;
    const FloorDescription floor = FloorDescription::of(dialog, error);
    if (!error.isEmpty()) {
        std::printf("the floor cannot stand in for the dialog: %s\n", qPrintable(error));
        return floor;
    }
    widgets = widgetCount(dialog);
    for (const bool withStyleSheets : {false, true}) {
        const std::unique_ptr<QDialog> built(floor.build(withStyleSheets));
        if (widgetCount(*built) != widgets) {
            std::printf("the floor%s has %d widgets, the dialog %d\n", withStyleSheets ? " with the style sheets" : "",
                        widgetCount(*built), widgets);
            return FloorDescription();
        }
    }
    return floor;
}

bool printAgainstFloor()
{
    int widgets = 0;
    const FloorDescription floor = describeDialog(widgets);
    if (floor.isEmpty())
        return false;
    const bool fast = printWholeOpenAgainstFloor(floor, widgets);
    return printFirstOpenAgainstFloor(floor) && fast;
}

void printSearchAndDestroyTimes(int runs)
{
    const QString letter = letterWithMostHits();
    int letterHits = 0;
    int oneHitHits = 0;
    std::vector<double> construct, show, searchLetter, searchOneHit, destroy;
    for (int i = 0; i < runs; ++i) {
        const Run run = measureOnce(letter, letterHits, oneHitHits);
        construct.push_back(run.construct);
        show.push_back(run.show);
        searchLetter.push_back(run.searchLetter);
        searchOneHit.push_back(run.searchOneHit);
        destroy.push_back(run.destroy);
    }
    const QByteArray letterLabel = QStringLiteral("search \"%1\" (%2 hits)").arg(letter).arg(letterHits).toUtf8();
    const QByteArray oneHitLabel =
        QStringLiteral("search \"%1\" (%2 hits)").arg(QLatin1String(kOneHitText)).arg(oneHitHits).toUtf8();
    std::printf("preferences dialog, %d runs, median (first run) in ms\n", runs);
    print("construct", construct);
    print("first show", show);
    print(letterLabel.constData(), searchLetter);
    print(oneHitLabel.constData(), searchOneHit);
    print("destroy", destroy);
}

// Ten times the entries should take about ten times as long, well below 15. One round
// trip that the machine happens to slow down would decide the ratio: take the medians.
void printSupportPathRoundTrips()
{
    std::vector<double> small, large;
    for (int i = 0; i < kRoundTrips; ++i) {
        small.push_back(supportPathRoundTrip(1000));
        large.push_back(supportPathRoundTrip(10000));
    }
    std::printf("support path round trip, %d runs, median in ms\n  1000 entries %8.2f\n  10000 entries %8.2f\n"
                "  ratio %8.2f\n",
                kRoundTrips, median(small), median(large), median(large) / median(small));
}

} // namespace

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform says so at every show of a dialog or of the search list.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        g_standardHandler(type, context, message);
}

int main(int argc, char** argv)
{
    g_standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, kFirstDialog) == 0)
        return runFirstOpen(newDialog);
    if (std::strcmp(mode, kFirstFloor) == 0 && argc > 2)
        return runFirstFloor(QString::fromLocal8Bit(argv[2]));
    // The host keeps no call log there, as in the demo host: the log starts at reset().
    if (std::strcmp(mode, kCycles) == 0 || std::strcmp(mode, kCyclesWithoutThreadCache) == 0)
        return printMemory(std::strcmp(mode, kCyclesWithoutThreadCache) == 0) ? 0 : 1;
    const bool flat = printMemoryInChild(false);
    const bool flatWithoutCache = printMemoryInChild(true);
    zkhost::testing::reset();
    const bool fast = printAgainstFloor();
    printSearchAndDestroyTimes(argc > 1 ? std::max(1, std::atoi(argv[1])) : 20);
    printSupportPathRoundTrips();
    std::printf("goals: memory %s, memory without the thread cache %s, against the floor %s\n", flat ? "met" : "MISSED",
                flatWithoutCache ? "met" : "MISSED", fast ? "met" : "MISSED");
    return flat && flatWithoutCache && fast ? 0 : 1;
}
