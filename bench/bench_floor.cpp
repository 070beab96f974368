/*
 * Turns a live QDialog into a flat description that can be streamed, and builds a plain Qt dialog
 * from it again. Describer walks the widgets parent first and keeps, for each, its nearest Qt
 * class, the properties that differ from a new widget of that class, its items and its actions;
 * layouts, menus and buddies follow as indices into that list, so they need the walk finished.
 * Pictures are stored once, and values point to them through FloorPictureRef. build() goes through
 * the list in the same order, so a parent is there before its children, and pictureOf() turns the
 * references back into pictures, making one at its first use.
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
#include <QDirIterator>
#include <QFileInfo>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>

namespace {

using Widget = FloorDescription::Widget;
using Layout = FloorDescription::Layout;
using LayoutEntry = FloorDescription::LayoutEntry;
using Row = FloorDescription::Row;
using Action = FloorDescription::Action;
using Picture = FloorDescription::Picture;
using Piece = FloorDescription::Piece;

// Where the dialog's pictures are read from.
const char kImageFolder[] = ":/images";

// A constructor has no address to store, so this gives the widget classes one function signature
// that fits the table below.
template <class T>
QWidget* create(QWidget* parent)
{
    return new T(parent);
}

// QHeaderView's constructor also wants an orientation, so the template does not fit it.
QWidget* createHeader(QWidget* parent) { return new QHeaderView(Qt::Horizontal, parent); }

// The Qt classes the floor stands in with. Only in containers are the children made by
// the dialog's code; those of the other classes are the Qt class's own.
struct QtClass {
    // Compared by address in qtClassOf(), so a class matches itself alone and not its bases.
    const QMetaObject* meta;
    // A null parent is allowed and gives a window of its own, which is how the widgets to compare
    // with are made.
    QWidget* (*create)(QWidget* parent);
    // Also decides whose layout is described. QStackedWidget is marked as a container too, but
    // describeChildren() and describeLayouts() treat it apart before or beside this flag.
    bool container;
};

// A description stores a class as its position here, in streams too. Moving an entry or putting
// one in the middle gives another meaning to descriptions already written.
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
    {&QScrollArea::staticMetaObject, create<QScrollArea>, false},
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

// Climbs from the dialog's own class to the first whose name begins with Q: a class TitleLabel
// derived from QLabel gives QLabel. This rests on the dialog's own classes not having names that
// begin with Q. Null if the chain ends without one.
const QMetaObject* firstQtClass(const QMetaObject* meta)
{
    // The null test has to come first, as superClass() returns null above the topmost class.
    while (meta && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta;
}

// Finds exact entries and no base classes: a QTextEdit gives null, although it is a QFrame, and
// describe() then reports an error instead of putting a lesser widget in its place.
const QtClass* qtClassOf(const QMetaObject* meta)
{
    for (const QtClass& qtClass : kQtClasses)
        if (qtClass.meta == meta)
            return &qtClass;
    return nullptr;
}

// By its place in the table, which a description keeps.
const QtClass& qtClassAt(int index) { return kQtClasses[index]; }

// The names are compared by their characters, since equal names from Qt and from the table are
// different pointers.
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
    // Tested first because QVariant's own comparison may call two numbers of different types
    // equal.
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType() == QMetaType::fromType<QIcon>())
        return a.value<QIcon>().cacheKey() == b.value<QIcon>().cacheKey();
    if (a.metaType() == QMetaType::fromType<QPixmap>())
        return a.value<QPixmap>().cacheKey() == b.value<QPixmap>().cacheKey();
    return a == b;
}

bool isPicture(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QIcon>() || value.metaType() == QMetaType::fromType<QPixmap>();
}

// The image files the dialog reads its pictures from, each as read, to find where a picture
// came from.
class ImageFiles {
public:
    ImageFiles();
    // Tries whole files, then squares of strips, and falls back on the pixels themselves, so there
    // is a usable piece for images found in no file as well.
    Piece pieceShowing(const QImage& image) const;

private:
    bool squareOf(const QImage& strip, const QImage& image, int number, QColor& keyColor) const;

    QList<QPair<QString, QImage>> m_images;  // as premultiplied ARGB, as a pixmap holds them
};

// Decodes every image under the folder at once. Pictures holds an ImageFiles, so this happens with
// each new Describer, before the first widget is looked at.
ImageFiles::ImageFiles()
{
    QDirIterator files(QString::fromLatin1(kImageFolder), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QImage image(file);
        // Files that do not decode are left out, so the images in the list have a width and height
        // above zero, which pieceShowing() relies on.
        if (!image.isNull())
            m_images.append({file, image.convertToFormat(QImage::Format_ARGB32_Premultiplied)});
    }
}

// Whether `image` is square `number` of the strip, where the strip's pixels of one key colour
// are transparent in `image`.
bool ImageFiles::squareOf(const QImage& strip, const QImage& image, int number, QColor& keyColor) const
{
    // The caller has checked that the image is as wide as it is high, so one number serves for
    // both directions.
    const int side = image.height();
    QRgb key = 0;
    // Kept apart from the key because 0 is itself a possible pixel value and could not stand for
    // "none yet".
    bool keyed = false;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb from = strip.pixel(side * number + x, y);
            const QRgb shown = image.pixel(x, y);
            if (shown == from)
                continue;
            // A pixel may differ only by being fully transparent in the image, and the strip's
            // pixels at such places must all have one colour. With 0xFFFF00FF in the strip at the
            // first, that becomes the key; a later one over 0xFF00FF00 makes the square fail.
            if (shown != 0 || (keyed && from != key))
                return false;
            key = from;
            keyed = true;
        }
    }
    // An invalid colour tells piecePixmap() that nothing is to be made transparent. It is written
    // only on success, so squares that failed leave the caller's colour alone.
    keyColor = keyed ? QColor::fromRgb(key) : QColor();
    return true;
}

// The first match in the order the files were found wins, and a whole file is preferred to a
// square of a strip, even if the strip was found earlier.
Piece ImageFiles::pieceShowing(const QImage& shown) const
{
    // Brought to the format of the stored images, since QImage takes images of different formats
    // as unequal.
    const QImage image = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Piece piece;
    for (const auto& [file, read] : m_images) {
        if (read == image) {
            piece.file = file;
            return piece;
        }
    }
    for (const auto& [file, read] : m_images) {
        const int side = image.height();
        // Only a square image can be part of a strip, and the strip must be as high and hold a
        // whole number of squares. A null image has side 0 and is dropped by the height test,
        // before the division by the side.
        if (image.width() != side || read.height() != side || read.width() % side != 0)
            continue;
        // For a 16 by 16 image and a strip of 96 by 16, the numbers 0 to 5 are tried; a match at 2
        // gives the square at x = 32.
        for (int number = 0; number < read.width() / side; ++number) {
            if (squareOf(read, image, number, piece.keyColor)) {
                piece.file = file;
                piece.square = QRect(side * number, 0, side, side);
                return piece;
            }
        }
    }
    // The image is kept as it was given, not in the format converted for comparing. An empty file
    // name marks this case for piecePixmap().
    piece.pixels = shown;
    return piece;
}

// With the two states Off and On this makes eight combinations to ask an icon for.
const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};

// A pixmap gives exactly one piece. An icon gives one per mode, state and size, each tagged with
// its mode and state so that makePicture() can put it back in the same slot; an icon without sizes
// ends with no pieces.
Picture describePicture(const QVariant& value, const ImageFiles& files)
{
    Picture picture;
    picture.icon = value.metaType() == QMetaType::fromType<QIcon>();
    if (!picture.icon) {
        picture.pieces.append(files.pieceShowing(value.value<QPixmap>().toImage()));
        return picture;
    }
    const QIcon icon = value.value<QIcon>();
    for (const QIcon::Mode mode : kModes) {
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            // A combination without sizes adds nothing, and the icon built later works it out from
            // its other pixmaps as QIcon does.
            for (const QSize& size : icon.availableSizes(mode, state)) {
                // With a device pixel ratio of 1.0 the size counts real pixels, so the result can
                // be compared with the files on a high-density screen too.
                Piece piece = files.pieceShowing(icon.pixmap(size, 1.0, mode, state).toImage());
                piece.mode = mode;
                piece.state = state;
                picture.pieces.append(piece);
            }
        }
    }
    return picture;
}

// Each picture once, as the dialog shares its pictures among its widgets.
class Pictures {
public:
    // A picture's position here is the number in its FloorPictureRef. m_keys grows in step with
    // it, entry for entry, so neither list may be sorted or shortened alone.
    std::vector<Picture> pictures;

    // Values that are not pictures come back unchanged, so callers can pass whatever they hold
    // without testing it.
    QVariant described(const QVariant& value);

private:
    ImageFiles m_files;
    QList<QPair<bool, qint64>> m_keys;  // an icon's and a pixmap's cache keys may be the same
};

// The first picture met becomes reference 0 and the next new one 1; meeting the first again, by
// its cache key, gives 0 once more and reads no pixels.
QVariant Pictures::described(const QVariant& value)
{
    if (!isPicture(value))
        return value;
    const bool icon = value.metaType() == QMetaType::fromType<QIcon>();
    const QPair<bool, qint64> key{icon, icon ? value.value<QIcon>().cacheKey() : value.value<QPixmap>().cacheKey()};
    qsizetype index = m_keys.indexOf(key);
    if (index < 0) {
        // Taken before the lists grow, when their size is the place the new entry will get.
        index = m_keys.size();
        m_keys.append(key);
        pictures.push_back(describePicture(value, m_files));
    }
    return QVariant::fromValue(FloorPictureRef{int(index)});
}

// Goes depth first through the rows under the parent; an invalid parent stands for the top level.
// Without a view, the expanded, selected and current marks stay false.
std::vector<Row> describeRows(const QAbstractItemModel& model, const QModelIndex& parent,
                              const QAbstractItemView* view, Pictures& pictures)
{
    std::vector<Row> rows;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        Row row;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            // itemData() returns a map of its own, so replacing the pictures in it leaves the
            // dialog's model untouched.
            QMap<int, QVariant> data = model.itemData(model.index(r, column, parent));
            for (QVariant& value : data)
                value = pictures.described(value);
            row.columns.append(data);
        }
        // The index in column 0 stands for the whole row: flags, selection and children are all
        // taken from it.
        const QModelIndex first = model.index(r, 0, parent);
        row.flags = int(model.flags(first));
        // Null for a list view, whose rows then count as not expanded.
        const auto* tree = qobject_cast<const QTreeView*>(view);
        row.expanded = tree && tree->isExpanded(first);
        row.selected = view && view->selectionModel()->isSelected(first);
        row.current = view && view->currentIndex() == first;
        // The recursion ends at rows without children, where rowCount() is 0.
        row.children = describeRows(model, first, view, pictures);
        rows.push_back(row);
    }
    return rows;
}

// An action without an icon keeps an invalid value, so no empty picture enters the list.
QList<Action> describeActions(const QWidget& widget, Pictures& pictures)
{
    QList<Action> actions;
    for (const QAction* action : widget.actions())
        actions.append({action->text(), action->icon().isNull() ? QVariant() : pictures.described(action->icon()),
                        action->isSeparator(), action->isCheckable(), action->isEnabled()});
    return actions;
}

// describe() must be called for the dialog first, then describeLayouts() and linkWidgets(), which
// look widgets up in what it gathered. A failure does not stop the walk; it leaves a text in
// error, which has to be empty before the lists are used.
class Describer {
public:
    std::vector<Widget> widgets;
    std::vector<Layout> layouts;
    Pictures pictures;
    QString error;

    // Returns the widget's place in widgets, or -1 with error set if its class is not in the
    // table. The default arguments fit a widget made by the dialog's own code.
    int describe(const QWidget& live, int parent, int origin = Widget::Created, int standardButton = 0);
    void describeLayouts();
    void linkWidgets();

private:
    QList<QPair<int, QVariant>> changedProperties(const QWidget& live, const QtClass& qtClass);
    void describeChildren(const QWidget& live, const QtClass& qtClass, int index);
    int describeLayout(const QLayout& layout);
    int indexOf(const QWidget* live);

    // Parallel to widgets: entry i is the live widget that widgets[i] describes. They are pointers
    // into the dialog, which must outlive the Describer's work.
    std::vector<const QWidget*> m_live;
    std::map<const QMetaObject*, std::unique_ptr<QWidget>> m_fresh;  // one new widget per class
};

// The result runs in the order of the meta-object's properties, followed by the two special cases
// below. setProperties() writes in this order, so a later entry wins over an earlier one for the
// same property.
QList<QPair<int, QVariant>> Describer::changedProperties(const QWidget& live, const QtClass& qtClass)
{
    // The map creates a null pointer for a class seen for the first time, and the widget is then
    // made once and reused for later widgets of that class.
    std::unique_ptr<QWidget>& fresh = m_fresh[qtClass.meta];
    if (!fresh)
        fresh.reset(qtClass.create(nullptr));
    QList<QPair<int, QVariant>> properties;
    for (int i = 0; i < qtClass.meta->propertyCount(); ++i) {
        const QMetaProperty property = qtClass.meta->property(i);
        // Properties that cannot be written back are of no use to build(), and isStored() leaves
        // out those Qt itself declares as not worth saving.
        if (!property.isWritable() || !property.isStored() || isSkipped(property.name()))
            continue;
        QVariant value = property.read(&live);
        if (sameValue(value, property.read(fresh.get())))
            continue;
        // An int goes through a stream without the enum's type being known there, and
        // QMetaProperty::write() accepts it for an enum or flag property.
        if (property.isEnumType())
            value = QVariant(value.toInt());
        properties.append({i, pictures.described(value)});
    }
    // The enabled property is also false for children of a disabled widget. This attribute marks
    // the widgets disabled themselves, so that only these are recorded and the others inherit it
    // in the copy.
    if (live.testAttribute(Qt::WA_ForceDisabled))
        properties.append({qtClass.meta->indexOfProperty("enabled"), false});
    // minimumSizeHint() is virtual, so what an override in the dialog's class answers is captured
    // here as a plain size. Being appended last, it replaces a minimum size the loop may have
    // recorded.
    if (qobject_cast<const QScrollArea*>(&live))
        properties.append({qtClass.meta->indexOfProperty("minimumSize"), live.minimumSizeHint()});
    return properties;
}

// Appends the widget before it goes on to the children, so a parent's index is smaller than its
// children's: a dialog is 0, its first group box 1, the box's first label 2. build() depends on
// this to find the parent already made.
int Describer::describe(const QWidget& live, int parent, int origin, int standardButton)
{
    const QMetaObject* meta = firstQtClass(live.metaObject());
    const QtClass* qtClass = qtClassOf(meta);
    if (!qtClass) {
        error = QStringLiteral("no floor for a %1 (a %2)")
                    .arg(QLatin1String(meta ? meta->className() : "?"), QLatin1String(live.metaObject()->className()));
        return -1;
    }
    Widget widget;
    // The pointer leads into the table, so its distance from the start is the entry's position.
    widget.qtClass = int(qtClass - kQtClasses);
    widget.parent = parent;
    widget.origin = origin;
    widget.standardButton = standardButton;
    widget.properties = changedProperties(live, *qtClass);
    // Tells a font set on this widget from one it inherits; an inherited one comes by itself in
    // the copy.
    widget.fontSet = live.testAttribute(Qt::WA_SetFont);
    if (widget.fontSet)
        widget.font = live.font();
    widget.styleSheet = live.styleSheet();
    // Stacks hide the pages they do not show themselves.
    const bool stackPage = qobject_cast<const QStackedWidget*>(live.parentWidget());
    // Qt also counts a child created on a visible parent as hidden until it is shown. The
    // attribute narrows this to widgets on which showing or hiding was asked for. The dialog
    // itself and menus are windows and are left out.
    widget.hidden = !live.isWindow() && !stackPage && live.isHidden()
        && live.testAttribute(Qt::WA_WState_ExplicitShowHide);
    // The window remembers its focus widget even while it is not the active one, so this does not
    // depend on which window has the keyboard.
    widget.focus = live.window()->focusWidget() == &live;
    // The popup's view is not looked at; the chosen entry is carried by the combo's currentIndex
    // property.
    if (const auto* combo = qobject_cast<const QComboBox*>(&live)) {
        widget.rows = describeRows(*combo->model(), QModelIndex(), nullptr, pictures);
    } else if (qobject_cast<const QListWidget*>(&live) || qobject_cast<const QTreeWidget*>(&live)) {
        const auto& view = static_cast<const QAbstractItemView&>(live);
        widget.rows = describeRows(*view.model(), QModelIndex(), &view, pictures);
    }
    if (qobject_cast<const QMenu*>(&live))
        widget.actions = describeActions(live, pictures);
    // These are logical section numbers, which stay the same when the user moves columns.
    if (const auto* header = qobject_cast<const QHeaderView*>(&live))
        for (int section = 0; section < header->count(); ++section)
            widget.sectionResizeModes.append(int(header->sectionResizeMode(section)));
    // The index is fixed before the children are described, as they append to the same list.
    const int index = int(widgets.size());
    widgets.push_back(widget);
    m_live.push_back(&live);
    describeChildren(live, *qtClass, index);
    return index;
}

// The order of the branches matters: a stack is a container as well and must be caught first, so
// that its pages come in page order and its layout's helpers are not taken for the dialog's
// widgets. Failures in the children show up in error, not in a return value.
void Describer::describeChildren(const QWidget& live, const QtClass& qtClass, int index)
{
    if (const auto* stack = qobject_cast<const QStackedWidget*>(&live)) {
        for (int i = 0; i < stack->count(); ++i)
            describe(*stack->widget(i), index);
    } else if (qtClass.container) {
        // children() holds layouts, actions and other objects too; isWidgetType() filters these
        // out and makes the static cast valid.
        for (const QObject* child : live.children())
            if (child->isWidgetType() && !qobject_cast<const QSizeGrip*>(child))  // the dialog's own
                describe(*static_cast<const QWidget*>(child), index);
    } else if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&live)) {
        if (const auto* scroll = qobject_cast<const QScrollArea*>(area); scroll && scroll->widget())
            describe(*scroll->widget(), index, Widget::ScrollAreaWidget);
        // Described for each tree, since its resize modes and properties are kept with the header
        // and not with the tree.
        if (const auto* tree = qobject_cast<const QTreeView*>(area))
            describe(*tree->header(), index, Widget::TreeHeader);
        // Scroll bars are recorded only if they carry a style sheet of their own; otherwise the
        // ones the scroll area makes are left as they are.
        if (!area->verticalScrollBar()->styleSheet().isEmpty())
            describe(*area->verticalScrollBar(), index, Widget::VerticalScrollBar);
        if (!area->horizontalScrollBar()->styleSheet().isEmpty())
            describe(*area->horizontalScrollBar(), index, Widget::HorizontalScrollBar);
    } else if (const auto* box = qobject_cast<const QDialogButtonBox*>(&live)) {
        for (QAbstractButton* button : box->buttons()) {
            const int standardButton = int(box->standardButton(button));
            // QDialogButtonBox can make a button again only from its standard number, so one
            // without it makes the whole description fail.
            if (standardButton == QDialogButtonBox::NoButton)
                error = QStringLiteral("no floor for a button box button that is not a standard one");
            describe(*button, index, Widget::StandardButton, standardButton);
        }
    }
}

// Turns a live pointer into the index used by layouts, menus and buddies. It works only after the
// walk has gone through the whole dialog; a widget the walk did not record gives -1 and sets
// error.
int Describer::indexOf(const QWidget* live)
{
    for (size_t i = 0; i < m_live.size(); ++i)
        if (m_live[i] == live)
            return int(i);
    error = QStringLiteral("a layout or button refers to a widget outside the dialog");
    return -1;
}

Layout describeGrid(const QGridLayout& grid)
{
    Layout described;
    described.grid = true;
    described.horizontalSpacing = grid.horizontalSpacing();
    described.verticalSpacing = grid.verticalSpacing();
    // Empty rows are recorded too, as they can have a stretch or a minimum height. The two lists
    // grow together and so have the same length, which buildGrid() relies on.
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

// Inner layouts are appended before the one that holds them: a box with two inner rows gets the
// rows at 0 and 1 and itself at 2. The returned index must therefore be used, not the position at
// which the work began.
int Describer::describeLayout(const QLayout& layout)
{
    const auto* box = qobject_cast<const QBoxLayout*>(&layout);
    const auto* grid = qobject_cast<const QGridLayout*>(&layout);
    // Other kinds, such as QFormLayout, end here with an error. Below this test exactly one of the
    // two pointers is set.
    if (!box && !grid) {
        error = QStringLiteral("no floor for a %1").arg(QLatin1String(layout.metaObject()->className()));
        return -1;
    }
    Layout described = grid ? describeGrid(*grid) : Layout{};
    if (box) {
        described.direction = int(box->direction());
        // A box has a single spacing, whatever its direction; buildBox() reads it from this same
        // field.
        described.horizontalSpacing = box->spacing();
    }
    described.margins = layout.contentsMargins();
    described.sizeConstraint = int(layout.sizeConstraint());
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        LayoutEntry entry;
        entry.alignment = int(item->alignment());
        // A box gives its stretch per item, while a grid has it per row and column and gives a
        // position and spans per item instead.
        if (box)
            entry.stretch = box->stretch(i);
        else
            grid->getItemPosition(i, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        if (const QWidget* widget = item->widget()) {
            entry.index = indexOf(widget);
        } else if (const QLayout* inner = item->layout()) {
            entry.kind = LayoutEntry::LayoutItem;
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
        // Looks only at the layout set on the widget itself, since describeLayout() reaches the
        // nested ones. The layout of a class that is not a container, such as a button box, comes
        // with the Qt class.
        if (qtClassAt(widgets[i].qtClass).container && !qobject_cast<const QStackedWidget*>(m_live[i]) && m_live[i]->layout())
            widgets[i].layout = describeLayout(*m_live[i]->layout());
    }
}

// Buttons' menus and labels' buddies.
void Describer::linkWidgets()
{
    for (size_t i = 0; i < widgets.size(); ++i) {
        const QMenu* menu = nullptr;
        if (const auto* toolButton = qobject_cast<const QToolButton*>(m_live[i]))
            menu = toolButton->menu();
        else if (const auto* pushButton = qobject_cast<const QPushButton*>(m_live[i]))
            menu = pushButton->menu();
        // The menu must have been described as a widget of its own, which means it is a child of a
        // container. One with another parent is not found and sets error.
        if (menu)
            widgets[i].menu = indexOf(menu);
        // A QLabel without a buddy returns null here, and the field keeps its initial value.
        if (const auto* label = qobject_cast<const QLabel*>(m_live[i]); label && label->buddy())
            widgets[i].buddy = indexOf(label->buddy());
    }
}

// Scroll bars and headers already exist inside their parent and are fetched, not made.
// describeChildren() gives these origins only under a parent of the right class, so the casts here
// succeed.
QWidget* createWidget(const Widget& described, QWidget* parent)
{
    switch (described.origin) {
    case Widget::VerticalScrollBar:
        return qobject_cast<QAbstractScrollArea*>(parent)->verticalScrollBar();
    case Widget::HorizontalScrollBar:
        return qobject_cast<QAbstractScrollArea*>(parent)->horizontalScrollBar();
    case Widget::TreeHeader:
        return qobject_cast<QTreeView*>(parent)->header();
    case Widget::ScrollAreaWidget: {
        auto* area = qobject_cast<QScrollArea*>(parent);
        // Made on the viewport, where setWidget() would move it anyway, so it does not change its
        // parent.
        QWidget* widget = qtClassAt(described.qtClass).create(area->viewport());
        area->setWidget(widget);
        return widget;
    }
    case Widget::StandardButton:
        // The box creates the button with its text and role, and owns it.
        return qobject_cast<QDialogButtonBox*>(parent)->addButton(
            QDialogButtonBox::StandardButton(described.standardButton));
    default:
        return qtClassAt(described.qtClass).create(parent);
    }
}

// Only the roles that are set, on an item not yet in its view, which hears of it once.
template <class Item>
void setRoles(Item* item, const QMap<int, QVariant>& data, const FloorDescription& floor, int column)
{
    for (auto it = data.begin(); it != data.end(); ++it) {
        // The two item classes take different arguments, so the branch has to be chosen at compile
        // time: the other call would not compile. For list items the column is unused.
        if constexpr (std::is_same_v<Item, QTreeWidgetItem>)
            item->setData(column, it.key(), floor.pictureOf(it.value()));
        else
            item->setData(it.key(), floor.pictureOf(it.value()));
    }
}

// Builds the row with its whole subtree outside a view. The caller owns the returned item until
// the tree takes it; children belong to their parent item from addChild() on.
QTreeWidgetItem* treeItem(const Row& row, const FloorDescription& floor)
{
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < row.columns.size(); ++column)
        setRoles(item, row.columns[column], floor, column);
    // Flags equal to those of a new item are not set again.
    if (Qt::ItemFlags(row.flags) != item->flags())
        item->setFlags(Qt::ItemFlags(row.flags));
    for (const Row& child : row.children)
        item->addChild(treeItem(child, floor));
    return item;
}

// What a view keeps of its items' state, set once the items are in it.
void setTreeState(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<Row>& rows)
{
    for (int i = 0; i < int(rows.size()); ++i) {
        // The items were added in row order, and a sortingEnabled property is written only after
        // this, so position i is still row i.
        QTreeWidgetItem* item = parent ? parent->child(i) : tree->topLevelItem(i);
        setTreeState(tree, item, rows[size_t(i)].children);
        if (rows[size_t(i)].expanded)
            item->setExpanded(true);
        if (rows[size_t(i)].selected)
            item->setSelected(true);
        if (rows[size_t(i)].current)
            tree->setCurrentItem(item);
    }
}

// QComboBox marks its separators with this role and text, and insertSeparator() sets the same
// again in the copy.
bool isSeparator(const QMap<int, QVariant>& data)
{
    return data.value(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// Entries of a text each go in as one list; an entry with an icon or a separator on its own,
// as QComboBox offers them.
void addComboRows(QComboBox* combo, const std::vector<Row>& rows, const FloorDescription& floor)
{
    // A new QComboBox has a QStandardItemModel unless given another, so this cast works for the
    // combos made here.
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    QStringList texts;
    // Must run before each entry that goes in on its own and once at the end, or the order is
    // lost. Rows A, B, separator, C become one call for A and B, a separator at 2, and one call
    // for C.
    const auto addTexts = [combo, &texts] {
        combo->addItems(texts);
        texts.clear();
    };
    for (const Row& row : rows) {
        const QMap<int, QVariant>& data = row.columns[0];
        // Exactly one role, and it is the text: an entry that also has a tool tip, for example,
        // takes the longer way below.
        const bool plainText = data.size() == 1 && data.contains(Qt::DisplayRole);
        if (plainText) {
            texts.append(data.value(Qt::DisplayRole).toString());
            continue;
        }
        addTexts();
        if (isSeparator(data)) {
            combo->insertSeparator(combo->count());
            continue;
        }
        combo->addItem(floor.pictureOf(data.value(Qt::DecorationRole)).value<QIcon>(),
                       data.value(Qt::DisplayRole).toString());
        // Text and icon went in with addItem(); the remaining roles are set on the entry just
        // added, which is the last one.
        for (auto it = data.begin(); it != data.end(); ++it)
            if (it.key() != Qt::DisplayRole && it.key() != Qt::DecorationRole)
                combo->setItemData(combo->count() - 1, floor.pictureOf(it.value()), it.key());
    }
    addTexts();
    // Done when all entries are in, since entry i of the model then belongs to row i, separators
    // included.
    for (int index = 0; index < int(rows.size()); ++index)
        if (QStandardItem* item = model->item(index); item->flags() != Qt::ItemFlags(rows[size_t(index)].flags))
            item->setFlags(Qt::ItemFlags(rows[size_t(index)].flags));
}

// Does nothing for a widget that is not a tree, list or combo, so fill() can call it for all
// kinds.
void addRows(QWidget* widget, const std::vector<Row>& rows, const FloorDescription& floor)
{
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        QList<QTreeWidgetItem*> items;
        for (const Row& row : rows)
            items.append(treeItem(row, floor));
        // The whole tree goes in with one call. Expansion, selection and the current item need the
        // items inside the view and so come afterwards.
        tree->addTopLevelItems(items);
        setTreeState(tree, nullptr, rows);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (const Row& row : rows) {
            auto* item = new QListWidgetItem;
            setRoles(item, row.columns[0], floor, 0);
            if (Qt::ItemFlags(row.flags) != item->flags())
                item->setFlags(Qt::ItemFlags(row.flags));
            list->addItem(item);
            // Selection belongs to the view, so the item must be added first. The current row is
            // carried by QListWidget's currentRow property.
            if (row.selected)
                item->setSelected(true);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        addComboRows(combo, rows, floor);
    }
}

void addActions(QMenu* menu, const QList<Action>& actions, const FloorDescription& floor)
{
    for (const Action& described : actions) {
        if (described.separator) {
            menu->addSeparator();
            continue;
        }
        // An action described without an icon holds an invalid value, which pictureOf() passes
        // through and value() turns into a null icon.
        QAction* action = menu->addAction(floor.pictureOf(described.icon).value<QIcon>(), described.text);
        action->setCheckable(described.checkable);
        action->setEnabled(described.enabled);
    }
}

// Declared ahead because layouts nest: buildGrid() and buildBox() call it, and it calls them.
QLayout* buildLayout(const std::vector<Layout>& layouts, int index, const std::vector<QWidget*>& widgets);

QSpacerItem* buildSpacer(const LayoutEntry& entry)
{
    return new QSpacerItem(entry.spacerSize.width(), entry.spacerSize.height(),
                           QSizePolicy::Policy(entry.horizontalPolicy), QSizePolicy::Policy(entry.verticalPolicy));
}

QGridLayout* buildGrid(const std::vector<Layout>& layouts, const Layout& described,
                       const std::vector<QWidget*>& widgets)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(described.horizontalSpacing);
    grid->setVerticalSpacing(described.verticalSpacing);
    // An entry's index points into widgets or into layouts depending on its kind; for a spacer it
    // is not used.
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
    // Set after the items so that empty rows get their values as well; the same goes for the
    // columns below.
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
            // QBoxLayout's addLayout() takes no alignment, so a nonzero one is set on the layout
            // afterwards.
            box->addLayout(inner, entry.stretch);
            if (alignment)
                box->setAlignment(inner, alignment);
        } else {
            box->addSpacerItem(buildSpacer(entry));
            // addSpacerItem() takes no stretch; it is set on the item just added, which is the
            // last one.
            box->setStretch(box->count() - 1, entry.stretch);
        }
    }
    return box;
}

// Builds the nested layouts along the way. The result has no parent yet: it is taken by
// setLayout() or by the outer layout's addLayout().
QLayout* buildLayout(const std::vector<Layout>& layouts, int index, const std::vector<QWidget*>& widgets)
{
    const Layout& described = layouts[size_t(index)];
    QLayout* layout = described.grid ? static_cast<QLayout*>(buildGrid(layouts, described, widgets))
                                     : buildBox(layouts, described, widgets);
    layout->setContentsMargins(described.margins);
    layout->setSizeConstraint(QLayout::SizeConstraint(described.sizeConstraint));
    return layout;
}

// Items, menus and actions: what the properties may refer to.
void fill(const Widget& described, QWidget* widget, const FloorDescription& floor)
{
    addRows(widget, described.rows, floor);
    if (auto* menu = qobject_cast<QMenu*>(widget))
        addActions(menu, described.actions, floor);
    // A header stands after its tree in the list, so the tree's columnCount property has been
    // written and the sections named here exist.
    if (auto* header = qobject_cast<QHeaderView*>(widget))
        for (int section = 0; section < described.sectionResizeModes.size(); ++section)
            header->setSectionResizeMode(section, QHeaderView::ResizeMode(described.sectionResizeModes[section]));
}

// The indices count through the properties of the base classes too, on the same meta-object they
// were read from. They hold only for a Qt whose classes declare the same properties in the same
// order.
void setProperties(const Widget& described, QWidget* widget, const FloorDescription& floor)
{
    const QMetaObject* meta = qtClassAt(described.qtClass).meta;
    for (const auto& [index, value] : described.properties)
        meta->property(index).write(widget, floor.pictureOf(value));
}

// The two button classes each have a setMenu() of their own, and QAbstractButton has none.
void setMenu(QWidget* button, QMenu* menu)
{
    if (auto* toolButton = qobject_cast<QToolButton*>(button))
        toolButton->setMenu(menu);
    else if (auto* pushButton = qobject_cast<QPushButton*>(button))
        pushButton->setMenu(menu);
}

// A strip is read once per process, as the dialog reads it, however many squares are cut.
QImage stripImage(const QString& file)
{
    static QHash<QString, QImage> strips;
    if (const auto found = strips.constFind(file); found != strips.cend())
        return *found;
    // The suffix is passed as the format's name, so icons.bmp is read as BMP. The temporary byte
    // array lives until the end of the whole expression, long enough for the constructor. A file
    // that cannot be read is kept as a null image and not tried again.
    return *strips.insert(file, QImage(file, QFileInfo(file).suffix().toUpper().toLatin1().constData()));
}

// An empty file name means stored pixels, a null square means the whole file, and anything else a
// square cut from a strip.
QPixmap piecePixmap(const Piece& piece)
{
    if (piece.file.isEmpty())
        return QPixmap::fromImage(piece.pixels);
    if (piece.square.isNull())
        return QPixmap(piece.file, QFileInfo(piece.file).suffix().toUpper().toLatin1().constData());
    // copy() leaves the cached strip unchanged for later squares. The conversion gives an alpha
    // channel and four bytes per pixel, which the loop below needs to treat a line as QRgb values.
    QImage square = stripImage(piece.file).copy(piece.square).convertToFormat(QImage::Format_ARGB32);
    if (piece.keyColor.isValid()) {
        // Compared without alpha: a key of 0xFFFF00FF becomes 0xFF00FF, and pixels of that colour
        // are set to 0, which is fully transparent.
        const QRgb key = piece.keyColor.rgb() & 0xFFFFFF;
        for (int y = 0; y < square.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(square.scanLine(y));
            for (int x = 0; x < square.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key)
                    line[x] = 0;
        }
    }
    return QPixmap::fromImage(square);
}

// The result is a valid QVariant even if the pixmap or icon in it is null, so pictureOf() can tell
// a made picture from one not made yet.
QVariant makePicture(const Picture& picture)
{
    if (!picture.icon)
        return picture.pieces.isEmpty() ? QPixmap() : piecePixmap(picture.pieces.first());
    QIcon icon;
    for (const Piece& piece : picture.pieces)
        icon.addPixmap(piecePixmap(piece), QIcon::Mode(piece.mode), QIcon::State(piece.state));
    return icon;
}

// Writes the count and then the elements. Rows call this for their children, so a tree goes out
// depth first, and a row without children writes just a zero.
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
    qint32 size = 0;
    in >> size;
    // A negative count is taken as none, as turning it into an unsigned size would make it huge.
    values.resize(size_t(std::max(size, 0)));
    for (T& value : values)
        in >> value;
}

} // namespace

// These two operators also let QVariant stream a reference held inside a property or item value.
// Just the number travels; the picture itself is in the list of the same description.
QDataStream& operator<<(QDataStream& out, const FloorPictureRef& ref) { return out << ref.index; }

QDataStream& operator>>(QDataStream& in, FloorPictureRef& ref) { return in >> ref.index; }

// The pixels as they are: a QImage goes into a stream as a PNG, and the first PNG a process
// reads makes Qt load its image format plugins, which the floor should do when it makes its
// pictures, as the dialog does, not while it reads its description.
void writePixels(QDataStream& out, const QImage& image)
{
    // The bytes per line are kept because lines are padded: three pixels of three bytes make 9
    // bytes, stored as 12. The byte array only borrows the image's memory, which is enough as it
    // is written at once.
    out << image.size() << int(image.format()) << qint64(image.bytesPerLine())
        << QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()), qsizetype(image.sizeInBytes()));
}

void readPixels(QDataStream& in, QImage& image)
{
    QSize size;
    int format = 0;
    qint64 bytesPerLine = 0;
    QByteArray bits;
    in >> size >> format >> bytesPerLine >> bits;
    image = QImage(size, QImage::Format(format));
    // The bytes are copied only if the new image has the same line length and total size, since
    // memcpy() would otherwise shift lines or run past the end. A mismatch, or a null image, gives
    // a null image.
    if (!image.isNull() && image.bytesPerLine() == bytesPerLine && image.sizeInBytes() == bits.size())
        std::memcpy(image.bits(), bits.constData(), size_t(bits.size()));
    else
        image = QImage();
}

// The stream holds no field names, so here and in the pairs below the reading operator must take
// the same fields in the same order. A field added to one has to be added to the other.
QDataStream& operator<<(QDataStream& out, const Piece& piece)
{
    out << piece.file << piece.square << piece.keyColor;
    writePixels(out, piece.pixels);
    return out << piece.mode << piece.state;
}

QDataStream& operator>>(QDataStream& in, Piece& piece)
{
    in >> piece.file >> piece.square >> piece.keyColor;
    readPixels(in, piece.pixels);
    return in >> piece.mode >> piece.state;
}

// The list of pieces goes through Qt's own list operators, which call those for Piece.
QDataStream& operator<<(QDataStream& out, const Picture& picture) { return out << picture.icon << picture.pieces; }

QDataStream& operator>>(QDataStream& in, Picture& picture) { return in >> picture.icon >> picture.pieces; }

QDataStream& operator<<(QDataStream& out, const Row& row)
{
    out << row.columns << row.flags << row.expanded << row.selected << row.current;
    writeVector(out, row.children);
    return out;
}

// Reading the children comes back to this operator for each of them and ends at rows whose count
// is zero.
QDataStream& operator>>(QDataStream& in, Row& row)
{
    in >> row.columns >> row.flags >> row.expanded >> row.selected >> row.current;
    readVector(in, row.children);
    return in;
}

// The icon is a QVariant holding either a picture reference or nothing.
QDataStream& operator<<(QDataStream& out, const Action& action)
{
    return out << action.text << action.icon << action.separator << action.checkable << action.enabled;
}

QDataStream& operator>>(QDataStream& in, Action& action)
{
    return in >> action.text >> action.icon >> action.separator >> action.checkable >> action.enabled;
}

QDataStream& operator<<(QDataStream& out, const Widget& widget)
{
    out << widget.qtClass << widget.parent << widget.origin << widget.standardButton << widget.font << widget.fontSet
        << widget.properties << widget.styleSheet << widget.hidden << widget.focus;
    // Rows are in a std::vector, for which QDataStream has no operator, unlike the Qt lists after
    // it.
    writeVector(out, widget.rows);
    return out << widget.sectionResizeModes << widget.actions << widget.menu << widget.buddy << widget.layout;
}

QDataStream& operator>>(QDataStream& in, Widget& widget)
{
    in >> widget.qtClass >> widget.parent >> widget.origin >> widget.standardButton >> widget.font >> widget.fontSet
        >> widget.properties >> widget.styleSheet >> widget.hidden >> widget.focus;
    readVector(in, widget.rows);
    return in >> widget.sectionResizeModes >> widget.actions >> widget.menu >> widget.buddy >> widget.layout;
}

// The fields of boxes and of grids are both written, whichever kind of layout the entry belongs
// to.
QDataStream& operator<<(QDataStream& out, const LayoutEntry& entry)
{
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

// The pictures already made are not written; a reader makes its own from the descriptions.
QDataStream& operator<<(QDataStream& out, const FloorDescription& description)
{
    writeVector(out, description.m_widgets);
    writeVector(out, description.m_layouts);
    writeVector(out, description.m_pictures);
    return out;
}

// The pictures' places in the values are of a type of the benchmark's own, known by name.
QDataStream& operator>>(QDataStream& in, FloorDescription& description)
{
    qRegisterMetaType<FloorPictureRef>();
    readVector(in, description.m_widgets);
    readVector(in, description.m_layouts);
    readVector(in, description.m_pictures);
    // One invalid value per picture: pictureOf() indexes this list without growing it, and
    // pictures made from an earlier content are dropped.
    description.m_made.assign(description.m_pictures.size(), QVariant());
    return in;
}

// Counts the window and the widgets at any depth below it, including those Qt makes itself, such
// as scroll bars.
int widgetCount(const QWidget& window) { return 1 + int(window.findChildren<QWidget*>().size()); }

// Each step runs only if error is still empty, as the later ones look widgets up in the finished
// list. On failure the description returned is empty and error says why.
FloorDescription FloorDescription::of(const QDialog& dialog, QString& error)
{
    Describer describer;
    describer.describe(dialog, -1);
    if (describer.error.isEmpty())
        describer.describeLayouts();
    if (describer.error.isEmpty())
        describer.linkWidgets();
    FloorDescription description;
    error = describer.error;
    if (error.isEmpty()) {
        description.m_widgets = std::move(describer.widgets);
        description.m_layouts = std::move(describer.layouts);
        // The references stay right after the move, as they are positions and not pointers.
        description.m_pictures = std::move(describer.pictures.pictures);
        description.m_made.assign(description.m_pictures.size(), QVariant());
    }
    return description;
}

// Fills m_made although it is const, so a picture is made once per description: widgets that share
// it, and later calls of build(), get the same data.
QVariant FloorDescription::pictureOf(const QVariant& value) const
{
    if (value.metaType() != QMetaType::fromType<FloorPictureRef>())
        return value;
    QVariant& made = m_made[size_t(value.value<FloorPictureRef>().index)];
    if (!made.isValid())
        made = makePicture(m_pictures[size_t(value.value<FloorPictureRef>().index)]);
    return made;
}

// As the cheapest plain Qt code would build it: each widget made on its final parent, a page
// put on its stack before its own widgets are made, then styled, given its font before its
// texts, its items and its properties; then the layouts, which find every widget finished.
// A stack's current page, a button's menu and a label's buddy are set once they are there.
QDialog* FloorDescription::build(bool withStyleSheets) const
{
    // Entry i is the widget made for m_widgets[i], so the indices in layouts, menus and buddies
    // apply to it directly.
    std::vector<QWidget*> widgets(m_widgets.size());
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        const Widget& described = m_widgets[i];
        // The first entry is the dialog, which has parent -1 and so must not reach createWidget().
        // For the others the parent has a smaller index and is already made.
        QWidget* widget = i == 0 ? new QDialog : createWidget(described, widgets[size_t(described.parent)]);
        widgets[i] = widget;
        // A widget whose parent is a stack is one of its pages, and coming in page order it gets
        // its old page number.
        if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget()))
            stack->addWidget(widget);
        if (withStyleSheets && !described.styleSheet.isEmpty())
            widget->setStyleSheet(described.styleSheet);
        if (described.fontSet)
            widget->setFont(described.font);
        fill(described, widget, *this);
        if (!qobject_cast<QStackedWidget*>(widget))
            setProperties(described, widget, *this);
        if (described.hidden)
            widget->hide();
    }
    // A second pass because indices may point forward: a button at 3 can have its menu at 7. An
    // index below zero means there is none.
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        const Widget& described = m_widgets[i];
        if (qobject_cast<QStackedWidget*>(widgets[i]))
            setProperties(described, widgets[i], *this);
        if (described.layout >= 0)
            widgets[i]->setLayout(buildLayout(m_layouts, described.layout, widgets));
        if (described.menu >= 0)
            setMenu(widgets[i], qobject_cast<QMenu*>(widgets[size_t(described.menu)]));
        if (described.buddy >= 0)
            qobject_cast<QLabel*>(widgets[i])->setBuddy(widgets[size_t(described.buddy)]);
    }
    // The window remembers this widget even if it has not been shown yet.
    for (size_t i = 0; i < m_widgets.size(); ++i)
        if (m_widgets[i].focus)
            widgets[i]->setFocus(Qt::OtherFocusReason);
    // The cast holds because entry 0 was made as a QDialog. It has no parent, so the caller owns
    // it. There must be at least that one entry, so a description left empty by a failed of() must
    // not be built.
    return static_cast<QDialog*>(widgets[0]);
}
