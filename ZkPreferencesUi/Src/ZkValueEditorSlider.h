// The slider editor: an integer setting on a slider, with the labels and edit box its
// settings ask for.
#pragma once

#include "ZkValueEditor.h"
#include "ZkValueProxy.h"

#include <initializer_list>

class ZkxUiEdit;
class ZkxUiLabel;
class ZkxUiSlider;

class ZkValueEditorSlider : public ZkValueEditor {
    Q_OBJECT
public:
    ZkValueEditorSlider(ZkValueProxy* proxy, const ZkSliderSettings& settings, QWidget* parent,
                        ZkValueEditor* dependsOn = nullptr, int indent = 0);
    ~ZkValueEditorSlider() override;

    ZkxUiSlider* getSlider() const { return m_slider; }
    // Null until the layout is built, and when the settings ask for no edit box.
    ZkxUiEdit* getEditBox() const { return m_editBox; }
    ZkValueProxy* value() const { return proxy; }

    // Built on the first call, so a page may still change the slider after construction.
    QLayout* getLayout() override;
    bool updateProxyValue() override;

private slots:
    // A value off the step moves up by one (to the next even value for step 2), then shows.
    void onSliderChanged(int increm);
    void onStateChanged(int state) override;
    void onEditFinished();

private:
    void takeTypedText();
    void buildLayout();
    ZkxUiLabel* createLeftLabel();
    void tieTopRowLabels(std::initializer_list<ZkxUiLabel*> labels) const;
    void createEditBox();
    QWidget* editorParent() const;
    void arrange(ZkxUiLabel* leftLabel, ZkxUiLabel* captionLabel);
    QLayout* buildTopRow(ZkxUiLabel* leftLabel, ZkxUiLabel* captionLabel);
    QLayout* buildSliderGrid();
    // The slider's limit as a label text: `fixedText`, or the number with the unit.
    QString limitText(const QString& fixedText, int limit, const QString& bareFormat) const;
    QString withUnit(int number) const;

    ZkxUiSlider* m_slider;      // owned by the parent widget
    ZkxUiEdit* m_editBox;       // owned by the widget tree once placed
    ZkxUiLabel* m_valueLabel;   // owned by the widget tree once placed
    ZkSliderSettings m_settings;
    bool m_layoutBuilt;
};
