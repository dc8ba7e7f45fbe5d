/*
 * Keeps the device list, built when the first registrar asks.
 */
#include "sim/device_registry.h"

namespace varnika::sim {

std::vector<SimDevice>& simDevices() {
    static std::vector<SimDevice> devices;
    return devices;
}

}  // namespace varnika::sim
