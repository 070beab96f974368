// The "Cursor & Selection" page: selection modes, crosshair, pick box, grips and snap markers.
#pragma once

#include "ZkPreferencePage.h"

class ZkBasePreview;
class ZkValueProxy;
class ZkValueProxyInteger;
class ZkxUiGroupBox;

class ZkCursorAndSelectionTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkCursorAndSelectionTab(QWidget* parent);

    bool createControls() override;
    QString getIconName() const override;

private:
    ZkxUiGroupBox* createSelectionModesGroup();
    ZkxUiGroupBox* createSelectionToolGroup();
    ZkxUiGroupBox* createDynamicInputGroup();
    ZkxUiGroupBox* createPreviewGroup();
    ZkxUiGroupBox* createGripsGroup();
    ZkxUiGroupBox* createAutosnapMarkerGroup();
    QLayout* checkBox(ZkValueProxy* proxy, const QString& text);
    // A slider beside `preview`, which follows it; `preview` is built over `proxy`.
    QLayout* sizeWithPreview(ZkValueProxyInteger* proxy, ZkBasePreview* preview);
};
