#include "editors/zp6_layout.h"

#include <QObject>

#include <algorithm>

#include "base/text_format.h"
#include "editors/vocabularies.h"
#include "editors/vocabulary_values.h"
#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::zp6 {

using namespace fields;

FieldSlot optionByte(int n) {
    // The order is the numbering that the tens digit of a box tag relies on, so entries must not
    // be moved. A number outside 1..7 is clamped to the nearest end instead of reading past the
    // array: 0 gives ee_swtch1 and 9 gives OpcjeSystem5_.
    const Dl_Dt* bytes[] = {&ee_swtch1, &ee_swtch2, &ee_swtch3, &ee_swtch4, &opc_man, &sygn_man, &OpcjeSystem5_};
    return FieldSlot::field(*bytes[std::clamp(n, 1, 7) - 1]);
}

ControlRow optionBox(const char* name, int tag, const char* caption, KindRange kinds) {
    // Tag 27 splits into byte 2 (ee_swtch2) and bit 7. The units digit must stay within 0..7 to
    // name a bit of that byte.
    return {.name = QString::fromLatin1(name),
            .place = optionByte(tag / 10),
            .codec = codec::bits(tag % 10),
            .kinds = kinds,
            .caption = caption};
}

const std::vector<ControlRow>& optionBoxes() {
    // Built once and shared by reference. QT_TRANSLATE_NOOP only marks a caption for the
    // translation files, so the rows hold the source text, whatever language is active at the
    // first call. Tags 26 and 45 are left out because optionControls shows those bits as RG_TP and
    // RG_PRatio; bits 21 and 31 belong to out56Item.
    static const std::vector<ControlRow> kRows = {
        optionBox("CheckBox3", 17, QT_TRANSLATE_NOOP("QObject", "Powiadamianie słowne")),
        optionBox("CheckBox4", 16, QT_TRANSLATE_NOOP("QObject", "Monitorowanie")),
        optionBox("CheckBox5", 15, QT_TRANSLATE_NOOP("QObject", "Odpowiadanie na tel.")),
        optionBox("CheckBox6", 27, QT_TRANSLATE_NOOP("QObject", "Downloading z zewnątrz")),
        optionBox("CheckBox7", 25, QT_TRANSLATE_NOOP("QObject", "Podwójny komunikat")),
        optionBox("CheckBox8", 24, QT_TRANSLATE_NOOP("QObject", "Ground Start")),
        optionBox("CheckBox9", 23, QT_TRANSLATE_NOOP("QObject", "Bez testu sygnału centrali tel.")),
        optionBox("CheckBox10", 22, QT_TRANSLATE_NOOP("QObject", "Bez testu odebrania telefonu")),
        optionBox("CheckBox11", 20, QT_TRANSLATE_NOOP("QObject", "Podwójne wywołanie")),
        optionBox("CB_4_4", 44, QT_TRANSLATE_NOOP("QObject", "Obsługa modułu ster. tel."), kNewKinds),
        optionBox("CheckBox1", 47, QT_TRANSLATE_NOOP("QObject", "Blokada trybu serwisowego")),
        optionBox("CheckBox31", 46, QT_TRANSLATE_NOOP("QObject", "Blokada downloadingu")),
        optionBox("CheckBox13", 36, QT_TRANSLATE_NOOP("QObject", "Downloading niedostępny w czuwaniu")),
        optionBox("CheckBox12", 35, QT_TRANSLATE_NOOP("QObject", "Alarm po czasie na wyjście, jeśli nar. wejścia")),
        optionBox("CheckBox32", 77, QT_TRANSLATE_NOOP("QObject", "Nie załączaj czuwania przy awarii akumulatora")),
        optionBox("CheckBox33", 76, QT_TRANSLATE_NOOP("QObject", "Automatyczne kasowanie liczników Auto-Reset")),
        optionBox("CheckBox30", 14, QT_TRANSLATE_NOOP("QObject", "Zawieszanie monitorowania")),
        optionBox("CheckBox34", 13, QT_TRANSLATE_NOOP("QObject", "Ogranicz zapis. zdarz. \"Tr.Testowa\"")),
    };
    return kRows;
}

