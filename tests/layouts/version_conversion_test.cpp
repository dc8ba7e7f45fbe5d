/*
 * Runs the image conversions between neighbouring versions 3 to 6 on bare 1024-byte arrays,
 * without a data set. Patterned fields are followed from V3 to V4 and back using the shipped
 * layouts, then the two parts that change form or place, the service password and the zone option
 * bytes, are checked with fixed values. The last test covers which conversions are offered at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "layout_files.h"
#include "paneldata/version_conversion.h"

namespace varnika {
namespace {

using Image = std::array<std::uint8_t, 1024>;

// Every byte of every V3 field gets a value of its own (never 0), so a byte
// that lands in the wrong place or is lost shows.
Image patternedV3Image(const LayoutSource& v3) {
    Image image{};
    std::uint8_t next = 1;
    for (const LayoutField& f : v3.fields) {
        for (int i = 0; i < f.size; ++i) {
            image[f.address + i] = next;
            // Runs from 1 to 250 and starts over, since 250 % 250 + 1 is 1, so a zero in the
            // converted image cannot come from the pattern.
            next = static_cast<std::uint8_t>(next % 250 + 1);
        }
    }
    const char marker[] = "VER.03";
    std::copy(marker, marker + 6, image.begin());
    // The password needs real digits, because the conversion drops other values and the round trip
    // would then not restore the original.
    for (int i = 0; i < 6; ++i) image[8 + i] = static_cast<std::uint8_t>(i + 3);  // password "345678"
    return image;
}

TEST(VersionConversion, V3FieldsLandOnTheBuiltInV4FieldsAndComeBack) {
    const LayoutSource v3 = test::shippedLayout(QStringLiteral("zp3"));
    const LayoutSource v4 = test::shippedLayout(QStringLiteral("zp10v4"));
    const Image original = patternedV3Image(v3);
    Image image = original;

    convertImage3To4(image);
    EXPECT_EQ(image[5], '4');
    EXPECT_EQ((std::array<int, 3>{image[8], image[9], image[10]}), (std::array<int, 3>{0x34, 0x56, 0x78}));
    for (const LayoutField& f : v3.fields) {
        // These two change by design: the marker's last digit becomes 4 and the six password bytes
        // shrink to three. Both are checked above.
        if (f.name == QLatin1String("wersja_ROM") || f.name == QLatin1String("haslo_serw")) continue;
        const LayoutField* g = v4.find(f.name);
        ASSERT_TRUE(g) << f.name.toStdString();
        ASSERT_EQ(g->size, f.size) << f.name.toStdString();
        for (int i = 0; i < f.size; ++i)
            EXPECT_EQ(image[g->address + i], original[f.address + i]) << f.name.toStdString() << "+" << i;
    }
    // Fields V3 lacks start out empty in V4.
    for (const LayoutField& g : v4.fields) {
        if (v3.find(g.name)) continue;
        for (int i = 0; i < g.size; ++i) EXPECT_EQ(image[g.address + i], 0) << g.name.toStdString();
    }

    convertImage4To3(image);
    // Compares the whole image, so bytes outside the known fields must come back as zero too.
    EXPECT_EQ(image, original);
}

TEST(VersionConversion, ServicePasswordDigits) {
    // V3 keeps one digit per byte and V4 packs two, high half first, with A filling unused places.
    // From 10, 9, 255, 8, 7, 12 only 9, 8, 7 remain, giving 98 7A AA, and each A unpacks to 10.
    const struct {
        std::array<std::uint8_t, 6> v3;
        std::array<std::uint8_t, 3> v4;
        std::array<std::uint8_t, 6> back;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6}, {0x12, 0x34, 0x56}, {1, 2, 3, 4, 5, 6}},
        {{1, 2, 3, 4, 10, 10}, {0x12, 0x34, 0xAA}, {1, 2, 3, 4, 10, 10}},
        // Bytes that are not digits are skipped and the rest close up.
        {{10, 9, 255, 8, 7, 12}, {0x98, 0x7A, 0xAA}, {9, 8, 7, 10, 10, 10}},
        {{0, 0, 0, 0, 0, 0}, {0x00, 0x00, 0x00}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Image image{};
        std::copy(c.v3.begin(), c.v3.end(), image.begin() + 8);
        convertImage3To4(image);
        EXPECT_EQ((std::array<std::uint8_t, 3>{image[8], image[9], image[10]}), c.v4);
        convertImage4To3(image);
        EXPECT_EQ((std::array<std::uint8_t, 6>{image[8], image[9], image[10], image[11], image[12], image[13]}), c.back);
    }
    // Hexadecimal letters of a V4 password do not survive the step down.
    Image image{};
    // The halves read 1, A, 2, B, 3, C. Only 1, 2 and 3 are digits, so they move together and
    // three tens follow.
    image[8] = 0x1A;
    image[9] = 0x2B;
    image[10] = 0x3C;
    convertImage4To3(image);
    EXPECT_EQ((std::array<std::uint8_t, 6>{image[8], image[9], image[10], image[11], image[12], image[13]}),
              (std::array<std::uint8_t, 6>{1, 2, 3, 10, 10, 10}));
}

TEST(VersionConversion, ZoneOptionBytesMoveBetweenV5AndV6) {
    const ZoneCodeOffsets zones{432, 448, 464, 480};
    Image image{};
    // Each zone's option byte is at offset 5 of its field, here 437, 453, 469 and 485. V6 gathers
    // the four at 816 to 819 in zone order.
    for (int z = 0; z < 4; ++z) image[zones[z] + 5] = static_cast<std::uint8_t>(0x50 + z);

    Image v6 = image;
    convertImage5To6(v6, zones);
    EXPECT_EQ(v6[5], '6');
    EXPECT_EQ((std::array<int, 4>{v6[816], v6[817], v6[818], v6[819]}), (std::array<int, 4>{0x50, 0x51, 0x52, 0x53}));

    // Wiped so that the step down can only restore the values from 816 to 819.
    for (int z = 0; z < 4; ++z) v6[zones[z] + 5] = 0;
    convertImage6To5(v6, zones);
    EXPECT_EQ(v6[5], '5');
    for (int z = 0; z < 4; ++z) EXPECT_EQ(v6[zones[z] + 5], 0x50 + z);

    Image v4 = image;
    convertImage4And5(v4, zones, 4);
    EXPECT_EQ(v4[5], '4');
    for (int z = 0; z < 4; ++z) EXPECT_EQ(v4[zones[z] + 5], 0);
}

TEST(VersionConversion, OffersNeighbouringVersionsOnly) {
    // A target of 0 means that no conversion is offered in that direction.
    const struct {
        int kind, up, down;
    } cases[] = {{2, 0, 0}, {3, 4, 0}, {4, 5, 3}, {5, 6, 4}, {6, 0, 5}, {7, 0, 0}, {98, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(conversionTargetUp(c.kind), c.up) << c.kind;
        EXPECT_EQ(conversionTargetDown(c.kind), c.down) << c.kind;
    }
    EXPECT_TRUE(isConversion(4, 3));
    EXPECT_FALSE(isConversion(3, 5));
    // The 0 returned for "no target" must not itself pass as a valid target.
    EXPECT_FALSE(isConversion(6, 0));
}

}  // namespace
}  // namespace varnika
