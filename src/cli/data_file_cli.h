#pragma once
// Shared pieces of the data-file commands of varnika-cli.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

#include "cli/cli_command.h"
#include "paneldata/data_file.h"

namespace varnika::cli {

// Options after the command name: positional arguments and "--name value" /
// "--flag" options. `valued` lists the options that take a value.
struct ParsedArgs {
    QStringList positional;
    QMap<QString, QString> options;  // "--key" → "4071"; flags → ""
    QString error;                   // non-empty on a bad option

    bool has(const QString& name) const { return options.contains(name); }
    QString value(const QString& name, const QString& fallback = {}) const { return options.value(name, fallback); }
};
ParsedArgs parseArgs(const QStringList& args, const QStringList& valued, const QStringList& flags);
// What is wrong with the arguments (the parse error, the count of positional
// arguments outside min..max, a missing required option); empty when nothing.
QString argsProblem(const ParsedArgs& args, int minPositional, int maxPositional,
                    const QStringList& required = {});
// A usage error: prints "error: " + reason (when given) and returns kExitUsage;
// the runner adds the command's usage line.
int usageError(CliIo& io, const QString& reason = {});

// Opens a data file silently; on failure prints why to io.err.
struct OpenedFile {
    QByteArray record;  // 11,754 bytes
    KeyUsed key = KeyUsed::None;
};
std::optional<OpenedFile> openDataFile(const QString& path, const ParsedArgs& args, CliIo& io);

// The record key of --key, else the initial Record key of the settings.
QByteArray recordKeyOption(const ParsedArgs& args);
QString keyUsedText(KeyUsed key);

// The kind a record belongs to (marker, or the Device marker); -1 when unknown.
int recordKind(const QByteArray& record);
QString familyName(int kind);
// Record text bytes (code page 1250) as text.
QString recordText(const QByteArray& bytes);
// A kind given as decimal ("98") or hexadecimal ("0x62", "$62", "62h"); -1 when not a number 0..255.
int parseKind(const QString& text);

}  // namespace varnika::cli
