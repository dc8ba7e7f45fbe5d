/*
 * Builds display strings from values the caller passes in; nothing is kept between calls, and only
 * setClockFromTexts writes to the On-line state. The trouble functions test a word bit by bit from
 * bit 0 and append a line for each bit that has a text, so the lines come out in bit order. Clock
 * bytes hold BCD and are printed as hexadecimal, which needs no conversion, while computed seconds
 * go through decimal formatting.
 */
#include "online/online_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "base/panel_kind.h"

namespace varnika {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OnlineTexts)
};

// The mask keeps a wider or negative int to two digits. A BCD byte such as 0x27 comes out as "27",
// so this also prints clock and date bytes.
QString hex2(int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }
QString dec2(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

QString noTroublesText() { return Texts::tr("Nie zgłoszono awarii."); }
QString waitingForDataText() { return Texts::tr("Czekam na dane z centrali..."); }

// A nonzero word clears `none` even when its bits have no text: 0x0100 gives `none` false with an
// empty list. For 0x0081, bits 0 and 7 give the battery line, then the AC line.
TroubleList zp10Troubles(std::uint16_t word, int kind) {
    TroubleList out;
    if (word == 0) return out;
    out.none = false;
    const bool zp6 = isZp6(kind);
    for (int bit = 0; bit < 16; ++bit) {
        if (!((word >> bit) & 1)) continue;
        QString t;
        switch (bit) {
        case 0: t = Texts::tr("Nienaładowany akumulator"); break;
        case 1: t = Texts::tr("Awaria zasilania manip."); break;
        case 2: t = Texts::tr("Problem z zegarem RTC"); break;
        case 3: t = zp6 ? Texts::tr("Problemy z monitorowaniem ") : Texts::tr("Awaria drukarki"); break;
        case 4: t = Texts::tr("Awaria wyjścia 1"); break;
        case 5: t = Texts::tr("Awaria wyjścia 2"); break;
        case 6: t = Texts::tr("Awaria wyjścia 3"); break;
        case 7: t = Texts::tr("Awaria zasilania AC"); break;
        case 12: t = Texts::tr("Tel. - brak napięcia na linii."); break;
        case 13:
            t = kind > 5 ? Texts::tr("Tel. - sygnał przer./problem z monitoringiem(dla ZP10v4.8)")
                         : Texts::tr("Tel. - sygnał przerywany po podniesieniu słuchawki.");
            break;
        case 14:
            t = kind > 5 ? Texts::tr("Tel. - brak sygnału/sygnał przerywany") : Texts::tr("Tel. - brak sygnał po podniesieniu słuchawki.");
            break;
        case 15:
            // From kind 97 on, the bit means a RAM error for ZP6 and has no text for others, which
            // leaves t empty and adds no line.
            if (kind < 97)
                t = Texts::tr("Awaria wyjścia 4");
            else if (zp6)
                t = Texts::tr("Błąd pamięci RAM");
            break;
        default: break;
        }
        if (!t.isEmpty()) out.lines.append(t);
    }
    return out;
}

namespace {

QString zp5TroubleText(int bit) {
    switch (bit) {
    case 0: return Texts::tr("Awaria zasilania AC");
    case 1: return Texts::tr("Nienaładowany akumulator");
    case 2: return Texts::tr("Awaria bezpiecznika wyjścia OUT1");
    case 3: return Texts::tr("Awaria bezpiecznika wyjścia AUX.");
    case 4: return Texts::tr("Problem z zegarem RTC");
    case 5: return Texts::tr("Tel. - brak napięcia na linii.");
    case 6: return Texts::tr("Problem z pamięcią PCF");
    case 7: return Texts::tr("Problem DWNL");
    case 8: return Texts::tr("Brak obecności manipulatora");
    case 13: return Texts::tr("Awaria akumulatora");
    case 14: return Texts::tr("Problem z monitorowaniem - brak potwierdzeń");
    case 15: return Texts::tr("Brak sygn. centrali tel./brak zgł. stacji mon.");
    default: return {};
    }
}

}  // namespace

TroubleList zp5Troubles(std::uint16_t troubles, std::uint16_t memory) {
    TroubleList out;
    if (troubles == 0 && memory == 0) return out;
    out.none = false;
    // A trouble that is still current is listed once, as current. With troubles 0x0001 and memory
    // 0x0003, memory becomes 0x0002 and only bit 1 gets a memory line. The cast is needed because
    // ~ works on a promoted int.
    memory &= static_cast<std::uint16_t>(~troubles);
    for (int bit = 0; bit < 16; ++bit)
        if ((troubles >> bit) & 1) {
            const QString t = zp5TroubleText(bit);
            if (!t.isEmpty()) out.lines.append(t);
        }
    QString prefix = Texts::tr("pamięć awarii");
    // A translation may be empty, and an empty string has no first character to index.
    if (!prefix.isEmpty()) prefix[0] = prefix[0].toUpper();
    for (int bit = 0; bit < 16; ++bit)
        if ((memory >> bit) & 1) {
            const QString t = zp5TroubleText(bit);
            if (!t.isEmpty()) out.lines.append(prefix + QStringLiteral(": ") + t);
        }
    return out;
}

QString troubleBitsLine(std::uint16_t word) {
    QString t;
    for (int bit = 0; bit < 16; ++bit) t += (word >> bit) & 1 ? QStringLiteral(" x") : QStringLiteral(" .");
    return t;
}

QString bitMarks(std::uint8_t b) {
    QString t;
    for (int bit = 0; bit < 8; ++bit) t += (b >> bit) & 1 ? QStringLiteral(" x") : QStringLiteral(" .");
    return t;
}

QString bitMarksHighFirst(std::uint8_t b) {
    QString t;
    for (int bit = 7; bit >= 0; --bit) t += (b >> bit) & 1 ? QStringLiteral("x ") : QStringLiteral(". ");
    return t;
}

QString bcdTime(std::uint8_t hours, std::uint8_t minutes) { return hex2(hours) + QLatin1Char(':') + hex2(minutes); }

QString zp10Caption(int partition, const QString& partitionName, const OnlineStatus& s) {
    return Texts::tr("Strefa: ") + QString::number(partition + 1) + QLatin1Char(' ') + partitionName + QStringLiteral("  ") +
           bcdTime(s.clockHours, s.clockMinutes);
}

QString zp6Caption(const QString& dataFileName, const OnlineStatus& s) {
    QString base = dataFileName;
    const int dot = static_cast<int>(base.lastIndexOf(QLatin1Char('.')));
    // Only the last extension goes, so "dom.1.dat" becomes "dom.1"; a name whose sole dot comes
    // first, like ".dat", stays whole.
    if (dot > 0) base.truncate(dot);
    return base + QStringLiteral("  ") + bcdTime(s.clockHours, s.clockMinutes);
}

QString zp5Caption(const Zp5OnlineStatus& s, qint64 now) {
    if (!s.clockValid()) return QStringLiteral("  ?\?/?\?  ?\?:?\?:?\?");
    const int secs = s.secondsAt(now);
    // Month and day are BCD bytes and print as hex, while the time is split from a count of
    // seconds: 3661 gives 01:01:01.
    return QStringLiteral("  ") + hex2(s.month) + QLatin1Char('/') + hex2(s.day) + QStringLiteral("  ") +
           dec2(secs / 3600) + QLatin1Char(':') + dec2(secs / 60 % 60) + QLatin1Char(':') + dec2(secs % 60);
}

QString clockTimeText(const QDateTime& now) { return now.toString(QStringLiteral("HH:mm")); }
QString clockDateText(const QDateTime& now) { return now.toString(QStringLiteral("yyyy.MM.dd")); }

bool setClockFromTexts(OnlineState& state, const QString& time, const QString& date) {
    static const QRegularExpression timeRe(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
    static const QRegularExpression dateRe(QStringLiteral("^(\\d\\d\\d\\d)\\.(\\d\\d)\\.(\\d\\d)$"));
    const QRegularExpressionMatch t = timeRe.match(time);
    const QRegularExpressionMatch d = dateRe.match(date);
    // Both texts must match before the state is touched, so a bad date cannot leave a half-set
    // clock. The patterns check digit counts and separators, not ranges.
    if (!t.hasMatch() || !d.hasMatch()) return false;
    state.setClock(d.captured(1).toInt(), d.captured(2).toInt(), d.captured(3).toInt(), t.captured(1).toInt(),
                   t.captured(2).toInt());
    return true;
}

}  // namespace varnika
