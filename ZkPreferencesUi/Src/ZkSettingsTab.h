// The "Document Settings" page: display resolution kept in the current drawing.
#pragma once

#include "ZkPreferencePage.h"

class ZkxUiGroupBox;

class ZkSettingsTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkSettingsTab(QWidget* parent);

    bool createControls() override;
    QString getIconName() const override;

private:
    ZkxUiGroupBox* create2DResolutionGroup();
    ZkxUiGroupBox* create3DResolutionGroup();
    QString noteText() const;
};
