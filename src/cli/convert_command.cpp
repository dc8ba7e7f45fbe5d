// varnika-cli convert FILE --to K -o OUT: the ZP10 data version conversions
// of the "Centrala" menu (3<->4, 4<->5, 5<->6).

#include <QCoreApplication>

#include "cli/data_file_cli.h"
#include "paneldata/data_file.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/version_conversion.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"

namespace varnika::cli {
namespace {

constexpr const char* kUsage = "FILE --to K -o OUT [--key KEY] [--program-folder DIR]";

// Checks the arguments before touching a file, then loads, converts and writes. Bad arguments
// return kExitUsage and later failures kExitFailure; the output is written only after a successful
// conversion.
int runConvert(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"--to", "-o", "--key", "--program-folder"}, {});
    if (const QString why = argsProblem(args, 1, 1, {"--to", "-o"}); !why.isEmpty()) return usageError(io, why);
    bool targetOk = false;
    // Only tested for being a number here; whether the step from the current version exists is
    // answered by convertDataVersion.
    const int target = args.value(QStringLiteral("--to")).toInt(&targetOk);
    if (!targetOk) return usageError(io, QStringLiteral("--to takes a ZP10 data version 3..6"));
    const auto opened = openDataFile(args.positional.first(), args, io);
    if (!opened) return kExitFailure;

    // Both objects are declared before the data set that receives their addresses, so they are
    // destroyed after it. A question put to these prompts is answered No, and their messages are
    // recorded but not printed.
    ScriptedPrompts prompts;
    PendingMessages pending;
    PanelDataSet data;
    // Without the option, the folder of the running executable is used.
    data.setProgramFolder(args.value(QStringLiteral("--program-folder"), QCoreApplication::applicationDirPath()));
    data.setPrompts(&prompts);
    data.setPendingMessages(&pending);
    QString error;
    if (!acceptDataRecord(data, opened->record, args.positional.first(), QStringLiteral("ZP"), &error)) {
        io.err << "error: " << error << '\n';
        return kExitFailure;
    }
    // Read before the conversion, since the messages below name the version the data started from.
    const int from = data.kind();
    switch (convertDataVersion(data, target)) {
    case ConversionResult::Converted: break;
    case ConversionResult::NotOffered:
        io.err << "error: no conversion from ZP10V" << from << " to ZP10V" << target
               << " (offered: 3<->4, 4<->5, 5<->6)\n";
        return kExitFailure;
    case ConversionResult::ModemConnected:
        io.err << "error: conversions are disabled during a modem connection\n";
        return kExitFailure;
    case ConversionResult::SelectFailed:
        // The reason for this failure was left in the pending messages, so it is taken from there
        // and not from the local error text.
        io.err << "error: " << pending.error() << '\n';
        return kExitFailure;
    }
    DataFileContext ctx;
    ctx.prompts = &prompts;
    const QString out = args.value(QStringLiteral("-o"));
    // The output key comes from --key or the settings, not from opened->key: a file that was
    // opened with a fallback key is not written back with that one.
    if (!writeDataFile(out, data.assembleRecord(), recordKeyOption(args), ctx)) {
        io.err << "error: " << out << ": cannot be written\n";
        return kExitFailure;
    }
    io.out << out << ": converted from ZP10V" << from << " to ZP10V" << target << '\n';
    io.out.flush();
    return kExitOk;
}

// Constructed during static initialisation, which registers the command before main runs.
const CliRegistrar registrar({QStringLiteral("convert"), QString::fromLatin1(kUsage),
                              QStringLiteral("convert ZP10 data between versions 3..6"), &runConvert});

}  // namespace
}  // namespace varnika::cli
