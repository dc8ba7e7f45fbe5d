/*
 * Turns window and grid layouts into fixed-size byte records, keeps them as binary values in one
 * settings group, and works out where a window goes on one axis. A write runs from the struct
 * through its encoder to setValue under an escaped name; a read goes the other way and yields
 * nothing when the value is missing, not binary or of the wrong size. The placement functions
 * touch no settings and handle one axis per call, so horizontal and vertical need a call each.
 */
#include "base/layout_memory.h"

#include <QSettings>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace varnika {

namespace {

const QString kGroup = QStringLiteral("pos");
constexpr int kMinVisible = 25;

// Shifts an unsigned copy, so negative numbers split into bytes cleanly: -2 is written as FE FF FF
// FF.
void putInt32(QByteArray& out, int v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((u >> shift) & 0xFF));
}

// Does not check the range; the decoders compare the record size before they get here. The step
// through uint8_t matters because a signed char would spread its sign bit over the higher bytes.
int getInt32(const QByteArray& in, int offset) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in[offset + i])) << (8 * i);
    return static_cast<int>(u);
}

void putRect(QByteArray& out, const WindowRect& r) {
    putInt32(out, r.top);
    putInt32(out, r.left);
    putInt32(out, r.width);
    putInt32(out, r.height);
}

// The braces fill WindowRect in member order, which must stay the order putRect writes.
WindowRect getRect(const QByteArray& in) { return {getInt32(in, 0), getInt32(in, 4), getInt32(in, 8), getInt32(in, 12)}; }

// QSettings takes "/" and "\" as group separators: keep them inside the name.
QString settingsKey(const QString& name) {
    QString key = name;
    // The percent sign must go first, or the "%" of a fresh "%2F" would be escaped again. "a/b%"
    // becomes "a%2Fb%25".
    key.replace(QLatin1Char('%'), QStringLiteral("%25"));
    key.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    key.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return key;
}

std::optional<QByteArray> readBinary(QSettings& settings, const QString& key) {
    const QVariant v = settings.value(key);
    // Tests the stored type instead of converting, because toByteArray would also accept a string.
    if (v.typeId() != QMetaType::QByteArray) return std::nullopt;
    return v.toByteArray();
}

// std::abs overflows for the smallest int, so that one value maps to the largest int.
int saturatingAbs(int v) { return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(v); }

}  // namespace

QByteArray encodeWindowRecord(const WindowRect& r) {
    QByteArray out;
    out.reserve(kWindowRecordSize);
    putRect(out, r);
    return out;
}

std::optional<WindowRect> decodeWindowRecord(const QByteArray& bytes) {
    if (bytes.size() != kWindowRecordSize) return std::nullopt;
    return getRect(bytes);
}

QByteArray encodeGridRecord(const GridLayout& g) {
    QByteArray out;
    out.reserve(kGridRecordSize);
    putRect(out, g.rect);
    for (int w : g.columnWidths) putInt32(out, saturatingAbs(w));
    return out;
}

std::optional<GridLayout> decodeGridRecord(const QByteArray& bytes) {
    if (bytes.size() != kGridRecordSize) return std::nullopt;
    GridLayout g;
    g.rect = getRect(bytes);
    // Widths start after the 16-byte rectangle; column 15 occupies bytes 76 to 79, the end of the
    // record.
    for (int i = 0; i < GridLayout::kColumns; ++i) g.columnWidths[static_cast<std::size_t>(i)] = getInt32(bytes, 16 + 4 * i);
    return g;
}

QString layoutValueName(const QString& className) {
    const qsizetype colons = className.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? className : className.mid(colons + 2);
}

int centredOn(int size, DesktopSpan desk) {
    if (size > desk.size) return desk.start;
    return desk.start + (desk.size - size) / 2;
}

int placeKeepingVisible(int pos, int size, DesktopSpan desk) {
    const qint64 end = qint64(desk.start) + desk.size;
    // On a desktop from 0 to 1000, position 975 is kept and 976 is centred. At the other edge a
    // window of size 200 is kept at -175 (25 pixels left) and centred at -176.
    if (pos > end - kMinVisible || qint64(pos) + size < qint64(desk.start) + kMinVisible) return centredOn(size, desk);
    return pos;
}

int placeInside(int pos, int size, DesktopSpan desk) {
    if (pos < desk.start || qint64(pos) + size > qint64(desk.start) + desk.size) return centredOn(size, desk);
    return pos;
}

AxisPlacement fitInside(int pos, int size, int minSize, DesktopSpan area) {
    // The minimum is applied last and wins over the area: size 500, area 300 and minimum 400 give
    // 400.
    const int fitted = std::max(std::min(size, area.size), minSize);
    // Leaving here also keeps last above area.start, as std::clamp needs a low bound that does not
    // exceed the high one.
    if (fitted >= area.size) return {area.start, fitted};
    const int last = area.start + area.size - fitted;
    return {std::clamp(pos, area.start, last), fitted};
}

void writeWindowRecord(QSettings& settings, const QString& name, const WindowRect& r) {
    if (name.isEmpty()) return;
    settings.beginGroup(kGroup);
    settings.setValue(settingsKey(name), encodeWindowRecord(r));
    settings.endGroup();
}

std::optional<WindowRect> readWindowRecord(QSettings& settings, const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    settings.beginGroup(kGroup);
    const std::optional<QByteArray> bytes = readBinary(settings, settingsKey(name));
    settings.endGroup();
    return bytes ? decodeWindowRecord(*bytes) : std::nullopt;
}

void writeGridRecord(QSettings& settings, const QString& name, const GridLayout& g) {
    if (name.isEmpty()) return;
    settings.beginGroup(kGroup);
    settings.setValue(settingsKey(name), encodeGridRecord(g));
    settings.endGroup();
}

std::optional<GridLayout> readGridRecord(QSettings& settings, const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    settings.beginGroup(kGroup);
    const QString key = settingsKey(name);
    std::optional<GridLayout> g;
    if (settings.contains(key)) {
        const std::optional<QByteArray> bytes = readBinary(settings, key);
        if (bytes) g = decodeGridRecord(*bytes);
        // Must run before endGroup, while the key still resolves inside the group.
        if (!g) settings.remove(key);
    }
    settings.endGroup();
    return g;
}

}  // namespace varnika
