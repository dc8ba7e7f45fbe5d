/*
 * Builds the main window and ties its menus, toolbar buttons, status bar and MDI child windows to
 * one shared Session. User commands go through the actions wired in connectActions to the session,
 * the file commands or a dialog. Changes to the data come back through RefreshPanelLabel, which
 * shows the window for the current panel family. runIdlePass runs before each wait of the event
 * loop: it starts the login first and after that keeps command states and the caption in step with
 * the session. enableCommands derives those states from user rights, link state and panel kind.
 * The constructor creates the helper objects before it hooks up the idle pass, because that pass
 * uses them without null checks.
 */
#include "shell/ui/main_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QStackedLayout>
#include <QStatusBar>

#include "access/ui/password_dialog.h"
#include "access/ui/users_dialog.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "editors/ui/form_dn.h"
#include "editors/ui/form_pager.h"
#include "base/ui/form_write_preview.h"
#include "editors/ui/form_zp5.h"
#include "editors/ui/form_zp6.h"
#include "editors/ui/print_windows.h"
#include "devices/radio/ui/form_radio.h"
#include "events/ui/form_cid.h"
#include "events/ui/form_ev.h"
#include "link/link_state.h"
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>

#include "modem/ui/modem_proc.h"
#include "online/ui/form_lcd_we.h"
#include "online/ui/online_windows.h"
#include "transfer/local_wizard.h"
#include "transfer/ui/form_new_pswd.h"
#include "transfer/ui/form_rs_con.h"
#include "transfer/ui/form_id_list.h"
#include "paneldata/snapshots.h"
#include "editors/write_preview.h"
#include "shell/write_plan.h"
#include "shell/lcd_page_write.h"
#include "paneldata/version_conversion.h"
#include "shell/file_commands.h"
#include "shell/session.h"
#include "base/text_format.h"
#include "shell/support_bundle.h"
#include "shell/ui/form_konf.h"
#include "shell/ui/form_test.h"
#include "shell/ui/hex_table_window.h"
#include "base/ui/pie_gauge.h"
#include "shell/ui/session_editor_host.h"
#include "base/ui/sounds.h"
#include "shell/ui/splash_window.h"
#include "base/ui/window_layout.h"

namespace varnika::ui {

namespace {

// ModemReady counts as idle because a service connection can be up with no transfer running in it.
// Read and event commands in enableCommands are gated by this test.
bool isIdleLink(int state) { return state == linkstate::Stop || state == linkstate::ModemReady; }

// Grey leaves the switch and shares the final return, which also covers a value outside the
// enumerators.
QColor gaugeColour(GaugeColour c) {
    switch (c) {
        case GaugeColour::Yellow: return Qt::yellow;
        case GaugeColour::Green: return QColor(0, 160, 0);
        case GaugeColour::Navy: return QColor(0, 0, 128);
        case GaugeColour::Orange: return QColor(255, 140, 0);
        case GaugeColour::Grey: break;
    }
    return Qt::lightGray;
}

}  // namespace

// The order matters here. The menu must exist before the edition changes it, and the status bar
// before the link status lambda, which uses its widgets unchecked. The users and settings are
// loaded before the login can run, because the login waits for the first idle pass.
TForm1::TForm1(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("Form1"));
    const Edition& edition = session_.edition();

    menu_ = buildMainMenu(this);
    // Names the menu does not contain are skipped: action() returns null for an unknown name. The
    // same holds for the captions below.
    for (const QString& name : edition.hiddenMenuItems)
        if (QAction* a = menu_.action(name)) a->setVisible(false);
    for (const auto& [name, caption] : edition.menuCaptions)
        if (QAction* a = menu_.action(name)) a->setText(caption);
    menu_.toolBar3->setVisible(session_.serviceMode());

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MdiArea"));
    mdi_->setBackground(QColor(128, 128, 128));
    KeepMdiChildrenInside(mdi_);
    setCentralWidget(mdi_);
    buildStatusBar();

    files_ = new FileCommands(session_, this);
    // Changed data reach the windows by this signal: RefreshPanelLabel reloads what is open and
    // brings up the window for the new panel kind.
    connect(files_, &FileCommands::dataChanged, this, &TForm1::RefreshPanelLabel);

    // Messages are shown from a timer and not inside the signal, so a modal prompt does not open
    // in the middle of the code that queued the message. Restarting the running single-shot timer
    // merges requests that come within 5 ms into one display.
    timerMsg_.setObjectName(QStringLiteral("TimerMSG"));
    timerMsg_.setSingleShot(true);
    timerMsg_.setInterval(5);
    connect(&timerMsg_, &QTimer::timeout, this, &TForm1::showPendingMessages);
    connect(&session_.pending, &PendingMessages::displayRequested, this, [this] { timerMsg_.start(); });
    connect(&session_.link.status(), &LinkStatus::changed, this, [this] {
        const LinkStatus& st = session_.link.status();
        // A maximum of 0 would turn QProgressBar into a busy indicator, and a value outside its
        // range would be ignored. So full = 0 with progress = 3 becomes maximum 1 and value 1, and
        // the bar shows full.
        g1_->setMaximum(std::max(1, st.G1().full));
        g1_->setValue(std::clamp(st.G1().progress, 0, g1_->maximum()));
        g2_->setMaxValue(std::max(1, st.G2().full));
        g2_->setValue(st.G2().progress);
        g2_->setForeColor(gaugeColour(st.G2().fore));
        g2_->setBackColor(gaugeColour(st.G2().back));
        label1_->setText(st.G2().showText ? st.G2().text : QString());
        portPanel_->setText(st.statusPanel0());
        updateLabelHint();
    });

    // FormCreate: users and the Record key, caption, settings, kind, index.
    session_.loadUsers();
    setWindowTitle(session_.options().programName);
    session_.loadSettings();
    session_.data.selectPanelKind(PanelDataSet::kStartKind);
    session_.link.timer().setInterval(2000);
    // Anything queued while the settings and the panel kind were being loaded is dropped, so the
    // window starts with no waiting messages.
    session_.pending.clear();
    session_.data.currentFileName.clear();
    session_.rebuildDataFileIndex();
    // This is the starting size; it comes before RestoreWindowPos so that a stored position can
    // still override it.
    resize(900, 640);
    RestoreWindowPos(this, session_.programKey());

