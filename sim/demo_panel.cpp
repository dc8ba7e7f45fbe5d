/*
 * Builds the data of a bakery's alarm panel: a 1024-byte configuration image, a 2048-byte keypad
 * page, a data record holding both, and an event history. Table values go into the image at
 * offsets looked up by field name, while names and events refer to inputs, users and zones by
 * table position, so the tables must stay in step. Events are generated day by day from a
 * generator seeded with the date, which lets a later run regenerate a day and append just what has
 * happened since. prepareFolder puts the result on disk, and adoptFolder points the program's
 * settings at it.
 */
#include "sim/demo_panel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>
#include <array>

#include "editors/encodings.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/field_map_tables.h"
#include "base/codepage.h"
#include "sim/memory_image.h"

namespace varnika::sim::demo {

namespace rec = record;

namespace {

constexpr int kImageSize = 1024;
constexpr int kPageSize = 2048;
// Holds 1024 / 4 = 256 event records. prepareFolder expects the memory file to be 2 * kImageSize
// bytes, so this must stay equal to kImageSize.
constexpr int kRingSize = 1024;
constexpr int kRecordSize = 4;
constexpr int kNameSize = 16;

// ---------------------------------------------------------------------------
// Configuration tables

// Zones (the panel's partitions A..D) and their users: row 0 is the master.
const std::array<const char*, 4> kZoneNames = {"Sklep", "Piekarnia", "Biuro", "Magazyn"};
// The outer index is the zone, the inner one the user number that partition events carry as their
// source. A nullptr leaves the slot with a blank name.
const std::array<std::array<const char*, 4>, 4> kUsers = {{
    {"Jan Kłosowski", "Anna Wiśniewska", "Beata Żak", "Ewa Jabłońska"},
    {"Jan Kłosowski", "Józef Mączka", "Łukasz Dąbek", "Paweł Wójcik"},
    {"Jan Kłosowski", "Małgorzata Kłos", "Grażyna Szłapa", nullptr},
    {"Jan Kłosowski", "Zbigniew Gość", "Łukasz Dąbek", nullptr},
}};

// One alarm input. config() spreads these fields over separate per-input tables in the image, and
// keypadPage() stores the name.
struct Input {
    const char* name;
    int zone;       // 1..4; 0: every zone
    int lineType;   // 1 NC, 2 NO, 4 2EOL/NC
    int reaction;   // ZP10 reaction type (stored as BCD)
    int delay;      // entry delay in seconds (BCD), 0 none
    std::uint8_t options;  // P, CH, A1, A3, AD, PU, RB, RD (bit 7 first)
};
// The position is the input number minus 1, and dayEvents names inputs by that number (13 is "Ruch
// magazyn", 6 "Ruch piekarnia"), so reordering rows changes what the history tells. In the
// options, 0x41 sets bits 6 and 0, which are CH and RD.
const std::array<Input, 16> kInputs = {{
    {"Drzwi wejściowe", 1, 1, 0, 30, 0x41},   // entry/exit, chime, restore after bell
    {"Ruch sala", 1, 4, 2, 0, 0x01},          // delayed interior
    {"Okno wystawy", 1, 1, 3, 0, 0x81},       // instant, checked at arming
    {"Napad kasa", 1, 2, 10, 0, 0x00},        // 24h silent
    {"Drzwi zaplecze", 2, 1, 0, 45, 0x41},
    {"Ruch piekarnia", 2, 4, 2, 0, 0x01},
    {"Dym piec", 2, 2, 11, 0, 0x04},          // 24h fire, power-up delay
    {"Brama dostaw", 2, 1, 1, 20, 0x81},
    {"Drzwi biuro", 3, 1, 1, 20, 0x41},
    {"Ruch biuro", 3, 4, 2, 0, 0x01},
    {"Sejf", 3, 4, 8, 0, 0x00},               // 24h loud
    {"Drzwi magazyn", 4, 1, 0, 30, 0x41},
    {"Ruch magazyn", 4, 4, 3, 0, 0x21},       // instant, blocked after one alarm
    {"Okno magazyn", 4, 1, 3, 0, 0x81},
    {"Zalanie piwnica", 4, 2, 9, 0, 0x00},    // 24h auxiliary
    {"Sabotaż syreny", 0, 1, 8, 0, 0x00},
}};

// One panel output. Function and time are written here as plain decimals and turned into BCD by
// config(), so each must fit in two digits.
struct Output {
    const char* name;
    int function;  // ZP10 output function (stored as BCD)
    int time;      // BCD
    std::uint8_t options;
};
// Row 0 is output 1: config() appends the position plus 1 to the field names, giving typ_wy1 to
// typ_wy6.
const std::array<Output, 6> kOutputs = {{
    {"Syrena zewn.", 1, 3, 0x20},        // burglary alarm, 3 min
    {"Syrena wewn.", 2, 90, 0x00},       // fire/burglary, 90 s
    {"Zasil. czujek", 27, 0, 0x00},
    {"Zasil. czujki poż", 28, 0, 0x00},
    {"Dioda czuwania", 14, 0, 0x01},     // armed indicator, zone A
    {"Witryna", 30, 0, 0x00},            // timer
}};

const std::array<const char*, 17> kKeypadMessages = {
    "Piekarnia Kłos", "Wyjdź z obiektu", "Strefa czuwa", "ALARM!", "Alarm skasowany",
    "Podaj hasło", "Czuwanie ciche", "Wej. zablokowane", "Awaria systemu", "Tryb serwisowy",
    "Podaj hasło:", "Błędne hasło!", "Brak zasilania", "Słaby akumulator", "Brak linii tel.",
    "ALARM POŻAROWY", "ALARM NAPADOWY"};

// A telephone number and the image field it goes to. zonesAndMessage is used just for the fields
// nr_tel0 to nr_tel7.
struct Phone {
    const char* field;
    const char* number;
    std::uint8_t zonesAndMessage;  // str_kom: zones bits 7..4, message 3..0 (notification numbers)
};
const std::array<Phone, 5> kPhones = {{
    {"tel_dwnl", "226541800", 0},
    {"nr_tel_s1", "226157300", 0},
    {"nr_tel_s2", "618542210", 0},
    {"nr_tel0", "602418735", 0xF0},  // the owner: every zone
    {"nr_tel1", "512907364", 0xC0},  // the shop manager: zones A and B
}};

constexpr const char* kPanelTelephone = "0523217745";
constexpr const char* kNotes =
    "Piekarnia \"Złoty Kłos\" s.c.\n"
    "Jan Kłosowski, tel. 602 418 735\n"
    "ul. Długa 14, 87-100 Toruń\n"
    "Montaż 03.2019, przegląd co pół roku. Klucz do szafki centrali u kierownika sklepu.";

// Byte settings of the image, by field name.
struct Setting {
    // Must match a name in the built-in Zp10 map, or put() asserts.
    const char* field;
    // Written as they stand from the field's offset on, so the caller has already done any BCD or
    // digit swapping.
    QByteArray bytes;
};

// Returns the offset of the first Zp10 map row that has this name and a defined offset; rows with
// an undefined offset are passed over. Gives nullopt when there is none.
std::optional<int> offsetOf(const char* name) {
    for (const MapRow& row : builtInMapRows(PanelFamily::Zp10))
        if (qstrcmp(row.name, name) == 0 && row.offset != kUndefinedOffset) return row.offset;
    return std::nullopt;
}

// Packs two decimal digits into one byte, so 45 seconds is stored as 0x45.
std::uint8_t bcd(int v) { return enc::bcdFromNumber(v); }

// Keeps the low 8 bits of each value; callers split wider numbers themselves.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

// Makes a fixed 16-byte name slot. The cut comes after the conversion so that the limit counts
// stored bytes, and shorter names are filled up with spaces.
QByteArray name16(const QString& text) {
    QByteArray b = WinToMazovia(toPanelText(text)).left(kNameSize);
    return b.leftJustified(kNameSize, ' ');
}

// Encodes a number into the 8 bytes of a telephone field; the buffer starts zeroed.
QByteArray phone(const char* number) {
    std::array<std::uint8_t, 8> b{};
    enc::phoneFromText(QString::fromLatin1(number), b, true, enc::phoneEscapes(kKind));
    return QByteArray(reinterpret_cast<const char*>(b.data()), 8);
}

// Encodes a digit string into size bytes, two digits to a byte: the four digits of "2740" take 2.
QByteArray swapped(const char* digits, int size) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(size));
    enc::swappedFromText(QString::fromLatin1(digits), b);
    return QByteArray(reinterpret_cast<const char*>(b.data()), size);
}

