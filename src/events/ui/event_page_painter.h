#pragma once
// The printed page of the event list: frame, header block, fitted font and
// the event area, measured on any paint device (printer, PDF, image).

#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QString>

class QPaintDevice;
class QPainter;

namespace varnika::ui {

struct EventPageTexts {
    QString panelLabel;  // under "System alarmowy:"
    QString caption;     // the event window's caption
    QString dataName;    // data file name without extension
    QDateTime printedAt;
};

struct EventPageLayout {
    int left = 14;
    int right = 0;
    int topRule = 0;        // top of the frame
    int headerLineY = 0;    // baseline area of the column header line
    int areaTop = 0;
    int areaBottom = 0;
    int bottomRule = 0;
    QFont font;             // fitted fixed-pitch font
    int lineHeight = 1;     // text height + 4
    int linesPerPage = 1;
};

// Measures the page of a device and fits the fixed-pitch font to 117 characters.
EventPageLayout measureEventPage(QPaintDevice* device);

// Draws the frame and header of one page (page numbers from 1).
void drawEventPageFrame(QPainter& painter, const EventPageLayout& layout, const EventPageTexts& texts, int page);

}  // namespace varnika::ui
