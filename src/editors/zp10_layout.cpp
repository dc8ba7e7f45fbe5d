/*
 * Describes, as data, where the values of the ZP10 editor tabs lie and how their bytes turn into
 * text and back. The functions return control rows or grid tables, each pairing a control name or
 * grid cell range with a field slot, a codec and, where needed, the panel kinds it applies to.
 * Slots and codecs take the data set when they are used, so a value can depend on other bytes: an
 * output's time looks up its unit, a station identifier looks up its transmission format. Many
 * controls share one byte, so a codec that writes must leave its neighbours' bits alone. Row and
 * column order is the link between the rows, their headings and their captions, which therefore
 * change together.
 */
#include "editors/zp10_layout.h"

#include <QObject>

#include <algorithm>

#include "base/panel_names.h"
#include "base/text_format.h"
#include "editors/vocabularies.h"
#include "editors/vocabulary_values.h"
#include "paneldata/panel_data_set.h"

namespace varnika::zp10 {

namespace {
}  // namespace

// Bytes 1 to 4 have fixed fields. Any other `n` falls through to the slot of the fifth byte, whose
// place depends on the panel kind, so callers are expected to pass 1 to 5.
FieldSlot optionByte(int n) {
    using namespace fields;
    switch (n) {
    case 1: return FieldSlot::field(ee_swtch1);
    case 2: return FieldSlot::field(ee_swtch2);
    case 3: return FieldSlot::field(ee_swtch3);
    case 4: return FieldSlot::field(ee_swtch4);
    default: break;
    }
    // The place is worked out for the data set at hand, because the same option byte lies at
    // different offsets on kind 5 and on kinds 6 to 15. The result -1 means that the data set has
    // no such byte, and readers such as showAllIdDigits then test for an empty span.
    return FieldSlot::computed([](const PanelDataSet& data) {
        // On kind 5 the place is taken relative to _zd_str0, so it exists only when the field map
        // reports that field as usable.
        if (data.kind() == 5) return data.fieldMap().usable(_zd_str0) ? _zd_str0.a + 5 : -1;
        if (data.kind() >= 6 && data.kind() <= 15) return block3::kOptionByte5.offset;
        return -1;
    });
}

// Builds one row per check box from a static table. The bits missing from the table belong to
// other controls: in byte 1, bits 0 and 1 to printerParity and bit 2 to RG_BPS; bit 1 of byte 2
// and bits 0 and 1 of byte 3 to out56Rows; bit 6 of byte 2 to RG_TP; in byte 4, bit 5 to RG_PRatio
// and bits 0 to 3 to the timers' "P" flags. A new box must not reuse them.
const std::vector<ControlRow>& optionBoxes() {
    struct Box {
        const char* name;
        const char* caption;
        int byte;
        int bit;
        KindRange kinds;
    };
    // The numbers are the option byte, the bit in it and the range of kinds. Byte 5 is split: bits
    // 4 to 7 apply from kind 5, bits 0 to 3 only from kind 6. Bit 0 of that byte, CB_vis, is also
    // what showAllIdDigits tests.
    static const Box kBoxes[] = {
        {"CheckBox1", QT_TRANSLATE_NOOP("QObject", "Drukowanie bieżące"), 1, 4, {1, 15}},
        {"CheckBox2", QT_TRANSLATE_NOOP("QObject", "Auto-LF"), 1, 3, {1, 15}},
        {"CheckBox3", QT_TRANSLATE_NOOP("QObject", "Powiadamianie słowne"), 1, 7, {1, 15}},
        {"CheckBox4", QT_TRANSLATE_NOOP("QObject", "Monitorowanie"), 1, 6, {1, 15}},
        {"CheckBox5", QT_TRANSLATE_NOOP("QObject", "Odpowiadanie na tel."), 1, 5, {1, 15}},
        {"CheckBox6", QT_TRANSLATE_NOOP("QObject", "Downloading z zewnątrz"), 2, 7, {1, 15}},
        {"CheckBox7", QT_TRANSLATE_NOOP("QObject", "Podwójny komunikat"), 2, 5, {1, 15}},
        {"CheckBox8", QT_TRANSLATE_NOOP("QObject", "Ground Start"), 2, 4, {1, 15}},
        {"CheckBox9", QT_TRANSLATE_NOOP("QObject", "Bez testu sygnału centrali tel."), 2, 3, {1, 15}},
        {"CheckBox10", QT_TRANSLATE_NOOP("QObject", "Bez testu odebrania telefonu"), 2, 2, {1, 15}},
        {"CheckBox11", QT_TRANSLATE_NOOP("QObject", "Podwójne wywołanie"), 2, 0, {1, 15}},
        {"CheckBox12", QT_TRANSLATE_NOOP("QObject", "Tryb serwisowy niedostępny w czuwaniu"), 3, 7, {3, 15}},
        {"CheckBox13", QT_TRANSLATE_NOOP("QObject", "Downloading niedostępny w czuwaniu"), 3, 6, {3, 15}},
        {"CheckBox14", QT_TRANSLATE_NOOP("QObject", "Alarm po czasie na wyjscie, jesli nar. wejscia "), 3, 5, {3, 15}},
        {"CheckBox15", QT_TRANSLATE_NOOP("QObject", "Alarmy POZAR niezalezne w strefach"), 3, 4, {3, 15}},
        {"CheckBox16", QT_TRANSLATE_NOOP("QObject", "Alarmy z klawiatur niezależne w strefach"), 3, 3, {3, 15}},
        {"CheckBox20", QT_TRANSLATE_NOOP("QObject", "Zawieszanie monitorowania"), 3, 2, {3, 15}},
        {"CheckBox17", QT_TRANSLATE_NOOP("QObject", "Blokada trybu serwisowego"), 4, 7, {4, 15}},
        {"CheckBox19", QT_TRANSLATE_NOOP("QObject", "Obsługa modułu ster. tel."), 4, 6, {4, 15}},
        {"CheckBox18", QT_TRANSLATE_NOOP("QObject", "Globalny zasięg haseł użytkowników"), 4, 4, {4, 15}},
        {"CheckBox21", QT_TRANSLATE_NOOP("QObject", "Tryb Serwisowy tylko w jednej strefie"), 5, 5, {5, 15}},
        {"CheckBox22", QT_TRANSLATE_NOOP("QObject", "Automatyczne kasowanie liczników Auto-Reset"), 5, 6, {5, 15}},
        {"CheckBox23", QT_TRANSLATE_NOOP("QObject", "Nie załączaj czuwania przy awarii akumulatora"), 5, 7, {5, 15}},
        {"CheckBox24", QT_TRANSLATE_NOOP("QObject", "Komunikat serwisowy po alarmie sabotażowym"), 5, 4, {5, 15}},
        {"CheckBox25", QT_TRANSLATE_NOOP("QObject", "Sygnalizacja awarii do skasowania"), 5, 3, {6, 15}},
        {"CheckBox26", QT_TRANSLATE_NOOP("QObject", "Głośny alarm sabotażow tylko w czuwaniu"), 5, 2, {6, 15}},
        {"CheckBox27", QT_TRANSLATE_NOOP("QObject", "Ogranicz ilość alarmów do 3 z jednej linii"), 5, 1, {6, 15}},
        {"CB_vis", QT_TRANSLATE_NOOP("QObject", "Monitorowanie radiowe"), 5, 0, {6, 15}},
    };
    // The rows are built once, on the first call, and later calls return the same vector. This
    // works for any data set because the slots hold a rule for finding the byte and not a fixed
    // result.
    static const std::vector<ControlRow> kRows = [] {
        std::vector<ControlRow> rows;
        for (const Box& b : kBoxes)
            rows.push_back({.name = QString::fromLatin1(b.name),
                            .place = optionByte(b.byte),
                            .codec = codec::bits(b.bit),
                            .kinds = b.kinds,
                            .caption = b.caption});
        return rows;
    }();
    return kRows;
}

// The field needs both a kind of at least 6 and firmware revision 66 or later; otherwise the slot
// has no place. The kind range that monitoringControls sets on its row cannot express the
// revision, so that test has to live here. The size is passed explicitly because the place is
// computed and not taken from a field.
FieldSlot armedTestPeriod() {
    return FieldSlot::computed(
        [](const PanelDataSet& d) {
            return d.kind() >= 6 && d.firmwareRevision >= 66 ? block3::kTestPeriodArmed.offset : -1;
        },
        block3::kTestPeriodArmed.size);
}

namespace lcd {

// Entries count from 1, with 13 names a zone. Zone 1 row 0 is entry 1, zone 2 row 0 is entry 14
// and zone 4 row 12 is entry 52. Callers that need a byte offset must subtract 1 first.
int userNameEntry(int zone, int row) { return 13 * (zone - 1) + row + 1; }

// Bits 2 and 3 give the mode, and bits 4 and 5 pick the variant within it. For example 0x24 has
// mode 1 and variant 2, which is item 4. Modes 0 and 3 both read as item 0.
int backlightItem(std::uint8_t b) {
    // Items: 0 "brak", 1 "stale 1/2", 2 "stale 1", 3 "auto 0-1/2", 4 "auto 0-1", 5 "auto 1/2-1".
    const int mode = (b >> 2) & 3;
    // Variant 1 of this mode, as in 0x14, reads as item 1, the same item that mode 2 gives for
    // 0x08. Writing item 1 back yields 0x08, so the byte can change although the choice shown does
    // not.
    if (mode == 1) {
        switch ((b >> 4) & 3) {
        case 2: return 4;
        case 3: return 5;
        case 1: return 1;
        default: return 3;
        }
    }
    if (mode == 2) return (b & 0x20) ? 2 : 1;
    return 0;
}

// Counterpart of backlightItem that replaces bits 2 to 5 and keeps the rest, because bits 0 and 1
// hold the key backlight and bits 6 and 7 the CB7 and CB6 boxes. With `old` 0xC1 and item 4 the
// result is 0xC1 | 0x24 = 0xE5. An item outside 0 to 5 is written as item 0.
std::uint8_t backlightByte(int item, std::uint8_t old) {
    // Indexed by item, so the order must match the items listed in backlightItem and the RG5 texts
    // in optionChoices.
    static const std::uint8_t kBits[] = {0x00, 0x08, 0x28, 0x04, 0x24, 0x34};
    const std::uint8_t bits = (item >= 0 && item < 6) ? kBits[item] : 0;
    return static_cast<std::uint8_t>((old & ~0x3C) | bits);
}

codec::Codec backlight() {
    return codec::Codec::number([](codec::Bytes b, const codec::Context&) { return backlightItem(b[0]); },
                                [](int item, codec::MutableBytes b, const codec::Context&) {
                                    b[0] = backlightByte(item, b[0]);
                                });
}

// Two bits could hold four values, but the RG4 choice has three items, so the remainder folds a
// stored 3 to item 0.
codec::Codec keyBacklight() {
    return codec::Codec::number([](codec::Bytes b, const codec::Context&) { return (b[0] & 3) % 3; },
                                [](int item, codec::MutableBytes b, const codec::Context&) {
                                    // Bits 2 to 7 are kept, since backlight() and two check boxes
                                    // use them in the same byte.
                                    b[0] = static_cast<std::uint8_t>((b[0] & ~3) | (item & 3));
                                });
}

}  // namespace lcd

namespace lcd {

// The position of a text in its list is the value that the codec of the same control name yields
// in optionControls, so texts may be reworded but not reordered. RG2 is read from three bits and
// has seven texts, which leaves the value 7 without one.
QList<Choice> optionChoices() {
    return {
        {QStringLiteral("RG1"), QObject::tr("Komunikat stanu strefy"),
         {QObject::tr("bez komunikatu"), QObject::tr("komunikat tekstowy"), QObject::tr("stan wejsc - w/g ZP10"), QObject::tr("stan wejsc - w/g LCD")}},
        {QStringLiteral("RG2"), QObject::tr("Wyswietlanie zegara"),
         {QObject::tr("bez daty i czasu"), QObject::tr("format: 12:00"), QObject::tr("format: 12:00:00"), QObject::tr("format: 1.01 12:00"),
          QObject::tr("format: 01.01 12:00"), QObject::tr("format: 1.01.00 12:00"), QObject::tr("format: 1.01.2000 12:00")}},
        {QStringLiteral("RG3"), QObject::tr("Menu"), {QObject::tr("typu A"), QObject::tr("typu B")}},
        {QStringLiteral("RG4"), QObject::tr("Podswietlenie klawiszy"), {QObject::tr("brak"), QObject::tr("auto"), QObject::tr("stale")}},
        {QStringLiteral("RG5"), QObject::tr("Podswietlenie LCD"),
         {QObject::tr("brak"), QObject::tr("stale 1/2"), QObject::tr("stale 1"), QObject::tr("auto 0-1/2"), QObject::tr("auto 0-1"), QObject::tr("auto 1/2-1")}},
    };
}

// Eleven named controls and four zone boxes share three bytes of the keypad page. kZoneState: RG1
// in bits 0 and 1, then CB8, CB9, CB10 and CB5 in bits 2 to 5. kClockMenu: RG2 in bits 0 to 2, RG3
// in bit 3, CB1 to CB4 in bits 4 to 7. kBacklight: RG4 in bits 0 and 1, RG5 in bits 2 to 5, CB7 in
// bit 6, CB6 in bit 7. The slots receive `page` itself and not a page number, as the keypad is
// chosen elsewhere.
std::vector<ControlRow> optionControls(std::function<int()> page) {
    // Captures `page` by reference, which is sound only because the helper is used up before the
    // function returns.
    auto at = [&page](const char* name, int offset, codec::Codec c, const char* caption = nullptr) {
        return control(QString::fromLatin1(name), FieldSlot::lcd(page, offset, 1), std::move(c)).captioned(caption);
    };
    std::vector<ControlRow> rows = {
        at("RG1", kZoneState, codec::bits(0, 2)),
        at("RG2", kClockMenu, codec::bits(0, 3)),
        at("RG3", kClockMenu, codec::bits(3)),
        at("RG4", kBacklight, keyBacklight()),
        at("RG5", kBacklight, backlight()),
        at("CB8", kZoneState, codec::bits(2), QT_TRANSLATE_NOOP("QObject", "wyświetlaj czas na wyjście")),
        at("CB9", kZoneState, codec::bits(3), QT_TRANSLATE_NOOP("QObject", "sygnalizuj czas na wyjscie")),
        at("CB10", kZoneState, codec::bits(4), QT_TRANSLATE_NOOP("QObject", "wyśw. kom. w/g priorytetów")),
        at("CB5", kZoneState, codec::bits(5), QT_TRANSLATE_NOOP("QObject", "zalaczone")),
        at("CB6", kBacklight, codec::bits(7), QT_TRANSLATE_NOOP("QObject", "glosniej")),
        at("CB7", kBacklight, codec::bits(6), QT_TRANSLATE_NOOP("QObject", "wyzszy ton")),
    };
    // The other zones the keypad serves: bits 4..7 of the clock and menu byte.
    for (int z = 0; z < 4; ++z)
        rows.push_back(control(QStringLiteral("CB%1").arg(z + 1), FieldSlot::lcd(page, kClockMenu, 1), codec::bits(4 + z)));
    return rows;
}

// Supplies the wording for the zone boxes, which optionControls leaves without a caption. A single
// arg() fills both markers, so zone 2 gives "Strefa 2 (GOTO 2)".
QString otherZoneCaption(int zone) { return QObject::tr("Strefa %1 (GOTO %1)").arg(zone); }

namespace {
// Label r stands beside message r of the keypad's message table, so the order follows the stored
// table and must not be sorted or regrouped.
QStringList messageLabels() {
    return {QObject::tr("System w stanie normalnym"), QObject::tr("Płynie czas na wyjście"),
            QObject::tr("Strefa w czuwaniu"),        QObject::tr("Stan alarmu"),
            QObject::tr("Skasowano alarm"),          QObject::tr("Płynie czas na wejście"),
            QObject::tr("Czuwanie ciche"),           QObject::tr("Wejścia zablokowane"),
            QObject::tr("Awaria systemu"),           QObject::tr("Tryb serwisowy"),
            QObject::tr("Podaj hasło"),              QObject::tr("Błędne hasło"),
            QObject::tr("Awaria zasilania AC"),      QObject::tr("Awaria akumulatora"),
            QObject::tr("Awaria linii tel."),        QObject::tr("Alarm pożarowy"),
            QObject::tr("Alarm napadowy")};
}
}  // namespace

// The grids for inputs, zones, outputs and users hold names in column 0 and number their rows
// through row headings. The system message grid instead fills column 0 with captions and so puts
// the editable text in column 1.
std::vector<GridTable> nameGrids(std::function<int()> page) {
    // Name table entry r in grid row r.
    auto names = [&page](const QString& grid, int column, int offset, int count) {
        // The name size is passed twice, as the length of one cell and as the distance between
        // rows, because the names lie back to back.
        return cellColumn(grid, 0, column, count, FieldSlot::lcd(page, offset, enc::kNameSize), codec::name(),
                          enc::kNameSize);
    };
    // The user headings start with "M" and then run from 1 to 12, which gives the 13 rows a zone
    // that userNameEntry counts on.
    QStringList inputs, zones, outputs, users{QStringLiteral("M")};
    for (int n = 1; n <= 16; ++n) inputs << QString::number(n);
    for (QChar z : {u'A', u'B', u'C', u'D'}) zones << QStringLiteral(" ") + z;
    for (int n = 1; n <= 6; ++n) outputs << QString::number(n);
    for (int r = 1; r <= 12; ++r) users << QString::number(r);
    std::vector<GridTable> grids = {
        {.name = QStringLiteral("SG_LCDwe"), .headings = {QObject::tr("Nazwa wejścia")},
         .rows = {names(QStringLiteral("SG_LCDwe"), 0, kInputNames, 16)}, .rowHeadings = inputs},
        {.name = QStringLiteral("SG_LCDstr"), .headings = {QObject::tr("Nazwa strefy")},
         .rows = {names(QStringLiteral("SG_LCDstr"), 0, kZoneNames, 4)}, .rowHeadings = zones},
        {.name = QStringLiteral("SG_LCDwy"), .headings = {QObject::tr("Nazwa wyjścia")},
         .rows = {names(QStringLiteral("SG_LCDwy"), 0, kOutputNames, 6)}, .rowHeadings = outputs},
        {.name = QStringLiteral("SG_LCDkom"), .headings = {QObject::tr("Stan systemu"), QObject::tr("Komunikat")},
         .captions = messageLabels(), .rows = {names(QStringLiteral("SG_LCDkom"), 1, kMessages, kMessageCount)}},
    };
    for (int z = 1; z <= 4; ++z) {
        const QString grid = QStringLiteral("SG_US%1").arg(z);
        // userNameEntry counts from 1, hence the subtraction. For zone 3 it returns 27, so the
        // grid starts 26 names after kUserNames.
        const int first = kUserNames + (userNameEntry(z, 0) - 1) * enc::kNameSize;
        grids.push_back({.name = grid, .headings = {QObject::tr("STREFA %1").arg(z)},
                         .rows = {names(grid, 0, first, 13)}, .rowHeadings = users});
    }
    return grids;
}

}  // namespace lcd

// Outputs count from 0 and their records follow each other from typ_wy1. As the rows here use it,
// byte 0 is the function, bytes 1 and 2 the triggering inputs, byte 3 the time, and byte 4 holds
// options in its upper half and triggering zones in its lower half.
FieldSlot outputRecord(int output, int byte, int size) {
    return FieldSlot::field(fields::typ_wy1, kOutputRecordSize * output + byte, size);
}

// The number and its unit come from different bytes of the record: the cell's own byte is the BCD
// time, while bit 5 of byte 4 selects minutes. A change of that bit alters the text of this cell
// although its byte stays the same.
codec::Codec outputTime() {
    return codec::Codec(
        [](codec::Bytes b, const codec::Context& ctx) {
            // ctx.element is used as the output number to find the matching record. Without a data
            // set the option byte is unknown and the text falls back to seconds.
            const auto opt = ctx.data ? outputRecord(ctx.element, 4).bytes(*ctx.data) : codec::Bytes{};
            const bool minutes = !opt.empty() && (opt[0] & 0x20);
            return enc::bcdText(b[0]) + QLatin1Char(' ') + (minutes ? QObject::tr("min.") : QObject::tr("sek."));
        },
        [](const QString& t, codec::MutableBytes b, const codec::Context&) {
            // Only the first word is stored, so "45 sek." and "45" have the same effect. The unit
            // is never written from here; it changes through the "min." column of outputGridRows.
            const QString token = t.trimmed().section(QLatin1Char(' '), 0, 0);
            // The digits are taken as hexadecimal so that they land as BCD, 45 becoming 0x45. The
            // limit 153 is 0x99, the largest two-digit BCD value.
            b[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(HexValue(token), 153));
        });
}

// Function 0 offers neither kind of trigger. All other functions get the default member values of
// TriggerKinds, so changing those defaults changes what this returns.
TriggerKinds outputTriggers(int function) {
    if (function == 0) return {false, false};
    return {};
}

// Bit 1 of `swtch2` turns the transmission on and the two low bits of `swtch3` select its format.
// Bit 1 of `swtch3` is tested first, so a byte with both format bits set reads as item 3.
int out56Item(std::uint8_t swtch2, std::uint8_t swtch3) {
    // Items: 0 "Nie", 1 "Format PC16OUT", 2 "Format LV&BY", 3 "Format UA".
    if (!(swtch2 & 0x02)) return 0;
    if (swtch3 & 0x02) return 3;
    if (swtch3 & 0x01) return 2;
    return 1;
}

// Writes the choice that out56Item reads, touching one bit of `swtch2` and two of `swtch3`, since
// the other bits belong to check boxes. Choosing item 2 with `swtch3` at 0x83 clears both format
// bits and sets bit 0, giving 0x81.
void setOut56Item(int item, std::uint8_t& swtch2, std::uint8_t& swtch3) {
    swtch2 = static_cast<std::uint8_t>(item == 0 ? (swtch2 & ~0x02) : (swtch2 | 0x02));
    // Switching off leaves the format bits as they were, so `swtch3` does not change in that case.
    if (item == 0) return;
    swtch3 = static_cast<std::uint8_t>(swtch3 & ~0x03);
    if (item == 3) swtch3 |= 0x02;
    else if (item == 2) swtch3 |= 0x01;
}

// The doubled ampersand is the Qt escape for a literal "&" in a control's label. twoPlaceChoice
// reduces it to one for plain text.
QStringList out56Items() {
    return {QObject::tr("Nie"), QObject::tr("Format PC16OUT"), QObject::tr("Format LV&&BY"), QObject::tr("Format UA")};
}

// For a choice spread over two bytes. It returns two rows with the same name and caption, one for
// each byte, and both decode the whole choice, so a change in either byte is described in the same
// words. The rows are for reading: their text encoder writes nothing, and storing the choice takes
// a function that sees both bytes, such as setOut56Item.
std::vector<ControlRow> twoPlaceChoice(const QString& name, const char* caption, FieldSlot first, FieldSlot second,
                                       std::function<int(std::uint8_t, std::uint8_t)> item, QStringList items) {
    for (QString& text : items) text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    // `mine` is the row's own place (0 first, 1 second); the other byte comes from the data set.
    auto codecFor = [=](int mine) {
        const FieldSlot other = mine == 0 ? second : first;
        // The captures are copies because the codecs live on after this call. `item` expects the
        // first place's byte as its first argument, so the two bytes are swapped back into that
        // order when the row stands for the second place.
        auto value = [=](codec::Bytes b, const codec::Context& ctx) {
            // If there is no data set, or the other byte has no place in it, that byte counts as
            // 0.
            const auto o = ctx.data ? other.bytes(*ctx.data) : codec::Bytes{};
            const std::uint8_t theirs = o.empty() ? 0 : o[0];
            return mine == 0 ? item(b[0], theirs) : item(theirs, b[0]);
        };
        // QList::value returns an empty string for an index outside the list, so an unexpected
        // item number yields no text and does not fail.
        return codec::Codec(
            [=](codec::Bytes b, const codec::Context& ctx) { return items.value(value(b, ctx)); },
            [](const QString&, codec::MutableBytes, const codec::Context&) {}, value);
    };
    return {control(name, first, codecFor(0)).captioned(caption), control(name, second, codecFor(1)).captioned(caption)};
}

// The order of the two places matters: out56Item takes option byte 2 first and option byte 3
// second.
std::vector<ControlRow> out56Rows() {
    return twoPlaceChoice(QStringLiteral("RG_56"), QT_TRANSLATE_NOOP("QObject", "Transmisja na OUT5/6"), optionByte(2),
                          optionByte(3), out56Item, out56Items());
}

// Inputs take precedence: as soon as one input bit is set, the zones are not mentioned. For
// example inputs 0x0005 give "Wejścia: 1,3" whatever the zones are; with no inputs and zones 0x0A
// the text is "Strefy: B,D". With neither set, the output reacts to everything.
QString triggerText(std::uint16_t inputs, std::uint8_t zones, int zoneCount) {
    QStringList parts;
    if (inputs) {
        for (int i = 0; i < 16; ++i)
            if (inputs >> i & 1) parts << QString::number(i + 1);
        return QObject::tr("Wejścia:") + QLatin1Char(' ') + parts.join(QLatin1Char(','));
    }
    // The mask drops bits above the zone count, because the caller passes a byte whose upper half
    // holds output options. With four zones it is 0x0F, so a byte of 0x80 counts as no zones.
    if (zones & ((1 << zoneCount) - 1)) {
        for (int i = 0; i < zoneCount; ++i)
            if (zones >> i & 1) parts << QString(QChar(u'A' + i));
        return QObject::tr("Strefy:") + QLatin1Char(' ') + parts.join(QLatin1Char(','));
    }
    return QObject::tr("Wszystko");
}

// The slot spans bytes 1 to 4 of a record so that one cell can see both trigger sources. The first
// two bytes form the input mask, low byte first, b[2] is the time and is skipped, and b[3] carries
// the zones. Text cannot be stored through this row, as its encoder is empty.
ControlRow outputTriggerRow() {
    const codec::Codec text(
        [](codec::Bytes b, const codec::Context&) {
            return triggerText(static_cast<std::uint16_t>(b[0] | b[1] << 8), b[3], 4);
        },
        [](const QString&, codec::MutableBytes, const codec::Context&) {});
    return cellColumn(QStringLiteral("SG_wy"), 0, 7, 6, outputRecord(0, 1, 4), text, kOutputRecordSize);
}

// Bit 1 says whether the setting is on and bit 0 picks between the two variants, so stored 2 and 3
// read as items 1 and 2. Stored 0 and 1 both read as item 0, which is written back as 0. The upper
// six bits are kept for the RG_BPS control and the check boxes.
codec::Codec printerParity() {
    return codec::Codec::number([](codec::Bytes b, const codec::Context&) { return (b[0] & 2) ? 1 + (b[0] & 1) : 0; },
                                [](int item, codec::MutableBytes b, const codec::Context&) {
                                    b[0] = static_cast<std::uint8_t>((b[0] & ~3) | (item == 1 ? 2 : item == 2 ? 3 : 0));
                                });
}

// Fixes the timer family so that the function has the exact signature timersGrid takes as a
// pointer.
codec::Values timerFunctions(int timer) { return codec::lists::timerFunctions(timer, vocab::TimerFamily::Zp10); }

// Zeros are kept when the station (0 for the first, otherwise the second) uses a Telim format, or
// when bit 0 of option byte 5 is set on kind 6 or later. The kind test is needed because kind 5
// also has a fifth option byte, but its bit 0 is not this option there.
bool showAllIdDigits(const PanelDataSet& data, int station) {
    const int k = data.kind();
    const auto fmt = FieldSlot::field(station == 0 ? fields::format_s1 : fields::format_s2).bytes(data);
    const auto opt5 = optionByte(5).bytes(data);
    const bool radio = k >= 6 && !opt5.empty() && (opt5[0] & 1);
    return (!fmt.empty() && vocab::isTelimFormat(fmt[0], k)) || radio;
}

// One matching station is enough, since the event code tables hold a single code for both stations
// and it can be displayed in just one way.
bool contactIdDisplay(const PanelDataSet& data) {
    const int k = data.kind();
    for (const Dl_Dt* f : {&fields::format_s1, &fields::format_s2}) {
        const auto b = FieldSlot::field(*f).bytes(data);
        if (!b.empty() && (vocab::isContactIdFormat(b[0]) || vocab::isTelimFormat(b[0], k))) return true;
    }
    return false;
}

// What is shown depends on the station's format as well as on the bytes. Unless showAllIdDigits
// holds, every "0" is dropped and not just leading ones, so digits 1020 appear as "12". Without a
// data set the zeros are dropped too.
codec::Codec stationId(int station) {
    return codec::Codec(
        [station](codec::Bytes b, const codec::Context& ctx) {
            QString text = enc::swappedText(b);
            if (!ctx.data || !showAllIdDigits(*ctx.data, station)) text.remove(QLatin1Char('0'));
            return text;
        },
        [](const QString& t, codec::MutableBytes b, const codec::Context&) { enc::swappedFromText(t, b); });
}

// The choice of display is made whenever a value is handled and not when the codec is built, so
// one codec stays right after a station's format changes. Without a data set, pulse display is
// used.
codec::Codec eventCode() {
    return codec::eventCode(true, [](const codec::Context& ctx) {
        return ctx.data && contactIdDisplay(*ctx.data) ? enc::CodeDisplay::ContactId : enc::CodeDisplay::Pulse;
    });
}

// The message code is stored with its two halves exchanged. The swap undoes itself, so the same
// helper serves reading and writing: 0x2F shifts to 0x2F0 and 0x02, and the mask leaves 0xF2.
codec::Codec telimSlot() {
    auto swapNibbles = [](int c) { return static_cast<std::uint8_t>(((c << 4) | (c >> 4)) & 0xFF); };
    return codec::Codec::number(
        [swapNibbles](codec::Bytes b, const codec::Context&) { return vocab::telimMessageIndex(swapNibbles(b[0])); },
        [swapNibbles](int index, codec::MutableBytes b, const codec::Context&) {
            b[0] = swapNibbles(vocab::telimMessageCode(index));
        });
}

// One grid row an input, in columns that inputGridHeadings names by position: zones in 1 to 4,
// values in 5 to 10, option bits in 11 to 18. Moving a column here means moving its heading, and
// for options its hint, as well.
std::vector<ControlRow> inputGridRows() {
    using namespace fields;
    const QString grid = QStringLiteral("SG_we");
    auto column = [&grid](int c, const Dl_Dt& field, codec::Codec value) {
        return cellColumn(grid, 0, c, 16, FieldSlot::field(field), std::move(value));
    };
    std::vector<ControlRow> rows = {
        column(5, czulosc_we, codec::sensitivity()),
        column(6, typ_czujnik, codec::decimal())
            .with(codec::lists::inputLineTypes()),
        column(7, typ_wejscia, codec::bcd())
            .with(codec::lists::inputReactions()),
        column(8, czas_na_we, codec::bcd()),
        column(9, t_nar_max, codec::decimal()),
        column(10, t_braku_max, codec::decimal()),
        // Options "P".."RD": bits 7..0 of the input's byte.
        {.name = grid,
         .place = FieldSlot::field(opcje_we),
         .codec = codec::bitSet(codec::BitOrder::Bit7First),
         .cells = {.column = 11, .rows = 16, .columns = 8, .rowStride = 1, .columnBits = 1}},
    };
    // Zones A..D: bit n - 1 of the zone's two bytes.
    const Dl_Dt* zones[] = {&we_strefy0, &we_strefy1, &we_strefy2, &we_strefy3};
    // Two bytes a zone cover the 16 inputs, so input 9 falls in the second byte. zoneGridRows
    // presents the same field for zone A, so an edit in either grid affects both.
    for (int z = 0; z < 4; ++z) rows.push_back(bitColumn(grid, 0, 1 + z, 16, FieldSlot::field(*zones[z], 0, 2)));
    return rows;
}

QStringList inputGridHeadings() {
    return {QObject::tr("Wejście"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
            QStringLiteral("D"), QObject::tr("Czułość"), QObject::tr("Typ linii"), QObject::tr("Typ Reakcji"),
            QObject::tr("Opóźnienie"), QObject::tr("Maks. czas nar."), QObject::tr("Maks. czas braku nar."),
            QStringLiteral("P"), QStringLiteral("CH"), QStringLiteral("A1"), QStringLiteral("A3"),
            QStringLiteral("AD"), QStringLiteral("PU"), QStringLiteral("RB"), QStringLiteral("RD")};
}

// One hint for each option column of inputGridRows, from "P" to "RD", thus in the order bit 7 down
// to bit 0.
QStringList inputOptionHints() {
    return {QObject::tr("Kontrolowana przy zał. czuwania\n(PRIORITY)"),
            QObject::tr("Sygnalizuje GONG w manipulatorze \n(CHIME)"),
            QObject::tr("Automatycznie blokowana po 1 alarmie\n(AUTORESET 1)"),
            QObject::tr("Automatycznie blokowana po 3 alarmach\n(AUTORESET 3)"),
            QObject::tr("Nie monitoruj, gdy naruszono w czasie na wejście\n(ABORT DELAY)"),
            QObject::tr("Bez alarmów przez 120 sek. po zał. zasilania\n(POWER UP DELAY)"),
            QObject::tr("Kod powrotu po alarmowaniu\n(RESTORE AFTER BELL)"),
            QObject::tr("Kod powrotu po skasowaniu alarmu\n(REATORE AFTER DISARM)")};
}

// Starts at bit 2 because bits 0 and 1 of the same byte hold the RGStacje choice. The control name
// carries the bit number, while the caption array starts at 0: CB_Mb2 takes caption 0 and CB_Mb7
// caption 5.
const std::vector<ControlRow>& monitoringOptionBoxes() {
    static const std::vector<ControlRow> kRows = [] {
        static const char* const kCaptions[] = {
            QT_TRANSLATE_NOOP("QObject", "Sortowanie w/g ident. do Stacji 1"), QT_TRANSLATE_NOOP("QObject", "Sortowanie w/g ident. do Stacji 2"),
            QT_TRANSLATE_NOOP("QObject", "Dodaj nr użytk. do kodu strefy"),    QT_TRANSLATE_NOOP("QObject", "Dodaj nr wejścia do kodu wejść"),
            QT_TRANSLATE_NOOP("QObject", "Pomiń zdarz. nie akcept. przez S1"), QT_TRANSLATE_NOOP("QObject", "Pomiń zdarz. nie akcept. przez S2")};
        std::vector<ControlRow> rows;
        for (int bit = 2; bit <= 7; ++bit)
            rows.push_back(control(QStringLiteral("CB_Mb%1").arg(bit), FieldSlot::field(fields::opcje_mon),
                                   codec::bits(bit))
                               .captioned(kCaptions[bit - 2]));
        return rows;
    }();
    return kRows;
}

// The index is the value held in bits 0 and 1 of opcje_mon, as the RGStacje control reads it.
QStringList stationChoices() {
    return {QObject::tr("Stacja 1 albo Stacja 2"), QObject::tr("Tylko Stacja 1"), QObject::tr("Tylko Stacja 2"), QObject::tr("Stacja1 i Stacja2")};
}

// The rows are reached by stepping 2 bytes from the line's identifier, so the six values of a
// station must be adjacent in the panel data. Row 5, the system's, begins 10 bytes after the
// first. The codec gets the station number because each station's format decides whether zeros are
// shown.
std::vector<ControlRow> stationIdRows() {
    // Six two-byte values a station, the line's first.
    const Dl_Dt* ids[] = {&fields::id_s1_lin, &fields::id_s2_lin};
    std::vector<ControlRow> rows;
    for (int s = 0; s < 2; ++s)
        rows.push_back(cellColumn(QStringLiteral("SG_ID"), 0, 1 + s, 6, FieldSlot::field(*ids[s], 0, 2), stationId(s), 2));
    return rows;
}

QStringList stationIdHeadings() { return {QObject::tr("Strefa"), QObject::tr("Stacja 1"), QObject::tr("Stacja 2")}; }

QStringList stationIdRowCaptions() {
    return {QObject::tr("Linie"), QObject::tr("Strefa A"), QObject::tr("Strefa B"), QObject::tr("Strefa C"), QObject::tr("Strefa D"), QObject::tr("System")};
}

// SG_Str holds four rows for each of four zones, with the 16 inputs across from column 1. SG_SO
// turns the layout round: options run down the rows and zones across the columns.
std::vector<ControlRow> zoneGridRows() {
    using namespace fields;
    std::vector<ControlRow> rows;
    // The field of each row of a zone and the distance between zones.
    const std::pair<const Dl_Dt*, int> rowFields[] = {
        {&we_strefy0, 2}, {&we_blkc_s0, 2}, {&we_blks_s0, 42}, {&we_wysw_s0, 2}};
    // Grid row 4 * z + k shows field k of zone z, found by stepping from zone A's field by the
    // distance in the table. Zone C (z = 2) with k = 2 is row 10, which lies 2 * 42 = 84 bytes
    // after we_blks_s0.
    for (int z = 0; z < 4; ++z)
        for (int k = 0; k < 4; ++k)
            rows.push_back(bitRow(QStringLiteral("SG_Str"), 4 * z + k, 1, 16,
                                  FieldSlot::field(*rowFields[k].first, rowFields[k].second * z, 2)));
    // Each option row advances by one bit and each zone column by two bytes, so zone C's options
    // start 4 bytes after opc_str0. The order of zoneOptionRows follows these bits.
    rows.push_back({.name = QStringLiteral("SG_SO"),
                    .place = FieldSlot::field(opc_str0, 0, 2),
                    .codec = codec::bitSet(),
                    .cells = {.column = 1, .rows = 16, .columns = 4, .columnStride = 2, .rowBits = 1}});
    return rows;
}

// These four captions repeat for each zone, in the order of the field table in zoneGridRows.
QStringList zoneRowCaptions() {
    return {QObject::tr("Należące do strefy:"), QObject::tr("Automatycznie blokowane:"), QObject::tr("Blok. przy braku wyjścia:"),
            QObject::tr("Wyświetlane w manip. LED:")};
}

QStringList zoneOptionRows() {
    return {QObject::tr("Blokada GOTO:"),           QObject::tr("Opcja bit 1"),
            QObject::tr("Opcja bit 2"),             QObject::tr("Bez szybkiego uzbrajania"),
            QObject::tr("Nie licz błędnych haseł"), QObject::tr("Zablok. alarm NAPAD"),
            QObject::tr("Zablok. alarm MEDYCZNY"),  QObject::tr("Zablok. alarm POŻAR"),
            QObject::tr("Alarm do skasowania"),     QObject::tr("Alarm na czas"),
            QObject::tr("Sygn. wejść cicha/głośna"), QObject::tr("Sygn. GONGU"),
            QObject::tr("Sygn. AWARII"),            QObject::tr("Sygn. WYJŚCIA"),
            QObject::tr("Sygn. WEJŚCIA"),           QObject::tr("Potwierdzanie klawiszy")};
}

std::vector<ControlRow> telephoneGridRows() {
    using namespace fields;
    const QString tel = QStringLiteral("SG_tel");
    return {
        {.name = tel,
         .place = FieldSlot::field(str_kom),
         .codec = codec::bitSet(codec::BitOrder::Bit7First),
         .cells = {.rows = 8, .columns = 4, .rowStride = 1, .columnBits = 1}},
        cellColumn(tel, 0, 4, 8, FieldSlot::field(nr_tel0, 0, 8), codec::phone(), 8),
        cellColumn(tel, 0, 5, 8, FieldSlot::field(str_kom), codec::bits(0, 4))
            .with({.high = 15, .names = [](int v, const codec::Context&) { return notifyMessageText(v); }, .list = 4}),
    };
}

// The columns pick bytes from the output records, so each of them steps by the record size. The
// four option boxes take only the upper half of byte 4, as the lower half belongs to the trigger
// zones. Column 7 is supplied by outputTriggerRow.
std::vector<ControlRow> outputGridRows() {
    const QString grid = QStringLiteral("SG_wy");
    constexpr int kStride = kOutputRecordSize;
    return {
        cellColumn(grid, 0, 1, 6, outputRecord(0, 0), codec::bcd(), kStride)
            .with({.high = vocab::kOutputFunctionMax,
                   .outside = codec::Values::Outside::Zero,
                   .names = [](int v, const codec::Context&) { return vocab::outputFunction(v, false, true); },
                   .list = vocab::kOutputFunctionMax}),
        cellColumn(grid, 0, 2, 6, outputRecord(0, 3), outputTime(), kStride),
        // "Pol.", "Zatrz.", "min.", "Pulsujące": option bits 7..4.
        {.name = grid,
         .place = outputRecord(0, 4),
         .codec = codec::bitSet(codec::BitOrder::Bit7First),
         .cells = {.column = 3, .rows = 6, .columns = 4, .rowStride = kStride, .columnBits = 1}},
    };
}

QStringList outputGridHeadings() {
    return {QObject::tr("Wyjście"), QObject::tr("Funkcja"), QObject::tr("Czas"), QObject::tr("Pol."), QObject::tr("Zatrz."), QObject::tr("min."), QObject::tr("Pulsujące"),
            QObject::tr("Wyzwalanie")};
}

}  // namespace varnika::zp10

namespace varnika {

// 0 selects the synthesiser, 1 to 4 a pager message; for example 3 gives "3: pager kom. 3". Other
// values keep their number so that an odd stored value remains recognisable.
QString notifyMessageText(int value) {
    if (value == 0) return QStringLiteral("0: ") + QObject::tr("Syntezer");
    if (value >= 1 && value <= 4) return QString::number(value) + QStringLiteral(": ") + QObject::tr("pager kom. %1").arg(value);
    return QString::number(value) + QStringLiteral(": ???");
}

// `n` counts from 1 and `offset` is the start of the name table within the extension. The entry
// must lie wholly inside the extension, since subspan does not check its bounds: n = 1 reads at
// `offset` itself, n = 2 one name size further.
QString numberedName(const PanelDataSet& data, int n, int offset) {
    const auto name = std::span<const std::uint8_t>(data.extension).subspan(
        static_cast<std::size_t>(offset + (n - 1) * enc::kNameSize), enc::kNameSize);
    return QString::number(n) + QStringLiteral(": ") + enc::nameText(name);
}

}  // namespace varnika

namespace varnika::zp10 {

using namespace fields;

// Collects the single controls of the options tab and the rows of its three grids into one list.
// E_hasSerw occurs twice on purpose: kinds 4 to 15 use 3 bytes and kinds 1 to 3 use 6. The two
// ranges must stay disjoint so that one kind never matches both rows.
std::vector<ControlRow> optionControls() {
    auto at = [](const char* name, FieldSlot place, codec::Codec c) {
        return control(QString::fromLatin1(name), std::move(place), std::move(c));
    };
    std::vector<ControlRow> rows = {
        at("E_telKomputera", FieldSlot::field(tel_dwnl, 0, 8), codec::phone()),
        at("E_hasCent", FieldSlot::field(has_cent, 0, 3), codec::commPassword()),
        at("E_hasKomp", FieldSlot::field(has_komp, 0, 3), codec::commPassword()),
        at("E_hasSerw", FieldSlot::field(haslo_serw, 0, 3), codec::servicePassword()).only({4, 15}),
        at("E_hasSerw", FieldSlot::field(haslo_serw, 0, 6), codec::servicePassword()).only({1, 3}),
        at("RG_TP", FieldSlot::field(ee_swtch2), codec::bits(6)),
        at("RG_PRatio", FieldSlot::field(ee_swtch4), codec::bits(5)).only({4, 15}),
        at("SE_dz", FieldSlot::field(ee_ilrng), codec::smallCount()).with({.high = 7}),
        at("SE_tdel", FieldSlot::field(tawl_min), codec::bcd()).with({.high = 99}),
        at("RG_BPS", FieldSlot::field(ee_swtch1), codec::bits(2)),
        at("RG_PA", FieldSlot::field(ee_swtch1), zp10::printerParity()),
        at("SpinEdit_kor", FieldSlot::field(kor_RTC), codec::clockCorrection())
            .with({.low = -19, .high = 19})
            .only({4, 15}),
    };
    // Only the rows are taken over; headings and captions stay with the grid functions.
    for (const GridTable& g : {zp10::globalTimesGrid(), zp10::countersGrid(), zp10::timersGrid(zp10::timerFunctions)})
        rows.insert(rows.end(), g.rows.begin(), g.rows.end());
    return rows;
}

// Each row binds a separate one-byte BCD field. The last, ac_trdel, is also bound by SE_ACdel in
// monitoringControls, so the two controls show the same byte and must keep the same codec.
GridTable globalTimesGrid() {
    GridTable g{.name = QStringLiteral("SG_T"),
                .headings = {QString(), QObject::tr("Czas"), QString()},
                .captions = {QObject::tr("Czas na wejście"), QObject::tr("Czas na wyjście"), QObject::tr("Czas alarmu"),
                             QObject::tr("Opóźnienie awarii zas. AC")}};
    const Dl_Dt* times[] = {&ee_gt_we, &ee_gt_wy, &ee_gt_al, &ac_trdel};
    for (int r = 0; r < 4; ++r) g.rows.push_back(cellRow(g.name, r, 1, 1, FieldSlot::field(*times[r]), codec::bcd()));
    return g;
}

// Texts for the unlabelled last column of globalTimesGrid, by row. The fourth row counts in
// minutes, unlike the other three.
QStringList globalTimeUnits() { return {QObject::tr("sek."), QObject::tr("sek."), QObject::tr("sek."), QObject::tr("min.")}; }

// The three counters of a row are read from consecutive bytes, beginning with the field of the
// first counter. The rows use different codecs: the maximum is a small count and the counting time
// a plain decimal.
GridTable countersGrid() {
    GridTable g{.name = QStringLiteral("SG_L"),
                .headings = {QString(), QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")},
                .captions = {QObject::tr("Maksimum licznika"),
                             QObject::tr("Czas zliczania") + QStringLiteral(" (") + QObject::tr("sek.") + QLatin1Char(')')}};
    g.rows = {cellRow(g.name, 0, 1, 3, FieldSlot::field(licz_ll1), codec::smallCount()),
              cellRow(g.name, 1, 1, 3, FieldSlot::field(twd_lc1), codec::decimal())};
    return g;
}

// The caller passes the function that lists the allowed timer functions, so the layout can be used
// with another list. It is called with the timer's index from 0, not with the number shown in the
// row heading.
GridTable timersGrid(codec::Values (*functions)(int timer)) {
    GridTable g{.name = QStringLiteral("SG_TMR"),
                .headings = {QObject::tr("Zał."), QObject::tr("Wył."), QObject::tr("Funkcja"), QStringLiteral("P")},
                .rowHeadings = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}};
    // The "P" flags: bits 3..0 of ee_swtch4 for timers 1..4.
    g.rows.push_back(bitColumn(g.name, 0, 3, 4, FieldSlot::field(ee_swtch4), codec::BitOrder::Bit7First, 4));
    // Timer n: switch-on and switch-off times; its function in a nibble of
    // tim_fun (timers 1 and 3 the high nibbles).
    const Dl_Dt* timers[] = {&timer_0, &timer_1, &timer_2, &timer_3};
    for (int n = 0; n < 4; ++n) {
        // Two cells of 2 bytes each: the switch-on time comes first in the timer's field and the
        // switch-off time 2 bytes later.
        g.rows.push_back(cellRow(g.name, n, 0, 2, FieldSlot::field(*timers[n], 0, 2), codec::timeOfDay(), 2));
        // Two timers share a byte. Index 2, the third timer, gives byte 1 and the upper half;
        // index 3 gives byte 1 and the lower half.
        g.rows.push_back(
            cellRow(g.name, n, 2, 1, FieldSlot::field(tim_fun, n / 2), codec::bits(n % 2 == 0 ? 4 : 0, 4))
                .with(functions(n)));
    }
    return g;
}

// A message takes 40 bytes, two digits to a byte, hence the 80 digits given to the codec. `asText`
// is handed on as a callable, so the grid itself does not fix how the content is displayed. A
// count of 0 or less gives a grid without rows.
GridTable pagerMessagesGrid(int count, std::function<bool()> asText) {
    constexpr int kBytes = 40;
    GridTable g{.name = QStringLiteral("SG_KomPg"), .headings = {QString(), QObject::tr("Treść")}};
    const Dl_Dt* texts[] = {&kom1, &kom2, &kom3, &kom4};
    // Capped at 4, the size of the field array, so a larger count does not read past it.
    for (int m = 0; m < std::min(count, 4); ++m) {
        g.captions << QObject::tr("pager kom. %1").arg(m + 1);
        g.rows.push_back(cellRow(g.name, m, 1, 1, FieldSlot::field(*texts[m], 0, kBytes),
                                 codec::pagerDigits(2 * kBytes, asText)));
    }
    return g;
}

namespace {
// Kinds whose data includes the block3 fields, in line with the test in optionByte.
// monitoringControls declares its own constant with the same range, so a change has to be made in
// both.
constexpr KindRange kBlock3Kinds{6, 15};
}

GridTable inputCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_KodyWE"), .headings = {QString(), QStringLiteral("S1"), QStringLiteral("S2")}};
    for (int n = 1; n <= 16; ++n) g.headings << QString::number(n);
    // The literals are only marked for translation here; tr() translates them when the grid is
    // built, so the captions follow the language in use at that moment.
    for (const char* row : {QT_TRANSLATE_NOOP("QObject", "Alarm"), QT_TRANSLATE_NOOP("QObject", "Sabotaż"), QT_TRANSLATE_NOOP("QObject", "Awaria"), QT_TRANSLATE_NOOP("QObject", "Naruszenie"), QT_TRANSLATE_NOOP("QObject", "Koniec alarmu"), QT_TRANSLATE_NOOP("QObject", "Koniec sabotażu"),
                            QT_TRANSLATE_NOOP("QObject", "Koniec awarii"), QT_TRANSLATE_NOOP("QObject", "Zablokowanie linii"), QT_TRANSLATE_NOOP("QObject", "Odblokowanie linii")})
        g.captions << QObject::tr(row);
    // One codec is copied into all code rows, so every cell follows the same display rule.
    const codec::Codec code = eventCode();
    // One row a table, input i in column 3 + i; station enables of rows 0..6 in columns 1, 2.
    g.rows = {
        bitColumn(g.name, 0, 1, 7, FieldSlot::field(zd_we_s1)),
        bitColumn(g.name, 0, 2, 7, FieldSlot::field(zd_we_s2)),
        cellRow(g.name, 7, 3, 16, block3::kLineBlockCodes.byte(0), code).only(kBlock3Kinds),
        cellRow(g.name, 8, 3, 16, block3::kLineUnblockCodes.byte(0), code).only(kBlock3Kinds),
    };
    // The order matches the first seven captions and also the positions in the station enable
    // fields, so all three must change together. Rows 7 and 8 come from block3 and have no station
    // columns.
    const Dl_Dt* codes[] = {&_alarm_lin, &_tamp_lin, &_trbl_lin, &_viol_lin, &_rest_lin, &_tmplin_res, &_trblin_res};
    for (int r = 0; r < 7; ++r) g.rows.push_back(cellRow(g.name, r, 3, 16, FieldSlot::field(*codes[r]), code));
    return g;
}

// Zone z occupies columns 1 + 3 * z to 3 + 3 * z, so zone C uses 7, 8 and 9. The two station
// fields hold 16 enables each, which is why rows 16 and 17 have a code but no S1 or S2 cell.
GridTable zoneCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_KodySTR"), .headings = {QString()}};
    for (QChar z : {u'A', u'B', u'C', u'D'})
        g.headings << QStringLiteral("  ") + z << QStringLiteral("S1") << QStringLiteral("S2");
    for (int r = 1; r <= 18; ++r) g.captions << QString::number(r);
    const codec::Codec code = eventCode();
    // Three columns a zone (code, S1, S2), code r in row r; user codes in rows 16 and 17.
    const Dl_Dt* codes[] = {&_zd_str0, &_zd_str1, &_zd_str2, &_zd_str3};
    const Dl_Dt* s1[] = {&zd_str0_s1, &zd_str1_s1, &zd_str2_s1, &zd_str3_s1};
    const Dl_Dt* s2[] = {&zd_str0_s2, &zd_str1_s2, &zd_str2_s2, &zd_str3_s2};
    for (int z = 0; z < 4; ++z) {
        g.rows.push_back(cellColumn(g.name, 0, 1 + 3 * z, 16, FieldSlot::field(*codes[z]), code));
        g.rows.push_back(bitColumn(g.name, 0, 2 + 3 * z, 16, FieldSlot::field(*s1[z], 0, 2)));
        g.rows.push_back(bitColumn(g.name, 0, 3 + 3 * z, 16, FieldSlot::field(*s2[z], 0, 2)));
        // The user codes are stored by kind of code and not by zone: one byte a zone, side by
        // side, so the zone number is the offset.
        g.rows.push_back(cellRow(g.name, 16, 1 + 3 * z, 1, FieldSlot::field(_wewy_us, z), code));
        g.rows.push_back(cellRow(g.name, 17, 1 + 3 * z, 1, FieldSlot::field(_tm_kktr, z), code));
    }
    return g;
}