// Overwrites bytes at the field's offset plus index, where index counts bytes, not elements. An
// unknown field stops a debug build; otherwise it is skipped, as is a value that would run past
// the end, so the image never changes its size.
void put(QByteArray& image, const char* field, int index, const QByteArray& value) {
    const std::optional<int> at = offsetOf(field);
    Q_ASSERT_X(at, "demo panel", field);
    if (at && *at + index + value.size() <= image.size()) image.replace(*at + index, value.size(), value);
}

// ---------------------------------------------------------------------------
// Events

enum Group { ZoneGroup = 0, SystemGroup = 5 };
// Zone (input) event types, partition event indexes, system event codes.
enum ZoneType { Alarm = 0, TamperAlarm = 1, ViolationEnd = 3, TamperEnd = 4, NoViolation = 9, NoViolationEnd = 10,
                Blocked = 11, Unblocked = 12 };
// These go into the high four bits of the code byte, so values must stay below 16.
enum PartitionEvent { Arm = 0, Reset = 3, Disarm = 4, DisarmAlarm = 5, SetClock = 6 };
// Shares the low four bits of the code byte with the user numbers. The keypad page has 13 user
// slots per zone, 0 to 12, so 13 to 15 are free for these.
enum SourceCode { FromInput = 13, FromTimer = 14, Quick = 15 };
// Fills the whole code byte, unlike the zone and partition events, so values above 15 fit.
enum SystemCode { PhoneTrouble = 0, PhoneBack = 1, AcFail = 3, AcBack = 4, PhoneTest = 5, BatteryLow = 6,
                  BatteryOk = 7, ServiceOn = 15, ServiceOff = 16, DownloadEnd = 18, Restart = 20, DownloadStart = 31 };

