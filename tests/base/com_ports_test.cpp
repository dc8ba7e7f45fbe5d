/*
 * Checks how serial ports are found, listed and turned into device paths. The scans run on
 * temporary directory trees laid out like the system's, so the results do not depend on the ports
 * of the machine. Both scans append to the caller's list and return only the number of names they
 * added.
 */
#include <gtest/gtest.h>

#include "base/com_ports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace varnika {
namespace {

TEST(ComPorts, ChoicesAlwaysOfferTheFirstFourPorts) {
    EXPECT_EQ(PortChoices({}), (QStringList{"COM1", "COM2", "COM3", "COM4"}));
}

TEST(ComPorts, ChoicesSortComNumbersNumericallyThenOthers) {
    // "com2" takes the place of the standard COM2 and keeps its spelling, and the second COM10 is
    // dropped. COM100 has three digits, so it is sorted as text among the other names, after those
    // that begin with "/".
    const QStringList found{"COM10", "/dev/ttyUSB0", "COM9", "com2", "COM3", "/dev/ttyACM0", "COM10", "COM100"};
    EXPECT_EQ(PortChoices(found),
              (QStringList{"COM1", "com2", "COM3", "COM4", "COM9", "COM10", "/dev/ttyACM0", "/dev/ttyUSB0", "COM100"}));
}

TEST(ComPorts, IndexOfFindsTheLastEqualEntry) {
    const QStringList list{"COM1", "COM2", "com2", "COM3"};
    EXPECT_EQ(IndexOf(list, "COM2"), 2);
    EXPECT_EQ(IndexOf(list, "com3"), 3);
    // 0 also stands for "not found", so it cannot be told from a match on the first entry.
    EXPECT_EQ(IndexOf(list, "COM7"), 0);
    EXPECT_EQ(IndexOf({}, "COM1"), 0);
}

TEST(ComPorts, ComNamesAliasSerialDevices) {
    // A number of one or two digits from 1 up gives the ttyS device one lower: COM12 becomes
    // /dev/ttyS11. COM0, COM123 and names without a number stay as they are.
    const struct {
        const char* stored;
        const char* device;
    } cases[] = {{"COM1", "/dev/ttyS0"},   {"com12", "/dev/ttyS11"},  {"COM0", "COM0"},
                 {"COM123", "COM123"},     {"COMX", "COMX"},          {"/dev/ttyUSB0", "/dev/ttyUSB0"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(portDevicePath(c.stored), QString(c.device)) << c.stored;
}

TEST(ComPorts, ScanListsTtysWithADriver) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    auto makeTty = [&](const QString& name, bool device, bool driver, const QByteArray& type = {}) {
        QDir(root.path()).mkpath(name + (driver ? "/device/driver" : device ? "/device" : ""));
        // A null type means that no type file is made, as for ttyUSB0, which the scan must still
        // accept.
        if (!type.isNull()) {
            QFile f(root.filePath(name + "/type"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(type);
        }
    };
    makeTty("ttyS0", true, true, "4\n");
    makeTty("ttyS1", true, true, "0\n");  // a UART slot with nothing behind it
    makeTty("ttyUSB0", true, true);
    makeTty("ttyACM0", true, false);      // device without a driver
    makeTty("tty0", false, false);        // virtual console

    QStringList list{"kept"};
    EXPECT_EQ(PortNamesFromRegistry(list, root.path()), 2);
    EXPECT_EQ(list, (QStringList{"kept", "/dev/ttyS0", "/dev/ttyUSB0"}));

    QStringList none;
    EXPECT_EQ(PortNamesFromRegistry(none, root.filePath("missing")), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ComPorts, UsbAdaptersAreOfferedByTheirStableNames) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString byId = root.filePath("by-id");
    ASSERT_TRUE(QDir().mkpath(byId));
    // An ordinary file is enough as the link's target, as the scan needs it only to exist.
    QFile device(root.filePath("ttyUSB0"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(root.filePath("ttyUSB0"), byId + "/usb-FTDI_FT232R_A50285BI-if00-port0"));
    ASSERT_TRUE(QFile::link(root.filePath("ttyUSB7"), byId + "/usb-Gone_Adapter-if00-port0"));  // unplugged

    QStringList list{"COM1"};
    // The link to ttyUSB7 is left out because its target does not exist.
    EXPECT_EQ(UsbSerialPortNames(list, byId), 1);
    EXPECT_EQ(list, (QStringList{"COM1", byId + "/usb-FTDI_FT232R_A50285BI-if00-port0"}));
    // The stored name is the path itself: nothing rewrites it on the way to the port.
    EXPECT_EQ(portDevicePath(list[1]), list[1]);

    QStringList none;
    EXPECT_EQ(UsbSerialPortNames(none, root.filePath("missing")), 0);
}

}  // namespace
}  // namespace varnika
