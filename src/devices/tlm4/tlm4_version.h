#pragma once
// Module versions ("4.09"): family, support, memory size, engine names. All
// comparisons are plain text comparisons of the 4-character version.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varnika::tlm4 {

enum class Family { Unknown, Lt1, Lt2, Tlm4 };

// By the first character: "1" LT-1, "2" LT-2, "4" TLM-4.
Family familyOf(const QByteArray& version);
// LT-1 up to "1.12", LT-2 "2.09".."2.12", TLM-4 "4.00".."4.12".
bool isSupported(const QByteArray& version);
// The family of a Data version as Set up for a version chooses it: "2.09".."2.12"
// LT-2, below "4.00" LT-1, otherwise TLM-4.
Family setupFamily(const QByteArray& dataVersion);
// The last block index of the memory for a Data version (blocks of 16 bytes).
int lastBlockIndex(const QByteArray& dataVersion);
// Characters 3 and 4 as a number ("4.11" and "2.11" give 11).
int minorOf(const QByteArray& version);
// " TLM LT-1 ", " TLM LT-2 ", " TLM-4 " or "???".
QString statusName(const QByteArray& version);
// Engine name by GSM engine code ("GM47", ..., "???").
QString engineName(int code);
bool knownEngine(int code);
// The "Format modemu" choices for an engine code ({"???"} for an unknown one).
QStringList modemFormats(int code);

inline constexpr int kBlockSize = 16;
inline constexpr int kDefaultEngine = 12;

}  // namespace varnika::tlm4
