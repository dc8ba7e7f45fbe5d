#include "shell/lcd_page_write.h"

#include <QTimer>

#include "devices/lcd/lcd_frames.h"
#include "devices/lcd/lcd_transfer.h"
#include "editors/write_preview.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/snapshots.h"

namespace varnika {

LcdPageWrite::LcdPageWrite(LcdTransfer& lcd, PanelDataSet& data, Hooks hooks, QObject* parent)
    : QObject(parent), lcd_(lcd), data_(data), hooks_(std::move(hooks)) {
    connect(&lcd_, &Exchange::finished, this, [this](Outcome o) {
        const int keypad = checking_;
        checking_ = 0;
        if (keypad == 0 || o != Outcome::Done) return;
        // After the transfer has let the link go.
        QTimer::singleShot(0, this, [this, keypad] { previewAndWrite(keypad); });
    });
}

bool LcdPageWrite::start(int keypad) {
    // Always read first: the cable may have moved to another keypad since the
    // page was last read, and the preview and snapshot must show what is there now.
    if (keypad < 1 || keypad > lcd::kPages || !lcd_.canStart()) return false;
    if (!lcd_.startCheck(keypad)) return false;
    checking_ = keypad;
    return true;
}

bool LcdPageWrite::previewAndWrite(int keypad) {
    const QByteArray held = lcd_.heldPage(keypad);
    if (held.isEmpty() || !lcd_.canStart()) return false;
    if (hooks_.confirm && !hooks_.confirm(changes(data_, keypad, held))) return false;
    if (hooks_.keepSnapshot && !hooks_.keepSnapshot(keypad, held)) return false;
    if (!lcd_.startWrite(keypad)) return false;
    emit writeStarted();
    return true;
}

std::vector<preview::Change> LcdPageWrite::changes(PanelDataSet& data, int keypad, const QByteArray& held) {
    const QByteArray sent = LcdTransfer::sentPage(LcdTransfer::page(data, keypad), held);
    auto bytes = [](const QByteArray& b) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b.constData()),
                                             static_cast<std::size_t>(b.size()));
    };
    return preview::comparePage(data, keypad, bytes(held), bytes(sent));
}

QByteArray LcdPageWrite::snapshotRecord(const PanelDataSet& data, int keypad, const QByteArray& held) {
    QByteArray record = panelContentsRecord(data);
    const int at = record::kExtension + (keypad - 1) * record::kExtensionPageSize;
    for (int i = 0; i < record::kExtensionPageSize && i < held.size(); ++i)
        record::setByte(record, at + i, static_cast<std::uint8_t>(held[i]));
    return record;
}

}  // namespace varnika
