// varnika-cli import-image / export-image: raw 1,024-byte panel images.

#include <QFile>

#include "base/file_ops.h"
#include "cli/data_file_cli.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/record_keys.h"
#include "base/text_format.h"

namespace varnika::cli {
namespace {

namespace rec = record;

// Converts between raw panel images and data files. Import builds an empty record, puts the image
// and a marker of the requested kind into it, and writes it under the record key. Export goes the
// other way and cuts one of the record's two image areas out into a plain file. Both check their
// arguments before they touch a file, and both return kExitFailure when reading or writing fails.
int runImport(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"--kind", "-o", "--key"}, {});
    if (const QString why = argsProblem(args, 1, 1, {"--kind", "-o"}); !why.isEmpty()) return usageError(io, why);
    const int kind = parseKind(args.value("--kind"));
    const PanelKindInfo* info = kind >= 0 ? kindInfo(kind) : nullptr;
    if (!info || isTlm(kind)) {
        return usageError(io, QStringLiteral("kind \"%1\" has no panel image (kinds: 1..6, 80, 98, 100, 102, 225)")
                                  .arg(args.value("--kind")));
    }
    QFile in(args.positional.first());
    if (!in.open(QIODevice::ReadOnly)) {
        io.err << "error: " << in.fileName() << ": cannot be read\n";
        return kExitFailure;
    }
    // One byte more than an image is asked for, so a longer file shows: 5,000 bytes are read as
    // 1,025 and refused instead of being cut to fit.
    const QByteArray image = in.read(rec::kImageSize + 1);
    if (image.size() != rec::kImageSize) {
        io.err << "error: " << in.fileName() << ": a raw image has " << rec::kImageSize << " bytes, not "
               << image.size() << '\n';
        return kExitFailure;
    }
    QByteArray r = rec::emptyRecord();
    std::copy(image.begin(), image.end(), r.begin() + rec::kImage);
    // The marker comes from --kind and overwrites the start of the image, so the record is
    // recognised as the kind asked for even if the raw bytes name another.
    QByteArray marker = markerForKind(kind);
    if (isZp5(kind) && kindFromMarker(image.left(6)) == kind) marker = image.left(6);  // keep its release digit
    std::copy(marker.begin(), marker.end(), r.begin() + rec::kImage);
    // Copied after the marker is in place, so that image and reference start out identical, marker
    // included.
    std::copy_n(r.constData() + rec::kImage, rec::kImageSize, r.begin() + rec::kReference);
    // The number in this marker is the low four bits of the kind; a kind of 0x62, for example,
    // gives 0x62 & 0x0F = 2.
    if (isWlk(kind))
        rec::setPstring(r, rec::kDeviceMarker, rec::kDeviceMarkerMax, "RBZ1." + PadZero2(HexText(kind & 0x0F)).toLatin1());

    DataFileContext ctx;
    ctx.keys = RecordKeys::load();
    const QString out = args.value("-o");
    if (!writeDataFile(out, r, recordKeyOption(args), ctx)) {
        io.err << "error: " << out << ": cannot be written\n";
        return kExitFailure;
    }
    io.out << "wrote " << out << " (kind " << kindHex(kind) << ")\n";
    return kExitOk;
}

int runExport(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"-o", "--key", "--area"}, {});
    const QString area = args.value("--area", "image");
    if (const QString why = argsProblem(args, 1, 1, {"-o"}); !why.isEmpty()) return usageError(io, why);
    // Checked before the file is opened; past this point an area other than "image" can be taken
    // as "reference".
    if (area != "image" && area != "reference") return usageError(io, QStringLiteral("no area \"%1\"").arg(area));
    const auto opened = openDataFile(args.positional.first(), args, io);
    if (!opened) return kExitFailure;
    const int offset = area == "image" ? rec::kImage : rec::kReference;
    if (!saveFile(args.value("-o"), opened->record.mid(offset, rec::kImageSize))) {
        io.err << "error: " << args.value("-o") << ": cannot be written\n";
        return kExitFailure;
    }
    return kExitOk;
}

const CliRegistrar importRegistrar({QStringLiteral("import-image"), QStringLiteral("RAW --kind KIND -o FILE [--key KEY]"),
                                    QStringLiteral("make a data file from a raw 1,024-byte panel image"), &runImport});
const CliRegistrar exportRegistrar({QStringLiteral("export-image"),
                                    QStringLiteral("FILE -o RAW [--area image|reference] [--key KEY]"),
                                    QStringLiteral("write the raw 1,024-byte panel image of a data file"), &runExport});

}  // namespace
}  // namespace varnika::cli
