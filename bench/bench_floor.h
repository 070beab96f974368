// The floor the benchmark measures the dialog against: a plain QDialog with the same
// widgets by their nearest Qt class, the same layouts and spacer items, texts, properties,
// combo, list and tree items and icons, built from a description of the live dialog taken
// at run time, so that the two cannot drift apart. It has none of the dialog's validators,
// proxies, editors, connections, translations or host calls, and its style sheets only
// when asked for.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMargins>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariant>
#include <vector>

class QDataStream;
class QDialog;
class QWidget;

// The window and every widget in it.
int widgetCount(const QWidget& window);

class FloorDescription {
public:
    // Empty, with the reason in `error`, when the dialog holds a widget or layout that
    // the floor cannot stand in for.
    static FloorDescription of(const QDialog& dialog, QString& error);

    // A new floor, owned by the caller.
    QDialog* build(bool withStyleSheets) const;

    bool isEmpty() const { return m_widgets.empty(); }

    struct Row;
    struct Action;
    struct Widget;
    struct LayoutEntry;
    struct Layout;

private:
    friend QDataStream& operator<<(QDataStream& out, const FloorDescription& description);
    friend QDataStream& operator>>(QDataStream& in, FloorDescription& description);

    std::vector<Widget> m_widgets;  // parents before their children, the dialog first
    std::vector<Layout> m_layouts;
};

// Combo box, list and tree rows: the data of each column by role.
struct FloorDescription::Row {
    QList<QMap<int, QVariant>> columns;
    int flags = 0;
    bool expanded = false;
    bool selected = false;
    bool current = false;
    std::vector<Row> children;
};

struct FloorDescription::Action {
    QString text;
    QVariant icon;
    bool separator = false;
    bool checkable = false;
    bool enabled = true;
};

struct FloorDescription::Widget {
    // Made by the floor, or by its parent Qt widget itself and only found by the floor.
    enum Origin { Created, VerticalScrollBar, HorizontalScrollBar, TreeHeader, StandardButton };
    QByteArray qtClass;
    int parent = -1;
    int origin = Created;
    int standardButton = 0;
    QList<QPair<QByteArray, QVariant>> properties;  // those that differ from a new widget
    QString styleSheet;
    bool hidden = false;
    bool focus = false;  // the dialog's focus widget
    bool comboPopup = false;  // the combo box had built its popup list
    std::vector<Row> rows;
    QList<int> sectionResizeModes;  // of a tree's header
    QList<Action> actions;
    int menu = -1;
    int layout = -1;
};

struct FloorDescription::LayoutEntry {
    enum Kind { WidgetItem, SpacerItem, LayoutItem };
    int kind = WidgetItem;
    int index = -1;  // of the widget or layout
    QSize spacerSize;
    int horizontalPolicy = 0;
    int verticalPolicy = 0;
    int stretch = 0;  // in a box
    int alignment = 0;
    int row = 0;  // in a grid
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// A box or a grid.
struct FloorDescription::Layout {
    bool grid = false;
    int direction = 0;
    int horizontalSpacing = 0;  // a box's spacing
    int verticalSpacing = 0;
    QMargins margins;
    int sizeConstraint = 0;
    QList<int> rowStretches;
    QList<int> columnStretches;
    QList<int> rowMinimumHeights;
    QList<int> columnMinimumWidths;
    std::vector<LayoutEntry> entries;
};

QDataStream& operator<<(QDataStream& out, const FloorDescription& description);
QDataStream& operator>>(QDataStream& in, FloorDescription& description);
