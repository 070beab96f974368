// The "Document Settings" page: display resolution kept in the current drawing.
#pragma once

#include "ZkPreferencePage.h"

class ZkSettingsTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkSettingsTab(QWidget* parent);

    QString getIconName() const override;
};
