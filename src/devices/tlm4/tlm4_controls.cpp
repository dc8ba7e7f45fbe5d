/*
 * Builds the table of the module window's controls: for one family, Data version and engine it
 * lists which field, byte index and bit each control stands for, and how its bytes read as text.
 * controlsOf runs the page builders on one Table, which stamps the current page on each control it
 * appends and ties grid cells to the grid opened last, so page and grid have to be set before
 * their controls. Controls that a version does not use are mostly kept in the list with shown off
 * instead of being left out. The helpers at the top turn stored numbers into cell text and back,
 * and the functions at the end give captions, period, address and port conversions and lookup by
 * name.
 */
#include "devices/tlm4/tlm4_controls.h"

#include <QCoreApplication>

#include "devices/tlm4/tlm4_cid_code.h"
#include "devices/tlm4/tlm4_version.h"

namespace varnika::tlm4 {

namespace {

using F = Field;
using K = ControlKind;

// The window's own texts (its translation context).
struct Form {
    // Gives Form a static tr() that looks texts up under the window's class name. With another
    // name here the existing translations would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(varnika::ui::TFormTLM4)
};

// Reads a packed BCD byte, or gives -1 when either nibble is above 9: 0x59 gives 59, 0x5A gives
// -1.
int bcd(std::uint8_t b) { return ((b >> 4) > 9 || (b & 0x0F) > 9) ? -1 : (b >> 4) * 10 + (b & 0x0F); }
// Pads with a leading zero to two characters: 7 becomes "07".
QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
using Show = std::function<QString(const std::vector<std::uint8_t>&)>;

// Row or column headers counted from `from`: the prefix "Tel." with count 4 gives "Tel.1" to
// "Tel.4", an empty prefix gives bare numbers.
QStringList numbered(const QString& prefix, int count, int from = 1) {
    QStringList l;
    for (int i = 0; i < count; ++i) l << prefix + QString::number(from + i);
    return l;
}

// Notification cell: 0 "v", 1 "c" (above "4.02"), 2 "s", 3 empty.
QString notifyText(int v, const QByteArray& version) {
    // Versions are compared byte by byte as text, which orders them correctly only while the minor
    // part has two digits: "4.11" sorts above "4.09", but "4.9" would sort above both. Up to
    // "4.02" a stored 1 shows as an empty cell, like 3.
    return v == 0 ? QStringLiteral("v") : v == 1 ? (version > "4.02" ? QStringLiteral("c") : QString()) : v == 2 ? QStringLiteral("s") : QString();
}
// Reverse of notifyText, ignoring case and surrounding spaces. Text other than "s", "v" or "c", an
// empty cell included, becomes 3.
int notifyValue(const QString& t, const QByteArray&) {
    const QString s = t.trimmed().toLower();
    return s == QLatin1String("s") ? 2 : s == QLatin1String("v") ? 0 : s == QLatin1String("c") ? 1 : 3;
}
// Output control cell: "bm"/"b"/"m"/"" below "4.09", then "0<->1" (from "4.11"), "0", "1".
QString outputText(int x, const QByteArray& v) {
    // The value indexes a four-entry array, so x must be 0..3, the range of a two-bit pair.
    if (v < "4.09") {
        static const char* old[] = {"bm", "b", "m", ""};
        return QString::fromLatin1(old[x]);
    }
    // The toggle value 0 has a text of its own only from "4.11"; with "4.09" and "4.10" the cell
    // is empty.
    if (x == 0) return v >= "4.11" ? QStringLiteral("0<->1") : QString();
    return x == 1 ? QStringLiteral("0") : x == 2 ? QStringLiteral("1") : QString();
}
// Reverse of outputText. The fallback differs by version: below "4.09" unknown text becomes 3, the
// empty cell, while from "4.09" only empty text gives 3 and any other unknown text gives 0, which
// is how "0<->1" is matched.
int outputValue(const QString& t, const QByteArray& v) {
    const QString s = t.trimmed();
    if (v < "4.09") return s == QLatin1String("bm") ? 0 : s == QLatin1String("b") ? 1 : s == QLatin1String("m") ? 2 : 3;
    return s == QLatin1String("0") ? 1 : s == QLatin1String("1") ? 2 : s.isEmpty() ? 3 : 0;
}
// Repeat counts: 0 counts as 1.
QString repeatText(int x, const QByteArray&) { return QString::number(x == 0 ? 1 : x); }
// toInt gives 0 for text that is not a number, so an empty or mistyped cell is taken as 0.
int numberValue(const QString& t, const QByteArray&) { return t.toInt(); }

// Indexed directly by a stored nibble, so it needs exactly 16 entries in this order. The texts are
// padded to six characters, which is why the reverse lookup in inputsGrid trims them.
const char* const kSensitivity[] = {"  20ms", "  40ms", "  60ms", "  80ms", " 100ms", " 130ms", " 160ms", " 200ms",
                                    " 250ms", " 300ms", " 400ms", " 500ms", " 600ms", " 800ms", "1000ms", "1275ms"};

// How a grid names its cells in the preview: [group /] row [/ column].
struct GridLabels {
    // When empty, the path of a cell is its row label alone.
    QString group;
    // False for one-column lists: the path is then the group alone and the row label serves as the
    // caption, as the single column header would tell nothing.
    bool column = true;
    QStringList rows;  // instead of the row headers
};

// Collects controls and grids while the page builders run. The finished result is `out`; `page`
// and the grid labels are working state that applies to whatever is added next.
class Table {
public:
    Table(Family f, const QByteArray& v, int engine) : family(f), version(v), engine(engine) {}
    Family family;
    QByteArray version;
    int engine;
    QString page;
    Controls out;

