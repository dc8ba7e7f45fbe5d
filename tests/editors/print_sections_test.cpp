/*
 * Checks the printouts built from panel data, from the table container and the plain text layout
 * up to the sections of each panel family. The fixture holds one set of panel data: make() fills
 * it from the template of a panel kind, the test then writes raw bytes into the image or the
 * extension, and build() turns the current bytes into tables whose cells are compared by row and
 * column. A test builds again after changing a byte. make() has to run before build(), and may run
 * again to switch the same data to another kind.
 */
#include <gtest/gtest.h>

#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "editors/pager_settings.h"
#include "editors/print_sections.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "editors/zp5_layout.h"
#include "editors/zp6_layout.h"
#include "paneldata/data_file.h"
#include "paneldata/field_entries.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_data_set.h"
#include "support/test_env.h"

namespace varnika {
namespace {

using print::Section;

class PrintData : public ::testing::Test {
protected:
    // The folder, prompts and pending messages are handed over before the template is loaded. The
    // function returns void because ASSERT_TRUE does not compile in one that returns a value; the
    // streamed tag names the kind in a failure.
    void make(int tag) {
        data.setProgramFolder(test::programDir());
        data.setPrompts(&prompts);
        data.setPendingMessages(&pending);
        ctx.prompts = &prompts;
        ASSERT_TRUE(newFromTemplate(data, tag, "4071", ctx, false)) << tag;
    }
    print::Printout build(Section s) { return print::build(s, {.data = &data, .panelLabel = "ZP", .fileName = "Dom"}); }
    // Gives a reference, so tests can assign a whole byte or set single bits in it. delta counts
    // bytes from the start of the field. Bytes of the extension, such as LCD names, are not
    // reached this way and are written directly.
    std::uint8_t& at(const Dl_Dt& field, int delta = 0) { return data.image[static_cast<std::size_t>(field.a + delta)]; }

