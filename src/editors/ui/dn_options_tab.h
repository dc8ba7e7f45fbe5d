/*
 * Splits the options page into six builders that each return a widget, and overrides load() for
 * refilling it. The widget pointers start out null, so code that uses one has to run after it has
 * been set.
 */
#pragma once
// Tab "Opcje" of the ZP10 editor.

#include "editors/ui/dn_tab.h"

class QLineEdit;
class QToolButton;

namespace varnika::ui {

class DnOptionsTab : public DnTab {
    Q_OBJECT
public:
    DnOptionsTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;

private:
    QWidget* buildDownloading();
    QWidget* buildOptionBoxes();
    QWidget* buildDialer();
    QWidget* buildPrinting();
    QWidget* buildGlobals();
    QWidget* buildTimers();
    void addRevealButton(QToolButton* button, QLineEdit* edit);
    void applyPasswordRight();
    void loadKeypadAddresses();
    void showCorrectionByte();

    QLineEdit* telCentral_ = nullptr;
    QLineEdit* hasCent_ = nullptr;
    QLineEdit* hasKomp_ = nullptr;
    QLineEdit* hasSerw_ = nullptr;
    QList<QToolButton*> reveal_;
    QTableWidget* adr_ = nullptr;
    QLabel* korHex_ = nullptr;
};

}  // namespace varnika::ui
