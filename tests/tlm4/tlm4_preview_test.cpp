// The TLM-4 write preview: changed settings in TFormTLM4's words, secrets
// masked, unshown bytes as raw offsets, unsent blocks left out.

#include <gtest/gtest.h>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/tlm4_layout.h"
#include "devices/tlm4/tlm4_preview.h"
#include "paneldata/panel_data_set.h"

namespace varnika::test {

using namespace tlm4;

TEST(Tlm4Preview, ListsExactlyTheChangedSettingsInTheWindowsWords) {
    PanelDataSet data;
    ASSERT_TRUE(loadFromRecord(templateRecord(), data));  // "4.12": 91 blocks sent
    Layout layout;
    layout.load(Family::Tlm4, "4.12");
    const Charsets sets = Charsets::forVersion("4.12");
    auto field = [&](Field f, int index = 0) {
        return Bytes(data.moduleImage).subspan(static_cast<std::size_t>(layout.offset(f, index)), static_cast<std::size_t>(layout.size(f)));
    };
    writeText(field(Field::LoginPassword), QStringLiteral("1234"), sets);
    data.moduleReference = data.moduleImage;
    writeText(field(Field::LoginPassword), QStringLiteral("9876"), sets);
    writeDigits(field(Field::SmsCentre), QStringLiteral("48601"), sets);
    writeDigits(field(Field::AllowedNumbers, 4), QStringLiteral("555"), sets);
    setBit(field(Field::OptionA)[0], 0, true);
    field(Field::OutputSources, 1)[0] = static_cast<std::uint8_t>((field(Field::OutputSources, 1)[0] & ~0x0C) | (2 << 2));
    data.moduleImage[1430] = 0x2A;  // between the autoreset period and the FLASH prefix: no control
    data.moduleImage[1500] = 0x11;  // beyond the last block: never sent

    const auto changes = previewWrite(data.moduleReference, data.moduleImage, {"4.12", 12, false});
    EXPECT_EQ(preview::lines(changes).join('\n').toStdString(),
              QStringList({"TLM-4 | GSM / Hasło DWNL: ****** → ******",
                           "TLM-4 | GSM / Centrum SMS:  → 48601",
                           "TLM-4 | Opcje / Priorytet powiadamiania: nie → tak",
                           "TLM-4 | Dozwolone numery telefonów: / 5:  → 555",
                           "Sterowanie/Wejścia/Wyjścia | Sterowanie 2 / OUT 2: 0<->1 → 1",
                           "0x0596: 00 → 2A"})
                  .join('\n')
                  .toStdString());
    const auto shown = previewWrite(data.moduleReference, data.moduleImage, {"4.12", 12, true});
    EXPECT_EQ(preview::lines(shown).first(), QStringLiteral("TLM-4 | GSM / Hasło DWNL: 1234 → 9876"));
    // An LT-1 has no login password and other offsets: its own page, nothing of the TLM-4 one.
    EXPECT_TRUE(previewWrite(data.moduleImage, data.moduleImage, {"1.12", 12, false}).empty());
}

}  // namespace varnika::test
