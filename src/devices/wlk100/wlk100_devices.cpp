/*
 * Translates between a WLK-100 memory image and the texts of a device table, and keeps the slots
 * of one device consistent. A device takes one, two or four consecutive slots: the first holds its
 * type, the following ones hold type 0 and the same serial number. deviceStart() finds the first
 * slot from any of them, and the cell and configuration functions go through it to learn which bit
 * layout a slot has. configView() unpacks a configuration byte into text, while parseConfig() and
 * storeConfig() pack an edited text back. registerDevice() writes the pattern that deviceStart()
 * relies on, so the two must change together.
 */
#include "devices/wlk100/wlk100_devices.h"

#include <QStringList>

#include <algorithm>

#include "devices/wlk100/wlk100_frames.h"

namespace varnika::wlk {

namespace {

// Index conversion without a range check: a negative value would become a huge index, so callers
// must pass valid slots.
std::size_t at(int v) {
    return static_cast<std::size_t>(v);
}
// Returns a reference into the image, so an assignment to the result changes the memory itself.
// storeConfig() writes this way.
std::uint8_t& configByte(Memory& m, int slot) {
    return m.image()[at(kConfigOffset + slot)];
}

// The opening bracket matters beyond display: modelName() cuts the text there, so a new entry
// needs its description in brackets after the model.
QString model(int type) {
    switch (type) {
        case 1:
            return QStringLiteral("HKT-100 (PIR)");
        case 2:
            return QStringLiteral("HNS-100 (") + QStringLiteral("kontaktron") + QLatin1Char(')');
        case 3:
            return QStringLiteral("HNS-101") + QStringLiteral(" (") + QStringLiteral("kontaktron") +
                   QLatin1Char(')');
        case 4:
            return QStringLiteral("HGL-100 (") + QStringLiteral("tester zasięgu") +
                   QLatin1Char(')');
        case 5:
            return QStringLiteral("WLX-200") + QStringLiteral(" (") +
                   QStringLiteral("ekspander 4we./4wy.") + QLatin1Char(')');
        case 6:
            return QStringLiteral("HBU-105") + QStringLiteral(" (") +
                   QStringLiteral("sygn. akustyczna") + QLatin1Char(')');
        case 7:
            return QStringLiteral("HJE-100 (") + QStringLiteral("Sterownik ~230V") +
                   QLatin1Char(')');
        case 10:
            return QStringLiteral("HBU-205 (") + QStringLiteral("sygnalizator") + QLatin1Char(')');
        case 11:
            return QStringLiteral("HKTN-150 (PIR+MW)");
        case 12:
            return QStringLiteral("HYR-100 (") + QStringLiteral("cz. zbicia szkła") +
                   QLatin1Char(')');
        case 13:
            return QStringLiteral("HZO-100 (") + QStringLiteral("cz. zalania") + QLatin1Char(')');
        case 14:
            return QStringLiteral("HNS-100.(") + QStringLiteral("kontaktron") + QLatin1Char(')');
        case 15:
            return QStringLiteral("HNS-101.(") + QStringLiteral("kontaktron") + QLatin1Char(')');
        case 16:
            return QStringLiteral("HIC-100 (") + QStringLiteral("czujka wibr.+magn.") +
                   QLatin1Char(')');
        case 17:
            return QStringLiteral("WLX-201 (") + QStringLiteral("ekspander 4we./4wy.") +
                   QLatin1Char(')');
        case 18:
            return QStringLiteral("HET-100 (") + QStringLiteral("czujka dymu") + QLatin1Char(')');
        case 19:
            return QStringLiteral("HKT-100. (PIR PET)");
        case 21:
            return QStringLiteral("HNS-102 (") + QStringLiteral("kontaktron") + QLatin1Char(')');
        case 22:
            return QStringLiteral("HOV-100");
        default:
            return QStringLiteral("???");
    }
}

// A text without a bracket is kept whole, as for type 22. Type 5 gives "WLX-200".
QString modelName(int type) {  // the model without its bracket
    const QString t = model(type);
    const int cut = t.indexOf(QLatin1Char('('));
    return (cut < 0 ? t : t.left(cut)).trimmed();
}

// Codes 0 to 3 give 1, 3, 6 and 9 minutes; 0 is the exception to the factor of three.
QString sirenTime(int t) {
    return t == 0 ? QStringLiteral("1") + QStringLiteral("min.")
                  : QString::number(3 * t) + QStringLiteral("min.");
}

// The code is zero-based and the text one-based. The range test guards the array, since memory can
// hold a larger code: 3 gives "4: czułość " without a word. The words contain a letter outside
// Latin-1, hence fromUtf8.
QString sensitivity(int s) {
    static const char* words[] = {"niska", "średnia", "wysoka"};
    return QString::number(s + 1) + QStringLiteral(": ") + QStringLiteral("czułość") +
           QLatin1Char(' ') + (s >= 0 && s <= 2 ? QString::fromUtf8(words[s]) : QString());
}

// The numbers of an entered text ("2-3", "1-40").
QList<int> numbers(const QString& text) {
    // Every part yields an entry, -1 where it is not a number, so positions stay aligned with the
    // fields. An empty text gives {-1}, and "-1" gives {-1, 1} because the minus sign is the
    // separator.
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char('-'))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        out.append(ok ? v : -1);
    }
    return out;
}
// Reads field i and forces it into lo..hi. A missing or unreadable field counts as lo: for the
// text "7", field 0 limited to 1..4 gives 4, and field 1 limited to 0..3 gives 0.
int num(const QList<int>& n, int i, int lo, int hi) {
    return std::clamp(i < n.size() && n[i] >= 0 ? n[i] : lo, lo, hi);
}

