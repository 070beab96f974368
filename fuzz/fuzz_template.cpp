// Any bytes as a drawing template for the host's reader: the layouts it finds are the same
// with LF and with CR LF line ends, with and without a byte order mark or a leading comment;
// it reads exactly the file, and the same bytes in a file one byte larger than the limit
// are refused without reading any of them. The reader of layouts only finds what the whole
// reader finds in them, reading no more than the file.
#include <zkdbdatabase.h>
#include <zkhosttesting.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Answer {
    Zk::ErrorStatus status;
    QStringList layouts;
    bool operator==(const Answer& other) const { return status == other.status && layouts == other.layouts; }
};

void require(bool holds)
{
    if (!holds)
        std::abort();
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
}

Answer read(const QString& path)
{
    const std::unique_ptr<ZkDbDatabase> layoutsOnly(new ZkDbDatabase(false, true));
    const bool layoutsRead = layoutsOnly->readLayouts(path.toStdWString().c_str()) == Zk::eOk;
    require(zkhost::testing::drawingBytesRead() <= QFileInfo(path).size());
    const std::unique_ptr<ZkDbDatabase> drawing(new ZkDbDatabase(false, true));
    Answer answer{drawing->readDwgFile(path.toStdWString().c_str(), 4, true, L""), {}};
    require(layoutsRead == (answer.status == Zk::eOk));
    if (answer.status == Zk::eOk) {
        answer.layouts = zkhost::testing::layoutsOf(*drawing);
        require(zkhost::testing::layoutContentsOf(*layoutsOnly) == zkhost::testing::layoutContentsOf(*drawing));
    }
    return answer;
}

Answer readAs(const QString& path, const QByteArray& content)
{
    write(path, content);
    const Answer answer = read(path);
    require(zkhost::testing::drawingBytesRead() == content.size());
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("template.dwt"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    const Answer answer = readAs(path, input);
    require(readAs(path, QByteArray(input).replace("\n", "\r\n")) == answer);
    // A second mark or a comment before the mark is no longer a leading mark.
    if (!input.startsWith("\xEF\xBB\xBF")) {
        require(readAs(path, "\xEF\xBB\xBF" + input) == answer);
        require(readAs(path, "999\nwritten by another program\n" + input) == answer);
    }

    write(path, input);
    require(QFile::resize(path, ZkDbDatabase::kMaxFileSize + 1));
    require(read(path).status != Zk::eOk && zkhost::testing::drawingBytesRead() == 0);
    return 0;
}
