// Times building, first showing and destroying the preferences dialog, then runs the
// dialog as a user does, again and again, and reports whether resident memory stays flat.
//   QT_QPA_PLATFORM=offscreen build/bench/bin/bench_dialog [runs]
#include <ZkPreferencesDlg.h>
#include <zkhost.h>

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPages = 6;
constexpr int kWarmUpCycles = 10;
constexpr int kCycles = 200;
constexpr long kFlatKiB = 100;

struct Run {
    double construct, show, destroy;  // milliseconds
};

double elapsedMs(QElapsedTimer& timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

Run measureOnce()
{
    QElapsedTimer timer;
    timer.start();
    auto* dialog = new ZkPreferencesDlg(nullptr);
    Run run{elapsedMs(timer), 0, 0};
    dialog->show();
    QApplication::processEvents();
    run.show = elapsedMs(timer);
    delete dialog;
    run.destroy = elapsedMs(timer);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printTimings(int runs)
{
    std::vector<double> construct, show, destroy;
    for (int i = 0; i < runs; ++i) {
        const Run run = measureOnce();
        construct.push_back(run.construct);
        show.push_back(run.show);
        destroy.push_back(run.destroy);
    }
    std::printf("preferences dialog, %d runs, median (first run) in ms\n", runs);
    std::printf("  construct  %8.2f (%8.2f)\n", median(construct), construct.front());
    std::printf("  first show %8.2f (%8.2f)\n", median(show), show.front());
    std::printf("  destroy    %8.2f (%8.2f)\n", median(destroy), destroy.front());
}

// Free heap pages go back to the system first: otherwise pages the allocator keeps from
// earlier, larger peaks hide growth, and its warm-up looks like growth.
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
bool printMemory()
{
    int writes = 0;
    int changes = 0;
    zkhost::setCallListener([&writes](const QString& call) {
        if (call.startsWith(QLatin1String("zkedSetVar(")))
            ++writes;
    });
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
    std::printf("open/change/OK-or-Cancel, %d cycles (%d with a change, %d variables written)\n", kCycles, changes,
                writes);
    std::printf("  resident after cycle %3d  %8ld KiB\n", kWarmUpCycles, afterWarmUp);
    std::printf("  resident after cycle %3d  %8ld KiB\n", kCycles / 2, halfway);
    std::printf("  resident after cycle %3d  %8ld KiB\n", kCycles, atEnd);
    std::printf("  difference %3d to %3d     %+8ld KiB (flat: within %ld KiB)\n", kWarmUpCycles, kCycles, growth,
                kFlatKiB);
    return growth <= kFlatKiB;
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
    printTimings(argc > 1 ? std::max(1, std::atoi(argv[1])) : 20);
    return printMemory() ? 0 : 1;
}