// Which configuration the slot has: its device's type and whether it is the device's second slot.
struct Role {
    // Type of the device's first slot, not of the slot asked about, whose own type byte may be 0.
    int type;
    // Distance from the device's first slot: 0 for the first, up to 3 for a four-slot device.
    int part;
};
Role roleOf(Memory& m, int slot) {
    const int start = deviceStart(m, slot);
    return {m.type(start), slot - start};
}

}  // namespace

// Decides how far deviceStart() lets a device reach and how many slots are searched, registered
// and deleted. Type 0 and unknown types count as one slot.
int slotCount(int type) {
    switch (type) {
        case 3:
        case 6:
        case 10:
        case 15:
        case 16:
        case 21:
            return 2;
        case 5:
        case 17:
            return 4;
        default:
            return 1;
    }
}

QString typeText(int type) {
    return type == 0 ? QStringLiteral("^") : model(type);
}

// Walks up at most three slots, as the largest device has four, and stops at a different serial
// number. The nearest non-zero type decides, and only if that device is long enough. With type 5
// in slot 10, slot 13 with the same serial belongs to it (4 > 3). With type 3 in slot 10, slot 12
// does not (2 > 2 fails) and is returned as its own start.
int deviceStart(Memory& m, int slot) {
    if (m.type(slot) != 0) return slot;
    const std::uint32_t s = m.serial(slot);
    for (int k = 1; k <= 3 && slot - k >= 0; ++k) {
        const int up = slot - k;
        if (m.serial(up) != s) break;
        if (m.type(up) != 0) return slotCount(m.type(up)) > k ? up : slot;
    }
    return slot;
}

// A continuation slot shows the model of its device after "^", for some types with what the slot
// serves, such as "^HNS-101(wejście NC)". A type 0 slot with no device above it shows "^" alone.
QString typeCell(Memory& m, int slot) {
    const int type = m.type(slot);
    if (type != 0) return model(type);
    const int start = deviceStart(m, slot);
    if (start == slot) return QStringLiteral("^");
    const int upper = m.type(start);
    QString text = QStringLiteral("^") + modelName(upper);
    if (upper == 3 || upper == 15)
        text += QStringLiteral("(") + QStringLiteral("wejście NC") + QLatin1Char(')');
    else if (upper == 6)
        text += QStringLiteral("(") + QStringLiteral("sygn. optyczna") + QLatin1Char(')');
    else if (upper == 21)
        text += QStringLiteral("(") + QStringLiteral("we. roletowe") + QLatin1Char(')');
    return text;
}