    // prompts and pending are declared before data and ctx, which receive their addresses in
    // make(). Members are destroyed in reverse order, so the pointers stay valid for as long as
    // data and ctx exist.
    ScriptedPrompts prompts;
    PendingMessages pending;
    PanelDataSet data;
    DataFileContext ctx;
};

TEST(PrintTable, GrowsOnSetAndReadsOutsideAsEmpty) {
    print::Table t;
    EXPECT_FALSE(t.visible);
    // Indexes count from zero, so setting cell (2, 3) gives 3 rows and 4 columns and also makes
    // the table visible. Cells never set and cells outside the table both read as empty, and a
    // negative row is ignored without growing anything.
    t.set(2, 3, "x");
    EXPECT_TRUE(t.visible);
    EXPECT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.columnCount(), 4);
    EXPECT_EQ(t.at(2, 3), "x");
    EXPECT_EQ(t.at(0, 0), "");
    EXPECT_EQ(t.at(5, 9), "");
    t.set(-1, 0, "ignored");
    EXPECT_EQ(t.rowCount(), 3);
}

// Each column is as wide as its longest cell plus one blank, and a rule spans the sum. In the
// ruled table that is 18 + 1 for "Format transmisji:" and 10 + 1 for "Contact ID", so 30. The open
// table gives 6 + 1 and 7 + 1, so 15.
TEST(PrintText, RuledAndOpenLayoutsAreExact) {
    print::Printout ruled;
    ruled.title = "ZP10V6 :  Monitorowanie";
    ruled.fileName = "Dom";
    ruled.notes = {"Uwaga"};
    ruled.tables[0].rows = {{"Strefa", "Stacja 1"}, {"Numer telefonu:", "123"}, {"Format transmisji:", "Contact ID"}};
    ruled.tables[0].visible = true;
    ruled.tables[1].rows = {{"never shown"}};  // not visible
    print::Printout open;
    // The open layout has no dashed lines between its rows; it keeps only the double rules after
    // the first row and at the end.
    open.open = true;
    open.title = "ZP :  Informacje";
    open.fileName = "Dom";
    open.tables[0].rows = {{"Nazwa:", "skryty", "Dom"}, {"Adres:", "", "Polna 1"}, {"Uwagi:", "", "brak"}};
    // The hidden middle column is left out of both the text and the width, so "skryty" must not
    // appear in the result.
    open.tables[0].hidden = {false, true, false};
    open.tables[0].visible = true;
    // The 45 seconds are there to show that the printed time stops at minutes.
    const QDateTime at(QDate(2026, 12, 15), QTime(14, 30, 45));
    // A form feed separates printouts and does not follow the last one. Notes come after the
    // tables, and blanks at the end of a line are dropped.
    const QStringList expected = {
        "System alarmowy: ZP10V6 :  Monitorowanie",
        "Dom",
        "Data wydruku: 15.12.2026 14:30",
        "",
        "Strefa             Stacja 1",
        QString(30, '='),
        "Numer telefonu:    123",
        QString(30, '-'),
        "Format transmisji: Contact ID",
        QString(30, '='),
        "Uwaga",
        "\f",
        "System alarmowy: ZP :  Informacje",
        "Dom",
        "Data wydruku: 15.12.2026 14:30",
        "",
        "Nazwa: Dom",
        QString(15, '='),
        "Adres: Polna 1",
        "Uwagi: brak",
        QString(15, '='),
    };
    EXPECT_EQ(print::textLines(QList<print::Printout>{ruled, open}, at), expected);
}

TEST(PrintSections, FamiliesListTheirSectionsInOrder) {
    using V = std::vector<Section>;
    EXPECT_EQ(print::sectionsOf(PanelFamily::Zp10), V({Section::Info, Section::Options, Section::Lcd,
                                                       Section::InputsOutputs, Section::Monitoring, Section::Notify}));
    EXPECT_EQ(print::sectionsOf(PanelFamily::Zp6), V({Section::Info, Section::Options, Section::InputsOutputs,
                                                      Section::Monitoring, Section::Notify}));
    EXPECT_EQ(print::sectionsOf(PanelFamily::Zp5), V({Section::Info, Section::Options, Section::Monitoring}));
    // A family without printable sections gives an empty list, not an error.
    EXPECT_TRUE(print::sectionsOf(PanelFamily::Tlm).empty());
    // The name of a section depends on the family, because the smaller panels put names, inputs
    // and outputs on the options page instead of giving them pages of their own.
    EXPECT_EQ(print::sectionName(Section::Options, PanelFamily::Zp10), "Opcje / Strefy");
    EXPECT_EQ(print::sectionName(Section::Options, PanelFamily::Zp6), "Opcje / Strefy / Nazwy");
    EXPECT_EQ(print::sectionName(Section::Options, PanelFamily::Zp5), "Opcje / Nazwy / Wejścia / Wyjścia");
    EXPECT_EQ(print::sectionName(Section::InputsOutputs, PanelFamily::Zp10), "Wejścia /Wyjścia");
    EXPECT_EQ(print::choiceText(Section::InputsOutputs), "Wejścia / Wyjścia");
    EXPECT_EQ(print::choiceText(Section::Notify), "Powiadamianie telefoniczne");
}

TEST_F(PrintData, InformationPutsCaptionsBesideNotes) {
    make(6);
    // Each line of the notes takes the next row of column 1 beside the fixed captions. Two lines
    // still give four rows, because the captions go down to "Uwagi:" in row 3.
    data.setNotes("Jan Nowak\nPolna 1");
    const print::Printout p = build(Section::Info);
    EXPECT_TRUE(p.open);
    EXPECT_EQ(p.caption, "Informacje");
    EXPECT_EQ(p.title, "ZP :  Informacje");
    EXPECT_EQ(p.fileName, "Dom");
    const print::Table& t = p.tables[0];
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.at(0, 0), "Nazwa:");
    EXPECT_EQ(t.at(0, 1), "Jan Nowak");
    EXPECT_EQ(t.at(1, 1), "Polna 1");
    EXPECT_EQ(t.at(3, 0), "Uwagi:");
    EXPECT_FALSE(p.tables[1].visible);
}

