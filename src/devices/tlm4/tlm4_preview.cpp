#include "devices/tlm4/tlm4_preview.h"

#include <QCoreApplication>

#include <algorithm>

#include <functional>
#include <map>
#include <set>

#include "devices/tlm4/tlm4_controls.h"
#include "devices/tlm4/tlm4_layout.h"
#include "devices/tlm4/tlm4_version.h"

namespace varnika::tlm4 {

namespace {

using F = Field;
using K = ControlKind;

struct Cell {
    QString tab;
    QString field;
    std::vector<int> bytes;  // the offsets it shows
    bool secret = false;
    std::function<QString(ConstBytes)> show;  // from the whole memory
    bool bitwise = false;  // shows some bits of its byte (else every bit of its bytes)
};

QString yesNo(bool on) { return on ? QObject::tr("tak") : QObject::tr("nie"); }

// How the preview reads the one byte of a control of a bit kind.
std::function<QString(std::uint8_t)> bitsText(const Control& c, const QByteArray& version) {
    const int bitNo = c.bit;
    switch (c.kind) {
    case K::Bit: return [bitNo](std::uint8_t b) { return yesNo(bitOf(b, bitNo)); };
    case K::Mark: return [bitNo](std::uint8_t b) { return bitOf(b, bitNo) ? QStringLiteral("X") : QString(); };
    case K::Choice:
        return [low = c.bit, width = c.width, texts = c.items, values = c.values](std::uint8_t b) {
            const int v = (b >> low) & ((1 << width) - 1);
            const qsizetype i = values.indexOf(v);
            return i < 0 ? QString::number(v) : texts[i];
        };
    case K::Pair:
        return [bitNo, text = c.valueText, version](std::uint8_t b) { return text((b >> (2 * bitNo)) & 3, version).trimmed(); };
    case K::Nibble:
        return [high = c.bit != 0, text = c.valueText, version](std::uint8_t b) { return text(high ? b >> 4 : b & 0x0F, version).trimmed(); };
    case K::Number: return [](std::uint8_t b) { return QString::number(b); };
    default: return {};
    }
}

// A cell for each control the Data version shows (nothing for a field the family lacks).
std::vector<Cell> cellsOf(const PreviewSetUp& s) {
    Layout layout;
    layout.load(setupFamily(s.dataVersion), s.dataVersion);
    const Charsets sets = Charsets::forVersion(s.dataVersion);
    const Controls controls = controlsOf(layout.family(), s.dataVersion, s.engine);
    std::vector<Cell> cells;
    for (const Control& c : controls.all) {
        if (!c.shown) continue;
        Cell cell{c.page.simplified(), c.label().simplified(), {}, c.secret, {}, false};
        if (c.kind == K::Special) {
            if (c.bytes) {
                cell.bytes = c.bytes(layout);
            } else if (const int o = layout.offset(c.field, c.index); o >= 0) {
                for (int i = 0; i < c.width; ++i) cell.bytes.push_back(o + i);
            }
            if (cell.bytes.empty()) continue;
            cell.bitwise = c.someBits;
            cell.show = [at = cell.bytes, show = c.show](ConstBytes all) {
                std::vector<std::uint8_t> p;
                for (int o : at) p.push_back(all[static_cast<std::size_t>(o)]);
                return show(p);
            };
        } else {
            const int o = layout.offset(c.field, c.index);
            if (o < 0) continue;
            const bool whole = c.kind == K::Text || c.kind == K::Digits;
            const int size = whole ? layout.size(c.field) : 1;
            for (int i = 0; i < size; ++i) cell.bytes.push_back(o + i);
            const auto at = [o, size](ConstBytes all) { return all.subspan(static_cast<std::size_t>(o), static_cast<std::size_t>(size)); };
            if (c.kind == K::Text) {
                cell.show = [at, sets](ConstBytes all) { return readText(at(all), sets); };
            } else if (c.kind == K::Digits) {
                cell.show = [at](ConstBytes all) { return readDigits(at(all)); };
            } else {
                cell.bitwise = c.kind != K::Number;
                cell.show = [o, text = bitsText(c, s.dataVersion)](ConstBytes all) { return text(all[static_cast<std::size_t>(o)]); };
            }
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace

std::vector<preview::Change> previewWrite(ConstBytes before, ConstBytes after, const PreviewSetUp& s) {
    std::vector<preview::Change> changes;
    const int sent = std::min<int>({(lastBlockIndex(s.dataVersion) + 1) * kBlockSize, static_cast<int>(before.size()),
                                    static_cast<int>(after.size())});
    const std::vector<Cell> cells = cellsOf(s);
    std::multimap<int, const Cell*> byByte;
    for (const Cell& c : cells) {
        if (std::any_of(c.bytes.begin(), c.bytes.end(), [sent](int o) { return o >= sent; })) continue;
        for (int o : c.bytes) byByte.emplace(o, &c);
        const QString old = c.show(before), now = c.show(after);
        if (old == now) continue;
        const bool masked = c.secret && !s.showSecrets;
        const QString mask = QStringLiteral("******");
        changes.push_back({c.tab, c.field, masked ? mask : old, masked ? mask : now, c.bytes.front()});
    }
    // Changed bytes no changed cell shows; in a byte shown only bit by bit, a
    // changed bit whose flip alone changes no cell's text.
    std::set<int> whole;  // bytes a changed cell shows every bit of
    std::set<int> changed;
    for (const Cell& c : cells) {
        if (std::any_of(c.bytes.begin(), c.bytes.end(), [sent](int o) { return o >= sent; })) continue;
        if (c.show(before) == c.show(after)) continue;
        for (int o : c.bytes) (c.bitwise ? changed : whole).insert(o);
    }
    std::vector<std::uint8_t> copy(before.begin(), before.begin() + sent);
    for (int o = 0; o < sent; ++o) {
        const std::uint8_t diff = before[static_cast<std::size_t>(o)] ^ after[static_cast<std::size_t>(o)];
        if (!diff || whole.count(o)) continue;
        bool unseen = !changed.count(o);
        const auto [first, last] = byByte.equal_range(o);
        for (int bit = 0; bit < 8 && !unseen; ++bit) {
            if (!(diff & (1 << bit))) continue;
            copy[static_cast<std::size_t>(o)] ^= static_cast<std::uint8_t>(1 << bit);
            bool shown = false;
            for (auto it = first; it != last && !shown; ++it) shown = it->second->show(ConstBytes(copy)) != it->second->show(before);
            copy[static_cast<std::size_t>(o)] = before[static_cast<std::size_t>(o)];
            unseen = !shown;
        }
        if (unseen)
            changes.push_back({{}, {}, QStringLiteral("%1").arg(before[static_cast<std::size_t>(o)], 2, 16, QLatin1Char('0')).toUpper(),
                               QStringLiteral("%1").arg(after[static_cast<std::size_t>(o)], 2, 16, QLatin1Char('0')).toUpper(), o});
    }
    return changes;
}

}  // namespace varnika::tlm4
