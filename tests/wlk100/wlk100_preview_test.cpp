// The WLK-100 write preview: record by record in the devices window's words,
// from the reference copy and name-area reference to the image and names.

#include <gtest/gtest.h>

#include "devices/wlk100/wlk100_devices.h"
#include "devices/wlk100/wlk100_preview.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"

namespace varnika::test {

using namespace wlk;

TEST(WlkPreview, ListsExactlyTheChangedCellsAndSettings) {
    PanelDataSet data;
    data.selectPanelKind(225);
    Memory m(data);
    registerDevice(m, 0, 1, 123456, QStringLiteral("Kuchnia"), 3, 2);
    m.setIdentifier(QStringLiteral("0011223344556677"));
    data.reference = data.image;
    std::copy_n(m.names().begin(), kNameAreaSize, m.namesReference().begin());
    const auto sameImage = data.image;

    m.setName(0, QStringLiteral("Salon"));
    storeFilter(m, 0, 7);
    data.image[2] |= 2;                   // "Dźwiękiem"
    registerDevice(m, 5, 1, 777, QStringLiteral("Garaż"), 1, 1);
    m.entry(0)[6] = 0x55;                 // no cell shows it
    m.setIdentifier(QStringLiteral("00112233445566FF"));

    const auto lines = preview::lines(previewWrite(data));
    const QStringList expected{
        "Kontroler Systemu Bezprzewodowego | Sygnalizacja problemu / Dźwiękiem: nie → tak",
        "Kontroler Systemu Bezprzewodowego | Identyfikator: ****** → ******",
        "LP 1 | Nazwa: Kuchnia → Salon",
        "LP 1 | Filtr: 40 → 7",
        "LP 6 | Nazwa:  → Garaż",
        "LP 6 | Typ czujki:  → " + typeCell(m, 5),
        "LP 6 | Nr seryjny:  → 0000777",
        "LP 6 | Konfiguracja:  → 2 (2: czułość średnia)",
        "LP 6 | Wyjście:  → 1",
        "LP 6 | We. sterujące:  → 1",
        "LP 6 | Filtr:  → 40",
        "0x0106: 00 → 55"};
    for (const QString& line : expected) EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();
    EXPECT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
    EXPECT_TRUE(previewWrite(data, true).at(1).after == QStringLiteral("00112233445566FF"));

    // The snapshot holds what the controller holds; taking it back restores that image.
    const QByteArray held = contentsRecord(data);
    ASSERT_TRUE(takeContents(data, held));
    EXPECT_EQ(data.image, sameImage);
    EXPECT_EQ(m.name(0).trimmed(), QStringLiteral("Kuchnia"));
    EXPECT_FALSE(takeContents(data, record::emptyRecord()));
}

}  // namespace varnika::test
