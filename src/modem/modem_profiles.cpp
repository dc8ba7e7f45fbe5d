/*
 * Keeps modem command profiles in an INI file with one section per modem. ModemProfiles holds just
 * the path: every operation loads the file into an IniFile, reads or changes lines there, and the
 * writing ones save the whole file again. Keys and lines it does not know therefore survive, and
 * changes made by hand between two calls are seen. Reading limits lengths and numbers to their
 * ranges, while writing makes names and values fit on one line so that they read back the same.
 */
#include "modem/modem_profiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#include "base/file_ops.h"
#include "base/codepage.h"

namespace varnika {

namespace {

const QString kReset = QStringLiteral("Reset");
const QString kIni1 = QStringLiteral("Ini1");
const QString kIni2 = QStringLiteral("Ini2");
const QString kBaudRate = QStringLiteral("BaudRate");
const QString kCom = QStringLiteral("Com");

// An INI file as its lines, so that writing one value keeps everything else.
class IniFile {
public:
    // A missing file reads as empty; false when it exists but cannot be read.
    // Lines end at CR LF, LF or a lone CR.
    bool load(const QString& path) {
        // CR LF stands first in the pattern; otherwise each such line end would count as two and
        // add an empty line.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        lines_.clear();
        QFile f(path);
        if (!f.exists()) return true;
        if (!f.open(QIODevice::ReadOnly)) return false;
        // The line end that save() puts after the last line yields an empty last entry here.
        // Trailing blank lines are removed so that they do not pile up with each load and save.
        lines_ = fromPanelText(f.readAll()).split(lineEnd);
        while (!lines_.isEmpty() && lines_.last().trimmed().isEmpty()) lines_.removeLast();
        return true;
    }

    bool save(const QString& path) const {
        QString text;
        // Lines are written with CR LF whatever ended them in the file that was read.
        for (const QString& l : lines_) text += l + QStringLiteral("\r\n");
        return saveFile(path, toPanelText(text));
    }

    QStringList sections() const {
        QStringList names;
        for (const QString& l : lines_)
            if (auto name = sectionName(l); name && !containsName(names, *name)) names.append(*name);
        return names;
    }

    std::optional<QString> value(const QString& section, const QString& key) const {
        const int start = findSection(section);
        if (start < 0) return std::nullopt;
        // The search stops at the next section header. If a key or a section occurs twice, the
        // first one counts.
        for (int i = start + 1; i < lines_.size() && !sectionName(lines_[i]); ++i) {
            const auto kv = keyValue(lines_[i]);
            if (kv && kv->first.compare(key, Qt::CaseInsensitive) == 0) return kv->second;
        }
        return std::nullopt;
    }

