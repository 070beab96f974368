/*
 * Moves values between the setting proxies and the rows of the tree. FileTabNodes ties each
 * heading to its sync method and shares its index with headings, so both must keep the same order;
 * a null method marks a heading without a setting of its own. With toTree set, a sync method adds
 * rows from its proxy; otherwise it reads the rows back, except for the working search path, which
 * is only shown. Most methods pass their proxy and row flags to syncOneNode for a single value or
 * to syncMultiPaths for a separated list. Loading does not clear old rows, so a heading should
 * have none before it is filled.
 */
#include "ZkApplicationTab.h"

#include "ZkApplicationTab_p.h"
#include "ZkValueProxyPath.h"

#include <Zkx.h>
#include <zkprefs.h>

using namespace ZkApplicationTabPrivate;

// --- Between settings and the tree -------------------------------------------------------

const ZkApplicationTab::Node ZkApplicationTab::FileTabNodes[kNodeCount] = {
    {QT_TR_NOOP("Support File Search Path"), 12, 0x111, 0, &ZkApplicationTab::syncSearchPath, false},
    {QT_TR_NOOP("Working Support File Search Path"), 12, 0x1, 0, &ZkApplicationTab::syncWorkingSearchPath, true},
    {QT_TR_NOOP("Trusted Locations"), 12, 0x111, 0, &ZkApplicationTab::syncSearchTrustPath, true},
    {QT_TR_NOOP("Project Files Search Path"), 19, 0x111, 0, &ZkApplicationTab::syncProjectSearchPath, false},
    {QT_TR_NOOP("Customization Files"), 16, 0x1, 0, nullptr, false},
    {QT_TR_NOOP("Main Customization File"), 3, 0x1, 1, &ZkApplicationTab::syncMenuFile, false},
    {QT_TR_NOOP("Command Aliases"), 1, 0x111, 2, &ZkApplicationTab::syncPGPFile, false},
    {QT_TR_NOOP("Text Editor, Dictionary, and Font File Names"), 16, 0x1, 0, nullptr, false},
    {QT_TR_NOOP("Custom Dictionary File"), 3, 0x1, 1, &ZkApplicationTab::syncCustDict, false},
    {QT_TR_NOOP("Alternate Font File"), 8, 0x1, 2, &ZkApplicationTab::syncAltFont, false},
    {QT_TR_NOOP("Font Mapping File"), 9, 0x1, 3, &ZkApplicationTab::syncFontMap, false},
    {QT_TR_NOOP("Printer Support File Path"), 16, 0x1, 0, nullptr, false},
    {QT_TR_NOOP("Plot Style Table Search Path"), 4, 0x20000111, 1, &ZkApplicationTab::syncStyleSheetSearchPath, false},
    {QT_TR_NOOP("Automatic Save File Location"), 14, 0x1, 0, &ZkApplicationTab::syncAutoSavePath, false},
    {QT_TR_NOOP("Color Book Locations"), 12, 0x111, 0, &ZkApplicationTab::syncColorBookLoc, false},
    {QT_TR_NOOP("Template Settings"), 16, 0x1, 0, nullptr, false},
    {QT_TR_NOOP("Drawing Template File Location"), 14, 0x1, 1, &ZkApplicationTab::syncDwtFileLoc, false},
    {QT_TR_NOOP("Project Template File Location"), 14, 0x1, 2, &ZkApplicationTab::syncSSTmplFileLoc, true},
    {QT_TR_NOOP("Default Template File Name for QNEW"), 23, 0x1, 3, &ZkApplicationTab::syncQNewTmpl, false},
    {QT_TR_NOOP("Default Template for Layout Creation and Page Setups Overrides"), 23, 0x1, 4,
     &ZkApplicationTab::syncSheetTmpl, true},
    {QT_TR_NOOP("Log File Location"), 14, 0x1, 0, &ZkApplicationTab::syncLogFileLoc, false},
    {QT_TR_NOOP("Texture Maps Search Path"), 12, 0x111, 0, &ZkApplicationTab::syncAVESearchPath, true},
    {QT_TR_NOOP("Web File Search Path"), 12, 0x1, 0, &ZkApplicationTab::syncIESPath, true},
    {QT_TR_NOOP("PDF Import Image Location"), 12, 0x1, 0, &ZkApplicationTab::syncPdfImagePath, false},
    {QT_TR_NOOP("Xref Compare Backup"), 12, 0x1, 0, &ZkApplicationTab::syncXcompareBackupPath, false},
    {QT_TR_NOOP("Activity Insights Location"), 12, 0x1, 0, &ZkApplicationTab::syncAIEventLocation, false},
};

