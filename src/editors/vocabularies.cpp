#include "editors/vocabularies.h"

#include <QCoreApplication>

#include <array>
#include <utility>

#include "paneldata/field_entries.h"

namespace varnika::vocab {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("Vocabulary", text); }

QString numberedText(int value, const QString& text, bool numbered) {
    return numbered ? QString::number(value) + QStringLiteral(": ") + text : text;
}

QString unknown() { return QStringLiteral("???"); }

}  // namespace

QString inputLineType(int value, bool numbered) {
    static const std::array<const char*, 6> kTexts = {"Brak czujki", "NC", "NO", "EOL", "2EOL/NC", "2EOL/NO"};
    const QString text = (value >= 0 && value <= 5) ? tr(kTexts[static_cast<std::size_t>(value)])
                                                    : tr("Błędna wartość");
    return numberedText(value, text, numbered);
}

QString inputReaction(int value, int kind, bool numbered) {
    static const std::array<const char*, 20> kTexts = {
        "Wejścia/Wyjścia", "Opóźniona", "Opóźniona wewn.", "Natychmiastowa", "Cicha/Głośna",
        nullptr, nullptr, nullptr, "24h Głośna", "24h pomocnicza", "24h Cicha", "24h pożarowa",
        "Zał. czuwanie", "Zał. czuwanie ciche", "Wyłącz. czuwanie", "Bez akcji alarmowej",
        "Zał/wył czuwanie", "Opóźniona z syg.", "Zał. czuw. z blokadą", "Obwodowa"};
    QString text;
    if (value >= 5 && value <= 7) text = tr("Licznikowa L") + QString::number(value - 4);
    else if (value >= 0 && value < 20) text = tr(kTexts[static_cast<std::size_t>(value)]);
    else if (value == 20 && kind >= 6) text = tr("Wejścia/Wyjścia") + QLatin1Char(' ') + tr("finalna");
    else text = unknown();
    return numberedText(value, text, numbered);
}

QString zp5InputReaction(int value, bool numbered) {
    QString text;
    switch (value) {
    case 0: text = tr("Wejścia/Wyjścia"); break;
    case 1: text = tr("Opóźniona wewn."); break;
    case 2: text = tr("Natychmiastowa"); break;
    case 3: text = tr("Licząca"); break;
    case 4: text = tr("24H ") + tr("NAPAD"); break;
    case 5: text = tr("24H ") + tr("POŻ."); break;
    case 6: text = tr("24H ") + tr("Sabotaż ").toUpper(); break;
    case 7: text = tr("Zał/wył czuwanie"); break;
    case 8: text = tr("Obwodowa"); break;
    case 9: text = tr("Wejścia/Wyjścia") + QLatin1Char(' ') + tr("finalna"); break;
    case 10: text = tr("Opóźniona"); break;
    default: text = unknown();
    }
    return numberedText(value, text, numbered);
}

QString timerFunction(int value, TimerFamily family, bool numbered) {
    QString text;
    const bool zp6 = family == TimerFamily::Zp6;
    if (value == 0 || (zp6 && value == 6)) text = tr("Niewykorz.");
    else if (value >= 1 && value <= 6) text = tr("Wyjście") + QLatin1Char(' ') + QString::number(value);
    else if (value == 7) text = tr("Obchód str.");
    else if (value >= 8 && value <= (zp6 ? 9 : 11))
        text = tr("Dozór str.") + QLatin1Char(' ') + QChar(u'A' + (value - 8));
    else text = unknown();
    if (!numbered) return text;
    return QString(QLatin1Char("0123456789ABCDEF"[value & 15])) + QStringLiteral(": ") + text;
}

QString outputFunction(int value, bool zp6, bool numbered) {
    static const std::array<const char*, 42> kTexts = {
        "Niewykorzystane", "Alarm włamaniowy", "Alarm poż/włam.", "Alarm POŻAROWY", "Alarm z klawiatury",
        "Alarm poż. klaw.", "Alarm napad. klaw.", "Alarm med. klaw.", "Alarm sab. klaw./exp.",
        "Alarm linii cicha/gł.", "Alarm \"PRZYMUS\"", "Gong", "Przełącznik MONO", "Przełącznik BI",
        "Wskaźnik czuwania", "Wskaźnik czuwania cichego", "Wskaźnik czasu na wyj.", "Wskaźnik czasu na wej.",
        "Wskaźnik telefonowania", "Ground Start", "Potwierdz. monitoringu", "Wskaźnik BLOKOWAŃ",
        "Wskaźnik GOTOWY", "Naruszenie wejścia", "Wskaźnik awarii linii tel.", "Awaria zas. AC",
        "Awaria akumulatora", "Zasilanie", "Zasilanie czujek poż.", "Zasilanie z resetem", "Timer",
        "Wskaźnik czuwania głośnego", "Wsk. czuw. wszystkiego", "Potwierdzenie zał/wył.",
        "Alarm w manipulatorze", "Zasilanie w czuwaniu", "Sygnalizacja: LED", "Sygnalizacja: przekaźnik",
        "Awaria wejścia", "Brak obchodu wartownika", "Wsk. trybu serwisowego", "Wskaźnik nienał. akum."};
    QString text;
    if (value == 38 && zp6) text = tr("Niewykorzystane");
    else if (value >= 0 && value <= 41) text = tr(kTexts[static_cast<std::size_t>(value)]);
    else text = unknown();
    return numberedText(value, text, numbered);
}