// The scale has two parts: indexes 0 to 6 run from 20 to 140 ms in steps of 20, indexes 7 to 31
// from 300 to 5100 ms in steps of 200.
int expanderTimeMs(int i) {
    return i <= 6 ? 20 * (i + 1) : 300 + 200 * (i - 7);
}
// Rounds up to the next time on the scale: 150 ms gives index 7, which is 300 ms. Anything above
// 5100 ms gives 31, the largest value that fits the five bits.
int expanderTimeIndex(int ms) {
    for (int i = 0; i < 32; ++i)
        if (expanderTimeMs(i) >= ms) return i;
    return 31;
}
// The kind comes from three bits, so 6 and 7 can occur in memory and get the error text.
QString expanderInputKind(int kind) {
    static const char* kinds[] = {"Brak czujki", "NC", "NO", "EOL", "2EOL/NC", "2EOL/NO"};
    return kind >= 0 && kind <= 5 ? QString::fromLatin1(kinds[kind])
                                  : QStringLiteral("Błędna wartość");
}

// The first text has the form parseConfig() reads back, so the field order and the offsets of one
// must match there. A slot without an editable configuration gives "-" and an empty mask.
ConfigView configView(Memory& m, int slot) {
    const Role r = roleOf(m, slot);
    // Bit 7 is left out here and preserved by parseConfig(); only the expander types use the whole
    // byte.
    const int b = configByte(m, slot) & 0x7F;
    const auto n = [](int v) { return QString::number(v); };
    switch (r.type) {
        case 1:
        case 12:
            return {n(b + 1), sensitivity(b), QStringLiteral("9")};
        case 7:
            return {n(b),
                    n(b) + QStringLiteral(": ") + QStringLiteral("tryb") + QLatin1Char(' ') + n(b),
                    QStringLiteral("9")};
        case 19: {
            const int s = b & 3, pet = (b >> 2) & 1;
            return {
                n(s + 1) + QLatin1Char('-') + n(pet),
                sensitivity(s) + (pet ? QStringLiteral(" - ") + QStringLiteral("PET") : QString()),
                QStringLiteral("0-0")};
        }
        case 6: {
            // Time is in bits 0 to 1 and sound in bits 2 to 3, but the text puts sound first. Byte
            // 6 has t = 2 and v = 1 and shows "2-3", sound 2 and 6 minutes.
            const int t = b & 3, v = (b >> 2) & 3;
            if (r.part != 0) break;
            return {n(v + 1) + QLatin1Char('-') + n(t + 1),
                    QStringLiteral(": ") + QStringLiteral("Dźwięk") + QLatin1Char(' ') + n(v + 1) +
                        QStringLiteral(" - ") + QStringLiteral("Czas") + QLatin1Char(' ') +
                        sirenTime(t),
                    QStringLiteral("0-0")};
        }
        case 10: {
            if (r.part != 0) break;
            // Time comes first here, unlike type 6, and the sound number is shown without an
            // offset. Byte 4, the value registerDevice() stores for the first slot, shows "1-1-0".
            const int t = b & 3, v = (b >> 2) & 3, o = (b >> 4) & 1;
            return {n(t + 1) + QLatin1Char('-') + n(v) + QLatin1Char('-') + n(o),
                    QStringLiteral(":") + QStringLiteral("Czas") + QLatin1Char(' ') + sirenTime(t) +
                        QStringLiteral(" - ") + QStringLiteral("Dźwięk") + QLatin1Char(' ') + n(v) +
                        (o ? QStringLiteral(" +") + QStringLiteral("opt.") : QString()),
                    QStringLiteral("9-9-9")};
        }
        case 11: {
            // Byte 37 splits into p = 1, mw = 1 and test = 1 and shows "2-2-1". The test field can
            // hold 3 in memory, which is why the table has an empty fourth entry.
            const int p = b & 3, mw = (b >> 2) & 7, test = (b >> 5) & 3;
            static const char* tests[] = {"PIR+MW", "PIR", "MW", ""};
            return {n(p + 1) + QLatin1Char('-') + n(mw + 1) + QLatin1Char('-') + n(test),
                    QStringLiteral(": ") + QStringLiteral("czułość") + QLatin1Char(' ') +
                        QStringLiteral("PIR") + QLatin1Char(':') + n(p + 1) +
                        QStringLiteral(" - ") + QStringLiteral("czułość") + QLatin1Char(' ') +
                        QStringLiteral("MW") + QLatin1Char(':') + n(mw + 1) +
                        QStringLiteral(" - ") + QStringLiteral("test") + QStringLiteral(": ") +
                        QString::fromLatin1(tests[test]),
                    QStringLiteral("9-9-9")};
        }
        case 18: {
            // Only the time is shown with an offset of one. Byte 1 gives "1-0-1" with the hint
            // ":temp. A1 - Czas1min."; zero alarm and sound fields are left out of the hint.
            const int a = b & 3, v = (b >> 2) & 3, t = (b >> 4) & 3;
            static const char* alarms[] = {"-", "A1", "A2", "B"};
            QString hint = QStringLiteral(":");
            if (a != 0)
                hint += QStringLiteral("temp.") + QLatin1Char(' ') + QString::fromLatin1(alarms[a]);
            if (v != 0)
                hint += QStringLiteral(" - ") + QStringLiteral("Dźwięk") + QLatin1Char(' ') + n(v);
            hint += QStringLiteral(" - ") + QStringLiteral("Czas") + sirenTime(t);
            return {n(a) + QLatin1Char('-') + n(v) + QLatin1Char('-') + n(t + 1), hint,
                    QStringLiteral("9-9-9")};
        }
        case 14:
        case 15:
        case 16:
        case 21: {
            // The first slot of all four types keeps just the reed contact side in bit 0. The
            // second slot has a layout of its own for types 16 and 21.
            if (r.part == 0) {
                const int side = b & 1;
                return {n(side),
                        n(side) + QLatin1Char(':') +
                            (side ? QStringLiteral("kontaktron boczny")
                                  : QStringLiteral("kontaktron dolny")),
                        QStringLiteral("9")};
            }
            if (r.part != 1 || r.type == 14 || r.type == 15) break;
            if (r.type == 16) {
                // Sensitivity is in bits 0 to 2 and the pulse count in bits 3 to 5. Byte 10 gives
                // s = 2 and k = 1, shown as "3-1".
                const int s = b & 7, k = (b >> 3) & 7;
                return {n(s + 1) + QLatin1Char('-') + n(k),
                        QStringLiteral(": ") + QStringLiteral("czułość") + QLatin1Char(' ') +
                            n(s + 1) + QStringLiteral(" - ") + n(k) + QLatin1Char(' ') +
                            QStringLiteral("imp."),
                        QStringLiteral("0-0")};
            }
            // Pulses less one are in bits 0 to 2, the waiting time code in bits 3 to 4. Code 3 has
            // no time, so the hint then ends after the pulses.
            const int k = b & 7, w = (b >> 3) & 3;
            static const char* waits[] = {" 30 ", "120 ", "240 "};
            return {n(k + 1) + QLatin1Char('-') + n(w),
                    QStringLiteral(": ") + n(k + 1) + QLatin1Char(' ') + QStringLiteral("imp.") +
                        (w <= 2 ? QStringLiteral(" - ") + QString::fromLatin1(waits[w]) +
                                      QStringLiteral("sek.")
                                : QString()),
                    QStringLiteral("0-0")};
        }
        case 22:
            return {n((b & 15) + 1), QString(), QStringLiteral("99")};
        case 5:
        case 17: {
            // Read again without the mask, because the input kind reaches up to bit 7. Each
            // expander slot has its own byte: 72 gives kind 2 and time index 8, shown as "2-500"
            // with the hint "NO - 500ms.".
            const int full = configByte(m, slot);
            const int kind = (full >> 5) & 7, ms = expanderTimeMs(full & 31);
            return {n(kind) + QLatin1Char('-') + n(ms),
                    expanderInputKind(kind) + QStringLiteral(" - ") + n(ms) + QStringLiteral("ms."),
                    QStringLiteral("0-9990")};
        }
        default:
            break;
    }
    return {QStringLiteral("-"), QString(), QString()};
}

