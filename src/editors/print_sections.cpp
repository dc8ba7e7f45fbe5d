/*
 * Turns the settings in a panel data set into printable tables of text, one section of the editor
 * at a time, and lays those tables out as fixed-width lines. build() picks the panel family from
 * the data set's kind, wraps the data in a Reader and passes it with a fresh Printout to the
 * function for that family and section, which fills the Printout's tables by position. Reader
 * turns a control row into text through the row's own codec, and Table grows as cells are written.
 * textLines() then measures the columns and draws the rules, skipping tables that have no rows.
 */
#include "editors/print_sections.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include "base/codepage.h"
#include "base/panel_names.h"
#include "editors/control_row.h"
#include "editors/encodings.h"
#include "editors/pager_settings.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "editors/zp5_layout.h"
#include "editors/zp6_layout.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"

namespace varnika::print {

namespace {

using namespace varnika::fields;

// Supplies the static tr() used here, with "varnika::print" as translation context. The
// QT_TRANSLATE_NOOP entries further down name the same context as a string; the two must stay
// equal, or the lookup of those texts finds no translation.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(varnika::print)
};

// Stands for a value the panel kind lacks. It is not empty, so it remains distinct from a setting
// that exists but is blank.
const QString kDisabled = QStringLiteral(" ---");

// Reads the values of rows out of the data set the way their controls show them.
class Reader {
public:
    // Only a reference is kept, so the data set must outlive the Reader.
    explicit Reader(const PanelDataSet& data) : data_(data) {}