// Runs of separators give no entries, and an entry that is blank once trimmed gives none
// either; a setting without entries shows the placeholder.
void ZkApplicationTab::createTreeItemsFromList(QTreeWidgetItem* item, ZkValueProxyString* proxy, quint64 flags,
                                               wchar_t separator, int icon)
{
    const CStdStrW text = Zkx::StrConvert(proxy->toString());
    const wchar_t delimiters[] = {separator, L'\0'};
    int created = 0;
    int position = 0;
    // The end test looks at the token before trimming, so a blank entry does not stop the loop.
    // With ";" as separator, "/a; ;/b;" gives the tokens "/a", " " and "/b"; the second is skipped
    // and two rows are made.
    for (CStdStrW token = text.Tokenize(delimiters, position); !token.empty();
         token = text.Tokenize(delimiters, position)) {
        token.TrimLeft().TrimRight();
        if (token.empty())
            continue;
        createTreeItem(item, Zkx::StrConvert(token), flags, icon);
        ++created;
    }
    // The row also keeps the heading from being childless: addItemUnder models a new entry on the
    // first child and adds nothing when there is none.
    if (created == 0)
        createTreeItem(item, emptyPathText(), flags, icon);
}

// Rows are joined in tree order, so moving a row up or down changes the order in the stored text.
// No row is filtered out here, not even a placeholder; what its text means for the setting is left
// to the proxy.
void ZkApplicationTab::treeItemsToList(QTreeWidgetItem* item, ZkValueProxyString* proxy, wchar_t separator)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    proxy->fromString(texts.join(QChar(separator)));
}

void ZkApplicationTab::syncOneNode(QTreeWidgetItem* item, bool toTree, ZkValueProxyString* proxy, quint64 flags,
                                   int icon)
{
    if (toTree) {
        createTreeItem(item, proxy->toString(), flags, icon);
        return;
    }
    // The value row is looked up through the heading's group, as in addItemUnder. If either lookup
    // fails, the proxy is not touched and the setting keeps its value.
    int group = 0;
    if (!getItemIndex(item, group))
        return;
    if (QTreeWidgetItem* value = nextInGroup(item, group))
        proxy->fromString(value->text(0));
}

// A heading whose folders are written back through here also belongs in kSeparatedLists of
// isInSeparatedList. Otherwise a folder named "/a;b" would be accepted, stored, and come back as
// "/a" and "b" on the next load.
void ZkApplicationTab::syncMultiPaths(QTreeWidgetItem* item, bool toTree, ZkValueProxyString* proxy, quint64 flags)
{
    if (toTree)
        createTreeItemsFromList(item, proxy, flags, kSeparator, kNoIcon);
    else
        treeItemsToList(item, proxy, kSeparator);
}

void ZkApplicationTab::syncSearchPath(QTreeWidgetItem* item, bool toTree)
{
    syncMultiPaths(item, toTree, supportPathProxy.get(), kListEntry);
}

// Shown for reference: the host builds it, so it is never written back.
void ZkApplicationTab::syncWorkingSearchPath(QTreeWidgetItem* item, bool toTree)
{
    if (toTree)
        createTreeItemsFromList(item, workingSupportPathProxy.get(), 0x400000, kSeparator, kNoIcon);
}

void ZkApplicationTab::syncSearchTrustPath(QTreeWidgetItem* item, bool toTree)
{
    if (!toTree) {
        treeItemsToList(item, trustedPathsProxy.get(), kSeparator);
        return;
    }
    // The icon matters only for an empty setting: addItemUnder deletes a first row with the
    // placeholder icon when a folder is added, so the placeholder does not stay beside the new
    // entry.
    const int icon = trustedPathsProxy->toString().isEmpty() ? kPlaceholderIcon : kNoIcon;
    createTreeItemsFromList(item, trustedPathsProxy.get(), kListEntry, kSeparator, icon);
}

void ZkApplicationTab::syncProjectSearchPath(QTreeWidgetItem* item, bool toTree)
{
    // Saving works from projectRoot and not from item, so loading must have come first: with a
    // null root the save loop finds no projects and an empty list is stored.
    if (toTree)
        initializeProjectTree(item);
    else
        saveProjectFolderChanges();
}

void ZkApplicationTab::syncMenuFile(QTreeWidgetItem* item, bool toTree)
{
    // The bit 0x10000 in these flags selects the *.cuix filter in fileFilterFor.
    syncOneNode(item, toTree, menuFileProxy.get(), 0x80010004, kNoIcon);
}

void ZkApplicationTab::syncPGPFile(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, aliasFileProxy.get(), 0x40000001, kNoIcon);
}

void ZkApplicationTab::syncCustDict(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, customDictionaryProxy.get(), 0x1000024, kNoIcon);
}

