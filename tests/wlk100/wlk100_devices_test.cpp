// Device slots: configuration forms, cells, deleting and registering.

#include <gtest/gtest.h>

#include "devices/wlk100/wlk100_devices.h"
#include "paneldata/panel_data_set.h"

using namespace varnika;
using namespace varnika::wlk;

namespace {
class WlkSlots : public ::testing::Test {
protected:
    // Fills a slot directly, without the registration rules: the serial goes low byte first into
    // entry bytes 0 to 2, while type and configuration live in tables of their own. Type 0 with
    // the serial of the slot before makes a further slot of that device.
    void put(int slot, int type, std::uint32_t serial, int config = 0) {
        m.entry(slot)[0] = serial & 0xFF;
        m.entry(slot)[1] = (serial >> 8) & 0xFF;
        m.entry(slot)[2] = (serial >> 16) & 0xFF;
        data.image[static_cast<std::size_t>(kTypeOffset + slot)] = static_cast<std::uint8_t>(type);
        data.image[static_cast<std::size_t>(kConfigOffset + slot)] =
            static_cast<std::uint8_t>(config);
    }
    int config(int slot) { return data.image[static_cast<std::size_t>(kConfigOffset + slot)]; }
    PanelDataSet data;
    // Declared after `data` because it is built on it; members are initialised in the order of
    // declaration.
    Memory m{data};
};
}  // namespace

