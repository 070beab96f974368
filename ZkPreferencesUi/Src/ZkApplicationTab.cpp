/*
 * Builds the page around a table: setupTree walks FileTabNodes, makes an item for each shown row
 * and has the row's sync function fill it, and updateDwgState walks the same rows with the
 * direction reversed to store them. The sync functions work on the filters made in initializeData,
 * so these come first. Each item carries its flags, icon number and group number in one list under
 * Qt::UserRole, and the flags of the selected item decide which buttons and menu actions are
 * enabled. Selecting an item therefore needs the buttons and the menu to exist already.
 */
#include "ZkApplicationTab.h"

#include "ZkApplicationTab_p.h"
#include "ZkFilePickers.h"
#include "ZkFilesTree.h"
#include "ZkPreferencesUtils.h"
#include "ZkValueProxyPath.h"

#include <ZkxUiWidgets.h>
#include <Zkx.h>
#include <zked.h>
#include <zkprefs.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <stdexcept>

using namespace ZkApplicationTabPrivate;

namespace {

// The square of the strip with magenta made transparent.
QPixmap stripSquare(const QImage& strip, int number)
{
    // The strip is one row of squares as wide as it is high, counted from 0: in a strip 16 pixels
    // high, square 2 starts at x = 32.
    const int side = strip.height();
    // The copy is converted to a format with alpha, since the strip's own format may have no way
    // to store a transparent pixel.
    QImage square = strip.copy(side * number, 0, side, side).convertToFormat(QImage::Format_ARGB32);
    // The mask drops the alpha byte, so a pixel is compared by colour alone, and a match becomes
    // fully transparent.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((square.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                square.setPixel(x, y, 0);
    return QPixmap::fromImage(square);
}

} // namespace

ZkApplicationTab::ZkApplicationTab(QWidget* parent) : ZkPreferencePage(tr("Application"), parent)
{
    // Read once per process. Qt takes "@2x" files by itself for icons, not for images such as
    // the strip.
    const QString strip = qGuiApp->devicePixelRatio() > 1 ? QStringLiteral(":/images/core_prefdlg@2x.bmp")
                                                          : QStringLiteral(":/images/core_prefdlg.bmp");
    // The page keeps its own QImage, but QImage copies share their pixels, so a second page costs
    // neither another read nor another bitmap.
    iconStrip = std::make_unique<QImage>(
        ZkPreferencesUtils::shared<QImage>(strip, [&strip] { return QPixmap(strip, "BMP").toImage(); }));
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_ApplicationTab"));
    // Within a constructor the call reaches this class's createControls, even if a derived class
    // overrides it. The strip has to be loaded by now, because every item made in there takes its
    // icon from it.
    if (!createControls())
        throw std::exception();
}

// The filters go before the tree and its items, which never refer to them.
ZkApplicationTab::~ZkApplicationTab() = default;

QString ZkApplicationTab::getIconName() const { return QStringLiteral("ApplicationPage"); }

bool ZkApplicationTab::createControls()
{
    // Comes first because createTreeColumn ends in setupTree, which already runs the sync
    // functions on these filters.
    initializeData();
    auto* column = createTreeColumn();
    createActionMenu();
    // Must follow createActionMenu: the Actions button is handed actionMenu here and would get a
    // null menu otherwise.
    auto* row = createButtonRow();
    auto* layout = new ZkxUiVBoxLayout;
    layout->addLayout(column);
    layout->addLayout(row);
    setLayout(layout);
    tree->setFocus();
    // The selection signal is connected by now and leads to updateButtonStates, which uses the
    // buttons and menu actions without null checks. Selecting any earlier than this would crash.
    // The heading itself is null if the first row is hidden.
    if (headings[0])
        headings[0]->setSelected(true);
    tree->setCurrentItem(headings[0]);
    updateButtonStates();
    return true;
}

void ZkApplicationTab::initializeData()
{
    // In the QS edition the filters inside the "full" blocks stay null. The rows that use them
    // have to be marked notInQS, so that setupTree and updateDwgState never call a sync function
    // on a missing filter.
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
    // Lets eventFilter see the tree's key presses before the tree does.
    tree->installEventFilter(this);
    connect(tree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(onItemDoubleClicked(QTreeWidgetItem*,int)));
    connect(tree, SIGNAL(itemSelectionChanged()), this, SLOT(onItemSelectionChanged()));
    // The delegate sends closeEditor whether an edit was accepted or cancelled, so onItemEditDone
    // runs in both cases. An accepted text is already in the item by then.
    connect(tree->itemDelegate(), SIGNAL(closeEditor(QWidget*,QAbstractItemDelegate::EndEditHint)), this,
            SLOT(onItemEditDone()));
    tree->header()->setStretchLastSection(false);
    tree->header()->hide();
    column->addWidget(tree);
    column->setContentsMargins(5, 5, 5, 0);
    // Runs once the tree is set up, and needs the filters from initializeData.
    setupTree();
    return column;
}

