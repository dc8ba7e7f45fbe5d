#pragma once
// Write preview: what a write changes in a panel, field by field in the
// editors' words (tab, control caption, old and new value through the rows and
// codecs the editors bind), with the raw offset and bytes of every changed
// bit that no editor shows.

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "base/write_changes.h"
#include "editors/control_row.h"
#include "paneldata/panel_data_set.h"

namespace varnika::preview {

// The bytes a write sends: the image (and, where a write sends them, the
// Extension area pages).
struct Content {
    std::array<std::uint8_t, PanelDataSet::kImageSize> image{};
    std::array<std::uint8_t, PanelDataSet::kExtensionSize> extension{};
};

// A group of rows an editor tab shows: its tab caption, the caption of a
// single control (by objectName), and for a grid its headings and row labels.
struct Section {
    QString tab;
    std::vector<ControlRow> rows;
    QStringList headings = {};                 // column headings of a grid
    std::function<QString(int row)> rowLabel = {};  // grid row label; empty: the row number
    QString caption = {};                      // a single control's caption; empty: by name
    bool boxes = false;                        // check boxes: values shown as "tak" / "nie"
};

// The sections of the editor of the data set's family (ZP10, ZP6, ZP5); empty for others.
std::vector<Section> sectionsOf(const PanelDataSet& data);

// Caption of a single control as its tab labels it (objectName when none).
QString controlCaption(const QString& objectName);

// What changes from `before` to `after` for the data set's kind and Field map.
// The data set's buffers are borrowed for the codecs and restored.
struct Options {
    bool withExtension = false;  // also the Extension area
    bool showPasswords = false;  // password values shown, else masked
};
std::vector<Change> compare(PanelDataSet& data, const Content& before, const Content& after, Options options = {});
// What writing keypad page `keypad` (1..4) changes: `sent` (what the keypad
// holds after the write) against `held` (what it held), 2,048 bytes each, in
// the words of the ZP10 editor's LCD tab; raw bytes carry their page offset.
std::vector<Change> comparePage(PanelDataSet& data, int keypad, std::span<const std::uint8_t> held,
                                std::span<const std::uint8_t> sent, Options options = {});
// The password controls, whose values are masked unless shown.
bool isPassword(const QString& objectName);

// What the write would leave the panel from (the reference copy, what the
// writers compare against) and what it sends (the image).
Content referenceOf(const PanelDataSet& data);
Content imageOf(const PanelDataSet& data);
// The contents of an 11,754-byte Data record.
Content contentOfRecord(const QByteArray& record);

}  // namespace varnika::preview
