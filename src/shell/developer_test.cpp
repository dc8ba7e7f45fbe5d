#include "shell/developer_test.h"

#include "base/developer_log.h"
#include "link/receive_ring.h"
#include "shell/session.h"
#include "shell/support_bundle.h"
#include "transfer/service_rules.h"

namespace varnika {

QString testStatusLine(int linkState, int modemMode, bool timerEnabled, int intervalMs) {
    return linkStateName(linkState) + QStringLiteral(" TrybModem=") + QString::number(modemMode) +
           QStringLiteral(" TmrRS : ") + QString::number(timerEnabled ? 1 : 0) + QLatin1Char(',') +
           QString::number(intervalMs);
}

QStringList ringHexRows(const ReceiveRing& ring) {
    constexpr int kPerRow = 16;
    QStringList rows;
    rows << QStringLiteral("R=%1 W=%2 n=%3").arg(ring.readPosition()).arg(ring.writePosition()).arg(ring.RxCount());
    for (int row = 0; row < ReceiveRing::kSize / kPerRow; ++row) {
        QString line = QStringLiteral("%1:").arg(row * kPerRow, 3, 16, QLatin1Char('0')).toUpper();
        for (int k = 0; k < kPerRow; ++k) {
            const int at = row * kPerRow + k;
            const QChar mark = at == ring.readPosition()    ? QLatin1Char('[')
                               : at == ring.writePosition() ? QLatin1Char('<')
                                                            : QLatin1Char(' ');
            line += mark + QStringLiteral("%1").arg(ring.slot(at), 2, 16, QLatin1Char('0')).toUpper();
        }
        rows << line;
    }
    return rows;
}

QString DeveloperTest::statusLine() const {
    const ResponseTimer& t = session_.link.timer();
    return testStatusLine(session_.linkState(), session_.modemCall.connectionMode(), t.enabled(), t.interval());
}

QString DeveloperTest::efficiencyLine() const {
    const auto& size = session_.connectionTransfers.serviceWriter().lastSizeChoice();
    return size ? servicerules::efficiencyLine(*size) : QString();
}

QStringList DeveloperTest::ringRows() const { return ringHexRows(session_.link.port().ring()); }

bool DeveloperTest::traceOn() const { return session_.link.trace().tracing(); }

QString DeveloperTest::traceFile() const { return session_.link.trace().traceFile(); }

bool DeveloperTest::setTrace(bool on) { return session_.link.trace().setTraceFile(on ? newTraceFilePath() : QString()); }

}  // namespace varnika
