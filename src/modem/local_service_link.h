#pragma once
// The local ZP5/ZP6 service connection on a link, for front ends without a
// Session (the command line, tests, benchmarks): the prompt route registered
// with the link, the connection and the start command, and steps that wait in
// an event loop for the connection's answer.

#include "link/exchange.h"
#include "link/link_route.h"
#include "modem/local_service_prompt.h"
#include "modem/local_service_start.h"
#include "modem/service_connection.h"

namespace varnika {

class LocalServiceLink {
public:
    LocalServiceLink(SerialLink& link, PanelDataSet& data, PendingMessages& pending, UserPrompts* prompts = nullptr);
    ~LocalServiceLink();

    ServiceConnection& connection() { return connection_; }
    LocalServiceStart& start() { return start_; }
    LocalServicePromptRoute& prompt() { return prompt_; }

    // Starts and waits until the panel is connected (true), the run ended or
    // `timeoutMs` passed (false; a start still waiting is aborted). The
    // outcome of an ended run is in lastOutcome().
    bool connect(LocalServiceStart::Panel panel, int timeoutMs);
    // Sends the end and waits for the run's outcome (NoReply once the link has
    // given up on the end, Cancelled when the time ran out first).
    Outcome end(int timeoutMs);
    // Waits until `done` holds or `timeoutMs` passed; false on time-out.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs);

    std::optional<Outcome> lastOutcome() const { return outcome_; }

private:
    SerialLink& link_;
    LocalServicePromptRoute prompt_;
    RouteRegistration registration_;
    ServiceConnection connection_;
    LocalServiceStart start_;
    std::optional<Outcome> outcome_;
};

}  // namespace varnika
