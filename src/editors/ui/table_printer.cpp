/*
 * Draws printouts as ruled tables on a paged device, through one painter that runs from the
 * constructor to finish(). For each printout the font is fitted first, then the right edge of the
 * header is found, then a page is started and the rows are drawn downwards, with y_ as the shared
 * position. A row that would pass the foot of the page starts a new one, which repeats the header
 * and puts y_ below it. The header reads current_ and right_, so both must be set before a page
 * starts.
 */
#include "editors/ui/table_printer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace varnika::ui {

namespace {

// Gives the header texts a translation context of their own, as TablePrinter is no QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TablePrint)
};

// The layout is given in pixels of a 600 dpi printer.
constexpr double kDesignDpi = 600.0;
constexpr int kLeft = 120;
constexpr int kTop = 120;
constexpr int kGap = 10;
constexpr int kThick = 6;
constexpr int kThin = 2;
constexpr int kTextX = 6;
constexpr int kTextY = 6;
constexpr int kRowExtra = 10;
constexpr int kBottomSpare = 4;
constexpr int kNotesX = 126;
constexpr int kSmallestFont = 4;

struct Columns {
    QList<int> start;  // per column; hidden columns have width 0
    QList<int> width;
    int end = 0;
};

// Places the columns side by side from `left`, each as wide as its widest text in any row, heading
// included. Hidden columns keep an entry, so indexes still match the table's: widths 100, hidden
// and 50 from 120 give starts 120, 220, 220 and end 270.
Columns measure(const print::Table& t, const QFontMetrics& fm, int left, int gap) {
    Columns c;
    const int n = t.columnCount();
    int x = left;
    for (int col = 0; col < n; ++col) {
        int w = 0;
        if (t.columnShown(col)) {
            QString widest;
            for (const QStringList& row : t.rows)
                if (col < row.size() && fm.horizontalAdvance(row[col]) > fm.horizontalAdvance(widest)) widest = row[col];
            w = fm.horizontalAdvance(widest + QLatin1Char(' ')) + gap;
        }
        c.start << x;
        c.width << w;
        x += w;
    }
    c.end = x;
    return c;
}

}  // namespace

TablePrinter::TablePrinter(QPagedPaintDevice* device, QDateTime printedAt)
    : device_(device), painter_(new QPainter), printedAt_(std::move(printedAt)) {
    scale_ = device_->logicalDpiY() / kDesignDpi;
    // A failed begin leaves the painter inactive; isActive() reports it and print() then does
    // nothing.
    painter_->begin(device_);
}

TablePrinter::~TablePrinter() {
    finish();
    delete painter_;
}

bool TablePrinter::isActive() const { return painter_->isActive(); }

// Rounds to the nearest device pixel but never below 1, so thin lines and small gaps do not
// vanish: at 300 dpi 120 becomes 60, at 72 dpi 2 becomes 1 instead of 0.
int TablePrinter::px(double v) const { return std::max(1, static_cast<int>(v * scale_ + 0.5)); }

QFont TablePrinter::font(int size, bool bold) const {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(size);
    f.setBold(bold);
    return f;
}

// Tries sizes from 10 points down until the widest visible table fits between margins of kLeft on
// both sides. If 5 is still too wide, 4 is returned unmeasured, so a very wide table may still
// overrun.
int TablePrinter::fitFont(const print::Printout& p) {
    const int limit = device_->width() - px(2 * kLeft);
    int size = 10;
    for (; size > kSmallestFont; --size) {
        // Metrics taken against the device give widths in its own pixels, the unit of `limit`.
        const QFontMetrics fm(font(size), device_);
        int widest = 0;
        for (const print::Table& t : p.tables) {
            if (!t.visible) continue;
            const Columns c = measure(t, fm, 0, 0);
            // The gap is added for hidden columns too, so the estimate is never narrower than the
            // printed table.
            widest = std::max(widest, c.end + px(kGap) * static_cast<int>(c.width.size()));
        }
        if (widest <= limit) break;
    }
    return size;
}

