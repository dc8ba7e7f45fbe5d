#pragma once
// Where the event decoders get zone, partition and user names from.

#include <QByteArray>
#include <QString>

#include <functional>

namespace varnika {

// Names by number for the current panel kind. Numbers follow the decoders'
// terms: "zone" is an input, "partition" a zone of the editors. A number
// without a name gives an empty text.
class EventNameSource {
public:
    virtual ~EventNameSource() = default;
    virtual QString zoneName(int n) const = 0;
    virtual QString partitionName(int n) const = 0;
    virtual QString userName(int n) const = 0;
};

class NoEventNames final : public EventNameSource {
public:
    QString zoneName(int) const override { return {}; }
    QString partitionName(int) const override { return {}; }
    QString userName(int) const override { return {}; }
};

// Names read live from the Panel image and Extension area.
//  ZP10, ZP6: Extension-area page 0: inputs from 1174, zones from 1094,
//             users from 262 (entry n at base + 16 (n - 1)), panel character set.
//  ZP5:       image fields OpisWe0 (input n at OpisWe0 + 16 (n - 1), n 1..5),
//             OpisUz1 (users 1..5) and OpisUzM (user 6), no conversion.
// fieldOffset gives a field's image offset by name, 1023 (or below 0) when absent.
class ImageEventNames final : public EventNameSource {
public:
    using FieldOffset = std::function<int(const QString& field)>;

    ImageEventNames(std::function<int()> kind, const QByteArray* image, const QByteArray* extension,
                    FieldOffset fieldOffset);

    QString zoneName(int n) const override;
    QString partitionName(int n) const override;
    QString userName(int n) const override;

private:
    QString extensionName(int base, int n, int count) const;
    QString imageName(const char* field, int n, int count) const;

    std::function<int()> kind_;
    const QByteArray* image_;
    const QByteArray* extension_;
    FieldOffset fieldOffset_;
};

// Panel bytes of a name → text (names keep their control bytes; the decoder drops them).
QString eventNameFromPanelText(const QByteArray& bytes);  // panel character set
QString eventNameFromPlainText(const QByteArray& bytes);  // no character set conversion

}  // namespace varnika
