#pragma once
// The file identification list: the data files of the Data file index that
// belong to a panel (same kind, same first key, and the same second key when
// the caller knows it).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace varnika {

struct IdListItem {
    QString name;  // file name without extension
    int line = 0;  // the index line it came from
};

class FileIdentificationList {
public:
    // Fill: empties the list and adds every matching line, sorted by name.
    // A null `secondKey` matches any second key.
    void Fill(const QStringList& indexLines, int kind, const QString& firstKey,
              const QString& secondKey = QString());

    const QList<IdListItem>& items() const { return items_; }
    bool isEmpty() const { return items_.isEmpty(); }
    // The index line of item `selected` (empty when out of range).
    QString ChosenLine(int selected) const;
    // Characters 19..34 of a line: the second key (computer password).
    static QString secondKeyOf(const QString& line) { return line.mid(18, 16); }
    // Characters 35 onward: the file name.
    static QString fileNameOf(const QString& line) { return line.mid(34); }

private:
    QStringList lines_;
    QList<IdListItem> items_;
};

// Chooses an item of a non-empty list; nullopt for Cancel. The window shows
// the list modally; the CLI and tests pass their own.
using FileChooser = std::function<std::optional<int>(const FileIdentificationList&)>;

}  // namespace varnika
