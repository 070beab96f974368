/*
 * Records a live dialog as plain data and builds from it a dialog of stock Qt widgets with the
 * same tree, items, layouts and changed properties. Describer walks the widgets parent first, then
 * records the layouts and the menu links, both of which refer to widgets by their index from that
 * walk. FloorDescription::build repeats the indices in the same order: widgets, contents, layouts,
 * stack pages, and last the properties that depend on all of these. The stream operators carry a
 * description to another process, so each pair must write and read its fields in one order.
 */
#include "bench_floor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeWidget>
#include <map>
#include <memory>

namespace {

using Widget = FloorDescription::Widget;
using Layout = FloorDescription::Layout;
using LayoutEntry = FloorDescription::LayoutEntry;
using Row = FloorDescription::Row;
using Action = FloorDescription::Action;

// Gives the constructors one function signature, so that the table below can hold them as plain
// pointers.
template <class T>
QWidget* create(QWidget* parent)
{
    return new T(parent);
}

// A header's constructor takes an orientation before the parent, so the template above does not
// fit it.
QWidget* createHeader(QWidget* parent) { return new QHeaderView(Qt::Horizontal, parent); }

// The Qt classes the floor stands in with. Only in containers are the children made by
// the dialog's code; those of the other classes are the Qt class's own.
struct QtClass {
    // Compared by address when describing a live widget and by class name when building, since a
    // name is what the description stores.
    const QMetaObject* meta;
    QWidget* (*create)(QWidget* parent);
    bool container;
};

// Matches are exact, not by inheritance, so the order of the entries does not matter. A Qt class
// that is missing here makes describe() fail with an error rather than fall back to its base
// class.
const QtClass kQtClasses[] = {
    {&QWidget::staticMetaObject, create<QWidget>, true},
    {&QFrame::staticMetaObject, create<QFrame>, true},
    {&QGroupBox::staticMetaObject, create<QGroupBox>, true},
    {&QDialog::staticMetaObject, create<QDialog>, true},
    {&QStackedWidget::staticMetaObject, create<QStackedWidget>, true},
    {&QLabel::staticMetaObject, create<QLabel>, false},
    {&QCheckBox::staticMetaObject, create<QCheckBox>, false},
    {&QRadioButton::staticMetaObject, create<QRadioButton>, false},
    {&QPushButton::staticMetaObject, create<QPushButton>, false},
    {&QToolButton::staticMetaObject, create<QToolButton>, false},
    {&QLineEdit::staticMetaObject, create<QLineEdit>, false},
    {&QComboBox::staticMetaObject, create<QComboBox>, false},
    {&QSpinBox::staticMetaObject, create<QSpinBox>, false},
    {&QDoubleSpinBox::staticMetaObject, create<QDoubleSpinBox>, false},
    {&QSlider::staticMetaObject, create<QSlider>, false},
    {&QScrollBar::staticMetaObject, create<QScrollBar>, false},
    {&QListWidget::staticMetaObject, create<QListWidget>, false},
    {&QTreeWidget::staticMetaObject, create<QTreeWidget>, false},
    {&QMenu::staticMetaObject, create<QMenu>, false},
    {&QDialogButtonBox::staticMetaObject, create<QDialogButtonBox>, false},
    {&QHeaderView::staticMetaObject, createHeader, false},  // only to compare with: a tree's own
};

// Placed by the layouts, set apart below, or made by other properties. The floor sizes and
// centres itself when shown, as a QDialog does: the work of the dialog's own centring.
const char* const kSkippedProperties[] = {
    "geometry",    "pos",          "size",          "visible",        "enabled",      "font",
    "palette",     "styleSheet",   "windowIcon",    "windowIconText", "windowOpacity", "locale",
    "cursor",      "layoutDirection", "frameRect",  "standardButtons", "currentText", "sliderPosition",
};

// Walks up from the widget's own class to the first one whose name starts with Q: for a
// ZkPreferencesDlg that is the nearest Qt base it derives from. The test looks at nothing but the
// first letter, so a class outside Qt named with a Q would stop the walk too.
const QMetaObject* firstQtClass(const QMetaObject* meta)
{
    while (meta && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta;
}

// Null when the class is not in the table, or when meta is null, as no entry has a null meta.
const QtClass* qtClassOf(const QMetaObject* meta)
{
    for (const QtClass& qtClass : kQtClasses)
        if (qtClass.meta == meta)
            return &qtClass;
    return nullptr;
}

// The way back from a stored name to its table entry. Names put into a description by describe()
// come from this table, so for those the result is not null.
const QtClass* qtClassNamed(const QByteArray& name)
{
    for (const QtClass& qtClass : kQtClasses)
        if (name == qtClass.meta->className())
            return &qtClass;
    return nullptr;
}

// The filter of changedProperties(): enabled and font are on the list because they are added there
// by a rule of their own.
bool isSkipped(const char* name)
{
    for (const char* skipped : kSkippedProperties)
        if (qstrcmp(name, skipped) == 0)
            return true;
    return false;
}

// Icons and pixmaps have no comparison of their own: the same data is the same value.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // Values of different types count as changed, and past this point one type check stands for
    // both sides.
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType() == QMetaType::fromType<QIcon>())
        return a.value<QIcon>().cacheKey() == b.value<QIcon>().cacheKey();
    if (a.metaType() == QMetaType::fromType<QPixmap>())
        return a.value<QPixmap>().cacheKey() == b.value<QPixmap>().cacheKey();
    return a == b;
}

