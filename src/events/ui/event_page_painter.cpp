/*
 * Measures a printed event page and draws its frame and header. measureEventPage() turns the
 * device size into pixel positions, a fitted font and a line count; drawEventPageFrame() draws
 * from that layout and leaves the column header line and event area to its caller. Both take the
 * header row heights from headerRows(), so the painter's device must have the metrics of the
 * measured one, or the rules and text drift apart.
 */
#include "events/ui/event_page_painter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "events/event_print.h"
#include "events/ui/event_font.h"

namespace varnika::ui {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EventPrint)
};

QFont sized(int points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    // The hint steers Qt to a similar sans serif face where Arial is missing.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Bold is set here, before any fitting, so the width measured is the width printed.
QFont fixedFont(int points) {
    QFont f = eventFixedFont();
    f.setBold(true);
    f.setPointSize(points);
    return f;
}

// The rule thickness in device pixels, also used as padding around the header texts.
constexpr int kPen = 4;

struct HeaderRows {
    int titleHeight;    // "System alarmowy:" + label / "Data wydruku:" + date
    int captionHeight;
};

// The title row must hold the taller of two stacks, 8 over 7 point on the left and 8 over bold 10
// point on the right, plus a pen width above and below. With heights 12, 10 and 16 that is 28 + 8
// = 36, and the caption row is 24.
HeaderRows headerRows(QPaintDevice* device) {
    const QFontMetrics small(sized(8), device);
    const QFontMetrics smaller(sized(7), device);
    const QFontMetrics big(sized(10, true), device);
    return {std::max(small.height() + smaller.height(), small.height() + big.height()) + 2 * kPen,
            big.height() + 2 * kPen};
}

}  // namespace

EventPageLayout measureEventPage(QPaintDevice* device) {
    EventPageLayout l;
    const int width = device->width();
    const int height = device->height();
    l.left = 14;
    l.right = width - 20;
    l.topRule = kPen;
    const HeaderRows rows = headerRows(device);

    int points = 10;
    QFont font = fixedFont(points);
    const QString sample(kPrintHeaderWidth, QLatin1Char('.'));
    // Shrinks one point at a time until the sample fits between the frame lines. It stops at 1
    // point, so on a very narrow device the line may still be too wide.
    while (points > 1 && QFontMetrics(font, device).horizontalAdvance(sample) > l.right - l.left - 2 * kPen) {
        --points;
        font = fixedFont(points);
    }
    l.font = font;
    const QFontMetrics fm(font, device);
    l.lineHeight = fm.height() + 4;
    l.headerLineY = l.topRule + rows.titleHeight + rows.captionHeight;
    const int lastRule = l.headerLineY + l.lineHeight;
    l.areaTop = lastRule + 4;
    l.bottomRule = height - 45;
    l.areaBottom = l.bottomRule - 3;
    // The division drops a partial line, and a page too short for one still reports 1. With height
    // 1000, headerLineY 80 and lineHeight 20, the area runs from 104 to 952, giving 848 / 20 = 42
    // lines.
    l.linesPerPage = std::max(1, (l.areaBottom - l.areaTop) / l.lineHeight);
    return l;
}

void drawEventPageFrame(QPainter& p, const EventPageLayout& l, const EventPageTexts& t, int page) {
    p.save();
    // Square caps and mitred joins fill the corners where these thick rules meet.
    QPen pen(Qt::black, kPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    const HeaderRows rows = headerRows(p.device());
    const int titleBottom = l.topRule + rows.titleHeight;
    const int captionBottom = titleBottom + rows.captionHeight;
    const int lastRule = l.headerLineY + l.lineHeight;

    // Top right: "Data wydruku:" above the date, a vertical rule 20 pixels left of it.
    const QString dateText = printDateTimeText(t.printedAt);
    const QFontMetrics bigFm(sized(10, true), p.device());
    // Worked out from the right edge with the bold font the date is drawn in. ruleX follows from
    // it and later limits the data name, so this comes first.
    const int dateLeft = l.right - kPen - bigFm.horizontalAdvance(dateText) - 4;
    const int ruleX = dateLeft - 20;
    p.setFont(sized(8));
    const QFontMetrics smallFm(p.font(), p.device());
    // drawText() with a point takes the baseline, so the ascent is added to place the top of the
    // text below the rule.
    p.drawText(QPoint(dateLeft, l.topRule + kPen + smallFm.ascent()), Texts::tr("Data wydruku:"));
    p.setFont(sized(10, true));
    p.drawText(QPoint(dateLeft, l.topRule + kPen + smallFm.height() + bigFm.ascent()), dateText);

    // Top left: "System alarmowy:" and the panel label.
    p.setFont(sized(8));
    p.drawText(QPoint(l.left + kPen + 2, l.topRule + kPen + smallFm.ascent()), Texts::tr("System alarmowy:"));
    p.setFont(sized(7));
    const QFontMetrics tinyFm(p.font(), p.device());
    p.drawText(QPoint(l.left + kPen + 2, l.topRule + kPen + smallFm.height() + tinyFm.ascent()), t.panelLabel);
    const int leftBlock = l.left + kPen + 2 +
                          std::max(smallFm.horizontalAdvance(Texts::tr("System alarmowy:")), tinyFm.horizontalAdvance(t.panelLabel)) + 10;

    // The data file name centred in the space left of the date.
    p.setFont(sized(10, true));
    // The width is held at 0 when the left block reaches the date rule, so the rectangle never
    // turns inside out.
    p.drawText(QRect(leftBlock, l.topRule, std::max(0, ruleX - leftBlock), rows.titleHeight), Qt::AlignCenter, t.dataName);

    // The caption centred, made smaller until it fits.
    int points = 10;
    QFont captionFont = sized(points, true);
    // The row height was measured for 10 points, so only the width needs testing; a smaller font
    // still fits vertically.
    while (points > 1 &&
           QFontMetrics(captionFont, p.device()).horizontalAdvance(t.caption) > l.right - l.left - 4 * kPen) {
        captionFont = sized(--points, true);
    }
    p.setFont(captionFont);
    p.drawText(QRect(l.left, titleBottom, l.right - l.left, rows.captionHeight), Qt::AlignCenter, t.caption);

    // Rules and the frame.
    p.drawLine(ruleX, l.topRule, ruleX, titleBottom);
    p.drawLine(l.left, titleBottom, l.right, titleBottom);
    p.drawLine(l.left, captionBottom, l.right, captionBottom);
    p.drawLine(l.left, lastRule, l.right, lastRule);
    p.drawLine(l.left, l.bottomRule, l.right, l.bottomRule);
    p.drawRect(QRect(QPoint(l.left, l.topRule), QPoint(l.right, l.bottomRule)));

    // Page number under the bottom rule.
    p.setFont(sized(8));
    // Uses the 45 pixel strip that measureEventPage() leaves below the bottom rule; the two values
    // must change together.
    p.drawText(QRect(l.left, l.bottomRule + kPen, l.right - l.left, 45 - kPen), Qt::AlignHCenter | Qt::AlignTop,
               Texts::tr("Strona: ") + QString::number(page));
    p.restore();
}

}  // namespace varnika::ui
