// Any bytes as a host state file: loading never crashes, and a state that loads saves
// to a file that loads back to the same state.
#include <zkhost.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray saved(const QString& path)
{
    QString error;
    if (!zkhost::saveState(path, &error))
        std::abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.json"));
    const QString output = dir.filePath(QStringLiteral("output.json"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    QString error;
    if (!zkhost::loadState(input, &error))
        return 0;
    const QByteArray first = saved(output);
    if (!zkhost::loadState(output, &error) || saved(output) != first)
        std::abort();
    return 0;
}
