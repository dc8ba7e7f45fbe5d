/*
 * Gives the widget tests a data set, a scripted host and a shown editor window, all wired
 * together. A test normally sets bytes, calls settle() to make them the reference state, opens a
 * tab, and then edits through the widgets and reads bytes back.
 */
#pragma once
// A ZP10 data set with an editor window for the widget tests.

#include <QApplication>
#include <QTableWidget>

#include <memory>

#include "editors/editor_host.h"
#include "editors/ui/bindings.h"
#include "editors/ui/form_dn.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "base/user_prompts.h"

namespace varnika::test {

class FakeEditorHost : public EditorHost {
public:
    bool passwordRight() const override { return right; }
    int linkState() const override { return link; }
    QByteArray recordKey() const override { return key; }
    // The interface asks for a mutable pointer from a const method, hence the cast. The host
    // object itself is not const in the fixture.
    UserPrompts* prompts() const override { return const_cast<ScriptedPrompts*>(&scripted); }
    const DataFileContext& dataFileContext() const override { return context; }

    // Tests change these fields directly. A form already open takes up a new value when
    // refreshHostState() is called.
    bool right = true;
    int link = 0;
    QByteArray key = "4071";
    ScriptedPrompts scripted{Answer::Yes};
    DataFileContext context;
};

class DnFixture {
public:
    explicit DnFixture(int kind = 6) {
        // The kind is chosen before the form is built, so the form starts from the right layout.
        data.selectPanelKind(kind);
        form = std::make_unique<ui::TFormDn>(data, &host);
        form->show();
    }
    // The image becomes its own reference copy (as after a read) and the active tab reloads.
    void settle() {
        data.reference = data.image;
        form->Reload();
    }
    template <typename T>
    T* find(const char* name) const {
        // Gives null when no child has both this name and this type.
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    QTableWidget* grid(const char* name) const { return find<QTableWidget>(name); }
    // The cell must already have an item. Changing its text is what the form sees as typing.
    static void type(QTableWidget* g, int row, int column, const QString& text) { g->item(row, column)->setText(text); }
    static QString cell(QTableWidget* g, int row, int column) { return g->item(row, column)->text(); }
    static bool red(QTableWidget* g, int row, int column) { return ui::isMarkedChanged(g->item(row, column)); }
    std::uint8_t at(int offset) const { return data.image[static_cast<std::size_t>(offset)]; }

    PanelDataSet data;
    FakeEditorHost host;
    // Declared last so that the form is destroyed before the data and host it refers to.
    std::unique_ptr<ui::TFormDn> form;
};

}  // namespace varnika::test
