// Proxies and editors that keep their value in memory, for tests of the module's bases.
#pragma once

#include <ZkValueEditor.h>
#include <ZkValueProxy.h>
#include <ZkxUiWidgets.h>

#include <QLayout>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

namespace zktest {

// Installs the editor's layout in `widget`, as a page does, so the widget tree owns it.
inline void place(QWidget& widget, ZkValueEditor* editor)
{
    auto* box = qobject_cast<QBoxLayout*>(widget.layout());
    if (!box)
        box = new QVBoxLayout(&widget);
    box->addLayout(editor->getLayout());
}

class MemoryBoolProxy : public ZkValueProxyBool {
public:
    explicit MemoryBoolProxy(bool value, const QString& postfix = {}) : value(value) { setPostfix(postfix); }
    void setValue(const bool& v) override { value = v; }
    bool getValue() const override { return value; }
    bool value;
};

class MemoryIntegerProxy : public ZkValueProxyInteger {
public:
    MemoryIntegerProxy(int value, int minimum, int maximum) : ZkValueProxyInteger(minimum, maximum), value(value) {}
    void setValue(const int& v) override { value = v; }
    int getValue() const override { return value; }
    int value;
};

// Appends its name to a shared journal when checked, applied or reverted; may refuse.
class JournalEditor : public ZkValueEditor {
public:
    JournalEditor(QString name, QStringList* journal, QWidget* parent, bool refuses = false)
        : ZkValueEditor(nullptr, parent, nullptr, 0), name(std::move(name)), journal(journal), refuses(refuses)
    {
        vLayout->addLayout(hLayout);
    }
    ~JournalEditor() override { *journal << QStringLiteral("deleted ") + name; }
    bool canApply() override
    {
        *journal << QStringLiteral("check ") + name;
        return !refuses;
    }
    bool updateProxyValue() override
    {
        *journal << QStringLiteral("apply ") + name;
        return !refuses;
    }
    bool revertProxyValue() override
    {
        *journal << QStringLiteral("revert ") + name;
        return !refuses;
    }
    QString name;
    QStringList* journal;  // not owned
    bool refuses;
};

} // namespace zktest
