/*
 * Prepares a local service connection in one pass: port, data set, line settings, the wait for the
 * announcement and last the prompt. start() returns as soon as the prompt shows; from there the
 * connection's signals lead to closePrompt(), as does abort().
 */
#include "modem/local_service_start.h"

#include <QCoreApplication>

#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "modem/local_service_prompt.h"
#include "modem/service_connection.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

LocalServiceStart::LocalServiceStart(SerialLink& link, PanelDataSet& data, ServiceConnection& connection,
                                     LocalServicePromptRoute& prompt, QObject* parent)
    : QObject(parent), link_(link), data_(data), connection_(connection), prompt_(prompt) {
    // Both signals can arrive in one run, first the acceptance and later the end, so closePrompt()
    // has to bear repeated calls.
    connect(&connection_, &ServiceConnection::announcementAccepted, this, &LocalServiceStart::closePrompt);
    connect(&connection_, &Exchange::finished, this, &LocalServiceStart::closePrompt);
}

QString LocalServiceStart::promptTextFor(Panel panel) {
    return QCoreApplication::translate("LocalServiceStart", "Uruchom funkcję serwisową ") +
           (panel == Panel::Zp6 ? QStringLiteral("FS112") : QStringLiteral("FS78"));
}

bool LocalServiceStart::start(Panel panel) {
    if (connection_.running()) return false;
    if (!link_.isOpen() || !link_.rs232.open) {
        link_.OpenLink(link_.rs232, true);
        if (!link_.isOpen()) return false;
    }
    auto fits = [this, panel] {
        const int kind = data_.kind();
        return panel == Panel::Zp6 ? kind >= 100 && kind <= 111 : kind >= 80 && kind <= 95;
    };
    // The hook may change the data set's kind, so the test is made afresh after it.
    if (!fits() && newDataSet_) newDataSet_(panel == Panel::Zp6 ? kZp6NewKind : kZp5NewKind);
    if (!fits()) return false;

    // The route's index, the RS-232 record and the port are set to the same speed, so that the
    // hunt toggles from the speed really in use.
    prompt_.setSpeedIndex(LocalServicePromptRoute::kSlowSpeed);
    link_.setLocalConnection(false);
    link_.rs232.speed = LocalServicePromptRoute::kSlowSpeed;
    link_.rs232.parity = 2;
    link_.port().SetLinkBaud(link_.rs232.speed);
    link_.port().SetLinkParity(link_.rs232.parity);
    link_.port().RxFlush();
    if (ModemConnectionLog* memo = link_.modemLog()) memo->clear();
    // The prompt opens only after the connection has agreed to wait; a refusal leaves no route
    // active.
    if (!connection_.awaitLocalAnnouncement()) return false;

    prompting_ = true;
    promptText_ = promptTextFor(panel);
    prompt_.setActive(true);
    emit promptShown(promptText_);
    return true;
}

void LocalServiceStart::abort() {
    // Closed before the cancel, so a finished signal raised by it finds prompting_ false and
    // promptClosed is not emitted twice.
    closePrompt();
    // A connection that has moved beyond this link state is left running. The state is read again
    // below because cancel() may change it.
    if (connection_.running() && link_.linkState() == linkstate::LocalServiceStart) connection_.cancel();
    if (link_.linkState() == linkstate::LocalServiceStart) link_.setLinkState(linkstate::Stop);
}

void LocalServiceStart::closePrompt() {
    prompt_.setActive(false);
    if (!prompting_) return;
    prompting_ = false;
    emit promptClosed();
}

}  // namespace varnika
