/*
 * Asks which shortcuts to the installed program are wanted and writes the ticked ones. The caller
 * gives the program and working folder through setProgram() before exec(), while the destination
 * folders are filled in by the constructor. Yes closes the dialog as accepted even after a failed
 * write, which it reports first; No closes it without writing.
 */
#include "setup/ui/form3.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/shortcuts.h"

namespace varnika::setup::ui {

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Tool), desktopFolder_(desktopFolder()), menuFolder_(menuFolder()) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Shorcut"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Create shortcut:"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(group);
    desktop_ = new QCheckBox(QStringLiteral("Desktop"), group);
    desktop_->setObjectName(QStringLiteral("CheckBox1"));
    menu_ = new QCheckBox(QStringLiteral("Start Menu"), group);
    menu_->setObjectName(QStringLiteral("CheckBox2"));
    // Both start ticked, so pressing Yes straight away asks for two shortcuts.
    for (QCheckBox* b : {desktop_, menu_}) {
        b->setChecked(true);
        g->addWidget(b);
    }
    v->addWidget(group);
    auto* buttons = new QHBoxLayout;
    auto* yes = new QPushButton(QStringLiteral("Yes"), this);
    yes->setObjectName(QStringLiteral("BtnYes"));
    yes->setDefault(true);
    auto* no = new QPushButton(QStringLiteral("No"), this);
    no->setObjectName(QStringLiteral("BtnNo"));
    buttons->addWidget(yes);
    buttons->addWidget(no);
    v->addLayout(buttons);
    connect(yes, &QPushButton::clicked, this, [this] {
        if (!createShortcuts())
            QMessageBox::warning(this, windowTitle(), QStringLiteral("A shortcut could not be created."));
        accept();
    });
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm3::setProgram(const QString& programPath, const QString& workingFolder) {
    program_ = programPath;
    workingFolder_ = workingFolder;
}

void TForm3::setFolders(const QString& desktop, const QString& menu) {
    desktopFolder_ = desktop;
    menuFolder_ = menu;
}

// The write stands before "&& ok" so that a failed desktop shortcut does not keep the menu one
// from being tried: false, then true && false, gives false. With nothing ticked the result is
// true.
bool TForm3::createShortcuts() {
    bool ok = true;
    if (desktop_->isChecked()) ok = writeShortcut(desktopFolder_, program_, workingFolder_) && ok;
    if (menu_->isChecked()) ok = writeShortcut(menuFolder_, program_, workingFolder_) && ok;
    return ok;
}

}  // namespace varnika::setup::ui
