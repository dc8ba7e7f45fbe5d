#pragma once
// The paging service type: six identification bytes at `ee_spgr` of the
// active Field map, shown as twelve hexadecimal digits, and the table of the
// known types. Row 0 ("Użytkownika") carries whatever the image holds.

#include <QString>
#include <QStringList>

#include "paneldata/panel_data_set.h"

namespace varnika::pager {

inline constexpr int kIdBytes = 6;
inline constexpr int kIdDigits = 12;
inline constexpr int kTypeRows = 6;

// Display names of the six rows (the fixed ones padded with blanks to eleven characters).
QStringList typeNames();
// Parameter text of `row`; row 0 gives `current`.
QString typeParameters(int row, const QString& current);
// The twelve digits of the image bytes at `ee_spgr` (empty when the map has no such field).
QString currentParameters(const PanelDataSet& data);
// The row a parameter text selects: the first of rows 1..5 with that text, else 0.
int rowFor(const QString& parameters);
// `text` without the characters that are no hexadecimal digits.
QString hexDigitsOnly(const QString& text);
// Stores twelve digits (separators and other characters ignored) as the six
// bytes at `ee_spgr`; fewer digits store nothing (false).
bool storeParameters(PanelDataSet& data, const QString& text);

// What the window shows for the image (its show step, also used by printing).
struct Selection {
    int row = 0;
    QString name;
    QString parameters;
};
Selection selectionFor(const PanelDataSet& data);

}  // namespace varnika::pager