TEST_F(PrintData, Zp10OptionsFollowTheOptionBitsAndTheKind) {
    make(6);
    const int byte1 = zp10::optionByte(1).offset(data);
    // Bit 0x40 alone decides this cell, so the test sets it and then clears it and leaves the
    // other template bits as they were.
    data.image[static_cast<std::size_t>(byte1)] |= 0x40;  // "Monitorowanie" (CheckBox4)
    print::Printout p = build(Section::Options);
    const print::Table& a = p.tables[1];
    EXPECT_EQ(a.at(0, 3), "OPCJE DIALERA");
    EXPECT_EQ(a.at(2, 3), "Monitorowanie");
    EXPECT_EQ(a.at(2, 4), "Tak");
    data.image[static_cast<std::size_t>(byte1)] &= ~0x40;
    EXPECT_EQ(build(Section::Options).tables[1].at(2, 4), "Nie");

    // Zones: input 3 in zone B's members, blocked without exit and shown on LED keypads.
    const int zoneB = 2;
    at(fields::we_strefy0, 0) = 0x00;  // zone A without inputs 1..8
    // Each zone has two bytes of member bits here, so zone B starts at 2 * 2 - 2 = 2. The value
    // 0x04 is bit 2, which is input 3.
    at(fields::we_strefy0, 2 * zoneB - 2) = 0x04;
    at(fields::we_blks_s0, 42) = 0x04;
    at(fields::we_wysw_s0, 2) = 0x04;
    at(fields::opc_str0, 2) = 0x01;  // zone B, option row 0
    p = build(Section::Options);
    // Below the heading each zone takes four rows, so zone B begins at row 5. Inputs start in
    // column 2, which puts input 3 in column 4. The rows show membership, then "b" for the
    // blocking and "o" for the keypad display.
    const print::Table& z = p.tables[2];
    EXPECT_EQ(z.at(0, 0), "Strefa");
    EXPECT_EQ(z.at(5, 0), "    B ");
    EXPECT_EQ(z.at(5, 1), "Należące do strefy:");
    EXPECT_EQ(z.at(5, 4), " X");
    EXPECT_EQ(z.at(6, 4), "");
    EXPECT_EQ(z.at(7, 4), " b");
    EXPECT_EQ(z.at(8, 4), " o");
    EXPECT_EQ(z.at(1, 4), "");
    EXPECT_EQ(z.at(1, 19), "Blokada GOTO:");
    // The zone options stand to the right in the same table, with zone A in column 20 and zone B
    // in column 21. Only zone B's bit was set, so the cell in column 20 stays empty.
    EXPECT_EQ(z.at(0, 21), "B");
    EXPECT_EQ(z.at(1, 21), " X");
    EXPECT_EQ(z.at(1, 20), "");

    make(3);  // option bytes 4 and 5 do not exist before kinds 4 and 5
    p = build(Section::Options);
    EXPECT_EQ(p.tables[1].at(1, 0), "Blokada trybu serwisowego");
    // An option that the kind does not have prints " ---" instead of "Nie", so a missing option
    // cannot be mistaken for one that is switched off.
    EXPECT_EQ(p.tables[1].at(1, 1), " ---");
    EXPECT_EQ(p.tables[1].at(8, 1), " ---");  // CheckBox18
    // The length is enough to tell the cases apart: "Tak" and "Nie" have three characters, the
    // mark for a missing option has four.
    EXPECT_EQ(p.tables[1].at(3, 1).size(), 3);  // CheckBox12 exists from kind 3: "Tak" or "Nie"
}

