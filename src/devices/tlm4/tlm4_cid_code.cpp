/*
 * Converts a 10-byte monitoring record between raw bytes and its fields, using the codec's Contact
 * ID digit helpers. Event, partition and number take 3, 2 and 3 characters after the station and
 * format bytes.
 */
#include "devices/tlm4/tlm4_cid_code.h"

#include "devices/tlm4/tlm4_codec.h"

namespace varnika::tlm4 {

MonitorRecord MonitorRecord::read(std::span<const std::uint8_t> t) {
    MonitorRecord r;
    if (t.size() < 10) return r;
    r.stations = (t[0] >= '1' && t[0] <= '3') ? t[0] - '0' : 0;
    r.format = static_cast<char>(t[1]);
    r.code.qualifier = r.format == '3' ? 3 : 1;
    r.code.event = readCidDigits(t.subspan(2, 3)).toInt();
    r.code.partition = readCidDigits(t.subspan(5, 2)).toInt();
    r.code.number = readCidDigits(t.subspan(7, 3)).toInt();
    return r;
}

// The qualifier is not written: read derives it from format, so a changed code.qualifier is lost
// unless format is set to '1' or '3' to match.
void MonitorRecord::write(std::span<std::uint8_t> t) const {
    if (t.size() < 10) return;
    t[0] = static_cast<std::uint8_t>(stations >= 1 && stations <= 3 ? '0' + stations : '0');
    t[1] = static_cast<std::uint8_t>(format);
    writeCidDigits(t.subspan(2, 3), QString::number(code.event));
    writeCidDigits(t.subspan(5, 2), QString::number(code.partition));
    writeCidDigits(t.subspan(7, 3), QString::number(code.number));
}

QString MonitorRecord::formatText() const {
    if (format == '0') return QStringLiteral("4/2");
    if (format == '1' || format == '3') return QStringLiteral("CID");
    return QStringLiteral(" -");
}

}  // namespace varnika::tlm4