// Shows the first 16 system events; systemCodesGrid2 takes the rest from the same list, so
// reordering that list moves events between the grids and away from their enables.
GridTable systemCodesGrid() {
    GridTable g{.name = QStringLiteral("SG_Sys1"),
                .headings = {QObject::tr("Zdarzenie"), QObject::tr("Kod"), QStringLiteral("S1"), QStringLiteral("S2")}};
    const QList<Dl_Dt*> events = vocab::zp10SystemEventFields();
    for (int r = 0; r < 16 && r < events.size(); ++r) {
        g.captions << vocab::systemEventLabel(events[r]);
        g.rows.push_back(cellRow(g.name, r, 1, 1, FieldSlot::field(*events[r]), eventCode()));
    }
    // First index the station, second the half of the grid. Each field enables 8 rows, so row 11
    // belongs to the second field of its station.
    const Dl_Dt* enables[2][2] = {{&zd_sys1_s1, &zd_sys2_s1}, {&zd_sys1_s2, &zd_sys2_s2}};
    for (int s = 0; s < 2; ++s)
        for (int half = 0; half < 2; ++half)
            g.rows.push_back(bitColumn(g.name, 8 * half, 2 + s, 8, FieldSlot::field(*enables[s][half])));
    return g;
}

// The list index runs on from 16 while grid rows start at 0, so event 16 lands in row 0. A list of
// 16 events or fewer gives an empty grid. These events have no station columns.
GridTable systemCodesGrid2() {
    GridTable g{.name = QStringLiteral("SG_sys2"), .headings = {QObject::tr("Zdarzenie"), QObject::tr("Kod")}};
    const QList<Dl_Dt*> events = vocab::zp10SystemEventFields();
    for (int r = 16; r < events.size(); ++r) {
        g.captions << vocab::systemEventLabel(events[r]);
        g.rows.push_back(cellRow(g.name, r - 16, 1, 1, FieldSlot::field(*events[r]), eventCode()));
    }
    return g;
}

