/*
 * Builds the tables that tie controls and grid cells of the editor to bytes of a PanelDataSet,
 * each row pairing a place with a codec that turns bytes into values or text and back. A two-digit
 * tag picks an option byte and bit, and the sub-version of the data set decides where some boxes
 * live and whether some fields exist. These decisions sit in lambdas run against the data set in
 * use, so one table serves different sub-versions. Event code cells additionally depend on the two
 * station formats, which are themselves edited through the monitoring controls.
 */
#include "editors/zp5_layout.h"

#include <QObject>

#include <algorithm>

#include "editors/vocabularies.h"
#include "editors/vocabulary_values.h"
#include "paneldata/panel_data_set.h"

namespace varnika::zp5 {

using namespace fields;

// Maps the tens digit of an option tag to its byte; the ones digit is the bit and is handled by
// the callers. Tag 53 gives tens 5, the second byte of iOpcjeT1, and bit 3.
FieldSlot optionByte(int tens) {
    switch (tens) {
    case 1: return FieldSlot::field(iOpcje1);
    case 2: return FieldSlot::field(iOpcje2);
    case 3: return FieldSlot::field(iOpcje3);
    case 4: return FieldSlot::field(iOpcjeT1);
    case 5: return FieldSlot::field(iOpcjeT1, 1);
    case 6: return FieldSlot::field(iOpcje4);
    case 7: return FieldSlot::field(iOpcje5);
    // Tens 8 is the byte just before iOpcje4, used by the later tags 80..84. Anything else outside
    // 1..7 lands here too, so a mistyped tag is not rejected.
    default: return FieldSlot::field(iOpcje4, -1);
    }
}

// Wraps a place so that it exists only from sub-version `from` on; for older data the offset is
// -1. The test runs at each lookup, and `place` is captured by value because the slot outlives
// this call.
FieldSlot fromSubVersion(FieldSlot place, int from) {
    return FieldSlot::computed(
        [place, from](const PanelDataSet& d) { return d.zp5SubVersion >= from ? place.offset(d) : -1; }, place.size());
}

// Sub-version 9 is the turning point for boxes whose bit was relocated: tag 61 with later tag 83
// stays 61 up to 8 and becomes 83 from 9.
int movingTag(int tag, int laterTag, int subVersion) { return subVersion >= 9 ? laterTag : tag; }

// A tag such as 34 splits into byte 3 (34 / 10) and bit 4 (34 % 10), so the bit must stay within
// 0..7.
ControlRow optionBox(const char* name, int tag, const char* caption) {
    return {.name = QString::fromLatin1(name), .place = optionByte(tag / 10), .codec = codec::bits(tag % 10),
            .caption = caption};
}

// A box whose byte and bit both depend on the sub-version. The place and the codec decide
// separately, so both must switch at the same sub-version, 9; if they differed, the box would read
// the right bit number in the wrong byte. With tags 63 and 80 it uses bit 3 of iOpcje4 up to
// sub-version 8, and bit 0 of the byte before it from 9.
ControlRow movingBox(const char* name, int tag, int laterTag, const char* caption) {
    const FieldSlot early = optionByte(tag / 10);
    const FieldSlot late = optionByte(laterTag / 10);
    auto bit = [tag, laterTag](const codec::Context& ctx) {
        // Without a data set in the context the bit falls back to sub-version 0, which means the
        // early tag.
        const int sub = ctx.data ? ctx.data->zp5SubVersion : 0;
        return movingTag(tag, laterTag, sub) % 10;
    };
    return {.name = QString::fromLatin1(name),
            .place = FieldSlot::computed(
                [early, late](const PanelDataSet& d) { return (d.zp5SubVersion >= 9 ? late : early).offset(d); }),
            .codec = codec::Codec::number(
                [bit](codec::Bytes b, const codec::Context& ctx) { return (b[0] >> bit(ctx)) & 1; },
                [bit](int v, codec::MutableBytes b, const codec::Context& ctx) {
                    // Changes just the one bit, since the other bits of the byte belong to other
                    // boxes and choice groups.
                    const int mask = 1 << bit(ctx);
                    b[0] = static_cast<std::uint8_t>(v ? (b[0] | mask) : (b[0] & ~mask));
                }),
            .caption = caption};
}

// A fixed bit that has a meaning only from sub-version `from`; the codec is that of a plain box
// and only the place is gated.
ControlRow optionBoxFrom(const char* name, int tag, int from, const char* caption) {
    ControlRow row = optionBox(name, tag, caption);
    row.place = fromSubVersion(row.place, from);
    return row;
}

// Boxes that move at sub-version 9 free bits that others take over, so tags must be checked per
// sub-version before one is added. From 9, CB_71 uses bit 61, which CB_61 has left for 83, while
// CB_71p takes the vacated 71. CB_72n and CB_tylkoZWe reuse 72 and 73 only from 10, so at exactly
// 9 those two bits have no box. CB_40 and CB_40m deliberately share one bit, so a change through
// either shows in both.
const std::vector<ControlRow>& optionBoxes() {
    // Built once on first use and shared afterwards, which works because nothing about a
    // particular data set is stored in the rows. The captions are only marked for translation
    // here, not translated.
    static const std::vector<ControlRow> kRows = {
        // "Opcje manipulatora"
        optionBox("CB_10", 10, QT_TRANSLATE_NOOP("QObject", "dozwolony alarm NAPAD")),
        optionBox("CB_14", 14, QT_TRANSLATE_NOOP("QObject", "cichy alarm NAPAD")),
        optionBox("CB_11", 11, QT_TRANSLATE_NOOP("QObject", "dozwolony alarm POZAR")),
        optionBox("CB_12", 12, QT_TRANSLATE_NOOP("QObject", "dozwolony alarm MED.")),
        optionBox("CB_13", 13, QT_TRANSLATE_NOOP("QObject", "szybkie uzbrajanie")),
        optionBox("CB_20", 20, QT_TRANSLATE_NOOP("QObject", "sygnalizuj czas na wejscie")),
        optionBox("CB_21", 21, QT_TRANSLATE_NOOP("QObject", "sygnalizuj czas na wyjscie")),
        optionBox("CB_22", 22, QT_TRANSLATE_NOOP("QObject", "sygnalizuj alarmy")),
        optionBox("CB_30", 30, QT_TRANSLATE_NOOP("QObject", "uzytkownik 4 - PRZYMUS")),
        optionBox("CB_31", 31, QT_TRANSLATE_NOOP("QObject", "uzytk. 5  - wyl. tylko gdy zal.")),
        optionBox("CB_32", 32, QT_TRANSLATE_NOOP("QObject", "3 bledne hasla - zdarzenie")),
        optionBox("CB_33", 33, QT_TRANSLATE_NOOP("QObject", "3 bledne hasla - alarm")),
        optionBox("CB_34", 34, QT_TRANSLATE_NOOP("QObject", "alarm gdy brak manipulatora")),
        optionBox("CB_70", 70, QT_TRANSLATE_NOOP("QObject", "sygn. awarii do przegladu")),
        movingBox("CB_71", 71, 61, QT_TRANSLATE_NOOP("QObject", "glosny sabotaz tylko w czuw.")),
        movingBox("CB_72", 72, 62, QT_TRANSLATE_NOOP("QObject", "wygas sygn. czuwania")),
        optionBoxFrom("CB_71p", 71, 9, QT_TRANSLATE_NOOP("QObject", "sygn. pam. alarmu do przegladu")),
        optionBoxFrom("CB_72n", 72, 10, QT_TRANSLATE_NOOP("QObject", "sygn. nowej awarii")),
        // "Opcje dialera"
        optionBox("CB_40", 40, QT_TRANSLATE_NOOP("QObject", "monitorowanie")),
        optionBox("CB_50", 50, QT_TRANSLATE_NOOP("QObject", "downloading z zewnatrz")),
        optionBox("CB_41", 41, QT_TRANSLATE_NOOP("QObject", "blokada testu sygnalow tel. ")),
        optionBox("CB_42", 42, QT_TRANSLATE_NOOP("QObject", "ground strart")),
        optionBox("CB_51", 51, QT_TRANSLATE_NOOP("QObject", "podwojne wywolanie")),
        // "Opcje serwisowe"
        optionBox("CB_60", 60, QT_TRANSLATE_NOOP("QObject", "dozw. wejscie w tryb serw.")),
        optionBox("CB_53", 53, QT_TRANSLATE_NOOP("QObject", "blokada DWNL gdy czuwa")),
        // Outputs
        movingBox("CB_61", 61, 83, QT_TRANSLATE_NOOP("QObject", "Sygnal POZAR taki jak ALARM")),
        movingBox("CB_62", 62, 84, QT_TRANSLATE_NOOP("QObject", "Potwierdzanie zal./wyl./kas.")),
        movingBox("CB_63", 63, 80, QT_TRANSLATE_NOOP("QObject", "Odwrocona polaryzacja")),
        optionBoxFrom("CB_tylkoZWe", 73, 10, QT_TRANSLATE_NOOP("QObject", "tylko z we.")),
        movingBox("CB_73", 73, 81, QT_TRANSLATE_NOOP("QObject", "Odwrocona polaryzacja")),
        movingBox("CB_74", 74, 82, QT_TRANSLATE_NOOP("QObject", "Odwrocona polaryzacja")),
        // "Monitorowanie"
        optionBox("CB_40m", 40, QT_TRANSLATE_NOOP("QObject", "Monitorowanie")),
        optionBox("CB_52", 52, QT_TRANSLATE_NOOP("QObject", "Nie pomijaj zdarzen nie potwierdzanych przez stacje monitorujaca")),
        optionBox("CB_64", 64, QT_TRANSLATE_NOOP("QObject", "Ogranicz ilosc alarmow do 3 z jednej linii")),
    };
    return kRows;
}

// Input `n` counts from 0, and `byte` is the position within its record. The records lie back to
// back from TypCzWe0, so input 2, byte 1 is at 2 * kInputRecordSize + 1.
FieldSlot inputRecord(int n, int byte, int size) {
    return FieldSlot::field(TypCzWe0, kInputRecordSize * n + byte, size);
}

// Codec for times kept in units of four: the byte 0..255 shows as 0..1020, which is why the
// controls using it set 1020 as their upper limit.
codec::Codec timesFour() {
    return codec::Codec::number([](codec::Bytes b, const codec::Context&) { return 4 * b[0]; },
                                [](int v, codec::MutableBytes b, const codec::Context&) {
                                    // The division drops the remainder, so a typed 30 is stored as
                                    // 7 and reads back as 28. Clamping comes before the cast, so
                                    // 2000 becomes 255 instead of wrapping, and negative values
                                    // end as 0.
                                    b[0] = static_cast<std::uint8_t>(std::clamp(v / 4, 0, 255));
                                });
}

namespace {

// Two upper-case digits a byte, zero-padded, so the text length is always twice the byte count and
// leading zeros stay visible.
QString hexDigits(codec::Bytes b) {
    QString text;
    for (std::uint8_t x : b) text += QStringLiteral("%1").arg(x, 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString onlyHex(const QString& t) {
    QString digits;
    for (QChar c : t)
        if (std::isxdigit(c.toLatin1())) digits += c;
    return digits;
}

}  // namespace

// Tolerant hex entry: other characters are dropped, and the text is fitted to the field from the
// right. In a two-byte field "1A-2" becomes "01A2" and is stored as 01 A2, "12345" keeps its last
// four digits "2345", and empty text writes zeros.
codec::Codec plainHex() {
    return codec::Codec([](codec::Bytes b, const codec::Context&) { return hexDigits(b); },
                        [](const QString& t, codec::MutableBytes b, const codec::Context&) {
                            const auto width = static_cast<int>(2 * b.size());
                            // Cutting to the width and padding on the left guarantee exactly two
                            // digits for each byte in the loop below.
                            const QString digits = onlyHex(t).right(width).rightJustified(width, QLatin1Char('0'));
                            for (std::size_t i = 0; i < b.size(); ++i)
                                b[i] = static_cast<std::uint8_t>(digits.mid(static_cast<int>(2 * i), 2).toUInt(nullptr, 16));
                        });
}

// Shows the same digits as plainHex(), but accepts only a complete entry: an eight-byte password
// needs exactly 16 hex digits.
codec::Codec commPassword() {
    return codec::Codec([](codec::Bytes b, const codec::Context&) { return hexDigits(b); },
                        [](const QString& t, codec::MutableBytes b, const codec::Context&) {
                            const auto width = static_cast<int>(2 * b.size());
                            // The first test fixes the length and the second proves that no
                            // character was filtered out. Anything else returns before a byte is
                            // touched, so a partly typed password leaves the stored one intact
                            // instead of being padded with zeros.
                            if (t.size() != width || onlyHex(t).size() != width) return;
                            for (std::size_t i = 0; i < b.size(); ++i)
                                b[i] = static_cast<std::uint8_t>(t.mid(static_cast<int>(2 * i), 2).toUInt(nullptr, 16));
                        });
}

// The one place that holds the sub-version from which phone numbers may use escapes; phone() asks
// it at each conversion.
bool phoneEscapes(int subVersion) { return subVersion >= 10; }

// The rule is passed as a function because the codec is built without knowing the data set. When
// the context has none, escapes are off.
codec::Codec phone() {
    return codec::phone(codec::PhoneForm::Plain,
                        [](const codec::Context& ctx) { return ctx.data && phoneEscapes(ctx.data->zp5SubVersion); });
}

// Codec shared by the code grids. The display is chosen at each conversion, so changing
// CBx_formatS1 or CBx_formatS2 alters how codes are shown and parsed without rebuilding the grids.
codec::Codec eventCode() {
    return codec::eventCode(false, [](const codec::Context& ctx) {
        if (ctx.data) {
            // One station with a Contact ID format is enough to switch the display for all codes,
            // even if the other station uses a pulse format.
            for (const Dl_Dt* f : {&iFormatS1, &iFormatS2}) {
                const auto b = FieldSlot::field(*f).bytes(*ctx.data);
                // The emptiness test must come first, as b[0] may be read only when the format
                // field has a place in this data set.
                if (!b.empty() && vocab::isContactIdFormat(b[0])) return enc::CodeDisplay::ContactId;
            }
        }
        // Also the answer when the context carries no data set.
        return enc::CodeDisplay::Pulse;
    });
}

// The highest output function by sub-version: 14 for 0, 15 for 1..7 and 16 from 8 on.
int lastOutputFunction(int subVersion) {
    if (subVersion == 0) return 14;
    return subVersion < 8 ? 15 : 16;
}

// The upper limit is fixed at 16, the largest value lastOutputFunction() returns, because the
// limit cannot see the data set. The sub-version enters only through the names, with 0 assumed
// when there is no data set.
codec::Values outputFunctions() {
    return {.high = 16,
            .names = [](int v, const codec::Context& ctx) {
                return vocab::zp5OutputFunction(v, ctx.data ? ctx.data->zp5SubVersion : 0, true);
            }};
}

// Columns 1 and 2 share record byte 0: the line type is in bits 6..4 and the reaction in bits
// 3..0, so 0x23 is line type 2 with reaction 3. Column 5 is byte 1, and columns 6..15 are bits
// 0..4 of bytes 2 and 3. The sensitivity in column 3 comes from its own field, not from the
// record, and therefore takes no record stride. Column 4 has no row here; the input names are
// bound in the SG_nazwyWe rows of optionControls().
const std::vector<ControlRow>& inputGridRows() {
    static const std::vector<ControlRow> kRows = [] {
        const QString grid = QStringLiteral("SG_We5");
        return std::vector<ControlRow>{
            cellColumn(grid, 0, 1, kInputs, inputRecord(0, 0), codec::bits(4, 3), kInputRecordSize)
                .with(codec::lists::inputLineTypes()),
            cellColumn(grid, 0, 2, kInputs, inputRecord(0, 0), codec::bits(0, 4), kInputRecordSize)
                .with({.high = 10,
                       .names = [](int t, const codec::Context&) { return vocab::zp5InputReaction(t, true); },
                       .list = 10}),
            cellColumn(grid, 0, 3, kInputs, FieldSlot::field(fields::FltrWe0), codec::sensitivity()),
            cellColumn(grid, 0, 5, kInputs, inputRecord(0, 1), codec::decimal(), kInputRecordSize),
            // Five option bits of record bytes 2 and 3, bit 0 first.
            {.name = grid, .place = inputRecord(0, 2), .codec = codec::bitSet(),
             .cells = {.column = 6, .rows = kInputs, .columns = 5, .rowStride = kInputRecordSize, .columnBits = 1}},
            {.name = grid, .place = inputRecord(0, 3), .codec = codec::bitSet(),
             .cells = {.column = 11, .rows = kInputs, .columns = 5, .rowStride = kInputRecordSize, .columnBits = 1}},
        };
    }();
    return kRows;
}

// Sixteen headings for columns 0..15. The last ten must keep the bit order of inputGridRows():
// "A3" in column 6 is bit 0 of record byte 2, and "RD" in column 11 is bit 0 of byte 3.
QStringList inputGridHeadings() {
    return {QObject::tr("Wejście"), QObject::tr("Typ linii"), QObject::tr("Typ Reakcji"), QObject::tr("Czułość"),
            QObject::tr("Nazwa"), QObject::tr("Czas na We."), QStringLiteral("A3"), QStringLiteral("AW"),
            QStringLiteral("BW"), QStringLiteral("P"), QStringLiteral("PU"), QStringLiteral("RD"), QStringLiteral("RB"),
            QStringLiteral("AD"), QStringLiteral("CH"), QStringLiteral("ALM")};
}

// Ten hints in the order of the option columns, so hint h belongs to column 6 + h; the fifth,
// about the delay after power-up, goes with "PU" in column 10. Reordering them means reordering
// the headings too.
QStringList inputOptionHints() {
    QStringList out;
    // The macro only marks the literals so that they can be extracted; the lookup happens in
    // QObject::tr() below.
    for (const char* t : {QT_TRANSLATE_NOOP("QObject", "Automatycznie blokowana po 3 alarmach\n(AUTORESET 3)"),
                          QT_TRANSLATE_NOOP("QObject", "Alarm, jeśli naruszona \npo upłynięciu czasu na wyjście"),
                          QT_TRANSLATE_NOOP("QObject", "Blokowana przy braku wyjścia z obiektu"),
                          QT_TRANSLATE_NOOP("QObject", "Kontrolowana przy zał. czuwania\n(PRIORITY)"),
                          QT_TRANSLATE_NOOP("QObject", "Bez alarmów przez 120 sek. po zał. zasilania\n(POWER UP DELAY)"),
                          QT_TRANSLATE_NOOP("QObject", "Kod powrotu po skasowaniu alarmu\n(REATORE AFTER DISARM)"),
                          QT_TRANSLATE_NOOP("QObject", "Kod powrotu po alarmowaniu\n(RESTORE AFTER BELL)"),
                          QT_TRANSLATE_NOOP("QObject", "Nie monitoruj, gdy naruszono w czasie na wejście\n(ABORT DELAY)"),
                          QT_TRANSLATE_NOOP("QObject", "Sygnalizuje GONG w manipulatorze \n(CHIME)"),
                          QT_TRANSLATE_NOOP("QObject", "Wyzwala wyjście OUT1")})
        out << QObject::tr(t);
    return out;
}

// One row an input, with three pairs of columns: alarm, tamper and bypass, each followed by the
// code for its end.
GridTable inputCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_KodyWe5"),
                .headings = vocab::objectTexts({QT_TRANSLATE_NOOP("QObject", "Wejście"), QT_TRANSLATE_NOOP("QObject", "Alarm"), QT_TRANSLATE_NOOP("QObject", "Koniec"), QT_TRANSLATE_NOOP("QObject", "Sabotaż "), QT_TRANSLATE_NOOP("QObject", "Koniec sab."), QT_TRANSLATE_NOOP("QObject", "Blok."), QT_TRANSLATE_NOOP("QObject", "Odblok.")})};
    // Captions count inputs from 1, while the cells start at grid row 0, so input 1 is in the
    // first row.
    for (int n = 1; n <= kInputs; ++n) g.captions << QString::number(n);
    // The order must follow the headings, since entry c fills column 1 + c.
    const Dl_Dt* codes[] = {&KodyAlWe, &KodyRAlWe, &KodySabWe, &KodyRSaWe, &KodyBlk, &KodyRBlk};
    for (int c = 0; c < 6; ++c) g.rows.push_back(cellColumn(g.name, 0, 1 + c, kInputs, FieldSlot::field(*codes[c]), eventCode()));
    return g;
}

// Fourteen rows in three shapes, whose captions and cells are built separately and must agree row
// for row. The fixed row numbers rely on kUsers being 5: five users and "M" fill rows 0..5, the
// arming input is row 6, and the single codes take rows 7..13. A different user count would shift
// the captions but not the cells.
GridTable armingCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_KodyCzuw"), .headings = {QString(), QObject::tr("Zał."), QObject::tr("Wył.")}};
    for (int u = 1; u <= kUsers; ++u) g.captions << QStringLiteral("U%1").arg(u);
    g.captions << QStringLiteral("M :")
               << vocab::objectTexts({QT_TRANSLATE_NOOP("QObject", "Wejście zał./wył."), QT_TRANSLATE_NOOP("QObject", "Szybkie załączenie"), QT_TRANSLATE_NOOP("QObject", "Kasowanie alarmu"), QT_TRANSLATE_NOOP("QObject", "Alarm NAPAD"),
                              QT_TRANSLATE_NOOP("QObject", "Alarm POŻAROWY"), QT_TRANSLATE_NOOP("QObject", "Alarm MED."), QT_TRANSLATE_NOOP("QObject", "Alarm PRZYMUS"), QT_TRANSLATE_NOOP("QObject", "Alarm 3 bł. hasła")});
    const codec::Codec code = eventCode();
    // Users and "M" in rows 0..5 (arming, disarming), then single codes.
    g.rows = {cellColumn(g.name, 0, 1, 6, FieldSlot::field(KodyZal), code),
              cellColumn(g.name, 0, 2, 6, FieldSlot::field(KodyWyl), code),
              cellRow(g.name, 6, 1, 1, FieldSlot::field(KodZalWe), code),
              cellRow(g.name, 6, 2, 1, FieldSlot::field(KodWylWe), code)};
    // Same order as the captions after the arming input, starting with quick arming. These events
    // have one code each, so column 2 gets no cell in their rows.
    const Dl_Dt* singles[] = {&KodQuickA, &KodKasAl, &PanicKpd, &FireKpd, &AuxKpd, &KodDuress, &Kod3PErr};
    for (int r = 0; r < 7; ++r) g.rows.push_back(cellRow(g.name, 7 + r, 1, 1, FieldSlot::field(*singles[r]), code));
    return g;
}

