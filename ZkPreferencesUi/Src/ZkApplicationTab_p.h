// What the sources of the Application page share: the record of its node table, the bits and
// icons an item carries, and the few helpers that more than one of them needs.
#pragma once

#include "ZkApplicationTab.h"

#include <QMessageBox>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>
#include <QVariant>

struct ZkApplicationTab::Node {
    const char* title;
    int icon;
    quint64 flags;
    int parent;  // distance back to the parent record; 0: top level
    void (ZkApplicationTab::*sync)(QTreeWidgetItem*, bool);
    bool notInQS;
};

namespace ZkApplicationTabPrivate {

// Item flags.
constexpr quint64 kHeading = 0x1;
constexpr quint64 kBrowseFolder = 0x2;
constexpr quint64 kBrowseFile = 0x4;
constexpr quint64 kEditInPlace = 0x8;
constexpr quint64 kCanAdd = 0x10;
constexpr quint64 kCanRemove = 0x20;
constexpr quint64 kCanMove = 0x40;
constexpr quint64 kCanSetCurrent = 0x80;
constexpr quint64 kNoChangePath = 0x8000 | 0x200000 | 0x400000;
constexpr quint64 kSelectFont = 0x40000;
constexpr quint64 kProjectName = 0x80000;
constexpr quint64 kProjectPath = 0x100000;
constexpr quint64 kLayoutTemplate = 0x10000000;
constexpr quint64 kQNewTemplate = 0x8000000;
constexpr quint64 kNewEntriesBelow = 0x20000000;
constexpr quint64 kLocked = 0x80000000;

// Value flags: folder lists, project items and placeholders.
constexpr quint64 kListEntry = 0x172;
constexpr quint64 kProjectFolder = 0x100172;
constexpr quint64 kProjectNameItem = 0x800B0;
// Without the folder browse: a folder outside any project would be shown but never stored.
constexpr quint64 kNoProjects = 0x100130;
constexpr quint64 kRemovedPlaceholder = 0x13;

constexpr int kPlaceholderIcon = 18;
constexpr int kNewProjectIcon = 19;
constexpr int kProjectIcon = 12;
constexpr int kCurrentProjectIcon = 21;
constexpr int kNoIcon = -1;
constexpr wchar_t kSeparator = L';';

inline QVariantList itemData(const QTreeWidgetItem* item)
{
    const QVariant data = item ? item->data(0, Qt::UserRole) : QVariant();
    const QVariantList values = data.toList();
    return values.size() == 3 ? values : QVariantList();
}

// The item after `item` in tree order when it is still in `item`'s group.
inline QTreeWidgetItem* nextInGroup(QTreeWidgetItem* item, int group)
{
    QTreeWidgetItemIterator it(item);
    ++it;
    const QVariantList data = itemData(*it);
    return *it && !data.isEmpty() && data[2].toInt() == group ? *it : nullptr;
}

// The tooltip shows the whole value, so it changes with it. A tooltip that looks like markup
// is shown as markup, so a name that does is given as the markup of its plain text.
inline void setItemText(QTreeWidgetItem* item, const QString& text)
{
    item->setText(0, text);
    item->setToolTip(0, Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text);
}

// The page's refusals; they show folder and file names, which are never markup.
inline void warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ZkApplicationTab::tr("Zentrik"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ZkApplicationTabPrivate
