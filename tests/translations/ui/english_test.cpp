// The English language library as the user gets it: the built varnika_en.qm
// loaded with a QTranslator before any window is made.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

#include "access/ui/password_dialog.h"
#include "access/ui/users_dialog.h"
#include "base/edition.h"
#include "devices/radio/radio_transfer.h"
#include "devices/radio/ui/form_new_plt.h"
#include "devices/radio/ui/form_radio.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "devices/wlk100/ui/form_lvlst.h"
#include "devices/wlk100/ui/form_nowa_cz.h"
#include "devices/wlk100/ui/form_rbz.h"
#include "devices/wlk100/wlk100_devices.h"
#include "editors/print_sections.h"
#include "editors/ui/form_dn.h"
#include "editors/ui/form_pager.h"
#include "editors/ui/form_zp5.h"
#include "editors/ui/form_zp6.h"
#include "editors/ui/print_windows.h"
#include "editors/vocabularies.h"
#include "events/event_decoder.h"
#include "events/event_tables.h"
#include "events/unit_cid.h"
#include "events/ui/drukuj.h"
#include "events/ui/form_cid.h"
#include "events/ui/form_ev.h"
#include "events/ui/form_event_sort.h"
#include "link/port_doctor.h"
#include "link/scramblers.h"
#include "modem/ui/form_modem.h"
#include "modem/ui/modem_proc.h"
#include "online/ui/form_awarie.h"
#include "online/ui/form_keypad.h"
#include "online/ui/form_keypad5.h"
#include "online/ui/form_keypad6.h"
#include "online/ui/form_lcd_we.h"
#include "online/ui/form_onln_off.h"
#include "online/ui/form_zegar.h"
#include "online/online_texts.h"
#include "online/ui/keypad_detail.h"
#include "shell/session.h"
#include "shell/ui/form_konf.h"
#include "shell/ui/hex_table_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_window.h"
#include "support/test_env.h"
#include "transfer/local_wizard.h"
#include "transfer/ui/form_id_list.h"
#include "transfer/ui/form_new_pswd.h"
#include "transfer/ui/form_rs_con.h"

namespace varnika::ui {
namespace {

// Checks the English library in two ways: texts taken from live widgets and core functions are
// searched for Polish letters, and the translator records lookups that the library could not
// answer. visibleTexts() gathers the texts and polishTexts() filters them; the tests run both on
// the windows from startMainWindow() and OnDemandWindows. The letter search sees only words with a
// Polish diacritic, so the recorded lookups are needed for an untranslated text that has none. One
// translator serves the whole suite and its list is not cleared, so a lookup missed in one test
// also shows up in later ones.
const QRegularExpression kPolish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));

// Texts that stay Polish in English: user data the program only shows.
// The main user's default name is stored in the users file, not translated;
// the HEX table's cells are the data set's bytes (the template's names).
const QStringList kUserData = {QStringLiteral("Użytkownik Główny")};

// The walk starts at w itself, so the table window counts as being inside. It ends at a widget
// with no parent, and a null w gives false.
bool insideHexTable(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<TFormTbl*>(w)) return true;
    return false;
}

