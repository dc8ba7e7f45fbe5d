/*
 * Gives typed access to the controller memory kept in a Panel data set; Memory owns no bytes, so
 * each change lands directly in that set. Current bytes and reference bytes run in parallel:
 * storeReadRecord() fills them from the controller, edits touch the current side, recordChanged()
 * compares the two and acknowledge() levels them after a write. The free functions below turn raw
 * levels, day counts and counters into the values and the text line shown to the user.
 */
#include "devices/wlk100/wlk100_memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/panel_names.h"
#include "devices/wlk100/wlk100_frames.h"
#include "paneldata/panel_data_set.h"

namespace varnika::wlk {

namespace {
std::size_t at(int offset) {
    return static_cast<std::size_t>(offset);
}
// Kept in UTC so that each day has exactly 86,400,000 ms; a local epoch would bring daylight
// saving shifts into the day counts.
const QDateTime& epoch() {
    static const QDateTime e(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return e;
}
}  // namespace

std::span<std::uint8_t> Memory::image() {
    return data_.image;
}
std::span<std::uint8_t> Memory::reference() {
    return data_.reference;
}
std::span<std::uint8_t> Memory::names() {
    return std::span<std::uint8_t>(data_.extension).first(kNameAreaSize);
}
std::span<std::uint8_t> Memory::namesReference() {
    return std::span<std::uint8_t>(data_.extension).subspan(kNameRefOffset, kNameAreaSize);
}

std::array<std::uint8_t, 8> Memory::record(int r) {
    std::array<std::uint8_t, 8> out{};
    // An invalid record number yields eight zeros, which the caller cannot tell from a record that
    // is really empty.
    if (r < 0 || r > kLastRecord) return out;
    const auto src = r <= kLastConfigRecord ? image().subspan(at(8 * r), 8)
                                            : names().subspan(at(8 * (r - kFirstNameRecord)), 8);
    std::copy(src.begin(), src.end(), out.begin());
    return out;
}

bool Memory::recordChanged(int r) {
    if (r < 0 || r > kLastRecord) return false;
    if (r <= kLastConfigRecord)
        return !std::equal(image().begin() + 8 * r, image().begin() + 8 * r + 8,
                           reference().begin() + 8 * r);
    // Name records count from 81, so each name of 16 bytes spans two records; record 176 starts at
    // 8 * 95 = 760 and ends the 768-byte area.
    const int o = 8 * (r - kFirstNameRecord);
    return !std::equal(names().begin() + o, names().begin() + o + 8, namesReference().begin() + o);
}

bool Memory::storeReadRecord(int r, std::span<const std::uint8_t> eight) {
    if (r < 0 || r > kLastRecord || eight.size() < 8) return false;
    const auto bytes = eight.first(8);
    if (r >= kFirstNameRecord) {
        const int o = 8 * (r - kFirstNameRecord);
        std::copy(bytes.begin(), bytes.end(), names().begin() + o);
        std::copy(bytes.begin(), bytes.end(), namesReference().begin() + o);
        // Name records whose bytes at 8 * r still fit the image are stored there as well; the
        // others must stop here, or the copies below would run past its end.
        if (8 * r + 8 > PanelDataSet::kImageSize) return true;
    } else if (r == kIdentifierRecord) {
        // The image keeps its own identifier, so identifier() and referenceIdentifier() can differ
        // after a read and show that the data belongs to another controller.
        std::copy(bytes.begin(), bytes.end(), reference().begin() + 8 * r);
        return true;
    }
    std::copy(bytes.begin(), bytes.end(), image().begin() + 8 * r);
    std::copy(bytes.begin(), bytes.end(), reference().begin() + 8 * r);
    return true;
}

// After this recordChanged(r) is false until the record is edited again.
void Memory::acknowledge(int r) {
    if (r < 0 || r > kLastRecord) return;
    if (r <= kLastConfigRecord) {
        std::copy_n(image().begin() + 8 * r, 8, reference().begin() + 8 * r);
        return;
    }
    const int o = 8 * (r - kFirstNameRecord);
    std::copy_n(names().begin() + o, 8, namesReference().begin() + o);
}

void Memory::clear() {
    data_.image.fill(0);
    data_.reference.fill(0);
    // Only the two name windows of the Extension area are zeroed; its other bytes stay as they
    // are.
    std::fill(names().begin(), names().end(), 0);
    std::fill(namesReference().begin(), namesReference().end(), 0);
}

std::uint32_t Memory::serialOf(std::span<const std::uint8_t> e) {
    // The serial is little-endian and 20 bits wide: bytes 34 12 F5 give 0x51234, the upper half of
    // the third byte being masked off. The span must hold at least three bytes.
    return (e[0] | (e[1] << 8) | (std::uint32_t(e[2]) << 16)) & 0xFFFFF;
}
std::uint32_t Memory::serial(int slot) {
    return serialOf(entry(slot));
}

QString Memory::name(int slot) {
    return enc::plainNameText(names().subspan(at(kNameLength * slot), kNameLength));
}
void Memory::setName(int slot, const QString& text) {
    enc::plainNameFromText(text, names().subspan(at(kNameLength * slot), kNameLength));
}

int Memory::slotOfSerial(std::uint32_t s) {
    s &= 0xFFFFF;
    // Serial 0 marks an empty slot, so searching for it would return the first free slot as a
    // match.
    if (s == 0) return -1;
    for (int i = 0; i < kSlots; ++i)
        if (serial(i) == s) return i;
    return -1;
}

int Memory::pollingSeconds() {
    // Byte values 0, 1 and 2 give 12, 24 and 36 seconds; larger ones count as 2.
    return 12 * (std::min<int>(image()[0], 2) + 1);
}

QString Memory::identifier() {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(image().data() + kIdentifierOffset), 8)
            .toHex()
            .toUpper());
}
QString Memory::referenceIdentifier() {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(reference().data() + kIdentifierOffset), 8)
            .toHex()
            .toUpper());
}
void Memory::setIdentifier(const QString& hex16) {
    const QByteArray b = QByteArray::fromHex(hex16.toLatin1());
    // Text that does not decode to exactly eight bytes leaves the identifier unchanged.
    if (b.size() != 8) return;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(b.constData()), 8,
                image().begin() + kIdentifierOffset);
}

