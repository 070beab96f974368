#include "ZkHostLanguage.h"

#include <ZkBundle.h>
#include <zkhost.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installIfLoaded(QTranslator* translator, bool loaded)
{
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString installHostLanguage(QObject* owner)
{
    const ZkBundle& bundle = ZkBundle::mainBundle();
    const QString language = bundle.preferredLocalizations().value(0, QStringLiteral("en"));
    zkhost::setLanguage(language);
    // English is the language of the sources: its folder holds no translation.
    auto* host = new QTranslator(owner);
    installIfLoaded(host, host->load(QStringLiteral("zentrik_") + language, bundle.pathForLocalization(language)));
    // The toolkit's own texts, which the host's message boxes and the file and colour
    // dialogs show: without them a German session would offer "Discard" and "Cancel".
    auto* toolkit = new QTranslator(owner);
    installIfLoaded(toolkit, toolkit->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    return language;
}
