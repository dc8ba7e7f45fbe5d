#pragma once
// A Contact ID code as the module's monitoring records hold it, and the
// monitoring record (10 bytes) itself.

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace varnika::tlm4 {

struct CidCode {
    int qualifier = 1;  // 1 new event, 3 restore
    int event = 0;      // 0..999
    int partition = 0;  // 0..99
    int number = 0;     // zone or user, 0..999
};

// Monitoring record: stations, format, event code, partition, zone (digits with "A" for 0).
struct MonitorRecord {
    int stations = 0;   // 1, 2, 3 (both), else none
    char format = ' ';  // '0' 4/2, '1' or '3' CID (the qualifier), else none
    CidCode code;

    static MonitorRecord read(std::span<const std::uint8_t> ten);
    void write(std::span<std::uint8_t> ten) const;
    // "4/2", "CID" or " -".
    QString formatText() const;
};

// The Contact ID chooser the window opens for a record (title, code in/out; false: cancelled),
// and the description of a code. Given by the program, which owns the code lists.
using CidChooser = std::function<bool(const QString& title, CidCode& code)>;
using CidDescriber = std::function<QString(int qualifier, int event)>;

}  // namespace varnika::tlm4
