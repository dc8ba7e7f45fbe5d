#pragma once
// Places and rules of the ZP10 editor that are not plain fields: the option
// bytes and their boxes, the fixed places of image block 3, the LCD keypad
// page layout, the output records, and the codecs of values that read more
// than their own bytes.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

#include "editors/control_row.h"
#include "editors/field_slot.h"
#include "editors/value_codec.h"

namespace varnika {
// The first cell of an input or output row: the number, ": " and the name
// from keypad page 0 (entry `n` of the name table at `offset`).
QString numberedName(const PanelDataSet& data, int n, int offset);
// A notification number's message: "0: Syntezer", "n: pager kom. n".
QString notifyMessageText(int value);
}  // namespace varnika

namespace varnika::zp10 {

// Option byte n (1..5): ee_swtch1..4, and byte 5 at _zd_str0 + 5 for kind 5
// and in block 3 for kinds 6 and above (kinds below 5 have none).
FieldSlot optionByte(int n);

// Every option box of the editor (the two on the "Monitoring" tab included):
// name, option byte, its bit, kinds and caption.
const std::vector<ControlRow>& optionBoxes();

// A fixed place of the image that the Field map does not name.
struct ImagePlace {
    int offset;
    int size;
    FieldSlot slot() const { return FieldSlot::image(offset, size); }
    // Byte `index` of the place.
    FieldSlot byte(int index) const { return FieldSlot::image(offset + index, 1); }
};

// Image block 3 (768..1023), written and read for kinds 6 and above only.
namespace block3 {
inline constexpr ImagePlace kTelimMessages{768, 16};      // one code a slot, nibbles swapped
inline constexpr ImagePlace kLineBlockCodes{784, 16};     // "Zablokowanie linii", one a input
inline constexpr ImagePlace kLineUnblockCodes{800, 16};   // "Odblokowanie linii"
inline constexpr ImagePlace kOptionByte5{816, 1};
inline constexpr ImagePlace kTestPeriod{817, 3};          // days, hours, minutes (BCD)
inline constexpr ImagePlace kRadio{820, 1};               // radio address in bits 2..0
inline constexpr ImagePlace kTestPeriodArmed{821, 3};     // days, hours, minutes (BCD)
inline constexpr ImagePlace kTelimPrefixes{824, 2};       // stations 1 and 2, swapped pairs
inline constexpr ImagePlace kRadioTestPeriod{826, 2};     // hours, minutes (BCD)
// The writer marks an image from a file or a template here with "3" "3".
inline constexpr ImagePlace kWriteMarks{826, 2};
// Monitoring import copies the Telim messages and the byte after them.
inline constexpr int kImportedMonitoringBytes = 17;
}  // namespace block3

// The armed test period: kinds 6 and above with firmware revision 66 or more.
FieldSlot armedTestPeriod();

// LCD keypad page (offsets within the 2,048-byte page).
namespace lcd {
inline constexpr int kVersion = 1;          // bytes 1..3
inline constexpr int kClockMenu = 215;       // clock format bits 2..0, menu bit 3, GOTO bits 4..7
inline constexpr int kZoneState = 216;       // state message bits 1..0, options bits 2..5
inline constexpr int kBacklight = 217;       // keys bits 1..0, LCD bits 5..2, bits 6, 7
inline constexpr int kUserNames = 262;       // 4 zones x 13 names
inline constexpr int kZoneNames = 1094;
inline constexpr int kInputNames = 1174;
inline constexpr int kOutputNames = 1430;
inline constexpr int kMessages = 1526;
inline constexpr int kMessageCount = 17;
// Name entry (1-based) of user row `row` (0 = "M", 1..12) of zone `zone` (1..4).
int userNameEntry(int zone, int row);
// The item of the LCD backlight group shown for byte 217, and the bits 5..2 an
// item writes (the other bits of the byte kept).
int backlightItem(std::uint8_t b);
std::uint8_t backlightByte(int item, std::uint8_t old);
// The two groups of byte 217 as item codecs: LCD backlight and key backlight
// (bits 1..0 modulo 3).
codec::Codec backlight();
codec::Codec keyBacklight();
// The options of a keypad page (the page `page` gives): the boxes CB1..CB10
// and the radio groups RG1..RG5 with their captions and items.
struct Choice {
    QString name;
    QString caption;
    QStringList items;
};
QList<Choice> optionChoices();
std::vector<ControlRow> optionControls(std::function<int()> page);
// The name grids of a keypad page (the page `page` gives): inputs `SG_LCDwe`,
// zones `SG_LCDstr`, outputs `SG_LCDwy`, the messages `SG_LCDkom` (system
// states in column 0) and the user names of zones 1..4 `SG_US1`..`SG_US4`.
std::vector<GridTable> nameGrids(std::function<int()> page);
// The caption of box CB1..CB4: the keypad serves zone `zone` too.
QString otherZoneCaption(int zone);
}  // namespace lcd

// Output records: five bytes from typ_wy1 (function, input list, time, options).
inline constexpr int kOutputRecordSize = 5;
FieldSlot outputRecord(int output, int byte, int size = 1);
// The output time (record byte 3, BCD, typed values capped at 153), shown
// with "min." or "sek." from the options of the element's record.
codec::Codec outputTime();

// The inputs grid `SG_we` (input n in grid row n - 1, the number and name in
// column 0) and its column headings and the hints of the option columns 11..18.
std::vector<ControlRow> inputGridRows();
QStringList inputGridHeadings();
QStringList inputOptionHints();
// The zone grid `SG_Str` (four rows a zone: members, automatically blocked,
// blocked without exit, shown on LED keypads; input i in column 1 + i) with
// the captions of a zone's four rows, and the zone option grid `SG_SO`
// (zone z in column 1 + z, option r in row r) with its row captions, bit 0
// of the first byte first.
std::vector<ControlRow> zoneGridRows();
QStringList zoneRowCaptions();
QStringList zoneOptionRows();

// The telephone grid `SG_tel`: number n in row n - 1, zones A..D (bits 7..4
// of its str_kom byte) in columns 0..3, the number in 4, the message in 5.
std::vector<ControlRow> telephoneGridRows();

// The outputs grid `SG_wy` (output n in grid row n - 1; column 7, the trigger,
// is the tab's own) and its column headings.
std::vector<ControlRow> outputGridRows();
QStringList outputGridHeadings();

// Output trigger kinds a function admits.
struct TriggerKinds {
    bool zones = true;
    bool inputs = true;
};
TriggerKinds outputTriggers(int function);

// The RG_56 item from ee_swtch2 and ee_swtch3, and the writes of an item.
int out56Item(std::uint8_t swtch2, std::uint8_t swtch3);
void setOut56Item(int item, std::uint8_t& swtch2, std::uint8_t& swtch3);
// The items of "Transmisja na OUT5/6" (button texts, "&&" for "&").
QStringList out56Items();
// A choice group whose item reads two places (e.g. RG_56 over ee_swtch2 and
// ee_swtch3): one row a place, each codec reading the other place from the
// data set and showing the item's text (`items`, button texts); captioned
// `caption`. Rows of this shape are what the write preview names.
std::vector<ControlRow> twoPlaceChoice(const QString& name, const char* caption, FieldSlot first, FieldSlot second,
                                       std::function<int(std::uint8_t, std::uint8_t)> item, QStringList items);
std::vector<ControlRow> out56Rows();

// The trigger column 7 of `SG_wy`: "Wszystko", "Strefy: A,B" or "Wejścia: 1,5"
// from the input list bits and zone bits 0..3 of the options; as a row over
// record bytes 1..4 of the six outputs (not bound: the tab shows it fixed and
// edits it through the trigger group of the selected output).
QString triggerText(std::uint16_t inputs, std::uint8_t zones, int zoneCount);
ControlRow outputTriggerRow();
// The printer parity item of ee_swtch1 bits 1..0 ("Brak", "Odd", "Even").
codec::Codec printerParity();

// Timer functions, numbered; function 7 of timer `timer` (0..3) also names
// the timer's letter A..D (a list entry does not).
codec::Values timerFunctions(int timer);

// The controls of the options tab: telephone, passwords, dialling, rings,
// printer, clock correction and the global parameter grids.
std::vector<ControlRow> optionControls();

// The global parameters of the ZP10 and ZP6 options (fields of the same
// names): the global times `SG_T` (value in column 1, captions and units in
// columns 0 and 2), the counting inputs `SG_L` (L1..L3 in columns 1..3) and
// the timers `SG_TMR` (on, off, function, "P"), timer functions from `functions`.
GridTable globalTimesGrid();
QStringList globalTimeUnits();
GridTable countersGrid();
GridTable timersGrid(codec::Values (*functions)(int timer));

// The pager messages grid `SG_KomPg`: the first `count` of kom1..kom4, 80
// digits each, typed as text while `asText` says so.
GridTable pagerMessagesGrid(int count, std::function<bool()> asText);

// Monitoring: a station's identifiers show every digit (Telim format on kinds
// above 5, or radio monitoring on); the codes use the Contact ID display when
// either station's format is Contact ID or Telim.
bool showAllIdDigits(const PanelDataSet& data, int station);
bool contactIdDisplay(const PanelDataSet& data);
codec::Codec stationId(int station);
// The option boxes of opcje_mon bits 2..7 (`CB_Mb2`..`CB_Mb7`), the items of
// "Stacje" (opcje_mon bits 1..0), and the headings and row captions of the
// identifier grid `SG_ID`.
const std::vector<ControlRow>& monitoringOptionBoxes();
QStringList stationChoices();
std::vector<ControlRow> stationIdRows();
QStringList stationIdHeadings();
QStringList stationIdRowCaptions();
codec::Codec eventCode();
// The code grids: input codes `SG_KodyWE` (station enables in columns 1, 2,
// input i in column 3 + i), zone codes `SG_KodySTR` (code, S1, S2 a zone) and
// the system codes `SG_Sys1` (events 1..16 with their enables) and `SG_sys2`.
GridTable inputCodesGrid();
GridTable zoneCodesGrid();
GridTable systemCodesGrid();
GridTable systemCodesGrid2();
// A Telim message slot as the index of its message in the list (-1: not listed).
codec::Codec telimSlot();
// The single controls of the "Monitoring" tab (stations, Telim prefixes,
// radio monitoring, test transmission, AC delay, Telim slots `CBx_Telim0`..F)
// and of the "Powiadamianie" tab (`SE_kol`, `SE_powt`), captioned as the tabs
// label them.
std::vector<ControlRow> monitoringControls();
std::vector<ControlRow> notifyControls();

}  // namespace varnika::zp10
