#pragma once
// The radio controller window as a technician opens it: the main window shown,
// the program's line on the controller substitute, the window from the menu.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include "devices/radio/radio_transfer.h"
#include "devices/radio/ui/form_radio.h"
#include "shell/ui/gui_session.h"
#include "sim/radio_controller.h"
#include "support/wait.h"

namespace varnika::ui {

// Clicks and waits for the run's end.
inline bool runButton(TFormRadio& w, const char* name, Outcome expected = Outcome::Done) {
    QList<Outcome> got;
    auto c = QObject::connect(&w.transfer(), &Exchange::finished, [&](Outcome o) { got << o; });
    w.findChild<QPushButton*>(name)->click();
    const bool ok = varnika::test::waitFor([&] { return !got.isEmpty(); });
    QObject::disconnect(c);
    return ok && got.first() == expected;
}

class PltFile {  // "Plt.lst" beside the program: left as the test found it
public:
    explicit PltFile(const QString& path) : path_(path), existed_(QFile::exists(path)) {
        if (existed_) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) bytes_ = f.readAll();
        }
    }
    ~PltFile() {
        QFile::remove(path_);
        if (existed_) {
            QFile f(path_);
            if (f.open(QIODevice::WriteOnly)) f.write(bytes_);
        }
    }

private:
    QString path_;
    bool existed_;
    QByteArray bytes_;
};

// A controller substitute with `keyfobs` learnt and the main window on its line.
struct RadioWindowRig {
    explicit RadioWindowRig(int channels = 4, int keyfobs = 0) {
        QString error;
        controller = sim::startRadioSubstitute(channels, 0, keyfobs, &error);
        EXPECT_TRUE(controller) << error.toStdString();
    }
    // Shows the main window, opens the line (`parity` when given) and the radio window.
    TFormRadio* open(int parity = -1) {
        if (!controller) return nullptr;
        gui.showLoggedIn();
        session.link.port().setSleeper([](int) {});
        session.link.rs232.name = controller->path();
        if (parity >= 0) session.link.rs232.parity = parity;
        if (!session.link.OpenLink(session.link.rs232, true)) return nullptr;
        form.menu().action("ObdiornikradiowyVT24K1")->trigger();
        return form.radioWindow();
    }

    std::unique_ptr<sim::VtController> controller;
    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    const PltFile plt{QDir(session.options().programDir).filePath(QStringLiteral("Plt.lst"))};
};

}  // namespace varnika::ui
