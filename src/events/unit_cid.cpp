/*
 * Turns comma-separated definition lines into a searchable list of Contact ID codes.
 * loadForEdition() empties the list, picks a file and passes it through loadFile() to load(),
 * which appends whatever lines fit the fixed column layout. describe() then searches that list,
 * while the group functions work from a constant range table and need nothing loaded.
 */
#include "events/unit_cid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "base/codepage.h"

#include <algorithm>

namespace varnika {

namespace {
// Gives tr() the CidDefinitions translation context, since that class is not a QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CidDefinitions)
};

struct Range {
    int from;
    int to;
};
// Indexed by group number, so the order must match the names in groups(). Bounds are inclusive.
const Range kGroups[] = {{0, 999}, {100, 199}, {200, 299}, {300, 399}, {400, 499}, {500, 599}, {600, 654}};

QString findIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (dir.exists(name)) return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}
}  // namespace

QString CidDefinitions::noDefinitions() {
    return Texts::tr("* brak definicji kodów CID *");
}

void CidDefinitions::load(const QStringList& lines) {
    for (QString line : lines) {
        while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n'))) line.chop(1);
        // The text starts at column 10, so a shorter line has none; this also keeps the
        // fixed-index reads below in range.
        if (line.size() <= 10) continue;
        const QChar q = line.at(0);
        if (q != QLatin1Char('1') && q != QLatin1Char('3')) continue;
        if (line.at(1) != QLatin1Char(',') || line.at(5) != QLatin1Char(',') || line.at(7) != QLatin1Char(',') ||
            line.at(9) != QLatin1Char(','))
            continue;
        const QString code = line.mid(2, 3);
        if (!std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) continue;
        const int event = code.toInt();
        Entry e;
        e.qualifier = q.digitValue();
        e.event = event;
        e.scope = line.at(8);
        const QString text = line.mid(10).left(46);
        // "1,130,0,i,Alarm" becomes "1-130: Alarm", padded to 99 characters, then "i". The prefix
        // takes 7 characters and the text at most 46, so padding never cuts it, and Entry::text()
        // relies on that 7.
        e.line = (QString(q) + QLatin1Char('-') + line.mid(2, 3) + QStringLiteral(": ") + text).leftJustified(99, QLatin1Char(' '), true) + e.scope;
        entries_.push_back(e);
    }
}

bool CidDefinitions::loadFile(const QString& path, bool mazovia) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    QStringList lines;
    for (const QByteArray& raw : f.readAll().split('\n'))
        lines << (mazovia ? fromPanelText(MazoviaToWin(raw)) : fromPanelText(raw));
    load(lines);
    return true;
}

void CidDefinitions::loadForEdition(const QString& folder, const QString& editionCode) {
    entries_.clear();
    if (editionCode == QLatin1String("PL"))
        loadFile(findIgnoringCase(folder, QStringLiteral("cid.pol")), true);
    else if (editionCode == QLatin1String("EN"))
        loadFile(findIgnoringCase(folder, QStringLiteral("cid.eng")), false);
    // Tests the list, not loadFile()'s result, which is true even for a file without one valid
    // line.
    if (entries_.empty()) loadFile(findIgnoringCase(folder, QStringLiteral("cid.eng")), false);
}

QString CidDefinitions::describe(int qualifier, int event) const {
    if (entries_.empty()) return noDefinitions();
    for (const Entry& e : entries_)
        if (e.qualifier == qualifier && e.event == event) return e.text();
    return QStringLiteral("???");
}

QStringList CidDefinitions::groups() {
    return {Texts::tr("Wszystkie"), Texts::tr("Alarmy"),          Texts::tr("Nadzór"), Texts::tr("Awarie"),
            Texts::tr("Czuwanie/dostęp"), Texts::tr("Blokady"), Texts::tr("Testy/pozostałe")};
}

bool CidDefinitions::inGroup(int group, int event) {
    // Group 0 and numbers outside the table accept every code.
    if (group <= 0 || group >= static_cast<int>(std::size(kGroups))) return true;
    return event >= kGroups[group].from && event <= kGroups[group].to;
}

int CidDefinitions::groupOf(int event) {
    // Starts at 1 because group 0 would match everything; 654 gives 6, 655 gives 0.
    for (int g = 1; g < static_cast<int>(std::size(kGroups)); ++g)
        if (inGroup(g, event)) return g;
    return 0;
}

}  // namespace varnika