int out56Item(std::uint8_t swtch2, std::uint8_t swtch3) {
    // Bit 1 of swtch2 turns the transmission on and bit 1 of swtch3 picks the format, which counts
    // only while it is on. With swtch2 = 0x02, swtch3 = 0x00 gives item 1 and 0x02 gives item 2.
    if (!(swtch2 & 0x02)) return 0;
    return (swtch3 & 0x02) ? 2 : 1;
}

void setOut56Item(int item, std::uint8_t& swtch2, std::uint8_t& swtch3) {
    // Only bit 1 is changed, since the other bits of both bytes belong to option boxes and to
    // RG_TP.
    swtch2 = static_cast<std::uint8_t>(item == 0 ? (swtch2 & ~0x02) : (swtch2 | 0x02));
    // Item 0 leaves the format bit as it was; out56Item ignores that bit while bit 1 of swtch2 is
    // clear, so the result still reads back as 0.
    if (item == 0) return;
    swtch3 = static_cast<std::uint8_t>(item == 2 ? (swtch3 | 0x02) : (swtch3 & ~0x02));
}

QStringList out56Items() { return {QObject::tr("Nie"), QObject::tr("Format PC16OUT"), QObject::tr("Format UA")}; }

std::vector<ControlRow> out56Rows() {
    return zp10::twoPlaceChoice(QStringLiteral("RG_56"), QT_TRANSLATE_NOOP("QObject", "Transmisja na OUT5/6"),
                                optionByte(2), optionByte(3), out56Item, out56Items());
}

ControlRow ctlFunction(const QString& name) {
    // Shares the byte fun_aux with ctlRange. The mask limits this row to its own bits, so that a
    // change of the range does not count as a change of the function.
    return control(name, FieldSlot::field(fun_aux).masked(0x70), codec::bits(4, 4));
}

ControlRow ctlRange(const QString& name) {
    // Two bits give items 0..3, one for each text of ctlRangeNames; a fifth text would have no
    // value to store.
    return control(name, FieldSlot::field(fun_aux).masked(0x03), codec::bits(0, 2));
}

QStringList ctlFunctionNames() {
    QStringList out;
    // The position of a text is its item number, 0 to 7, so a new text may not be inserted in the
    // middle. The texts are translated here, at each call, and not when the list is marked.
    for (const char* t : {QT_TRANSLATE_NOOP("QObject", "Niewykorzystane"), QT_TRANSLATE_NOOP("QObject", "Wylacza czuwanie"), QT_TRANSLATE_NOOP("QObject", "Zalacza czuwanie"), QT_TRANSLATE_NOOP("QObject", "Alarm POZAR"), QT_TRANSLATE_NOOP("QObject", "Alarm NAPAD"),
                          QT_TRANSLATE_NOOP("QObject", "Alarm MED."), QT_TRANSLATE_NOOP("QObject", "Zal./wyl. czuwanie"), QT_TRANSLATE_NOOP("QObject", "Kasuje alarm")})
        out << QObject::tr(t);
    return out;
}

QStringList ctlRangeNames() {
    QStringList out;
    for (const char* t : {QT_TRANSLATE_NOOP("QObject", "Niewykorzystane"), QT_TRANSLATE_NOOP("QObject", "Strefa A"), QT_TRANSLATE_NOOP("QObject", "Strefa B"), QT_TRANSLATE_NOOP("QObject", "Strafa A i B")}) out << QObject::tr(t);
    return out;
}

// Gives entry n of the table; outputTime uses it to reach the options of the output whose time it
// is showing.
FieldSlot output(const Dl_Dt& field, int n) { return FieldSlot::field(field, n); }

