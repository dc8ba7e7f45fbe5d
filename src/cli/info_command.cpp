// varnika-cli info FILE: what a data file holds.

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <span>

#include "cli/data_file_cli.h"
#include "paneldata/data_record.h"
#include "paneldata/field_access.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"

namespace varnika::cli {
namespace {

namespace rec = record;

// The mask has one fixed length, so it does not show whether the password has 3 or 8 bytes.
constexpr const char* kMask = "******";

// Either problem is empty and both passwords are set, or problem gives the reason and both are
// empty. Callers test problem first.
struct Passwords {
    QString panel;
    QString computer;
    QString problem;  // why they are not known
};

// The communication passwords through the kind's Field map.
Passwords passwordsOf(const QByteArray& record, int kind, const QString& programFolder) {
    // Each check that fails fills in problem and returns early, so the field bytes are read only
    // when the kind is a panel, its layout is loaded and both fields are usable.
    Passwords p;
    if (!isPanel(kind)) {
        p.problem = QStringLiteral("not a panel");
        return p;
    }
    PanelDataSet set;
    ScriptedPrompts prompts;
    PendingMessages pending;
    set.setProgramFolder(programFolder);
    set.setPrompts(&prompts);
    set.setPendingMessages(&pending);
    if (!set.selectPanelKind(kind)) {
        const PanelKindInfo* info = kindInfo(kind);
        // A kind whose catalogue entry names a definition file gets a message with that file name,
        // which tells the user what to look for in the program folder.
        p.problem = info && info->definitionFile
                        ? QStringLiteral("definition file \"%1\" missing").arg(QLatin1String(info->definitionFile))
                        : QStringLiteral("kind not supported");
        return p;
    }
    // The span points into the record and copies nothing, so the record must hold the complete
    // image area and stay alive until both fields are read.
    const auto image = std::span(reinterpret_cast<const std::uint8_t*>(record.constData()) + rec::kImage,
                                 rec::kImageSize);
    // ZP5 kinds use other field definitions, with passwords of 8 bytes instead of 3. The
    // definitions and the size must be changed together.
    const bool zp5 = isZp5(kind);
    const Dl_Dt& panel = zp5 ? fields::HasCent : fields::has_cent;
    const Dl_Dt& computer = zp5 ? fields::HasKomp : fields::has_komp;
    const int size = zp5 ? 8 : 3;
    // Both fields must be usable; if one is missing, neither password is reported.
    if (!set.fieldMap().usable(panel) || !set.fieldMap().usable(computer)) {
        p.problem = QStringLiteral("the definition file lacks the password fields");
        return p;
    }
    // The raw bytes are shown as hexadecimal digits: the three bytes 12 34 56 give "123456", and a
    // ZP5 password gives 16 digits.
    p.panel = QString::fromLatin1(fieldBytes(image, panel, size).toHex().toUpper());
    p.computer = QString::fromLatin1(fieldBytes(image, computer, size).toHex().toUpper());
    return p;
}

int runInfo(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"--key", "--program-folder"}, {"--json", "--show-passwords"});
    if (const QString why = argsProblem(args, 1, 1); !why.isEmpty()) return usageError(io, why);
    const QString path = args.positional.first();
    const auto opened = openDataFile(path, args, io);
    if (!opened) return kExitFailure;
    const QByteArray& r = opened->record;
    // A negative kind does not stop the command. The rest of the record is still printed, and the
    // error and exit code follow at the end.
    const int kind = recordKind(r);
    const PanelKindInfo* info = kind >= 0 ? kindInfo(kind) : nullptr;
    const QString programFolder =
        args.value(QStringLiteral("--program-folder"), QCoreApplication::applicationDirPath());
    // Masking happens before the JSON object and the text lines are built, so both forms get the
    // same treatment. Passwords that could not be read stay empty instead of being masked, and the
    // reason is shown.
    Passwords pw = passwordsOf(r, kind, programFolder);
    // Communication passwords are the customer's secret: shown only when asked for.
    if (pw.problem.isEmpty() && !args.has(QStringLiteral("--show-passwords")))
        pw.panel = pw.computer = QString::fromLatin1(kMask);

    QJsonObject o;
    o["file"] = path;
    o["kind"] = kind >= 0 ? kindHex(kind) : QString();
    o["model"] = info ? QString::fromLatin1(info->model) : QString();
    // Zero bytes are taken out so that an unset or short marker does not put them into the output.
    o["marker"] = recordText(r.mid(rec::kImage, 6)).remove(QChar(0));
    o["family"] = familyName(kind);
    o["telephone"] = recordText(rec::pstringAt(r, rec::kTelephone, rec::kTelephoneMax));
    o["notes"] = recordText(rec::notesText(r));
    o["zp5Version"] = recordText(rec::pstringAt(r, rec::kZp5Version, rec::kZp5VersionMax));
    o["deviceMarker"] = recordText(rec::pstringAt(r, rec::kDeviceMarker, rec::kDeviceMarkerMax));
    o["panelPassword"] = pw.panel;
    o["computerPassword"] = pw.computer;
    // This key exists only when the passwords are unknown, which lets a JSON reader tell that case
    // from an empty value.
    if (!pw.problem.isEmpty()) o["passwordsUnknown"] = pw.problem;
    o["key"] = keyUsedText(opened->key);

    if (args.has(QStringLiteral("--json"))) {
        io.out << QJsonDocument(o).toJson(QJsonDocument::Indented);
    } else {
        // Labels are padded to 19 characters, and the line breaks in the notes below are indented
        // to match. Change both together.
        const auto line = [&](const char* label, const QString& value) {
            io.out << QString::fromLatin1(label).leftJustified(19) << value << '\n';
        };
        line("File:", path);
        // Three cases: a catalogued kind with its model, a kind number without a catalogue entry,
        // and a record whose marker gives no kind.
        line("Kind:", kind >= 0 ? kindHex(kind) + (info ? QStringLiteral(" (%1)").arg(QLatin1String(info->model))
                                                        : QStringLiteral(" (not in the catalogue)"))
                                : QStringLiteral("unknown"));
        line("Marker:", o["marker"].toString());
        line("Family:", o["family"].toString());
        line("Telephone:", o["telephone"].toString());
        line("ZP5 version:", o["zp5Version"].toString());
        line("Device marker:", o["deviceMarker"].toString());
        if (pw.problem.isEmpty()) {
            line("Panel password:", pw.panel);
            line("Computer password:", pw.computer);
        } else {
            line("Passwords:", QStringLiteral("unknown: ") + pw.problem);
        }
        line("Opened with:", o["key"].toString());
        line("Notes:", o["notes"].toString().replace(QLatin1Char('\n'), QStringLiteral("\n                   ")));
    }
    // Sends the report out before anything goes to the error stream, so that the two appear in
    // order on a terminal.
    io.out.flush();
    if (kind < 0) {
        io.err << "error: " << path << ": the record names no known device\n";
        return kExitFailure;
    }
    return kExitOk;
}

const CliRegistrar registrar({QStringLiteral("info"), QStringLiteral("FILE [--key KEY] [--program-folder DIR] [--json] [--show-passwords]"),
                              QStringLiteral("kind, telephone, notes, passwords (masked) of a data file"), &runInfo});

}  // namespace
}  // namespace varnika::cli
