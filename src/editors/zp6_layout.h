#pragma once
// Places and rules of the ZP6 editor beyond plain fields: the option bytes
// and their boxes, the CTL input byte, the output tables and the codecs of
// values that read more than their own bytes. Offsets come from the ZP6 map.

#include <QStringList>

#include <cstdint>
#include <vector>

#include "editors/control_row.h"
#include "editors/field_slot.h"
#include "editors/value_codec.h"

namespace varnika::zp6 {

inline constexpr int kInputs = 8;
inline constexpr int kOutputs = 5;
inline constexpr int kNumbers = 4;
inline constexpr int kPagerMessages = 2;
// Kinds from 100 on: more rings, the telephone module box, 16 formats.
inline constexpr KindRange kAllKinds{96, 111};
inline constexpr KindRange kNewKinds{100, 111};
inline constexpr KindRange kOldKinds{96, 99};

// Option byte n (1..7): ee_swtch1..4, opc_man, sygn_man, _OpcjeSystem5.
FieldSlot optionByte(int n);
// An option box row from its tag (byte in the tens, bit in the units).
ControlRow optionBox(const char* name, int tag, const char* caption, KindRange kinds = kAllKinds);
// Every option box of the "Opcje" and "Monitoring" tabs.
const std::vector<ControlRow>& optionBoxes();

// "Transmisja na OUT5/6": 0 "Nie", 1 "Format PC16OUT", 2 "Format UA".
int out56Item(std::uint8_t swtch2, std::uint8_t swtch3);
void setOut56Item(int item, std::uint8_t& swtch2, std::uint8_t& swtch3);
// Its items (button texts) and the rows naming it (zp10::twoPlaceChoice).
QStringList out56Items();
std::vector<ControlRow> out56Rows();

// The CTL input (fun_aux): function item in bits 7..4, range item in the low
// bits; each coloured by its own bits.
ControlRow ctlFunction(const QString& name);
ControlRow ctlRange(const QString& name);
// The items of the CTL function and range groups.
QStringList ctlFunctionNames();
QStringList ctlRangeNames();

// The inputs grid `SG_we` (input n in grid row n - 1, the number and name in
// column 0) and its column headings; the CTL input is not in it.
std::vector<ControlRow> inputGridRows();
QStringList inputGridHeadings();
// The zone grid `SG_Str` (three rows a zone: members, automatically blocked,
// blocked without exit; input i in column 1 + i) and the captions of a zone's
// rows; the boxes of option bytes 5 ("Opcje stref", bit 3 has no visible box:
// empty caption) and 6 ("Opcje manipulatora"), bit 0 first.
std::vector<ControlRow> zoneGridRows();
QStringList zoneRowCaptions();
QStringList zoneOptionCaptions();
QStringList keypadOptionCaptions();
// The boxes of option bytes 5 and 6 (`CB_5_0`..`CB_6_7`, bit 0 first),
// captioned; byte 5 bit 3 has a hidden box and no caption.
std::vector<ControlRow> zoneOptionBoxes();

// The name grids of the "Nazwy" tab, from keypad page 0: inputs `SGwe`,
// zones `SGstr`, outputs `SGwy`, users `SGusr` (number in column 0, name in 1).
std::vector<GridTable> nameGrids();

// The telephone grid `SG_tel`: number n in row n - 1, zones A and B (bits 7
// and 6 of its str_kom byte) in columns 0..1, the number in 2, the message in 3.
std::vector<ControlRow> telephoneGridRows();

// The outputs grid `SG_wy` (column 7, the trigger, is the tab's own) and its headings.
std::vector<ControlRow> outputGridRows();
QStringList outputGridHeadings();
// The trigger text of output n (0-based) and the rows naming column 7 (one on
// lista_lwy1, one on opcje_wy1; not bound, the tab shows the text fixed).
QString triggerText(const PanelDataSet& data, int n);
std::vector<ControlRow> outputTriggerRows();

// Output n (0-based) of a five-entry table starting at `field`.
FieldSlot output(const Dl_Dt& field, int n);
// The output time: BCD (typed values capped at 153) with "min." or "sek."
// from the "min." bit of the element's options.
codec::Codec outputTime();
// Output functions of the ZP6 list, numbered; typed values above 41 become 0.
codec::Values outputFunctions();

// Timer functions of the ZP6 list; function 7 of timer `timer` names its letter.
codec::Values timerFunctions(int timer);

// The controls of the options tab: telephone, passwords, dialling, rings,
// clock correction and the global parameter grids.
std::vector<ControlRow> optionControls();

// The single controls of the "Monitoring" tab: station numbers and formats,
// "Stacje", the test transmission and the AC delay, captioned as the tab labels them.
std::vector<ControlRow> monitoringControls();

// Monitoring: formats offered (0..15 from kind 100, 0..12 before), codes in
// the Contact ID display when either station uses Contact ID.
int lastFormat(int kind);
codec::Codec eventCode();
// A station identifier: swapped pairs with the digits "0" left out.
codec::Codec stationId();

// The system event fields of the "Kody - system" grids, in row order; the
// first kStationSystemEvents have station enable bits.
const std::vector<Dl_Dt*>& systemEventFields();
// The code grids: input codes `SG_KodyWE` (input i in column i, enables S1, S2
// after them), zone codes `SG_KodySTR` (code, S1, S2 a zone), system codes
// `SG_Sys1` (with station enables) and `SG_sys2`.
GridTable inputCodesGrid();
// The identifier grid `SG_ID`: one row, the identifiers of stations 1 and 2.
GridTable stationIdGrid();
GridTable zoneCodesGrid();
GridTable systemCodesGrid();
GridTable systemCodesGrid2();
inline constexpr int kStationSystemEvents = 24;

}  // namespace varnika::zp6