// One Row for each child of `parent`, with the rows below it described by recursion until a row
// has no children. Without a view, as for a combo box, the expanded, selected and current marks
// stay false.
std::vector<Row> describeRows(const QAbstractItemModel& model, const QModelIndex& parent,
                              const QAbstractItemView* view)
{
    std::vector<Row> rows;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        Row row;
        // itemData() gives a map from role to value, so text, icon, check state and the rest come
        // along without being named one by one.
        for (int column = 0; column < model.columnCount(parent); ++column)
            row.columns.append(model.itemData(model.index(r, column, parent)));
        // Flags and view state are taken from column 0 and stand for the whole row.
        const QModelIndex first = model.index(r, 0, parent);
        row.flags = int(model.flags(first));
        const auto* tree = qobject_cast<const QTreeView*>(view);
        row.expanded = tree && tree->isExpanded(first);
        row.selected = view && view->selectionModel()->isSelected(first);
        row.current = view && view->currentIndex() == first;
        row.children = describeRows(model, first, view);
        rows.push_back(row);
    }
    return rows;
}

// Actions are no widgets and so have no index; they are kept as values inside their menu's
// description.
QList<Action> describeActions(const QWidget& widget)
{
    QList<Action> actions;
    for (const QAction* action : widget.actions())
        actions.append({action->text(), action->icon(), action->isSeparator(), action->isCheckable(),
                        action->isEnabled()});
    return actions;
}

// Gathers one description. describe() has to run for the whole tree before the other two steps,
// because layouts and menus are stored as indices into its result. The live widgets must outlive
// the Describer, which keeps pointers to them.
class Describer {
public:
    std::vector<Widget> widgets;
    std::vector<Layout> layouts;
    QString error;

    // Answers the index of the widget, or -1 with `error` set. The walk goes on after a failed
    // child, so callers look at `error` and not at the result.
    int describe(const QWidget& live, int parent, int origin = Widget::Created, int standardButton = 0);
    void describeLayouts();
    void linkMenus();

private:
    QList<QPair<QByteArray, QVariant>> changedProperties(const QWidget& live, const QtClass& qtClass);
    void describeChildren(const QWidget& live, const QtClass& qtClass, int index);
    int describeLayout(const QLayout& layout);
    // The index of a live widget in `widgets`; sets `error` when describe() did not meet it.
    int indexOf(const QWidget* live);

    // Runs parallel to `widgets`: entry i is the live widget that widgets[i] describes.
    std::vector<const QWidget*> m_live;
    // Holds the defaults to compare with. They are made on first need and freed with the
    // Describer, so a dialog with fifty labels costs one extra label.
    std::map<const QMetaObject*, std::unique_ptr<QWidget>> m_fresh;  // one new widget per class
};

