#pragma once
// Selection of events by class, date range and text.

#include <QDate>
#include <QString>

#include <array>
#include <optional>

#include "events/event_log.h"
#include "events/event_record.h"

namespace varnika {

enum class EventClass { Alarms, Arming, Troubles, Patrols, Functions, System };
inline constexpr int kEventClassCount = 6;

enum class TextMode { Only, Also, Except };  // "Tylko", "Oraz", "Oprócz"

struct EventFilterOptions {
    std::array<bool, kEventClassCount> classes{true, true, true, true, true, true};  // by EventClass
    bool useDates = false;
    QString from;  // "d-mm" / "dd-mm" as in the dialog fields
    QString to;
    bool useText = false;
    TextMode mode = TextMode::Only;
    QString text;
};

// A day-month text ("05-03", " 5/03") as a date in the year 2000: day from the
// first two characters (the second alone when the first is not 0..3), month
// from characters 4 and 5; invalid when either is 0 or the day does not exist.
QDate eventFilterDate(const QString& text);

// Class of a line by its 13th character; nullopt for any other character.
std::optional<EventClass> eventLineClass(const QString& line);

// Runs the filter over a list (newest first). nullopt: a date field is not a
// valid date or the start lies after the end.
std::optional<EventList> runEventFilter(const EventList& list, const EventDecodeContext& context,
                                        const EventFilterOptions& options);

// Check box captions in filter order (alarms, arming, troubles, patrols, functions, system).
QString eventClassCaption(EventClass c);
QString textModeCaption(TextMode m);

// Description of the filter for the window caption.
QString eventFilterDescription(const EventFilterOptions& options);

}  // namespace varnika
