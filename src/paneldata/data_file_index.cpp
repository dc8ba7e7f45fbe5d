/*
 * Builds text lines by which a data file can be found from a few bytes of its panel image. Each
 * file is loaded through readDataFile, its kind is derived from the markers in the record, and the
 * kind selects which two image blocks go into the line. Files that cannot be read or have no
 * supported kind are left out.
 */
#include "paneldata/data_file_index.h"

#include <QDir>

#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "base/panel_kind.h"
#include "base/text_format.h"

namespace varnika {

namespace rec = record;

int indexKindOfRecord(const QByteArray& record) {
    const QByteArray marker = record.mid(rec::kImage, 6);
    // The two characters after "VER." are hexadecimal digits: "VER.64" gives 100.
    if (marker.size() == 6 && marker.startsWith("VER."))
        return static_cast<int>(HexValue(QString::fromLatin1(marker.mid(4, 2))));
    // Only the sixth character counts here, placed after a "5": a "0" there gives hexadecimal 50,
    // kind 80.
    if (marker.size() == 6 && marker.startsWith("Zp5v"))
        return static_cast<int>(HexValue(QStringLiteral("5") + QLatin1Char(marker[5])));
    if (rec::pstringAt(record, rec::kDeviceMarker, rec::kDeviceMarkerMax) == "RBZ1.01") return 225;
    return -1;
}

QString dataFileIndexLine(const QByteArray& record, const QString& fileName) {
    if (record.size() != rec::kSize) return {};
    const int kind = indexKindOfRecord(record);
    // Offsets inside the image. The two blocks may overlap or coincide: 120 and 123 share bytes
    // 123..127, and kind 225 uses the same block twice.
    int a, b;
    if (isZp10(kind)) {
        a = 216, b = 219;
    } else if (kind == 80) {
        a = 152, b = 144;
    } else if (kind == 98 || kind == 100 || kind == 102) {
        a = 120, b = 123;
    } else if (kind == 225) {
        a = 224, b = 224;
    } else {
        return {};
    }
    auto hex8 = [&](int offset) {
        return QString::fromLatin1(record.mid(rec::kImage + offset, 8).toHex().toUpper());
    };
    // The kind and the two blocks take 2 + 16 + 16 characters, so the file name starts at position
    // 34.
    return PadZero2(HexText(static_cast<std::uint32_t>(kind))) + hex8(a) + hex8(b) + fileName;
}

QStringList buildDataFileIndex(const QString& folder, const QByteArray& key, const DataFileContext& ctx) {
    QStringList lines;
    for (const QString& name : dataFileNames(folder)) {
        QByteArray record;
        if (!readDataFile(QDir(folder).filePath(name), record, key, ctx, false)) continue;
        const QString line = dataFileIndexLine(record, name);
        if (!line.isEmpty()) lines.append(line);
    }
    return lines;
}

}  // namespace varnika
