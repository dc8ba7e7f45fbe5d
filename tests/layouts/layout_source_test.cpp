/*
 * Tests the text format that maps panel fields to addresses, the rules a layout must obey, and the
 * layout files under data/layouts. The first tests feed short texts to the parser and hand-built
 * layouts to layoutProblems(). The later ones load the real files through shippedLayout() and pin
 * the offsets, name tables and version relations that must hold. shippedLayout() is defined here
 * and also called by the conversion test, so the two sources have to be linked together.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "layout_files.h"
#include "paneldata/layout_check.h"
#include "support/test_env.h"

namespace varnika {

namespace test {
// Reads and parses the file on each call. ADD_FAILURE is used because the ASSERT macros cannot
// return from a function with a result. The caller goes on with an empty layout, so its own checks
// should cope with missing fields.
LayoutSource shippedLayout(const QString& base) {
    QString error;
    auto layout = readLayoutSource(sourceDir() + QStringLiteral("/data/layouts/") + base + QStringLiteral(".layout"), &error);
    if (!layout) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    return *layout;
}
}  // namespace test

namespace {

TEST(LayoutSource, ParsesFieldsDirectivesAndComments) {
    const auto layout = parseLayoutSource(QStringLiteral(
        "# header\n"
        "definition zp9.dfc\n"
        "family ZP6\n"
        "\n"
        "wersja_ROM   0  6   # marker\n"
        "has_cent   120  3\n"));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->definitionFile, QStringLiteral("zp9.dfc"));
    EXPECT_EQ(layout->family, PanelFamily::Zp6);
    ASSERT_EQ(layout->fields.size(), 2u);
    EXPECT_EQ(layout->fields[0].comment, QStringLiteral("marker"));
    const LayoutField* cent = layout->find(QStringLiteral("HAS_CENT"));
    ASSERT_TRUE(cent);
    EXPECT_EQ(cent->address, 120);
    EXPECT_EQ(cent->size, 3);
    EXPECT_EQ(cent->line, 6);
}

// Each message is matched as a substring. Offsets must be decimal, a size of 0 is refused, and a
// field of 8 bytes at 1020 would end at 1027, past a 1024-byte image. Names that differ only in
// case count as duplicates, and the error names the second one's line.
TEST(LayoutSource, RejectsMalformedTextWithItsLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"family zp10\na 0 6\n", "no definition line"},
        {"definition x.dfc\na 0 6\n", "no family line"},
        {"definition x.dfc\nfamily zp7\n", "line 2: family must be"},
        {"definition x.dfc\nfamily zp10\na 0\n", "line 3: expected NAME OFFSET SIZE"},
        {"definition x.dfc\nfamily zp10\na 0x10 2\n", "line 3: expected NAME OFFSET SIZE"},
        {"definition x.dfc\nfamily zp10\na 1020 8\n", "line 3: field a lies outside the image"},
        {"definition x.dfc\nfamily zp10\na 10 0\n", "line 3: field a lies outside the image"},
        {"definition x.dfc\nfamily zp10\na 10 1\nA 20 1\n", "line 4: field A declared twice"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parseLayoutSource(QString::fromUtf8(c.text), &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
}

// Builds the layout without the parser, so a rule can be tested with just the fields it concerns.
LayoutSource layoutOf(PanelFamily family, std::vector<LayoutField> fields) {
    LayoutSource layout;
    layout.definitionFile = QStringLiteral("t.dfc");
    layout.family = family;
    layout.fields = std::move(fields);
    return layout;
}

// Ranges in the messages include both ends, so 4 bytes at 446 read as 446..449. For ZP5 the sound
// case ends one field at 447 and starts another at 480, with 446..449 and 470 refused between
// them. In the distant overlap, a covers 10 to 49 and c covers 30 to 31; comparing address
// neighbours alone would check b against c and miss it.
TEST(LayoutCheck, FindsOverlapsBlocksAndMarkerIntrusions) {
    const auto F = [](const char* name, int address, int size) {
        LayoutField f;
        f.name = QString::fromUtf8(name);
        f.address = address;
        f.size = size;
        return f;
    };
    const struct {
        const char* what;
        LayoutSource layout;
        const char* problem;  // nullptr: sound
    } cases[] = {
        {"sound", layoutOf(PanelFamily::Zp5, {F("WersjaROM", 0, 6), F("a", 6, 2), F("b", 447, 1), F("c", 480, 32)}), nullptr},
        {"neighbour overlap", layoutOf(PanelFamily::Zp10, {F("wersja_ROM", 0, 6), F("a", 10, 4), F("b", 13, 1)}), "a overlaps b"},
        // A long field overlapping a field that is not its neighbour in address order.
        {"distant overlap", layoutOf(PanelFamily::Zp10, {F("a", 10, 40), F("b", 20, 2), F("c", 30, 2)}), "a overlaps c"},
        {"ZP5 block NB 14", layoutOf(PanelFamily::Zp5, {F("a", 446, 4)}), "a (446..449) lies outside"},
        {"ZP5 NB 14 start", layoutOf(PanelFamily::Zp5, {F("a", 470, 1)}), "a (470..470) lies outside"},
        {"ZP6 past 511", layoutOf(PanelFamily::Zp6, {F("a", 510, 4)}), "a (510..513) lies outside"},
        {"ZP10 block 3", layoutOf(PanelFamily::Zp10, {F("a", 768, 1)}), "a (768..768) lies outside"},
        {"marker", layoutOf(PanelFamily::Zp6, {F("wersja_ROM", 0, 6), F("a", 4, 1)}), "a covers the Version marker"},
        {"short marker", layoutOf(PanelFamily::Zp6, {F("wersja_ROM", 0, 4)}), "wersja_ROM must cover"},
    };
    for (const auto& c : cases) {
        const QStringList problems = layoutProblems(c.layout);
        if (!c.problem) {
            EXPECT_TRUE(problems.isEmpty()) << c.what << ": " << problems.join("; ").toStdString();
            continue;
        }
        // The problems are joined and searched, so a case may raise further messages, such as one
        // about an absent marker field, and still pass.
        EXPECT_TRUE(problems.join(QStringLiteral("; ")).contains(QString::fromUtf8(c.problem)))
            << c.what << ": " << problems.join("; ").toStdString();
    }
}

// The shipped sources: every one parses, obeys the rules and names its file.
TEST(ShippedLayouts, AreSoundAndNameTheirDefinitionFiles) {
    const struct {
        const char* base;
        const char* definition;
        PanelFamily family;
    } cases[] = {
        {"zp1", "zp1.dfc", PanelFamily::Zp10},  {"zp2", "zp2.dfc", PanelFamily::Zp10},
        {"zp3", "zp3.dfc", PanelFamily::Zp10},  {"zp10v4", "builtin", PanelFamily::Zp10},
        {"zp50", "zp50.dfc", PanelFamily::Zp5}, {"zp62", "zp62.dfc", PanelFamily::Zp6},
    };
    const QStringList files = QDir(test::sourceDir() + QStringLiteral("/data/layouts"))
                                  .entryList({QStringLiteral("*.layout")}, QDir::Files);
    // A new layout file fails this count until it gets a row in the table above.
    EXPECT_EQ(files.size(), static_cast<int>(std::size(cases)));
    for (const auto& c : cases) {
        const LayoutSource layout = test::shippedLayout(QString::fromUtf8(c.base));
        EXPECT_EQ(layout.definitionFile, QString::fromUtf8(c.definition)) << c.base;
        EXPECT_EQ(layout.family, c.family) << c.base;
        const QStringList problems = layoutProblems(layout);
        EXPECT_TRUE(problems.isEmpty()) << c.base << ": " << problems.join("; ").toStdString();
    }
}

// Offsets that code reads without the map (data file index, passwords, pager)
// and the check fields of the definition files.
TEST(ShippedLayouts, KeepTheOffsetsOtherCodeRelies) {
    // A field that moves can still parse and break no layout rule, so the expected places are
    // written out here. The service password shows the version difference: six bytes at 8 in zp3,
    // three at the same address in zp10v4.
    const struct {
        const char* base;
        const char* field;
        int address;
        int size;
    } cases[] = {
        {"zp1", "has_cent", 216, 3},   {"zp1", "has_komp", 219, 3},   {"zp2", "has_cent", 216, 3},
        {"zp2", "has_komp", 219, 3},   {"zp3", "has_cent", 216, 3},   {"zp3", "has_komp", 219, 3},
        {"zp10v4", "has_cent", 216, 3}, {"zp10v4", "has_komp", 219, 3}, {"zp10v4", "ee_spgr", 244, 6},
        {"zp50", "HasCent", 152, 8},   {"zp50", "HasKomp", 144, 8},   {"zp62", "has_cent", 120, 3},
        {"zp62", "has_komp", 123, 3},  {"zp62", "ee_spgr", 40, 6},    {"zp3", "haslo_serw", 8, 6},
        {"zp10v4", "haslo_serw", 8, 3}, {"zp50", "OkresTMO1", 173, 3}, {"zp62", "_TrTestPoArmed", 144, 3},
    };
    for (const auto& c : cases) {
        const LayoutSource layout = test::shippedLayout(QString::fromUtf8(c.base));
        const LayoutField* f = layout.find(QString::fromUtf8(c.field));
        // The pointer is used right below, so a missing field has to end the test.
        ASSERT_TRUE(f) << c.base << " " << c.field;
        EXPECT_EQ(f->address, c.address) << c.base << " " << c.field;
        EXPECT_EQ(f->size, c.size) << c.base << " " << c.field;
    }
}

// Name tables are read as entry n at field + 16(n-1): the ZP5 input and user
// names must follow each other, the master right after user 5.
TEST(ShippedLayouts, Zp5NameTablesAreContiguous) {
    const LayoutSource zp5 = test::shippedLayout(QStringLiteral("zp50"));
    // A missing name gives -1. If the whole input table were gone, entry 0 would still compare
    // equal to itself, but entry 1 would be -1 against an expected 15 and fail.
    const auto at = [&](const QString& name) {
        const LayoutField* f = zp5.find(name);
        return f ? f->address : -1;
    };
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(at(QStringLiteral("OpisWe%1").arg(n)), at(QStringLiteral("OpisWe0")) + 16 * n) << n;
    // Inputs are numbered from 0 and users from 1, hence n - 1 here. User 5 sits 64 bytes after
    // user 1, and the master name 80 bytes after it.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(at(QStringLiteral("OpisUz%1").arg(n)), at(QStringLiteral("OpisUz1")) + 16 * (n - 1)) << n;
    EXPECT_EQ(at(QStringLiteral("OpisUzM")), at(QStringLiteral("OpisUz1")) + 16 * 5);
    // Option byte 8 is the byte before iOpcje4 and must belong to no field.
    const int option8 = at(QStringLiteral("iOpcje4")) - 1;
    // A field covers its address up to, but not including, address plus size, so one that ends
    // right before the option byte is allowed.
    for (const LayoutField& f : zp5.fields)
        EXPECT_FALSE(option8 >= f.address && option8 < f.address + f.size) << f.name.toStdString();
}

// V1 and V2 are smaller variants of V3: every field they have sits where V3 has it.
TEST(ShippedLayouts, EarlierZp10VersionsAreSubsetsOfV3) {
    const LayoutSource v3 = test::shippedLayout(QStringLiteral("zp3"));
    for (const char* base : {"zp1", "zp2"}) {
        const LayoutSource older = test::shippedLayout(QString::fromUtf8(base));
        // Strictly fewer fields: an older layout equal to V3 would fail here.
        EXPECT_LT(older.fields.size(), v3.fields.size()) << base;
        for (const LayoutField& f : older.fields) {
            // Looked up by name, then compared by address and size, so a field that was renamed,
            // moved or resized in only one of the versions is caught.
            const LayoutField* g = v3.find(f.name);
            ASSERT_TRUE(g) << base << " " << f.name.toStdString();
            EXPECT_EQ(f.address, g->address) << base << " " << f.name.toStdString();
            EXPECT_EQ(f.size, g->size) << base << " " << f.name.toStdString();
        }
    }
}

}  // namespace
}  // namespace varnika
