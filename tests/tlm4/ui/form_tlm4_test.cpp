// TFormTLM4 against the module substitute: pages by family, an edit on every
// page, the changed-value colour, and a write of exactly the changed blocks.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <set>
#include <string>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_preview.h"
#include "devices/tlm4/tlm4_version.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "devices/tlm4/ui/tlm4_binding.h"
#include "events/ui/form_cid.h"
#include "support/test_env.h"
#include "tlm4/tlm4_fixture.h"

using namespace varnika;
using namespace varnika::test;
using namespace varnika::tlm4;
using varnika::ui::TFormTLM4;

namespace {

// The titles come in tab order and cover only the pages now in the tab widget, so one comparison
// checks both which pages a family gets and their order.
QStringList tabs(TFormTLM4& w) {
    auto* pages = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QStringList t;
    for (int i = 0; i < pages->count(); ++i) t << pages->tabText(i);
    return t;
}

// setText() would not emit textEdited, so the text goes in through del() and insert(). A handler
// can therefore see the emptied field first and the new text after it.
void typeInto(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    e->del();
    e->insert(text);  // emits textEdited, like typing
}

// The cell needs an item already, as item() returns null for a cell without one. Setting its text
// emits the table's change signal, which is how the edit reaches the window.
void setCell(QTableWidget* g, int row, int col, const QString& text) { g->item(row, col)->setText(text); }

// Compares the image with the reference byte by byte and maps each difference to its 16-byte
// block: byte 576 gives 36, and so does 583. Several changed bytes of one block count once.
std::set<int> changedBlocks(const PanelDataSet& d) {
    std::set<int> blocks;
    for (int i = 0; i < PanelDataSet::kModuleSize; ++i)
        if (d.moduleImage[static_cast<std::size_t>(i)] != d.moduleReference[static_cast<std::size_t>(i)]) blocks.insert(i / 16);
    return blocks;
}

}  // namespace

TEST_F(Tlm4Pty, TheWindowEditsEachPageAndWritesOnlyTheChangedBlocks) {
    sim::Tlm4Options o;
    o.version = "4.12";
    start(o);
    TFormTLM4 w(*module, false);
    w.show();
    // The window's first transfer has to end before data holds the module's memory; edits made
    // earlier could be overwritten by it.
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 60));
    EXPECT_EQ(tabs(w), (QStringList{"TLM-4", "Powiadamianie", "Sterowanie/Wejścia/Wyjścia", "GPRS/Monitorowanie"}));
    EXPECT_TRUE(changedBlocks(data).empty());  // showing the data changes nothing
    auto* smsc = w.findChild<QLineEdit*>(QStringLiteral("E_smsc"));
    ASSERT_TRUE(smsc);
    EXPECT_EQ(smsc->text(), readDigits(ConstBytes(data.moduleImage).subspan(576, 8)));
    EXPECT_FALSE(smsc->property("changed").toBool());

    typeInto(smsc, QStringLiteral("+48600111222"));  // page "TLM-4"
    EXPECT_EQ(changedBlocks(data), (std::set<int>{36}));
    EXPECT_TRUE(smsc->property("changed").toBool());
    EXPECT_EQ(smsc->palette().color(QPalette::Base), ui::kChangedColour);
    auto* tel = w.findChild<QTableWidget*>(QStringLiteral("SG_tel"));  // page "Powiadamianie"
    setCell(tel, 1, 0, QStringLiteral("601602603"));
    // Blocks add up over the edits, since the reference stays as it was read until a write: 36
    // from the SMS centre, 37 from the phone in row 1.
    EXPECT_EQ(changedBlocks(data), (std::set<int>{36, 37}));
    EXPECT_EQ(tel->item(1, 0)->background().color(), ui::kChangedColour);
    auto* events = w.findChild<QTableWidget*>(QStringLiteral("SG_zdarzenia"));
    setCell(events, 0, 2, QStringLiteral("x"));  // Tel.2 of input 1: no notification
    // Tel.2 has bits 2..3 of this byte. A byte of 0x0C, for instance, gives (0x0C >> 2) & 3 = 3,
    // the value for no notification.
    EXPECT_EQ((data.moduleImage[864] >> 2) & 3, 3);
    auto* cmd = w.findChild<QTableWidget*>(QStringLiteral("SG_polecenia"));  // page "Sterowanie..."
    setCell(cmd, 27, 1, QStringLiteral("RESET"));
    EXPECT_EQ(cmd->item(18, 1)->flags() & Qt::ItemIsEditable, Qt::NoItemFlags);  // row 19 has no SMS text
    auto* apn = w.findChild<QLineEdit*>(QStringLiteral("E_apn"));  // page "GPRS/Monitorowanie"
    typeInto(apn, QStringLiteral("internet"));

    const std::set<int> changed = changedBlocks(data);
    // Five edits give six blocks, 36, 37, 54, 88, 74 and 75, so one of the fields reaches over a
    // block border.
    EXPECT_EQ(changed, (std::set<int>{576 / 16, 592 / 16, 864 / 16, 1416 / 16, 1192 / 16, 1215 / 16}));
    // Taken before the write, so that the module's memory is later compared with what the window
    // held when the write started.
    const QByteArray expected = image(91 * 16);
    // The outcome of the read is still in the list; without clearing it the wait below would end
    // at once, before the write is done.
    ends.clear();
    ASSERT_TRUE(module->startWrite());
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }));
    EXPECT_EQ(ends.first(), Outcome::Done);
    const QList<int> written = sub->blocksWritten();
    EXPECT_EQ(std::set<int>(written.begin(), written.end()), changed);
    // The set above shows which blocks were sent, but hides repeats. The length of the list shows
    // that no block was sent twice.
    EXPECT_EQ(written.size(), static_cast<qsizetype>(changed.size()));
    EXPECT_EQ(sub->memory().left(91 * 16), expected);
    EXPECT_FALSE(smsc->property("changed").toBool());  // refreshed after the write
}

