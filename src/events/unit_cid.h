#pragma once
// Contact ID definitions: the event codes with their descriptions, read from
// "cid.pol" (Mazovia code page) or "cid.eng", and the event groups the
// chooser lists them by.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace varnika {

class CidDefinitions {
public:
    static QString noDefinitions();  // "* brak definicji kodów CID *"

    struct Entry {
        int qualifier = 0;
        int event = 0;
        QChar scope;   // i, u, s, v, e, x
        QString line;  // Q + "-" + XYZ + ": " + TEXT padded to 99, the S letter as character 100
        QString text() const { return line.mid(7, 80).trimmed(); }
    };

    // Lines of a definitions file (already as text); remarks, Q = 6 and malformed lines are skipped.
    void load(const QStringList& lines);
    // "PL" edition: "cid.pol" (Mazovia) from `folder`, otherwise "cid.eng"; "cid.eng"
    // again when the list is still empty. Nothing readable: the single "no definitions" entry.
    void loadForEdition(const QString& folder, const QString& editionCode);
    // Reads one file; false when it cannot be read.
    bool loadFile(const QString& path, bool mazovia);

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // The TEXT of the first entry with Q and XYZ, "???" when none, the "no definitions" text without entries.
    QString describe(int qualifier, int event) const;

    // Event groups of the chooser and the codes they cover ("Wszystkie": all).
    static QStringList groups();
    static bool inGroup(int group, int event);
    // The first group (after "Wszystkie") whose range holds the code, else 0.
    static int groupOf(int event);

private:
    std::vector<Entry> entries_;
};

}  // namespace varnika
