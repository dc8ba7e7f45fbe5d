/*
 * Draws the ZP5 keypad face from state_.zp5 and passes keys on to the ZP5 queue. refresh() works
 * out the LEDs after a status reply and remembers the zone patterns; ledTicked() then chooses
 * between those and the key selection, so the zone LEDs can serve both. The key state comes from
 * the object given to setKeyState(), or from the window's own copy when there is none. That object
 * is held by pointer and has to outlive its use here.
 */
#include "online/ui/form_keypad5.h"

#include <QTableWidget>

#include "online/online_texts.h"

namespace varnika::ui {

using namespace keypadcolour;

TFormKeypad5::TFormKeypad5(OnlineState& state, QWidget* parent) : KeypadWindow(state, {204, 458, 335, 561}, parent) {
    setObjectName(QStringLiteral("FormKeypad5"));
    setWindowTitle(tr("Manipulator ZP5"));
    for (int i = 0; i < online::kZp5Zones; ++i) {
        const qreal x = 18 + i * 26;
        face_->addLed(QString::number(i + 1), QRectF(x, 18, 11, 11), kRed);
        face_->addLabel(QStringLiteral("n%1").arg(i + 1), QString::number(i + 1), QPointF(x + 2, 42), kWhite);
    }
    const struct {
        const char* name;
        const char* text;
        QColor colour;
        qreal x, y;
    } side[] = {{"ALARM", QT_TR_NOOP("ALARM"), kRed, 20, 62},         {"AWARIA", QT_TR_NOOP("AWARIA"), kYellow, 64, 62},
                {"ZASILANIE", QT_TR_NOOP("ZASIL."), kLime, 108, 62}, {"PROGRAM", QT_TR_NOOP("PROGRAM"), kRed, 20, 86},
                {"DOZOR", QT_TR_NOOP("DOZÓR"), kLime, 64, 86}};
    for (const auto& s : side) {
        const QString name = QString::fromUtf8(s.name);
        face_->addLed(name, QRectF(s.x + 2, s.y, 14, 7), s.colour, false);
        face_->addLabel(QStringLiteral("l") + name, tr(s.text), QPointF(s.x, s.y - 4), kWhite);
    }
    face_->addLabel(QStringLiteral("SERVICE"), QStringLiteral("SERVICE"), QPointF(112, 92), kYellow);
    face_->setLabelVisible(QStringLiteral("SERVICE"), false);
    face_->addKeyBlock(QPointF(29, 104), 42, 25, 5);
    placeControls(QRect(4, 4, 196, 236), 244);
    grid_->setColumnCount(5);
}

bool TFormKeypad5::enterKey(std::uint8_t code) {
    // With a handler set, the key goes to it alone; pushing it here as well would queue it twice.
    if (mouseKey_) return mouseKey_(code);
    return state_.zp5Keys.push(code);
}

bool TFormKeypad5::typeChar(QChar c) {
    // Typed keys only queue; the translation runs before the next poll.
    const auto code = keyCodeOf(c);
    // The result reports whether the character is a key, not whether the queue took it, so a
    // refused key still counts as handled.
    if (code) state_.zp5Keys.push(*code);
    return code.has_value();
}

void TFormKeypad5::shown() {
    state_.reset();
    // Clears only the window's own key state; one supplied through setKeyState() is left alone.
    ownKeys_ = {};
    zoneLeds_ = {};
    setWindowTitle(captionText());
    fillGrid();
}

QString TFormKeypad5::captionText() const {
    return zp5Caption(state_.zp5, now());
}

void TFormKeypad5::refresh(char letter) {
    const leds::Zp5Leds l = leds::zp5Leds(state_.zp5, info_.zp5SubVersion, keyState().program);
    // Kept so that ledTicked() can bring the zone patterns back once a selection ends.
    zoneLeds_ = l.zones;
    for (int i = 0; i < online::kZp5Zones; ++i) face_->setPattern(QString::number(i + 1), l.zones[static_cast<std::size_t>(i)]);
    face_->setPattern(QStringLiteral("AWARIA"), l.awaria);
    face_->setPattern(QStringLiteral("DOZOR"), l.dozor);
    face_->setPattern(QStringLiteral("ALARM"), l.alarm);
    face_->setPattern(QStringLiteral("PROGRAM"), l.program);
    face_->setLabelVisible(QStringLiteral("SERVICE"), l.service);
    setIndicator(state_.indicatorText());
    // Other letters, and the default 0, leave the grid as it was.
    if (letter == 'E' || letter == 'A') fillGrid();
}

void TFormKeypad5::ledTicked() {
    const Zp5KeyState& k = keyState();
    // In key modes 1 and 2 the zone LEDs show the selection mask in place of the zone states.
    const auto zones = k.keyMode == 1 || k.keyMode == 2 ? leds::zp5SelectionLeds(k.selectionMask) : zoneLeds_;
    for (int i = 0; i < online::kZp5Zones; ++i) face_->setPattern(QString::number(i + 1), zones[static_cast<std::size_t>(i)]);
}

void TFormKeypad5::fillGrid() {
    const Zp5OnlineStatus& z = state_.zp5;
    for (int r = 0; r < 16; ++r) fillGridRow(r, 0, QStringLiteral("%1").arg(r + 1, 2, 16, QLatin1Char('0')).toUpper());
    for (int i = 0; i < online::kZp5Zones; ++i) {
        fillGridRow(i, 3, bitMarksHighFirst(z.zones[static_cast<std::size_t>(i)]));
        fillGridRow(i, 4, bitMarksHighFirst(z.zoneFlags[static_cast<std::size_t>(i)]));
    }
}

void TFormKeypad5::refreshDetails() {
    const bool fresh = state_.fresh();
    // ZASILANIE depends on freshness as well as on the status, so it is set here and not in
    // refresh().
    face_->setPattern(QStringLiteral("ZASILANIE"), leds::zp5Zasilanie(state_.zp5, fresh));
    auto zones = detail::zp5Zones(state_.zp5, fresh, info_.zp5ZoneUsed);
    // The SYSTEM group borrows the colour of the last zone column, so zones must have at least one
    // column colour.
    const QColor entry = zones.columnColours.back();
    auto system = detail::zp5System(state_.zp5, entry);
    auto outs = detail::zp5Outputs(state_.zp5, fresh);
    zones.at = QPointF(4, 4);
    zones.columnWidth = 34;
    system.at = QPointF(4, 120);
    system.columnWidth = 26;
    outs.at = QPointF(4, 184);
    detail_->setGroups({zones, system, outs});
    // The caption depends on the current time, so it is renewed here even without a new reply.
    setWindowTitle(captionText());
}

}  // namespace varnika::ui