// Returns the complete new byte without storing it. Nothing comes back when the slot has no
// editable configuration or the first number is unreadable; later fields that are missing or
// unreadable take their lowest value.
std::optional<std::uint8_t> parseConfig(Memory& m, int slot, const QString& text) {
    const ConfigView view = configView(m, slot);
    // The view is built just for its mask, which keeps the decision on what is editable in one
    // place, second slots included.
    if (view.mask.isEmpty()) return std::nullopt;
    const QList<int> v = numbers(text);
    if (v.isEmpty() || v.front() < 0) return std::nullopt;
    const Role r = roleOf(m, slot);
    const int old = configByte(m, slot);
    int bits = 0;
    switch (r.type) {
        case 1:
        case 12:
            // Direct use of v[0] is possible because the check above has ensured that it exists
            // and is not negative.
            bits = std::clamp(v[0] - 1, 0, 2);
            break;
        case 7:
            bits = std::clamp(v[0], 0, 2);
            break;
        case 19:
            bits = (num(v, 0, 1, 3) - 1) | (num(v, 1, 0, 1) << 2);
            break;
        case 6:
            // The fields are crossed to match the view: the second number is the time in the low
            // bits, the first the sound. "2-3" becomes 2 | 4 = 6.
            bits = (num(v, 1, 1, 4) - 1) | ((num(v, 0, 1, 4) - 1) << 2);
            break;
        case 10:
            bits = (num(v, 0, 1, 4) - 1) | (num(v, 1, 0, 3) << 2) | (num(v, 2, 0, 1) << 4);
            break;
        case 11:
            bits = (num(v, 0, 1, 4) - 1) | ((num(v, 1, 1, 8) - 1) << 2) | (num(v, 2, 0, 2) << 5);
            break;
        case 18:
            bits = num(v, 0, 0, 3) | (num(v, 1, 0, 3) << 2) | ((num(v, 2, 1, 4) - 1) << 4);
            break;
        case 14:
        case 15:
        case 16:
        case 21:
            if (r.part == 0)
                bits = num(v, 0, 0, 1);
            else if (r.type == 16)
                bits = (num(v, 0, 1, 8) - 1) | (num(v, 1, 0, 7) << 3);
            else
                bits = (num(v, 0, 1, 8) - 1) | (num(v, 1, 0, 2) << 3);
            break;
        case 22:
            bits = num(v, 0, 1, 16) - 1;
            break;
        case 5:
        case 17:  // all eight bits: the kind is bits 5..7
            // Returns directly, since the merge below would replace bit 7 of the kind with the old
            // one. "1-150" gives 32 | 7 = 39, which is then displayed as "1-300" because the time
            // is rounded up.
            return static_cast<std::uint8_t>((num(v, 0, 0, 7) << 5) |
                                             expanderTimeIndex(num(v, 1, 0, 99990)));
        default:
            return std::nullopt;
    }
    // Bit 7 keeps its old value; bits 0 to 6 are rebuilt from the entered numbers, so bits outside
    // the type's fields become 0. For type 1, an old 0x81 and the text "3" give 0x82.
    return static_cast<std::uint8_t>((old & 0x80) | (bits & 0x7F));
}

