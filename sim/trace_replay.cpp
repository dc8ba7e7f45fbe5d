/*
 * Plays back the device side of a recorded exchange. onInput walks through the entries with next_
 * as its place: received entries are sent out, and an entry of the other direction holds the walk
 * until the program has sent the same bytes. The entries never change after construction, so lock_
 * guards only next_, which position() and finished() read. runReplay wraps this in a command that
 * runs until a termination signal.
 */
#include "sim/trace_replay.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>


#include "sim/device_registry.h"
#include "sim/sim_options.h"

namespace varnika::sim {

TraceReplay::TraceReplay(QList<WireTrace::Entry> entries, int bitRate)
    : DeviceSubstitute(bitRate), entries_(std::move(entries)) {}

bool TraceReplay::load(const QString& path, QList<WireTrace::Entry>& entries, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error) *error = f.errorString();
        return false;
    }
    // Cleared only after the file has opened, so a failed open leaves the caller's list as it was.
    entries.clear();
    QTextStream in(&f);
    while (!in.atEnd())
        if (auto e = WireTrace::parse(in.readLine())) entries.append(*e);
    return true;
}

int TraceReplay::position() const {
    std::lock_guard g(lock_);
    return next_;
}

bool TraceReplay::finished() const { return position() >= entries_.size(); }

void TraceReplay::onInput(QByteArray& input) {
    for (;;) {
        int next = position();
        // Replies at the start of a trace (or after the last request) go out at once.
        while (next < entries_.size() && entries_[next].direction == WireTrace::Direction::Received) {
            reply(entries_[next].bytes);
            ++next;
        }
        {
            // Stored before the return below, so finished() becomes true when a trace ends with
            // replies. The lock is not held while reply runs.
            std::lock_guard g(lock_);
            next_ = next;
        }
        if (next >= entries_.size() || input.isEmpty()) return;
        const QByteArray& expected = entries_[next].bytes;
        if (input.startsWith(expected)) {
            recordRequest(expected);
            // Bytes after the request stay in input and are matched against the next one.
            input.remove(0, expected.size());
            std::lock_guard g(lock_);
            next_ = next + 1;
            continue;
        }
        // With AA BB CC expected, AA BB waits for more, while AA CC loses its first byte and
        // matching starts again at CC.
        if (input.size() < expected.size() && expected.startsWith(input)) return;  // wait for the rest
        input.remove(0, 1);  // not what the trace expects here: skip it
    }
}

namespace {

// Returns 2 for bad options or an unreadable trace, 1 without a pseudo-terminal and 0 after a
// normal end.
int runReplay(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser p;
    p.addOption({"trace", "Wire trace file to replay.", "FILE"});
    addFaultOptions(p);
    // QCommandLineParser takes the first list element as the program name, so one is put in front
    // of the real arguments.
    if (!p.parse(QStringList{"replay"} + args) || !p.isSet("trace")) {
        err << "varnika-sim replay: " << (p.errorText().isEmpty() ? QStringLiteral("--trace FILE is needed") : p.errorText())
            << '\n';
        return 2;
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    QList<WireTrace::Entry> entries;
    if (!readFaultOptions(p, faults, bitRate, 4800, &error) || !TraceReplay::load(p.value("trace"), entries, &error)) {
        err << "varnika-sim replay: " << error << '\n';
        return 2;
    }
    blockTerminationSignals();  // before any thread starts
    TraceReplay replay(entries, bitRate);
    if (!replay.ready()) {
        err << "varnika-sim replay: no pseudo-terminal: " << replay.endpoint().error() << '\n';
        return 1;
    }
    replay.setFaults(faults);
    replay.start();
    out << replay.path() << '\n';
    // Flushed because stdout may be a pipe, where the path would otherwise sit in the buffer while
    // the process waits.
    out.flush();
    waitForTermination();
    replay.stop();
    return 0;
}

const DeviceRegistrar registrar({QStringLiteral("replay"), QStringLiteral("--trace FILE [faults]"),
                                 QStringLiteral("replays the device side of a wire trace"), &runReplay});

}  // namespace

}  // namespace varnika::sim