    // The dialogs are held as replaceable functions, and the commands call them through dialogs_.
    // An empty path means the user cancelled, and callers test for that.
    dialogs_.openDataFile = [this](const QString& folder) {
        const QString filter = tr("Dane ZP5/6/10") + " (*.sad *.c?? *.C?? *.c??.BAK *.C??.BAK);;" + tr("Dane") +
                               " ZP5 (*.C5?);;" + tr("Dane") + " ZP6 (*.C6?);;" + tr("Dane") + " ZP10 (*.C0?);;" +
                               tr("Dane") + " DOS (*.sad *.prd);;" + tr("Dane") + " TLM4 (*.CF?);;" + tr("Dane") +
                               " *.CE? (*.CE?);;*.* (*)";
        return QFileDialog::getOpenFileName(this, tr("Otwórz plik danych"), folder, filter);
    };
    dialogs_.saveDataFile = [this](const QString& folder, const QString& proposed) {
        return QFileDialog::getSaveFileName(this, tr("Zapisz jako..."), QDir(folder).filePath(proposed),
                                            tr("Dane centrali alarmowej") + " (*.c*)");
    };
    dialogs_.saveBundle = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, tr("Pakiet dla serwisu"), proposed, tr("Archiwum ZIP") + " (*.zip)");
    };
    dialogs_.openHelp = [](const QString& page) { QDesktopServices::openUrl(QUrl::fromLocalFile(page)); };
    dialogs_.chooseFolder = [this](const QString& title) {
        return QFileDialog::getExistingDirectory(this, title, QDir::homePath());
    };
    // Gives the number of the user who logged in. loginPass treats any result below 1 as a failed
    // login, and changePassword compares the number with the current user.
    dialogs_.login = [this] {
        TFormPassword dialog(this);
        return dialog.login(session_.users, session_.userStore.initialPassword);
    };
    dialogs_.newPassword = [this] {
        TFormPassword dialog(this);
        return dialog.askNewPassword();
    };
    dialogs_.users = [this] {
        TFormUsers dialog(session_.users, session_.loggedInUser, this);
        dialog.exec();
    };

    // The host must exist before a factory runs, since the editor windows get a raw pointer to it.
    // The factories registered below do not run here; Dane1Click calls one when its window is
    // first needed.
    editorHost_ = std::make_unique<SessionEditorHost>(session_);
    // Each factory creates its window, adds it to the MDI area it is given and returns the inner
    // widget, not the frame. The lambda reads pager_ when the signal fires, so pager_ can be
    // created further down in this constructor.
    registerDataWindow(PanelFamily::Zp10, [this](QMdiArea* area) -> QWidget* {
        auto* dn = new TFormDn(session_.data, editorHost_.get());
        connect(dn, &TFormDn::inputDisplayRequested, this, [this](int keypad) {
            auto* dialog = new TFormLcdWe(session_.data, keypad, this);
            dialog->setWindowTitle(tr("Wyświetlanie wejść") + QStringLiteral(" - LCD ") + QString::number(keypad));
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // open() returns at once, so the dialog lives on the heap and deletes itself when
            // closed.
            dialog->open();
        });
        area->addSubWindow(dn);
        connectLcdTransfer(dn);
        connect(dn, &TFormDn::pagerRequested, this, [this] { pager_->showModal(); });
        return dn;
    });
    registerDataWindow(PanelFamily::Zp6, [this](QMdiArea* area) -> QWidget* {
        auto* form = new TFormZP6(session_.data, editorHost_.get());
        area->addSubWindow(form);
        connect(form, &TFormZP6::pagerRequested, this, [this] { pager_->showModal(); });
        return form;
    });
    registerDataWindow(PanelFamily::Zp5, [this](QMdiArea* area) -> QWidget* {
        auto* form = new TFormZP5(session_.data, editorHost_.get());
        area->addSubWindow(form);
        return form;
    });
    // TLM-4 mode: the module window, with the Contact ID lists for its monitoring records.
    registerDataWindow(PanelFamily::Tlm, [this](QMdiArea* area) -> QWidget* {
        // Both callbacks share the definitions through the shared_ptr, so the lists live as long
        // as the module window holds either callback and are loaded once per window.
        auto defs = std::make_shared<CidDefinitions>();
        defs->loadForEdition(session_.options().programDir, session_.edition().code);
        auto* form = new TFormTLM4(session_.tlm4, session_.serviceMode());
        form->setCidDescriber([defs](int q, int event) { return defs->describe(q, event); });
        form->setCidChooser([this, defs](const QString& title, tlm4::CidCode& code) {
            TFormCID dialog(*defs, this);
            TFormCID::Values v{code.qualifier, code.event, code.partition, code.number};
            // A cancelled dialog returns before the assignment, so the caller's code stays as it
            // was.
            if (!dialog.edit(title, v)) return false;
            code = {v.qualifier, v.event, v.partition, v.number};
            return true;
        });
        area->addSubWindow(form);
        session_.tlm4.open();
        return form;
    });
    connect(&session_.tlm4, &Tlm4Module::statusChanged, this, &TForm1::enableCommands);
    connect(&session_.tlm4, &Tlm4Module::setUpDone, this, [this] {
        if (hexTable_) hexTable_->reload();
    });
    connect(menu_.action("ModuTLM41"), &QAction::triggered, this, [this] {
        if (eventWindow_) eventWindow_->hide();
        session_.enterTlm4Mode();
        RefreshPanelLabel();
        // If RefreshPanelLabel has just built the module window, its factory has opened the module
        // already. This call covers a window that existed before, with the module closed since.
        if (!session_.tlm4.isOpen()) session_.tlm4.open();
    });
    connect(files_, &FileCommands::newDataCreated, this, [this] {
        if (eventWindow_) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(eventWindow_->parentWidget())) sub->hide();
            eventWindow_->hide();
        }
    });

    idList_ = new TFormIdList(this);
    konf_ = new TFormKonf(session_, this);
    pager_ = new TFormPager(session_.data, this);
    connect(pager_, &TFormPager::dataChanged, this, &TForm1::reloadDataWindows);
    // One set of hooks serves the ZP10 reader, the ZP10 writer and the transfers inside a
    // connection. The lambdas ask the session at call time, so a rebuilt index or a new panel kind
    // is seen without setting the hooks again.
    TransferHooks hooks;
    hooks.refreshPanelLabel = [this] { RefreshPanelLabel(); };
    hooks.indexLines = [this] { return session_.dataFileIndex; };
    hooks.chooseFile = idList_->chooser([this] { return session_.data.kind(); });
    hooks.openDataFile = [this](const QString& path) { return files_->open(path, true); };
    hooks.addRecentFile = [this](const QString& path) { session_.recentFiles.update(path); };
    session_.zp10Reader().setHooks(hooks);
    session_.zp10Writer().setHooks(hooks);
    session_.connectionTransfers.setHooks(hooks);

    ConnectionHooks connectionHooks;
    connectionHooks.refreshPanelLabel = hooks.refreshPanelLabel;
    connectionHooks.indexLines = hooks.indexLines;
    // The choice of file goes by the kind the connected panel announced, while the hook set above
    // goes by the kind of the data now loaded.
    connectionHooks.chooseFile = idList_->chooser([this] { return session_.connection.announcedKind(); });
    connectionHooks.openDataFile = hooks.openDataFile;
    connectionHooks.addRecentFile = hooks.addRecentFile;
    connectionHooks.transferBusy = [this] {
        const int s = session_.linkState();
        // This is a range test, so it depends on the numeric order of the linkstate constants: a
        // state counts as busy when its value lies from ModemRead to ModemOnline inclusive.
        return s >= linkstate::ModemRead && s <= linkstate::ModemOnline;
    };
    connectionHooks.cancelTransfers = [this] {
        // The hook is installed before online_ is created further down, hence the null test.
        if (online_) online_->closeAll();  // the troubles, clock and keypad windows close first
        session_.cancelTransfers();
    };
    session_.connection.setHooks(connectionHooks);
    setupWlk100();
    // The new data set is made by triggering the menu item, so a local service start takes the
    // same path as a user's choice from the menu.
    session_.localServiceStart.setNewDataSet(
        [this](int kind) { menu_.action(kind == LocalServiceStart::kZp5NewKind ? "ZP51" : "ZP6V4plus1")->trigger(); });
    connectionWindow_ = new TFormModProc(session_.link, this);
    connectionWindow_->setConnection(&session_.connection);
    connectionWindow_->setModemCall(&session_.modemCall);
    connect(&session_.modemCall, &ModemCall::closed, this, &TForm1::enableCommands);
    OnlineWindows::Hooks onlineHooks;
    onlineHooks.password = [this] { return session_.connection.computerPassword(); };
    onlineHooks.endSent = [this] { return session_.connection.endRequested(); };
    onlineHooks.showConnectionWindow = [this] { showConnectionWindow(); };
    // The mode is read once here, whereas the password and end hooks above are asked again at each
    // call.
    onlineHooks.serviceMode = session_.serviceMode();
    onlineHooks.layout = &session_.programKey();
    online_ = std::make_unique<OnlineWindows>(session_.link, session_.data, session_.pending, session_.devLog,
                                              std::move(onlineHooks));

    connectActions();
    // aboutToBlock is emitted when the event queue is empty and the loop is about to wait, which
    // makes it the idle moment. It is connected last because runIdlePass uses online_ and the menu
    // without checks.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TForm1::runIdlePass);
}

// Defined here, where the types held by the unique_ptr members are complete and can be destroyed.
TForm1::~TForm1() = default;

