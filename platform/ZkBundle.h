// The application's bundle: its resource folder and the languages it carries resources in.
// A language's resources are in a folder "<identifier>.lproj" of the resource folder;
// "Base.lproj" holds what does not depend on the language.
#pragma once

#include <QString>
#include <QStringList>

class ZkBundle {
public:
    // The running application's bundle: "Resources" beside the folder of the executable,
    // unless setMainBundleResourcePath() chose another folder.
    static const ZkBundle& mainBundle();
    // For hosts that install their resources elsewhere, and for tests; the main bundle is
    // made again, with its preferred localizations.
    static void setMainBundleResourcePath(const QString& path);

    explicit ZkBundle(const QString& resourcePath);

    const QString& resourcePath() const { return m_resourcePath; }
    // The identifiers of the language folders, sorted by name.
    const QStringList& localizations() const { return m_localizations; }
    // The localization that best fits the user's preferred languages ("AppleLanguages" of
    // the user defaults, else the system's languages), or "en" when none fits. Worked out
    // when the bundle is made, so it stays the language the application started in.
    const QStringList& preferredLocalizations() const { return m_preferred; }
    QString pathForLocalization(const QString& localization) const;

private:
    QString m_resourcePath;
    QStringList m_localizations;
    QStringList m_preferred;
};
