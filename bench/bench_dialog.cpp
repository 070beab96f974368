// Times the preferences dialog against a floor of plain Qt widgets built to its likeness
// (bench_floor.h), interleaved in one process and as the first dialog of fresh processes,
// and counts its instructions against the floor's under callgrind; times a settings search
// and the support path round trip; and runs the dialog as a user does, a thousand times, to
// see that memory stays flat, once as the host runs and once more with glibc's per-thread
// cache of freed blocks off. Exits 1 when a goal is missed.
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_dialog [runs]
// One kind of open, counted per open under callgrind, and the floor's description for its
// first open in a fresh process (bench/README.md):
//   bench_dialog --opens dialog|floor|styled-floor [opens]
//   bench_dialog --describe FILE, then --first-floor FILE, --first-styled-floor FILE or --first-dialog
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
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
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

// The whole open against the floor with the style sheets; the bare floor's ratios are told
// for comparison only.
constexpr int kWarmUpRounds = 20;
constexpr int kRounds = 200;
constexpr double kWholeOpenGoal = 1.10;
constexpr double kInstructionGoal = 1.05;
constexpr double kDestroyGoal = 1.15;
constexpr int kFreshProcessRounds = 20;
constexpr double kFirstOpenGoal = 1.05;
constexpr double kFirstOpenMemoryGoal = 1.10;
// Under callgrind: opens not counted, then opens counted, in each child.
constexpr int kUncountedOpens = 5;
constexpr int kCountedOpens = 20;

// Arguments of the child processes: the cycles with and without the thread cache, one first
// open of the dialog or of a floor described in a file, and opens of one kind to count.
const char kCycles[] = "--cycles";
const char kCyclesWithoutThreadCache[] = "--cycles-without-thread-cache";
const char kFirstDialog[] = "--first-dialog";
const char kFirstFloor[] = "--first-floor";
const char kFirstStyledFloor[] = "--first-styled-floor";
const char kOpens[] = "--opens";
const char kDescribe[] = "--describe";

// The kinds of open, in the order of the benchmark's columns.
enum Kind { DialogKind, FloorKind, StyledFloorKind, KindCount };
const char* const kKindNames[] = {"dialog", "floor", "styled-floor"};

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

struct OpenMs {
    double whole;    // construction, first show until exposed, and destruction
    double destroy;
};

// In milliseconds; `whileShown` runs between show and destruction, outside the time.
OpenMs wholeOpenMs(const std::function<QDialog*()>& make, const std::function<void()>& whileShown = {})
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
    const qint64 destroyed = timer.nsecsElapsed();
    return {double(shown + destroyed) / 1e6, double(destroyed) / 1e6};
}

QDialog* newDialog() { return new ZkPreferencesDlg(nullptr); }

// The goal is against the floor with the style sheets; the bare floor's ratio is told only.
bool printRatios(const char* what, const double (&values)[KindCount], const char* unit, double goal)
{
    const double styled = values[DialogKind] / values[StyledFloorKind];
    std::printf("  %-28s dialog %8.2f, floor %8.2f, floor with the style sheets %8.2f %s\n", what,
                values[DialogKind], values[FloorKind], values[StyledFloorKind], unit);
    std::printf("  %-28s dialog/floor with the style sheets %5.3f (goal: at most %.2f) %s; dialog/floor %5.3f\n", "",
                styled, goal, styled <= goal ? "met" : "MISSED", values[DialogKind] / values[FloorKind]);
    return styled <= goal;
}

std::function<QDialog*()> maker(int kind, const FloorDescription& floor)
{
    if (kind == DialogKind)
        return newDialog;
    return [&floor, kind] { return floor.build(kind == StyledFloorKind); };
}

