/*
 * Turns numeric values into display texts, mostly through tables indexed by the value itself. The
 * tables keep Polish or English source strings marked for translation, and the translation happens
 * at the lookup, so a language change shows at the next call. Slots whose text depends on
 * something else hold nullptr and are answered by a test placed before the table access. The
 * system event labels and the system grid's field list share one table whose row order matters.
 * The Telim texts work the other way round: the code is parsed out of the text, and the reverse
 * search is built on that parser.
 */
#include "editors/vocabularies.h"

#include <QObject>

#include <QCoreApplication>

#include <array>
#include <utility>

#include "paneldata/field_entries.h"

namespace varnika::vocab {

// Translates at the call, so the result is a snapshot in the current language. Position i of the
// list matches position i of the arguments, which lets callers index it by value.
QStringList objectTexts(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QObject::tr(t);
    return out;
}

namespace {

// Supplies tr() bound to the context "Vocabulary". That name must equal the first argument of the
// QT_TRANSLATE_NOOP marks below, or the lookup finds no translation and returns the source text.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Vocabulary)
};

// Expects text that is already translated. With the flag set, 3 and "EOL" give "3: EOL";
// timerFunction builds its own prefix because it needs a single hexadecimal digit.
QString numberedText(int value, const QString& text, bool numbered) {
    return numbered ? QString::number(value) + QStringLiteral(": ") + text : text;
}

// Not passed through tr(), so the marker for values without a text is the same in every language.
QString unknown() { return QStringLiteral("???"); }

}  // namespace

QString inputLineType(int value, bool numbered) {
    // The index is the stored value, so the order is fixed. A new entry also needs the array size,
    // the bound in the test below and kInputLineTypeMax changed.
    static const std::array<const char*, 6> kTexts = {QT_TRANSLATE_NOOP("Vocabulary", "Brak czujki"), QT_TRANSLATE_NOOP("Vocabulary", "NC"), QT_TRANSLATE_NOOP("Vocabulary", "NO"), QT_TRANSLATE_NOOP("Vocabulary", "EOL"), QT_TRANSLATE_NOOP("Vocabulary", "2EOL/NC"), QT_TRANSLATE_NOOP("Vocabulary", "2EOL/NO")};
    // The range test has to come before the cast, since a negative int would turn into a huge
    // index.
    const QString text = (value >= 0 && value <= 5) ? Texts::tr(kTexts[static_cast<std::size_t>(value)])
                                                    : Texts::tr("Błędna wartość");
    return numberedText(value, text, numbered);
}

QString inputReaction(int value, int kind, bool numbered) {
    // The three nullptr slots stand for values 5..7 and keep the later entries at their own index,
    // so that 8 still finds "24h Głośna".
    static const std::array<const char*, 20> kTexts = {
        QT_TRANSLATE_NOOP("Vocabulary", "Wejścia/Wyjścia"), QT_TRANSLATE_NOOP("Vocabulary", "Opóźniona"), QT_TRANSLATE_NOOP("Vocabulary", "Opóźniona wewn."), QT_TRANSLATE_NOOP("Vocabulary", "Natychmiastowa"), QT_TRANSLATE_NOOP("Vocabulary", "Cicha/Głośna"),
        nullptr, nullptr, nullptr, QT_TRANSLATE_NOOP("Vocabulary", "24h Głośna"), QT_TRANSLATE_NOOP("Vocabulary", "24h pomocnicza"), QT_TRANSLATE_NOOP("Vocabulary", "24h Cicha"), QT_TRANSLATE_NOOP("Vocabulary", "24h pożarowa"),
        QT_TRANSLATE_NOOP("Vocabulary", "Zał. czuwanie"), QT_TRANSLATE_NOOP("Vocabulary", "Zał. czuwanie ciche"), QT_TRANSLATE_NOOP("Vocabulary", "Wyłącz. czuwanie"), QT_TRANSLATE_NOOP("Vocabulary", "Bez akcji alarmowej"),
        QT_TRANSLATE_NOOP("Vocabulary", "Zał/wył czuwanie"), QT_TRANSLATE_NOOP("Vocabulary", "Opóźniona z syg."), QT_TRANSLATE_NOOP("Vocabulary", "Zał. czuw. z blokadą"), QT_TRANSLATE_NOOP("Vocabulary", "Obwodowa")};
    QString text;
    // Must stay ahead of the table branch, because slots 5..7 are null and would be handed to
    // tr(). The number shown is the value less 4, so 6 reads "Licznikowa L2".
    if (value >= 5 && value <= 7) text = Texts::tr("Licznikowa L") + QString::number(value - 4);
    else if (value >= 0 && value < 20) text = Texts::tr(kTexts[static_cast<std::size_t>(value)]);
    else if (value == 20 && kind >= 6) text = Texts::tr("Wejścia/Wyjścia") + QLatin1Char(' ') + Texts::tr("finalna");
    else text = unknown();
    return numberedText(value, text, numbered);
}

