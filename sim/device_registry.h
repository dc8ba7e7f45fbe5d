#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace varnika::sim {

// One runnable device substitute of varnika-sim. Each device file registers
// itself with a static DeviceRegistrar in the runner.
struct SimDevice {
    QString name;
    QString usage;
    QString summary;
    int (*run)(const QStringList& args);
};

std::vector<SimDevice>& simDevices();

struct DeviceRegistrar {
    explicit DeviceRegistrar(SimDevice device) { simDevices().push_back(std::move(device)); }
};

}  // namespace varnika::sim