// Packs an event into 4 bytes: month and the top bits of the minute of the day, the minute's low
// byte, group and day, code. On 14 March at 06:30 the minute is 390 = 0x186, so user 2 disarming
// zone 1 gives 0x31 0x86 0x2E 0x42. The year is not stored.
QByteArray eventRecord(const QDateTime& at, int group, int code) {
    const int minute = at.time().hour() * 60 + at.time().minute();
    return bytes({(at.date().month() << 4) | (minute >> 8), minute & 0xFF, (group << 5) | at.date().day(), code});
}

// Collects the events of one day in any order and hands them out sorted. The generator is seeded
// with the Julian day, so planning the same date again repeats the same draws. The history depends
// on this, since a day can be generated once up to noon and again later for its remainder.
class DayPlan {
public:
    explicit DayPlan(const QDate& day) : day_(day), rng_(static_cast<quint32>(day.toJulianDay())) {}

    // Both ends are included, hence the + 1: bounded() leaves out its upper limit.
    int between(int fromMinute, int toMinute) { return fromMinute + static_cast<int>(rng_.bounded(toMinute - fromMinute + 1)); }
    bool chance(int percent) { return static_cast<int>(rng_.bounded(100)) < percent; }
    int pick(int count) { return static_cast<int>(rng_.bounded(count)); }

    // Inputs count from 1 but are stored from 0 so that 16 fits in four bits: Blocked on input 3
    // becomes 0xB2.
    void zone(int minute, ZoneType type, int input) { add(minute, ZoneGroup, (type << 4) | (input - 1)); }
    // The zone number 1 to 4 serves as the group, between ZoneGroup and SystemGroup. The source is
    // a user number or a SourceCode.
    void partition(int minute, int zone, PartitionEvent event, int source) { add(minute, zone, (event << 4) | source); }
    void system(int minute, SystemCode code) { add(minute, SystemGroup, code); }

