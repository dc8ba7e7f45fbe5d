#pragma once
// TFormRbz, "Kontroler Systemu Bezprzewodowego": the WLK-100 controller's
// settings, live indicators and the grid of its 48 device slots. It shows what
// Wlk100Controller holds and changes the WLK image and name area; nothing is
// sent until a write.

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QTableWidget;
class QTableWidgetItem;

namespace varnika {

class UserPrompts;
class Wlk100Controller;
class TFormLVLST;
class TFormNowaCz;

class TFormRbz : public QWidget {
    Q_OBJECT
public:
    enum Column {
        ColLp,
        ColName,
        ColType,
        ColSerial,
        ColConfig,
        ColOutput,
        ColInput,
        ColFilter,
        ColState,
        ColTamper,
        ColBattery,
        ColSignal,
        ColQuality,
        ColCounter
    };

    TFormRbz(Wlk100Controller& controller, UserPrompts& prompts, QSettings* layout = nullptr,
             QWidget* parent = nullptr);
    ~TFormRbz() override;

    // Everything shown again from the memory and the live values.
    void reload();
    // The registration dialog (modal in the program; tests use it directly).
    TFormNowaCz* registration();
    void openRegistration();
    void deleteDevice(int slot);
    // The signal level chart (created on first use, kept).
    TFormLVLST* chart();
    void openChart();
    // The sampling timer's tick (12 s, or the chart's interval with "/serw").
    void sampleTick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void refreshLive();
    void refreshTop();
    void refreshGrid();
    void refreshRow(int slot);
    void refreshSettings();
    void refreshStrips();
    void cellEdited(QTableWidgetItem* item);
    void storeSettings();

    Wlk100Controller& c_;
    UserPrompts& prompts_;
    QSettings* layout_;
    bool loading_ = false;
    QLabel* top_ = nullptr;
    QLabel* count_ = nullptr;
    QComboBox* period_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QCheckBox* led_ = nullptr;
    QRadioButton* no_ = nullptr;
    QRadioButton* nc_ = nullptr;
    QComboBox* busMode_ = nullptr;
    QLabel* addressLabel_ = nullptr;
    QCheckBox* address_[5] = {};
    QLabel* addressHex_ = nullptr;
    QLineEdit* identifier_ = nullptr;
    QLabel* jamming_ = nullptr;
    QLabel* testStart_ = nullptr;
    QLabel* sync_ = nullptr;
    QLabel* voltage_ = nullptr;
    QTableWidget* inputs_ = nullptr;
    QTableWidget* outputs_ = nullptr;
    QTableWidget* tampers_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* testButton_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QTimer sampling_;
    QPointer<TFormNowaCz> registration_;
    QPointer<TFormLVLST> chart_;
};

}  // namespace varnika
