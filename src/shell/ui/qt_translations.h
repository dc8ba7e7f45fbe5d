#pragma once
// Qt's own texts (file and print dialogs, standard buttons) in Polish, from the
// translations the system's Qt installation carries.

class QCoreApplication;
class QString;

namespace varnika::ui {

// Installs the "qtbase" translation for pl_PL from Qt's translations folder
// into `app` (the translator is owned by it). False when none was found: Qt's
// texts then stay in English.
bool installQtTranslations(QCoreApplication& app);

// Installs the language library of `programPath` when the setup program has
// registered it and it loads; false otherwise (the texts stay Polish).
bool installLanguageLibrary(QCoreApplication& app, const QString& programPath);

}  // namespace varnika::ui
