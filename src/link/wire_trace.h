#pragma once
// Wire trace: every frame sent and every burst received, with a timestamp and
// the direction, into the developer log and optionally a trace file that a
// technician can send; a trace line parses back into its bytes for replay.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QObject>

#include <functional>
#include <optional>

namespace varnika {

class DeveloperLog;

class WireTrace : public QObject {
    Q_OBJECT
public:
    enum class Direction { Sent, Received };
    struct Entry {
        QString time;
        Direction direction;
        QByteArray bytes;
    };

    explicit WireTrace(DeveloperLog* log, QObject* parent = nullptr);
    ~WireTrace() override;

    void setToDeveloperLog(bool on) { toLog_ = on; }
    bool toDeveloperLog() const { return toLog_; }
    // Starts appending to the file (empty path: stops). False when it cannot be opened.
    bool setTraceFile(const QString& path);
    QString traceFile() const { return file_.fileName(); }  // the last one set, also once closed
    bool tracing() const { return file_.isOpen(); }
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    void sent(const QByteArray& bytes);
    void received(const QByteArray& bytes);

    // "hh:mm:ss.zzz TX|RX xx xx ..." for one entry.
    static QString format(const QDateTime& time, Direction direction, const QByteArray& bytes);
    static std::optional<Entry> parse(const QString& line);

private:
    void record(Direction direction, const QByteArray& bytes);

    DeveloperLog* log_;
    bool toLog_ = true;
    QFile file_;
    std::function<QDateTime()> clock_;
};

}  // namespace varnika
