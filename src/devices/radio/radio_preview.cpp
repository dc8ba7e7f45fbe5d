#include "devices/radio/radio_preview.h"

#include <QCoreApplication>

#include <algorithm>

namespace varnika::radio {

namespace {

// The radio controller window's own texts (its translation context).
QString w(const char* text) { return QCoreApplication::translate("varnika::ui::TFormRadio", text); }

QString serialText(const KeyfobRecord& r) { return r.serial() == 0 ? QString() : QString::number(r.serial()); }

}  // namespace

std::vector<preview::Change> previewList(const KeyfobTable& held, const KeyfobTable& table, int channels) {
    std::vector<preview::Change> out;
    const QString tab = w(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Piloty"));
    for (int n = 1; n <= kPositions; ++n) {
        const KeyfobRecord& now = table[n];
        if (now.inSync() || !now.known()) continue;
        const KeyfobRecord& old = held[n];
        const QString row = w(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Nr")) + QStringLiteral(" %1 / ").arg(n);
        const auto add = [&](const char* heading, const QString& before, const QString& after) {
            if (before != after) out.push_back({tab, row + w(heading), before, after, n * kRecordSize});
        };
        const bool wasUsed = !old.empty(), isUsed = !now.empty();
        add(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Nr seryjny"), serialText(old), serialText(now));
        add(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Nazwa"), wasUsed ? old.name() : QString(),
            isUsed ? now.name() : QString());
        add(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Kanały"),
            wasUsed ? channelOptionText(old.channelOption(), channels) : QString(),
            isUsed ? channelOptionText(now.channelOption(), channels) : QString());
    }
    return out;
}

std::vector<preview::Change> previewTimes(const KeyfobRecord& held, const std::array<int, 4>& seconds, int channels) {
    std::vector<preview::Change> out;
    const QString tab = w(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Kanały sterownika"));
    const QString unit = QLatin1Char(' ') + w(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "sek."));
    for (int c = 1; c <= channels; ++c) {
        const int old = ChannelSettings::time(held, c);
        const int now = std::clamp(seconds[static_cast<std::size_t>(c - 1)], 1, 255);
        if (old != now)
            out.push_back({tab,
                           w(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Nr")) + QStringLiteral(" %1 / ").arg(c) +
                               w(QT_TRANSLATE_NOOP("varnika::ui::TFormRadio", "Czas")),
                           QString::number(old) + unit, QString::number(now) + unit, 4 - c});
    }
    return out;
}

}  // namespace varnika::radio
