// Drawing templates: the layouts the host's reader finds in files of every release and of
// other writers, what it refuses to read, and what the Application page says about them.
#include "zkdialogdriver.h"
#include "zktestutil.h"

#include <ZkOpenPanel.h>
#include <zkdbdatabase.h>
#include <zkhosttesting.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace zktest;

namespace {

constexpr int kApplicationRow = 4;
// The tree is searched for this exact text, so it has to match the page's heading letter for
// letter.
const char* const kLayoutTemplateHeading = "Default Template for Layout Creation and Page Setups Overrides";
const char* const kNoLayoutsText =
    "The selected file does not contain any initialized layouts. Please select a different file.";

// How the ezdxf fixtures are changed into files as other programs write them.
enum Change {
    // Each value is a bit of its own, so a test row can join several with | and changed() tests
    // them one by one.
    Comments = 0x1,       // a 999 comment first and another before the end of file
    ByteOrderMark = 0x2,  // UTF-8's, before the first group
    CrLf = 0x4,           // CR LF line ends
    NoOwners = 0x8,       // entities without the optional 330 group naming their block
};

// A fixture that cannot be found or opened gives an empty array, not an error.
QByteArray fixtureContent(const QString& name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works on LF line ends only. The search for ENDSEC starts at the ENTITIES marker, so it finds the
// end of that section, and 330 groups in the other sections stay as they are.
QByteArray withoutEntityOwners(const QByteArray& content)
{
    const qsizetype begin = content.indexOf("\nENTITIES\n");
    const qsizetype end = content.indexOf("\nENDSEC\n", begin);
    QString entities = QString::fromUtf8(content.mid(begin, end - begin));
    // The lookahead leaves the last line feed in place, because the next group's match starts with
    // it. "\n330\n1F\n100\nAcDbEntity" becomes "\n100\nAcDbEntity", and two 330 groups in a row
    // are both removed.
    static const QRegularExpression owner(QStringLiteral("\n330\n[^\n]*(?=\n)"));
    entities.remove(owner);
    return content.left(begin) + entities.toUtf8() + content.mid(end);
}

// The order of the steps matters. Owners go first, while the line ends are still the LF that the
// search expects. Comments come before the line ends are changed, so they get CR LF too. The byte
// order mark comes last, so it stands ahead of the leading comment.
QByteArray changed(QByteArray content, int changes)
{
    if (changes & NoOwners)
        content = withoutEntityOwners(content);
    if (changes & Comments) {
        // The text goes in front of the closing "  0" and EOF pair. Inserted between the two
        // lines, it would split a group code from its value.
        content.insert(content.lastIndexOf("  0\nEOF"), "999\nwritten by another program\n");
        content.prepend("999\nwritten by another program\n");
    }
    if (changes & CrLf)
        content.replace("\n", "\r\n");
    if (changes & ByteOrderMark)
        content.prepend("\xEF\xBB\xBF");
    return content;
}

// Returns an empty string when the file cannot be opened or is written short, which callers check
// with QVERIFY. The file is closed on return, so a reader sees all of the content.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// A fixture's file name is the kind, this suffix and .dwt: layout_line with _r2018 gives
// layout_line_r2018.dwt.
struct Release {
    const char* name;
    const char* suffix;  // of the fixture's file name
};
const Release kReleases[] = {{"R12", "_r12"},     {"R2000", "_r2000"}, {"R2004", "_r2004"}, {"R2007", "_r2007"},
                             {"R2010", ""},       {"R2013", "_r2013"}, {"R2018", "_r2018"}};

// Only a layout that holds more than its viewport makes a template usable.
struct Kind {
    const char* fixture;
    // One entry per layout: its name, a colon and the kinds of entity in it. The list is compared
    // whole, so the order counts as well.
    QStringList layouts;
    // Entities in Model do not count: model_only has a LINE there and is still not usable.
    bool usable;
};
const Kind kKinds[] = {
    {"layout_line", {"Layout1: VIEWPORT LINE", "Model:"}, true},
    {"layout_viewport_only", {"Layout1: VIEWPORT", "Model:"}, false},
    {"model_only", {"Layout1:", "Model: LINE"}, false},
};

// Files that are no drawing to read, and one link that leads to a drawing.
enum Special { Fifo, DeviceThroughLink, Folder, OverTheLimit, LinkToADrawing };

// Shared by the reader's test and the page's test, so both face the same cases. The enum travels
// as an int and is cast back with Special(special).
void addSpecialRows()
{
    QTest::addColumn<int>("special");
    QTest::newRow("FIFO") << int(Fifo);
    QTest::newRow("/dev/zero through a link") << int(DeviceThroughLink);
    QTest::newRow("folder") << int(Folder);
    QTest::newRow("one byte over 256 MiB") << int(OverTheLimit);
    QTest::newRow("link to a drawing") << int(LinkToADrawing);
}

// Every case puts its object at the same path, so only what stands there differs, not the name or
// extension. An empty result means it could not be made.
QString makeSpecial(const QTemporaryDir& dir, Special special)
{
    const QString path = dir.filePath(QStringLiteral("template.dwt"));
    switch (special) {
    case Fifo:
        // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the
        // test.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    case DeviceThroughLink:
        // The device never reaches an end of file. The link itself has an ordinary name, so the
        // refusal has to depend on what it leads to.
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    case Folder:
        return QDir(dir.path()).mkdir(QStringLiteral("template.dwt")) ? path : QString();
    case OverTheLimit: {
        // A usable template, made sparse up to one byte past the limit.
        QFile file(writeFile(dir, QStringLiteral("template.dwt"), fixtureContent(QStringLiteral("layout_line.dwt"))));
        // Growing the file by resize writes no data, so the case costs little time or disk space.
        // With the limit at 256 MiB the size becomes 268435457 bytes.
        return file.resize(ZkDbDatabase::kMaxFileSize + 1) ? path : QString();
    }
    case LinkToADrawing:
        return QFile::link(QFINDTESTDATA("fixtures/layout_line.dwt"), path) ? path : QString();
    }
    // Reached only for a number that is no Special, and reported like any other failure.
    return QString();
}

// The Application page with the layout template's value.
class Page {
public:
    Page() : driver(kApplicationRow)
    {
        tree = driver.page()->findChild<QTreeWidget*>();
        // Without MatchRecursive only top-level items would be searched. The template's value is
        // the first child of the heading found.
        const auto found = tree->findItems(QLatin1String(kLayoutTemplateHeading), Qt::MatchExactly | Qt::MatchRecursive);
        value = found.value(0)->child(0);
    }
    // As the user does it: a double-click on the value, which opens the file browser.
    void chooseTemplate(const QString& path)
    {
        // Two answers are prepared: the first picks the path, the second cancels. A page that
        // refuses the file opens the panel again, and the cancel ends that second round.
        zkplatform::testing::answerOpenPanel(true, path);
        zkplatform::testing::answerOpenPanel(false);
        // An item under a collapsed parent has no visible rectangle, so expanding and scrolling
        // must come before visualItemRect.
        value->parent()->setExpanded(true);
        tree->scrollToItem(value);
        const QPoint at = tree->visualItemRect(value).center();
        // The events go to the viewport, since item rectangles are in its coordinates and item
        // views take mouse input there.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    // Declared first, so it is built before the constructor's body looks for the tree. The two
    // pointers below point into its page and own nothing.
    DialogDriver driver;
    QTreeWidget* tree;
    QTreeWidgetItem* value;
};

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row. State is kept outside the test object, such as the
    // count of bytes read, the read callback and the panel answer left over when a file is
    // accepted at once.
    void init()
    {
        zkhost::testing::reset();
        zkplatform::testing::resetOpenPanels();
    }

    void readerFindsTheLayoutsOfEveryRelease_data();
    void readerFindsTheLayoutsOfEveryRelease();
    void layoutsOfALargeTemplateAreReadUpToTheAnswer_data();
    void layoutsOfALargeTemplateAreReadUpToTheAnswer();
    void pageShowsItIsBusyWhileTheHostReads_data();
    void pageShowsItIsBusyWhileTheHostReads();
    void pageChecksTemplatesOfOtherWriters_data();
    void pageChecksTemplatesOfOtherWriters();
    void readerRefusesUnreadWhatIsNoRegularFileOrTooLarge_data();
    void readerRefusesUnreadWhatIsNoRegularFileOrTooLarge();
    void pageNamesWhyAFileCannotBeATemplate_data();
    void pageNamesWhyAFileCannotBeATemplate();
};

// Three kinds, seven releases and six forms make 126 rows. The expected layouts depend on the kind
// alone: neither release nor form may change the answer.
void TestDrawing::readerFindsTheLayoutsOfEveryRelease_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QStringList>("layouts");
    const std::pair<const char*, int> forms[] = {
        {"as written", 0},
        {"with comments", Comments},
        {"with a byte order mark", ByteOrderMark},
        {"with CR LF", CrLf},
        {"without owners", NoOwners},
        {"with all of these", Comments | ByteOrderMark | CrLf | NoOwners},
    };
    for (const Kind& kind : kKinds)
        for (const Release& release : kReleases)
            for (const auto& [form, changes] : forms)
                QTest::addRow("%s %s %s", kind.fixture, release.name, form)
                    << QString::fromLatin1(kind.fixture) + QLatin1String(release.suffix) + QLatin1String(".dwt")
                    << changes << kind.layouts;
}

void TestDrawing::readerFindsTheLayoutsOfEveryRelease()
{
    QFETCH(QString, fixture);
    QFETCH(int, changes);
    QFETCH(QStringList, layouts);
    QTemporaryDir dir;
    const QByteArray content = changed(fixtureContent(fixture), changes);
    QVERIFY(!content.isEmpty());
    const QString path = writeFile(dir, fixture, content);
    QVERIFY(!path.isEmpty());
    const std::unique_ptr<ZkDbDatabase> drawing(new ZkDbDatabase(false, true));
    QCOMPARE(drawing->readDwgFile(path.toStdWString().c_str(), 4, true, L""), Zk::eOk);
    // The full reader is checked against the table, and the layouts-only reader below against the
    // full one, so an error in either shows up.
    QCOMPARE(zkhost::testing::layoutsOf(*drawing), layouts);
    const std::unique_ptr<ZkDbDatabase> layoutsOnly(new ZkDbDatabase(false, true));
    QCOMPARE(layoutsOnly->readLayouts(path.toStdWString().c_str()), Zk::eOk);
    QCOMPARE(zkhost::testing::layoutContentsOf(*layoutsOnly), zkhost::testing::layoutContentsOf(*drawing));
}

void TestDrawing::layoutsOfALargeTemplateAreReadUpToTheAnswer_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("where");  // what the large part follows
    QTest::addColumn<QByteArray>("part");   // repeated to the size
    QTest::addColumn<bool>("toTheEnd");     // whether the layouts are read to the file's end
    // One complete LINE entity of 108 bytes that ends in a line feed, so copies can be joined and
    // still form valid groups.
    const QByteArray line = "  0\nLINE\n  5\n1F\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                            " 10\n12.5\n 20\n7.5\n 30\n0.0\n 11\n48.0\n 21\n96.0\n 31\n0.0\n";
    for (const Kind& kind : kKinds)
        QTest::addRow("%s with many lines", kind.fixture)
            << QString::fromLatin1(kind.fixture) + QLatin1String("_r2018.dwt") << QByteArray("\nENTITIES\n") << line
            << true;
    // The tail is no valid group data. The reader should stop at EOF and leave it unread.
    QTest::newRow("anything after the end") << QStringLiteral("layout_line_r2018.dwt") << QByteArray("\nEOF\n")
                                            << QByteArray("not a drawing\n") << false;
    // Here the text stands where a group code is due, so reading should end near the start of the
    // file.
    QTest::newRow("no drawing from the start") << QStringLiteral("layout_line_r2018.dwt")
                                               << QByteArray("\nHEADER\n") << QByteArray("no code\n") << false;
}

