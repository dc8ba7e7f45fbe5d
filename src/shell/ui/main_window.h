#pragma once

#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

#include "base/panel_kind.h"
#include "editors/print_sections.h"
#include "modem/local_service_start.h"
#include "shell/ui/hex_table_window.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/splash_window.h"

class QLabel;
class QMdiArea;
class QProgressBar;

namespace varnika {
class FileCommands;
class LcdPageWrite;
class Session;
}  // namespace varnika

namespace varnika::ui {

class PieGauge;
class TFormDrukSG;
class TFormIdList;
class TFormKonf;
class TFormDn;
class TFormPager;
class TFormEV;
class TFormModProc;
class TFormRadio;
class TFormTest;
class OnlineWindows;
class SessionEditorHost;

// The main window: menus, toolbars, status bar, the idle pass and the file
// commands' dialogs. The state lives in the Session; this window asks and shows.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Dialog seams; tests replace them.
    struct Dialogs {
        std::function<QString(const QString& folder)> openDataFile;
        std::function<QString(const QString& folder, const QString& proposed)> saveDataFile;
        std::function<QString(const QString& title)> chooseFolder;
        std::function<int()> login;  // user index or -1
        std::function<std::optional<QString>()> newPassword;
        std::function<void()> users;
        std::function<void()> newPasswords;  // the New passwords window, modal
        std::function<void(const QString& page)> openHelp;  // the help page in the desktop's viewer
        // "Przywróć poprzednią konfigurację": the snapshot chosen from the listed times, -1: none.
        std::function<int(const QStringList& times)> chooseSnapshot;
        // "Pakiet dla serwisu...": the zip to write, empty: cancelled.
        std::function<QString(const QString& proposed)> saveBundle;
    };
    // A data window of a family, created on first use inside the MDI area.
    using DataWindowFactory = std::function<QWidget*(QMdiArea* area)>;

    explicit TForm1(Session& session, QWidget* parent = nullptr);
    ~TForm1() override;

    Session& session() { return session_; }
    FileCommands& fileCommands() { return *files_; }
    Dialogs& dialogs() { return dialogs_; }
    QMdiArea* mdiArea() const { return mdi_; }
    const MainMenu& menu() const { return menu_; }
    // Zapis: ZP10, ZP6 and ZP5 writes (and the TLM-4 and WLK-100 writes) show
    // the write preview first and, once confirmed, keep what the panel or
    // device held as a snapshot; then the write starts. True when it started.
    bool writeWithPreview();
    // "Przywróć poprzednią konfigurację": a snapshot of the current data file's
    // panel becomes the image and goes through writeWithPreview.
    void restoreSnapshot();
    // The preview and the snapshot of what the device holds, every family
    // (main_window_device_write.cpp; also the WLK-100 controller's confirmWrite
    // hook); false when cancelled.
    bool confirmDeviceWrite();
    // Rollback in those modes: the snapshot's record into the image, written
    // through writeWithPreview (cancelled: the image as it was).
    void restoreDeviceSnapshot(const QByteArray& record);

    void setSplash(TFormSplash* splash) { splash_ = splash; }
    void registerDataWindow(PanelFamily family, DataWindowFactory factory);
    QWidget* dataWindow(PanelFamily family) const { return dataWindows_.value(static_cast<int>(family)); }
    // The event list window (created on first use).
    TFormEV* eventWindow() const;
    void showEventWindow();
    // The modem connection window; it follows the session's service connection.
    // A modem connection shows it by itself; during a local connection "RS-232"
    // (or this call) shows it, so the connection can be ended or suspended there.
    TFormModProc* connectionWindow() const { return connectionWindow_; }
    void showConnectionWindow();
    void modemClick();
    // WLK-100 mode: cleared data, kind 225, the controller window, the port at its settings.
    void Radiobaza1Click();
    // "ZP6 - RS232(TTL)" / "ZP5 - RS232(TTL)": the local service connection
    // start; the prompt shows application-modal (objectName "LocalServicePrompt")
    // until the panel has reported or Abort is pressed.
    void startLocalService(LocalServiceStart::Panel panel);
    // On-line mode: the keypad windows and their pollers.
    OnlineWindows& onlineWindows() const { return *online_; }
    QMessageBox* localServicePrompt() const { return localPrompt_; }
    // The radio controller window (`ObdiornikradiowyVT24K1`): created when shown,
    // destroyed when closed; while it exists, Open and Save as work on its files.
    TFormRadio* radioWindow() const;
    void showRadioWindow();

