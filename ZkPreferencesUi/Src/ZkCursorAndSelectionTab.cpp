#include "ZkCursorAndSelectionTab.h"

ZkCursorAndSelectionTab::ZkCursorAndSelectionTab(QWidget* parent) : ZkPreferencePage(tr("Cursor & Selection"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_CursorAndSelectionTab"));
}

QString ZkCursorAndSelectionTab::getIconName() const { return QStringLiteral("CursorPage"); }
