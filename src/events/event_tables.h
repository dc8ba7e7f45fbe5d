#pragma once
// Text tables of the ZP10/ZP6 event decoder. Each look-up returns the class
// letter followed by the text, or 30 question marks outside the table.

#include <QString>

namespace varnika {

QString zoneEventText(int type);        // 0..12
QString partitionEventText(int index);  // 0..19
QString systemEventText(int code);      // 0..44

QString questionMarks30();

}  // namespace varnika
