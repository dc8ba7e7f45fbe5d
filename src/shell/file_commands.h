#pragma once
// The commands of the "Plik" and "Centrala" menus on the Panel data set:
// the Save changes question, New, Open, Save, Save as, the DOS import and the
// version conversions. Windows only ask for paths and show results.

#include <QObject>
#include <QString>

#include "base/user_prompts.h"

namespace varnika {

class Session;

class FileCommands : public QObject {
    Q_OBJECT
public:
    explicit FileCommands(Session& session, QObject* parent = nullptr);

    // Yes without asking when there is no file name or the file matches the data;
    // otherwise "TrTr" and the Yes/No/Cancel question; Yes saves first.
    Answer saveChangesQuestion();

    // New for a menu tag (2..6, 80..95, 98, 100, 102). False when the tag makes
    // nothing or the user cancelled the question.
    bool newDataSet(int tag, bool askFirst = true);
    // Open: the Load data file routine plus the Other folder and recent-file rules.
    bool open(const QString& path, bool askFirst = true);
    // A recent-file entry: like Open, and the entry moves to the top.
    bool openRecent(const QString& path);
    // Save: writes the data folder's file of the Current file name. False when
    // there is no name or the write failed (the failure is reported).
    bool save();
    // Save as to the path chosen in the dialog (its extension is replaced by the kind's).
    bool saveAs(const QString& chosenPath);
    // The name Save as writes for a chosen path.
    QString saveAsName(const QString& chosenPath) const;
    // DOS import of every "*.sad" file of `folder`; returns the count written and
    // reports "Przepisano N plików".
    int importDos(const QString& folder);

    // Version conversion to the target kind (menu "Centrala").
    bool convert(int targetKind);

signals:
    // The data set was replaced or changed: editors reload, the event list follows.
    void dataChanged();
    // New created a data set: the event list window closes, notes memos clear.
    void newDataCreated();

private:
    bool loadAndAccept(const QString& path);

    Session& s_;
};

// The target name of an imported DOS file: `base` + ".C" + the kind's two hex
// digits in `folder`, counting "~1", "~2", ... while such a file exists.
QString dosImportTarget(const QString& folder, const QString& base, int kind);
// The first notes line of a DOS record, made a file name.
QString dosImportBaseName(const QByteArray& firstLine);

}  // namespace varnika
