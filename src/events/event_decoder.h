#pragma once
// Turns one event record into its line: "DD/MM HH:MM " + description, where
// character 13 is the class letter and characters 14.. the event text.

#include <QString>

#include "events/event_names.h"
#include "events/event_record.h"

namespace varnika {

// 13 spaces + the discontinuity text: what an all-zero record decodes to.
QString discontinuityLine();
// The discontinuity text itself ("NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ").
QString discontinuityText();

// "DD/MM HH:MM" or "??/?? ??:??".
QString eventDateTime(const EventRecord& r);

// Descriptions of the two decoders (without date and time).
QString decodeZp10Zp6Description(int kind, const EventRecord& r, const EventNameSource& names);
QString decodeZp5Description(const EventRecord& r, const EventNameSource& names);

// Decoder chosen by kind: 80 → ZP5, otherwise ZP10 (1..15) / ZP6 (97..111),
// any other kind gives date and time with an empty description.
QString decodeEvent(int kind, const EventRecord& r, const EventNameSource& names);

}  // namespace varnika
