#include "base/version_text.h"

#include "build_info.h"

namespace varnika {

QString versionText(int major, int minor, int build, int release) {
    return QStringLiteral("%1.%2.%3%4")
        .arg(major)
        .arg(minor)
        .arg(build)
        .arg(release, 3, 10, QLatin1Char('0'));
}

QString versionText() {
    return versionText(build::kVersionMajor, build::kVersionMinor, build::kVersionBuild,
                       build::kVersionRelease);
}

}  // namespace varnika
