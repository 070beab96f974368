#include "ZkPreferencesDlg.h"

#include "ZkAccessibleFactory.h"
#include "ZkApplicationTab.h"
#include "ZkCursorAndSelectionTab.h"
#include "ZkGeneralTab.h"
#include "ZkLookAndFeelTab.h"
#include "ZkPageArea.h"
#include "ZkPreferencesUi.h"
#include "ZkPreferencesUtils.h"
#include "ZkSearchWidgetBox.h"
#include "ZkSettingsTab.h"
#include "ZkUnitsAndGuidesTab.h"

#include <Zkx.h>
#include <zked.h>
#include <zkwin.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <stdexcept>

namespace {

constexpr int kColumnWidth = 200;
constexpr int kRowHeight = 70;
constexpr REGSAM kReadAccess = 0x20019;
constexpr REGSAM kWriteAccess = 0x20006;

const char kListStyle[] =
    "QListWidget{ color: #000000; border: 1px solid #CCCCCC; background-color: #949494; }"
    "QListWidget::item:selected:active { color: #EEEEEE; background: #4A4A4A; border-radius: 6px;}"
    "QListWidget::item:selected:!active{ color: #FFFFFF; background: #4A4A4A; border-radius: 6px;}"
    "QListWidget::item:hover           { color: #333333; background: #CCCCCC; border-radius: 6px;}";

const char kScrollBarStyle[] =
    "QScrollBar:vertical             { background: #949494; width: 16px; margin: 16px 0 16px 0; }"
    "QScrollBar::handle:vertical     { background: #4A4A4A; min-height: 20px; border-radius: 8px; }"
    "QScrollBar::add-line:vertical   { background: none; }"
    "QScrollBar::sub-line:vertical   { background: none; }"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { background: none; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

// Geometry values, in the order they are written.
const wchar_t* const kGeometryValues[] = {L"width", L"height", L"left", L"top"};

CStdStrW geometryKey()
{
    return Zkx::StrConvert(Zkx::StrConvert(GetParentKey()) + QLatin1Char('\\')
                           + Zkx::StrConvert(GetRegProfileName()) + QStringLiteral("\\Options Dialog"));
}

bool readDword(HKEY key, const wchar_t* name, int& value)
{
    DWORD type = REG_NONE;
    DWORD data = 0;
    DWORD size = sizeof data;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&data), &size) != ERROR_SUCCESS
        || type != REG_DWORD || size != sizeof data)
        return false;
    value = int(std::int32_t(data));  // left and top may be negative
    return true;
}

void writeDword(HKEY key, const wchar_t* name, int value)
{
    const DWORD data = DWORD(value);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

// A monitor unplugged since the last OK must not leave the dialog where nobody sees it.
// In 64 bits: a stored corner near the ends of the int range must not wrap around.
bool isOnSomeScreen(qint64 left, qint64 top, const QSize& size)
{
    const auto overlaps = [](qint64 start, qint64 length, qint64 areaStart, qint64 areaLength) {
        return start < areaStart + areaLength && areaStart < start + length;
    };
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        const QRect area = screen->availableGeometry();
        return overlaps(left, size.width(), area.x(), area.width())
            && overlaps(top, size.height(), area.y(), area.height());
    });
}

// Where the frame `rect` lies inside `area` when moved as little as it must.
QPoint insideArea(const QRect& rect, const QRect& area)
{
    return {std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())),
            std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height()))};
}

// Named with its suffix and format, the image is read at once: a bare name makes Qt look up
// its MIME type and try every image format first. QPixmap keeps what it read in Qt's
// pixmap cache, so later dialogs decode nothing.
QIcon pageIcon(const QString& name)
{
    // An icon finds "@2x" files only beside a file it reads itself, so the sharper picture
    // of a high-density screen is added here, read with its format known as well.
    const bool sharp = qGuiApp->devicePixelRatio() > 1;
    const QString base = QStringLiteral(":/images/") + name;
    return ZkPreferencesUtils::shared<QIcon>(base + (sharp ? QStringLiteral("@2x") : QString()), [&base, sharp] {
        QIcon icon(QPixmap(base + QStringLiteral(".png"), "PNG"));
        if (sharp)
            icon.addPixmap(QPixmap(base + QStringLiteral("@2x.png"), "PNG"));
        return icon;
    });
}