// Lists the properties whose value differs from that of a new widget of the same Qt class.
// Properties added by the dialog's own subclasses are not looked at, since the loop runs over the
// Qt class's meta object.
QList<QPair<QByteArray, QVariant>> Describer::changedProperties(const QWidget& live, const QtClass& qtClass)
{
    // A reference into the map: a class seen for the first time gets an empty pointer here, which
    // the next lines fill in place.
    std::unique_ptr<QWidget>& fresh = m_fresh[qtClass.meta];
    if (!fresh)
        fresh.reset(qtClass.create(nullptr));
    QList<QPair<QByteArray, QVariant>> properties;
    // The count includes inherited properties, base class first, and build() sets them again in
    // this order.
    for (int i = 0; i < qtClass.meta->propertyCount(); ++i) {
        const QMetaProperty property = qtClass.meta->property(i);
        if (!property.isWritable() || !property.isStored() || isSkipped(property.name()))
            continue;
        QVariant value = property.read(&live);
        if (sameValue(value, property.read(fresh.get())))
            continue;
        // Enums are stored as plain integers, which a stream can carry whatever the enum type and
        // which setProperty() accepts for an enum property. This comes after the comparison, which
        // needs both values in their own type.
        if (property.isEnumType())
            value = QVariant(value.toInt());
        properties.append({property.name(), value});
    }
    // A widget inside a disabled parent also reads as disabled. The attribute tells those that
    // were disabled themselves; the others follow their parent in the floor as well.
    if (live.testAttribute(Qt::WA_ForceDisabled))
        properties.append({"enabled", false});
    // Likewise for a font set on the widget itself, as opposed to one it inherits.
    if (live.testAttribute(Qt::WA_SetFont))
        properties.append({"font", live.font()});
    return properties;
}

// Appends the widget and then its descendants, so a parent's index is lower than those of its
// children and build() can create them in one pass. `parent` is -1 for the dialog itself; `origin`
// tells whether build() creates the widget or fetches it from its parent.
int Describer::describe(const QWidget& live, int parent, int origin, int standardButton)
{
    const QMetaObject* meta = firstQtClass(live.metaObject());
    const QtClass* qtClass = qtClassOf(meta);
    // Nothing is appended for an unknown class, nor are its children visited; the message names
    // both the Qt class and the dialog's own.
    if (!qtClass) {
        error = QStringLiteral("no floor for a %1 (a %2)")
                    .arg(QLatin1String(meta ? meta->className() : "?"), QLatin1String(live.metaObject()->className()));
        return -1;
    }
    Widget widget;
    widget.qtClass = meta->className();
    widget.parent = parent;
    widget.origin = origin;
    widget.standardButton = standardButton;
    widget.properties = changedProperties(live, *qtClass);
    widget.styleSheet = live.styleSheet();
    // Stacks hide the pages they do not show themselves.
    const bool stackPage = qobject_cast<const QStackedWidget*>(live.parentWidget());
    // Before the first show every child reads as hidden, so isHidden() alone says little; the
    // explicit attribute marks those on which hide or show was called. Windows, such as menus, are
    // left out because they are hidden until opened.
    widget.hidden = !live.isWindow() && !stackPage && live.isHidden()
        && live.testAttribute(Qt::WA_WState_ExplicitShowHide);
    widget.focus = live.window()->focusWidget() == &live;
    // A combo box makes its popup list on first use. Whether it exists is noted so that the floor
    // has the same number of widgets.
    if (const auto* combo = qobject_cast<const QComboBox*>(&live)) {
        widget.comboPopup = combo->findChild<QAbstractItemView*>() != nullptr;
        widget.rows = describeRows(*combo->model(), QModelIndex(), nullptr);
    } else if (qobject_cast<const QListWidget*>(&live) || qobject_cast<const QTreeWidget*>(&live)) {
        const auto& view = static_cast<const QAbstractItemView&>(live);
        widget.rows = describeRows(*view.model(), QModelIndex(), &view);
    }
    if (qobject_cast<const QMenu*>(&live))
        widget.actions = describeActions(live);
    // Resize modes are set per section and are not a property, so the property list would miss
    // them.
    if (const auto* header = qobject_cast<const QHeaderView*>(&live))
        for (int section = 0; section < header->count(); ++section)
            widget.sectionResizeModes.append(int(header->sectionResizeMode(section)));
    // Children are passed this index and not a reference, since the vector may move its elements
    // as they are appended.
    const int index = int(widgets.size());
    widgets.push_back(widget);
    m_live.push_back(&live);
    describeChildren(live, *qtClass, index);
    return index;
}

