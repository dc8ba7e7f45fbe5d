/*
 * Loads translators into the application, either Qt's own Polish texts or the language library
 * registered for a program.
 */
#include "shell/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "base/language_library.h"

namespace varnika::ui {

bool installQtTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    // Given locale, name and prefix, Qt looks for qtbase_pl_PL and then for less specific names
    // such as qtbase_pl.
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

bool installLanguageLibrary(QCoreApplication& app, const QString& programPath) {
    if (!language::isRegistered(programPath)) return false;
    auto* translator = new QTranslator(&app);
    if (!translator->load(language::libraryPathFor(programPath)) || !QCoreApplication::installTranslator(translator)) {
        // Without this the unused translator would live as long as its parent, the application.
        delete translator;
        return false;
    }
    return true;
}

}  // namespace varnika::ui
