#pragma once
// The one process-wide Panel data set: the kind, its Field map, the panel
// image with its reference copy, the Extension area, the Data record and the
// values around them.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

#include "paneldata/field_map.h"
#include "base/panel_kind.h"

namespace varnika {

class DeveloperLog;
class PendingMessages;
class UserPrompts;
struct DataFileContext;

class PanelDataSet : public QObject {
    Q_OBJECT
public:
    static constexpr int kImageSize = 1024;
    static constexpr int kExtensionSize = 8192;
    static constexpr int kModuleSize = 2048;
    static constexpr PanelKind kStartKind = 80;
    static constexpr std::uint8_t kStartZp5SubVersion = 8;

    explicit PanelDataSet(QObject* parent = nullptr);

    // Collaborators; all optional. The program folder holds the definition
    // files (default: the executable's folder).
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }
    QString programFolder() const;
    void setPrompts(UserPrompts* prompts) { prompts_ = prompts; }
    void setPendingMessages(PendingMessages* pending) { pending_ = pending; }
    void setDeveloperLog(DeveloperLog* log) { log_ = log; }

    // Buffers.
    std::array<std::uint8_t, kImageSize> image{};
    std::array<std::uint8_t, kImageSize> reference{};
    std::array<std::uint8_t, kExtensionSize> extension{};
    QByteArray dataRecord;  // 11,754 bytes
    std::array<std::uint8_t, kModuleSize> moduleImage{};
    std::array<std::uint8_t, kModuleSize> moduleReference{};

    // Values.
    PanelKind kind() const { return kind_; }
    std::uint8_t zp5SubVersion = kStartZp5SubVersion;
    std::uint8_t firmwareRevision = 0;
    QString currentFileName;
    QString dataFolder;
    QString otherFolder;
    QString eventFileName;
    QString telephoneNumber;  // up to 16 characters
    bool panelRead = false;
    bool modemConnection = false;

    // Values kept in the Data record.
    QByteArray notes() const;  // Notes text, up to 500 bytes
    void setNotes(const QByteArray& text);
    QByteArray zp5VersionString() const;  // "1.08"
    void setZp5VersionString(const QByteArray& text);
    QByteArray deviceMarker() const;
    void setDeviceMarker(const QByteArray& text);

    const FieldMap& fieldMap() const { return fieldMap_; }
    FieldMap& fieldMap() { return fieldMap_; }

    // Zero-fills every buffer (program start, New); values stay.
    void clearBuffers();

    // Fills image, reference copy, Extension area, Data record and telephone
    // number from an 11,754-byte Data record (as Open does after reading it).
    void fillFromRecord(const QByteArray& record);
    // The Data record for saving: image, reference copy, Extension area and
    // telephone number over the working Data record; Device marker "RBZ1.xx"
    // for wireless bases, empty otherwise (a TLM-4 caller sets its own after).
    QByteArray assembleRecord() const;

    // Select panel kind: builds the kind's Field map and loads its definition
    // file. On failure the kind stays, linkIdleRequested() is emitted and the
    // deferred error "Nie znaleziono pliku definicji centrali wersji " + hex is
    // posted. A definition file without the family's check field still succeeds,
    // after a warning box. Emits kindRefreshRequested() in every case.
    bool selectPanelKind(int kind);

    // Firmware revision byte from the image: ZP10 kinds 4..15 the byte after the
    // first byte of _rev_date; 0 otherwise. Stores and returns it.
    std::uint8_t updateFirmwareRevision();

    // The status bar caption; `zp5LinkMode` builds the ZP5 text from the
    // release table row of the sub-version and rewrites the ZP5 version string.
    QString statusCaption(const QString& modelPrefix = QStringLiteral("ZP"), bool zp5LinkMode = false);

    // Modified test: whether the data in memory differ from the file at `path`
    // (read silently with `key`; an unreadable file counts as changed).
    bool differsFromFile(const QString& path, const QByteArray& key, const DataFileContext& ctx) const;

    // The text of a ZP5 release table row: first digit, ".", second and third.
    static QByteArray zp5ReleaseText(int subVersion);

signals:
    // Select panel kind failed: the link returns to its idle state.
    void linkIdleRequested();
    // A kind was selected (or tried): kind-dependent windows (the modem window) refresh.
    void kindRefreshRequested();

private:
    bool loadDefinition(const char* fileName);

    PanelKind kind_ = kStartKind;
    FieldMap fieldMap_;
    QString programFolder_;
    UserPrompts* prompts_ = nullptr;
    PendingMessages* pending_ = nullptr;
    DeveloperLog* log_ = nullptr;
};

// Identify record kind: the Version marker at record offset 8706 names kinds
// 2..15, 98 and 100 ("VER.xx") or a ZP5 kind ("Zp5v"); 255 for anything else.
int identifyRecordKind(const QByteArray& record);

// A file of `folder` named `name` in any letter case; empty when none.
QString findFileIgnoringCase(const QString& folder, const QString& name);

}  // namespace varnika