// What a control shows, as text.
QString shownBy(const ui::Tlm4Binding& b) {
    QWidget* w = b.widget.data();
    // A cell without an item reads as empty text, the same as an item with no text.
    if (auto* g = qobject_cast<QTableWidget*>(w)) return g->item(b.row, b.column) ? g->item(b.row, b.column)->text() : QString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("X") : QString();
    if (auto* n = qobject_cast<QSpinBox*>(w)) return QString::number(n->value());
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    // Without this failure a new kind of control would read as empty both before and after a
    // change, and the preview test would take it for a control that shows nothing.
    ADD_FAILURE() << "a control of an unknown kind: " << w->objectName().toStdString();
    return {};
}

// Every bit a control of the window binds, inside the blocks a write sends:
// flipped, it shows in the write preview, and by name (not as raw bytes) when
// the control shows the change. In every family.
TEST_F(Tlm4Pty, AChangeMadeByAnyControlShowsInTheWritePreview) {
    for (const QByteArray& version : {QByteArray("1.05"), QByteArray("1.12"), QByteArray("2.11"), QByteArray("4.08"),
                                      QByteArray("4.12")}) {
        SCOPED_TRACE(version.toStdString());
        sim::Tlm4Options o;
        o.version = version;
        start(o);
        TFormTLM4 w(*module, true);
        w.show();
        ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 60));
        // The last flag is the one the window was built with, so that the preview and the window
        // work from the same set-up.
        const PreviewSetUp setUp{module->dataVersion(), module->engine(), true};
        // The index counts from 0: a last block of 90 means 91 * 16 = 1456 bytes. Fields that end
        // past this are left out below, since the write does not send them.
        const int sent = (lastBlockIndex(module->dataVersion()) + 1) * 16;
        auto* pages = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        const auto onAPage = [pages](const QWidget* widget) {
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(widget)) return true;
            return false;
        };
        // Only table cells can be hidden here, by their row or column; for other controls the cast
        // gives null and the result is false.
        const auto hidden = [](const ui::Tlm4Binding& b) {
            auto* g = qobject_cast<QTableWidget*>(b.widget.data());
            return g && (g->isRowHidden(b.row) || g->isColumnHidden(b.column));
        };
        // Loads one control as the window's refresh does: nothing stored meanwhile.
        const auto load = [](const ui::Tlm4Binding& b) {
            // Spin boxes and table cells emit their change signals when set from code too.
            // Unblocked, a handler could store the shown value back into the image and undo the
            // flipped bit.
            const QSignalBlocker quiet(b.widget.data());
            b.load();
        };
        // A copy, not a reference: it is the base the preview compares with, and the image is put
        // back from it after each bit.
        const auto reference = data.moduleImage;
        int checked = 0;
        for (const auto& b : w.bindings().all()) {
            if (!b.bytes || !b.widget || !onAPage(b.widget) || hidden(b)) continue;  // pages of other families
            const auto [offset, size] = b.bytes();
            if (offset < 0 || size <= 0 || offset + size > sent) continue;
            const QString before = shownBy(b);
            // The first and the last byte of the field are tried. For a one-byte field they are
            // the same byte, so each binding adds 2 * 8 = 16 checks whatever its size.
            for (const int at : {offset, offset + size - 1}) {
                for (int bit = 0; bit < 8; ++bit) {
                    // XOR flips the one bit and leaves the others: with bit 3 the mask is 0x08, so
                    // 0x05 becomes 0x0D.
                    data.moduleImage[static_cast<std::size_t>(at)] ^= static_cast<std::uint8_t>(1 << bit);
                    const auto after = data.moduleImage;
                    load(b);
                    const bool shows = shownBy(b) != before;
                    const auto changes = previewWrite(ConstBytes(reference), ConstBytes(after), setUp);
                    const bool named = std::any_of(changes.begin(), changes.end(), [](const auto& c) { return !c.raw(); });
                    const std::string where = b.widget->objectName().toStdString() + " row " + std::to_string(b.row) +
                                              " column " + std::to_string(b.column) + " offset " + std::to_string(at) +
                                              " bit " + std::to_string(bit);
                    EXPECT_FALSE(changes.empty()) << where;
                    // Only a flip that alters the shown text must be named. One the control cannot
                    // show may appear as raw bytes, but by the check above it must still appear.
                    EXPECT_TRUE(!shows || named) << where;
                    // Image and control both go back before the next bit; otherwise flips would
                    // pile up and the text in before would no longer be the one to compare with.
                    data.moduleImage = reference;
                    load(b);
                    ++checked;
                }
            }
        }
        // Guards against filters that skip nearly everything, which would let the loop pass
        // unchecked. At 16 checks a binding, more than 100 takes at least seven bindings.
        EXPECT_GT(checked, 100);
        // One test body goes through several modules, so the fixture is taken down by hand before
        // the next start(). GoogleTest calls TearDown() once more at the end, so it has to bear a
        // repeated call. The outcomes are cleared too, or the next wait would end on an old one.
        TearDown();
        ends.clear();
    }
}

