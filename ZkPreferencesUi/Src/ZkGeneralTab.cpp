#include "ZkGeneralTab.h"

ZkGeneralTab::ZkGeneralTab(QWidget* parent) : ZkPreferencePage(tr("General"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_GeneralTab"));
}

QString ZkGeneralTab::getIconName() const { return QStringLiteral("GeneralPage"); }
