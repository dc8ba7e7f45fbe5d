// varnika-cli dump FILE: one area of a data file in hexadecimal.

#include "cli/data_file_cli.h"
#include "paneldata/data_record.h"

namespace varnika::cli {
namespace {

namespace rec = record;

int runDump(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"--key", "--area"}, {});
    const QString area = args.value(QStringLiteral("--area"), QStringLiteral("image"));
    struct Area {
        const char* name;
        int offset;
        int size;
    };
    // Offsets count from the start of the whole record. A new area needs a row here and a mention
    // in the usage text of the registrar.
    static constexpr Area kAreas[] = {
        {"image", rec::kImage, rec::kImageSize},
        {"reference", rec::kReference, rec::kImageSize},
        {"extension", rec::kExtension, rec::kExtensionSize},
        {"record", 0, rec::kSize},
    };
    // Stays null when no name matches exactly. The error for that comes after the argument check,
    // so a wrong number of files is reported first.
    const Area* chosen = nullptr;
    for (const Area& a : kAreas)
        if (area == QLatin1String(a.name)) chosen = &a;
    if (const QString why = argsProblem(args, 1, 1); !why.isEmpty()) return usageError(io, why);
    if (!chosen) return usageError(io, QStringLiteral("no area \"%1\"").arg(area));
    const auto opened = openDataFile(args.positional.first(), args, io);
    if (!opened) return kExitFailure;
    // The area is cut out first, so the addresses printed below count from the start of the area
    // and not from the start of the record.
    const QByteArray bytes = opened->record.mid(chosen->offset, chosen->size);
    for (int line = 0; line < bytes.size(); line += 16) {
        const QByteArray chunk = bytes.mid(line, 16);
        QString text;
        for (char c : chunk) {
            // The cast gives a value of 0..255 whether or not char is signed: 0x41 prints as "A",
            // while 0x0A and 0xFF print as dots.
            const auto u = static_cast<unsigned char>(c);
            text += (u >= 0x20 && u < 0x7F) ? QLatin1Char(c) : QLatin1Char('.');
        }
        // Sixteen bytes take 16 * 2 digits and 15 spaces, 47 characters. A shorter last row is
        // padded to that width so that its text column lines up.
        io.out << QStringLiteral("%1").arg(line, 4, 16, QLatin1Char('0')).toUpper() << "  "
               << QString::fromLatin1(chunk.toHex(' ').toUpper()).leftJustified(47) << "  " << text << '\n';
    }
    return kExitOk;
}

const CliRegistrar registrar({QStringLiteral("dump"),
                              QStringLiteral("FILE [--area image|reference|extension|record] [--key KEY]"),
                              QStringLiteral("hexadecimal dump of one area of a data file"), &runDump});

}  // namespace
}  // namespace varnika::cli
