/*
 * Maps each module field to its byte offset in the image for the TLM-4, LT-2 and LT-1 families.
 * One static table holds the three offsets with a common size and stride, and load copies the
 * column of the chosen family into base_, adjusted for the version. offset then works from base_
 * alone, so load must run again when the family or version changes. An offset of -1 means that the
 * family does not have the field.
 */
#include "devices/tlm4/tlm4_layout.h"

namespace varnika::tlm4 {

namespace {

using F = Field;
// Sizes the table and bounds the loop in load, so Count has to stay the last enumerator of Field.
constexpr int kCount = static_cast<int>(Field::Count);

// {TLM-4, LT-2, LT-1, size, stride}
const std::array<FieldPlace, kCount>& places() {
    // Built once, on the first call, and kept until the program ends, so references handed out by
    // place stay valid.
    static const std::array<FieldPlace, kCount> table = [] {
        std::array<FieldPlace, kCount> t{};
        // Entries are placed by enumerator, so their order below is free, but a new Field needs
        // its own line here. Some fields share a byte: BlockingMarks and ExtraOptions are both at
        // 879 on the TLM-4, and BlockingMarks and NotifyLineOk both at 145 on the LT-2. Storing a
        // whole byte through one therefore changes the other.
        auto set = [&t](F f, FieldPlace s) { t[static_cast<int>(f)] = s; };
        set(F::SmsInputViolation, {0, 160, -1, 32, 32});
        set(F::SmsInputEnd, {128, 288, -1, 32, 32});
        set(F::SmsLineTrouble, {256, -1, -1, 32});
        set(F::SmsLineTroubleEnd, {288, -1, -1, 32});
        set(F::AllowedNumbers, {320, -1, -1, 8, 8});
        set(F::SmsCentre, {576, 0, 0, 8});
        set(F::NotifyPhones, {584, 40, 40, 8, 8});
        set(F::SmsConfirmNumber, {616, 72, 72, 8});
        set(F::CommandTexts11, {624, -1, -1, 6, 6});
        set(F::CommandTexts1, {672, 416, -1, 6, 6});
        set(F::CommandTexts21, {732, -1, -1, 6, 6});
        set(F::LtCommands, {-1, 8, 8, 6, 6});
        set(F::LoginPassword, {756, -1, -1, 6});
        set(F::ServicePassword, {762, -1, -1, 4});
        set(F::OutgoingNumbers, {766, -1, -1, 4, 4});
        set(F::FixedPrefixes, {782, -1, -1, 4, 4});
        set(F::PrefixRemoved, {798, -1, -1, 4});
        set(F::PrefixAdded, {802, -1, -1, 4});
        set(F::SmsPrefix, {806, 776, 156, 4});
        set(F::PagerStation, {810, 26, 26, 2});
        set(F::De64Station, {812, 28, 28, 2});
        set(F::Dtmf1, {814, 482, -1, 2, 2});
        set(F::Dtmf19, {834, -1, -1, 2});
        set(F::Dtmf20, {852, -1, -1, 2});
        set(F::Dtmf11, {836, -1, -1, 2, 2});
        set(F::PinCode, {854, 30, 30, 2});
        set(F::NoPhoneTime, {856, -1, -1, 1});
        set(F::NoGsmTime, {857, -1, -1, 1});
        set(F::RingTime, {858, 504, -1, 1});
        set(F::MonostableTimes, {859, -1, -1, 1, 1});
        set(F::InputSensitivity, {862, 147, -1, 1, 1});
        set(F::NotifyInputViolation, {864, 149, -1, 1, 1});
        set(F::NotifyLineTrouble, {868, -1, -1, 1});
        set(F::OutputSources, {869, -1, -1, 1, 1});
        set(F::NotifyInputEnd, {872, 153, -1, 1, 1});
        set(F::NotifyLineTroubleEnd, {876, -1, -1, 1});
        set(F::OptionC1, {877, 158, -1, 1});
        set(F::OptionA, {878, -1, -1, 1});
        set(F::BlockingMarks, {879, 145, -1, 1});
        set(F::ExtraOptions, {879, 602, 147, 1});
        set(F::InputTypes, {880, 146, -1, 1});
        set(F::OptionB, {881, -1, -1, 1});
        set(F::ModemFormat, {882, 36, 36, 1});
        set(F::OptionC, {883, 505, -1, 1});
        set(F::SmsTestTransmission, {884, 112, -1, 32});
        set(F::TestPeriod, {916, 37, 37, 3});
        set(F::NotifyTestTransmission, {955, 157, -1, 1});
        set(F::ClipNumbers, {919, -1, -1, 8, 8});
        set(F::OutputByClip, {951, -1, -1, 1, 1});
        set(F::NotifyLineOk, {954, 145, -1, 1});
        set(F::SmsControlTexts, {956, 80, 80, 6, 6});
        set(F::RepeatCounts, {986, 110, 110, 1, 1});
        set(F::ConfirmFlags, {988, 144, 144, 1});
        set(F::InputsBlocked, {989, 159, -1, 1});
        set(F::AutoBlockCounts, {990, 508, -1, 1, 1});
        set(F::AutoresetTimes, {992, 510, -1, 1, 1});
        set(F::BlockingTimes, {996, 514, -1, 1, 1});
        set(F::ClipPlus, {1000, 506, 145, 2});
        set(F::LocalControlNumber, {1002, 518, -1, 3});
        set(F::LocalControlAllowed, {1005, -1, -1, 1});
        set(F::GprsOptions, {1006, 521, -1, 1});
        set(F::MonitorInputViolation, {1007, 522, -1, 10, 10});
        set(F::MonitorInputEnd, {1047, 562, -1, 10, 10});
        set(F::MonitorLineTrouble, {1087, -1, -1, 10});
        set(F::MonitorLineTroubleEnd, {1097, -1, -1, 10});
        set(F::MonitorTestTransmission, {1107, 800, -1, 10});
        set(F::CommandTexts25, {1117, -1, -1, 6, 6});
        set(F::Dtmf25, {1135, -1, -1, 2, 2});
        set(F::DnsServer, {1141, 620, -1, 4});
        set(F::StationPorts, {1145, 636, -1, 2, 2});
        set(F::AckLength, {1149, 603, -1, 1});
        set(F::AlternativeAttempts, {1150, 604, -1, 1});
        set(F::GsmBands, {1151, 605, 148, 1});
        set(F::StationKeys, {1152, 608, -1, 12, 12});
        set(F::StationIds, {1176, 640, -1, 8, 8});
        set(F::GprsApn, {1192, 656, -1, 24});
        set(F::GprsUser, {1216, 680, -1, 24});
        set(F::GprsPassword, {1240, 704, -1, 24});
        set(F::StationAddresses, {1264, 728, -1, 24, 24});
        set(F::MonitorPhones, {1312, 784, -1, 8, 8});
        set(F::SmsMonitorNumbers, {1328, 816, -1, 8, 8});
        set(F::SmsFormats, {1344, 832, -1, 16, 16});
        set(F::GprsProblemText, {1376, 864, -1, 32});
        set(F::GprsProblemNumber, {1408, 896, -1, 8});
        set(F::CommandText28, {1416, 904, 149, 6});
        set(F::AutoresetPeriod, {1422, 910, 155, 1});
        set(F::FlashPrefix, {1440, -1, -1, 4});
        set(F::LtProgrammingCode, {-1, 32, 32, 3});
        set(F::LtOptions, {-1, 35, 35, 1});
        set(F::LtProblemText, {-1, -1, 112, 32});
        return t;
    }();
    return table;
}

}  // namespace

// Gives the raw table entry, the same for every Layout and without the version adjustment of load.
// Use offset for an address and this for size or stride. The index is not checked, so Field::Count
// must not be passed.
const FieldPlace& Layout::place(Field f) { return places()[static_cast<int>(f)]; }

// Loads the TLM-4 column at once, so offset gives usable values even before the caller loads a
// family.
Layout::Layout() { load(Family::Tlm4); }

void Layout::load(Family family, const QByteArray& v) {
    // An unknown family is treated as TLM-4 throughout, including the version test below.
    family_ = family == Family::Unknown ? Family::Tlm4 : family;
    // Every entry is overwritten, so nothing of a previously loaded family or version remains.
    for (int i = 0; i < kCount; ++i) {
        const FieldPlace& s = places()[i];
        base_[i] = family_ == Family::Lt1 ? s.lt1 : family_ == Family::Lt2 ? s.lt2 : s.tlm4;
    }
    // Versions before "4.09" keep this field at 918 instead of 955, which is the last of the three
    // bytes the table gives TestPeriod from 916. An empty version also compares lower and gets
    // 918. This must follow the loop, which would put 955 back.
    if (family_ == Family::Tlm4 && v < "4.09") base_[static_cast<int>(F::NotifyTestTransmission)] = 918;
}

int Layout::offset(Field f, int index) const {
    const int b = base_[static_cast<int>(f)];
    // Tested before the index is added: LtCommands element 1 on a TLM-4 would otherwise give -1 +
    // 6 = 5, which looks like a real offset. Callers have to check for -1 before using the result.
    if (b < 0) return -1;
    // SmsInputEnd element 2 is at 128 + 2 * 32 = 192 on the TLM-4 and at 288 + 64 = 352 on the
    // LT-2. The index is not limited: element 4 of SmsInputViolation on the TLM-4 gives 128, the
    // start of SmsInputEnd.
    return b + index * place(f).stride;
}

// The size of one element, not of the whole array: 8 for NotifyPhones. It does not depend on the
// family, so it is no sign that the field exists there.
int Layout::size(Field f) const { return place(f).size; }

}  // namespace varnika::tlm4
