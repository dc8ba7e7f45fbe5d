/*
 * Joins a serial link, a reader and a writer for one panel data set and passes on the end of
 * either exchange through one signal. The constructor also gives the data set and the optional
 * event log their shared logs and prompts, and lets the link ask the data set for the current
 * kind. Hooks and cancelling go to both exchanges.
 */
#include "transfer/cable_exchange.h"

#include "events/event_log.h"
#include "link/link_state.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

namespace {
TransferContext contextOf(const CableParts& p, SerialLink& link) {
    return TransferContext{link, p.data, p.pending, p.log, p.events};
}
}  // namespace

// The member order matters: link_ must exist before the contexts refer to it, and reader_ before
// writer_ takes it.
CableExchange::CableExchange(const CableParts& parts, QObject* parent)
    : QObject(parent),
      link_(&parts.line, &parts.log, &parts.pending, &parts.prompts, &parts.modemLog),
      reader_(contextOf(parts, link_), parts.passwordsRequest),
      writer_(contextOf(parts, link_), reader_) {
    PanelDataSet& data = parts.data;
    data.setPrompts(&parts.prompts);
    data.setPendingMessages(&parts.pending);
    data.setDeveloperLog(&parts.log);
    link_.setPanelKindSource([&data] { return int(data.kind()); });
    // A kind that cannot be selected leaves the link idle.
    connect(&data, &PanelDataSet::linkIdleRequested, this, [this] { link_.setLinkState(linkstate::Stop); });
    if (parts.events) {
        parts.events->setDeveloperLog(&parts.log);
        parts.events->setContextProvider(panelEventContextProvider(data));
    }
    connect(&reader_, &Exchange::finished, this, &CableExchange::finished);
    connect(&writer_, &Exchange::finished, this, &CableExchange::finished);
}

CableExchange::~CableExchange() = default;

void CableExchange::setHooks(const TransferHooks& hooks) {
    reader_.setHooks(hooks);
    writer_.setHooks(hooks);
}

void CableExchange::cancel() {
    writer_.cancel();
    reader_.cancel();
}

}  // namespace varnika