// A value the window shows is the value the preview names: the station port
// (two bytes) as typed.
TEST_F(Tlm4Pty, APortTypedInTheWindowIsThePortThePreviewShows) {
    sim::Tlm4Options o;
    o.version = "4.12";
    start(o);
    TFormTLM4 w(*module, false);
    w.show();
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 60));
    // Station 1's port at 1145..1146, held as 0.
    data.moduleImage[1145] = data.moduleImage[1146] = 0;
    // With the reference equal to the image, the port typed below is the only difference the
    // preview can find.
    data.moduleReference = data.moduleImage;
    // The bytes were set behind the window's back, so the controls have to be loaded again before
    // the box can show 0.
    w.refreshPage();
    auto* port = w.findChild<QSpinBox*>(QStringLiteral("SE_port1"));
    ASSERT_TRUE(port);
    EXPECT_EQ(port->value(), 0);
    port->setValue(5001);
    EXPECT_EQ(data.moduleImage[1145], 0x89);  // 5001 = 0x1389, low byte first
    EXPECT_EQ(data.moduleImage[1146], 0x13);
    const auto changes = previewWrite(ConstBytes(data.moduleReference), ConstBytes(data.moduleImage),
                                      {module->dataVersion(), module->engine(), false});
    // Two bytes differ, yet one change is expected: the preview has to report the port as one
    // field, not byte by byte.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].field.endsWith(QStringLiteral("Port:"))) << changes[0].field.toStdString();
    EXPECT_EQ(changes[0].before, QStringLiteral("0"));
    EXPECT_EQ(changes[0].after, QStringLiteral("5001"));
}

// Passwords, codes and keys are typed into masked fields.
TEST_F(Tlm4Pty, SecretsAreTypedMasked) {
    sim::Tlm4Options o;
    o.version = "4.12";
    // No transfer is awaited here, since the masking must hold from the moment the window is
    // built, before any data arrive.
    start(o);
    TFormTLM4 w(*module, true);
    for (const char* name : {"E_hasloDwnl", "E_hasloSerw", "E_pin", "E_gprsPass", "E_key1", "E_key2", "E_ltPin", "E_ltKod"}) {
        auto* e = w.findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(e->echoMode(), QLineEdit::Password) << name;
    }
}