// This numbering is separate from that of inputReaction: "Natychmiastowa" is 2 here and 3 there. A
// value must therefore go to the function that matches its panel, or it gets a plausible but
// different text.
QString zp5InputReaction(int value, bool numbered) {
    QString text;
    switch (value) {
    case 0: text = Texts::tr("Wejścia/Wyjścia"); break;
    case 1: text = Texts::tr("Opóźniona wewn."); break;
    case 2: text = Texts::tr("Natychmiastowa"); break;
    case 3: text = Texts::tr("Licząca"); break;
    // Joined from two separately translated pieces. The space after "24H" belongs to the source
    // string, so it must stay there for the translation to be found.
    case 4: text = Texts::tr("24H ") + Texts::tr("NAPAD"); break;
    case 5: text = Texts::tr("24H ") + Texts::tr("POŻ."); break;
    // Upper case is applied after the translation, since the lookup needs the source string
    // exactly as written.
    case 6: text = Texts::tr("24H ") + Texts::tr("Sabotaż ").toUpper(); break;
    case 7: text = Texts::tr("Zał/wył czuwanie"); break;
    case 8: text = Texts::tr("Obwodowa"); break;
    case 9: text = Texts::tr("Wejścia/Wyjścia") + QLatin1Char(' ') + Texts::tr("finalna"); break;
    case 10: text = Texts::tr("Opóźniona"); break;
    default: text = unknown();
    }
    return numberedText(value, text, numbered);
}

QString timerFunction(int value, TimerFamily family, bool numbered) {
    QString text;
    const bool zp6 = family == TimerFamily::Zp6;
    // Tested first so that 6 on Zp6 does not fall into the 1..6 branch and come out as an output.
    if (value == 0 || (zp6 && value == 6)) text = Texts::tr("Niewykorz.");
    else if (value >= 1 && value <= 6) text = Texts::tr("Wyjście") + QLatin1Char(' ') + QString::number(value);
    else if (value == 7) text = Texts::tr("Obchód str.");
    else if (value >= 8 && value <= (zp6 ? 9 : 11))
        text = Texts::tr("Dozór str.") + QLatin1Char(' ') + QChar(u'A' + (value - 8));
    else text = unknown();
    if (!numbered) return text;
    return QString(QLatin1Char("0123456789ABCDEF"[value & 15])) + QStringLiteral(": ") + text;
}