TEST_F(PrintData, Zp10NotificationMessagesAndLcdNames) {
    make(6);
    // There is one byte for each telephone number. The upper bits choose the zones, from 0x80 for
    // A down to 0x10 for D, and the low digit is the message: 0x12 is zone D with message 2, and
    // 0x80 is zone A with message 0, the synthesiser.
    at(fields::str_kom, 0) = 0x80;  // zone A, synthesiser
    at(fields::str_kom, 1) = 0x12;  // zone D, pager message 2
    print::Printout p = build(Section::Notify);
    EXPECT_EQ(p.caption, "Powiadamianie");
    const print::Table& tel = p.tables[0];
    EXPECT_EQ(tel.rowCount(), 9);
    EXPECT_EQ(tel.at(0, 1), "A");
    EXPECT_EQ(tel.at(0, 6), "Komunikat");
    EXPECT_EQ(tel.at(2, 0), "2");
    EXPECT_EQ(tel.at(1, 1), " X");
    EXPECT_EQ(tel.at(1, 4), "");
    EXPECT_EQ(tel.at(2, 4), " X");
    EXPECT_EQ(tel.at(1, 6), "0: Syntezer");
    EXPECT_EQ(tel.at(2, 6), "2: pager kom.2");
    EXPECT_EQ(p.tables[1].at(1, 0), "Ilość kolejek:");

    // Names are cells of 16 bytes padded with blanks, so input 2 starts 16 bytes after input 1.
    // Without the padding, the rest of the template's name would stay behind the new one.
    const QByteArray name = QByteArray("KUCHNIA").leftJustified(16, ' ');
    std::copy(name.begin(), name.end(), data.extension.begin() + zp10::lcd::kInputNames + 16);  // input 2
    data.extension[zp10::lcd::kZoneState] = 0x01 | 0x20;  // "komunikat tekstowy", CB5
    data.extension[zp10::lcd::kClockMenu] = 0x20;         // serves zone 2
    p = build(Section::Lcd);
    // No page is passed to build(), and the title then names keypad 1.
    EXPECT_EQ(p.title, "ZP :  Manipulatory LCD (1)");
    const print::Table& o = p.tables[0];
    EXPECT_EQ(o.at(1, 0), "Strefa 1 (GOTO 1)");
    EXPECT_EQ(o.at(1, 1), "Nie");
    EXPECT_EQ(o.at(2, 1), "Tak");
    EXPECT_EQ(o.at(8, 0), "zalaczone");
    EXPECT_EQ(o.at(8, 1), "Tak");
    EXPECT_EQ(o.at(2, 3), "wyzszy ton");
    EXPECT_EQ(o.at(3, 3), "Komunikat stanu strefy");
    EXPECT_EQ(o.at(3, 4), "komunikat tekstowy");
    EXPECT_EQ(o.at(7, 3), "Podswietlenie LCD");
    EXPECT_EQ(p.tables[1].at(2, 0), "2");
    EXPECT_EQ(p.tables[1].at(2, 1).trimmed(), "KUCHNIA");
    EXPECT_EQ(p.tables[2].at(0, 1), "STREFA 1");
    EXPECT_EQ(p.tables[2].at(1, 0), "M");
}

TEST_F(PrintData, InputAndOutputGridsAreCopiedWithTheirHeadings) {
    make(6);
    const QByteArray name = QByteArray("KUCHNIA").leftJustified(16, ' ');
    std::copy(name.begin(), name.end(), data.extension.begin() + zp10::lcd::kInputNames);
    at(fields::we_strefy1, 0) = 0x02;  // input 2 in zone B
    at(fields::opcje_we, 0) = 0x80;    // input 1: "P"
    print::Printout p = build(Section::InputsOutputs);
    const print::Table& we = p.tables[0];
    // One heading row and 16 inputs. Zones start at column 1, so bit 0x02 of zone B's byte puts
    // its mark in row 2, column 2.
    ASSERT_EQ(we.rowCount(), 17);
    ASSERT_EQ(we.columnCount(), 19);
    EXPECT_EQ(we.at(0, 0), "Wejście");
    EXPECT_EQ(we.at(0, 11), "P");
    EXPECT_EQ(we.at(1, 0).trimmed(), "1: KUCHNIA");
    EXPECT_EQ(we.at(2, 2).trimmed(), "X");
    EXPECT_EQ(we.at(1, 2).trimmed(), "");
    EXPECT_EQ(we.at(1, 11).trimmed(), "X");
    EXPECT_EQ(we.at(2, 11).trimmed(), "");
    EXPECT_EQ(p.tables[1].at(0, 1), "Opcje");
    EXPECT_EQ(p.tables[1].at(8, 0), "RD");
    EXPECT_EQ(p.tables[1].at(8, 1), "Kod powrotu po skasowaniu alarmu (REATORE AFTER DISARM)");
    EXPECT_EQ(p.tables[2].rowCount(), 7);
    EXPECT_EQ(p.tables[2].at(0, 1), "Funkcja");
    EXPECT_EQ(p.tables[2].columnCount(), 7);  // without the trigger column

    make(100);
    // The low bits are the zones and the upper digit is the function: 0x23 is A (0x01) and B
    // (0x02) with function 2. The later 0x01 leaves only zone A and function 0, "Niewykorzystane".
    at(fields::fun_aux) = 0x23;  // "Zalacza czuwanie" in zones A and B
    p = build(Section::InputsOutputs);
    const print::Table& zp6 = p.tables[0];
    // The control input has no number of its own and follows the eight inputs as row 9. Columns
    // that do not apply to it are filled with dashes.
    ASSERT_EQ(zp6.rowCount(), 10);
    EXPECT_EQ(zp6.at(9, 0), "Wejście sterujące CTL");
    EXPECT_EQ(zp6.at(9, 1), " X");
    EXPECT_EQ(zp6.at(9, 2), " X");
    EXPECT_EQ(zp6.at(9, 3), " ---");
    EXPECT_EQ(zp6.at(9, 5), "Zalacza czuwanie");
    EXPECT_EQ(zp6.at(9, 14), " -");
    EXPECT_EQ(p.tables[1].at(2, 0), "G");
    at(fields::fun_aux) = 0x01;
    p = build(Section::InputsOutputs);
    EXPECT_EQ(p.tables[0].at(9, 1), " X");
    EXPECT_EQ(p.tables[0].at(9, 2), "");
    EXPECT_EQ(p.tables[0].at(9, 5), "Niewykorzystane");
}

