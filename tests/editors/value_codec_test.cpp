/*
 * Checks the codecs that turn bytes of a panel image into the text or number an editor shows, and
 * back. Each codec works on a span of bytes and a Context that carries the panel kind and, for bit
 * sets, the bit number. load() and store() handle text, value() and setValue() handle numbers.
 * Values is a layer above them: it reads typed text, holds the number to a range, names it, and
 * leaves the storing to a number codec.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/pager_text.h"
#include "editors/value_codec.h"
#include "editors/vocabularies.h"

namespace varnika::codec {
namespace {

using B = std::vector<std::uint8_t>;

// Takes the bytes by value and fills them up to the size of the field; a list longer than `size`
// would be cut.
B padded(B bytes, std::size_t size, std::uint8_t fill) {
    bytes.resize(size, fill);
    return bytes;
}

// Each codec both ways: the bytes show as the text, and the text stores as
// the bytes (into a place holding `before`, so codecs that keep other bits or
// bytes show it).
TEST(ValueCodecTest, EachCodecShowsAndStoresItsEncoding) {
    struct Case {
        const char* what;
        Codec codec;
        int kind;
        B bytes;
        QString text;
        QString typed = {};  // when the typed text differs from the shown one
    };
    // Always gives the same display, so the event code row does not need a data set, which is null
    // in this test.
    auto contactId = [](const Context&) { return enc::CodeDisplay::ContactId; };
    // Digit order differs between codecs. Swapped digits put the low half first: 0x21 0x43 is
    // "1234". In a phone with escapes, A starts a pair: 0x0A is A then 0, shown as "*", 0x1A is A
    // then 1, shown as "#", and AA fills the rest. The plain phone reads the high half first, so
    // 0x12 0xA0 is "12*". Pager digits use A for "#", B for "*" and F as filler. Sensitivity
    // counts steps of 16 ms: 7 * 16 = 112.
    const Case cases[] = {
        {"bcd", bcd(), 6, {0x45}, QStringLiteral("45")},
        {"small count", smallCount(), 6, {0x03}, QStringLiteral("3")},
        {"decimal", decimal(), 6, {200}, QStringLiteral("200")},
        {"time", timeOfDay(), 6, {0x07, 0x30}, QStringLiteral("07:30")},
        {"unset time", timeOfDay(), 6, {0x99, 0x99}, QStringLiteral(" ")},
        {"swapped", swapped(), 6, {0x21, 0x43}, QStringLiteral("1234")},
        {"password", commPassword(), 6, {0x21, 0x43, 0x65}, QStringLiteral("123456")},
        {"service password, kind 6", servicePassword(), 6, {0x12, 0x34, 0xFF}, QStringLiteral("1234")},
        {"service password, kind 2", servicePassword(), 2, {1, 2, 3, 4, 0x0F, 0x0F}, QStringLiteral("1234")},
        {"phone with escapes", phone(), 6, padded({0x0A, 0x21, 0x1A}, 8, 0xAA), QStringLiteral("*12#")},
        {"phone without escapes", phone(), 4, padded({0x21}, 8, 0xAA), QStringLiteral("12")},
        {"plain phone", phone(PhoneForm::Plain, [](const Context&) { return true; }), 80,
         padded({0x12, 0xA0}, 8, 0xAA), QStringLiteral("12*")},
        {"Polish name", name(), 6, padded({0x9C, 0xA2, 0x64, 0xA6}, 16, ' '),
         QStringLiteral("Łódź").leftJustified(16, QLatin1Char(' ')), QStringLiteral("Łódź")},
        {"plain name", plainName(), 6, padded({0x9C, 0xA2, 0x64, 0x9F}, 16, ' '),
         QStringLiteral("ś˘dź").leftJustified(16, QLatin1Char(' ')), QStringLiteral("ś˘dź")},
        {"event code", eventCode(true, contactId), 6, {0x01}, QStringLiteral("1-0")},
        {"pager digits", pagerDigits(8), 6, {0x21, 0xBA, 0xFF, 0xFF}, QStringLiteral("12#*")},
        {"sensitivity", sensitivity(), 6, {7}, QStringLiteral("112 ms")},
        {"period", period(), 6, {0x01, 0x12, 0x30}, QStringLiteral("011230"),
         QStringLiteral("01 dni 12 godz. 30 min.")},
        {"clock correction", clockCorrection(), 6, {0x85}, QStringLiteral("-5")},
        {"bits 4..7", bits(4, 4), 6, {0x9F}, QStringLiteral("9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Context ctx{nullptr, c.kind, 0, 0};
        EXPECT_EQ(c.codec.load(c.bytes, ctx), c.text);
        B stored = c.bytes;
        // Most codecs must overwrite this filler completely. The "bits 4..7" row relies on it: 9
        // goes into the high half, the low F stays, and the result is 0x9F.
        std::fill(stored.begin(), stored.end(), std::uint8_t{0x0F});  // bits the codec keeps
        // An unset `typed` is a null string, so the shown text is stored instead.
        c.codec.store(c.typed.isNull() ? c.text : c.typed, stored, ctx);
        EXPECT_EQ(stored, c.bytes);
    }
}

TEST(ValueCodecTest, NumberSidesAndEmptyPlaces) {
    const Context ctx{nullptr, 6, 0, 0};
    B b{0x45};
    EXPECT_EQ(bcd().value(b, ctx), 45);
    bcd().setValue(7, b, ctx);
    EXPECT_EQ(b[0], 0x07);
    B rings{0xF3};
    // The high bits of 0xF3 do not count when reading, but setValue() below replaces them too.
    EXPECT_EQ(smallCount().value(rings, ctx), 3);
    smallCount().setValue(9, rings, ctx);  // the whole byte, capped at 7
    EXPECT_EQ(rings[0], 7);
    B correction{0x60};
    // Bit 7 is the sign and the low five bits hold the amount in BCD: 0x80 for minus, 0x60 kept
    // and 0x12 for 12 give 0xF2.
    clockCorrection().setValue(-12, correction, ctx);  // bits 6..5 kept
    EXPECT_EQ(correction[0], 0xF2);
    B flags{0x81};
    // Two bits hold at most 3, which lands in bits 2..1 as 0x06; with the old 0x81 that makes
    // 0x87.
    bits(1, 2).setValue(7, flags, ctx);  // only bits 2..1 written
    EXPECT_EQ(flags[0], 0x87);

    // Pager digits typed as text go through the key sequences.
    bool asText = true;
    // The lambda reads the flag at each call, so the same codec can show the same bytes as text or
    // as keys.
    const Codec pager = pagerDigits(80, [&asText] { return asText; });
    // Two key digits fit in a byte, so 80 digits take 40 bytes.
    B message(40, 0);
    pager.store(QStringLiteral("ab"), message, ctx);
    EXPECT_EQ(pager.load(message, ctx), QStringLiteral("AB"));
    asText = false;
    EXPECT_EQ(pager.load(message, ctx), pager::textToKeys(QStringLiteral("AB")));

    // A place the kind lacks gives no bytes: nothing is shown or written.
    const std::span<std::uint8_t> none;
    EXPECT_EQ(phone().load(none, ctx), QString());
    EXPECT_EQ(bcd().value(none, ctx), 0);
    // There is no value to check after these two calls; they only have to cope with an empty span.
    phone().store(QStringLiteral("123"), none, ctx);
    bcd().setValue(5, none, ctx);
}

TEST(ValueCodecTest, BitSetTakesTheContextBitInEitherOrder) {
    struct Case {
        BitOrder order;
        int bit;
        B set;  // the two bytes with only that bit set
    };
    // Bit 9 is in byte 9 / 8 = 1 at position 9 % 8 = 1. Counted from bit 0 that is 0x02, counted
    // from bit 7 it is 0x80 >> 1 = 0x40.
    const Case cases[] = {
        {BitOrder::Bit0First, 0, {0x01, 0x00}},
        {BitOrder::Bit0First, 9, {0x00, 0x02}},
        {BitOrder::Bit7First, 0, {0x80, 0x00}},
        {BitOrder::Bit7First, 9, {0x00, 0x40}},
        {BitOrder::Bit0First, 16, {0x00, 0x00}},  // past the place: no bit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        const Codec codec = bitSet(c.order);
        EXPECT_TRUE(codec.isBit());
        const Context ctx{nullptr, 6, 0, c.bit};
        B bytes{0x00, 0x00};
        codec.store(QStringLiteral(" X"), bytes, ctx);
        EXPECT_EQ(bytes, c.set);
        const bool inside = c.set != B{0x00, 0x00};
        EXPECT_EQ(codec.load(bytes, ctx), inside ? QStringLiteral(" X") : QString());
        B full{0xFF, 0xFF};
        codec.store(QString(), full, ctx);  // anything but " X" clears only that bit
        // OR-ing the bit back must give 0xFF, so no other bit was lost, and the AND below must
        // give 0, so the bit itself is clear. For bit 9 from bit 0, the second byte becomes 0xFD:
        // 0xFD | 0x02 = 0xFF and 0xFD & 0x02 = 0.
        EXPECT_EQ(full[0] | c.set[0], 0xFF);
        EXPECT_EQ(full[1] | c.set[1], 0xFF);
        EXPECT_EQ((full[0] & c.set[0]) | (full[1] & c.set[1]), 0);
    }
}

TEST(ValueCodecTest, ValuesHoldTypedNumbersToTheirRangeAndNameThem) {
    // By default a number outside the range moves to the nearest limit: 9 becomes 5 and -2 becomes
    // 0.
    const Values lineTypes{.high = vocab::kInputLineTypeMax,
                           .names = [](int v, const Context&) { return vocab::inputLineType(v, true); }};
    // Here a number above the range becomes 0 instead of the limit, so 45 gives 0 and not 41.
    const Values functions{.high = 41, .outside = Values::Outside::Zero};
    // Only the leading hex digit counts: "A: Dozór" is 10, "F" is 15 and is held to 11, and "x" is
    // no digit and gives 0.
    const Values hexDigit{.high = 11, .typed = Values::Typed::HexDigit};
    struct Case {
        const Values* values;
        const char* typed;
        int value;
    } cases[] = {
        {&lineTypes, "3", 3},      {&lineTypes, "9", 5},     {&lineTypes, "-2", 0},  {&lineTypes, "abc", 0},
        {&functions, "38", 38},    {&functions, "45", 0},    {&functions, "-3", 0},
        {&hexDigit, "A: Dozór", 10}, {&hexDigit, "F", 11},    {&hexDigit, "x", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.values->read(QString::fromUtf8(c.typed)), c.value) << c.typed;

    // Shown through the names; stored through the number codec, which keeps the other bits.
    const Codec shown = lineTypes.over(bits(4, 4));
    const Context ctx{nullptr, 6, 0, 0};
    B b{0x2A};
    EXPECT_EQ(shown.load(b, ctx), QStringLiteral("2: NO"));
    shown.store(QStringLiteral("7"), b, ctx);
    EXPECT_EQ(b[0], 0x5A);
    EXPECT_EQ(shown.value(b, ctx), 5);
}

}  // namespace
}  // namespace varnika::codec