// Every text a user can read in `root` and its children: titles, tooltips,
// captions, tab texts, combo items, headers and the grids' fixed cells (the
// editable cells are the user's data), menu items.
QStringList visibleTexts(QWidget* root) {
    QStringList out;
    // Blank texts are dropped. The others become lines such as "QLabel [name] text: caption", so
    // that a failure names its widget. The arg() call with four texts fills all places in one
    // pass, which leaves a "%1" inside a caption untouched.
    auto add = [&out](QObject* o, const char* what, const QString& text) {
        if (!text.trimmed().isEmpty())
            out << QStringLiteral("%1 [%2] %3: %4").arg(o->metaObject()->className(), o->objectName(),
                                                          QString::fromLatin1(what), text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() goes through all levels, hidden widgets included, but leaves out root, whose
    // own title and tooltip count too.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        add(w, "title", w->windowTitle());
        add(w, "tooltip", w->toolTip());
        add(w, "status tip", w->statusTip());
        for (QAction* a : w->actions()) {
            add(a, "action", a->text());
            // Qt falls back to the action's text when no tooltip is set, so the same caption may
            // be listed twice. This does no harm, as the lines are only searched.
            add(a, "action tooltip", a->toolTip());
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) add(w, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, "title", g->title());
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) {
                add(w, "tab", t->tabText(i));
                add(w, "tab tooltip", t->tabToolTip(i));
            }
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(w, "item", c->itemText(i));
        // A QHeaderView is an item view too and shares its table's model; without the last
        // condition the table's cells would be gathered again for each of its headers.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model() && !qobject_cast<QHeaderView*>(w)) {
            const QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c) add(w, "header", m->headerData(c, Qt::Horizontal).toString());
            // rowCount() and index() are called without a parent index, so this covers the top
            // level of the model, which for a table is all of it.
            for (int r = 0; r < m->rowCount(); ++r) {
                add(w, "row header", m->headerData(r, Qt::Vertical).toString());
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QModelIndex i = m->index(r, c);
                    if (!(m->flags(i) & Qt::ItemIsEditable) && !insideHexTable(w)) add(w, "cell", i.data().toString());
                    // The tooltip is read for editable and HEX cells as well, so a Polish hint on
                    // a data cell is still found.
                    add(w, "cell tooltip", i.data(Qt::ToolTipRole).toString());
                }
            }
        }
    }
    return out;
}

QStringList polishTexts(QWidget* root) {
    QStringList found;
    for (const QString& t : visibleTexts(root)) {
        // The user data is cut from a copy, so that the full line is still there to report. A line
        // that holds the default user name and another Polish word therefore still counts. The
        // search covers the whole line, class and object name included.
        QString rest = t;
        for (const QString& data : kUserData) rest.remove(data);
        if (rest.contains(kPolish)) found << t;
    }
    return found;
}

QString joined(const QStringList& l) { return l.join(QLatin1Char('\n')); }

// The mnemonic letter of a caption ("&Plik": 'p'); none for "&&" or no "&".
QChar mnemonic(const QString& text) {
    // Stopping one short of the end means that text[i + 1] exists; an empty text or a lone "&" at
    // the end gives no mnemonic.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over the second "&" as well, or it would be taken for the start of a mnemonic.
            // In "A&&B &C" the pair at 1 and 2 is skipped and the "&" at 5 gives 'c'.
            ++i;
            continue;
        }
        // Lower case makes "&Save" and "&stop" clash, as both answer to the same key.
        return text[i + 1].toLower();
    }
    // The null QChar tells the caller that the caption has no mnemonic.
    return {};
}

QString pathOf(QObject* o) {
    QString path;
    // Prepending puts the outermost object first. The path holds class and object names and no
    // captions, so a window built again in another language gives the same keys, which
    // MnemonicsStayDistinct relies on. Unnamed siblings of one class share a path and are counted
    // as one group.
    for (; o; o = o->parent()) path.prepend(QLatin1Char('/') + o->metaObject()->className() + o->objectName());
    return path;
}

// Per group of controls that share a parent (buttons, a menu's items): how many
// captions repeat a mnemonic letter another caption of the group already has.
QHash<QString, int> mnemonicClashes(QWidget* root) {
    QHash<QString, QSet<QChar>> seen;
    QHash<QString, int> clashes;
    auto take = [&](QObject* group, const QString& text) {
        const QChar m = mnemonic(text);
        if (m.isNull()) return;
        const QString key = pathOf(group);
        // The first caption with a letter is free and each later one adds one: "&Save", "&Stop"
        // and "&Send" in one group make two clashes. A group without clashes gets no entry in the
        // result.
        if (seen[key].contains(m)) ++clashes[key];
        seen[key].insert(m);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // A button with no parent has no group to clash with and is passed over.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && w->parent()) take(w->parent(), b->text());
        // For menus the group is the menu itself, because its items are actions and not child
        // widgets.
        if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))
            for (QAction* a : w->actions()) take(w, a->text());
    }
    return clashes;
}

