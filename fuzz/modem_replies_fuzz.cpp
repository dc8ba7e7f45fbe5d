// The modem's replies on arbitrary bytes: result lines during initialisation,
// while ready (rings), after dialling ("OK", "CONNECT ...", "NO CARRIER"), and
// on into the service connection after a carrier (announcement, replies).
// Byte 0 picks the step the bytes arrive in and the call's settings; the rest
// arrives in chunks through the program's own link, with ticks between some.

#include <QByteArray>

#include "fuzz_target.h"
#include "line_rig.h"
#include "modem/modem_call.h"
#include "modem/service_connection.h"

VARNIKA_FUZZ_TARGET(modem_replies) {
    using namespace varnika;
    if (size < 1) return 0;
    fuzz::LineRig rig((data[0] & 0x10) ? 80 : 100);
    if (!rig.open()) __builtin_trap();
    ServiceConnection connection(*rig.link, rig.data, rig.pending, &rig.prompts);
    connection.setManualTimers(true);
    connection.setDelay([](int, std::function<void()> then) { then(); });
    ModemCall call(*rig.link, connection, rig.data, &rig.prompts);
    ModemCallSettings settings;
    settings.init.modemName = QStringLiteral("fuzz");
    settings.init.reset = QStringLiteral("ATZ");
    settings.init.ini1 = QStringLiteral("E0V1Q0");
    settings.autoAnswer = (data[0] & 0x20) != 0;
    settings.rings = 1 + ((data[0] >> 6) & 3);
    call.setSettings(settings);
    call.setManualTimers(true);
    call.setDelay([](int, std::function<void()> then) { then(); });
    call.setNumberPrompt([] { return std::optional<QString>(QStringLiteral("0221234567")); });
    call.start(rig.link->rs232);
    const int step = data[0] & 3;
    if (step >= 1) {
        rig.expire();  // the hang-up pause
        for (int i = 0; i < 4 && call.step() != ModemCall::Ready; ++i) rig.feed("\r\nOK\r\n");
    }
    if (step >= 2 && call.step() == ModemCall::Ready) {
        if (data[0] & 4) call.setKind(ModemCall::Kind::Local);
        call.dial(QStringLiteral("0221234567"));
    }
    if (step == 3) rig.feed("\r\nOK\r\n\r\nCONNECT 2400\r\n");

    fuzz::forEachChunk(data + 1, size - 1, data[0], 24, [&](const QByteArray& chunk, std::uint32_t draw) {
        rig.feed(chunk);
        if ((data[0] & 8) && (draw & 0x300) == 0) {
            rig.expire();
            call.secondTick();
            connection.secondTick();
        }
    });
    call.close();
    return 0;
}
