// "modem.ini": every section reads as a profile within the limits; writing a
// read profile back and reading it again gives the same profile.

#include <QString>

#include "fuzz_files.h"
#include "fuzz_target.h"
#include "modem/modem_profiles.h"

namespace {

bool withinLimits(const varnika::ModemProfile& p) {
    return p.reset.size() <= varnika::ModemProfile::kMaxReset && p.ini1.size() <= varnika::ModemProfile::kMaxIni &&
           p.ini2.size() <= varnika::ModemProfile::kMaxIni && p.baudRate >= 0 && p.baudRate <= 8 && p.com >= 1 &&
           p.com <= 6;
}

bool same(const varnika::ModemProfile& a, const varnika::ModemProfile& b) {
    return a.reset == b.reset && a.ini1 == b.ini1 && a.ini2 == b.ini2 && a.baudRate == b.baudRate && a.com == b.com;
}

}  // namespace

VARNIKA_FUZZ_TARGET(modem_profiles) {
    const QString path = varnika::fuzz::writeScratch(QStringLiteral("modem.ini"), varnika::fuzz::bytesOf(data, size));
    if (path.isEmpty()) return 0;
    varnika::ModemProfiles profiles(path);
    const QStringList names = profiles.names();
    for (qsizetype i = 0; i < names.size() && i < 8; ++i) {
        const varnika::ModemProfile p = profiles.profile(names[i]);
        if (!withinLimits(p)) __builtin_trap();
        // Names the dialog would store elsewhere (brackets, over 30 characters) or not
        // at all (empty) are left alone.
        if (names[i].isEmpty() || varnika::ModemProfiles::sectionName(names[i]) != names[i]) continue;
        if (!profiles.write(p)) continue;  // the disk refused
        if (!same(profiles.profile(names[i]), p)) __builtin_trap();
    }
    return 0;
}