// The library, recording every lookup it could not answer (a text missing from
// it, or filed by lupdate under another context than the program asks with).
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // The base class does the real lookup, so the program gets just what a plain QTranslator
        // would give it. A null string means that the library has no entry.
        QString t = QTranslator::translate(context, source, disambiguation, n);
        // Qt may pass a null context, which becomes an empty string here.
        const QLatin1String ctx(context ? context : "");
        // Qt's own texts have contexts of Qt's classes; the program's QObject texts count.
        const bool qts = ctx.startsWith(QLatin1Char('Q')) && ctx != QLatin1String("QObject");
        // Empty source texts are not recorded, as there is nothing in them to translate.
        if (t.isNull() && !qts && source && *source) missing << QStringLiteral("%1: %2").arg(ctx, QString::fromUtf8(source));
        return t;
    }
    // Mutable because translate() is const. Each failed lookup adds a line, even for a text
    // already recorded, so the tests remove duplicates before they print the list.
    mutable QStringList missing;
};

// The translator stays installed for the whole suite, as the program installs it at start.
class English : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        translator_ = new RecordingTranslator;
        const QString qm = test::programDir() + QStringLiteral("/varnika_en.qm");
        ASSERT_TRUE(translator_->load(qm)) << qm.toStdString();
        // Installing does not hand over ownership; the suite keeps the pointer and deletes it in
        // TearDownTestSuite().
        ASSERT_TRUE(QCoreApplication::installTranslator(translator_));
    }
    static void TearDownTestSuite() {
        // Removed before it is deleted, so that the application is not left with a pointer to a
        // dead translator.
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }

    // The main window on its own settings, logged in as user 1, with the ZP10 editor open.
    void startMainWindow() {
        SessionOptions o;
        o.programDir = test::programDir();
        // The settings file lies in the temporary folder, and so does the data path written to it,
        // so the user's own settings stay out of the test.
        auto key = std::make_unique<QSettings>(dir.filePath("program.ini"), QSettings::IniFormat);
        key->setValue("DataPath", dir.filePath("Dane"));
        session = std::make_unique<Session>(o, std::move(key), secrets, prompts);
        form = std::make_unique<TForm1>(*session);
        // Answers the login with user 1 in place of a dialog, which would wait for someone to
        // type. It has to be set before the first idle pass.
        form->dialogs().login = [] { return 1; };
        form->show();
        // Two rounds, so that the second idle pass sees the results of events that the first one
        // posted.
        for (int i = 0; i < 2; ++i) {
            form->runIdlePass();
            QApplication::processEvents();
        }
    }
    void TearDown() override {
        // MnemonicsStayDistinct calls TearDown() itself and gtest calls it again afterwards; the
        // second time form is null and both resets do nothing.
        if (form) {
            // The answers are laid out before close(), so that questions asked while closing are
            // answered from the script.
            prompts.answers = {Answer::No, Answer::Yes};
            form->close();
        }
        // The window goes first because it was built on a reference to the session.
        form.reset();
        session.reset();
    }

    static inline RecordingTranslator* translator_ = nullptr;
    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes before the session, and the session before the prompts, the secret store and the
    // folder it was given.
    QTemporaryDir dir;
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session;
    std::unique_ptr<TForm1> form;
};