codec::Codec outputTime() {
    return codec::Codec(
        [](codec::Bytes b, const codec::Context& ctx) {
            // The unit is not in the time byte but in bit 5 of the same output's options, so the
            // element number of the context must be that of the output. Without panel data the
            // options are empty and the unit falls back to seconds.
            const auto opt = ctx.data ? output(opcje_wy1, ctx.element).bytes(*ctx.data) : codec::Bytes{};
            const bool minutes = !opt.empty() && (opt[0] & 0x20);
            return enc::bcdText(b[0]) + QLatin1Char(' ') + (minutes ? QObject::tr("min.") : QObject::tr("sek."));
        },
        [](const QString& t, codec::MutableBytes b, const codec::Context&) {
            // Only the text before the first space is used, so the displayed "15 min." can be
            // typed back unchanged. The unit is dropped; it changes only through the "min." option
            // in column 5 of the output grid.
            const QString token = t.trimmed().section(QLatin1Char(' '), 0, 0);
            // The digits are read as hexadecimal, which yields BCD directly: "15" becomes 0x15,
            // that is 21. The cap 153 is 0x99, the largest two-digit BCD value, and also keeps a
            // longer entry from being cut down to its low byte.
            b[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(HexValue(token), 153));
        });
}

codec::Values outputFunctions() {
    // The upper limit and the length of the offered list are the same constant, so every value the
    // range accepts can also be picked from the list.
    return {.high = vocab::kOutputFunctionMax,
            .outside = codec::Values::Outside::Zero,
            .names = [](int v, const codec::Context&) { return vocab::outputFunction(v, true, true); },
            .list = vocab::kOutputFunctionMax};
}

codec::Values timerFunctions(int timer) { return codec::lists::timerFunctions(timer, vocab::TimerFamily::Zp6); }

// The result is the highest format number, not a count, so kinds from 100 have 16 formats and the
// others 13.
int lastFormat(int kind) { return kNewKinds.contains(kind) ? 15 : 12; }

codec::Codec eventCode() {
    // The display is chosen each time a code is shown, so a changed format takes effect without
    // rebuilding the rows. One station with Contact ID is enough to switch the codes of both, and
    // without panel data the pulse form is used.
    return codec::eventCode(true, [](const codec::Context& ctx) {
        if (ctx.data) {
            for (const Dl_Dt* f : {&format_s1, &format_s2}) {
                const auto b = FieldSlot::field(*f).bytes(*ctx.data);
                if (!b.empty() && vocab::isContactIdFormat(b[0])) return enc::CodeDisplay::ContactId;
            }
        }
        return enc::CodeDisplay::Pulse;
    });
}

codec::Codec stationId() {
    // Each "0" is removed, not only leading ones, so digits 1203 are shown as 123. The removal
    // applies to display only; typed text goes to the encoder as it is.
    return codec::Codec([](codec::Bytes b, const codec::Context&) { return enc::swappedText(b).remove(QLatin1Char('0')); },
                        [](const QString& t, codec::MutableBytes b, const codec::Context&) { enc::swappedFromText(t, b); });
}

const std::vector<Dl_Dt*>& systemEventFields() {
    // Position decides everything here: it is the grid row, and the first 24 entries, up to
    // _alrm_fik, go to `SG_Sys1` while the last four go to `SG_sys2`. Moving an entry would also
    // pair it with another event's station enable.
    static const std::vector<Dl_Dt*> kFields = {
        &_ac_trbl,  &_ac_rest,   &_batt_trbl, &_batt_rest,   &_ovl_out1,  &_ovl_o1res, &_ovl_out2,
        &_ovl_o2res, &_ovl_aux,  &_ovl_axres, &_progs_on,    &_progs_off, &_dwnl_start, &_dwnl_end,
        &_bzp_trbl, &_bzp_res,   &_tlm_trbl,  &_ovr_stm,     &_rtc_err,   &_ram_err,   &_restart,
        &_test_tlm, &_rtc_prog,  &_alrm_fik,  &_alrm_pan,    &_alrm_auxk, &_alrm_tmpm, &_alrm_3h};
    return kFields;
}

std::vector<ControlRow> inputGridRows() {
    using namespace fields;
    const QString grid = QStringLiteral("SG_we");
    auto column = [&grid](int c, const Dl_Dt& field, codec::Codec value) {
        return cellColumn(grid, 0, c, kInputs, FieldSlot::field(field), std::move(value));
    };
    return {
        bitColumn(grid, 0, 1, kInputs, FieldSlot::field(we_strefy0)),
        bitColumn(grid, 0, 2, kInputs, FieldSlot::field(we_strefy1)),
        column(3, czulosc_we, codec::sensitivity()),
        column(4, typ_czujnik, codec::decimal())
            .with(codec::lists::inputLineTypes()),
        column(5, typ_wejscia, codec::bcd())
            .with(codec::lists::inputReactions()),
        column(6, czas_na_we, codec::bcd()),
        {.name = grid,
         .place = FieldSlot::field(opcje_we),
         .codec = codec::bitSet(codec::BitOrder::Bit7First),
         .cells = {.column = 7, .rows = kInputs, .columns = 8, .rowStride = 1, .columnBits = 1}},
    };
}

