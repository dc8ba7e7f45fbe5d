#pragma once
// The ZP10 editor's LCD tab as a technician reaches it: a keypad substitute
// with a sample page, the main window on its line, "Dane centrali" open on
// "Manipulatory LCD".

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

#include "editors/ui/form_dn.h"
#include "gui_session.h"
#include "sim/lcd_keypad.h"

namespace varnika::ui {

struct LcdTabRig {
    // A keypad holding the sample page of keypad version `version` ("312", "401", ...).
    explicit LcdTabRig(const char* version) {
        QString error;
        keypad = sim::startLcdSubstitute(0, sim::LcdKeypad::samplePage(version), &error);
        EXPECT_TRUE(keypad) << error.toStdString();
    }
    // The tab open for a ZP10 V6 data set, the line on the keypad; null when that fails.
    TFormDn* open() {
        if (!keypad) return nullptr;
        gui.showLoggedIn();
        QApplication::processEvents();
        if (!session.data.selectPanelKind(6)) return nullptr;
        session.link.port().setSleeper([](int) {});
        session.link.rs232.name = keypad->path();
        if (!session.link.OpenLink(session.link.rs232, true)) return nullptr;
        form.Dane1Click();
        auto* dn = qobject_cast<TFormDn*>(form.dataWindow(PanelFamily::Zp10));
        if (dn) dn->showTab(TFormDn::ManipulatoryLcd);
        return dn;
    }

    std::unique_ptr<sim::LcdKeypad> keypad;
    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
};

}  // namespace varnika::ui
