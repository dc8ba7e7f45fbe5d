#pragma once
// On-line windows on an in-memory line: the link, a data set of a chosen
// kind and the window controller with a silent beeper.

#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "link/memory_line.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "online/ui/beeper.h"
#include "online/ui/online_windows.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui::test {

struct OnlineRig {
    explicit OnlineRig(int kind) {
        data.selectPanelKind(kind);
        link.setPanelKind(kind);
        windows = std::make_unique<OnlineWindows>(link, data, pending, log, OnlineWindows::Hooks{});
        auto silent = std::make_unique<SilentBeeper>();
        beeper = silent.get();
        windows->setBeeper(std::move(silent));
    }
    OnlineState& state() { return windows->state(); }

    MemoryLine line;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    SerialLink link{&line, &log, &pending, &prompts, &modemLog};
    PanelDataSet data;
    std::unique_ptr<OnlineWindows> windows;
    SilentBeeper* beeper = nullptr;
};

}  // namespace varnika::ui::test
