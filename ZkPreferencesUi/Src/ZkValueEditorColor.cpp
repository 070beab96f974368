#include "ZkValueEditorColor.h"

#include "ZkComboBoxList.h"
#include "ZkPreferencesUtils.h"
#include "ZkValueProxyColor.h"

#include <ZkxUiWidgets.h>

#include <QColor>
#include <QLayout>
#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>

namespace {

constexpr int kComboWidth = 130;
constexpr int kSwatchSize = 10;

// The low byte is red: 0x102030 gives red 48, green 32 and blue 16.
int red(unsigned int color) { return int(color & 0xFF); }
int green(unsigned int color) { return int(color >> 8 & 0xFF); }
int blue(unsigned int color) { return int(color >> 16 & 0xFF); }

// A hundred swatches are looked up per dialog; a format string would be parsed for each.
QString swatchKey(unsigned int color) { return QStringLiteral("ZkValueEditorColor/") + QString::number(color); }

QIcon swatchOf(unsigned int color)
{
    return ZkPreferencesUtils::shared<QIcon>(swatchKey(color), [color] {
        QPixmap square(kSwatchSize, kSwatchSize);
        square.fill(QColor(red(color), green(color), blue(color)));
        return QIcon(square);
    });
}

} // namespace

ZkValueEditorColor::ZkValueEditorColor(ZkValueProxyColor* colorProxy, const QList<ColorItem>& items,
                                       QWidget* parent)
    : ZkValueEditor(nullptr, parent, nullptr, 0), m_comboBox(new ZkxUiComboBox), m_colorProxy(colorProxy),
      m_lastIndex(0), m_dialogUp(false)
{
    ZkComboBoxList::attach(m_comboBox);
    m_comboBox->setMinimumWidth(kComboWidth);
    m_comboBox->setMaximumWidth(kComboWidth);
    insertListedColors(items);
    m_comboBox->insertSeparator(m_comboBox->count());
    m_comboBox->addItem(tr("Select Color..."));
    connect(m_comboBox, SIGNAL(activated(int)), this, SLOT(onComboBoxChanged(int)));

    const DWORD current = m_colorProxy ? m_colorProxy->getValue() : 0;
    int index = indexOfColor(current);
    if (index < 0)
        index = addUnlistedColor(current);
    m_comboBox->setCurrentIndex(index);
    m_lastIndex = index;
}

// The composite editors place only the combo box, so the layouts stay unowned; a combo
// box that no composite editor placed has no parent to delete it either.
ZkValueEditorColor::~ZkValueEditorColor()
{
    deleteUnplacedLayouts();
    if (m_comboBox && !m_comboBox->parent())
        delete m_comboBox.data();
}

bool ZkValueEditorColor::canApply() { return !m_dialogUp; }

bool ZkValueEditorColor::updateProxyValue()
{
    if (!canApply())
        return false;
    if (m_colorProxy && hasColor())
        m_colorProxy->setValue(currentValue());
    return true;
}

void ZkValueEditorColor::insertColorItem(int index, unsigned int color, const QString& name)
{
    m_comboBox->insertItem(index, swatchOf(color), entryText(color, name));
}

QString ZkValueEditorColor::entryText(unsigned int color, const QString& name)
{
    return name.isEmpty() ? tr(" %1,%2,%3").arg(red(color)).arg(green(color)).arg(blue(color)) : name;
}

// The entries a combo box is made with, as one insertion where its model allows, so that it
// hears of them once instead of once for every colour.
void ZkValueEditorColor::insertListedColors(const QList<ColorItem>& items)
{
    auto* model = qobject_cast<QStandardItemModel*>(m_comboBox->model());
    QList<QStandardItem*> entries;
    for (const ColorItem& item : items) {
        if (model)
            entries << new QStandardItem(swatchOf(item.color), entryText(item.color, item.name));
        else
            insertColorItem(int(m_colors.size()), item.color, item.name);
        m_colors.append(item.color);
    }
    if (model)
        model->invisibleRootItem()->insertRows(0, entries);
}

int ZkValueEditorColor::indexOfColor(unsigned int color) const { return int(m_colors.indexOf(color)); }

bool ZkValueEditorColor::hasColor() const
{
    const int index = m_comboBox->currentIndex();
    return index >= 0 && index < m_colors.size();
}

DWORD ZkValueEditorColor::currentValue() const { return m_colors.value(m_comboBox->currentIndex()); }

int ZkValueEditorColor::addUnlistedColor(DWORD color)
{
    // With five colours the separator is at index 5; the new entry takes 5 and moves the separator
    // to 6 and the command to 7.
    const int index = int(m_colors.size());
    m_colors.append(color);
    insertColorItem(index, color, QString());
    return index;
}

void ZkValueEditorColor::pickFromDialog()
{
    unsigned int color = m_colors.value(m_lastIndex);
    m_dialogUp = true;
    if (ZkPreferencesUtils::showSelectColorDialog(color)) {
        const int listed = indexOfColor(color);
        m_comboBox->setCurrentIndex(listed >= 0 ? listed : addUnlistedColor(color));
    } else {
        // A cancelled dialog must not leave the command selected, as it has no colour.
        m_comboBox->setCurrentIndex(m_lastIndex);
    }
    m_dialogUp = false;
}

// Emits even when the entry did not change, so previews always get the colour shown. An entry
// that is no colour is not a choice: the box goes back to the colour it had.
void ZkValueEditorColor::onComboBoxChanged(int value)
{
    if (value == m_comboBox->count() - 1)
        pickFromDialog();
    if (!hasColor())
        m_comboBox->setCurrentIndex(m_lastIndex);
    m_lastIndex = m_comboBox->currentIndex();
    emit valueChanged(currentValue());
}