    // Appends a control on the current page and returns it for further settings. The reference
    // points into out.all and is valid only until the next add, because push_back may move the
    // vector's elements; finish setting one control before adding another.
    Control& add(const QString& path, const QString& caption, const QString& name, K kind, F f, int index = 0) {
        Control c;
        c.page = page;
        c.path = path;
        c.caption = caption;
        c.name = name;
        c.kind = kind;
        c.field = f;
        c.index = index;
        out.all.push_back(std::move(c));
        return out.all.back();
    }
    // A checkbox for one bit; bitNo counts from 0 at the lowest bit, as in bitOf.
    Control& bit(const QString& path, const QString& caption, const QString& name, F f, int bitNo) {
        Control& c = add(path, caption, name, K::Bit, f);
        c.bit = bitNo;
        return c;
    }
    // A control whose text needs its own conversion: show receives the control's raw bytes and
    // returns the text. It indexes them without checking, so width has to cover what it reads,
    // unless `bytes` names the offsets instead.
    Control& special(const QString& path, const QString& caption, const QString& name, F f, int index, int width,
                     Show show) {
        Control& c = add(path, caption, name, K::Special, f, index);
        c.width = width;
        c.show = std::move(show);
        return c;
    }
    // Opens a grid; the cells added afterwards belong to it until the next call.
    void grid(const QString& name, QStringList rows, QStringList columns, GridLabels labels = {}) {
        // The row headers double as preview labels unless the caller gives others. This copy has
        // to come before rows is moved away in the next line.
        if (labels.rows.isEmpty()) labels.rows = rows;
        out.grids.push_back({name, std::move(rows), std::move(columns), labels.group});
        // Moved only after its group has been copied into the grid above.
        labels_.push_back(std::move(labels));
    }
    // A cell of the last grid.
    Control& cell(int row, int column, K kind, F f, int index = 0) {
        // Takes the grid opened last and its labels, so grid() must have been called first; back()
        // on an empty vector is undefined.
        const ControlGrid& g = out.grids.back();
        const GridLabels& l = labels_.back();
        QString path = l.group;
        // value() gives an empty text for a row outside the list instead of failing.
        const QString r = l.rows.value(row);
        const QString caption = l.column ? g.columns.value(column) : r;
        // With group "Monitorowanie", row "Transmisja testowa" and column "KOD" the path becomes
        // "Monitorowanie / Transmisja testowa" and the caption "KOD". With column off the path
        // stays the group and the caption is the row label.
        if (l.column) path = path.isEmpty() ? r : path + QStringLiteral(" / ") + r;
        Control& c = add(path, caption, g.name, kind, f, index);
        c.row = row;
        c.column = column;
        return c;
    }
    // An X cell standing for one bit of the byte at `index` of the field.
    Control& markCell(int row, int column, F f, int index, int bitNo) {
        Control& c = cell(row, column, K::Mark, f, index);
        c.bit = bitNo;
        return c;
    }
    // A cell holding part of a byte, with a converter for each direction. The slot is kept in
    // `bit` and picks the part: 0..3 for a Pair, 0 or 1 for a Nibble.
    Control& valueCell(int row, int column, K kind, F f, int index, int slot,
                       std::function<QString(int, const QByteArray&)> text,
                       std::function<int(const QString&, const QByteArray&)> value) {
        Control& c = cell(row, column, kind, f, index);
        c.bit = slot;
        c.valueText = std::move(text);
        c.valueOf = std::move(value);
        return c;
    }
    Control& specialCell(int row, int column, F f, int index, int width, Show show) {
        Control& c = cell(row, column, K::Special, f, index);
        c.width = width;
        c.show = std::move(show);
        return c;
    }

private:
    // Runs parallel to out.grids, one entry for each grid in the same order, so that back() of
    // both describes the same grid.
    std::vector<GridLabels> labels_;
};

// Builds the TLM-4 main page: the GSM fields, the option bits, the bands and the number lists.
// Several option bits changed their meaning at "4.09", so the caption, not the bit, depends on the
// version.
void mainPage(Table& t) {
    const QByteArray& v = t.version;
    t.page = Form::tr("TLM-4");
    const QString gsm = Form::tr("GSM");
    // The returned reference is used at once to mark the control as secret, which masks its value
    // in the preview.
    t.add(gsm, Form::tr("Hasło DWNL:"), QStringLiteral("E_hasloDwnl"), K::Text, F::LoginPassword).secret = true;
    Control& service = t.add(gsm, Form::tr("Hasło serwisowe:"), QStringLiteral("E_hasloSerw"), K::Digits, F::ServicePassword);
    service.secret = true;
    t.add(gsm, Form::tr("Kod PIN:"), QStringLiteral("E_pin"), K::Digits, F::PinCode).secret = true;
    t.add(gsm, Form::tr("Centrum SMS:"), QStringLiteral("E_smsc"), K::Digits, F::SmsCentre);
    t.add(gsm, Form::tr("Prefiks dla SMS:"), QStringLiteral("E_smsPrefix"), K::Digits, F::SmsPrefix);
    t.add(gsm, Form::tr("Nr stacji PAGER:"), QStringLiteral("E_pager"), K::Digits, F::PagerStation);
    t.add(gsm, Form::tr("Nr stacji DE-64:"), QStringLiteral("E_de64"), K::Digits, F::De64Station);
    t.add(gsm, Form::tr("Czas braku telefonu (min.):"), QStringLiteral("SE_noTel"), K::Number, F::NoPhoneTime);
    t.add(gsm, Form::tr("Czas braku GSM      (min.):"), QStringLiteral("SE_noGsm"), K::Number, F::NoGsmTime);
    t.add(gsm, Form::tr("Czas dzwonienia     (sek.):"), QStringLiteral("SE_ring"), K::Number, F::RingTime);
    // The list of formats depends on the engine. The lambda below keeps a copy, since it is called
    // after this function has returned.
    const QStringList formats = modemFormats(t.engine);
    t.special(gsm, Form::tr("Format modemu"), QStringLiteral("CB_modem"), F::ModemFormat, 0, 1, [formats](const auto& p) {
        const int x = p[0];
        // A stored number above 16 or past the end of the list shows the first format: 0xFF gives
        // the same text as 0.
        return formats.value(x > 16 || x >= formats.size() ? 0 : x);
    });
    t.add(gsm, Form::tr("Autoreset co: "), QStringLiteral("SE_autoreset"), K::Number, F::AutoresetPeriod).max = 25;
    t.add(gsm, Form::tr("Prefix FLASH: "), QStringLiteral("E_flash"), K::Digits, F::FlashPrefix);
    t.add(gsm, Form::tr("W odebranym CLIP skonwertuj \"+\"  na: "), QStringLiteral("E_clipPlus"), K::Digits, F::ClipPlus);
    t.add(gsm, Form::tr("Nr do sterowania  z aparatu podl. lokalnie:"), QStringLiteral("E_local"), K::Digits, F::LocalControlNumber);

    const QString opts = Form::tr("Opcje");
    const bool v409 = v >= "4.09";
    // The position in this array is the bit number in option byte A, so entries must not be
    // reordered or removed.
    const QString a[] = {Form::tr("Priorytet powiadamiania"),
                         Form::tr("Dźwięki podczas powiadamiania"),
                         Form::tr("Flash przełącza  GSM-linia tel."),
                         Form::tr("Dowolne numery dla GSM"),
                         Form::tr("Wyjście OT4 - tylko awaria GSM"),
                         v409 ? Form::tr("Generuj sygnał marszrutowania") : Form::tr("TLM-4 przy KOMS-1"),
                         Form::tr("Kontroluj sygn. na linii tel."),
                         Form::tr("Odbieraj telefony z GSM")};
    for (int i = 0; i < 8; ++i) t.bit(opts, a[i], QStringLiteral("CB_A%1").arg(i), F::OptionA, i);
    // Lists the bit explicitly because the checkboxes do not cover the whole byte; bit 3, for one,
    // belongs to the RS-232 speed further down.
    const struct {
        int bit;
        QString caption;
    } b[] = {{2, v409 ? Form::tr("Wył. nap. linii tel. przy awarii GSM") : Form::tr("SMS bez spacji końcowych")},
             {4, Form::tr("Pokazuj wybierane numery")},
             {5, v409 ? Form::tr("Pełen, międzynarodowy numer") : Form::tr("Karta SIM wymaga kodu PIN")},
             {6, Form::tr("GSM jako podstawowa linia tel.")},
             {7, Form::tr("Fax/Modem")}};
    for (const auto& x : b) t.bit(opts, x.caption, QStringLiteral("CB_B%1").arg(x.bit), F::OptionB, x.bit);
    // From "4.09" this option sits in bit 3 of byte C; before that the same caption is given to
    // bit 2 of byte B above. Showing this one only from "4.09" keeps the option from appearing
    // twice.
    t.bit(opts, Form::tr("SMS bez spacji końcowych"), QStringLiteral("CB_C3"), F::OptionC, 3).shown = v409;
    t.bit(opts, Form::tr("Przełącz linię przy awarii"), QStringLiteral("CB_C5"), F::OptionC, 5);
    t.bit(opts, Form::tr("Wyjście OT3 - wskaźnik aw. linii tel."), QStringLiteral("CB_C6"), F::OptionC, 6);
    t.bit(opts, Form::tr("Pokaż awarię linii telefonicznej"), QStringLiteral("CB_C1_4"), F::OptionC1, 4);
    Control& lcd = t.add(opts, Form::tr("Podświetlenie LCD"), QStringLiteral("CB_lcd"), K::Choice, F::OptionB);
    lcd.width = 2;
    lcd.items = {Form::tr("Brak"), Form::tr("auto"), Form::tr("stałe")};
    // Stored values in the order of the items, not their positions: "Brak" is stored as 3, "auto"
    // as 1 and "stałe" as 2. Items and values must stay the same length.
    lcd.values = {3, 1, 2};
    Control& clip = t.add(opts, Form::tr("Odpowiadanie na CLIP:"), QStringLiteral("CB_clipAnswer"), K::Choice, F::ExtraOptions);
    clip.width = 2;
    clip.items = {Form::tr("brak"), Form::tr("SMS"), Form::tr("CLIP"), Form::tr("kom. glos.")};
    // Here the order is reversed: the first item, "brak", is 3 and the last is 0.
    clip.values = {3, 2, 1, 0};
    // RS-232 speed: 19200 bit 4 of byte C, 9600 bit 3 of byte B, 4800 neither.
    Control& speed = t.special(opts, Form::tr("Prędkość RS-232"), QStringLiteral("RG_speed"), F::OptionB, 0, 1, [](const auto& p) {
        return bitOf(p[1], 4) ? QStringLiteral("19200bps") : bitOf(p[0], 3) ? QStringLiteral("9600 bps") : QStringLiteral("4800 bps");
    });
    // The two bytes also hold other options, so the control has to be marked as covering only some
    // of their bits.
    speed.someBits = true;
    // The speed is spread over two separate fields, which one field and a width cannot describe.
    // When the layout lacks either field the list is empty, so show never gets a single byte.
    speed.bytes = [](const Layout& l) {
        const int ob = l.offset(F::OptionB), oc = l.offset(F::OptionC);
        return ob < 0 || oc < 0 ? std::vector<int>{} : std::vector<int>{ob, oc};
    };
    const char* mhz[] = {"850", "900", "1800", "1900"};
    // The position in mhz is the bit number: 850 is bit 0, 1900 is bit 3.
    for (int i = 0; i < 4; ++i) t.bit(Form::tr("Pasma GSM"), QLatin1String(mhz[i]), QStringLiteral("CB_band%1").arg(i), F::GsmBands, i);

    // A one-column list, so the preview path is the group and the caption the row number.
    t.grid(QStringLiteral("SG_dozwolone"), numbered(QString(), 32), {Form::tr("Numer")}, {Form::tr("Dozwolone numery telefonów:"), false, {}});
    for (int i = 0; i < 32; ++i) t.cell(i, 0, K::Digits, F::AllowedNumbers, i);
    const QString pre = Form::tr("Prefiksy:");
    t.grid(QStringLiteral("SG_prefiksy"), numbered(QString(), 4), {Form::tr("Numery wyjściowe"), Form::tr("Prefiksy stałe")}, {pre, true, {}});
    for (int i = 0; i < 4; ++i) {
        t.cell(i, 0, K::Digits, F::OutgoingNumbers, i);
        t.cell(i, 1, K::Digits, F::FixedPrefixes, i);
    }
    t.add(pre, Form::tr("Usuwany"), QStringLiteral("E_prefUsuw"), K::Digits, F::PrefixRemoved);
    t.add(pre, Form::tr("Dodawany"), QStringLiteral("E_prefDod"), K::Digits, F::PrefixAdded);
}


// The event rows of an SMS grid: the inputs' violations and their ends, the
// line rows (TLM-4) and the test transmission.
struct EventRow {
    QString caption;
    // Both fields are read at the same index: one holds the SMS text, the other the byte with the
    // marks of the four phones.
    F text, notify;
    int index;
};
// Gives 11 rows with the line rows and 9 without. The order here is the row order in the grid, and
// eventsGrid uses it for captions and cells alike.
std::vector<EventRow> eventRows(bool lineRows) {
    std::vector<EventRow> rows;
    for (int k = 0; k < 4; ++k) rows.push_back({Form::tr("Naruszenie wejścia ") + QString::number(k + 1), F::SmsInputViolation, F::NotifyInputViolation, k});
    for (int k = 0; k < 4; ++k) rows.push_back({Form::tr("Koniec naruszenia wejścia ") + QString::number(k + 1), F::SmsInputEnd, F::NotifyInputEnd, k});
    if (lineRows) {
        rows.push_back({Form::tr("Awaria linii tel."), F::SmsLineTrouble, F::NotifyLineTrouble, 0});
        rows.push_back({Form::tr("Koniec awarii linii"), F::SmsLineTroubleEnd, F::NotifyLineTroubleEnd, 0});
    }
    rows.push_back({Form::tr("Transmisja testowa"), F::SmsTestTransmission, F::NotifyTestTransmission, 0});
    return rows;
}

// Shared by the TLM-4 notification page and the LT-2 page, which has no line rows. Column 0 is the
// SMS text, columns 1 to 4 the phones.
void eventsGrid(Table& t, const QString& name, bool lineRows) {
    const std::vector<EventRow> rows = eventRows(lineRows);
    QStringList captions;
    for (const EventRow& r : rows) captions << r.caption;
    t.grid(name, captions, {Form::tr("Komunikat SMS"), QStringLiteral("Tel.1"), QStringLiteral("Tel.2"), QStringLiteral("Tel.3"), QStringLiteral("Tel.4")});
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        t.cell(r, 0, K::Text, rows[r].text, rows[r].index);
        // The four phones share one byte of the event, the phone number being the slot. For
        // "Naruszenie wejścia 3" and Tel.2 this is index 2, slot 1.
        for (int n = 0; n < 4; ++n) t.valueCell(r, 1 + n, K::Pair, rows[r].notify, rows[r].index, n, notifyText, notifyValue);
    }
}

void notificationPage(Table& t) {
    t.page = Form::tr("Powiadamianie");
    t.grid(QStringLiteral("SG_tel"), numbered(QStringLiteral("Tel."), 4),
           {Form::tr("Numer"), Form::tr("Il.pow"), Form::tr("Potw."), Form::tr("SMS"), Form::tr("Kom.x2"), QStringLiteral("\"+\"")});
    for (int n = 0; n < 4; ++n) {
        t.cell(n, 0, K::Digits, F::NotifyPhones, n);
        // Two repeat counts share a byte: n / 2 picks the byte, and the slot is 1 for Tel.1 and
        // Tel.3, 0 for Tel.2 and Tel.4. Tel.3 is thus byte 1, slot 1.
        t.valueCell(n, 1, K::Nibble, F::RepeatCounts, n / 2, n % 2 == 0, repeatText, numberValue);
        // The confirm flags take two bits for each phone, the even one for the confirmation and
        // the odd one for SMS: Tel.3 uses bits 4 and 5.
        t.markCell(n, 2, F::ConfirmFlags, 0, 2 * n);
        t.markCell(n, 3, F::ConfirmFlags, 0, 2 * n + 1);
        // Only bits 0..3 of this byte belong to the phones; the line trouble option and the
        // blocking input use the upper ones.
        t.markCell(n, 4, F::OptionC1, 0, n);
        t.markCell(n, 5, F::OptionC, 0, n);
    }
    t.add({}, Form::tr("Prześlij SMS na nr telefonu:"), QStringLiteral("E_smsPotw"), K::Digits, F::SmsConfirmNumber);
    eventsGrid(t, QStringLiteral("SG_zdarzenia"), true);
    for (int k = 0; k < 4; ++k)
        t.bit(Form::tr("Powiadamiaj przy sprawnej linii tel."), QStringLiteral(" IN %1 ").arg(k + 1), QStringLiteral("CB_lineOk%1").arg(k), F::NotifyLineOk, k);
    // From "4.09" the period has three bytes, with days in front; before that it has hours and
    // minutes only. testPeriodText tells the two apart by the number of bytes, so the width must
    // match the version.
    t.special({}, Form::tr("Transmisja testowa co:"), QStringLiteral("ME_test"), F::TestPeriod, 0, t.version >= "4.09" ? 3 : 2, testPeriodText);
    t.grid(QStringLiteral("SG_smsSter"), numbered(QString(), 5), {Form::tr("SMS")}, {Form::tr("Sterowanie SMS"), false, {}});
    for (int i = 0; i < 5; ++i) t.cell(i, 0, K::Text, F::SmsControlTexts, i);
}

// Here the columns are the inputs and the rows their settings. It serves both TLM-4 and LT-2; the
// rows for automatic blocking depend on the minor version, and the unused ones are hidden but
// still added.
void inputsGrid(Table& t, const QString& name) {
    const bool minor10 = minorOf(t.version) >= 10;
    t.grid(name,
           {Form::tr("Typ wejścia"), Form::tr("Czułość wejścia"), Form::tr("Powrót wejścia"), Form::tr("Aut. blokowane po alarmach"), Form::tr("Autoreset po"),
            Form::tr("Czas blokady"), Form::tr("Wejście blokujące"), Form::tr("Wejścia blokowane"), Form::tr("Można blok. ręcznie"),
            Form::tr("Blokuje po 1 naruszeniu"), Form::tr("Blokuje po 3 naruszeniach")},
           {QStringLiteral(" IN 1 "), QStringLiteral(" IN 2 "), QStringLiteral(" IN 3 "), QStringLiteral(" IN 4 ")});
    // Makes the converter for one of two unit pairs: minutes and hours for blocking, seconds and
    // minutes otherwise. The byte 0x85 reads as "5 godz." with blocking on and as "5 min." with it
    // off.
    const auto timeText = [](bool blocking) {
        return [blocking](const auto& p) {
            const TimeByte tb = readTime(p[0]);
            return QString::number(tb.value) + QLatin1Char(' ') + (blocking ? (tb.largeUnit ? Form::tr("godz.") : Form::tr("min.")) : (tb.largeUnit ? Form::tr("min.") : Form::tr("sek.")));
        };
    };
    for (int k = 0; k < 4; ++k) {
        // One byte serves all four inputs: bits 4..7 hold the type, bits 0..3 the unit of the
        // return time in row 2. IN 3 (k = 2) uses bits 6 and 2, hence someBits on both rows.
        t.specialCell(0, k, F::InputTypes, 0, 1, [k](const auto& p) { return bitOf(p[0], 4 + k) ? QStringLiteral("2:NO") : QStringLiteral("1:NC"); })
            .someBits = true;
        // Two inputs share a byte, with the same slot rule as the repeat counts: slot 1 for IN 1
        // and IN 3, slot 0 for IN 2 and IN 4.
        t.valueCell(1, k, K::Nibble, F::InputSensitivity, k / 2, k % 2 == 0,
                    [](int x, const QByteArray&) { return QString::fromLatin1(kSensitivity[x]); },
                    [](const QString& s, const QByteArray&) {
                        for (int i = 0; i < 16; ++i)
                            if (QLatin1String(kSensitivity[i]).trimmed() == s.trimmed()) return i;
                        // Text that matches no entry falls back to the first one, "20ms".
                        return 0;
                    });
        t.specialCell(2, k, F::InputTypes, 0, 1, [k](const auto& p) { return QStringLiteral("4 ") + (bitOf(p[0], k) ? Form::tr("min.") : Form::tr("sek.")); })
            .someBits = true;
        t.valueCell(3, k, K::Nibble, F::AutoBlockCounts, k / 2, k % 2 == 0, [](int x, const QByteArray&) { return QString::number(x); }, numberValue)
            .shown = minor10;
        t.specialCell(4, k, F::AutoresetTimes, k, 1, timeText(false)).shown = minor10;
        t.specialCell(5, k, F::BlockingTimes, k, 1, timeText(true)).shown = minor10;
        // Bits 5 and 6 hold the number of the one blocking input, and bit 7 set means there is
        // none. 0x40 marks IN 3 (2 in the two bits), 0xC0 marks no column.
        t.specialCell(6, k, F::OptionC1, 0, 1, [k](const auto& p) { return !bitOf(p[0], 7) && ((p[0] >> 5) & 3) == k ? QStringLiteral("X") : QString(); })
            .someBits = true;
        t.markCell(7, k, F::InputsBlocked, 0, k);
        // The upper half of the byte whose bits 0..3 are the "sprawna linia" checkboxes on the
        // notification page.
        t.markCell(8, k, F::NotifyLineOk, 0, 4 + k);
        // Below minor 10: marks in the blocking-marks byte (after 1: bits 0..3, after 3: bits 4..7).
        t.markCell(9, k, F::BlockingMarks, 0, k).shown = !minor10;
        t.markCell(10, k, F::BlockingMarks, 0, 4 + k).shown = !minor10;
    }
}

// Builds the TLM-4 page with the 28 remote commands, the inputs, the outputs and the CLIP numbers.
void controlPage(Table& t) {
    const QByteArray& v = t.version;
    t.page = Form::tr("Sterowanie/Wejścia/Wyjścia");
    QStringList commands;
    for (int r = 1; r <= 28; ++r) commands << commandCaption(r, v);
    // The grid shows plain row numbers as headers, while the preview names rows by the command
    // captions passed as labels.
    t.grid(QStringLiteral("SG_polecenia"), numbered(QString(), 28), {Form::tr("Polecenie"), Form::tr("SMS"), Form::tr("DTMF")}, {{}, true, commands});
    for (int r = 1; r <= 28; ++r) {
        const int row = r - 1;
        // Commands 25 to 27 need "4.11" and command 28 needs "4.12"; in older versions their cells
        // are added but hidden.
        const bool shown = !((r >= 25 && v < "4.11") || (r == 28 && v < "4.12"));
        // The SMS texts lie in several fields, and the index starts again at 0 in each: command 14
        // is entry 3 of CommandTexts11. Commands 19 and 20 match no branch and get no SMS cell.
        if (r <= 10) t.cell(row, 1, K::Text, F::CommandTexts1, r - 1).shown = shown;
        else if (r <= 18) t.cell(row, 1, K::Text, F::CommandTexts11, r - 11).shown = shown;
        else if (r >= 21 && r <= 24) t.cell(row, 1, K::Text, F::CommandTexts21, r - 21).shown = shown;
        else if (r >= 25 && r <= 27) t.cell(row, 1, K::Text, F::CommandTexts25, r - 25).shown = shown;
        else if (r == 28) t.cell(row, 1, K::Text, F::CommandText28).shown = shown;
        // The DTMF codes are split in a similar way, but 19 and 20 have fields of their own, and
        // commands 21 to 24 and 28 get no DTMF cell.
        if (r <= 10) t.cell(row, 2, K::Digits, F::Dtmf1, r - 1).shown = shown;
        else if (r <= 18) t.cell(row, 2, K::Digits, F::Dtmf11, r - 11).shown = shown;
        else if (r == 19) t.cell(row, 2, K::Digits, F::Dtmf19).shown = shown;
        else if (r == 20) t.cell(row, 2, K::Digits, F::Dtmf20).shown = shown;
        else if (r >= 25 && r <= 27) t.cell(row, 2, K::Digits, F::Dtmf25, r - 25).shown = shown;
    }
    inputsGrid(t, QStringLiteral("SG_wejscia"));
    // The row order is fixed by the cell numbers below: 0 the time, 1..4 the control sources, 5..8
    // the CLIP numbers, 9 local control.
    QStringList outRows{Form::tr("Czas działania wyjścia (monostab.)")};
    for (int s = 0; s < 4; ++s) outRows << Form::tr("Sterowanie ") + QString::number(s + 1);
    for (int s = 0; s < 4; ++s) outRows << QStringLiteral("CLIP ") + QString::number(s + 1);
    outRows << Form::tr("Można ster. lokalnie");
    t.grid(QStringLiteral("SG_wyjscia"), outRows, {QStringLiteral(" OUT 1 "), QStringLiteral(" OUT 2 "), QStringLiteral(" OUT 3 ")});
    for (int n = 0; n < 3; ++n) {
        t.cell(0, n, K::Number, F::MonostableTimes, n);
        for (int s = 0; s < 4; ++s) {
            // Each output has one byte here, with one pair for each source: "Sterowanie 3" for OUT
            // 2 is index 1, slot 2.
            t.valueCell(1 + s, n, K::Pair, F::OutputSources, n, s, outputText, outputValue);
            t.valueCell(5 + s, n, K::Pair, F::OutputByClip, n, s, outputText, outputValue);
        }
        t.markCell(9, n, F::LocalControlAllowed, 0, n);
    }
    t.grid(QStringLiteral("SG_clip"), numbered(QStringLiteral("CLIP "), 4), {Form::tr("Numer")});
    for (int i = 0; i < 4; ++i) t.cell(i, 0, K::Digits, F::ClipNumbers, i);
}

// Builds the LT pages. LT-1 and LT-2 share the first page; only LT-2 goes on to the second one
// with events, commands and inputs.
void ltPages(Table& t) {
    const bool lt2 = t.family == Family::Lt2;
    t.page = lt2 ? Form::tr("TLM LT-2") : Form::tr("TLM LT-1");
    const QString main = Form::tr("TLM LT");
    t.add(main, Form::tr("Centrum SMS:"), QStringLiteral("E_ltSmsc"), K::Digits, F::SmsCentre);
    t.add(main, Form::tr("Kod PIN:"), QStringLiteral("E_ltPin"), K::Digits, F::PinCode).secret = true;
    t.add(main, Form::tr("Kod programowania"), QStringLiteral("E_ltKod"), K::Digits, F::LtProgrammingCode).secret = true;
    t.add(main, Form::tr("Prefiks dla SMS:"), QStringLiteral("E_ltPrefix"), K::Digits, F::SmsPrefix);
    t.add(main, Form::tr("Nr stacji PAGER:"), QStringLiteral("E_ltPager"), K::Digits, F::PagerStation);
    t.add(main, Form::tr("Nr stacji DE-64:"), QStringLiteral("E_ltDe64"), K::Digits, F::De64Station);
    t.add(main, Form::tr("Nr tel. powiadamiania: "), QStringLiteral("E_ltPotw"), K::Digits, F::SmsConfirmNumber);
    t.add(main, Form::tr("W odebranym CLIP skonwertuj \"+\"  na: "), QStringLiteral("E_ltClipPlus"), K::Digits, F::ClipPlus);
    t.add(main, Form::tr("Problem z pow. :"), QStringLiteral("E_ltProblem"), K::Text, F::LtProblemText);
    const QString notify = Form::tr("Powiadamianie");
    for (int n = 0; n < 4; ++n) {
        const QString tel = Form::tr("Tel. %1:").arg(n + 1);
        // Used as the path of the phone's flags and count, so the preview tells the four identical
        // captions apart, as in "Powiadamianie / Tel. 2:".
        const QString row = notify + QStringLiteral(" / ") + tel;
        t.add(notify, tel, QStringLiteral("E_ltTel%1").arg(n + 1), K::Digits, F::NotifyPhones, n);
        t.bit(row, Form::tr("Potw."), QStringLiteral("CB_ltPotw%1").arg(n + 1), F::ConfirmFlags, 2 * n);
        t.bit(row, Form::tr("SMS"), QStringLiteral("CB_ltSms%1").arg(n + 1), F::ConfirmFlags, 2 * n + 1);
        Control& count = t.add(row, Form::tr("Il.pow"), QStringLiteral("SE_ltIlPow%1").arg(n + 1), K::Nibble, F::RepeatCounts, n / 2);
        // Same slot rule as the repeat counts of the TLM-4 grid. The settings that valueCell would
        // make are made by hand because this control is not in a grid.
        count.bit = n % 2 == 0;
        count.valueText = repeatText;
        count.valueOf = numberValue;
    }
    t.special(notify, Form::tr("Transmisja testowa co:"), QStringLiteral("ME_ltTest"), F::TestPeriod, 0, 2, [](const auto& p) {
        const int h = bcd(p[0]), m = bcd(p[1]);
        // A byte that is not BCD, or minutes above 59, gives an empty text: 0x12 0x30 reads
        // "12:30", 0x12 0x75 reads empty. Hours have no upper limit here.
        return h < 0 || m < 0 || m > 59 ? QString() : two(h) + QLatin1Char(':') + two(m);
    });
    const QString opts = Form::tr("Opcje");
    t.bit(opts, Form::tr("Pełen, międzynarodowy numer"), QStringLiteral("CB_lt1"), F::LtOptions, 1);
    t.bit(opts, Form::tr("Priorytet powiadamiania"), QStringLiteral("CB_lt2"), F::LtOptions, 2);
    // The first LT-1 versions: the same bit, shown by CB_lt5 in the preview.
    t.bit(opts, Form::tr("Karta SIM wymaga kodu PIN"), QStringLiteral("CB_pin_lt"), F::LtOptions, 5).shown = false;
    t.bit(opts, Form::tr("Generuj sygnał marszrutowania"), QStringLiteral("CB_lt5"), F::LtOptions, 5);
    t.bit(opts, Form::tr("Wył. nap. linii tel. przy awarii GSM"), QStringLiteral("CB_lt6"), F::LtOptions, 6);
    t.bit(opts, Form::tr("Fax/Modem"), QStringLiteral("CB_lt7"), F::LtOptions, 7);
    Control& speed = t.add(opts, Form::tr("Prędkość RS-232"), QStringLiteral("RG_ltSpeed"), K::Choice, F::LtOptions);
    // The speed takes bits 3 and 4, which the checkboxes around it leave free: 9600 is stored as
    // 0x08, 19200 as 0x10.
    speed.bit = 3;
    speed.width = 2;
    speed.items = {QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("19200")};
    speed.values = {0, 1, 2};
    // The nine rows come from three fields: rows 0..2 the LT commands, row 3 the text of command
    // 28, rows 4..8 the SMS control texts.
    t.grid(QStringLiteral("SG_ltSter"), numbered(QString(), 9), {Form::tr("SMS")}, {Form::tr("Sterowanie SMS"), false, {}});
    for (int i = 0; i < 3; ++i) t.cell(i, 0, K::Text, F::LtCommands, i);
    t.cell(3, 0, K::Text, F::CommandText28);
    for (int i = 0; i < 5; ++i) t.cell(4 + i, 0, K::Text, F::SmsControlTexts, i);
    // LT-1 ends here; the fields below are added only for LT-2.
    if (!lt2) return;
    t.page = Form::tr("Wejścia") + QLatin1Char('/') + Form::tr("Powiadamianie");
    eventsGrid(t, QStringLiteral("SG_lt2zdarzenia"), false);
    t.grid(QStringLiteral("SG_lt2polecenia"), numbered(QString(), 10), {Form::tr("SMS"), Form::tr("DTMF")});
    for (int r = 0; r < 10; ++r) {
        t.cell(r, 0, K::Text, F::CommandTexts1, r);
        t.cell(r, 1, K::Digits, F::Dtmf1, r);
    }
    inputsGrid(t, QStringLiteral("SG_lt2wejscia"));
    t.add({}, Form::tr("Czas dzwonienia     (sek.):"), QStringLiteral("SE_lt2ring"), K::Number, F::RingTime).max = 99;
    t.bit({}, Form::tr("Tr. testowa ze statusem modułu"), QStringLiteral("CB_lt2status"), F::OptionC, 3);
}

// Builds the GPRS and monitoring page for TLM-4 and LT-2. With shown false the controls are still
// added, but hidden.
void gprsPage(Table& t, bool shown) {
    // Remembers where this page's controls begin, so that the loop at the end changes only those.
    const auto first = t.out.all.size();
    t.page = Form::tr("GPRS/Monitorowanie");
    const QString gprs = Form::tr("GPRS");
    t.add(gprs, Form::tr("GPRS APN:"), QStringLiteral("E_apn"), K::Text, F::GprsApn);
    // The user name is masked in the preview (with the password it opens the APN), typed in clear.
    Control& user = t.add(gprs, Form::tr("Uzytkownik:"), QStringLiteral("E_gprsUser"), K::Text, F::GprsUser);
    // Both flags are needed: secret alone would also hide the name while it is typed.
    user.secret = user.typedInClear = true;
    t.add(gprs, Form::tr("Haslo:"), QStringLiteral("E_gprsPass"), K::Text, F::GprsPassword).secret = true;
    t.special(gprs, Form::tr("Serwer DNS:"), QStringLiteral("E_dns"), F::DnsServer, 0, 4, dnsText);
    t.add(gprs, Form::tr("Dlugosc potwierdzenia:"), QStringLiteral("SE_ack"), K::Number, F::AckLength);
    t.add(gprs, Form::tr("Ilosc prob centrali do wyslania zdarzenia alternatywna droga: "), QStringLiteral("SE_alt"), K::Number, F::AlternativeAttempts);
    t.bit(gprs, Form::tr("Monitorowanie GPRS"), QStringLiteral("CB_gprs0"), F::GprsOptions, 0);
    t.bit(gprs, Form::tr("Kontroluj komunikacje z centrala MENTORA"), QStringLiteral("CB_gprs1"), F::GprsOptions, 1);
    // These options start at bit 2, as the answer to CLIP on the TLM-4 main page is a two-bit
    // choice in the same field.
    for (int i = 0; i < 6; ++i) t.bit(gprs, Form::tr(kExtraOptionCaptions[i]), QStringLiteral("CB_ext%1").arg(i + 2), F::ExtraOptions, i + 2);
    for (int s = 0; s < 2; ++s) {
        const QString st = Form::tr("Stacja ") + QString::number(s + 1);
        const QString n = QString::number(s + 1);
        t.add(st, Form::tr("Adres stacji:"), QStringLiteral("E_addr") + n, K::Text, F::StationAddresses, s);
        t.special(st, Form::tr("Port:"), QStringLiteral("SE_port") + n, F::StationPorts, s, 2,
                  [](const auto& p) { return QString::number(stationPort(p.data())); });
        t.add(st, Form::tr("Klucz kodowania:"), QStringLiteral("E_key") + n, K::Text, F::StationKeys, s).secret = true;
        t.add(st, Form::tr("Numery tel. do stacji monitorujacych"), QStringLiteral("E_monTel") + n, K::Digits, F::MonitorPhones, s);
        t.add(st, Form::tr("Monitorowanie SMS"), QStringLiteral("E_monSms") + n, K::Digits, F::SmsMonitorNumbers, s);
    }
    const QString prob = Form::tr("Powiadomienie o problemie  z monit. GPRS");
    t.add(prob, Form::tr("SMS"), QStringLiteral("E_gprsProbText"), K::Text, F::GprsProblemText);
    t.add(prob, Form::tr("Numer"), QStringLiteral("E_gprsProbNr"), K::Digits, F::GprsProblemNumber);
    QStringList rows;
    for (int k = 1; k <= 4; ++k) rows << Form::tr("Naruszenie wejścia ") + QString::number(k);
    for (int k = 1; k <= 4; ++k) rows << Form::tr("Koniec naruszenia wejścia ") + QString::number(k);
    rows << Form::tr("Transmisja testowa") << Form::tr("Awaria linii tel.") << Form::tr("Koniec awarii linii");
    // Only columns 1 to 7 get controls below; the event name in column 0 and the "..." column have
    // none.
    t.grid(QStringLiteral("SG_monit"), rows,
           {Form::tr("ZDARZENIE"), QStringLiteral("S1"), QStringLiteral("S2"), Form::tr("Format"), QStringLiteral("R"), Form::tr("KOD"), Form::tr("Str."), Form::tr("Nr"), QStringLiteral("...")},
           {Form::tr("Monitorowanie"), true, {}});
    for (int r = 0; r < 11; ++r) {
        // The row is turned into a field and an index by the same functions that are exported for
        // other users, so the order of `rows` above must agree with them.
        const Field f = monitorField(r);
        const int index = monitorIndex(r);
        // Decodes the whole ten-byte record anew for each cell, so the cells of a row need no
        // shared state. The lambdas below take it by value because they outlive this function.
        const auto rec = [](const std::vector<std::uint8_t>& p) { return MonitorRecord::read(ConstBytes(p)); };
        // The stations number works as a bit mask: 3 puts an X under both S1 and S2, 2 only under
        // S2.
        for (int s = 0; s < 2; ++s)
            t.specialCell(r, 1 + s, f, index, 10, [rec, s](const auto& p) { return (rec(p).stations & (1 << s)) ? QStringLiteral("X") : QString(); })
                .someBits = true;
        t.specialCell(r, 3, f, index, 10, [rec](const auto& p) { return rec(p).formatText().trimmed(); });
        t.specialCell(r, 4, f, index, 10, [rec](const auto& p) { return QString::number(rec(p).code.qualifier); });
        // Codes keep their leading zeros: event 7 shows as "007", with three digits for event and
        // number and two for the partition.
        t.specialCell(r, 5, f, index, 10, [rec](const auto& p) { return QStringLiteral("%1").arg(rec(p).code.event, 3, 10, QLatin1Char('0')); });
        t.specialCell(r, 6, f, index, 10, [rec](const auto& p) { return QStringLiteral("%1").arg(rec(p).code.partition, 2, 10, QLatin1Char('0')); });
        t.specialCell(r, 7, f, index, 10, [rec](const auto& p) { return QStringLiteral("%1").arg(rec(p).code.number, 3, 10, QLatin1Char('0')); });
    }
    for (int s = 0; s < 2; ++s) {
        t.grid(QStringLiteral("SG_smsFormat%1").arg(s + 1), {Form::tr("Format SMS") + QStringLiteral(" %1").arg(s + 1)}, numbered(QString(), 16));
        for (int i = 0; i < 16; ++i) {
            // One format byte as an upper-case hexadecimal number: 10 shows as "A".
            Control& c = t.specialCell(0, i, F::SmsFormats, s, 1, [](const auto& p) { return QString::number(p[0], 16).toUpper(); });
            // The field index selects the station's format, and i the byte within it, so `bytes`
            // has to narrow each cell to its own byte. A layout without the field gives an empty
            // list.
            c.bytes = [s, i](const Layout& l) {
                const int o = l.offset(F::SmsFormats, s);
                return o < 0 ? std::vector<int>{} : std::vector<int>{o + i};
            };
        }
    }
    // The and keeps a control hidden that was already hidden; this loop can only hide, not show.
    for (auto i = first; i < t.out.all.size(); ++i) t.out.all[i].shown = t.out.all[i].shown && shown;
}

}  // namespace