// Fifteen rows: 0..6 have a code and a restore code, 7..13 only a code, and row 14 has both again
// but from two fields of its own. The captions have to keep this grouping, because the cells are
// placed by row number.
GridTable systemCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_KodySys"),
                .headings = vocab::objectTexts({QT_TRANSLATE_NOOP("QObject", "Zdarzenie"), QT_TRANSLATE_NOOP("QObject", "Kod"), QT_TRANSLATE_NOOP("QObject", "Koniec")}),
                .captions = vocab::objectTexts({QT_TRANSLATE_NOOP("QObject", "Awaria zasilania AC"), QT_TRANSLATE_NOOP("QObject", "Nienaładowany akumulator"), QT_TRANSLATE_NOOP("QObject", "Uszk. bezpiecznika"),
                                        QT_TRANSLATE_NOOP("QObject", "Uszk. syreny OUT1"), QT_TRANSLATE_NOOP("QObject", "Uszk. szyny manip."), QT_TRANSLATE_NOOP("QObject", "Problemy z transm. do stacji"),
                                        QT_TRANSLATE_NOOP("QObject", "Problem z zegarem RTC"), QT_TRANSLATE_NOOP("QObject", "Restart centrali"), QT_TRANSLATE_NOOP("QObject", "Wyk. oddzwonienia"),
                                        QT_TRANSLATE_NOOP("QObject", "Pomyślny DWNL"), QT_TRANSLATE_NOOP("QObject", "Nieudany DWNL"), QT_TRANSLATE_NOOP("QObject", "Test monitoringu"),
                                        QT_TRANSLATE_NOOP("QObject", "Start trybu serwisowego"), QT_TRANSLATE_NOOP("QObject", "Koniec trybu serwisowego"),
                                        QT_TRANSLATE_NOOP("QObject", "Sabotaż manipulatora")})};
    const codec::Codec code = eventCode();
    // Seven troubles with their restores, seven events, keypad sabotage.
    g.rows = {cellColumn(g.name, 0, 1, 7, FieldSlot::field(KdSyst1), code),
              cellColumn(g.name, 0, 2, 7, FieldSlot::field(ReSyst1), code),
              cellColumn(g.name, 7, 1, 7, FieldSlot::field(KdSyst2), code),
              cellRow(g.name, 14, 1, 1, FieldSlot::field(KodSabKpd), code),
              cellRow(g.name, 14, 2, 1, FieldSlot::field(RESabKpd), code)};
    return g;
}

