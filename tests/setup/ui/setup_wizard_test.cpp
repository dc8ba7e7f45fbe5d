/*
 * Drives the setup windows by clicking their real buttons and reading their widgets, with the
 * installation itself writing to a temporary folder. The Wizard fixture builds an Installer over
 * in-memory resources, hands it to the main form and replaces the agreement, shortcut and error
 * dialogs with callbacks, so no modal window waits for input. A click runs the installation, after
 * which tests compare button states, message text and files. The remaining tests use the shortcut,
 * browse and agreement parts directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "setup/installer.h"
#include "setup/ui/form2.h"
#include "setup/ui/form3.h"
#include "setup/ui/form_agreement.h"

namespace varnika::setup::ui {
namespace {

class Wizard : public ::testing::Test {
protected:
    void SetUp() override {
        // Eight entries, which is the value the progress bar must reach at the end.
        list.files = {"zp10v4.wze", "zp10v5.wze", "zp10v6.wze", "Zp5v1.wze", "zp6v4.wze",
                      "varnika",    "varnika.nl", "file.lst"};
        list.version = "1.00.34";
        for (const QString& f : list.files) resources.insert(resourceName(f), f.toUtf8());
        hooks.registerLibrary = [](const QString&) { return true; };
    }
    // Builds the installer and the form anew. Changes to hooks or list must come before this call,
    // while agreed and resources are read later, when a button is clicked.
    void open(const QString& target) {
        installer = std::make_unique<Installer>(
            list, [this](const QString& name) -> std::optional<QByteArray> {
                if (!resources.contains(name)) return std::nullopt;
                return resources.value(name);
            },
            hooks);
        form = std::make_unique<TForm2>(*installer, "setup", target);
        form->setAgreement([this] { return agreed; });
        form->setShortcutDialog([this](const QString& program, const QString&) { shortcutFor = program; });
        form->setErrorBox([this](const QString& text) { errors << text; });
        // Qt reports a child widget as invisible while its window is hidden, so the isVisible
        // checks need the form shown.
        form->show();
    }
    // Widgets are found by object name. An unknown name yields null, so renaming a widget crashes
    // these tests instead of failing an expectation.
    QString messages() const { return form->findChild<QPlainTextEdit*>("M1")->toPlainText(); }
    QPushButton* button(const char* name) const { return form->findChild<QPushButton*>(name); }

    QTemporaryDir dir;
    PackageList list;
    QMap<QString, QByteArray> resources;
    InstallerHooks hooks;
    // Declared before form, which is built from it, so that the form is destroyed first.
    std::unique_ptr<Installer> installer;
    std::unique_ptr<TForm2> form;
    bool agreed = true;
    QString shortcutFor;
    QStringList errors;
};

TEST_F(Wizard, InstallsAfterTheAgreementAndOffersShortcuts) {
    const QString target = dir.filePath("a/b/Varnika");
    open(target);
    EXPECT_EQ(form->windowTitle(), "setup");
    EXPECT_TRUE(messages().contains("Norba ZP5, ZP6, ZP10"));
    EXPECT_TRUE(messages().endsWith("version 1.00.34 English (EN)"));
    EXPECT_EQ(form->findChild<QLineEdit*>("Edit1")->text(), target);

    // A refusal must leave no trace: the target folder is not created and the button stays
    // enabled, which lets the same form be used for the second attempt.
    agreed = false;
    button("BtnDalej")->click();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(button("BtnDalej")->isEnabled());

    agreed = true;
    button("BtnDalej")->click();
    EXPECT_EQ(form->lastResult(), kSuccess);
    EXPECT_TRUE(messages().endsWith("VARNIKA installed successfully."));
    EXPECT_EQ(form->findChild<QProgressBar*>("G1")->value(), 8);
    // The shortcut callback receives the full path of the installed program, not its folder.
    EXPECT_EQ(shortcutFor, QDir(target).filePath("varnika"));
    EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath("zp10v4.wzr")));
    // Once installed, the form cannot start again: BtnOK takes the place of BtnKoniec.
    EXPECT_FALSE(button("BtnDalej")->isEnabled());
    EXPECT_FALSE(button("Button1")->isEnabled());
    EXPECT_FALSE(button("BtnKoniec")->isVisible());
    EXPECT_TRUE(button("BtnOK")->isVisible());
}

TEST_F(Wizard, FailuresSayWhatHappened) {
    // A folder that cannot be made: its parent is a file.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open(dir.filePath("file/Varnika"));
    button("BtnDalej")->click();
    // A folder that cannot be created is reported through the error box and leaves the button
    // enabled, so another folder can be chosen.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Unable to create folder: " + dir.filePath("file/Varnika") + ". \rChose another one.");
    EXPECT_TRUE(button("BtnDalej")->isEnabled());

    // The old program cannot be removed.
    const QString target = dir.filePath("Varnika");
    QDir().mkpath(target);
    // An empty file is enough, because its presence alone makes the installer try to remove it.
    QFile old(QDir(target).filePath("varnika"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // Set before the second open, since the first installer was built without this hook.
    hooks.remove = [](const QString&) { return false; };
    open(target);
    button("BtnDalej")->click();
    // The whole text is compared: a line with one space, the two lines for the locked program,
    // then the closing line. Earlier messages are gone.
    EXPECT_EQ(messages(), " \nErrors encountered during copying.\nPlease exit all other programs and try again!\nSetup failed.");
    EXPECT_EQ(button("BtnKoniec")->text(), "Exit");
    EXPECT_FALSE(button("BtnDalej")->isEnabled());
    // Still empty after both attempts, so neither failure went on to offer shortcuts.
    EXPECT_TRUE(shortcutFor.isEmpty());
}

TEST(ShortcutDialog, WritesTheTickedShortcuts) {
    QTemporaryDir dir;
    TForm3 d;
    EXPECT_EQ(d.windowTitle(), "Shorcut");
    d.setProgram("/opt/Varnika/varnika", "/opt/Varnika");
    // Redirects both shortcuts into the temporary folder, away from the user's own desktop and
    // menu.
    d.setFolders(dir.filePath("Desktop"), dir.filePath("menu/Norba"));
    // CheckBox1 governs the desktop shortcut. The menu one keeps its initial ticked state, and
    // skipping a shortcut still counts as success.
    d.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    ASSERT_TRUE(d.createShortcuts());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Desktop/varnika.desktop")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("menu/Norba/varnika.desktop")));
}

TEST(Browse, StartsInTheTargetWhenItExists) {
    QTemporaryDir dir;
    EXPECT_EQ(browseStartFolder(dir.path()), dir.path());
    // A missing folder falls back to the root, not to its nearest existing parent.
    EXPECT_EQ(browseStartFolder(dir.filePath("missing")), QDir::rootPath());
}

TEST(Agreement, MustBeAcceptedExplicitly) {
    TFormAgreement a;
    // With declining as the default button, pressing Enter does not accept the agreement by
    // accident.
    EXPECT_TRUE(a.findChild<QPushButton*>("BtnDecline")->isDefault());
    EXPECT_FALSE(TFormAgreement::agreementText().isEmpty());
}

}  // namespace
}  // namespace varnika::setup::ui
