/*
 * Draws two widgets. KeypadFace holds LEDs, labels and keys that are added once and then addressed
 * by name or code; setPattern() only stores an LED's pattern, and tick() moves the shared blink
 * phase on and repaints, so all LEDs blink in step. A mouse press on a key emits its code.
 * DetailView draws the groups given to setGroups() and finds the row under the mouse for its hint.
 * Its layout() and paintEvent() each work out the row positions, so a change to the row or header
 * height must reach both.
 */
#include "online/ui/keypad_face.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace varnika::ui {

using namespace keypadcolour;

namespace {

constexpr qreal kRowHeight = 13;
constexpr qreal kCircle = 10;
constexpr qreal kHeader = 46;
constexpr qreal kTitleOnly = 14;

// Groups without column headings need no room for slanted labels. The third row of a group at y 0
// starts at 46 + 2 * 13 = 72 with headings and at 14 + 26 = 40 without.
qreal headerOf(const DetailView::Group& g) { return g.columns.isEmpty() ? kTitleOnly : kHeader; }
constexpr qreal kNumberWidth = 30;
constexpr qreal kTextWidth = 90;

}  // namespace

KeypadFace::KeypadFace(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PaintBoxKeypad"));
    // Tells Qt not to clear the background, so paintEvent() must cover the whole widget; its first
    // fillRect() does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int KeypadFace::addLed(const QString& name, const QRectF& rect, const QColor& colour, bool round) {
    // New LEDs start Off and stay dark until setPattern() is called. Growing the vector can move
    // its elements, so a pointer from find() must not be kept across this call.
    leds_.push_back({name, rect, colour, leds::Off, round});
    return static_cast<int>(leds_.size()) - 1;
}

void KeypadFace::addKey(std::uint8_t code, const QString& text, const QRectF& rect) { keys_.push_back({code, text, rect}); }

void KeypadFace::addLabel(const QString& name, const QString& text, QPointF at, const QColor& colour) {
    labels_.push_back({name, text, at, colour, true});
}

void KeypadFace::addKeyBlock(QPointF topLeft, qreal w, qreal h, qreal gap) {
    static const char* texts[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
    static const std::uint8_t codes[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, online::KeyStar, 0, online::KeyHash};
    // Three keys to a row: index 9 ("*") lands in column 0 of row 3, and index 10 carries code 0.
    for (int i = 0; i < 12; ++i) {
        const QRectF r(topLeft.x() + (i % 3) * (w + gap), topLeft.y() + (i / 3) * (h + gap), w, h);
        addKey(codes[i], QString::fromLatin1(texts[i]), r);
    }
}

const KeypadFace::Led* KeypadFace::find(const QString& name) const {
    // The first match wins, so LED names should be unique. paintEvent() also looks LEDs up by
    // name, and a second LED with the same name would blink with the first one's pattern.
    for (const Led& l : leds_)
        if (l.name == name) return &l;
    return nullptr;
}

KeypadFace::Led* KeypadFace::find(const QString& name) {
    for (Led& l : leds_)
        if (l.name == name) return &l;
    return nullptr;
}

void KeypadFace::setPattern(const QString& name, std::uint8_t pattern) {
    // Unknown names are ignored, so a caller may set LEDs that this face lacks. No repaint is
    // requested here; the change shows at the next one, normally from tick().
    if (Led* l = find(name)) l->pattern = pattern;
}

std::uint8_t KeypadFace::pattern(const QString& name) const {
    const Led* l = find(name);
    // An unknown name reads the same as an LED that is off.
    return l ? l->pattern : std::uint8_t{leds::Off};
}

void KeypadFace::setLabelVisible(const QString& name, bool visible) {
    for (Label& l : labels_)
        if (l.name == name && l.visible != visible) {
            l.visible = visible;
            update();
        }
}

bool KeypadFace::labelVisible(const QString& name) const {
    for (const Label& l : labels_)
        if (l.name == name) return l.visible;
    return false;
}

void KeypadFace::tick() {
    phase_.tick();
    // Ends the effect of showAllLit(), which therefore lasts until the next tick at most.
    allLit_ = false;
    update();
}

void KeypadFace::resetPhase() {
    // Restarts the blink phase without asking for a repaint.
    phase_.reset();
    allLit_ = false;
}

void KeypadFace::showAllLit() {
    // Overrides the blink phase only: LEDs whose pattern is Off stay dark, because lit() tests
    // that first.
    allLit_ = true;
    update();
}

bool KeypadFace::lit(const QString& name) const {
    const Led* l = find(name);
    if (!l || l->pattern == leds::Off) return false;
    return allLit_ || phase_.lit(l->pattern);
}

QColor KeypadFace::shownColour(const QString& name) const {
    const Led* l = find(name);
    // An unknown name gives an invalid QColor, which differs from the kLedOff of an unlit LED.
    if (!l) return {};
    return lit(name) ? l->colour : kLedOff;
}

QRectF KeypadFace::keyRect(std::uint8_t code) const {
    for (const Key& k : keys_)
        if (k.code == code) return k.rect;
    return {};
}

void KeypadFace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kBlack);
    for (const Led& l : leds_) {
        p.setPen(QPen(kGrey, 1));
        p.setBrush(lit(l.name) ? l.colour : kLedOff);
        if (l.round)
            p.drawEllipse(l.rect);
        else
            p.drawRoundedRect(l.rect, 2, 2);
    }
    QFont small = font();
    small.setPointSizeF(6.5);
    p.setFont(small);
    for (const Label& l : labels_) {
        if (!l.visible) continue;
        p.setPen(l.colour);
        p.drawText(l.at, l.text);
    }
    QFont keyFont = font();
    keyFont.setBold(true);
    p.setFont(keyFont);
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i) {
        const Key& k = keys_[static_cast<std::size_t>(i)];
        p.setPen(QPen(kSilver, 1));
        // pressed_ is an index into keys_, not a key code, and a negative value matches no key.
        p.setBrush(i == pressed_ ? kSilver : kWhite);
        p.drawRoundedRect(k.rect, 4, 4);
        p.setPen(kBlack);
        p.drawText(k.rect, Qt::AlignCenter, k.text);
    }
}

