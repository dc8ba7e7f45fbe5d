/*
 * Turns line traffic into one text line per frame or burst and reads such a line back into bytes.
 * sent() and received() meet in record(), which formats the line once and gives the same text to
 * the developer log and the trace file, whichever is on.
 */
#include "link/wire_trace.h"

#include <QRegularExpression>

#include "base/developer_log.h"
#include "base/text_format.h"

namespace varnika {

WireTrace::WireTrace(DeveloperLog* log, QObject* parent)
    : QObject(parent), log_(log), clock_([] { return QDateTime::currentDateTime(); }) {}

WireTrace::~WireTrace() = default;

bool WireTrace::setTraceFile(const QString& path) {
    // The old file is closed first, so an empty path or a failed open leaves file tracing off.
    if (file_.isOpen()) file_.close();
    if (path.isEmpty()) return true;
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void WireTrace::sent(const QByteArray& bytes) { record(Direction::Sent, bytes); }
void WireTrace::received(const QByteArray& bytes) { record(Direction::Received, bytes); }

QString WireTrace::format(const QDateTime& time, Direction direction, const QByteArray& bytes) {
    return time.toString(QStringLiteral("hh:mm:ss.zzz")) +
           (direction == Direction::Sent ? QStringLiteral(" TX ") : QStringLiteral(" RX ")) +
           HexDump(bytesOf(bytes)).trimmed();
}

std::optional<WireTrace::Entry> WireTrace::parse(const QString& line) {
    static const QRegularExpression re(
        QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d) (TX|RX)((?: [0-9A-Fa-f]{2})*)\\s*$"));
    // The pattern takes bytes as whole two-digit pairs, so fromHex() gets an even number of
    // digits. "12:00:00.000 TX 01 0D" gives Sent with two bytes; a line without bytes is valid
    // too.
    const auto m = re.match(line);
    if (!m.hasMatch()) return std::nullopt;
    Entry e{m.captured(1), m.captured(2) == QLatin1String("TX") ? Direction::Sent : Direction::Received,
            QByteArray::fromHex(m.captured(3).remove(QLatin1Char(' ')).toLatin1())};
    return e;
}

void WireTrace::record(Direction direction, const QByteArray& bytes) {
    if (!toLog_ && !file_.isOpen()) return;
    const QString line = format(clock_(), direction, bytes);
    if (toLog_ && log_) log_->addLine(line);
    if (file_.isOpen()) {
        file_.write(line.toUtf8() + '\n');
        // Flushed per line, so the lines written so far survive an abrupt end of the program.
        file_.flush();
    }
}

}  // namespace varnika
