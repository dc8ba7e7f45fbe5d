#pragma once
// The main window on a session of its own: settings in a temporary INI file
// (the data folder inside the temporary folder), no secret store, scripted
// prompts, and the login answered with user 1.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "base/ui/form_write_preview.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "support/test_env.h"

namespace varnika::ui::test {

class GuiSession {
public:
    // `prepare` may add settings before the session reads them.
    explicit GuiSession(const std::function<void(QSettings&)>& prepare = {}) {
        SessionOptions o;
        o.programDir = varnika::test::programDir();
        auto key = std::make_unique<QSettings>(dir.filePath("program.ini"), QSettings::IniFormat);
        key->setValue("DataPath", dir.filePath("Dane"));
        if (prepare) prepare(*key);
        session = std::make_unique<Session>(o, std::move(key), secrets, prompts);
        form = std::make_unique<TForm1>(*session);
        form->dialogs().login = [] { return 1; };
        // Writes are confirmed without the preview window; tests that look at it set their own hook.
        TFormWritePreview::setConfirmHook([](const std::vector<preview::Change>&) { return true; });
    }
    ~GuiSession() { TFormWritePreview::setConfirmHook({}); }

    // Shows the main window and runs its first idle passes (the login, the new data set).
    void showLoggedIn() {
        form->show();
        form->runIdlePass();
        QApplication::processEvents();
        form->runIdlePass();
    }

    QTemporaryDir dir;
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session;
    std::unique_ptr<TForm1> form;  // destroyed before the session
};

}  // namespace varnika::ui::test
