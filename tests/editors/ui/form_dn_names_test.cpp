/*
 * Follows names and list texts from stored bytes to the screen and back. One test builds a data
 * file with its label file, reads them into the editor, compares the names on three tabs and types
 * a new one to see which bytes it leaves. The other shows how a code without a list entry appears.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "dn_fixture.h"
#include "paneldata/data_record.h"

namespace varnika {
namespace {

using test::DnFixture;

// Takes int codes because values above 0x7F would be narrowing errors in a braced list of signed
// char.
QByteArray bytes(std::initializer_list<int> codes) {
    QByteArray b;
    for (int c : codes) b += static_cast<char>(c);
    return b;
}

// A fatal assertion needs a void function and leaves just this helper, so the calling test runs on
// after a failure.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Names typed on a DOS-era panel are Mazovia bytes: a 1,536-byte record with
// its Labels file, opened and shown in the ZP10 editor, and a name typed there.
TEST(FormDnNamesTest, MazoviaNamesShowAndTypedNamesStoreMazovia) {
    QTemporaryDir dir;
    QByteArray plain(record::plain1536::kSize, '\0');
    plain.replace(512, 6, "VER.06");
    writeFile(dir.filePath("DOM.C06"), plain);
    // There are 26 slots of 61 bytes, a length byte and up to 60 characters, and two bytes at the
    // end: 1588 in all.
    QByteArray labels(26 * 61 + 2, '\0');
    auto label = [&](int slot, const QByteArray& text) {
        labels[slot * 61] = static_cast<char>(text.size());
        // The characters are stored inverted, so 'w' (0x77) becomes 0x88, while the length byte
        // stays as it is.
        for (int i = 0; i < text.size(); ++i) labels[slot * 61 + 1 + i] = static_cast<char>(~text[i]);
    };
    label(0, bytes({0xA1, 0xA2, 0x92, 'w'}));               // input 1 "Żółw"
    label(16, bytes({0x9C, 0xA2, 'd', 0xA6}));              // zone 1 "Łódź"
    label(20, bytes({0x98, 'l', 'u', 'z', 'a'}));           // output 1 "Śluza"
    writeFile(dir.filePath("DOM.etk"), labels);

    DnFixture f;
    QByteArray record;
    // Only the record's path is passed. The label file is found beside it under the same base
    // name.
    ASSERT_TRUE(readDataFile(dir.filePath("DOM.C06"), record, "4071", f.host.context, false));
    f.data.fillFromRecord(record);
    f.settle();

    f.form->showTab(ui::TFormDn::ManipulatoryLcd);
    auto* zones = f.grid("SG_LCDstr");
    EXPECT_EQ(DnFixture::cell(zones, 0, 0), QStringLiteral("Łódź"));
    EXPECT_EQ(DnFixture::cell(f.grid("SG_LCDwe"), 0, 0), QStringLiteral("Żółw"));
    f.form->showTab(ui::TFormDn::Wejscia);
    EXPECT_EQ(DnFixture::cell(f.grid("SG_we"), 0, 0), QStringLiteral("1: Żółw"));
    f.form->showTab(ui::TFormDn::Wyjscia);
    EXPECT_EQ(DnFixture::cell(f.grid("SG_wy"), 0, 0), QStringLiteral("1: Śluza"));

    f.form->showTab(ui::TFormDn::ManipulatoryLcd);
    DnFixture::type(zones, 1, 0, QStringLiteral("Źdźbło"));
    // Names take 16 bytes each, so row 1 starts 16 past the first. The six letters are followed by
    // ten spaces, which the cell also shows.
    const QByteArray stored(reinterpret_cast<const char*>(&f.data.extension[1094 + 16]), 16);
    EXPECT_EQ(stored, bytes({0xA0, 'd', 0xA6, 'b', 0x92, 'o'}) + QByteArray(10, ' '));
    EXPECT_EQ(DnFixture::cell(zones, 1, 0), QStringLiteral("Źdźbło          "));
}

TEST(FormDnNamesTest, TelimCodeNotInTheListShowsQuestionMarks) {
    DnFixture f;
    f.data.image[768] = 0x13;  // slot 0: code 0x31 (swapped), "Feuer"
    // Both digits are equal, so swapping them changes nothing and the lookup really is for 99. It
    // finds no entry, the index is -1, and the placeholder text appears.
    f.data.image[769] = 0x99;  // slot 1: code 0x99, not in the list
    f.settle();
    f.form->showTab(ui::TFormDn::Monitoring);
    auto* known = f.find<QComboBox>("CBx_Telim0");
    auto* unknown = f.find<QComboBox>("CBx_Telim1");
    ASSERT_TRUE(known && unknown);
    EXPECT_EQ(known->currentText(), "Feuer          S1 31");
    EXPECT_EQ(unknown->currentIndex(), -1);
    EXPECT_EQ(unknown->placeholderText(), "???");  // what an empty selection shows
}

}  // namespace
}  // namespace varnika