// The windows the program makes on demand, on data sets of their own.
struct OnDemandWindows {
    OnDemandWindows(Session& session, const QTemporaryDir& dir, UserPrompts& prompts)
        : wizard(session.link), layout(dir.filePath("layout.ini"), QSettings::IniFormat) {
        // Each data set gets the program folder and then a panel kind that suits its editor: 4 for
        // ZP10, 100 for ZP6 and 80 for ZP5.
        for (PanelDataSet* d : {&zp10, &zp6, &zp5}) d->setProgramFolder(test::programDir());
        zp10.selectPanelKind(4);
        zp6.selectPanelKind(100);
        zp5.selectPanelKind(80);
        windows.push_back(std::make_unique<TFormDn>(zp10, nullptr));
        windows.push_back(std::make_unique<TFormZP6>(zp6, nullptr));
        windows.push_back(std::make_unique<TFormZP5>(zp5, nullptr));
        auto pager = std::make_unique<TFormPager>(zp10);
        pager->prepare();  // fills the pager types
        windows.push_back(std::move(pager));
        windows.push_back(std::make_unique<TFormLcdWe>(zp10, 0));
        windows.push_back(std::make_unique<TFormPrn>());
        windows.push_back(std::make_unique<TFormDrukSG>());
        windows.push_back(std::make_unique<TFormDrukuj>(session.events));
        windows.push_back(std::make_unique<TFormUsers>(session.users, 1));
        windows.push_back(std::make_unique<TFormPassword>());
        windows.push_back(std::make_unique<TFormModem>(dir.filePath("modem.ini"), session.link, layout));
        windows.push_back(std::make_unique<TFormIdList>());
        windows.push_back(std::make_unique<TFormRsCon>(wizard));
        windows.push_back(std::make_unique<TFormNewPswd>(zp10, nullptr, &session.newPasswords,
                                                         [] { return QStringList(); }));
        // The keypads, the trouble window and the clock window share one OnlineState that no panel
        // has filled, so their texts are those shown before any data arrives.
        windows.push_back(std::make_unique<TFormKeypad>(state));
        windows.push_back(std::make_unique<TFormkeypad6>(state));
        windows.push_back(std::make_unique<TFormKeypad5>(state));
        windows.push_back(std::make_unique<TFormAwarie>(state));
        windows.push_back(std::make_unique<TFormZegar>(state));
        windows.push_back(std::make_unique<TFormOnLnOff>());
        windows.push_back(std::make_unique<TFormSplash>());
        // The side devices' windows, with no device on the line.
        definitions.load({"1,130,A,i,Burglary", "1,401,O,u,Open/close by user"});
        auto cid = std::make_unique<TFormCID>(definitions);
        // The 1 and 130 are the first two fields of the row "1,130,A,i,Burglary" loaded above.
        cid->setUp(QStringLiteral("Input 1"), {1, 130, 1, 15});
        windows.push_back(std::move(cid));
        auto radio = std::make_unique<TFormRadio>(TFormRadio::Parts{session.link, session.radioRoute, session.pending,
                                                                     &session.devLog, &prompts,
                                                                     dir.filePath("Plt.lst"), dir.path(), false});
        // Built while radio still holds the window; the std::move on the next line leaves radio
        // null.
        windows.push_back(std::make_unique<TFormNewPlt>(radio->transfer()));
        windows.push_back(std::move(radio));
        auto rbz = std::make_unique<TFormRbz>(session.wlk100, prompts, &layout);
        // The vector's unique_ptr owns this window. If closing also deleted it, it would be
        // deleted twice.
        rbz->setAttribute(Qt::WA_DeleteOnClose, false);
        rbz->reload();
        rbz->registration();  // both are rbz's children, swept with it
        rbz->chart();
        windows.push_back(std::move(rbz));
    }
    CidDefinitions definitions;
    PanelDataSet zp10, zp6, zp5;
    OnlineState state;
    Zp10LocalWizard wizard;
    QSettings layout;
    // Declared last so that the windows are destroyed first, before the definitions, data sets,
    // state, wizard and layout they were built on.
    std::vector<std::unique_ptr<QWidget>> windows;
};

// Shows the modal window the next event loop opens, sweeps it and closes it.
void sweepModalWhenShown(QStringList* polish, QString* title) {
    // Has to be called before the action is triggered, because a modal dialog holds the caller in
    // its own event loop and the timer fires inside that loop. The lambda copies only the
    // pointers, so the list and the title must outlive it.
    QTimer::singleShot(0, [=] {
        QWidget* w = QApplication::activeModalWidget();
        // With no modal window open, both the title and the list stay as they were.
        if (!w) return;
        *title = w->windowTitle();
        *polish << polishTexts(w);
        // Closing ends the dialog's event loop, and the trigger() that opened it returns to the
        // test.
        w->close();
    });
}

TEST_F(English, EditionCodeIsTheLibrarysOwn) {
    EXPECT_EQ(currentEditionCode(), "EN");
    // The edition code is an entry of the library like any other: "PL" in the context "Edition".
    // With no translator installed, translate() would give back "PL".
    EXPECT_EQ(QCoreApplication::translate("Edition", "PL"), "EN");
}

