#pragma once
// Tab "Manipulatory LCD": the pages of the four LCD keypads in the Extension area.

#include "editors/ui/dn_tab.h"

class QCheckBox;
class QPushButton;
class QTabBar;
class QTabWidget;

namespace varnika::ui {

class RadioGroup;

class DnLcdTab : public DnTab {
    Q_OBJECT
public:
    DnLcdTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;
    // The selected keypad page, 0..3.
    int page() const;
    void setPage(int page);
    // Enables the transfer buttons by the Link state (idle: read and write).
    void updateTransferButtons();

signals:
    void lcdReadRequested(int keypad);
    void lcdWriteRequested(int keypad);
    void lcdStopRequested();
    void inputDisplayRequested(int keypad);

private:
    QWidget* buildOptions();
    QWidget* buildNames();
    QWidget* buildUsers();
    QWidget* buildHex();
    std::vector<ControlRow> rows() const;
    void loadExtras();

    QTabBar* keypads_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLabel* version_ = nullptr;
    QPushButton* read_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* inputDisplay_ = nullptr;
    RadioGroup* zoneState_ = nullptr;
    QCheckBox* sound1_ = nullptr;
    QCheckBox* sound2_ = nullptr;
    QTableWidget* hex_ = nullptr;
};

}  // namespace varnika::ui
