#pragma once
// A zip archive with stored (uncompressed) entries: enough for a few text
// files a user mails to support, and readable by every unzip tool.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace varnika::zip {

// CRC-32 as zip uses it (reflected polynomial 0xEDB88320).
std::uint32_t crc32(QByteArrayView bytes);

struct Entry {
    QString name;  // "/"-separated, UTF-8 in the archive
    QByteArray data;
};

// The whole archive in memory; entries keep their order. `time` stamps every
// entry (DOS date and time, local).
QByteArray storedZip(const std::vector<Entry>& entries, const QDateTime& time = QDateTime::currentDateTime());

// Reads an archive of stored entries through its central directory; nullopt
// when it is not one (compressed entries, bad CRC, truncated).
std::optional<std::vector<Entry>> readStoredZip(QByteArrayView archive);

}  // namespace varnika::zip
