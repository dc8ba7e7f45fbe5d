#pragma once
// The device slots of the WLK-100 as the device list shows and edits them:
// type texts and slot counts, the type-dependent configuration byte (short
// form, long form, edit mask, parsing), output, control input and filter
// cells, bus modes, deleting and registering devices.

#include <QString>

#include <cstdint>
#include <optional>

#include "devices/wlk100/wlk100_memory.h"

namespace varnika::wlk {

// Slots a device of `type` takes (1, 2 or 4).
int slotCount(int type);
QString typeText(int type);
// The type column of `slot`: a continuation below a two-slot device names the upper one.
QString typeCell(Memory& m, int slot);
// The first slot of the device `slot` belongs to (itself unless a continuation).
int deviceStart(Memory& m, int slot);

struct ConfigView {
    QString cell;  // short form; "-" when the type has none
    QString hint;  // long form
    QString mask;  // edit mask; empty: not editable
};
ConfigView configView(Memory& m, int slot);
// An entered configuration for `slot`; bit 7 of the byte stays. Nothing when
// the type has none or the text holds no number.
std::optional<std::uint8_t> parseConfig(Memory& m, int slot, const QString& text);
void storeConfig(Memory& m, int slot, const QString& text);

QString outputCell(Memory& m, int slot);        // 1..48
QString controlInputCell(Memory& m, int slot);  // 1..24 or "Zawsze akt."
QString filterCell(Memory& m, int slot);        // 0..50
void storeOutput(Memory& m, int slot, int output);
void storeControlInput(Memory& m, int slot, int input);
void storeFilter(Memory& m, int slot, int filter);

// Expander time index (0..31) in ms, and the index of an entered time.
int expanderTimeMs(int index);
int expanderTimeIndex(int ms);
QString expanderInputKind(int kind);

QString busModeText(int mode);
int busOutputs(int mode);
int busInputs(int mode);

// The question asked before deleting the device of `slot`.
QString deleteQuestion(Memory& m, int slot);
// Clears the device of `slot` (and the slots it takes); its name becomes spaces.
void deleteDevice(Memory& m, int slot);

// Whether the controller of `version` takes devices of `type`.
bool typeSupported(const QString& version, int type);
// The first slot where a device of `type` fits, or -1.
int freeSlotFor(Memory& m, int type);
// The first empty slot, or -1.
int firstFreeSlot(Memory& m);
// Stores a registered device from `slot` on, in all its slots.
void registerDevice(Memory& m, int slot, int type, std::uint32_t serial, const QString& name,
                    int output, int input);
// "Urządzenie" padded to 13 characters, a space, the slot number (1..48).
QString defaultDeviceName(int slot);

}  // namespace varnika::wlk