TEST_F(Tlm4Pty, PagesAndVersionRulesFollowTheFamily) {
    const struct {
        QByteArray version;
        QStringList pages;
    } cases[] = {
        {"1.05", {"TLM LT-1"}},
        {"2.11", {"TLM LT-2", "Wejścia/Powiadamianie", "GPRS/Monitorowanie"}},
        {"4.08", {"TLM-4", "Powiadamianie", "Sterowanie/Wejścia/Wyjścia"}},
        {"4.11", {"TLM-4", "Powiadamianie", "Sterowanie/Wejścia/Wyjścia", "GPRS/Monitorowanie"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        sim::Tlm4Options o;
        o.version = c.version;
        start(o);
        TFormTLM4 w(*module, false);
        w.show();
        ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 60));
        EXPECT_EQ(tabs(w), c.pages);
        if (c.version.startsWith('4')) {
            auto* a5 = w.findChild<QCheckBox*>(QStringLiteral("CB_A5"));
            // Versions are compared as byte strings. That orders them rightly because the minor
            // number has two digits: "4.11" comes after "4.09", as '1' is greater than '0'.
            EXPECT_EQ(a5->text(), c.version >= "4.09" ? QStringLiteral("Generuj sygnał marszrutowania")
                                                      : QStringLiteral("TLM-4 przy KOMS-1"));
            // "Brak" stores 3 in bits 0..1 of byte B.
            auto* lcd = w.findChild<QComboBox*>(QStringLiteral("CB_lcd"));
            lcd->setCurrentIndex(0);
            // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user,
            // so the signal is sent by hand.
            emit lcd->activated(0);
            EXPECT_EQ(data.moduleImage[881] & 3, 3);
            auto* speed = w.findChild<QComboBox*>(QStringLiteral("RG_speed"));
            EXPECT_EQ(speed->count(), 3);
            const bool old = c.version < "4.09";
            auto* inputs = w.findChild<QTableWidget*>(QStringLiteral("SG_wejscia"));
            EXPECT_EQ(inputs->isRowHidden(3), old);   // "Aut. blokowane po alarmach" from minor 10
            // The two rows take turns: 4.08 hides row 3 and shows row 9, 4.11 does the reverse.
            EXPECT_EQ(inputs->isRowHidden(9), !old);  // "Blokuje po 1 naruszeniu" below
            auto* cmd = w.findChild<QTableWidget*>(QStringLiteral("SG_polecenia"));
            EXPECT_EQ(cmd->item(10, 0)->text(), old ? QStringLiteral("Przełącz bistabilnie wyjście 1") : QStringLiteral("Załącz wyjście1"));
            EXPECT_EQ(cmd->isRowHidden(24), c.version < "4.11");
        }
        TearDown();
        ends.clear();
    }
}

TEST(Tlm4Cid, ChooserListsGroupsAndAdaptsToTheEntry) {
    CidDefinitions defs;
    defs.load({"; remark", "1,130,A,i,Burglary", "3,130,A,i,Burglary restore", "6,130,A,i,Repeated", "1,301,F,x,AC loss",
               "1,402,W,s,Group open", "1,461,U,v,Wrong code", "bad line", "1,30,A,i,short"});
    // Nine lines go in and five entries stay. Dropped are the remark, the line that starts with 6,
    // the one without fields and the one whose code has only two digits.
    EXPECT_EQ(defs.entries().size(), 5u);
    EXPECT_EQ(defs.describe(1, 130), QStringLiteral("Burglary"));
    EXPECT_EQ(defs.describe(6, 130), QStringLiteral("???"));
    EXPECT_EQ(defs.describe(1, 999), QStringLiteral("???"));
    EXPECT_EQ(CidDefinitions().describe(1, 130), QStringLiteral("* brak definicji kodów CID *"));

    ui::TFormCID form(defs);
    form.setUp(QStringLiteral("Naruszenie wejścia 1"), {1, 130, 1, 15});
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Naruszenie wejścia 1 - kod CID"));
    // The four numbers are padded to fixed widths: 1, 130, 1 and 15 give "1 130 01 015".
    EXPECT_EQ(form.codeText(), QStringLiteral("1 130 01 015"));
    auto* groups = form.findChild<QListWidget*>(QStringLiteral("LB_grupy"));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("LB_kody"));
    EXPECT_EQ(groups->currentRow(), 1);  // "Alarmy"
    // Both 1-130 and 3-130 are listed, the event and its restore.
    EXPECT_EQ(list->count(), 2);
    groups->setCurrentRow(3);  // "Awarie"
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("1-301: AC loss")));
    groups->setCurrentRow(4);
    list->setCurrentRow(0);  // 402, partition only
    EXPECT_FALSE(form.findChild<QSpinBox*>(QStringLiteral("SE_numer"))->isEnabled());
    // The partition stays at 01, while the number drops from 015 to 000 because this code does not
    // use one.
    EXPECT_EQ(form.codeText(), QStringLiteral("1 402 01 000"));
    EXPECT_EQ(form.result().event, 130);  // unchanged until "OK"
    form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(form.result().event, 402);
}