TEST_F(WlkSlots, ConfigurationFormsByType) {
    put(0, 6, 100);
    put(1, 0, 100);
    // Entering 2-3 on an HBU-105: v = 1, t = 2, byte 6.
    storeConfig(m, 0, QStringLiteral("2-3"));
    EXPECT_EQ(config(0), 6);
    EXPECT_EQ(configView(m, 0).cell, QStringLiteral("2-3"));
    EXPECT_EQ(configView(m, 0).hint, QStringLiteral(": Dźwięk 2 - Czas 6min."));
    // A further slot has no configuration of its own and shows a dash, but its type cell still
    // finds the device through the slot before it.
    EXPECT_EQ(configView(m, 1).cell, QStringLiteral("-"));
    EXPECT_EQ(typeCell(m, 1), QStringLiteral("^HBU-105(sygn. optyczna)"));

    // Each row goes from a stored byte to its text. For type 1, 0x82 has 2 in the low bits and
    // shows 3, counted from 1. For type 5, 72 is 2 * 32 + 8: the first number is 2, and time index
    // 8 is 500 ms.
    struct Case {
        int type;
        int byte;
        const char* cell;
        const char* hint;
    } cases[] = {
        {1, 0x82, "3", "3: czułość wysoka"},  // bit 7 is not the sensitivity
        {7, 1, "1", "1: tryb 1"},
        {19, 5, "2-1", "2: czułość średnia - PET"},
        {10, 0x16, "3-1-1", ":Czas 6min. - Dźwięk 1 +opt."},
        {11, 0x25, "2-2-1", ": czułość PIR:2 - czułość MW:2 - test: PIR"},
        {18, 0x15, "1-1-2", ":temp. A1 - Dźwięk 1 - Czas3min."},
        {14, 1, "1", "1:kontaktron boczny"},
        {22, 3, "4", ""},
        {5, 72, "2-500", "NO - 500ms."},
        {2, 0, "-", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        put(5, c.type, 555, c.byte);
        EXPECT_EQ(configView(m, 5).cell, QString::fromUtf8(c.cell));
        EXPECT_EQ(configView(m, 5).hint, QString::fromUtf8(c.hint));
    }
    put(5, 1, 555, 0x80);
    // The typed 2 is stored as 1, since the numbers shown start at 1.
    storeConfig(m, 5, QStringLiteral("2"));
    EXPECT_EQ(config(5), 0x81);  // bit 7 stays
    put(5, 17, 555, 0);
    storeConfig(m, 5, QStringLiteral("3-450"));
    EXPECT_EQ(config(5), (3 << 5) | 8);  // 500 ms is the first time not below 450
}

TEST_F(WlkSlots, OutputInputAndFilterCells) {
    put(0, 1, 1);
    // 30 is no usable input number and becomes 255, which is shown as always active, while 24 is
    // kept.
    storeControlInput(m, 0, 30);
    EXPECT_EQ(m.entry(0)[4], 255);
    EXPECT_EQ(controlInputCell(m, 0), QStringLiteral("Zawsze akt."));
    storeControlInput(m, 0, 24);
    EXPECT_EQ(controlInputCell(m, 0), QStringLiteral("24"));
    // The limit works on display too: a 60 already in the image shows as 50, and storing 60 puts
    // 50 in the byte.
    data.image[kFilterOffset] = 60;
    EXPECT_EQ(filterCell(m, 0), QStringLiteral("50"));
    storeFilter(m, 0, 60);
    EXPECT_EQ(data.image[kFilterOffset], 50);
    m.entry(0)[3] = 50;
    // A stored output of 50 is out of range and shows as 1.
    EXPECT_EQ(outputCell(m, 0), QStringLiteral("1"));
}

TEST_F(WlkSlots, DeletingTheSecondSlotOfASirenClearsBoth) {
    put(2, 6, 777);
    put(3, 0, 777);
    put(4, 1, 888);
    m.setName(3, QStringLiteral("Syrena opt."));
    // The question uses the number counted from 1 and the name of the chosen slot, not of the
    // siren's first one.
    EXPECT_EQ(deleteQuestion(m, 3), QStringLiteral("Usunąć urządzenie4: \"Syrena opt.     \"?"));
    deleteDevice(m, 3);
    EXPECT_FALSE(m.used(2));
    EXPECT_FALSE(m.used(3));
    // Slot 4 follows directly but has another serial, so clearing must stop before it.
    EXPECT_TRUE(m.used(4));
    EXPECT_EQ(m.name(3), QString(16, QLatin1Char(' ')));
    // A type 5 device takes four slots, one with the type and three with 0. Deleting from the
    // first clears them all.
    put(10, 5, 999);
    for (int k = 11; k < 14; ++k) put(k, 0, 999);
    deleteDevice(m, 10);
    for (int k = 10; k < 14; ++k) EXPECT_FALSE(m.used(k)) << k;
}

TEST_F(WlkSlots, RegistrationFindsRoomForEverySlotOfTheDevice) {
    // Slots 0 to 44 are filled, which leaves 45, 46 and 47: three in a row, one too few for a type
    // 5.
    for (int s = 0; s < 45; ++s) put(s, 1, 1000 + s);
    EXPECT_EQ(freeSlotFor(m, 5), -1);  // an expander never starts at 46, 47 or 48
    EXPECT_EQ(freeSlotFor(m, 6), 45);
    // Occupying 46 splits the rest into two single slots, so a one-slot device still fits at 45
    // but a pair doesn't.
    put(46, 1, 5000);
    EXPECT_EQ(freeSlotFor(m, 16), -1);  // two slots, only 45 and 47 free
    EXPECT_EQ(freeSlotFor(m, 1), 45);

    PanelDataSet fresh;
    Memory f(fresh);
    // One call fills both slots: they get the same serial, the first has type 10 and the second 0,
    // which ties it to the first.
    registerDevice(f, 0, 10, 0xABCDE, QStringLiteral("Syrena zewnętrzna"), 3, 30);
    EXPECT_EQ(f.serial(0), 0xABCDEu);
    EXPECT_EQ(f.serial(1), 0xABCDEu);
    EXPECT_EQ(f.type(0), 10);
    EXPECT_EQ(f.type(1), 0);
    EXPECT_EQ(fresh.image[kConfigOffset], 4);
    EXPECT_EQ(fresh.image[kConfigOffset + 1], 24);
    EXPECT_EQ(fresh.image[kFilterOffset + 1], 40);
    EXPECT_EQ(f.entry(1)[3], 2);
    EXPECT_EQ(f.entry(1)[4], 23);
    // The second slot's name is cut to 13 characters so that " 2 " still fits in the 16.
    EXPECT_EQ(f.name(1), QStringLiteral("Syrena zewnęt 2 "));
    EXPECT_EQ(defaultDeviceName(4), QStringLiteral("Urządzenie    5"));

    // Support depends on the controller's version: type 11 is refused for 1.05, while the window
    // test registers one on a 1.08 unit.
    EXPECT_FALSE(typeSupported(QStringLiteral("1.05"), 11));
    EXPECT_TRUE(typeSupported(QStringLiteral("1.06"), 18));
    EXPECT_FALSE(typeSupported(QStringLiteral("2.00"), 21));
    EXPECT_TRUE(typeSupported(QStringLiteral("2.01"), 22));
    EXPECT_TRUE(typeSupported(QStringLiteral("2.02"), 30));
    EXPECT_EQ(busModeText(3), QStringLiteral("3 moduły WLX-100 (Adres 0,1,2)"));
    EXPECT_EQ(busOutputs(3), 32);
    EXPECT_EQ(busInputs(3), 16);
}
