// The "Application" page: the host's search paths, file names and file locations as one tree.
#pragma once

#include "ZkPreferencePage.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>

class QTreeWidgetItem;
class ZkValueProxyInternalPathFilter;
class ZkValueProxyString;
class ZkxUiAction;
class ZkxUiMenu;
class ZkxUiToolButton;
class ZkxUiTreeWidget;

// The tree, the buttons and the menu are made with the page as their parent and the actions with
// the menu as theirs, so Qt deletes them. The page itself owns just the filters and the icon
// strip.
class ZkApplicationTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkApplicationTab(QWidget* parent);
    // Defined in the .cpp file, because deleting the filters needs the complete type that is only
    // declared above.
    ~ZkApplicationTab() override;

    // Called by the constructor. It must not run a second time, since it would make another set of
    // controls and overwrite the pointers to the first.
    bool createControls() override;
    QString getIconName() const override;

    // Sizes both FileTabNodes and headings, so it has to change together with the rows of the
    // table.
    static constexpr int kNodeCount = 26;

    // Whether the drawing at path has a paper space layout holding more than its viewports.
    static bool IsLayoutInTemplate(QString& path);

public slots:
    bool updateDwgState() override;

protected:
    // Takes Return and Enter from the tree only while the tree itself has the focus, and passes
    // everything else to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    // Also called directly by activateItem, with column 0, when Return or Enter is pressed.
    void onItemDoubleClicked(QTreeWidgetItem* item, int column);
    // Runs for selections made in code too, such as the first heading in createControls.
    void onItemSelectionChanged();
    void onItemEditDone();
    void onBrowseClick();
    void onAddClick();
    void onRemoveClick();
    void onMoveUpClick();
    void onMoveDownClick();
    void onSetCurrentClick();
    void onResetHiddenMessageClick();
    void onResetAppOptionsClick();
    void onSecurePathsClick();

