// Base of the dialog's pages: a title, an icon, and the editors it applies or discards.
#pragma once

#include "ZkValueEditor.h"

#include <ZkxUiDialog.h>

#include <QList>

class ZkPreferencePage : public ZkxUiOptionPage {
    Q_OBJECT
public:
    ZkPreferencePage(const QString& title, QWidget* parent);
    ~ZkPreferencePage() override;

    // Takes ownership of `editor`, lets it follow its controlling check box, and hands it back.
    template <class Editor>
    Editor* addValueEditor(Editor* editor)
    {
        m_editors.append(editor);
        editor->updateState();
        return editor;
    }

    // The page's own virtual functions, in the order every page of the host has them;
    // canApply(), which only this module's dialog calls, comes after them.
public slots:
    // Writes every editor in registration order, stopping at the first refusal.
    virtual bool updateDwgState();

public:
    virtual bool createControls();
    // Base name of the page's icon in the resource set.
    virtual QString getIconName() const;

public slots:
    // Reverts every editor in registration order, stopping at the first refusal.
    virtual bool discardChanges();

public:
    // Asks every editor in registration order whether it can apply, stopping at the first
    // that cannot; nothing is written.
    virtual bool canApply();

private:
    QList<ZkValueEditor*> m_editors;  // owned
};
