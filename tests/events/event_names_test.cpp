/*
 * Checks that event names are read from the panel data set, at the place and in the character
 * coding that belong to the panel kind. Each test writes raw name bytes into a buffer, takes the
 * names from the context provider and compares the decoded text. ZP10 names come from the
 * extension buffer, ZP5 names from the image at offsets held in global fields.
 */
#include <gtest/gtest.h>

#include "qstring_print.h"

#include <cstring>

#include "events/event_decoder.h"
#include "events/event_log.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"

using namespace varnika;

namespace {

// Writes one 16-byte name field at offset at: longer text is cut, shorter text is filled with
// blanks. The offset is not checked, so at + 16 must stay within N.
template <std::size_t N>
void putName(std::array<std::uint8_t, N>& buffer, int at, const char* bytes) {
    std::uint8_t name[16];
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, bytes, std::min<std::size_t>(std::strlen(bytes), 16));
    std::copy(std::begin(name), std::end(name), buffer.begin() + at);
}

EventRecord rec(int b2, int b3) { return EventRecord{{0x30, 0, std::uint8_t(b2), std::uint8_t(b3)}}; }

}  // namespace

TEST(PanelEventNames, Zp10AndZp6NamesFromExtensionPageZero) {
    PanelDataSet data;
    ASSERT_TRUE(data.selectPanelKind(5));
    // The c is written as \x63 because a plain c is a hex digit and would be taken into the escape
    // before it.
    putName(data.extension, 1174 + 2 * 16, "Drzwi \x92\x86\x63zka\x01");  // input 3, Mazovia, a control byte
    putName(data.extension, 1094 + 1 * 16, "\x9c\xa2\x64\xa6");          // zone 2, Mazovia
    putName(data.extension, 262 + 13 * 16, "Kierownik");                // user entry 14: zone 2, user 0
    const auto context = panelEventContextProvider(data)();
    EXPECT_EQ(context.kind, 5);
    EXPECT_EQ(decodeEvent(5, rec(0x05, 0x02), *context.names).mid(44), "- W3: Drzwi łączka   ");
    EXPECT_EQ(decodeEvent(5, rec(0x45, 0x40), *context.names).mid(44), "- S2: Łódź            - U0: Kierownik       ");
    EXPECT_EQ(context.names->zoneName(17), "");
    EXPECT_EQ(context.names->partitionName(5), "");
    EXPECT_EQ(context.names->userName(53), "");
}

TEST(PanelEventNames, Zp5NamesFromImageFields) {
    PanelDataSet data;  // starts as ZP5 with its map
    ASSERT_EQ(data.kind(), 80);
    // The offsets are globals, so they are put back at the end for other tests. An ASSERT in
    // between would return early and skip that.
    const auto saved = std::make_tuple(fields::OpisWe0.a, fields::OpisUz1.a, fields::OpisUzM.a);
    fields::OpisWe0.a = 600;
    fields::OpisUz1.a = 700;
    fields::OpisUzM.a = 800;
    putName(data.image, 600 + 4 * 16, "Gara\xbf");  // input 5, plain name in code page 1250
    putName(data.image, 700 + 1 * 16, "Anna");    // user 2
    putName(data.image, 800, "Szef");             // user 6 (master)
    const auto names = panelEventContextProvider(data)().names;
    EXPECT_EQ(names->zoneName(5).trimmed(), "Garaż");
    EXPECT_EQ(names->zoneName(6), "");
    EXPECT_EQ(names->userName(2).trimmed(), "Anna");
    EXPECT_EQ(names->userName(6).trimmed(), "Szef");
    EXPECT_EQ(names->userName(7), "");
    EXPECT_EQ(names->partitionName(1), "");
    // The same names object now gives an empty name, so the offset is read at each look-up.
    fields::OpisUzM.a = kUndefinedOffset;  // a field the kind lacks gives no name
    EXPECT_EQ(names->userName(6), "");
    std::tie(fields::OpisWe0.a, fields::OpisUz1.a, fields::OpisUzM.a) = saved;
}
