/*
 * Turns a status snapshot into the groups of rows that DetailView draws. Each function sets up the
 * title and columns, starts every row from greyRow() and then colours what the status bits say.
 * Circles under column headings go through light(), which colours the heading as well; the output
 * groups have no headings and show a text box instead. No status is kept between calls, so new
 * data means building the groups again. Stale data leaves rows grey, except in the ZP10 partitions
 * and the ZP5 SYSTEM group, which show the last state they are given.
 */
#include "online/ui/keypad_detail.h"

#include <QCoreApplication>

namespace varnika::ui::detail {

using namespace keypadcolour;

namespace {

// Gives the free functions below a tr() with its own translation context, "KeypadDetail". Renaming
// the struct would detach the existing translations.
struct KeypadDetail {
    Q_DECLARE_TR_FUNCTIONS(KeypadDetail)
};

// A row with nothing lit: button-face circles, grey outlines.
DetailView::Row greyRow(const QString& number, int circles, bool used) {
    DetailView::Row r;
    r.number = number;
    r.numberFill = kButtonFace;
    r.numberText = used ? kBlack : kGrey;
    r.outline = kGrey;
    // The number of circles must cover each index later passed to light(), which does no range
    // check.
    r.circles.assign(static_cast<std::size_t>(circles), kButtonFace);
    r.textFill = kButtonFace;
    return r;
}

// Lights circle c of the row and the column label with colour `colour` when `on`.
void light(DetailView::Group& g, DetailView::Row& r, int c, bool on, const QColor& colour) {
    // An unlit bit changes nothing, so a heading coloured by one row stays coloured when later
    // rows have that bit clear. columnColours must already be sized by the caller.
    if (!on) return;
    r.circles[static_cast<std::size_t>(c)] = colour;
    g.columnColours[static_cast<std::size_t>(c)] = colour;
}

// Gives "3: Hall" for zone 3 named "Hall", and just "3" when the name is empty, so the hint is
// never blank.
QString numbered(int n, const QString& name) {
    return name.isEmpty() ? QString::number(n) : QString::number(n) + QStringLiteral(": ") + name;
}

}  // namespace

DetailView::Group zones(const OnlineStatus& s, bool fresh, const KeypadPanelInfo& info, bool zp6) {
    DetailView::Group g;
    g.title = KeypadDetail::tr("Wejścia");
    g.columns = {KeypadDetail::tr("Naruszenie"), KeypadDetail::tr("Sabotaż"), KeypadDetail::tr("Był alarm"), KeypadDetail::tr("Był sabotaż"), KeypadDetail::tr("Zablokowane")};
    g.columnColours.assign(5, kBlack);
    // Bit number and colour for each column, in the order of g.columns; the two lists must be
    // changed together. For example, 0xA0 has bits 7 and 5 set, which lights "Naruszenie" in lime
    // and "Był alarm" in red.
    static const std::array<std::pair<int, QColor>, 5> bits = {
        {{7, kLime}, {6, kGreen}, {5, kRed}, {4, kFuchsia}, {3, kBlue}}};
    const int count = zp6 ? 8 : online::kZones;
    for (int i = 0; i < count; ++i) {
        const bool used = info.zoneUsed[static_cast<std::size_t>(i)];
        DetailView::Row r = greyRow(QString::number(i + 1), 5, used);
        r.hint = numbered(i + 1, info.zoneNames[static_cast<std::size_t>(i)]);
        // A ZP6 zone is lit even when it is marked unused and then differs only by its grey
        // number. On a ZP10 an unused zone stays entirely grey.
        if (fresh && (used || zp6)) {
            r.numberFill = kAqua;
            r.outline = kBlack;
            const std::uint8_t z = s.zones[static_cast<std::size_t>(i)];
            for (int c = 0; c < 5; ++c) light(g, r, c, (z >> bits[static_cast<std::size_t>(c)].first) & 1,
                                              bits[static_cast<std::size_t>(c)].second);
        }
        g.rows.push_back(r);
    }
    return g;
}

DetailView::Group partitions(const OnlineStatus& s, bool fresh, const KeypadPanelInfo& info, bool zp6) {
    DetailView::Group g;
    g.title = KeypadDetail::tr("Strefy");
    g.columns = {KeypadDetail::tr("Czuwa"),     KeypadDetail::tr("Czuwanie ciche"), KeypadDetail::tr("Alarm"),           KeypadDetail::tr("Pożar"),
                 KeypadDetail::tr("Był alarm"), KeypadDetail::tr("Był pożar"),      KeypadDetail::tr("Czas na wyjście"), KeypadDetail::tr("Czas na wejście")};
    g.columnColours.assign(8, kBlack);
    // Again one entry per column, but the bits are not in descending order: 7 and 5 are the exit
    // and entry times and come last. A state of 0x42 (bits 6 and 1) lights "Czuwa" in green and
    // "Był alarm" in maroon.
    static const std::array<std::pair<int, QColor>, 8> bits = {{{6, kGreen},
                                                                {4, kOlive},
                                                                {3, kRed},
                                                                {2, kFuchsia},
                                                                {1, kMaroon},
                                                                {0, kPurple},
                                                                {7, kLime},
                                                                {5, kYellow}}};
    const int count = zp6 ? 2 : online::kPartitions;
    for (int p = 0; p < count; ++p) {
        const bool used = info.partitionUsed[static_cast<std::size_t>(p)];
        // Partitions are lettered from A, so index 2 becomes "C".
        DetailView::Row r = greyRow(QString(QChar(u'A' + p)), 8, used);
        r.hint = info.partitionNames[static_cast<std::size_t>(p)];
        r.bold = used;
        r.outline = used ? kBlack : kGrey;
        // Only the ZP6 hides stale partition states; a ZP10 keeps showing the last one. With st
        // forced to 0 below, no circle can light in a hidden row.
        const bool shown = !zp6 || fresh;
        r.numberFill = shown ? kAqua : kButtonFace;
        const std::uint8_t st = shown ? s.partitions[static_cast<std::size_t>(p)] : 0;
        for (int c = 0; c < 8; ++c)
            light(g, r, c, (st >> bits[static_cast<std::size_t>(c)].first) & 1, bits[static_cast<std::size_t>(c)].second);
        g.rows.push_back(r);
    }
    return g;
}

// The output index decides the base polarity: for kinds 1 to 3 it is inverted from index 3 up, for
// other kinds from index 4 up. The option then flips that result, since != on two bools is an
// exclusive or. For kind 4 and index 4, a clear option gives true and a set one gives false.
bool zp10OutputInverted(int kind, int o, bool optionInverted) {
    bool inverted = kind >= 1 && kind <= 3 ? o >= 3 : o >= 4;
    return inverted != optionInverted;
}

DetailView::Group outputs(const OnlineStatus& s, bool fresh, const KeypadPanelInfo& info, bool zp6) {
    DetailView::Group g;
    g.title = KeypadDetail::tr("Wyjścia");
    g.textColumn = true;
    const int count = zp6 ? 5 : online::kOutputs;
    for (int o = 0; o < count; ++o) {
        DetailView::Row r = greyRow(QString::number(o + 1), 1, true);
        r.hint = numbered(o + 1, info.outputNames[static_cast<std::size_t>(o)]);
        if (fresh) {
            r.outline = kBlack;
            const std::uint8_t b = s.outputs[static_cast<std::size_t>(o)];
            // The on bit is bit 3 on a ZP6 and bit 4 on a ZP10. Only the ZP10 reading goes through
            // the polarity correction, so a clear bit 4 on an inverted output shows as "włączone".
            bool on = zp6 ? (b >> 3) & 1 : (b >> 4) & 1;
            if (!zp6 && zp10OutputInverted(info.kind, o, info.outputInverted[static_cast<std::size_t>(o)])) on = !on;
            // Fault bits win over the on state, and overload wins over missing load: 0x15 has bits
            // 4, 2 and 0 set and shows "przeciążone".
            if (b & 0x04) {
                r.circles[0] = kYellow;
                r.text = KeypadDetail::tr("przeciążone");
                r.textFill = kYellow;
            } else if (b & 0x01) {
                r.circles[0] = kFuchsia;
                r.text = KeypadDetail::tr("brak obciążenia");
                r.textFill = kYellow;
            } else {
                r.circles[0] = on ? kRed : kGreen;
                r.text = on ? KeypadDetail::tr("włączone") : KeypadDetail::tr("wyłączone");
            }
        }
        g.rows.push_back(r);
    }
    return g;
}

DetailView::Group zp5Zones(const Zp5OnlineStatus& s, bool fresh, const std::array<bool, online::kZp5Zones>& used) {
    DetailView::Group g;
    g.title = KeypadDetail::tr("Wejścia");
    g.columns = {KeypadDetail::tr("Naruszenie"), KeypadDetail::tr("Sabotaż"), KeypadDetail::tr("Był alarm"), KeypadDetail::tr("Był sabotaż"), KeypadDetail::tr("Zablokowane"),
                 KeypadDetail::tr("Czas na wejście")};
    g.columnColours.assign(6, kBlack);
    for (int i = 0; i < online::kZp5Zones; ++i) {
        const bool u = used[static_cast<std::size_t>(i)];
        DetailView::Row r = greyRow(QString::number(i + 1), 6, u);
        // Unlike the ZP6 zones above, an unused ZP5 zone stays grey even with fresh data.
        if (fresh && u) {
            r.numberFill = kAqua;
            r.outline = kBlack;
            const std::uint8_t z = s.zones[static_cast<std::size_t>(i)];
            light(g, r, 0, (z >> 5) & 1, kLime);
            light(g, r, 1, (z >> 6) & 1, kGreen);
            // The two memories are bit masks over all zones, with bit i for zone i + 1: zone 3 is
            // bit 2, or 0x04. The other zone states come from the zone's own byte and flag.
            light(g, r, 2, (s.alarmMemory >> i) & 1, kRed);
            light(g, r, 3, (s.tamperMemory >> i) & 1, kFuchsia);
            light(g, r, 4, (z >> 7) & 1, kBlue);
            light(g, r, 5, s.zoneFlags[static_cast<std::size_t>(i)] != 0, kYellow);
        }
        g.rows.push_back(r);
    }
    return g;
}

// Takes no freshness flag, so the single row is always drawn as live.
DetailView::Group zp5System(const Zp5OnlineStatus& s, const QColor& entryColour) {
    DetailView::Group g;
    g.title = KeypadDetail::tr("SYSTEM");
    g.columns = {KeypadDetail::tr("Czuwa"),     KeypadDetail::tr("Czuwanie ciche"), KeypadDetail::tr("Alarm"),           KeypadDetail::tr("Pożar"),
                 KeypadDetail::tr("Był alarm"), KeypadDetail::tr("Był pożar"),      KeypadDetail::tr("Czas na wyjście"), KeypadDetail::tr("Czas na wejście")};
    g.columnColours.assign(8, kBlack);
    DetailView::Row r = greyRow(QString(), 8, true);
    r.outline = kBlack;
    r.numberFill = kAqua;
    light(g, r, 0, (s.systemFlags >> 3) & 1, kLime);
    light(g, r, 1, (s.systemFlags >> 6) & 1, kOlive);
    light(g, r, 2, s.alarm != 0, kRed);
    light(g, r, 3, s.fire != 0, kFuchsia);
    light(g, r, 4, (s.systemFlags >> 4) & 1, kRed);
    light(g, r, 5, (s.systemFlags >> 5) & 1, kPurple);
    light(g, r, 6, s.blinkingArm, kLime);
    // Black stands for "no entry time running"; a caller passing another colour lights the circle
    // and its heading in it.
    light(g, r, 7, entryColour != kBlack, entryColour);
    g.rows.push_back(r);
    return g;
}

DetailView::Group zp5Outputs(const Zp5OnlineStatus& s, bool fresh) {
    DetailView::Group g;
    g.title = KeypadDetail::tr("Wyjścia");
    g.textColumn = true;
    // Both lambdas change only the circle and the text box. The outline is set by the caller, and
    // offRow keeps the grey row's box fill.
    auto onRow = [](DetailView::Row& r, const QString& text, const QColor& box) {
        r.circles[0] = kRed;
        r.textFill = box;
        r.textColour = kYellow;
        r.text = text;
    };
    auto offRow = [](DetailView::Row& r) {
        r.circles[0] = kGreen;
        r.text = KeypadDetail::tr("wyłączone");
    };
    for (int o = 0; o < 3; ++o) {
        DetailView::Row r = greyRow(QStringLiteral("OUT%1").arg(o + 1), 1, true);
        if (fresh) {
            r.outline = kBlack;
            if (o == 0) {
                // Fire is tested first, so with both bits set OUT1 reads "Pożar". The second bit
                // reads "włączone" or "Alarm" depending on output1Mode.
                if (s.output1 & 0x01)
                    onRow(r, KeypadDetail::tr("Pożar"), kPurple);
                else if (s.output1 & 0x02)
                    onRow(r, s.output1Mode ? KeypadDetail::tr("włączone") : KeypadDetail::tr("Alarm"), kRed);
                else
                    offRow(r);
            } else {
                // OUT2 is bit 1 and OUT3 is bit 0 of the shared byte: 0x02 means OUT2 on and OUT3
                // off.
                const bool on = o == 1 ? (s.output23 >> 1) & 1 : s.output23 & 1;
                if (on)
                    onRow(r, KeypadDetail::tr("włączone"), kRed);
                else
                    offRow(r);
            }
        }
        g.rows.push_back(r);
    }
    return g;
}

}  // namespace varnika::ui::detail
