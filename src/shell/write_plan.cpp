/*
 * Decides what a write would change and which record preserves the device's present contents. The
 * panel family selects the preview and record builder, and the caller shows the changes before
 * passing a non-empty record to be stored. Storage derives its file from the session's data, so
 * kind, folder and current name must still belong to that record.
 */
#include "shell/write_plan.h"

#include <QDir>

#include "base/panel_kind.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/tlm4_preview.h"
#include "devices/wlk100/wlk100_preview.h"
#include "paneldata/snapshots.h"
#include "shell/session.h"
#include "transfer/write_check.h"

namespace varnika {

std::optional<WritePlan> planWrite(Session& session, bool showSecrets) {
    PanelDataSet& d = session.data;
    const PanelFamily family = familyOf(d.kind());
    if (family == PanelFamily::Zp10 || family == PanelFamily::Zp6 || family == PanelFamily::Zp5)
        return WritePlan{previewWrite(d, {.showPasswords = showSecrets}), panelContentsRecord(d)};
    if (isTlm(d.kind())) {
        Tlm4Module& m = session.tlm4;
        if (!m.connected()) return std::nullopt;
        // The record starts empty, which makes confirmDeviceWrite skip the snapshot step.
        WritePlan plan{tlm4::previewWrite(d.moduleReference, d.moduleImage, {m.dataVersion(), m.engine(), showSecrets}), {}};
        // After a file was opened the reference copy is the file's, not the module's: nothing to keep.
        if (m.referenceFromModule())
            plan.held = tlm4::contentsRecord(session.assembleRecord(), d, {m.dataVersion(), m.engine(), m.monitoringShown()});
        return plan;
    }
    if (isWlk(d.kind())) return WritePlan{wlk::previewWrite(d, showSecrets), wlk::contentsRecord(d)};
    // confirmDeviceWrite takes an empty result as consent and asks nothing.
    return std::nullopt;
}

// The kind is written as two hexadecimal digits and the whole name upper-cased: 225 gives
// BEZNAZWY.CE1.
QString snapshotDataFile(const PanelDataSet& d) {
    const QString name = d.currentFileName.isEmpty()
                             ? QStringLiteral("BEZNAZWY.C%1").arg(d.kind(), 2, 16, QLatin1Char('0')).toUpper()
                             : d.currentFileName;
    return QDir(d.dataFolder).filePath(name);
}

bool keepSnapshot(Session& session, const QByteArray& record) {
    const QString file = snapshotDataFile(session.data);
    // A non-empty result from saveSnapshot counts as success; an empty one is logged and returned
    // as false, and the caller asks whether to go on.
    if (!saveSnapshot(file, record, session.recordKey(), session.fileContext(), session.settings.snapshotCount)
             .isEmpty())
        return true;
    session.devLog.addLine(QStringLiteral("Snapshot not written: ") + snapshotFolder(file));
    return false;
}

}  // namespace varnika
