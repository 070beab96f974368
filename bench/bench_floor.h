// The floor the benchmark measures the dialog against: a plain QDialog with the same
// widgets by their nearest Qt class, the same layouts and spacer items, texts, properties,
// combo, list and tree items and icons, built from a description of the live dialog taken
// at run time, so that the two cannot drift apart. It has none of the dialog's validators,
// proxies, editors, connections, translations or host calls, and its style sheets only
// when asked for. It is built as the cheapest plain Qt code would build it: each widget on
// its final parent, its font before its texts, its properties before it is laid out, only
// the item roles that are set, the combo boxes' lists left to Qt, and its pictures read from
// the same image files as the dialog's, once per process as the dialog reads them.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMargins>
#include <QPair>
#include <QRect>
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

    // The value, or for a picture of the description the icon or pixmap, made at its first use.
    QVariant pictureOf(const QVariant& value) const;

    struct Piece;
    struct Picture;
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
    std::vector<Picture> m_pictures;
    mutable std::vector<QVariant> m_made;  // the pictures, made at the first build
};

// Where a value of the description is an icon or a pixmap: which of its pictures.
struct FloorPictureRef {
    int index = -1;
};
Q_DECLARE_METATYPE(FloorPictureRef)
QDataStream& operator<<(QDataStream& out, const FloorPictureRef& ref);
QDataStream& operator>>(QDataStream& in, FloorPictureRef& ref);

// One pixmap of a picture: an image file as a whole, a square cut from a strip with its key
// colour made transparent, or, for one drawn, its pixels.
struct FloorDescription::Piece {
    QString file;
    QRect square;  // null: the whole file
    QColor keyColor;  // invalid: none
    QImage pixels;  // when drawn
    int mode = 0;
    int state = 0;
};

struct FloorDescription::Picture {
    bool icon = true;  // else a pixmap, of one piece
    QList<Piece> pieces;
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
    enum Origin { Created, VerticalScrollBar, HorizontalScrollBar, TreeHeader, StandardButton, ScrollAreaWidget };
    int qtClass = 0;  // in the floor's table of the Qt classes it stands in with
    int parent = -1;
    int origin = Created;
    int standardButton = 0;
    QFont font;  // when set
    bool fontSet = false;
    QList<QPair<int, QVariant>> properties;  // those that differ from a new widget, by index
    QString styleSheet;
    bool hidden = false;
    bool focus = false;  // the dialog's focus widget
    std::vector<Row> rows;
    QList<int> sectionResizeModes;  // of a tree's header
    QList<Action> actions;
    int menu = -1;
    int buddy = -1;  // a label's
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