// A rejected text leaves the byte as it was. The slot's type and serial number must already be in
// the memory, as they select the layout.
void storeConfig(Memory& m, int slot, const QString& text) {
    if (const auto b = parseConfig(m, slot, text)) configByte(m, slot) = *b;
}

// Byte 3 of the entry is a zero-based output. Values above 47 are displayed as output 1 but stay
// unchanged in the memory.
QString outputCell(Memory& m, int slot) {
    const int o = m.entry(slot)[3];
    return QString::number(o > 47 ? 1 : o + 1);
}
// Byte 4 is a zero-based input, and any value from 24 up means that no input controls the slot.
QString controlInputCell(Memory& m, int slot) {
    const int i = m.entry(slot)[4];
    return i >= 24 ? QStringLiteral("Zawsze akt.") : QString::number(i + 1);
}
// Caps the displayed value at 50, the limit storeFilter() enforces; the stored byte is not
// corrected.
QString filterCell(Memory& m, int slot) {
    return QString::number(std::min<int>(m.image()[at(kFilterOffset + slot)], 50));
}

// Takes the one-based number of the table: 0 is stored as output 1, and 60 as output 48.
void storeOutput(Memory& m, int slot, int output) {
    m.entry(slot)[3] = static_cast<std::uint8_t>(std::clamp(output, 1, 48) - 1);
}
// Any number above 24 stores 255, which controlInputCell() shows as always active. Numbers below 1
// become input 1.
void storeControlInput(Memory& m, int slot, int input) {
    m.entry(slot)[4] = input > 24 ? 255 : static_cast<std::uint8_t>(std::max(input, 1) - 1);
}
void storeFilter(Memory& m, int slot, int filter) {
    m.image()[at(kFilterOffset + slot)] = static_cast<std::uint8_t>(std::clamp(filter, 0, 50));
}