    // The sort is stable because events can share a minute: after a late opening, the disarming
    // must stay ahead of the end of the violation, as they were added. The events are moved out,
    // so call this once, at the end.
    std::vector<Event> take() {
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
        return std::move(events_);
    }

private:
    void add(int minute, int group, int code) {
        // Keeps the time within the planned day, as QTime would be invalid from 24:00 on. A later
        // minute becomes 23:59 rather than passing into the next day.
        minute = std::clamp(minute, 0, 24 * 60 - 1);
        const QDateTime at(day_, QTime(minute / 60, minute % 60));
        events_.push_back({at, eventRecord(at, group, code)});
    }

    QDate day_;
    QRandomGenerator rng_;
    std::vector<Event> events_;
};

// One day of the bakery: opening and closing of the zones, the daily test
// transmission and now and then something worth a look.
std::vector<Event> dayEvents(const QDate& day) {
    // All draws come from one sequence, so adding, removing or reordering a draw shifts the ones
    // after it and changes that day's history. Stored events would then no longer match a
    // regenerated day.
    DayPlan d(day);
    const int weekday = day.dayOfWeek();  // 1 Monday .. 7 Sunday
    const bool sunday = weekday == 7;
    const bool saturday = weekday == 6;
    const qint64 jd = day.toJulianDay();

    d.system(3 * 60 + 15, PhoneTest);

    if (!sunday) {
        // Bakery: the night shift starts early and arms the hall after noon.
        const int baker = (weekday == 3 || saturday) ? 2 : 1;
        d.partition(d.between(3 * 60 + 40, 4 * 60 + 10), 2, Disarm, baker);
        d.partition(d.between(12 * 60 + 30, 13 * 60 + 30), 2, Arm, baker);

        // Shop: opened by one of the three shop assistants.
        const int assistant = 1 + d.pick(3);
        const int open = d.between(6 * 60 + 20, 6 * 60 + 45);
        // The draw stands first so that it is made on each opening day, whatever the remainder.
        // The remainder adds a late opening on top of the 8 percent, one day in nine unless that
        // is a Sunday.
        if (d.chance(8) || jd % 9 == 2) {
            // Late with the code: the entry time ran out first.
            d.zone(open, Alarm, 1);
            d.partition(open + 1, 1, DisarmAlarm, assistant);
            d.zone(open + 1, ViolationEnd, 1);
        } else {
            d.partition(open, 1, Disarm, assistant);
        }
        const int close = saturday ? d.between(14 * 60 + 5, 14 * 60 + 30) : d.between(18 * 60 + 5, 18 * 60 + 35);
        d.partition(close, 1, Arm, 1 + d.pick(3));

        // Warehouse: deliveries on Tuesday, Thursday and Saturday.
        if (weekday == 2 || weekday == 4 || saturday) {
            const int in = d.between(5 * 60 + 10, 5 * 60 + 30);
            d.partition(in, 4, Disarm, 1);
            d.partition(in + d.between(25, 50), 4, Arm, d.chance(50) ? Quick : 1);
        }
    } else if (d.chance(40)) {
        // The owner looks in on Sunday.
        const int in = d.between(10 * 60, 11 * 60);
        // Source 0 is the master user, row 0 of kUsers.
        d.partition(in, 2, Disarm, 0);
        d.partition(in + d.between(20, 50), 2, Arm, 0);
    }

    // Office: weekdays; the timer arms it when it is left open.
    if (weekday <= 5) {
        d.partition(d.between(7 * 60 + 50, 8 * 60 + 40), 3, Disarm, d.chance(80) ? 1 : 0);
        if (d.chance(12))
            d.partition(22 * 60, 3, Arm, FromTimer);
        else
            d.partition(d.between(15 * 60 + 45, 16 * 60 + 50), 3, Arm, d.chance(70) ? 1 : 2);
    }

    // Now and then.
    if (d.chance(4)) {
        // Something moves in the warehouse at night; the owner comes and resets it.
        const int t = d.between(60, 4 * 60 + 30);
        // Input 13 is the warehouse motion detector, which belongs to zone 4, the zone reset
        // below.
        d.zone(t, Alarm, 13);
        d.zone(t + 2, ViolationEnd, 13);
        d.partition(t + d.between(25, 40), 4, Reset, 0);
    }
    if (d.chance(3) || jd % 11 == 4) {
        const int t = d.between(0, 18 * 60);
        const int outage = d.between(15, 200);
        d.system(t, AcFail);
        // The battery runs low only in an outage of more than two hours, and recovers half an hour
        // after the mains. With t = 600 and an outage of 150 minutes, the events fall at 600, 710,
        // 750 and 780; take() puts them in order.
        if (outage > 120) {
            d.system(t + 110, BatteryLow);
            d.system(t + outage + 30, BatteryOk);
        }
        d.system(t + outage, AcBack);
    }
    if (d.chance(4) || jd % 13 == 6) {
        const int t = d.between(0, 22 * 60);
        d.system(t, PhoneTrouble);
        d.system(t + d.between(8, 70), PhoneBack);
    }
    // The window starts at 14:00 because the hall is armed by 13:30 at the latest, or by 11:50 on
    // a Sunday visit.
    if (jd % 23 == 7) {
        // Tamper of the bakery's motion detector while the hall was armed.
        const int t = d.between(14 * 60, 20 * 60);
        d.zone(t, TamperAlarm, 6);
        d.zone(t + 3, TamperEnd, 6);
        d.partition(t + d.between(20, 45), 2, Reset, 0);
    }
    // A broken shop window is blocked for a night on a weekday and unblocked the next morning.
    if (jd % 19 == 3 && weekday <= 5) d.zone(18 * 60 + 2, Blocked, 3);
    // Mirrors the condition above one day later: weekdays 2 to 6 follow the blocking days 1 to 5,
    // so each block gets its unblock and none appears without one.
    if ((jd - 1) % 19 == 3 && weekday >= 2 && weekday <= 6) d.zone(6 * 60 + 50, Unblocked, 3);
    if (jd % 31 == 11) {
        d.zone(d.between(9 * 60, 12 * 60), NoViolation, 7);
        d.zone(d.between(13 * 60, 15 * 60), NoViolationEnd, 7);
    }
    // As 21 is a multiple of 7, the remainder also fixes the weekday: Julian day 0 was a Monday,
    // so remainder 2 is a Wednesday.
    if (jd % 21 == 2) {
        // Every third Wednesday the installer looks after the system.
        const int t = d.between(9 * 60 + 30, 11 * 60);
        d.system(t, ServiceOn);
        d.system(t + 6, DownloadStart);
        d.system(t + 14, DownloadEnd);
        d.partition(t + 18, 1, SetClock, 0);
        d.system(t + 25, ServiceOff);
        d.system(t + 26, Restart);
    }
    return d.take();
}

