#include "ZkApplicationTab.h"

ZkApplicationTab::ZkApplicationTab(QWidget* parent) : ZkPreferencePage(tr("Application"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_ApplicationTab"));
}

QString ZkApplicationTab::getIconName() const { return QStringLiteral("ApplicationPage"); }
