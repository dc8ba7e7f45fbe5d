#pragma once
// The demonstration panel: a ZP10 kind 6 in a small bakery with a shop, an
// office and a warehouse. Its configuration, keypad names and event history
// are built from the tables of demo_panel.cpp, through the built-in ZP10 field
// map, so every value sits where the program reads it.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QSettings;

#include <optional>
#include <vector>

namespace varnika::sim::demo {

inline constexpr int kKind = 6;
inline constexpr int kHistoryDays = 42;  // the history a new demonstration panel starts with

// The 1,024 configuration bytes (Version marker "VER.06" included).
QByteArray config();
// Keypad page 0 of the Extension area (2,048 bytes): names of inputs, zones,
// outputs and users and the keypad messages, in the panel character set.
QByteArray keypadPage();
// The Data record (11,754 bytes, not packed) of the panel's data file:
// image and reference copy equal to config(), keypad page 0, telephone number, notes.
QByteArray dataRecord();

struct Event {
    QDateTime at;
    QByteArray record;  // 4 bytes as the panel stores them
};
// The panel's events with from < time <= to, oldest first. The events of a
// day depend on its date only, so a range cut in two gives the same events.
std::vector<Event> events(const QDateTime& from, const QDateTime& to);

// Writes events into a 1,024-byte event ring as the panel does: each at the
// write position (the all-zero record behind the newest), then zeros behind it.
void appendToRing(QByteArray& ring, const std::vector<Event>& events);

// Configuration followed by an event ring holding the history up to `now`.
QByteArray memory(const QDateTime& now);

// The per-user demonstration folder: the panel's memory file (kept between
// runs and brought up to date with the events since the last run) and the
// data folder holding the panel's data file.
struct Folder {
    QString memoryFile;  // config + event ring for Zp10Panel::loadMemory
    QString dataFolder;  // ends in "/"
    QString dataFile;
};
inline constexpr const char* kDataFileName = "PIEKARNIA.C06";
// Creates what is missing (the data file packed with `key`); nullopt with
// `error` when the folder cannot be written.
std::optional<Folder> prepareFolder(const QString& folder, const QDateTime& now, const QByteArray& key,
                                    QString* error = nullptr);

// Points the demonstration's own settings at the folder: `DataPath` unless it
// names a folder outside the program folder, and the panel's data file as
// recent file "f1" when there is none.
void adoptFolder(QSettings& settings, const Folder& folder, const QString& programDir);

}  // namespace varnika::sim::demo
