/*
 * Holds the steps the data-file commands share. A command parses its arguments, has argsProblem
 * judge the result, and opens the file with openDataFile, which takes the record key from the same
 * parsed arguments. Failures come back as values, with the reason printed to the error stream or
 * kept in ParsedArgs. The remaining functions turn keys, kinds and record bytes into text, or text
 * into a kind.
 */
#include "cli/data_file_cli.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "paneldata/data_record.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/record_keys.h"

namespace varnika::cli {

// Stops at the first bad option and returns what was collected so far with error set, so callers
// must check it through argsProblem. An option given twice keeps its last value.
ParsedArgs parseArgs(const QStringList& args, const QStringList& valued, const QStringList& flags) {
    ParsedArgs p;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A single "-" is not an option and counts as a positional argument.
        if (a.startsWith(QLatin1String("-")) && a.size() > 1) {
            if (valued.contains(a)) {
                if (i + 1 >= args.size()) {
                    p.error = QStringLiteral("option %1 needs a value").arg(a);
                    return p;
                }
                // The next argument is taken as the value whatever it looks like: "--to -o x"
                // gives --to the value "-o" and leaves "x" positional.
                p.options.insert(a, args[++i]);
            } else if (flags.contains(a)) {
                p.options.insert(a, QString());
            } else {
                p.error = QStringLiteral("unknown option %1").arg(a);
                return p;
            }
        } else {
            p.positional.append(a);
        }
    }
    return p;
}

QString argsProblem(const ParsedArgs& args, int minPositional, int maxPositional, const QStringList& required) {
    // The parse error goes first because the lists are incomplete after one, and the later checks
    // would report misleading reasons.
    if (!args.error.isEmpty()) return args.error;
    const qsizetype n = args.positional.size();
    if (n < minPositional) return QStringLiteral("missing argument");
    if (n > maxPositional)
        return QStringLiteral("unexpected argument %1").arg(args.positional.value(maxPositional));
    for (const QString& r : required)
        if (!args.has(r) || args.value(r).isEmpty()) return QStringLiteral("option %1 is required").arg(r);
    return {};
}

int usageError(CliIo& io, const QString& reason) {
    if (!reason.isEmpty()) io.err << "error: " << reason << '\n';
    return kExitUsage;
}

// An explicit --key wins even when its value is empty; the settings are read only when the option
// is absent.
QByteArray recordKeyOption(const ParsedArgs& args) {
    if (args.has(QStringLiteral("--key"))) return keyBytes(args.value(QStringLiteral("--key")));
    return RecordKeys::load().initial;
}

std::optional<OpenedFile> openDataFile(const QString& path, const ParsedArgs& args, CliIo& io) {
    const QFileInfo fi(path);
    if (!fi.exists()) {
        io.err << "error: " << path << ": no such file\n";
        return std::nullopt;
    }
    // A directory exists but is no file, so it is reported here as unreadable.
    if (!fi.isFile() || !fi.isReadable()) {
        io.err << "error: " << path << ": cannot be read\n";
        return std::nullopt;
    }
    DataFileContext ctx;
    // The stored keys go in alongside the chosen one; f.key then reports which of them, if any,
    // opened the record.
    ctx.keys = RecordKeys::load();
    OpenedFile f;
    if (!readDataFile(path, f.record, recordKeyOption(args), ctx, false, &f.key)) {
        io.err << "error: " << path << ": not a data file, damaged, or packed with another key (size "
               << fi.size() << " bytes)\n";
        return std::nullopt;
    }
    return f;
}

QString keyUsedText(KeyUsed key) {
    switch (key) {
    case KeyUsed::Plain: return QStringLiteral("none (plain record)");
    case KeyUsed::Given: return QStringLiteral("record key");
    case KeyUsed::Fallback1: return QStringLiteral("first fallback key");
    case KeyUsed::Fallback2: return QStringLiteral("second fallback key");
    // Leaves the switch for the final return, which also covers a value outside the enumeration.
    case KeyUsed::None: break;
    }
    return QStringLiteral("none");
}

int recordKind(const QByteArray& record) {
    // The marker in the record image decides first; the device marker is consulted only when that
    // yields no kind.
    const int k = kindFromMarker(record.mid(record::kImage, 6));
    if (k >= 0) return k;
    const QByteArray device = record::pstringAt(record, record::kDeviceMarker, record::kDeviceMarkerMax);
    if (device.startsWith("RBZ1.") && device.size() == 7) {
        bool ok = false;
        const int low = device.mid(5, 2).toInt(&ok, 16);
        // The last two characters are hexadecimal and only their low four bits count: "RBZ1.04"
        // gives 0xE4, which is 228, and "RBZ1.14" gives the same.
        if (ok) return 0xE0 | (low & 0x0F);
    }
    if (device.startsWith("GSM")) return 244;
    return -1;
}

QString familyName(int kind) {
    switch (familyOf(kind)) {
    case PanelFamily::Zp10: return QStringLiteral("ZP10");
    case PanelFamily::Zp5: return QStringLiteral("ZP5");
    case PanelFamily::Zp6: return QStringLiteral("ZP6");
    case PanelFamily::Wlk: return QStringLiteral("WLK-100");
    case PanelFamily::Tlm: return QStringLiteral("TLM-4");
    case PanelFamily::None: break;
    }
    return QStringLiteral("unknown");
}

QString recordText(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    // Qt may be built without this code page. Latin-1 then keeps the ASCII text readable, though
    // some Polish letters come out as other characters.
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// Strips one hexadecimal mark and parses the rest: "0x62", "$62" and "62h" give 98, while a plain
// "62" stays decimal 62.
int parseKind(const QString& text) {
    QString t = text.trimmed();
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        base = 16;
    } else if (t.startsWith(QLatin1Char('$'))) {
        t = t.mid(1);
        base = 16;
    } else if (t.endsWith(QLatin1Char('h'), Qt::CaseInsensitive)) {
        t.chop(1);
        base = 16;
    }
    bool ok = false;
    const int v = t.toInt(&ok, base);
    // toInt fails on empty text or stray characters, and the range test turns values such as 256
    // into -1 as well.
    return ok && v >= 0 && v <= 255 ? v : -1;
}

}  // namespace varnika::cli