void appendTabStops(const QLayout* layout, QList<QWidget*>& stops);

// Hidden widgets (the pages not shown) and disabled ones are no stops, nor is anything in
// them; a container that hands the focus on to its children (the button box) is none either.
void appendTabStops(QWidget* widget, QList<QWidget*>& stops)
{
    if (!widget->isVisible() || !widget->isEnabled())
        return;
    if (const auto* area = qobject_cast<const ZkPageArea*>(widget)) {
        appendTabStops(area->widget(), stops);
        return;
    }
    const qsizetype before = stops.size();
    if (const QLayout* layout = widget->layout())
        appendTabStops(layout, stops);
    if (stops.size() == before && (widget->focusPolicy() & Qt::TabFocus))
        stops << widget;
}

void appendTabStops(const QLayout* layout, QList<QWidget*>& stops)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (const QLayout* inner = item->layout())
            appendTabStops(inner, stops);
        else if (QWidget* widget = item->widget())
            appendTabStops(widget, stops);
    }
}

// The stop that holds the focus: a spin box for its inner line edit.
qsizetype indexOfFocus(const QList<QWidget*>& stops)
{
    const QWidget* focused = QApplication::focusWidget();
    for (qsizetype i = stops.size() - 1; i >= 0; --i)
        if (focused && (stops[i] == focused || stops[i]->isAncestorOf(focused)))
            return i;
    return -1;
}

} // namespace

ZkPreferencesDlg::ZkPreferencesDlg(QWidget* parent) : TZkxUiWidget<ZkxUiDialog>(parent)
{
    // Before any page is made: Qt keeps the first interface it gives an object.
    QAccessible::installFactory(zkAccessibleFactory);
    setWindowTitle(tr("Application Preferences"));
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog"));
    if (!createControls())
        throw std::exception();
    m_pageList->setCurrentRow(g_currentPage);
    g_instance = this;
    readSettings();
}

// The factory is the module's code, which the host may unload after the dialog.
ZkPreferencesDlg::~ZkPreferencesDlg()
{
    QAccessible::removeFactory(zkAccessibleFactory);
    g_instance = nullptr;
}

bool ZkPreferencesDlg::createControls()
{
    // The styled list and field, and the page stack, get their parent first: styled without one,
    // they would be styled again when the layout gives them the dialog, and the stack's pages
    // would be moved from one window to another.
    m_pageList = new QListWidget(this);
    m_pageList->setViewMode(QListView::ListMode);
    m_pageList->setIconSize(QSize(48, 48));
    m_pageList->setMovement(QListView::Static);
    m_pageList->setMinimumWidth(kColumnWidth);
    m_pageList->setMaximumWidth(kColumnWidth);
    m_pageList->setSpacing(5);
    m_pageList->setStyleSheet(QString::fromLatin1(kListStyle));
    m_pageList->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pageList->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kScrollBarStyle));
    connect(m_pageList, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)), this,
            SLOT(changePage(QListWidgetItem*,QListWidgetItem*)));

    m_searchBox = new ZkSearchWidgetBox(this, this);
    m_searchBox->setMinimumWidth(kColumnWidth);
    m_searchBox->setMaximumWidth(kColumnWidth);
    m_pageList->setAccessibleName(tr("Pages"));
    m_searchBox->setAccessibleName(tr("Search"));

    auto* leftColumn = new ZkxUiVBoxLayout;
    leftColumn->addWidget(m_pageList);
    leftColumn->addWidget(m_searchBox);

    m_pages = new QStackedWidget(this);
    m_pageArea = new ZkPageArea(m_pages, this);
    addPage(new ZkGeneralTab(nullptr));
    addPage(new ZkCursorAndSelectionTab(nullptr));
    addPage(new ZkUnitsAndGuidesTab(this));
    addPage(new ZkLookAndFeelTab(this));
    addPage(new ZkApplicationTab(this));
    addPage(new ZkSettingsTab(this));
    m_pageList->setMinimumHeight(m_pageList->count() * kRowHeight + 5);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    buttons->button(QDialogButtonBox::Help)->setText(tr("Help"));
    for (QAbstractButton* button : buttons->buttons())
        button->setAttribute(Qt::WA_MacNormalSize);
    buttons->button(QDialogButtonBox::Cancel)->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(buttons, SIGNAL(helpRequested()), this, SLOT(doHelp()));
    connect(buttons, SIGNAL(accepted()), this, SLOT(acceptIfValid()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));

    auto* rightColumn = new ZkxUiVBoxLayout;
    rightColumn->addWidget(m_pageArea);
    rightColumn->addSpacing(10);
    rightColumn->addWidget(buttons);

    auto* outer = new ZkxUiHBoxLayout;
    outer->addLayout(leftColumn, 0);
    outer->addLayout(rightColumn, 1);
    setLayout(outer);

    createShortcuts();
    setSizeGripEnabled(true);
    setModal(true);
    m_pageList->setFocus(Qt::OtherFocusReason);
    return true;
}

