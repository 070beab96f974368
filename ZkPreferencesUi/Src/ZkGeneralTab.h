// The "General" page: automatic saving, save format, graphics, language, mouse and layout behaviour.
#pragma once

#include "ZkPreferencePage.h"

class ZkGeneralTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkGeneralTab(QWidget* parent);

    QString getIconName() const override;
};
