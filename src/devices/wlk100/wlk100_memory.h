#pragma once
// The controller's memory as the program holds it, over the Panel data set:
// the WLK image is the Panel image (records 0..80 the configuration), its
// reference copy the Panel reference copy; the WLK name area (48 names of 16
// characters, records 81..176) is the first 768 bytes of the Extension area,
// its reference copy the 768 bytes at Extension offset 2048.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace varnika {

class PanelDataSet;

namespace wlk {

constexpr int kNameAreaSize = 768;
constexpr int kNameRefOffset = 2048;
constexpr int kNameLength = 16;
constexpr int kIdentifierOffset = 224;
constexpr int kIdentifierRecord = 28;
constexpr int kAlwaysWrittenRecord = 29;
constexpr int kTestStartOffset = 240;
constexpr int kEntriesOffset = 256;
constexpr int kFilterOffset = 16;
constexpr int kConfigOffset = 64;
constexpr int kTypeOffset = 128;
constexpr int kFlagsOffset = 112;
constexpr int kKeptForFileRecords = 232;  // records 0..28 as read stay when a data file is opened

// Status flag bits of a device entry (byte 5).
enum StatusBit : std::uint8_t {
    WasAbsent = 0x02,
    WasTamper = 0x04,
    WasLowBattery = 0x08,
    Active = 0x10,
    NoCommunication = 0x20,
    TamperNow = 0x40,
    LowBattery = 0x80,
};

class Memory {
public:
    explicit Memory(PanelDataSet& data) : data_(data) {}

    std::span<std::uint8_t> image();
    std::span<std::uint8_t> reference();
    std::span<std::uint8_t> names();
    std::span<std::uint8_t> namesReference();

    // Record r as the controller should hold it (0..80 image, 81..176 name area).
    std::array<std::uint8_t, 8> record(int r);
    bool recordChanged(int r);
    // A record reply: 81..176 into the name area and its copy (up to 125 also
    // into both images at 8·r); up to 80 into both images, record 28 only
    // into the reference copy. False for r above 176.
    bool storeReadRecord(int r, std::span<const std::uint8_t> eight);
    // A written record becomes its own reference.
    void acknowledge(int r);
    // Zeroes images, copies and name areas.
    void clear();

    // Device slot i = 0..47.
    std::span<std::uint8_t> entry(int slot) {
        return image().subspan(static_cast<std::size_t>(kEntriesOffset + 8 * slot), 8);
    }
    std::uint32_t serial(int slot);
    static std::uint32_t serialOf(std::span<const std::uint8_t> entry);
    bool used(int slot) { return serial(slot) != 0; }
    int type(int slot) { return image()[static_cast<std::size_t>(kTypeOffset + slot)]; }
    QString name(int slot);
    void setName(int slot, const QString& text);
    // 0..47 when a slot holds `serial` (low 20 bits), else -1.
    int slotOfSerial(std::uint32_t serial);
    int pollingSeconds();

    QString identifier();           // the image's, 16 hexadecimal digits
    QString referenceIdentifier();  // the reference copy's
    void setIdentifier(const QString& hex16);

    // The link test start, days since 30 December 1899; 0 when invalid.
    double testStartDays();
    void setTestStart(const QDateTime& when);

private:
    PanelDataSet& data_;
};

// Signal level percentage of a raw level: b = 2·a within 40..120, (b − 40)·10/8.
int levelPercent(int raw);
// "1.01".."1.08", "2.00".."2.02".
bool versionSupported(const QString& version);
// Days since 30 December 1899 <-> local date-time.
double toDays(const QDateTime& when);
QDateTime fromDays(double days);
// Link quality of a slot in percent, or -1 for no value.
int linkQuality(double testStartDays, const QDateTime& now, int pollingSeconds, int missedCounter);
// The Count reply's line (seven bytes A..F, N) for the polling period byte.
QString countLine(std::span<const std::uint8_t> seven, int pollingByte);

}  // namespace wlk
}  // namespace varnika
