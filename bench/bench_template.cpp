// The Application page's check of a layout template over large files: the resident memory
// it takes above the idle process at its peak, and its time, for a 32 MiB and a 250 MiB
// template (a paper space layout at the start, then model space lines to the end). Each
// check runs in a fresh process, so that one peak does not hide the next.
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_template
#include <ZkApplicationTab.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Given with a file, the benchmark checks that file once and prints its figures.
const char kOnce[] = "--once";

// The process's peak resident memory so far, in KiB.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// An R12 drawing: its one paper space line makes the layout usable; the model space lines
// after it only make the file long.
bool writeTemplate(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray head = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"
                            "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nLINE\n  8\n0\n 67\n1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n";
    const QByteArray tail = "  0\nENDSEC\n  0\nEOF\n";
    const QByteArray line = "  0\nLINE\n  8\n0\n 10\n12.5\n 20\n7.25\n 30\n0.0\n 11\n48.0\n 21\n96.5\n 31\n0.0\n";
    QByteArray block;
    while (block.size() < (1 << 20))
        block += line;
    bool written = file.write(head) == head.size();
    qint64 left = bytes - head.size() - tail.size();
    for (; written && left >= block.size(); left -= block.size())
        written = file.write(block) == block.size();
    for (; written && left >= line.size(); left -= line.size())
        written = file.write(line) == line.size();
    return written && file.write(tail) == tail.size();
}

int checkOnce(const QString& path)
{
    const qint64 idle = peakResidentKiB();
    QString file = path;
    QElapsedTimer timer;
    timer.start();
    const bool usable = ZkApplicationTab::IsLayoutInTemplate(file);
    const qint64 ns = timer.nsecsElapsed();
    std::printf("%lld %lld %d\n", static_cast<long long>(peakResidentKiB() - idle), static_cast<long long>(ns),
                usable ? 1 : 0);
    return 0;
}

bool measure(const QString& path, int mib)
{
    if (!writeTemplate(path, qint64(mib) << 20)) {
        std::printf("could not write a %d MiB template\n", mib);
        return false;
    }
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kOnce), path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::printf("%d MiB: the check did not finish\n", mib);
        return false;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    const double aboveIdleMiB = figures.value(0).toDouble() / 1024;
    const double ms = figures.value(1).toDouble() / 1e6;
    std::printf("%4d MiB template: peak resident %.1f MiB above idle, %.0f ms (%.2f ms per MiB), usable: %s\n", mib,
                aboveIdleMiB, ms, ms / mib, figures.value(2) == "1" ? "yes" : "no");
    return figures.value(2) == "1";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kOnce) == 0)
        return checkOnce(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.dwt"));
    bool ok = true;
    for (const int mib : {32, 250})
        ok = measure(path, mib) && ok;
    return ok ? 0 : 1;
}
