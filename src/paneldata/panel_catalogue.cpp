/*
 * Keeps the table of known kinds and converts between a kind number, its hexadecimal text and its
 * six-character Version marker. The two hexadecimal digits of the number are the common link: kind
 * 98 is 0x62, which gives "VER.62", ".C62" and ".E62". The marker functions work from digits and
 * kind families, not from the table, so they can name a kind the table lacks.
 */
#include "paneldata/panel_catalogue.h"

#include "base/text_format.h"

namespace varnika {
namespace {

constexpr PanelKindInfo kCatalogue[] = {
    {1, "ZP10 V1 (only as read from a panel)", "VER.01", nullptr, nullptr, PanelFamily::Zp10, "zp1.dfc"},
    {2, "ZP10 V2", "VER.02", nullptr, "zp10v2.wzr", PanelFamily::Zp10, "zp2.dfc"},
    {3, "ZP10 V3", "VER.03", nullptr, "zp10v3.wzr", PanelFamily::Zp10, "zp3.dfc"},
    {4, "ZP10+ firmware 4.0 to 4.2", "VER.04", nullptr, "zp10v4.wzr", PanelFamily::Zp10, nullptr},
    {5, "ZP10+ firmware 4.3 to 4.5", "VER.05", nullptr, "zp10v5.wzr", PanelFamily::Zp10, nullptr},
    {6, "ZP10+ firmware 4.6 and later", "VER.06", nullptr, "zp10v6.wzr", PanelFamily::Zp10, nullptr},
    {80, "ZP5, every firmware release", "Zp5v?0", nullptr, "Zp5v1.wzr", PanelFamily::Zp5, "zp50.dfc"},
    {98, "ZP6 firmware 2.00 to 3.03", "VER.62", nullptr, "zp6v2_3.wzr", PanelFamily::Zp6, "zp62.dfc"},
    {100, "ZP6+ firmware 3.04, 4.xx, 5.xx", "VER.64", nullptr, "zp6v4.wzr", PanelFamily::Zp6, "zp62.dfc"},
    {102, "ZP6, data version 6", "VER.66", nullptr, "zp6v4.wzr", PanelFamily::Zp6, "zp62.dfc"},
    {225, "WLK-100 wireless system controller", nullptr, "RBZ1.01", nullptr, PanelFamily::None, nullptr},
    {244, "TLM-4 GSM module", nullptr, "GSM", "TLM4.wzr", PanelFamily::None, nullptr},
};

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::span<const PanelKindInfo> panelCatalogue() { return kCatalogue; }

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const PanelKindInfo* kindInfo(int kind) {
    for (const PanelKindInfo& k : kCatalogue)
        if (k.kind == kind) return &k;
    return nullptr;
}

QString kindHex(int kind) { return PadZero2(HexText(static_cast<std::uint32_t>(kind & 0xFF))); }

QString dataFileExtension(int kind) { return QStringLiteral(".C") + kindHex(kind); }

QString eventFileExtension(int kind) { return QStringLiteral(".E") + kindHex(kind); }

// Takes the digits as the kind without asking the catalogue, so "VER.FF" returns 255; a caller
// that needs a known kind must check the result with kindInfo().
int kindFromMarker(const QByteArray& marker) {
    if (marker.size() < 6) return -1;
    if (marker.startsWith("VER.") && isHexDigit(marker[4]) && isHexDigit(marker[5]))
        return static_cast<int>(HexValue(QString::fromLatin1(marker.mid(4, 2))));
    // The fifth character is skipped and the sixth becomes the low digit after a fixed 5: "Zp5v10"
    // gives 0x50, which is 80.
    if (marker.startsWith("Zp5v") && isHexDigit(marker[5]))
        return static_cast<int>(HexValue(QStringLiteral("5") + QLatin1Char(marker[5])));
    return -1;
}

QByteArray markerForKind(int kind) {
    if (isZp5(kind)) return "Zp5v1" + kindHex(kind).right(1).toLatin1();
    if (isZp10(kind) || isZp6(kind)) return "VER." + kindHex(kind).toLatin1();
    return {};
}

}  // namespace varnika