TEST_F(English, MainWindowMenusAndToolbarHints) {
    startMainWindow();
    const MainMenu& m = form->menu();
    QStringList bar;
    for (QAction* a : form->menuBar()->actions()) bar << a->text();
    // Compares the whole bar, so an added menu, another order or a moved "&" fails as well as a
    // wrong word.
    EXPECT_EQ(bar, QStringList({"&File", "&Panel", "&Communication", "&Help"}));
    const struct {
        const char* action;
        const char* text;
    } items[] = {{"Otwrz1", "Open..."},           {"Zapiszjako1", "Save as..."},   {"Wyjcie1", "Exit"},
                 {"Zdarzenia1", "Events"},        {"Odczytzdarze1", "Read events"}, {"Zmianahasa1", "Change password"},
                 {"Pol_ZP10H", "ZP10 (RS-232, without keypad)"}, {"Pomoc2", "Help"}};
    // The actions are found by name, which does not change with the language; the name is printed
    // because the texts alone would not tell which entry failed.
    for (const auto& i : items) EXPECT_EQ(m.action(i.action)->text(), i.text) << i.action;
    const struct {
        const char* button;
        const char* hint;
    } hints[] = {{"ToolButtonRd", "Read"},       {"ToolButtonWR", "Write"},          {"ToolButtonCancel", "Stop transmission"},
                 {"ToolButtonOnLn", "ON-LINE mode"}, {"ToolButton7", "Printouts"}, {"ToolButton8", "Exit the program"}};
    for (const auto& h : hints) {
        EXPECT_EQ(m.button(h.button)->toolTip(), h.hint) << h.button;
        // The status bar must show the same hint as the tooltip.
        EXPECT_EQ(m.button(h.button)->statusTip(), h.hint) << h.button;
    }
}

TEST_F(English, WindowsOfEachFolderSpeakEnglish) {
    startMainWindow();
    // Editors: the ZP10 editor's tabs.
    auto* dn = qobject_cast<TFormDn*>(form->dataWindow(PanelFamily::Zp10));
    ASSERT_NE(dn, nullptr);
    QStringList tabs;
    for (int i = 0; i < dn->pages()->count(); ++i) tabs << dn->pages()->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Information", "Options", "LCD keypads", "Inputs", "Partitions", "Outputs",
                                 "Monitoring", "Notification"}));
    // The first 15 characters are exactly "ZP10 panel data"; whatever follows in the title is not
    // tested.
    EXPECT_EQ(dn->windowTitle().left(15), "ZP10 panel data");

    // Events: the event list window.
    form->showEventWindow();
    TFormEV* ev = form->eventWindow();
    ASSERT_NE(ev, nullptr);
    EXPECT_TRUE(ev->windowTitle().startsWith("Event list")) << ev->windowTitle().toStdString();
    TFormEventSort* sort = ev->filterDialog();
    EXPECT_EQ(sort->windowTitle(), "Select");

    // Shell: the communication settings dialog.
    auto* konf = form->findChild<TFormKonf*>();
    ASSERT_NE(konf, nullptr);
    auto* konfTabs = konf->findChild<QTabWidget*>();
    ASSERT_NE(konfTabs, nullptr);
    QStringList pages;
    for (int i = 0; i < konfTabs->count(); ++i) pages << konfTabs->tabText(i).trimmed();
    EXPECT_EQ(pages, QStringList({"RS-232 port", "Modem", "Data"}));

    // Online: a keypad window, its buttons and its detail view's groups.
    OnlineState state;
    TFormKeypad keypad(state);
    QStringList buttons;
    for (auto* b : keypad.findChildren<QAbstractButton*>()) buttons << b->text().trimmed();
    // Only these three are looked for, as the list holds the texts of all the keypad's buttons.
    EXPECT_TRUE(buttons.contains("&Close")) << joined(buttons).toStdString();
    EXPECT_TRUE(buttons.contains("T&roubles")) << joined(buttons).toStdString();
    EXPECT_TRUE(buttons.contains("&Details")) << joined(buttons).toStdString();
    OnlineStatus status;
    KeypadPanelInfo info;
    // Called with a default status and panel info, so the title and column names are checked
    // without any panel data.
    EXPECT_EQ(detail::zones(status, true, info, false).title, "Inputs");
    // value(0) gives an empty string when there are no columns, so the test fails with a message
    // and does not read past the end.
    EXPECT_EQ(detail::partitions(status, true, info, false).columns.value(0), "Armed");
}

