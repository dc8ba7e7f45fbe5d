/*
 * Builds record contents in memory, packs them and moves bytes to and from disk for the data file
 * tests. A test usually makes a record with sampleRecord() or patternBytes(), passes it through
 * packed() and stores it with writeBytes(), without going through the saving code under test.
 */
#pragma once
// Temporary folders with data files in every record size.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "paneldata/crc_pack.h"
#include "paneldata/data_record.h"

namespace varnika::test {

inline QByteArray patternBytes(int size, int seed) {
    QByteArray a(size, '\0');
    // Steps of 7 make neighbours differ and repeat only after 256 bytes: seed 3 gives 3, 10, 17
    // and so on, wrapping from 255 at index 36 to 6.
    for (int i = 0; i < size; ++i) a[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return a;
}

// Takes the record by value, so the caller's copy stays unpacked for later comparison.
inline QByteArray packed(QByteArray record, const QByteArray& key) {
    crcPack(mutableBytes(record), key);
    return record;
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// A file that can't be opened gives the same empty result as an empty one.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A Data record with marker, notes and telephone number.
inline QByteArray sampleRecord(const QByteArray& marker = "VER.04", const QByteArray& notes = "notatki") {
    // The pattern comes first and the fields over it. The two empty strings are needed too, or
    // pattern bytes would be read as their lengths.
    QByteArray r = patternBytes(record::kSize, 3);
    for (int i = 0; i < marker.size(); ++i) r[record::kImage + i] = marker[i];
    record::setNotesText(r, notes);
    record::setPstring(r, record::kTelephone, record::kTelephoneMax, "0221234567");
    record::setPstring(r, record::kZp5Version, record::kZp5VersionMax, "");
    record::setPstring(r, record::kDeviceMarker, record::kDeviceMarkerMax, "");
    return r;
}

}  // namespace varnika::test
