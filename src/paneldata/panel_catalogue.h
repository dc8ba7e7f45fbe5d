#pragma once
// The catalogue of Panel kinds the program knows, and the rules that tie a
// kind to its Version marker and file extensions.

#include <QByteArray>
#include <QString>

#include <span>

#include "base/panel_kind.h"

namespace varnika {

struct PanelKindInfo {
    PanelKind kind;
    const char* model;           // model and data version
    const char* marker;          // Version marker ("VER.04", "Zp5v?0"); nullptr when none
    const char* deviceMarker;    // "RBZ1.01", "GSM"; nullptr for panels
    const char* templateFile;    // template for New; nullptr when none
    PanelFamily mapFamily;       // built-in Field map; None when none
    const char* definitionFile;  // applied over the map; nullptr when none
};

std::span<const PanelKindInfo> panelCatalogue();
const PanelKindInfo* kindInfo(int kind);  // nullptr for kinds outside the catalogue

// The kind as two upper-case hexadecimal digits.
QString kindHex(int kind);
QString dataFileExtension(int kind);   // ".C" + hex
QString eventFileExtension(int kind);  // ".E" + hex

// The kind a Version marker (image bytes 0..5) names: "VER." and two hexadecimal
// digits, or "Zp5v" and a sixth character forming "5x"; -1 otherwise.
int kindFromMarker(const QByteArray& marker);
// The Version marker of a panel kind ("VER.xx"; "Zp5v10" style for ZP5); empty for others.
QByteArray markerForKind(int kind);

}  // namespace varnika