// Picks the children worth describing by the kind of widget. What a Qt class makes for itself is
// left to it, except for the parts a dialog can alter: tree headers, styled scroll bars and
// standard buttons.
void Describer::describeChildren(const QWidget& live, const QtClass& qtClass, int index)
{
    if (const auto* stack = qobject_cast<const QStackedWidget*>(&live)) {
        // Pages are taken in stack order, not in child order, so that a page index such as
        // currentIndex means the same page in the floor.
        for (int i = 0; i < stack->count(); ++i)
            describe(*stack->widget(i), index);
    } else if (qtClass.container) {
        for (const QObject* child : live.children())
            if (child->isWidgetType() && !qobject_cast<const QSizeGrip*>(child))  // the dialog's own
                describe(*static_cast<const QWidget*>(child), index);
    } else if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&live)) {
        if (const auto* tree = qobject_cast<const QTreeView*>(area))
            describe(*tree->header(), index, Widget::TreeHeader);
        // The scroll bars come with the area anyway; they get an entry when they have a style
        // sheet of their own to carry over.
        if (!area->verticalScrollBar()->styleSheet().isEmpty())
            describe(*area->verticalScrollBar(), index, Widget::VerticalScrollBar);
        if (!area->horizontalScrollBar()->styleSheet().isEmpty())
            describe(*area->horizontalScrollBar(), index, Widget::HorizontalScrollBar);
    } else if (const auto* box = qobject_cast<const QDialogButtonBox*>(&live)) {
        for (QAbstractButton* button : box->buttons()) {
            // A button is rebuilt from its standard number alone, so one without a number cannot
            // be reproduced and fails the description.
            const int standardButton = int(box->standardButton(button));
            if (standardButton == QDialogButtonBox::NoButton)
                error = QStringLiteral("no floor for a button box button that is not a standard one");
            describe(*button, index, Widget::StandardButton, standardButton);
        }
    }
}

// A linear search by address. The -1 does not reach build(), because of() drops the description
// once `error` is set.
int Describer::indexOf(const QWidget* live)
{
    for (size_t i = 0; i < m_live.size(); ++i)
        if (m_live[i] == live)
            return int(i);
    error = QStringLiteral("a layout or button refers to a widget outside the dialog");
    return -1;
}

// Records what belongs to the grid as a whole; describeLayout() adds the items and their cells.
// Each row gives one stretch and one minimum height, so the two lists have equal length, and the
// same holds for columns.
Layout describeGrid(const QGridLayout& grid)
{
    Layout described;
    described.grid = true;
    described.horizontalSpacing = grid.horizontalSpacing();
    described.verticalSpacing = grid.verticalSpacing();
    for (int row = 0; row < grid.rowCount(); ++row) {
        described.rowStretches.append(grid.rowStretch(row));
        described.rowMinimumHeights.append(grid.rowMinimumHeight(row));
    }
    for (int column = 0; column < grid.columnCount(); ++column) {
        described.columnStretches.append(grid.columnStretch(column));
        described.columnMinimumWidths.append(grid.columnMinimumWidth(column));
    }
    return described;
}

// Appends the layout after those nested in it and answers its index. For a box that holds one
// grid, the first layout described, the grid becomes 0 and the box 1, with the box's entry
// pointing to 0.
int Describer::describeLayout(const QLayout& layout)
{
    const auto* box = qobject_cast<const QBoxLayout*>(&layout);
    const auto* grid = qobject_cast<const QGridLayout*>(&layout);
    // The rest of the method relies on exactly one of `box` and `grid` being set.
    if (!box && !grid) {
        error = QStringLiteral("no floor for a %1").arg(QLatin1String(layout.metaObject()->className()));
        return -1;
    }
    Layout described = grid ? describeGrid(*grid) : Layout{};
    if (box) {
        described.direction = int(box->direction());
        // A box has a single spacing, kept in the horizontal field whatever its direction;
        // buildBox() reads it from there.
        described.horizontalSpacing = box->spacing();
    }
    described.margins = layout.contentsMargins();
    described.sizeConstraint = int(layout.sizeConstraint());
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        LayoutEntry entry;
        entry.alignment = int(item->alignment());
        // The position within a box is the order of the entries, so a stretch is enough there; a
        // grid needs cell and span.
        if (box)
            entry.stretch = box->stretch(i);
        else
            grid->getItemPosition(i, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        if (const QWidget* widget = item->widget()) {
            entry.index = indexOf(widget);
        } else if (const QLayout* inner = item->layout()) {
            entry.kind = LayoutEntry::LayoutItem;
            // The recursion may grow `layouts`. That does not disturb this layout, which stays a
            // local value until all its items are in.
            entry.index = describeLayout(*inner);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            entry.kind = LayoutEntry::SpacerItem;
            entry.spacerSize = spacer->sizeHint();
            entry.horizontalPolicy = int(spacer->sizePolicy().horizontalPolicy());
            entry.verticalPolicy = int(spacer->sizePolicy().verticalPolicy());
        }
        described.entries.push_back(entry);
    }
    layouts.push_back(described);
    return int(layouts.size()) - 1;
}