// Several choices here share bytes with the option boxes: RG2_34 takes bits 4..3 of iOpcje2 beside
// CB_20..CB_22, and RG_PRatio and RG_TP take bits 3 and 4 of iOpcjeT1 beside CB_40..CB_42. The
// ring count has three bits, hence its limit of 7. Names are 16 bytes each; in SG_nazwyUz "M" is
// row 0 and the users follow, whereas armingCodesGrid() puts "M" after the users.
std::vector<ControlRow> optionControls() {
    auto at = [](const char* name, FieldSlot place, codec::Codec c, const char* caption) {
        return control(QString::fromLatin1(name), std::move(place), std::move(c)).captioned(caption);
    };
    return {
        at("RG2_34", FieldSlot::field(iOpcje2), codec::bits(3, 2), QT_TRANSLATE_NOOP("QObject", "Podswietlenie")),
        at("SE_czasNaWy", FieldSlot::field(iCzasNaWy), codec::decimal(), QT_TRANSLATE_NOOP("QObject", "Czas na wyjscie")),
        at("SE_czasAlMan", FieldSlot::field(iCzasAlMan), codec::decimal(), QT_TRANSLATE_NOOP("QObject", "Czas alarmu w manip.")),
        at("RG_TP", FieldSlot::field(iOpcjeT1), codec::bits(4), QT_TRANSLATE_NOOP("QObject", "Wybieranie")),
        at("RG_PRatio", FieldSlot::field(iOpcjeT1), codec::bits(3), QT_TRANSLATE_NOOP("QObject", "Wybieranie impulsowe")),
        at("SE_dz", FieldSlot::field(IleDzwonk), codec::bits(0, 3), QT_TRANSLATE_NOOP("QObject", "Ilosc dzwonkow")).with({.high = 7}),
        at("SE_tdel", FieldSlot::field(iMaxBrakTel), codec::decimal(), QT_TRANSLATE_NOOP("QObject", "Opoznienie awarii tel.")),
        at("SpinEdit_kor", FieldSlot::field(Kor_RTC), codec::clockCorrection(), QT_TRANSLATE_NOOP("QObject", "Korekta zegara"))
            .with({.low = -19, .high = 19}),
        at("E_hasSerw", FieldSlot::field(HasloSerw, 0, 3), codec::servicePassword(), QT_TRANSLATE_NOOP("QObject", "Haslo serwisowe")),
        at("E_telKomputera", FieldSlot::field(NrKomp, 0, 8), phone(), QT_TRANSLATE_NOOP("QObject", "Nr telefonu do komputera")),
        at("E_hasCent", FieldSlot::field(HasCent, 0, 8), commPassword(), QT_TRANSLATE_NOOP("QObject", "Haslo komunikacji centrali")),
        at("E_hasKomp", FieldSlot::field(HasKomp, 0, 8), commPassword(), QT_TRANSLATE_NOOP("QObject", "Haslo komunikacji komp.")),
        cellColumn(QStringLiteral("SG_nazwyWe"), 0, 1, kInputs, FieldSlot::field(OpisWe0, 0, 16), codec::plainName(), 16),
        cellRow(QStringLiteral("SG_nazwyUz"), 0, 1, 1, FieldSlot::field(OpisUzM, 0, 16), codec::plainName()),
        cellColumn(QStringLiteral("SG_nazwyUz"), 1, 1, kUsers, FieldSlot::field(OpisUz1, 0, 16), codec::plainName(), 16),
    };
}