// Modes 1 to 5 are the number of modules, with addresses counted from 0: mode 3 lists 0,1,2. The
// word changes for 1, 2 to 4 and 5 because of Polish plural forms. An unknown mode gives an empty
// text.
QString busModeText(int mode) {
    if (mode == 0) return QStringLiteral("magistrala wyłączona");
    if (mode >= 1 && mode <= 5) {
        const QString word = mode == 1  ? QStringLiteral("moduł WLX-100")
                             : mode < 5 ? QStringLiteral("moduły WLX-100")
                                        : QStringLiteral("modułów WLX-100");
        QStringList addresses;
        for (int a = 0; a < mode; ++a) addresses << QString::number(a);
        return QString::number(mode) + QLatin1Char(' ') + word + QStringLiteral(" (") +
               QStringLiteral("Adres") + QLatin1Char(' ') + addresses.join(QLatin1Char(',')) +
               QLatin1Char(')');
    }
    switch (mode) {
        case 6:
            return QStringLiteral("Zp10 ekspander") + QStringLiteral(" - 2 ") +
                   QStringLiteral("Wejścia");
        case 7:
            return QStringLiteral("Zp10 ekspander") + QStringLiteral(" - 4 ") +
                   QStringLiteral("Wejścia");
        case 8:
            return QStringLiteral("Zp10 ekspander") + QStringLiteral(" - 6 ") +
                   QStringLiteral("wejść");
        case 9:
            return QStringLiteral("ZP64 ekspander");
        case 10:
            return QStringLiteral("Mentora ekspander");
        case 11:
            return QStringLiteral("Zp64 ekspander - 24 wejsa radiowych");
        case 12:
            return QStringLiteral("Zp64 ekspander - 32 wejsa radiowych");
        case 13:
            return QStringLiteral("Zp64 ekspander - 40 wejsc radiowych");
        case 14:
            return QStringLiteral("Zp64 ekspander - 48 wejsc radiowych");
        default:
            return QString();
    }
}

// Modes 1 to 5 give 16 to 48 in steps of 8, and modes 11 to 14 give 24 to 48, the numbers named in
// their texts. Mode 9 has no rule of its own and falls to 8, like mode 0.
int busOutputs(int mode) {
    if (mode >= 1 && mode <= 5) return 8 * mode + 8;
    if ((mode >= 6 && mode <= 8) || mode == 10) return 16;
    if (mode >= 11 && mode <= 14) return 24 + 8 * (mode - 11);
    return 8;
}
// One module gives 8 and five give 24, the highest input storeControlInput() accepts as a number;
// other modes have 4.
int busInputs(int mode) {
    return mode >= 1 && mode <= 5 ? 4 * mode + 4 : 4;
}

// Must be built before deleteDevice(), which blanks the name quoted here. The slot number is shown
// one-based.
QString deleteQuestion(Memory& m, int slot) {
    return QStringLiteral("Usunąć urządzenie") + QString::number(slot + 1) + QStringLiteral(": ") +
           QLatin1Char('"') + m.name(slot) + QLatin1Char('"') + QLatin1Char('?');
}

void deleteDevice(Memory& m, int slot) {
    const auto clear = [&m](int s) {
        // The bounds test lets the loops below run past either end of the table, for instance when
        // a damaged image has a multi-slot type in the last slot.
        if (s >= 0 && s < kSlots) std::fill(m.entry(s).begin(), m.entry(s).end(), 0);
    };
    // Type and serial number are read before anything is cleared, because clear() zeroes the entry
    // bytes that hold the serial.
    const int type = m.type(slot);
    const std::uint32_t serial = m.serial(slot);
    if (type == 0) {
        // A continuation: every entry nearby with the same serial number.
        for (int s = slot - 3; s <= slot + 3; ++s)
            if (s >= 0 && s < kSlots && s != slot && serial != 0 && m.serial(s) == serial) clear(s);
        // The slot itself goes last and unconditionally. With serial number 0 it is the only one
        // cleared, so empty neighbours never count as parts of the same device.
        clear(slot);
    } else {
        const int n = slotCount(type);
        for (int k = 0; k < n; ++k) clear(slot + k);
    }
    m.setName(slot, QString(15, QLatin1Char(' ')));
}