// The LCD tab's buttons: a keypad page read or written, or the transfer stopped;
// a changed page shows again on the tab.
void TForm1::connectLcdTransfer(TFormDn* dn) {
    LcdTransfer& lcd = session_.lcdTransfer;
    // The lambda captures the session's transfer object itself, not the local name, so it stays
    // valid after this method returns. A refused start leaves the commands as they are.
    connect(dn, &TFormDn::lcdReadRequested, this, [this, &lcd](int keypad) {
        if (lcd.startRead(keypad)) enableCommands();
    });
    // The write sequence belongs to the main window and is made once; a keypad window built later
    // connects to the same object.
    if (!lcdWrite_) {
        LcdPageWrite::Hooks hooks;
        hooks.confirm = [this](const std::vector<preview::Change>& changes) {
            return TFormWritePreview::confirm(this, changes, tr("Zapis nie zmieni danych w manipulatorze."));
        };
        // A snapshot of the keypad's previous content comes before the write. If it can't be kept,
        // the || asks the user, and a yes lets the write go on without it; a kept snapshot asks
        // nothing.
        hooks.keepSnapshot = [this](int keypad, const QByteArray& held) {
            return keepSnapshot(session_, LcdPageWrite::snapshotRecord(session_.data, keypad, held)) ||
                   session_.prompts().question(
                       tr("Nie udało się zachować poprzedniej zawartości manipulatora. Kontynuować zapis?"));
        };
        lcdWrite_ = new LcdPageWrite(lcd, session_.data, std::move(hooks), this);
        // start() may first have to read the keypad, so the write can begin well after the click.
        // This signal refreshes the commands at that later moment.
        connect(lcdWrite_, &LcdPageWrite::writeStarted, this, &TForm1::enableCommands);
    }
    // "Zapis": the preview first (after reading a keypad not read yet), then the write.
    connect(dn, &TFormDn::lcdWriteRequested, this, [this](int keypad) {
        if (lcdWrite_->start(keypad)) enableCommands();
    });
    connect(dn, &TFormDn::lcdStopRequested, this, [&lcd] { lcd.cancel(); });
    // The window is the context object, so Qt drops this connection when the window is destroyed
    // and the lambda can't reach a dead pointer.
    connect(&lcd, &LcdTransfer::pageChanged, dn, [dn] { dn->Reload(); });
    connect(&lcd, &Exchange::finished, this, &TForm1::enableCommands);
}

// A window that has not been built yet gives a null cast and is skipped; its first showing reads
// the current data anyway. Used after code changes the data directly, without a dataChanged signal
// from the file commands.
void TForm1::reloadDataWindows() {
    if (auto* dn = qobject_cast<TFormDn*>(dataWindow(PanelFamily::Zp10))) dn->Reload();
    if (auto* zp6 = qobject_cast<TFormZP6*>(dataWindow(PanelFamily::Zp6))) zp6->Reload();
}

void TForm1::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    auto* progressHolder = new QWidget(bar);
    auto* stack = new QStackedLayout(progressHolder);
    // StackAll keeps both widgets visible in the same place. The first one added becomes the
    // current widget and is raised, so the hint text lies over the progress bar.
    stack->setStackingMode(QStackedLayout::StackAll);
    labelHint_ = new QLabel(progressHolder);
    labelHint_->setObjectName(QStringLiteral("LabelHint"));
    g1_ = new QProgressBar(progressHolder);
    g1_->setObjectName(QStringLiteral("G1"));
    g1_->setTextVisible(false);
    g1_->setValue(0);
    stack->addWidget(labelHint_);
    stack->addWidget(g1_);
    progressHolder->setMinimumWidth(260);
    bar->addWidget(progressHolder, 1);
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
        // A message with a carriage return in it is not shown as a hint: "a\rb" leaves the hint
        // empty. Qt also sends an empty text when a status tip ends, which clears the hint the
        // same way.
        hint_ = text.contains(QLatin1Char('\r')) ? QString() : text;
        updateLabelHint();
    });

    auto* pie = new QWidget(bar);
    auto* pieLayout = new QHBoxLayout(pie);
    pieLayout->setContentsMargins(0, 0, 0, 0);
    g2_ = new PieGauge(pie);
    g2_->setObjectName(QStringLiteral("G2"));
    label1_ = new QLabel(pie);
    label1_->setObjectName(QStringLiteral("Label1"));
    pieLayout->addWidget(g2_);
    pieLayout->addWidget(label1_);
    bar->addPermanentWidget(pie);

    portPanel_ = new QLabel(bar);
    portPanel_->setObjectName(QStringLiteral("StatusPanel0"));
    portPanel_->setFixedWidth(110);
    panelLabel_ = new QLabel(bar);
    panelLabel_->setObjectName(QStringLiteral("StatusPanel1"));
    panelLabel_->setFixedWidth(105);
    bar->addPermanentWidget(portPanel_);
    bar->addPermanentWidget(panelLabel_);
}

// A request repeated to a silent device is shown before any hint.
void TForm1::updateLabelHint() {
    const QString repeat = session_.link.status().repeatText();
    // hint_ is kept while a repeat text covers it, so the hint comes back by itself once the link
    // has nothing to repeat. Both the link status and the status bar message call this.
    labelHint_->setText(repeat.isEmpty() ? hint_ : repeat);
}