TEST_F(English, CoreMessagesSpeakEnglish) {
    EXPECT_EQ(replyErrorText(4), "Wrong computer password!!!");
    // Code 4 has a message of its own, while code 3 gives the general one with the number in it.
    EXPECT_EQ(replyErrorText(3), "Communication error (3).");
    // The space at the end belongs to the text and is compared too.
    EXPECT_EQ(discontinuityText(), "EVENT MEMORY DISCONTINUITY ");
    EXPECT_EQ(vocab::inputReaction(3, 4, false), "Instant");
    EXPECT_EQ(vocab::reportingFormat(15, 4), "Contact ID (all codes)");
    // The event list's columns keep their width in English too.
    for (int t = 0; t <= 12; ++t) EXPECT_EQ(zoneEventText(t).size(), 32) << t;
    // Every text of the tables the core translates one by one.
    QStringList texts;
    // Calling each function over its range does two jobs: the texts can be searched for Polish
    // letters, and each lookup passes through the translator, which records those with no entry.
    for (int t = 0; t <= 12; ++t) texts << zoneEventText(t);
    for (int i = 0; i <= 19; ++i) texts << partitionEventText(i);
    for (int c = 0; c <= 44; ++c) texts << systemEventText(c);
    for (int v = 0; v <= 20; ++v) texts << vocab::inputReaction(v, 6) << vocab::zp5InputReaction(v);
    for (int v = 0; v <= 5; ++v) texts << vocab::inputLineType(v);
    for (int v = 0; v <= 11; ++v)
        texts << vocab::timerFunction(v, vocab::TimerFamily::Zp10) << vocab::timerFunction(v, vocab::TimerFamily::Zp6);
    for (int v = 0; v <= 41; ++v) texts << vocab::outputFunction(v, false) << vocab::outputFunction(v, true);
    for (int v = 0; v <= 16; ++v) texts << vocab::zp5OutputFunction(v, 7) << vocab::zp5OutputFunction(v, 10);
    // The codes come from the program's own list, since the reporting formats need not form an
    // unbroken range.
    for (int v : vocab::reportingFormatList(true)) texts << vocab::reportingFormat(v, 4) << vocab::reportingFormat(v, 6);
    for (const Dl_Dt* f : vocab::zp10SystemEventFields()) texts << vocab::systemEventLabel(f);
    for (int bit = 0; bit < 16; ++bit) {
        // One bit at a time, from 0x0001 to 0x8000, so that each trouble's text is asked for on
        // its own. ZP5 has two trouble words; each is walked with the other at zero.
        texts << zp10Troubles(static_cast<std::uint16_t>(1u << bit), 6).lines;
        texts << zp5Troubles(static_cast<std::uint16_t>(1u << bit), 0).lines;
        texts << zp5Troubles(0, static_cast<std::uint16_t>(1u << bit)).lines;
    }
    texts << noTroublesText() << waitingForDataText();
    QStringList polish;
    for (const QString& t : texts)
        if (t.contains(kPolish)) polish << t;
    EXPECT_TRUE(polish.isEmpty()) << joined(polish).toStdString();
    // Besides this test's lookups, the list holds those that failed in tests run earlier in the
    // suite.
    translator_->missing.removeDuplicates();
    EXPECT_TRUE(translator_->missing.isEmpty()) << "not in the library:\n" << joined(translator_->missing).toStdString();
}

