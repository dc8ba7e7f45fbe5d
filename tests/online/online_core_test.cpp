// The on-line core without a line: LED patterns of every keypad variant, the
// phase timer, key queues, the ZP5 key translation and status cycle, beeps,
// the clock bytes and the storing of status replies.

#include <gtest/gtest.h>

#include <vector>

#include "online/led_patterns.h"
#include "online/online_state.h"
#include "online/pollers.h"
#include "online/zp5_keys.h"

namespace varnika::test {
namespace {

using namespace leds;

TEST(OnlineLeds, Zp10ZoneLedFollowsBitPriority) {
    struct Case {
        std::uint8_t state;
        std::uint8_t led;
    };
    // States with two bits set fix the order of precedence: 0x88 shows bit 3 over bit 7, 0xC0 bit
    // 7 over bit 6, 0x50 bit 6 over bit 4, and 0x30 bit 4 over bit 5.
    const Case cases[] = {
        {0x00, Off},       {0x08, FirstHalf}, {0x88, FirstHalf}, {0x80, Steady}, {0xC0, Steady},
        {0x40, Blink63},   {0x50, Blink63},   {0x10, Blink48},   {0x30, Blink48}, {0x20, Blink51},
    };
    for (const Case& c : cases) EXPECT_EQ(zp10ZoneLed(c.state), c.led) << int(c.state);
}

TEST(OnlineLeds, Zp10PartitionLedsDifferBetweenCableAndService) {
    OnlineStatus s;
    s.partitions = {0x40, 0x80, 0x20, 0x00};  // armed, exit time, entry time, nothing
    const Zp10Leds cable = zp10CableLeds(s, 3);
    const Zp10Leds service = zp10ServiceLeds(s, 3);
    // Armed and idle look alike on both, but exit and entry time blink in the second half of the
    // cycle over the cable and with a different pattern in service mode.
    EXPECT_EQ(cable.partitions, (std::array<std::uint8_t, 4>{Steady, SecondHalf, SecondHalf, Off}));
    EXPECT_EQ(service.partitions, (std::array<std::uint8_t, 4>{Steady, Blink51, Blink51, Off}));
}

TEST(OnlineLeds, Zp10CableFlagsOfSelectedPartitionOverrideZonesAndLightKeys) {
    OnlineStatus s;
    s.zones.fill(0x80);         // every zone violated
    s.flags[4][1] = 0x75;       // flag 5 of B: zones 1 and 3, alarm, partition, trouble
    s.flags[5][1] = 0x81;       // flag 6 of B: zones 5 and 12
    s.flags[1][1] = 0x80;       // flag 2 of B: service
    s.flags[4][0] = 0xFF;       // partition A's flags do not count
    const Zp10Leds l = zp10CableLeds(s, 1);
    // Flag indexes count from zero, so `flags[4][1]` is flag 5 of partition B. Its 0x75 has bits 0
    // and 2 set for zones 1 and 3, with bits 4 to 6 for the three other LEDs; in 0x81, bit 0 is
    // zone 5 and bit 7 zone 12. Zone 2 is off although violated, because flags replace the states
    // of zones 1 to 12. Zones 13 to 16 have no flags here and stay steady from 0x80.
    const std::array<std::uint8_t, 16> zones{Steady, Off, Steady, Off, Steady, Off, Off, Off,
                                             Off,    Off, Off,    Steady, Steady, Steady, Steady, Steady};
    EXPECT_EQ(l.zones, zones);
    EXPECT_EQ(l.awaria, Steady);
    EXPECT_EQ(l.alarm, Steady);
    EXPECT_EQ(l.partitions[1], Steady);
    EXPECT_TRUE(l.service);
    // The service bit is taken from the selected partition, and A's flag 2 is zero.
    EXPECT_FALSE(zp10CableLeds(s, 0).service);
}

TEST(OnlineLeds, Zp10ServiceFlagsBlinkAndServiceMode) {
    OnlineStatus s;
    s.zones.fill(0x80);
    // Without bit 7 of flag 1 the zones keep their states.
    EXPECT_EQ(zp10ServiceLeds(s, 0).zones[0], Steady);
    s.flags[0][0] = 0x80 | 0x40 | 0x01;  // flag 1: zone LEDs from flags, trouble blinks, zone 1 blinks
    s.flags[1][0] = 0x02 | 0x10;         // flag 2: zone 2 steady, alarm
    s.flags[2][0] = 0x01;                // flag 3: zone 5 blinks
    s.flags[3][0] = 0x03;                // flag 4: zones 5 and 6 steady
    Zp10Leds l = zp10ServiceLeds(s, 0);
    // The blink flag gives zone 1 its pattern and the steady flag lights zone 2. Zone 3 is in
    // neither, so it goes dark despite its violated state.
    EXPECT_EQ(l.zones[0], SecondHalf);
    EXPECT_EQ(l.zones[1], Steady);
    EXPECT_EQ(l.zones[2], Off);
    EXPECT_EQ(l.zones[4], SecondHalf);
    EXPECT_EQ(l.zones[5], Steady);
    EXPECT_EQ(l.zones[12], Steady);  // zones 13..16 keep their states
    EXPECT_EQ(l.awaria, Blink51);
    EXPECT_EQ(l.alarm, Steady);
    EXPECT_FALSE(l.service);
    // Bit 7 of flag 2 means service. It changes the alarm LED from steady to blinking and makes
    // the selected partition's LED blink.
    s.flags[1][0] |= 0x80;
    l = zp10ServiceLeds(s, 0);
    EXPECT_TRUE(l.service);
    EXPECT_EQ(l.alarm, Blink51);
    EXPECT_EQ(l.partitions[0], Blink204);
}

TEST(OnlineLeds, Zp6LedsFromFlagsOfPartitionA) {
    OnlineStatus s;
    s.flags[0][0] = 0x01 | 0x20;  // F1: LED 1 blinks, TELEFON blinks
    s.flags[1][0] = 0x03 | 0x40;  // F2: LEDs 1, 2; AWARIA
    s.flags[2][0] = 0x10;         // F3: LED 9 blinks
    s.flags[3][0] = 0x21 | 0x80;  // F4: LED 5, LED 10, LED 12
    s.flags[3][1] = 0xFF;         // partition B's flags do not count
    Zp6Leds l = zp6Leds(s);
    // LED 1 is set both in the blinking flag F1 and in the steady flag F2, and blinking wins. LED
    // 2 is only in F2 and stays steady. Array indexes are one below the LED numbers.
    EXPECT_EQ(l.leds[0], SecondHalf);
    EXPECT_EQ(l.leds[1], Steady);
    EXPECT_EQ(l.leds[4], Steady);
    EXPECT_EQ(l.leds[8], SecondHalf);
    EXPECT_EQ(l.leds[9], Steady);
    EXPECT_EQ(l.leds[10], Off);
    EXPECT_EQ(l.leds[11], Steady);
    EXPECT_EQ(l.awaria, FirstHalf);
    EXPECT_EQ(l.telefon, Blink51);
    EXPECT_EQ(l.zasilanie, Off);
    s.flags[1][0] |= 0x80;  // service: armed and alarm LEDs swap, ZASILANIE and TELEFON blink
    l = zp6Leds(s);
    // LEDs 9 and 11 trade places, so the blinking moves from index 8 to index 10. LEDs 10 and 12
    // trade too, but both are steady and look unchanged.
    EXPECT_EQ(l.leds[8], Off);
    EXPECT_EQ(l.leds[10], SecondHalf);
    EXPECT_EQ(l.leds[9], Steady);
    EXPECT_EQ(l.leds[11], Steady);
    EXPECT_EQ(l.zasilanie, Blink51);
    EXPECT_EQ(l.telefon, Blink204);
}

TEST(OnlineLeds, Zp5Leds) {
    Zp5OnlineStatus s;
    s.zones = {0x80, 0x20, 0x40, 0x00, 0x00};
    s.tamperMemory = 0x08;  // zone 4
    s.alarmMemory = 0x18;   // zones 4 and 5: tamper memory wins for 4
    s.troubleMemory = 0x0001;
    s.troublesPresent = true;
    Zp5Leds l = zp5Leds(s, 7, Blink170);
    // Zones 1 to 3 follow their state bits 7, 5 and 6. Zones 4 and 5 have no state and fall back
    // to memory: tamper memory for 4, alarm memory for 5.
    EXPECT_EQ(l.zones, (std::array<std::uint8_t, 5>{FirstHalf, Steady, Blink63, Blink48, Blink51}));
    EXPECT_EQ(l.awaria, Off);  // memory ignored below sub-version 8
    // The PROGRAM pattern is passed through as given, until service mode forces it steady further
    // down.
    EXPECT_EQ(l.program, Blink170);
    EXPECT_EQ(zp5Leds(s, 8, 0).awaria, FirstHalf);
    s.systemFlags = 0x08 | 0x10 | 0x01;  // armed, alarm, service
    l = zp5Leds(s, 8, 0);
    EXPECT_EQ(l.dozor, Steady);
    EXPECT_EQ(l.zones[0], Off);  // bit 7 is not shown while armed
    EXPECT_EQ(l.alarm, Blink51);
    EXPECT_TRUE(l.service);
    EXPECT_EQ(l.program, Steady);
    s.blinkingArm = true;
    EXPECT_EQ(zp5Leds(s, 8, 0).dozor, FirstHalf);

    // Trouble bit 1 makes the supply LED blink, bit 0 puts it out, and no trouble leaves it
    // steady. With the second argument false it is dark even without trouble.
    s.troubles = 0x0002;
    EXPECT_EQ(zp5Zasilanie(s, true), Blink51);
    s.troubles = 0x0001;
    EXPECT_EQ(zp5Zasilanie(s, true), Off);
    s.troubles = 0;
    EXPECT_EQ(zp5Zasilanie(s, true), Steady);
    EXPECT_EQ(zp5Zasilanie(s, false), Off);
    // Bits 0 and 2 of the mask select the first and third LEDs.
    EXPECT_EQ(zp5SelectionLeds(0x05), (std::array<std::uint8_t, 5>{Steady, Off, Steady, Off, Off}));
}

TEST(OnlineLeds, PhaseCyclesOnceASecondAndOppositeHalvesNeverMeet) {
    LedPhase phase;
    std::vector<std::uint8_t> bits;
    for (int i = 0; i < 9; ++i) {
        bits.push_back(phase.bit());
        // Checked in each phase, so two LEDs given opposite halves alternate without a gap or an
        // overlap.
        EXPECT_NE(phase.lit(FirstHalf), phase.lit(SecondHalf));
        EXPECT_EQ(phase.lit(FirstHalf), i % 8 < 4);
        phase.tick();
    }
    // The phase is a single bit moving from 128 down to 1 and then back to 128. A pattern is lit
    // when it contains that bit, which is why Steady is lit in phase 1 and Off is dark in phase
    // 128.
    EXPECT_EQ(bits, (std::vector<std::uint8_t>{128, 64, 32, 16, 8, 4, 2, 1, 128}));
    EXPECT_TRUE(lit(Steady, 1));
    EXPECT_FALSE(lit(Off, 128));
}

TEST(OnlineBeep, PatternsPlayAsRunsFromTheTopBit) {
    const std::vector<beep::Step> click = beep::runs(beep::kKeyClick);
    // The single run shows that the silence after the last tone is not returned as a step.
    ASSERT_EQ(click.size(), 1u);
    EXPECT_TRUE(click[0].tone);
    EXPECT_EQ(click[0].steps, 2);
    const std::vector<beep::Step> error = beep::runs(beep::kError);
    ASSERT_EQ(error.size(), 3u);
    EXPECT_EQ(error[0].steps, 6);
    EXPECT_FALSE(error[1].tone);
    EXPECT_EQ(error[1].steps, 2);
    EXPECT_TRUE(beep::runs(0).empty());
    // The first byte is the highest. 0xCC 0xC0 reads 1100 1100 1100 from the top, giving three
    // tones of two steps with two silent steps between them.
    EXPECT_EQ(beep::fromBytes(0xCC, 0xC0, 0x00), beep::kThreeShort);
}

TEST(OnlineKeys, QueueHoldsTenAndLettersSelectPartitions) {
    OnlineState st;
    for (int i = 0; i < 11; ++i) st.pressKey(static_cast<std::uint8_t>(i));
    EXPECT_EQ(st.keys[0].size(), 10);  // the eleventh press is ignored
    EXPECT_FALSE(st.keys[0].push(online::KeyStar));
    // This queue has room, so the refusal is due to the code alone.
    EXPECT_FALSE(st.keys[1].push(12));  // not a key
    EXPECT_EQ(st.keys[0].masked(), QStringLiteral("**********"));

    // A letter in either case selects a partition and is not queued, as B's empty queue shows.
    // Letters past D are refused.
    EXPECT_TRUE(st.typeZp10(QChar('b')));
    EXPECT_EQ(st.selectedPartition, 1);
    EXPECT_TRUE(st.keys[1].empty());
    EXPECT_TRUE(st.typeZp10(QChar('D')));
    EXPECT_EQ(st.selectedPartition, 3);
    EXPECT_FALSE(st.typeZp10(QChar('E')));
    EXPECT_EQ(keyCodeOf(QChar('#')), std::optional<std::uint8_t>(online::KeyHash));
    // Partition letters are handled by `typeZp10` and have no key code of their own.
    EXPECT_FALSE(keyCodeOf(QChar('b')));
    st.typeZp10(QChar('7'));
    st.typeZp10(QChar('#'));
    st.typeZp10(QChar('*'));
    // Typed keys go to the selected partition's queue, here D's, and leave in the order they were
    // typed.
    EXPECT_EQ(st.keys[3].codes(), (std::vector<std::uint8_t>{7, online::KeyHash, online::KeyStar}));
    EXPECT_EQ(st.keys[3].takeFirst(), std::optional<std::uint8_t>(7));
    st.reset();
    EXPECT_TRUE(st.keys[0].empty());
    // An empty queue gives an empty optional rather than a key code.
    EXPECT_FALSE(st.keys[0].takeFirst());
}

TEST(OnlineKeys, TroublesRefreshCounterAsksAgainOnlyWhileTheWindowIsOpen) {
    OnlineState st;
    st.openTroubles();
    EXPECT_TRUE(st.troublesRequest.pending);
    // Clearing the flag stands for the request having been sent. With the counter at 2, the first
    // tick only counts down and the second asks again. The freshness of 1 runs out on the first
    // tick.
    st.troublesRequest.pending = false;
    st.troublesRequest.refreshCounter = 2;
    st.freshness = 1;
    st.tick500();
    EXPECT_FALSE(st.troublesRequest.pending);
    EXPECT_FALSE(st.fresh());
    st.tick500();
    EXPECT_TRUE(st.troublesRequest.pending);
    // The last tick set the flag, and closing must not leave that request waiting.
    st.closeTroubles();
    st.tick500();
    EXPECT_FALSE(st.troublesRequest.pending);
}

TEST(OnlineClock, SettingBytesAndZp5Command) {
    // Values are packed as decimal digits, so day 15 becomes 0x15 and 2006 becomes 0x20 0x06. The
    // six bytes are sent twice.
    EXPECT_EQ(clockBytes(2006, 3, 15, 9, 7),
              (std::array<std::uint8_t, 12>{0x09, 0x07, 0x15, 0x03, 0x20, 0x06, 0x09, 0x07, 0x15, 0x03, 0x20, 0x06}));
    // The order differs from the bytes above: 9 and 7 appear there as 0907 and here as 0709. The
    // year keeps only its last two digits, and the rest is filled with A.
    EXPECT_EQ(zp5ClockCommand(2006, 3, 15, 9, 7), QByteArray("FF0709150306AAAAAA"));
    Zp5OnlineStatus z;
    z.secondsOfDay = 86399;
    z.setAtPcSecond = 1000;
    // 86399 is the last second of the day; two seconds later the count wraps past 86400 to 1.
    EXPECT_EQ(z.secondsAt(1002), 1);
    z.day = 0x31;
    z.month = 0x12;
    EXPECT_TRUE(z.clockValid());
    // The date is held as decimal digits, so 0x32 is day 32 and invalid, while 0x31 passes.
    z.day = 0x32;
    EXPECT_FALSE(z.clockValid());
}

// One row of the key translation table: the keys pressed, then the command, beep and queue state
// expected after a single translation.
struct Zp5Case {
    std::vector<std::uint8_t> keys;
    QByteArray command;  // empty: none
    std::uint32_t beep;
    bool queueEmpty;
};

TEST(OnlineZp5Keys, SequencesBecomeCommands) {
    const std::uint8_t H = online::KeyHash, S = online::KeyStar;
    // The closing key and the digit count choose the command. Four digits with # give F7 and the
    // code; fewer go into FD as three two-digit numbers padded with zeros, so 1 2 becomes 000102,
    // and nine digits keep only the first three. Four digits with * give FB, two give an error.
    // Without a closing key, three digits wait in the queue, but nine are an error and are
    // discarded. Commands are filled with A to 18 characters.
    const Zp5Case cases[] = {
        {{1, 2, 3, 4, H}, "F71234AAAAAAAAAAAA", 0, true},
        {{5, H}, "FD000005AAAAAAAAAA", 0, true},
        {{1, 2, H}, "FD000102AAAAAAAAAA", 0, true},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, H}, "FD010203AAAAAAAAAA", 0, true},
        {{1, 2, 3, 4, S}, "FB1234AAAAAAAAAAAA", 0, true},
        {{1, 2, S}, "", beep::kError, true},
        {{H}, "EFAAAAAAAAAAAAAAAA", 0, true},
        {{S}, "EFAAAAAAAAAAAAAAAA", 0, true},
        {{1, 2, 3}, "", beep::kKeyClick, false},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, "", beep::kError, true},
    };
    for (const Zp5Case& c : cases) {
        KeyQueue q;
        for (std::uint8_t k : c.keys) q.push(k);
        // Made anew for each row, because a command still pending from the previous row would
        // block translation.
        Zp5KeyState st;
        st.program = 204;
        const Zp5Translation t = translateZp5Keys(q, st, true);
        EXPECT_EQ(t.command, c.command) << t.command.toStdString();
        EXPECT_EQ(st.pendingCommand, c.command);
        EXPECT_EQ(t.beep, c.beep) << c.command.toStdString();
        EXPECT_EQ(q.empty(), c.queueEmpty);
    }
}

