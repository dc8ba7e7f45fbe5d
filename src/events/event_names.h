#pragma once
// Where the event decoders get zone, partition and user names from.

#include <QString>

namespace varnika {

class PanelDataSet;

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

// Names read live from the Panel data set, for its current kind:
//  ZP10, ZP6: Extension-area page 0, 16 bytes a name in the panel character
//             set (enc::nameText): inputs from 1174 (1..16), zones from 1094
//             (1..4), users from 262 (1..52).
//  ZP5:       plain names (enc::plainNameText) in the image fields OpisWe0
//             (input n at OpisWe0 + 16 (n - 1), n 1..5), OpisUz1 (users 1..5)
//             and OpisUzM (user 6).
// Other kinds have no names.
class PanelEventNames final : public EventNameSource {
public:
    explicit PanelEventNames(const PanelDataSet& data) : data_(data) {}

    QString zoneName(int n) const override;
    QString partitionName(int n) const override;
    QString userName(int n) const override;

private:
    QString extensionName(int base, int n, int count) const;
    QString imageName(const char* field, int n, int count) const;

    const PanelDataSet& data_;
};

}  // namespace varnika
