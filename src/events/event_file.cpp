#include "events/event_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/developer_log.h"
#include "base/file_ops.h"
#include "base/panel_kind.h"
#include "base/text_format.h"

namespace varnika {
namespace {

void logLine(DeveloperLog* log, const QString& text) {
    if (log) log->addLine(text);
}

// Needs 6 readable bytes at p. The casts to an unsigned byte stop values from 0x80 up from being
// sign-extended into the address: bytes 0x34, 0x02 give 0x0234.
EventEntry entryAt(const char* p) {
    EventEntry e;
    for (int i = 0; i < 4; ++i) e.record.b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(p[i]);
    e.address = static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[4]) | static_cast<std::uint8_t>(p[5]) << 8);
    return e;
}

void appendEntry(QByteArray& out, const EventEntry& e) {
    for (std::uint8_t b : e.record.b) out.append(static_cast<char>(b));
    out.append(static_cast<char>(e.address & 0xFF));
    out.append(static_cast<char>(e.address >> 8));
}

}  // namespace

QString eventFileName(const QString& dataFilePath, int kind, const QString& dataFolder) {
    if (dataFilePath.isEmpty()) return QDir(dataFolder).filePath(QStringLiteral("tmp.ev"));
    const QFileInfo info(dataFilePath);
    QString base = info.fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: "site.v2.dat" with kind 80 becomes "site.v2.E50".
    if (dot >= 0) base.truncate(dot);
    return info.dir().filePath(base + QStringLiteral(".E") + HexText(static_cast<std::uint8_t>(kind)));
}

bool isTemporaryEventFile(const QString& path) {
    // chopped() must not be asked for more characters than there are, hence the test for an empty
    // path. "tmp.E50" is not temporary, as it still ends in "5" after the cut.
    return path.chopped(path.isEmpty() ? 0 : 1).endsWith(QStringLiteral("tmp.e"), Qt::CaseInsensitive);
}

// The scan starts at record 1, so the result is at least 0 and record 0 is always part of the
// save.
int lastValidBatchIndex(const EventBatch& batch) {
    int i = 1;
    while (i < 255) {
        const EventRecord& r = batch.records[static_cast<std::size_t>(i)].record;
        if (r.isZero() || r.isEmptySlot()) break;
        ++i;
    }
    return i - 1;
}

bool saveEventBatch(const QString& path, const EventBatch& batch, DeveloperLog* log) {
    const int last = lastValidBatchIndex(batch);
    logLine(log, QStringLiteral("ZDARZENIA: zapis do <") + QDir::toNativeSeparators(path) + QLatin1Char('>'));

    QByteArray stored;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        stored = file.readAll();
        if (file.error() != QFileDevice::NoError) return false;
    }
    const qsizetype n = stored.size() / kEventEntrySize;  // a partial tail entry is dropped
    const EventEntry& oldest = batch.records[static_cast<std::size_t>(last)];

    qsizetype cut = -1;
    for (qsizetype k = n - 1; k >= 1 && n - k <= last + 2; --k) {
        if (entryAt(stored.constData() + k * kEventEntrySize) == oldest) {
            cut = k;
            break;
        }
    }

    QByteArray tail;
    qsizetype keep = n;
    if (cut >= 0)
        keep = cut;
    else
        appendEntry(tail, EventEntry{});
    for (int i = last; i >= 0; --i) appendEntry(tail, batch.records[static_cast<std::size_t>(i)]);

    // The whole history is rewritten through the save path: a crash leaves the
    // old or the new history, never a cut one.
    if (!saveFile(path, stored.left(keep * kEventEntrySize) + tail, SaveOptions{QStringLiteral(".BAK")}))
        return false;
    logLine(log, QStringLiteral("ZDARZENIA: zapis OK. (") + QString::number(last) + QLatin1Char(')'));
    return true;
}

EventList readEventFile(const QString& path, int kind, DeveloperLog* log) {
    EventList list;
    logLine(log, QStringLiteral("ZDARZENIA: odczyt z <") + QDir::toNativeSeparators(path) + QLatin1Char('>'));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return list;
    const QByteArray data = file.readAll();
    const qsizetype n = data.size() / kEventEntrySize;
    logLine(log, QStringLiteral("ZDARZENIA: ") + QString::number(n) + QStringLiteral(" zdarzeń z pliku"));

    // k walks from the end of the file, the newest side. Zero entries further back are kept, as
    // they mark gaps.
    qsizetype k = n - 1;
    auto dropped = [&](const EventEntry& e) { return e.record.isZero() || e.record.isEmptySlot(); };
    while (k >= 0 && dropped(entryAt(data.constData() + k * kEventEntrySize))) --k;
    if (isZp6(kind))
        while (k >= 0 && entryAt(data.constData() + k * kEventEntrySize).address >= 1024) --k;

    list.reserve(static_cast<std::size_t>(k + 1));
    for (; k >= 0; --k) list.push_back(entryAt(data.constData() + k * kEventEntrySize));
    logLine(log, QStringLiteral("ZDARZENIA: odczyt OK, zdarzeń: ") + QString::number(list.size()));
    return list;
}

QByteArray eventFileBytes(const EventList& newestFirst) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(newestFirst.size()) * kEventEntrySize);
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) appendEntry(out, *it);
    return out;
}

}  // namespace varnika
