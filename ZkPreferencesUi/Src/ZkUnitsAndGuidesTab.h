// The "Units & Guides" page: insertion units, surface isolines, fields, scales and tracking.
#pragma once

#include "ZkPreferencePage.h"
#include "ZkValueProxy.h"

#include <memory>
#include <vector>

class ZkxUiComboBox;
class ZkxUiGroupBox;

class ZkUnitsAndGuidesTab : public ZkPreferencePage {
    Q_OBJECT
public:
    explicit ZkUnitsAndGuidesTab(QWidget* parent);

    bool createControls() override;
    QString getIconName() const override;
    // Appends the unit names; an item's index is the unit's value.
    void setupComboBox(ZkxUiComboBox* comboBox);

private slots:
    void onDefaultScalesList();

private:
    ZkxUiGroupBox* createInsertionScaleGroup();
    ZkxUiGroupBox* create3DObjectsGroup();
    ZkxUiGroupBox* createFieldsGroup();
    ZkxUiGroupBox* createDrawingScaleGroup();
    ZkxUiGroupBox* createAutotrackGroup();
    // A group with a note above a row of editors.
    ZkxUiGroupBox* notedGroup(const QString& title, const QString& note, QLayout* editors);
    QLayout* unitChoice(const QString& variable, const QString& title);
    QLayout* isolineCount(const QString& variable, const QString& postfix);
    QLayout* checkBox(ZkValueProxy* proxy, const QString& text);

    std::vector<std::unique_ptr<ZkValueProxy>> m_unitProxies;  // the choice editors use them
};
