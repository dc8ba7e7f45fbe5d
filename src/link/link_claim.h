#pragma once
// A claim of one Link state: while it is held, the Receive dispatcher and the
// Response timer call its owner's handlers for that state, and no other claim
// of the state is granted. Released by release(), by assigning another claim
// over it, or when it is destroyed.

#include <QPointer>

#include <cstdint>

namespace varnika {

class SerialLink;

class LinkClaim {
public:
    LinkClaim() = default;
    ~LinkClaim();
    LinkClaim(LinkClaim&& other) noexcept;
    LinkClaim& operator=(LinkClaim&& other) noexcept;
    LinkClaim(const LinkClaim&) = delete;
    LinkClaim& operator=(const LinkClaim&) = delete;

    // False for a refused claim, after release(), and once the link is gone.
    bool held() const;
    int state() const { return state_; }
    void release();

private:
    friend class SerialLink;
    LinkClaim(SerialLink* link, int state, std::uint64_t id);

    QPointer<SerialLink> link_;
    int state_ = -1;
    std::uint64_t id_ = 0;
};

}  // namespace varnika