void ZkApplicationTab::createActionMenu()
{
    actionMenu = new ZkxUiMenu(this);
    const auto addAction = [this](const QString& text, const char* slot) {
        // The menu is the parent and deletes its actions, so the page's pointers to them are valid
        // only as long as the menu is.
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
    // The key gets the "@2x" suffix but the file name does not: Qt finds the sharper file itself,
    // while the key keeps icons made for the two kinds of screen apart.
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
    // With InstantPopup a press opens the menu straight away, which is why this button has no slot
    // of its own.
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

// Rows that are not shown have a null entry in headings, so every walk over FileTabNodes asks here
// before it uses headings[node].
bool ZkApplicationTab::isNodeShown(int node) const { return !(FileTabNodes[node].notInQS && Zkx::isQS()); }

// A top-level heading joins the tree once everything under it is made, so that the tree hears
// of it once rather than of each entry; it goes in before the next one is made, which takes
// its group number from the tree.
void ZkApplicationTab::setupTree()
{
    // Clearing deletes the items, so the pointers in headings are dropped in the same step.
    tree->clear();
    headings.fill(nullptr);
    QTreeWidgetItem* heading = nullptr;
    for (int node = 0; node < kNodeCount; ++node) {
        if (!isNodeShown(node))
            continue;
        const Node& record = FileTabNodes[node];
        // The parent is given as a distance back, not as a row number: row 7 with parent 2 hangs
        // under headings[5], and 0 makes a top-level heading. A parent row therefore has to come
        // before its children, and a row whose parent is hidden becomes top-level itself.
        QTreeWidgetItem* parent = record.parent > 0 ? headings[node - record.parent] : nullptr;
        if (parent) {
            headings[node] = createTreeItem(parent, tr(record.title), record.flags, record.icon);
        } else {
            if (heading)
                tree->addTopLevelItem(heading);
            heading = headings[node] = newTreeItem(nullptr, tr(record.title), record.flags, record.icon);
        }
        // Called for subheadings as well, while their top-level heading is still outside the tree.
        // A row without a sync function is a plain heading with nothing to load.
        if (record.sync)
            (this->*record.sync)(headings[node], true);
    }
    // The loop adds a heading only when the next one begins, so the last one is still waiting
    // here.
    if (heading)
        tree->addTopLevelItem(heading);
}

bool ZkApplicationTab::updateDwgState()
{
    // When the base class reports failure, no setting of this page is written.
    if (!ZkPreferencePage::updateDwgState())
        return false;
    for (int node = 0; node < kNodeCount; ++node) {
        const Node& record = FileTabNodes[node];
        // The same test as in setupTree, so just the rows that were built are stored; for the
        // others headings[node] is null.
        if (isNodeShown(node) && record.sync)
            (this->*record.sync)(headings[node], false);
    }
    return true;
}

// Makes the item and appends it to its parent, or to the top level when there is none.
// newTreeItem, by contrast, leaves the adding, and the ownership until then, to its caller.
QTreeWidgetItem* ZkApplicationTab::createTreeItem(QTreeWidgetItem* parent, const QString& text, quint64 flags, int icon)
{
    QTreeWidgetItem* item = newTreeItem(parent, text, flags, icon);
    if (parent)
        parent->addChild(item);
    else
        tree->addTopLevelItem(item);
    item->setExpanded(false);
    return item;
}

// Filled before it joins the tree, which would otherwise hear of each role as it is set. A new
// item is collapsed.
QTreeWidgetItem* ZkApplicationTab::newTreeItem(const QTreeWidgetItem* parent, const QString& text, quint64 flags,
                                               int icon)
{
    auto* item = new QTreeWidgetItem;
    // The entry for the internal path gets its rights here, whatever the caller passed: it can be
    // added to, but not changed or removed.
    if (text == internalPathText())
        flags = (flags | kCanAdd | kLocked) & ~kCanRemove;
    setItemText(item, text);
    // With two headings in the tree the next one gets 3. A child takes over its parent's number,
    // or -1 if the parent carries no data.
    int group = tree->topLevelItemCount() + 1;  // a heading's number once it is in the tree
    if (parent && !getItemIndex(parent, group))
        group = -1;
    // The getters below read this list by position: flags at 0, icon at 1, group at 2.
    item->setData(0, Qt::UserRole, QVariantList{flags, icon, group});
    Qt::ItemFlags itemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (flags & kProjectName)
        itemFlags |= Qt::ItemIsEditable;
    item->setFlags(itemFlags);
    // setItemIcon counts squares from 1 and writes n - 1 back, so icon 4 goes in as 5 and is
    // stored as 4 again. It updates only an item that has its list, hence the call after setData.
    setItemIcon(item, icon + 1);
    return item;
}

void ZkApplicationTab::setItemIcon(QTreeWidgetItem* item, int n)
{
    QIcon icon;
    // A strip that failed to load has height 0. It then counts as having no squares, which avoids
    // the division and leaves the items without a picture.
    const int squares = iconStrip->height() > 0 ? iconStrip->width() / iconStrip->height() : 0;
    if (n > 0 && n <= squares) {
        // Every item shows one of them, and the strip is always the same image.
        const QString key = QStringLiteral("ZkApplicationTab/%1x/%2").arg(iconStrip->devicePixelRatio()).arg(n);
        // The pixel ratio is part of the key, so icons cut from strips of different density are
        // not mixed up.
        icon = ZkPreferencesUtils::shared<QIcon>(key, [this, n] {
            QIcon made(stripSquare(*iconStrip, n - 1));
            // These numbers come in pairs with the square after them. The tree draws the On
            // picture for an expanded item, so number 13 shows square 12 while closed and square
            // 13 while open, counted from 0.
            if (n >= 13 && n <= 22)
                made.addPixmap(stripSquare(*iconStrip, n), QIcon::Normal, QIcon::On);
            return made;
        });
    }
    // Set in every case, so a number outside the strip clears the picture an item had before.
    item->setIcon(0, icon);
    QVariantList data = itemData(item);
    if (!data.isEmpty()) {
        data[1] = n - 1;
        // itemData returned a copy, so the changed list has to be put back.
        item->setData(0, Qt::UserRole, data);
    }
}

// Like the two getters below, returns false for an item without data and then leaves the output
// argument as it was. Callers set it beforehand or test the result.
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
    // Several selected items give null just as none does, so callers act on one unambiguous item
    // or not at all.
    return selected.size() == 1 ? selected.constFirst() : nullptr;
}

void ZkApplicationTab::updateButtonStates()
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    quint64 flags = 0;
    // Without a selection, or for an item without data, the buttons keep their last state.
    if (selected.isEmpty() || !getItemFlags(selected.constFirst(), flags))
        return;
    QTreeWidgetItem* item = selected.constFirst();
    addButton->setEnabled(flags & kCanAdd);
    // For an item flagged kProjectPath the flag alone is not enough; the project code has to agree
    // as well.
    removeButton->setEnabled((flags & kCanRemove) && (!(flags & kProjectPath) || isProjectItemRemoveAllowed(item)));
    QTreeWidgetItem* parent = item->parent();
    // Moves stay among siblings, so the position is counted within the parent, or among the
    // headings for a top-level item. Of three siblings, index 0 can only go down and index 2 only
    // up.
    const int index = parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    const bool movable = flags & kCanMove;
    moveUpAction->setEnabled(movable && index > 0);
    moveDownAction->setEnabled(movable && index < count - 1);
    setCurrentAction->setEnabled((flags & kCanSetCurrent) && !isEmptyProjectFolderItem(item));
    setCurrentAction->setText(tr("Set as Current"));
    changePathAction->setEnabled(isChangePathAllowed(flags));
}