QStringList inputGridHeadings() {
    // Fifteen headings for columns 0..14; the last eight follow the bit order of opcje_we, from
    // bit 7 down to bit 0.
    return {QObject::tr("Wejście"), QStringLiteral("A"), QStringLiteral("B"), QObject::tr("Czułość"),
            QObject::tr("Typ linii"), QObject::tr("Typ Reakcji"), QObject::tr("Opóźnienie"), QStringLiteral("P"),
            QStringLiteral("G"), QStringLiteral("A1"), QStringLiteral("A3"), QStringLiteral("AD"),
            QStringLiteral("PU"), QStringLiteral("RB"), QStringLiteral("RD")};
}

std::vector<ControlRow> zoneGridRows() {
    using namespace fields;
    std::vector<ControlRow> rows;
    // The zone is the element number counted from the first zone's field, so the bytes of both
    // zones must lie next to each other. Zone B (z = 1) with k = 2 lands in grid row 5 and reads
    // element 1 of we_blks_s0.
    const Dl_Dt* rowFields[] = {&we_strefy0, &we_blkc_s0, &we_blks_s0};
    for (int z = 0; z < 2; ++z)
        for (int k = 0; k < 3; ++k)
            rows.push_back(bitRow(QStringLiteral("SG_Str"), 3 * z + k, 1, kInputs, FieldSlot::field(*rowFields[k], z)));
    return rows;
}

QStringList zoneRowCaptions() {
    // Same order as rowFields in zoneGridRows; the three texts serve each zone in turn.
    return {QObject::tr("Należące do strefy:"), QObject::tr("Automatycznie blokowane:"),
            QObject::tr("Blok. przy braku wyjścia:")};
}

std::vector<ControlRow> zoneOptionBoxes() {
    static const char* const kCaptions[2][8] = {
        {QT_TRANSLATE_NOOP("QObject", "Bez szybkiego uzbr. strefy A"), QT_TRANSLATE_NOOP("QObject", "Bez szybkiego uzbr. strefy B"),
         QT_TRANSLATE_NOOP("QObject", "Bez szybkiego uzbr. całości"), nullptr, QT_TRANSLATE_NOOP("QObject", "Nie licz błędnych haseł"),
         QT_TRANSLATE_NOOP("QObject", "Zablok. alarm NAPAD"), QT_TRANSLATE_NOOP("QObject", "Zablok. alarm MEDYCZNY"),
         QT_TRANSLATE_NOOP("QObject", "Zablok. alarm POŻAR")},
        {QT_TRANSLATE_NOOP("QObject", "Alarm do skasowania"), QT_TRANSLATE_NOOP("QObject", "Alarm na czas"),
         QT_TRANSLATE_NOOP("QObject", "Sygn. wejść cicha/głośna"), QT_TRANSLATE_NOOP("QObject", "Sygn. GONGU"),
         QT_TRANSLATE_NOOP("QObject", "Sygn. AWARII"), QT_TRANSLATE_NOOP("QObject", "Sygn. WYJŚCIA"),
         QT_TRANSLATE_NOOP("QObject", "Sygn. WEJŚCIA"), QT_TRANSLATE_NOOP("QObject", "Potwierdzanie klawiszy")}};
    std::vector<ControlRow> rows;
    for (int byte : {5, 6})
        for (int bit = 0; bit < 8; ++bit)
            rows.push_back(control(QStringLiteral("CB_%1_%2").arg(byte).arg(bit), optionByte(byte), codec::bits(bit))
                               .captioned(kCaptions[byte - 5][bit]));
    return rows;
}

