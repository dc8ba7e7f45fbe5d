// The definition files and templates the build lays into the program folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "layout_files.h"
#include "paneldata/crc_pack.h"
#include "paneldata/data_record.h"
#include "paneldata/field_map.h"
#include "paneldata/field_map_tables.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/template_catalogue.h"
#include "base/codepage.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "support/test_env.h"

namespace varnika {
namespace {

// Fields a kind truly lacks (docs/MEMORY_LAYOUTS.md); every other map entry
// must have an offset after the definition file is loaded.
QSet<QString> absentFields(const QString& definition) {
    const QSet<QString> v3 = {"ee_swtch4", "kor_RTC", "_ovl_out4", "_ovl_o4res", "_rev_date"};
    const QSet<QString> v2 = v3 + QSet<QString>{"ee_swtch3", "_ovl_out7", "_ovl_o7res"};
    const QSet<QString> v1 = v2 + QSet<QString>{"tawl_min", "twd_lc1", "twd_lc2", "twd_lc3", "_wewy_us", "_tm_kktr"};
    if (definition == QLatin1String("zp1.dfc")) return v1;
    if (definition == QLatin1String("zp2.dfc")) return v2;
    if (definition == QLatin1String("zp3.dfc")) return v3;
    return {};
}

struct MapCase {
    const char* layout;
    PanelFamily family;
    int builtInCount;
};
const MapCase kMapCases[] = {
    {"zp1", PanelFamily::Zp10, 171}, {"zp2", PanelFamily::Zp10, 171}, {"zp3", PanelFamily::Zp10, 171},
    {"zp50", PanelFamily::Zp5, 79},  {"zp62", PanelFamily::Zp6, 150},
};

// Loading each definition file over its family's map gives every entry the
// layout's offset (listing addresses wrap at 256 and are restored), leaves
// only the listed absent fields undefined, and sets the check fields.
TEST(ShippedDefinitionFiles, GiveEveryMapEntryItsLayoutOffset) {
    for (const MapCase& c : kMapCases) {
        const LayoutSource layout = test::shippedLayout(QString::fromUtf8(c.layout));
        FieldMap map;
        map.build(c.family);
        ASSERT_EQ(static_cast<int>(map.entries().size()), c.builtInCount) << c.layout;
        ASSERT_TRUE(map.loadDefinitionFile(QDir(test::programDir()).filePath(layout.definitionFile))) << c.layout;
        const QSet<QString> absent = absentFields(layout.definitionFile);
        for (const Dl_Dt* e : map.entries()) {
            const LayoutField* f = layout.find(e->name);
            if (absent.contains(e->name)) {
                EXPECT_FALSE(f) << c.layout << " " << e->name.toStdString();
                EXPECT_FALSE(e->defined()) << c.layout << " " << e->name.toStdString();
                continue;
            }
            ASSERT_TRUE(f) << c.layout << ": no address for " << e->name.toStdString();
            EXPECT_EQ(e->a, f->address) << c.layout << " " << e->name.toStdString();
        }
        // No stray names: every layout field is an entry of the map.
        for (const LayoutField& f : layout.fields) EXPECT_TRUE(map.find(f.name)) << c.layout << " " << f.name.toStdString();
    }
    FieldMap map;
    map.build(PanelFamily::Zp5);
    ASSERT_TRUE(map.loadDefinitionFile(QDir(test::programDir()).filePath(QStringLiteral("zp50.dfc"))));
    EXPECT_TRUE(map.usable(fields::OkresTMO1));
    map.build(PanelFamily::Zp6);
    ASSERT_TRUE(map.loadDefinitionFile(QDir(test::programDir()).filePath(QStringLiteral("zp62.dfc"))));
    EXPECT_TRUE(map.usable(*field(QStringLiteral("_TrTestPoArmed"))));
}

// Every kind of the catalogue selects with the shipped files, without a warning.
TEST(ShippedDefinitionFiles, EveryCatalogueKindSelectsWithoutWarnings) {
    for (const PanelKindInfo& info : panelCatalogue()) {
        ScriptedPrompts prompts;
        PendingMessages pending;
        PanelDataSet data;
        data.setProgramFolder(test::programDir());
        data.setPrompts(&prompts);
        data.setPendingMessages(&pending);
        EXPECT_TRUE(data.selectPanelKind(info.kind)) << int(info.kind) << ": " << pending.error().toStdString();
        EXPECT_EQ(data.kind(), info.kind);
        EXPECT_TRUE(prompts.errors.isEmpty()) << int(info.kind) << ": " << prompts.errors.join("; ").toStdString();
    }
}

// The sized V4 layout is the built-in ZP10 map, entry for entry.
TEST(ShippedDefinitionFiles, BuiltInZp10MapMatchesTheV4Layout) {
    const LayoutSource v4 = test::shippedLayout(QStringLiteral("zp10v4"));
    const auto rows = builtInMapRows(PanelFamily::Zp10);
    ASSERT_EQ(rows.size(), v4.fields.size());
    for (const MapRow& row : rows) {
        const LayoutField* f = v4.find(QString::fromLatin1(row.name));
        ASSERT_TRUE(f) << row.name;
        EXPECT_EQ(f->address, row.offset) << row.name;
    }
}

QByteArray readTemplate(const QString& name) {
    QFile file(QDir(test::programDir()).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray rec = file.readAll();
    if (rec.size() != record::kSize || !crcUnpack(mutableBytes(rec), RecordKeys{}.initial)) return {};
    return rec;
}

QByteArray imageOf(const QByteArray& rec) { return rec.mid(record::kImage, record::kImageSize); }

QString nameAt(const QByteArray& bytes, int offset) { return fromPanelText(bytes.mid(offset, 16)).trimmed(); }
// Keypad-page names are Mazovia.
QString pageNameAt(const QByteArray& bytes, int offset) { return nameAt(MazoviaToWin(bytes), offset); }

// Each template is a Data record under the default Record key, its marker
// the catalogue's, its reference copy equal to its image.
TEST(ShippedTemplates, AreRecordsWithTheCatalogueMarker) {
    for (const QString& name : panelTemplateFiles()) {
        const QByteArray rec = readTemplate(name);
        ASSERT_FALSE(rec.isEmpty()) << name.toStdString();
        const int kind = *kindOfTemplateFile(name);
        EXPECT_EQ(imageOf(rec).left(6), markerForKind(kind)) << name.toStdString();
        EXPECT_EQ(imageOf(rec), rec.mid(record::kReference, record::kImageSize)) << name.toStdString();
        EXPECT_EQ(record::pstringAt(rec, record::kZp5Version, record::kZp5VersionMax),
                  isZp5(kind) ? QByteArray("1.01") : QByteArray())
            << name.toStdString();
        EXPECT_TRUE(record::pstringAt(rec, record::kDeviceMarker, record::kDeviceMarkerMax).isEmpty());
    }
}

// Values land where the kind's map puts them: passwords in their V2/V3 and
// V4+ forms, names on keypad page 0 or (ZP5) in the image.
TEST(ShippedTemplates, HoldTheFactoryConfigurationAtTheMapOffsets) {
    const QByteArray v3 = imageOf(readTemplate(QStringLiteral("zp10v3.wzr")));
    const QByteArray v4rec = readTemplate(QStringLiteral("zp10v4.wzr"));
    const QByteArray v4 = imageOf(v4rec);
    EXPECT_EQ(v3.mid(8, 6), QByteArray::fromHex("01020304 0A0A"));
    EXPECT_EQ(v4.mid(8, 3), QByteArray::fromHex("1234AA"));
    EXPECT_EQ(v4.mid(216, 6), QByteArray::fromHex("9E4B7C 8C3D1A"));
    EXPECT_EQ(v3.mid(216, 6), QByteArray::fromHex("9E4B7C 8C3D1A"));
    const QByteArray page0 = v4rec.mid(record::kExtension, record::kExtensionPageSize);
    EXPECT_EQ(pageNameAt(page0, 1174), QStringLiteral("Wejście 1"));
    EXPECT_EQ(pageNameAt(page0, 1174 + 15 * 16), QStringLiteral("Wejście 16"));
    EXPECT_EQ(pageNameAt(page0, 1094 + 16), QStringLiteral("Strefa B"));
    EXPECT_EQ(pageNameAt(page0, 1430 + 5 * 16), QStringLiteral("Wyjście 6"));
    EXPECT_EQ(pageNameAt(page0, 262 + 13 * 16), QStringLiteral("Master B"));
    EXPECT_EQ(pageNameAt(page0, 262 + 14 * 16), QStringLiteral("Użytkownik B1"));
    EXPECT_EQ(page0.mid(1174 + 8, 8), QByteArray("1       "));  // padded with blanks

    const QByteArray zp6 = imageOf(readTemplate(QStringLiteral("zp6v4.wzr")));
    EXPECT_EQ(zp6.mid(120, 6), QByteArray::fromHex("9E4B7C 8C3D1A"));

    const LayoutSource zp5layout = test::shippedLayout(QStringLiteral("zp50"));
    const QByteArray zp5 = imageOf(readTemplate(QStringLiteral("Zp5v1.wzr")));
    EXPECT_EQ(zp5.mid(152, 8), QByteArray::fromHex("9E4B7C0000000000"));
    EXPECT_EQ(zp5.mid(144, 8), QByteArray::fromHex("8C3D1A0000000000"));
    EXPECT_EQ(nameAt(zp5, zp5layout.find(QStringLiteral("OpisWe0"))->address + 4 * 16), QStringLiteral("Wejście 5"));
    EXPECT_EQ(nameAt(zp5, zp5layout.find(QStringLiteral("OpisUzM"))->address), QStringLiteral("Master"));
}

}  // namespace
}  // namespace varnika
