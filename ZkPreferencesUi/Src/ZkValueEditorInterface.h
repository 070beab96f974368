// The theme editor: the interface theme, and the drawing-area background colours, which
// it applies to the host while they are picked and puts back on Cancel.
#pragma once

#include "ZkValueEditor.h"

#include <zkcolors.h>

#include <array>
#include <memory>

class QGridLayout;
class ZkValueProxyColor;
class ZkValueProxyIntegerSysVar;
class ZkxUiLabel;

class ZkValueEditorThemes : public ZkValueEditor {
    Q_OBJECT
public:
    explicit ZkValueEditorThemes(QWidget* parent = nullptr, ZkValueEditor* dependsOn = nullptr);
    ~ZkValueEditorThemes() override;

    // Writes the theme only; the colours were applied when chosen.
    bool updateProxyValue() override;
    // Puts back the colours the host had when the editor was built.
    bool revertProxyValue() override;

    ZkxUiComboBox* getThemeComboBox() const { return m_themeComboBox; }
    ZkxUiComboBox* getModelComboBox() const { return m_comboBoxes[kModel]; }
    ZkxUiComboBox* getLayoutComboBox() const { return m_comboBoxes[kLayout]; }

    // The colour rows, in the order they are built, written and restored.
    enum Row {
        kModel, kLayout, kBackground, kBEdit,
        k3DParallel, k3DTopSky, k3DSkyHorizon, k3DGroundOrigin, k3DGroundHorizon,
        kRowCount
    };

private slots:
    void onComboModelChanged(DWORD value);
    void onComboLayoutChanged(DWORD value);
    void onComboBackgroundChanged(DWORD value);
    void onComboBEditChanged(DWORD value);
    void onCombo3DParallelChanged(DWORD value);
    void onCombo3DTopSkyChanged(DWORD value);
    void onCombo3DSkyHorizonChanged(DWORD value);
    void onCombo3DGroundOriginChanged(DWORD value);
    void onCombo3DGroundHorizonChanged(DWORD value);

private:
    void create3DColorSettingControls(QWidget* parent, QGridLayout* grid, int firstRow);
    // Builds the colour editor of `row` and places it with its label on grid row `gridRow`.
    void createColorRow(Row row, QWidget* parent, QGridLayout* grid, int gridRow);
    void createThemeRow(QWidget* parent, QGridLayout* grid);
    static ZkxUiLabel* labelFor(const QString& text, QWidget* comboBox, QWidget* parent);
    // Refreshes the perspective backdrop with `value` as the new colour of `field`.
    void updatePerspectiveBackground(DWORD ZkColorSettings::*field, DWORD value);
    void restoreCrosshair() const;

    ZkxUiComboBox* m_themeComboBox;                      // owned by the parent widget
    std::unique_ptr<ZkValueProxyIntegerSysVar> m_themeProxy;
    std::array<ZkxUiComboBox*, kRowCount> m_comboBoxes;  // owned by the widget tree; null when not built
    std::array<ZkValueProxyColor*, kRowCount> m_proxies; // owned by their colour editors; null when not built
    std::array<DWORD, kRowCount> m_savedColors;
    DWORD m_savedCrosshair;  // which a background on white or black may change to stay visible
};
