// varnika-shipgen DATA_DIR OUT_DIR
//
// Writes the definition files (from DATA_DIR/layouts/*.layout) and the panel
// templates (from DATA_DIR/templates/<base>.defaults) into OUT_DIR, the
// program folder. Every template value goes through the field map of the
// template's kind, built from the definition files just written.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

#include "base/codepage.h"
#include "devices/tlm4/tlm4_file.h"
#include "paneldata/crc_pack.h"
#include "paneldata/data_record.h"
#include "paneldata/definition_file.h"
#include "paneldata/layout_check.h"
#include "paneldata/layout_source.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/template_catalogue.h"
#include "paneldata/template_defaults.h"

using namespace varnika;

namespace {

// One stream shared by all the writers, built on first use. It buffers, so text may appear only
// when the stream is destroyed at program exit.
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Reads, checks and writes one layout after another and stops at the first that fails. Files
// already written for earlier layouts stay in place.
bool writeDefinitionFiles(const QString& dataDir, const QString& outDir) {
    const QDir layouts(dataDir + QStringLiteral("/layouts"));
    // Sorted by name so that the layouts are handled, and the first error is reported, in the same
    // order on each run.
    const QStringList files = layouts.entryList({QStringLiteral("*.layout")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        err() << "shipgen: no layouts in " << layouts.path() << '\n';
        return false;
    }
    for (const QString& name : files) {
        QString error;
        const auto layout = readLayoutSource(layouts.filePath(name), &error);
        if (!layout) {
            err() << "shipgen: " << error << '\n';
            return false;
        }
        // Checked before anything is written, and before the built-in test below, so built-in
        // layouts are checked as well.
        if (const QStringList problems = layoutProblems(*layout); !problems.isEmpty()) {
            err() << "shipgen: " << name << ": " << problems.join(QStringLiteral("; ")) << '\n';
            return false;
        }
        // A built-in layout gets no definition file; reading and checking it was all that was
        // needed.
        if (layout->isBuiltIn()) continue;
        std::vector<DefinitionRow> rows;
        for (const LayoutField& f : layout->fields)
            rows.push_back({f.name, static_cast<std::uint32_t>(f.address), f.size});
        if (!writeDefinitionFile(QDir(outDir).filePath(layout->definitionFile), rows)) {
            err() << "shipgen: cannot write " << layout->definitionFile << '\n';
            return false;
        }
    }
    return true;
}

// The English name patterns of the second-language templates: "Polish" = "English" lines.
QMap<QString, QString> secondLanguageNames(const QString& dataDir) {
    QMap<QString, QString> names;
    QFile file(dataDir + QStringLiteral("/templates/second_language.names"));
    // If the file cannot be opened the map stays empty, and writeDataSet then leaves every pattern
    // as it is.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return names;
    // The whole line must match: two quoted texts with an equals sign between, blanks allowed
    // around them. Comments and empty lines fail the match and are skipped. If the left text
    // occurs twice, the later line wins.
    static const QRegularExpression line(QStringLiteral("^\\s*\"([^\"]*)\"\\s*=\\s*\"([^\"]*)\"\\s*$"));
    for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto m = line.match(text);
        if (m.hasMatch()) names.insert(m.captured(1), m.captured(2));
    }
    return names;
}

// Templates that have a second-language twin (".wze") with English names.
bool hasSecondLanguage(const QString& templateFile) {
    // The comparison is case-sensitive, so Zp5v1 must be spelled here just as in the template's
    // file name. The extension is cut off first: zp10v4.wzr is looked up as zp10v4.
    static const QStringList bases = {"zp10v4", "zp10v5", "zp10v6", "Zp5v1", "zp6v4"};
    return bases.contains(QFileInfo(templateFile).completeBaseName());
}

// Writes the data set of source "<base>.defaults" for `kind` as `outputFile`
// (a sub-folder created when it names one).
bool writeDataSet(const QString& dataDir, const QString& outDir, const QString& base, int kind,
                  const QString& outputFile, const QMap<QString, QString>& renames = {});

bool writeTemplate(const QString& dataDir, const QString& outDir, const QString& templateFile,
                   const QMap<QString, QString>& renames = {}, const QString& outputFile = {}) {
    // The base name selects the .defaults source and the full name selects the kind. The kind is
    // dereferenced unchecked, so templateFile must be a name that kindOfTemplateFile knows. An
    // empty outputFile means writing under the template's own name.
    return writeDataSet(dataDir, outDir, QFileInfo(templateFile).completeBaseName(), *kindOfTemplateFile(templateFile),
                        outputFile.isEmpty() ? templateFile : outputFile, renames);
}

bool writeDataSet(const QString& dataDir, const QString& outDir, const QString& base, int kind,
                  const QString& outputFile, const QMap<QString, QString>& renames) {
    // Used in the messages below, so an error names the file being made and not its source.
    const QString templateFile = outputFile;
    // The map the program builds for the kind, from the definition files just written.
    PanelDataSet data;
    // Must be set before the kind is selected, because the field map is built from the definition
    // files in this folder.
    data.setProgramFolder(outDir);
    // The resulting kind is compared as well, so a map for some other kind is not accepted.
    if (!data.selectPanelKind(kind) || data.kind() != kind) {
        err() << "shipgen: no field map for " << templateFile << '\n';
        return false;
    }
    const FieldMap& map = data.fieldMap();
    const QString source = dataDir + QStringLiteral("/templates/") + base + QStringLiteral(".defaults");
    QString error;
    const auto defaults = readTemplateDefaults(source, &error);
    TemplateContent content;
    // Turns a field name into its image address. Unknown fields and fields the map calls unusable
    // both give no value.
    const auto offsetOf = [&map](const QString& field) -> std::optional<int> {
        const Dl_Dt* entry = map.find(field);
        if (!entry || !map.usable(*entry)) return std::nullopt;
        return entry->a;
    };
    // Renaming works on a copy, and an empty result of the read is carried over, so the test below
    // catches a failed read too.
    std::optional<TemplateDefaults> named = defaults;
    if (named)
        for (TemplateSetting& setting : named->settings)
            if (renames.contains(setting.pattern)) setting.pattern = renames.value(setting.pattern);
    if (!named || !applyTemplateDefaults(*named, offsetOf, content, &error)) {
        err() << "shipgen: " << templateFile << ": " << error << '\n';
        return false;
    }
    // Copied in after the defaults, so no setting can replace the marker at the start of the
    // image.
    const QByteArray marker = markerForKind(kind);
    std::copy(marker.begin(), marker.end(), content.image.begin());

    QByteArray rec = record::emptyRecord();
    std::copy(content.extension.begin(), content.extension.end(), rec.begin() + record::kExtension);
    std::copy(content.image.begin(), content.image.end(), rec.begin() + record::kImage);
    // Image and reference get the same bytes, so a data set opened from the template starts
    // without unsaved changes.
    std::copy(content.image.begin(), content.image.end(), rec.begin() + record::kReference);
    if (!defaults->zp5Version.isEmpty())
        record::setPstring(rec, record::kZp5Version, record::kZp5VersionMax, defaults->zp5Version.toLatin1());
    // Packing comes last because it works on the finished record; a byte changed after it would no
    // longer match what was packed.
    crcPack(mutableBytes(rec), RecordKeys{}.initial);

    // Needed for names with a folder in them, such as those under dane; for plain names the folder
    // already exists.
    QDir().mkpath(QFileInfo(QDir(outDir).filePath(outputFile)).absolutePath());
    QSaveFile file(QDir(outDir).filePath(outputFile));
    // QSaveFile puts the file in place only on commit, so a failed or short write leaves an
    // earlier file of that name untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(rec) != rec.size() || !file.commit()) {
        err() << "shipgen: cannot write " << templateFile << '\n';
        return false;
    }
    return true;
}

}  // namespace

