#pragma once
// The controls of TFormTLM4, each once: its page, caption, objectName (or grid
// cell), the Layout field and item it binds, the bits and how its value reads.
// The window makes its controls from these entries and the write preview
// names its rows by them. Texts are in the window's translation context.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_layout.h"

namespace varnika::tlm4 {

enum class ControlKind {
    Text,     // a text field (the family's characters)
    Digits,   // a digit field
    Number,   // one byte as a number
    Bit,      // a check box over bit `bit`
    Mark,     // a " X" grid cell over bit `bit`
    Choice,   // bits `bit`..`bit + width - 1` as one of `items`
    Pair,     // two bits, slot `bit` of the byte
    Nibble,   // a nibble, the high one when `bit` is 1
    Special,  // shown by `show`; each side binds it by its own code
};

struct Control {
    QString page;     // the tab caption
    QString path;     // what the preview puts before the caption ("GSM", "Tel.1"); may be empty
    QString caption;  // the form row, check box or column caption
    QString name;     // the control's objectName, or its grid's
    int row = -1;     // the grid cell
    int column = -1;
    ControlKind kind = ControlKind::Text;
    Field field = Field::LoginPassword;
    int index = 0;
    int bit = 0;
    int width = 1;   // Choice: bits; Special: bytes from the item's offset
    int max = 255;   // Number: the largest value
    bool secret = false;       // masked in the write preview
    bool typedInClear = false; // masked in the preview, yet the window's field shows it (a user name)
    QStringList items;         // Choice
    QList<int> values;         // Choice: the value of each item
    // Pair and Nibble: the text of a value and the value of a typed text, in a Data version.
    std::function<QString(int, const QByteArray&)> valueText;
    std::function<int(const QString&, const QByteArray&)> valueOf;
    // Special: the text of the bytes it shows (in the order of `bytes`).
    std::function<QString(const std::vector<std::uint8_t>&)> show;
    std::function<std::vector<int>(const Layout&)> bytes;  // Special: its offsets (default: `width` from its item)
    bool someBits = false;  // Special: shows only some bits of its bytes
    bool shown = true;  // in the Data version of the table

    QString label() const { return path.isEmpty() ? caption : path + QStringLiteral(" / ") + caption; }
};

struct ControlGrid {
    QString name;
    QStringList rows;
    QStringList columns;
    QString group;  // its group box, when the preview names the cells after it
};

struct Controls {
    std::vector<Control> all;
    std::vector<ControlGrid> grids;
    // nullptr when there is no such control.
    const Control* find(const QString& name, int row = -1, int column = -1) const;
    const ControlGrid* grid(const QString& name) const;
};

// Every control of the family's pages (the GPRS page included) in a Data
// version and with a modem engine; those the version hides are not `shown`.
Controls controlsOf(Family family, const QByteArray& version, int engine);

// Row `r` (1..28) of the control commands.
QString commandCaption(int r, const QByteArray& version);
// The test transmission period: BCD days (three bytes), hours, minutes.
QString testPeriodText(const std::vector<std::uint8_t>& bcd);
QString dnsText(const std::vector<std::uint8_t>& address);
// A monitoring station's port: two bytes, low byte first.
int stationPort(const std::uint8_t* bytes);
void setStationPort(std::uint8_t* bytes, int port);
// The field and item of monitoring row `row` (0..10) of the GPRS page.
Field monitorField(int row);
int monitorIndex(int row);

}  // namespace varnika::tlm4
