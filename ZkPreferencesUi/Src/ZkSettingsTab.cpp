#include "ZkSettingsTab.h"

ZkSettingsTab::ZkSettingsTab(QWidget* parent) : ZkPreferencePage(tr("Document Settings"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_DocumentSettingsTab"));
}

QString ZkSettingsTab::getIconName() const { return QStringLiteral("DocumentsPage"); }
