#pragma once
// The connection doctor: why a port cannot be opened or a device does not
// answer, and what to do, from checks the program can make itself: the node
// exists, the user may open it, no other program holds it, and what arrives
// on the line at each speed (nothing, garbled bytes, or a device that answers
// at another speed or as another kind).

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace varnika::doctor {

enum class Finding {
    Ok,
    Missing,           // no such node
    PermissionDenied,  // the node exists; the user may not open it
    Busy,              // another program has it open or locked
    NotSerial,         // opens, but is no terminal
    Silent,            // no byte at any speed tried
    Garbled,           // bytes, but no frame at any speed
    OtherSpeed,        // a device answers at another speed than the port's
    OtherDevice,       // a device answers, but not the kind expected
};

struct Diagnosis {
    Finding finding = Finding::Ok;
    QString message;     // what happened
    QString advice;      // what to do
    QStringList details; // ports on offer, holders, speeds tried
    int answeringSpeed = 0;
    QString answeringDevice;

    QString text() const;  // message, advice and details, one per line
};

// What the checks look at; tests replace parts of it.
struct Environment {
    QString procRoot = QStringLiteral("/proc");
    QString sysTtyRoot = QStringLiteral("/sys/class/tty");
    QString byIdDir = QStringLiteral("/dev/serial/by-id");
    // The user's name and whether the process may read and write a path.
    std::function<QString()> userName;
    std::function<bool(const QString& path)> canOpen;
    static Environment system();
};

// The node, the rights and the holders of a port, without opening it for long.
Diagnosis checkPort(const QString& port, const Environment& env = Environment::system());

// The programs other than this one that have the node open: "pid (name)".
QStringList portHolders(const QString& devicePath, const QString& procRoot = QStringLiteral("/proc"));

// What answers on the line. `speed` is the port's setting (bit/s), tried
// first; the others follow. `expected` names the device kind wanted ("ZP10",
// "ZP6/ZP10", "ZP5"; empty: any).
struct ProbeOptions {
    int speed = 4800;
    QString expected;
    int listenMs = 700;  // the service panels announce every 500 ms
    std::vector<int> speeds{4800, 2400, 9600, 1200, 19200};
};
Diagnosis probeLine(const QString& port, const ProbeOptions& options, const Environment& env = Environment::system());

// What to check when a device stopped answering during an exchange: nothing
// heard at all (cable, power, port) or bytes that made no reply (speed,
// parity, another device). `speedIndex` is the line's speed setting.
QString noAnswerAdvice(const QString& port, int speedIndex, qint64 bytesHeard);

// The device kind a reply names ("ZP10", "ZP6/ZP10", "ZP5", ...), empty when none.
QString recogniseReply(const QByteArray& bytes);

}  // namespace varnika::doctor
