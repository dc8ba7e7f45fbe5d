/*
 * Sorts version texts into families, derives support, memory size and display name from them, and
 * maps engine codes to names and modem formats. familyOf looks at the first character alone and
 * may answer Unknown, while setupFamily compares text ranges and settles on one of the three real
 * families. Engine codes go through engineGroup first, whose result picks both the name and the
 * format list.
 */
#include "devices/tlm4/tlm4_version.h"

namespace varnika::tlm4 {

Family familyOf(const QByteArray& version) {
    if (version.isEmpty()) return Family::Unknown;
    switch (version.at(0)) {
    case '1': return Family::Lt1;
    case '2': return Family::Lt2;
    case '4': return Family::Tlm4;
    default: return Family::Unknown;
    }
}

bool isSupported(const QByteArray& version) {
    switch (familyOf(version)) {
    // LT-1 has no lower bound, so "1.00" passes. Text order matches version order only with a
    // two-digit minor: "1.2" sorts after "1.12" and is refused.
    case Family::Lt1: return version <= "1.12";
    case Family::Lt2: return version >= "2.09" && version <= "2.12";
    case Family::Tlm4: return version >= "4.00" && version <= "4.12";
    case Family::Unknown: break;
    }
    return false;
}

// Can disagree with familyOf: "2.05" is Lt2 there, but here it misses the LT-2 range, sorts below
// "4.00" and becomes Lt1. An empty version also ends as Lt1.
Family setupFamily(const QByteArray& v) {
    if (v >= "2.09" && v <= "2.12") return Family::Lt2;
    if (v < "4.00") return Family::Lt1;
    return Family::Tlm4;
}

int lastBlockIndex(const QByteArray& v) {
    switch (setupFamily(v)) {
    case Family::Lt2: return 56;
    // The additions pile up: "1.07" gives 4, "1.08" 6, "1.09" 9 and "1.12" 15, which means 16
    // blocks or 256 bytes.
    case Family::Lt1: return 4 + (v >= "1.08" ? 2 : 0) + (v >= "1.09" ? 3 : 0) + (v >= "1.12" ? 6 : 0);
    default: return v >= "4.11" ? 90 : 63;
    }
}

// "4.09" yields "09", read as decimal 9. A version too short or without digits there gives 0.
int minorOf(const QByteArray& version) { return version.mid(2, 2).toInt(); }

QString statusName(const QByteArray& version) {
    switch (familyOf(version)) {
    case Family::Lt1: return QStringLiteral(" TLM LT-1 ");
    case Family::Lt2: return QStringLiteral(" TLM LT-2 ");
    case Family::Tlm4: return QStringLiteral(" TLM-4 ");
    case Family::Unknown: break;
    }
    return QStringLiteral("???");
}

namespace {
// The group is an index into the names table in engineName and a case in modemFormats, so a change
// in numbering must be made in all three places.
int engineGroup(int code) {
    switch (code) {
    case 12: case 25: case 36: return 0;
    case 26: return 1;
    case 27: case 33: case 40: case 61: return 2;
    case 28: case 34: case 41: return 3;
    case 29: case 30: case 42: return 4;
    default: return -1;
    }
}
}  // namespace

QString engineName(int code) {
    static const char* names[] = {"GM47", "GS64", "PT-GSM", "Enabler-II G", "LEON-G100"};
    const int g = engineGroup(code);
    return g < 0 ? QStringLiteral("???") : QString::fromLatin1(names[g]);
}

bool knownEngine(int code) { return engineGroup(code) >= 0; }

// The same position stands for different formats from group to group: "9600 V.34" is entry 4 in
// group 0 but entry 8 in group 2, and group 1 has no "auto" at its head.
QStringList modemFormats(int code) {
    switch (engineGroup(code)) {
    case 0:
        return {"auto", "2400 V.22bis", "4800 V.32", "9600 V.32", "9600 V.34", "14400 V.34", "19200 V.34",
                "28800 V.34", "2400 V.110 ISDN", "4800 V.110 ISDN", "9600 V.110 ISDN", "14400 V.110 ISDN",
                "19200 V.110 ISDN", "28800 V.110 ISDN", "38400 V.110 ISDN", "48000 V.110 ISDN",
                "56000 V.110 ISDN"};
    case 1:
        return {"2400 V.22bis", "4800 V.32", "9600 V.32", "14400 V.34", "2400 V.110 ISDN", "4800 V.110 ISDN",
                "9600 V.110 ISDN"};
    case 2:
        return {"auto", "300 V.21", "1200 V.22", "1200/75 V.23", "2400 V.22bis", "2400 V.26ter", "4800 V.32",
                "9600 V.32", "9600 V.34", "14400 V.34", "300 V.110", "1200 V.110/X.31", "2400 V.110/X.31",
                "4800 V.110/X.31", "9600 V.110/X.31", "14400 V.110/X.31"};
    case 3:
        return {"auto", "300 V.21", "1200 V.22", "1200/75 V.23", "2400 V.22bis", "2400 V.26ter", "4800 V.32",
                "9600 V.32", "9600 V.34", "14400 V.32", "300 V.110", "1200 V.110", "2400 V.110/X.31",
                "4800 V.110/X.31", "9600 V.110/X.31", "14400 V.110/X.31"};
    case 4:
        return {"auto", "2400 bps V.22bis", "2400 bps V.26ter", "4800 bps V.32", "9600 bps V.32", "9600 bps V.34",
                "2400 bps V.110 or X.31 flag stuffing", "4800 bps V.110 or X.31 flag stuffing",
                "9600 bps V.110 or X.31 flag stuffing"};
    default: return {QStringLiteral("???")};
    }
}

}  // namespace varnika::tlm4
