// Times loading the preferences module as the host loads it (dlopen with RTLD_NOW, the
// lookup of zkrxEntryPoint, the load message) against an empty module linked to QtWidgets
// loaded the same way: interleaved in one process, and in fresh processes taking turns.
// The ratios are printed; there is no goal. Exits 1 when a module cannot be loaded.
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_load [rounds]
#include <zkrx.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 10;
constexpr int kFreshPairs = 20;
// Given with a module file, the benchmark loads that module once and prints the time.
const char kOnce[] = "--once";

using EntryPoint = int (*)(int, void*);

struct Timing {
    double load = -1;  // milliseconds; negative when the module did not load
    double unload = -1;
};

QByteArray moduleFile(const char* name)
{
    return QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/")
                             + QLatin1String(name));
}

const QByteArray& realModule()
{
    static const QByteArray file = moduleFile("ZkPreferencesUi.crx");
    return file;
}

const QByteArray& emptyModule()
{
    static const QByteArray file = moduleFile("bench_load_empty.crx");
    return file;
}

double elapsedMs(QElapsedTimer& timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

// A load that leaves the file mapped after dlclose would make every later round cheap.
Timing loadAndUnload(const QByteArray& file)
{
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    void* handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = handle ? reinterpret_cast<EntryPoint>(dlsym(handle, "zkrxEntryPoint")) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "bench_load: %s: %s\n", file.constData(), dlerror());
        return timing;
    }
    entry(ZkRx::kInitAppMsg, handle);
    timing.load = elapsedMs(timer);
    entry(ZkRx::kUnloadAppMsg, handle);
    dlclose(handle);
    timing.unload = elapsedMs(timer);
    if (void* still = dlopen(file.constData(), RTLD_NOW | RTLD_NOLOAD)) {
        std::fprintf(stderr, "bench_load: %s stays loaded after dlclose\n", file.constData());
        dlclose(still);
        timing.load = -1;
    }
    return timing;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Loads of the two modules take turns, so that the machine's changing load falls on both.
// False when one of them cannot be loaded.
bool printInterleaved(int rounds)
{
    for (int i = 0; i < kWarmUpRounds; ++i) {
        loadAndUnload(realModule());
        loadAndUnload(emptyModule());
    }
    std::vector<double> moduleLoad, moduleUnload, emptyLoad, emptyUnload;
    for (int i = 0; i < rounds; ++i) {
        const Timing module = loadAndUnload(realModule());
        const Timing empty = loadAndUnload(emptyModule());
        if (module.load < 0 || empty.load < 0)
            return false;
        moduleLoad.push_back(module.load);
        moduleUnload.push_back(module.unload);
        emptyLoad.push_back(empty.load);
        emptyUnload.push_back(empty.unload);
    }
    std::printf("module load, %d interleaved rounds, median in ms\n", rounds);
    std::printf("  %-28s %8.3f (unload %.3f)\n", "ZkPreferencesUi.crx", median(moduleLoad), median(moduleUnload));
    std::printf("  %-28s %8.3f (unload %.3f)\n", "empty QtWidgets module", median(emptyLoad), median(emptyUnload));
    std::printf("  ratio %8.2f\n", median(moduleLoad) / median(emptyLoad));
    return true;
}

// The time one child process printed for its single load, or a negative number.
double freshLoad(const QByteArray& file)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kOnce), QFile::decodeName(file)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fputs(child.readAllStandardError().constData(), stderr);
        return -1;
    }
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

void printFresh()
{
    std::vector<double> moduleLoad, emptyLoad;
    for (int i = 0; i < kFreshPairs; ++i) {
        moduleLoad.push_back(freshLoad(realModule()));
        emptyLoad.push_back(freshLoad(emptyModule()));
    }
    if (*std::min_element(moduleLoad.begin(), moduleLoad.end()) < 0
        || *std::min_element(emptyLoad.begin(), emptyLoad.end()) < 0) {
        std::printf("first load in a fresh process: a child failed\n");
        return;
    }
    std::printf("first load in a fresh process, %d pairs of child processes taking turns, median in ms\n",
                kFreshPairs);
    std::printf("  %-28s %8.3f\n", "ZkPreferencesUi.crx", median(moduleLoad));
    std::printf("  %-28s %8.3f\n", "empty QtWidgets module", median(emptyLoad));
    std::printf("  ratio %8.2f\n", median(moduleLoad) / median(emptyLoad));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kOnce) == 0) {
        const Timing timing = loadAndUnload(QByteArray(argv[2]));
        std::printf("%.4f\n", timing.load);
        return timing.load < 0 ? 1 : 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    if (!printInterleaved(rounds))
        return 1;
    printFresh();
    return 0;
}
