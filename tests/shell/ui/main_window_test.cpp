/*
 * Tests the main window's commands, menus and file handling on a real session with temporary
 * settings, a temporary data folder and scripted answers. The fixture builds session and form in
 * start(), and login() then runs the idle passes that log the user in and create the first data
 * set. Tests act through menu actions or the file commands, then look at the session, the recorded
 * prompts and the files on disk. Commands are enabled and disabled in the idle pass, so a test
 * that changes the state runs one before it checks them. Windows opened by a command are closed by
 * a timer armed beforehand.
 */
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "access/program_users.h"
#include "events/ui/form_ev.h"
#include "paneldata/crc_pack.h"
#include "shell/file_commands.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "support/test_env.h"
#include "support/wait.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

// A main window on temporary settings and a temporary data folder, logged in as user 1.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // May be called again within a test to change edition or mode. The folder, the INI file and
    // the recorded prompts carry over; session and form are built anew.
    void start(const QString& edition = "PL", bool serviceMode = false) {
        // The form holds a reference to the session, so it has to go first.
        form.reset();
        session.reset();
        SessionOptions o;
        o.programDir = test::programDir();
        o.programName = "varnika";
        o.editionCode = edition;
        o.serviceMode = serviceMode;
        auto key = std::make_unique<QSettings>(dir.filePath("program.ini"), QSettings::IniFormat);
        key->setValue("DataPath", dataFolder());
        key->sync();
        session = std::make_unique<Session>(o, std::move(key), secrets, prompts);
        form = std::make_unique<TForm1>(*session);
        // Reads loginResult when the login is asked for, so a test can still change it between
        // start() and login().
        form->dialogs().login = [this] { return loginResult; };
    }
    // Covers more than the login: when it returns after a successful one, the first data set
    // exists as well.
    void login() {
        form->runIdlePass();
        QApplication::processEvents();
        form->runIdlePass();
    }
    // The closing slash is part of the value, since the tests append file names to it directly.
    QString dataFolder() const { return dir.filePath("Dane") + "/"; }
    QAction* action(const char* name) { return form->menu().action(name); }
    QToolButton* button(const char* name) { return form->menu().button(name); }

    // Members are destroyed from the last to the first: the form, then the session it refers to,
    // then the prompts and the folder that the session uses. Keep this order when adding members.
    QTemporaryDir dir;
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session;
    std::unique_ptr<TForm1> form;
    int loginResult = 1;
};

TEST_F(MainWindowTest, NewUserStartsWithZp10V4AndClosesWritingSettings) {
    login();
    ASSERT_EQ(session->loggedInUser, 1);
    EXPECT_EQ(session->data.kind(), 4);
    EXPECT_EQ(form->findChild<QLabel*>("StatusPanel1")->text(), "ZP10V4");
    EXPECT_TRUE(session->data.currentFileName.isEmpty());
    EXPECT_TRUE(action("Zapiszjako1")->isEnabled());
    EXPECT_FALSE(action("Zapisz1")->isEnabled());  // no file name yet
    EXPECT_NE(form->dataWindow(PanelFamily::Zp10), nullptr);

    prompts.answers = {Answer::Yes};  // "Czy na pewno chcesz zamknąć program"
    EXPECT_TRUE(form->close());
    ASSERT_FALSE(prompts.questions.isEmpty());
    EXPECT_TRUE(prompts.questions.last().startsWith("Czy na pewno chcesz zamknąć program"));
    // start() stores only DataPath, so finding PortRS here shows that closing the window saved the
    // settings.
    QSettings written(dir.filePath("program.ini"), QSettings::IniFormat);
    EXPECT_EQ(written.value("PortRS").toByteArray().size(), 540);
    EXPECT_EQ(written.value("DataPath").toString(), dataFolder());
}

// The darkest grey level of a picture over a light background (255: nothing drawn).
int darkest(const QImage& picture) {
    // Starts at the lightest value, so an empty or fully transparent picture gives 255.
    int least = 255;
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Blends the pixel over white. Opaque black gives 255 - 255 * 255 / 255 = 0; black at
            // alpha 128 gives 255 - 128 * 255 / 255 = 127; a transparent pixel stays at 255
            // whatever its colour.
            least = std::min(least, 255 - qAlpha(p) * (255 - qGray(p)) / 255);
        }
    return least;
}