void TablePrinter::drawHeader() {
    QPainter& p = *painter_;
    const QFont small = font(8);
    const QFont big = font(10, true);
    const int line = QFontMetrics(big, device_).height() + px(kTextY);
    const int left = px(kLeft);
    const int top = px(kTop);
    const QString date = printedAt_.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    const QString pageText = Texts::tr("Strona: ") + QString::number(page_);
    const QFontMetrics bm(big, device_);
    // The right box holds the date or the page text with room for two more digits, whichever is
    // wider.
    const int dateWidth = std::max(bm.horizontalAdvance(date), bm.horizontalAdvance(pageText + QStringLiteral("00"))) +
                          px(4 * kTextX);
    const int dateLeft = right_ - dateWidth;
    p.setPen(QPen(Qt::black, px(kThick), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(left, top, dateLeft - left, 3 * line));
    p.drawRect(QRect(dateLeft, top, dateWidth, 3 * line));
    p.setFont(small);
    p.drawText(QRect(left + px(kTextX), top + px(kTextX), dateLeft - left, line), Qt::AlignLeft | Qt::AlignTop,
               Texts::tr("System alarmowy:"));
    p.drawText(QRect(dateLeft + px(kTextX), top + px(kTextX), dateWidth, line), Qt::AlignLeft | Qt::AlignTop,
               Texts::tr("Data wydruku:"));
    p.setFont(big);
    p.drawText(QRect(left, top + line / 2, dateLeft - left, line), Qt::AlignHCenter | Qt::AlignVCenter,
               current_->title);
    p.drawText(QRect(left, top + line + line / 2, dateLeft - left, line), Qt::AlignHCenter | Qt::AlignVCenter,
               current_->fileName);
    p.drawText(QRect(dateLeft, top + line, dateWidth, line), Qt::AlignHCenter | Qt::AlignVCenter, date);
    p.drawText(QRect(dateLeft, top + 2 * line, dateWidth, line), Qt::AlignHCenter | Qt::AlignVCenter, pageText);
    y_ = top + 3 * line + px(4 * kGap);
}

void TablePrinter::startPage() {
    // The painter's begin has already opened the first page; a newPage() there would leave it
    // blank.
    if (page_ > 0) device_->newPage();
    ++page_;
    drawHeader();
}

void TablePrinter::print(const print::Printout& printout) {
    if (!isActive() || finished_) return;
    // Points at the caller's printout for the header of every page it takes; cleared at the end
    // because it is not owned.
    current_ = &printout;
    fontSize_ = fitFont(printout);
    const QFont textFont = font(fontSize_);
    const QFontMetrics fm(textFont, device_);
    const int left = px(kLeft);
    const int gap = px(kGap);
    // Narrow tables are stretched to 70% of the page width, by moving their right edge and not
    // their columns.
    const int minRight = static_cast<int>(0.7 * device_->width());
    right_ = minRight;
    for (const print::Table& t : printout.tables)
        if (t.visible) right_ = std::max(right_, measure(t, fm, left, gap).end);
    startPage();

    QPainter& p = *painter_;
    const int rowHeight = fm.height() + px(kRowExtra);
    const int bottom = device_->height() - px(kBottomSpare);
    const QPen thick(Qt::black, px(kThick), Qt::SolidLine, Qt::SquareCap);
    const QPen thin(Qt::black, px(kThin), Qt::SolidLine, Qt::SquareCap);

    for (const print::Table& t : printout.tables) {
        if (!t.visible || t.rows.isEmpty()) continue;
        const Columns c = measure(t, fm, left, gap);
        const int tableRight = std::max(c.end, minRight);
        auto drawRow = [&](int r) {
            // startPage() leaves the header's font and pen on the painter, and rule() its own pen,
            // so each row sets both again.
            p.setFont(textFont);
            p.setPen(Qt::black);
            const QStringList& row = t.rows[r];
            for (int col = 0; col < c.width.size(); ++col) {
                if (c.width[col] == 0 || col >= row.size()) continue;
                p.drawText(QRect(c.start[col] + px(kTextX), y_ + px(kTextY), c.width[col], rowHeight),
                           Qt::AlignLeft | Qt::AlignTop, row[col]);
            }
            y_ += rowHeight;
        };
        auto rule = [&](const QPen& pen) {
            p.setPen(pen);
            p.drawLine(left, y_, tableRight, y_);
        };
        // Draws the vertical lines from `top` down to y_, so it can run only once the rows of this
        // page are drawn. The first shown column gets a thick line, later ones a thin line unless
        // the printout is open or the column just before is hidden: with column 1 of 0 to 2
        // hidden, column 2 gets none.
        auto frame = [&](int top) {
            bool first = true;
            for (int col = 0; col < c.width.size(); ++col) {
                if (c.width[col] == 0) continue;
                const bool leftHidden = col > 0 && c.width[col - 1] == 0 && !first;
                if (first || (!printout.open && !leftHidden)) {
                    p.setPen(first ? thick : thin);
                    p.drawLine(c.start[col], top, c.start[col], y_);
                }
                first = false;
            }
            p.setPen(thick);
            p.drawLine(tableRight, top, tableRight, y_);
        };
        // A table does not start with its heading alone at the foot of a page.
        if (y_ + 2 * rowHeight > bottom) startPage();
        int top = y_;
        // Row 0 is the heading; a table with nothing else is closed by the thick rule below it.
        drawRow(0);
        rule(thick);
        const int rows = t.rowCount();
        for (int r = 1; r < rows; ++r) {
            if (y_ + rowHeight > bottom) {
                // The part on this page must be framed before startPage() moves y_ back to the
                // top. The new page then repeats the heading and starts its own frame.
                frame(top);
                startPage();
                top = y_;
                drawRow(0);
                rule(thick);
            }
            drawRow(r);
            if (r == rows - 1) rule(thick);
            else if (!printout.open) rule(thin);
        }
        frame(top);
        y_ += rowHeight / 2;
        p.setFont(textFont);
        p.setPen(Qt::black);
        for (const QString& note : printout.notes) {
            if (y_ + rowHeight > bottom) startPage();
            p.drawText(QRect(px(kNotesX), y_ + px(kTextY), device_->width() - px(kNotesX), rowHeight),
                       Qt::AlignLeft | Qt::AlignTop, note);
            y_ += rowHeight;
        }
        y_ += rowHeight / 2;
    }
    current_ = nullptr;
}

// May be called again, as the destructor does: the painter is ended once and the same page count
// is returned.
int TablePrinter::finish() {
    if (!finished_) {
        finished_ = true;
        if (painter_->isActive()) painter_->end();
    }
    return page_;
}

// An empty list also gives 0, since pages are counted only as printouts start them.
int printPrintouts(QPagedPaintDevice* device, const QList<print::Printout>& printouts, const QDateTime& printedAt) {
    TablePrinter printer(device, printedAt);
    if (!printer.isActive()) return 0;
    for (const print::Printout& p : printouts) printer.print(p);
    return printer.finish();
}

}  // namespace varnika::ui
