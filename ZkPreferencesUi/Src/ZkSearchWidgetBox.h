// The rounded search field under the page list.
#pragma once

#include <ZkxUiWidgets.h>

class ZkPreferencesDlg;

class ZkSearchWidgetBox : public ZkxUiEdit {
    Q_OBJECT
public:
    ZkSearchWidgetBox(ZkPreferencesDlg* dialog, QWidget* parent);
};
