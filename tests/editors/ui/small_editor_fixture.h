#pragma once
// A ZP6 or ZP5 data set made by New from the shipped template of a "Nowy"
// tag, with its editor window shown.

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

#include "dn_fixture.h"
#include "base/pending_messages.h"
#include "paneldata/new_from_template.h"
#include "support/test_env.h"

namespace varnika::test {

template <typename Form>
class SmallEditorFixture {
public:
    explicit SmallEditorFixture(int tag) {
        data.setProgramFolder(programDir());
        data.setPrompts(&prompts);
        data.setPendingMessages(&pending);
        DataFileContext ctx;
        ctx.prompts = &prompts;
        made = newFromTemplate(data, tag, "4071", ctx, false);
        form = std::make_unique<Form>(data, &host);
        form->show();
    }
    void show(int tab) { form->showTab(tab); }
    template <typename T>
    T* find(const QString& name) const {
        return form->template findChild<T*>(name);
    }
    QTableWidget* grid(const char* name) const { return find<QTableWidget>(QString::fromLatin1(name)); }
    std::uint8_t& at(const Dl_Dt& field, int delta = 0) { return data.image[static_cast<std::size_t>(field.a + delta)]; }
    std::uint8_t ref(const Dl_Dt& field, int delta = 0) const {
        return data.reference[static_cast<std::size_t>(field.a + delta)];
    }
    // The image becomes its own reference copy and the active tab reloads.
    void settle() {
        data.reference = data.image;
        form->Reload();
    }

    ScriptedPrompts prompts{Answer::Yes};
    PendingMessages pending;
    PanelDataSet data;
    FakeEditorHost host;
    bool made = false;
    std::unique_ptr<Form> form;
};

}  // namespace varnika::test
