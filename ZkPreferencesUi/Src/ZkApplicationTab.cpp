#include "ZkApplicationTab.h"

#include "ZkApplicationTab_p.h"
#include "ZkFilePickers.h"
#include "ZkFilesTree.h"
#include "ZkPreferencesUtils.h"
#include "ZkValueProxyPath.h"

#include <ZkBundlePaths.h>
#include <ZkxUiWidgets.h>
#include <Zkx.h>
#include <zkdbdatabase.h>
#include <zked.h>
#include <zkfontdialog.h>
#include <zkprefs.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <iterator>
#include <stdexcept>

using namespace ZkApplicationTabPrivate;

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

// The square of the strip with magenta made transparent.
QPixmap stripSquare(const QImage& strip, int number)
{
    const int side = strip.height();
    QImage square = strip.copy(side * number, 0, side, side).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((square.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                square.setPixel(x, y, 0);
    return QPixmap::fromImage(square);
}

bool pathExists(const QString& path) { return QFileInfo::exists(path); }

} // namespace

ZkApplicationTab::ZkApplicationTab(QWidget* parent) : ZkPreferencePage(tr("Application"), parent)
{
    // Read once per process. Qt takes "@2x" files by itself for icons, not for images such as
    // the strip.
    const QString strip = qGuiApp->devicePixelRatio() > 1 ? QStringLiteral(":/images/core_prefdlg@2x.bmp")
                                                          : QStringLiteral(":/images/core_prefdlg.bmp");
    iconStrip = std::make_unique<QImage>(
        ZkPreferencesUtils::shared<QImage>(strip, [&strip] { return QPixmap(strip, "BMP").toImage(); }));
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_ApplicationTab"));
    if (!createControls())
        throw std::exception();
}

// The filters go before the tree and its items, which never refer to them.
ZkApplicationTab::~ZkApplicationTab() = default;

QString ZkApplicationTab::getIconName() const { return QStringLiteral("ApplicationPage"); }

bool ZkApplicationTab::createControls()
{
    initializeData();
    auto* column = createTreeColumn();
    createActionMenu();
    auto* row = createButtonRow();
    auto* layout = new ZkxUiVBoxLayout;
    layout->addLayout(column);
    layout->addLayout(row);
    setLayout(layout);
    tree->setFocus();
    if (headings[0])
        headings[0]->setSelected(true);
    tree->setCurrentItem(headings[0]);
    updateButtonStates();
    return true;
}

void ZkApplicationTab::initializeData()
{
    const bool full = !Zkx::isQS();
    supportPathProxy = createFilter(new ZkValueProxyPrefDynamicPath);
    if (full) {
        trustedPathsProxy = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("TRUSTEDPATHS")));
        workingSupportPathProxy = createFilter(new ZkValueProxyPrefDynamicPath);
    }
    textEditorProxy = createFilter(new ZkValueProxyTextEditorPath);
    customDictionaryProxy = createFilter(new ZkValueProxyCStringRef(&prefs.strCustomDictionary));
    altFontProxy = createFilter(new ZkValueProxyCStringRef(&prefs.strAltFont));
    fontMapProxy = createFilter(new ZkValueProxyCStringRef(&prefs.strFontMap));
    plotStyleProxy = createFilter(new ZkValueProxyPrinterStyleSheetPath);
    autoSaveProxy = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("SAVEFILEPATH")));
    colorBookProxy = createFilter(new ZkValueProxyStringRegistry(QStringLiteral("General"), QStringLiteral("ColorBookLocation")));
    templatePathProxy = createFilter(new ZkValueProxyStringRegistryWithAppDefaultSetting(
        QStringLiteral("General"), QStringLiteral("TemplatePath"), &CZkAppDefaults::SetTemplatePath));
    qnewTemplateProxy = createFilter(new ZkValueProxyQNewTemplatePath(
        QStringLiteral("General"), QStringLiteral("QNewTemplate"), &CZkAppDefaults::SetQnewTemplate));
    if (full) {
        pageSetupTemplateProxy = createFilter(new ZkValueProxyStringRegistryWithAppDefaultSetting(
            QStringLiteral("General"), QStringLiteral("AlternativePageSetUpsTemplate"),
            &CZkAppDefaults::SetAltPageSetUpsTemplate));
        projectTemplateProxy = createFilter(new ZkValueProxyStringRegistryWithAppDefaultSetting(
            QStringLiteral("General"), QStringLiteral("SheetSetTemplatePath"), &CZkAppDefaults::SetSheetSetTemplatePath));
    }
    logFileProxy = createFilter(new ZkValueProxyCStringRef(&prefs.strLogFilePath));
    if (full) {
        textureMapsProxy = createFilter(new ZkValueProxyCStringRefInternal(&strPrefAVEMaps));
        webFileProxy = createFilter(new ZkValueProxyCStringRef(&strIESPaths));
    }
    projectNameProxy = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("PROJECTNAME")));
    menuFileProxy = createFilter(new ZkValueProxyMenuFilePath);
    aliasFileProxy = createFilter(new ZkValueProxyPGPFile(ZkPreferencesUtils::getPGPFile(ZKPU_PGP_SOURCE_COMMAND_ALIAS)));
    pdfImageProxy = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("PDFIMPORTIMAGEPATH")));
    xcompareProxy = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("XCOMPAREBAKPATH")));
    activityProxy = createFilter(new ZkValueProxyStringSysVar(QStringLiteral("ACTIVITYINSIGHTSPATH")));
}

