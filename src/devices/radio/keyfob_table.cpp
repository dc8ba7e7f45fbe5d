#include "devices/radio/keyfob_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "base/file_ops.h"
#include "base/codepage.h"

namespace varnika::radio {

namespace {
// Gives the free functions and plain classes below a tr() with the KeyfobTable context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(varnika::radio::KeyfobTable)
};
}  // namespace

// The stored serial number stays as it was, so the caller runs recomputeSerial next.
void KeyfobRecord::setWire(std::span<const std::uint8_t, 6> six) { std::copy(six.begin(), six.end(), bytes.begin()); }

// Little-endian, unlike bytes 0..3, which hold the number with its high byte first.
std::uint32_t KeyfobRecord::serial() const {
    return static_cast<std::uint32_t>(at(kSerial)) | (static_cast<std::uint32_t>(at(kSerial + 1)) << 8) |
           (static_cast<std::uint32_t>(at(kSerial + 2)) << 16) | (static_cast<std::uint32_t>(at(kSerial + 3)) << 24);
}

void KeyfobRecord::setSerial(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) set(kSerial + i, static_cast<std::uint8_t>(value >> (8 * i)));
}

// Bits 4..5 of byte 0 are the channel option and must stay out of the number: 31 02 03 04 gives
// 0x01020304. The span needs at least four bytes.
std::uint32_t KeyfobRecord::serialOf(std::span<const std::uint8_t> w) {
    return (static_cast<std::uint32_t>(w[0] & 0x0F) << 24) + (static_cast<std::uint32_t>(w[1]) << 16) +
           (static_cast<std::uint32_t>(w[2]) << 8) + w[3];
}

void KeyfobRecord::recomputeSerial() { setSerial(serialOf(wire())); }

void KeyfobRecord::putSerial(std::uint32_t value) {
    // 0x12345678 is cut to 0x02345678; with 0x31 in byte 0 before, bytes 0..3 become 32 34 56 78.
    // The counter in bytes 4..5 is zeroed.
    value &= 0x0FFFFFFF;
    set(0, static_cast<std::uint8_t>((at(0) & 0x30) | (value >> 24)));
    set(1, static_cast<std::uint8_t>(value >> 16));
    set(2, static_cast<std::uint8_t>(value >> 8));
    set(3, static_cast<std::uint8_t>(value));
    set(4, 0);
    set(5, 0);
    recomputeSerial();
}

void KeyfobRecord::setChannelOption(int option) {
    set(0, static_cast<std::uint8_t>((at(0) & 0x0F) | ((option & 3) << 4)));
}

QString KeyfobRecord::name() const {
    // The length byte may come from a file; the limit keeps the text within bytes 15..46, short of
    // the flags that start at 47.
    const int length = std::min<int>(at(kName), kNameLength);
    return fromPanelText(std::span<const std::uint8_t>(bytes.data() + kName + 1, static_cast<std::size_t>(length)));
}

void KeyfobRecord::setName(const QString& name) {
    // Cut by characters before the conversion and by bytes after it, so the text fits the field
    // whatever length the conversion gives.
    const QByteArray b = toPanelText(name.left(kNameLength)).left(kNameLength);
    // The whole field is cleared, so a shorter name leaves no remains of a longer one.
    std::fill(bytes.begin() + kName, bytes.begin() + kName + 1 + kNameLength, 0);
    set(kName, static_cast<std::uint8_t>(b.size()));
    for (int i = 0; i < b.size(); ++i) set(kName + 1 + i, static_cast<std::uint8_t>(b[i]));
}

void ChannelSettings::setTime(KeyfobRecord& r, int channel, int seconds) {
    // Channel 1 lies in byte 3 and channel 4 in byte 0, so the channel must be 1..4. The clamp
    // turns 0 into 1 and 300 into 255.
    r.set(4 - channel, static_cast<std::uint8_t>(std::clamp(seconds, 1, 255)));
}

ChannelSettings::Mode ChannelSettings::mode(const KeyfobRecord& r, int channel) {
    // Byte 4 holds two bits per channel, the lower for BI, which wins, and the upper for MONO.
    // With 0x24, bit 2 makes channel 2 BI, bit 5 makes channel 3 MONO, and channels 1 and 4 are
    // PULS.
    const int bit = 2 * (channel - 1);
    if (r.at(4) & (1 << bit)) return Mode::Bi;
    if (r.at(4) & (1 << (bit + 1))) return Mode::Mono;
    return Mode::Puls;
}

