#include "base/developer_log.h"

#include <QFile>
#include <QTextStream>

#include <array>

#include "base/file_ops.h"

namespace varnika {

QString linkStateName(int state) {
    static const std::array<const char*, 16> names = {
        "stop_",  "odczyt_",     "zapis_",        "zda_odczyt_",  "zda_kas_",         "online_",
        "LCDrd_", "LCDwr_",      "modem_",        "modem_ready_", "modem_odczyt_",    "modem_zapis_",
        "modem_zda_odczyt_",     "modem_online_", nullptr,        "Start RS dla ZP6"};
    // The mask drops bit 7 and also makes a negative state non-negative: 0x83 becomes 3,
    // "zda_odczyt_". Values 16 to 127 can still remain, hence the range test before the array
    // access.
    const int s = state & 0x7F;
    if (s > 15 || names[static_cast<std::size_t>(s)] == nullptr) return QStringLiteral("???");
    return QString::fromUtf8(names[static_cast<std::size_t>(s)]);
}

namespace logline {
QString responseTimeout(int retryCounter, int state) {
    return QStringLiteral("Rs Timeout, cnt=%1 ").arg(retryCounter) + linkStateName(state);
}
QString negativeReply(int counter) { return QStringLiteral("NG, cnt=%1").arg(counter); }
QString badCheck(int counter) { return QStringLiteral("Rx bad CRC, cnt=%1").arg(counter); }
QString badBlockNumber(char received) { return QStringLiteral("Rx bad NrPcf, nr=") + QChar::fromLatin1(received); }
QString received(const QString& hexDump) { return QStringLiteral("Rx: ") + hexDump; }
QString zp5Read(int nb) { return QStringLiteral("ODCZYT   , NB=%1").arg(nb); }
QString zp5ReadOk(int nb) { return QStringLiteral("ODCZYT OK, NB=%1").arg(nb); }
QString zp5Write(int nb) { return QStringLiteral("ZAPIS, NB=%1").arg(nb); }
QString onlinePoll(int partition, const QString& frame) {
    return QStringLiteral("ONLINE ?%1  ").arg(partition) + frame;
}
QString onlineOk(int partition) { return QStringLiteral("ONLINE OK %1").arg(partition); }
QString servicePoll(int partition) { return QStringLiteral("ON LINE ? %1").arg(partition); }
QString serviceUpdate(int partition, const QString& marks) {
    return QStringLiteral("Update Str %1:").arg(partition) + marks;
}
QString fileListCount(int count) { return QStringLiteral("File List count: %1").arg(count); }
}  // namespace logline

void DeveloperLog::addLine(const QString& text) {
    // Makes room before appending: with 20000 lines held, one is removed and the new one restores
    // the limit. The signal follows the append, so a receiver already finds the line in lines().
    if (lines_.size() >= kMaxLines) lines_.remove(0, lines_.size() - kMaxLines + 1);
    lines_.append(text);
    emit lineAdded(text);
}

// Sends no signal, so a view filled through lineAdded must be emptied separately.
void DeveloperLog::clear() { lines_.clear(); }

bool DeveloperLog::saveTo(const QString& path) const {
    QByteArray bytes;
    for (const QString& l : lines_) bytes += (l + QLatin1Char('\n')).toUtf8();
    return saveFile(path, bytes);
}

}  // namespace varnika