// Tells whether a controller version knows a device type; the ranges grow with the version. For
// example, "1.05" refuses type 12 and "1.06" accepts it.
bool typeSupported(const QString& v, int type) {
    const auto in = [type](std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [lo, hi] : ranges)
            if (type >= lo && type <= hi) return true;
        return false;
    };
    // Comparing as text works because the length is fixed at four characters and the first one is
    // known.
    if (v.size() == 4 && v < QLatin1String("1.06") && v.startsWith(QLatin1Char('1')))
        return in({{1, 7}, {10, 10}});
    if (v == QLatin1String("1.06")) return in({{1, 7}, {10, 18}});
    if (v == QLatin1String("1.07") || v == QLatin1String("2.00")) return in({{1, 7}, {10, 19}});
    if (v == QLatin1String("1.08") || v == QLatin1String("2.01"))
        return in({{1, 7}, {10, 19}, {21, 22}});
    // Versions not listed above, an empty one included, accept every type.
    return true;
}

// Returns the first run of consecutive free slots long enough for the type, or -1. A two-slot
// device skips a single free slot between used ones.
int freeSlotFor(Memory& m, int type) {
    const int n = slotCount(type);
    for (int s = 0; s + n <= kSlots; ++s) {
        bool free = true;
        for (int k = 0; k < n && free; ++k) free = !m.used(s + k);
        if (free) return s;
    }
    return -1;
}

int firstFreeSlot(Memory& m) {
    return freeSlotFor(m, 1);
}

// Overwrites the slots without checking that they are free, so take the slot from freeSlotFor().
// Slots past the end of the table are dropped.
void registerDevice(Memory& m, int slot, int type, std::uint32_t serial, const QString& name,
                    int output, int input) {
    const int n = slotCount(type);
    for (int k = 0; k < n && slot + k < kSlots; ++k) {
        const int s = slot + k;
        // Further slots take the first 13 characters of the name and their own number, which
        // replaces the number in a default name: "Urządzenie    5" is followed by "Urządzenie
        // 6".
        m.setName(s, k == 0 ? name
                            : name.left(13).leftJustified(13, QLatin1Char(' ')) + QLatin1Char(' ') +
                                  QString::number(s + 1));
        auto e = m.entry(s);
        // Must precede the writes below: it removes leftovers of an earlier device, and would also
        // wipe the serial number and output.
        std::fill(e.begin(), e.end(), 0);
        // The serial number goes in with the low byte first and is limited to 20 bits: 0x5A3C7 is
        // stored as C7, A3, 05. Every slot gets the same one, which is how deviceStart() links
        // them.
        e[0] = static_cast<std::uint8_t>(serial & 0xFF);
        e[1] = static_cast<std::uint8_t>((serial >> 8) & 0xFF);
        e[2] = static_cast<std::uint8_t>((serial >> 16) & 0x0F);
        storeOutput(m, s, output);
        // Clamped to a real input, so a newly registered slot is never set to always active; that
        // takes a later storeControlInput().
        e[4] = static_cast<std::uint8_t>(std::clamp(input, 1, 24) - 1);
        // Starting configuration in the layouts of configView(): 1 means medium sensitivity for
        // type 1, and 72 means NO with 500 ms for each expander slot.
        int config = 1;
        if (type == 10) config = k == 0 ? 4 : 24;
        if (type == 5 || type == 17) config = 72;
        m.image()[at(kConfigOffset + s)] = static_cast<std::uint8_t>(config);
        m.image()[at(kFilterOffset + s)] = 40;
        // Only the first slot carries the type; the 0 in the others marks them as continuations.
        m.image()[at(kTypeOffset + s)] = static_cast<std::uint8_t>(k == 0 ? type : 0);
    }
}

// Pads the text to 13 characters before the number, the same columns registerDevice() uses for
// further slots.
QString defaultDeviceName(int slot) {
    return QStringLiteral("Urządzenie ").leftJustified(13, QLatin1Char(' ')) + QLatin1Char(' ') +
           QString::number(slot + 1);
}

}  // namespace varnika::wlk
