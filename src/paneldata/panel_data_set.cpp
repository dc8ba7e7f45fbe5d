/*
 * Holds the working state for one panel and moves it between separate buffers and the packed Data
 * record. fillFromRecord() splits a record into image, reference copy, Extension area and
 * telephone number, and assembleRecord() lays them back over the kept record, so parts without a
 * buffer of their own, such as the notes, survive the round trip. selectPanelKind() is a separate
 * step: loading a record changes neither the kind nor the Field map. Fields are located through
 * that map, so the kind has to be selected before field values are read from the image.
 */
#include "paneldata/panel_data_set.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#include "base/developer_log.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/field_access.h"
#include "paneldata/panel_catalogue.h"
#include "base/constants.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"

namespace varnika {

namespace rec = record;

PanelDataSet::PanelDataSet(QObject* parent) : QObject(parent), dataRecord(rec::emptyRecord()) {
    // The ZP5 map matches kStartKind, so kind and map agree before the first selectPanelKind(); no
    // definition file is applied yet.
    fieldMap_.build(PanelFamily::Zp5);
}

QString PanelDataSet::programFolder() const {
    return programFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder_;
}

QByteArray PanelDataSet::notes() const { return rec::notesText(dataRecord); }
void PanelDataSet::setNotes(const QByteArray& text) { rec::setNotesText(dataRecord, text); }
QByteArray PanelDataSet::zp5VersionString() const {
    return rec::pstringAt(dataRecord, rec::kZp5Version, rec::kZp5VersionMax);
}
void PanelDataSet::setZp5VersionString(const QByteArray& text) {
    rec::setPstring(dataRecord, rec::kZp5Version, rec::kZp5VersionMax, text);
}
QByteArray PanelDataSet::deviceMarker() const {
    return rec::pstringAt(dataRecord, rec::kDeviceMarker, rec::kDeviceMarkerMax);
}
void PanelDataSet::setDeviceMarker(const QByteArray& text) {
    rec::setPstring(dataRecord, rec::kDeviceMarker, rec::kDeviceMarkerMax, text);
}

void PanelDataSet::clearBuffers() {
    image.fill(0);
    reference.fill(0);
    extension.fill(0);
    // The size argument also resizes, so the record comes out at full length whatever it held
    // before.
    dataRecord.fill('\0', rec::kSize);
    moduleImage.fill(0);
    moduleReference.fill(0);
}

void PanelDataSet::fillFromRecord(const QByteArray& record) {
    // A record of another size is ignored without notice and the buffers keep their old contents;
    // the offsets below are valid only for a full record.
    if (record.size() != rec::kSize) return;
    dataRecord = record;
    const auto* b = reinterpret_cast<const std::uint8_t*>(record.constData());
    std::copy_n(b + rec::kImage, kImageSize, image.begin());
    std::copy_n(b + rec::kReference, kImageSize, reference.begin());
    std::copy_n(b + rec::kExtension, kExtensionSize, extension.begin());
    telephoneNumber = QString::fromLatin1(rec::pstringAt(record, rec::kTelephone, rec::kTelephoneMax));
}

QByteArray PanelDataSet::assembleRecord() const {
    QByteArray r = dataRecord.size() == rec::kSize ? dataRecord : rec::emptyRecord();
    std::copy(image.begin(), image.end(), r.begin() + rec::kImage);
    std::copy(reference.begin(), reference.end(), r.begin() + rec::kReference);
    std::copy(extension.begin(), extension.end(), r.begin() + rec::kExtension);
    rec::setPstring(r, rec::kTelephone, rec::kTelephoneMax, telephoneNumber.toLatin1().left(rec::kTelephoneMax));
    // The low four bits of the kind make the suffix: 225 is 0xE1, so its marker is "RBZ1.01". Any
    // other family gets an empty marker in the returned copy, even if setDeviceMarker() stored one
    // earlier.
    const QByteArray device =
        isWlk(kind_) ? "RBZ1." + kindHex(kind_ & 0x0F).toLatin1() : QByteArray();
    rec::setPstring(r, rec::kDeviceMarker, rec::kDeviceMarkerMax, device);
    return r;
}

QString findFileIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (dir.exists(name)) return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

bool PanelDataSet::loadDefinition(const char* fileName) {
    const QString path = findFileIgnoringCase(programFolder(), QLatin1String(fileName));
    if (path.isEmpty()) {
        // Without the file every field loses its built-in offset, so none can be used at a
        // position the file would have changed.
        for (Dl_Dt* e : fieldMap_.entries()) e->a = kUndefinedOffset;
        return false;
    }
    return fieldMap_.loadDefinitionFile(path, log_);
}

bool PanelDataSet::selectPanelKind(int newKind) {
    fieldMap_.build(PanelFamily::Zp10);
    bool ok = true;
    const Dl_Dt* checkField = nullptr;
    const char* definition = nullptr;
    if (newKind >= 1 && newKind <= 3) {
        // Kinds 1 to 3 all have catalogue entries with a definition file, so neither pointer is
        // null here; removing one of those rows would break this line.
        ok = loadDefinition(kindInfo(newKind)->definitionFile);
    } else if ((newKind >= 4 && newKind <= 6) || newKind == 225 || newKind == 244) {
        // the built-in ZP10 map as it is
    } else if (newKind == 80) {
        fieldMap_.build(PanelFamily::Zp5);
        definition = "zp50.dfc";
        checkField = &fields::OkresTMO1;
        ok = loadDefinition(definition);
    } else if (newKind == 98 || newKind == 100 || newKind == 102) {
        fieldMap_.build(PanelFamily::Zp6);
        definition = "zp62.dfc";
        checkField = &fields::TrTestPoArmed_;
        ok = loadDefinition(definition);
    } else {
        ok = false;
    }
    // Tested after loading: a check field still undefined means the file does not supply it. This
    // only warns; ok stays true and the kind is still selected.
    if (ok && checkField && !checkField->defined() && prompts_) {
        prompts_->error(QCoreApplication::translate("PanelDataSet", "Ta wersja programu wymaga nowszej wersji pliku ") +
                        QLatin1Char('"') + QLatin1String(definition) + QStringLiteral("\"."));
    }
    if (ok) {
        kind_ = static_cast<PanelKind>(newKind);
    } else {
        emit linkIdleRequested();
        if (pending_) {
            pending_->setError(
                QCoreApplication::translate("PanelDataSet", "Nie znaleziono pliku definicji centrali wersji ") +
                kindHex(newKind));
            pending_->show();
        }
    }
    // Sent after kind_ is settled, so a directly connected slot sees the new kind on success and
    // the old one on failure.
    emit kindRefreshRequested();
    return ok;
}

std::uint8_t PanelDataSet::updateFirmwareRevision() {
    firmwareRevision = (kind_ >= 4 && kind_ <= 15) ? fieldByte(image, fields::_rev_date, 1) : 0;
    return firmwareRevision;
}

QByteArray PanelDataSet::zp5ReleaseText(int subVersion) {
    // An out-of-range sub-version takes the nearest row. Row characters 1, 0 and 8 at positions 24
    // to 26 give "1.08", the four-character form statusCaption() tests for.
    const int row = std::clamp(subVersion, 0, constants::kZp5ReleaseCount - 1);
    const auto& r = constants::kZp5Releases[static_cast<std::size_t>(row)];
    QByteArray t;
    t += static_cast<char>(r[24]);
    t += '.';
    t += static_cast<char>(r[25]);
    t += static_cast<char>(r[26]);
    return t;
}

QString PanelDataSet::statusCaption(const QString& modelPrefix, bool zp5LinkMode) {
    // Byte 5 is the last character of the Version marker at the start of the image: "VER.04" gives
    // "ZP10V4" with the default prefix.
    const QChar sixth = QLatin1Char(static_cast<char>(image[5]));
    if (isZp10(kind_)) return modelPrefix + QStringLiteral("10V") + sixth;
    if (isZp6(kind_)) return modelPrefix + QStringLiteral("6V") + sixth;
    if (isZp5(kind_)) {
        if (zp5LinkMode) {
            const QByteArray release = zp5ReleaseText(zp5SubVersion);
            // Stores the text in the Data record, so later calls without link mode show the same
            // release.
            setZp5VersionString(release);
            return modelPrefix + QStringLiteral("5V") + QString::fromLatin1(release);
        }
        const QByteArray v = zp5VersionString();
        if (v.size() == 4 && v[1] == '.') return modelPrefix + QStringLiteral("5V") + QString::fromLatin1(v);
        return modelPrefix + QLatin1Char('5');
    }
    if (kind_ == 225) return QStringLiteral("WLK-100");
    if (kind_ == 244) return QCoreApplication::translate("PanelDataSet", "Moduł GSM");
    return QStringLiteral("???");
}

bool PanelDataSet::differsFromFile(const QString& path, const QByteArray& key, const DataFileContext& ctx) const {
    QByteArray scratch;
    if (!readDataFile(path, scratch, key, ctx, false)) return true;
    auto differs = [&](const std::uint8_t* mine, int offset, int count) {
        return !std::equal(mine, mine + count, reinterpret_cast<const std::uint8_t*>(scratch.constData()) + offset);
    };
    constexpr int kCompared = 767;  // image and reference copy: the first three blocks less one byte
    if (differs(extension.data(), rec::kExtension, rec::kExtensionSize)) return true;
    if (differs(image.data(), rec::kImage, kCompared)) return true;
    if (differs(reference.data(), rec::kReference, kCompared)) return true;
    if (dataRecord.mid(rec::kNotes, rec::kNotesSize) != scratch.mid(rec::kNotes, rec::kNotesSize)) return true;
    return telephoneNumber.toLatin1() != rec::pstringAt(scratch, rec::kTelephone, rec::kTelephoneMax);
}

int identifyRecordKind(const QByteArray& record) {
    const QByteArray marker = record.mid(rec::kImage, 6);
    const int k = kindFromMarker(marker);
    // "VER.62" gives 98 and passes, while "VER.01" gives 1 and becomes 255. Kinds 7 to 15 pass
    // here, but selectPanelKind() refuses them.
    if (marker.startsWith("VER.")) return ((k >= 2 && k <= 15) || k == 98 || k == 100) ? k : 255;
    if (marker.startsWith("Zp5v") && k >= 0) return k;
    return 255;
}

}  // namespace varnika
