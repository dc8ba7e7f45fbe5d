#pragma once
// The keyfob table of the radio controller window: 351 Keyfob records of 52
// bytes (record 0 the channel times and modes, 1..340 the controller's keyfob
// positions, 341 and 342 the two presses of a keyfob being learned, 350 the
// record behind rows that show no keyfob), and the Name book of "Plt.lst".

#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "devices/radio/radio_frames.h"

namespace varnika::radio {

inline constexpr int kRecordSize = 52;
inline constexpr int kTableRecords = 351;
inline constexpr int kFileRecords = 341;  // records 0..340 in .VT2/.VT4 files
inline constexpr int kFirstPress = 341;
inline constexpr int kSecondPress = 342;
inline constexpr int kBlankRecord = 350;
inline constexpr int kNameLength = 32;

class KeyfobRecord {
public:
    // Offsets of the fields.
    static constexpr int kSerial = 8, kName = 14, kLowBattery = 47, kKnown = 48, kInSync = 49, kNew = 50,
                         kDeleted = 51;

    std::array<std::uint8_t, kRecordSize> bytes{};

    std::uint8_t at(int i) const { return bytes[static_cast<std::size_t>(i)]; }
    void set(int i, std::uint8_t v) { bytes[static_cast<std::size_t>(i)] = v; }

    // Bytes 0..5, as they travel to and from the controller.
    std::span<std::uint8_t, 6> wire() { return std::span<std::uint8_t, 6>(bytes.data(), 6); }
    std::span<const std::uint8_t, 6> wire() const { return std::span<const std::uint8_t, 6>(bytes.data(), 6); }
    void setWire(std::span<const std::uint8_t, 6> six);
    // Bytes 0..3 are all zero.
    bool empty() const { return !(at(0) | at(1) | at(2) | at(3)); }
    // The stored serial number (offset 8) and its recomputation from bytes 0..3.
    std::uint32_t serial() const;
    void setSerial(std::uint32_t value);
    void recomputeSerial();
    static std::uint32_t serialOf(std::span<const std::uint8_t> wire);
    // Serial number cut to 28 bits into bytes 0..3, keeping the channel option.
    void putSerial(std::uint32_t value);
    // Bits 4..5 of byte 0.
    int channelOption() const { return (at(0) >> 4) & 3; }
    void setChannelOption(int option);
    // Counter: bytes 4..5, big-endian.
    int counter() const { return (at(4) << 8) | at(5); }

    QString name() const;
    void setName(const QString& name);  // cut to 32 characters

    bool flag(int offset) const { return at(offset) != 0; }
    void setFlag(int offset, bool on) { set(offset, on ? 1 : 0); }
    bool known() const { return flag(kKnown); }
    bool inSync() const { return flag(kInSync); }
    // Listed in the keyfob grid: a serial number or the deleted flag.
    bool listed() const { return serial() != 0 || flag(kDeleted); }
};

// Channel settings in record 0.
struct ChannelSettings {
    enum class Mode { Puls, Mono, Bi };
    // Time of channel c (1..4) in seconds: byte 4 - c.
    static int time(const KeyfobRecord& r, int channel) { return r.at(4 - channel); }
    static void setTime(KeyfobRecord& r, int channel, int seconds);
    static Mode mode(const KeyfobRecord& r, int channel);
    static QString modeText(Mode mode);
};

// Keys are serial numbers in decimal digits, kept in key order.
class NameBook {
public:
    bool contains(std::uint32_t serial) const { return names_.contains(key(serial)); }
    // The entry's name (empty: no entry or no name).
    QString name(std::uint32_t serial) const { return names_.value(key(serial)); }
    void store(std::uint32_t serial, const QString& name);
    int size() const { return static_cast<int>(names_.size()); }
    void clear() { names_.clear(); }
    const QMap<QString, QString>& entries() const { return names_; }

    // "Plt.lst": 52-byte records with the serial number (offset 8) and the name
    // (offset 14). A missing or unreadable file gives what was read; for a key
    // that occurs twice the first record wins.
    bool load(const QString& path);
    // Entries without a name are written with their display name.
    bool save(const QString& path) const;

    static QString key(std::uint32_t serial) { return QString::number(serial); }

private:
    QMap<QString, QString> names_;
};

// "Pilot nr " and the serial number right-aligned in at least five characters.
QString defaultName(std::uint32_t serial);

class KeyfobTable {
public:
    KeyfobTable() { records_.resize(kTableRecords); }

    KeyfobRecord& operator[](int n) { return records_[static_cast<std::size_t>(n)]; }
    const KeyfobRecord& operator[](int n) const { return records_[static_cast<std::size_t>(n)]; }

    // Every record zero (all flags clear).
    void clear();
    // Creation: zero, records 0..340 in sync.
    void reset();
    // The display name of record n: the book's name for its serial number, else defaultName.
    QString displayName(int n, const NameBook& book) const;
    void giveDisplayName(int n, const NameBook& book) { (*this)[n].setName(displayName(n, book)); }

    // "&Zapis pitotów" step 1: the last keyfobs move into the empty positions before them.
    void compact();
    // Positions 1..340 to write (in-sync clear) and in use (serial non-zero).
    int toWrite() const;
    int used() const;
    // First position 1..340 whose bytes 0..3 equal `code` with byte 0 masked to bits 0..3; -1 none.
    int findCode(std::span<const std::uint8_t> code) const;
    int firstEmpty() const;

    // .VT2/.VT4: records 0..340, 17,732 bytes. Load: what was read before an
    // error stays; each record read becomes known and in sync, low-battery and
    // new flags clear, a keyfob's name stored in the book.
    bool loadFile(const QString& path, NameBook& book);
    bool saveFile(const QString& path) const;
    // The contents of a .VT2/.VT4 file of records 0..340.
    QByteArray fileBytes() const;

private:
    std::vector<KeyfobRecord> records_;
};

// Two presses of a keyfob match: bytes 0..3 equal and the second counter 1..16
// above the first (1..17 when the counter wrapped).
bool pressesMatch(const KeyfobRecord& first, const KeyfobRecord& second);

// Channel option texts for the channel count ("0: kanały 1..4", ...), and the
// text shown for an option ("1: ??????" for options a two-channel controller lacks).
QStringList channelOptionTexts(int channels);
QString channelOptionText(int option, int channels);

// The remark of the "Uwagi" column (the record must be known).
QString remarkText(const KeyfobRecord& r);

// The keyfob grid's order.
enum class SortColumn { Number, Name, Serial };
// Listed positions in display order.
std::vector<int> displayOrder(const KeyfobTable& table, SortColumn sort);

// A file name for the controller: the extension becomes .VT4 or .VT2.
QString dataFileName(const QString& chosen, int channels);
// The channel count a file name implies: 4 when its last character is "4", else 2.
int channelsOfFileName(const QString& path);

}  // namespace varnika::radio
