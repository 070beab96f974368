#include "ZkSearchWidgetBox.h"

#include "ZkPreferencePage.h"
#include "ZkPreferencesDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int kInitialWidth = 400;
constexpr int kCornerRadius = 10;  // the style sheet's border-radius
constexpr int kSuggestDelayMs = 300;
constexpr int kMaxVisibleRows = 10;
constexpr int kPopupExtraHeight = 3;

bool isReturnKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The keys the popup's list moves its current entry with.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// What a label with a buddy shows: "&&" as "&", and a lone "&" not at all.
QString shownText(const QLabel* label)
{
    const QString text = label->text();
    if (!label->buddy())
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

// Only the toolkit's labels, check boxes and push buttons carry searchable texts.
QString searchableText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const ZkxUiLabel*>(widget))
        return shownText(label);
    if (const auto* checkBox = qobject_cast<const ZkxUiCheckBox*>(widget))
        return checkBox->text();
    if (const auto* button = qobject_cast<const ZkxUiPushButton*>(widget))
        return button->text();
    return QString();
}

// Child widgets in child order, but a stack's pages in stack order: the stack raises and
// lowers its pages as it shows them, which reorders its children.
QList<QWidget*> childWidgets(const QWidget* widget)
{
    QList<QWidget*> widgets;
    if (const auto* stack = qobject_cast<const QStackedWidget*>(widget)) {
        for (int i = 0; i < stack->count(); ++i)
            widgets.append(stack->widget(i));
        return widgets;
    }
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            widgets.append(static_cast<QWidget*>(child));
    return widgets;
}

// The style sheet paints the field white under any palette; a dark palette's light text and
// placeholder would vanish on it, so the field keeps the text colours a light palette gives.
// Only these roles are set, so the others still follow the application's palette.
QPalette readableOnWhite()
{
    QPalette palette;
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(190, 190, 190));
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    return palette;
}

} // namespace

ZkSearchWidgetBox::ZkSearchWidgetBox(ZkPreferencesDlg* dialog, QWidget* parent)
    : ZkxUiEdit(parent), m_completion(new ZkWidgetCompletion(dialog, this))
{
    setPalette(readableOnWhite());
    setStyleSheet(QStringLiteral(
        "QLineEdit{ border: 1px solid gray; border-radius: 10px; padding: 0 8px; background: white; "
        "selection-background-color: darkgray; }"));
    // Qt squares corners whose radii do not fit the height, and with small fonts the field is lower.
    setMinimumHeight(2 * kCornerRadius);
    setPlaceholderText(tr("Search"));
    connect(this, SIGNAL(returnPressed()), this, SLOT(onReturnPressed()));
    adjustSize();
    resize(kInitialWidth, height());
    // Start as if the window had taken the focus away, so the placeholder shows.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    focusOutEvent(&focusOut);
}

// A line edit lets Return through to its dialog, which would press OK and apply every page
// while the user is only searching; the field keeps it.
void ZkSearchWidgetBox::keyPressEvent(QKeyEvent* event)
{
    ZkxUiEdit::keyPressEvent(event);
    if (isReturnKey(event->key()))
        event->accept();
}

void ZkSearchWidgetBox::onReturnPressed() { m_completion->preventSuggest(); }

ZkWidgetCompletion::ZkWidgetCompletion(ZkPreferencesDlg* dialog, QLineEdit* field)
    : QObject(field), m_field(field), m_dialog(dialog), m_popup(nullptr), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kSuggestDelayMs);
    connect(m_timer, SIGNAL(timeout()), this, SLOT(autoSuggest()));
    // Only the user's edits restart the wait, not text set by code.
    connect(m_field, SIGNAL(textEdited(QString)), m_timer, SLOT(start()));
}

ZkWidgetCompletion::~ZkWidgetCompletion() { delete m_popup; }

// Built with the first hits: most dialogs close without a search.
QTreeWidget* ZkWidgetCompletion::popup()
{
    if (m_popup)
        return m_popup;
    m_popup = new QTreeWidget;
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->setFocusPolicy(Qt::NoFocus);
    m_popup->setFocusProxy(m_field);
    m_popup->setMouseTracking(true);
    m_popup->setColumnCount(2);
    m_popup->setUniformRowHeights(true);
    m_popup->setRootIsDecorated(false);
    m_popup->setEditTriggers(QTreeWidget::NoEditTriggers);
    m_popup->setSelectionBehavior(QTreeWidget::SelectRows);
    m_popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_popup->header()->hide();
    m_popup->installEventFilter(this);
    connect(m_popup, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(onItemSelected()));
    connect(m_popup, SIGNAL(itemSelectionChanged()), this, SLOT(onItemSelectionChanged()));
    // What a screen reader calls the list it reads the hits from.
    m_popup->setAccessibleName(ZkSearchWidgetBox::tr("Search results"));
    return m_popup;
}

