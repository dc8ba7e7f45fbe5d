/*
 * Turns a data record into the current panel data set, whether it comes from an opened file or
 * from a kind's template. newFromTemplate() clears the buffers, calls loadDataFile() on the
 * template and then corrects marker, version and kind. loadDataFile() reads the record and passes
 * it to acceptDataRecord(), which picks the kind from the markers before copying the contents. The
 * steps around the load matter, because accepting a record overwrites the kind and file name set
 * earlier.
 */
#include "paneldata/new_from_template.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/template_catalogue.h"
#include "base/codepage.h"

namespace varnika {

namespace rec = record;

namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Gives the free functions here a tr() with the translation context FileCommands.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)
};

// The two decimal digits at characters 3..4 of a ZP5 version string ("1.08" → 8).
int subVersionOf(const QByteArray& version) { return version.mid(2, 2).toInt(); }

}  // namespace

bool acceptDataRecord(PanelDataSet& data, const QByteArray& record, const QString& fileName,
                      const QString& modelPrefix, QString* error, const AcceptRecordHooks& hooks) {
    // The size is checked first because the code below slices the record at fixed offsets.
    if (record.size() != rec::kSize) {
        if (error) *error = Texts::tr("Nie można odczytać danych.");
        return false;
    }
    const QByteArray marker = record.mid(rec::kImage, 6);
    const QByteArray deviceMarker = rec::pstringAt(record, rec::kDeviceMarker, rec::kDeviceMarkerMax);
    bool accepted = false;
    if (marker.startsWith("VER.") && isHexDigit(marker[4]) && isHexDigit(marker[5])) {
        // The two digits are hex: "VER.04" is kind 4 and "VER.62" is 98. A marker such as "VER.07"
        // enters this branch and is refused without the device markers being tried.
        const int v = marker.mid(4, 2).toInt(nullptr, 16);
        if ((v >= 2 && v <= 6) || v == 98 || v == 100 || v == 102) {
            accepted = true;
            data.selectPanelKind(v);
        }
    } else if (marker.startsWith("Zp5v")) {
        const QByteArray version = rec::pstringAt(record, rec::kZp5Version, rec::kZp5VersionMax);
        if (version.size() == 4 && version[1] == '.') {
            // The comparison needs the old sub-version, so it runs before the assignment below,
            // and the connection is ended before the kind changes.
            if (PanelDataSet::zp5ReleaseText(data.zp5SubVersion) != version && hooks.endConnection)
                hooks.endConnection();
            data.zp5SubVersion = static_cast<std::uint8_t>(subVersionOf(version));
        }
        accepted = true;
        // The marker's last character becomes the low hex digit of the kind: '1' gives 0x51, or
        // 81, and 'F' gives 0x5F, or 95.
        data.selectPanelKind(QByteArray("5").append(marker[5]).toInt(nullptr, 16));
    } else if (deviceMarker.startsWith("GSM")) {
        accepted = true;
        data.selectPanelKind(244);
    } else if (deviceMarker == "RBZ1.01") {
        accepted = true;
        data.selectPanelKind(225);
    }
    if (!accepted) {
        if (error) {
            QString name;
            if (marker.startsWith("VER.")) {
                const int v = isHexDigit(marker[4]) && isHexDigit(marker[5]) ? marker.mid(4, 2).toInt(nullptr, 16) : -1;
                // Values 96..111 have first digit 6, so "VER.67" reads "ZP6v7"; others get a "1"
                // in front, so "VER.07" reads "ZP10v7".
                name = (v >= 96 && v <= 111 ? modelPrefix : modelPrefix + QLatin1Char('1')) +
                       QLatin1Char(marker[4]) + QLatin1Char('v') + QLatin1Char(marker[5]);
            } else {
                name = fromPanelText(marker.mid(4, 1)) + QLatin1Char('.') + fromPanelText(marker.mid(5, 1));
            }
            *error = Texts::tr("Plik zawiera dane centrali alarmowej ") + QLatin1Char('\n') + Texts::tr("w wersji ") + name.trimmed() +
                     QLatin1Char('\n') + Texts::tr("PROGRAM NIE OBSŁUGUJE TEJ WERSJI CENTRALI") + QLatin1Char('\n') +
                     Texts::tr("Otwarcie pliku nie jest możliwe.");
        }
        return false;
    }
    // The kind is already selected here; the record goes in before the revision is updated, since
    // that comes from the data.
    data.fillFromRecord(record);
    data.updateFirmwareRevision();  // the second byte of _rev_date for kinds 4..15, else 0

    QString name = QFileInfo(fileName).fileName();
    // Dropping the ending first lets both names follow the original file: "A.DAT.BAK" gives
    // "A.DAT", and the event file is named from "A".
    if (name.endsWith(QLatin1String(".BAK"), Qt::CaseInsensitive)) name.chop(4);
    data.currentFileName = name;
    data.eventFileName = QFileInfo(name).completeBaseName() + eventFileExtension(data.kind());
    data.modemConnection = false;
    data.panelRead = false;
    return true;
}

