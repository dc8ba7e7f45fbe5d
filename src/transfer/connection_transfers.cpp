/*
 * Owns the four transfers of a service connection and picks one by the current panel kind: ZP5
 * kinds go to their own reader and writer, ZP6 and ZP10 kinds share the service pair. A start
 * passes the idle check first, then the kind check, and ends in the chosen transfer's own start.
 * All four report their end through one signal.
 */
#include "transfer/connection_transfers.h"

#include "events/event_log.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

namespace {
TransferContext contextOf(const ConnectionParts& p) {
    return TransferContext{p.link, p.data, p.pending, p.log, p.events};
}
}  // namespace

// serviceReader_ must be constructed before serviceWriter_, which takes a reference to it.
ConnectionTransfers::ConnectionTransfers(const ConnectionParts& parts, QObject* parent)
    : QObject(parent),
      link_(parts.link),
      data_(parts.data),
      zp5Reader_(contextOf(parts), parts.prompts, parts.passwordsRequest),
      zp5Writer_(contextOf(parts), parts.prompts, parts.passwordsRequest),
      serviceReader_(contextOf(parts), parts.prompts, parts.passwordsRequest),
      serviceWriter_(contextOf(parts), parts.prompts, parts.passwordsRequest, serviceReader_) {
    if (parts.events) {
        parts.events->setDeveloperLog(&parts.log);
        parts.events->setContextProvider(panelEventContextProvider(parts.data));
    }
    // The list type is spelled out because the four pointers have different types and only share
    // the Exchange base.
    for (Exchange* e : std::initializer_list<Exchange*>{&zp5Reader_, &zp5Writer_, &serviceReader_, &serviceWriter_})
        connect(e, &Exchange::finished, this, &ConnectionTransfers::finished);
}

ConnectionTransfers::~ConnectionTransfers() = default;

void ConnectionTransfers::setHooks(const TransferHooks& hooks) {
    zp5Reader_.setHooks(hooks);
    zp5Writer_.setHooks(hooks);
    serviceReader_.setHooks(hooks);
    serviceWriter_.setHooks(hooks);
}

void ConnectionTransfers::setPasswordSource(std::function<QString()> source) {
    // The first call gets a copy, since the second one moves the source away. The ZP5 pair does
    // not receive it.
    serviceReader_.setPasswordSource(source);
    serviceWriter_.setPasswordSource(std::move(source));
}

bool ConnectionTransfers::zp5Kind() const { return isZp5(data_.kind()); }

bool ConnectionTransfers::serviceKind() const { return isZp6(data_.kind()) || isZp10(data_.kind()); }

// Both conditions are needed: a transfer that is asking the user a question puts the link into
// ModemReady while it is still running.
bool ConnectionTransfers::idle() const { return !running() && link_.linkState() == linkstate::ModemReady; }

bool ConnectionTransfers::read() {
    if (!idle()) return false;
    if (zp5Kind()) return zp5Reader_.startRead();
    // A kind of neither family starts nothing and gives false.
    return serviceKind() && serviceReader_.startRead();
}

bool ConnectionTransfers::readEvents() {
    if (!idle()) return false;
    if (zp5Kind()) return zp5Reader_.startEvents();
    return serviceKind() && serviceReader_.startEvents();
}

bool ConnectionTransfers::write() {
    if (!idle()) return false;
    if (zp5Kind()) return zp5Writer_.start();
    return serviceKind() && serviceWriter_.start();
}

bool ConnectionTransfers::running() const {
    return zp5Reader_.running() || zp5Writer_.running() || serviceReader_.running() || serviceWriter_.running();
}

void ConnectionTransfers::cancel() {
    // Every transfer is told to cancel, without looking up which one is running.
    serviceWriter_.cancel();
    serviceReader_.cancel();
    zp5Writer_.cancel();
    zp5Reader_.cancel();
}

}  // namespace varnika
