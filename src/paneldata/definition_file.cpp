#include "paneldata/definition_file.h"

#include <QFile>

#include <algorithm>

#include "base/file_ops.h"
#include "paneldata/field_entries.h"
#include "base/constants.h"
#include "base/text_format.h"

namespace varnika {

// Exclusive-or undoes itself, so the same call scrambles and unscrambles. Plain line ends let the
// reader split the text before unscrambling it.
QByteArray scrambleDefinitionText(const QByteArray& text) {
    QByteArray out = text;
    for (char& c : out) {
        if (c == '\n' || c == '\r') continue;
        c = static_cast<char>(static_cast<std::uint8_t>(c) ^ constants::kDefinitionFileMask);
    }
    return out;
}

std::optional<DefinitionDeclaration> parseDefinitionLine(const QString& rawLine) {
    const QString line = ExpandTabs(rawLine);
    if (!line.contains(QLatin1String(" ds "))) return std::nullopt;
    QString s = Trim(line);
    const qsizetype firstBlank = s.indexOf(QLatin1Char(' '));
    // Drops the line number: "00001 R5A NAME: ds 2" becomes "R5A NAME: ds 2", so the address field
    // comes first.
    s = firstBlank < 0 ? QString() : Trim(s.mid(firstBlank));
    // The address starts at the second character and is as long as the 1-based
    // position of the first blank, so it takes in the blank and the character after it.
    const qsizetype blank = s.indexOf(QLatin1Char(' '));  // 0-based; -1 when none
    const qsizetype addressLength = blank + 1;
    DefinitionDeclaration d;
    d.address = HexValue(s.mid(1, addressLength));
    QString rest = Trim(s.mid(std::max<qsizetype>(blank, 0)));
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    d.name = colon < 0 ? QString() : Trim(rest.left(colon));
    return d;
}

std::vector<DefinitionDeclaration> parseDefinitionText(const QByteArray& scrambled) {
    std::vector<DefinitionDeclaration> out;
    std::uint32_t previous = 0;
    for (QByteArray raw : scrambled.split('\n')) {
        if (raw.endsWith('\r')) raw.chop(1);
        auto d = parseDefinitionLine(QString::fromLatin1(scrambleDefinitionText(raw)));
        // Lines that declare nothing are skipped without affecting the address count.
        if (!d) continue;
        // Adding 256 while below the previous address, in one step.
        if (d->address < previous) d->address += (previous - d->address + 255) / 256 * 256;
        // The restored address is kept, not the listed one. After 496, a listed 16 is 480 too low,
        // so it gains two steps of 256 and becomes 528. An equal address stays unchanged.
        previous = d->address;
        out.push_back(*d);
    }
    return out;
}

std::optional<std::vector<DefinitionDeclaration>> readDefinitionFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = f.readAll();
    // readAll can return part of a file on an error, and this keeps a partial list from passing as
    // complete. A readable file without declarations gives an empty list, not nullopt.
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return parseDefinitionText(text);
}

QByteArray definitionFileText(std::vector<DefinitionRow> rows) {
    std::erase_if(rows, [](const DefinitionRow& r) { return r.address >= kUndefinedOffset; });
    // The reader can only count upwards, so the rows must ascend; the stable sort keeps rows at
    // the same address in their given order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DefinitionRow& x, const DefinitionRow& y) { return x.address < y.address; });
    QByteArray text;
    int lineNumber = 1;
    std::uint32_t previous = 0;
    auto declare = [&](const QString& name, std::uint32_t address, int size) {
        const QString label = name.isEmpty() ? QString() : name + QLatin1Char(':');
        const QString line = QStringLiteral("%1 R%2\t%3\tds %4")
                                 .arg(lineNumber++, 5, 10, QLatin1Char('0'))
                                 .arg(PadZero2(QString::number(address % 256, 16).toUpper()))
                                 .arg(label)
                                 .arg(size);
        text += line.toLatin1() + "\r\n";
        previous = address;
    };
    // The heading contains no " ds ", so the reader ignores it.
    text += "; field declarations\r\n";
    for (const DefinitionRow& r : rows) {
        while (r.address - previous >= 256) declare(QString(), previous + 255, 1);
        // For a first row at 600 the loop has written fillers at 255 and 510; 600 is then listed
        // as 58 hexadecimal (88), which the reader raises by 512 to 600. Fillers come back as
        // declarations with empty names.
        declare(r.name, r.address, r.size);
    }
    return scrambleDefinitionText(text);
}

bool writeDefinitionFile(const QString& path, const std::vector<DefinitionRow>& rows) {
    return saveFile(path, definitionFileText(rows));
}

}  // namespace varnika