// OUT2 and OUT3 have a type, a time and a delay; OUT1 has only a time and a delay, which come from
// the iCzasAlSygn and iCzasOpSygn fields. All times go through timesFour(), so they change in
// steps of 4 up to 1020.
std::vector<ControlRow> outputControls() {
    auto at = [](const QString& name, FieldSlot place, codec::Codec c, const char* caption) {
        return control(name, std::move(place), std::move(c)).captioned(caption);
    };
    std::vector<ControlRow> rows;
    const Dl_Dt* typ[] = {&TypOut2, &TypOut3};
    const Dl_Dt* czas[] = {&CzasOut2, &CzasOut3};
    const Dl_Dt* opzn[] = {&OpznOut2, &OpznOut3};
    // Indexed by output and then by type, time and delay, matching the three rows pushed in each
    // pass of the loop.
    static const char* const kCaptions[2][3] = {
        {QT_TRANSLATE_NOOP("QObject", "OUT2: Typ wyjscia"), QT_TRANSLATE_NOOP("QObject", "OUT2: Czas dzialania"),
         QT_TRANSLATE_NOOP("QObject", "OUT2: Opoznienie sygn.")},
        {QT_TRANSLATE_NOOP("QObject", "OUT3: Typ wyjscia"), QT_TRANSLATE_NOOP("QObject", "OUT3: Czas dzialania"),
         QT_TRANSLATE_NOOP("QObject", "OUT3: Opoznienie sygn.")}};
    for (int k = 0; k < 2; ++k) {
        // Index 0 stands for OUT2, so the control names get k + 2.
        const int n = k + 2;
        rows.push_back(at(QStringLiteral("CBx_typOut%1").arg(n), FieldSlot::field(*typ[k]), codec::decimal(), kCaptions[k][0]));
        rows.push_back(at(QStringLiteral("SE_czasOut%1").arg(n), FieldSlot::field(*czas[k]), timesFour(), kCaptions[k][1])
                           .with({.high = 1020}));
        // The delays of OUT2 and OUT3 have a place only from sub-version 8, unlike the OUT1 delay
        // below, which is not gated.
        rows.push_back(at(QStringLiteral("SE_opznOut%1").arg(n), fromSubVersion(FieldSlot::field(*opzn[k]), 8), timesFour(),
                          kCaptions[k][2])
                           .with({.high = 1020}));
    }
    rows.push_back(at(QStringLiteral("SE_czasAlSygn"), FieldSlot::field(iCzasAlSygn), timesFour(),
                      QT_TRANSLATE_NOOP("QObject", "OUT1: Czas alarmowania"))
                       .with({.high = 1020}));
    rows.push_back(at(QStringLiteral("SE_czasOpSygn"), FieldSlot::field(iCzasOpSygn), timesFour(),
                      QT_TRANSLATE_NOOP("QObject", "OUT1: Opoznienie sygn."))
                       .with({.high = 1020}));
    return rows;
}

