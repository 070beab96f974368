// The colour editor: a combo box of named colour swatches, then "Select Color...", which
// opens the host's colour dialog. The composite editors place its combo box themselves.
#pragma once

#include "ZkValueEditor.h"

#include <zkwin.h>

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class ZkValueProxyColor;

// One named colour of a list; the composite editors start each name with one space.
struct ColorItem {
    QString name;
    DWORD color;  // 0x00BBGGRR
};

class ZkValueEditorColor : public ZkValueEditor {
    Q_OBJECT
public:
    // Takes ownership of `colorProxy`.
    ZkValueEditorColor(ZkValueProxyColor* colorProxy, const QList<ColorItem>& items, QWidget* parent);
    ~ZkValueEditorColor() override;

    // Refuses while the colour dialog is up.
    bool canApply() override;
    bool updateProxyValue() override;

    ZkxUiComboBox* getComboBox() const { return m_comboBox; }
    // Inserts a swatch entry; an empty name shows the colour's components. The colour list
    // is the caller's to keep in step.
    void insertColorItem(int index, unsigned int color, const QString& name);
    // The first entry whose colour equals `color` in all 32 bits, or -1.
    int indexOfColor(unsigned int color) const;
    // Whether the entry shown is one of the colours; the colour of that entry.
    bool hasColor() const;
    DWORD currentValue() const;

signals:
    // On every activation, with the colour now shown.
    void valueChanged(DWORD value);  // clazy:exclude=overloaded-signal

protected slots:
    virtual void onComboBoxChanged(int value);

private:
    // Adds an entry named by its components just above the separator; answers its index.
    int addUnlistedColor(DWORD color);
    void insertListedColors(const QList<ColorItem>& items);
    // A colour's name as listed, or its components when it has none.
    static QString entryText(unsigned int color, const QString& name);
    void pickFromDialog();

    // Placed by the composite editor; until then, and if never, the editor deletes it.
    QPointer<ZkxUiComboBox> m_comboBox;
    QList<DWORD> m_colors;  // the colour of each entry above the separator
    std::unique_ptr<ZkValueProxyColor> m_colorProxy;
    int m_lastIndex;
    bool m_dialogUp;
};
