/*
 * Maps numeric event codes to fixed-width, translated texts with a class letter in front. Each of
 * the three tables is indexed directly by its code. The first look-up in a table runs build, which
 * translates all its rows into a list kept in a function-local static; later look-ups only index
 * that list. A translator installed after that first look-up therefore has no effect on a table
 * already built.
 */
#include "events/event_tables.h"

#include <QCoreApplication>
#include <QStringList>

namespace varnika {
namespace {

// One table row. The letter is kept apart from the text so that it stays the same in every
// language and ends up at position 0 of the built line. Some rows have a space there instead of a
// letter.
struct Row {
    char letter;
    // The untranslated UTF-8 literal, which is also the key for its translation in build.
    const char* text;
};

// The position of a row is its event type, so inserting or moving a row changes the text of the
// codes behind it. Type 7, for example, picks the first 'T' row. Texts are padded with spaces to
// 31 characters, 32 with the letter. Nothing pads them later, so a translation has to keep that
// width for the columns to line up.
constexpr Row kZone[] = {
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!!   Alarm z czujki        !!!")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!! Alarm sabotażowy czujki !!!")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Naruszenie po autoreset        ")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec naruszenia czujki       ")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Koniec sabotaż czujki          ")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Naruszenie linii cicha/głośna  ")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "Naruszenie czujki              ")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria-zbyt długie naruszenie  ")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Koniec awarii-długie naruszenie")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria-brak naruszeń czujki    ")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Koniec awarii-brak naruszeń    ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Zablokowanie linii             ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Odblokowanie linii             ")},
};

// Same layout as kZone with its own numbering: index 8 is the fire alarm. The letters do not form
// one block each; 'C' rows return at 14 after the 'A' rows 8 to 13. The class must therefore be
// taken from the row, not worked out from the index.
constexpr Row kPartition[] = {
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Załączenie czuwania            ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Załączenie czuwania cichego    ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Zał. czuwania z blokadą wejść  ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Skasowanie alarmu              ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Wyłączenie czuwania            ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Wyłączenie czuwania/alarmu     ")},
    {'F', QT_TRANSLATE_NOOP("EventTexts", "Programowanie czasu            ")},
    {'F', QT_TRANSLATE_NOOP("EventTexts", "Blokowanie wejść               ")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!!Alarm pożarowy (z manip.)!!!")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!! Alarm NAPAD (z manip.)  !!!")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!! Alarm MED  (z manip.)   !!!")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!! Alarm - sabotaż manip   !!!")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!! Alarm - 3 błędne hasła  !!!")},
    {'A', QT_TRANSLATE_NOOP("EventTexts", "!!!Alarm - wył.pod przymusem!!!")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Zał. czuwania str. wewnętrznej ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Wył. czuwania str. wewnętrznej ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Zał. czuwania jednej strefy    ")},
    {'C', QT_TRANSLATE_NOOP("EventTexts", "Szybkie załączenie czuwania    ")},
    {'O', QT_TRANSLATE_NOOP("EventTexts", "Wejście/wyjście (obchód wart.) ")},
    {'O', QT_TRANSLATE_NOOP("EventTexts", "Brak obchodu wartownika        ")},
};

// Here the 31-character text is followed by "- (S)" in the same string, which makes 36 characters,
// 37 with the letter. The suffix and the padding belong to the translation key, so changing even
// one space detaches a row from its existing translation. Code 20 gives the 'T' row "Restart
// systemu".
constexpr Row kSystem[] = {
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria linii telefonicznej     - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót linii telefonicznej     - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Utrata zegara                  - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria zasilania sieciowego    - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót zasilania sieciowego    - (S)")},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Test komunikacji tel           - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria akumulatora             - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Akumulator sprawny             - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Przeciążenie wyjścia OUT1      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Wyjście OUT1 sprawne           - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Przeciążenie wyjścia OUT2      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Wyjście OUT2 sprawne           - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Przeciążenie wyjścia OUT3      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Wyjście OUT3 sprawne           - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Problem z transm. do stacji    - (S)")},
    {'F', QT_TRANSLATE_NOOP("EventTexts", "Wejście w tryb serwisowy       - (S)")},
    {'F', QT_TRANSLATE_NOOP("EventTexts", "Wyjście z trybu serwisowego    - (S)")},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Downloading  z zewnątrz-start  - (S)")},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Downloading - koniec           - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Błąd pamięci RAM systemu       - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Restart systemu                - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria zasilania manip.        - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót zasilania manip.        - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Brak obciążenia na OUT1        - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót obciążenia na OUT1      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Brak obciążenia na OUT2        - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót obciążenia na OUT2      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Brak obciążenia na OUT3        - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót obciążenia na OUT3      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Przepełnienie buf stacji1      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Przepełnienie buf stacji2      - (S)")},
    {' ', QT_TRANSLATE_NOOP("EventTexts", "Downloading - start            - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Błąd pamięci EEPROM            - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Awaria drukarki                - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Koniec awarii drukarki         - (S)")},
    {'O', QT_TRANSLATE_NOOP("EventTexts", "Brak obchodu wartownika str.1  - (S)")},
    {'O', QT_TRANSLATE_NOOP("EventTexts", "Brak obchodu wartownika str.2  - (S)")},
    {'O', QT_TRANSLATE_NOOP("EventTexts", "Brak obchodu wartownika str.3  - (S)")},
    {'O', QT_TRANSLATE_NOOP("EventTexts", "Brak obchodu wartownika str.4  - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Przeciążenie wyjścia OUT4      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Wyjście OUT4 sptawne           - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Brak obciążenia na OUT4        - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót obciążenia na OUT4      - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Brak obciążenia na zas.manip.  - (S)")},
    {'T', QT_TRANSLATE_NOOP("EventTexts", "Powrót obciążenia zas. manip.  - (S)")},
};

// Translated once; the lines are built for every visible row on every scroll.
template <std::size_t N>
QStringList build(const Row (&rows)[N]) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(N));
    // QT_TRANSLATE_NOOP only marks a literal for extraction; the translation itself happens here.
    // The context has to be the "EventTexts" of the tables, otherwise no entry is found and the
    // Polish source text comes back.
    for (const Row& r : rows)
        out.append(QChar(QLatin1Char(r.letter)) + QCoreApplication::translate("EventTexts", r.text));
    return out;
}

QString lookUp(const QStringList& table, int index) {
    // A code outside the table gets a visible filler instead of an index past the list: zone type
    // 13 or -1 gives question marks.
    if (index < 0 || index >= table.size()) return questionMarks30();
    // Copying a QString shares its data, so repeated look-ups do not duplicate the text.
    return table[index];
}

}  // namespace

// The filler has no class letter. Its position 0 is a question mark as well, which code reading
// the class from there has to allow for.
QString questionMarks30() { return QString(30, QLatin1Char('?')); }

QString zoneEventText(int type) {
    // Built at the first call rather than at program start, so translators installed by then are
    // used.
    static const QStringList table = build(kZone);
    return lookUp(table, type);
}

QString partitionEventText(int index) {
    // Each look-up owns its list, so the tables are translated independently, when first needed.
    static const QStringList table = build(kPartition);
    return lookUp(table, index);
}

QString systemEventText(int code) {
    static const QStringList table = build(kSystem);
    return lookUp(table, code);
}

}  // namespace varnika
