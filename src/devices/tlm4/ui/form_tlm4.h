#pragma once
// TFormTLM4: the configuration window of the TLM-4 module (and the LT-1/LT-2):
// the status line with its indicators, the pages that fit the family and Data
// version, every control bound to the Module image through the Layout table,
// changed values in the highlight colour.

#include <QPointer>
#include <QWidget>

#include <memory>

#include "devices/tlm4/tlm4_cid_code.h"

class QLabel;
class QTabWidget;
class QTableWidget;

namespace varnika {
class Tlm4Module;
}

namespace varnika::ui {

class Tlm4Bindings;
class Tlm4PageBuilder;

class TFormTLM4 : public QWidget {
    Q_OBJECT
public:
    TFormTLM4(Tlm4Module& module, bool serviceMode, QWidget* parent = nullptr);
    ~TFormTLM4() override;

    Tlm4Module& module() { return module_; }
    const Tlm4Bindings& bindings() const { return *bindings_; }
    // Fills the visible page from the Module image.
    void refreshPage();
    // The pages, lists and version-dependent controls for the module's Data version.
    void setUpPages();
    void setCidChooser(tlm4::CidChooser chooser) { chooser_ = std::move(chooser); }
    void setCidDescriber(tlm4::CidDescriber describer) { describer_ = std::move(describer); }
    // Opens the chooser for monitoring row `row` (0-based) of the GPRS page.
    void chooseCid(int row);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildStatusLine();
    void refreshStatus();
    QWidget* buildMainPage();
    QWidget* buildNotificationPage();
    QWidget* buildControlPage();
    QWidget* buildLtPage();
    QWidget* buildLt2Page();
    QWidget* buildGprsPage();
    QTableWidget* buildInputsGrid(QWidget* parent, const QString& name);
    void showPage(QWidget* page, bool on, const QString& caption);

    Tlm4Module& module_;
    bool serviceMode_;
    std::unique_ptr<Tlm4Bindings> bindings_;
    std::unique_ptr<Tlm4PageBuilder> builder_;
    tlm4::CidChooser chooser_;
    tlm4::CidDescriber describer_;
    QLabel* status_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QLabel* panel3_ = nullptr;
    QLabel* io_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* mainPage_ = nullptr;
    QWidget* notifyPage_ = nullptr;
    QWidget* controlPage_ = nullptr;
    QWidget* ltPage_ = nullptr;
    QWidget* lt2Page_ = nullptr;
    QWidget* gprsPage_ = nullptr;
    QTableWidget* monitorGrid_ = nullptr;
};

}  // namespace varnika::ui
