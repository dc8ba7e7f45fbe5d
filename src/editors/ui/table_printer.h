#pragma once
// Prints printouts of settings as ruled tables under a page header, on any
// paged device (printer, PDF). Knows nothing of panels: tables, titles, notes.

#include <QDateTime>
#include <QFont>
#include <QList>

#include "editors/print_sections.h"

class QPagedPaintDevice;
class QPainter;

namespace varnika::ui {

class TablePrinter {
public:
    // Starts painting on `device` (one document); the header shows `printedAt`.
    TablePrinter(QPagedPaintDevice* device, QDateTime printedAt);
    ~TablePrinter();
    TablePrinter(const TablePrinter&) = delete;
    TablePrinter& operator=(const TablePrinter&) = delete;

    bool isActive() const;
    // Prints a printout into the document; every printout but the first starts a new page.
    void print(const print::Printout& printout);
    // Ends the document. Returns the number of pages printed.
    int finish();

    int pages() const { return page_; }
    // The font size the last printout was fitted to.
    int fontSize() const { return fontSize_; }

private:
    int px(double v) const;
    QFont font(int size, bool bold = false) const;
    void startPage();
    void drawHeader();
    int fitFont(const print::Printout& printout);

    QPagedPaintDevice* device_;
    QPainter* painter_;
    QDateTime printedAt_;
    const print::Printout* current_ = nullptr;
    double scale_ = 1.0;
    int page_ = 0;
    int y_ = 0;
    int right_ = 0;
    int fontSize_ = 10;
    bool finished_ = false;
};

// Prints printouts as one document. Returns the pages printed (0: the device failed).
int printPrintouts(QPagedPaintDevice* device, const QList<print::Printout>& printouts, const QDateTime& printedAt);

}  // namespace varnika::ui
