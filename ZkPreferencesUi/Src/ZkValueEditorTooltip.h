// The tooltip block: size and transparency sliders with two previews of a drawing-area
// tooltip, on the model space and on the paper space background.
#pragma once

#include "ZkValueEditor.h"

#include <ZkxUiDialog.h>

#include <QColor>

class ZkValueProxyInteger;

// The colour of a 0x00BBGGRR value with `alpha`; an alpha outside 0 to 255 is invalid.
QColor toQColor(unsigned int color, int alpha);

class ZkTooltipPreview : public ZkxUiPreview {
    Q_OBJECT
public:
    enum TooltipType { Model = 0, Paper = 1 };

    // Starts from the two settings' values; keeps neither proxy.
    ZkTooltipPreview(ZkValueProxyInteger* sizeProxy, ZkValueProxyInteger* transparencyProxy, TooltipType type,
                     QWidget* parent);

    void draw(QPainter* painter) override;
    // Wide enough for both fields at the largest size.
    QSize sizeHint() const override;

public slots:
    // Both take the value of the sending slider editor.
    void onSizeValueChanged();
    void onTransparencyValueChanged();
    // The background is read from the host at every paint.
    void onBkColorChanged();

private:
    int m_size;
    int m_transparency;
    TooltipType m_type;
};

class ZkValueEditorTooltip : public ZkValueEditor {
    Q_OBJECT
public:
    // `parent` is the page the two sliders are registered with; without one nothing is built.
    explicit ZkValueEditorTooltip(QWidget* parent = nullptr, ZkValueEditor* dependsOn = nullptr, int indent = 0);
    ~ZkValueEditorTooltip() override;

    // The sliders are the page's and write themselves.
    bool updateProxyValue() override;

private slots:
    void onStateChanged(int state) override;

public:
    // Lets the previews follow the background colours of a themes editor; nothing else.
    void connectForDependanceUpdate(ZkValueEditor* editor) override;

    ZkTooltipPreview* getModelPreview() const { return m_modelPreview; }
    ZkTooltipPreview* getPaperPreview() const { return m_paperPreview; }

private:
    ZkTooltipPreview* m_modelPreview;  // owned by the page
    ZkTooltipPreview* m_paperPreview;  // owned by the page
};