QLayout* ZkApplicationTab::createTreeColumn()
{
    auto* column = new ZkxUiVBoxLayout;
    auto* label = new ZkxUiLabel(tr("Files"), this);
    column->addWidget(label);
    tree = new ZkFilesTree(this);
    label->setBuddy(tree);
    tree->setAccessibleName(label->text());
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The edit key as well, so that project names can be renamed without the mouse.
    tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    tree->installEventFilter(this);
    connect(tree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(onItemDoubleClicked(QTreeWidgetItem*,int)));
    connect(tree, SIGNAL(itemSelectionChanged()), this, SLOT(onItemSelectionChanged()));
    connect(tree->itemDelegate(), SIGNAL(closeEditor(QWidget*,QAbstractItemDelegate::EndEditHint)), this,
            SLOT(onItemEditDone()));
    tree->header()->setStretchLastSection(false);
    tree->header()->hide();
    column->addWidget(tree);
    column->setContentsMargins(5, 5, 5, 0);
    setupTree();
    return column;
}

void ZkApplicationTab::createActionMenu()
{
    actionMenu = new ZkxUiMenu(this);
    const auto addAction = [this](const QString& text, const char* slot) {
        auto* action = new ZkxUiAction(text, actionMenu);
        connect(action, SIGNAL(triggered()), this, slot);
        actionMenu->addAction(action);
        return action;
    };
    changePathAction = addAction(tr("&Change Path"), SLOT(onBrowseClick()));
    actionMenu->addSeparator();
    moveUpAction = addAction(tr("&Move Item Up"), SLOT(onMoveUpClick()));
    moveDownAction = addAction(tr("&Move Item Down"), SLOT(onMoveDownClick()));
    actionMenu->addSeparator();
    setCurrentAction = addAction(tr("&Set as Current"), SLOT(onSetCurrentClick()));
}

// The buttons show only an icon: the name is what a screen reader says for them.
ZkxUiToolButton* ZkApplicationTab::createToolButton(const QString& icon, const QString& name)
{
    auto* button = new ZkxUiToolButton(this);
    button->setAccessibleName(name);
    // Read once per process, as the page icons are; an icon looks for its "@2x" file only on a
    // high-density screen.
    const bool sharp = qGuiApp->devicePixelRatio() > 1;
    button->setIcon(ZkPreferencesUtils::shared<QIcon>(icon + (sharp ? QStringLiteral("@2x") : QString()),
                                                      [&icon] { return QIcon(icon); }));
    button->setIconSize(QSize(23, 23));
    button->setMinimumSize(30, 23);
    button->setMaximumSize(30, 23);
    return button;
}

