// varnika-cli new --tag T -o FILE: a new data file from the template of a
// kind, as the "Nowy" menu item with that tag makes it.

#include <QCoreApplication>

#include "cli/data_file_cli.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"

namespace varnika::cli {
namespace {

// Makes a data file with no panel attached: the tag picks a template, newFromTemplate fills a
// PanelDataSet from it, and the record assembled from that set is written to the -o path. Bad
// options end in usageError before the set is built. The template step and the file write share
// one key and one DataFileContext, and error prompts raised by the template step are printed as
// warnings.
constexpr const char* kUsage = "--tag T -o FILE [--key KEY] [--program-folder DIR]";

int runNew(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"--tag", "-o", "--key", "--program-folder"}, {});
    bool tagOk = false;
    const int tag = args.value(QStringLiteral("--tag")).toInt(&tagOk);
    // argsProblem is asked first, so its message wins over the number check; "--tag abc" passes it
    // and is caught by tagOk.
    QString why = argsProblem(args, 0, 0, {"--tag", "-o"});
    if (why.isEmpty() && !tagOk) why = QStringLiteral("--tag takes a number");
    if (!why.isEmpty()) {
        // The list is help text, not a check: a number outside it, such as 7, gets past this block
        // and is left to newFromTemplate.
        io.err << "tags: 2..6 (ZP10), 80 (ZP5V1.01), 81..95 (ZP5 sub-version), 98, 100, 102 (ZP6)\n";
        return usageError(io, why);
    }
    ScriptedPrompts prompts;
    PendingMessages pending;
    PanelDataSet data;
    data.setProgramFolder(args.value(QStringLiteral("--program-folder"), QCoreApplication::applicationDirPath()));
    data.setPrompts(&prompts);
    data.setPendingMessages(&pending);
    DataFileContext ctx;
    ctx.prompts = &prompts;
    const QByteArray key = recordKeyOption(args);

    QString error;
    if (!newFromTemplate(data, tag, key, ctx, false, &error)) {
        io.err << "error: " << error << '\n';
        return kExitFailure;
    }
    // The template was made by now, so these texts leave the exit code alone.
    for (const QString& e : prompts.errors) io.err << "warning: " << e << '\n';

    const QString path = args.value(QStringLiteral("-o"));
    if (!writeDataFile(path, data.assembleRecord(), key, ctx)) {
        io.err << "error: " << path << ": cannot be written\n";
        return kExitFailure;
    }
    // The explicit length 6 keeps a zero byte from ending the marker early; the image must hold at
    // least six bytes.
    io.out << path << ": kind " << kindHex(data.kind()) << ", marker "
           << QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data.image.data()), 6));
    if (isZp5(data.kind()))
        io.out << ", ZP5 version " << QString::fromLatin1(data.zp5VersionString()) << ", sub-version "
               << data.zp5SubVersion;
    io.out << '\n';
    io.out.flush();
    return kExitOk;
}

const CliRegistrar registrar({QStringLiteral("new"), QString::fromLatin1(kUsage),
                              QStringLiteral("new data file from the template of a \"Nowy\" tag"), &runNew});

}  // namespace
}  // namespace varnika::cli