bool loadDataFile(PanelDataSet& data, const QString& path, const QByteArray& key, const DataFileContext& ctx,
                  bool showMessages, QString* error) {
    QByteArray record;
    if (!readDataFile(path, record, key, ctx, showMessages)) {
        // With messages on, the reader has shown its own box: nothing more to report.
        const bool shown = showMessages && ctx.prompts;
        if (error && !shown)
            *error = Texts::tr("Nie można odczytać danych.") + QStringLiteral(" (") + path + QLatin1Char(')');
        else if (error)
            error->clear();
        return false;
    }
    // No hooks are passed, so loading this way does not call endConnection.
    return acceptDataRecord(data, record, path, QStringLiteral("ZP"), error);
}

bool newFromTemplate(PanelDataSet& data, int tag, const QByteArray& key, const DataFileContext& ctx,
                     bool showMessages, QString* error) {
    const auto t = newTag(tag);
    if (!t) {
        if (error) *error = QStringLiteral("tag %1 makes no panel data").arg(tag);
        return false;
    }
    int kind = t->kind;
    if (t->zp5SubVersion) data.zp5SubVersion = 1;

    data.clearBuffers();
    // The marker is written before the load, so the image still names its kind if the template is
    // missing or refused.
    const QByteArray marker = markerForKind(kind);
    std::copy(marker.begin(), marker.end(), data.image.begin());
    data.currentFileName.clear();

    const PanelKindInfo* info = kindInfo(kind);
    const QString templateName = QString::fromLatin1(info->templateFile);
    const QString path = findFileIgnoringCase(data.programFolder(), templateName);
    bool loaded = false;
    if (path.isEmpty()) {
        if (error) *error = Texts::tr("Nie znaleziono pliku") + QStringLiteral(" \"") +
                            QDir(data.programFolder()).filePath(templateName) + QStringLiteral("\".");
    } else {
        loaded = loadDataFile(data, path, key, ctx, showMessages, error);
    }
    if (loaded && tag == 102) {
        kind = 102;
        // Byte 5 is the last digit of the marker; '6' turns "VER.6x" into "VER.66", which is hex
        // for 102.
        data.image[5] = '6';
    }
    if (tag >= 81 && tag <= 95) {
        // Tags 81..95 are 0x51..0x5F, so the low four bits give the sub-version: tag 88 gives 8,
        // and "1.01" becomes "1.08".
        const int sub = tag & 0x0F;
        QByteArray version = data.zp5VersionString().leftJustified(4, ' ');
        version.replace(2, 2, QByteArray::number(sub).rightJustified(2, '0'));
        data.setZp5VersionString(version);
        data.zp5SubVersion = static_cast<std::uint8_t>(sub);
    }
    // Copied after the marker and version edits, so a new data set starts equal to its reference.
    data.reference = data.image;
    // Selected again because the load chose the kind from the template's own marker, which can
    // differ from the one asked for.
    data.selectPanelKind(kind);
    data.modemConnection = false;
    data.panelRead = false;
    // The load stored the template's file name, so it is cleared a second time.
    data.currentFileName.clear();
    return loaded;
}

}  // namespace varnika
