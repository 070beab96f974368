// Times building, first showing and destroying the preferences dialog.
//   QT_QPA_PLATFORM=offscreen build/bench/bin/bench_dialog [runs]
#include <ZkPreferencesDlg.h>
#include <zkhosttesting.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zkhost::testing::reset();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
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
    return 0;
}