// The three opens of a round in turns, so that none always runs first.
bool printWholeOpenAgainstFloor(const FloorDescription& floor, int widgets)
{
    std::vector<double> whole[KindCount];
    std::vector<double> destroy[KindCount];
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        for (int turn = 0; turn < KindCount; ++turn) {
            const int kind = (round + turn) % KindCount;
            const OpenMs ms = wholeOpenMs(maker(kind, floor));
            if (round >= kWarmUpRounds) {
                whole[kind].push_back(ms.whole);
                destroy[kind].push_back(ms.destroy);
            }
        }
    }
    std::printf("whole open (construct, show until exposed, destroy), %d widgets each, median of %d interleaved "
                "rounds after %d\n",
                widgets, kRounds, kWarmUpRounds);
    double wholeMs[KindCount];
    double destroyMs[KindCount];
    for (int kind = 0; kind < KindCount; ++kind) {
        wholeMs[kind] = median(whole[kind]);
        destroyMs[kind] = median(destroy[kind]);
    }
    const bool fast = printRatios("whole open", wholeMs, "ms", kWholeOpenGoal);
    return printRatios("of it destruction", destroyMs, "ms", kDestroyGoal) && fast;
}

// Opens of one kind, only these counted when callgrind is told to collect within this function.
Q_NEVER_INLINE void countedOpens(const std::function<QDialog*()>& make, int opens)
{
    for (int i = 0; i < opens; ++i)
        wholeOpenMs(make);
}

// The floor is described from a dialog made and destroyed before the opens, as in the benchmark.
int runOpens(const char* kindName, int opens)
{
    int kind = 0;
    while (kind < KindCount && std::strcmp(kindName, kKindNames[kind]) != 0)
        ++kind;
    if (kind == KindCount)
        return 2;
    QString error;
    const FloorDescription floor = FloorDescription::of(*std::unique_ptr<QDialog>(newDialog()), error);
    if (!error.isEmpty())
        return 1;
    for (int i = 0; i < kUncountedOpens; ++i)
        wholeOpenMs(maker(kind, floor));
    countedOpens(maker(kind, floor), opens);
    return 0;
}

// One first open in a fresh process: its time in ms and the process's resident memory in
// KiB while it is shown, on one line of its output.
int runFirstOpen(const std::function<QDialog*()>& make)
{
    long resident = 0;
    const double ms = wholeOpenMs(make, [&resident] { resident = residentKiB(); }).whole;
    std::printf("%.3f %ld\n", ms, resident);
    return 0;
}

// The description holds where each picture is read from, not the picture: the floor reads its
// pictures in its first build, as the dialog does.
int runFirstFloor(const QString& path, bool withStyleSheets)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QDataStream in(&file);
    FloorDescription floor;
    in >> floor;
    return runFirstOpen([&floor, withStyleSheets] { return floor.build(withStyleSheets); });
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

// Rounds of fresh processes, one of each kind, which starts a round going round; the floor's
// process reads its description from a file, so that no dialog is built in it.
bool printFirstOpenAgainstFloor(const FloorDescription& floor)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor"));
    const QStringList arguments[KindCount] = {{QString::fromLatin1(kFirstDialog)},
                                              {QString::fromLatin1(kFirstFloor), path},
                                              {QString::fromLatin1(kFirstStyledFloor), path}};
    FirstOpens opens[KindCount];
    bool ran = folder.isValid() && writeFloor(floor, path);
    for (int round = 0; ran && round < kFreshProcessRounds; ++round)
        for (int turn = 0; ran && turn < KindCount; ++turn)
            ran = firstOpenInChild(arguments[(round + turn) % KindCount], opens[(round + turn) % KindCount]);
    if (!ran) {
        std::printf("first open of a fresh process: a child process failed\n");
        return false;
    }
    std::printf("first open of a fresh process, median of %d rounds of one process of each kind\n",
                kFreshProcessRounds);
    double ms[KindCount];
    double mib[KindCount];
    for (int kind = 0; kind < KindCount; ++kind) {
        ms[kind] = median(opens[kind].ms);
        mib[kind] = median(opens[kind].kib) / 1024;
    }
    const bool fast = printRatios("time", ms, "ms", kFirstOpenGoal);
    return printRatios("resident memory while shown", mib, "MiB", kFirstOpenMemoryGoal) && fast;
}

