/*
 * Parses the text form of a memory layout into a LayoutSource, line by line, and stops at the
 * first error. Each line loses its comment, is split into words, and is then taken as a
 * definition, a family or a field. Both the definition and the family must appear, in any
 * position. readLayoutSource() adds file reading and puts the path in front of parse errors.
 */
#include "paneldata/layout_source.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace varnika {

namespace {

std::optional<PanelFamily> familyFromText(const QString& text) {
    const QString t = text.toLower();
    if (t == QLatin1String("zp10")) return PanelFamily::Zp10;
    if (t == QLatin1String("zp5")) return PanelFamily::Zp5;
    if (t == QLatin1String("zp6")) return PanelFamily::Zp6;
    return std::nullopt;
}

// Returns nullopt so that a caller can set the message and leave in one statement; a null `error`
// just drops the message.
std::optional<LayoutSource> fail(QString* error, int line, const QString& message) {
    if (error) *error = QStringLiteral("line %1: %2").arg(line).arg(message);
    return std::nullopt;
}

bool toNumber(const QString& text, int& out) {
    bool ok = false;
    out = text.toInt(&ok, 10);
    return ok;
}

}  // namespace

// The pointer refers into `fields`, so adding a field may invalidate it.
const LayoutField* LayoutSource::find(const QString& name) const {
    for (const LayoutField& f : fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
    }
    return nullptr;
}

std::optional<LayoutSource> parseLayoutSource(const QString& text, QString* error) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    LayoutSource layout;
    bool haveFamily = false;
    bool haveDefinition = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString body = lines[i];
        QString comment;
        // The cut is made at the first "#", even inside a word: "AB#C 1 2" leaves just "AB" and
        // fails as a field line.
        if (const int hash = body.indexOf(QLatin1Char('#')); hash >= 0) {
            comment = body.mid(hash + 1).trimmed();
            body.truncate(hash);
        }
        // Trimming also drops the carriage return that CRLF files leave after the split on line
        // feeds.
        const QStringList words = body.trimmed().split(blanks, Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        const QString& key = words[0];
        // Keywords match in exact letter case and are tested before fields, so no field can be
        // named "definition" or "family". A repeated keyword line replaces the earlier value.
        if (key == QLatin1String("definition")) {
            if (words.size() != 2) return fail(error, lineNo, QStringLiteral("definition takes one file name"));
            layout.definitionFile = words[1];
            haveDefinition = true;
            continue;
        }
        if (key == QLatin1String("family")) {
            const auto family = words.size() == 2 ? familyFromText(words[1]) : std::nullopt;
            if (!family) return fail(error, lineNo, QStringLiteral("family must be zp10, zp5 or zp6"));
            layout.family = *family;
            haveFamily = true;
            continue;
        }
        LayoutField field;
        // The word count is tested first, which keeps words[1] and words[2] in range.
        if (words.size() != 3 || !toNumber(words[1], field.address) || !toNumber(words[2], field.size))
            return fail(error, lineNo, QStringLiteral("expected NAME OFFSET SIZE"));
        // The offset stops at 1022 because 1023 marks an undefined field. The end may reach 1024:
        // offset 1022 with size 2 passes, with size 3 it fails.
        if (field.address < 0 || field.address > 1022 || field.size < 1 || field.address + field.size > 1024)
            return fail(error, lineNo, QStringLiteral("field %1 lies outside the image").arg(words[0]));
        // The lookup ignores letter case, so names differing only in case count as duplicates.
        if (layout.find(words[0]))
            return fail(error, lineNo, QStringLiteral("field %1 declared twice").arg(words[0]));
        field.name = words[0];
        field.comment = comment;
        field.line = lineNo;
        layout.fields.push_back(field);
    }
    if (!haveDefinition) return fail(error, lines.size(), QStringLiteral("no definition line"));
    if (!haveFamily) return fail(error, lines.size(), QStringLiteral("no family line"));
    return layout;
}

std::optional<LayoutSource> readLayoutSource(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot open %1").arg(path);
        return std::nullopt;
    }
    QString parseError;
    auto layout = parseLayoutSource(QString::fromUtf8(file.readAll()), &parseError);
    if (!layout && error) *error = path + QStringLiteral(": ") + parseError;
    return layout;
}

}  // namespace varnika
