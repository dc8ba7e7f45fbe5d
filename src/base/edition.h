#pragma once
// Branded editions: the Edition code (a translatable text whose Polish value
// is "PL") chooses the settings root, the help file, the model prefix and a few
// menu changes.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace varnika {

struct Edition {
    QString code;
    QString organization;  // settings root below the user hive ("Norba"); empty for "Software\" alone
    QString helpFile;
    QString modelPrefix;
    QStringList hiddenMenuItems;                           // objectNames
    std::vector<std::pair<QString, QString>> menuCaptions;  // objectName → caption
    bool closingQuestionWithoutName = false;
    bool germanInstanceMessage = false;
};

// The edition of a code; unknown codes get the default root with "Varnikae.hlp".
Edition editionFor(const QString& code);

// The help page of an edition: its help file's name with ".html", in the program folder.
QString helpPagePath(const Edition& edition, const QString& programDir);

// The Edition code of the running program's language resources.
QString currentEditionCode();

}  // namespace varnika
