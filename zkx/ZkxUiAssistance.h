// The host's registry of rich tooltips, keyed by a widget's plain tooltip text.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class ZkxUiAssistance {
public:
    // The registry in use, or null when the host has none.
    static ZkxUiAssistance* getInstance();
    // Makes `assistance` the registry in use (null removes it); not owned.
    static void setInstance(ZkxUiAssistance* assistance);

    // An entry holds the second line, the heading and the body, in that order.
    void addTooltip(const QString& key, const QString& secondLine, const QString& heading,
                    const QString& body);
    const QStringList* getTooltip(const QString& key) const;

private:
    QHash<QString, QStringList> m_entries;
};