TEST(Tlm4Cid, ShippedListsAreReadInTheirCodePages) {
    CidDefinitions pol;
    pol.loadForEdition(varnika::test::programDir(), QStringLiteral("PL"));
    // The Polish letter in the text comes out right only if the file is decoded with the proper
    // code page.
    EXPECT_EQ(pol.describe(1, 110), QStringLiteral("Alarm pożarowy"));
    CidDefinitions eng;
    eng.loadForEdition(varnika::test::programDir(), QStringLiteral("EN"));
    EXPECT_EQ(eng.describe(3, 301), QStringLiteral("AC loss - restore"));
    CidDefinitions none;
    // A missing directory is not an error: the list just stays empty.
    none.loadForEdition(QStringLiteral("/nonexistent"), QStringLiteral("PL"));
    EXPECT_TRUE(none.empty());
}

TEST_F(Tlm4Pty, TheDeveloperPanelSetsTheWindowUpForAnyVersion) {
    start({});
    TFormTLM4 w(*module, true);
    w.show();
    auto* ver = w.findChild<QLineEdit*>(QStringLiteral("E_ver"));
    ASSERT_TRUE(ver);
    EXPECT_EQ(ver->text(), QStringLiteral("1.08"));
    // Takes the path a user takes, text first and then the button, so the window sets itself up
    // again without another module being started.
    auto setVer = [&](const char* v) {
        ver->setText(QString::fromLatin1(v));
        w.findChild<QPushButton*>(QStringLiteral("B_setVer"))->click();
    };
    const struct {
        const char* version;
        int blocks;
        bool pinBox;     // "Karta SIM wymaga kodu PIN" up to LT 1.01
        bool routing;    // "Generuj sygnał marszrutowania" enabled from LT 1.05
        bool perPhone;   // repeat counts and flags from LT 1.09
    } cases[] = {{"1.01", 5, true, false, false}, {"1.05", 5, false, true, false}, {"1.09", 10, false, true, true},
                 {"2.10", 57, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        setVer(c.version);
        // The last block is an index, so one is added: 5 blocks are 80 bytes, 57 blocks are 912.
        EXPECT_EQ(module->lastBlock() + 1, c.blocks);
        EXPECT_EQ(tabs(w).first(), QString::fromLatin1(c.version).startsWith('2') ? "TLM LT-2" : "TLM LT-1");
        // isVisible() is true only if the parents are visible as well, so this relies on the
        // window being shown and on the control's page being the current one.
        EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("CB_pin_lt"))->isVisible(), c.pinBox);
        EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("CB_lt5"))->isEnabled(), c.routing);
        EXPECT_EQ(w.findChild<QSpinBox*>(QStringLiteral("SE_ltIlPow3"))->isVisible(), c.perPhone);
    }
    // A repeat count lands in its nibble: Tel.3 high, Tel.4 low of the second byte.
    data.moduleImage[111] = 0x00;
    w.refreshPage();
    EXPECT_EQ(w.findChild<QSpinBox*>(QStringLiteral("SE_ltIlPow3"))->value(), 1);  // 0 shows as 1
    w.findChild<QSpinBox*>(QStringLiteral("SE_ltIlPow4"))->setValue(7);
    // Tel.4 fills the low nibble and the high one stays 0, although the Tel.3 box shows 1: showing
    // a value does not store it.
    EXPECT_EQ(data.moduleImage[111], 0x07);
}

