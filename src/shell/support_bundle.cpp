/*
 * Builds the zip in two stages. supportBundleInput takes a snapshot of the session: version,
 * settings, both logs, the newest traces and a redactor filled with the session's secrets.
 * supportBundleEntries then passes each text through that redactor, and writeSupportBundle zips
 * the result and saves it. Settings are also filtered by name on the way in, by settingsLines. The
 * snapshot still holds raw log and trace text, so it must go through supportBundleEntries before
 * it leaves the program.
 */
#include "shell/support_bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QSysInfo>

#include "base/file_ops.h"
#include "base/panel_kind.h"
#include "base/version_text.h"
#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_layout.h"
#include "editors/encodings.h"
#include "paneldata/field_access.h"
#include "paneldata/passwords.h"
#include "shell/port_settings.h"
#include "shell/session.h"

namespace varnika {

namespace {

const QString kRemoved = QStringLiteral("(usunięto)");

// A record that assign() refuses gives a single line with its size, so 12 unusable bytes under
// "PortRS" become "PortRS = (12 B)". An accepted one gives a line for each field, such as
// "PortRS.rings = 3".
QStringList portRecordLines(const QString& name, const QByteArray& stored) {
    PortSettingsRecord r;
    if (!r.assign(stored)) return {name + QStringLiteral(" = (") + QString::number(stored.size()) + QStringLiteral(" B)")};
    QStringList out;
    const auto add = [&](const char* field, const QVariant& v) {
        out << name + QLatin1Char('.') + QLatin1String(field) + QStringLiteral(" = ") + v.toString();
    };
    add("port", r.portName());
    add("speedIndex", r.speedIndex());
    add("parity", r.parity());
    add("dataBitsIndex", r.dataBitsIndex());
    add("stopBitsIndex", r.stopBitsIndex());
    add("dtr", r.dtr());
    add("rts", r.rts());
    add("open", r.isOpen());
    add("modemName", r.modemName());
    add("resetCommand", r.resetCommand());
    add("initString1", r.initString1());
    add("initString2", r.initString2());
    add("toneDialling", r.toneDialling());
    add("dialToneCheck", r.dialToneCheck());
    add("speaker", r.speaker());
    add("volume", r.volume());
    add("autoAnswer", r.autoAnswer());
    add("rings", r.rings());
    return out;
}

// An allow list: a setting not named here counts as secret, so a new one stays hidden until it is
// added. The whole key is compared, so "SnapshotCount" inside a group does not match; only "pos/"
// works as a prefix.
bool shownAsIs(const QString& key) {
    static const QStringList names = {QStringLiteral("DataPath"), QStringLiteral("SnapshotCount"),
                                      QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"),
                                      QStringLiteral("f4"), QStringLiteral("f5"), QStringLiteral("f6")};
    return names.contains(key, Qt::CaseInsensitive) || key.startsWith(QLatin1String("pos/"), Qt::CaseInsensitive);
}

// Byte arrays and lists need their own form, because toString() would decode the bytes as text and
// give nothing for a list of several strings. Bytes 0x0A 0xFF come out as "0A FF".
QString valueText(const QVariant& v) {
    if (v.typeId() == QMetaType::QByteArray) return QString::fromLatin1(v.toByteArray().toHex(' ').toUpper());
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

// Copies a field out of the image, or gives an empty array when it does not fit: offset 96 with
// size 8 in a 100-byte image ends at 104 and is refused.
QByteArray imageBytes(std::span<const std::uint8_t> image, int offset, int size) {
    if (offset < 0 || offset + size > static_cast<int>(image.size())) return {};
    return QByteArray(reinterpret_cast<const char*>(image.data()) + offset, size);
}

// The kind comes from the data set while the bytes come from `image`, so the same set serves both
// the image and its reference copy. Kinds that are not panels add nothing. The service password is
// read as raw bytes from a field that depends on the kind.
void addPanelPasswords(SecretRedactor& r, const PanelDataSet& data, std::span<const std::uint8_t> image) {
    const int kind = data.kind();
    if (!isPanel(kind)) return;
    using passwords::Which;
    for (Which w : {Which::Computer, Which::Panel}) r.addHexPassword(passwords::ReadPassword(data, image, w));
    if (isZp5(kind)) r.addHexPassword(passwords::ReadPassword(data, image, Which::Wireless));
    const Dl_Dt& service = isZp5(kind) ? fields::HasloSerw : fields::haslo_serw;
    r.addBytes(fieldBytes(image, service, enc::servicePasswordSize(kind)));
}

// Each code is added twice, from the current and the reference image: once as the raw field with
// its padding, once as the text before the padding. A field "1234" followed by two NULs gives six
// bytes and the text "1234".
void addModuleCodes(SecretRedactor& r, Session& s) {
    r.addText(QString::fromLatin1(s.tlm4.loginPassword()));
    const tlm4::Layout& layout = s.tlm4.layout();
    using tlm4::Field;
    for (const auto* image : {&s.data.moduleImage, &s.data.moduleReference}) {
        for (Field f : {Field::LoginPassword, Field::ServicePassword, Field::GprsPassword, Field::PinCode,
                        Field::LtProgrammingCode, Field::GprsUser}) {
            const QByteArray bytes = imageBytes(*image, layout.offset(f), layout.size(f));
            r.addBytes(bytes);
            QByteArray text = bytes;
            // A code that fills its field has no NUL; indexOf() then gives -1 and the full length
            // is kept.
            text.truncate(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
            r.addText(QString::fromLatin1(text).trimmed());
        }
    }
}

}  // namespace

QString traceFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/traces");
}

// Creates the folder but not the file. The quotes in the format keep the literal parts from being
// read as date fields; 14:07:09 ends in "-140709.txt". Two calls within one second give the same
// path.
QString newTraceFilePath(const QDateTime& now) {
    QDir().mkpath(traceFolder());
    return traceFolder() + now.toString(QStringLiteral("'/trace-'yyyyMMdd-hhmmss'.txt'"));
}

// `current` goes in first and uses up one place: with a count of 3 the folder adds two more. It is
// listed even for a count of 0, but ignored when the file does not exist.
QStringList recentTraceFiles(int count, const QString& current) {
    QStringList out;
    if (!current.isEmpty() && QFileInfo::exists(current)) out << QFileInfo(current).absoluteFilePath();
    // QDir::Time sorts newest first, which the loop relies on when it stops at `count`.
    const QFileInfoList files = QDir(traceFolder()).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : files) {
        if (out.size() >= count) break;
        if (!out.contains(f.absoluteFilePath())) out << f.absoluteFilePath();
    }
    return out;
}

QStringList settingsLines(QSettings& key) {
    QStringList keys = key.allKeys();
    keys.sort(Qt::CaseInsensitive);
    QStringList out;
    for (const QString& k : keys) {
        const QVariant v = key.value(k);
        // Tested before shownAsIs(), which does not list these two names and would have them
        // reported as removed.
        if (k.compare(QLatin1String("PortRS"), Qt::CaseInsensitive) == 0 ||
            k.compare(QLatin1String("ModemRS"), Qt::CaseInsensitive) == 0)
            out << portRecordLines(k, v.toByteArray());
        else
            out << k + QStringLiteral(" = ") + (shownAsIs(k) ? valueText(v) : kRemoved);
    }
    return out;
}

// The reference copies are searched as well as the images, since a password changed in one can
// still stand in the other, and the logs may show either.
SecretRedactor sessionSecrets(Session& s) {
    SecretRedactor r;
    r.addHexPassword(s.settings.did);
    addPanelPasswords(r, s.data, s.data.image);
    addPanelPasswords(r, s.data, s.data.reference);
    // Index lines: kind, 8 bytes at A, 8 at B (the panel's passwords), file name.
    for (const QString& line : s.dataFileIndex) {
        bool ok = false;
        const int kind = line.left(2).toInt(&ok, 16);
        // 34 characters are 2 digits of kind and two fields of 16 digits, at 2 and at 18. Shorter
        // lines and those without a hexadecimal kind are skipped.
        if (!ok || line.size() < 34) continue;
        // Two digits a byte, and only as many as the kind's password has: a length of 3 takes 6 of
        // the 16 digits, leaving the rest of the field out of the search.
        const int digits = 2 * passwords::passwordLength(kind);
        r.addHexPassword(line.mid(2, digits));
        r.addHexPassword(line.mid(18, digits));
    }
    for (int u = 1; u <= ProgramUsers::kCount; ++u) r.addText(s.users.user(u).password);
    r.addText(QString::fromLatin1(s.recordKey()));
    for (const QByteArray& k : {s.recordKeys.initial, s.recordKeys.fallback1, s.recordKeys.fallback2})
        r.addText(QString::fromLatin1(k));
    addModuleCodes(r, s);
    return r;
}

SupportBundleInput supportBundleInput(Session& s, int traceCount) {
    SupportBundleInput in;
    in.version = QStringLiteral("Varnika ") + versionText() + QStringLiteral("\n") + buildDateText() +
                 QStringLiteral("\nQt ") + QString::fromLatin1(qVersion()) + QStringLiteral("\n") +
                 QSysInfo::prettyProductName() + QStringLiteral("\n") + s.edition().code + QStringLiteral("\n");
    in.settings = settingsLines(s.programKey());
    // The records in use, which the settings hold only after closing.
    in.settings << portRecordLines(QStringLiteral("Sesja/PortRS"), s.settings.portRs.toByteArray())
                << portRecordLines(QStringLiteral("Sesja/ModemRS"), s.settings.modemRs.toByteArray());
    in.developerLog = s.devLog.lines();
    in.connectionLog = s.modemLog.lines();
    // The trace file's name counts only while tracing is on; otherwise the folder alone decides.
    const QString current = s.link.trace().tracing() ? s.link.trace().traceFile() : QString();
    for (const QString& path : recentTraceFiles(traceCount, current)) {
        QFile f(path);
        // A trace that cannot be opened is left out, so there may be fewer than `traceCount`.
        if (!f.open(QIODevice::ReadOnly)) continue;
        in.traces.emplace_back(QFileInfo(path).fileName(),
                               QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    }
    in.secrets = sessionSecrets(s);
    return in;
}

std::vector<zip::Entry> supportBundleEntries(const SupportBundleInput& in) {
    const SecretRedactor& r = in.secrets;
    // Lines are joined before redaction, so the redactor sees the whole text at once. An empty
    // list gives an empty entry, not a lone newline.
    const auto text = [&](const QStringList& lines) {
        return r.redactToUtf8(lines.join(QLatin1Char('\n')) + (lines.isEmpty() ? QString() : QStringLiteral("\n")));
    };
    std::vector<zip::Entry> entries;
    entries.push_back({QStringLiteral("wersja.txt"), r.redactToUtf8(in.version)});
    entries.push_back({QStringLiteral("ustawienia.txt"), text(in.settings)});
    // The developer log carries the wire trace lines too.
    entries.push_back({QStringLiteral("log_dewelopera.txt"), text(r.redactTrace(in.developerLog))});
    entries.push_back({QStringLiteral("log_polaczenia.txt"), text(in.connectionLog)});
    for (const auto& [name, lines] : in.traces)
        entries.push_back({QStringLiteral("slady/") + name, text(r.redactTrace(lines))});
    return entries;
}

// `error` may be null and is written only on failure.
bool writeSupportBundle(const SupportBundleInput& input, const QString& path, QString* error) {
    if (!saveFile(path, zip::storedZip(supportBundleEntries(input)))) {
        if (error) *error = QCoreApplication::translate("SupportBundle", "Nie można zapisać pliku %1.").arg(path);
        return false;
    }
    return true;
}

}  // namespace varnika