// Both families share one table of 42 texts. Entry 38, "Awaria wejścia", is the single one that
// the flag overrides.
QString outputFunction(int value, bool zp6, bool numbered) {
    static const std::array<const char*, 42> kTexts = {
        QT_TRANSLATE_NOOP("Vocabulary", "Niewykorzystane"), QT_TRANSLATE_NOOP("Vocabulary", "Alarm włamaniowy"), QT_TRANSLATE_NOOP("Vocabulary", "Alarm poż/włam."), QT_TRANSLATE_NOOP("Vocabulary", "Alarm POŻAROWY"), QT_TRANSLATE_NOOP("Vocabulary", "Alarm z klawiatury"),
        QT_TRANSLATE_NOOP("Vocabulary", "Alarm poż. klaw."), QT_TRANSLATE_NOOP("Vocabulary", "Alarm napad. klaw."), QT_TRANSLATE_NOOP("Vocabulary", "Alarm med. klaw."), QT_TRANSLATE_NOOP("Vocabulary", "Alarm sab. klaw./exp."),
        QT_TRANSLATE_NOOP("Vocabulary", "Alarm linii cicha/gł."), QT_TRANSLATE_NOOP("Vocabulary", "Alarm \"PRZYMUS\""), QT_TRANSLATE_NOOP("Vocabulary", "Gong"), QT_TRANSLATE_NOOP("Vocabulary", "Przełącznik MONO"), QT_TRANSLATE_NOOP("Vocabulary", "Przełącznik BI"),
        QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik czuwania"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik czuwania cichego"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik czasu na wyj."), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik czasu na wej."),
        QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik telefonowania"), QT_TRANSLATE_NOOP("Vocabulary", "Ground Start"), QT_TRANSLATE_NOOP("Vocabulary", "Potwierdz. monitoringu"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik BLOKOWAŃ"),
        QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik GOTOWY"), QT_TRANSLATE_NOOP("Vocabulary", "Naruszenie wejścia"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik awarii linii tel."), QT_TRANSLATE_NOOP("Vocabulary", "Awaria zas. AC"),
        QT_TRANSLATE_NOOP("Vocabulary", "Awaria akumulatora"), QT_TRANSLATE_NOOP("Vocabulary", "Zasilanie"), QT_TRANSLATE_NOOP("Vocabulary", "Zasilanie czujek poż."), QT_TRANSLATE_NOOP("Vocabulary", "Zasilanie z resetem"), QT_TRANSLATE_NOOP("Vocabulary", "Timer"),
        QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik czuwania głośnego"), QT_TRANSLATE_NOOP("Vocabulary", "Wsk. czuw. wszystkiego"), QT_TRANSLATE_NOOP("Vocabulary", "Potwierdzenie zał/wył."),
        QT_TRANSLATE_NOOP("Vocabulary", "Alarm w manipulatorze"), QT_TRANSLATE_NOOP("Vocabulary", "Zasilanie w czuwaniu"), QT_TRANSLATE_NOOP("Vocabulary", "Sygnalizacja: LED"), QT_TRANSLATE_NOOP("Vocabulary", "Sygnalizacja: przekaźnik"),
        QT_TRANSLATE_NOOP("Vocabulary", "Awaria wejścia"), QT_TRANSLATE_NOOP("Vocabulary", "Brak obchodu wartownika"), QT_TRANSLATE_NOOP("Vocabulary", "Wsk. trybu serwisowego"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik nienał. akum.")};
    QString text;
    // Has to precede the general lookup, which would otherwise answer 38 from the table.
    if (value == 38 && zp6) text = Texts::tr("Niewykorzystane");
    else if (value >= 0 && value <= 41) text = Texts::tr(kTexts[static_cast<std::size_t>(value)]);
    else text = unknown();
    return numberedText(value, text, numbered);
}