// The names must match the objectNames in the menu exactly, including case. For an unknown name
// the lookup gives null, connect() merely prints a warning and the command does nothing.
void TForm1::connectActions() {
    for (const auto& [name, tag] : MainMenu::newItemTags())
        connect(menu_.action(name), &QAction::triggered, this, [this, t = tag] { newDataSet(t); });
    connect(menu_.action("Otwrz1"), &QAction::triggered, this, &TForm1::openFile);
    connect(menu_.action("Pomoc2"), &QAction::triggered, this, &TForm1::openHelp);
    connect(menu_.action("Zapisz1"), &QAction::triggered, this, [this] { files_->save(); });
    connect(menu_.action("Zapiszjako1"), &QAction::triggered, this, &TForm1::saveFileAs);
    connect(menu_.action("ImportujdaneDOS1"), &QAction::triggered, this, &TForm1::importDos);
    connect(menu_.action("Zmianahasa1"), &QAction::triggered, this, &TForm1::changePassword);
    connect(menu_.action("Uytkownicyprogramu1"), &QAction::triggered, this, &TForm1::showUsers);
    connect(menu_.action("Wyjcie1"), &QAction::triggered, this, &QWidget::close);
    connect(menu_.button("ToolButton8"), &QToolButton::clicked, this, &QWidget::close);
    connect(menu_.action("Dane1"), &QAction::triggered, this, &TForm1::Dane1Click);
    // The menu item and the toolbar button share one lambda, so both start a read in the same way;
    // write below does likewise through writeWithPreview.
    auto read = [this] { session_.startRead(); };
    connect(menu_.action("Odczyt1"), &QAction::triggered, this, read);
    connect(menu_.button("ToolButtonRd"), &QToolButton::clicked, this, read);
    auto write = [this] { writeWithPreview(); };
    connect(menu_.action("Zapis1"), &QAction::triggered, this, write);
    connect(menu_.button("ToolButtonWR"), &QToolButton::clicked, this, write);
    connect(menu_.action("Przywroc1"), &QAction::triggered, this, &TForm1::restoreSnapshot);
    connect(menu_.action("Odczytzdarze1"), &QAction::triggered, this, &TForm1::readEvents);
    connect(menu_.button("ToolButtonRdEv"), &QToolButton::clicked, this, &TForm1::readEvents);
    connect(menu_.button("ToolButtonCancel"), &QToolButton::clicked, this, &TForm1::cancelTransfer);
    connect(menu_.action("OnLine1"), &QAction::triggered, this, [this] { online_->open(); });
    connect(menu_.button("ToolButtonOnLn"), &QToolButton::clicked, this, [this] { online_->open(); });
    // The wizard is declared before the form that refers to it, so it is destroyed after the form.
    connect(menu_.action("Pol_ZP10H"), &QAction::triggered, this, [this] {
        Zp10LocalWizard wizard(session_.link);
        TFormRsCon form(wizard, this);
        form.exec();
    });
    // Just before the menu opens, its items copy the state of the matching toolbar buttons, so
    // both offer the same commands. The local service items need a closed modem port and a stopped
    // link, the same rule as in enableCommands.
    connect(menu_.komunikacja, &QMenu::aboutToShow, this, [this] {
        const int state = session_.linkState();
        menu_.action("Odczyt1")->setEnabled(menu_.button("ToolButtonRd")->isEnabled());
        menu_.action("Zapis1")->setEnabled(menu_.button("ToolButtonWR")->isEnabled());
        menu_.action("Odczytzdarze1")->setEnabled(menu_.button("ToolButtonRdEv")->isEnabled());
        menu_.action("Pol_ZP10H")->setEnabled(
            localWizardEnabled(session_.data.kind(), session_.rs232Open(), state));
        menu_.action("Zakocz1")->setVisible(session_.link.localConnection());
        const bool local = LocalServiceStart::enabled(session_.modemOpen()) && state == linkstate::Stop;
        menu_.action("ZP6v4RS2321")->setEnabled(local);
        menu_.action("ZP5v1RS2321")->setEnabled(local);
    });
    connect(menu_.action("ZP6v4RS2321"), &QAction::triggered, this,
            [this] { startLocalService(LocalServiceStart::Panel::Zp6); });
    connect(menu_.action("ZP5v1RS2321"), &QAction::triggered, this,
            [this] { startLocalService(LocalServiceStart::Panel::Zp5); });
    connect(menu_.action("Zakocz1"), &QAction::triggered, this, [this] { session_.connection.end(); });
    connect(menu_.action("Modem1"), &QAction::triggered, this, &TForm1::modemClick);
    connect(menu_.button("ToolButtonModem"), &QToolButton::clicked, this, &TForm1::modemClick);
    // During a local service connection or with the modem port open, the item shows the connection
    // window and leaves the ports alone. Otherwise it opens RS-232, unless it is open already. The
    // argument true differs from the silent opening in enableCommands, which passes false.
    connect(menu_.action("RS2321"), &QAction::triggered, this, [this] {
        if (session_.link.localConnection() || session_.modemOpen()) {
            showConnectionWindow();
            return;
        }
        if (session_.modemOpen() || session_.rs232Open()) return;
        session_.link.timer().setInterval(2000);
        session_.link.OpenLink(session_.link.rs232, true);
    });
    connect(menu_.action("ObdiornikradiowyVT24K1"), &QAction::triggered, this, &TForm1::showRadioWindow);
    connect(menu_.action("Konfiguracja2"), &QAction::triggered, this, &TForm1::showSettings);
    connect(menu_.button("ToolButtonKonf"), &QToolButton::clicked, this, &TForm1::showSettings);
    connect(menu_.action("Zdarzenia1"), &QAction::triggered, this, &TForm1::showEventWindow);
    connect(menu_.button("TB_events"), &QToolButton::clicked, this, &TForm1::showEventWindow);
    connect(menu_.button("ToolButton1"), &QToolButton::clicked, this, &TForm1::Dane1Click);
    connect(menu_.button("ToolButton2"), &QToolButton::clicked, this, &TForm1::showHexTable);
    connect(menu_.button("ToolButton5"), &QToolButton::clicked, this, &TForm1::showTestWindow);
    connect(menu_.action("PakietSerwisowy1"), &QAction::triggered, this, &TForm1::writeSupportBundle);
    connect(menu_.action("Oprogramie1"), &QAction::triggered, this, [this] {
        TFormSplash about(this);
        about.centreOver(this);
        about.exec();
    });
    static const char* recent[] = {"f1", "F2", "F3", "F4", "F5", "F6"};
    for (int k = 0; k < 6; ++k) {
        connect(menu_.action(recent[k]), &QAction::triggered, this, [this, k] {
            const QStringList& paths = session_.recentFiles.paths();
            // The index is checked again at the click, because the list may have become shorter
            // since the menu was last filled.
            if (k < paths.size()) files_->openRecent(paths[k]);
        });
    }
    connect(menu_.plik, &QMenu::aboutToShow, this, [this] {
        menu_.action("Zapisz1")->setEnabled(!session_.data.currentFileName.isEmpty() &&
                                            session_.hasRight(RightSave));
        refreshRecentItems();
    });
    connect(menu_.centrala, &QMenu::aboutToShow, this, &TForm1::refreshConversionItems);
    connect(menu_.popupPrn, &QMenu::aboutToShow, this, &TForm1::refreshPrintItems);
    // Maps menu items to print sections. Not every panel family has all of them, so printSection
    // checks the section again.
    const std::pair<const char*, print::Section> printItems[] = {
        {"Opcjestrefy1", print::Section::Options},   {"ManipulatoryLCD1", print::Section::Lcd},
        {"Wejciawyjcia1", print::Section::InputsOutputs}, {"Monitorowanie1", print::Section::Monitoring},
        {"Powoadamianie1", print::Section::Notify}};
    for (const auto& [name, section] : printItems)
        connect(menu_.action(name), &QAction::triggered, this, [this, s = section] { printSection(s); });
    connect(menu_.action("Wybr1"), &QAction::triggered, this, &TForm1::showPrintChoice);
    // The target version is worked out at the click from the kind then loaded.
    // refreshConversionItems hides the item when there is no target.
    connect(menu_.action("KonwertujdowersjiA1"), &QAction::triggered, this,
            [this] { files_->convert(conversionTargetUp(session_.data.kind())); });
    connect(menu_.action("KonwertujdowersjiB1"), &QAction::triggered, this,
            [this] { files_->convert(conversionTargetDown(session_.data.kind())); });
}

// Users are numbered from 1, so 0 or a negative number means nobody has logged in.
bool TForm1::loginDone() const { return session_.loggedInUser >= 1; }

