#pragma once
// New (menu "Nowy"): a fresh Panel data set from the template of a kind, and
// Load data file, which it shares with Open: taking a Data record into the
// data set by its Version marker.

#include <QByteArray>
#include <QString>

#include <functional>

namespace varnika {

class PanelDataSet;
struct DataFileContext;

// Load data file, after the record was read: by its Version marker ("VER."
// kinds 2..6, 98, 100, 102; "Zp5v") the kind is selected, image, reference
// copy, Extension area and telephone number are taken from the record, the
// Current and Event file names follow `fileName` (a ".BAK" ending dropped),
// both flags are cleared. `record` becomes the working Data record. Returns
// whether the record was accepted; when not, nothing changes and `error`
// holds the message of the refusal.
struct AcceptRecordHooks {
    // Called when a ZP5 record's version string differs from the current
    // sub-version's release (the connection to a panel must end).
    std::function<void()> endConnection;
};
bool acceptDataRecord(PanelDataSet& data, const QByteArray& record, const QString& fileName,
                      const QString& modelPrefix = QStringLiteral("ZP"), QString* error = nullptr,
                      const AcceptRecordHooks& hooks = {});

// Load data file: Read data file (with messages when `showMessages`), then acceptDataRecord().
// A read failure the reader has already shown leaves `error` empty.
bool loadDataFile(PanelDataSet& data, const QString& path, const QByteArray& key, const DataFileContext& ctx,
                  bool showMessages, QString* error = nullptr);

// New, once the Save changes question is answered, for a tag of the "Nowy" menu: kind and ZP5 sub-version
// from the tag, buffers cleared and the marker written, the kind's template
// loaded from the program folder (kind 102 from the ZP6+ template, then
// marked VER.66), the ZP5 version string and sub-version of tags 81..95, the
// reference copy made equal to the image, the kind selected, file name and
// flags cleared. False for a tag that makes nothing (the data set is left as
// it was) and when the template could not be loaded (the data set then holds
// the cleared buffers with the marker only).
bool newFromTemplate(PanelDataSet& data, int tag, const QByteArray& key, const DataFileContext& ctx,
                     bool showMessages, QString* error = nullptr);

}  // namespace varnika
