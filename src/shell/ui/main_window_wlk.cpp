// The main window's WLK-100 mode: the menu entry, the controller window as the
// data window of kinds 225..239, and the access check's file identification.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "devices/wlk100/ui/form_rbz.h"
#include "shell/file_commands.h"
#include "shell/session.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/main_window.h"
#include "transfer/ui/form_id_list.h"

using varnika::TFormRbz;
using varnika::Wlk100Controller;
using varnika::WlkHooks;

namespace varnika::ui {

// Runs once idList_, files_ and menu_ exist, because it uses all three at once. The callback given
// to registerDataWindow builds the controller window inside the MDI area; the other methods get it
// back through dataWindow.
void TForm1::setupWlk100() {
    registerDataWindow(PanelFamily::Wlk, [this](QMdiArea* area) -> QWidget* {
        auto* form = new TFormRbz(session_.wlk100, session_.prompts(), &session_.programKey());
        area->addSubWindow(form);
        return form;
    });
    WlkHooks hooks;
    // The hooks capture this and read the session when called, so they follow later changes of
    // file or kind.
    hooks.indexLines = [this] { return session_.dataFileIndex; };
    hooks.chooseFile = idList_->chooser([this] { return session_.data.kind(); });
    hooks.openDataFile = [this](const QString& path) { return files_->open(path, true); };
    hooks.addRecentFile = [this](const QString& path) { session_.recentFiles.update(path); };
    hooks.confirmWrite = [this] { return confirmDeviceWrite(); };
    session_.wlk100.setHooks(hooks);
    connect(&session_.wlk100, &Wlk100Controller::transferEnded, this, [this] { enableCommands(); });
    // The kind is tested as well as the window, so data of another family is not reloaded into a
    // controller window that still exists.
    connect(files_, &FileCommands::dataChanged, this, [this] {
        if (auto* form = qobject_cast<TFormRbz*>(dataWindow(PanelFamily::Wlk));
            form && isWlk(session_.data.kind()))
            form->reload();
    });
    connect(menu_.action("Radiobaza1"), &QAction::triggered, this, &TForm1::Radiobaza1Click);
}

// Enters the mode with blank data: old contents and name go first, then the kind is chosen, and
// only then do the label, form and commands refresh from it.
void TForm1::Radiobaza1Click() {
    closeOtherFamilyWindows(PanelFamily::Wlk);
    if (eventWindow_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(eventWindow_->parentWidget())) sub->hide();
        eventWindow_->hide();
    }
    session_.data.image.fill(0);
    session_.data.reference.fill(0);
    session_.data.extension.fill(0);
    session_.wlk100.reset();
    // Without a name, snapshots go under the default one built by snapshotDataFile.
    session_.data.currentFileName.clear();
    session_.data.selectPanelKind(225);
    RefreshPanelLabel();
    if (auto* form = qobject_cast<TFormRbz*>(dataWindow(PanelFamily::Wlk))) form->reload();
    session_.link.OpenLink(session_.link.rs232, false);
    enableCommands();
}

}  // namespace varnika::ui
