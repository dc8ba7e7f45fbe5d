// The main window's writes in TLM-4 and WLK-100 modes: the write preview in
// the device window's words, the snapshot of what the device holds, rollback.
// The WLK-100 controller asks through its confirmWrite hook, so the device
// window's registrations and deletions get the same preview.

#include "base/ui/form_write_preview.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_preview.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "devices/wlk100/ui/form_rbz.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_preview.h"
#include "paneldata/snapshots.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"

namespace varnika::ui {

bool TForm1::confirmDeviceWrite() {
    PanelDataSet& d = session_.data;
    const bool secrets = session_.hasRight(RightPasswords);
    std::vector<preview::Change> changes;
    QByteArray held;  // what the device holds, when the program knows it
    if (isTlm(d.kind())) {
        Tlm4Module& m = session_.tlm4;
        if (!m.connected()) return true;  // the write refuses by itself
        changes = tlm4::previewWrite(d.moduleReference, d.moduleImage, {m.dataVersion(), m.engine(), secrets});
        if (m.referenceFromModule())
            held = tlm4::contentsRecord(session_.assembleRecord(), d, {m.dataVersion(), m.engine(), m.monitoringShown()});
    } else {
        changes = wlk::previewWrite(d, secrets);
        held = wlk::contentsRecord(d);
    }
    if (!TFormWritePreview::confirm(this, changes, tr("Zapis nie zmieni danych w urządzeniu."))) return false;
    if (held.isEmpty()) return true;
    const QString file = snapshotDataFile();
    if (saveSnapshot(file, held, session_.recordKey(), session_.fileContext(), session_.settings.snapshotCount)
            .isEmpty()) {
        session_.devLog.addLine(QStringLiteral("Snapshot not written: ") + snapshotFolder(file));
        return session_.prompts().question(
            tr("Nie udało się zachować poprzedniej konfiguracji urządzenia. Kontynuować zapis?"));
    }
    return true;
}

void TForm1::restoreDeviceSnapshot(const QByteArray& record) {
    PanelDataSet& d = session_.data;
    const auto refresh = [this] {
        if (auto* form = qobject_cast<TFormTLM4*>(dataWindow(PanelFamily::Tlm))) form->refreshPage();
        if (auto* form = qobject_cast<TFormRbz*>(dataWindow(PanelFamily::Wlk))) form->reload();
    };
    if (isTlm(d.kind())) {
        PanelDataSet snapshot;
        const auto values = tlm4::loadFromRecord(record, snapshot);
        if (!values || values->dataVersion != session_.tlm4.dataVersion()) {
            session_.prompts().error(tr("Plik nie jest konfiguracją tego urządzenia."));
            return;
        }
        const auto image = d.moduleImage;
        d.moduleImage = snapshot.moduleImage;
        refresh();
        if (!writeWithPreview()) {
            d.moduleImage = image;  // cancelled: the data as they were
            refresh();
        }
        return;
    }
    const auto image = d.image;
    const auto extension = d.extension;
    if (!wlk::takeContents(d, record)) {
        session_.prompts().error(tr("Plik nie jest konfiguracją tego urządzenia."));
        return;
    }
    refresh();
    if (!writeWithPreview()) {
        d.image = image;
        d.extension = extension;
        refresh();
    }
}

}  // namespace varnika::ui
