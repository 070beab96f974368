#include "ZkLookAndFeelTab.h"

ZkLookAndFeelTab::ZkLookAndFeelTab(QWidget* parent) : ZkPreferencePage(tr("Look & Feel"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_LookAndFeelTab"));
}

QString ZkLookAndFeelTab::getIconName() const { return QStringLiteral("LookPage"); }
