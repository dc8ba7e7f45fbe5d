/*
 * Builds the version and build date texts the program shows. The numbers and the compiler's date
 * text come from the build information; the date is parsed into a QDate first so that it can be
 * written in Polish.
 */
#include "base/version_text.h"

#include <QLocale>
#include <QStringList>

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

QDate compilerDate(const char* text) {
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // __DATE__ pads a one-digit day with a second space; simplified() folds it, so the split still
    // gives three parts.
    const QStringList parts = QString::fromLatin1(text).simplified().split(QLatin1Char(' '));
    if (parts.size() != 3) return {};
    // An unknown month name gives -1 + 1 = 0, which the check below rejects.
    const int month = static_cast<int>(months.indexOf(parts[0])) + 1;
    bool dayOk = false;
    bool yearOk = false;
    const int day = parts[1].toInt(&dayOk);
    const int year = parts[2].toInt(&yearOk);
    if (month < 1 || !dayOk || !yearOk) return {};
    return QDate(year, month, day);
}

QString buildDateText() {
    const QDate date = compilerDate(build::kBuildDate);
    if (!date.isValid()) return QString::fromLatin1(build::kBuildDate);
    return QLocale(QLocale::Polish).toString(date, QStringLiteral("d MMMM yyyy"));
}

}  // namespace varnika
