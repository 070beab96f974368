// Times building, first showing and destroying the preferences dialog.
//   QT_QPA_PLATFORM=offscreen build/bench/bin/bench_dialog [runs]
#include <ZkApplicationTab.h>
#include <ZkPreferencesDlg.h>
#include <zked.h>
#include <zkprefs.h>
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
    // Ten times the entries should take about ten times as long, well below 15.
    const double small = supportPathRoundTrip(1000);
    const double large = supportPathRoundTrip(10000);
    std::printf("support path round trip, ms\n  1000 entries %8.2f\n  10000 entries %8.2f\n  ratio %8.2f\n",
                small, large, large / small);
    return 0;
}