namespace {
QStringList boxCaptions(int byte) {
    QStringList out;
    const std::vector<ControlRow> boxes = zoneOptionBoxes();
    for (int bit = 0; bit < 8; ++bit) {
        const char* caption = boxes[static_cast<std::size_t>(8 * (byte - 5) + bit)].caption;
        out << (caption ? QObject::tr(caption) : QString());
    }
    return out;
}
}  // namespace

QStringList zoneOptionCaptions() { return boxCaptions(5); }
QStringList keypadOptionCaptions() { return boxCaptions(6); }

std::vector<GridTable> nameGrids() {
    namespace page = zp10::lcd;  // the ZP6 keeps its names in page 0 at the keypad page's offsets
    struct Table {
        const char* grid;
        const char* caption;
        int count;
        int offset;
    };
    const Table tables[] = {{"SGwe", QT_TRANSLATE_NOOP("QObject", "Wejścia"), kInputs, page::kInputNames},
                            {"SGstr", QT_TRANSLATE_NOOP("QObject", "Strefy"), 2, page::kZoneNames},
                            {"SGwy", QT_TRANSLATE_NOOP("QObject", "Wyjścia"), kOutputs, page::kOutputNames},
                            {"SGusr", QT_TRANSLATE_NOOP("QObject", "Użytkownicy"), 13, page::kUserNames}};
    std::vector<GridTable> grids;
    for (const Table& t : tables) {
        QStringList rows;
        if (t.count == 13) rows << QStringLiteral("M");
        if (t.count == 2) rows << QStringLiteral("A") << QStringLiteral("B");
        else
            for (int n = 1; rows.size() < t.count; ++n) rows << QString::number(n);
        const QString name = QString::fromLatin1(t.grid);
        grids.push_back({.name = name, .headings = {QString(), QObject::tr(t.caption)}, .captions = rows,
                         .rows = {cellColumn(name, 0, 1, t.count, FieldSlot::lcd([] { return 0; }, t.offset, enc::kNameSize),
                                             codec::name(), enc::kNameSize)}});
    }
    return grids;
}

std::vector<ControlRow> telephoneGridRows() {
    using namespace fields;
    // Columns 0, 1 and 3 share one str_kom byte a number: zone flags in bits 7 and 6, message in
    // bits 3..0. Each telephone number takes 8 bytes, so the number in row 2 starts 16 bytes into
    // nr_tel0. The message accepts values up to 15, although the list offers only the first two.
    return {
        {.name = QStringLiteral("SG_tel"),
         .place = FieldSlot::field(str_kom),
         .codec = codec::bitSet(codec::BitOrder::Bit7First),
         .cells = {.rows = kNumbers, .columns = 2, .rowStride = 1, .columnBits = 1}},
        cellColumn(QStringLiteral("SG_tel"), 0, 2, kNumbers, FieldSlot::field(nr_tel0, 0, 8), codec::phone(), 8),
        cellColumn(QStringLiteral("SG_tel"), 0, 3, kNumbers, FieldSlot::field(str_kom), codec::bits(0, 4))
            .with({.high = 15,
                   .names = [](int v, const codec::Context&) { return notifyMessageText(v); },
                   .list = kPagerMessages}),
    };
}

std::vector<ControlRow> outputGridRows() {
    using namespace fields;
    const QString grid = QStringLiteral("SG_wy");
    // The four option columns run from bit 7 in column 3 to bit 4 in column 6. Column 5 is
    // therefore bit 5, the bit outputTime reads for the unit.
    return {
        cellColumn(grid, 0, 1, kOutputs, FieldSlot::field(typ_wy1), codec::bcd()).with(outputFunctions()),
        cellColumn(grid, 0, 2, kOutputs, FieldSlot::field(czas_wy1), outputTime()),
        {.name = grid,
         .place = FieldSlot::field(opcje_wy1),
         .codec = codec::bitSet(codec::BitOrder::Bit7First),
         .cells = {.column = 3, .rows = kOutputs, .columns = 4, .rowStride = 1, .columnBits = 1}},
    };
}

QStringList outputGridHeadings() {
    return {QObject::tr("Wyjście"), QObject::tr("Funkcja"), QObject::tr("Czas"), QObject::tr("Pol."),
            QObject::tr("Zatrz."), QObject::tr("min."), QObject::tr("Pulsujące"), QObject::tr("Wyzwalanie")};
}

