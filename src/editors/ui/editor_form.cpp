/*
 * Frames an editor window: a scrolling set of tabs of which only the current one is loaded.
 * Reload() is the common path, reached by switching tabs, showing the window or a change of panel
 * kind, and it records the kind it loaded. Tabs pass their changes up through dataChanged.
 * EditorTab wraps the load in hooks, and PasswordGuard restricts password edits according to the
 * host's right.
 */
#include "editors/ui/editor_form.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ui/control_look.h"
#include "editors/editor_host.h"
#include "editors/monitoring_import.h"
#include "editors/ui/dn_info_tab.h"
#include "paneldata/data_file.h"
#include "base/user_prompts.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

void EditorTab::load() {
    // Hooks run in the order they were added. The base load sits between the two lists, so the
    // later hooks see widgets already filled by the bindings.
    for (auto& f : before_) f();
    DnTab::load();
    for (auto& f : after_) f();
}

EditorForm::EditorForm(PanelDataSet& data, EditorHost* host, const QString& objectName, const QString& caption,
                       std::function<bool(int)> inFamily, QWidget* parent)
    : QWidget(parent), data_(data), host_(host), pages_(new QTabWidget(this)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    info_ = new DnInfoTab(context(), pages_);
    addTab(info_, tr("Informacje"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollPages"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(pages_);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(scroll);
    resize(980, 600);
    // Connected after the info page is added, because inserting the first page into a QTabWidget
    // already emits currentChanged and would trigger a load during construction.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { Reload(); });
    // A new kind within the family: kind rules and lists follow at once.
    connect(&data_, &PanelDataSet::kindRefreshRequested, this, [this, inFamily] {
        if (isVisible() && inFamily(data_.kind()) && data_.kind() != lastKind_) Reload();
    });
}

// Pages must be added through here: tab() and Reload() cast each page to DnTab without a check,
// and the signal is forwarded only from this place.
void EditorForm::addTab(DnTab* tab, const QString& caption) {
    pages_->addTab(tab, caption);
    connect(tab, &DnTab::changed, this, &EditorForm::dataChanged);
}

DnTab* EditorForm::tab(int index) const { return static_cast<DnTab*>(pages_->widget(index)); }

void EditorForm::showTab(int index) {
    // Setting the index that is already current emits no signal, so the reload is made directly;
    // otherwise currentChanged does it.
    if (pages_->currentIndex() == index) Reload();
    else pages_->setCurrentIndex(index);
}

void EditorForm::Reload() {
    if (auto* t = static_cast<DnTab*>(pages_->currentWidget())) t->load();
    lastKind_ = data_.kind();
}

// A hidden window skips kind changes, so it catches up when shown.
void EditorForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Reload();
}

void EditorForm::closeEvent(QCloseEvent* event) {
    // Closing only hides: the window keeps no data and is shown again later.
    if (pages_->currentWidget() == info_) info_->storeNotes();
    hideInsteadOfClosing(this, event);
}

void fitGrid(QTableWidget* grid) {
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Needs the final column widths. Columns of 100 and 50 with a frame of 1 and no row header
    // give 2 + 2 + 150 = 154.
    int w = 2 * grid->frameWidth() + 2;
    if (!grid->verticalHeader()->isHidden()) w += grid->verticalHeader()->sizeHint().width();
    for (int c = 0; c < grid->columnCount(); ++c) w += grid->columnWidth(c);
    grid->setFixedWidth(w);
    fitHeight(grid);
}

PasswordGuard::PasswordGuard(EditorTab* tab) : QObject(tab), tab_(tab) {}

// The button becomes a sibling of the edit, and the caller still has to place it in a layout. The
// edit is the context of both connections, so they end when it is destroyed.
QToolButton* PasswordGuard::add(QLineEdit* edit, const QString& buttonName, bool guarded) {
    edit->setEchoMode(QLineEdit::Password);
    auto* b = new QToolButton(edit->parentWidget());
    b->setObjectName(buttonName);
    b->setText(QStringLiteral("?"));
    connect(b, &QToolButton::pressed, edit, [edit] { edit->setEchoMode(QLineEdit::Normal); });
    connect(b, &QToolButton::released, edit, [edit] { edit->setEchoMode(QLineEdit::Password); });
    edits_.emplace_back(edit, guarded);
    buttons_.push_back(b);
    return b;
}

void PasswordGuard::apply() {
    // Without a host there is no right. Unguarded edits then stay as they are, but all the reveal
    // buttons are disabled. Edits are only ever disabled here, not enabled again.
    const bool right = tab_->host() && tab_->host()->passwordRight();
    for (auto& [edit, guarded] : edits_)
        if (guarded && !right) Disable(edit);
    for (QToolButton* b : buttons_) b->setEnabled(right);
}

}  // namespace varnika::ui
