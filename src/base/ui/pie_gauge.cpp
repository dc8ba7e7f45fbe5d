/*
 * Draws the share of value in maximum as a clockwise pie. The setters store the new state and call
 * update(), which only queues a repaint; paintEvent later reads all the fields together.
 */
#include "base/ui/pie_gauge.h"

#include <QPainter>

namespace varnika::ui {

PieGauge::PieGauge(QWidget* parent) : QWidget(parent) { setFixedSize(sizeHint()); }

void PieGauge::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    update();
}

// Setters repaint only on a change: the idle pass sets them on every pass.
void PieGauge::setMaxValue(int m) {
    // Kept at 1 or more because paintEvent divides by it.
    m = m > 0 ? m : 1;
    if (m == max_) return;
    max_ = m;
    update();
}

void PieGauge::setForeColor(const QColor& c) {
    if (c == fore_) return;
    fore_ = c;
    update();
}

void PieGauge::setBackColor(const QColor& c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void PieGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(palette().color(QPalette::Shadow), 1));
    p.setBrush(back_);
    p.drawEllipse(r);
    const double fraction = std::clamp(static_cast<double>(value_) / max_, 0.0, 1.0);
    if (fraction > 0) {
        p.setBrush(fore_);
        // Qt measures in sixteenths of a degree, counter-clockwise from three o'clock. The pie
        // starts at twelve and the span is negative to run clockwise: 25 of 100 gives -1440, a
        // quarter turn.
        p.drawPie(r, 90 * 16, -static_cast<int>(fraction * 360 * 16));
    }
}

}  // namespace varnika::ui