QLayout* ZkApplicationTab::createButtonRow()
{
    addButton = createToolButton(QStringLiteral(":/images/list-add.png"), tr("Add"));
    connect(addButton, SIGNAL(clicked()), this, SLOT(onAddClick()));
    removeButton = createToolButton(QStringLiteral(":/images/list-remove.png"), tr("Remove"));
    connect(removeButton, SIGNAL(clicked()), this, SLOT(onRemoveClick()));
    actionButton = createToolButton(QStringLiteral(":/images/list-action.png"), tr("Actions"));
    actionButton->setMenu(actionMenu);
    actionButton->setPopupMode(QToolButton::InstantPopup);
    auto* resetMessages = new ZkxUiPushButton(tr("Reset hidden messages"), this);
    connect(resetMessages, SIGNAL(clicked()), this, SLOT(onResetHiddenMessageClick()));
    auto* resetOptions = new ZkxUiPushButton(tr("Reset Application Options..."), this);
    connect(resetOptions, SIGNAL(clicked()), this, SLOT(onResetAppOptionsClick()));
    resetOptions->setEnabled(!Halvorn::Zentrik::PAL::Process::getMultipleSessions());

    auto* row = new ZkxUiHBoxLayout;
    row->setSpacing(0);
    row->addWidget(addButton);
    row->addWidget(removeButton);
    row->addWidget(actionButton);
    row->addStretch();
    if (isSandboxed()) {
        auto* securePaths = new ZkxUiPushButton(tr("Secure Path Manager"), this);
        connect(securePaths, SIGNAL(clicked()), this, SLOT(onSecurePathsClick()));
        row->addWidget(securePaths);
        row->addSpacing(10);
    }
    row->addWidget(resetMessages);
    row->addSpacing(10);
    row->addWidget(resetOptions);
    row->setContentsMargins(5, 5, 5, 0);
    return row;
}

bool ZkApplicationTab::isNodeShown(int node) const { return !(FileTabNodes[node].notInQS && Zkx::isQS()); }

void ZkApplicationTab::setupTree()
{
    tree->clear();
    headings.fill(nullptr);
    for (int node = 0; node < kNodeCount; ++node) {
        if (!isNodeShown(node))
            continue;
        const Node& record = FileTabNodes[node];
        QTreeWidgetItem* parent = record.parent > 0 ? headings[node - record.parent] : nullptr;
        headings[node] = createTreeItem(parent, tr(record.title), record.flags, record.icon);
        if (record.sync)
            (this->*record.sync)(headings[node], true);
    }
}

bool ZkApplicationTab::updateDwgState()
{
    if (!ZkPreferencePage::updateDwgState())
        return false;
    for (int node = 0; node < kNodeCount; ++node) {
        const Node& record = FileTabNodes[node];
        if (isNodeShown(node) && record.sync)
            (this->*record.sync)(headings[node], false);
    }
    return true;
}

QTreeWidgetItem* ZkApplicationTab::createTreeItem(QTreeWidgetItem* parent, const QString& text, quint64 flags, int icon)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    if (text == internalPathText())
        flags = (flags | kCanAdd | kLocked) & ~kCanRemove;
    setItemText(item, text);
    int group = tree->topLevelItemCount();
    if (parent && !getItemIndex(parent, group))
        group = -1;
    item->setData(0, Qt::UserRole, QVariantList{flags, icon, group});
    item->setExpanded(false);
    Qt::ItemFlags itemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (flags & kProjectName)
        itemFlags |= Qt::ItemIsEditable;
    item->setFlags(itemFlags);
    setItemIcon(item, icon + 1);
    return item;
}

void ZkApplicationTab::setItemIcon(QTreeWidgetItem* item, int n)
{
    QIcon icon;
    const int squares = iconStrip->height() > 0 ? iconStrip->width() / iconStrip->height() : 0;
    if (n > 0 && n <= squares) {
        // Every item shows one of them, and the strip is always the same image.
        const QString key = QStringLiteral("ZkApplicationTab/%1x/%2").arg(iconStrip->devicePixelRatio()).arg(n);
        icon = ZkPreferencesUtils::shared<QIcon>(key, [this, n] {
            QIcon made(stripSquare(*iconStrip, n - 1));
            if (n >= 13 && n <= 22)
                made.addPixmap(stripSquare(*iconStrip, n), QIcon::Normal, QIcon::On);
            return made;
        });
    }
    item->setIcon(0, icon);
    QVariantList data = itemData(item);
    if (!data.isEmpty()) {
        data[1] = n - 1;
        item->setData(0, Qt::UserRole, data);
    }
}

bool ZkApplicationTab::getItemFlags(const QTreeWidgetItem* item, quint64& flags)
{
    const QVariantList data = itemData(item);
    if (data.isEmpty())
        return false;
    flags = data[0].toULongLong();
    return true;
}