QString ChannelSettings::modeText(Mode mode) {
    switch (mode) {
        case Mode::Bi: return QStringLiteral("BI");
        case Mode::Mono: return QStringLiteral("MONO");
        case Mode::Puls: break;
    }
    return QStringLiteral("PULS");
}

QString defaultName(std::uint32_t serial) {
    return Texts::tr("Pilot nr ") + QString::number(serial).rightJustified(5, QLatin1Char(' '));
}

void NameBook::store(std::uint32_t serial, const QString& name) { names_.insert(key(serial), name.left(kNameLength)); }

bool NameBook::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    KeyfobRecord r;
    for (;;) {
        const qint64 got = f.read(reinterpret_cast<char*>(r.bytes.data()), kRecordSize);
        // Ending exactly between two records is success; a partial record or a read error is
        // failure, with the names taken so far kept.
        if (got != kRecordSize) return got == 0;
        const QString k = key(r.serial());
        // This also means that names already in the book before the call are not replaced.
        if (!names_.contains(k)) names_.insert(k, r.name());
    }
}

bool NameBook::save(const QString& path) const {
    QByteArray bytes;
    for (auto it = names_.begin(); it != names_.end(); ++it) {
        KeyfobRecord r;
        const std::uint32_t serial = it.key().toUInt();
        r.setSerial(serial);
        r.setName(it.value().isEmpty() ? defaultName(serial) : it.value());
        bytes.append(reinterpret_cast<const char*>(r.bytes.data()), kRecordSize);
    }
    return varnika::saveFile(path, bytes);
}

void KeyfobTable::clear() {
    for (KeyfobRecord& r : records_) r.bytes.fill(0);
}

void KeyfobTable::reset() {
    clear();
    for (int n = 0; n < kFileRecords; ++n) (*this)[n].setFlag(KeyfobRecord::kInSync, true);
}

QString KeyfobTable::displayName(int n, const NameBook& book) const {
    const std::uint32_t serial = (*this)[n].serial();
    const QString name = book.name(serial);
    return name.isEmpty() ? defaultName(serial) : name;
}

// Each pass moves the last used position into the first gap. With 1, 2 and 5 used, 5 moves to 3
// and the next pass ends, as the first gap (4) now lies behind the last keyfob (3). The list order
// may change, but only moved keyfobs need writing.
void KeyfobTable::compact() {
    for (;;) {
        int f = 1;
        while (f <= kPositions && !(*this)[f].empty()) ++f;
        int l = kPositions;
        while (l >= 1 && (*this)[l].empty()) --l;
        if (f > kPositions || l < 1 || f >= l) return;
        KeyfobRecord& to = (*this)[f];
        KeyfobRecord& from = (*this)[l];
        for (int i = 0; i < 6; ++i) {
            to.set(i, from.at(i));
            from.set(i, 0);
        }
        to.recomputeSerial();
        to.setName(from.name());
        from.setName({});
        from.setSerial(0);
        // Both positions now differ from the controller: one needs the moved code, the other needs
        // zeros.
        to.setFlag(KeyfobRecord::kInSync, false);
        from.setFlag(KeyfobRecord::kInSync, false);
        to.setFlag(KeyfobRecord::kNew, from.flag(KeyfobRecord::kNew));
        from.setFlag(KeyfobRecord::kNew, false);
    }
}

int KeyfobTable::toWrite() const {
    int count = 0;
    for (int n = 1; n <= kPositions; ++n) count += (*this)[n].inSync() ? 0 : 1;
    return count;
}

int KeyfobTable::used() const {
    int count = 0;
    for (int n = 1; n <= kPositions; ++n) count += (*this)[n].serial() != 0 ? 1 : 0;
    return count;
}

int KeyfobTable::findCode(std::span<const std::uint8_t> code) const {
    for (int n = 1; n <= kPositions; ++n) {
        const KeyfobRecord& r = (*this)[n];
        // The option bits are left out on both sides, so a keyfob is found whatever channel option
        // its position has. The code needs at least four bytes.
        if ((r.at(0) & 0x0F) == (code[0] & 0x0F) && r.at(1) == code[1] && r.at(2) == code[2] && r.at(3) == code[3])
            return n;
    }
    return -1;
}

int KeyfobTable::firstEmpty() const {
    for (int n = 1; n <= kPositions; ++n)
        if ((*this)[n].empty()) return n;
    return -1;
}