    // Idle pass: login first, then the per-pass steps. Installed on the event
    // dispatcher's aboutToBlock; tests call it directly.
    void runIdlePass();
    // Status panel 1 and the data window of the kind.
    void RefreshPanelLabel();
    // Data window shortcut.
    void Dane1Click();
    // The recent-file menu items as the Plik menu shows them.
    void refreshRecentItems();
    // The conversion items of the Centrala menu.
    void refreshConversionItems();
    // The printing menu's items for the kind.
    void refreshPrintItems();
    // A printing menu item: the kind's data prepares the section in the
    // table window, shown modally; a section the kind lacks does nothing.
    void printSection(print::Section section);
    // `Wybr1`: the printout choice dialog, modally.
    void showPrintChoice();
    // Shows the pending texts (the 5 ms message timer's tick).
    void showPendingMessages();

    bool loginDone() const;
    bool terminated() const { return terminated_; }

signals:
    void loginFailed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void setupWlk100();  // main_window_wlk.cpp
    void buildStatusBar();
    void updateLabelHint();
    void connectActions();
    void loginPass();
    void enableCommands();
    void connectLcdTransfer(TFormDn* dn);
    // After the pager window stored new bytes.
    void reloadDataWindows();
    void newDataSet(int tag);
    void readEvents();
    void cancelTransfer();
    void showNewPasswords();
    void openFile();
    void openHelp();
    void saveFileAs();
    bool saveAsDialog();
    void importDos();
    void changePassword();
    void showUsers();
    void showHexTable();
public:
    // "Testy" (Service mode): the developer test window, created on first use.
    TFormTest* testWindow() const;
    void showTestWindow();
    // "Pakiet dla serwisu...": the support bundle of this session into a chosen zip.
    void writeSupportBundle();

private:
    void showSettings();
    void closeOtherFamilyWindows(PanelFamily keep);
    void setCaptionIfChanged(const QString& caption);
    // The main window's and its MDI children's positions (closing).
    void saveWindowLayouts();

    Session& session_;
    FileCommands* files_;
    MainMenu menu_;
    Dialogs dialogs_;
    QMdiArea* mdi_;
    QProgressBar* g1_ = nullptr;
    QLabel* labelHint_ = nullptr;
    QString hint_;  // the application hint LabelHint shows
    PieGauge* g2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* portPanel_ = nullptr;
    QLabel* panelLabel_ = nullptr;
    QTimer timerMsg_;
    QPointer<TFormSplash> splash_;
    QPointer<TFormTbl> hexTable_;
    QPointer<TFormTest> testWindow_;
    QPointer<QWidget> eventWindow_;
    QPointer<TFormDrukSG> tableWindow_;
    std::unique_ptr<SessionEditorHost> editorHost_;
    QHash<int, DataWindowFactory> dataWindowFactories_;
    QHash<int, QPointer<QWidget>> dataWindows_;
    TFormIdList* idList_ = nullptr;
    TFormKonf* konf_ = nullptr;
    TFormPager* pager_ = nullptr;
    TFormModProc* connectionWindow_ = nullptr;
    std::unique_ptr<OnlineWindows> online_;
    LcdPageWrite* lcdWrite_ = nullptr;
    QPointer<QMessageBox> localPrompt_;
    QPointer<TFormRadio> radio_;
    bool newPasswordsScheduled_ = false;
    bool inIdle_ = false;
    bool loginScheduled_ = false;
    bool terminated_ = false;
    bool closingConfirmed_ = false;
};

}  // namespace varnika::ui
