#pragma once
// What the developer test window shows, as text: the status line, the write
// size efficiency line, the receive ring in hexadecimal, and the wire trace
// switch with its file.

#include <QString>
#include <QStringList>

namespace varnika {

class ReceiveRing;
class Session;

// State name, " TrybModem=" and the modem connection mode, then "TmrRS : ",
// the Response timer's enabled flag (0/1), "," and its interval.
QString testStatusLine(int linkState, int modemMode, bool timerEnabled, int intervalMs);

// The 512 ring positions, 16 a row: "000: xx xx ..."; the read position's
// byte is marked with "[" and the write position's with "<" in front, and a
// first line gives both positions and the unread count.
QStringList ringHexRows(const ReceiveRing& ring);

class DeveloperTest {
public:
    explicit DeveloperTest(Session& session) : session_(session) {}

    QString statusLine() const;
    // The efficiency line of the last write size choice, empty before one.
    QString efficiencyLine() const;
    QStringList ringRows() const;

    bool traceOn() const;
    QString traceFile() const;
    // On: a new file in the trace folder; off: the file is closed. False when
    // the file cannot be opened.
    bool setTrace(bool on);

private:
    Session& session_;
};

}  // namespace varnika
