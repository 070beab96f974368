// The "Look & Feel" page: theme, background colours, navigation controls, tooltips and fading.
#pragma once

#include "ZkPreferencePage.h"

class QLayout;
class ZkValueEditorThemes;
class ZkxUiGroupBox;

class ZkLookAndFeelTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkLookAndFeelTab(QWidget* parent);

    bool createControls() override;
    QString getIconName() const override;

public slots:
    // After every editor wrote, tells the host that the tooltip settings changed.
    bool updateDwgState() override;

private slots:
    // Shows the host's NavOrb settings, loading the module that has them when needed.
    void onNavOrbSettings();

private:
    ZkxUiGroupBox* createThemeGroup(ZkValueEditorThemes*& themes);
    ZkxUiGroupBox* createNavigationGroup();
    ZkxUiGroupBox* createTooltipGroup(ZkValueEditorThemes* themes);
    ZkxUiGroupBox* createFadeGroup();
    QLayout* checkBox(ZkValueProxy* proxy, const QString& title, const QString& text);
    ZkValueEditor* fadeSlider(const QString& variable, int minimum, int maximum, const QString& caption, int width);
};