    void setValue(const QString& section, const QString& key, const QString& value) {
        const QString line = key + QLatin1Char('=') + value;
        int start = findSection(section);
        if (start < 0) {
            // A blank line sets the new section apart, except at the top of an empty file.
            if (!lines_.isEmpty()) lines_.append(QString());
            lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
            lines_.append(line);
            return;
        }
        // A new key goes after the last line of the section that is not blank. With "[A]",
        // "Reset=ATZ", "", "[B]" the index ends at 2, so the blank line before "[B]" stays where
        // it was.
        int insertAt = start + 1;
        for (int i = start + 1; i < lines_.size() && !sectionName(lines_[i]); ++i) {
            const auto kv = keyValue(lines_[i]);
            if (kv && kv->first.compare(key, Qt::CaseInsensitive) == 0) {
                lines_[i] = line;
                return;
            }
            if (!lines_[i].trimmed().isEmpty()) insertAt = i + 1;
        }
        lines_.insert(insertAt, line);
    }

private:
    static std::optional<QString> sectionName(const QString& line) {
        // Text after the closing bracket is ignored: "[ COM ] x" gives "COM". A line without the
        // bracket is no header.
        const QString t = line.trimmed();
        if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close < 0) return std::nullopt;
        return t.mid(1, close - 1).trimmed();
    }
    static std::optional<std::pair<QString, QString>> keyValue(const QString& line) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char(';'))) return std::nullopt;
        // The first equals sign divides, so a value may contain more of them: "Ini2=S0=0S9=1"
        // gives the key "Ini2" and the value "S0=0S9=1". A line that starts with the sign has no
        // key and is passed over.
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq <= 0) return std::nullopt;
        QString v = t.mid(eq + 1).trimmed();
        // One outer pair of quotes is removed, the counterpart of the pair that iniText() adds.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
        return std::make_pair(t.left(eq).trimmed(), v);
    }
    static bool containsName(const QStringList& names, const QString& name) {
        return std::any_of(names.begin(), names.end(),
                           [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    }
    int findSection(const QString& section) const {
        for (int i = 0; i < lines_.size(); ++i)
            if (auto name = sectionName(lines_[i]); name && name->compare(section, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    QStringList lines_;
};

// An integer value read as the INI routines of the platform read it: optional
// sign and the leading digits; 0 when there are none.
int iniInt(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negative = t[i++] == QLatin1Char('-');
    long long v = 0;
    // "8x" gives 8 and "-3" gives -3. Digits stop being taken once the value reaches a million, so
    // it stays at or below 9999999 and fits an int.
    for (; i < t.size() && t[i].isDigit() && v < 1000000; ++i) v = v * 10 + t[i].digitValue();
    return static_cast<int>(negative ? -v : v);
}

// A value stays on its line.
QString oneLine(QString v) {
    // A line break inside a value would make its remainder a separate line of the file, perhaps a
    // key or a header.
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

// A value as written: quoted when reading would otherwise lose its outer
// blanks or its own outer quotes.
QString iniText(const QString& value) {
    const QString v = oneLine(value);
    const bool quoted = v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'));
    // A value that has quotes of its own gets a second pair, and reading takes just one pair off,
    // so the original comes back.
    return quoted || v != v.trimmed() ? QLatin1Char('"') + v + QLatin1Char('"') : v;
}

void writeProfile(IniFile& ini, const ModemProfile& p) {
    ini.setValue(p.name, kReset, iniText(p.reset));
    ini.setValue(p.name, kIni1, iniText(p.ini1));
    ini.setValue(p.name, kIni2, iniText(p.ini2));
    ini.setValue(p.name, kBaudRate, QString::number(p.baudRate));
    // Without a port no key is written, and a Com value already in the section stays as it is.
    if (p.com > 0) ini.setValue(p.name, kCom, QString::number(p.com));
}

ModemProfile makeProfile(const char* name, const char* ini1, const char* ini2, int baudRate, int com) {
    ModemProfile p;
    p.name = QString::fromLatin1(name);
    p.reset = QStringLiteral("ATZ");
    p.ini1 = QString::fromLatin1(ini1);
    p.ini2 = QString::fromLatin1(ini2);
    p.baudRate = baudRate;
    p.com = com;
    return p;
}

}  // namespace

const QList<ModemProfile>& defaultModemProfiles() {
    // Built once, at the first call. The order matters: writeDefaults() treats the first entry
    // differently from the rest. The number after the strings is a setting from 0 to 8, the range
    // profile() allows, and not a speed in itself.
    static const QList<ModemProfile> profiles = {
        makeProfile("Norba TRV56", "E0V1Q0&D2\\N0\\V2", "S0=0S9=1S7=120S10=255", 8, 0),
        makeProfile("Zoltrix FM-VSP56i3/e3", "B1E0V1Q0N0S37=3", "S0=0S9=1S7=120S10=255", 6, 2),
        makeProfile("Microcom DeskPorte", "B1E0V1Q0N0S37=3w2s35=0", "S0=0S9=1S7=120S10=255", 6, 2),
        makeProfile("US-Robotics", "B0E0V1Q0&N1", "S0=0S9=1S7=120S10=250", 6, 2),
        makeProfile("Zoltrix COBRA Bell103", "E0V1Q0W2+MS=B103,0,300,300", "S0=0S9=1S7=120S10=255", 8, 2),
        makeProfile("Zoltrix COBRA V.21", "E0V1Q0W2+MS=V21,0,300,300", "S0=0S9=1S7=120S10=255", 8, 2),
    };
    return profiles;
}

QString modemIniPath(const QString& programDir) {
    const QString name = QStringLiteral("modem.ini");
    const QString beside = QDir(programDir).filePath(name);
    const QFileInfo folder(programDir);
    const QFileInfo file(beside);
    // Both tests are needed, since a writable folder can still hold a read-only file.
    if (folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable())) return beside;
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userDir);
    const QString own = QDir(userDir).filePath(name);
    // Copied only while the user has no file yet, so later changes are not overwritten. If the
    // copy fails the path is still returned, and a missing file reads as empty.
    if (!QFileInfo::exists(own) && file.exists()) copyFile(beside, own);
    return own;
}

ModemProfiles::ModemProfiles(QString path) : path_(std::move(path)) {}

bool ModemProfiles::writeDefaults() {
    IniFile ini;
    // A file that exists but cannot be read stops the work here; saving would replace its contents
    // with the defaults alone.
    if (!ini.load(path_)) return false;
    const QList<ModemProfile>& defaults = defaultModemProfiles();
    writeProfile(ini, defaults.first());
    // A single section means that the file names no other modem, so the remaining defaults are
    // added. A file with one other modem ends up with two sections, an empty one with six.
    if (ini.sections().size() == 1)
        for (qsizetype i = 1; i < defaults.size(); ++i) writeProfile(ini, defaults[i]);
    return ini.save(path_);
}

QStringList ModemProfiles::names() const {
    IniFile ini;
    if (!ini.load(path_)) return {};
    return ini.sections();
}

ModemProfile ModemProfiles::profile(const QString& name) const {
    ModemProfile p;
    p.name = name;
    IniFile ini;
    if (!ini.load(path_)) return p;
    // A missing key leaves the member as ModemProfile sets it, so an unknown name still gives a
    // usable result.
    if (auto v = ini.value(name, kReset)) p.reset = v->left(ModemProfile::kMaxReset);
    if (auto v = ini.value(name, kIni1)) p.ini1 = v->left(ModemProfile::kMaxIni);
    if (auto v = ini.value(name, kIni2)) p.ini2 = v->left(ModemProfile::kMaxIni);
    // Out-of-range numbers go to the nearest limit: "12" becomes 8, and text without digits
    // becomes 0. For the port below, "0" becomes 1 and "9" becomes 6.
    if (auto v = ini.value(name, kBaudRate)) p.baudRate = std::clamp(iniInt(*v), 0, 8);
    if (auto v = ini.value(name, kCom)) p.com = std::clamp(iniInt(*v), 1, 6);
    return p;
}

QString ModemProfiles::sectionName(const QString& typed) {
    QString name = oneLine(typed);
    // A closing bracket in the name would end the header early, and the section would not be found
    // again: "[My] modem" becomes "My modem".
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char(']'));
    // Trimmed a second time because the cut can fall just after a blank, which reading the header
    // would drop.
    return name.trimmed().left(ModemProfile::kMaxName).trimmed();
}

bool ModemProfiles::write(const ModemProfile& profile) {
    ModemProfile p = profile;
    // The cleaned name decides the section. Saving under a changed name adds a section and leaves
    // the old one in the file.
    p.name = sectionName(p.name);
    if (p.name.isEmpty()) return false;
    IniFile ini;
    if (!ini.load(path_)) return false;
    // Raised to the lowest port that profile() accepts, so writeProfile() does not skip the key
    // and leave an older port in force.
    if (p.com <= 0) p.com = 1;
    writeProfile(ini, p);
    return ini.save(path_);
}

}  // namespace varnika
