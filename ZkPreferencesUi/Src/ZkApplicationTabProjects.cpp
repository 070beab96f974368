/*
 * Fills the project heading of the tree from the host's project list, writes it back, and tells
 * what kind of row an item under it is. Loading sets projectRoot, which saving, naming and the row
 * tests rely on, so initializeProjectTree has to run first. Projects are rows directly under that
 * root and their folders are the rows below them; a project loaded without folders gets a
 * placeholder row. Choosing the current project changes projectNameProxy at once, but the drawing
 * gets the name only in saveProjectFolderChanges.
 */
#include "ZkApplicationTab.h"

#include "ZkApplicationTab_p.h"
#include "ZkValueProxyPath.h"

#include <Zkx.h>
#include <zkdbdatabase.h>
#include <zkprefs.h>

using namespace ZkApplicationTabPrivate;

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
        // Case is ignored, so a current project "bridge" marks the row "Bridge".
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
    // The placeholder icon is what tells this row from a real folder: isEmptyProjectPathItem goes
    // by it on saving, until the browse code resets the icon.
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
        // A project that holds only placeholders is left out, so it is no longer in the list that
        // gets stored.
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
    // The lowest free number wins, so gaps are filled: with Project1 and PROJECT3 in the tree, n =
    // 1 is taken, n = 2 is free and Project2 is returned.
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
    // An item outside a project counts as empty too, which limits isProjectItemRemoveAllowed to
    // real folders inside a project.
    return !item->parent() || !isProjectName(item->parent()) || hasPlaceholderIcon(item);
}

bool ZkApplicationTab::isEmptyProjectFolderItem(const QTreeWidgetItem* item) const
{
    // The null test matters for a top-level item while no root is set: its parent is null as well,
    // so the first comparison alone would take it for a project.
    return item->parent() != projectRoot || !projectRoot || hasPlaceholderIcon(item);
}

bool ZkApplicationTab::isProjectItemRemoveAllowed(const QTreeWidgetItem* item) const
{
    return !isEmptyProjectPathItem(item);
}
