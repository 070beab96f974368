// The "Application" page: search paths, file names and file locations.
#pragma once

#include "ZkPreferencePage.h"

class ZkApplicationTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkApplicationTab(QWidget* parent);

    QString getIconName() const override;
};