// The first test that matches decides, so the order matters: kLocked overrides everything, and
// kSelectFont allows the change even when kNoChangePath is set too.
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
    // Taken at selection, because once onItemEditDone runs the item may already hold the new text.
    // Project names are left out.
    if (QTreeWidgetItem* item = selectedItem(); item && getItemFlags(item, flags) && !(flags & kProjectName))
        textBeforeEdit = item->text(0);
}

// Only project names are editable by the tree itself; other items become so for one edit.
void ZkApplicationTab::editInPlace(QTreeWidgetItem* item)
{
    // The flag must be set before editItem, since the tree refuses to open an editor on an item
    // that is not editable.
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
            // Consumed even without a current item, so the key never gets as far as the dialog's
            // default button.
            return true;
        }
    }
    return ZkPreferencePage::eventFilter(watched, event);
}

// What a double-click does: the tree opens or closes an item with children, then the page acts.
void ZkApplicationTab::activateItem(QTreeWidgetItem* item)
{
    // A key press does not set off the tree's own double-click handling, so the toggling is
    // repeated here under the same setting.
    if (item->childCount() > 0 && tree->expandsOnDoubleClick())
        item->setExpanded(!item->isExpanded());
    onItemDoubleClicked(item, 0);
}

// --- The page's other buttons ----------------------------------------------------------

void ZkApplicationTab::onResetHiddenMessageClick()
{
    resetAllHiddenTaskDialogs();
    // The braces zero the whole buffer, including its link to a next one, so a single value is
    // passed on. restype says which member of resval holds it.
    resbuf confirm{};
    confirm.restype = RTSHORT;
    confirm.resval.rint = 1;
    zkedSetVar(L"REFEDITSAVECONFIRM", &confirm);
}

void ZkApplicationTab::onResetAppOptionsClick() { resetZentrik(); }

void ZkApplicationTab::onSecurePathsClick() { zkedCommandS(RTSTR, L"_SECUREPATHDIALOG", 0); }
