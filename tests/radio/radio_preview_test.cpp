// The radio write preview: the positions the write sends and the channel
// times, against what the controller holds.

#include <gtest/gtest.h>

#include "devices/radio/radio_preview.h"

namespace varnika::test {

using namespace radio;

TEST(RadioPreview, ListsThePositionsTheWriteSendsAndTheChangedTimes) {
    KeyfobTable held;
    held.reset();
    for (int n = 1; n <= 3; ++n) {
        // Serials 1001 to 1003, so a line in the preview shows by its number which position it
        // came from.
        held[n].putSerial(1000u + static_cast<std::uint32_t>(n));
        held[n].setName(QStringLiteral("Pilot %1").arg(n));
        held[n].setFlag(KeyfobRecord::kKnown, true);
    }
    ChannelSettings::setTime(held[0], 1, 10);
    ChannelSettings::setTime(held[0], 2, 20);
    KeyfobTable table = held;
    // 2 deleted, 3 to channel 2 only, 4 new, 1 renamed but not to be written.
    for (int i = 0; i < 6; ++i) table[2].set(i, 0);
    // With its six bytes and serial at zero the position counts as empty, and the preview shows
    // its old serial, name and channels each going to nothing.
    table[2].setSerial(0);
    table[2].setFlag(KeyfobRecord::kInSync, false);
    // Just the option changes, from 0 to 2, so position 3 gives a single line without serial or
    // name.
    table[3].setChannelOption(2);
    table[3].setFlag(KeyfobRecord::kInSync, false);
    table[4].putSerial(4242);
    table[4].setName(QStringLiteral("Brama"));
    table[4].setFlag(KeyfobRecord::kKnown, true);
    table[4].setFlag(KeyfobRecord::kInSync, false);
    // kInSync is left set here, so the new name gives no line although it differs from held.
    table[1].setName(QStringLiteral("Inna nazwa"));

    // Lines come by position, then serial number, name and channels. An empty side of the arrow
    // means that the position is empty on that side.
    EXPECT_EQ(preview::lines(previewList(held, table, 4)).join('\n').toStdString(),
              QStringList({"Piloty | Nr 2 / Nr seryjny: 1002 → ",
                           "Piloty | Nr 2 / Nazwa: Pilot 2 → ",
                           "Piloty | Nr 2 / Kanały: " + channelOptionText(0, 4) + " → ",
                           "Piloty | Nr 3 / Kanały: " + channelOptionText(0, 4) + " → " + channelOptionText(2, 4),
                           "Piloty | Nr 4 / Nr seryjny:  → 4242",
                           "Piloty | Nr 4 / Nazwa:  → Brama",
                           "Piloty | Nr 4 / Kanały:  → " + channelOptionText(0, 4)})
                  .join('\n')
                  .toStdString());
    // The last argument limits the comparison to two channels. Channel 1 is 10 on both sides,
    // channel 2 goes from 20 to 25, and the 30 and 300 of channels 3 and 4 are passed over.
    EXPECT_EQ(preview::lines(previewTimes(held[0], {10, 25, 30, 300}, 2)),
              (QStringList{"Kanały sterownika | Nr 2 / Czas: 20 sek. → 25 sek."}));
    EXPECT_TRUE(previewList(held, held, 4).empty());
}

}  // namespace varnika::test
