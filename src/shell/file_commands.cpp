#include "shell/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "paneldata/data_file_index.h"
#include "paneldata/data_record.h"
#include "paneldata/new_from_template.h"
#include "paneldata/version_conversion.h"
#include "base/codepage.h"
#include "base/file_ops.h"
#include "shell/session.h"
#include "base/text_format.h"

namespace varnika {

namespace {

// The notes block is ten slots of 51 bytes, each a length byte and up to 50 characters. Slot i
// starts at 8196 + 51 * i, so the last covers bytes 8655 to 8705 and a record needs at least 8706
// bytes. importDos() turns the block into one text of at most 500 bytes.
constexpr int kNotesOffset = 8196;
constexpr int kNotesSize = 510;
constexpr int kLineSlot = 51;
constexpr int kNotesMax = 500;
constexpr int kMaxDosNameCounter = 9999;

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

bool sameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QString kindExtension(int kind) { return QStringLiteral(".C") + HexText(static_cast<std::uint32_t>(kind)); }

}  // namespace

FileCommands::FileCommands(Session& session, QObject* parent) : QObject(parent), s_(session) {}

// Yes also stands for having nothing to ask: no file name, or contents equal to the file. Callers
// test only for Cancel.
Answer FileCommands::saveChangesQuestion() {
    PanelDataSet& d = s_.data;
    if (d.currentFileName.isEmpty()) return Answer::Yes;
    const QString path = QDir(d.dataFolder).filePath(d.currentFileName);
    if (!d.differsFromFile(path, s_.recordKey(), s_.fileContext())) return Answer::Yes;
    s_.prompts().playSound(QStringLiteral("TrTr"));
    const Answer a = s_.prompts().questionWithCancel(tr("Zapisać zmiany do pliku") + QLatin1Char(' ') +
                                                     QLatin1Char('"') + d.currentFileName + QStringLiteral("\"?"));
    if (a == Answer::Yes) save();
    return a;
}

bool FileCommands::newDataSet(int tag, bool askFirst) {
    // Checked before the question and the first signal, so an unknown tag has no effect at all.
    const bool known = (tag >= 2 && tag <= 6) || (tag >= 80 && tag <= 95) || tag == 98 || tag == 100 || tag == 102;
    if (!known) return false;
    if (askFirst && saveChangesQuestion() == Answer::Cancel) return false;
    // Sent before the template is loaded, so listeners still find the old data here; dataChanged
    // follows once the attempt is over, also when it failed.
    emit newDataCreated();
    QString error;
    const bool ok = newFromTemplate(s_.data, tag, s_.recordKey(), s_.fileContext(), true, &error);
    if (!ok && !error.isEmpty()) {
        s_.pending.setError(error);
        s_.pending.show();
    }
    emit dataChanged();
    return ok;
}

bool FileCommands::loadAndAccept(const QString& path) {
    QString error;
    const bool ok = loadDataFile(s_.data, path, s_.recordKey(), s_.fileContext(), true, &error);
    if (!ok && !error.isEmpty()) {
        s_.pending.setError(error);
        s_.pending.show();
    }
    // Must precede the signal, so that listeners find the module record already taken over.
    if (ok && isTlm(s_.data.kind())) s_.takeModuleRecord();
    if (ok) emit dataChanged();
    return ok;
}

bool FileCommands::open(const QString& path, bool askFirst) {
    if (askFirst && saveChangesQuestion() == Answer::Cancel) return false;
    if (!loadAndAccept(path)) return false;
    // A file from elsewhere is remembered by its folder and stays out of the recent list; one from
    // the data folder clears that note and enters the list.
    if (!sameFolder(folderOf(path), s_.data.dataFolder)) {
        s_.data.otherFolder = folderOf(path);
    } else {
        s_.data.otherFolder.clear();
        s_.recentFiles.update(path);
    }
    return true;
}

bool FileCommands::openRecent(const QString& path) {
    if (saveChangesQuestion() == Answer::Cancel) return false;
    if (!loadAndAccept(path)) return false;
    // Reached only after a successful load, so a failed one leaves the folder note and the list as
    // they were. Unlike open(), this updates the list for either folder.
    s_.data.otherFolder = sameFolder(folderOf(path), s_.data.dataFolder) ? QString() : folderOf(path);
    s_.recentFiles.update(path);
    return true;
}

bool FileCommands::save() {
    PanelDataSet& d = s_.data;
    // Assembled before the checks, so the data set holds the current record even when a missing
    // name or right stops the save.
    d.dataRecord = s_.assembleRecord();
    if (d.currentFileName.isEmpty()) return false;
    const QString path = QDir(d.dataFolder).filePath(d.currentFileName);
    if (!s_.hasRight(RightSave)) return false;
    const bool ok = writeDataFile(path, d.dataRecord, s_.recordKey(), s_.fileContext());
    if (!ok) {
        // A failed write is reported; the previous contents stay in the file or its backup.
        s_.prompts().error(tr("Nie zapisano pliku") + QStringLiteral(" \"") + path + QStringLiteral("\"."));
    }
    s_.rebuildDataFileIndex();
    return ok;
}

QString FileCommands::saveAsName(const QString& chosenPath) const {
    // The extension the user typed is replaced by the kind's.
    return QFileInfo(chosenPath).completeBaseName() + kindExtension(s_.data.kind());
}

bool FileCommands::saveAs(const QString& chosenPath) {
    PanelDataSet& d = s_.data;
    const QString folder = folderOf(chosenPath);
    const QString newName = saveAsName(chosenPath);
    const QString newBase = QFileInfo(newName).completeBaseName();
    const QString eventExt = QStringLiteral(".E") + HexText(d.kind());
    if (sameFolder(folder, d.dataFolder)) {
        if (!d.currentFileName.isEmpty()) {
            const QString oldBase = QFileInfo(d.currentFileName).completeBaseName();
            const QString oldEvents = findFileIgnoringCase(d.dataFolder, oldBase + eventExt);
            if (!oldEvents.isEmpty() && oldBase != newBase) {
                const QString target = QDir(d.dataFolder).filePath(newBase + eventExt);
                copyFile(oldEvents, target);
            }
        }
        d.currentFileName = newName;
        d.eventFileName = newBase + eventExt;
        const bool ok = save();
        if (ok) s_.recentFiles.update(QDir(folder).filePath(newName));
        return ok;
    }
    d.currentFileName = newName;
    d.eventFileName = newBase + eventExt;
    const QString events = findFileIgnoringCase(d.dataFolder, newBase + eventExt);
    if (!events.isEmpty()) {
        const QString target = QDir(folder).filePath(newBase + eventExt);
        copyFile(events, target);
    }
    d.dataRecord = s_.assembleRecord();
    if (!s_.hasRight(RightSave)) return false;
    const QString path = QDir(folder).filePath(newName);
    const bool ok = writeDataFile(path, d.dataRecord, s_.recordKey(), s_.fileContext());
    if (!ok) s_.prompts().error(tr("Nie zapisano pliku") + QStringLiteral(" \"") + path + QStringLiteral("\"."));
    return ok;
}

// Each forbidden or control character becomes one underscore, so "Shop 1/2: A" gives "Shop 1_2_
// A". Dots go too, which leaves the added extension as the only one. A line of nothing but spaces
// gets the fixed name.
QString dosImportBaseName(const QByteArray& firstLine) {
    QString name = fromPanelText(MazoviaToWin(firstLine));
    for (QChar& c : name)
        if (QStringLiteral("*,./:<>?\\|\"").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("BEZNAZWY") : name;
}

// Tries base, then base~1, base~2 and so on. Names are compared without regard to case, so a file
// that differs only in case counts as taken; the counter's limit ends the search.
QString dosImportTarget(const QString& folder, const QString& base, int kind) {
    const QString ext = kindExtension(kind);
    QDir dir(folder);
    QString name = base + ext;
    for (int n = 1; !findFileIgnoringCase(folder, name).isEmpty() && n <= kMaxDosNameCounter; ++n)
        name = base + QLatin1Char('~') + QString::number(n) + ext;
    return dir.filePath(name);
}

int FileCommands::importDos(const QString& folder) {
    if (!s_.hasRight(RightSave)) return 0;
    int written = 0;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.sad"), QStringLiteral("*.SAD")},
                                                     QDir::Files, QDir::Name);
    QStringList seen;
    for (const QString& f : files) {
        // Names that differ only in case count as one file, and the first in name order is taken.
        if (seen.contains(f, Qt::CaseInsensitive)) continue;
        seen.append(f);
        QByteArray record;
        if (!readDataFile(QDir(folder).filePath(f), record, s_.recordKey(), s_.fileContext(), false)) continue;
        QByteArray joined;
        QByteArray firstLine;
        for (int i = 0; i < 10; ++i) {
            const int slot = kNotesOffset + i * kLineSlot;
            // Read as unsigned so that a length byte above 127 does not turn negative, then capped
            // to the slot: 200 becomes 50.
            const int len = std::min<int>(static_cast<std::uint8_t>(record[slot]), kLineSlot - 1);
            const QByteArray line = record.mid(slot + 1, len);
            if (i == 0) firstLine = line;
            joined += line + "\r\n";
        }
        // Ten full lines make 10 * 52 = 520 bytes with their line breaks, more than the block may
        // hold, so the end is cut.
        joined = joined.left(kNotesMax);
        // Clears the old slots first, or their remains would follow a shorter text. The text
        // starts one byte in, so the first byte stays 0, and at least 9 zero bytes follow the
        // longest text. Both replacements keep the record's length.
        record.replace(kNotesOffset, kNotesSize, QByteArray(kNotesSize, '\0'));
        record.replace(kNotesOffset + 1, static_cast<int>(joined.size()), joined);
        const int kind = indexKindOfRecord(record);
        // A record without a usable kind cannot be given an extension, so it is skipped and not
        // counted.
        if (kind < 0 || kind == 0xFF) continue;
        // Chosen after the previous file was written, so two records with the same first line and
        // kind get different names, the second with ~1.
        const QString target = dosImportTarget(s_.data.dataFolder, dosImportBaseName(firstLine), kind);
        if (writeDataFile(target, record, s_.recordKey(), s_.fileContext())) ++written;
    }
    s_.prompts().information(tr("Przepisano ") + QString::number(written) + tr(" plików"));
    return written;
}

bool FileCommands::convert(int targetKind) {
    const ConversionResult r = convertDataVersion(s_.data, targetKind);
    // Any other outcome returns false without a message or signal; telling the user is left to the
    // caller.
    if (r != ConversionResult::Converted) return false;
    emit dataChanged();
    return true;
}

}  // namespace varnika
