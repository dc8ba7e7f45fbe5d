#include "paneldata/template_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "base/codepage.h"

namespace varnika {

namespace {

// The first source is read at depth 0, so depth 8 still passes and 9 fails. This is also what ends
// a source that includes itself.
constexpr int kMaxIncludeDepth = 8;

// Splits a line into words; a double-quoted text is one word (quotes kept),
// and "#" outside quotes ends the line.
std::optional<QStringList> splitWords(const QString& line) {
    QStringList words;
    QString word;
    bool quoted = false;
    for (QChar c : line) {
        if (quoted) {
            word += c;
            if (c == QLatin1Char('"')) quoted = false;
            continue;
        }
        // Tested only outside quotes, so the pattern "No #{n}" keeps its #, while a # right after
        // a word ends the line there.
        if (c == QLatin1Char('#')) break;
        if (c.isSpace()) {
            if (!word.isEmpty()) words << word;
            word.clear();
            continue;
        }
        if (c == QLatin1Char('"')) quoted = true;
        word += c;
    }
    // A quote has to close on its own line. The caller reports nullopt as an error, whereas a
    // blank or comment line gives an empty list and is skipped.
    if (quoted) return std::nullopt;
    if (!word.isEmpty()) words << word;
    return words;
}

std::optional<QString> unquote(const QString& word) {
    // The size test is needed because a lone quote both starts and ends with one.
    if (word.size() < 2 || !word.startsWith(QLatin1Char('"')) || !word.endsWith(QLatin1Char('"'))) return std::nullopt;
    return word.mid(1, word.size() - 2);
}

// Expands the words into bytes: 00 FF*3 gives 00 FF FF FF. One bad word rejects the whole list,
// and an empty list is rejected too.
std::optional<QByteArray> parseBytes(const QStringList& words) {
    static const QRegularExpression byteWord(QStringLiteral("^([0-9A-Fa-f]{2})(?:\\*(\\d+))?$"));
    QByteArray bytes;
    for (const QString& w : words) {
        const auto m = byteWord.match(w);
        if (!m.hasMatch()) return std::nullopt;
        const char value = static_cast<char>(m.captured(1).toUInt(nullptr, 16));
        const int count = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        // toInt() gives 0 for a number too large for an int, so such a count is refused here as
        // well.
        if (count < 1 || count > 1024) return std::nullopt;
        bytes.append(count, value);
    }
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

bool toInt(const QString& text, int& out) {
    bool ok = false;
    out = text.toInt(&ok);
    return ok;
}

class Reader {
public:
    explicit Reader(QString* error) : error_(error) {}

    bool read(const QString& path, TemplateDefaults& out, int depth) {
        if (depth > kMaxIncludeDepth) return fail(path, 0, QStringLiteral("includes nest too deep"));
        const QString own = QFileInfo(path).absoluteFilePath();
        if (reading_.contains(own)) return fail(path, 0, QStringLiteral("includes itself"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(path, 0, QStringLiteral("cannot open"));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QString folder = QFileInfo(path).absolutePath();
        reading_.append(own);
        for (int i = 0; i < lines.size(); ++i) {
            if (!readLine(path, folder, i + 1, lines[i], out, depth)) return false;
        }
        reading_.removeLast();
        return true;
    }

private:
    bool fail(const QString& path, int line, const QString& message) {
        if (error_) *error_ = QStringLiteral("%1:%2: %3").arg(QFileInfo(path).fileName()).arg(line).arg(message);
        return false;
    }

    bool readLine(const QString& path, const QString& folder, int lineNo, const QString& line, TemplateDefaults& out,
                  int depth) {
        const auto split = splitWords(line);
        if (!split) return fail(path, lineNo, QStringLiteral("unclosed quote"));
        const QStringList& w = *split;
        if (w.isEmpty()) return true;
        const QString where = QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(lineNo);
        const QString& key = w[0];
        if (key == QLatin1String("include") && w.size() == 2) {
            if (w[1].contains(QLatin1Char('/')) || w[1].contains(QLatin1Char('\\')) || w[1] == QLatin1String(".."))
                return fail(path, lineNo, QStringLiteral("include names a source of the same folder"));
            return read(QDir(folder).filePath(w[1]), out, depth + 1);
        }
        if (key == QLatin1String("version") && w.size() == 2) {
            out.zp5Version = w[1];
            return true;
        }
        if (key == QLatin1String("set") && w.size() >= 4 && w[2] == QLatin1String("=")) {
            const auto bytes = parseBytes(w.mid(3));
            if (!bytes) return fail(path, lineNo, QStringLiteral("bad byte list"));
            TemplateSetting s;
            s.kind = TemplateSetting::Kind::Bytes;
            s.field = w[1];
            s.bytes = *bytes;
            s.where = where;
            out.settings.push_back(s);
            return true;
        }
        if (key == QLatin1String("names") && w.size() == 4) {
            TemplateSetting s;
            s.kind = TemplateSetting::Kind::ImageNames;
            s.field = w[1];
            const auto pattern = unquote(w[3]);
            if (!toInt(w[2], s.count) || s.count < 1 || !pattern)
                return fail(path, lineNo, QStringLiteral("expected names FIELD COUNT \"PATTERN\""));
            s.pattern = *pattern;
            s.where = where;
            out.settings.push_back(s);
            return true;
        }
        if (key == QLatin1String("page-names") && w.size() == 5) {
            TemplateSetting s;
            s.kind = TemplateSetting::Kind::PageNames;
            const auto pattern = unquote(w[4]);
            if (!toInt(w[1], s.page) || !toInt(w[2], s.pageOffset) || !toInt(w[3], s.count) || s.count < 1 || !pattern)
                return fail(path, lineNo, QStringLiteral("expected page-names PAGE OFFSET COUNT \"PATTERN\""));
            s.pattern = *pattern;
            s.where = where;
            out.settings.push_back(s);
            return true;
        }
        return fail(path, lineNo, QStringLiteral("unknown or malformed line"));
    }

    QString* error_;
    QStringList reading_;  // the sources being read, outermost first
};

// A name of 16 bytes padded with blanks: plain names (the ZP5 image) in code
// page 1250, keypad-page names in the Polish panel character set (Mazovia).
QByteArray nameBytes(const QString& text, bool mazovia = false) {
    // Cutting to 16 bytes first keeps the pad count on the next line from going negative; a full
    // name gets no blanks.
    QByteArray bytes = toPanelText(text).left(kNameSize);
    bytes.append(kNameSize - bytes.size(), ' ');
    return mazovia ? WinToMazovia(bytes) : bytes;
}

template <std::size_t N>
bool put(std::array<std::uint8_t, N>& buffer, int offset, const QByteArray& bytes) {
    // A refused write leaves the buffer as it was. A value that ends exactly at N is accepted.
    if (offset < 0 || offset + bytes.size() > static_cast<qsizetype>(N)) return false;
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + offset);
    return true;
}

}  // namespace

std::optional<TemplateDefaults> readTemplateDefaults(const QString& path, QString* error) {
    TemplateDefaults defaults;
    Reader reader(error);
    if (!reader.read(path, defaults, 0)) return std::nullopt;
    return defaults;
}

QString expandNamePattern(const QString& pattern, int n) {
    // For n = 3 the pattern "Z{A}{n}" gives "ZC3".
    QString text = pattern;
    text.replace(QLatin1String("{n}"), QString::number(n));
    text.replace(QLatin1String("{A}"), QString(QChar('A' + n - 1)));
    return text;
}

bool applyTemplateDefaults(const TemplateDefaults& defaults, const FieldOffsetLookup& offsetOf,
                           TemplateContent& content, QString* error) {
    const auto fail = [&](const TemplateSetting& s, const QString& message) {
        if (error) *error = s.where + QStringLiteral(": ") + message;
        return false;
    };
    for (const TemplateSetting& s : defaults.settings) {
        switch (s.kind) {
        case TemplateSetting::Kind::Bytes:
        case TemplateSetting::Kind::ImageNames: {
            const auto offset = offsetOf(s.field);
            if (!offset) return fail(s, QStringLiteral("field %1 is not in the map of this kind").arg(s.field));
            QByteArray bytes = s.bytes;
            if (s.kind == TemplateSetting::Kind::ImageNames &&
                static_cast<qint64>(s.count) * kNameSize > static_cast<qint64>(content.image.size()))
                return fail(s, QStringLiteral("%1 reaches past the image").arg(s.field));
            if (s.kind == TemplateSetting::Kind::ImageNames) {
                for (int n = 1; n <= s.count; ++n) bytes += nameBytes(expandNamePattern(s.pattern, n));
            }
            if (!put(content.image, *offset, bytes))
                return fail(s, QStringLiteral("%1 reaches past the image").arg(s.field));
            break;
        }
        case TemplateSetting::Kind::PageNames: {
            if (static_cast<qint64>(s.count) * kNameSize > kPageSize)
                return fail(s, QStringLiteral("names reach past keypad page %1").arg(s.page));
            QByteArray bytes;
            for (int n = 1; n <= s.count; ++n) bytes += nameBytes(expandNamePattern(s.pattern, n), true);
            if (s.page < 0 || s.page > 3 || s.pageOffset < 0 || s.pageOffset + bytes.size() > kPageSize)
                return fail(s, QStringLiteral("names reach past keypad page %1").arg(s.page));
            put(content.extension, s.page * kPageSize + s.pageOffset, bytes);
            break;
        }
        }
    }
    return true;
}

}  // namespace varnika
