/*
 * Checks how named panel fields are tied to byte offsets, from the built-in lists through
 * definition files to bounded reads and writes of an image. The entries in `fields` are shared by
 * all FieldMap objects, so a build() or a load changes offsets that other maps and later tests see
 * too. Tests that rely on built-in offsets therefore call build() first, which sets them again.
 * The file tests write scrambled definition text into a temporary folder, load it through a built
 * map and then look at the shared entries.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>

#include "base/developer_log.h"
#include "qt_print.h"
#include "paneldata/definition_file.h"
#include "paneldata/field_access.h"
#include "paneldata/field_map.h"

namespace varnika {
namespace {

TEST(FieldMapTest, BuiltInMapsShareEntriesBetweenFamilies) {
    FieldMap map;
    map.build(PanelFamily::Zp10);
    ASSERT_EQ(map.entries().size(), 171u);
    EXPECT_EQ(map.entries().front(), &fields::wersja_ROM);
    EXPECT_EQ(map.entries().back(), &fields::_rev_date);
    EXPECT_EQ(fields::has_cent.a, 216);
    EXPECT_EQ(fields::has_komp.a, 219);
    EXPECT_EQ(fields::_rev_date.a, 766);
    EXPECT_EQ(fields::kor_RTC.name, "kor_RTC");

    map.build(PanelFamily::Zp5);
    ASSERT_EQ(map.entries().size(), 79u);
    EXPECT_TRUE(map.contains(fields::kor_RTC));
    // Two C++ names for one object, so an offset or a name set through either shows in both.
    EXPECT_EQ(&fields::Kor_RTC, &fields::kor_RTC);
    EXPECT_EQ(fields::kor_RTC.name, "Kor_RTC");  // the map built last names it
    EXPECT_FALSE(map.contains(fields::has_cent));

    map.build(PanelFamily::Zp6);
    ASSERT_EQ(map.entries().size(), 150u);
    EXPECT_TRUE(map.contains(fields::has_cent));
    EXPECT_TRUE(map.contains(fields::typ_wy5));
    EXPECT_FALSE(map.contains(fields::typ_wy6));
    EXPECT_TRUE(map.contains(fields::TrTestPoArmed_));

    // This family has no entries of its own, and build() must drop the 150 left from the previous
    // family instead of keeping them.
    map.build(PanelFamily::Tlm);
    EXPECT_TRUE(map.entries().empty());
}

TEST(FieldMapTest, LookupByNameIgnoresLetterCase) {
    EXPECT_EQ(field("KOR_rtc"), &fields::kor_RTC);
    // Lookup goes by the text name, where the underscore leads, while the C++ identifier carries
    // it at the end.
    EXPECT_EQ(field("_TrTestPoArmed"), &fields::TrTestPoArmed_);
    EXPECT_EQ(field("no_such_field"), nullptr);

    FieldMap map;
    map.build(PanelFamily::Zp10);
    EXPECT_EQ(map.find("HAS_CENT"), &fields::has_cent);
    EXPECT_EQ(map.find("OkresTMO1"), nullptr);  // exists, but not in this map
}

TEST(FieldMapTest, ListingMarksUndefinedOffsets) {
    FieldMap map;
    map.build(PanelFamily::Zp10);
    // Set after build(), which would put the built-in offset back. The listing below prints
    // offsets under 256 with two hex digits and 1023 as $03FF with the mark.
    fields::wiek.a = kUndefinedOffset;
    const QStringList lines = map.listing();
    EXPECT_EQ(lines[0], "wersja_ROM   : $00");
    EXPECT_EQ(lines[1], "wiek         : $03FF  ******");
    EXPECT_EQ(lines[74], "has_cent     : $D8");
}

TEST(FieldAccessTest, UndefinedFieldIsNeverTouched) {
    std::array<std::uint8_t, 1024> image{};
    // The undefined offset is 1023, which lies inside a 1024-byte image. A bounds check alone
    // would let it through, so this byte shows whether the accessors test for it separately.
    image[1023] = 0x5A;
    Dl_Dt missing{"missing", kUndefinedOffset};
    EXPECT_EQ(fieldByte(image, missing), 0);
    EXPECT_FALSE(setFieldByte(image, missing, 0, 1));
    EXPECT_FALSE(setFieldBytes(image, missing, QByteArray("\x01", 1)));
    EXPECT_TRUE(fieldBytes(image, missing, 1).isEmpty());
    EXPECT_EQ(image[1023], 0x5A);

    Dl_Dt nearEnd{"end", 1022};
    EXPECT_FALSE(setFieldWord(image, nearEnd, 1, 0xFFFF));  // would reach past the image
    EXPECT_TRUE(setFieldWord(image, nearEnd, 0, 0x1234));
    // Words are stored low byte first: 0x1234 puts 0x34 at 1022 and 0x12 at 1023.
    EXPECT_EQ(image[1022], 0x34);
    EXPECT_EQ(fieldWord(image, nearEnd), 0x1234);
    // Three bytes from 1022 would need index 1024. The result is empty, not cut to the two bytes
    // that exist.
    EXPECT_TRUE(fieldBytes(image, nearEnd, 3).isEmpty());
}

TEST(DefinitionLineTest, ParsesAsAListingLineIsRead) {
    struct Case {
        const char* line;
        bool declares;
        std::uint32_t address;
        const char* name;
    };
    // The address is hexadecimal after "R" or "=", and the name is what precedes the colon. A "ds"
    // line without a colon still declares its address, with an empty name, whereas a "db" line
    // declares nothing.
    const Case cases[] = {
        {"  0012 R0F0    has_cent:   ds 3", true, 0xF0, "has_cent"},
        {"12 =2A\tTypOut2:\tds 1", true, 0x2A, "TypOut2"},
        // One blank only: the address takes in the blank and the name's first character.
        {"12 R10 ab: ds 1", true, 0x10A, "ab"},
        {"12 R10   no_colon ds 1", true, 0x10, ""},
        {"12 R10   name: db 1", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto d = parseDefinitionLine(QString::fromLatin1(c.line));
        ASSERT_EQ(d.has_value(), c.declares);
        if (!d) continue;
        EXPECT_EQ(d->address, c.address);
        EXPECT_EQ(d->name, QString::fromLatin1(c.name));
    }
}

class DefinitionFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // An ASSERT in here returns from this helper only, so after a failed open the test itself goes
    // on and fails at the load.
    void writeLines(const char* name, const QByteArray& plain) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(scrambleDefinitionText(plain));
    }
    QTemporaryDir dir;
};

// The listing prints only the low byte of an address, so a value lower than the one before means
// another 256 was passed: 0xF0 is 240, then 0x10 follows and becomes 256 + 16 = 272. A name that
// no field has does not make the load fail.
TEST_F(DefinitionFileTest, ListingAddressesAreRestoredPast256) {
    writeLines("zp2.dfc",
               "00001 RF0    has_cent:   ds 3\r\n"
               "00002 R10    HAS_KOMP:   ds 3\r\n"
               "00003 R08    unknown_name: ds 1\r\n");
    FieldMap map;
    map.build(PanelFamily::Zp10);
    DeveloperLog log;
    ASSERT_TRUE(map.loadDefinitionFile(path("zp2.dfc"), &log));
    EXPECT_EQ(fields::has_cent.a, 240);
    EXPECT_EQ(fields::has_komp.a, 272);  // upper-case name in the file
    EXPECT_EQ(fields::wersja_ROM.a, kUndefinedOffset);  // not declared
    // One line is logged per map entry, not per line of the file, so undeclared fields are listed
    // too and has_cent keeps index 74.
    EXPECT_EQ(log.lines().size(), 171);
    EXPECT_EQ(log.lines()[74], "has_cent     : $F0");
}

TEST_F(DefinitionFileTest, WrittenFileLoadsBackEveryOffset) {
    FieldMap map;
    map.build(PanelFamily::Zp10);
    std::vector<DefinitionRow> rows;
    for (const Dl_Dt* e : map.entries())
        if (e != &fields::wiek) rows.push_back({e->name.toUpper(), e->a + 1u, 1});
    rows.push_back({"far_away", 1000, 1});  // past a gap of more than 256
    ASSERT_TRUE(writeDefinitionFile(path("zp3.dfc"), rows));

    // Collected before the load, because loading overwrites the very offsets these values are
    // computed from. Every field should come back one higher than built in, except wiek, which the
    // file leaves out.
    std::vector<std::uint16_t> expected;
    for (const Dl_Dt* e : map.entries()) expected.push_back(e == &fields::wiek ? kUndefinedOffset : e->a + 1);
    ASSERT_TRUE(map.loadDefinitionFile(path("zp3.dfc")));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(map.entries()[i]->a, expected[i]) << map.entries()[i]->name.toStdString();

    // A first declaration above 255 and a wide gap are bridged by unnamed fillers.
    ASSERT_TRUE(writeDefinitionFile(path("gap.dfc"), {{"has_cent", 700, 3}, {"has_komp", 100, 3}}));
    // The rows were given with the higher address first, and each name must still get its own
    // offset back.
    ASSERT_TRUE(map.loadDefinitionFile(path("gap.dfc")));
    EXPECT_EQ(fields::has_komp.a, 100);
    EXPECT_EQ(fields::has_cent.a, 700);
}

// A failed load does not fall back to the offsets from build(). The map must be built or loaded
// again before its fields can be used.
TEST_F(DefinitionFileTest, MissingFileFailsWithEveryOffsetUndefined) {
    FieldMap map;
    map.build(PanelFamily::Zp10);
    EXPECT_FALSE(map.loadDefinitionFile(path("zp1.dfc")));
    for (const Dl_Dt* e : map.entries()) EXPECT_FALSE(e->defined());
}

TEST_F(DefinitionFileTest, EntriesOutsideTheMapKeepTheirOffsets) {
    FieldMap map;
    map.build(PanelFamily::Zp10);
    ASSERT_EQ(fields::_ovl_out7.a, 764);
    ASSERT_TRUE(writeDefinitionFile(path("zp62.dfc"), {{"has_cent", 120, 3}, {"_TrTestPoArmed", 300, 1}}));
    map.build(PanelFamily::Zp6);
    ASSERT_TRUE(map.loadDefinitionFile(path("zp62.dfc")));
    EXPECT_EQ(fields::has_cent.a, 120);
    // usable() asks for two things: the entry is in the list built last, and it has an offset. The
    // two false cases below each lack one of them.
    EXPECT_TRUE(map.usable(fields::TrTestPoArmed_));
    EXPECT_EQ(fields::_ovl_out7.a, 764);  // ZP10 only: old offset kept ...
    EXPECT_FALSE(map.usable(fields::_ovl_out7));  // ... but not part of the list
    EXPECT_FALSE(map.usable(fields::opc_man));  // in the list, not declared
}

}  // namespace
}  // namespace varnika
