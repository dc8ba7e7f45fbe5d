#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>

#include "base/developer_log.h"
#include "link/memory_line.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"

namespace varnika::test {

// A route that logs its calls to `calls`, runs `onTake` and takes the bytes
// (or the tick) as told; it serves the line settings of one kind.
class ScriptedRoute : public LinkRoute {
public:
    ScriptedRoute(QString name, RouteStage stage, int rank, QStringList* calls = nullptr)
        : LinkRoute(std::move(name), stage, rank), calls_(calls) {
        setActive(true);
    }
    bool take(SerialLink& link) override {
        if (calls_) *calls_ << name();
        if (onTake) onTake(link);
        return takes;
    }
    bool takeTimeout(SerialLink&) override {
        if (calls_ && takesTicks) *calls_ << name() + QStringLiteral(" tick");
        return takesTicks;
    }
    std::optional<LineSettings> lineSettings(int kind) const override {
        if (kind != servedKind) return std::nullopt;
        return settings;
    }

    bool takes = true;
    bool takesTicks = false;
    std::function<void(SerialLink&)> onTake;
    int servedKind = -1;
    LineSettings settings;

private:
    QStringList* calls_;
};

// A SerialLink on an in-memory line with the Response timer driven by hand and
// the link thread's delays recorded instead of slept.
class MemoryLinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        link = std::make_unique<SerialLink>(&line, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([this](int ms) {
            std::lock_guard g(sleepLock);
            sleeps.append(ms);
        });
        link->rs232.name = QStringLiteral("mem");
        link->setPanelKind(6);
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
    }

    // Bytes arrive on the line and the receive event is handled.
    void feed(const QByteArray& bytes) {
        line.deliver(bytes);
        QCoreApplication::sendPostedEvents();
    }

    QList<int> takeSleeps() {
        std::lock_guard g(sleepLock);
        QList<int> s = sleeps;
        sleeps.clear();
        return s;
    }

    MemoryLine line;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    std::mutex sleepLock;
    QList<int> sleeps;
    // The link thread may still be writing the last frame when a test ends: the
    // link (and its thread) goes before what its sleeper records into.
    std::unique_ptr<SerialLink> link;
};

}  // namespace varnika::test
