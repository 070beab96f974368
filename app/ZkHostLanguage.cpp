#include "ZkHostLanguage.h"

#include <ZkBundle.h>
#include <zkhost.h>

#include <QCoreApplication>
#include <QTranslator>

QString installHostLanguage(QObject* owner)
{
    const ZkBundle& bundle = ZkBundle::mainBundle();
    const QString language = bundle.preferredLocalizations().value(0, QStringLiteral("en"));
    zkhost::setLanguage(language);
    // English is the language of the sources: its folder holds no translation.
    auto* translator = new QTranslator(owner);
    if (translator->load(QStringLiteral("zentrik_") + language, bundle.pathForLocalization(language)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    return language;
}
