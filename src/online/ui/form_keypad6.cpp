/*
 * Draws the ZP6 keypad face from the shared OnlineState. The constructor registers LEDs and labels
 * by name, and refresh() sets their patterns by those names after a status reply, then renews the
 * indicator, caption and grid. Keys go straight into state_.zp6Keys, the same queue that
 * shownQueue() returns. Zones, outputs and partitions come from the same status structure the ZP10
 * window uses, so the detail groups are built with a flag that differs from that window's.
 */
#include "online/ui/form_keypad6.h"

#include <QTableWidget>

#include "online/online_texts.h"

namespace varnika::ui {

using namespace keypadcolour;

TFormkeypad6::TFormkeypad6(OnlineState& state, QWidget* parent) : KeypadWindow(state, {200, 519, 340, 580}, parent) {
    setObjectName(QStringLiteral("Formkeypad6"));
    setWindowTitle(QStringLiteral("ZP6"));
    // The numbered LEDs carry the names "1" to "16" without a gap, because refresh() sets them in
    // one loop; 1 to 8 form the zone row, and 9 to 12 sit under the two captions below.
    for (int i = 0; i < 8; ++i) {
        const qreal x = 12 + i * 22;
        face_->addLed(QString::number(i + 1), QRectF(x, 18, 10, 10), kRed);
        face_->addLabel(QStringLiteral("n%1").arg(i + 1), QString::number(i + 1), QPointF(x + 2, 40), kWhite);
    }
    face_->addLabel(QStringLiteral("lDOZOR"), QStringLiteral("-DOZOR-"), QPointF(10, 56), kWhite);
    face_->addLed(QStringLiteral("9"), QRectF(14, 62, 10, 10), kLime);
    face_->addLed(QStringLiteral("10"), QRectF(36, 62, 10, 10), kLime);
    face_->addLabel(QStringLiteral("lALARM"), QStringLiteral("-ALARM-"), QPointF(62, 56), kWhite);
    face_->addLed(QStringLiteral("11"), QRectF(66, 62, 10, 10), kRed);
    face_->addLed(QStringLiteral("12"), QRectF(88, 62, 10, 10), kRed);
    // LEDs 13..16 are not on the keypad's plate.
    for (int i = 13; i <= 16; ++i) face_->addLed(QString::number(i), QRectF(), kRed);
    face_->addLed(QStringLiteral("AWARIA"), QRectF(118, 64, 14, 7), kYellow, false);
    face_->addLabel(QStringLiteral("lAWARIA"), QStringLiteral("AWARIA"), QPointF(112, 58), kWhite);
    face_->addLed(QStringLiteral("TELEFON"), QRectF(118, 84, 14, 7), kRed, false);
    face_->addLabel(QStringLiteral("lTELEFON"), QStringLiteral("TELEFON"), QPointF(110, 80), kWhite);
    face_->addLed(QStringLiteral("ZASILANIE"), QRectF(160, 64, 14, 7), kLime, false);
    face_->addLabel(QStringLiteral("lZASILANIE"), QStringLiteral("ZASIL."), QPointF(156, 58), kWhite);
    face_->addLabel(QStringLiteral("SERVICE"), QStringLiteral("SERVICE"), QPointF(14, 96), kYellow);
    face_->setLabelVisible(QStringLiteral("SERVICE"), false);
    face_->addKeyBlock(QPointF(27, 104), 42, 25, 5);
    placeControls(QRect(4, 4, 192, 236), 248);
    grid_->setColumnCount(8);
}

bool TFormkeypad6::enterKey(std::uint8_t code) { return state_.zp6Keys.push(code); }

void TFormkeypad6::shown() {
    // Reset first, then choose partition 0, so the caption and grid below start from a cleared
    // state.
    state_.reset();
    state_.zp6Partition = 0;
    setWindowTitle(captionText());
    fillGrid();
}

QString TFormkeypad6::captionText() const {
    return zp6Caption(info_.fileBase, state_.status);
}

void TFormkeypad6::refresh() {
    const leds::Zp6Leds l = leds::zp6Leds(state_.status);
    // Array index 0 belongs to LED "1", so l.leds[8] drives LED "9", the first one under -DOZOR-.
    for (int i = 0; i < 16; ++i) face_->setPattern(QString::number(i + 1), l.leds[static_cast<std::size_t>(i)]);
    face_->setPattern(QStringLiteral("AWARIA"), l.awaria);
    face_->setPattern(QStringLiteral("TELEFON"), l.telefon);
    face_->setPattern(QStringLiteral("ZASILANIE"), l.zasilanie);
    face_->setLabelVisible(QStringLiteral("SERVICE"), l.service);
    setIndicator(state_.indicatorText());
    setWindowTitle(captionText());
    fillGrid();
}

// Rows run over all kZones entries, more than the eight zone LEDs on the face. Row labels are
// two-digit hex counted from 1, so r = 9 gives "0A" and r = 15 gives "10".
void TFormkeypad6::fillGrid() {
    const OnlineStatus& s = state_.status;
    for (int r = 0; r < online::kZones; ++r) {
        fillGridRow(r, 0, QStringLiteral("%1").arg(r + 1, 2, 16, QLatin1Char('0')).toUpper());
        fillGridRow(r, 1, bitMarks(s.zones[static_cast<std::size_t>(r)]));
        if (r < online::kOutputs) fillGridRow(r, 2, bitMarks(s.outputs[static_cast<std::size_t>(r)]));
        if (r < online::kPartitions) fillGridRow(r, 3, bitMarks(s.partitions[static_cast<std::size_t>(r)]));
        // Flag bytes are numbered from 1, and only those of partition index 0 are shown.
        if (r < 4) fillGridRow(r, 4, bitMarks(s.flag(r + 1, 0)));
    }
}

void TFormkeypad6::refreshDetails() {
    const bool fresh = state_.fresh();
    // The last argument is true here, where the ZP10 window passes false to the same three
    // builders.
    auto zones = detail::zones(state_.status, fresh, info_, true);
    auto parts = detail::partitions(state_.status, fresh, info_, true);
    auto outs = detail::outputs(state_.status, fresh, info_, true);
    zones.at = QPointF(4, 4);
    zones.columnWidth = 34;
    parts.at = QPointF(4, 158);
    outs.at = QPointF(4, 234);
    parts.columnWidth = 34;
    detail_->setGroups({zones, parts, outs});
}

}  // namespace varnika::ui
