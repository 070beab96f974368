// The float editor: a decimal setting in an edit box, optionally with a slider in hundredths.
#pragma once

#include "ZkValueEditor.h"

class ZkValueProxyFloat;
class ZkxUiEdit;
class ZkxUiSlider;

class ZkValueEditorFloat : public ZkValueEditor {
    Q_OBJECT
public:
    // The slider needs `parent` to be the page, which then owns the slider's own editor.
    ZkValueEditorFloat(ZkValueProxy* proxy, QWidget* parent, ZkValueEditor* dependsOn = nullptr,
                       bool withSlider = false, int indent = 0);
    ~ZkValueEditorFloat() override;

    ZkValueProxy* value() const { return proxy; }
    ZkxUiEdit* getEditBox() const { return m_editBox; }
    // Null when the editor has no slider.
    ZkxUiSlider* getSlider() const { return m_slider; }

    // Refuses, with a message, text that is not a number within the proxy's limits.
    bool canApply() override;
    bool updateProxyValue() override;

private slots:
    void onSliderChange(int increm);
    void onEditFinished();
    void onStateChanged(int state) override;

private:
    void addSlider(ZkValueProxyFloat* floatProxy, QWidget* parent);

    ZkxUiEdit* m_editBox;    // owned by the parent widget
    ZkxUiSlider* m_slider;   // owned by the parent widget
};
