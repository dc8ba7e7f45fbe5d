#pragma once
// Serial port names offered to the user.

#include <QString>
#include <QStringList>

namespace varnika {

// The serial devices of the machine that have a driver: the entries of
// <sysTtyRoot> (normally /sys/class/tty) whose "device/driver" exists, as
// "/dev/<name>". A UART slot the kernel reports as absent (its "type" file
// reads 0) is left out. Appends to list; returns the number added.
int PortNamesFromRegistry(QStringList& list, const QString& sysTtyRoot = QStringLiteral("/sys/class/tty"));

// The stable names of USB serial adapters: each entry of <byIdDir> (normally
// /dev/serial/by-id) whose target exists, as <byIdDir>/<name>, in name order.
// Such a path opens like any device path. Appends to list; returns the number added.
int UsbSerialPortNames(QStringList& list, const QString& byIdDir = QStringLiteral("/dev/serial/by-id"));

// The names in list plus "COM1".."COM4", without duplicates (case ignored):
// "COM" + 0..99 first in numeric order, then the others sorted (case ignored).
QStringList PortChoices(const QStringList& list);

// Index of the last entry equal to name (case ignored); 0 when none.
int IndexOf(const QStringList& list, const QString& name);

// The device path of a stored port name: "COMn" (n >= 1, case ignored) is an
// alias of /dev/ttyS<n-1> on POSIX systems; other names are paths already.
QString portDevicePath(const QString& portName);

}  // namespace varnika
