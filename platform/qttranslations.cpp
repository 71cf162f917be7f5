#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace stochalon {

void LoadQtTranslations(QCoreApplication& application) {
    const QLocale locale = QLocale::system();
    if (locale.language() != QLocale::German)
        return;
    auto* translator = new QTranslator(&application);
    // "qtbase" brings the dialogs of Qt Widgets and Print Support.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace stochalon