// Value 1 is the one that depends on the sub-version: below 8 it reads "Alarm do skasowania", from
// 8 on "Alarm włamaniowy". The numbering differs from that of outputFunction, where 2 is "Alarm
// poż/włam." and not "Alarm w manipulatorze".
QString zp5OutputFunction(int value, int zp5SubVersion, bool numbered) {
    // Slot 1 is null because its text is chosen below; it holds the place so that the index stays
    // equal to the value.
    static const std::array<const char*, 17> kTexts = {
        QT_TRANSLATE_NOOP("Vocabulary", "Niewykorzystane"), nullptr, QT_TRANSLATE_NOOP("Vocabulary", "Alarm w manipulatorze"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik GOTOWY"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik czuwania"),
        QT_TRANSLATE_NOOP("Vocabulary", "Awaria (AC+aku.+tel.)"), QT_TRANSLATE_NOOP("Vocabulary", "Awaria zas. AC"), QT_TRANSLATE_NOOP("Vocabulary", "Awaria akumulatora"), QT_TRANSLATE_NOOP("Vocabulary", "Wskaźnik awarii linii tel."),
        QT_TRANSLATE_NOOP("Vocabulary", "Ground Start"), QT_TRANSLATE_NOOP("Vocabulary", "Przełącznik linii tel."), QT_TRANSLATE_NOOP("Vocabulary", "Przełącznik MONO"), QT_TRANSLATE_NOOP("Vocabulary", "Przełącznik BI"), QT_TRANSLATE_NOOP("Vocabulary", "Zasilanie z resetem"),
        QT_TRANSLATE_NOOP("Vocabulary", "Alarm \"PRZYMUS\""), QT_TRANSLATE_NOOP("Vocabulary", "Potwierdz. monitoringu"), QT_TRANSLATE_NOOP("Vocabulary", "Wsk. czuwania z blok. we.")};
    QString text;
    // Comes before the range test, which would accept 1 and pass the null slot to tr().
    if (value == 1)
        text = zp5SubVersion < 8 ? Texts::tr("Alarm") + QLatin1Char(' ') + Texts::tr("do skasowania") : Texts::tr("Alarm włamaniowy");
    else if (value >= 0 && value <= 16) text = Texts::tr(kTexts[static_cast<std::size_t>(value)]);
    else text = unknown();
    return numberedText(value, text, numbered);
}

// Takes no numbering flag, unlike the other lists. The kind matters for 13 alone.
QString reportingFormat(int value, int kind) {
    static const std::array<const char*, 16> kTexts = {
        QT_TRANSLATE_NOOP("Vocabulary", "Ademco slow (10 BPS)"), QT_TRANSLATE_NOOP("Vocabulary", "Sescoa, Franklin, DCI, Vertex (20 BPS)"), QT_TRANSLATE_NOOP("Vocabulary", "Silent Knight fast"),
        QT_TRANSLATE_NOOP("Vocabulary", "Radionics 1400"), QT_TRANSLATE_NOOP("Vocabulary", "Radionics 2300"), QT_TRANSLATE_NOOP("Vocabulary", "Radionics 1400 with parity"), QT_TRANSLATE_NOOP("Vocabulary", "Radionics 2300 with parity"),
        QT_TRANSLATE_NOOP("Vocabulary", "Ademco Express"), QT_TRANSLATE_NOOP("Vocabulary", "Ademco slow, extended"), QT_TRANSLATE_NOOP("Vocabulary", "Sescoa, Franklin, DCI, Vertex, extended"),
        QT_TRANSLATE_NOOP("Vocabulary", "Silent Knight fast, extended"), QT_TRANSLATE_NOOP("Vocabulary", "Radionics 1400, extended"), QT_TRANSLATE_NOOP("Vocabulary", "Radionics 2300, extended"), nullptr,
        QT_TRANSLATE_NOOP("Vocabulary", "Contact ID (wybrane kody)"), QT_TRANSLATE_NOOP("Vocabulary", "Contact ID (wszystkie kody)")};
    // Handles the null slot before the table is read. Kind 6 gives "Telim", kind 5 gives "Nie
    // programować".
    if (value == 13) return (kind >= 6 && kind <= 15) ? Texts::tr("Telim") : Texts::tr("Nie programować");
    if (value == kTelimNoTone) return Texts::tr("Telim ") + Texts::tr("(bez tonu)");
    if (value >= 0 && value <= 15) return Texts::tr(kTexts[static_cast<std::size_t>(value)]);
    return unknown();
}