void TForm1::runIdlePass() {
    // The flag stops a nested pass: work done here can run an event loop of its own, which would
    // reach aboutToBlock again. After a failed login, terminated_ keeps every further pass from
    // doing anything.
    if (inIdle_ || terminated_) return;
    inIdle_ = true;
    if (!loginDone()) {
        // Passes can repeat before the queued login runs, so the flag lets it be queued once.
        // Nothing resets it, because a failed login ends the program.
        if (!loginScheduled_) {
            loginScheduled_ = true;
            // Modal dialogs never run inside the dispatcher's aboutToBlock.
            QTimer::singleShot(0, this, &TForm1::loginPass);
        }
        inIdle_ = false;
        return;
    }
    enableCommands();
    online_->idlePass();
    // The caption takes the file name without its folder and last extension: "house.2.C60" adds "
    // - house.2". With no file open it is the program name alone.
    QString caption = session_.options().programName;
    if (!session_.data.currentFileName.isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(session_.data.currentFileName).completeBaseName();
    setCaptionIfChanged(caption);
    if (testWindow_ && testWindow_->isVisible()) testWindow_->refresh();
    inIdle_ = false;
}

// The idle pass calls this again and again, so the title is set only when its text differs.
void TForm1::setCaptionIfChanged(const QString& caption) {
    if (windowTitle() != caption) setWindowTitle(caption);
}

// In service mode user 1 is logged in without a dialog while its password is still the initial
// one. With any other outcome below 1, terminated_ is set before the exit, so that closeEvent
// accepts without questions and the idle pass stays quiet. After a login a new data set is made
// before enableCommands, whose result depends on the panel kind.
void TForm1::loginPass() {
    if (loginDone() || terminated_) return;
    if (splash_) splash_->close();
    if (session_.serviceMode() && session_.users.user(1).password == session_.userStore.initialPassword) {
        session_.loggedInUser = 1;
    } else {
        const int user = dialogs_.login ? dialogs_.login() : -1;
        if (user < 1) {
            // A cancelled or failed login ends the program at once, without saving.
            terminated_ = true;
            emit loginFailed();
            QCoreApplication::exit(1);
            return;
        }
        session_.loggedInUser = user;
    }
    files_->newDataSet(4, false);
    enableCommands();
}

// Runs in each idle pass after login and after many commands, so it must give the same result when
// repeated and must not open a dialog itself. The general rules come first; the radio window,
// WLK-100 and TLM-4 blocks below then override them. A new rule must therefore stand before or
// after those blocks on purpose.
void TForm1::enableCommands() {
    const int state = session_.linkState();
    const int kind = session_.data.kind();
    const bool idle = isIdleLink(state);
    const bool tlm = kind == 244;
    // The range includes both ends: 225 and 239 are WLK kinds, 240 is not.
    const bool wlk = kind >= 225 && kind <= 239;
    // Keeps a menu item and its button in the same state. A null name skips that half.
    auto setBoth = [this](const char* action, const char* button, bool on) {
        if (action) menu_.action(action)->setEnabled(on);
        if (button) menu_.button(button)->setEnabled(on);
    };
    // Already includes the idle test, so the commands built on it below go off as soon as a
    // transfer starts.
    const bool read = session_.hasRight(RightRead) && idle;
    const bool serialKind = isZp10(kind) || (kind >= 100 && kind <= 111);
    // ZP10 panels on the cable; ZP5, ZP6 and ZP10 panels inside a service connection.
    const bool cable = state == linkstate::ModemReady ? isPanel(kind) : isZp10(kind);
    setBoth("Odczyt1", "ToolButtonRd", read && cable);
    // On-line: ZP10 on the cable, any panel inside a service connection.
    const bool online = OnlineWindows::available(kind, state);
    menu_.button("ToolButtonOnLn")->setEnabled(read && !tlm && !wlk && online);
    setBoth("Zapis1", "ToolButtonWR", read && session_.hasRight(RightWrite) && cable);
    const bool events = session_.hasRight(RightEvents) && !tlm && idle;
    setBoth("Odczytzdarze1", "ToolButtonRdEv", events && cable);
    menu_.action("Zdarzenia1")->setEnabled(events);
    menu_.button("TB_events")->setEnabled(menu_.action("Zdarzenia1")->isEnabled());
    menu_.action("OnLine1")->setEnabled(!tlm && online);
    const bool modem = session_.hasRight(RightModem) && !tlm && !session_.link.localConnection();
    setBoth("Modem1", "ToolButtonModem", modem);
    const bool files = session_.hasRight(RightSave);
    menu_.action("Zapiszjako1")->setEnabled(files);
    menu_.action("Zapisz1")->setEnabled(files && !session_.data.currentFileName.isEmpty());
    // Settings need a stopped link because showSettings closes both ports while its dialog is
    // open.
    setBoth("Konfiguracja2", "ToolButtonKonf", session_.hasRight(RightSettings) && state == linkstate::Stop);
    menu_.button("ToolButton7")->setEnabled(session_.hasRight(RightPrint) && !tlm && !wlk);
    menu_.action("RS2321")->setEnabled(serialKind);
    if (serialKind && session_.rsPortOpenPending) {
        // The RS-232 port opens once by itself, silently, at the first pass with a serial kind.
        session_.rsPortOpenPending = false;
        if (!session_.modemOpen() && !session_.rs232Open()) session_.link.OpenLink(session_.link.rs232, false);
    }
    menu_.action("RS2321")->setChecked(session_.rs232Open());
    menu_.action("Modem1")->setChecked(session_.modemOpen());
    menu_.button("ToolButtonModem")->setChecked(session_.modemOpen());
    // Cancel goes off in the five listed states and on in any other. In WLK-100 and TLM-4 modes
    // this result is replaced further down by the state of their own transfers.
    const bool cancelable = !(state == 0 || state == 6 || state == 7 || state == 8 || state == 14);
    menu_.button("ToolButtonCancel")->setEnabled(cancelable);
    menu_.action("Pol_ZP10H")->setEnabled(localWizardEnabled(kind, session_.rs232Open(), state));
    for (const char* n : {"ObdiornikradiowyVT24K1", "ModuTLM41", "Radiobaza1"})
        menu_.action(n)->setEnabled(false);
    // The radio controller window: its menu item; while it shows, the panel
    // commands are off and status panel 1 reads "VT/VS"; once it is gone, the
    // parity a parity-off call saved comes back for the panel link.
    menu_.action("ObdiornikradiowyVT24K1")->setEnabled(true);
    // TLM-4 and WLK-100 modes take the line: the radio controller window closes.
    if ((tlm || wlk) && radio_ && radio_->isVisible()) radio_->close();
    // radio_ is tested afresh because close() above can run the closed handler, which sets it to
    // null.
    if (radio_ && radio_->isVisible()) {
        for (const char* n : {"System1", "RS2321", "Modem1", "Polacz_z", "Odczyt1", "Zapis1", "Odczytzdarze1", "OnLine1"})
            if (QAction* a = menu_.action(n)) a->setEnabled(false);
        for (const char* n : {"ToolButton1", "TB_events", "ToolButtonRd", "ToolButtonWR", "ToolButtonRdEv",
                              "ToolButtonOnLn", "ToolButtonModem", "ToolButton7"})
            if (QToolButton* b = menu_.button(n)) b->setEnabled(false);
        // The normal caption returns when the radio window closes, since its closed handler calls
        // RefreshPanelLabel.
        panelLabel_->setText(QStringLiteral("VT/VS"));
    } else if (state == linkstate::Stop && session_.rs232Open() && !tlm && !wlk && session_.link.rs232.parity == 0) {
        session_.link.ParityRestore();
    }
    // WLK-100 mode: the controller's read, write and cancel; the menu entry.
    menu_.action("Radiobaza1")->setEnabled(true);
    if (wlk) {
        setBoth("Odczyt1", "ToolButtonRd", read && !session_.wlk100.busy());
        setBoth("Zapis1", "ToolButtonWR", read && session_.hasRight(RightWrite) && !session_.wlk100.busy());
        menu_.button("ToolButtonCancel")->setEnabled(session_.wlk100.busy());
    }
    // TLM-4 mode: read and write while the module is connected and idle.
    menu_.action("ModuTLM41")->setEnabled(true);
    if (tlm) {
        // The module's own state decides here, not the link state. That is why the lines below
        // test the rights directly instead of using read, which also asks for an idle link.
        const bool module = session_.tlm4.connected() && !session_.tlm4.transferRunning();
        setBoth("Odczyt1", "ToolButtonRd", session_.hasRight(RightRead) && module);
        setBoth("Zapis1", "ToolButtonWR", session_.hasRight(RightRead) && session_.hasRight(RightWrite) && module);
        menu_.button("ToolButtonCancel")->setEnabled(session_.tlm4.transferRunning());
    }
    // The local service connection: while the modem port is closed (and nothing else runs).
    const bool localService = LocalServiceStart::enabled(session_.modemOpen()) && state == linkstate::Stop;
    menu_.action("ZP6v4RS2321")->setEnabled(localService);
    menu_.action("ZP5v1RS2321")->setEnabled(localService);
    // A stopped link can't carry a local service connection, so the flag is dropped here. The
    // modem commands were worked out earlier in this pass and see the change in the next one.
    if (state == linkstate::Stop) session_.link.setLocalConnection(false);
    session_.link.RefreshLinkStatus();
    // Since this can run inside aboutToBlock, the password window is queued and not opened here.
    // The flag keeps repeated passes from queueing it twice; showNewPasswords clears it.
    if (session_.newPasswords.pending && !newPasswordsScheduled_) {
        newPasswordsScheduled_ = true;
        QTimer::singleShot(0, this, &TForm1::showNewPasswords);
    }
    if (auto* dn = qobject_cast<TFormDn*>(dataWindow(PanelFamily::Zp10))) dn->refreshHostState();
}

// "Modem": the window of a running modem call shows again; otherwise the modem
// port opens (the RS-232 port closes) and the window initialises the modem.
void TForm1::modemClick() {
    session_.link.setLocalConnection(false);
    if (connectionWindow_->modemActive()) {
        showConnectionWindow();
        enableCommands();
        return;
    }
    // RS-232 is closed before the modem port opens, so the two are not open together after this
    // point.
    if (session_.rs232Open()) session_.link.CloseLink(session_.link.rs232);
    if (!session_.modemOpen()) session_.link.OpenLink(session_.link.modem, true);
    // Opening can fail, so the port is tested again before the modem is started. The call settings
    // are handed over each time, so changes made in the settings window apply to the next call.
    if (session_.modemOpen()) {
        session_.modemCall.setSettings(session_.modemCallSettings());
        connectionWindow_->startModem(session_.link.modem);
    } else if (connectionWindow_->isVisible()) {
        connectionWindow_->hide();
    }
    enableCommands();
}

void TForm1::showConnectionWindow() {
    connectionWindow_->show();
    connectionWindow_->raise();
}

// Starts a local connection to a ZP5 or ZP6 panel and shows a prompt until the panel reports or
// the user aborts. An earlier prompt is disconnected first, otherwise its finished handler could
// abort the start that is just beginning.
void TForm1::startLocalService(LocalServiceStart::Panel panel) {
    if (localPrompt_) {
        localPrompt_->disconnect(this);
        localPrompt_->deleteLater();
    }
    LocalServiceStart& start = session_.localServiceStart;
    if (!start.start(panel)) return;
    auto* box = new QMessageBox(QMessageBox::Information, windowTitle(), start.promptText(), QMessageBox::Abort, this);
    box->setObjectName(QStringLiteral("LocalServicePrompt"));
    box->setWindowModality(Qt::ApplicationModal);
    localPrompt_ = box;
    // When the panel reports, this closes the box, and the finished handler then finds nothing
    // left to abort. With the box as context, the connection ends together with the box.
    connect(&start, &LocalServiceStart::promptClosed, box, [box] { box->done(QMessageBox::Ok); });
    connect(box, &QDialog::finished, this, [this, box](int) {
        // Abort (or the window closed) while the panel has not reported.
        if (session_.localServiceStart.prompting()) session_.localServiceStart.abort();
        box->deleteLater();
    });
    // open() returns at once, so the main event loop keeps running while the prompt is up.
    box->open();
}

// Stores how to build the window of a family and builds nothing. A second registration for the
// same family replaces the first.
void TForm1::registerDataWindow(PanelFamily family, DataWindowFactory factory) {
    dataWindowFactories_.insert(static_cast<int>(family), std::move(factory));
}

// Windows are hidden and not closed, so they keep their state and come back quickly. Entries with
// a negative key are left alone, and null entries are windows not built yet or already destroyed.
void TForm1::closeOtherFamilyWindows(PanelFamily keep) {
    for (auto it = dataWindows_.begin(); it != dataWindows_.end(); ++it) {
        if (it.key() == static_cast<int>(keep) || it.key() < 0 || !it.value()) continue;
        QWidget* w = it.value();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->hide();
        w->hide();
    }
}

TFormEV* TForm1::eventWindow() const { return qobject_cast<TFormEV*>(eventWindow_.data()); }

// The window is built once and then reused. The event file is set at each showing, because the
// data file may have changed since, and the print information is asked for at the moment of
// printing.
void TForm1::showEventWindow() {
    if (!eventWindow_) {
        auto* ev = new TFormEV(session_.events, session_.serviceMode(), &session_.prompts());
        ev->setPrintInfo([this] { return QFileInfo(session_.data.currentFileName).completeBaseName(); },
                         [this] { return session_.data.statusCaption(session_.edition().modelPrefix); });
        mdi_->addSubWindow(ev);
        ev->setLayoutSettings(&session_.programKey());
        eventWindow_ = ev;
    }
    eventWindow()->setEventFileName(session_.eventFilePath());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(eventWindow_->parentWidget())) sub->show();
    eventWindow_->show();
    eventWindow_->raise();
}

