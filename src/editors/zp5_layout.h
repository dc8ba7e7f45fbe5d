#pragma once
// Places and rules of the ZP5 editor beyond plain fields: option bytes by
// tag, the boxes whose tags follow the sub-version, features that appear
// with a sub-version, the input records and the codecs of ZP5 values.

#include <QStringList>

#include <cstdint>
#include <vector>

#include "editors/control_row.h"
#include "editors/field_slot.h"
#include "editors/value_codec.h"

namespace varnika::zp5 {

inline constexpr int kInputs = 5;
inline constexpr int kUsers = 5;
inline constexpr int kInputRecordSize = 4;

// The option byte of a tag's tens: 1 iOpcje1, 2 iOpcje2, 3 iOpcje3,
// 4 iOpcjeT1, 5 the byte after it, 6 iOpcje4, 7 iOpcje5, 8 the byte before iOpcje4.
FieldSlot optionByte(int tens);
// `place` only from sub-version `from` on (absent before).
FieldSlot fromSubVersion(FieldSlot place, int from);

// A box with one tag; a box whose tag is `tag` up to sub-version 8 and
// `laterTag` from 9; a box present from sub-version `from`.
ControlRow optionBox(const char* name, int tag, const char* caption);
ControlRow movingBox(const char* name, int tag, int laterTag, const char* caption);
ControlRow optionBoxFrom(const char* name, int tag, int from, const char* caption);
// The tag a moving box uses at `subVersion`.
int movingTag(int tag, int laterTag, int subVersion);
// Every option box of the editor, by tab.
const std::vector<ControlRow>& optionBoxes();

// Input n (0-based): byte `byte` of its record.
FieldSlot inputRecord(int n, int byte, int size = 1);

// The inputs grid `SG_We5` (input n in grid row n - 1; the number in column 0
// and the name in column 4 are the tab's own), its headings and the hints of
// the option columns 6..15.
const std::vector<ControlRow>& inputGridRows();
QStringList inputGridHeadings();
QStringList inputOptionHints();

// A byte shown as value x 4 (seconds); typed values are divided by 4.
codec::Codec timesFour();
// Bytes as hexadecimal digits, high nibble first; typed hexadecimal digits
// padded on the left with "0".
codec::Codec plainHex();
// Communication password: 8 bytes as 16 hexadecimal digits; stored only
// when the typed text is exactly 16 hexadecimal digits.
codec::Codec commPassword();
// Telephone number, plain form; the escapes "#", "*", "a".."d" from sub-version 10.
codec::Codec phone();
bool phoneEscapes(int subVersion);
// Event codes, plain form; Contact ID display when either format is Contact ID.
codec::Codec eventCode();
// Output functions OUT2/OUT3: the last value the list offers at a sub-version.
int lastOutputFunction(int subVersion);
codec::Values outputFunctions();

// The controls of the "Opcje" tab (keypad times, backlight, dialling, rings,
// clock correction, passwords, the computer's number and the name grids
// `SG_nazwyWe`, `SG_nazwyUz`), captioned as the tab labels them.
std::vector<ControlRow> optionControls();

// The controls of the outputs on "Wejscia / Wyjscia" (OUT1 times; OUT2 and
// OUT3 type, time and delay) and the single controls of "Monitorowanie"
// (station numbers and formats, identifier, suspension, AC delay, test
// transmissions), captioned as the tabs label them.
std::vector<ControlRow> outputControls();
std::vector<ControlRow> monitoringControls();

// The code grids: input codes `SG_KodyWe5` (input n in row n - 1, one
// column a code table), arming and alarm codes `SG_KodyCzuw`, system codes
// `SG_KodySys` (code and restore).
GridTable inputCodesGrid();
GridTable armingCodesGrid();
GridTable systemCodesGrid();

}  // namespace varnika::zp5