bool ZkApplicationTab::getItemIconIndex(const QTreeWidgetItem* item, int& icon)
{
    const QVariantList data = itemData(item);
    if (data.isEmpty())
        return false;
    icon = data[1].toInt();
    return true;
}

bool ZkApplicationTab::getItemIndex(const QTreeWidgetItem* item, int& group)
{
    const QVariantList data = itemData(item);
    if (data.isEmpty())
        return false;
    group = data[2].toInt();
    return true;
}

// No icon number, or the warning sign of an empty placeholder.
bool ZkApplicationTab::hasPlaceholderIcon(const QTreeWidgetItem* item)
{
    int icon = kNoIcon;
    return !getItemIconIndex(item, icon) || icon == kPlaceholderIcon;
}

QTreeWidgetItem* ZkApplicationTab::selectedItem() const
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    return selected.size() == 1 ? selected.constFirst() : nullptr;
}

void ZkApplicationTab::updateButtonStates()
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    quint64 flags = 0;
    if (selected.isEmpty() || !getItemFlags(selected.constFirst(), flags))
        return;
    QTreeWidgetItem* item = selected.constFirst();
    addButton->setEnabled(flags & kCanAdd);
    removeButton->setEnabled((flags & kCanRemove) && (!(flags & kProjectPath) || isProjectItemRemoveAllowed(item)));
    QTreeWidgetItem* parent = item->parent();
    const int index = parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    const bool movable = flags & kCanMove;
    moveUpAction->setEnabled(movable && index > 0);
    moveDownAction->setEnabled(movable && index < count - 1);
    setCurrentAction->setEnabled((flags & kCanSetCurrent) && !isEmptyProjectFolderItem(item));
    setCurrentAction->setText(tr("Set as Current"));
    changePathAction->setEnabled(isChangePathAllowed(flags));
}

bool ZkApplicationTab::isChangePathAllowed(quint64 flags) const
{
    if (flags & kLocked)
        return false;
    if (flags & kSelectFont)
        return true;
    if (flags & (kEditInPlace | kNoChangePath))
        return false;
    if (flags & kHeading)
        return !(flags & kCanSetCurrent);
    return flags & (kBrowseFolder | kBrowseFile | kProjectName);
}

void ZkApplicationTab::onItemSelectionChanged()
{
    updateButtonStates();
    quint64 flags = 0;
    if (QTreeWidgetItem* item = selectedItem(); item && getItemFlags(item, flags) && !(flags & kProjectName))
        textBeforeEdit = item->text(0);
}

// Only project names are editable by the tree itself; other items become so for one edit.
void ZkApplicationTab::editInPlace(QTreeWidgetItem* item)
{
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    tree->editItem(item, 0);
}

// Return and Enter stay in the tree: left to it, they would press the dialog's default
// button and apply every pending change. Those of an open editor come up through the tree
// without its focus, and the tree ends the edit with them itself.
bool ZkApplicationTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree && event->type() == QEvent::KeyPress && tree->hasFocus()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QTreeWidgetItem* item = tree->currentItem())
                activateItem(item);
            return true;
        }
    }
    return ZkPreferencePage::eventFilter(watched, event);
}

// What a double-click does: the tree opens or closes an item with children, then the page acts.
void ZkApplicationTab::activateItem(QTreeWidgetItem* item)
{
    if (item->childCount() > 0 && tree->expandsOnDoubleClick())
        item->setExpanded(!item->isExpanded());
    onItemDoubleClicked(item, 0);
}

// --- Path actions ---------------------------------------------------------------------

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

void ZkApplicationTab::onResetHiddenMessageClick()
{
    resetAllHiddenTaskDialogs();
    resbuf confirm{};
    confirm.restype = RTSHORT;
    confirm.resval.rint = 1;
    zkedSetVar(L"REFEDITSAVECONFIRM", &confirm);
}

void ZkApplicationTab::onResetAppOptionsClick() { resetZentrik(); }

void ZkApplicationTab::onSecurePathsClick() { zkedCommandS(RTSTR, L"_SECUREPATHDIALOG", 0); }

// --- Projects ---------------------------------------------------------------------------