TEST_F(MainWindowTest, HelpOpensTheEditionsPageOrSaysItIsMissing) {
    QStringList opened;
    for (const char* edition : {"PL", "EN"}) {
        start(edition);
        form->dialogs().openHelp = [&](const QString& page) { opened << QFileInfo(page).fileName(); };
        login();
        ASSERT_TRUE(action("Pomoc2")->isEnabled());
        action("Pomoc2")->trigger();
    }
    EXPECT_EQ(opened, QStringList({"Varnika.html", "Varnikae.html"}));
    EXPECT_TRUE(prompts.errors.isEmpty());

    start("ENH");  // its help page is not shipped
    form->dialogs().openHelp = [&](const QString& page) { opened << page; };
    login();
    action("Pomoc2")->trigger();
    // Still the two pages from the loop: with the page missing, the hook is not called and an
    // error is shown instead.
    EXPECT_EQ(opened.size(), 2);
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("Tobrisel.html"));
}

TEST_F(MainWindowTest, DisabledToolbarButtonsLookDisabled) {
    login();
    for (QToolButton* b : form->menu().buttons) {
        const QSize size = b->iconSize();
        const int normal = darkest(b->icon().pixmap(size, QIcon::Normal).toImage());
        const int disabled = darkest(b->icon().pixmap(size, QIcon::Disabled).toImage());
        EXPECT_GE(disabled, 150) << b->objectName().toStdString();
        // Higher means lighter. A normal icon at 100 with a disabled one at 160 passes; 140
        // against 160 fails, as the difference is only 20. A blank normal icon (255) cannot pass
        // either.
        EXPECT_GE(disabled - normal, 30) << b->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, FailedLoginEndsWithoutSaving) {
    loginResult = -1;
    bool failed = false;
    QObject::connect(form.get(), &TForm1::loginFailed, [&] { failed = true; });
    login();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(form->terminated());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompts.questions.isEmpty());
    QSettings written(dir.filePath("program.ini"), QSettings::IniFormat);
    // PortRS is written by a normal close, so its absence shows that this one saved nothing.
    EXPECT_FALSE(written.contains("PortRS"));
    // The program's exit request stays with the thread and would end every later
    // modal loop at once: an application loop takes it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // Returns even when no exit request is left over, because the zero timer ends the loop.
    QCoreApplication::exec();
}

TEST_F(MainWindowTest, ServiceModeWithDefaultPasswordNeedsNoLogin) {
    start("PL", true);
    // Would make the login fail if it were asked for; user 1 being logged in below shows that it
    // was not.
    loginResult = -1;
    login();
    EXPECT_EQ(session->loggedInUser, 1);
    // The main window is never shown here, so isVisible() would be false in any case; isHidden()
    // tells whether the toolbar itself was hidden.
    EXPECT_FALSE(form->menu().toolBar3->isHidden());
}

TEST_F(MainWindowTest, MissingRightsDisableCommandsWhateverTheLinkState) {
    // Set before login(), so that the hook's answer of 2 picks a user who holds RightRead alone.
    session->users.user(2) = {"abcdef", "Bez praw", RightRead};
    loginResult = 2;
    login();
    for (int state : {0, 9}) {
        session->link.setLinkState(state);
        form->runIdlePass();
        EXPECT_FALSE(action("Zapiszjako1")->isEnabled()) << state;
        EXPECT_FALSE(action("Zapisz1")->isEnabled()) << state;
        EXPECT_FALSE(action("Zdarzenia1")->isEnabled()) << state;
        EXPECT_FALSE(button("TB_events")->isEnabled()) << state;
        EXPECT_FALSE(button("ToolButton7")->isEnabled()) << state;
    }
    session->link.setLinkState(0);
}