TEST(OnlineZp5Keys, ModesAndPendingCommand) {
    KeyQueue q;
    Zp5KeyState st;
    st.keyMode = 1;
    q.push(online::KeyHash);
    q.push(3);
    // In this mode each key is sent on its own as its code in two hex digits; # is 11, hence 0B.
    // One call takes one key, so the 3 stays queued.
    EXPECT_EQ(translateZp5Keys(q, st, false).command, QByteArray("DF0BAAAAAAAAAAAAAA"));
    // Nothing while a command waits to be sent.
    EXPECT_TRUE(translateZp5Keys(q, st, true).command.isEmpty());
    EXPECT_EQ(q.size(), 1);
    // Stands for the command having been sent, which lets the waiting 3 through.
    st.pendingCommand.clear();
    EXPECT_EQ(translateZp5Keys(q, st, false).command, QByteArray("DF03AAAAAAAAAAAAAA"));

    st = {};
    st.keyMode = 2;
    st.selectionMask = 0x01;
    for (std::uint8_t k : {1, 3, 9}) {
        q.push(k);
        EXPECT_TRUE(translateZp5Keys(q, st, false).command.isEmpty());
    }
    // Keys toggle bits: 1 clears the bit 0 that was set at the start, 3 sets bit 2, and 9 is
    // outside the five zones and changes nothing. Then # sends the mask as BF04 and ends the mode.
    EXPECT_EQ(st.selectionMask, 0x04);
    q.push(online::KeyHash);
    EXPECT_EQ(translateZp5Keys(q, st, false).command, QByteArray("BF04AAAAAAAAAAAAAA"));
    EXPECT_EQ(st.keyMode, 0);

    // A lone "*" leaves any mode and switches PROGRAM off.
    st = {};
    st.program = 204;
    q.push(online::KeyStar);
    EXPECT_EQ(translateZp5Keys(q, st, false).command, QByteArray("EFAAAAAAAAAAAAAAAA"));
    EXPECT_EQ(st.program, 0);
    // Beeps only when allowed.
    st = {};
    q.push(1);
    EXPECT_EQ(translateZp5Keys(q, st, false).beep, 0u);
}