TEST_F(PrintData, Zp5OptionsCarryTheInputsGridNamesAndOutputs) {
    make(88);
    const QByteArray name = QByteArray("DRZWI").leftJustified(16, ' ');
    // On this family the names are kept in the image and not in the extension, again in cells of
    // 16 bytes.
    std::copy(name.begin(), name.end(), data.image.begin() + fields::OpisWe0.a + 16);  // input 2
    at(fields::TypCzWe0, 4 + 1) = 30;  // input 2: "Czas na We."
    at(fields::TypOut2) = 3;
    at(fields::CzasOut2) = 5;
    const print::Printout p = build(Section::Options);
    EXPECT_EQ(p.caption, "Opcje / Nazwy / Wejścia / Wyjścia");
    EXPECT_EQ(p.tables[0].at(0, 0), "OPCJE MANIPULATORA");
    EXPECT_EQ(p.tables[0].at(2, 5).trimmed(), "DRZWI");
    const print::Table& we = p.tables[1];
    ASSERT_EQ(we.rowCount(), 6);
    EXPECT_EQ(we.at(0, 5), "Czas na We.");
    EXPECT_EQ(we.at(2, 0), "2");
    EXPECT_EQ(we.at(2, 4).trimmed(), "DRZWI");
    EXPECT_EQ(we.at(2, 5), "30 sek.");
    EXPECT_TRUE(we.at(2, 3).endsWith(" ms"));
    EXPECT_EQ(p.tables[2].at(9, 0), "ALM");
    EXPECT_EQ(p.tables[2].at(9, 1), "Wyzwala wyjście OUT1");
    const print::Table& out = p.tables[3];
    EXPECT_EQ(out.at(0, 2), "WYJSCIE PROGRAMOWALNE OUT2 ");
    // The expected text comes from the vocabulary, since the wording for function 3 also depends
    // on the panel's subversion.
    EXPECT_EQ(out.at(1, 3), vocab::zp5OutputFunction(3, data.zp5SubVersion, true));
    EXPECT_EQ(out.at(3, 2), "Czas dzialania:");
    // The stored 5 is not printed as it stands: the cell shows the converted time.
    EXPECT_EQ(out.at(3, 3), "20");
}