private:
    using Filter = std::unique_ptr<ZkValueProxyInternalPathFilter>;
    // One row of the tree: its title, flags and icon, the distance back to its parent row, whether
    // the QS edition leaves it out, and the sync function, which may be null.
    struct Node;
    // The order of the rows is the order of the headings, and also the order in which
    // updateDwgState stores the settings.
    static const Node FileTabNodes[kNodeCount];

    // Building the page.
    void initializeData();
    QLayout* createTreeColumn();
    QLayout* createButtonRow();
    void createActionMenu();
    ZkxUiToolButton* createToolButton(const QString& icon, const QString& name);
    // Rebuilds everything from the settings. Item pointers obtained before the call are dangling
    // after it.
    void setupTree();
    bool isNodeShown(int node) const;

    // Items and their data.
    QTreeWidgetItem* createTreeItem(QTreeWidgetItem* parent, const QString& text, quint64 flags, int icon);
    // The caller must add the returned item to a parent or to the tree, which then owns it.
    QTreeWidgetItem* newTreeItem(const QTreeWidgetItem* parent, const QString& text, quint64 flags, int icon);
    // Expects the icon index plus one. A number outside the strip clears the picture but is still
    // recorded.
    void setItemIcon(QTreeWidgetItem* item, int n);
    static bool getItemFlags(const QTreeWidgetItem* item, quint64& flags);
    static bool getItemIconIndex(const QTreeWidgetItem* item, int& icon);
    static bool getItemIndex(const QTreeWidgetItem* item, int& group);
    static bool hasPlaceholderIcon(const QTreeWidgetItem* item);
    QTreeWidgetItem* selectedItem() const;
    // Looks at the first selected item only.
    void updateButtonStates();
    bool isChangePathAllowed(quint64 flags) const;
    void editInPlace(QTreeWidgetItem* item);
    void activateItem(QTreeWidgetItem* item);

    // Between settings and the tree.
    void createTreeItemsFromList(QTreeWidgetItem* item, ZkValueProxyString* proxy, quint64 flags, wchar_t separator,
                                 int icon);
    void treeItemsToList(QTreeWidgetItem* item, ZkValueProxyString* proxy, wchar_t separator);
    void syncOneNode(QTreeWidgetItem* item, bool toTree, ZkValueProxyString* proxy, quint64 flags, int icon);
    void syncMultiPaths(QTreeWidgetItem* item, bool toTree, ZkValueProxyString* proxy, quint64 flags);
    // From here on the functions have the form that a row's sync member is called with: the row's
    // heading and the direction. setupTree passes true to fill the tree, updateDwgState false to
    // store it.
    void syncSearchPath(QTreeWidgetItem* item, bool toTree);
    void syncWorkingSearchPath(QTreeWidgetItem* item, bool toTree);
    void syncSearchTrustPath(QTreeWidgetItem* item, bool toTree);
    void syncProjectSearchPath(QTreeWidgetItem* item, bool toTree);
    void syncMenuFile(QTreeWidgetItem* item, bool toTree);
    void syncPGPFile(QTreeWidgetItem* item, bool toTree);
    void syncCustDict(QTreeWidgetItem* item, bool toTree);
    void syncAltFont(QTreeWidgetItem* item, bool toTree);
    void syncFontMap(QTreeWidgetItem* item, bool toTree);
    void syncStyleSheetSearchPath(QTreeWidgetItem* item, bool toTree);
    void syncAutoSavePath(QTreeWidgetItem* item, bool toTree);
    void syncColorBookLoc(QTreeWidgetItem* item, bool toTree);
    void syncDwtFileLoc(QTreeWidgetItem* item, bool toTree);
    void syncSSTmplFileLoc(QTreeWidgetItem* item, bool toTree);
    void syncQNewTmpl(QTreeWidgetItem* item, bool toTree);
    void syncSheetTmpl(QTreeWidgetItem* item, bool toTree);
    void syncLogFileLoc(QTreeWidgetItem* item, bool toTree);
    void syncAVESearchPath(QTreeWidgetItem* item, bool toTree);
    void syncIESPath(QTreeWidgetItem* item, bool toTree);
    void syncPdfImagePath(QTreeWidgetItem* item, bool toTree);
    void syncXcompareBackupPath(QTreeWidgetItem* item, bool toTree);
    void syncAIEventLocation(QTreeWidgetItem* item, bool toTree);

    // Path actions.
    bool browseForFile(QString& path, quint64 flags);
    bool browseForFolder(QString& path);
    static QString folderToStartIn(const QTreeWidgetItem* item);
    bool isInSeparatedList(const QTreeWidgetItem* item) const;
    bool isStorableFolder(const QTreeWidgetItem* item, const QString& folder);
    bool isNameableFolder(const QString& folder);
    void selectFont(QTreeWidgetItem* item);
    void browseForLayoutTemplate(QTreeWidgetItem* item);
    int headingOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* addTarget(QTreeWidgetItem* selected) const;
    QTreeWidgetItem* addItemUnder(QTreeWidgetItem* target);
    void askAboutMissingPath(QTreeWidgetItem* item);
    void moveSelected(int offset);

    // Projects.
    void initializeProjectTree(QTreeWidgetItem* heading);
    static void keepProjectName(QTreeWidgetItem* project);
    void saveProjectFolderChanges();
    QTreeWidgetItem* addProject(QTreeWidgetItem* heading, const QString& name, int icon);
    void addNewPathtoProject(QTreeWidgetItem* project);
    QString generateUniqueName() const;
    bool isProjectName(const QTreeWidgetItem* item) const;
    bool isEmptyProjectPathItem(const QTreeWidgetItem* item) const;
    bool isEmptyProjectFolderItem(const QTreeWidgetItem* item) const;
    bool isProjectItemRemoveAllowed(const QTreeWidgetItem* item) const;

    ZkxUiTreeWidget* tree = nullptr;
    ZkxUiToolButton* addButton = nullptr;
    ZkxUiToolButton* removeButton = nullptr;
    ZkxUiToolButton* actionButton = nullptr;
    ZkxUiMenu* actionMenu = nullptr;
    ZkxUiAction* changePathAction = nullptr;
    ZkxUiAction* moveUpAction = nullptr;
    ZkxUiAction* moveDownAction = nullptr;
    ZkxUiAction* setCurrentAction = nullptr;
    // Kept as an image rather than a pixmap because single squares are copied out and edited pixel
    // by pixel. Must be set before the first item is made.
    std::unique_ptr<QImage> iconStrip;

    // One filter per setting; null when its heading is not built (QS edition).
    Filter supportPathProxy;
    // Null in the QS edition, as are workingSupportPathProxy, pageSetupTemplateProxy,
    // projectTemplateProxy, textureMapsProxy and webFileProxy; the other filters are made in every
    // edition.
    Filter trustedPathsProxy;
    Filter workingSupportPathProxy;
    Filter textEditorProxy;
    Filter customDictionaryProxy;
    Filter altFontProxy;
    Filter fontMapProxy;
    Filter plotStyleProxy;
    Filter autoSaveProxy;
    Filter colorBookProxy;
    Filter templatePathProxy;
    Filter qnewTemplateProxy;
    Filter pageSetupTemplateProxy;
    Filter projectTemplateProxy;
    Filter logFileProxy;
    Filter textureMapsProxy;
    Filter webFileProxy;
    Filter projectNameProxy;
    Filter menuFileProxy;
    Filter aliasFileProxy;
    Filter pdfImageProxy;
    Filter xcompareProxy;
    Filter activityProxy;

    // Indexed by row of FileTabNodes, with null for rows that are not shown, so test an entry
    // before using it.
    std::array<QTreeWidgetItem*, kNodeCount> headings{};  // owned by the tree
    QTreeWidgetItem* projectRoot = nullptr;  // owned by the tree
    bool currentProjectChanged = false;
    // The text of the last singly selected item that is not a project name, as it was when
    // selected.
    QString textBeforeEdit;
};
