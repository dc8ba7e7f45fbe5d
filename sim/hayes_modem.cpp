#include "sim/hayes_modem.h"

namespace varnika::sim {

HayesModem::HayesModem(int bitRate) : DeviceSubstitute(bitRate) {}

void HayesModem::setEcho(bool on) {
    std::lock_guard g(settings_);
    echo_ = on;
}

void HayesModem::setRefusedCommands(const QStringList& commands) {
    std::lock_guard g(settings_);
    refused_ = commands;
}

void HayesModem::onInput(QByteArray& input) {
    for (;;) {
        const qsizetype cr = input.indexOf('\r');
        if (cr < 0) break;
        QByteArray line = input.left(cr);
        input.remove(0, cr + 1);
        line.replace('\n', QByteArray());
        const QByteArray command = line.trimmed();
        if (command.size() < 2 || qstrnicmp(command.constData(), "AT", 2) != 0) continue;
        recordRequest(command);
        bool echo = false;
        bool refuse = false;
        {
            std::lock_guard g(settings_);
            echo = echo_;
            refuse = refused_.contains(QString::fromLatin1(command), Qt::CaseInsensitive);
        }
        refuse = takeNgFault() || refuse;
        const QByteArray answer = refuse ? QByteArray("\r\nERROR\r\n") : QByteArray("\r\nOK\r\n");
        reply(echo ? line + '\r' + answer : answer);
    }
    // A line never ends: keep the input bounded.
    if (input.size() > 4096) input.clear();
}

std::unique_ptr<HayesModem> startHayesModem(int bitRate, bool echo, const QStringList& refused, QString* error) {
    auto modem = std::make_unique<HayesModem>(bitRate);
    if (!modem->ready()) {
        if (error) *error = modem->endpoint().error();
        return nullptr;
    }
    modem->setEcho(echo);
    modem->setRefusedCommands(refused);
    modem->start();
    return modem;
}

}  // namespace varnika::sim
