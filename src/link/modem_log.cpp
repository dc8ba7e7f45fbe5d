/*
 * Keeps the connection log as a list of lines and emits changed() after each edit, so a view can
 * redraw from lines() or text().
 */
#include "link/modem_log.h"

namespace varnika {

void ModemConnectionLog::addLine(const QString& text) {
    // Drops the oldest line at the limit, so the log never grows past kMaxLines.
    if (lines_.size() >= kMaxLines) lines_.removeFirst();
    lines_.append(text);
    emit changed();
}

void ModemConnectionLog::appendToLast(const QString& text) {
    if (lines_.isEmpty())
        lines_.append(text);
    else
        lines_.last() += text;
    emit changed();
}

void ModemConnectionLog::replaceLast(const QString& text) {
    if (lines_.isEmpty())
        lines_.append(text);
    else
        lines_.last() = text;
    emit changed();
}

void ModemConnectionLog::clear() {
    lines_.clear();
    emit changed();
}

}  // namespace varnika
