// The system's open panel for one file or one folder.
#pragma once

#include <QString>
#include <QStringList>

namespace zkplatform {

struct OpenPanelRequest {
    bool folders = false;         // choose folders only, else files only
    QString startPath;            // folder to start in, or a file inside it
    QStringList fileTypes;        // extensions without the dot; empty or "*": any type
    bool otherTypesAllowed = false;
};

// Runs the panel modally; true when the user confirmed, with the chosen path in `chosen`.
bool runOpenPanel(const OpenPanelRequest& request, QString& chosen);

// The name filters the panel offers: one for the allowed types, then "All Files (*)"
// when other types are allowed. A type "*" stands for any file.
QStringList openPanelNameFilters(const QStringList& fileTypes, bool otherTypesAllowed);

namespace testing {
// The next panels are not shown: each answers with the next queued reply, in order.
void answerOpenPanel(bool accepted, const QString& path = QString());
// What the panels shown or answered since the last reset were asked for.
QList<OpenPanelRequest> openPanelRequests();
// No queued replies, no recorded requests.
void resetOpenPanels();
} // namespace testing

} // namespace zkplatform