// A missing or unreadable file gives an empty array, which prepareFolder treats like a file of the
// wrong size.
QByteArray readWhole(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QSaveFile replaces the target only at commit(), so after a failed or short write the previous
// file is still there.
bool writeWhole(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
}

}  // namespace

// Starts from zeros, so whatever is not set below stays 0. Later writes win where they overlap,
// which the telephone fields rely on.
QByteArray config() {
    QByteArray image(kImageSize, '\0');
    image.replace(0, 6, "VER.06");

    QList<Setting> settings = {
        {"wiek", bytes({0x19, 0x03})},
        {"ee_swtch1", bytes({0x60})},  // monitoring, answering the telephone
        {"ee_swtch2", bytes({0xC0})},  // downloading from outside, tone dialling
        {"ee_swtch3", bytes({0x40})},  // no downloading while armed
        {"ee_swtch4", bytes({0x00})},
        {"kor_RTC", bytes({0x03})},    // +3 s a day
        {"czas_tlm", bytes({0x03, 0x15})},
        {"ee_gt_we", bytes({bcd(30)})},
        {"ee_gt_wy", bytes({bcd(45)})},
        {"ee_gt_al", bytes({bcd(90)})},
        {"licz_ll1", bytes({3})},
        {"licz_ll2", bytes({3})},
        {"licz_ll3", bytes({3})},
        {"timer_0", bytes({0x18, 0x00, 0x23, 0x00})},  // shop window light 18:00..23:00
        {"timer_1", bytes({0x22, 0x00, 0x05, 0x30})},  // watch over the shop at night
        {"timer_2", bytes({0x99, 0x99, 0x99, 0x99})},
        {"timer_3", bytes({0x99, 0x99, 0x99, 0x99})},
        {"tim_fun", bytes({0x68, 0x00})},
        {"adr_man", bytes({0x12, 0x00})},
        {"ac_trdel", bytes({bcd(30)})},
        {"ee_kol", bytes({0x33})},   // 3 queues, 3 repeats
        {"ee_ilrng", bytes({0x06})},
        {"format_s1", bytes({15})},  // Contact ID, every code
        {"format_s2", bytes({15})},
        {"opcje_mon", bytes({0x30})},  // station 1 or 2, user and input numbers added
        {"zd_we_s1", bytes({0xFF})},
        {"zd_we_s2", bytes({0xFF})},
        {"zd_sys1_s1", bytes({0xFF})},
        {"zd_sys2_s1", bytes({0xFF})},
        {"has_cent", bytes({0x5D, 0x27, 0xC3})},
        {"has_komp", bytes({0x71, 0xA8, 0x4E})},
        {"tawl_min", bytes({bcd(15)})},
        {"twd_lc1", bytes({30})},
        {"twd_lc2", bytes({30})},
        {"twd_lc3", bytes({30})},
        {"_rev_date", bytes({0x08, 0x70})},
        {"id_s1_lin", swapped("0000", 2)},
        {"id_s1_syst", swapped("2740", 2)},
        {"id_s2_lin", swapped("0000", 2)},
        {"id_s2_syst", swapped("2740", 2)},
    };
    // The encoder fills a buffer instead of returning bytes, so the password is appended to the
    // table separately.
    std::array<std::uint8_t, 3> service{};
    enc::servicePasswordFromText(QStringLiteral("4827"), service, kKind);
    settings.append({"haslo_serw", QByteArray(reinterpret_cast<const char*>(service.data()), 3)});
    for (const Setting& s : settings) put(image, s.field, 0, s.bytes);

    // Builds a 16-bit mask of each zone's inputs, bit 0 for input 1, stored low byte first. The
    // first zone has inputs 1 to 4 plus input 16, which belongs to all zones: 0x800F, stored as
    // 0x0F 0x80.
    for (int z = 0; z < 4; ++z) {
        std::uint16_t members = 0;
        for (int i = 0; i < 16; ++i)
            if (kInputs[static_cast<std::size_t>(i)].zone == z + 1 || kInputs[static_cast<std::size_t>(i)].zone == 0)
                members = static_cast<std::uint16_t>(members | (1u << i));
        const QByteArray m = bytes({members & 0xFF, members >> 8});
        const QByteArray zone = QByteArray::number(z);
        put(image, ("we_strefy" + zone).constData(), 0, m);
        put(image, ("we_wysw_s" + zone).constData(), 0, m);
        put(image, ("sygn_str" + zone).constData(), 0, bytes({0xFA}));  // signals and key confirmation
        // The identifiers run from "2741" for the first zone to "2744" for the fourth, the same
        // for both stations.
        const QByteArray id = "274" + QByteArray::number(z + 1);
        put(image, ("id_s1_str" + zone).constData(), 0, swapped(id.constData(), 2));
        put(image, ("id_s2_str" + zone).constData(), 0, swapped(id.constData(), 2));
        put(image, ("zd_str" + zone + "_s1").constData(), 0, bytes({0xFF, 0xFF}));
    }
    // These fields are tables with one byte per input, so i is the byte index from the start of
    // the field.
    for (int i = 0; i < 16; ++i) {
        const Input& in = kInputs[static_cast<std::size_t>(i)];
        put(image, "czulosc_we", i, bytes({in.lineType == 4 ? 20 : 10}));  // 320 ms detectors, 160 ms contacts
        put(image, "typ_czujnik", i, bytes({in.lineType}));
        put(image, "typ_wejscia", i, bytes({bcd(in.reaction)}));
        put(image, "czas_na_we", i, bytes({bcd(in.delay)}));
        put(image, "opcje_we", i, bytes({in.options}));
    }
    for (int o = 0; o < 6; ++o) {
        const Output& out = kOutputs[static_cast<std::size_t>(o)];
        const QByteArray n = QByteArray::number(o + 1);
        put(image, ("typ_wy" + n).constData(), 0, bytes({bcd(out.function)}));
        put(image, ("czas_wy" + n).constData(), 0, bytes({bcd(out.time)}));
        put(image, ("opcje_wy" + n).constData(), 0, bytes({out.options}));
    }
    // Gives all number fields the same filling first; the loop over kPhones then overwrites those
    // in use. In the reverse order the numbers would be lost.
    for (const char* field : {"tel_dwnl", "nr_tel_s1", "nr_tel_s2", "nr_tel0", "nr_tel1", "nr_tel2", "nr_tel3",
                              "nr_tel4", "nr_tel5", "nr_tel6", "nr_tel7"})
        put(image, field, 0, QByteArray(8, '\xAA'));
    for (const Phone& p : kPhones) {
        put(image, p.field, 0, phone(p.number));
        // The digit test keeps out "nr_tel_s1" and "nr_tel_s2", which share the prefix but have
        // '_' at position 6. For "nr_tel1" the byte goes to index 1 of str_kom.
        if (qstrncmp(p.field, "nr_tel", 6) == 0 && p.field[6] >= '0' && p.field[6] <= '7')
            put(image, "str_kom", p.field[6] - '0', bytes({p.zonesAndMessage}));
    }
    for (const char* field : {"kom1", "kom2", "kom3", "kom4"}) put(image, field, 0, QByteArray(40, '\xFF'));
    image[816] = 0x02;  // option byte 5: at most 3 alarms from one input
    return image;
}

