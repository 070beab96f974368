// Any bytes as the application's user defaults file: storing a language keeps every other
// key of a file that holds a JSON object, and keeps a file that does not beside the new one.
#include <ZkUserDefaults.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

const QString kLanguagesKey = QStringLiteral("AppleLanguages");

QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// What a reader of the file would find, as a JSON object; null when it holds none.
std::optional<QJsonObject> object(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A message for every kept file would flood the fuzzer's output.
    static const QtMessageHandler quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)quiet;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.json"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(input) == input.size());
    file.close();

    const QJsonArray chosen{QStringLiteral("de")};
    {
        ZkUserDefaults defaults(dir.path(), QStringLiteral("app"));
        defaults.setObject(chosen.toVariantList(), kLanguagesKey);
        require(defaults.synchronize());
    }
    const std::optional<QJsonObject> before = object(input);
    const std::optional<QJsonObject> after = object(contents(path));
    require(after.has_value());
    if (before) {
        QJsonObject expected = *before;
        expected.insert(kLanguagesKey, chosen);
        require(*after == expected);
        require(!QFile::exists(path + QStringLiteral(".broken")));
    } else {
        require(*after == QJsonObject{{kLanguagesKey, chosen}});
        require(contents(path + QStringLiteral(".broken")) == input);
    }
    return 0;
}
