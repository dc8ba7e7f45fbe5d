#pragma once
// Printed settings: the sections an editor prints, each as up to four ruled
// tables of text and a few notes, built from the data set through the same
// places and codecs the editors bind; and the plain text form of a printout.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "base/panel_kind.h"

namespace varnika {
class PanelDataSet;
}

namespace varnika::print {

// A string grid: row 0 is its heading row; hidden columns are left out.
struct Table {
    QList<QStringList> rows;
    QList<bool> hidden;  // per column
    bool visible = false;

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const;
    QString at(int row, int column) const;
    // Sets a cell, growing the table; makes it visible.
    void set(int row, int column, const QString& text);
    // Grows the table to at least rows x columns.
    void resize(int rowCount, int columnCount);
    bool columnShown(int column) const { return column >= hidden.size() || !hidden[column]; }
};

// The table window's contents.
struct Printout {
    QString caption;   // section name
    QString fileName;  // data file name without extension
    QString title;     // panel label + " :  " + section name
    bool open = false; // lines only under the heading and the last row
    std::array<Table, 4> tables;  // SG, SGA, SGB, SGC
    QStringList notes;
};

enum class Section { Info, Options, Lcd, InputsOutputs, Monitoring, Notify };

// The sections a family prints, in the order of a printout choice.
std::vector<Section> sectionsOf(PanelFamily family);
// The section's name in the family (caption and title of its printout).
QString sectionName(Section section, PanelFamily family);
// The check box text of the printout choice dialog.
QString choiceText(Section section);

struct Source {
    const PanelDataSet* data = nullptr;
    QString panelLabel;
    QString fileName;  // without extension
};

// Fills a printout of one section of the data set's family.
Printout build(Section section, const Source& source);

// The plain text form: a header (panel label, title, file name, date), then
// each visible table with its columns padded to their widest cell plus a
// blank, ruled with "-" ("=" under the heading), then the notes.
QStringList textLines(const Printout& printout, const QDateTime& printedAt);
// Several printouts one after another, separated by a form feed line.
QStringList textLines(const QList<Printout>& printouts, const QDateTime& printedAt);

// "dd.MM.yyyy hh:mm": the print date without seconds.
QString printDateText(const QDateTime& t);

}  // namespace varnika::print