// Closes the window `name` once it shows (modal or not) and reports what it
// showed; gives up after two seconds.
void closeModalWhenShown(const char* name, QString* title, QStringList* disabled) {
    // On the heap because it must outlive this call, which returns before the window opens. The
    // handler copies the two pointers, so the caller's `title` and `disabled` have to live until
    // the window is closed or the time is up.
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(2000);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(name)) found = w;
        // Keeps polling until the window shows. After the deadline the timer removes itself and
        // `title` stays untouched, which the caller sees as an empty title.
        if (!found && !deadline->hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (!found) return;
        *title = found->windowTitle();
        // Names are added to the list, not put in place of the old ones, so a caller that uses it
        // twice clears it in between.
        for (auto* b : found->findChildren<QCheckBox*>())
            if (!b->isEnabled()) *disabled << b->objectName();
        found->close();
    });
    timer->start(5);
}

// Processes events until `done` holds or two seconds pass.
void waitFor(const std::function<bool()>& done) {
    // Does not report whether the condition was met or the time ran out; callers check the awaited
    // value afterwards.
    QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(MainWindowTest, PrintingMenuOpensTheTableWindowAndTheChoice) {
    login();
    ASSERT_EQ(session->data.kind(), 4);
    EXPECT_TRUE(button("ToolButton7")->isEnabled());
    form->refreshPrintItems();
    QString title;
    QStringList disabled;
    // Armed before the trigger, because a modal window would keep trigger() from returning and
    // nothing after it could close the window.
    closeModalWhenShown("FormDrukSG", &title, &disabled);
    action("Monitorowanie1")->trigger();
    waitFor([&] { return !title.isEmpty(); });
    EXPECT_EQ(title, "Monitorowanie");
    closeModalWhenShown("FormPrn", &title, &disabled);
    // Clearing after arming is fine: the timer can fire only once events are processed, which
    // happens from the trigger on.
    title.clear();
    action("Wybr1")->trigger();
    waitFor([&] { return !title.isEmpty(); });
    EXPECT_EQ(title, "Wydruki");
    EXPECT_TRUE(disabled.isEmpty()) << disabled.join(',').toStdString();

    // ZP5: its menu hides the LCD, inputs/outputs and notification items, the choice disables them.
    ASSERT_TRUE(session->data.selectPanelKind(80));
    disabled.clear();
    title.clear();
    closeModalWhenShown("FormPrn", &title, &disabled);
    action("Wybr1")->trigger();
    waitFor([&] { return !title.isEmpty(); });
    EXPECT_EQ(disabled, QStringList({"CB_LCD", "CB_WeWy", "CB_Powiadamianie"}));
    title.clear();
    action("ManipulatoryLCD1")->trigger();  // a section the kind lacks does nothing
    EXPECT_TRUE(title.isEmpty());

    ASSERT_TRUE(session->data.selectPanelKind(244));
    // The button follows the new kind only after an idle pass.
    form->runIdlePass();
    EXPECT_FALSE(button("ToolButton7")->isEnabled());
}

TEST_F(MainWindowTest, RecentFilesMenu) {
    login();
    QStringList paths;
    for (const char* n : {"A.C04", "B.C04", "C.C04", "D.C04"}) {
        QFile f(dir.filePath(n));
        // The files must exist, even if empty, because refreshing the menu drops entries whose
        // file is gone.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        paths << dir.filePath(n);
    }
    session->recentFiles = RecentFiles(paths);
    // A, B, C, D becomes C, A, B, D: the entry moves up and the rest keep their order.
    session->recentFiles.update(paths[2]);  // opened again: listed once, at the top
    form->refreshRecentItems();
    EXPECT_TRUE(action("f1")->isVisible());
    EXPECT_EQ(action("f1")->text(), "&1 : C.C04");
    EXPECT_TRUE(action("F4")->isVisible());
    EXPECT_FALSE(action("F5")->isVisible());
    EXPECT_FALSE(action("F6")->isVisible());
    QFile::remove(paths[0]);
    form->refreshRecentItems();
    // With A deleted, C, B, D are left, so the fourth menu item disappears as well.
    EXPECT_EQ(session->recentFiles.paths(), QStringList({paths[2], paths[1], paths[3]}));
    EXPECT_FALSE(action("F4")->isVisible());
}

TEST_F(MainWindowTest, SaveChangesQuestionAnswers) {
    login();
    session->data.currentFileName = "ALFA.C04";
    ASSERT_TRUE(form->fileCommands().save());
    const QString path = dataFolder() + "ALFA.C04";
    // Yes stands for "go on" here: without changes there is nothing to save, and the caller gets
    // the same answer as after a save.
    EXPECT_EQ(form->fileCommands().saveChangesQuestion(), Answer::Yes);  // unchanged: not asked
    EXPECT_TRUE(prompts.questions.isEmpty());

    // Flipping all eight bits changes the byte whatever it held, so the data is sure to differ
    // from the file.
    session->data.image[100] ^= 0xFF;
    prompts.answers = {Answer::Cancel};
    EXPECT_EQ(form->fileCommands().saveChangesQuestion(), Answer::Cancel);
    EXPECT_EQ(prompts.questions.last(), "Zapisać zmiany do pliku \"ALFA.C04\"?");
    EXPECT_EQ(prompts.sounds.last(), "TrTr");
    prompts.answers = {Answer::No};
    EXPECT_EQ(form->fileCommands().saveChangesQuestion(), Answer::No);
    // No leaves both the file and the edited data as they are, so the next call has a reason to
    // ask again.
    EXPECT_TRUE(session->data.differsFromFile(path, session->recordKey(), session->fileContext()));
    prompts.answers = {Answer::Yes};
    EXPECT_EQ(form->fileCommands().saveChangesQuestion(), Answer::Yes);
    EXPECT_FALSE(session->data.differsFromFile(path, session->recordKey(), session->fileContext()));
}

TEST_F(MainWindowTest, SaveAsTakesTheKindsExtension) {
    login();
    ASSERT_TRUE(form->fileCommands().newDataSet(100, false));
    // The typed extension is replaced by C and the kind in two hexadecimal digits: 100 is 0x64,
    // hence C64, just as kind 4 uses C04.
    EXPECT_EQ(form->fileCommands().saveAsName(dir.filePath("beta.txt")), "beta.C64");
    ASSERT_TRUE(form->fileCommands().saveAs(dataFolder() + "beta.txt"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "beta.C64"));
    EXPECT_EQ(session->data.currentFileName, "beta.C64");
    EXPECT_EQ(session->recentFiles.paths().value(0), dataFolder() + "beta.C64");
}

TEST_F(MainWindowTest, OpeningABackupSavesTheNormalFileInTheDataFolder) {
    login();
    session->data.currentFileName = "ALFA.C04";
    ASSERT_TRUE(form->fileCommands().save());
    ASSERT_TRUE(form->fileCommands().save());  // leaves ALFA.C04.BAK
    const QString backup = dataFolder() + "ALFA.C04.BAK";
    ASSERT_TRUE(QFile::exists(backup));
    // Copied outside the data folder, so that opening it shows how a file from elsewhere is
    // treated.
    const QString elsewhere = dir.filePath("ALFA.C04.BAK");
    ASSERT_TRUE(QFile::copy(backup, elsewhere));
    // Removed so that the file found at the end can only come from the last save.
    QFile::remove(dataFolder() + "ALFA.C04");
    ASSERT_TRUE(form->fileCommands().open(elsewhere, false));
    // The backup's .BAK ending is dropped, so a save goes to the normal name and not over the
    // backup.
    EXPECT_EQ(session->data.currentFileName, "ALFA.C04");
    EXPECT_EQ(session->data.otherFolder, dir.path());
    ASSERT_TRUE(form->fileCommands().save());
    EXPECT_TRUE(QFile::exists(dataFolder() + "ALFA.C04"));
}

// A 9,730-byte legacy record packed under the Record key, first notes line `name`.
QByteArray legacyRecord(const QByteArray& name) {
    QByteArray r(9730, '\0');
    // The notes line is stored as a length byte followed by its text: "SKLEP/NR.1" puts 10 at 8196
    // and the characters at 8197 to 8206. One byte holds the length, so the name may have at most
    // 255 characters.
    r[8196] = static_cast<char>(name.size());
    r.replace(8197, static_cast<int>(name.size()), name);
    // Replaces six bytes by six, as the name above replaces its own length, so the record keeps
    // its 9,730 bytes.
    r.replace(8706, 6, "VER.02");
    // Comes last because it packs the record in place; fields set afterwards would not be part of
    // the packed data.
    crcPack(mutableBytes(r), "4071");
    return r;
}

TEST_F(MainWindowTest, DosImportNamesFilesFromTheFirstNotesLine) {
    login();
    QDir().mkpath(dir.filePath("dos"));
    for (const char* n : {"one.sad", "two.sad"}) {
        QFile f(dir.filePath(QString("dos/") + n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Both files carry the same notes line on purpose: the slash and the dot become
        // underscores, and the second file gets ~1 instead of overwriting the first.
        f.write(legacyRecord("SKLEP/NR.1"));
    }
    EXPECT_EQ(form->fileCommands().importDos(dir.filePath("dos")), 2);
    EXPECT_TRUE(QFile::exists(dataFolder() + "SKLEP_NR_1.C02"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "SKLEP_NR_1~1.C02"));
    EXPECT_EQ(prompts.informations.last(), "Przepisano 2 plików");
}

TEST_F(MainWindowTest, ConversionItemsFollowTheKind) {
    login();
    // For each kind, whether the upward and downward conversions are offered. Kind 3 can only go
    // up and 6 only down, 4 and 5 go both ways, and 100 has neither. A null text means that the
    // upward item is hidden and its caption is not checked.
    const struct {
        int tag;
        bool up, down;
        const char* upText;
    } cases[] = {{3, true, false, "Konwertuj wersję danych do ZP10V4"},
                 {4, true, true, "Konwertuj wersję danych do ZP10V5"},
                 {5, true, true, "Konwertuj wersję danych do ZP10V6"},
                 {6, false, true, nullptr},
                 {100, false, false, nullptr}};
    for (const auto& c : cases) {
        ASSERT_TRUE(form->fileCommands().newDataSet(c.tag, false)) << c.tag;
        form->refreshConversionItems();
        EXPECT_EQ(action("KonwertujdowersjiA1")->isVisible(), c.up) << c.tag;
        EXPECT_EQ(action("KonwertujdowersjiB1")->isVisible(), c.down) << c.tag;
        EXPECT_EQ(action("N8")->isVisible(), c.up || c.down) << c.tag;
        if (c.upText) {
            EXPECT_EQ(action("KonwertujdowersjiA1")->text(), c.upText);
        }
    }
    session->data.modemConnection = true;
    form->refreshConversionItems();
    EXPECT_FALSE(action("KonwertujdowersjiB1")->isEnabled());
}

TEST_F(MainWindowTest, EditionChangesCaptionsAndPrefix) {
    start("ENH");
    login();
    EXPECT_EQ(action("ZP51")->text(), "DV-5");
    EXPECT_EQ(action("ZP6V4plus1")->text(), "DV-8");
    EXPECT_EQ(action("ZP10V4plus1")->text(), "DV-16");
    EXPECT_FALSE(action("ImportujdaneDOS1")->isVisible());
    EXPECT_TRUE(form->findChild<QLabel*>("StatusPanel1")->text().startsWith("DV-"));
}

TEST_F(MainWindowTest, EventWindowFollowsTheDataFileAndClosesOnNew) {
    login();
    form->showEventWindow();
    ASSERT_NE(form->eventWindow(), nullptr);
    EXPECT_FALSE(form->eventWindow()->isHidden());
    // The new data set has no file name yet, so the events go to a temporary file.
    EXPECT_TRUE(form->eventWindow()->eventFileName().endsWith("tmp.ev"));
    ASSERT_TRUE(form->fileCommands().newDataSet(6, false));
    // A new data set hides the window but keeps the object, so eventWindow() can still be used
    // here.
    EXPECT_TRUE(form->eventWindow()->isHidden());
}

TEST_F(MainWindowTest, PendingMessagesShowInformationFirst) {
    session->pending.setError("błąd");
    session->pending.setInformation("info");
    form->showPendingMessages();
    EXPECT_EQ(prompts.informations, QStringList({"info"}));
    // With both kinds pending, one call shows the information alone; an error is shown when no
    // information is waiting, as the second call proves.
    EXPECT_TRUE(prompts.errors.isEmpty());
    session->pending.setError("tylko błąd");
    form->showPendingMessages();
    EXPECT_EQ(prompts.errors, QStringList({"tylko błąd"}));
}

}  // namespace
}  // namespace varnika::ui
