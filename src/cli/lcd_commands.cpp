// varnika-cli lcd-read / lcd-write: the page of one LCD keypad on the RS-232
// link, to and from a page file of 2,048 bytes.

#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <optional>

#include "cli/wire_trace_env.h"
#include "base/file_ops.h"
#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "cli/cli_command.h"
#include "cli/data_file_cli.h"
#include "cli/write_preview_cli.h"
#include "devices/lcd/lcd_frames.h"
#include "devices/lcd/lcd_transfer.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "shell/lcd_page_write.h"

namespace varnika::cli {
namespace {

// Reads the page of one LCD keypad into a file, or writes a page file to the keypad, over a serial
// port. Each command checks its options, builds an LcdSession and calls run, which opens the port,
// waits in an event loop for the transfer to finish and prints the collected messages. The page
// travels in the session's data set: a read leaves it there for saving, and a write needs it
// filled before run is called. A dry run uses a check transfer in place of the write and then
// prints the differences.
struct LcdSession {
    LcdSession() : link(&port, &log, &pending, &prompts, &modemLog), lcd(link, data, pending, &log) { traceFromEnvironment(link); }

    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    SerialLink link;
    LcdTransfer lcd;
};

// A bare carriage return would send a terminal back to the start of the line and overprint the
// message, so "a\rb" is printed as "a b".
QString oneLine(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char(' ')); }

// The keypad of --keypad (1..4, default 1); nullopt for a bad value.
std::optional<int> keypadOption(const ParsedArgs& args) {
    bool ok = false;
    const int n = args.value("--keypad", QStringLiteral("1")).toInt(&ok);
    // A text that is no number leaves ok false, so "abc" is refused in the same way as "0" or "5";
    // the default "1" passes through the same test.
    if (!ok || n < 1 || n > lcd::kPages) return std::nullopt;
    return n;
}

// Selects which transfer run starts; Check is the one used for --dry-run.
enum class Step { Read, Write, Check };

// Opens the port, runs the transfer to its end and prints its messages.
int run(LcdSession& s, const QString& portName, Step step, int keypad, CliIo& io) {
    s.link.rs232.name = portName;
    if (!s.link.OpenLink(s.link.rs232, false)) {
        io.err << "error: Port:" << portName << " niedostępny lub już w użyciu!\n";
        return kExitFailure;
    }
    QEventLoop loop;
    // Stays empty until the transfer reports its end, which lets the code below tell "already
    // finished" from "still running".
    std::optional<Outcome> outcome;
    QObject::connect(&s.lcd, &Exchange::finished, &loop, [&](Outcome o) {
        outcome = o;
        loop.quit();
    });
    const bool started = step == Step::Write  ? s.lcd.startWrite(keypad)
                         : step == Step::Check ? s.lcd.startCheck(keypad)
                                               : s.lcd.startRead(keypad);
    if (!started) {
        io.err << "error: the exchange could not start\n";
        return kExitFailure;
    }
    // A transfer can end inside the start call. Its quit() would then come before exec() and have
    // no effect, and the loop would wait for a signal that has already been sent.
    if (!outcome) loop.exec();
    s.port.close();
    for (const QString& e : s.prompts.errors) io.err << "error: " << oneLine(e) << '\n';
    if (const QString e = s.pending.takeError(); !e.isEmpty()) io.err << "error: " << oneLine(e) << '\n';
    // Information goes to io.out after a success and to io.err otherwise, so the normal output of
    // a failed run stays free of it.
    if (const QString i = s.pending.takeInformation(); !i.isEmpty())
        (outcome == Outcome::Done ? io.out : io.err) << oneLine(i) << '\n';
    return outcome == Outcome::Done ? kExitOk : kExitFailure;
}

int runLcdRead(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "--keypad", "-o"}, {});
    if (const QString why = argsProblem(args, 0, 0, {"--port", "-o"}); !why.isEmpty()) return usageError(io, why);
    const auto keypad = keypadOption(args);
    if (!keypad) return usageError(io, QStringLiteral("--keypad takes 1..4"));
    LcdSession s;
    const int code = run(s, args.value("--port"), Step::Read, *keypad, io);
    if (code != kExitOk) return code;
    const auto page = LcdTransfer::page(s.data, *keypad);
    // The constructor copies page.size() bytes, zeros included, because the length is given and
    // not searched for.
    const QByteArray bytes(reinterpret_cast<const char*>(page.data()), static_cast<qsizetype>(page.size()));
    if (!saveFile(args.value("-o"), bytes)) {
        io.err << "error: " << args.value("-o") << ": cannot be written\n";
        return kExitFailure;
    }
    io.out << "page of keypad " << *keypad << " written to " << args.value("-o") << '\n';
    return kExitOk;
}

int runLcdWrite(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "--keypad"}, {"--dry-run", "--json"});
    if (const QString why = argsProblem(args, 1, 1, {"--port"}); !why.isEmpty()) return usageError(io, why);
    const auto keypad = keypadOption(args);
    if (!keypad) return usageError(io, QStringLiteral("--keypad takes 1..4"));
    const QString path = args.positional.first();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        io.err << "error: " << path << ": " << f.errorString() << '\n';
        return kExitFailure;
    }
    // Reading one byte past the page size makes an oversized file visible. The range check below
    // also keeps the later copy inside the page.
    const QByteArray bytes = f.read(lcd::kPageSize + 1);
    if (bytes.size() < lcd::kTransferBytes || bytes.size() > lcd::kPageSize) {
        io.err << "error: " << path << ": a page file holds " << lcd::kTransferBytes << ".." << lcd::kPageSize
               << " bytes\n";
        return kExitFailure;
    }
    LcdSession s;
    auto page = LcdTransfer::page(s.data, *keypad);
    // A file shorter than a full page replaces just its own length; the rest of the page stays as
    // the new session has it.
    std::copy(bytes.begin(), bytes.end(), page.begin());
    if (!args.has("--dry-run")) return run(s, args.value("--port"), Step::Write, *keypad, io);
    // --dry-run: what the keypad holds now against what the write would leave it.
    CliIo status = statusStreams(args.has("--json"), io);
    // The check has to succeed first, because the comparison below needs the page held by the
    // keypad. Its messages go to the status streams, while the preview itself is printed to io.
    if (const int code = run(s, args.value("--port"), Step::Check, *keypad, status); code != kExitOk) return code;
    printDryRun(LcdPageWrite::changes(s.data, *keypad, s.lcd.heldPage(*keypad)), args.has("--json"), io);
    return kExitOk;
}

const CliRegistrar readRegistrar({QStringLiteral("lcd-read"), QStringLiteral("--port P [--keypad N] -o PAGE"),
                                  QStringLiteral("read the page of LCD keypad N (1..4) into a 2,048-byte page file"),
                                  &runLcdRead});
const CliRegistrar writeRegistrar({QStringLiteral("lcd-write"), QStringLiteral("--port P [--keypad N] [--dry-run [--json]] PAGE"),
                                   QStringLiteral("write a page file to LCD keypad N (the keypad keeps its version); "
                                                  "--dry-run reads the keypad and prints what the write would "
                                                  "change, writing nothing"),
                                   &runLcdWrite});

}  // namespace
}  // namespace varnika::cli
