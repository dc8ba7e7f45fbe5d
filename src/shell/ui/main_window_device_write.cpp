// The main window's writes: the write preview (in the device window's words
// for TLM-4 and WLK-100), the snapshot of what the device holds, rollback in
// the device modes. The WLK-100 controller asks through its confirmWrite hook,
// so the device window's registrations and deletions get the same preview.

#include "base/ui/form_write_preview.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "devices/wlk100/ui/form_rbz.h"
#include "devices/wlk100/wlk100_preview.h"
#include "paneldata/snapshots.h"
#include "shell/session.h"
#include "shell/write_plan.h"
#include "shell/ui/main_window.h"

namespace varnika::ui {

bool TForm1::confirmDeviceWrite() {
    const auto plan = planWrite(session_, session_.hasRight(RightPasswords));
    if (!plan) return true;  // no preview for the kind; a TLM-4 not connected refuses the write by itself
    const bool panel = !isTlm(session_.data.kind()) && !isWlk(session_.data.kind());
    if (!TFormWritePreview::confirm(this, plan->changes, panel ? QString() : tr("Zapis nie zmieni danych w urządzeniu.")))
        return false;
    if (plan->held.isEmpty() || keepSnapshot(session_, plan->held)) return true;
    return session_.prompts().question(panel ? tr("Nie udało się zachować poprzedniej konfiguracji centrali. Kontynuować zapis?")
                                             : tr("Nie udało się zachować poprzedniej konfiguracji urządzenia. Kontynuować zapis?"));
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