bool KeyfobTable::loadFile(const QString& path, NameBook& book) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    for (int n = 0; n < kFileRecords; ++n) {
        KeyfobRecord r;
        if (f.read(reinterpret_cast<char*>(r.bytes.data()), kRecordSize) != kRecordSize) return false;
        r.setFlag(KeyfobRecord::kLowBattery, false);
        r.setFlag(KeyfobRecord::kNew, false);
        r.setFlag(KeyfobRecord::kKnown, true);
        // Loaded records count as in sync, so writeList finds no changes and asks before it writes
        // the whole list.
        r.setFlag(KeyfobRecord::kInSync, true);
        (*this)[n] = r;
        // Record 0 holds the channel settings, not a keyfob, and so gives the book no name.
        if (n >= 1 && r.serial() != 0) book.store(r.serial(), r.name());
    }
    return true;
}

QByteArray KeyfobTable::fileBytes() const {
    QByteArray bytes;
    for (int n = 0; n < kFileRecords; ++n) bytes.append(reinterpret_cast<const char*>((*this)[n].bytes.data()), kRecordSize);
    return bytes;
}

bool KeyfobTable::saveFile(const QString& path) const {
    return varnika::saveFile(path, fileBytes(), SaveOptions{QStringLiteral(".BAK")});
}

bool pressesMatch(const KeyfobRecord& first, const KeyfobRecord& second) {
    for (int i = 0; i < 4; ++i)
        if (first.at(i) != second.at(i)) return false;
    const int a = first.counter();
    const int b = second.counter();
    // Adding 65536 keeps the left side of % positive: 65530 then 5 gives 11. Equal counters give 0
    // and do not match.
    const int diff = (b - a + 65536) % 65536;
    return b < a ? diff >= 1 && diff <= 17 : diff >= 1 && diff <= 16;
}

QStringList channelOptionTexts(int channels) {
    if (channels == 4)
        return {QStringLiteral("0: ") + Texts::tr("kanały") + QStringLiteral(" 1..4"),
                QStringLiteral("1: ") + Texts::tr("kanały") + QStringLiteral(" 2..4"),
                QStringLiteral("2: ") + Texts::tr("kanały") + QStringLiteral(" 3 i 4"),
                QStringLiteral("3: ") + Texts::tr("kanał") + QStringLiteral(" 4")};
    return {QStringLiteral("0: ") + Texts::tr("kanały") + QStringLiteral(" 1 i 2"),
            QStringLiteral("1: ") + Texts::tr("kanał") + QStringLiteral(" 2")};
}

QString channelOptionText(int option, int channels) {
    const QStringList texts = channelOptionTexts(channels);
    // A record can hold options 0..3, but the list for two channels has just two texts.
    if (option >= 0 && option < texts.size()) return texts[option];
    return QString::number(option) + QStringLiteral(": ??????");
}

QString remarkText(const KeyfobRecord& r) {
    if (!r.known() || r.inSync()) return {};
    // The first flag that is set decides, so a weak battery hides that the keyfob is new.
    if (r.flag(KeyfobRecord::kLowBattery)) return Texts::tr("UWAGA: słaba bateria!");
    if (r.flag(KeyfobRecord::kNew)) return Texts::tr("Nowy, do zapisania");
    if (r.flag(KeyfobRecord::kDeleted)) return Texts::tr("Skasowany, do zapisania");
    return Texts::tr("Zmienione, do zapisania");
}

std::vector<int> displayOrder(const KeyfobTable& table, SortColumn sort) {
    std::vector<std::pair<QString, int>> keys;
    for (int n = 1; n <= kPositions; ++n) {
        const KeyfobRecord& r = table[n];
        if (!r.listed()) continue;
        QString text;
        switch (sort) {
            // Padding makes text order follow the number: "    9" sorts before "   10".
            case SortColumn::Number: text = QString::number(n).rightJustified(5, QLatin1Char(' ')); break;
            case SortColumn::Name: text = r.name(); break;
            case SortColumn::Serial: text = QString::number(r.serial()).rightJustified(5, QLatin1Char(' ')); break;
        }
        // Names are padded to one width before the position is appended, so its digits do not run
        // into the name when keys are compared.
        keys.emplace_back(text.leftJustified(50, QLatin1Char(' ')) + QString::number(n), n);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const auto& k : keys) order.push_back(k.second);
    return order;
}

QString dataFileName(const QString& chosen, int channels) {
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    // The extra 1 removes the dot: "lista.dat" becomes "lista", and a name without an extension is
    // kept whole.
    QString base = suffix.isEmpty() ? chosen : chosen.left(chosen.size() - suffix.size() - 1);
    return base + (channels == 4 ? QStringLiteral(".VT4") : QStringLiteral(".VT2"));
}

int channelsOfFileName(const QString& path) { return path.endsWith(QLatin1Char('4')) ? 4 : 2; }

}  // namespace varnika::radio