TEST_F(PrintData, Zp10MonitoringHasIdentifiersStationsAndBoxes) {
    make(6);
    // The low bits choose the stations (0x02 is "Tylko Stacja 2") and the upper bits are separate
    // check boxes. With only 0x20 set, the box for adding the input number reads "Tak" and the
    // other boxes checked here read "Nie".
    at(fields::opcje_mon) = 0x02 | 0x20;  // "Tylko Stacja 2", CB_Mb5
    const print::Printout p = build(Section::Monitoring);
    const print::Table& t = p.tables[0];
    EXPECT_EQ(t.at(0, 1), "Stacja 1");
    EXPECT_EQ(t.at(1, 0), "Numer telefonu:");
    EXPECT_EQ(t.at(4, 0), "Strefa");
    EXPECT_EQ(t.at(5, 0), "Linie");
    EXPECT_EQ(t.at(10, 0), "System");
    EXPECT_EQ(t.at(12, 0), "Stacje");
    EXPECT_EQ(t.at(12, 1), "Tylko Stacja 2");
    EXPECT_EQ(t.at(13, 0), "Sortowanie w/g ident. do Stacji 1");
    EXPECT_EQ(t.at(13, 1), "Nie");
    EXPECT_EQ(t.at(15, 0), "Dodaj nr użytk. do kodu strefy");
    EXPECT_EQ(t.at(15, 1), "Nie");
    EXPECT_EQ(t.at(13, 2), "Dodaj nr wejścia do kodu wejść");
    EXPECT_EQ(t.at(13, 3), "Tak");
    EXPECT_EQ(t.at(14, 2), "Pomiń zdarz. nie akcept. przez S1");
    EXPECT_EQ(t.at(14, 3), "Nie");
    EXPECT_EQ(t.rowCount(), 16);
}

TEST_F(PrintData, Zp5MonitoringReadsIdentifierAndFormats) {
    make(88);
    // The identifier is printed as the hexadecimal digits of its two bytes in order, so 0x12 and
    // 0xAB give "12AB".
    at(fields::IdCentr, 0) = 0x12;
    at(fields::IdCentr, 1) = 0xAB;
    at(fields::iFormatS2) = 3;
    const print::Printout p = build(Section::Monitoring);
    const print::Table& t = p.tables[0];
    EXPECT_EQ(t.at(1, 0), "Identyfikator centrali: ");
    EXPECT_EQ(t.at(1, 1), "12AB");
    EXPECT_EQ(t.at(2, 1).left(3), " 1:");
    EXPECT_EQ(t.at(3, 0), "Format transmisji:");
    EXPECT_EQ(t.at(3, 2), vocab::reportingFormat(3, data.kind()));
    EXPECT_TRUE(p.tables[1].visible);
}

TEST_F(PrintData, Zp6TelephoneModuleBoxIsDisabledOnTheOldKind) {
    make(98);
    print::Printout p = build(Section::Options);
    EXPECT_EQ(p.caption, "Opcje / Strefy / Nazwy");
    EXPECT_EQ(p.tables[1].at(5, 0), "Obsługa modułu ster. tel.");
    EXPECT_EQ(p.tables[1].at(5, 1), " ---");
    make(100);
    // On this family a zone has one byte of input bits, so zone B is byte 1 and not byte 2 as on
    // the larger panel.
    at(fields::we_strefy0, 1) = 0x00;
    at(fields::we_blkc_s0, 1) = 0x01;  // zone B automatically blocks input 1
    // The whole byte is replaced, so the neighbouring option in row 9 is certain to read "Nie"
    // whatever the template holds.
    data.image[static_cast<std::size_t>(zp6::optionByte(6).offset(data))] = 0x02;  // "Alarm na czas"
    const QByteArray name = QByteArray("GARAZ").leftJustified(16, ' ');
    // User names count from 0, so the cell 16 bytes in belongs to user 1. Input names count from
    // 1, and there the same distance means input 2.
    std::copy(name.begin(), name.end(), data.extension.begin() + zp10::lcd::kUserNames + 16);  // user 1
    p = build(Section::Options);
    EXPECT_NE(p.tables[1].at(5, 1), " ---");
    const print::Table& z = p.tables[2];
    // One heading and three rows for each of the two zones. Zone B's letter stands in its middle
    // row, together with the automatic blocking.
    EXPECT_EQ(z.rowCount(), 7);
    EXPECT_EQ(z.at(5, 0), "    B ");
    EXPECT_EQ(z.at(5, 1), "Automatycznie blokowane:");
    EXPECT_EQ(z.at(5, 2), " a");
    EXPECT_EQ(z.at(4, 2), "");
    const print::Table& c = p.tables[3];
    EXPECT_EQ(c.at(0, 0), "OPCJE STREF");
    EXPECT_EQ(c.at(4, 0), "Nie licz błędnych haseł");  // the invisible bit 3 is left out
    EXPECT_EQ(c.at(8, 0), "OPCJE MANIPULATORA");
    EXPECT_EQ(c.at(10, 0), "Alarm na czas");
    EXPECT_EQ(c.at(10, 1), "Tak");
    EXPECT_EQ(c.at(9, 1), "Nie");
    EXPECT_EQ(c.at(2, 9), "1");
    EXPECT_EQ(c.at(2, 10).trimmed(), "GARAZ");
    EXPECT_EQ(build(Section::Notify).tables[0].rowCount(), 5);  // four numbers
}