TEST(OnlineZp5Keys, StatusCycleAsksTheClockOnceEverySixteenPolls) {
    std::string letters;
    int t = 0;
    for (int i = 0; i < 18; ++i) {
        // The letter depends on the counter alone, which is advanced separately, so asking twice
        // for the same counter gives the same letter.
        letters += zp5QueryLetter(t, 8, true);
        t = zp5NextCounter(t);
    }
    // The clock query G comes at the first two polls and again at the eighteenth. The counter's
    // starting 0 is not revisited, so from the second poll on the cycle is sixteen long.
    EXPECT_EQ(letters, "GGACAECEACAECEACAG");
    // Starting at 2 skips the two clock queries, leaving the alternation of A and E.
    t = 2;
    std::string old;
    for (int i = 0; i < 4; ++i, t = zp5NextCounter(t)) old += zp5QueryLetter(t, 7, true);
    EXPECT_EQ(old, "AEAE");  // no "C" below sub-version 8
}

TEST(OnlineReplies, ServiceStatusOfZp6KeepsFlagsInPartitionA) {
    std::vector<std::uint8_t> r(44, 0);
    r[9] = 1;
    r[12] = 0x14;
    r[13] = 0x05;
    r[16] = 0x80;
    r[38] = 0x40;
    r[39] = 0x11;
    r[42] = 0x44;
    OnlineStatus s;
    onlinereply::storeServiceStatus(s, r, 1, true);
    // Byte 16 is the first zone, byte 38 the partition's state and bytes 39 to 42 its flags 1 to
    // 4. Partition B was asked for, so the state goes to B, yet the flags go to A because ZP6
    // keeps a single set there.
    EXPECT_EQ(s.zones[0], 0x80);
    EXPECT_EQ(s.partitions[1], 0x40);
    EXPECT_EQ(s.flag(1, 0), 0x11);
    EXPECT_EQ(s.flag(4, 0), 0x44);
    EXPECT_EQ(s.flag(1, 1), 0);
    EXPECT_EQ(s.clockHours, 0x14);
    r[9] = 2;
    OnlineStatus six;
    onlinereply::storeServiceStatus(six, r, 2, true);
    EXPECT_EQ(six.partitions[2], 0);  // ZP6 has partitions A and B only
    OnlineStatus ten;
    // The same reply stored without the ZP6 switch fills partition C with both its state and its
    // flags.
    onlinereply::storeServiceStatus(ten, r, 2, false);
    EXPECT_EQ(ten.partitions[2], 0x40);
    EXPECT_EQ(ten.flag(1, 2), 0x11);
}