void ZkApplicationTab::initializeProjectTree(QTreeWidgetItem* heading)
{
    projectRoot = heading;
    std::vector<CProjectName> projects;
    loadProjectNames(projects);
    if (projects.empty()) {
        createTreeItem(heading, emptyPathText(), kNoProjects, kPlaceholderIcon);
        return;
    }
    const QString current = projectNameProxy->toString();
    for (const CProjectName& project : projects) {
        const QString name = Zkx::StrConvert(project.name);
        const bool isCurrent = name.compare(current, Qt::CaseInsensitive) == 0;
        QTreeWidgetItem* item = createTreeItem(heading, name, kProjectNameItem, isCurrent ? kCurrentProjectIcon : kProjectIcon);
        for (const ZkString& folder : project.folders) {
            const QString text = Zkx::StrConvert(folder);
            createTreeItem(item, text, kProjectFolder, text == emptyPathText() ? kPlaceholderIcon : kNoIcon);
        }
        if (project.folders.empty())
            addNewPathtoProject(item);
    }
}

// A project without a name is not kept by the host: a blank name gives back the last one,
// which the tooltip still holds, as the tree's own edit changes only the text.
void ZkApplicationTab::keepProjectName(QTreeWidgetItem* project)
{
    setItemText(project, project->text(0).trimmed().isEmpty() ? project->toolTip(0) : project->text(0));
}

QTreeWidgetItem* ZkApplicationTab::addProject(QTreeWidgetItem* heading, const QString& name, int icon)
{
    QTreeWidgetItem* project = createTreeItem(heading, name, kProjectNameItem, icon);
    addNewPathtoProject(project);
    return project;
}

void ZkApplicationTab::addNewPathtoProject(QTreeWidgetItem* project)
{
    createTreeItem(project, emptyPathText(), kProjectFolder, kPlaceholderIcon);
}

// Placeholders are skipped wherever they stand, so that moving one up loses no folder.
void ZkApplicationTab::saveProjectFolderChanges()
{
    if (currentProjectChanged && curDwg)
        curDwg->setProjectName(Zkx::StrConvert(projectNameProxy->toString()).c_str());
    std::vector<CProjectName> projects;
    for (int i = 0; projectRoot && i < projectRoot->childCount(); ++i) {
        const QTreeWidgetItem* item = projectRoot->child(i);
        if (!isProjectName(item))
            continue;
        CProjectName project;
        project.name = Zkx::StrConvert(item->text(0));
        for (int j = 0; j < item->childCount(); ++j) {
            quint64 flags = 0;
            const QTreeWidgetItem* folder = item->child(j);
            if (getItemFlags(folder, flags) && (flags & kProjectPath) && !isEmptyProjectPathItem(folder))
                project.folders.push_back(Zkx::StrConvert(folder->text(0)));
        }
        if (!project.folders.empty())
            projects.push_back(std::move(project));
    }
    storeProjectNames(projects);
}

QString ZkApplicationTab::generateUniqueName() const
{
    QStringList names;
    for (int i = 0; projectRoot && i < projectRoot->childCount(); ++i) {
        const QTreeWidgetItem* item = projectRoot->child(i);
        if (isProjectName(item) && !item->text(0).isEmpty())
            names << item->text(0);
    }
    for (int n = 1;; ++n) {
        const QString name = tr("Project") + QString::number(n);
        if (!names.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

void ZkApplicationTab::onSetCurrentClick()
{
    QTreeWidgetItem* item = selectedItem();
    if (!item)
        return;
    projectNameProxy->fromString(item->text(0));
    currentProjectChanged = true;
}

bool ZkApplicationTab::isProjectName(const QTreeWidgetItem* item) const
{
    quint64 flags = 0;
    return getItemFlags(item, flags) && (flags & kProjectName);
}

bool ZkApplicationTab::isEmptyProjectPathItem(const QTreeWidgetItem* item) const
{
    return !item->parent() || !isProjectName(item->parent()) || hasPlaceholderIcon(item);
}

bool ZkApplicationTab::isEmptyProjectFolderItem(const QTreeWidgetItem* item) const
{
    return item->parent() != projectRoot || !projectRoot || hasPlaceholderIcon(item);
}

bool ZkApplicationTab::isProjectItemRemoveAllowed(const QTreeWidgetItem* item) const
{
    return !isEmptyProjectPathItem(item);
}