// Unlike the text lookup, this ties 141 to the kind as well: with kind 5 the result is false for
// both values.
bool isTelimFormat(int value, int kind) { return kind > 5 && (value == 13 || value == kTelimNoTone); }
// Independent of the kind. These are the two table entries that differ in sending selected codes
// or all codes.
bool isContactIdFormat(int value) { return value == 14 || value == 15; }

// The entries are format values, not positions. They agree up to 15, but the optional entry at
// position 16 holds 141, so a selection must be read back through this list.
QList<int> reportingFormatList(bool withTelimNoTone) {
    QList<int> values;
    for (int v = 0; v <= 15; ++v) values << v;
    if (withTelimNoTone) values << kTelimNoTone;
    return values;
}

namespace {
// Pairs the address of a field with its label. The first 26 of the 34 rows are the grid rows in
// display order; the last 8 serve label lookups alone. New label-only rows belong at the end,
// since one inserted earlier would shift the grid.
const std::vector<std::pair<Dl_Dt*, const char*>>& systemEventRows() {
    using namespace fields;
    // Labels are not unique: _ovl_out7 and _bzp_trbl share one text. The address is therefore the
    // key, never the label.
    static const std::vector<std::pair<Dl_Dt*, const char*>> kRows = {
        {&_ac_trbl, QT_TRANSLATE_NOOP("Vocabulary", "Awaria zasilania AC")},     {&_ac_rest, QT_TRANSLATE_NOOP("Vocabulary", "Powrót zasilania AC")},
        {&_batt_trbl, QT_TRANSLATE_NOOP("Vocabulary", "Nienaładowany akumulator")}, {&_batt_rest, QT_TRANSLATE_NOOP("Vocabulary", "Akumulator naładowany")},
        {&_ovl_out1, QT_TRANSLATE_NOOP("Vocabulary", "Awaria wyjścia 1")},       {&_ovl_o1res, QT_TRANSLATE_NOOP("Vocabulary", "Koniec awarii wyjścia 1")},
        {&_ovl_out2, QT_TRANSLATE_NOOP("Vocabulary", "Awaria wyjścia 2")},       {&_ovl_o2res, QT_TRANSLATE_NOOP("Vocabulary", "Koniec awarii wyjścia 2")},
        {&_ovl_aux, QT_TRANSLATE_NOOP("Vocabulary", "Awaria wyjścia 3")},        {&_ovl_axres, QT_TRANSLATE_NOOP("Vocabulary", "Koniec awarii wyjścia 3")},
        {&_prnt_err, QT_TRANSLATE_NOOP("Vocabulary", "Awaria drukarki")},        {&_prnt_res, QT_TRANSLATE_NOOP("Vocabulary", "Koniec awarii drukarki")},
        {&_progs_on, QT_TRANSLATE_NOOP("Vocabulary", "Start trybu serwisowego")}, {&_progs_off, QT_TRANSLATE_NOOP("Vocabulary", "Koniec trybu serwisowego")},
        {&_dwnl_start, QT_TRANSLATE_NOOP("Vocabulary", "Start downloadingu")},   {&_dwnl_end, QT_TRANSLATE_NOOP("Vocabulary", "Koniec downloadingu")},
        {&_ovl_out4, QT_TRANSLATE_NOOP("Vocabulary", "Awaria wyjścia 4")},       {&_ovl_o4res, QT_TRANSLATE_NOOP("Vocabulary", "Koniec awarii wyjścia 4")},
        {&_tlm_trbl, QT_TRANSLATE_NOOP("Vocabulary", "Problemy z transm. do stacji")}, {&_ovr_stm, QT_TRANSLATE_NOOP("Vocabulary", "Przepełnienie bufora stacji")},
        {&_rtc_err, QT_TRANSLATE_NOOP("Vocabulary", "Problem z zegarem RTC")},   {&_ram_err, QT_TRANSLATE_NOOP("Vocabulary", "Błąd pamięci RAM")},
        {&_restart, QT_TRANSLATE_NOOP("Vocabulary", "Restart centrali")},        {&_test_tlm, QT_TRANSLATE_NOOP("Vocabulary", "Okresowa transmisja testowa")},
        {&_ovl_out7, QT_TRANSLATE_NOOP("Vocabulary", "Awaria zasilania manip.")}, {&_ovl_o7res, QT_TRANSLATE_NOOP("Vocabulary", "Koniec awarii zas. manip.")},
        {&_alrm_fik, QT_TRANSLATE_NOOP("Vocabulary", "Alarm poż. klaw.")},       {&_alrm_pan, QT_TRANSLATE_NOOP("Vocabulary", "Alarm napad. klaw.")},
        {&_alrm_auxk, QT_TRANSLATE_NOOP("Vocabulary", "Alarm med. klaw.")},      {&_alrm_tmpm, QT_TRANSLATE_NOOP("Vocabulary", "Alarm sab. klaw.")},
        {&_alrm_3h, QT_TRANSLATE_NOOP("Vocabulary", "Alarm 3 bł. hasła")},       {&_rtc_prog, QT_TRANSLATE_NOOP("Vocabulary", "Program. zegara RTC")},
        {&_bzp_trbl, QT_TRANSLATE_NOOP("Vocabulary", "Awaria zasilania manip.")}, {&_bzp_res, QT_TRANSLATE_NOOP("Vocabulary", "Koniec awarii zas. manip.")},
    };
    return kRows;
}
}  // namespace

