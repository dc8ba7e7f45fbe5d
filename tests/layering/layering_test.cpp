// Floors point down only: every project include of a source file must name a
// folder on a lower floor, its own folder, or (from a ui/ folder) the core of
// its own floor or a lower one. Core files never include window headers.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <map>
#include <optional>

#include "support/test_env.h"

namespace {

// Floor of each top-level source folder. Equal floors do not include each other.
const std::map<QString, int>& floors() {
    static const std::map<QString, int> f = {
        {"base", 0},
        {"link", 1},     {"paneldata", 1},
        {"events", 2},   {"editors", 2}, {"access", 2}, {"devices", 2},
        {"transfer", 3}, {"online", 3},  {"modem", 3},
        {"shell", 4},
        {"app", 5},      {"cli", 5},     {"setup", 5},
    };
    return f;
}

// Where a path (relative to src/, or a project include) lives: its floor folder,
// the device under devices/ and whether it is window code.
struct Place {
    QString folder;
    QString device;  // devices/<device>/..., else empty
    bool ui = false;
};

std::optional<Place> placeOf(const QString& path) {
    const QStringList parts = path.split('/');
    if (parts.size() < 2 || !floors().count(parts[0])) return std::nullopt;
    Place p;
    p.folder = parts[0];
    int rest = 1;
    if (p.folder == "devices" && parts.size() > 2) {
        p.device = parts[1];
        rest = 2;
    }
    p.ui = parts.mid(rest).contains("ui");
    return p;
}

// Empty when `from` may include `to`, else the reason.
QString violation(const Place& from, const Place& to) {
    if (to.ui && !from.ui && from.folder != "app")
        return QStringLiteral("core code includes a window header");
    if (from.folder == to.folder) {
        if (from.folder == "devices" && !to.device.isEmpty() && from.device != to.device)
            return QStringLiteral("one device family includes another");
        return {};
    }
    const int a = floors().at(from.folder);
    const int b = floors().at(to.folder);
    if (b < a) return {};
    return b == a ? QStringLiteral("includes a folder on the same floor") : QStringLiteral("includes a higher floor");
}

struct Found {
    QString file;
    QString include;
    QString reason;
};

std::vector<Found> scan(const QString& srcRoot) {
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    std::vector<Found> out;
    QDirIterator it(srcRoot, {"*.h", "*.cpp", "*.inc"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = file.mid(srcRoot.size() + 1);
        const std::optional<Place> from = placeOf(rel);
        if (!from) continue;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const auto m = includeLine.match(in.readLine());
            if (!m.hasMatch()) continue;
            const std::optional<Place> to = placeOf(m.captured(1));
            if (!to) continue;
            const QString why = violation(*from, *to);
            if (!why.isEmpty()) out.push_back({rel, m.captured(1), why});
        }
    }
    return out;
}

TEST(Layering, RulesTellUpwardFromDownward) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"link/serial_link.cpp", "base/codepage.h", true},
        {"link/serial_link.cpp", "paneldata/panel_data_set.h", false},
        {"paneldata/data_file.cpp", "link/wire_trace.h", false},
        {"base/codepage.cpp", "shell/session.h", false},
        {"transfer/zp10_reader.cpp", "events/event_log.h", true},
        {"events/event_log.cpp", "transfer/zp10_reader.h", false},
        {"events/event_log.cpp", "base/ui/sounds.h", false},
        {"events/ui/form_ev.cpp", "base/ui/sounds.h", true},
        {"shell/ui/main_window.cpp", "transfer/ui/form_rs_con.h", true},
        {"devices/tlm4/tlm4_link.cpp", "devices/wlk100/wlk_frames.h", false},
        {"devices/tlm4/tlm4_link.cpp", "devices/tlm4/tlm4_frames.h", true},
        {"cli/main.cpp", "shell/session.h", true},
    };
    for (const Case& c : cases) {
        const auto from = placeOf(c.from);
        const auto to = placeOf(c.to);
        ASSERT_TRUE(from && to) << c.from << " -> " << c.to;
        EXPECT_EQ(violation(*from, *to).isEmpty(), c.allowed) << c.from << " -> " << c.to;
    }
}

TEST(Layering, SourceTreeIncludesPointDownOnly) {
    const QString src = varnika::test::sourceDir() + QStringLiteral("/src");
    ASSERT_TRUE(QDir(src).exists()) << src.toStdString();
    for (const Found& f : scan(src))
        ADD_FAILURE() << f.file.toStdString() << " includes \"" << f.include.toStdString() << "\": "
                      << f.reason.toStdString();
}

}  // namespace
