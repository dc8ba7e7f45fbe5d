/*
 * Collects serial port names for the user and turns a chosen name into a device path. The two
 * scanners append to a list owned by the caller, PortChoices merges such a list with the standard
 * COM names, and portDevicePath resolves the result. Sorting and path translation share comNumber,
 * so they agree on what counts as a COM name.
 */
#include "base/com_ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace varnika {

namespace {

// n when name is "COM" followed by one or two digits forming 0..99.
std::optional<int> comNumber(const QString& name) {
    // The length test limits the number to two digits: "COM7" and "com07" both give 7, while "COM"
    // and "COM100" give nothing.
    if (name.size() < 4 || name.size() > 5 || !name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return std::nullopt;
    int n = 0;
    for (qsizetype i = 3; i < name.size(); ++i) {
        if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9')) return std::nullopt;
        n = n * 10 + (name[i].unicode() - '0');
    }
    return n;
}

// A missing or unreadable "type" file counts as present, so devices without one stay in the list.
// Trimming removes the line end after the value.
bool uartAbsent(const QString& ttyDir) {
    QFile type(ttyDir + QStringLiteral("/type"));
    if (!type.open(QIODevice::ReadOnly)) return false;
    return type.readAll().trimmed() == "0";
}

}  // namespace

int PortNamesFromRegistry(QStringList& list, const QString& sysTtyRoot) {
    QDir root(sysTtyRoot);
    if (!root.exists()) return 0;
    int added = 0;
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : entries) {
        const QString dir = root.filePath(name);
        if (!QFileInfo::exists(dir + QStringLiteral("/device/driver"))) continue;
        if (uartAbsent(dir)) continue;
        list.append(QStringLiteral("/dev/") + name);
        ++added;
    }
    return added;
}

int UsbSerialPortNames(QStringList& list, const QString& byIdDir) {
    QDir dir(byIdDir);
    if (!dir.exists()) return 0;
    int added = 0;
    // QDir::System is needed because the links lead to device nodes, which Qt would otherwise
    // leave out.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : entries) {
        const QString path = dir.filePath(name);
        if (!QFileInfo::exists(path)) continue;  // a link left behind by an unplugged adapter
        list.append(path);
        ++added;
    }
    return added;
}

QStringList PortChoices(const QStringList& list) {
    QStringList sorted;
    // The first spelling wins. The caller's names go in before the standard ones, so a listed
    // "com1" suppresses "COM1".
    auto addUnique = [&](const QString& name) {
        if (name.isEmpty()) return;
        for (const QString& s : sorted)
            if (s.compare(name, Qt::CaseInsensitive) == 0) return;
        sorted.append(name);
    };
    for (const QString& name : list) addUnique(name);
    for (const char* com : {"COM1", "COM2", "COM3", "COM4"}) addUnique(QLatin1String(com));
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });

    QStringList result;
    // Plain text order would put COM10 before COM2, so COM names are picked by number. "COM7" and
    // "COM07" differ as text and both stay.
    for (int n = 0; n <= 99; ++n)
        for (const QString& s : sorted)
            if (comNumber(s) == n) result.append(s);
    for (const QString& s : sorted)
        if (!comNumber(s)) result.append(s);
    return result;
}

// The result 0 can mean a match at the first entry, no match or an empty list.
int IndexOf(const QStringList& list, const QString& name) {
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (list[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return 0;
}

QString portDevicePath(const QString& portName) {
#ifdef Q_OS_WIN
    return portName;
#else
    const std::optional<int> n = comNumber(portName);
    // COM1 becomes /dev/ttyS0 and COM10 becomes /dev/ttyS9. COM0 has no counterpart and is
    // returned unchanged.
    if (!n || *n < 1) return portName;
    return QStringLiteral("/dev/ttyS%1").arg(*n - 1);
#endif
}

}  // namespace varnika