QString triggerText(const PanelDataSet& data, int n) {
    const auto list = output(lista_lwy1, n).bytes(data);
    const auto opt = output(opcje_wy1, n).bytes(data);
    if (list.empty() || opt.empty()) return {};
    return zp10::triggerText(list[0], opt[0], 2);
}

std::vector<ControlRow> outputTriggerRows() {
    // The row on one table reads the other table's byte from the data set.
    auto row = [](const Dl_Dt& mine, const Dl_Dt& other, bool listFirst) {
        const codec::Codec text(
            [&other, listFirst](codec::Bytes b, const codec::Context& ctx) {
                const auto o = ctx.data ? output(other, ctx.element).bytes(*ctx.data) : codec::Bytes{};
                const std::uint8_t theirs = o.empty() ? 0 : o[0];
                return zp10::triggerText(listFirst ? b[0] : theirs, listFirst ? theirs : b[0], 2);
            },
            [](const QString&, codec::MutableBytes, const codec::Context&) {});
        return cellColumn(QStringLiteral("SG_wy"), 0, 7, kOutputs, output(mine, 0), text);
    };
    return {row(lista_lwy1, opcje_wy1, true), row(opcje_wy1, lista_lwy1, false)};
}

std::vector<ControlRow> monitoringControls() {
    return {
        control(QStringLiteral("E_nrTelS1"), FieldSlot::field(nr_tel_s1, 0, 8), codec::phone())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 1: Numer telefonu")),
        control(QStringLiteral("CBx_formatS1"), FieldSlot::field(format_s1), codec::decimal())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 1: Format transmisji")),
        control(QStringLiteral("E_nrTelS2"), FieldSlot::field(nr_tel_s2, 0, 8), codec::phone())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 2: Numer telefonu")),
        control(QStringLiteral("CBx_formatS2"), FieldSlot::field(format_s2), codec::decimal())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 2: Format transmisji")),
        control(QStringLiteral("RGStacje"), FieldSlot::field(opcje_mon), codec::bits(0, 2))
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacje")),
        control(QStringLiteral("E_czasTlm"), FieldSlot::field(czas_tlm, 0, 2), codec::timeOfDay())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Transmisja testowa: o godzinie")),
        control(QStringLiteral("ME_OMtest"), FieldSlot::field(maxcz_tlm, 0, 3), codec::period())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Transmisja testowa: co")),
        control(QStringLiteral("ME_OMtestCZ"), FieldSlot::field(TrTestPoArmed_, 0, 3), codec::period())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Transmisja testowa: gdy czuwa")),
        control(QStringLiteral("SE_ACdel"), FieldSlot::field(ac_trdel), codec::bcd())
            .with({.low = 1, .high = 99})
            .captioned(QT_TRANSLATE_NOOP("QObject", "Opóźnienie zgłoszenia awarii zasilania AC")),
    };
}

std::vector<ControlRow> optionControls() {
    auto at = [](const char* name, FieldSlot place, codec::Codec c) {
        return control(QString::fromLatin1(name), std::move(place), std::move(c));
    };
    // Both `SE_dz` rows name the same control and byte; their kind ranges do not overlap, so at
    // most one applies to a panel. Any new row for this control needs a kind range of its own as
    // well.
    std::vector<ControlRow> rows = {
        at("E_telKomputera", FieldSlot::field(tel_dwnl, 0, 8), codec::phone()),
        at("E_hasCent", FieldSlot::field(has_cent, 0, 3), codec::commPassword()),
        at("E_hasKomp", FieldSlot::field(has_komp, 0, 3), codec::commPassword()),
        at("E_hasSerw", FieldSlot::field(haslo_serw, 0, 3), codec::servicePassword()),
        at("RG_TP", FieldSlot::field(ee_swtch2), codec::bits(6)),
        at("RG_PRatio", FieldSlot::field(ee_swtch4), codec::bits(5)),
        // Rings: four bits 1..15 from kind 100, three bits 0..7 before; the other bits kept.
        at("SE_dz", FieldSlot::field(ee_ilrng), codec::bits(0, 4)).with({.low = 1, .high = 15}).only(zp6::kNewKinds),
        at("SE_dz", FieldSlot::field(ee_ilrng), codec::bits(0, 3)).with({.high = 7}).only(zp6::kOldKinds),
        at("SE_tdel", FieldSlot::field(tawl_min), codec::bcd()).with({.high = 99}),
        at("SpinEdit_kor", FieldSlot::field(Kor_RTC), codec::clockCorrection()).with({.low = -19, .high = 19}),
    };
    // The three grids are built by the ZP10 layout, with the ZP6 timer names passed in. Only their
    // rows are taken here; headings and captions are not carried over.
    for (const GridTable& g : {zp10::globalTimesGrid(), zp10::countersGrid(), zp10::timersGrid(zp6::timerFunctions)})
        rows.insert(rows.end(), g.rows.begin(), g.rows.end());
    return rows;
}