// The instructions that one kind of open runs, over `opens` opens counted by callgrind in a
// child process; 0 when the child failed.
class CallgrindChild {
public:
    CallgrindChild(const QString& valgrind, const QString& outFile, int kind, int opens);
    double instructionsPerOpen();

private:
    QProcess m_process;
    QString m_outFile;
    int m_opens;
};

CallgrindChild::CallgrindChild(const QString& valgrind, const QString& outFile, int kind, int opens)
    : m_outFile(outFile), m_opens(opens)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
                               QStringLiteral("--toggle-collect=*countedOpens*"),
                               QStringLiteral("--callgrind-out-file=") + outFile, QStringLiteral("-q"),
                               QCoreApplication::applicationFilePath(), QString::fromLatin1(kOpens),
                               QString::fromLatin1(kKindNames[kind]), QString::number(opens)});
}

double CallgrindChild::instructionsPerOpen()
{
    m_process.waitForFinished(-1);
    QFile out(m_outFile);
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0
        || !out.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch total =
        QRegularExpression(QStringLiteral("^totals: (\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(out.readAll()));
    return total.hasMatch() ? total.captured(1).toDouble() / m_opens : 0;
}

// The three kinds counted side by side, in processes of their own; a count of instructions
// does not depend on the machine's load.
bool printInstructionsAgainstFloor()
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("instructions per whole open: valgrind not found, goal (at most %.2f) NOT CHECKED\n",
                    kInstructionGoal);
        return false;
    }
    QTemporaryDir folder;
    std::vector<std::unique_ptr<CallgrindChild>> children;
    for (int kind = 0; kind < KindCount; ++kind)
        children.push_back(std::make_unique<CallgrindChild>(
            valgrind, folder.filePath(QString::fromLatin1(kKindNames[kind])), kind, kCountedOpens));
    double millions[KindCount];
    bool counted = true;
    for (int kind = 0; kind < KindCount; ++kind) {
        millions[kind] = children[size_t(kind)]->instructionsPerOpen() / 1e6;
        counted = counted && millions[kind] > 0;
    }
    if (!counted) {
        std::printf("instructions per whole open: a callgrind child failed\n");
        return false;
    }
    std::printf("instructions per whole open (callgrind), %d opens after %d in a process of each kind\n",
                kCountedOpens, kUncountedOpens);
    return printRatios("instructions", millions, "M", kInstructionGoal);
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

// For a first open of the floor outside the benchmark, under callgrind for example.
int writeDescription(const QString& path)
{
    int widgets = 0;
    const FloorDescription floor = describeDialog(widgets);
    return !floor.isEmpty() && writeFloor(floor, path) ? 0 : 1;
}

bool printAgainstFloor()
{
    int widgets = 0;
    const FloorDescription floor = describeDialog(widgets);
    if (floor.isEmpty())
        return false;
    const bool fast = printWholeOpenAgainstFloor(floor, widgets);
    const bool firstFast = printFirstOpenAgainstFloor(floor);
    return printInstructionsAgainstFloor() && firstFast && fast;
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

// The offscreen platform's own screen, 800 by 800, is narrower than the dialog, which would then
// scroll while the floor, a copy of its sizes, does not. The child processes inherit the screen.
void useScreenOfTheUsualSize()
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZK_OFFSCREEN_SCREEN);
}

int main(int argc, char** argv)
{
    useScreenOfTheUsualSize();
    g_standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, kFirstDialog) == 0)
        return runFirstOpen(newDialog);
    if ((std::strcmp(mode, kFirstFloor) == 0 || std::strcmp(mode, kFirstStyledFloor) == 0) && argc > 2)
        return runFirstFloor(QString::fromLocal8Bit(argv[2]), std::strcmp(mode, kFirstStyledFloor) == 0);
    if (std::strcmp(mode, kDescribe) == 0 && argc > 2)
        return writeDescription(QString::fromLocal8Bit(argv[2]));
    if (std::strcmp(mode, kOpens) == 0 && argc > 2)
        return runOpens(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : kCountedOpens);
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