// The page keys of a tab widget and F1 work from every control of the dialog: shortcuts
// come before the control's own use of a key (a slider's Page Up, a list's Ctrl+Tab).
void ZkPreferencesDlg::createShortcuts()
{
    const auto addShortcut = [this](const QList<QKeySequence>& keys, const char* slot) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, SIGNAL(activated()), this, slot);
    };
    addShortcut({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                SLOT(onNextPage()));
    // X11 sends Shift+Tab as Backtab, with Shift still held.
    addShortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                SLOT(onPreviousPage()));
    addShortcut({QKeySequence(Qt::Key_F1)}, SLOT(doHelp()));
}

void ZkPreferencesDlg::addPage(ZkPreferencePage* page)
{
    m_pages->addWidget(page);
    // Filled before it joins the list, which then hears of the row once rather than of every role.
    auto* item = new QListWidgetItem;
    item->setData(Qt::DecorationRole, pageIcon(page->getIconName()));
    item->setData(Qt::DisplayRole, page->windowTitle());
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
    item->setData(Qt::SizeHintRole, QSize(180, 60));
    m_pageList->addItem(item);
}

void ZkPreferencesDlg::setPage(ZkPreferencePage* page)
{
    const int index = m_pages->indexOf(page);
    if (index >= 0)
        m_pageList->setCurrentRow(index);
}

void ZkPreferencesDlg::setPage(int row)
{
    m_pageList->setCurrentRow(row >= 0 && row < m_pageList->count() ? row : 0);
}

void ZkPreferencesDlg::showMessage(const QString& message, const QString& detail)
{
    const QString text = detail.isEmpty() ? message : message + detail + QLatin1Char('.');
    QMessageBox box(QMessageBox::Warning, tr("Zentrik"), text, QMessageBox::Ok, g_instance);
    box.setTextFormat(Qt::PlainText);  // the detail may name what the user gave
    box.exec();
}

void ZkPreferencesDlg::changePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    m_pages->setCurrentIndex(m_pageList->row(current ? current : previous));
    if (const QWidget* page = m_pages->currentWidget())
        setWhatsThis(page->whatsThis());
}

void ZkPreferencesDlg::onNextPage() { stepPage(1); }

void ZkPreferencesDlg::onPreviousPage() { stepPage(-1); }

// The focus, when it was on the page left, goes to the first control of the page shown, so
// Tab goes on from there; Qt would put it wherever the new page's creation order has it.
void ZkPreferencesDlg::stepPage(int offset)
{
    const bool focusOnPage = m_pages->isAncestorOf(QApplication::focusWidget());
    const int count = m_pageList->count();
    m_pageList->setCurrentRow((m_pageList->currentRow() + offset + count) % count);
    QList<QWidget*> stops;
    appendTabStops(m_pages->currentWidget(), stops);
    if (focusOnPage && !stops.isEmpty())
        stops.constFirst()->setFocus(Qt::TabFocusReason);
}

void ZkPreferencesDlg::showEvent(QShowEvent* event)
{
    TZkxUiWidget<ZkxUiDialog>::showEvent(event);
    fitToScreen();
}

