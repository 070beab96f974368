/*
 * Runs the write, revert and check passes over a page's editors in the order they were added, each
 * pass ending at the first editor that refuses; a page without editors succeeds.
 */
#include "ZkPreferencePage.h"

#include <stdexcept>

ZkPreferencePage::ZkPreferencePage(const QString& title, QWidget* parent) : ZkxUiOptionPage(title, parent)
{
    if (!ZkPreferencePage::createControls())
        throw std::exception();
}

// Editors go first: their Qt parent is this page, and they must not outlive it.
ZkPreferencePage::~ZkPreferencePage() { qDeleteAll(m_editors); }

bool ZkPreferencePage::updateDwgState()
{
    // When the third editor refuses, the first two have already written, which is why the dialog
    // runs canApply() on its pages before this.
    for (ZkValueEditor* editor : std::as_const(m_editors))
        if (!editor->updateProxyValue())
            return false;
    return true;
}

bool ZkPreferencePage::createControls() { return true; }

QString ZkPreferencePage::getIconName() const { return {}; }

bool ZkPreferencePage::discardChanges()
{
    for (ZkValueEditor* editor : std::as_const(m_editors))
        if (!editor->revertProxyValue())
            return false;
    return true;
}

bool ZkPreferencePage::canApply()
{
    for (ZkValueEditor* editor : std::as_const(m_editors))
        if (!editor->canApply())
            return false;
    return true;
}