// The host's reader of layouts only answers as the reader of the whole drawing does, and
// reads no further than it must.
void TestDrawing::layoutsOfALargeTemplateAreReadUpToTheAnswer()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, where);
    QFETCH(QByteArray, part);
    QFETCH(bool, toTheEnd);
    constexpr qsizetype kSize = 16 << 20;
    QByteArray content = fixtureContent(fixture);
    const qsizetype at = content.indexOf(where);
    // The markers begin with a line feed, so a real match lies past position 0, and a missing
    // marker gives -1.
    QVERIFY(at > 0);
    QByteArray large;
    // The loop can overshoot by less than one part, which the extra room covers. For the LINE
    // part, 155345 copies make 16777260 bytes, just over the 16777216 wanted.
    large.reserve(kSize + part.size());
    while (large.size() < kSize)
        large += part;
    content.insert(at + where.size(), large);
    QTemporaryDir dir;
    const std::wstring path = writeFile(dir, fixture, content).toStdWString();
    QVERIFY(!path.empty());

    const std::unique_ptr<ZkDbDatabase> drawing(new ZkDbDatabase(false, true));
    const Zk::ErrorStatus whole = drawing->readDwgFile(path.c_str(), 4, true, L"");
    const QStringList contents = zkhost::testing::layoutContentsOf(*drawing);
    const std::unique_ptr<ZkDbDatabase> layoutsOnly(new ZkDbDatabase(false, true));
    // Only success or failure has to agree, not the exact status, so the rows with a broken file
    // need no expected code.
    QCOMPARE(layoutsOnly->readLayouts(path.c_str()) == Zk::eOk, whole == Zk::eOk);
    QCOMPARE(zkhost::testing::layoutContentsOf(*layoutsOnly), contents);
    // The count expected is that of readLayouts alone, not a sum with the full read before it.
    // Half the size, over 8 MiB, leaves ample room for buffered reading ahead while still showing
    // an early stop.
    if (toTheEnd)
        QCOMPARE(zkhost::testing::drawingBytesRead(), content.size());
    else
        QVERIFY2(zkhost::testing::drawingBytesRead() < content.size() / 2,
                 qPrintable(QString::number(zkhost::testing::drawingBytesRead())));
}

