// The "Cursor & Selection" page: selection modes, crosshair, pick box, grips and snap markers.
#pragma once

#include "ZkPreferencePage.h"

class ZkCursorAndSelectionTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkCursorAndSelectionTab(QWidget* parent);

    QString getIconName() const override;
};