TEST(OnlineReplies, Zp5StatusBytes) {
    Zp5OnlineStatus s;
    std::vector<std::uint8_t> r(38, 0);
    r[4] = 'A';
    r[7] = 0x08;
    r[13] = 0x20;   // adds trouble bit 8
    r[15] = 0x03;   // troubles present (bit 0 only)
    r[16] = 0xFF;   // output-1 mode (bit 6 only)
    r[18] = 0x02;
    r[19] = 0x1F;   // masked away by 0xE0FF
    r[24] = 0x04;
    r[27] = 1;
    onlinereply::storeZp5Status(s, r, 8, 0);
    EXPECT_EQ(s.systemFlags, 0x08);
    // Byte 18 gives 0x0002. Byte 19 as the high byte gives 0x1F00, which the mask 0xE0FF removes.
    // Bit 8 from byte 13 lies inside the removed range, so it has to be added after masking,
    // giving 0x0102.
    EXPECT_EQ(s.troubles, 0x0102);
    EXPECT_TRUE(s.troublesPresent);
    EXPECT_TRUE(s.output1Mode);
    EXPECT_EQ(s.alarmMemory, 0x04);
    EXPECT_TRUE(s.blinkingArm);
    // The same bytes under sub-version 7 clear both values instead of leaving those stored a
    // moment ago.
    onlinereply::storeZp5Status(s, r, 7, 0);
    EXPECT_FALSE(s.troublesPresent);
    EXPECT_FALSE(s.output1Mode);

    // Cleared before each new letter, because byte 4 decides how the rest is read: byte 16 is the
    // output mode in an A reply but the first zone in an E reply.
    r.assign(38, 0);
    r[4] = 'G';
    r[32] = 0x58;
    r[33] = 0x59;
    r[34] = 0x23;
    r[35] = 0x15;
    r[36] = 0x03;
    onlinereply::storeZp5Status(s, r, 8, 500);
    // The time bytes hold decimal digits, seconds first. Adding two seconds reaches 86400, which
    // wraps to 0, while the day stays as received.
    EXPECT_EQ(s.secondsOfDay, 0);  // 23:59:58 + 2 s
    EXPECT_EQ(s.setAtPcSecond, 500);
    EXPECT_EQ(s.day, 0x15);

    r.assign(38, 0);
    r[4] = 'E';
    r[16] = 0x20;
    r[25] = 7;
    onlinereply::storeZp5Status(s, r, 8, 0);
    EXPECT_EQ(s.zones[0], 0x20);
    // Byte 25 belongs to the fifth zone, the last one this panel has.
    EXPECT_EQ(s.zoneFlags[4], 7);
}

}  // namespace
}  // namespace varnika::test
