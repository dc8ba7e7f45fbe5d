// varnika-cli decode-events: the lines of an event file as the event list shows them.

#include <QFileInfo>

#include <optional>

#include "cli/data_file_cli.h"
#include "events/event_decoder.h"
#include "events/event_file.h"
#include "events/event_log.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "base/text_format.h"

namespace varnika::cli {
namespace {

// The kind named by an event file's extension ".Exx"; nullopt for "tmp.ev" and others.
std::optional<int> kindFromEventFileName(const QString& path) {
    // QFileInfo::suffix gives the text after the last dot, so "panel.E50" leaves "E50", and the
    // two characters after the E are read as hexadecimal: 0x50, kind 80.
    const QString suffix = QFileInfo(path).suffix();
    // The length test is what turns "tmp.ev" away, since its suffix has only two characters. The
    // letter may be in either case.
    if (suffix.size() != 3 || suffix[0].toUpper() != QLatin1Char('E')) return std::nullopt;
    bool ok = false;
    const int kind = suffix.mid(1).toInt(&ok, 16);
    return ok ? std::optional<int>(kind) : std::nullopt;
}

// The kind named by the Version marker of a Data record: "VER." + two hex digits or "Zp5v".
std::optional<int> kindFromRecord(const QByteArray& record) {
    // QByteArray::mid returns fewer bytes, or none, when the record ends early. Neither prefix
    // then matches and the result is nullopt.
    const QByteArray marker = record.mid(8706, 6);
    // The fifth character is skipped and the sixth is the release digit added to 0x50, so a digit
    // value of 2 gives 0x52. A marker cut off before that digit counts as plain 0x50.
    if (marker.startsWith("Zp5v")) return 0x50 + (marker.size() > 5 ? HexValue(QString(QChar(marker[5]))) : 0);
    if (marker.startsWith("VER.")) {
        bool ok = false;
        const int kind = marker.mid(4, 2).toInt(&ok, 16);
        if (ok) return kind;
    }
    return std::nullopt;
}

// Each quote inside the text is doubled and the whole is wrapped in quotes, so a"b becomes "a""b".
// Commas in an event text therefore do not split the column.
QString csvField(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// The panel kind is looked for in a fixed order: --kind, then the marker in the data file, then
// the extension of the event file. The first one found decides how the records are decoded.
int run(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"--data", "--kind", "--key"}, {"--csv"});
    if (const QString why = argsProblem(args, 1, 1); !why.isEmpty()) return usageError(io, why);
    const QString eventFile = args.positional.first();
    const QString dataFile = args.value(QStringLiteral("--data"));
    const QString keyText = args.value(QStringLiteral("--key"));
    const bool csv = args.has(QStringLiteral("--csv"));
    std::optional<int> kind;
    if (args.has(QStringLiteral("--kind"))) {
        const QString value = args.value(QStringLiteral("--kind"));
        bool ok = false;
        // "0x50" and "80" both give 80. A bare "0x" leaves an empty string, which toInt refuses
        // through ok.
        const int k = value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? value.mid(2).toInt(&ok, 16)
                                                                                 : value.toInt(&ok);
        if (!ok || k < 0 || k > 255) return usageError(io, QStringLiteral("--kind takes a number 0..255 (decimal or 0x hex)"));
        kind = k;
    }
    if (!QFileInfo(eventFile).isFile()) {
        io.err << "error: " << eventFile << ": cannot be read\n";
        return kExitFailure;
    }

    PanelDataSet data;
    bool haveNames = false;
    if (!dataFile.isEmpty()) {
        const RecordKeys keys = RecordKeys::load();
        DataFileContext ctx;
        ctx.keys = keys;
        QByteArray record;
        // Without --key the data file is opened with the initial key from the loaded record keys.
        const QByteArray key = keyText.isEmpty() ? keys.initial : keyBytes(keyText);
        if (!readDataFile(dataFile, record, key, ctx, false)) {
            io.err << "error: " << dataFile << ": cannot be read as a data file\n";
            return kExitFailure;
        }
        const std::optional<int> recordKind = kindFromRecord(record);
        // A kind given with --kind wins over the one in the record, and the field map below is
        // then selected for that kind.
        if (!kind) kind = recordKind;
        haveNames = kind && data.selectPanelKind(*kind);
        // A missing field map is only a warning: the events are still decoded, with NoEventNames
        // in place of the panel's own names.
        if (kind && !haveNames)
            io.err << "warning: no field map for kind " << HexText(std::uint32_t(*kind))
                   << "; names from image fields are left out\n";
        data.fillFromRecord(record);
    }
    if (!kind) kind = kindFromEventFileName(eventFile);
    // The optional keeps kind 0 apart from "not known", so --kind 0 passes this test.
    if (!kind) return usageError(io, QStringLiteral("the panel kind is unknown; give --kind or --data"));

    // The data set answers names for its own kind; without a data file there are none.
    const int decodeKind = *kind;
    // The name source is built from data, which is declared earlier and so is destroyed after it.
    std::shared_ptr<const EventNameSource> names;
    if (haveNames && data.kind() == decodeKind)
        names = std::make_shared<const PanelEventNames>(data);
    else
        names = std::make_shared<const NoEventNames>();

    const EventList list = readEventFile(eventFile, decodeKind);
    if (csv) io.out << "Nr,Data,Czas,Klasa,Zdarzenie\n";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QString line = decodeEvent(decodeKind, list[i].record, *names);
        if (!csv) {
            io.out << line << '\n';
            continue;
        }
        // The decoded line is cut at fixed columns: 0-4 date, 6-10 time, 12 class, and the event
        // text from 13 on. Columns 5 and 11 are separators and are dropped. A change to the layout
        // that decodeEvent returns must be matched here.
        io.out << (i + 1) << ',' << csvField(line.mid(0, 5)) << ',' << csvField(line.mid(6, 5)) << ','
               << csvField(line.mid(12, 1)) << ',' << csvField(line.mid(13)) << '\n';
    }
    return kExitOk;
}

const CliRegistrar registrar({QStringLiteral("decode-events"),
                              QStringLiteral("EVENTFILE [--data DATAFILE [--key KEY]] [--kind K] [--csv]"),
                              QStringLiteral("print the events of an event file, newest first"), &run});

}  // namespace
}  // namespace varnika::cli
