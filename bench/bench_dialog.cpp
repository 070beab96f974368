// Times building, first showing and destroying the preferences dialog, and one settings
// search over the whole dialog (visiting every widget and filling the list); then runs the
// dialog as a user does, again and again, and reports whether resident memory stays flat,
// once as the host runs and once more with glibc's per-thread cache of freed blocks off.
//   QT_QPA_PLATFORM=offscreen build/bench/bin/bench_dialog [runs]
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
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

// The text with a single hit; the one-letter text is the letter with the most hits.
const char kOneHitText[] = "polar tracking";
constexpr int kPages = 6;
constexpr int kWarmUpCycles = 10;
constexpr int kCycles = 200;
constexpr long kFlatKiB = 100;
constexpr int kRoundTrips = 5;
// Given as the only argument, the benchmark runs the cycles and nothing else.
const char kCyclesOnly[] = "--cycles-only";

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

// Free heap pages go back to the system first: otherwise pages the allocator keeps from
// earlier, larger peaks hide growth, and its warm-up looks like growth. The first call
// itself adds 64 KiB (pages of the C library's file and scanning code, first run here), so
// a reading before cycle 1 keeps that out of the later figures.
long residentKiB()
{
    malloc_trim(0);
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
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

// The host keeps no call log here, as in the demo host; a listener counts the writes.
bool printMemory(const char* condition)
{
    int writes = 0;
    int changes = 0;
    zkhost::setCallListener([&writes](const QString& call) {
        if (call.startsWith(QLatin1String("zkedSetVar(")))
            ++writes;
    });
    const long beforeFirst = residentKiB();
    long afterWarmUp = 0;
    long halfway = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        changes += runCycle(cycle) ? 1 : 0;
        if (cycle == kWarmUpCycles)
            afterWarmUp = residentKiB();
        if (cycle == kCycles / 2)
            halfway = residentKiB();
    }
    const long atEnd = residentKiB();
    zkhost::setCallListener(nullptr);
    const long growth = atEnd - afterWarmUp;
    std::printf("open/change/OK-or-Cancel%s, %d cycles (%d with a change, %d variables written)\n", condition,
                kCycles, changes, writes);
    std::printf("  resident before cycle 1   %8ld KiB\n", beforeFirst);
    std::printf("  resident after cycle %3d  %8ld KiB\n", kWarmUpCycles, afterWarmUp);
    std::printf("  resident after cycle %3d  %8ld KiB\n", kCycles / 2, halfway);
    std::printf("  resident after cycle %3d  %8ld KiB\n", kCycles, atEnd);
    std::printf("  difference %3d to %3d     %+8ld KiB (flat: within %ld KiB)\n", kWarmUpCycles, kCycles, growth,
                kFlatKiB);
    return growth <= kFlatKiB;
}

// glibc keeps up to seven freed blocks of each small size per thread (about 235 KiB in
// all) and fills that cache over the first few dozen cycles; those blocks count as in use,
// so no trim returns their pages. The same cycles without the cache tell that filling
// apart from memory the dialog keeps.
void printMemoryWithoutThreadCache()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString tunables = environment.value(QStringLiteral("GLIBC_TUNABLES"));
    environment.insert(QStringLiteral("GLIBC_TUNABLES"),
                       (tunables.isEmpty() ? tunables : tunables + QLatin1Char(':'))
                           + QLatin1String("glibc.malloc.tcache_count=0"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    std::fflush(stdout);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kCyclesOnly)});
    child.waitForFinished(-1);
}

} // namespace

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform says this at every show of a dialog.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")))
        g_standardHandler(type, context, message);
}

int main(int argc, char** argv)
{
    g_standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    // First, while the host keeps no call log, as in the demo host: the log starts at reset().
    if (argc > 1 && std::strcmp(argv[1], kCyclesOnly) == 0)
        return printMemory(" (allocator's thread cache off)") ? 0 : 1;
    const bool flat = printMemory("");
    printMemoryWithoutThreadCache();
    zkhost::testing::reset();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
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
    // Ten times the entries should take about ten times as long, well below 15. One round
    // trip that the machine happens to slow down would decide the ratio: take the medians.
    std::vector<double> small, large;
    for (int i = 0; i < kRoundTrips; ++i) {
        small.push_back(supportPathRoundTrip(1000));
        large.push_back(supportPathRoundTrip(10000));
    }
    std::printf("support path round trip, %d runs, median in ms\n  1000 entries %8.2f\n  10000 entries %8.2f\n"
                "  ratio %8.2f\n",
                kRoundTrips, median(small), median(large), median(large) / median(small));
    return flat ? 0 : 1;
}
