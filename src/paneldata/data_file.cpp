#include "paneldata/data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "base/developer_log.h"
#include "paneldata/crc_pack.h"
#include "paneldata/data_record.h"
#include "base/file_ops.h"
#include "base/user_prompts.h"

namespace varnika {
namespace {

namespace rec = record;

// The text is looked up at run time in the "DataFile" context, so callers mark their literals with
// QT_TRANSLATE_NOOP under the same context.
QString quoted(const char* text, const QString& path) {
    return QCoreApplication::translate("DataFile", text) + QStringLiteral(" \"") + QDir::toNativeSeparators(path) +
           QStringLiteral("\".");
}

// There is no range check: both ranges must lie inside their arrays, and the target must already
// have its full size.
void copyBytes(const QByteArray& from, int fromOffset, QByteArray& to, int toOffset, int count) {
    std::copy(from.begin() + fromOffset, from.begin() + fromOffset + count, to.begin() + toOffset);
}

// Tries the keys in order on a copy of `raw`; the unpacked copy on success.
bool unpackWithKeys(const QByteArray& raw, std::initializer_list<std::pair<const QByteArray*, KeyUsed>> keys,
                    QByteArray& unpacked, KeyUsed* used) {
    for (const auto& [key, which] : keys) {
        // crcUnpack changes its bytes even when the key is wrong, so every key starts from the raw
        // bytes again. No prompts are passed: a key that does not fit, or is too short, just leads
        // to the next one.
        QByteArray copy = raw;
        if (crcUnpack(mutableBytes(copy), *key)) {
            unpacked = copy;
            if (used) *used = which;
            return true;
        }
    }
    return false;
}

// 9,730-byte layout → Data record.
QByteArray from9730(const QByteArray& r) {
    // Bytes 0..3 stay zero in a converted record; crcPack fills in the check value when the record
    // is written.
    QByteArray d = rec::emptyRecord();
    copyBytes(r, rec::legacy9730::kImage, d, rec::kImage, rec::kImageSize);
    // This layout has a single image, so it also serves as the reference copy and the two start
    // out equal.
    copyBytes(r, rec::legacy9730::kImage, d, rec::kReference, rec::kImageSize);
    // Nine slots of 51 bytes are 459 bytes and fit the 510-byte notes area. The tenth slot, at
    // 8196 + 459 = 8655, holds the telephone string read next.
    copyBytes(r, rec::legacy9730::kLines, d, rec::kNotes, 9 * rec::kLineSlotSize);
    const QByteArray phone = rec::pstringAt(r, rec::legacy9730::kLines + 9 * rec::kLineSlotSize, 50);
    rec::setPstring(d, rec::kTelephone, rec::kTelephoneMax, phone.left(rec::kTelephoneMax));
    copyBytes(r, rec::legacy9730::kExtension, d, rec::kExtension, rec::kExtensionSize);
    return d;
}

// 3,124-byte layout → 9,730-byte layout: a cleared Extension area with the
// labels, each cut to 16 characters, in page 0.
QByteArray from3124(const QByteArray& r) {
    QByteArray n(rec::legacy9730::kSize, '\0');
    copyBytes(r, rec::legacy3124::kImage, n, rec::legacy9730::kImage, rec::kImageSize);
    copyBytes(r, rec::legacy3124::kLines, n, rec::legacy9730::kLines, rec::kLineSlotCount * rec::kLineSlotSize);
    for (int slot = 0; slot < rec::kLabelSlotCount; ++slot) {
        // Slots are 61 bytes apart, so the 26 labels fill bytes 4..1589 and end where the line
        // slots begin.
        const QByteArray label =
            rec::pstringAt(r, rec::legacy3124::kLabels + slot * rec::kLabelSlotSize, 60).left(16);
        // Offsets count from the start of the Extension area, 16 bytes per name. Slot 17 goes to
        // 1094 + 16 = 1110 and slot 25 to 1430 + 80 = 1510; the 16 input names end at 1429, just
        // before the output names.
        int pageOffset;
        if (slot < 16)
            pageOffset = 1174 + slot * 16;  // input names
        else if (slot < 20)
            pageOffset = 1094 + (slot - 16) * 16;  // zone names
        else
            pageOffset = 1430 + (slot - 20) * 16;  // output names
        // The area starts cleared: a short label leaves zero bytes behind it.
        copyBytes(label, 0, n, rec::legacy9730::kExtension + pageOffset, static_cast<int>(label.size()));
    }
    return n;
}

// 1,536 plain bytes (+ Labels file contents) → 3,124-byte layout.
QByteArray from1536(const QByteArray& r, const QByteArray& labels) {
    QByteArray n(rec::legacy3124::kSize, '\0');
    copyBytes(r, rec::plain1536::kLines, n, rec::legacy3124::kLines, rec::kLineSlotCount * rec::kLineSlotSize);
    copyBytes(r, rec::plain1536::kImage, n, rec::legacy3124::kImage, rec::kImageSize);
    // Without a full set of labels the slots keep length 0, and the record still converts with
    // empty names.
    if (labels.size() >= rec::kLabelSlotCount * rec::kLabelSlotSize) {
        for (int slot = 0; slot < rec::kLabelSlotCount; ++slot) {
            const int at = slot * rec::kLabelSlotSize;
            // The length byte is stored plainly, but the characters have all bits inverted: a
            // stored 0xBE becomes 0x41, "A". The cap of 60 keeps each label in its slot; the last
            // one starts at 1525 and ends at 1585 at the latest.
            const int length = std::min<int>(static_cast<std::uint8_t>(labels[at]), 60);
            n[rec::legacy3124::kLabels + at] = static_cast<char>(length);
            for (int i = 1; i <= length; ++i)
                n[rec::legacy3124::kLabels + at + i] = static_cast<char>(~static_cast<std::uint8_t>(labels[at + i]));
        }
    }
    return n;
}

// Labels are optional, so a missing, unreadable or short file gives an empty array instead of an
// error. Only the first 1,586 bytes of a longer file are used.
QByteArray readLabelsFile(const QString& recordPath) {
    const QString path = labelsFilePath(recordPath);
    if (path.isEmpty()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = f.read(rec::kLabelsFileSize);
    return data.size() == rec::kLabelsFileSize ? data : QByteArray();
}

}  // namespace

QString labelsFilePath(const QString& recordPath) {
    const QFileInfo fi(recordPath);
    const QString name = fi.fileName();
    if (name.contains(QLatin1String("BEZNAZWY."), Qt::CaseInsensitive)) return {};
    // The first dot counts, not the last: "shop.north.c01" leads to "shop.etk". A name without a
    // dot has no Labels file.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    const QString wanted = name.left(dot + 1) + QStringLiteral("etk");
    const QDir dir = fi.absoluteDir();
    // The exact spelling is tried first; the folder is searched only when that fails, which
    // matters where file names are case-sensitive.
    if (dir.exists(wanted)) return dir.filePath(wanted);
    // Any letter case.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

bool decodeDataFileBytes(const QByteArray& raw, QByteArray& destination, const QByteArray& key,
                         const RecordKeys& keys, const QByteArray& labels, KeyUsed* used) {
    // Reset first, so that a failed call reports None and not a value from an earlier call.
    if (used) *used = KeyUsed::None;
    QByteArray unpacked;
    switch (raw.size()) {
    case rec::plain1536::kSize:
        // This layout carries no check value, so these bytes are accepted without a key and the
        // conversion cannot fail.
        destination = from9730(from3124(from1536(raw, labels)));
        if (used) *used = KeyUsed::Plain;
        return true;
    case rec::legacy3124::kSize:
        // The given key goes before the fallback, so `used` shows whether the fallback was needed.
        // The second fallback is tried only for records of the current size.
        if (!unpackWithKeys(raw, {{&key, KeyUsed::Given}, {&keys.fallback1, KeyUsed::Fallback1}}, unpacked, used))
            return false;
        destination = from9730(from3124(unpacked));
        return true;
    case rec::legacy9730::kSize:
        if (!unpackWithKeys(raw, {{&key, KeyUsed::Given}, {&keys.fallback1, KeyUsed::Fallback1}}, unpacked, used))
            return false;
        destination = from9730(unpacked);
        return true;
    case rec::kSize:
        if (!unpackWithKeys(raw,
                            {{&key, KeyUsed::Given},
                             {&keys.fallback1, KeyUsed::Fallback1},
                             {&keys.fallback2, KeyUsed::Fallback2}},
                            unpacked, used))
            return false;
        destination = unpacked;
        return true;
    default:
        return false;
    }
}

bool readDataFile(const QString& path, QByteArray& destination, const QByteArray& key,
                  const DataFileContext& ctx, bool showMessages, KeyUsed* used) {
    if (used) *used = KeyUsed::None;
    // With messages off, the null pointer silences each error below, while the return value stays
    // the same.
    UserPrompts* prompts = showMessages ? ctx.prompts : nullptr;
    const QFileInfo fi(path);
    if (!fi.exists() || fi.isDir()) {
        if (prompts) prompts->error(quoted(QT_TRANSLATE_NOOP("DataFile", "Nie znaleziono pliku"), path));
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (prompts) prompts->error(quoted(QT_TRANSLATE_NOOP("DataFile", "Nie otwarto pliku"), path));
        return false;
    }
    const qint64 size = f.size();
    QByteArray raw;
    const bool knownSize = size == rec::plain1536::kSize || size == rec::legacy3124::kSize ||
                           size == rec::legacy9730::kSize || size == rec::kSize;
    // A file of another size is not read at all; it fails further down with the general "cannot
    // read data" message.
    if (knownSize) {
        raw = f.read(size);
        if (raw.size() != size || f.error() != QFileDevice::NoError) {
            if (prompts) prompts->error(quoted(QT_TRANSLATE_NOOP("DataFile", "Błąd odczytu pliku"), path));
            return false;
        }
    }
    const QByteArray labels = size == rec::plain1536::kSize ? readLabelsFile(path) : QByteArray();
    QByteArray decoded;
    // The size test must come first: for an unknown size `raw` is still empty and is not decoded.
    if (!knownSize || !decodeDataFileBytes(raw, decoded, key, ctx.keys, labels, used)) {
        if (prompts) prompts->error(QCoreApplication::translate("DataFile", "Nie można odczytać danych."));
        return false;
    }
    destination = decoded;
    return true;
}

bool writeDataFile(const QString& path, const QByteArray& record, const QByteArray& key,
                   const DataFileContext& ctx) {
    if (ctx.saveRight && !ctx.saveRight()) return false;
    if (record.size() != rec::kSize) return false;
    FileOps& ops = ctx.fileOps ? *ctx.fileOps : FileOps::real();
    QByteArray packed = record;
    crcPack(mutableBytes(packed), key, ctx.prompts);
    if (key.size() < 2) return false;  // reported by CRCpack; an unpacked record is never stored

    // The previous contents stay whole under the backup name and under their own
    // name until the new file takes it.
    return saveFile(path, packed, SaveOptions{QStringLiteral(".BAK"), &ops});
}

QStringList dataFileNames(const QString& folder) {
    QDir dir(folder);
    // Qt matches name filters without regard to letter case, so "shop.c01" is found too. A backup
    // such as "shop.C01.BAK" does not match and is neither listed nor re-keyed.
    dir.setNameFilters({QStringLiteral("*.C??")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

int rekeyDataFiles(const QString& folder, const QByteArray& oldKey, const QByteArray& newKey,
                   const DataFileContext& ctx) {
    FileOps& ops = ctx.fileOps ? *ctx.fileOps : FileOps::real();
    const QStringList names = dataFileNames(folder);
    int written = 0;
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        QFile f(path);
        // Only records of the current size are re-keyed; older layouts are passed over and keep
        // their contents.
        if (f.size() != rec::kSize || !f.open(QIODevice::ReadOnly)) continue;
        const QByteArray raw = f.read(rec::kSize);
        // Closed before the replacement below, since Windows can refuse to replace a file that is
        // still open.
        f.close();
        if (raw.size() != rec::kSize) continue;
        QByteArray unpacked;
        // The second fallback is not tried, so a file that only it opens stays as it was.
        if (!unpackWithKeys(raw, {{&oldKey, KeyUsed::Given}, {&ctx.keys.fallback1, KeyUsed::Fallback1}}, unpacked,
                            nullptr))
            continue;
        crcPack(mutableBytes(unpacked), newKey, ctx.prompts);
        if (replaceFileContents(ops, path, unpacked)) ++written;
    }
    // The second number counts all names found, including skipped files, so "3/5" means that two
    // files were not rewritten.
    if (ctx.log)
        ctx.log->addLine(QStringLiteral("Re-code: ") + QString::number(written) + QLatin1Char('/') +
                         QString::number(names.size()));
    return written;
}

}  // namespace varnika
