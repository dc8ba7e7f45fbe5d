/*
 * Checks that importing a monitoring file takes over the format byte from a file of the same
 * family and leaves the image alone for a foreign or absent file. One template serves both small
 * editors, with the panel tag, file marker, format field and tab as parameters. It writes its own
 * data files with the key and context of the fixture's host, then reads the messages back from the
 * lists that the scripted host keeps.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "editors/ui/form_zp5.h"
#include "editors/ui/form_zp6.h"
#include "editors/ui/monitoring_import_dialog.h"
#include "paneldata/data_record.h"
#include "small_editor_fixture.h"

namespace varnika {
namespace {

using namespace fields;
namespace rec = varnika::record;

// Imports a file of the same family (the format shows Contact ID, changed),
// refuses a ZP10 file and a missing one, each with its message.
template <typename Form>
void importThroughTheButtonFlow(int tag, const char* marker, const char* otherName, const Dl_Dt& format, int tab) {
    QTemporaryDir dir;
    test::SmallEditorFixture<Form> f(tag);
    ASSERT_TRUE(f.made);
    // Starting from 0 makes the later check for 15 meaningful: the value can only have come from
    // the file.
    f.at(format) = 0;
    f.settle();
    f.show(tab);
    auto* monitoring = static_cast<ui::EditorTab*>(f.form->tab(tab));

    QByteArray record(rec::kSize, 0);
    // Six bytes replace six, so the record keeps its size and the offsets after the marker stay
    // valid.
    record.replace(rec::kImage, 6, marker);
    // The field offset counts from the start of the image, which itself begins at kImage within
    // the record.
    record[rec::kImage + format.a] = 15;
    const QString path = dir.filePath(QString::fromLatin1(otherName));
    ASSERT_TRUE(writeDataFile(path, record, f.host.key, f.host.context));
    EXPECT_TRUE(ui::importMonitoringFile(monitoring, path));
    EXPECT_EQ(f.at(format), 15);
    EXPECT_EQ(f.host.scripted.informations.value(0), "Wczytano dane monitorowania.");
    auto* list = f.template find<QComboBox>(QStringLiteral("CBx_formatS1"));
    EXPECT_EQ(list->currentData().toInt(), 15);
    EXPECT_TRUE(ui::isMarkedChanged(list));

    QByteArray zp10 = record;
    // Apart from the file name, the marker is the sole difference from the record accepted above.
    zp10.replace(rec::kImage, 6, "VER.06");
    const QString other = dir.filePath(QStringLiteral("zp10.C06"));
    ASSERT_TRUE(writeDataFile(other, zp10, f.host.key, f.host.context));
    // Taken after the successful import, so both refusals must leave format 15 in place.
    const auto before = f.data.image;
    EXPECT_FALSE(ui::importMonitoringFile(monitoring, other));
    EXPECT_EQ(f.host.scripted.errors.value(0),
              QString::fromUtf8("Wersja danych różni się od aktualnej wersji centrali.\nNie odczytano danych."));
    EXPECT_FALSE(ui::importMonitoringFile(monitoring, dir.filePath(QStringLiteral("brak.C64"))));
    // Index 1, because the version message above is already entry 0.
    EXPECT_EQ(f.host.scripted.errors.value(1), "Nie odczytano danych.");
    EXPECT_EQ(f.data.image, before);
}

TEST(SmallEditorImportTest, Zp6) {
    importThroughTheButtonFlow<ui::TFormZP6>(100, "VER.64", "inny.C64", format_s1, ui::TFormZP6::Monitoring);
}

TEST(SmallEditorImportTest, Zp5) {
    importThroughTheButtonFlow<ui::TFormZP5>(88, "Zp5v10", "inny.C51", iFormatS1, ui::TFormZP5::Monitorowanie);
}

}  // namespace
}  // namespace varnika