// Every window reachable without a device, with no Polish letter in sight.
TEST_F(English, NoPolishTextInAnyWindow) {
    startMainWindow();
    QStringList polish;
    auto sweep = [&polish](QWidget* w) { polish << polishTexts(w); };

    // The main window with its menus, toolbars, status bar, the ZP10 editor and
    // the dialogs it owns (settings, passwords, ...).
    form->showEventWindow();
    form->eventWindow()->filterDialog();
    form->showConnectionWindow();
    form->menu().button("ToolButton2")->click();  // the HEX table
    // A sweep sees only widgets that exist at that moment, so it comes after the calls that bring
    // up the windows.
    sweep(form.get());

    // The other editors, as File > New makes them.
    for (const char* item : {"ZP6v61", "ZP51"}) {
        // Assigning replaces whatever answers the previous round left over.
        prompts.answers = {Answer::No};
        form->menu().action(item)->trigger();
        // As in startMainWindow(), the idle pass and the event loop run before the window is
        // looked at.
        form->runIdlePass();
        QApplication::processEvents();
        sweep(form.get());
    }

    // Modal windows of the menus.
    QString title;
    sweepModalWhenShown(&polish, &title);
    form->menu().action("Wybr1")->trigger();
    // Also proves that the sweep took place: had no modal window been found, the title would still
    // be empty.
    EXPECT_EQ(title, "Printouts");
    sweepModalWhenShown(&polish, &title);
    form->menu().action("Oprogramie1")->trigger();

    // Windows made on demand.
    OnDemandWindows made(*session, dir, prompts);
    // These windows are not children of the main window, so sweeping the form does not reach them.
    for (auto& w : made.windows) sweep(w.get());

    EXPECT_TRUE(polish.isEmpty()) << polish.size() << " Polish texts:\n" << joined(polish).toStdString();
    translator_->missing.removeDuplicates();
    EXPECT_TRUE(translator_->missing.isEmpty()) << "not in the library:\n" << joined(translator_->missing).toStdString();
}

// The TLM-4 window's pages for each family and Data version (the captions
// and commands that depend on the version included).
TEST_F(English, Tlm4PagesSpeakEnglish) {
    startMainWindow();
    Tlm4Module& module = session->tlm4;
    TFormTLM4 w(module, false);
    QStringList polish;
    QStringList tabs;
    for (const char* version : {"1.05", "2.11", "4.08", "4.12"}) {
        module.setUp(version, 12);
        // Run for each version after module.setUp(), since the same window is used again and its
        // pages have to follow the new version.
        w.setUpPages();
        auto* pages = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        ASSERT_NE(pages, nullptr);
        for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
        polish << polishTexts(&w);
    }
    // The tabs of all four versions in turn, joined into one list, which is why "TLM-4" and
    // "Notification" appear more than once.
    EXPECT_EQ(tabs, QStringList({"TLM LT-1", "TLM LT-2", "Inputs/Notification", "GPRS/Monitoring", "TLM-4",
                                 "Notification", "Control/Inputs/Outputs", "TLM-4", "Notification",
                                 "Control/Inputs/Outputs", "GPRS/Monitoring"}));
    EXPECT_TRUE(polish.isEmpty()) << polish.size() << " Polish texts:\n" << joined(polish).toStdString();
    translator_->missing.removeDuplicates();
    EXPECT_TRUE(translator_->missing.isEmpty()) << "not in the library:\n" << joined(translator_->missing).toStdString();

    // The inputs' times are read back in the units the grid shows in English.
    auto* inputs = w.findChild<QTableWidget*>(QStringLiteral("SG_wejscia"));
    ASSERT_NE(inputs, nullptr);
    // Goes from hours to minutes and back to hours, so a unit kept from the step before would show
    // up as a wrong text.
    for (const QString& time : {QStringLiteral("3 h"), QStringLiteral("7 min."), QStringLiteral("5 h")}) {
        inputs->item(5, 0)->setText(time);
        w.refreshPage();
        EXPECT_EQ(inputs->item(5, 0)->text(), time);
    }
}