// "TLM4.wzr": the module template, packed like the panel templates.
bool writeModuleTemplate(const QString& outDir) {
    QByteArray rec = tlm4::templateRecord();
    // Packed with the default initial key, and only once the record is complete, as in
    // writeDataSet.
    crcPack(mutableBytes(rec), RecordKeys{}.initial);
    QSaveFile file(QDir(outDir).filePath(QStringLiteral("TLM4.wzr")));
    if (!file.open(QIODevice::WriteOnly) || file.write(rec) != rec.size() || !file.commit()) {
        err() << "shipgen: cannot write TLM4.wzr\n";
        return false;
    }
    return true;
}

// "cid.eng" as its source; "cid.pol" from its UTF-8 source into the Mazovia code page.
bool writeCidLists(const QString& dataDir, const QString& outDir) {
    const struct {
        const char* source;
        const char* target;
        bool mazovia;
    } lists[] = {{"cid_eng.txt", "cid.eng", false}, {"cid_pol.txt", "cid.pol", true}};
    for (const auto& l : lists) {
        QFile in(dataDir + QStringLiteral("/cid/") + QLatin1String(l.source));
        if (!in.open(QIODevice::ReadOnly)) {
            err() << "shipgen: cannot read " << l.source << '\n';
            return false;
        }
        const QByteArray text = in.readAll();
        // The Polish list goes from UTF-8 to the panel's text and from there to Mazovia. The
        // English one is copied byte for byte, line ends included, since the file is opened
        // without text mode.
        const QByteArray bytes = l.mazovia ? WinToMazovia(toPanelText(QString::fromUtf8(text))) : text;
        QSaveFile out(QDir(outDir).filePath(QLatin1String(l.target)));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            err() << "shipgen: cannot write " << l.target << '\n';
            return false;
        }
    }
    return true;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as the first argument, so two folders make three.
    if (args.size() != 3) {
        err() << "usage: varnika-shipgen DATA_DIR OUT_DIR\n";
        return 2;
    }
    const QString dataDir = args[1];
    const QString outDir = args[2];
    if (!QDir().mkpath(outDir)) {
        err() << "shipgen: cannot create " << outDir << '\n';
        return 1;
    }
    // Has to run before any template is written, as each template's field map comes from these
    // files.
    if (!writeDefinitionFiles(dataDir, outDir)) return 1;
    const QMap<QString, QString> english = secondLanguageNames(dataDir);
    for (const QString& templateFile : panelTemplateFiles()) {
        if (!writeTemplate(dataDir, outDir, templateFile)) return 1;
        // The twin comes from the same .defaults source with its patterns exchanged: zp10v4.wzr is
        // followed by zp10v4.wze.
        if (hasSecondLanguage(templateFile) &&
            !writeTemplate(dataDir, outDir, templateFile, english,
                           QFileInfo(templateFile).completeBaseName() + QStringLiteral(".wze")))
            return 1;
    }
    // The monitoring-code files the editors import.
    if (!writeDataSet(dataDir, outDir, QStringLiteral("monitoring_zp10"), *kindOfTemplateFile(QStringLiteral("zp10v4.wzr")),
                      QStringLiteral("dane/ZP10 - kody monitorowania.prd")) ||
        !writeDataSet(dataDir, outDir, QStringLiteral("monitoring_zp6"), *kindOfTemplateFile(QStringLiteral("zp6v4.wzr")),
                      QStringLiteral("dane/ZP6 - kody monitorowania.prd")))
        return 1;
    // These need no field map, so they depend only on the output folder being there.
    if (!writeModuleTemplate(outDir) || !writeCidLists(dataDir, outDir)) return 1;
    return 0;
}