void TestDrawing::pageShowsItIsBusyWhileTheHostReads_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("the read answers") << false;
    QTest::newRow("the read throws") << true;
}

void TestDrawing::pageShowsItIsBusyWhileTheHostReads()
{
    QFETCH(bool, throws);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("template.dwt"), fixtureContent(QStringLiteral("layout_line.dwt")));
    QVERIFY(!path.isEmpty());
    QList<int> cursors;  // the override cursor's shape at each read, -1 for none
    // The callback runs during the read, the only time the busy cursor can be seen. It holds
    // cursors by reference, so the list must outlive the reads.
    zkhost::testing::onDrawingRead([&cursors] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursors << (cursor ? int(cursor->shape()) : -1);
    });
    zkhost::testing::setDrawingReadsThrow(throws);
    Page page;
    // Has to exist before the template is chosen, as the page may open a message box within that
    // call.
    MessageBoxAnswers answers;
    page.chooseTemplate(path);
    // A list of exactly one entry also shows that the page reads the file just once.
    QCOMPARE(cursors, QList<int>{int(Qt::WaitCursor)});
    // Checked for both rows: the cursor must be restored even when an exception leaves the read.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(page.value->text(0), throws ? QString() : path);
}

void TestDrawing::pageChecksTemplatesOfOtherWriters_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("usable");
    for (const Kind& kind : kKinds)
        for (const Release& release : kReleases)
            QTest::addRow("%s %s", kind.fixture, release.name)
                << QString::fromLatin1(kind.fixture) + QLatin1String(release.suffix) + QLatin1String(".dwt")
                << kind.usable;
}

