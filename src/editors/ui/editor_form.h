#pragma once
// The frame the ZP10, ZP6 and ZP5 editors share: tabbed pages that scroll, loading
// the active tab when it becomes active, when the window is shown and on
// Reload, and hiding instead of closing. Tabs are DnTab pages; EditorTab adds
// load hooks for what the tables do not show (name columns, lists, rights).

#include <QWidget>

#include <functional>
#include <vector>

#include "editors/ui/dn_tab.h"

class QLineEdit;
class QTableWidget;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace varnika::ui {

class DnInfoTab;

class EditorTab : public DnTab {
    Q_OBJECT
public:
    using DnTab::DnTab;
    // Runs before the bindings load (lists, fixed cells) and after them (derived texts).
    void beforeLoad(std::function<void()> f) { before_.push_back(std::move(f)); }
    void afterLoad(std::function<void()> f) { after_.push_back(std::move(f)); }
    void load() override;

private:
    std::vector<std::function<void()>> before_;
    std::vector<std::function<void()>> after_;
};

class EditorForm : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override { return {980, 600}; }

    // Reload: reloads the active tab (after Open, New, a conversion, a read).
    void Reload();
    // The user changed: the password fields follow.
    void refreshHostState() { Reload(); }

    QTabWidget* pages() const { return pages_; }
    DnTab* tab(int index) const;
    void showTab(int index);
    DnInfoTab* infoTab() const { return info_; }

signals:
    // A value of the panel memory or the notes changed.
    void dataChanged();
    // The "Pager" button (pager settings window).
    void pagerRequested();

protected:
    // `inFamily` tells the kinds the window edits.
    EditorForm(PanelDataSet& data, EditorHost* host, const QString& objectName, const QString& caption,
               std::function<bool(int)> inFamily, QWidget* parent);
    void addTab(DnTab* tab, const QString& caption);
    DnContext context() const { return {data_, host_}; }
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    PanelDataSet& data_;
    EditorHost* host_;
    QTabWidget* pages_;
    DnInfoTab* info_;
    int lastKind_ = -1;
};

// A grid as large as its cells, without scroll bars.
void fitGrid(QTableWidget* grid);
// Password edits: masked, enabled and revealed (while the button is held)
// only for a program user with the password right. Call apply() after loading.
class PasswordGuard : public QObject {
    Q_OBJECT
public:
    PasswordGuard(EditorTab* tab);
    // A masked edit with its reveal button; `guarded`: disabled without the right.
    QToolButton* add(QLineEdit* edit, const QString& buttonName, bool guarded);
    void apply();

private:
    EditorTab* tab_;
    std::vector<std::pair<QLineEdit*, bool>> edits_;
    std::vector<QToolButton*> buttons_;
};

}  // namespace varnika::ui
