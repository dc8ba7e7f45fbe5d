#pragma once
// A substitute that replays a wire trace: each time the program has sent the
// bytes of the next traced request, the traced replies that followed it are
// sent back. Lets a technician's trace reproduce a field problem.

#include <QList>
#include <QString>

#include <mutex>

#include "link/wire_trace.h"
#include "sim/device_substitute.h"

namespace varnika::sim {

class TraceReplay : public DeviceSubstitute {
public:
    TraceReplay(QList<WireTrace::Entry> entries, int bitRate);
    // The device thread stops before this object is gone (it calls onInput).
    ~TraceReplay() override { stop(); }

    // Reads a trace file; lines that are not trace entries are skipped.
    static bool load(const QString& path, QList<WireTrace::Entry>& entries, QString* error = nullptr);
    // Index of the next entry to be replayed.
    int position() const;
    bool finished() const;

protected:
    void onInput(QByteArray& input) override;

private:
    const QList<WireTrace::Entry> entries_;
    mutable std::mutex lock_;
    int next_ = 0;
};

}  // namespace varnika::sim