// A stack's layout is the stack's own.
void Describer::describeLayouts()
{
    for (size_t i = 0; i < widgets.size(); ++i) {
        const QtClass* qtClass = qtClassNamed(widgets[i].qtClass);
        // Layouts of classes that are not containers, such as a button box, are made by the class
        // itself and would clash with a second one.
        if (qtClass->container && !qobject_cast<const QStackedWidget*>(m_live[i]) && m_live[i]->layout())
            widgets[i].layout = describeLayout(*m_live[i]->layout());
    }
}

// Runs after the whole walk because a menu can have a higher index than the button that opens it.
// A menu outside the dialog's tree fails the description through indexOf().
void Describer::linkMenus()
{
    for (size_t i = 0; i < widgets.size(); ++i) {
        const QMenu* menu = nullptr;
        if (const auto* toolButton = qobject_cast<const QToolButton*>(m_live[i]))
            menu = toolButton->menu();
        else if (const auto* pushButton = qobject_cast<const QPushButton*>(m_live[i]))
            menu = pushButton->menu();
        if (menu)
            widgets[i].menu = indexOf(menu);
    }
}

// Makes the widget, or for a part that the parent already owns answers the existing one. The casts
// rely on describe() having given each origin to children of the matching parent class only.
QWidget* createWidget(const Widget& described, QWidget* parent)
{
    switch (described.origin) {
    case Widget::VerticalScrollBar:
        return qobject_cast<QAbstractScrollArea*>(parent)->verticalScrollBar();
    case Widget::HorizontalScrollBar:
        return qobject_cast<QAbstractScrollArea*>(parent)->horizontalScrollBar();
    case Widget::TreeHeader:
        return qobject_cast<QTreeView*>(parent)->header();
    case Widget::StandardButton:
        // The box creates the button itself and gives it the text and role that go with the
        // standard number.
        return qobject_cast<QDialogButtonBox*>(parent)->addButton(
            QDialogButtonBox::StandardButton(described.standardButton));
    default:
        return qtClassNamed(described.qtClass)->create(parent);
    }
}

// A null parent means top level. For a root with two children the call adds the root to the tree,
// then calls itself once with the two child rows and the root as parent.
void addTreeRows(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        for (int column = 0; column < row.columns.size(); ++column)
            for (auto it = row.columns[column].begin(); it != row.columns[column].end(); ++it)
                item->setData(column, it.key(), it.value());
        item->setFlags(Qt::ItemFlags(row.flags));
        addTreeRows(tree, item, row.children);
        // Expansion and selection are state of the tree, so they are set on an item that already
        // belongs to it.
        item->setExpanded(row.expanded);
        item->setSelected(row.selected);
        if (row.current)
            tree->setCurrentItem(item);
    }
}

// Fills trees, lists and combo boxes; for other widgets nothing happens, as describe() records no
// rows for them.
void addRows(QWidget* widget, const std::vector<Row>& rows)
{
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        addTreeRows(tree, nullptr, rows);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // Lists and combo boxes have one column, so a row's data is all in columns[0].
        for (const Row& row : rows) {
            auto* item = new QListWidgetItem(list);
            for (auto it = row.columns[0].begin(); it != row.columns[0].end(); ++it)
                item->setData(it.key(), it.value());
            item->setFlags(Qt::ItemFlags(row.flags));
            item->setSelected(row.selected);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box has no call for item flags, for example to disable an entry, so these go
        // through its standard item model.
        auto* model = qobject_cast<QStandardItemModel*>(combo->model());
        for (const Row& row : rows) {
            const int index = combo->count();
            // Added empty: the text is one of the roles written next.
            combo->addItem(QString());
            for (auto it = row.columns[0].begin(); it != row.columns[0].end(); ++it)
                combo->setItemData(index, it.value(), it.key());
            model->item(index)->setFlags(Qt::ItemFlags(row.flags));
        }
    }
}