    // Both tests are needed: the row must belong to this panel kind, and the field it points at
    // must exist in this data set.
    bool present(const ControlRow& row) const {
        return row.kinds.contains(data_.kind()) && row.place.present(data_);
    }
    // The kind and data travel with each decode because a codec gets only raw bytes otherwise. The
    // element number lets it tell the cells of a block apart.
    codec::Context context(int element = 0) const { return {.data = &data_, .kind = data_.kind(), .element = element}; }
    // The shown text of a control row (element `element` of a block); `absent` when the kind lacks it.
    QString text(const ControlRow& row, int element = 0, const QString& absent = kDisabled) const {
        // The kind is checked before any cell arithmetic; the place is checked again below, after
        // shifting, because a single element of a block may be absent.
        if (!row.kinds.contains(data_.kind())) return absent;
        // Elements are numbered row by row. With 4 columns, element 6 gives r = 1 and c = 2, and
        // the byte offset and bit are then taken for that cell.
        const int r = element / row.cells.columns;
        const int c = element % row.cells.columns;
        const FieldSlot place = row.place.shifted(row.cells.offset(r, c));
        if (!place.present(data_)) return absent;
        // The bit is set per cell on top of the common context, since cells of one block can share
        // a byte and differ only in the bit they show.
        codec::Context ctx = context(element);
        ctx.bit = row.cells.bit(r, c);
        // This uses shownCodec(), the form the control displays, while value() below uses the
        // plain codec to get a number. The two need not agree in form.
        return row.shownCodec().load(place.bytes(data_), ctx);
    }
    // An absent field reads as 0, the same as a stored 0. Callers for which 0 is a meaningful
    // choice must ask present() first. It reads the first cell of the row only.
    int value(const ControlRow& row) const {
        return present(row) ? row.codec.value(row.place.bytes(data_), context()) : 0;
    }
    // An option box: "Tak" or "Nie", kDisabled when the kind lacks it.
    QString box(const ControlRow& row) const {
        // The presence test comes first because value() would give 0 for an absent box and print
        // it as "Nie".
        if (!present(row)) return kDisabled;
        return value(row) ? Texts::tr("Tak") : Texts::tr("Nie");
    }
    const PanelDataSet& data() const { return data_; }

private:
    const PanelDataSet& data_;
};

// Returns a pointer into the given vector, valid only while that vector lives and is not changed.
// With duplicate names the first wins; an unknown name gives nullptr.
const ControlRow* findRow(const std::vector<ControlRow>& rows, const QString& name) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ControlRow& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

// A column pair of option boxes: the group caption in capitals in `row`, the boxes below it.
int putBoxes(Table& t, const Reader& r, const std::vector<ControlRow>& all, int column, int row, const QString& group,
             const QStringList& names) {
    // With no group the caption row is left alone, but the boxes still start one row below `row`.
    // Callers use this to continue a column under its last written line.
    if (!group.isEmpty()) t.set(row, column, group.toUpper());
    for (const QString& name : names) {
        const ControlRow* b = findRow(all, name);
        // A name that is not in the list is skipped before the row advances, so it leaves no gap.
        if (!b) continue;
        ++row;
        // Captions of control rows are looked up in the QObject context, not in the Texts context
        // of this printout's own strings.
        t.set(row, column, QObject::tr(b->caption));
        t.set(row, column + 1, r.box(*b));
    }
    // The result is the last row written, not the next free one. Callers therefore write their
    // next line at ++row, and with nothing written they get their own `row` back.
    return row;
}

// A copy of an editor grid: its headings in row 0, grid row r in table row
// r + 1, every cell its rows bind as the grid shows it (empty when the kind
// lacks it); `first` fills column 0 of `count` rows.
void gridCopy(Table& t, const Reader& r, const std::vector<ControlRow>& rows, const QStringList& headings, int count,
              const std::function<QString(int)>& first = {}, int shift = 0) {
    // Sizing first keeps the full grid on paper even if no row binds some of its cells.
    t.resize(count + 1, static_cast<int>(headings.size()));
    for (int c = 0; c < headings.size(); ++c) t.set(0, c, QString(headings[c]).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // Column 0 is filled before the bound cells, so a row bound to column 0 with no shift replaces
    // the text from `first`.
    if (first)
        for (int n = 0; n < count; ++n) t.set(n + 1, 0, first(n));
    // Elements run row by row from the block's top left cell, below the heading row. With
    // cells.row = 2, 4 columns and element 6, the text goes to table row 1 + 2 + 1 = 4, two
    // columns right of the block's start. `shift` moves these cells but not the headings, so the
    // caller must supply matching headings.
    for (const ControlRow& row : rows)
        for (int e = 0; e < row.cells.count(); ++e)
            t.set(1 + row.cells.row + e / row.cells.columns, shift + row.cells.column + e % row.cells.columns,
                  r.text(row, e, QString()));
}

// A copy of a grid table with its headings in row `top` and its column 0 at
// column `left`; row headings, where the grid has them, go before column 0.
void putGrid(Table& t, const Reader& r, const GridTable& g, int top, int left) {
    // Unlike gridCopy, the headings move together with the cells here, so row headings take column
    // `left` and everything else starts one further right.
    const int shift = g.rowHeadings.isEmpty() ? 0 : 1;
    for (int c = 0; c < g.headings.size(); ++c)
        t.set(top, left + shift + c, QString(g.headings[c]).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // The extra row is the heading row: a grid with 8 rows placed at top = 0 occupies table rows 0
    // to 8.
    t.resize(top + 1 + g.rowCount(), left + shift + static_cast<int>(g.headings.size()));
    for (int n = 0; n < g.rowCount(); ++n) {
        if (shift) t.set(top + 1 + n, left, g.rowHeadings.value(n));
        // There may be fewer captions than rows. Captions go in before the bound cells, so a cell
        // bound to the grid's column 0 takes precedence.
        if (n < g.captions.size()) t.set(top + 1 + n, left + shift, g.captions[n]);
    }
    for (const ControlRow& row : g.rows)
        for (int e = 0; e < row.cells.count(); ++e)
            t.set(top + 1 + row.cells.row + e / row.cells.columns, left + shift + row.cells.column + e % row.cells.columns,
                  r.text(row, e, QString()));
}

// The shown text of the named control: the first of its rows the kind has, `absent` when none.
QString controlText(const Reader& r, const std::vector<ControlRow>& rows, const QString& name,
                    const QString& absent = kDisabled) {
    // One control name can have several rows, each for other panel kinds, so the search goes on
    // past rows this kind lacks instead of stopping at the first match as findRow does.
    for (const ControlRow& row : rows)
        if (row.name == name && r.present(row)) return r.text(row);
    return absent;
}

// "+" after every one-character code in rows `rows` and columns `columns`:
// the panel sends such codes with the added number.
void markOneCharacterCodes(Table& t, std::pair<int, int> rows, const QList<int>& columns) {
    // Both ends of `rows` are included. Trimming comes before the length test: " 5" becomes "5+",
    // while empty cells and two-character codes stay as they are. Cells beyond the table read as
    // empty, so the table is not enlarged.
    for (int row = rows.first; row <= rows.second; ++row)
        for (int c : columns)
            if (t.at(row, c).trimmed().size() == 1) t.set(row, c, t.at(row, c).trimmed() + QLatin1Char('+'));
}

// For example "Korekta zegara" and "sek./24h" give "Korekta zegara (sek./24h)".
QString withUnit(const QString& caption, const QString& unit) {
    return caption + QStringLiteral(" (") + unit + QLatin1Char(')');
}

// "PARAMETRY GLOBALNE": the global times with their units (columns 0..1,
// rows 1..4), the counting inputs (columns 3..6 from row 1) and the timers
// (columns 8..12 from row 0).
void globalParameters(Table& t, const Reader& r, codec::Values (*timerFunctions)(int)) {
    // `timerFunctions` is the only part that differs between callers; the time and counter grids
    // are shared by ZP10 and ZP6.
    t.set(0, 0, Texts::tr("Parametry globalne").toUpper());
    const GridTable times = zp10::globalTimesGrid();
    const QStringList units = zp10::globalTimeUnits();
    for (const ControlRow& row : times.rows) {
        // The grid row selects the caption, the unit and the table row alike, so these three lists
        // must keep the same order. An index past the end of a list yields an empty text.
        const int n = row.cells.row;
        // An empty text is asked for instead of the dashes so that an absent time prints as
        // nothing at all, without a stray unit behind it.
        const QString value = r.text(row, 0, QString());
        t.set(1 + n, 0, times.captions.value(n));
        t.set(1 + n, 1, value.isEmpty() ? value : value + QLatin1Char(' ') + units.value(n));
    }
    // The two grids start at different heights: the headings of the counters are in row 1, below
    // the title line, and those of the timers in row 0.
    putGrid(t, r, zp10::countersGrid(), 1, 3);
    putGrid(t, r, zp10::timersGrid(timerFunctions), 0, 8);
}

// The pager type and its parameters as the pager window shows them.
void pagerTable(Table& t, const Reader& r) {
    // The selection is worked out once, so the name and the parameters printed below belong to the
    // same pager type.
    const pager::Selection selection = pager::selectionFor(r.data());
    t.set(0, 0, Texts::tr("Typ pagera:"));
    t.set(0, 1, selection.name.trimmed());
    t.set(1, 0, Texts::tr("Parametry identyfikacji:"));
    t.set(1, 1, selection.parameters);
}

// Both ends count: names("CheckBox", 3, 6) gives CheckBox3, CheckBox4, CheckBox5 and CheckBox6. A
// range with last below first gives an empty list.
QStringList names(const char* prefix, int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QString::fromLatin1(prefix) + QString::number(i);
    return out;
}

QString pickItem(bool set, const QString& whenSet, const QString& whenClear) { return set ? whenSet : whenClear; }

// Reads only the first byte of the place. An absent byte is 0, so every flag tested on the result
// counts as clear.
std::uint8_t byteAt(const Reader& r, const FieldSlot& place) {
    return place.present(r.data()) ? place.bytes(r.data())[0] : 0;
}

// Wraps a bare field and a codec in a nameless row, so that values without a named control still
// pass through Reader's presence test and decoding.
ControlRow valueRow(FieldSlot place, codec::Codec c) { return {.name = {}, .place = std::move(place), .codec = std::move(c)}; }

// "Informacje": the captions memo beside the notes.
void infoSection(Printout& p, const Reader& r) {
    // An open printout gets no dashed rules between its rows in textLines(), which lets the notes
    // read as running text.
    p.open = true;
    const QStringList captions = {Texts::tr("Nazwa:"), Texts::tr("Wlasciciel:"), Texts::tr("Adres:"), Texts::tr("Uwagi:")};
    // Splitting an empty text still yields one empty line, so the notes column has at least one
    // entry.
    const QStringList notes = fromPanelText(r.data().notes()).split(QLatin1Char('\n'));
    Table& t = p.tables[0];
    // The longer column sets the height. Six lines of notes beside the 4 captions give 6 rows, the
    // last two with an empty caption.
    const auto rows = std::max(captions.size(), notes.size());
    t.resize(static_cast<int>(rows), 2);
    for (int i = 0; i < rows; ++i) {
        t.set(i, 0, i < captions.size() ? captions[i] : QString());
        t.set(i, 1, i < notes.size() ? notes[i] : QString());
    }
}

// Bit 6 set means tone dialling. A kind without this byte reads as 0 and so prints "Impulsowe".
QString dialingText(const Reader& r, const FieldSlot& swtch2) {
    return pickItem(byteAt(r, swtch2) & 0x40, Texts::tr("Tonowe"), Texts::tr("Impulsowe"));
}

// Station telephone numbers and formats, one station a column from `column`.
void stations(Table& t, const Reader& r, int row, int column, const Dl_Dt* const (&tel)[2],
              const Dl_Dt* const (&fmt)[2], const codec::Codec& phone) {
    // The captions go to column 0 whatever `column` is, and the function fills exactly two rows,
    // `row` and `row + 1`.
    t.set(row, 0, Texts::tr("Numer telefonu:"));
    t.set(row + 1, 0, Texts::tr("Format transmisji:"));
    for (int s = 0; s < 2; ++s) {
        // A telephone number is read as 8 bytes from the start of its field; the codec comes from
        // the caller because ZP5 encodes numbers differently from the other families.
        t.set(row, column + s, r.text(valueRow(FieldSlot::field(*tel[s], 0, 8), phone)));
        const ControlRow f = valueRow(FieldSlot::field(*fmt[s]), codec::decimal());
        // Presence is tested separately since value() gives 0 for a missing field, which would
        // then be named as if format 0 had been chosen.
        t.set(row + 1, column + s, r.present(f) ? vocab::reportingFormat(r.value(f), r.data().kind()) : kDisabled);
    }
}

// The telephone grid with the numbers in column 0; the message column reads
// "0: Syntezer" or "n: pager kom.n" from the number at its start.
void notifySection(Printout& p, const Reader& r, const std::vector<ControlRow>& rows, const QStringList& headings,
                   int numbers, int pagerMessages) {
    Table& t = p.tables[0];
    // The empty heading added in front makes room for the running number, and the shift of 1 moves
    // the bound cells by the same amount. One without the other would put values under the wrong
    // headings.
    gridCopy(t, r, rows, QStringList{QString()} + headings, numbers, [](int n) { return QString::number(n + 1); }, 1);
    // The message must be the last heading. After the added number column its index equals the
    // heading count: six headings place it in column 6.
    const int message = static_cast<int>(headings.size());
    for (int n = 1; n <= numbers; ++n) {
        const QString cell = t.at(n, message);
        if (cell.isEmpty()) continue;
        // Only the number before the colon matters; a text starting "2:" gives 2 and is rewritten
        // as "2: pager kom.2". Text that does not parse as a number gives 0 and so reads as the
        // synthesizer.
        const int v = cell.section(QLatin1Char(':'), 0, 0).toInt();
        t.set(n, message, v == 0 ? QStringLiteral("0: ") + Texts::tr("Syntezer")
                                 : QStringLiteral("%1: ").arg(v) + Texts::tr("pager kom.") + QString::number(v));
    }
    Table& a = p.tables[1];
    a.set(0, 0, Texts::tr("Opcje"));
    a.set(1, 0, Texts::tr("Ilość kolejek:"));
    // The field ee_kol holds both limits in separate bits, so this line and the repeat count below
    // decode the same place with different codecs.
    a.set(1, 1, r.text(valueRow(FieldSlot::field(ee_kol), codec::bits(0, 3))));
    a.set(2, 0, Texts::tr("Max. powtarzania telefonowania w jednej kolejce:"));
    a.set(2, 1, r.text(valueRow(FieldSlot::field(ee_kol), codec::bits(4, 4))));
    putGrid(p.tables[2], r, zp10::pagerMessagesGrid(pagerMessages, [] { return true; }), 0, 0);
    pagerTable(p.tables[3], r);
}

// "Wybieranie" and "Wybieranie impulsowe" (" --- " when the kind lacks it) below `row`.
int dialling(Table& t, const Reader& r, const std::vector<ControlRow>& controls, const FieldSlot& swtch2, int column,
             int row) {
    // `row` is the last used row on entry and the returned value is the last used row on exit, the
    // same convention as putBoxes, so the calls can be chained in a column.
    t.set(++row, column, Texts::tr("Wybieranie"));
    t.set(row, column + 1, dialingText(r, swtch2));
    t.set(++row, column, Texts::tr("Wybieranie impulsowe"));
    // Asking for an empty text instead of the usual dashes keeps "not available" apart from a
    // stored 0, which toInt() would otherwise merge into "1/2".
    const QString ratio = controlText(r, controls, QStringLiteral("RG_PRatio"), QString());
    t.set(row, column + 1, ratio.isEmpty() ? QStringLiteral(" --- ")
                                           : pickItem(ratio.toInt() != 0, QStringLiteral("1/1,5"), QStringLiteral("1/2")));
    return row;
}

// "Ilość dzwonków:" and "Opóźnienie awarii tel.:" below `row`.
int ringsAndDelay(Table& t, const Reader& r, const std::vector<ControlRow>& controls, int column, int row) {
    // Follows the same convention as dialling(): it starts on the row below the one given and
    // returns the last row it wrote.
    t.set(++row, column, Texts::tr("Ilość dzwonków:"));
    t.set(row, column + 1, controlText(r, controls, QStringLiteral("SE_dz")));
    t.set(++row, column, withUnit(Texts::tr("Opóźnienie awarii tel.:"), Texts::tr("min.")));
    t.set(row, column + 1, controlText(r, controls, QStringLiteral("SE_tdel")));
    return row;
}

// --- ZP10 ---------------------------------------------------------------

void zp10Zones(Table& b, const Reader& r);

void zp10Options(Printout& p, const Reader& r) {
    globalParameters(p.tables[0], r, zp10::timerFunctions);
    const auto& boxes = zp10::optionBoxes();
    const std::vector<ControlRow> controls = zp10::optionControls();
    Table& a = p.tables[1];
    // The order of this list is the order on paper; it need not follow the numbers of the boxes.
    QStringList opts = {"CheckBox17", "CheckBox19"};
    opts << names("CheckBox", 12, 16) << QStringLiteral("CheckBox18") << names("CheckBox", 21, 27);
    putBoxes(a, r, boxes, 0, 0, Texts::tr("Opcje"), opts);
    int row = putBoxes(a, r, boxes, 3, 0, Texts::tr("Opcje dialera"), names("CheckBox", 3, 6));
    // From here on each step takes the row left by the one before, so a line added in the middle
    // moves the rest of the column down by itself.
    row = dialling(a, r, controls, zp10::optionByte(2), 3, row);
    row = putBoxes(a, r, boxes, 3, row, {}, {"CheckBox8", "CheckBox9", "CheckBox10", "CheckBox7", "CheckBox11"});
    row = ringsAndDelay(a, r, controls, 3, row);
    a.set(++row, 3, Texts::tr("Nr telefonu do centrali:"));
    a.set(row, 4, r.data().telephoneNumber);
    a.set(++row, 3, Texts::tr("Nr telefonu do komputera:"));
    a.set(row, 4, controlText(r, controls, QStringLiteral("E_telKomputera")));

    const FieldSlot s1 = zp10::optionByte(1);
    // The third column pair starts again at the top. Its running part ends in row 4: box, speed,
    // box, parity. The two lines after it use fixed rows 6 and 7, so lengthening the running part
    // by two lines or more would make them overwrite each other.
    row = putBoxes(a, r, boxes, 6, 0, Texts::tr("Opcje drukowania"), {"CheckBox1"});
    a.set(++row, 6, Texts::tr("Transmisja"));
    // Bit 2 of the first option byte selects the printer speed; set means 2400.
    a.set(row, 7, pickItem(byteAt(r, s1) & 0x04, QStringLiteral("2400"), QStringLiteral("1200")));
    row = putBoxes(a, r, boxes, 6, row, {}, {"CheckBox2"});
    a.set(++row, 6, Texts::tr("Parzystość"));
    // The macro only marks the texts for extraction and leaves the array as plain literals; the
    // translation happens in Texts::tr() when the entry is used, so a later change of language
    // still takes effect.
    static const char* const kParity[] = {QT_TRANSLATE_NOOP("varnika::print", "Brak"), QT_TRANSLATE_NOOP("varnika::print", "Odd"), QT_TRANSLATE_NOOP("varnika::print", "Even")};
    // The clamp keeps the index inside the three entries whatever the codec returns. An absent
    // byte gives 0, printed as "Brak".
    a.set(row, 7, Texts::tr(kParity[std::clamp(r.value(valueRow(s1, zp10::printerParity())), 0, 2)]));
    static const char* const kOut56[] = {QT_TRANSLATE_NOOP("varnika::print", "Nie"), QT_TRANSLATE_NOOP("varnika::print", "Format PC16OUT"), QT_TRANSLATE_NOOP("varnika::print", "Format LV&BY"), QT_TRANSLATE_NOOP("varnika::print", "Format UA")};
    // The choice is spread over two option bytes, so both are handed over together. The result is
    // clamped to the four entries when used.
    const int out56 = zp10::out56Item(byteAt(r, zp10::optionByte(2)), byteAt(r, zp10::optionByte(3)));
    a.set(6, 6, Texts::tr("Transmisja na OUT5/6"));
    a.set(6, 7, Texts::tr(kOut56[std::clamp(out56, 0, 3)]));
    a.set(7, 6, withUnit(Texts::tr("Korekta zegara"), Texts::tr("sek./24h")));
    a.set(7, 7, controlText(r, controls, QStringLiteral("SpinEdit_kor"), QStringLiteral(" --- ")));
    zp10Zones(p.tables[2], r);
}

// Zones: "Strefa" and the zone letters, the zone grid from column 1 (a mark
// in a zone's second, third and fourth row reads " a", " b" and " o"), the
// zone option grid from column 19.
void zp10Zones(Table& b, const Reader& r) {
    // The order of these rows matters: the last one must be the zone option grid and all before it
    // the zone grid, as the two copies below split the list at that point. The list must not be
    // empty.
    const std::vector<ControlRow> rows = zp10::zoneGridRows();
    QStringList strHeadings{QString()};
    for (int n = 1; n <= 16; ++n) strHeadings << QString::number(n);
    // Copied into a scratch table because gridCopy always starts at row 0 and column 0, while the
    // printed zone grid starts at column 1 and has its marks rewritten on the way.
    Table str;
    const QStringList captions = zp10::zoneRowCaptions();
    // The 16 rows are four zones with four rows each, so the four captions repeat through n % 4.
    gridCopy(str, r, {rows.begin(), rows.end() - 1}, strHeadings, 16, [&](int n) { return captions[n % 4]; });
    static const char* const kMarks[] = {nullptr, " a", " b", " o"};
    Table so;
    const QStringList options = zp10::zoneOptionRows();
    gridCopy(so, r, {rows.end() - 1, rows.end()}, {QString(), "A", "B", "C", "D"}, 16,
             [&](int n) { return options[n]; });
    b.set(0, 0, Texts::tr("Strefa"));
    static const char* const kZones[] = {"    A ", "    B ", "    C ", "    D "};
    for (int row = 0; row < str.rowCount(); ++row) {
        // Row 0 holds headings, hence the row - 1. Row 5 gives 4 / 4 = 1, zone B; row 16 gives 15
        // / 4 = 3, zone D.
        if (row > 0) b.set(row, 0, QString::fromLatin1(kZones[(row - 1) / 4]));
        // A zone's first row has no mark of its own and keeps the grid's text. Row 6 gives 5 % 4 =
        // 1, " a".
        const char* mark = row > 0 ? kMarks[(row - 1) % 4] : nullptr;
        for (int c = 0; c < str.columnCount(); ++c) {
            const QString cell = str.at(row, c);
            // Only filled cells turn into the mark, so blanks stay blank; column 0 is exempt
            // because it carries the row caption.
            b.set(row, 1 + c, mark && c > 0 && !cell.trimmed().isEmpty() ? QString::fromLatin1(mark) : cell);
        }
        // The zone grid has 17 heading columns and lands in columns 1 to 17. Column 18 stays free
        // as a gap before the option grid.
        for (int c = 0; c < so.columnCount(); ++c) b.set(row, 19 + c, so.at(row, c));
    }
}

void zp10Lcd(Printout& p, const Reader& r, int page) {
    using namespace zp10;
    // FieldSlot::lcd takes the page as a callable, which here returns a fixed page. It captures
    // `page` by value, so the slot does not depend on this call's variables.
    auto slot = [page](int offset) { return FieldSlot::lcd([page] { return page; }, offset, enc::kNameSize); };
    auto names = [&](Table& t, int column, int row, int offset, int count) {
        // One block describes the whole list: consecutive names lie kNameSize apart, and
        // r.text(block, n) moves to the n-th of them.
        const ControlRow block = cellColumn({}, 0, 0, count, slot(offset), codec::name(), enc::kNameSize);
        for (int n = 0; n < count; ++n) {
            t.set(row + n, column, QString::number(n + 1));
            t.set(row + n, column + 1, r.text(block, n));
        }
    };
    // The options: boxes in columns 0/1 and 3/4, then the radio groups.
    Table& t = p.tables[0];
    const std::vector<ControlRow> controls = lcd::optionControls([page] { return page; });
    auto box = [&](const QString& name, int row, int column) {
        const ControlRow* b = findRow(controls, name);
        if (!b) return;
        // The number after "CB" identifies the box, as in "CB8" giving 8. It is used only when the
        // row has no caption of its own and the text is built from the number.
        const int zone = name.mid(2).toInt();
        t.set(row, column, b->caption ? QObject::tr(b->caption) : lcd::otherZoneCaption(zone));
        t.set(row, column + 1, r.box(*b));
    };
    t.set(0, 0, Texts::tr("Opcje"));
    // CB5 closes the first column on purpose of layout: position in this list, not the number,
    // decides the row, so these eight boxes fill rows 1 to 8.
    const QStringList left = {"CB1", "CB2", "CB3", "CB4", "CB8", "CB9", "CB10", "CB5"};
    for (int n = 0; n < left.size(); ++n) box(left[n], n + 1, 0);
    box(QStringLiteral("CB6"), 1, 3);
    box(QStringLiteral("CB7"), 2, 3);
    const QList<lcd::Choice> choices = lcd::optionChoices();
    // CB6 and CB7 have taken rows 1 and 2 of this column pair, so the groups follow in rows 3 to
    // 7.
    int row = 2;
    // The numbers count from 1 and give the printed order of the groups; choices must hold at
    // least five entries.
    for (int n : {1, 4, 3, 2, 5}) {
        const lcd::Choice& c = choices[n - 1];
        const ControlRow* g = findRow(controls, c.name);
        t.set(++row, 3, c.caption);
        // An absent group must not reach value(), whose 0 would print the first item. A stored
        // value beyond the items prints as an empty text.
        t.set(row, 4, g && r.present(*g) ? c.items.value(r.value(*g)) : kDisabled);
    }

    Table& a = p.tables[1];
    a.set(0, 0, Texts::tr("Nazwy wejść"));
    names(a, 0, 1, lcd::kInputNames, 16);
    a.set(0, 3, Texts::tr("Nazwy stref"));
    // The 4 zone names fill rows 1 to 4, and the output names start under their heading in row 9,
    // so the two lists share columns 3 and 4 without touching.
    names(a, 3, 1, lcd::kZoneNames, 4);
    a.set(9, 3, Texts::tr("Nazwy wyjść"));
    names(a, 3, 10, lcd::kOutputNames, 6);
    a.set(0, 6, Texts::tr("Komunikaty"));
    names(a, 6, 1, lcd::kMessages, lcd::kMessageCount);

    Table& b = p.tables[2];
    for (int z = 1; z <= 4; ++z) {
        // Each zone takes three columns: labels, names and an empty one as a gap. Zone 2 starts at
        // column 3 and has its names in column 4.
        const int column = (z - 1) * 3;
        b.set(0, column + 1, Texts::tr("STREFA %1").arg(z));
        // Entries count from 1 while offsets count from 0, hence the - 1: entry 14 begins 13 name
        // lengths after kUserNames. The zone's 13 names are read on from there, so they must be
        // consecutive.
        const int first = lcd::kUserNames + (lcd::userNameEntry(z, 0) - 1) * enc::kNameSize;
        const ControlRow block = cellColumn({}, 0, 0, 13, slot(first), codec::name(), enc::kNameSize);
        for (int n = 0; n < 13; ++n) {
            b.set(n + 1, column, n == 0 ? QStringLiteral("M") : QString::number(n));
            b.set(n + 1, column + 1, r.text(block, n));
        }
    }
}

void zp10InputsOutputs(Printout& p, const Reader& r) {
    // The row label is built from the data set and the input's number, which counts from 1 while
    // the grid counts from 0.
    gridCopy(p.tables[0], r, zp10::inputGridRows(), zp10::inputGridHeadings(), 16,
             [&r](int n) { return numberedName(r.data(), n + 1, zp10::lcd::kInputNames); });
    const QStringList headings = zp10::inputGridHeadings();
    const QStringList hints = zp10::inputOptionHints();
    Table& a = p.tables[1];
    a.set(0, 1, Texts::tr("Opcje"));
    // The eight option columns of the input grid start at heading 11. Heading 11 + i and hint i
    // must describe the same option, so a column inserted before them requires a new offset here.
    for (int i = 0; i < 8; ++i) {
        a.set(i + 1, 0, headings[11 + i]);
        a.set(i + 1, 1, QString(hints[i]).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    QStringList outHeadings = zp10::outputGridHeadings();
    outHeadings.removeLast();  // the trigger column is the tab's own
    // gridCopy takes the table's width from the headings, so they must be shortened before this
    // call.
    gridCopy(p.tables[2], r, zp10::outputGridRows(), outHeadings, 6,
             [&r](int n) { return numberedName(r.data(), n + 1, zp10::lcd::kOutputNames); });
}

void stationSection(Printout& p, const Reader& r) {
    Table& t = p.tables[0];
    t.set(0, 0, Texts::tr("Strefa"));
    t.set(0, 1, Texts::tr("Stacja 1"));
    t.set(0, 2, Texts::tr("Stacja 2"));
    static const Dl_Dt* const kTel[2] = {&nr_tel_s1, &nr_tel_s2};
    static const Dl_Dt* const kFmt[2] = {&format_s1, &format_s2};
    // Fills rows 1 and 2; row 0 holds the headings above.
    stations(t, r, 1, 1, kTel, kFmt, codec::phone());
}

void zp10Monitoring(Printout& p, const Reader& r) {
    stationSection(p, r);
    Table& t = p.tables[0];
    // The identifiers go through a scratch table since gridCopy can only write from row 0, which
    // the station numbers already use.
    Table ids;
    const QStringList captions = zp10::stationIdRowCaptions();
    gridCopy(ids, r, zp10::stationIdRows(), zp10::stationIdHeadings(), 6, [&](int n) { return captions[n]; });
    // With six identifiers and their heading this covers rows 4 to 10, leaving row 3 and row 11
    // empty around it.
    for (int row = 0; row < ids.rowCount(); ++row)
        for (int c = 0; c < ids.columnCount(); ++c) t.set(4 + row, c, ids.at(row, c));
    const QStringList choices = zp10::stationChoices();
    t.set(12, 0, Texts::tr("Stacje"));
    const int choice = r.value(valueRow(FieldSlot::field(opcje_mon), codec::bits(0, 2)));
    t.set(12, 1, choices.value(choice));
    const auto& boxes = zp10::monitoringOptionBoxes();
    // Both box lists start from row 12, so they stand side by side from row 13 on, in columns 0
    // and 1 and in columns 2 and 3.
    putBoxes(t, r, boxes, 0, 12, {}, {"CB_Mb2", "CB_Mb3", "CB_Mb4"});
    putBoxes(t, r, boxes, 2, 12, {}, {"CB_Mb5", "CB_Mb6", "CB_Mb7"});

    // Two bits of this byte decide where a "+" is added: 0x20 for the input codes and 0x10 for the
    // zone codes. If the field is absent the byte is 0 and no code is marked.
    const std::uint8_t options = byteAt(r, FieldSlot::field(opcje_mon));
    Table& a = p.tables[1];
    putGrid(a, r, zp10::inputCodesGrid(), 0, 0);
    // Written after putGrid so that the title replaces the grid's own first heading; in the other
    // order the heading would win.
    a.set(0, 0, Texts::tr("Kody  - wejścia"));
    QList<int> inputColumns;
    // Columns 3 to 18 make 16 code columns. The columns before them are left out so that a short
    // text there is not taken for a code.
    for (int c = 3; c <= 18; ++c) inputColumns << c;
    if (options & 0x20) markOneCharacterCodes(a, {1, a.rowCount() - 1}, inputColumns);
    Table& b = p.tables[2];
    putGrid(b, r, zp10::zoneCodesGrid(), 0, 0);
    b.set(0, 0, Texts::tr("Kody - strefy"));
    // Only every third column is marked, starting at 1, in the eight rows below the heading.
    if (options & 0x10) markOneCharacterCodes(b, {1, 8}, {1, 4, 7, 10});
    Table& c = p.tables[3];
    putGrid(c, r, zp10::systemCodesGrid(), 0, 0);
    putGrid(c, r, zp10::systemCodesGrid2(), 0, 5);
    // These lines use fixed rows 12 and 13 in the columns of the second system grid. They are set
    // after it and would replace its cells if it ever reached that far down.
    c.set(12, 5, Texts::tr("Transmisja testowa") + QLatin1Char(' ') + Texts::tr("o godzinie:"));
    c.set(12, 6, r.text(valueRow(FieldSlot::field(czas_tlm, 0, 2), codec::timeOfDay())));
    c.set(13, 5, Texts::tr("Opóźnienie zgłoszenia awarii zasilania AC:"));
    c.set(13, 6, r.text(valueRow(FieldSlot::field(ac_trdel), codec::bcd())));
}

// --- ZP6 ----------------------------------------------------------------

void zp6Options(Printout& p, const Reader& r) {
    globalParameters(p.tables[0], r, zp6::timerFunctions);
    const auto& boxes = zp6::optionBoxes();
    const std::vector<ControlRow> controls = zp6::optionControls();
    Table& a = p.tables[1];
    // The file-level names() is meant here; a local lambda of the same name takes over further
    // down in this function.
    int row = putBoxes(a, r, boxes, 0, 0, Texts::tr("Opcje dialera"), names("CheckBox", 3, 6) << QStringLiteral("CB_4_4"));
    row = dialling(a, r, controls, zp6::optionByte(2), 0, row);
    row = putBoxes(a, r, boxes, 0, row, {}, {"CheckBox8", "CheckBox9", "CheckBox10", "CheckBox7", "CheckBox11"});
    // The returned row is dropped because nothing follows in this column; `row` is then reused for
    // the next column pair.
    ringsAndDelay(a, r, controls, 0, row);
    row = putBoxes(a, r, boxes, 3, 0, Texts::tr("Opcje"), {"CheckBox1", "CheckBox31", "CheckBox13", "CheckBox12"});
    static const char* const kOut56[] = {QT_TRANSLATE_NOOP("varnika::print", "Nie"), QT_TRANSLATE_NOOP("varnika::print", "Format PC16OUT"), QT_TRANSLATE_NOOP("varnika::print", "Format UA")};
    a.set(++row, 3, Texts::tr("Transmisja na OUT5/6"));
    // ZP6 has three formats against four for ZP10, so it needs its own list, its own out56Item and
    // a clamp to 2.
    a.set(row, 4, Texts::tr(kOut56[std::clamp(zp6::out56Item(byteAt(r, zp6::optionByte(2)), byteAt(r, zp6::optionByte(3))),
                                       0, 2)]));
    a.set(++row, 3, withUnit(Texts::tr("Korekta zegara"), Texts::tr("sek./24h")));
    a.set(row, 4, controlText(r, controls, QStringLiteral("SpinEdit_kor"), QStringLiteral(" --- ")));
    // The column above ends in row 6, so the fixed rows 8 and 9 leave one empty line. Two more
    // lines above would reach row 8.
    a.set(8, 3, Texts::tr("Nr telefonu do centrali:"));
    a.set(8, 4, r.data().telephoneNumber);
    a.set(9, 3, Texts::tr("Nr telefonu do komputera:"));
    a.set(9, 4, controlText(r, controls, QStringLiteral("E_telKomputera")));

    // Zones A and B: the zone grid from column 1, marks " a" and " b" in a zone's second and third row.
    const QStringList captions = zp6::zoneRowCaptions();
    QStringList headings{QString()};
    for (int n = 1; n <= zp6::kInputs; ++n) headings << QString::number(n);
    Table str;
    // Two zones with three rows each, so the captions repeat through n % 3.
    gridCopy(str, r, zp6::zoneGridRows(), headings, 6, [&](int n) { return captions[n % 3]; });
    Table& b = p.tables[2];
    b.set(0, 0, Texts::tr("Strefa"));
    static const char* const kMarks[] = {nullptr, " a", " b"};
    for (int row = 0; row < str.rowCount(); ++row) {
        if (row > 0) b.set(row, 0, row <= 3 ? QStringLiteral("    A ") : QStringLiteral("    B "));
        // Row 2 gives 1 % 3 = 1, " a"; row 4 gives 3 % 3 = 0, the first row of zone B, which keeps
        // the grid's own text.
        const char* mark = row > 0 ? kMarks[(row - 1) % 3] : nullptr;
        for (int c = 0; c < str.columnCount(); ++c) {
            const QString cell = str.at(row, c);
            b.set(row, 1 + c, mark && c > 0 && !cell.trimmed().isEmpty() ? QString::fromLatin1(mark) : cell);
        }
    }

    // Zone and keypad options, then the names of inputs, zones, outputs and users.
    Table& c = p.tables[3];
    // Prints one option byte, a line for each bit that has a text, and returns the last row used.
    // `texts` must have eight entries in bit order.
    auto optionColumn = [&](int byte, const QStringList& texts, int row) {
        for (int bit = 0; bit < 8; ++bit) {
            // An empty text stands for a bit with nothing to print; it is skipped before the row
            // advances, so no empty line appears.
            if (texts[bit].isEmpty()) continue;
            c.set(++row, 0, texts[bit]);
            c.set(row, 1, r.box(valueRow(zp6::optionByte(byte), codec::bits(bit))));
        }
        return row;
    };
    c.set(0, 0, Texts::tr("Opcje stref").toUpper());
    int row2 = optionColumn(5, zp6::zoneOptionCaptions(), 0);
    // The returned row lets the keypad heading follow directly, however many zone options were
    // skipped.
    c.set(++row2, 0, Texts::tr("Opcje manipulatora").toUpper());
    optionColumn(6, zp6::keypadOptionCaptions(), row2);
    // From here on this lambda hides the file-level names(). Each list has its heading in `row`,
    // labels below it in `column` and the names one column to the right.
    auto names = [&](int column, int row, const QString& heading, int offset, int count,
                     const std::function<QString(int)>& label) {
        c.set(row, column, heading);
        for (int n = 0; n < count; ++n) {
            // The page is fixed at 0, and the n-th name lies n name lengths after the start of its
            // list.
            const FieldSlot slot = FieldSlot::lcd([] { return 0; }, offset + n * enc::kNameSize, enc::kNameSize);
            c.set(row + 1 + n, column, label(n));
            c.set(row + 1 + n, column + 1, r.text(valueRow(slot, codec::name())));
        }
    };
    const auto number = [](int n) { return QString::number(n + 1); };
    names(3, 0, Texts::tr("Wejścia"), zp10::lcd::kInputNames, zp6::kInputs, number);
    names(6, 0, Texts::tr("Strefy"), zp10::lcd::kZoneNames, 2, [](int n) { return n == 0 ? QStringLiteral("A") : QStringLiteral("B"); });
    // The two zone names end in row 2, so the heading of the outputs goes to row 3 directly below
    // them.
    names(6, 3, Texts::tr("Wyjścia"), zp10::lcd::kOutputNames, zp6::kOutputs, number);
    names(9, 0, Texts::tr("Użytkownicy"), zp10::lcd::kUserNames, 13,
          [](int n) { return n == 0 ? QStringLiteral("M") : QString::number(n); });
}

void zp6InputsOutputs(Printout& p, const Reader& r) {
    Table& t = p.tables[0];
    gridCopy(t, r, zp6::inputGridRows(), zp6::inputGridHeadings(), zp6::kInputs,
             [&r](int n) { return numberedName(r.data(), n + 1, zp10::lcd::kInputNames); });
    // The CTL input in a tenth row.
    const int ctl = zp6::kInputs + 1;
    const ControlRow function = zp6::ctlFunction({});
    const ControlRow range = zp6::ctlRange({});
    // The value works as a pair of zone marks: 1 marks the first zone, 2 the second, 3 both. With
    // 2, column 1 stays empty and column 2 gets " X"; an absent field gives 0 and marks neither.
    const int zones = r.value(range);
    t.set(ctl, 0, Texts::tr("Wejście sterujące CTL"));
    t.set(ctl, 1, zones == 1 || zones == 3 ? QStringLiteral(" X") : QString());
    t.set(ctl, 2, zones == 2 || zones == 3 ? QStringLiteral(" X") : QString());
    // Columns 3 to 6 are first filled with dashes as a whole, then column 5 gets the function.
    // Swapping the two steps would lose the function.
    for (int c = 3; c <= 6; ++c) t.set(ctl, c, kDisabled);
    const QStringList functions = zp6::ctlFunctionNames();
    const int f = r.value(function);
    // A number without a name is printed as the number itself, so an unexpected setting remains
    // readable instead of indexing past the list.
    t.set(ctl, 5, !r.present(function) ? kDisabled : f < functions.size() ? functions[f] : QString::number(f));
    // These eight columns are the input option columns, the same ones whose headings 7 to 14 are
    // explained in the next table.
    for (int c = 7; c <= 14; ++c) t.set(ctl, c, QStringLiteral(" -"));

    const QStringList headings = zp6::inputGridHeadings();
    const QStringList hints = zp10::inputOptionHints();
    Table& a = p.tables[1];
    a.set(0, 1, Texts::tr("Opcje"));
    for (int i = 0; i < 8; ++i) {
        a.set(i + 1, 0, headings[7 + i]);
        a.set(i + 1, 1, QString(hints[i]).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    QStringList outHeadings = zp6::outputGridHeadings();
    outHeadings.removeLast();
    gridCopy(p.tables[2], r, zp6::outputGridRows(), outHeadings, zp6::kOutputs,
             [&r](int n) { return numberedName(r.data(), n + 1, zp10::lcd::kOutputNames); });
}

void zp6Monitoring(Printout& p, const Reader& r) {
    Table& t = p.tables[0];
    t.set(0, 1, Texts::tr("Stacja 1"));
    t.set(0, 2, Texts::tr("Stacja 2"));
    static const Dl_Dt* const kTel[2] = {&nr_tel_s1, &nr_tel_s2};
    static const Dl_Dt* const kFmt[2] = {&format_s1, &format_s2};
    stations(t, r, 1, 1, kTel, kFmt, codec::phone());
    const GridTable ids = zp6::stationIdGrid();
    t.set(3, 0, ids.captions.value(0));
    // All identifiers are placed in the single row 3; only the grid column of each is used, and an
    // absent one stays empty.
    for (const ControlRow& row : ids.rows) t.set(3, row.cells.column, r.text(row, 0, QString()));
    t.set(5, 0, Texts::tr("Stacje"));
    t.set(5, 1, zp10::stationChoices().value(r.value(valueRow(FieldSlot::field(opcje_mon), codec::bits(0, 2)))));
    const auto& boxes = zp10::monitoringOptionBoxes();
    // The start rows differ to line the boxes up: these two go to rows 6 and 7, the next pair to
    // rows 5 and 6 of columns 2 and 3, and CheckBox30 to row 7 below that pair.
    putBoxes(t, r, boxes, 0, 5, {}, {"CB_Mb4", "CB_Mb5"});
    putBoxes(t, r, boxes, 2, 4, {}, {"CB_Mb6", "CB_Mb7"});
    putBoxes(t, r, zp6::optionBoxes(), 2, 6, {}, {"CheckBox30"});

    const std::uint8_t options = byteAt(r, FieldSlot::field(opcje_mon));
    Table& a = p.tables[1];
    putGrid(a, r, zp6::inputCodesGrid(), 0, 0);
    a.set(0, 0, Texts::tr("Kody  - wejścia"));
    QList<int> inputColumns;
    for (int c = 1; c <= zp6::kInputs; ++c) inputColumns << c;
    // The marked range is fixed at rows 1 to 5 and covers the columns of all inputs.
    if (options & 0x20) markOneCharacterCodes(a, {1, 5}, inputColumns);
    Table& b = p.tables[2];
    putGrid(b, r, zp6::zoneCodesGrid(), 0, 0);
    b.set(0, 0, Texts::tr("Kody - strefy"));
    if (options & 0x10) markOneCharacterCodes(b, {1, 8}, {1, 4});
    Table& c = p.tables[3];
    const GridTable system = zp6::systemCodesGrid();
    putGrid(c, r, system, 0, 0);
    putGrid(c, r, zp6::systemCodesGrid2(), 0, 5);
    c.set(0, 0, Texts::tr("Kody - system"));
    // The grid with its heading fills rows 0 to rowCount(), so + 2 leaves one empty line. A grid
    // of 10 rows ends in row 10 and this text starts in row 12.
    int row = system.rowCount() + 2;
    c.set(row, 0, Texts::tr("Transmisje testowe"));
    c.set(row, 1, Texts::tr("o godzinie:"));
    c.set(row, 2, r.text(valueRow(FieldSlot::field(czas_tlm, 0, 2), codec::timeOfDay())));
    c.set(++row, 1, Texts::tr("co:"));
    c.set(row, 2, r.text(valueRow(FieldSlot::field(maxcz_tlm, 0, 3), codec::period())));
    c.set(++row, 0, Texts::tr("Opóźnienie zgłoszenia awarii zasilania AC:"));
    c.set(row, 2, r.text(valueRow(FieldSlot::field(ac_trdel), codec::bcd())) + QLatin1Char(' ') + Texts::tr("min."));
}

// --- ZP5 ----------------------------------------------------------------

void zp5Options(Printout& p, const Reader& r) {
    const auto& boxes = zp5::optionBoxes();
    Table& t = p.tables[0];
    QStringList keypad = {"CB_10", "CB_14", "CB_11", "CB_12", "CB_13", "CB_20", "CB_21", "CB_22",
                          "CB_30", "CB_31", "CB_32", "CB_33"};
    // The order of the list is the order of printing, and the returned row lets the three timing
    // lines follow on.
    int row = putBoxes(t, r, boxes, 0, 0, Texts::tr("Opcje manipulatora"), keypad);
    t.set(++row, 0, Texts::tr("Czas na wyjscie:") + QStringLiteral(" (") + Texts::tr("sek.") + QLatin1Char(')'));
    t.set(row, 1, r.text(valueRow(FieldSlot::field(iCzasNaWy), codec::decimal())));
    t.set(++row, 0, Texts::tr("Czas alarmu w manip.:"));
    t.set(row, 1, r.text(valueRow(FieldSlot::field(iCzasAlMan), codec::decimal())));
    t.set(++row, 0, Texts::tr("Korekta zegara") + QStringLiteral(" (") + Texts::tr("sek./24h") + QLatin1Char(')'));
    t.set(row, 1, r.text(valueRow(FieldSlot::field(Kor_RTC), codec::clockCorrection())));
    row = putBoxes(t, r, boxes, 2, 0, Texts::tr("Opcje dialera"), {"CB_40", "CB_50", "CB_41", "CB_42", "CB_51"});
    // One option byte carries both dialling settings: 0x10 chooses tone dialling and 0x08 the
    // 1/1,5 pulse ratio. ZP5 keeps them elsewhere than the other families, so dialling() is not
    // used.
    const FieldSlot t1 = zp5::optionByte(4);
    t.set(++row, 2, Texts::tr("Wybieranie"));
    t.set(row, 3, pickItem(byteAt(r, t1) & 0x10, Texts::tr("Tonowe"), Texts::tr("Impulsowe")));
    t.set(++row, 2, Texts::tr("Wybieranie impulsowe"));
    t.set(row, 3, pickItem(byteAt(r, t1) & 0x08, QStringLiteral("1/1,5"), QStringLiteral("1/2")));
    t.set(++row, 2, Texts::tr("Ilość dzwonków:"));
    t.set(row, 3, r.text(valueRow(FieldSlot::field(IleDzwonk), codec::bits(0, 3))));
    t.set(++row, 2, Texts::tr("Opóźnienie awarii tel.:") + QStringLiteral(" (") + Texts::tr("min.") + QLatin1Char(')'));
    t.set(row, 3, r.text(valueRow(FieldSlot::field(iMaxBrakTel), codec::decimal())));
    // A group caption is written in the row passed in, not below it. Passing `row` without + 1
    // would overwrite the line just set.
    row = putBoxes(t, r, boxes, 2, row + 1, Texts::tr("Opcje serwisowe"), {"CB_60", "CB_53"});
    t.set(++row, 2, Texts::tr("Nr telefonu do komputera:"));
    t.set(row, 3, r.text(valueRow(FieldSlot::field(NrKomp, 0, 8), zp5::phone())));
    // The input and user names.
    t.set(0, 4, Texts::tr("Nazwy").toUpper());
    // Names are packed in 16-byte pieces in one field: the fourth input, n = 3, starts at byte 48.
    for (int n = 0; n < zp5::kInputs; ++n) {
        t.set(n + 1, 4, Texts::tr("Wejście") + QLatin1Char(' ') + QString::number(n + 1));
        t.set(n + 1, 5, r.text(valueRow(FieldSlot::field(OpisWe0, 16 * n, 16), codec::plainName())));
    }
    // The inputs end in row kInputs, so one row stays empty before the master user; the numbered
    // users follow from kInputs + 3.
    t.set(zp5::kInputs + 2, 4, QStringLiteral("M"));
    t.set(zp5::kInputs + 2, 5, r.text(valueRow(FieldSlot::field(OpisUzM, 0, 16), codec::plainName())));
    for (int n = 0; n < zp5::kUsers; ++n) {
        t.set(zp5::kInputs + 3 + n, 4, QString::number(n + 1));
        t.set(zp5::kInputs + 3 + n, 5, r.text(valueRow(FieldSlot::field(OpisUz1, 16 * n, 16), codec::plainName())));
    }

    // The inputs grid, its option legend and the outputs.
    Table& a = p.tables[1];
    gridCopy(a, r, zp5::inputGridRows(), zp5::inputGridHeadings(), zp5::kInputs,
             [](int n) { return QString::number(n + 1); });
    // These changes need the grid copied first: column 4 is replaced with the input's name, while
    // columns 3 and 5 get their units appended to the text already there.
    for (int n = 0; n < zp5::kInputs; ++n) {
        a.set(n + 1, 4, r.text(valueRow(FieldSlot::field(OpisWe0, 16 * n, 16), codec::plainName())));
        a.set(n + 1, 3, a.at(n + 1, 3) + QLatin1Char(' ') + Texts::tr("ms"));
        a.set(n + 1, 5, a.at(n + 1, 5) + QLatin1Char(' ') + Texts::tr("sek."));
    }
    const QStringList headings = zp5::inputGridHeadings();
    const QStringList hints = zp5::inputOptionHints();
    Table& b = p.tables[2];
    // The ten option columns start at heading 6, and heading 6 + i must match hint i, so both
    // lists have to be changed together.
    for (int i = 0; i < 10; ++i) {
        b.set(i, 0, headings[6 + i]);
        b.set(i, 1, QString(hints[i]).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }

    Table& c = p.tables[3];
    c.set(0, 0, Texts::tr("Wyjscie alarmowe OUT1 ").toUpper());
    // Starting at row 0 with no group keeps the title just written there and puts the first box in
    // row 1.
    row = putBoxes(c, r, boxes, 0, 0, {}, {"CB_61", "CB_62", "CB_63"});
    c.set(++row, 0, Texts::tr("Czas alarmowania:"));
    c.set(row, 1, r.text(valueRow(FieldSlot::field(iCzasAlSygn), zp5::timesFour())));
    c.set(++row, 0, Texts::tr("Opoznienie sygn.:"));
    c.set(row, 1, r.text(valueRow(FieldSlot::field(iCzasOpSygn), zp5::timesFour())));
    // The three arrays run in parallel: index 0 is OUT2 and index 1 is OUT3, matching k in the
    // loop.
    const Dl_Dt* typ[] = {&TypOut2, &TypOut3};
    const Dl_Dt* czas[] = {&CzasOut2, &CzasOut3};
    const Dl_Dt* opzn[] = {&OpznOut2, &OpznOut3};
    const int sub = r.data().zp5SubVersion;
    for (int k = 0; k < 2; ++k) {
        // Each output takes a title and four lines, so a step of 6 leaves one empty line: OUT2
        // fills rows 0 to 4 and OUT3 starts at row 6.
        int at = k * 6;
        c.set(at, 2, (k == 0 ? Texts::tr("Wyjscie programowalne OUT2 ") : Texts::tr("OUT3 ")).toUpper());
        const ControlRow type = valueRow(FieldSlot::field(*typ[k]), codec::decimal());
        c.set(++at, 2, Texts::tr("Typ wyjscia:"));
        // The name depends on the sub version as well as the number. A missing field is caught
        // first, as its value of 0 would be named like a real type.
        c.set(at, 3, r.present(type) ? vocab::zp5OutputFunction(r.value(type), sub, true) : kDisabled);
        at = putBoxes(c, r, boxes, 2, at, {}, {k == 0 ? QStringLiteral("CB_73") : QStringLiteral("CB_74")});
        c.set(++at, 2, Texts::tr("Czas dzialania:"));
        c.set(at, 3, r.text(valueRow(FieldSlot::field(*czas[k]), zp5::timesFour())));
        c.set(++at, 2, Texts::tr("Opoznienie sygn.:"));
        c.set(at, 3, r.text(valueRow(zp5::fromSubVersion(FieldSlot::field(*opzn[k]), 8), zp5::timesFour())));
    }
}

void zp5Monitoring(Printout& p, const Reader& r) {
    const auto& boxes = zp5::optionBoxes();
    Table& t = p.tables[0];
    // The box belongs to the general option list, so it is looked up there; if it is missing, row
    // 0 gets no text.
    if (const ControlRow* mon = findRow(boxes, QStringLiteral("CB_40m"))) {
        t.set(0, 0, QObject::tr(mon->caption));
        t.set(0, 1, r.box(*mon));
    }
    t.set(1, 0, Texts::tr("Identyfikator centrali: "));
    t.set(1, 1, r.text(valueRow(FieldSlot::field(IdCentr, 0, 2), zp5::plainHex())));
    static const Dl_Dt* const kTel[2] = {&NrStacji1, &NrStacji2};
    static const Dl_Dt* const kFmt[2] = {&iFormatS1, &iFormatS2};
    // stations() writes bare numbers, but here each needs a " 1:" or " 2:" before it, so its two
    // rows are built aside and copied into rows 2 and 3.
    Table stationsTable;
    stations(stationsTable, r, 0, 1, kTel, kFmt, zp5::phone());
    t.set(2, 0, stationsTable.at(0, 0));
    t.set(3, 0, stationsTable.at(1, 0));
    for (int s = 0; s < 2; ++s) {
        t.set(2, 1 + s, QStringLiteral(" %1:").arg(s + 1) + stationsTable.at(0, 1 + s));
        t.set(3, 1 + s, stationsTable.at(1, 1 + s));
    }
    Table& a = p.tables[1];
    // Boxes start one row below the one given, so -1 puts the first in row 0. That works only
    // because the group is empty and no caption is written in row -1.
    int row = putBoxes(a, r, boxes, 0, -1, {}, {"CB_52"});
    a.set(++row, 0, Texts::tr("Okres zawieszania monitorowania: "));
    a.set(row, 1, r.text(valueRow(FieldSlot::field(OkresZaw), codec::decimal())) + QLatin1Char(' ') + Texts::tr("min."));
    a.set(++row, 0, Texts::tr("Opoznienie zgloszenia awarii zasilania AC:"));
    a.set(row, 1, r.text(valueRow(FieldSlot::field(iMaxBrakAC), codec::decimal())));
    a.set(++row, 0, Texts::tr("Transmisje testowe") + QLatin1Char(' ') + Texts::tr("o godzinie: "));
    a.set(row, 1, r.text(valueRow(FieldSlot::field(CzasTMO, 0, 2), codec::timeOfDay())));

    putGrid(p.tables[2], r, zp5::inputCodesGrid(), 0, 0);
    // The arming and alarm codes with the system codes beside them; system
    // events 8..14 have no restore code.
    Table& c = p.tables[3];
    putGrid(c, r, zp5::armingCodesGrid(), 0, 0);
    // The system codes begin at column 4, which makes column 6 their third column; the loop below
    // overwrites it and so has to come after this call.
    putGrid(c, r, zp5::systemCodesGrid(), 0, 4);
    for (int n = 8; n <= 14; ++n) c.set(n, 6, kDisabled);
}

}  // namespace

// Takes the longest row, so it is right even if rows differ in length; a table without rows gives
// 0.
int Table::columnCount() const {
    int n = 0;
    for (const QStringList& r : rows) n = std::max(n, static_cast<int>(r.size()));
    return n;
}

// Any position outside the table reads as empty, so callers can probe cells without checking the
// size first.
QString Table::at(int row, int column) const {
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size()) return {};
    return rows[row][column];
}

// Only grows: a smaller size leaves existing rows and cells in place. It also makes the table
// visible, so sizing alone is enough to get it printed.
void Table::resize(int rowCount, int columnCount) {
    visible = true;
    while (rows.size() < rowCount) rows.append(QStringList());
    for (QStringList& r : rows)
        while (r.size() < columnCount) r.append(QString());
}

// Negative positions are ignored without notice. Otherwise the table grows to fit and keeps its
// width: on 3 rows of 2 columns, set(4, 0, ...) gives 5 rows of 2 columns.
void Table::set(int row, int column, const QString& text) {
    if (row < 0 || column < 0) return;
    resize(row + 1, std::max(column + 1, columnCount()));
    rows[row][column] = text;
}

// The order is the order in which the sections are offered. ZP5 has no separate inputs and outputs
// section because its options section prints them too; an unknown family gets an empty list.
std::vector<Section> sectionsOf(PanelFamily family) {
    switch (family) {
    case PanelFamily::Zp10:
        return {Section::Info, Section::Options, Section::Lcd, Section::InputsOutputs, Section::Monitoring,
                Section::Notify};
    case PanelFamily::Zp6:
        return {Section::Info, Section::Options, Section::InputsOutputs, Section::Monitoring, Section::Notify};
    case PanelFamily::Zp5:
        return {Section::Info, Section::Options, Section::Monitoring};
    default:
        return {};
    }
}

// The options title depends on the family since the tables printed under it differ: ZP5 also puts
// names, inputs and outputs there, ZP6 adds the names.
QString sectionName(Section section, PanelFamily family) {
    const QString slash = QStringLiteral(" / ");
    switch (section) {
    case Section::Info:
        return Texts::tr("Informacje");
    case Section::Options:
        if (family == PanelFamily::Zp5) return Texts::tr("Opcje") + slash + Texts::tr("Nazwy") + slash + Texts::tr("Wejścia") + slash + Texts::tr("Wyjścia");
        if (family == PanelFamily::Zp6) return Texts::tr("Opcje") + slash + Texts::tr("Strefy") + slash + Texts::tr("Nazwy");
        return Texts::tr("Opcje") + slash + Texts::tr("Strefy");
    case Section::Lcd:
        return Texts::tr("Manipulatory LCD");
    case Section::InputsOutputs:
        return Texts::tr("Wejścia") + QStringLiteral(" /") + Texts::tr("Wyjścia");
    case Section::Monitoring:
        return Texts::tr("Monitorowanie");
    case Section::Notify:
        return Texts::tr("Powiadamianie");
    }
    return {};
}

// Takes no family, so the text for the options is the same for all of them, unlike the printed
// title from sectionName().
QString choiceText(Section section) {
    switch (section) {
    case Section::Info:
        return Texts::tr("Informacje");
    case Section::Options:
        return Texts::tr("Opcje") + QStringLiteral(" / ") + Texts::tr("Strefy");
    case Section::Lcd:
        return Texts::tr("Manipulatory LCD");
    case Section::InputsOutputs:
        return Texts::tr("Wejścia") + QStringLiteral(" / ") + Texts::tr("Wyjścia");
    case Section::Monitoring:
        return Texts::tr("Monitorowanie");
    case Section::Notify:
        return Texts::tr("Powiadamianie telefoniczne");
    }
    return {};
}

// `source.data` must not be null, as it is dereferenced at once, and must stay alive during the
// call. The result holds texts built here.
Printout build(Section section, const Source& source) {
    Printout p;
    const PanelFamily family = familyOf(source.data->kind());
    p.caption = sectionName(section, family);
    p.fileName = source.fileName;
    p.title = source.panelLabel + QStringLiteral(" :  ") + p.caption;
    const Reader r(*source.data);
    // Handled before the family switch because this section reads the notes in the same way for
    // every family.
    if (section == Section::Info) {
        infoSection(p, r);
        return p;
    }
    switch (family) {
    case PanelFamily::Zp10:
        // Sections a family does not have match none of these tests; the result then carries its
        // caption, file name and title but no filled tables.
        if (section == Section::Options) zp10Options(p, r);
        if (section == Section::Lcd) {
            // Prints page 0 only; the title shows it as (1), counting from 1.
            zp10Lcd(p, r, 0);
            p.title += QStringLiteral(" (1)");
        }
        if (section == Section::InputsOutputs) zp10InputsOutputs(p, r);
        if (section == Section::Monitoring) zp10Monitoring(p, r);
        // The last two arguments are the count of telephone numbers and of pager messages. The
        // message heading must stay last, since notifySection() finds its column by the heading
        // count.
        if (section == Section::Notify)
            notifySection(p, r, zp10::telephoneGridRows(),
                          {"A", "B", "C", "D", Texts::tr("Numer telefonu"), Texts::tr("Komunikat")}, 8, 4);
        break;
    case PanelFamily::Zp6:
        if (section == Section::Options) zp6Options(p, r);
        if (section == Section::InputsOutputs) zp6InputsOutputs(p, r);
        if (section == Section::Monitoring) zp6Monitoring(p, r);
        if (section == Section::Notify)
            notifySection(p, r, zp6::telephoneGridRows(), {"A", "B", Texts::tr("Numer telefonu"), Texts::tr("Komunikat")},
                          zp6::kNumbers, zp6::kPagerMessages);
        break;
    case PanelFamily::Zp5:
        if (section == Section::Options) zp5Options(p, r);
        if (section == Section::Monitoring) zp5Monitoring(p, r);
        break;
    default:
        break;
    }
    return p;
}

// Without an AM/PM mark in the pattern, Qt writes the hours from 00 to 23.
QString printDateText(const QDateTime& t) { return t.toString(QStringLiteral("dd.MM.yyyy hh:mm")); }

QStringList textLines(const Printout& p, const QDateTime& printedAt) {
    QStringList out;
    out << Texts::tr("System alarmowy:") + QLatin1Char(' ') + p.title;
    out << p.fileName;
    out << Texts::tr("Data wydruku:") + QLatin1Char(' ') + printDateText(printedAt);
    for (const Table& t : p.tables) {
        // Tables a section never touched have no rows and are left out, together with their rules
        // and the empty line before them.
        if (!t.visible || t.rows.isEmpty()) continue;
        const int columns = t.columnCount();
        QList<int> widths(columns, 0);
        // The widest cell plus one sets the column's width, so neighbours stay at least one space
        // apart. Hidden columns keep width 0 and do not count in the total.
        for (const QStringList& row : t.rows)
            for (int c = 0; c < row.size(); ++c)
                if (t.columnShown(c)) widths[c] = std::max(widths[c], static_cast<int>(row[c].size()) + 1);
        int total = 0;
        for (int w : widths) total += w;
        // Pads each cell to its column, and treats cells missing at the end of a short row as
        // empty. An all-blank row becomes an empty line; otherwise only trailing blanks go, so
        // leading spaces that indent a row remain.
        auto line = [&](const QStringList& row) {
            QString s;
            for (int c = 0; c < columns; ++c)
                if (t.columnShown(c)) s += (c < row.size() ? row[c] : QString()).leftJustified(widths[c]);
            return s.trimmed().isEmpty() ? QString() : QString(s).remove(QRegularExpression(QStringLiteral("\\s+$")));
        };
        out << QString();
        // With four rows, "=" rules follow the first and the last, and "-" rules the two between;
        // an open printout leaves out the "-" rules. A table of one row gets a single "=" rule.
        for (int i = 0; i < t.rows.size(); ++i) {
            out << line(t.rows[i]);
            if (i == 0) out << QString(total, QLatin1Char('='));
            else if (!p.open || i == t.rows.size() - 1)
                out << QString(total, i == t.rows.size() - 1 ? QLatin1Char('=') : QLatin1Char('-'));
        }
        out << p.notes;
    }
    return out;
}

QStringList textLines(const QList<Printout>& printouts, const QDateTime& printedAt) {
    QStringList out;
    for (int i = 0; i < printouts.size(); ++i) {
        // The form feed stands as a line of its own between printouts, not before the first or
        // after the last, so no blank page is fed at either end.
        if (i > 0) out << QStringLiteral("\f");
        out << textLines(printouts[i], printedAt);
    }
    return out;
}

}  // namespace varnika::print
