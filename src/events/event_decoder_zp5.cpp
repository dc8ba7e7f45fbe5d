// ZP5 event descriptions.

#include <QCoreApplication>

#include "events/event_decoder.h"

namespace varnika {
namespace {

// Number texts for tr() in this unit; the tables below hold only the untranslated Polish source
// texts, which are translated when a line is built.
struct Texts {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or tr() finds no
    // translation and returns the Polish source text.
    Q_DECLARE_TR_FUNCTIONS(EventTexts)
};

// Texts of one code for both values of the R bit. The letter is put in front of the text and
// becomes character 13 of the finished line, from which the event filter takes the class. A
// restore letter of 0 is never shown, because fromRow tests the restore text first.
struct Zp5Text {
    char letter;
    const char* normal;   // R = 0
    char restoreLetter;
    const char* restore;  // R = 1; nullptr: the "O* KOD:" restore text
};

constexpr Zp5Text kGroup0[8] = {
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm z linii włamaniowej"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec naruszenia linii")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm z linii wewnętrznej"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec naruszenia linii")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm z linii wejście/wyjście"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec naruszenia linii")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm napadowy cichy"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec alarmu napadowego")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm napadowy głośny"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec alarmu napadowego")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm 24h - pożar"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec naruszenia linii")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm 24h - sabotaż"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec naruszenia linii")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm - sabotaż czujki"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec sabotażu czujki")},
};

// R does not mark the end of a condition in every row: in rows 1 and 2, R = 0 is disarming and R =
// 1 arming.
constexpr Zp5Text kGroup1[8] = {
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Szybkie załączenie czuwania"), 'C', QT_TRANSLATE_NOOP("EventTexts", "Szybkie załączenie czuwania")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Wyłączenie czuwania"), 'C', QT_TRANSLATE_NOOP("EventTexts", "Załączenie czuwania")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Wyłączenie czuwania (wejście)"), 'C', QT_TRANSLATE_NOOP("EventTexts", "Załączenie czuwania (wejście)")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Skasowanie alarmu"), 0, nullptr},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm - przymus"), 0, nullptr},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm - 3 błędne hasła"), 0, nullptr},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm MED  (z klaw.)"), 0, nullptr},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Alarm - sabotaż klawiatury"), 'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec sabotażu klawiatury")},
};

// Group 2, codes 0..15 (14 never occurs: code 6 takes every B3 with low bits 6).
constexpr Zp5Text kGroup2[16] = {
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria zasilania AC"), 'T', QT_TRANSLATE_NOOP("EventTexts", "Koniec awarii zasilania AC")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria akumulatora"), 'T', QT_TRANSLATE_NOOP("EventTexts", "Koniec awarii akumulatora")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Uszkodzenie bezpiecznika"), 'T', QT_TRANSLATE_NOOP("EventTexts", "Bezpiecznik sprawny")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Uszkodzenie syreny OUT1"), 'T', QT_TRANSLATE_NOOP("EventTexts", "Syrena OUT1 sprawna")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Uszkodzenie szyny manipulatorów"), 'T', QT_TRANSLATE_NOOP("EventTexts", "Szyna manip. sprawna")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Problemy z monitorowaniem "), 'T', QT_TRANSLATE_NOOP("EventTexts", "Monitorowanie sprawne")},
    {'F', QT_TRANSLATE_NOOP("EventTexts", "Program. zegara RTC"), 'T', QT_TRANSLATE_NOOP("EventTexts", "Problem z zegarem RTC")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Restart centrali"), 0, nullptr},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Wykonanie oddzwonienia"), 0, nullptr},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Pomyślny downloading"), 0, nullptr},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Nieudany downloading"), 0, nullptr},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Transmisja testowa"), 0, nullptr},
    {'F', QT_TRANSLATE_NOOP("EventTexts", "Start trybu serwisowego"), 0, nullptr},
    {'F', QT_TRANSLATE_NOOP("EventTexts", "Koniec trybu serwisowego"), 0, nullptr},
    {0, nullptr, 0, nullptr},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Problem z linią tel."), 'T', QT_TRANSLATE_NOOP("EventTexts", "Linia tel. sprawna")},
};

// Code 31 of group 2, kept apart so that kGroup2 can stop at code 15.
constexpr Zp5Text kFactoryStart = {'F', QT_TRANSLATE_NOOP("EventTexts", "Start fabryczny"), 0, nullptr};
constexpr Zp5Text kBlocking = {'C', QT_TRANSLATE_NOOP("EventTexts", "Zablokowanie linii"), 'C', QT_TRANSLATE_NOOP("EventTexts", "Odblokowanie linii")};