QByteArray keypadPage() {
    QByteArray page(kPageSize, '\0');
    page[215] = 0x02;  // clock "1.01 12:00", menu A
    page[216] = 0x05;  // text message, exit time shown
    page[217] = 0x25;  // keys auto, LCD auto 0-1
    // Writes a list of names into consecutive 16-byte slots from offset on. The lists must fit, as
    // no bounds are checked here.
    auto names = [&](int offset, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            page.replace(offset + static_cast<int>(i) * kNameSize, kNameSize, name16(QString::fromUtf8(list[i])));
    };
    std::array<const char*, 16> inputs{};
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = kInputs[i].name;
    std::array<const char*, 6> outputs{};
    for (std::size_t i = 0; i < outputs.size(); ++i) outputs[i] = kOutputs[i].name;
    names(1174, inputs);
    names(1094, kZoneNames);
    names(1430, outputs);
    names(1526, kKeypadMessages);
    // Each zone takes 13 * 16 = 208 bytes, so the user names start at 262, 470, 678 and 886 and
    // end at 1094, exactly where the zone names begin. A fourteenth user would run into the next
    // block.
    for (int z = 0; z < 4; ++z) {
        std::array<const char*, 13> users{};
        // Unused slots get an empty name, which name16() turns into 16 spaces instead of leaving
        // zero bytes.
        users.fill("");
        for (std::size_t u = 0; u < kUsers[0].size(); ++u)
            if (const char* n = kUsers[static_cast<std::size_t>(z)][u]) users[u] = n;
        names(262 + z * 13 * kNameSize, users);
    }
    return page;
}