// Adds the actions in menu order. For a separator nothing but its place is kept.
void addActions(QMenu* menu, const QList<Action>& actions)
{
    for (const Action& described : actions) {
        if (described.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(described.icon.value<QIcon>(), described.text);
        action->setCheckable(described.checkable);
        action->setEnabled(described.enabled);
    }
}

// Declared ahead because buildGrid() and buildBox() call it for nested layouts while it calls
// them.
QLayout* buildLayout(const std::vector<Layout>& layouts, int index, const std::vector<QWidget*>& widgets);

// The caller's layout takes ownership of the item.
QSpacerItem* buildSpacer(const LayoutEntry& entry)
{
    return new QSpacerItem(entry.spacerSize.width(), entry.spacerSize.height(),
                           QSizePolicy::Policy(entry.horizontalPolicy), QSizePolicy::Policy(entry.verticalPolicy));
}

// Puts each entry back in its recorded cell. The grid is made without a parent and gets one later,
// from the layout around it or from setLayout().
QGridLayout* buildGrid(const std::vector<Layout>& layouts, const Layout& described,
                       const std::vector<QWidget*>& widgets)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(described.horizontalSpacing);
    grid->setVerticalSpacing(described.verticalSpacing);
    for (const LayoutEntry& entry : described.entries) {
        const auto alignment = Qt::Alignment(entry.alignment);
        if (entry.kind == LayoutEntry::WidgetItem)
            grid->addWidget(widgets[size_t(entry.index)], entry.row, entry.column, entry.rowSpan, entry.columnSpan,
                            alignment);
        else if (entry.kind == LayoutEntry::LayoutItem)
            grid->addLayout(buildLayout(layouts, entry.index, widgets), entry.row, entry.column, entry.rowSpan,
                            entry.columnSpan, alignment);
        else
            grid->addItem(buildSpacer(entry), entry.row, entry.column, entry.rowSpan, entry.columnSpan, alignment);
    }
    // Set by row number after the items, so rows that hold no item but have a stretch or minimum
    // height are restored too.
    for (int row = 0; row < described.rowStretches.size(); ++row) {
        grid->setRowStretch(row, described.rowStretches[row]);
        grid->setRowMinimumHeight(row, described.rowMinimumHeights[row]);
    }
    for (int column = 0; column < described.columnStretches.size(); ++column) {
        grid->setColumnStretch(column, described.columnStretches[column]);
        grid->setColumnMinimumWidth(column, described.columnMinimumWidths[column]);
    }
    return grid;
}

// Adds the entries in recorded order, which is their position in the box.
QBoxLayout* buildBox(const std::vector<Layout>& layouts, const Layout& described, const std::vector<QWidget*>& widgets)
{
    auto* box = new QBoxLayout(QBoxLayout::Direction(described.direction));
    box->setSpacing(described.horizontalSpacing);
    for (const LayoutEntry& entry : described.entries) {
        const auto alignment = Qt::Alignment(entry.alignment);
        if (entry.kind == LayoutEntry::WidgetItem) {
            box->addWidget(widgets[size_t(entry.index)], entry.stretch, alignment);
        } else if (entry.kind == LayoutEntry::LayoutItem) {
            QLayout* inner = buildLayout(layouts, entry.index, widgets);
            box->addLayout(inner, entry.stretch);
            // addLayout() on a box takes no alignment, unlike addWidget(), so it is set afterwards
            // when there is one.
            if (alignment)
                box->setAlignment(inner, alignment);
        } else {
            box->addSpacerItem(buildSpacer(entry));
            // addSpacerItem() takes no stretch either, so it is given to the item just added:
            // after the third entry count() is 3 and the spacer is item 2.
            box->setStretch(box->count() - 1, entry.stretch);
        }
    }
    return box;
}

// Builds the layout at `index` with all that is nested in it. The widgets must exist already; the
// layouts need not be built in index order, as inner ones are reached by recursion.
QLayout* buildLayout(const std::vector<Layout>& layouts, int index, const std::vector<QWidget*>& widgets)
{
    const Layout& described = layouts[size_t(index)];
    QLayout* layout = described.grid ? static_cast<QLayout*>(buildGrid(layouts, described, widgets))
                                     : buildBox(layouts, described, widgets);
    // Margins and size constraint are common to both kinds, so they are set here once.
    layout->setContentsMargins(described.margins);
    layout->setSizeConstraint(QLayout::SizeConstraint(described.sizeConstraint));
    return layout;
}

