// The "Units & Guides" page: insertion units, surface isolines, fields, scales and tracking.
#pragma once

#include "ZkPreferencePage.h"

class ZkUnitsAndGuidesTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkUnitsAndGuidesTab(QWidget* parent);

    QString getIconName() const override;
};