TEST_F(Tlm4Pty, ControlsOfAFieldTheFamilyLacksComeBackWithTheFamily) {
    start({});
    TFormTLM4 w(*module, true);
    w.show();
    auto* ver = w.findChild<QLineEdit*>(QStringLiteral("E_ver"));
    auto setVer = [&](const char* v) {
        ver->setText(QString::fromLatin1(v));
        w.findChild<QPushButton*>(QStringLiteral("B_setVer"))->click();
    };
    auto* fax = w.findChild<QCheckBox*>(QStringLiteral("CB_lt7"));      // LT option byte: no TLM-4 field
    auto* a7 = w.findChild<QCheckBox*>(QStringLiteral("CB_A7"));        // a TLM-4 option, enabled below "4.11"
    EXPECT_FALSE(fax->isEnabled());
    setVer("2.10");
    EXPECT_TRUE(fax->isEnabled());
    setVer("4.11");
    EXPECT_FALSE(fax->isEnabled());
    EXPECT_FALSE(a7->isEnabled());  // the version rule stands over the field's presence
    // Going from 4.11 down to 4.05 checks that disabling is not one-way: the control has to come
    // back once the rule no longer applies.
    setVer("4.05");
    EXPECT_TRUE(a7->isEnabled());
}

// A control that takes edits binds bytes inside the memory the module's version
// has, so that a write sends every edit; what lies past it is disabled.
TEST_F(Tlm4Pty, NoControlTakesEditsPastTheMemoryOfTheVersion) {
    start({});
    TFormTLM4 w(*module, true);
    w.show();
    auto* ver = w.findChild<QLineEdit*>(QStringLiteral("E_ver"));
    auto* pages = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // Tells whether a user could change the bound value now. Visibility is asked relative to the
    // page, so it does not depend on the window itself. A binding without a row counts as a plain
    // control, and a cell without an item counts as editable, since the table creates one on
    // editing.
    const auto takesEdits = [](const ui::Tlm4Binding& b, QWidget* page) {
        if (!b.widget->isVisibleTo(page) || !b.widget->isEnabled()) return false;
        auto* g = qobject_cast<QTableWidget*>(b.widget.data());
        if (!g || b.row < 0) return true;
        if (g->isRowHidden(b.row) || g->isColumnHidden(b.column)) return false;
        const QTableWidgetItem* it = g->item(b.row, b.column);
        return !it || (it->flags() & Qt::ItemIsEditable);
    };
    for (const char* v : {"1.00", "1.08", "1.09", "1.12", "2.10", "4.05", "4.11", "4.12"}) {
        SCOPED_TRACE(v);
        ver->setText(QString::fromLatin1(v));
        w.findChild<QPushButton*>(QStringLiteral("B_setVer"))->click();
        const int memory = (lastBlockIndex(module->dataVersion()) + 1) * 16;
        int editable = 0;
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            for (const auto& b : w.bindings().all()) {
                if (!b.bytes || !b.widget || !pages->widget(i)->isAncestorOf(b.widget)) continue;
                if (!takesEdits(b, pages->widget(i))) continue;
                const auto [offset, size] = b.bytes();
                // A negative offset marks a field the version lacks, so a control that still takes
                // edits must not have one.
                EXPECT_GE(offset, 0) << b.widget->objectName().toStdString() << " row " << b.row;
                // Equality is allowed, as a field may end on the last byte: with 80 bytes of
                // memory, 8 bytes at 72 end at 80.
                EXPECT_LE(offset + size, memory) << b.widget->objectName().toStdString() << " row " << b.row;
                ++editable;
            }
        }
        // Keeps the loop from passing just because every control was disabled or filtered out.
        EXPECT_GE(editable, 10);
    }
    // The autoreset period and the FLASH prefix exist from minor 12.
    for (const char* v : {"4.11", "4.12"}) {
        ver->setText(QString::fromLatin1(v));
        w.findChild<QPushButton*>(QStringLiteral("B_setVer"))->click();
        // One side has to be a std::string; two plain literals would be compared by address, not
        // by text.
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("SE_autoreset"))->isEnabled(), v == std::string("4.12")) << v;
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("E_flash"))->isEnabled(), v == std::string("4.12")) << v;
    }
}