QString hex2(int l) { return QString::number(l, 16).toUpper().rightJustified(2, QLatin1Char('0')); }

// Fallback for a code without a text. The leading 'O' also serves as the class letter, so the
// filter counts these lines as patrols. Group 2, code 31 with R = 1 gives "O* KOD: 10/1F * RESTORE
// *".
QString kod(const char* group, int l, bool restore) {
    return QStringLiteral("O* KOD: ") + QLatin1String(group) + QLatin1Char('/') + hex2(l) +
           (restore ? QStringLiteral(" * RESTORE *") : QStringLiteral(" * "));
}

// A null row or normal text means the code is unknown for both values of R; a null restore text
// affects R = 1 only. Row 3 of group 1 thus gives "CSkasowanie alarmu" for R = 0 and "O* KOD:
// 01/03 * RESTORE *" for R = 1.
QString fromRow(const Zp5Text* row, const char* group, int l, bool restore) {
    if (!row || !row->normal) return kod(group, l, restore);
    if (restore) {
        if (!row->restore) return kod(group, l, true);
        return QChar(QLatin1Char(row->restoreLetter)) + Texts::tr(row->restore);
    }
    return QChar(QLatin1Char(row->letter)) + Texts::tr(row->normal);
}

// The tables are indexed without a range check of their own: the caller masks l to 0..7 for groups
// 0, 1 and 3, and group 2 tests l < 16 first. The group string is the group number in two binary
// digits.
QString tableText(int g, int l, bool restore) {
    switch (g) {
        case 0: return fromRow(&kGroup0[l], "00", l, restore);
        case 1: return fromRow(&kGroup1[l], "01", l, restore);
        case 2:
            if (l < 16) return fromRow(&kGroup2[l], "10", l, restore);
            return fromRow(l == 31 ? &kFactoryStart : nullptr, "10", l, restore);
        default: return fromRow(l == 0 ? &kBlocking : nullptr, "11", l, restore);
    }
}

// Characters below 32 are dropped, so a stored name cannot put a line break or tab into the event
// line.
QString cleanName(const QString& name) {
    QString out;
    for (QChar c : name)
        if (c.unicode() >= 32) out.append(c);
    return out;
}

// Pads but never cuts: a longer text stays whole and its suffix starts further right. The 30
// characters include the class letter.
QString pad30(const QString& s) { return s.leftJustified(30, QLatin1Char(' ')); }

QString zoneSuffix(int n, const EventNameSource& names) {
    return QStringLiteral("- W") + QString::number(n) + QStringLiteral(": ") + cleanName(names.zoneName(n));
}

}  // namespace

// Byte 2 holds R in bit 7 and the group in bits 5 and 6; byte 3 holds the code in its low bits and
// a zone or user number, 0..31, in the upper five. Bytes 0xA0 and 0x11 give R = 1, group 1, code
// 1, number 2: "CZałączenie czuwania" padded to 30, then "- U2: " and the name.
QString decodeZp5Description(const EventRecord& r, const EventNameSource& names) {
    const bool restore = (r.b[2] & 0x80) != 0;
    const int g = (r.b[2] >> 5) & 3;
    const int n = r.b[3] >> 3;
    int l = r.b[3] & 7;
    // Group 2 codes take five bits and so overlap n. Low bits 6 are the exception, since their
    // upper bits stay a user number: 0x1E is code 6 with n = 3, while 0x0B is code 11.
    if (g == 2) l = (r.b[3] & 7) == 6 ? 6 : (r.b[3] & 0x1F);

    QString d = tableText(g, l, restore);
    if (g == 3 && l == 0) {
        d = pad30(d.trimmed()) + zoneSuffix(n, names);
    } else if (g == 0 || (g == 1 && l == 2)) {
        // Number 6 stands for the keypad here, not for a zone; the group 3 branch above has no
        // such case.
        d = pad30(d) + (n == 6 ? Texts::tr("- z manipulatora") : zoneSuffix(n, names));
    } else if ((g == 1 && (l == 1 || l == 3)) || (g == 2 && l == 6 && !restore)) {
        // Code 6 of group 2 gets a user only for R = 0, setting the clock; R = 1 reports a clock
        // problem. Number 8 adds text for code 3 alone and otherwise leaves just the padding.
        d = pad30(d);
        if (n == 6)
            d += QStringLiteral("- U : ") + cleanName(names.userName(6));
        else if (n == 7)
            d += Texts::tr("- U : Serwis");
        else if (n == 8)
            d += l == 3 ? Texts::tr("- wejście") : QString();
        else
            d += QStringLiteral("- U") + QString::number(n) + QStringLiteral(": ") + cleanName(names.userName(n));
    }
    return d;
}

}  // namespace varnika