// The same image is stored as the current and the reference copy, so a fresh record shows no
// difference between the two.
QByteArray dataRecord() {
    QByteArray r = rec::emptyRecord();
    const QByteArray image = config();
    r.replace(rec::kImage, kImageSize, image);
    r.replace(rec::kReference, kImageSize, image);
    r.replace(rec::kExtension, kPageSize, keypadPage());
    rec::setPstring(r, rec::kTelephone, rec::kTelephoneMax, kPanelTelephone);
    rec::setNotesText(r, toPanelText(QString::fromUtf8(kNotes)));
    return r;
}

// Returns the events after from, up to and including to, in time order. Leaving out from lets
// consecutive calls join up: an event at exactly 10:00 belongs to the call ending at 10:00, not to
// the one starting there. Invalid or reversed times give an empty list.
std::vector<Event> events(const QDateTime& from, const QDateTime& to) {
    std::vector<Event> out;
    if (!from.isValid() || !to.isValid() || to <= from) return out;
    for (QDate day = from.date(); day <= to.date(); day = day.addDays(1))
        for (Event& e : dayEvents(day))
            if (e.at > from && e.at <= to) out.push_back(std::move(e));
    return out;
}

// The stored bytes are loaded and resume() is called before the first record(), so that new events
// join the existing history. The list must be in time order, as it is recorded as given.
void appendToRing(QByteArray& ring, const std::vector<Event>& list) {
    EventRing r(kRingSize / kRecordSize, kRecordSize);
    r.image().setBytes(0, ring);
    r.resume();
    for (const Event& e : list) r.record(e.record);
    ring = r.image().bytes();
}