// Items, menus and actions: what the properties below may refer to.
void fill(const Widget& described, QWidget* widget, const std::vector<QWidget*>& widgets)
{
    // Rows come before a tree's header is filled, since the tree has the lower index, and the
    // header's sections have to exist when their resize modes are set.
    addRows(widget, described.rows);
    // Called for its side effect: asking for the view makes the popup list that the live combo box
    // had.
    if (described.comboPopup)
        qobject_cast<QComboBox*>(widget)->view();
    if (auto* menu = qobject_cast<QMenu*>(widget))
        addActions(menu, described.actions);
    if (auto* header = qobject_cast<QHeaderView*>(widget))
        for (int section = 0; section < described.sectionResizeModes.size(); ++section)
            header->setSectionResizeMode(section, QHeaderView::ResizeMode(described.sectionResizeModes[section]));
    // A negative index means no menu. Otherwise the menu is there whatever its index, because
    // build() creates all widgets before it fills the first.
    if (described.menu >= 0) {
        auto* menu = qobject_cast<QMenu*>(widgets[size_t(described.menu)]);
        if (auto* toolButton = qobject_cast<QToolButton*>(widget))
            toolButton->setMenu(menu);
        else if (auto* pushButton = qobject_cast<QPushButton*>(widget))
            pushButton->setMenu(menu);
    }
}

// Writes the count as 32 bits and then the elements; QDataStream brings no operator for
// std::vector.
template <class T>
void writeVector(QDataStream& out, const std::vector<T>& values)
{
    out << qint32(values.size());
    for (const T& value : values)
        out << value;
}

template <class T>
void readVector(QDataStream& in, std::vector<T>& values)
{
    // The counterpart of writeVector(). A negative count is taken as zero, so it cannot turn into
    // a huge size in the conversion to size_t.
    qint32 size = 0;
    in >> size;
    values.resize(size_t(std::max(size, 0)));
    for (T& value : values)
        in >> value;
}

} // namespace

// The operators stand outside the unnamed namespace, in the namespace of FloorDescription, where
// the vector templates find them by the type of their argument.
QDataStream& operator<<(QDataStream& out, const Row& row)
{
    out << row.columns << row.flags << row.expanded << row.selected << row.current;
    // Writes the child rows through this same operator, so a tree of any depth is stored depth
    // first, each row followed by its children.
    writeVector(out, row.children);
    return out;
}

QDataStream& operator>>(QDataStream& in, Row& row)
{
    in >> row.columns >> row.flags >> row.expanded >> row.selected >> row.current;
    // Reads depth first as well; a count of zero ends the recursion.
    readVector(in, row.children);
    return in;
}

QDataStream& operator<<(QDataStream& out, const Action& action)
{
    // The icon is written as picture data, so the reading process needs none of the dialog's
    // resources for it.
    return out << action.text << action.icon << action.separator << action.checkable << action.enabled;
}

QDataStream& operator>>(QDataStream& in, Action& action)
{
    return in >> action.text >> action.icon >> action.separator >> action.checkable >> action.enabled;
}

QDataStream& operator<<(QDataStream& out, const Widget& widget)
{
    // Properties go out as name and QVariant pairs, which is where the integers stored for enums
    // matter.
    out << widget.qtClass << widget.parent << widget.origin << widget.standardButton << widget.properties
        << widget.styleSheet << widget.hidden << widget.focus << widget.comboPopup;
    writeVector(out, widget.rows);
    return out << widget.sectionResizeModes << widget.actions << widget.menu << widget.layout;
}

QDataStream& operator>>(QDataStream& in, Widget& widget)
{
    in >> widget.qtClass >> widget.parent >> widget.origin >> widget.standardButton >> widget.properties
        >> widget.styleSheet >> widget.hidden >> widget.focus >> widget.comboPopup;
    readVector(in, widget.rows);
    return in >> widget.sectionResizeModes >> widget.actions >> widget.menu >> widget.layout;
}

QDataStream& operator<<(QDataStream& out, const LayoutEntry& entry)
{
    // All fields are written whatever the kind of entry, so the reader need not branch on it.
    return out << entry.kind << entry.index << entry.spacerSize << entry.horizontalPolicy << entry.verticalPolicy
               << entry.stretch << entry.alignment << entry.row << entry.column << entry.rowSpan << entry.columnSpan;
}

QDataStream& operator>>(QDataStream& in, LayoutEntry& entry)
{
    return in >> entry.kind >> entry.index >> entry.spacerSize >> entry.horizontalPolicy >> entry.verticalPolicy
        >> entry.stretch >> entry.alignment >> entry.row >> entry.column >> entry.rowSpan >> entry.columnSpan;
}

