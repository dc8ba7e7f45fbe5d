/*
 * Draws the ZP10 keypad face and keeps it in step with the shared OnlineState. The constructor
 * registers LEDs and labels under string names, and applyLeds() later finds them by the same
 * names, so both places must change together. Cable and service refreshes compute their LEDs
 * differently but both end in applyLeds(), which also renews the indicator, caption and grid. The
 * selected partition lives in state_.selectedPartition, where the key queue, the LEDs and the
 * caption all read it.
 */
#include "online/ui/form_keypad.h"

#include <QButtonGroup>
#include <QTableWidget>
#include <QToolButton>

#include "online/online_texts.h"

namespace varnika::ui {

using namespace keypadcolour;

namespace {

QString hexByte(std::uint8_t b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

TFormKeypad::TFormKeypad(OnlineState& state, QWidget* parent) : KeypadWindow(state, {204, 711, 340, 580}, parent) {
    setObjectName(QStringLiteral("FormKeypad"));
    setWindowTitle(QStringLiteral("Keypad"));
    for (int i = 0; i < online::kZones; ++i) {
        // Two rows of eight: zone 10 has i = 9, which gives x = 14 + 1 * 22 = 36 and y = 46.
        const qreal x = 14 + (i % 8) * 22;
        const qreal y = i < 8 ? 18 : 46;
        face_->addLed(QString::number(i + 1), QRectF(x, y, 10, 10), kRed);
        face_->addLabel(QStringLiteral("n%1").arg(i + 1), QString::number(i + 1), QPointF(x, y + 20), kWhite);
    }
    for (int p = 0; p < online::kPartitions; ++p) {
        const QString letter(QChar(u'A' + p));
        face_->addLed(letter, QRectF(14 + p * 22, 80, 10, 10), kLime);
        face_->addLabel(QStringLiteral("p") + letter, letter, QPointF(16 + p * 22, 76), kWhite);
    }
    face_->addLed(QStringLiteral("ALARM"), QRectF(112, 80, 16, 8), kRed, false);
    face_->addLabel(QStringLiteral("lALARM"), QStringLiteral("ALARM"), QPointF(106, 76), kWhite);
    face_->addLed(QStringLiteral("AWARIA"), QRectF(152, 80, 16, 8), kYellow, false);
    face_->addLabel(QStringLiteral("lAWARIA"), QStringLiteral("AWARIA"), QPointF(144, 76), kWhite);
    face_->addLabel(QStringLiteral("SERVICE"), QStringLiteral("SERVICE"), QPointF(14, 104), kYellow);
    face_->setLabelVisible(QStringLiteral("SERVICE"), false);
    face_->addKeyBlock(QPointF(29, 110), 42, 24, 5);
    placeControls(QRect(4, 4, 196, 236), 244);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int p = 0; p < online::kPartitions; ++p) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton") + QChar(u'A' + p));
        b->setText(QString(QChar(u'A' + p)));
        b->setCheckable(true);
        b->setGeometry(4 + p * 49, 268, 47, 20);
        // The button must not take the keyboard focus, or typed keys would go to it after a click.
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        // The button id is the partition index, so idClicked can feed selectPartition() directly.
        group->addButton(b, p);
        partitionButtons_[static_cast<std::size_t>(p)] = b;
    }
    connect(group, &QButtonGroup::idClicked, this, &TFormKeypad::selectPartition);
    grid_->setColumnCount(8);
}

bool TFormKeypad::enterKey(std::uint8_t code) { return state_.pressKey(code); }

// An out-of-range selection is read as the nearest valid partition, for example -1 as 0, so the
// index stays inside the array.
const KeyQueue& TFormKeypad::shownQueue() const {
    return state_.keys[static_cast<std::size_t>(std::clamp(state_.selectedPartition, 0, online::kPartitions - 1))];
}

void TFormKeypad::selectPartition(int p) {
    if (p < 0 || p >= online::kPartitions) return;
    state_.selectedPartition = p;
    // Needed when the choice comes from the keyboard or from shown(). Checking a button in code
    // does not emit idClicked, so this does not call back into selectPartition().
    partitionButtons_[static_cast<std::size_t>(p)]->setChecked(true);
    updateCaption();
}

// A to D in either case choose a partition and are used up here; 'c' becomes 'C' and selects index
// 2. Other characters go on to the base class.
bool TFormKeypad::typeChar(QChar c) {
    const char16_t up = c.toUpper().unicode();
    if (up >= u'A' && up <= u'D') {
        selectPartition(up - u'A');
        return true;
    }
    return KeypadWindow::typeChar(c);
}

void TFormKeypad::shown() {
    // The reset comes first, so the button, caption and grid are built from the state it leaves
    // behind.
    state_.reset();
    selectPartition(state_.selectedPartition);
    fillGrid();
}

QString TFormKeypad::captionText() const {
    const int p = std::clamp(state_.selectedPartition, 0, online::kPartitions - 1);
    return zp10Caption(p, info_.partitionNames[static_cast<std::size_t>(p)], state_.status);
}

void TFormKeypad::updateCaption() { setWindowTitle(captionText()); }

// Zone patterns are looked up by number from "1", so l.zones[0] drives LED "1"; partition patterns
// go by letter, so index 0 drives "A".
void TFormKeypad::applyLeds(const leds::Zp10Leds& l) {
    for (int i = 0; i < online::kZones; ++i) face_->setPattern(QString::number(i + 1), l.zones[static_cast<std::size_t>(i)]);
    for (int p = 0; p < online::kPartitions; ++p)
        face_->setPattern(QString(QChar(u'A' + p)), l.partitions[static_cast<std::size_t>(p)]);
    face_->setPattern(QStringLiteral("ALARM"), l.alarm);
    face_->setPattern(QStringLiteral("AWARIA"), l.awaria);
    face_->setLabelVisible(QStringLiteral("SERVICE"), l.service);
    setIndicator(state_.indicatorText());
    updateCaption();
    fillGrid();
}

void TFormKeypad::refreshCable() {
    applyLeds(leds::zp10CableLeds(state_.status, state_.selectedPartition));
    face_->showAllLit();
}

void TFormKeypad::refreshService() { applyLeds(leds::zp10ServiceLeds(state_.status, state_.selectedPartition)); }

void TFormKeypad::fillGrid() {
    const OnlineStatus& s = state_.status;
    // One row per zone; the shorter tables stop at their own counts, which keeps each index within
    // its array. The first column is the row number in hex, so the last of the 16 rows reads "10".
    for (int r = 0; r < online::kZones; ++r) {
        fillGridRow(r, 0, hexByte(static_cast<std::uint8_t>(r + 1)));
        fillGridRow(r, 1, bitMarks(s.zones[static_cast<std::size_t>(r)]));
        if (r < online::kOutputs) fillGridRow(r, 2, bitMarks(s.outputs[static_cast<std::size_t>(r)]));
        if (r < online::kPartitions) fillGridRow(r, 3, bitMarks(s.partitions[static_cast<std::size_t>(r)]));
        // Flag bytes are numbered from 1, hence r + 1; each partition has its own column, starting
        // at column 4.
        if (r < online::kFlagBytes)
            for (int p = 0; p < online::kPartitions; ++p) fillGridRow(r, 4 + p, bitMarks(s.flag(r + 1, p)));
    }
}

void TFormKeypad::refreshDetails() {
    // Read once, so the three groups agree on whether the data is fresh.
    const bool fresh = state_.fresh();
    auto zones = detail::zones(state_.status, fresh, info_, false);
    auto parts = detail::partitions(state_.status, fresh, info_, false);
    auto outs = detail::outputs(state_.status, fresh, info_, false);
    zones.at = QPointF(4, 4);
    zones.columnWidth = 34;
    parts.at = QPointF(210, 4);
    parts.columnWidth = 32;
    outs.at = QPointF(210, 112);
    outs.columnWidth = 34;
    detail_->setGroups({zones, parts, outs});
}

}  // namespace varnika::ui