QString systemEventLabel(const Dl_Dt* field) {
    for (const auto& [entry, label] : systemEventRows())
        if (entry == field) return Texts::tr(label);
    return unknown();
}

QList<Dl_Dt*> zp10SystemEventFields() {
    QList<Dl_Dt*> out;
    const auto& rows = systemEventRows();
    // The count cuts the table after _ovl_o7res. It must change together with the table when grid
    // rows are added or removed.
    for (std::size_t i = 0; i < 26; ++i) out << rows[i].first;
    return out;
}

// Kept out of translation because the text is also data: telimMessageCode reads its tail. An edit
// to the padding is harmless to the code, an edit to the last two characters changes it.
const QStringList& telimMessages() {
    static const QStringList kTexts = {
        QStringLiteral("Feuer          S1 31"), QStringLiteral("Wasser         S2 32"),
        QStringLiteral("Gas            S3 33"), QStringLiteral("Störung        S4 34"),
        QStringLiteral("Pumpe          S5 35"), QStringLiteral("Überfall       S6 36"),
        QStringLiteral("Einbruch       S7 37"), QStringLiteral("Grenzwert      S8 38"),
        QStringLiteral("Rückruf           3C"), QStringLiteral("Alarm             41"),
        QStringLiteral("Fehler            46"), QStringLiteral("Klar              4B"),
        QStringLiteral("Techn. Alarm      4C"), QStringLiteral("Notruf            4E"),
        QStringLiteral("FS ein            51"), QStringLiteral("Routine           52"),
        QStringLiteral("FS aus            53"), QStringLiteral("Scharf            54"),
        QStringLiteral("Unscharf          55"), QStringLiteral("Netzfeler         60"),
        QStringLiteral("Netz ein          70"), QStringLiteral("Bat.Unterspannung 69"),
        QStringLiteral("Battere gut       79"), QStringLiteral("Amsline zuruck    50")};
    return kTexts;
}

// Index 8, "Rückruf           3C", yields 0x3C, which is 60. A bad index yields -1, which cannot
// be mistaken for a two-digit code.
int telimMessageCode(int index) {
    const QStringList& texts = telimMessages();
    if (index < 0 || index >= texts.size()) return -1;
    return texts[index].right(2).toInt(nullptr, 16);
}

// Searches from the start because the codes are not sorted: 69 follows 70 and 50 stands last. Code
// 0x4C is found at index 12.
int telimMessageIndex(std::uint8_t code) {
    for (int i = 0; i < telimMessages().size(); ++i)
        if (telimMessageCode(i) == code) return i;
    return -1;
}

}  // namespace varnika::vocab
