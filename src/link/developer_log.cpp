/*
 * Maps Link state numbers to short log names and keeps a bounded list of lines, announcing each
 * one and saving them all on request.
 */
#include "link/developer_log.h"

#include <QFile>
#include <QTextStream>

#include <array>

namespace varnika {

QString linkStateName(int state) {
    static const std::array<const char*, 16> names = {
        "stop_",  "odczyt_",     "zapis_",        "zda_odczyt_",  "zda_kas_",         "online_",
        "LCDrd_", "LCDwr_",      "modem_",        "modem_ready_", "modem_odczyt_",    "modem_zapis_",
        "modem_zda_odczyt_",     "modem_online_", nullptr,        "Start RS dla ZP6"};
    // Bit 7 is masked off first, so 0x89 becomes 9 and gives "online_".
    const int s = state & 0x7F;
    if (s > 15 || names[static_cast<std::size_t>(s)] == nullptr) return QStringLiteral("???");
    return QString::fromUtf8(names[static_cast<std::size_t>(s)]);
}

void DeveloperLog::addLine(const QString& text) {
    // Makes room before appending: at 20000 lines one is removed, so the list never exceeds the
    // limit.
    if (lines_.size() >= kMaxLines) lines_.remove(0, lines_.size() - kMaxLines + 1);
    lines_.append(text);
    emit lineAdded(text);
}

void DeveloperLog::clear() { lines_.clear(); }

bool DeveloperLog::saveTo(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&f);
    for (const QString& l : lines_) out << l << '\n';
    // The stream buffers its output, so a write error shows in f.error() only after this flush.
    out.flush();
    return f.error() == QFile::NoError;
}

}  // namespace varnika
