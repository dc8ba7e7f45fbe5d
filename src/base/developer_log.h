#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace varnika {

// Name of a Link state for log lines; only the low 7 bits are used, 14 and
// anything above 15 give "???".
QString linkStateName(int state);

// Fixed developer-log lines written by the link and transfer code.
namespace logline {
QString responseTimeout(int retryCounter, int state);  // "Rs Timeout, cnt=" n " " state name
QString negativeReply(int counter);                   // "NG, cnt=" n
QString badCheck(int counter);                        // "Rx bad CRC, cnt=" n
QString badBlockNumber(char received);                // "Rx bad NrPcf, nr=" c
QString received(const QString& hexDump);             // "Rx: " dump
QString zp5Read(int nb);                              // "ODCZYT   , NB=" nb
QString zp5ReadOk(int nb);                            // "ODCZYT OK, NB=" nb
QString zp5Write(int nb);                             // "ZAPIS, NB=" nb
QString onlinePoll(int partition, const QString& frame);  // "ONLINE ?" p "  " frame
QString onlineOk(int partition);                      // "ONLINE OK " p
QString servicePoll(int partition);                   // "ON LINE ? " p
QString serviceUpdate(int partition, const QString& marks);  // "Update Str " p ":" marks
QString fileListCount(int count);                     // "File List count: " n
}  // namespace logline

// In-memory developer log: diagnostic lines of the link and transfer code,
// shown in the developer test window. Holds at most kMaxLines; the oldest go first.
class DeveloperLog : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 20000;

    using QObject::QObject;

    void addLine(const QString& text);
    const QStringList& lines() const { return lines_; }
    void clear();
    // Writes all lines to a text file (UTF-8, one line each). Returns success.
    bool saveTo(const QString& path) const;

signals:
    void lineAdded(const QString& text);

private:
    QStringList lines_;
};

}  // namespace varnika