bool ZkWidgetCompletion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_popup)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_popup->hide();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys the list takes must not reach the dialog's shortcuts: Escape is Cancel's.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isReturnKey(key) || key == Qt::Key_Escape)
            event->accept();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isReturnKey(key)) {
        onItemSelected();
        m_popup->hide();
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_popup->hide();
        return true;
    }
    if (isNavigationKey(key))
        return false;
    // Typing goes on in the field; its edit starts the next wait.
    QApplication::sendEvent(m_field, event);
    m_popup->hide();
    return false;
}

void ZkWidgetCompletion::onItemSelected()
{
    m_timer->stop();
    if (!m_popup)
        return;
    m_popup->hide();
    QTreeWidgetItem* current = m_popup->currentItem();
    if (!current || current->parent())
        return;
    const int index = m_popup->indexOfTopLevelItem(current);
    if (index < 0 || index >= m_results.size())
        return;
    const FindResult& result = m_results.at(index);
    if (result.control)
        result.control->setFocus(Qt::OtherFocusReason);
    if (result.item) {
        QTreeWidget* tree = result.item->treeWidget();
        for (QTreeWidgetItem* selected : tree->selectedItems())
            selected->setSelected(false);
        for (QTreeWidgetItem* ancestor = result.item->parent(); ancestor; ancestor = ancestor->parent())
            ancestor->setExpanded(true);
        result.item->setSelected(true);
        // The keys go on from the hit, and focusing a tree without a current entry would
        // select its first one.
        tree->setCurrentItem(result.item, 0, QItemSelectionModel::NoUpdate);
        tree->setFocus(Qt::OtherFocusReason);
    }
}

void ZkWidgetCompletion::onItemSelectionChanged()
{
    if (!m_popup)
        return;
    const QList<QTreeWidgetItem*> selected = m_popup->selectedItems();
    if (selected.size() != 1)
        return;
    const int index = m_popup->indexOfTopLevelItem(selected.first());
    if (index >= 0 && index < m_results.size())
        m_dialog->setPage(m_results.at(index).page);
}

void ZkWidgetCompletion::preventSuggest() { m_timer->stop(); }

void ZkWidgetCompletion::autoSuggest()
{
    m_results.clear();
    visit(m_dialog, nullptr);
    showResults();
}

// Depth first in child order; a page found among the children holds for the siblings after it.
void ZkWidgetCompletion::visit(QWidget* widget, ZkPreferencePage* page)
{
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            visitItem(tree->topLevelItem(i), page);
        return;
    }
    for (QWidget* child : childWidgets(widget)) {
        if (auto* childPage = qobject_cast<ZkPreferencePage*>(child))
            page = childPage;
        if (page)
            addIfFound({page, child, nullptr, searchableText(child)});
        visit(child, page);
    }
}

void ZkWidgetCompletion::visitItem(QTreeWidgetItem* item, ZkPreferencePage* page)
{
    addIfFound({page, nullptr, item, item->text(0)});
    for (int i = 0; i < item->childCount(); ++i)
        visitItem(item->child(i), page);
}

void ZkWidgetCompletion::addIfFound(const FindResult& result)
{
    if (!result.text.isEmpty() && result.text.indexOf(m_field->text(), 0, Qt::CaseInsensitive) >= 0)
        m_results.append(result);
}

void ZkWidgetCompletion::showResults()
{
    if (m_results.isEmpty()) {
        if (m_popup) {
            m_popup->clear();
            m_popup->hide();
        }
        return;
    }
    const QColor hintColor = m_field->palette().color(QPalette::Disabled, QPalette::WindowText);
    popup()->setUpdatesEnabled(false);
    m_popup->clear();
    for (const FindResult& result : std::as_const(m_results)) {
        auto* entry = new QTreeWidgetItem(m_popup);
        entry->setText(0, result.text);
        entry->setTextAlignment(1, Qt::AlignRight);
        entry->setForeground(1, hintColor);
        // The empty column is read as the page the hit is on, not as a nameless entry.
        entry->setData(1, Qt::AccessibleTextRole, result.page->windowTitle());
    }
    m_popup->setCurrentItem(m_popup->topLevelItem(0));
    m_popup->resizeColumnToContents(0);
    m_popup->adjustSize();
    m_popup->setUpdatesEnabled(true);

    const int rowHeight = m_popup->visualItemRect(m_popup->topLevelItem(0)).height();
    m_popup->resize(m_popup->width(),
                    int(std::min<qsizetype>(m_results.size(), kMaxVisibleRows)) * rowHeight + kPopupExtraHeight);
    m_popup->move(m_field->mapToGlobal(QPoint(0, m_field->height())));
    m_popup->setFocus(Qt::OtherFocusReason);
    m_popup->show();
}
