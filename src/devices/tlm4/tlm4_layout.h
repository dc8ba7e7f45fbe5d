#pragma once
// The Layout table: the offset of every module setting in the Module image.
// The built-in values are the TLM-4 layout; Set up for a version loads the
// LT-1, LT-2 or TLM-4 set. A field repeated per phone, input or row has a
// base offset and a stride; -1 marks a field the family lacks.

#include <QtGlobal>

#include <array>

#include "devices/tlm4/tlm4_version.h"

namespace varnika::tlm4 {

enum class Field {
    SmsInputViolation,  // k = 1..4, text 32
    SmsInputEnd,
    SmsLineTrouble,
    SmsLineTroubleEnd,
    AllowedNumbers,     // 1..32, digits 8
    SmsCentre,
    NotifyPhones,       // Tel.1..4, digits 8
    SmsConfirmNumber,
    CommandTexts11,     // rows 11..18, text 6
    CommandTexts1,      // rows 1..10
    CommandTexts21,     // rows 21..24
    LtCommands,         // LT control commands 1..3
    LoginPassword,
    ServicePassword,
    OutgoingNumbers,    // 1..4, digits 4
    FixedPrefixes,      // 1..4, digits 4
    PrefixRemoved,
    PrefixAdded,
    SmsPrefix,
    PagerStation,
    De64Station,
    Dtmf1,              // rows 1..10, digits 2
    Dtmf19,
    Dtmf20,
    Dtmf11,             // rows 11..18
    PinCode,
    NoPhoneTime,
    NoGsmTime,
    RingTime,
    MonostableTimes,    // outputs 1..3
    InputSensitivity,   // inputs 1-2, 3-4
    NotifyInputViolation,
    NotifyLineTrouble,
    OutputSources,      // outputs 1..3
    NotifyInputEnd,
    NotifyLineTroubleEnd,
    OptionC1,
    OptionA,
    BlockingMarks,      // below minor 10; the extra options from "4.11"
    ExtraOptions,
    InputTypes,
    OptionB,
    ModemFormat,
    OptionC,
    SmsTestTransmission,
    TestPeriod,
    NotifyTestTransmission,  // 918 below "4.09", 955 from "4.09"
    ClipNumbers,        // 1..4, digits 8
    OutputByClip,       // outputs 1..3
    NotifyLineOk,
    SmsControlTexts,    // 1..5, text 6
    RepeatCounts,       // Tel.1-2, Tel.3-4
    ConfirmFlags,
    InputsBlocked,
    AutoBlockCounts,    // inputs 1-2, 3-4
    AutoresetTimes,     // inputs 1..4
    BlockingTimes,      // inputs 1..4
    ClipPlus,
    LocalControlNumber,
    LocalControlAllowed,
    GprsOptions,
    MonitorInputViolation,  // k = 1..4, 10 bytes
    MonitorInputEnd,
    MonitorLineTrouble,
    MonitorLineTroubleEnd,
    MonitorTestTransmission,
    CommandTexts25,     // rows 25..27
    Dtmf25,
    DnsServer,
    StationPorts,       // station 1..2, 16-bit
    AckLength,
    AlternativeAttempts,
    GsmBands,
    StationKeys,        // station 1..2, text 12
    StationIds,         // station 1..2, 8 bytes
    GprsApn,
    GprsUser,
    GprsPassword,
    StationAddresses,   // station 1..2, text 24
    MonitorPhones,      // station 1..2, digits 8
    SmsMonitorNumbers,
    SmsFormats,         // station 1..2, 16 bytes
    GprsProblemText,
    GprsProblemNumber,
    CommandText28,
    AutoresetPeriod,
    FlashPrefix,
    LtProgrammingCode,
    LtOptions,
    LtProblemText,
    Count
};

struct FieldPlace {
    int tlm4 = -1;
    int lt2 = -1;
    int lt1 = -1;
    int size = 1;    // bytes of one item
    int stride = 0;  // bytes between items (0: one item)
};

class Layout {
public:
    Layout();  // the TLM-4 set
    // Loads the set of `family` (Unknown: the TLM-4 set); `dataVersion` picks
    // the offsets that move with the version.
    void load(Family family, const QByteArray& dataVersion = "4.09");
    Family family() const { return family_; }
    // The offset of item `index` (0-based) of the field, or -1.
    int offset(Field f, int index = 0) const;
    int size(Field f) const;
    static const FieldPlace& place(Field f);

private:
    Family family_ = Family::Tlm4;
    std::array<int, static_cast<int>(Field::Count)> base_{};
};

// The captions of the extra option bits 2..7 ("GPRS/Monitorowanie"), in the
// window's translation context: the window and the write preview show them.
inline constexpr const char* kExtraOptionCaptions[6] = {
    QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Monit. zdarzen z linii tel. tylko jako SMS"),
    QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Priorytet monitorowania z lacza RS-232"),
    QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Przekaz polaczenie audio przy probl. z GPRS"),
    QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Wyslij jako SMS przy probl. z GPRS"),
    QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Sygn. dźwiękiem SMS ze KOMS-1/2"),
    QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "pierwszy okres trans. test. losowy")};

}  // namespace varnika::tlm4