TEST_F(PrintData, Zp10OptionsCarryGlobalParametersDiallerAndClock) {
    make(6);
    // The time is stored as decimal digits in hexadecimal form: 0x45 prints as 45 seconds, not 69.
    at(fields::ee_gt_we) = 0x45;
    at(fields::licz_ll1, 1) = 3;
    // The top bit is the sign and the rest is the size: 0x85 is 0x80 plus 5, so -5. Read as a
    // signed byte it would be -123.
    at(fields::kor_RTC) = 0x85;  // -5
    at(fields::ee_swtch4) |= 0x20;  // pulse ratio 1/1,5
    // This number is a member of the panel data and not a byte of the image, yet it is printed
    // with the dialler options.
    data.telephoneNumber = "0221234567";
    print::Printout p = build(Section::Options);
    const print::Table& g = p.tables[0];
    EXPECT_EQ(g.at(0, 0), "PARAMETRY GLOBALNE");
    EXPECT_EQ(g.at(1, 0), "Czas na wejście");
    EXPECT_EQ(g.at(1, 1), "45 sek.");
    EXPECT_EQ(g.at(4, 1).right(4), "min.");
    EXPECT_EQ(g.at(1, 5), "L2");
    EXPECT_EQ(g.at(2, 5), "3");
    EXPECT_EQ(g.at(0, 9), "Zał.");
    EXPECT_EQ(g.at(4, 8), "4");
    const print::Table& a = p.tables[1];
    EXPECT_EQ(a.at(6, 3), "Wybieranie impulsowe");
    EXPECT_EQ(a.at(6, 4), "1/1,5");
    EXPECT_EQ(a.at(12, 3), "Ilość dzwonków:");
    EXPECT_EQ(a.at(14, 4), "0221234567");
    EXPECT_EQ(a.at(15, 3), "Nr telefonu do komputera:");
    EXPECT_EQ(a.at(7, 6), "Korekta zegara (sek./24h)");
    EXPECT_EQ(a.at(7, 7), "-5");
    make(3);  // no pulse ratio and no clock correction before kind 4
    p = build(Section::Options);
    EXPECT_EQ(p.tables[1].at(6, 4), " --- ");
    EXPECT_EQ(p.tables[1].at(7, 7), " --- ");
}

// One-character codes get "+" when the panel adds the input or user number.
TEST_F(PrintData, MonitoringCodeTablesMarkOneCharacterCodes) {
    struct Case {
        int tag;
        int inputColumn;  // of input 1 in the input codes table
        int zoneRows;     // rows of the zone codes table
        const Dl_Dt* zoneCodes;
    };
    for (const Case& c : {Case{6, 3, 19, &fields::_zd_str0}, Case{100, 1, 12, &fields::_arm_s0}}) {
        SCOPED_TRACE(c.tag);
        make(c.tag);
        // Cleared first, so that no "+" can come from bits the template has set.
        at(fields::opcje_mon) = 0;
        // Each half of the byte is one character of the code, and a zero in the lower half means
        // that there is none: 0x50 prints "5", while 0x21 has two characters.
        at(fields::_alarm_lin, 0) = 0x50;  // input 1 alarm: one digit
        at(fields::_alarm_lin, 1) = 0x21;  // input 2 alarm: two digits
        at(*c.zoneCodes, 0) = 0x30;        // zone A's first code: one digit
        print::Printout p = build(Section::Monitoring);
        EXPECT_EQ(p.tables[1].at(0, 0), "Kody  - wejścia");
        EXPECT_EQ(p.tables[1].at(1, c.inputColumn).trimmed(), "5");
        EXPECT_EQ(p.tables[2].at(0, 0), "Kody - strefy");
        EXPECT_EQ(p.tables[2].rowCount(), c.zoneRows);
        EXPECT_TRUE(p.tables[3].visible);
        // Both number options are switched on: 0x20 for the input codes and 0x10 for the zone
        // codes.
        at(fields::opcje_mon) = 0x30;
        p = build(Section::Monitoring);
        EXPECT_EQ(p.tables[1].at(1, c.inputColumn), "5+");
        // Input 2 already uses both characters, so its code stays two long; with a mark it would
        // have three.
        EXPECT_EQ(p.tables[1].at(1, c.inputColumn + 1).trimmed().size(), 2);
        EXPECT_EQ(p.tables[2].at(1, 1), "3+");
    }
}

