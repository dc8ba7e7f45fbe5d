#pragma once
// The module's data in a Data record: Device marker "GSM" + Data version; below
// "4.11" the 1,024-byte Module image and Reference copy in the record's panel
// image and reference areas, from "4.11" 2,048 bytes each in the Extension
// area (4 and 2052) with the "Monitorowanie" flag; the GSM engine code.

#include <QByteArray>

#include <optional>

namespace varnika {
class PanelDataSet;
}

namespace varnika::tlm4 {

struct FileData {
    QByteArray dataVersion;
    int engine = 12;
    bool monitoring = false;
};

// Writes the module data of `data` into `record` (an 11,754-byte Data record).
void storeInRecord(QByteArray& record, const PanelDataSet& data, const FileData& values);
// Fills the Module image and Reference copy of `data` from a record whose Device
// marker begins with "GSM"; nullopt (nothing changed) for any other record.
std::optional<FileData> loadFromRecord(const QByteArray& record, PanelDataSet& data);
// The record of what the module holds (a snapshot): `record` with the module
// data of `data`, the Reference copy also as the Module image.
QByteArray contentsRecord(QByteArray record, const PanelDataSet& data, const FileData& values);

}  // namespace varnika::tlm4

namespace varnika::tlm4 {

// The data of the "TLM4.wzr" template: a Data record of Data version "4.12"
// whose Module image and Reference copy hold empty settings (numbers and codes
// 0xFF-filled, texts and options 0).
QByteArray templateRecord();
inline constexpr char kTemplateVersion[] = "4.12";

}  // namespace varnika::tlm4
