#include "ZkApplicationTab.h"

#include "ZkApplicationTab_p.h"
#include "ZkFilePickers.h"
#include "ZkValueProxyPath.h"

#include <ZkBundlePaths.h>
#include <ZkxUiWidgets.h>
#include <Zkx.h>
#include <zkdbdatabase.h>
#include <zked.h>
#include <zkfontdialog.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <iterator>

using namespace ZkApplicationTabPrivate;

// --- Path actions ---------------------------------------------------------------------

namespace {

const char kNewItemTip[] = "-TEMPORARY-NEW-ITEM-";

// Guards: one browser of each kind at a time, and no edit check while an item is removed.
bool g_browsingFile = false;
bool g_browsingFolder = false;
bool bAlreadyRemoving = false;

struct FileFilter {
    quint64 bit;
    const char* description;
    const char* extensions;
};

// The first bit of an item's flags that is listed here chooses the browser's filter.
const FileFilter kFileFilters[] = {
    {0x10000, QT_TRANSLATE_NOOP("ZkApplicationTab", "Customization files (*.cuix)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "cuix")},
    {0x400, QT_TRANSLATE_NOOP("ZkApplicationTab", "Log File (*.LOG)|All (*.*)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "log;*")},
    {0x800, QT_TRANSLATE_NOOP("ZkApplicationTab", "Plot Program (*.EXE)|All (*.*)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "exe;*")},
    {0x1000, QT_TRANSLATE_NOOP("ZkApplicationTab", "Help (*.HTML)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "html")},
    {0x2000, QT_TRANSLATE_NOOP("ZkApplicationTab", "Text Editor (*.EXE)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "exe")},
    {0x4000, QT_TRANSLATE_NOOP("ZkApplicationTab", "Font Map (*.FMP)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "fmp")},
    {0x20000, QT_TRANSLATE_NOOP("ZkApplicationTab", "Autosave File (*.SV$)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "sv$")},
    {0x1000000, QT_TRANSLATE_NOOP("ZkApplicationTab", "Custom Dict (*.CUS)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "cus")},
    {0x2000000, QT_TRANSLATE_NOOP("ZkApplicationTab", "Print File (*.PLT)|All (*.*)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "plt;*")},
    {0x4000000, QT_TRANSLATE_NOOP("ZkApplicationTab", "All Files (*.*)"), ""},
    {kQNewTemplate, QT_TRANSLATE_NOOP("ZkApplicationTab", "Template File (*.dwt)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "dwt")},
    {kLayoutTemplate, QT_TRANSLATE_NOOP("ZkApplicationTab", "Template File (*.dwt)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "dwt")},
    {0, QT_TRANSLATE_NOOP("ZkApplicationTab", "All Files (*.*)"), QT_TRANSLATE_NOOP("ZkApplicationTab", "*")},
};

const FileFilter& fileFilterFor(quint64 flags)
{
    for (const FileFilter& filter : kFileFilters)
        if (filter.bit == 0 || (flags & filter.bit))
            return filter;
    return kFileFilters[std::size(kFileFilters) - 1];
}

bool pathExists(const QString& path) { return QFileInfo::exists(path); }

} // namespace

bool ZkApplicationTab::browseForFile(QString& path, quint64 flags)
{
    if (g_browsingFile)
        return false;
    QScopedValueRollback<bool> guard(g_browsingFile, true);
    const FileFilter& filter = fileFilterFor(flags);
    QString start = path;
    if (filter.bit == 0x2000 && start == internalPathText())
        start.clear();
    if (filter.bit == kQNewTemplate)
        start = templatePathProxy->toString();
    CStdStrW chosen = Zkx::StrConvert(start);
    const QString extensions = *filter.extensions ? tr(filter.extensions) : QString();
    if (!CocoaBrowseForFile(Zkx::StrConvert(tr("Select a File")), chosen, Zkx::StrConvert(tr(filter.description)),
                            Zkx::StrConvert(extensions), true))
        return false;
    path = Zkx::StrConvert(chosen);
    return true;
}

bool ZkApplicationTab::browseForFolder(QString& path)
{
    if (g_browsingFolder)
        return false;
    QScopedValueRollback<bool> guard(g_browsingFolder, true);
    CStdStrW chosen = Zkx::StrConvert(path);
    if (!CocoaBrowseForFolder(chosen))
        return false;
    path = Zkx::StrConvert(chosen);
    return true;
}

// A placeholder or a new entry starts where its list does, or else in the home folder.
QString ZkApplicationTab::folderToStartIn(const QTreeWidgetItem* item)
{
    if (isFolderText(item->text(0)))
        return item->text(0);
    const QTreeWidgetItem* parent = item->parent();
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (isFolderText(parent->child(i)->text(0)))
            return parent->child(i)->text(0);
    return zkplatform::homeDirectory();
}

// The headings whose folders the host keeps in one text, separated by ";". The nearest
// heading counts: the plot style heading stands under a group heading.
bool ZkApplicationTab::isInSeparatedList(const QTreeWidgetItem* item) const
{
    static const decltype(Node::sync) kSeparatedLists[] = {
        &ZkApplicationTab::syncSearchPath,
        &ZkApplicationTab::syncSearchTrustPath,
        &ZkApplicationTab::syncProjectSearchPath,
        &ZkApplicationTab::syncStyleSheetSearchPath,
        &ZkApplicationTab::syncColorBookLoc,
        &ZkApplicationTab::syncAVESearchPath,
        &ZkApplicationTab::syncIESPath,
    };
    for (const QTreeWidgetItem* up = item; up; up = up->parent()) {
        const auto heading = std::find(headings.begin(), headings.end(), up);
        if (heading != headings.end()) {
            const auto sync = FileTabNodes[heading - headings.begin()].sync;
            return std::find(std::begin(kSeparatedLists), std::end(kSeparatedLists), sync) != std::end(kSeparatedLists);
        }
    }
    return false;
}

// Stored in such a list, a folder with the separator in its name would come back as two.
bool ZkApplicationTab::isStorableFolder(const QTreeWidgetItem* item, const QString& folder)
{
    if (!folder.contains(QChar(kSeparator)) || !isInSeparatedList(item))
        return true;
    warn(this, tr("The folder \"%1\" cannot be stored in a search path: \"%2\" separates the folders "
                  "of a search path and cannot be part of a folder's name.")
                   .arg(folder, QChar(kSeparator)));
    return false;
}

// The panel gives a name that is not valid UTF-8 with U+FFFD in place of what it cannot
// decode; stored so, it would name no folder.
bool ZkApplicationTab::isNameableFolder(const QString& folder)
{
    if (!folder.contains(QChar::ReplacementCharacter) || pathExists(folder))
        return true;
    warn(this, tr("The folder \"%1\" cannot be stored: its name is not valid UTF-8 text, so the stored name would "
                  "lead nowhere. Please rename the folder or select a different one.")
                   .arg(folder));
    return false;
}

namespace {

// A layout is usable when it is a paper space layout whose block holds something besides
// its viewports.
bool isUsableLayout(const ZkDbDatabase& database, const ZkDbLayout& layout)
{
    if (layout.modelType())
        return false;
    ZkDbObject* object = nullptr;
    if (database.openObject(object, layout.getBlockTableRecordId(), ZkDb::kForRead) != Zk::eOk)
        return false;
    auto* block = ZkDbBlockTableRecord::cast(object);
    ZkDbBlockTableRecordIterator* rawIterator = nullptr;
    if (!block || block->newIterator(rawIterator) != Zk::eOk)
        return false;
    const std::unique_ptr<ZkDbBlockTableRecordIterator> entities(rawIterator);
    bool usable = false;
    for (; !entities->done() && !usable; entities->step()) {
        ZkDbEntity* entity = nullptr;
        if (entities->getEntity(entity, ZkDb::kForRead) != Zk::eOk)
            break;
        usable = !ZkDbViewport::cast(entity);
        entity->close();
    }
    block->close();
    return usable;
}

// Only the layouts are read, a template may be large.
bool hasInitializedLayout(const QString& path)
{
    const std::unique_ptr<ZkDbDatabase> database(new ZkDbDatabase(false, true));
    if (database->readLayouts(Zkx::StrConvert(path).c_str()) != Zk::eOk)
        return false;
    ZkDbDictionary* layouts = nullptr;
    if (database->getLayoutDictionary(layouts, ZkDb::kForRead) != Zk::eOk)
        return false;
    const std::unique_ptr<ZkDbDictionaryIterator> entries(layouts->newIterator());
    for (; !entries->done(); entries->next()) {
        ZkDbObject* object = nullptr;
        if (entries->getObject(object, ZkDb::kForRead) != Zk::eOk)
            continue;
        const ZkDbLayout* layout = ZkDbLayout::cast(object);
        const wchar_t* name = nullptr;
        const bool found = layout && isUsableLayout(*database, *layout) && layout->getLayoutName(name) == Zk::eOk
            && name && name[0] != L'*';
        object->close();
        if (found)
            return true;
    }
    layouts->close();
    return false;
}

// Larger files are not read: the host refuses them, and reading one to its end takes seconds.
constexpr qint64 kTemplateSizeLimitMiB = 256;

// The busy cursor for as long as the object lives, which ends also by an exception.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Why the chosen file cannot be a template before it is read, or nothing. Only a regular
// file is read (after links): a device would be read for ever and a FIFO would hang the
// dialog. A file that does not exist is left to the read, which fails.
QString templateFileRefusal(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QString();
    if (!file.isFile())
        return ZkApplicationTab::tr("The selected file is not a regular file. Please select a different file.");
    if (file.size() > kTemplateSizeLimitMiB * 1024 * 1024)
        return ZkApplicationTab::tr("The selected file is larger than %1 MiB. Please select a different file.")
            .arg(kTemplateSizeLimitMiB);
    return QString();
}

} // namespace

// A host operation that gives up by throwing counts as a failed check. Reading a large
// template takes seconds.
bool ZkApplicationTab::IsLayoutInTemplate(QString& path)
{
    const BusyCursor busy;
    try {
        return hasInitializedLayout(path);
    } catch (...) {
        return false;
    }
}

void ZkApplicationTab::onBrowseClick()
{
    if (QTreeWidgetItem* item = selectedItem())
        onItemDoubleClicked(item, 0);
}

void ZkApplicationTab::onItemDoubleClicked(QTreeWidgetItem* item, int)
{
    quint64 flags = 0;
    if (!getItemFlags(item, flags) || (flags & kLocked))
        return;
    QString path = item->text(0);
    if (flags & kSelectFont) {
        selectFont(item);
    } else if (flags & kLayoutTemplate) {
        browseForLayoutTemplate(item);
    } else if (flags & kEditInPlace) {
        editInPlace(item);
    } else if (flags & kProjectName) {
        // the tree edits project names itself
    } else if (flags & kBrowseFolder) {
        path = folderToStartIn(item);
        if (browseForFolder(path) && isNameableFolder(path) && isStorableFolder(item, path)) {
            setItemText(item, path);
            if (flags & kProjectPath)
                setItemIcon(item, 0);
        }
    } else if (flags & kBrowseFile) {
        if (browseForFile(path, flags))
            setItemText(item, path);
    } else {
        return;
    }
    updateButtonStates();
}

// The alternate font is the host's variable: it changes at once, not on OK.
void ZkApplicationTab::selectFont(QTreeWidgetItem* item)
{
    ZkApFontSelectDialogParams params(false, false, Zkx::StrConvert(item->text(0)), CStdStrW());
    if (ZkApHostDialogFontSelect::instance()->showDialog(params) != 1)
        return;
    resbuf* font = zkutBuildList(RTSTR, params.fontName.c_str(), 0);
    if (zkedSetVar(L"fontalt", font) == RTNORM)
        setItemText(item, Zkx::StrConvert(params.fontName));
    zkutRelRb(font);
}

void ZkApplicationTab::browseForLayoutTemplate(QTreeWidgetItem* item)
{
    for (;;) {
        QString path = item->text(0);
        if (!browseForFile(path, kLayoutTemplate))
            return;
        QString refusal = templateFileRefusal(path);
        if (refusal.isEmpty() && IsLayoutInTemplate(path)) {
            setItemText(item, path);
            return;
        }
        if (refusal.isEmpty())
            refusal = tr("The selected file does not contain any initialized layouts. Please select a different file.");
        warn(this, refusal);
    }
}

int ZkApplicationTab::headingOf(const QTreeWidgetItem* item) const
{
    for (int node = 0; node < kNodeCount; ++node) {
        if (!headings[node])
            continue;
        for (const QTreeWidgetItem* up = item; up; up = up->parent())
            if (up == headings[node])
                return node;
    }
    return -1;
}

// The plot style heading takes new entries below itself, whichever of its items is selected.
QTreeWidgetItem* ZkApplicationTab::addTarget(QTreeWidgetItem* selected) const
{
    quint64 flags = 0;
    if (getItemFlags(selected, flags) && (flags & kNewEntriesBelow))
        return selected;
    if (QTreeWidgetItem* parent = selected->parent(); getItemFlags(parent, flags) && (flags & kNewEntriesBelow))
        return parent;
    const int node = headingOf(selected);
    return node >= 0 ? headings[node] : nullptr;
}

void ZkApplicationTab::onAddClick()
{
    QTreeWidgetItem* selected = selectedItem();
    if (!selected)
        return;
    quint64 flags = 0;
    if (selected->text(0).isEmpty()) {
        editInPlace(selected);
        return;
    }
    if (getItemFlags(selected, flags) && (flags & kProjectName)) {
        addNewPathtoProject(selected);
        updateButtonStates();
        return;
    }
    QTreeWidgetItem* target = addTarget(selected);
    QTreeWidgetItem* added = target ? addItemUnder(target) : nullptr;
    if (added) {
        added->setStatusTip(0, QString::fromLatin1(kNewItemTip));
        tree->clearSelection();
        tree->setCurrentItem(added);
        added->setSelected(true);
        onBrowseClick();
        if (!added->text(0).isEmpty())
            added->setStatusTip(0, QString());
        else
            onRemoveClick();
    }
    updateButtonStates();
}

// The new item under `target`, modelled on its first child; null when it has none.
QTreeWidgetItem* ZkApplicationTab::addItemUnder(QTreeWidgetItem* target)
{
    int group = 0;
    QTreeWidgetItem* first = getItemIndex(target, group) ? nextInGroup(target, group) : nullptr;
    if (!first)
        return nullptr;
    target->setExpanded(true);
    if (first->parent() == projectRoot) {
        const QString name = generateUniqueName();
        if (isEmptyProjectFolderItem(first))
            delete first;
        return addProject(target, name, kNewProjectIcon);
    }
    if (isProjectName(first)) {
        if (isEmptyProjectFolderItem(first))
            return first;
        return createTreeItem(target, QString(), kProjectFolder, kPlaceholderIcon);
    }
    // Entries that replace a placeholder are plain list entries: marked as project folders
    // outside a project they could never be removed again. For the same reason an entry
    // modelled on the hidden internal one gets back the Remove that its lock took away.
    quint64 flags = kListEntry;
    if (hasPlaceholderIcon(first)) {
        delete first;
    } else if (getItemFlags(first, flags)) {
        flags &= ~kLocked;
        if (first->text(0) == internalPathText())
            flags |= kCanRemove;
    }
    return createTreeItem(target, QString(), flags, kNoIcon);
}

void ZkApplicationTab::onRemoveClick()
{
    QTreeWidgetItem* item = selectedItem();
    if (!item)
        return;
    QScopedValueRollback<bool> guard(bAlreadyRemoving, true);
    QTreeWidgetItem* parent = item->parent();
    if (!parent) {
        delete tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
        return;
    }
    if (parent->childCount() == 1) {
        const quint64 flags = isProjectName(parent) ? kProjectFolder
            : parent == projectRoot                 ? kNoProjects
                                                    : kRemovedPlaceholder;
        createTreeItem(parent, emptyPathText(), flags, kPlaceholderIcon);
    }
    delete parent->takeChild(parent->indexOfChild(item));
}

void ZkApplicationTab::moveSelected(int offset)
{
    QTreeWidgetItem* item = selectedItem();
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    if (!parent)
        return;
    const int index = parent->indexOfChild(item) + offset;
    if (index < 0 || index >= parent->childCount())
        return;
    parent->insertChild(index, parent->takeChild(index - offset));
    tree->setCurrentItem(item);
    updateButtonStates();
}

void ZkApplicationTab::onMoveUpClick() { moveSelected(-1); }

void ZkApplicationTab::onMoveDownClick() { moveSelected(1); }

void ZkApplicationTab::onItemEditDone()
{
    QTreeWidgetItem* item = selectedItem();
    quint64 flags = 0;
    if (bAlreadyRemoving || !item || !getItemFlags(item, flags))
        return;
    if (flags & kProjectName) {
        keepProjectName(item);
        return;
    }
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (item->statusTip(0) == QLatin1String(kNewItemTip))
        return;
    if (!isStorableFolder(item, item->text(0))) {
        item->setText(0, textBeforeEdit);
    } else if (!item->text(0).isEmpty() && !pathExists(item->text(0))) {
        askAboutMissingPath(item);
    } else if (item->text(0).isEmpty() && item->parent() && item->parent()->childCount() >= 2) {
        QTreeWidgetItem* parent = item->parent();
        delete parent->takeChild(parent->indexOfChild(item));
        tree->setCurrentItem(parent);
        parent->setSelected(true);
    }
}

void ZkApplicationTab::askAboutMissingPath(QTreeWidgetItem* item)
{
    QMessageBox box(QMessageBox::Warning, tr("Zentrik"),
                    tr("Path does not exist : ") + item->text(0) + tr("\n\nAre you sure you want to use this value ?"),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* no = box.addButton(tr("No"), QMessageBox::NoRole);
    box.addButton(tr("Yes"), QMessageBox::YesRole);
    box.exec();
    if (box.clickedButton() == no)
        item->setText(0, textBeforeEdit);
}