GridTable stationIdGrid() {
    GridTable g{.name = QStringLiteral("SG_ID"),
                .headings = {QString(), QObject::tr("Stacja 1"), QObject::tr("Stacja 2")},
                .captions = {QObject::tr("Identyfikator")}};
    // Each identifier is two bytes in row 0; column 0 is left for the caption.
    g.rows = {cellRow(g.name, 0, 1, 1, FieldSlot::field(id_s1, 0, 2), stationId()),
              cellRow(g.name, 0, 2, 1, FieldSlot::field(id_s2, 0, 2), stationId())};
    return g;
}

GridTable inputCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_KodyWE"), .headings = {QString()}};
    // Headings and columns run in step: the corner, inputs in columns 1..8, then S1 in column 9
    // and S2 in column 10.
    for (int n = 1; n <= kInputs; ++n) g.headings << QString::number(n);
    g.headings << QStringLiteral("S1") << QStringLiteral("S2");
    g.captions = vocab::objectTexts({QT_TRANSLATE_NOOP("QObject", "Alarm"), QT_TRANSLATE_NOOP("QObject", "Sabotaż"), QT_TRANSLATE_NOOP("QObject", "Naruszenie"), QT_TRANSLATE_NOOP("QObject", "Koniec alarmu"), QT_TRANSLATE_NOOP("QObject", "Koniec sabotażu")});
    // Must follow the order of the captions above, since row r takes its text and its field from
    // the same position.
    const Dl_Dt* codes[] = {&_alarm_lin, &_tamp_lin, &_viol_lin, &_rest_lin, &_tmplin_res};
    for (int r = 0; r < 5; ++r) g.rows.push_back(cellRow(g.name, r, 1, kInputs, FieldSlot::field(*codes[r]), eventCode()));
    // The enables are one bit a row, so a bit covers that kind of code for all eight inputs
    // together.
    g.rows.push_back(bitColumn(g.name, 0, kInputs + 1, 5, FieldSlot::field(zd_we_s1)));
    g.rows.push_back(bitColumn(g.name, 0, kInputs + 2, 5, FieldSlot::field(zd_we_s2)));
    return g;
}

