#include "ZkUnitsAndGuidesTab.h"

ZkUnitsAndGuidesTab::ZkUnitsAndGuidesTab(QWidget* parent) : ZkPreferencePage(tr("Units & Guides"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_UnitsAndGuidesTab"));
}

QString ZkUnitsAndGuidesTab::getIconName() const { return QStringLiteral("UnitsPage"); }
