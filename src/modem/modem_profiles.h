#pragma once
// Modem profiles: the named modems of the INI file "modem.ini", each a
// section with its reset command, two initialisation strings, speed and port.

#include <QList>
#include <QString>
#include <QStringList>

namespace varnika {

struct ModemProfile {
    static constexpr int kMaxName = 30;
    static constexpr int kMaxReset = 30;
    static constexpr int kMaxIni = 100;

    QString name;
    QString reset = QStringLiteral("ATZ");
    QString ini1 = QStringLiteral("B0E0V1Q0");
    QString ini2 = QStringLiteral("S9=1S7=120S10=255");
    int baudRate = 8;  // 0..8: 300, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200
    int com = 5;       // 1..6; 0 in a default profile: the key is not written
};

// What the modem dialog hands to the communication settings.
struct ModemChoice {
    QString name;
    QString reset;
    QString ini1;
    QString ini2;
    int speedIndex = 0;  // index of the port speed table: the dialog's index + 1 (300 bit/s is 1)
    QString portName;    // "Com" + number
};

// The profiles written as defaults; the first is the maker's modem.
const QList<ModemProfile>& defaultModemProfiles();

// "modem.ini" in the program folder, or in the per-user data location when
// the program folder cannot be written (a copy of the program folder's file
// starts it there).
QString modemIniPath(const QString& programDir);

// The file "modem.ini". Sections and keys are found without regard to letter
// case; lines the profiles do not use are kept. Text is code page 1250.
class ModemProfiles {
public:
    explicit ModemProfiles(QString path);
    const QString& path() const { return path_; }

    // Writes the maker's profile; then, when the file holds exactly one
    // section, the other five. False when the file cannot be read or written.
    bool writeDefaults();
    // Section names in file order (empty when the file cannot be read).
    QStringList names() const;
    // The profile of that section; missing keys take the defaults, BaudRate is
    // kept within 0..8 and Com within 1..6.
    ModemProfile profile(const QString& name) const;
    // The section name a typed name is stored under: one line, no brackets,
    // trimmed, at most 30 characters.
    static QString sectionName(const QString& typed);
    // Writes the section (named by sectionName) with all five keys. False when
    // it cannot be written.
    bool write(const ModemProfile& profile);

private:
    QString path_;
};

}  // namespace varnika
