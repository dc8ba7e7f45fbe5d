#include "devices/wlk100/wlk100_preview.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <map>

#include "devices/wlk100/wlk100_devices.h"
#include "devices/wlk100/wlk100_frames.h"
#include "devices/wlk100/wlk100_memory.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"

namespace varnika::wlk {

namespace {

// The wireless devices window's own texts (its translation context).
QString w(const char* text) { return QCoreApplication::translate("varnika::TFormRbz", text).simplified(); }

constexpr int kNameRecordBase = 8 * kFirstNameRecord;  // name-area offset 0 as a memory address

struct Cell {
    QString tab;
    QString field;
    std::vector<int> bytes;  // memory addresses it shows
    bool secret = false;
    std::function<QString(Memory&)> show;
};

// Swaps the image and name area with their references while it lives.
class Swapped {
public:
    explicit Swapped(PanelDataSet& d) : d_(d) { swap(); }
    ~Swapped() { swap(); }
    Swapped(const Swapped&) = delete;
    Swapped& operator=(const Swapped&) = delete;

private:
    void swap() {
        std::swap(d_.image, d_.reference);
        auto names = std::span<std::uint8_t>(d_.extension);
        std::swap_ranges(names.begin(), names.begin() + kNameAreaSize, names.begin() + kNameRefOffset);
    }
    PanelDataSet& d_;
};

std::vector<Cell> cells() {
    std::vector<Cell> out;
    const QString title = w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Kontroler Systemu Bezprzewodowego"));
    out.push_back({title, w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Okres odpytywania")), {0}, false,
                   [](Memory& m) { return QStringLiteral("%1").arg(12 * (std::min<int>(m.image()[0], 2) + 1)) + w("sek."); }});
    const QString signal = w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Sygnalizacja problemu"));
    out.push_back({title, signal + QStringLiteral(" / ") + w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Dźwiękiem")), {2}, false,
                   [](Memory& m) { return (m.image()[2] & 2) ? QObject::tr("tak") : QObject::tr("nie"); }});
    out.push_back({title, signal + QStringLiteral(" / ") + w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Diodą Led")), {2}, false,
                   [](Memory& m) { return (m.image()[2] & 1) ? QObject::tr("tak") : QObject::tr("nie"); }});
    out.push_back({title, QStringLiteral("NO/NC"), {1}, false,
                   [](Memory& m) { return (m.image()[1] & 1) ? QStringLiteral("NC") : QStringLiteral("NO"); }});
    const QString inputs = w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Wejścia:"));
    for (int i = 0; i < 24; ++i)
        out.push_back({title, inputs + QStringLiteral(" / %1").arg(i + 1), {5 + i / 8}, false, [i](Memory& m) {
                           return (m.image()[static_cast<std::size_t>(5 + i / 8)] & (1 << (i % 8))) ? QStringLiteral("NC") : QStringLiteral("NO");
                       }});
    std::vector<int> id;
    for (int i = 0; i < 8; ++i) id.push_back(kIdentifierOffset + i);
    out.push_back({title, w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Identyfikator")), id, true, [](Memory& m) { return m.identifier(); }});

    const QString lp = w(QT_TRANSLATE_NOOP("varnika::TFormRbz", "LP"));
    for (int s = 0; s < kSlots; ++s) {
        const QString tab = lp + QStringLiteral(" %1").arg(s + 1);
        const int e = kEntriesOffset + 8 * s;
        auto used = [s](Memory& m) { return m.used(s); };
        auto slotCell = [&](const char* heading, std::vector<int> bytes, std::function<QString(Memory&)> show) {
            out.push_back({tab, w(heading), std::move(bytes), false,
                           [used, show](Memory& m) { return used(m) ? show(m) : QString(); }});
        };
        std::vector<int> name;
        for (int i = 0; i < kNameLength; ++i) name.push_back(kNameRecordBase + kNameLength * s + i);
        slotCell(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Nazwa"), name, [s](Memory& m) { return m.name(s).trimmed(); });
        slotCell(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Typ czujki"), {kTypeOffset + s}, [s](Memory& m) { return typeCell(m, s); });
        slotCell(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Nr seryjny"), {e, e + 1, e + 2},
                 [s](Memory& m) { return QStringLiteral("%1").arg(m.serial(s), 7, 10, QLatin1Char('0')); });
        slotCell(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Konfiguracja"), {kConfigOffset + s}, [s](Memory& m) {
            const ConfigView v = configView(m, s);
            QString hint = v.hint.simplified();
            if (hint.startsWith(QLatin1Char(':'))) hint = hint.mid(1).trimmed();
            return hint.isEmpty() ? v.cell : v.cell + QStringLiteral(" (") + hint + QLatin1Char(')');
        });
        slotCell(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Wyjście"), {e + 3}, [s](Memory& m) { return outputCell(m, s); });
        slotCell(QT_TRANSLATE_NOOP("varnika::TFormRbz", "We. sterujące"), {e + 4}, [s](Memory& m) { return controlInputCell(m, s); });
        slotCell(QT_TRANSLATE_NOOP("varnika::TFormRbz", "Filtr"), {kFilterOffset + s}, [s](Memory& m) { return filterCell(m, s); });
    }
    return out;
}

QString hex2(std::uint8_t b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

std::vector<preview::Change> previewWrite(PanelDataSet& data, bool showSecrets) {
    Memory m(data);
    const std::vector<Cell> all = cells();
    std::vector<QString> before;
    {
        const Swapped held(data);
        for (const Cell& c : all) before.push_back(c.show(m));
    }
    std::vector<preview::Change> changes;
    std::map<int, bool> shown;  // address → some cell over it changed
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString now = all[i].show(m);
        if (now == before[i]) continue;
        for (int a : all[i].bytes) shown[a] = true;
        const bool masked = all[i].secret && !showSecrets;
        const QString mask = QStringLiteral("******");
        changes.push_back({all[i].tab, all[i].field, masked ? mask : before[i], masked ? mask : now, all[i].bytes.front()});
    }
    // Bytes of the written records that changed where no cell's text did.
    for (int r = 0; r <= kLastRecord; ++r) {
        if (!m.recordChanged(r)) continue;
        for (int i = 0; i < 8; ++i) {
            const int a = 8 * r + i;
            const std::uint8_t old = r <= kLastConfigRecord ? m.reference()[static_cast<std::size_t>(a)]
                                                            : m.namesReference()[static_cast<std::size_t>(a - kNameRecordBase)];
            const std::uint8_t now = r <= kLastConfigRecord ? m.image()[static_cast<std::size_t>(a)]
                                                            : m.names()[static_cast<std::size_t>(a - kNameRecordBase)];
            if (old != now && !shown.count(a)) changes.push_back({{}, {}, hex2(old), hex2(now), a});
        }
    }
    return changes;
}

QByteArray contentsRecord(PanelDataSet& data) {
    const Swapped held(data);
    return data.assembleRecord();
}

bool takeContents(PanelDataSet& data, const QByteArray& record) {
    if (record.size() != record::kSize ||
        !record::pstringAt(record, record::kDeviceMarker, record::kDeviceMarkerMax).startsWith("RBZ1."))
        return false;
    const auto* b = reinterpret_cast<const std::uint8_t*>(record.constData());
    std::copy_n(b + record::kImage, PanelDataSet::kImageSize, data.image.begin());
    std::copy_n(b + record::kExtension, kNameAreaSize, data.extension.begin());
    return true;
}

}  // namespace varnika::wlk
