#pragma once
// The named value lists of the panel editors. Each list maps a value to its
// text; with `numbered` the value and ": " precede it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

namespace varnika {
struct Dl_Dt;
}

namespace varnika::vocab {

// Texts of the "QObject" context, translated, in their order (editor tables
// mark them with QT_TRANSLATE_NOOP("QObject", ...)).
QStringList objectTexts(std::initializer_list<const char*> texts);

QString inputLineType(int value, bool numbered = false);
inline constexpr int kInputLineTypeMax = 5;

// ZP10 and ZP6 input reactions 0..20; `kind` decides value 20.
QString inputReaction(int value, int kind, bool numbered = false);
inline constexpr int kInputReactionMax = 20;
QString zp5InputReaction(int value, bool numbered = false);

enum class TimerFamily { Zp10, Zp6 };
QString timerFunction(int value, TimerFamily family, bool numbered = false);
inline constexpr int kTimerFunctionMax = 11;

// ZP10 and ZP6 output functions 0..41; `zp6` changes value 38.
QString outputFunction(int value, bool zp6, bool numbered = false);
inline constexpr int kOutputFunctionMax = 41;
QString zp5OutputFunction(int value, int zp5SubVersion, bool numbered = false);

// Reporting formats; 13 reads "Telim" for ZP10 kinds 6..15.
QString reportingFormat(int value, int kind);
inline constexpr int kTelimNoTone = 141;
// Formats 13 and 141 on kinds above 5.
bool isTelimFormat(int value, int kind);
bool isContactIdFormat(int value);
// The entries of a format selection list: 0..15 and, where offered, 141.
QList<int> reportingFormatList(bool withTelimNoTone);

// The label of the system event whose code sits in `field`; "???" for others.
QString systemEventLabel(const Dl_Dt* field);
// The system event fields of the "Kody - system" grid, in row order.
QList<Dl_Dt*> zp10SystemEventFields();

// Telim messages: 24 texts of 20 characters; the code is the last two
// characters read as hexadecimal.
const QStringList& telimMessages();
int telimMessageCode(int index);
// The list index of a code; -1 when the code is not in the list.
int telimMessageIndex(std::uint8_t code);

}  // namespace varnika::vocab
