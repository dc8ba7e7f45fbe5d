#pragma once
// Tab "Informacje": the notes of the data file.

#include "editors/ui/dn_tab.h"

class QPlainTextEdit;

namespace varnika::ui {

class DnInfoTab : public DnTab {
    Q_OBJECT
public:
    DnInfoTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;
    // Stores the memo in the current notes form (also done when it loses focus).
    void storeNotes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool legacyForm() const;
    QPlainTextEdit* memo_;
    QPlainTextEdit* captions_;
};

}  // namespace varnika::ui