// The two format controls also steer eventCode(), so editing one affects the text of the code
// grids. The panel identifier is two bytes, four hex digits, and is padded on the left when fewer
// are typed. The test period used while armed has a place only from sub-version 10, whereas the
// ordinary period and the time of day are present for all sub-versions.
std::vector<ControlRow> monitoringControls() {
    auto at = [](const char* name, FieldSlot place, codec::Codec c, const char* caption) {
        return control(QString::fromLatin1(name), std::move(place), std::move(c)).captioned(caption);
    };
    return {
        at("E_nrStacji1", FieldSlot::field(NrStacji1, 0, 8), phone(), QT_TRANSLATE_NOOP("QObject", "Stacja 1: Numer telefonu")),
        at("CBx_formatS1", FieldSlot::field(iFormatS1), codec::decimal(), QT_TRANSLATE_NOOP("QObject", "Stacja 1: Format transmisji")),
        at("E_nrStacji2", FieldSlot::field(NrStacji2, 0, 8), phone(), QT_TRANSLATE_NOOP("QObject", "Stacja 2: Numer telefonu")),
        at("CBx_formatS2", FieldSlot::field(iFormatS2), codec::decimal(), QT_TRANSLATE_NOOP("QObject", "Stacja 2: Format transmisji")),
        at("E_idCentr", FieldSlot::field(IdCentr, 0, 2), plainHex(), QT_TRANSLATE_NOOP("QObject", "Identyfikator centrali")),
        at("SE_okresZaw", FieldSlot::field(OkresZaw), codec::decimal(), QT_TRANSLATE_NOOP("QObject", "Okres zawieszania monitorowania"))
            .with({.high = 99}),
        at("SE_maxBrakAC", FieldSlot::field(iMaxBrakAC), codec::decimal(),
           QT_TRANSLATE_NOOP("QObject", "Opoznienie zgloszenia awarii zasilania AC")),
        at("E_czasTmo", FieldSlot::field(CzasTMO, 0, 2), codec::timeOfDay(), QT_TRANSLATE_NOOP("QObject", "Transmisje testowe: o godzinie")),
        at("ME_OMtest", FieldSlot::field(OkresTMO, 0, 3), codec::period(), QT_TRANSLATE_NOOP("QObject", "Transmisje testowe: co")),
        at("ME_OMtestCZ", fromSubVersion(FieldSlot::field(OkresTMO1, 0, 3), 10), codec::period(),
           QT_TRANSLATE_NOOP("QObject", "Transmisje testowe: gdy czuwa")),
    };
}

}  // namespace varnika::zp5
