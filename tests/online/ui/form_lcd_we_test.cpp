/*
 * Drives the TFormLcdWe dialog over a PanelDataSet of kind 4 and checks that edits land in the
 * right bytes of the extension area. Both tests fill the extension before they construct the
 * dialog, because the zone message byte on the keypad's page decides whether it offers the full
 * zone grid or only the limit grids. They then edit through cells, key events and signals, and
 * read back both the bytes and the cell text.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "base/panel_names.h"
#include "editors/zp10_layout.h"
#include "online/ui/form_lcd_we.h"
#include "paneldata/panel_data_set.h"
#include "input_events.h"

namespace varnika::ui {
namespace {

// Keypad n has its settings at (n - 1) * kPage in the extension, so keypad 2 starts at byte 2048.
constexpr int kPage = 2048;

void putName(PanelDataSet& data, int keypad, int offset, int n, const QString& name) {
    // Keypad and n count from 1: name 3 of keypad 2 starts at 2048 + offset + 2 * enc::kNameSize.
    // subspan does not check its range, so the extension must already cover that page.
    enc::nameFromText(name, std::span<std::uint8_t>(data.extension).subspan(
                                static_cast<std::size_t>((keypad - 1) * kPage + offset + (n - 1) * enc::kNameSize),
                                enc::kNameSize));
}

TEST(TFormLcdWe, ZoneMasksAndSymbolsOfTheKeypadPage) {
    PanelDataSet data;
    ASSERT_TRUE(data.selectPanelKind(4));
    putName(data, 2, zp10::lcd::kInputNames, 3, QStringLiteral("Korytarz"));
    data.extension[kPage + lcdwe::kZoneMessageByte] = 3;  // "stan wejsc - w/g LCD"
    TFormLcdWe dialog(data, 2);
    dialog.show();
    ASSERT_FALSE(dialog.limitsOnly());
    QTableWidget* zones = dialog.zoneGrid();
    EXPECT_TRUE(zones->item(2, 0)->text().startsWith(QStringLiteral(" 3: Korytarz")));
    EXPECT_TRUE(zones->item(15, 0)->text().startsWith(QStringLiteral("16: ")));

    // Space on the current cell and a double click toggle the zone's bit.
    zones->setCurrentCell(2, 2);
    // Row 2 is zone 3, hence bit 1 << 2 = 0x0004, and column 2 is partition 2.
    test::keyClick(zones, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(dialog.zoneMask(2), 0x0004);
    EXPECT_EQ(zones->item(2, 2)->text(), QStringLiteral(" X"));
    emit zones->cellDoubleClicked(15, 4);
    EXPECT_EQ(dialog.zoneMask(4), 0x8000);
    // Each partition has a two-byte mask, low byte first. Partition 4 starts at (4 - 1) * 2 = 6,
    // so zone 16, bit 0x8000, shows up as 0x80 at offset 7.
    EXPECT_EQ(data.extension[kPage + lcdwe::kZoneMasks + 2], 0x04);     // partition 2, low byte
    EXPECT_EQ(data.extension[kPage + lcdwe::kZoneMasks + 7], 0x80);     // partition 4, high byte
    EXPECT_EQ(data.extension[lcdwe::kZoneMasks + 2], 0x00);             // page 1 untouched
    // Emitting cellDoubleClicked by hand leaves the current cell at (2, 2), so this Space clears
    // zone 3 again.
    test::keyClick(zones, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(dialog.zoneMask(2), 0x0000);
    EXPECT_TRUE(zones->item(2, 2)->text().isEmpty());

    // One character per state symbol.
    dialog.symbolGrid()->item(2, 1)->setText(QStringLiteral("Nx"));
    EXPECT_EQ(data.extension[kPage + lcdwe::kSymbols + 2], 'N');
    EXPECT_EQ(dialog.symbolGrid()->item(2, 1)->text(), QStringLiteral("N"));
    EXPECT_EQ(dialog.symbolGrid()->item(0, 0)->text(), QStringLiteral("Wejście OK"));
}

TEST(TFormLcdWe, LimitsOnlyWithTheZp10ZoneMessage) {
    PanelDataSet data;
    ASSERT_TRUE(data.selectPanelKind(4));
    putName(data, 1, zp10::lcd::kZoneNames, 2, QStringLiteral("Magazyn"));
    data.extension[lcdwe::kZoneMessageByte] = 2;  // "stan wejsc - w/g ZP10"
    TFormLcdWe dialog(data, 1);
    // isVisible() is true only when the parents are shown too, so the grid checks need show()
    // first.
    dialog.show();
    ASSERT_TRUE(dialog.limitsOnly());
    EXPECT_FALSE(dialog.zoneGrid()->isVisible());
    EXPECT_TRUE(dialog.limitGrid()->isVisible());
    EXPECT_TRUE(dialog.limitGrid()->item(1, 0)->text().startsWith(QStringLiteral(" 2: Magazyn")));
    const struct {
        QString typed;
        std::uint8_t stored;
    } cases[] = {{"15", 12}, {"7", 7}, {"x", 7}, {"12", 12}};
    // The cases share one cell and depend on their order: 15 is cut to 12, 7 is kept, and "x" is
    // no number and so leaves the 7 of the case before it.
    for (const auto& c : cases) {
        dialog.limitGrid()->item(0, 1)->setText(c.typed);
        EXPECT_EQ(data.extension[lcdwe::kLimits], c.stored) << c.typed.toStdString();
    }
    dialog.limitGrid()->item(1, 1)->setText("15");
    EXPECT_EQ(dialog.limitGrid()->item(1, 1)->text(), QStringLiteral("12"));
    dialog.limitSymbolGrid()->item(1, 1)->setText(QStringLiteral("#"));
    EXPECT_EQ(data.extension[lcdwe::kLimitSymbols + 1], '#');
}

}  // namespace
}  // namespace varnika::ui