// The common step after the data, their kind or the mode change. Open views reload first, windows
// of other families are hidden next, and Dane1Click finally brings up the window for the current
// kind. Callers must expect that window to come to the front.
void TForm1::RefreshPanelLabel() {
    if (hexTable_) hexTable_->reload();
    if (eventWindow() && eventWindow()->isVisible()) eventWindow()->setEventFileName(session_.eventFilePath());
    // The keypad and panel windows of ZP10 reload even while hidden, but not with data of another
    // family. Windows of the other families reload below only while visible.
    if (auto* dn = qobject_cast<TFormDn*>(dataWindow(PanelFamily::Zp10)); dn && isZp10(session_.data.kind()))
        dn->Reload();
    if (auto* form = qobject_cast<EditorForm*>(dataWindow(familyOf(session_.data.kind()))); form && form->isVisible())
        form->Reload();
    const int kind = session_.data.kind();
    closeOtherFamilyWindows(familyOf(kind));
    panelLabel_->setText(session_.data.statusCaption(session_.edition().modelPrefix));
    Dane1Click();
}

// Shows the data window of the current kind, building it on first use. A family without a
// registered factory shows nothing. Besides the menu, RefreshPanelLabel calls this, so the parity
// below follows each change of kind.
void TForm1::Dane1Click() {
    const int kind = session_.data.kind();
    // Both ends are included: kinds 80 and 111 set the parity, 112 leaves it as it was. Only the
    // stored port setting is changed here; the port is not opened or closed.
    if (kind >= 80 && kind <= 111) session_.link.rs232.parity = 2;
    const int family = static_cast<int>(familyOf(kind));
    if (!dataWindowFactories_.contains(family)) return;
    // The lookup adds an empty entry for a family seen for the first time, which is why loops over
    // dataWindows_ test for null. A window destroyed meanwhile has become null in its QPointer and
    // is built again.
    QPointer<QWidget>& w = dataWindows_[family];
    if (!w) {
        w = dataWindowFactories_.value(family)(mdi_);
        if (!w) return;
        // The stored position is applied only to a newly built window, so one the user has moved
        // stays where it is. saveWindowLayouts writes the positions at closing.
        RestoreWindowPos(w, session_.programKey());
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->show();
    w->show();
    w->raise();
}

// Fills the six fixed items from the list and hides the unused ones: with two paths, the items for
// k = 2 to 5 disappear.
void TForm1::refreshRecentItems() {
    session_.recentFiles.update();
    static const char* recent[] = {"f1", "F2", "F3", "F4", "F5", "F6"};
    const QStringList& paths = session_.recentFiles.paths();
    for (int k = 0; k < 6; ++k) {
        QAction* a = menu_.action(recent[k]);
        const bool shown = k < paths.size();
        a->setVisible(shown);
        if (shown) {
            // For k = 0 and /data/house.C60 the text is "&1 : house.C60", and the & makes the
            // digit the shortcut. The name is added after arg(), so a %1 in it is not taken for a
            // placeholder. The full path goes to the tips.
            a->setText(QStringLiteral("&%1 : ").arg(k + 1) + QFileInfo(paths[k]).fileName());
            a->setToolTip(paths[k]);
            a->setStatusTip(paths[k]);
        }
    }
    menu_.action("N13")->setVisible(!paths.isEmpty());
}

// A target of 0 means there is no conversion in that direction, and the item is hidden; its text
// would end in 0 but can't be seen. Data from a modem connection keep the items visible but
// disabled.
void TForm1::refreshConversionItems() {
    const int kind = session_.data.kind();
    const int up = conversionTargetUp(kind);
    const int down = conversionTargetDown(kind);
    const bool enabled = !session_.data.modemConnection;
    QAction* a = menu_.action("KonwertujdowersjiA1");
    QAction* b = menu_.action("KonwertujdowersjiB1");
    a->setVisible(up != 0);
    b->setVisible(down != 0);
    a->setEnabled(enabled);
    b->setEnabled(enabled);
    a->setText(tr("Konwertuj wersję danych do ZP10V") + QString::number(up));
    b->setText(tr("Konwertuj wersję danych do ZP10V") + QString::number(down));
    menu_.action("N8")->setVisible(up != 0 || down != 0);
}

// Captions and visibility follow the panel family; a kind outside the three families keeps those
// set last. The visibility is more than display: showPrintChoice reads it back to decide which
// sections its dialog offers.
void TForm1::refreshPrintItems() {
    const int kind = session_.data.kind();
    menu_.action("Wybr1")->setText(tr("Wybierz") + "...");
    QAction* opcje = menu_.action("Opcjestrefy1");
    QAction* lcd = menu_.action("ManipulatoryLCD1");
    QAction* io = menu_.action("Wejciawyjcia1");
    QAction* mon = menu_.action("Monitorowanie1");
    QAction* pow = menu_.action("Powoadamianie1");
    mon->setText(tr("Monitorowanie"));
    if (isZp10(kind)) {
        opcje->setText(tr("Opcje") + " / " + tr("Strefy"));
        lcd->setVisible(true);
        io->setVisible(true);
        io->setText(tr("Wejścia") + " / " + tr("Wyjścia"));
        pow->setVisible(true);
        pow->setText(tr("Powiadamianie telefoniczne"));
    } else if (isZp5(kind)) {
        opcje->setText(tr("Opcje") + " / " + tr("Wejścia") + " / " + tr("Wyjścia"));
        lcd->setVisible(false);
        io->setVisible(false);
        pow->setVisible(false);
    } else if (isZp6(kind)) {
        opcje->setText(tr("Opcje") + " / " + tr("Strefy") + " / " + tr("Nazwy"));
        lcd->setVisible(false);
        io->setVisible(true);
        io->setText(tr("Wejścia") + " / " + tr("Wyjścia"));
        pow->setVisible(true);
        pow->setText(tr("Powiadamianie telefoniczne"));
    }
}

namespace {
// The result points at the session's data, so it must not outlive the session. Callers build it
// right before printing, so that caption and file name are current.
print::Source printSource(const Session& session, const QLabel* panelLabel) {
    return {.data = &session.data,
            .panelLabel = panelLabel->text(),
            .fileName = QFileInfo(session.data.currentFileName).completeBaseName()};
}
}  // namespace

// A section the family does not have is ignored. The window is made once and reused, with its
// position saved after each showing, so it needs no part in saveWindowLayouts.
void TForm1::printSection(print::Section section) {
    const PanelFamily family = familyOf(session_.data.kind());
    const std::vector<print::Section> own = print::sectionsOf(family);
    if (std::find(own.begin(), own.end(), section) == own.end()) return;
    if (!tableWindow_) {
        tableWindow_ = new TFormDrukSG(this);
        RestoreWindowPos(tableWindow_, session_.programKey());
    }
    tableWindow_->setPrintout(print::build(section, printSource(session_, panelLabel_)));
    tableWindow_->exec();
    SaveWindowPos(tableWindow_, session_.programKey());
}

void TForm1::showPrintChoice() {
    const PanelFamily family = familyOf(session_.data.kind());
    if (print::sectionsOf(family).empty()) return;
    // The print menu may not have been opened since the kind changed, so its items are refreshed
    // before the dialog asks about their visibility.
    refreshPrintItems();
    TFormPrn dialog(this);
    dialog.setup(
        family,
        [this](print::Section s) {
            const char* item = s == print::Section::Lcd             ? "ManipulatoryLCD1"
                               : s == print::Section::InputsOutputs ? "Wejciawyjcia1"
                                                                    : "Powoadamianie1";
            return menu_.action(item)->isVisible();
        },
        [this](print::Section s) { return print::build(s, printSource(session_, panelLabel_)); });
    dialog.exec();
}

// The error is fetched after the information prompt has been answered, so an error that arrived
// while it was open is shown too. Empty texts open no prompt.
void TForm1::showPendingMessages() {
    timerMsg_.stop();
    const QString info = session_.pending.takeInformation();
    if (!info.isEmpty()) session_.prompts().information(info);
    const QString error = session_.pending.takeError();
    if (!error.isEmpty()) session_.prompts().error(error);
}

// Events are read only for data that have a file name. The name is tested again after the
// question, so a refusal, a cancelled dialog and a failed save all stop here. The event window
// comes first because showing it sets the event file before the read begins.
void TForm1::readEvents() {
    if (session_.data.currentFileName.isEmpty()) {
        if (session_.prompts().question(Zp10Reader::saveFirstText())) saveAsDialog();
        if (session_.data.currentFileName.isEmpty()) return;
    }
    showEventWindow();
    session_.startEventRead();
}

// Stops the transfers first and then sets the state to fall back to. A service connection stays up
// in ModemReady; setting Stop there would make enableCommands drop the local connection flag.
// Without a connection the link simply stops.
void TForm1::cancelTransfer() {
    session_.cancelTransfers();
    if (session_.link.localConnection() || session_.modemOpen()) {
        session_.link.setLinkState(linkstate::ModemReady);
        session_.modemLog.addLine(tr("Przerwano transmisję."));
        RefreshPanelLabel();
    } else {
        session_.link.setLinkState(linkstate::Stop);
    }
}

void TForm1::showNewPasswords() {
    // Cleared before anything else, so a request still pending after the dialog is queued again by
    // the next enableCommands. The request itself is tested again, because it may have been dealt
    // with since this call was queued.
    newPasswordsScheduled_ = false;
    if (!session_.newPasswords.pending) return;
    if (dialogs_.newPasswords) {
        dialogs_.newPasswords();
        return;
    }
    TFormNewPswd form(session_.data, &session_, &session_.newPasswords, [this] { return session_.dataFileIndex; },
                      this);
    connect(&form, &TFormNewPswd::refreshPanelLabel, this, &TForm1::RefreshPanelLabel);
    connect(&form, &TFormNewPswd::writeRequested, this, [this] { writeWithPreview(); });
    form.exec();
}


// False means the user refused or the write did not start. restoreSnapshot relies on that result
// to put the old data back.
bool TForm1::writeWithPreview() {
    const int kind = session_.data.kind();
    // WLK-100: the controller's write asks (confirmWrite hook), registrations too.
    if (!isWlk(kind) && !confirmDeviceWrite()) return false;
    return session_.startWrite();
}

// Brings back a configuration kept before an earlier write and sends it to the panel. The times
// list runs parallel to snaps, so the position chosen in one is the index into the other.
void TForm1::restoreSnapshot() {
    const QStringList snaps = snapshotsOf(snapshotDataFile(session_.data));
    if (snaps.isEmpty()) {
        session_.prompts().information(tr("Brak zapisanych konfiguracji tej centrali."));
        return;
    }
    QStringList times;
    for (const QString& p : snaps) times << snapshotTimeText(p);
    int chosen = -1;
    if (dialogs_.chooseSnapshot) {
        chosen = dialogs_.chooseSnapshot(times);
    } else {
        bool ok = false;
        const QString item = QInputDialog::getItem(this, tr("Przywróć poprzednią konfigurację"),
                                                   tr("Konfiguracja sprzed zapisu:"), times, 0, false, &ok);
        chosen = ok ? static_cast<int>(times.indexOf(item)) : -1;
    }
    // Covers a cancelled choice, which gives -1, as well as an index past the end: with three
    // snapshots, 0 to 2 pass.
    if (chosen < 0 || chosen >= snaps.size()) return;
    QByteArray record;
    if (!readDataFile(snaps[chosen], record, session_.recordKey(), session_.fileContext(), true)) return;
    // These two kinds take their own restore path and don't reach the image exchange below.
    if (isTlm(session_.data.kind()) || isWlk(session_.data.kind())) {
        restoreDeviceSnapshot(record);
        return;
    }
    // The kind found in the file must equal the kind of the current data; otherwise the image of
    // one panel would be loaded into the data of another.
    if (identifyRecordKind(record) != identifyRecordKind(session_.data.assembleRecord())) {
        session_.prompts().error(tr("Plik nie jest konfiguracją tej centrali."));
        return;
    }
    // The write works on the session's data, so the snapshot has to be put there before the
    // preview. This copy lets a refused write be undone, and the windows reload both times to show
    // what the session holds.
    const auto image = session_.data.image;
    const preview::Content back = preview::contentOfRecord(record);
    session_.data.image = back.image;
    reloadDataWindows();
    if (!writeWithPreview()) {
        session_.data.image = image;  // cancelled: the data as they were
        reloadDataWindows();
    }
}

void TForm1::newDataSet(int tag) {
    files_->newDataSet(tag);
}

// The result of opening the page is not looked at, so a missing file has to be found and reported
// beforehand.
void TForm1::openHelp() {
    const QString page = helpPagePath(session_.edition(), session_.options().programDir);
    if (!QFileInfo::exists(page)) {
        session_.prompts().error(tr("Nie znaleziono pliku pomocy:") + QLatin1Char('\n') + page +
                                 QLatin1Char('\n') + tr("Zainstaluj program ponownie."));
        return;
    }
    dialogs_.openHelp(page);
}

void TForm1::openFile() {
    // While the radio window exists, Open belongs to it, and the panel data are neither asked
    // about nor replaced.
    if (radio_) {
        radio_->openFileCommand();
        return;
    }
    // The question about unsaved changes comes before the file dialog, so Cancel leaves both the
    // data and the current file as they are.
    if (files_->saveChangesQuestion() == Answer::Cancel) return;
    const QString path = dialogs_.openDataFile(session_.data.dataFolder);
    if (path.isEmpty()) return;
    files_->open(path, false);
}

// False covers a cancelled dialog as well as a failed save. readEvents and closeEvent ignore the
// result and look at currentFileName instead.
bool TForm1::saveAsDialog() {
    const QString path = dialogs_.saveDataFile(session_.data.dataFolder, session_.data.currentFileName);
    if (path.isEmpty()) return false;
    return files_->saveAs(path);
}

void TForm1::saveFileAs() {
    if (radio_) {
        radio_->saveAsCommand();
        return;
    }
    saveAsDialog();
}

TFormRadio* TForm1::radioWindow() const { return radio_; }

// The frame deletes itself and the window in it when closed, so a later call builds a new one.
// While it is open, enableCommands switches the panel commands off, hence the call at the end.
void TForm1::showRadioWindow() {
    if (!radio_) {
        TFormRadio::Parts parts{session_.link, session_.radioRoute, session_.pending, &session_.devLog,
                                &session_.prompts(), QDir(session_.options().programDir).filePath(QStringLiteral("Plt.lst")),
                                session_.data.dataFolder, session_.serviceMode(), session_.settings.snapshotCount};
        radio_ = new TFormRadio(std::move(parts));
        QMdiSubWindow* sub = mdi_->addSubWindow(radio_);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        connect(radio_, &TFormRadio::closed, this, [this] {
            // Cleared first, because enableCommands would otherwise still find the radio window
            // and keep the panel commands off. The refresh also replaces the "VT/VS" caption.
            radio_ = nullptr;
            RefreshPanelLabel();
            enableCommands();
        });
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(radio_->parentWidget())) sub->showMaximized();
    radio_->show();
    radio_->raise();
    enableCommands();
}

void TForm1::importDos() {
    const QString folder = dialogs_.chooseFolder(tr("Katalog danych systemów alarmowych:") + " DOS");
    if (folder.isEmpty()) return;
    // Qt stacks override cursors, so each set needs its restore. It is set after the folder
    // dialog, which therefore keeps the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    files_->importDos(folder);
    QApplication::restoreOverrideCursor();
}

void TForm1::changePassword() {
    const int who = dialogs_.login ? dialogs_.login() : -1;
    std::optional<QString> newPassword;
    // The login must be that of the current user: with user 2 logged in, a valid login as user 3
    // changes nothing. A wrong user, a failed login and a cancelled new password all leave the
    // optional empty and give the same message.
    if (who == session_.loggedInUser && dialogs_.newPassword) newPassword = dialogs_.newPassword();
    if (!newPassword) {
        session_.prompts().error(tr("Nie zmieniono hasła."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    session_.changeLoggedInPassword(*newPassword);
    QApplication::restoreOverrideCursor();
    session_.prompts().information(tr("Zmieniono hasło.") + "\r" + tr("Użytkownik: ") +
                                   session_.users.user(session_.loggedInUser).name);
}

// The users are tidied and saved after the dialog however it was closed; entries without a name do
// not survive it.
void TForm1::showUsers() {
    if (dialogs_.users) dialogs_.users();
    session_.users.dropUnnamedUsers();
    session_.saveUsers();
}

void TForm1::showHexTable() {
    if (!hexTable_) {
        hexTable_ = new TFormTbl(session_, this);
        // Closing deletes the table, so other methods test hexTable_ before they use it, and the
        // next call here builds a new one.
        hexTable_->setAttribute(Qt::WA_DeleteOnClose);
    }
    hexTable_->show();
    hexTable_->raise();
}

TFormTest* TForm1::testWindow() const { return testWindow_; }

// Available in service mode only. Once built, the window is kept when closed, and runIdlePass
// refreshes it while it is visible.
void TForm1::showTestWindow() {
    if (!session_.serviceMode()) return;
    if (!testWindow_) testWindow_ = new TFormTest(session_, this);
    testWindow_->refresh();
    testWindow_->show();
    testWindow_->raise();
}

void TForm1::writeSupportBundle() {
    const QString proposed = QDir::home().filePath(
        QStringLiteral("varnika-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) +
        QStringLiteral(".zip"));
    // Without a dialog function the path is empty, which counts as cancelled.
    const QString path = dialogs_.saveBundle ? dialogs_.saveBundle(proposed) : QString();
    if (path.isEmpty()) return;
    QString error;
    // The namespace is needed: inside the class, the plain name would find this method and hide
    // the free function that writes the archive.
    if (varnika::writeSupportBundle(supportBundleInput(session_), path, &error))
        session_.prompts().information(tr("Zapisano pakiet dla serwisu:") + QLatin1Char('\n') + path);
    else
        session_.prompts().error(tr("Nie zapisano pakietu dla serwisu:") + QLatin1Char('\n') + path +
                                 QLatin1Char('\n') + error);
}

// Saves every data window that was built and still exists, including hidden ones. The event window
// stores its own layout in the settings it was given in showEventWindow.
void TForm1::saveWindowLayouts() {
    QSettings& key = session_.programKey();
    SaveWindowPos(this, key);
    for (const QPointer<QWidget>& w : std::as_const(dataWindows_))
        if (w) SaveWindowPos(w, key);
    if (TFormEV* ev = eventWindow()) ev->saveLayout();
}

void TForm1::showSettings() {
    // Both ports close while the settings change; the one that was open opens again on the new ones.
    const bool rsWasOpen = session_.rs232Open();
    const bool modemWasOpen = session_.modemOpen();
    // The two flags above must be taken before this, since afterwards both ports report closed. At
    // most one port opens again below, and RS-232 goes first if both were open.
    session_.link.CloseLink(session_.link.rs232);
    session_.link.CloseLink(session_.link.modem);
    konf_->exec();
    if (rsWasOpen)
        session_.link.OpenLink(session_.link.rs232, true);
    else if (modemWasOpen)
        session_.link.OpenLink(session_.link.modem, true);
}

// Any refusal calls ignore() and leaves ports and settings untouched, so all questions come before
// the first irreversible step. After the last one the radio window closes, then the port, and the
// settings are saved at the end, when the port records have their final values.
void TForm1::closeEvent(QCloseEvent* e) {
    if (terminated_) {
        e->accept();
        return;
    }
    // A local service connection does not hold the program open; only a modem connection does.
    if (!session_.link.localConnection() && linkstate::isConnectionState(session_.linkState())) {
        e->ignore();  // a modem connection is up: the modem window shows instead
        showConnectionWindow();
        return;
    }
    session_.prompts().playSound(QStringLiteral("Ding"));
    if (files_->saveChangesQuestion() == Answer::Cancel) {
        e->ignore();
        return;
    }
    // Data read from a panel but not yet stored under a name get a question of their own. No lets
    // the closing go on; yes without a finished save, seen by the name still being empty, stops
    // it.
    if (session_.data.currentFileName.isEmpty() && session_.data.panelRead) {
        if (session_.prompts().question(tr("Zapisać odczytane dane na dysku? "))) {
            saveAsDialog();
            if (session_.data.currentFileName.isEmpty()) {
                e->ignore();
                return;
            }
        }
    }
    const QString name = session_.options().programName;
    const QString question = session_.edition().closingQuestionWithoutName
                                 ? tr("Czy na pewno chcesz zamknąć program ")
                                 : tr("Czy na pewno chcesz zamknąć program ") + " " + name + "? \r";
    if (!session_.prompts().question(question)) {
        e->ignore();
        return;
    }
    if (radio_) radio_->close();  // the RS-232 record goes back to 4800/even before it is saved
    if (session_.rs232Open()) {
        // The literal is in two parts because a hex escape takes every hex digit after it, so
        // "\x01E" would be read as one character. The length is 1 + 8 = 9 bytes, with the final \r
        // counted. The wait lets the frame leave before the port closes.
        session_.link.SendFrame(QByteArray("\x01" "EX.DWNL\r", 9));
        session_.link.port().waitUntilSent(1000);
        session_.link.CloseLink(session_.link.rs232);
    } else if (session_.modemOpen()) {
        // The call ends before its port closes, while it can still use the line.
        session_.modemCall.close();
        session_.link.CloseLink(session_.link.modem);
    }
    setWindowTitle(name);
    saveWindowLayouts();
    session_.saveSettings();
    e->accept();
}

}  // namespace varnika::ui
