#pragma once
// What the troubles window, the clock dialog and the keypad windows show,
// computed from the On-line state: trouble lines, bit marks of the
// diagnostic grids, captions and the clock dialog's texts.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "online/online_state.h"

namespace varnika {

// The troubles window's list: no lines and `none` true for "Nie zgłoszono awarii." (green).
struct TroubleList {
    bool none = true;
    QStringList lines;  // red
};

QString noTroublesText();     // "Nie zgłoszono awarii."
QString waitingForDataText();  // "Czekam na dane z centrali..."

// ZP10 and ZP6 troubles word, bit 0 first.
TroubleList zp10Troubles(std::uint16_t word, int kind);
// ZP5: current troubles, then the memory bits that are not current with the prefix "Pamięć awarii: ".
TroubleList zp5Troubles(std::uint16_t troubles, std::uint16_t memory);
// The "/serw" line: 16 bits, bit 0 first, " x" or " .".
QString troubleBitsLine(std::uint16_t word);

// A byte as eight marks, bit 0 first: " x" set, " ." clear (ZP10/ZP6 grids).
QString bitMarks(std::uint8_t b);
// A byte as eight marks, bit 7 first: "x " set, ". " clear (ZP5 grid).
QString bitMarksHighFirst(std::uint8_t b);

// The clock as the captions show it: BCD hours ":" BCD minutes ("09:07").
QString bcdTime(std::uint8_t hours, std::uint8_t minutes);
// ZP10 caption: "Strefa: " + n + " " + name + two spaces + time.
QString zp10Caption(int partition, const QString& partitionName, const OnlineStatus& s);
// ZP6 caption: the data file name without extension + two spaces + time.
QString zp6Caption(const QString& dataFileName, const OnlineStatus& s);
// ZP5 caption: "  MM/DD  hh:mm:ss" counted on to PC second `now`, or "  ??/??  ??:??:??".
QString zp5Caption(const Zp5OnlineStatus& s, qint64 now);

// The clock dialog: the PC time as "hh:nn" and date as "yyyy.mm.dd", and the
// setting built from those texts (each two-digit group a BCD byte).
QString clockTimeText(const QDateTime& now);
QString clockDateText(const QDateTime& now);
// Sets the pending clock setting of `state` from the two texts; false for texts that are not a time and a date.
bool setClockFromTexts(OnlineState& state, const QString& time, const QString& date);

}  // namespace varnika
