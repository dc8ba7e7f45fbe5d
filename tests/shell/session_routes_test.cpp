// The session registers the device routes with its link for the whole run:
// their line settings apply by Panel kind while no window has taken the link.

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "shell/session.h"
#include "support/test_env.h"

namespace varnika {
namespace {

TEST(SessionRoutes, DeviceLineSettingsApplyWithoutTheirWindows) {
    QTemporaryDir dir;
    SessionOptions o;
    o.programDir = test::programDir();
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    Session session(o, std::make_unique<QSettings>(dir.filePath("program.ini"), QSettings::IniFormat), secrets,
                    prompts);
    for (const LinkRoute* r : std::initializer_list<const LinkRoute*>{
             &session.wlk100SignalRoute, &session.tlm4Route, &session.wlk100Route, &session.localServicePrompt,
             &session.radioRoute})
        EXPECT_FALSE(session.link.routeActive(r->name())) << r->name().toStdString();

    const struct {
        int kind;
        bool modemRecord;
        int speed;  // of the record that takes the settings
        int parity;
    } cases[] = {
        {225, true, 5, 0},   // WLK-100: the record being opened
        {244, false, 4, 0},  // TLM-4
        {100, false, 3, 2},  // ZP6+: the local service speed, even parity
        {6, false, 4, 1},    // ZP10
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(session.data.selectPanelKind(c.kind)) << c.kind;
        session.link.rs232 = {dir.filePath("no-such-port"), 0, 9, 1, 4, true, true, false};
        session.link.modem = {dir.filePath("no-such-modem"), 0, 9, 1, 4, true, true, false};
        EXPECT_FALSE(session.link.OpenLink(c.modemRecord ? session.link.modem : session.link.rs232, false));
        const PortSettings& target = c.modemRecord ? session.link.modem : session.link.rs232;
        EXPECT_EQ(target.speed, c.speed) << c.kind;
        EXPECT_EQ(target.parity, c.parity) << c.kind;
    }
    EXPECT_TRUE(prompts.errors.isEmpty());
}

}  // namespace
}  // namespace varnika
