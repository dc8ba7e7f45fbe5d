#pragma once
// The transfers over a service connection on a link whose connection is up
// (Link state 9, local connection), with a scripted panel on an in-memory line.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "events/event_log.h"
#include "link/link_state.h"
#include "link/memory_line.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "support/test_env.h"
#include "transfer/connection_transfers.h"
#include "service_responder.h"
#include "support/wait.h"
#include "support/immediate_transfers.h"

namespace varnika::test {

class ConnectionTransfer : public ::testing::Test {
protected:
    void start(int kind) {
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kind));
        data.dataFolder = dir.path();
        const auto family = isZp5(kind) ? ServiceResponder::Family::Zp5 : ServiceResponder::Family::Zp6;
        panel = std::make_unique<ServiceResponder>(line, family, data.zp5SubVersion);
        link = std::make_unique<SerialLink>(&line, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->setPanelKindSource([this] { return int(data.kind()); });
        link->rs232.name = QStringLiteral("mem");
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        // As if the connection were up: the connection object is not part of these tests.
        link->setLocalConnection(true);
        link->setLinkState(linkstate::ModemReady);
        transfers = connectionTransfers(ConnectionParts{*link, data, pending, prompts, log, request, &events},
                                        [this](Outcome outcome) { results.append(outcome); });
        QObject::connect(&modemLog, &ModemConnectionLog::changed, [this] { followLog(); });
    }
    void TearDown() override {
        transfers.reset();
        link.reset();
        panel.reset();
    }

    bool waitDone() {
        return waitFor([this] { return !results.isEmpty(); });
    }
    // Runs `start` and waits for its end; Refused when nothing started.
    Outcome run(const std::function<bool()>& start) {
        results.clear();
        if (!start()) return Outcome::Refused;
        if (!waitDone()) return Outcome::NoReply;
        return results.first();
    }

    // Panel image and reference copy alike (as after a read).
    void readState() {
        data.reference = data.image;
        data.panelRead = true;
    }
    // Repeated requests stay in the list, so tests can count the attempts for a block.
    QList<int> blocks(std::uint8_t command) const {
        QList<int> nbs;
        for (const auto& r : panel->requests(command)) nbs.append(r.nb);
        return nbs;
    }
    // Counts lines equal to the whole text, not lines that merely contain it.
    int devLines(const QString& text) const { return static_cast<int>(log.lines().count(text)); }

    // Every line the modem connection log has shown, in order, as last seen.
    QStringList trail;

    QTemporaryDir dir;
    MemoryLine line;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    EventLog events;
    NewPasswordsRequest request;
    std::unique_ptr<ServiceResponder> panel;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<ConnectionTransfers> transfers;
    QList<Outcome> results;

private:
    void followLog() {
        const QStringList& l = modemLog.lines();
        if (l.size() > shown_)
            for (qsizetype i = shown_; i < l.size(); ++i) trail.append(l[i]);
        else if (!l.isEmpty() && !trail.isEmpty())
            trail.last() = l.last();
        shown_ = static_cast<int>(l.size());
    }
    int shown_ = 0;
};

// Distinct bytes for every address.
template <std::size_t N>
void fillPattern(std::array<std::uint8_t, N>& bytes, int seed) {
    // The step of 7 makes neighbours differ, and the values come round after 256 addresses: with
    // seed 3, byte 0 is 3, byte 1 is 10 and byte 256 is 3 again.
    for (std::size_t i = 0; i < N; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed)) & 0xFF);
}

}  // namespace varnika::test