GridTable zoneCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_KodySTR"),
                .headings = {QString(), QStringLiteral("  A"), QStringLiteral("S1"), QStringLiteral("S2"),
                             QStringLiteral("  B"), QStringLiteral("S1"), QStringLiteral("S2")}};
    g.captions = vocab::objectTexts({QT_TRANSLATE_NOOP("QObject", "Załączenie"), QT_TRANSLATE_NOOP("QObject", "Wyłączenie"), QT_TRANSLATE_NOOP("QObject", "Blokada wejść"), QT_TRANSLATE_NOOP("QObject", "Częściowe zał."), QT_TRANSLATE_NOOP("QObject", "Zał. ciche"),
                             QT_TRANSLATE_NOOP("QObject", "Zał. z blokadą"), QT_TRANSLATE_NOOP("QObject", "Przymus"), QT_TRANSLATE_NOOP("QObject", "Szybkie zał."), QT_TRANSLATE_NOOP("QObject", "Kasowanie alarmu"), QT_TRANSLATE_NOOP("QObject", "Kontrola"),
                             QT_TRANSLATE_NOOP("QObject", "Koniec kontroli")});
    const codec::Codec code = eventCode();
    // In each of these arrays the index is the zone. A zone takes three columns, code, S1 and S2,
    // so zone B starts at column 1 + 3 = 4.
    const Dl_Dt* zoneCodes[] = {&_arm_s0, &_arm_s1};
    const Dl_Dt* s1[] = {&zd_str0_s1, &zd_str1_s1};
    const Dl_Dt* s2[] = {&zd_str0_s2, &zd_str1_s2};
    const Dl_Dt* kk1[] = {&KK_S1_ST1, &KK_S2_ST1};
    const Dl_Dt* kk2[] = {&KK_S1_ST2, &KK_S2_ST2};
    const Dl_Dt* cancel[] = {&KasAlarmuStr1_, &KasAlarmuStr2_};
    for (int z = 0; z < 2; ++z) {
        // Rows 0..7 come from one table of eight codes a zone; the code of row 8 lies in a field
        // of its own and is added separately.
        g.rows.push_back(cellColumn(g.name, 0, 1 + 3 * z, 8, FieldSlot::field(*zoneCodes[z]), code));
        g.rows.push_back(bitColumn(g.name, 0, 2 + 3 * z, 8, FieldSlot::field(*s1[z])));
        g.rows.push_back(bitColumn(g.name, 0, 3 + 3 * z, 8, FieldSlot::field(*s2[z])));
        g.rows.push_back(cellRow(g.name, 8, 1 + 3 * z, 1, FieldSlot::field(*cancel[z]), code));
        // Three-bit enables of rows 8..10.
        g.rows.push_back(bitColumn(g.name, 8, 2 + 3 * z, 3, FieldSlot::field(*kk1[z])));
        g.rows.push_back(bitColumn(g.name, 8, 3 + 3 * z, 3, FieldSlot::field(*kk2[z])));
    }
    // The codes of rows 9 and 10 exist once, in column 1 only, while their station enables are
    // present for both zones.
    g.rows.push_back(cellRow(g.name, 9, 1, 1, FieldSlot::field(kont_s1), code));
    g.rows.push_back(cellRow(g.name, 10, 1, 1, FieldSlot::field(nkont_s1), code));
    return g;
}

GridTable systemCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_Sys1"),
                .headings = {QObject::tr("Zdarzenie"), QObject::tr("Kod"), QStringLiteral("S1"), QStringLiteral("S2")}};
    const auto& events = systemEventFields();
    // The second condition keeps the loop inside the list should it ever become shorter than the
    // number of events with enables.
    for (int r = 0; r < kStationSystemEvents && r < static_cast<int>(events.size()); ++r) {
        g.captions << vocab::systemEventLabel(events[static_cast<std::size_t>(r)]);
        g.rows.push_back(cellRow(g.name, r, 1, 1, FieldSlot::field(*events[static_cast<std::size_t>(r)]), eventCode()));
    }
    // Three bytes hold exactly the 24 enable bits, so raising kStationSystemEvents needs a larger
    // size here too.
    g.rows.push_back(bitColumn(g.name, 0, 2, kStationSystemEvents, FieldSlot::field(zd_sys1_s1, 0, 3)));
    g.rows.push_back(bitColumn(g.name, 0, 3, kStationSystemEvents, FieldSlot::field(zd_sys1_s2, 0, 3)));
    return g;
}

GridTable systemCodesGrid2() {
    GridTable g{.name = QStringLiteral("SG_sys2"), .headings = {QObject::tr("Zdarzenie"), QObject::tr("Kod")}};
    const auto& events = systemEventFields();
    for (int r = kStationSystemEvents; r < static_cast<int>(events.size()); ++r) {
        g.captions << vocab::systemEventLabel(events[static_cast<std::size_t>(r)]);
        // Rows start again at 0, so event 24 (_alrm_pan) is in row 0. These events have no station
        // enable columns.
        g.rows.push_back(cellRow(g.name, r - kStationSystemEvents, 1, 1,
                                 FieldSlot::field(*events[static_cast<std::size_t>(r)]), eventCode()));
    }
    return g;
}

}  // namespace varnika::zp6
