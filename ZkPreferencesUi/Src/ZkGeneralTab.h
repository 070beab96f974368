// The "General" page: automatic saving, save format, graphics, language, mouse and layout behaviour.
#pragma once

#include "ZkPreferencePage.h"
#include "ZkValueProxy.h"

#include <memory>
#include <vector>

class QSpinBox;
class ZkxUiGroupBox;

class ZkGeneralTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkGeneralTab(QWidget* parent);

    bool createControls() override;
    QString getIconName() const override;

public slots:
    // After the editors, automatic saving that is off leaves SAVETIME at 0.
    bool updateDwgState() override;

private slots:
    // Checked with 0 minutes, OK would store 0, which is automatic saving off again.
    void onAutoSaveToggled(bool checked);

private:
    ZkxUiGroupBox* createFileSaveGroup();
    ZkxUiGroupBox* createFileSaveAsGroup();
    ZkxUiGroupBox* createSpaceBarGroup();
    ZkxUiGroupBox* createViewportGroup();
    ZkxUiGroupBox* createOpenGLGroup();
    ZkxUiGroupBox* createUILanguageGroup();
    ZkxUiGroupBox* createMouseTrackpadGroup();
    ZkxUiGroupBox* createZoomAdjustment();
    ZkxUiGroupBox* createLayoutElements();
    ZkxUiGroupBox* createNotification();
    ZkxUiGroupBox* createWindowElementGroup();
    // A group of rows one above the other, then a stretch of `stretch` (none when negative).
    ZkxUiGroupBox* verticalGroup(const QString& title, const QList<QLayout*>& rows, int stretch);
    QLayout* checkBox(ZkValueProxy* proxy, const QString& text, const QString& title = QString());
    // A combo box over `proxy`, which the page keeps.
    ZkValueEditorChoice* choice(ZkValueProxyInteger* proxy);
    // The info icon and the restart note, after `leadingSpacing` (none when 0).
    QLayout* restartNote(int leadingSpacing);

    bool autoSaveEnabled;
    ZkValueProxyInteger* saveTimeProxy;  // owned by its editor
    QSpinBox* m_saveMinutes = nullptr;     // of the SAVETIME editor
    std::vector<std::unique_ptr<ZkValueProxy>> m_choiceProxies;  // the choice editors use them
};