void KeypadFace::mousePressEvent(QMouseEvent* e) {
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i) {
        if (keys_[static_cast<std::size_t>(i)].rect.contains(e->position())) {
            pressed_ = i;
            // The press is marked before the signal goes out. A hit returns without calling the
            // base class, so the event is not passed on to the parent.
            update();
            emit keyPressed(keys_[static_cast<std::size_t>(i)].code);
            return;
        }
    }
    QWidget::mousePressEvent(e);
}

void KeypadFace::mouseReleaseEvent(QMouseEvent* e) {
    // Releases the key wherever the pointer is by then, since Qt sends the release to the widget
    // that got the press.
    if (pressed_ >= 0) {
        pressed_ = -1;
        update();
    }
    QWidget::mouseReleaseEvent(e);
}

// --- DetailView ---------------------------------------------------------------

DetailView::DetailView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("PaintBoxDetails")); }

void DetailView::setGroups(std::vector<Group> groups) {
    groups_ = std::move(groups);
    update();
}

std::vector<DetailView::Place> DetailView::layout() const {
    std::vector<Place> places;
    for (const Group& g : groups_) {
        qreal y = g.at.y() + headerOf(g);
        for (const Row& r : g.rows) {
            const qreal width = kNumberWidth + g.columnWidth * static_cast<qreal>(g.columns.size()) +
                                (g.textColumn ? kTextWidth : 0);
            // The place points into groups_, so it is valid only until the next setGroups().
            places.push_back({&r, QRectF(g.at.x(), y, width, kRowHeight)});
            y += kRowHeight;
        }
    }
    return places;
}

const DetailView::Row* DetailView::rowAt(QPointF p) const {
    for (const Place& pl : layout())
        if (pl.rect.contains(p)) return pl.row;
    return nullptr;
}

bool DetailView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const Row* r = rowAt(help->pos());
        // An empty hint or a spot outside the rows also hides a tooltip left over from another
        // row.
        if (r && !r->hint.isEmpty())
            QToolTip::showText(help->globalPos(), r->hint, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void DetailView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    QFont small = font();
    small.setPointSizeF(6.5);
    QFont bold = small;
    bold.setBold(true);
    for (const Group& g : groups_) {
        p.setFont(bold);
        p.setPen(kBlack);
        p.drawText(QPointF(g.at.x(), g.at.y() + 8), g.title);
        p.setFont(small);
        // Column labels slanted up from above their circles.
        for (int c = 0; c < g.columns.size(); ++c) {
            // Each label is rotated around its own origin; without save() and restore() the shifts
            // and turns would add up from column to column.
            p.save();
            p.translate(g.at.x() + kNumberWidth + c * g.columnWidth + g.columnWidth / 2 - 4, g.at.y() + kHeader - 2);
            p.rotate(-40);
            // Headings without a matching colour entry are drawn in black.
            p.setPen(c < static_cast<int>(g.columnColours.size()) ? g.columnColours[static_cast<std::size_t>(c)] : kBlack);
            p.drawText(QPointF(0, 0), g.columns[c]);
            p.restore();
        }
        qreal y = g.at.y() + headerOf(g);
        for (const Row& r : g.rows) {
            const qreal cy = y + kRowHeight / 2;
            const QRectF num(g.at.x() + 2, cy - kCircle / 2 - 1, kNumberWidth - 6, kCircle + 2);
            p.setPen(QPen(r.outline, r.bold ? 1.5 : 1));
            p.setBrush(r.numberFill);
            p.drawEllipse(num);
            // The font is chosen again for each row because the text column below switches back to
            // the small one.
            p.setFont(r.bold ? bold : small);
            p.setPen(r.numberText);
            p.drawText(num, Qt::AlignCenter, r.number);
            for (int c = 0; c < static_cast<int>(r.circles.size()); ++c) {
                const qreal cx = g.at.x() + kNumberWidth + c * g.columnWidth + g.columnWidth / 2 - 2;
                p.setPen(QPen(r.outline, 1));
                p.setBrush(r.circles[static_cast<std::size_t>(c)]);
                p.drawEllipse(QPointF(cx, cy), kCircle / 2, kCircle / 2);
            }
            if (g.textColumn) {
                // The box starts after the row's circles, not after the headings: the output
                // groups have one circle and no headings, so it begins one column width past the
                // number.
                const QRectF box(g.at.x() + kNumberWidth + g.columnWidth * static_cast<qreal>(r.circles.size()), y + 1,
                                 kTextWidth, kRowHeight - 2);
                p.setPen(QPen(r.outline, 1));
                p.setBrush(r.textFill);
                p.drawRect(box);
                p.setFont(small);
                p.setPen(r.textColour);
                p.drawText(box.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, r.text);
            }
            y += kRowHeight;
        }
    }
}

}  // namespace varnika::ui