double Memory::testStartDays() {
    double d = 0;
    // Copied bytewise because the image offers no alignment guarantee for a double. On a
    // little-endian host byte 7 holds the sign and the top exponent bits, so a value above 64
    // there means a negative number or one of 131072 days and more.
    std::memcpy(&d, image().data() + kTestStartOffset, 8);
    if (image()[kTestStartOffset + 7] > 64 || !std::isfinite(d) || d < 0 || d > 2958465)
        return 0;  // up to 9999-12-31
    return d;
}

void Memory::setTestStart(const QDateTime& when) {
    const double d = toDays(when);
    std::memcpy(image().data() + kTestStartOffset, &d, 8);
}

int levelPercent(int raw) {
    // Raw 20 or less gives 0 and raw 60 or more gives 100; raw 30 doubles to 60 and gives 20 * 10
    // / 8 = 25.
    const int b = std::clamp(2 * raw, 40, 120);
    return (b - 40) * 10 / 8;
}

bool versionSupported(const QString& v) {
    // Comparing as text works because the accepted versions share one four-character form; the
    // length test keeps out strings such as "1.050", which sorts between the limits.
    return (v >= QLatin1String("1.01") && v <= QLatin1String("1.08") && v.size() == 4) ||
           (v >= QLatin1String("2.00") && v <= QLatin1String("2.02") && v.size() == 4);
}

double toDays(const QDateTime& when) {
    // Local wall time counted as days, as the controller's clock is set.
    const QDateTime wall(when.date(), when.time(), Qt::UTC);
    // Noon on 31 December 1899 gives 1.5.
    return static_cast<double>(epoch().msecsTo(wall)) / 86400000.0;
}

QDateTime fromDays(double days) {
    // Rounding to the nearest millisecond matters because a day fraction is seldom exact in a
    // double; cutting it off could show a time one millisecond early.
    const QDateTime wall = epoch().addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
    return QDateTime(wall.date(), wall.time());
}

int linkQuality(double startDays, const QDateTime& now, int pollingSeconds, int counter) {
    if (startDays <= 0 || pollingSeconds <= 0) return -1;
    const double elapsed = (toDays(now) - startDays) * 86400.0;
    if (elapsed < 0) return -1;
    // One count is expected per four polling periods. With 24 s polling and 9600 s elapsed e is
    // 100, and 9 missed give (99 - 9) * 100 / 99 = 90. Fewer than 5 counts, or more misses than e
    // - 1, give no value.
    const long long e = static_cast<long long>(elapsed) / pollingSeconds / 4;
    if (e < 5 || counter > e - 1) return -1;
    return static_cast<int>((e - 1 - counter) * 100 / (e - 1));
}

QString countLine(std::span<const std::uint8_t> s, int pollingByte) {
    if (s.size() < 7) return {};
    const int ab = s[0] * 256 + s[1];
    const int d = s[2] * 256 + s[3];
    const int f = s[4] * 256 + s[5];
    const int n = s[6];
    // The first nonzero count wins, in the order f, d, ab, and the divisor follows from the same
    // counts and the polling byte. With f = 0, d = 40, n = 20 and polling byte 1 the line shows 60
    // detectors and 60 * 100 / 300 = 20%.
    const int fp = f != 0 ? f : (d != 0 ? d : ab);
    const int h = (f != 0 || pollingByte == 0) ? 150 : ((d != 0 || pollingByte == 1) ? 300 : 450);
    const int p = (n + fp) * 100 / h;
    return QStringLiteral(" Wszystkie czujki w zasięgu: ") + QString::number(n + fp) +
           QStringLiteral(" / ") + QStringLiteral("Czujki zalogowane: ") + QString::number(n) +
           QStringLiteral(" / ") + QStringLiteral("Zajętość: ") + QString::number(p) +
           QStringLiteral("% ");
}

}  // namespace varnika::wlk