// Covers the single controls of the monitoring tab; the code grids and option boxes have their own
// functions. Rows placed in block3 are limited to kinds 6 to 15. ME_OMtestCZ has a second
// condition, the firmware revision tested in armedTestPeriod.
std::vector<ControlRow> monitoringControls() {
    using namespace fields;
    constexpr KindRange kBlock3Kinds{6, 15};
    std::vector<ControlRow> rows = {
        control(QStringLiteral("E_nrTelS1"), FieldSlot::field(nr_tel_s1, 0, 8), codec::phone())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 1: Numer telefonu")),
        control(QStringLiteral("E_nrTelS2"), FieldSlot::field(nr_tel_s2, 0, 8), codec::phone())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 2: Numer telefonu")),
        control(QStringLiteral("CBx_formatS1"), FieldSlot::field(format_s1), codec::decimal())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 1: Format transmisji")),
        control(QStringLiteral("CBx_formatS2"), FieldSlot::field(format_s2), codec::decimal())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Stacja 2: Format transmisji")),
        control(QStringLiteral("RGStacje"), FieldSlot::field(opcje_mon), codec::bits(0, 2)).captioned(QT_TRANSLATE_NOOP("QObject", "Stacje")),
        control(QStringLiteral("E_prefS1"), block3::kTelimPrefixes.byte(0), codec::swapped())
            .only(kBlock3Kinds)
            .captioned(QT_TRANSLATE_NOOP("QObject", "Prefiksy dla formatu Telim: Stacja 1")),
        control(QStringLiteral("E_prefS2"), block3::kTelimPrefixes.byte(1), codec::swapped())
            .only(kBlock3Kinds)
            .captioned(QT_TRANSLATE_NOOP("QObject", "Prefiksy dla formatu Telim: Stacja 2")),
        control(QStringLiteral("SpinEdit1"), block3::kRadio.slot(), codec::bits(0, 3))
            .with({.high = 7})
            .only(kBlock3Kinds)
            .captioned(QT_TRANSLATE_NOOP("QObject", "Monitorowanie radiowe: Adres")),
        control(QStringLiteral("MaskEdit2"), block3::kRadioTestPeriod.slot(), codec::period())
            .only(kBlock3Kinds)
            .captioned(QT_TRANSLATE_NOOP("QObject", "Monitorowanie radiowe: Okres testu")),
        control(QStringLiteral("E_czasTlm"), FieldSlot::field(czas_tlm, 0, 2), codec::timeOfDay())
            .captioned(QT_TRANSLATE_NOOP("QObject", "Transmisja testowa: o godzinie")),
        control(QStringLiteral("ME_OMtest"), block3::kTestPeriod.slot(), codec::period())
            .only(kBlock3Kinds)
            .captioned(QT_TRANSLATE_NOOP("QObject", "Transmisja testowa: co")),
        control(QStringLiteral("ME_OMtestCZ"), armedTestPeriod(), codec::period())
            .only(kBlock3Kinds)
            .captioned(QT_TRANSLATE_NOOP("QObject", "Transmisja testowa: gdy czuwa")),
        control(QStringLiteral("SE_ACdel"), FieldSlot::field(ac_trdel), codec::bcd())
            .with({.high = 99})
            .captioned(QT_TRANSLATE_NOOP("QObject", "Opóźnienie zgłoszenia awarii zasilania AC")),
    };
    // Telim message slots "0".."F".
    static const char* const slotCaptions[] = {"Telim: 0", "Telim: 1", "Telim: 2", "Telim: 3", "Telim: 4", "Telim: 5",
                                        "Telim: 6", "Telim: 7", "Telim: 8", "Telim: 9", "Telim: A", "Telim: B",
                                        "Telim: C", "Telim: D", "Telim: E", "Telim: F"};
    // Slot numbers are written in hexadecimal to form the control names, so slot 10 is CBx_TelimA.
    // The caption array has 16 entries, so kTelimMessages must not grow beyond 16 without
    // extending it.
    for (int slot = 0; slot < block3::kTelimMessages.size; ++slot)
        rows.push_back(control(QStringLiteral("CBx_Telim") + QString::number(slot, 16).toUpper(),
                               block3::kTelimMessages.byte(slot), telimSlot())
                           .only(kBlock3Kinds)
                           .captioned(slotCaptions[slot]));
    return rows;
}

// Both controls live in the byte ee_kol: the number of rounds in bits 0 to 2 and the repeats in
// bits 4 to 7. Bit 3 belongs to neither. The repeats are limited to 9 although the four bits could
// hold 15.
std::vector<ControlRow> notifyControls() {
    using namespace fields;
    return {
        control(QStringLiteral("SE_kol"), FieldSlot::field(ee_kol), codec::bits(0, 3))
            .with({.high = 7})
            .captioned(QT_TRANSLATE_NOOP("QObject", "Ilość kolejek")),
        control(QStringLiteral("SE_powt"), FieldSlot::field(ee_kol), codec::bits(4, 4))
            .with({.high = 9})
            .captioned(QT_TRANSLATE_NOOP("QObject", "Max. powtarzania telefonowania w jednej kolejce")),
    };
}

}  // namespace varnika::zp10