void ZkPreferencesDlg::doHelp()
{
    zkedHelp(nullptr, Zkx::StrConvert(whatsThis()).c_str(), 0);
}

// Qt's own focus chain follows creation order, and the editors' labels, whose focus goes to
// their control, sit in it wherever they were parented: Tab then jumps and can loop.
bool ZkPreferencesDlg::focusNextPrevChild(bool next)
{
    QList<QWidget*> stops;
    appendTabStops(layout(), stops);
    const qsizetype current = indexOfFocus(stops);
    if (current < 0)
        return TZkxUiWidget<ZkxUiDialog>::focusNextPrevChild(next);
    const qsizetype count = stops.size();
    stops[(current + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Each page is shown while it runs, so a page that refuses shows its message, and the field
// it focuses, in front of the user; when all succeed the page the user chose is shown again.
bool ZkPreferencesDlg::forEachPage(bool (ZkPreferencePage::*step)())
{
    const int chosenRow = m_pageList->currentRow();
    for (int index = 0; index < m_pages->count(); ++index) {
        auto* page = qobject_cast<ZkPreferencePage*>(m_pages->widget(index));
        if (!page)
            continue;
        m_pageList->setCurrentRow(index);
        if (!(page->*step)())
            return false;
    }
    m_pageList->setCurrentRow(chosenRow);
    return true;
}

// Every page is asked before any writes, so a refused OK leaves the host as it was.
void ZkPreferencesDlg::acceptIfValid()
{
    if (!forEachPage(&ZkPreferencePage::canApply) || !forEachPage(&ZkPreferencePage::updateDwgState))
        return;
    updcfghdr();
    updedcfg(0);
    zkedToolTipSettingChanged();
    g_currentPage = m_pageList->currentRow();
    writeSettings();
    SetDiastat(1);
    accept();
}

void ZkPreferencesDlg::reject()
{
    if (!forEachPage(&ZkPreferencePage::discardChanges))
        return;
    SetDiastat(0);
    QDialog::reject();
}

void ZkPreferencesDlg::readSettings()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, geometryKey().c_str(), 0, kReadAccess, &key) != ERROR_SUCCESS) {
        centerDialog();
        return;
    }
    int geometry[4] = {0, 0, 0, 0};
    bool complete = true;
    for (int i = 0; i < 4; ++i)
        complete = readDword(key, kGeometryValues[i], geometry[i]) && complete;
    RegCloseKey(key);
    const auto [storedWidth, storedHeight, left, top] = geometry;
    if (!complete || storedWidth == 0 || storedHeight == 0)
        return;
    resize(storedWidth, storedHeight);
    if (isOnSomeScreen(left, top, frameGeometry().size()))
        move(left, top);
    else
        centerDialog();
}

void ZkPreferencesDlg::writeSettings()
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, geometryKey().c_str(), 0, nullptr, 0, kWriteAccess, nullptr, &key,
                       nullptr)
        != ERROR_SUCCESS)
        return;
    const int geometry[4] = {width(), height(), x(), y()};
    for (int i = 0; i < 4; ++i)
        writeDword(key, kGeometryValues[i], geometry[i]);
    RegCloseKey(key);
}

QRect ZkPreferencesDlg::roomOnScreen() const
{
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return screen()->availableGeometry()
        - QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
}

// A screen with less room than the dialog needs (a low resolution, a large scale factor) gets a
// dialog of the size it has, whose pages scroll; on any other screen the dialog is as it was.
void ZkPreferencesDlg::fitToScreen()
{
    const QRect room = roomOnScreen();
    m_pageArea->setRoom(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    layout()->activate();
    const QSize spare = room.size() - layout()->totalMinimumSize();
    if (spare.width() < 0 || spare.height() < 0) {
        m_pageArea->setRoom(m_pageArea->minimumSizeHint() + spare);
        layout()->activate();
    }
    if (width() <= room.width() && height() <= room.height())
        return;
    resize(size().boundedTo(room.size()));
    move(insideArea(frameGeometry(), screen()->availableGeometry()));
}
