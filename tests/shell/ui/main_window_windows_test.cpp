/*
 * Drives the real main window through its child windows, its status line and its file-open errors,
 * and checks Qt's own translated dialogs. The fixture puts a session and a form on one ini file in
 * a temporary folder, so start() can play a program restart: what the last window wrote there is
 * what the next one reads. Prompts and dialogs get scripted answers. The translation test uses no
 * fixture and works on the application object alone.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include "editors/ui/form_dn.h"
#include "events/ui/form_ev.h"
#include "events/ui/form_event_sort.h"
#include "base/layout_memory.h"
#include "shell/file_commands.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "shell/ui/qt_translations.h"
#include "support/test_env.h"

namespace varnika::ui {
namespace {

// The main window as a new user sees it: shown at its default size, on
// settings of its own (a file, as "--demo" has), logged in as user 1.
class MainWindowWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // With "pos" emptied here, a "pos" group found in these settings later in a test can only
        // have been written during that test.
        QSettings().remove("pos");  // the process-wide default settings
        start();
    }

    void start() {
        // The form is built on the session, so it goes first. Both are gone before a new session
        // takes up the same ini file.
        form.reset();
        session.reset();
        SessionOptions o;
        o.programDir = test::programDir();
        auto key = std::make_unique<QSettings>(iniPath(), QSettings::IniFormat);
        // The key moves into the session on the next line, so the data folder has to be set before
        // that.
        key->setValue("DataPath", dataFolder());
        session = std::make_unique<Session>(o, std::move(key), secrets, prompts);
        form = std::make_unique<TForm1>(*session);
        // Replaced before show() and the idle passes, so a login asked for from then on gets its
        // answer without a dialog.
        form->dialogs().login = [] { return 1; };
        form->show();
        // Two rounds: events posted by the first idle pass are delivered, and the second pass
        // works on the state they leave.
        form->runIdlePass();
        QApplication::processEvents();
        form->runIdlePass();
        QApplication::processEvents();
    }
    // Ends the program as a user would, with the closing question answered in advance. The session
    // outlives the form, and sync() puts the layouts into the file so that another QSettings can
    // read them. A failed ASSERT here leaves only this helper; the calling test goes on.
    void closeAndDestroy() {
        prompts.answers = {Answer::Yes};
        ASSERT_TRUE(form->close());
        form.reset();
        session->programKey().sync();
    }

    QString iniPath() const { return dir.filePath("program.ini"); }
    QString dataFolder() const { return dir.filePath("Dane") + "/"; }
    // Null when the data window is of another class, so tests check it before use.
    TFormDn* editor() const { return qobject_cast<TFormDn*>(form->dataWindow(PanelFamily::Zp10)); }
    // QMdiArea wraps a window in a QMdiSubWindow, which becomes its parent. Position and size on
    // the area belong to that frame, not to the widget inside.
    static QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
    // In viewport coordinates with the origin at 0,0, the same ones a sub window's geometry()
    // uses, so the two can be compared directly.
    QRect visibleArea() const { return form->mdiArea()->viewport()->rect(); }
    QLabel* labelHint() const { return form->findChild<QLabel*>("LabelHint"); }

    // Members are destroyed in reverse order: the form, then the session, and this folder with the
    // ini file last.
    QTemporaryDir dir;
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session;
    std::unique_ptr<TForm1> form;
};

TEST_F(MainWindowWindows, DataEditorOpensFullyInsideTheVisibleArea) {
    // The first round checks the window SetUp() has opened with nothing remembered. The second
    // writes a record and restarts to have it applied.
    for (const WindowRect& remembered : {WindowRect{}, WindowRect{400, 700, 980, 600}}) {
        if (!remembered.isNull()) {  // a position from a larger screen
            QSettings key(iniPath(), QSettings::IniFormat);
            writeWindowRecord(key, "TFormDn", remembered);
            // Without this the record could still sit in memory when start() reads the file.
            key.sync();
            start();
        }
        ASSERT_NE(editor(), nullptr);
        QMdiSubWindow* sub = frameOf(editor());
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(visibleArea().contains(sub->geometry()))
            << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height();
        EXPECT_FALSE(form->mdiArea()->horizontalScrollBar()->isVisible());
        // The first tabs are on screen.
        QTabBar* tabs = editor()->pages()->tabBar();
        // tabRect() is relative to the tab bar. mapTo() carries the corner up through the parents,
        // which works because the viewport is an ancestor of the tab bar.
        const QRect first(tabs->mapTo(form->mdiArea()->viewport(), tabs->tabRect(0).topLeft()),
                          tabs->tabRect(0).size());
        EXPECT_TRUE(visibleArea().contains(first));
    }
}

TEST_F(MainWindowWindows, LayoutsAreKeptByClassUnderTheSessionsKeyOnly) {
    form->showEventWindow();
    ASSERT_NE(form->eventWindow(), nullptr);
    // Called for its effect only: TFormEventSort is among the records expected after closing.
    form->eventWindow()->filterDialog();
    frameOf(editor())->setGeometry(10, 20, 400, 300);
    session->data.currentFileName = "ALFA.C04";  // the captions change
    ASSERT_TRUE(form->fileCommands().save());
    form->runIdlePass();
    closeAndDestroy();

    QSettings key(iniPath(), QSettings::IniFormat);
    key.beginGroup("pos");
    for (const char* name : {"TForm1", "TFormDn", "TFormEV", "TFormEventSort", "TFormKonf"})
        EXPECT_TRUE(key.childKeys().contains(name)) << name << " in " << key.childKeys().join(",").toStdString();
    // The loop above finds missing names; the count finds extra ones, such as a second record made
    // under a changed caption.
    EXPECT_EQ(key.childKeys().size(), 5) << key.childKeys().join(",").toStdString();
    key.endGroup();
    EXPECT_FALSE(QSettings().childGroups().contains("pos"));

    // A restart on the same ini file must give the frame the geometry set before closing.
    start();
    EXPECT_EQ(frameOf(editor())->geometry(), QRect(10, 20, 400, 300));
}

TEST_F(MainWindowWindows, StatusLineTellsOfRepeatsToASilentPanel) {
    // With the manual driver a time-out comes from expire() alone, so the test controls each step
    // and waits for nothing.
    session->link.timer().setDriver(ResponseTimer::Driver::Manual);
    form->menu().button("ToolButtonRd")->click();
    ASSERT_EQ(session->linkState(), 1);
    // Starting the wait shows no hint yet. The request already sent counts as attempt 1, so the
    // first expiry announces 2/6 and the second 3/6.
    session->link.StartTimeout();
    EXPECT_TRUE(labelHint()->text().isEmpty());
    session->link.timer().expire();
    EXPECT_EQ(labelHint()->text(), "Brak odpowiedzi – ponawiam 2/6");
    form->statusBar()->showMessage("Odczyt");  // a hint does not hide it
    session->link.timer().expire();
    EXPECT_EQ(labelHint()->text(), "Brak odpowiedzi – ponawiam 3/6");

    form->runIdlePass();
    form->menu().button("ToolButtonCancel")->click();
    // Cancelling takes the repeat hint away and the label falls back to the status bar message;
    // once that is cleared too, the label is empty.
    EXPECT_EQ(labelHint()->text(), "Odczyt");
    form->statusBar()->clearMessage();
    EXPECT_TRUE(labelHint()->text().isEmpty());
}

TEST_F(MainWindowWindows, UnreadableDataFileGivesOneErrorBox) {
    // Only these two characters change and the program itself saves the file, so it gets past the
    // checks that stop the garbage file and meets a different error.
    session->data.image[4] = '9';  // a version the program does not know
    session->data.image[5] = '9';
    session->data.currentFileName = "OBCA.C04";
    ASSERT_TRUE(form->fileCommands().save());
    const struct {
        const char* name;
        QByteArray contents;
        const char* error;
    } cases[] = {
        {"short.C04", QByteArray(100, 'x'), "Nie można odczytać danych."},
        {"garbage.C04", QByteArray(11754, '\x5A'), "Nie można odczytać danych."},
        {"OBCA.C04", {}, "Plik zawiera dane centrali alarmowej "},
    };
    for (const auto& c : cases) {
        const QString path = dataFolder() + c.name;
        // Empty contents mean the file is there already: OBCA.C04 was written by save() above.
        if (!c.contents.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contents);
        }
        prompts.errors.clear();
        // The lambda refers to this round's path, so it is set anew for each file.
        form->dialogs().openDataFile = [&](const QString&) { return path; };
        form->menu().action("Otwrz1")->trigger();
        // Brings out messages still held back, so that the count of one covers them as well.
        form->showPendingMessages();
        ASSERT_EQ(prompts.errors.size(), 1) << c.name << ": " << prompts.errors.join(" | ").toStdString();
        // Only the beginning is compared, as the message may go on with details of the file.
        EXPECT_TRUE(prompts.errors.first().startsWith(c.error)) << c.name;
    }
}

TEST(QtTranslations, QtsOwnDialogsSpeakPolish) {
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));
    {
        QFileDialog dialog;
        // A native dialog would have no "lookInLabel" child to find, and its language would not
        // come from Qt's translators.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text(), "Szukaj w:");
    }
    // The translators are children of the application and would outlive this test, so they are
    // taken out to leave later tests in the process with untranslated texts.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
}  // namespace varnika::ui
