#pragma once
// TFormPager, "Pager": the paging service type of the ZP10 and ZP6 editors,
// set through its six identification bytes. Keeps no data of its own: every
// show rebuilds row 0 ("Użytkownika") from the image.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace varnika {
class PanelDataSet;
}

namespace varnika::ui {

class TFormPager : public QDialog {
    Q_OBJECT
public:
    explicit TFormPager(PanelDataSet& data, QWidget* parent = nullptr);

    // The show step without showing: the combo and the edit follow the image.
    void prepare();
    // Modal: prepare, then wait for "OK" (stores twelve digits) or "Anuluj".
    int showModal();

    // For printing, after prepare(): the selected type name and the parameter digits.
    QString typeName() const;
    QString parameters() const;

signals:
    // "OK" stored new identification bytes.
    void dataChanged();

protected:
    void accept() override;

private:
    void chooseRow(int row);

    PanelDataSet& data_;
    QString current_;
    QComboBox* name_;
    QLineEdit* parameters_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace varnika::ui
