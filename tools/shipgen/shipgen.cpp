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

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

bool writeDefinitionFiles(const QString& dataDir, const QString& outDir) {
    const QDir layouts(dataDir + QStringLiteral("/layouts"));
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
        if (const QStringList problems = layoutProblems(*layout); !problems.isEmpty()) {
            err() << "shipgen: " << name << ": " << problems.join(QStringLiteral("; ")) << '\n';
            return false;
        }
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

bool writeTemplate(const QString& dataDir, const QString& outDir, const QString& templateFile) {
    const int kind = *kindOfTemplateFile(templateFile);
    // The map the program builds for the kind, from the definition files just written.
    PanelDataSet data;
    data.setProgramFolder(outDir);
    if (!data.selectPanelKind(kind) || data.kind() != kind) {
        err() << "shipgen: no field map for " << templateFile << '\n';
        return false;
    }
    const FieldMap& map = data.fieldMap();
    const QString source =
        dataDir + QStringLiteral("/templates/") + QFileInfo(templateFile).completeBaseName() + QStringLiteral(".defaults");
    QString error;
    const auto defaults = readTemplateDefaults(source, &error);
    TemplateContent content;
    const auto offsetOf = [&map](const QString& field) -> std::optional<int> {
        const Dl_Dt* entry = map.find(field);
        if (!entry || !map.usable(*entry)) return std::nullopt;
        return entry->a;
    };
    if (!defaults || !applyTemplateDefaults(*defaults, offsetOf, content, &error)) {
        err() << "shipgen: " << templateFile << ": " << error << '\n';
        return false;
    }
    const QByteArray marker = markerForKind(kind);
    std::copy(marker.begin(), marker.end(), content.image.begin());

    QByteArray rec = record::emptyRecord();
    std::copy(content.extension.begin(), content.extension.end(), rec.begin() + record::kExtension);
    std::copy(content.image.begin(), content.image.end(), rec.begin() + record::kImage);
    std::copy(content.image.begin(), content.image.end(), rec.begin() + record::kReference);
    if (!defaults->zp5Version.isEmpty())
        record::setPstring(rec, record::kZp5Version, record::kZp5VersionMax, defaults->zp5Version.toLatin1());
    crcPack(mutableBytes(rec), RecordKeys{}.initial);

    QSaveFile file(QDir(outDir).filePath(templateFile));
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
    if (!writeDefinitionFiles(dataDir, outDir)) return 1;
    for (const QString& templateFile : panelTemplateFiles()) {
        if (!writeTemplate(dataDir, outDir, templateFile)) return 1;
    }
    if (!writeModuleTemplate(outDir) || !writeCidLists(dataDir, outDir)) return 1;
    return 0;
}
