#pragma once
// Routes: devices and windows that take received bytes before the Link state
// handlers. A route is registered with the SerialLink (RouteRegistration) and
// frames bytes only while active; while registered, active or not, it also
// gives the line settings of the Panel kinds it serves.

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace varnika {

class SerialLink;

// Where a route runs in the receive path.
enum class RouteStage {
    BeforeCleaning,  // before noise removal: the route frames the raw bytes itself
    Dispatcher,      // in the Receive dispatcher, before the handler of the Link state
};

// What OpenLink writes into a port record before opening, for one Panel kind.
struct LineSettings {
    int speed = 4;                  // speed index
    std::optional<int> parity;      // parity index; empty: as the record holds it
    bool intoOpenedRecord = false;  // the record being opened, else the RS-232 record
};

class LinkRoute {
public:
    // Routes of one stage run by rank, lower first; equal ranks in registration order.
    LinkRoute(QString name, RouteStage stage, int rank);
    virtual ~LinkRoute();
    LinkRoute(const LinkRoute&) = delete;
    LinkRoute& operator=(const LinkRoute&) = delete;

    const QString& name() const { return name_; }
    RouteStage stage() const { return stage_; }
    int rank() const { return rank_; }
    // A new route is inactive.
    bool active() const { return active_; }
    void setActive(bool on) { active_ = on; }

    // Takes what it frames from the link's receive ring. BeforeCleaning: true
    // when the bytes were taken (no frame processing follows). Dispatcher: true
    // when the route handled the dispatch (no Link state handler runs).
    virtual bool take(SerialLink& link) = 0;
    // A Response timer tick while active; true when the route took it.
    virtual bool takeTimeout(SerialLink& link);
    // The line settings for `kind`, or empty when the route does not serve it.
    virtual std::optional<LineSettings> lineSettings(int kind) const;

private:
    QString name_;
    RouteStage stage_;
    int rank_;
    bool active_ = false;
};

// A dispatcher route that hands every dispatch to one handler (a window that
// takes the link over while it is shown).
class HandlerRoute : public LinkRoute {
public:
    using Handler = std::function<void()>;
    HandlerRoute(QString name, int rank, Handler handler = {});
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool take(SerialLink& link) override;

private:
    Handler handler_;
};

// A route's place in a link; unregisters on destruction or reset. The route
// must outlive its registration; the link may go first.
class RouteRegistration {
public:
    RouteRegistration() = default;
    ~RouteRegistration();
    RouteRegistration(RouteRegistration&& other) noexcept;
    RouteRegistration& operator=(RouteRegistration&& other) noexcept;
    RouteRegistration(const RouteRegistration&) = delete;
    RouteRegistration& operator=(const RouteRegistration&) = delete;

    bool registered() const;
    void reset();

private:
    friend class SerialLink;
    RouteRegistration(SerialLink* link, int id);
    QPointer<SerialLink> link_;
    int id_ = 0;
};

}  // namespace varnika
