/*
 * Turns an edition code into the branding values used elsewhere. currentEditionCode supplies the
 * code from the translations, editionFor fills an Edition from it, and helpPagePath derives the
 * help page from the result. Each edition starts from common defaults, and a branch changes only
 * what differs.
 */
#include "base/edition.h"

#include <QCoreApplication>

namespace varnika {

namespace {
// Shared by the branches that hide menu items. It is built during static initialization, so
// editionFor must not be called from another file's static initializer.
const QStringList kBrandHidden = {QStringLiteral("ZP6V21"), QStringLiteral("ZP10V21"),
                                  QStringLiteral("ZP10V31"), QStringLiteral("N4"),
                                  QStringLiteral("ImportujdaneDOS1")};
}

Edition editionFor(const QString& code) {
    Edition e;
    e.code = code;
    e.organization = QStringLiteral("Norba");
    e.helpFile = QStringLiteral("Varnikae.hlp");
    e.modelPrefix = QStringLiteral("ZP");
    // The comparison is case-sensitive: "pl" matches no branch and keeps the defaults.
    if (code == QLatin1String("PL") || code == QLatin1String("GE")) {
        e.helpFile = QStringLiteral("Varnika.hlp");
        e.closingQuestionWithoutName = code == QLatin1String("GE");
    } else if (code == QLatin1String("NRX")) {
        e.organization.clear();
        e.hiddenMenuItems = kBrandHidden;
        e.menuCaptions = {{QStringLiteral("ZP6V4plus1"), QStringLiteral("ZP6")},
                          {QStringLiteral("ZP10V4plus1"), QStringLiteral("ZP10")}};
    } else if (code == QLatin1String("ENH")) {
        e.organization = QStringLiteral("Dunmoral");
        e.helpFile = QStringLiteral("Tobrisel.hlp");
        e.modelPrefix = QStringLiteral("DV-");
        e.hiddenMenuItems = kBrandHidden;
        e.menuCaptions = {{QStringLiteral("ZP51"), QStringLiteral("DV-5")},
                          {QStringLiteral("ZP6V4plus1"), QStringLiteral("DV-8")},
                          {QStringLiteral("ZP10V4plus1"), QStringLiteral("DV-16")}};
    } else if (code == QLatin1String("ENV")) {
        e.organization = QStringLiteral("Pelvo");
        e.helpFile = QStringLiteral("Gulvex.hlp");
        e.modelPrefix = QStringLiteral("TORQ-");
        e.hiddenMenuItems = kBrandHidden;
        e.menuCaptions = {{QStringLiteral("ZP51"), QStringLiteral("TORQ-5")},
                          {QStringLiteral("ZP6V4plus1"), QStringLiteral("TORQ-6")},
                          {QStringLiteral("ZP10V4plus1"), QStringLiteral("TORQ-10v4")},
                          {QStringLiteral("ZP10v431"), QStringLiteral("TORQ-10v5 (v4.3...)")}};
    } else if (code == QLatin1String("DEU")) {
        e.germanInstanceMessage = true;
    }
    return e;
}

QString helpPagePath(const Edition& edition, const QString& programDir) {
    // Takes everything before the last dot, so "Varnika.hlp" gives "Varnika" and then
    // "Varnika.html". A name without a dot yields an empty base, and the full name is used
    // instead.
    const QString base = edition.helpFile.section(QLatin1Char('.'), 0, -2);
    return programDir + QLatin1Char('/') + (base.isEmpty() ? edition.helpFile : base) + QStringLiteral(".html");
}

// Depends on the translator being installed first; without a matching translation the source text
// "PL" comes back.
QString currentEditionCode() {
    // Translators replace this text to brand the program.
    return QCoreApplication::translate("Edition", "PL");
}

}  // namespace varnika
