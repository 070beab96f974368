// The "Look & Feel" page: theme, background colours, navigation controls, tooltips and fading.
#pragma once

#include "ZkPreferencePage.h"

class ZkLookAndFeelTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkLookAndFeelTab(QWidget* parent);

    QString getIconName() const override;
};
