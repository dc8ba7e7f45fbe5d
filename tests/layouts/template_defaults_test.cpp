/*
 * Checks how defaults sources become template bytes. Cases write small sources into a temporary
 * folder, readTemplateDefaults parses them together with their includes, and applyTemplateDefaults
 * asks a lookup for field offsets and fills the image and the extension. Syntax and include errors
 * must come from the first call, unknown fields and ranges past a buffer from the second.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "paneldata/template_defaults.h"
#include "base/codepage.h"

namespace varnika {
namespace {

class TemplateDefaultsTest : public ::testing::Test {
protected:
    // Creates or overwrites a source in the test's folder and returns its path. The local QFile
    // closes on return, so the text is flushed before a reader opens it.
    QString write(const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(TemplateDefaultsTest, AppliesBytesAndNamesThroughTheLookup) {
    // A # outside quotes starts a comment; the one inside the quoted pattern stays text, as
    // "Strefa A #1" below shows.
    write("common.defaults", "set b = 01 02*3   # comment\npage-names 1 100 2 \"Strefa {A} #{n}\"\n"
                             "page-names 2 0 1 \"Wyjście {n}\"\n");
    const QString path = write("t.defaults",
                               "version 1.08\ninclude common.defaults\nnames n 2 \"Wejście {n}\"\nset b = FF\n");
    QString error;
    const auto defaults = readTemplateDefaults(path, &error);
    ASSERT_TRUE(defaults) << error.toStdString();
    EXPECT_EQ(defaults->zp5Version, QStringLiteral("1.08"));

    TemplateContent content;
    const auto lookup = [](const QString& field) -> std::optional<int> {
        if (field == QLatin1String("b")) return 10;
        if (field == QLatin1String("n")) return 300;
        return std::nullopt;
    };
    ASSERT_TRUE(applyTemplateDefaults(*defaults, lookup, content, &error)) << error.toStdString();
    // Later settings win: the included 01 02 02 02, then FF over the first byte.
    EXPECT_EQ((std::array<int, 5>{content.image[10], content.image[11], content.image[12], content.image[13], content.image[14]}),
              (std::array<int, 5>{0xFF, 2, 2, 2, 0}));
    // Each name takes 16 bytes padded with spaces, so the second one starts at 300 + 16 = 316.
    const auto image = QByteArray(reinterpret_cast<const char*>(content.image.data()), 1024);
    EXPECT_EQ(image.mid(300, 16), toPanelText(QStringLiteral("Wejście 1       ")));
    EXPECT_EQ(image.mid(316, 16), toPanelText(QStringLiteral("Wejście 2       ")));
    const auto ext = QByteArray(reinterpret_cast<const char*>(content.extension.data()), 8192);
    // Extension pages are 2048 bytes: page 1 offset 100 is byte 2148, page 2 offset 0 is byte
    // 4096.
    EXPECT_EQ(ext.mid(2048 + 100, 32), QByteArray("Strefa A #1     Strefa B #2     "));
    // The literal is split because c is a hex digit and would be read as part of the 9E escape.
    EXPECT_EQ(ext.mid(4096, 16), QByteArray("Wyj\x9E") + "cie 1       ");  // keypad names in Mazovia
}

TEST_F(TemplateDefaultsTest, ReportsBadSourcesWithFileAndLine) {
    write("loop.defaults", "include loop.defaults\n");
    // Each line including the file again once read 10^8 sources (depth 8).
    write("wide.defaults", QByteArray("include wide.defaults\n").repeated(10));
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"set a = 1\n", "t.defaults:1: bad byte list"},
        {"set a 01\n", "t.defaults:1: unknown or malformed line"},
        {"\nset a = 01*0\n", "t.defaults:2: bad byte list"},
        {"names a 0 \"x\"\n", "t.defaults:1: expected names"},
        {"names a 2 \"x\n", "t.defaults:1: unclosed quote"},
        {"page-names 0 x 1 \"x\"\n", "t.defaults:1: expected page-names"},
        {"frobnicate\n", "t.defaults:1: unknown or malformed line"},
        {"include missing.defaults\n", "missing.defaults:0: cannot open"},
        {"include loop.defaults\n", "loop.defaults:0: includes itself"},
        {"include wide.defaults\n", "wide.defaults:0: includes itself"},
        {"include ../t.defaults\n", "t.defaults:1: include names a source of the same folder"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(readTemplateDefaults(write("t.defaults", c.text), &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.text << " -> " << error.toStdString();
    }
}

TEST_F(TemplateDefaultsTest, RefusesFieldsTheKindLacksAndValuesPastTheirBuffer) {
    const auto lookup = [](const QString& field) -> std::optional<int> {
        if (field == QLatin1String("end")) return 1020;
        return std::nullopt;
    };
    // With end at 1020 in a 1024-byte image, five bytes reach 1025 and one 16-byte name reaches
    // 1036. On a keypad page 2040 + 16 = 2056 passes 2048, and page 4 would start at 8192, after
    // pages 0 to 3.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"set absent = 01\n", "t.defaults:1: field absent is not in the map"},
        {"set end = 00*5\n", "end reaches past the image"},
        {"names end 1 \"x\"\n", "end reaches past the image"},
        {"page-names 0 2040 1 \"x\"\n", "names reach past keypad page 0"},
        {"page-names 4 0 1 \"x\"\n", "names reach past keypad page 4"},
        // Counts far past the buffer are refused before any name is made.
        {"names end 2000000000 \"x\"\n", "end reaches past the image"},
        {"page-names 0 0 2000000000 \"x\"\n", "names reach past keypad page 0"},
    };
    for (const auto& c : cases) {
        QString error;
        const auto defaults = readTemplateDefaults(write("t.defaults", c.text), &error);
        // The source itself must parse; only the apply step knows the offsets and can refuse it.
        ASSERT_TRUE(defaults) << error.toStdString();
        TemplateContent content;
        EXPECT_FALSE(applyTemplateDefaults(*defaults, lookup, content, &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.text << " -> " << error.toStdString();
    }
}

}  // namespace
}  // namespace varnika