// The page order here is the order of the controls in the result. The version must be in the
// "4.09" form, because the builders compare it as text.
Controls controlsOf(Family family, const QByteArray& version, int engine) {
    Table t(family, version, engine);
    if (family == Family::Tlm4) {
        mainPage(t);
        notificationPage(t);
        controlPage(t);
    } else {
        ltPages(t);
    }
    // LT-1 has no GPRS page. LT-2 always shows it, TLM-4 only from "4.11"; for older TLM-4
    // versions its controls exist but are hidden.
    if (family != Family::Lt1) gprsPage(t, family == Family::Lt2 || version >= "4.11");
    // The result is a member of a local object, which C++ does not move by itself on return;
    // without std::move the whole table would be copied.
    return std::move(t.out);
}

// Expects r in 1..28, counted from 1 unlike the grid rows. The tests run upwards, so each one
// relies on the ranges before it: 7 passes the first two and becomes input 7 - 5 = 2. Numbers
// above 27 give the restart caption.
QString commandCaption(int r, const QByteArray& v) {
    if (r <= 4) return Form::tr("Zablokuj wejście ") + QString::number(r);
    if (r == 5) return Form::tr("Zablokuj wszystkie wejścia");
    if (r <= 9) return Form::tr("Odblokuj wejście ") + QString::number(r - 5);
    if (r == 10) return Form::tr("Odblokuj wszystkie wejścia");
    // Commands 11 to 16 are the ones whose meaning depends on the version: toggling below "4.09",
    // switching on and off from then on.
    if (r <= 13) return (v < "4.09" ? Form::tr("Przełącz bistabilnie wyjście ") : Form::tr("Załącz wyjście")) + QString::number(r - 10);
    if (r <= 16) return (v < "4.09" ? Form::tr("Przełącz monostabilnie wyjście ") : Form::tr("Wyłącz wyjście")) + QString::number(r - 13);
    if (r == 17) return Form::tr("Wyłącz wszystkie wyjścia");
    if (r == 18) return Form::tr("Załącz wszystkie wyjścia");
    if (r == 19) return Form::tr("Sprawdź stan wejść");
    if (r == 20) return Form::tr("Sprawdź stan wyjść");
    if (r == 21) return Form::tr("Sprawdź stan wejść i wyjść");
    if (r == 22) return Form::tr("Ustaw format modemu");
    if (r == 23) return Form::tr("Oddzwoń - serwis");
    if (r == 24) return Form::tr("Oddzwoń - użytkownik");
    if (r <= 27) return Form::tr("Przełącz stan wyjścia") + QStringLiteral(" %1").arg(r - 24);
    return Form::tr("Restartuj moduł");
}

