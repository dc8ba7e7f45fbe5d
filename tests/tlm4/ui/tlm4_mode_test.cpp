// The main window's TLM-4 mode: "Moduł GSM" loads the template, shows the
// module window and talks to the module; read, write and cancel follow the
// module's state; the data file keeps the module data.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QToolButton>

#include <gtest/gtest.h>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "shell/file_commands.h"
#include "shell/ui/gui_session.h"
#include "sim/tlm4_substitute.h"
#include "sample_module.h"
#include "support/wait.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

TEST(Tlm4Mode, TheMenuEntryReadsEditsWritesAndSavesTheModule) {
    QString error;
    auto module = varnika::test::startSampleModule(&error);
    ASSERT_TRUE(module) << error.toStdString();

    test::GuiSession g;
    Session& s = *g.session;
    g.showLoggedIn();
    QApplication::processEvents();
    ASSERT_TRUE(waitFor([&] { return s.loggedInUser == 1 && s.data.kind() == 4; }, 5000));
    s.link.port().setSleeper([](int) {});
    s.link.rs232.name = module->path();
    g.form->findChild<QAction*>(QStringLiteral("ModuTLM41"))->trigger();
    EXPECT_EQ(s.data.kind(), 244);
    EXPECT_TRUE(s.data.currentFileName.isEmpty());
    EXPECT_EQ(s.tlm4.dataVersion(), QByteArray("4.12"));  // the template's
    EXPECT_EQ(s.data.moduleImage, s.data.moduleReference);
    auto* w = g.form->findChild<TFormTLM4*>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(s.tlm4.isOpen());

    // Identified, logged in and read by itself.
    ASSERT_TRUE(waitFor([&] { return s.tlm4.connected() && !s.tlm4.transferRunning() && s.tlm4.dataVersion() == "4.09"; }))
        << s.tlm4.statusLine().text.toStdString();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(s.data.moduleImage.data()), 1024), module->memory().left(1024));
    g.form->runIdlePass();
    auto* rd = g.form->findChild<QToolButton*>(QStringLiteral("ToolButtonRd"));
    auto* wr = g.form->findChild<QToolButton*>(QStringLiteral("ToolButtonWR"));
    EXPECT_TRUE(rd->isEnabled());
    EXPECT_TRUE(wr->isEnabled());
    EXPECT_FALSE(g.form->findChild<QToolButton*>(QStringLiteral("ToolButtonOnLn"))->isEnabled());

    auto* smsc = w->findChild<QLineEdit*>(QStringLiteral("E_smsc"));
    smsc->setText(QStringLiteral("48601000222"));
    emit smsc->textEdited(smsc->text());
    wr->click();
    EXPECT_TRUE(s.tlm4.transferRunning());
    g.form->runIdlePass();
    EXPECT_FALSE(rd->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !s.tlm4.transferRunning(); }));
    EXPECT_EQ(module->blocksWritten(), QList<int>{36});
    EXPECT_EQ(tlm4::readDigits(tlm4::ConstBytes(reinterpret_cast<const std::uint8_t*>(module->memory().constData()) + 576, 8)),
              QStringLiteral("48601000222"));

    // Saved and opened again: the module data come back with their version.
    FileCommands files(s);
    g.prompts.answers = {Answer::No};
    ASSERT_TRUE(files.saveAs(g.dir.filePath("modul.CF4")));
    const auto image = s.data.moduleImage;
    s.data.moduleImage.fill(0);
    ASSERT_TRUE(files.open(g.dir.filePath("Dane/modul.CF4"), false) || files.open(g.dir.filePath("modul.CF4"), false));
    EXPECT_EQ(s.data.kind(), 244);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1024, s.data.moduleImage.begin()));  // a 4.09 file keeps 1,024 bytes
    EXPECT_EQ(s.tlm4.dataVersion(), QByteArray("4.09"));
    EXPECT_FALSE(s.tlm4.referenceFromModule());  // a file's reference: the next write sends every block
}

}  // namespace
}  // namespace varnika::ui