QString zp5OutputFunction(int value, int zp5SubVersion, bool numbered) {
    static const std::array<const char*, 17> kTexts = {
        "Niewykorzystane", nullptr, "Alarm w manipulatorze", "Wskaźnik GOTOWY", "Wskaźnik czuwania",
        "Awaria (AC+aku.+tel.)", "Awaria zas. AC", "Awaria akumulatora", "Wskaźnik awarii linii tel.",
        "Ground Start", "Przełącznik linii tel.", "Przełącznik MONO", "Przełącznik BI", "Zasilanie z resetem",
        "Alarm \"PRZYMUS\"", "Potwierdz. monitoringu", "Wsk. czuwania z blok. we."};
    QString text;
    if (value == 1)
        text = zp5SubVersion < 8 ? tr("Alarm") + QLatin1Char(' ') + tr("do skasowania") : tr("Alarm włamaniowy");
    else if (value >= 0 && value <= 16) text = tr(kTexts[static_cast<std::size_t>(value)]);
    else text = unknown();
    return numberedText(value, text, numbered);
}

QString reportingFormat(int value, int kind) {
    static const std::array<const char*, 16> kTexts = {
        "Ademco slow (10 BPS)", "Sescoa, Franklin, DCI, Vertex (20 BPS)", "Silent Knight fast",
        "Radionics 1400", "Radionics 2300", "Radionics 1400 with parity", "Radionics 2300 with parity",
        "Ademco Express", "Ademco slow, extended", "Sescoa, Franklin, DCI, Vertex, extended",
        "Silent Knight fast, extended", "Radionics 1400, extended", "Radionics 2300, extended", nullptr,
        "Contact ID (wybrane kody)", "Contact ID (wszystkie kody)"};
    if (value == 13) return (kind >= 6 && kind <= 15) ? tr("Telim") : tr("Nie programować");
    if (value == kTelimNoTone) return tr("Telim ") + tr("(bez tonu)");
    if (value >= 0 && value <= 15) return tr(kTexts[static_cast<std::size_t>(value)]);
    return unknown();
}

bool isTelimFormat(int value, int kind) { return kind > 5 && (value == 13 || value == kTelimNoTone); }
bool isContactIdFormat(int value) { return value == 14 || value == 15; }

QList<int> reportingFormatList(bool withTelimNoTone) {
    QList<int> values;
    for (int v = 0; v <= 15; ++v) values << v;
    if (withTelimNoTone) values << kTelimNoTone;
    return values;
}

namespace {
const std::vector<std::pair<Dl_Dt*, const char*>>& systemEventRows() {
    using namespace fields;
    static const std::vector<std::pair<Dl_Dt*, const char*>> kRows = {
        {&_ac_trbl, "Awaria zasilania AC"},     {&_ac_rest, "Powrót zasilania AC"},
        {&_batt_trbl, "Nienaładowany akumulator"}, {&_batt_rest, "Akumulator naładowany"},
        {&_ovl_out1, "Awaria wyjścia 1"},       {&_ovl_o1res, "Koniec awarii wyjścia 1"},
        {&_ovl_out2, "Awaria wyjścia 2"},       {&_ovl_o2res, "Koniec awarii wyjścia 2"},
        {&_ovl_aux, "Awaria wyjścia 3"},        {&_ovl_axres, "Koniec awarii wyjścia 3"},
        {&_prnt_err, "Awaria drukarki"},        {&_prnt_res, "Koniec awarii drukarki"},
        {&_progs_on, "Start trybu serwisowego"}, {&_progs_off, "Koniec trybu serwisowego"},
        {&_dwnl_start, "Start downloadingu"},   {&_dwnl_end, "Koniec downloadingu"},
        {&_ovl_out4, "Awaria wyjścia 4"},       {&_ovl_o4res, "Koniec awarii wyjścia 4"},
        {&_tlm_trbl, "Problemy z transm. do stacji"}, {&_ovr_stm, "Przepełnienie bufora stacji"},
        {&_rtc_err, "Problem z zegarem RTC"},   {&_ram_err, "Błąd pamięci RAM"},
        {&_restart, "Restart centrali"},        {&_test_tlm, "Okresowa transmisja testowa"},
        {&_ovl_out7, "Awaria zasilania manip."}, {&_ovl_o7res, "Koniec awarii zas. manip."},
        {&_alrm_fik, "Alarm poż. klaw."},       {&_alrm_pan, "Alarm napad. klaw."},
        {&_alrm_auxk, "Alarm med. klaw."},      {&_alrm_tmpm, "Alarm sab. klaw."},
        {&_alrm_3h, "Alarm 3 bł. hasła"},       {&_rtc_prog, "Program. zegara RTC"},
        {&_bzp_trbl, "Awaria zasilania manip."}, {&_bzp_res, "Koniec awarii zas. manip."},
    };
    return kRows;
}
}  // namespace

QString systemEventLabel(const Dl_Dt* field) {
    for (const auto& [entry, label] : systemEventRows())
        if (entry == field) return tr(label);
    return unknown();
}

QList<Dl_Dt*> zp10SystemEventFields() {
    QList<Dl_Dt*> out;
    const auto& rows = systemEventRows();
    for (std::size_t i = 0; i < 26; ++i) out << rows[i].first;
    return out;
}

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

int telimMessageCode(int index) {
    const QStringList& texts = telimMessages();
    if (index < 0 || index >= texts.size()) return -1;
    return texts[index].right(2).toInt(nullptr, 16);
}

int telimMessageIndex(std::uint8_t code) {
    for (int i = 0; i < telimMessages().size(); ++i)
        if (telimMessageCode(i) == code) return i;
    return -1;
}

}  // namespace varnika::vocab