QString testPeriodText(const std::vector<std::uint8_t>& p) {
    // Three bytes are days, hours and minutes in BCD: 0x01 0x12 0x30 gives 01, 12 and 30.
    if (p.size() == 3) return Form::tr("%1 dni %2 godz. %3 min.").arg(two(bcd(p[0])), two(bcd(p[1])), two(bcd(p[2])));
    // Otherwise at least two bytes are expected, hours first. Invalid BCD or minutes above 59 give
    // an empty text.
    const int h = bcd(p[0]), m = bcd(p[1]);
    return h < 0 || m < 0 || m > 59 ? QString() : Form::tr("%1 godz. %2 min.").arg(two(h), two(m));
}

// Needs four bytes, written in stored order: the first byte is the leftmost number of the address.
QString dnsText(const std::vector<std::uint8_t>& p) { return QStringLiteral("%1.%2.%3.%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]); }

// The low byte comes first: 0x90 0x1F is 0x1F90, port 8080.
int stationPort(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }

// Reverse of stationPort, writing two bytes: 8080 becomes 0x90, 0x1F. Bits above the lowest 16 are
// dropped, so the port should lie in 0..65535.
void setStationPort(std::uint8_t* bytes, int port) {
    bytes[0] = static_cast<std::uint8_t>(port & 0xFF);
    bytes[1] = static_cast<std::uint8_t>((port >> 8) & 0xFF);
}

// Rows as in the monitoring grid: 0..3 violations, 4..7 their ends, 8 the test transmission, 9
// line trouble. Any higher row counts as the end of line trouble.
Field monitorField(int row) {
    return row < 4 ? F::MonitorInputViolation : row < 8 ? F::MonitorInputEnd : row == 8 ? F::MonitorTestTransmission
           : row == 9 ? F::MonitorLineTrouble : F::MonitorLineTroubleEnd;
}
// The index within the field from monitorField: row 6 is the end of violation at index 2, and the
// rows from 8 on are single records with index 0.
int monitorIndex(int row) { return row < 4 ? row : row < 8 ? row - 4 : 0; }

// The cells of a grid share its name, so row and column are needed to tell them apart. Returns the
// first match or nullptr; the pointer leads into `all` and stops being valid when that vector is
// changed or destroyed.
const Control* Controls::find(const QString& name, int row, int column) const {
    for (const Control& c : all)
        if (c.name == name && c.row == row && c.column == column) return &c;
    return nullptr;
}

// Finds a grid by its name, with the same nullptr result and pointer lifetime as find.
const ControlGrid* Controls::grid(const QString& name) const {
    for (const ControlGrid& g : grids)
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace varnika::tlm4