// When a font is picked, selectFont changes the row only after the host has accepted the name for
// fontalt, so a refused name does not reach the proxy from there.
void ZkApplicationTab::syncAltFont(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, altFontProxy.get(), 0x40020, kNoIcon);
}

void ZkApplicationTab::syncFontMap(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, fontMapProxy.get(), 0x4024, kNoIcon);
}

void ZkApplicationTab::syncStyleSheetSearchPath(QTreeWidgetItem* item, bool toTree)
{
    syncMultiPaths(item, toTree, plotStyleProxy.get(), kListEntry);
}

void ZkApplicationTab::syncAutoSavePath(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, autoSaveProxy.get(), 0x22, kNoIcon);
}

// An emptied list falls back to the host's default folder, and the host hears of a change.
// The host is given the folders as stored: the hidden internal ones are real folders to it.
void ZkApplicationTab::syncColorBookLoc(QTreeWidgetItem* item, bool toTree)
{
    if (toTree) {
        syncMultiPaths(item, toTree, colorBookProxy.get(), kListEntry);
        return;
    }
    // The old text must be read before treeItemsToList overwrites the proxy. Joined rows have no
    // separator at the end, so one is cut off here: a stored "/a;/b;" and unchanged rows giving
    // "/a;/b" then compare as equal.
    QString before = colorBookProxy->settingText();
    if (before.endsWith(QLatin1Char(kSeparator)))
        before.chop(1);
    treeItemsToList(item, colorBookProxy.get(), kSeparator);
    // This has to stand before the comparison below, so that the host is told of the default
    // folder when it differs from the stored one.
    if (colorBookProxy->toString().isEmpty()) {
        warn(this, tr("No color book directory is specified.\nThe default color book directory will be used."));
        ZkString folder;
        getDefaultAppPath(kAppPathColorBook, folder);
        colorBookProxy->fromString(Zkx::StrConvert(folder));
    }
    const QString after = colorBookProxy->settingText();
    if (after != before) {
        SetPrefItemEdited(2);
        SetPrefDynamicColorBookPath(Zkx::StrConvert(after).c_str());
    }
}

// browseForFile starts from this proxy when it picks a kQNewTemplate file. It reads the proxy and
// not the row, so a location edited in the tree counts there only once it has been written back
// here.
void ZkApplicationTab::syncDwtFileLoc(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, templatePathProxy.get(), 0x22, kNoIcon);
}

void ZkApplicationTab::syncSSTmplFileLoc(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, projectTemplateProxy.get(), 0x22, kNoIcon);
}

void ZkApplicationTab::syncQNewTmpl(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, qnewTemplateProxy.get(), 0x8000024, kNoIcon);
}

void ZkApplicationTab::syncSheetTmpl(QTreeWidgetItem* item, bool toTree)
{
    // For a kLayoutTemplate row the browser asks again until the file has a usable layout or the
    // user cancels, so a file picked there has been checked before it reaches this proxy.
    syncOneNode(item, toTree, pageSetupTemplateProxy.get(), 0x10000024, kNoIcon);
}

void ZkApplicationTab::syncLogFileLoc(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, logFileProxy.get(), 0x22, kNoIcon);
}

void ZkApplicationTab::syncAVESearchPath(QTreeWidgetItem* item, bool toTree)
{
    syncMultiPaths(item, toTree, textureMapsProxy.get(), kListEntry);
}

void ZkApplicationTab::syncIESPath(QTreeWidgetItem* item, bool toTree)
{
    syncMultiPaths(item, toTree, webFileProxy.get(), kListEntry);
}

// An emptied location is stored as the current folder, ".".
void ZkApplicationTab::syncPdfImagePath(QTreeWidgetItem* item, bool toTree)
{
    // The text has to be replaced before syncOneNode reads the row, or the placeholder's own text
    // would go to the proxy. Rows are loaded with kNoIcon; onRemoveClick is what puts a
    // placeholder icon here, when it replaces the last entry.
    if (!toTree && item->childCount() > 0 && hasPlaceholderIcon(item->child(0)))
        item->child(0)->setText(0, QStringLiteral("."));
    syncOneNode(item, toTree, pdfImageProxy.get(), 0x22, kNoIcon);
}

// A single location is passed on whole and its heading is not in kSeparatedLists, so a folder name
// containing ";" is allowed here and stays one path.
void ZkApplicationTab::syncXcompareBackupPath(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, xcompareProxy.get(), 0x2, kNoIcon);
}

void ZkApplicationTab::syncAIEventLocation(QTreeWidgetItem* item, bool toTree)
{
    syncOneNode(item, toTree, activityProxy.get(), 0x2, kNoIcon);
}