// The connection doctor's findings and the side devices' core texts.
TEST_F(English, DoctorAndDeviceMessagesSpeakEnglish) {
    QTemporaryDir sys;
    doctor::Environment env = doctor::Environment::system();
    // An empty folder and a path that does not exist stand in for the system's own, so the result
    // does not depend on the ports of the machine running the test.
    env.sysTtyRoot = sys.path();
    env.byIdDir = sys.filePath("none");
    const doctor::Diagnosis missing = doctor::checkPort(QStringLiteral("/dev/varnika-no-such-port"), env);
    EXPECT_EQ(missing.message, "Port /dev/varnika-no-such-port does not exist.");
    EXPECT_EQ(missing.advice, "Connect the adapter or cable and check that the system sees the port.");
    // An ordinary file takes the place of the port: it exists, so the check gets past "does not
    // exist" and on to permissions.
    QTemporaryFile node;
    ASSERT_TRUE(node.open());
    // Refusing here gives the permission message even when the test runs as a user who may open
    // anything.
    env.canOpen = [](const QString&) { return false; };
    env.userName = [] { return QStringLiteral("jan"); };
    const doctor::Diagnosis denied = doctor::checkPort(node.fileName(), env);
    // Only the start is compared, because the rest holds the temporary file's random name.
    EXPECT_TRUE(denied.message.startsWith("No permission to use port ")) << denied.message.toStdString();
    EXPECT_EQ(denied.advice, "Add the user to the port's group and log in again:");

    QStringList texts = CidDefinitions::groups();
    // Asked of definitions into which nothing was loaded, so the text cannot come from a loaded
    // row.
    texts << CidDefinitions().describe(1, 130);
    for (int mode = 0; mode <= 14; ++mode) texts << wlk::busModeText(mode);
    EXPECT_EQ(wlk::busModeText(2), "2 WLX-100 modules (Address 0,1)");
    QStringList polish;
    for (const QString& t : texts)
        if (t.contains(kPolish)) polish << t;
    EXPECT_TRUE(polish.isEmpty()) << joined(polish).toStdString();
    translator_->missing.removeDuplicates();
    EXPECT_TRUE(translator_->missing.isEmpty()) << "not in the library:\n" << joined(translator_->missing).toStdString();
}

// The printouts of every section of each family: program texts only (the data
// sets carry no names), all of them in the library.
TEST_F(English, PrintoutsSpeakEnglish) {
    QStringList polish;
    // One kind for each family, the same three as in OnDemandWindows; each round starts with a
    // fresh data set.
    for (int kind : {4, 100, 80}) {
        PanelDataSet data;
        data.setProgramFolder(test::programDir());
        ASSERT_TRUE(data.selectPanelKind(kind)) << kind;
        for (print::Section section : print::sectionsOf(familyOf(kind))) {
            const print::Printout p = print::build(section, {&data, QStringLiteral("ZP"), QStringLiteral("ALFA")});
            EXPECT_FALSE(print::choiceText(section).contains(kPolish)) << print::choiceText(section).toStdString();
            // A fixed date and time keeps the printouts the same on every run. A Polish line is
            // reported with its kind in front, as in "100: ...".
            for (const QString& line : print::textLines(p, QDateTime(QDate(2026, 1, 2), QTime(3, 4))))
                if (line.contains(kPolish)) polish << QStringLiteral("%1: %2").arg(kind).arg(line);
        }
    }
    EXPECT_TRUE(polish.isEmpty()) << joined(polish).toStdString();
    translator_->missing.removeDuplicates();
    EXPECT_TRUE(translator_->missing.isEmpty()) << "not in the library:\n" << joined(translator_->missing).toStdString();
}

// A mnemonic that was unique in Polish stays unique in English.
TEST_F(English, MnemonicsStayDistinct) {
    auto clashes = [this] {
        startMainWindow();
        QHash<QString, int> all = mnemonicClashes(form.get());
        {
            // The windows go before the session they use.
            OnDemandWindows made(*session, dir, prompts);
            // insert() merges by path; where two windows have the same path, the later count
            // replaces the earlier one.
            for (auto& w : made.windows) all.insert(mnemonicClashes(w.get()));
        }
        // The window must go before the next run: captions are fetched when it is made, and
        // startMainWindow() replaces the session first, which a window still open would be using.
        TearDown();
        return all;
    };
    // Without the translator the program shows its source texts, which are Polish, and this gives
    // the count to compare with.
    QCoreApplication::removeTranslator(translator_);
    const QHash<QString, int> polish = clashes();
    // Put back for the second count and for the tests that follow in the suite.
    QCoreApplication::installTranslator(translator_);
    const QHash<QString, int> english = clashes();
    QStringList worse;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        if (it.value() > polish.value(it.key())) worse << it.key();
    EXPECT_TRUE(worse.isEmpty()) << joined(worse).toStdString();
}

}  // namespace
}  // namespace varnika::ui
