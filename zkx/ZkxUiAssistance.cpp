/*
 * Holds one process-wide registry pointer, never deleted here, and finds tooltips by exact key.
 */
#include "ZkxUiAssistance.h"

namespace {
ZkxUiAssistance* g_instance = nullptr;
}

ZkxUiAssistance* ZkxUiAssistance::getInstance() { return g_instance; }

void ZkxUiAssistance::setInstance(ZkxUiAssistance* assistance) { g_instance = assistance; }

void ZkxUiAssistance::addTooltip(const QString& key, const QString& secondLine, const QString& heading,
                                 const QString& body)
{
    // A repeated key replaces the earlier entry.
    m_entries.insert(key, {secondLine, heading, body});
}

const QStringList* ZkxUiAssistance::getTooltip(const QString& key) const
{
    const auto it = m_entries.constFind(key);
    // Points into the hash, so a later addTooltip may invalidate it.
    return it == m_entries.constEnd() ? nullptr : &it.value();
}