QDataStream& operator<<(QDataStream& out, const Layout& layout)
{
    out << layout.grid << layout.direction << layout.horizontalSpacing << layout.verticalSpacing << layout.margins
        << layout.sizeConstraint << layout.rowStretches << layout.columnStretches << layout.rowMinimumHeights
        << layout.columnMinimumWidths;
    // Nested layouts appear here as indices; their contents are elements of the description's own
    // list.
    writeVector(out, layout.entries);
    return out;
}

QDataStream& operator>>(QDataStream& in, Layout& layout)
{
    in >> layout.grid >> layout.direction >> layout.horizontalSpacing >> layout.verticalSpacing >> layout.margins
        >> layout.sizeConstraint >> layout.rowStretches >> layout.columnStretches >> layout.rowMinimumHeights
        >> layout.columnMinimumWidths;
    readVector(in, layout.entries);
    return in;
}

QDataStream& operator<<(QDataStream& out, const FloorDescription& description)
{
    writeVector(out, description.m_widgets);
    writeVector(out, description.m_layouts);
    return out;
}

QDataStream& operator>>(QDataStream& in, FloorDescription& description)
{
    // Widgets first, then layouts, as written. Indices stay valid because both lists keep their
    // order.
    readVector(in, description.m_widgets);
    readVector(in, description.m_layouts);
    return in;
}

// Counts the window itself and its descendants at every depth, including those that Qt classes
// make for themselves, so a missing popup or header shows up as a difference.
int widgetCount(const QWidget& window) { return 1 + int(window.findChildren<QWidget*>().size()); }

// Answers either a complete description with an empty `error`, or an empty description with the
// reason; whatever `error` held before is overwritten.
FloorDescription FloorDescription::of(const QDialog& dialog, QString& error)
{
    Describer describer;
    describer.describe(dialog, -1);
    // Each step runs only if the one before succeeded, as indexOf() needs the full list of
    // widgets.
    if (describer.error.isEmpty())
        describer.describeLayouts();
    if (describer.error.isEmpty())
        describer.linkMenus();
    FloorDescription description;
    error = describer.error;
    if (error.isEmpty()) {
        description.m_widgets = std::move(describer.widgets);
        description.m_layouts = std::move(describer.layouts);
    }
    return description;
}

// As plain Qt code would build it: each widget made on its parent and styled there, then
// items, layouts, the finished pages put on their stacks, and properties.
QDialog* FloorDescription::build(bool withStyleSheets) const
{
    // Translates a description's index into the new widget. The description must hold at least the
    // dialog, at index 0, and the caller owns the result.
    std::vector<QWidget*> widgets(m_widgets.size());
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        const Widget& described = m_widgets[i];
        // The dialog has parent -1 and so must not look one up; any other parent has a lower index
        // and exists by now.
        QWidget* widget = i == 0 ? new QDialog : createWidget(described, widgets[size_t(described.parent)]);
        if (withStyleSheets && !described.styleSheet.isEmpty())
            widget->setStyleSheet(described.styleSheet);
        widgets[i] = widget;
    }
    // A pass of its own, because a button may refer to a menu created after it.
    for (size_t i = 0; i < m_widgets.size(); ++i)
        fill(m_widgets[i], widgets[i], widgets);
    for (size_t i = 0; i < m_widgets.size(); ++i)
        if (m_widgets[i].layout >= 0)
            widgets[i]->setLayout(buildLayout(m_layouts, m_widgets[i].layout, widgets));
    // Pages were created as children of their stack, but that does not make them its pages. Going
    // through the widgets in index order restores the page order; the dialog has no parent, and
    // the cast of null gives null.
    for (QWidget* widget : widgets)
        if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget()))
            stack->addWidget(widget);
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        // Set last because values such as the current index of a stack or combo box need the pages
        // or rows to be there.
        for (const auto& [name, value] : m_widgets[i].properties)
            widgets[i]->setProperty(name.constData(), value);
        // An explicit hide keeps the widget hidden when the dialog is shown.
        if (m_widgets[i].hidden)
            widgets[i]->hide();
        // Before the show this marks the widget that is to have the focus once the window is
        // active.
        if (m_widgets[i].focus)
            widgets[i]->setFocus(Qt::OtherFocusReason);
    }
    return static_cast<QDialog*>(widgets[0]);
}