// Builds a fresh panel memory: the configuration followed by the event ring, 2048 bytes together.
// The ring starts as 0xFF and receives the history from midnight kHistoryDays ago up to now.
QByteArray memory(const QDateTime& now) {
    QByteArray ring(kRingSize, '\xFF');
    appendToRing(ring, events(QDateTime(now.date().addDays(-kHistoryDays), QTime(0, 0)), now));
    return config() + ring;
}

// Creates or refreshes the folder and returns its paths, or nullopt with a message in error, which
// may be null. It can be run repeatedly: a memory file of the right size is kept and extended, and
// an existing data file is left alone.
std::optional<Folder> prepareFolder(const QString& folder, const QDateTime& now, const QByteArray& key,
                                    QString* error) {
    Folder f;
    const QDir dir(folder);
    f.memoryFile = dir.filePath(QStringLiteral("centrala.mem"));
    // Ends in a slash because the file name is appended to it directly.
    f.dataFolder = dir.filePath(QStringLiteral("Dane")) + QLatin1Char('/');
    f.dataFile = f.dataFolder + QLatin1String(kDataFileName);
    auto fail = [&](const QString& what) {
        if (error) *error = what;
        return std::nullopt;
    };
    if (!QDir().mkpath(f.dataFolder)) return fail(QStringLiteral("cannot create ") + f.dataFolder);

    // The panel's memory lives on between runs; events since the last run are added.
    QSettings state(dir.filePath(QStringLiteral("centrala.ini")), QSettings::IniFormat);
    // The time up to which the stored ring already holds events; invalid on a first run.
    const QDateTime until = state.value(QStringLiteral("events/until")).toDateTime();
    QByteArray mem = readWhole(f.memoryFile);
    if (mem.size() != 2 * kImageSize) {
        mem = memory(now);
    } else if (until.isValid() && until < now) {
        // Limits the catch-up after a long pause to the same period a new memory would cover. Only
        // the ring half is rebuilt; the configuration half keeps its stored bytes.
        const QDateTime earliest(now.date().addDays(-kHistoryDays), QTime(0, 0));
        QByteArray ring = mem.mid(kImageSize);
        appendToRing(ring, events(std::max(until, earliest), now));
        mem = mem.left(kImageSize) + ring;
    }
    if (!writeWhole(f.memoryFile, mem)) return fail(QStringLiteral("cannot write ") + f.memoryFile);
    // Saved after the memory has been written: if that fails, the old time remains and the next
    // run generates the same events again.
    state.setValue(QStringLiteral("events/until"), now);
    state.sync();

    // Written only when absent, so changes made to the data file survive later runs.
    if (!QFileInfo::exists(f.dataFile)) {
        DataFileContext ctx;
        if (!writeDataFile(f.dataFile, dataRecord(), key, ctx))
            return fail(QStringLiteral("cannot write ") + f.dataFile);
    }
    return f;
}

// Redirects DataPath only if it is empty or lies in the program's own folder; a path chosen
// elsewhere is kept. Both sides of the comparison end in a slash, so "/opt/app2" does not count as
// inside "/opt/app". The f1 entry is set only when there is none.
void adoptFolder(QSettings& settings, const Folder& folder, const QString& programDir) {
    const QString dataPath = settings.value(QStringLiteral("DataPath")).toString();
    const QString program = QDir(programDir).absolutePath() + QLatin1Char('/');
    if (dataPath.isEmpty() || (QDir(dataPath).absolutePath() + QLatin1Char('/')).startsWith(program))
        settings.setValue(QStringLiteral("DataPath"), folder.dataFolder);
    if (!settings.contains(QStringLiteral("f1"))) settings.setValue(QStringLiteral("f1"), folder.dataFile);
}

}  // namespace varnika::sim::demo