void TestDrawing::pageChecksTemplatesOfOtherWriters()
{
    QFETCH(QString, fixture);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    // All four changes are applied together, as the reader's test already covers them singly.
    const QString path = writeFile(dir, fixture, changed(fixtureContent(fixture), Comments | ByteOrderMark | CrLf | NoOwners));
    QVERIFY(!path.isEmpty());
    Page page;
    MessageBoxAnswers answers;
    page.chooseTemplate(path);
    // A usable template must bring up no message at all, and an unusable one exactly this message,
    // once.
    QCOMPARE(answers.texts, usable ? QStringList() : QStringList(QLatin1String(kNoLayoutsText)));
    QCOMPARE(page.value->text(0), usable ? path : QString());
}

void TestDrawing::readerRefusesUnreadWhatIsNoRegularFileOrTooLarge_data() { addSpecialRows(); }

void TestDrawing::readerRefusesUnreadWhatIsNoRegularFileOrTooLarge()
{
    QFETCH(int, special);
    QTemporaryDir dir;
    const QString path = makeSpecial(dir, Special(special));
    QVERIFY(!path.isEmpty());
    const std::unique_ptr<ZkDbDatabase> drawing(new ZkDbDatabase(false, true));
    const Zk::ErrorStatus status = drawing->readDwgFile(path.toStdWString().c_str(), 4, true, L"");
    if (special == LinkToADrawing) {
        QCOMPARE(status, Zk::eOk);
        // QFileInfo follows the link, so this is the size of the drawing it leads to, not of the
        // link.
        QCOMPARE(zkhost::testing::drawingBytesRead(), QFileInfo(path).size());
    } else {
        QVERIFY(status != Zk::eOk);
        // Failing is not enough: no byte may be read, so type and size have to be checked
        // beforehand.
        QCOMPARE(zkhost::testing::drawingBytesRead(), 0);
    }
}

void TestDrawing::pageNamesWhyAFileCannotBeATemplate_data() { addSpecialRows(); }

void TestDrawing::pageNamesWhyAFileCannotBeATemplate()
{
    QFETCH(int, special);
    QTemporaryDir dir;
    const QString path = makeSpecial(dir, Special(special));
    QVERIFY(!path.isEmpty());
    // An empty refusal stands for the accepted link, and the checks below derive the expected
    // messages, value and panel count from it.
    const QString refusal = special == LinkToADrawing ? QString()
        : special == OverTheLimit
        ? QStringLiteral("The selected file is larger than 256 MiB. Please select a different file.")
        : QStringLiteral("The selected file is not a regular file. Please select a different file.");
    Page page;
    MessageBoxAnswers answers;
    page.chooseTemplate(path);
    QCOMPARE(answers.texts, refusal.isEmpty() ? QStringList() : QStringList(refusal));
    QCOMPARE(page.value->text(0), refusal.isEmpty() ? path : QString());
    // An accepted file takes one panel. A refused one takes two, since the page asks again and
    // gets the cancel prepared in chooseTemplate.
    QCOMPARE(zkplatform::testing::openPanelRequests().size(), refusal.isEmpty() ? 1 : 2);
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