TEST_F(PrintData, Zp6MonitoringStationsCodesAndTestTransmission) {
    make(100);
    at(fields::opcje_mon) = 0x01 | 0x80;  // "Tylko Stacja 1", CB_Mb7
    const print::Printout p = build(Section::Monitoring);
    const print::Table& t = p.tables[0];
    EXPECT_EQ(t.at(0, 2), "Stacja 2");
    EXPECT_EQ(t.at(2, 0), "Format transmisji:");
    EXPECT_EQ(t.at(3, 0), "Identyfikator");
    EXPECT_EQ(t.at(5, 1), "Tylko Stacja 1");
    EXPECT_EQ(t.at(6, 0), "Dodaj nr użytk. do kodu strefy");
    EXPECT_EQ(t.at(6, 3), "Tak");  // CB_Mb7 in row 6 of columns 2/3
    EXPECT_EQ(t.at(7, 2), "Zawieszanie monitorowania");
    const print::Table& c = p.tables[3];
    EXPECT_EQ(c.at(0, 0), "Kody - system");
    EXPECT_EQ(c.at(0, 5), "Zdarzenie");
    // The test transmission block comes after the station and system events, so its rows are
    // counted from that constant and move with it.
    const int test = zp6::kStationSystemEvents + 3;
    EXPECT_EQ(c.at(test - 1, 0), "Transmisje testowe");
    EXPECT_EQ(c.at(test, 1), "co:");
    EXPECT_TRUE(c.at(test + 1, 2).endsWith("min."));
}

TEST_F(PrintData, Zp5MonitoringCodesBesideSystemCodes) {
    make(88);
    const print::Printout p = build(Section::Monitoring);
    EXPECT_EQ(p.tables[2].at(0, 1), "Alarm");
    EXPECT_EQ(p.tables[2].rowCount(), zp5::kInputs + 1);
    const print::Table& c = p.tables[3];
    EXPECT_EQ(c.at(1, 0), "U1");
    EXPECT_EQ(c.at(0, 4), "Zdarzenie");
    EXPECT_EQ(c.at(1, 4), "Awaria zasilania AC");
    // Column 6 holds the code sent when an event ends. Rows 8 and 14 have none and show dashes
    // instead of an empty code.
    EXPECT_EQ(c.at(8, 6), " ---");
    EXPECT_EQ(c.at(14, 6), " ---");
    EXPECT_NE(c.at(15, 6), " ---");  // keypad sabotage has its restore
}

TEST_F(PrintData, NotificationPrintsPagerMessagesAndType) {
    for (int tag : {6, 100}) {
        SCOPED_TRACE(tag);
        make(tag);
        const print::Printout p = build(Section::Notify);
        // The expected type and parameters are read from the same panel data, so the test holds
        // whatever pager the template sets.
        const pager::Selection pager = pager::selectionFor(data);
        EXPECT_EQ(p.tables[2].at(1, 0), "pager kom. 1");
        // Row 0 is the heading and message 1 is in row 1, so there are four pager messages for
        // kind 6 and two for kind 100.
        EXPECT_EQ(p.tables[2].rowCount(), tag == 6 ? 5 : 3);
        EXPECT_EQ(p.tables[3].at(0, 0), "Typ pagera:");
        EXPECT_EQ(p.tables[3].at(0, 1), pager.name.trimmed());
        EXPECT_EQ(p.tables[3].at(1, 1), pager.parameters);
    }
}

}  // namespace
}  // namespace varnika
