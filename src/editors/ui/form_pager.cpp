/*
 * Edits the pager identification bytes through a list of types and a masked field. prepare reads
 * the selection and the parameters from the data set and has to run before the dialog is shown or
 * typeName and parameters are asked for; showModal does this itself. After that, nothing is stored
 * until accept hands over the text of the field.
 */
#include "editors/ui/form_pager.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/pager_settings.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

TFormPager::TFormPager(PanelDataSet& data, QWidget* parent) : QDialog(parent), data_(data) {
    setObjectName(QStringLiteral("FormPager"));
    setWindowTitle(tr("Pager"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    auto* typeLabel = new QLabel(tr("Typ pagera:"), this);
    typeLabel->setObjectName(QStringLiteral("Label1"));
    name_ = new QComboBox(this);
    name_->setObjectName(QStringLiteral("CBx_Name"));
    auto* parLabel = new QLabel(tr("Parametry identyfikacji:"), this);
    parLabel->setObjectName(QStringLiteral("Label2"));
    parameters_ = new QLineEdit(this);
    parameters_->setObjectName(QStringLiteral("ME_par"));
    // Six pairs of hexadecimal digits in capitals; other characters are refused.
    parameters_->setInputMask(QStringLiteral(">hh-hh-hh-hh-hh-hh;_"));
    typeLabel->setBuddy(name_);
    parLabel->setBuddy(parameters_);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(parLabel, 1, 0);
    grid->addWidget(parameters_, 1, 1);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtnOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Anuluj"), this);
    cancel_->setObjectName(QStringLiteral("BitBtnAnuluj"));
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(ok_, &QPushButton::clicked, this, &TFormPager::accept);
    connect(cancel_, &QPushButton::clicked, this, &TFormPager::reject);
    // activated reports the user's choice alone, so the setCurrentIndex calls in prepare and
    // chooseRow do not lead back into chooseRow.
    connect(name_, &QComboBox::activated, this, &TFormPager::chooseRow);
}

void TFormPager::prepare() {
    const pager::Selection s = pager::selectionFor(data_);
    // Must be set before chooseRow, which passes it to typeParameters.
    current_ = pager::currentParameters(data_);
    name_->clear();
    name_->addItems(pager::typeNames());
    parameters_->setText(current_);
    // Row 0 with the current parameters is the starting state; it stays if chooseRow turns down
    // the row found.
    name_->setCurrentIndex(0);
    chooseRow(s.row);
}

int TFormPager::showModal() {
    prepare();
    return exec();
}

void TFormPager::chooseRow(int row) {
    if (row < 0 || row >= pager::kTypeRows) return;
    name_->setCurrentIndex(row);
    parameters_->setText(pager::typeParameters(row, current_));
    // Row 0 alone can be typed into; on the other rows the parameters follow from the chosen type.
    parameters_->setEnabled(row == 0);
}

QString TFormPager::typeName() const { return name_->currentText(); }

// The masked text carries its dashes, which are dropped here: AB-CD-EF-01-23-45 gives
// ABCDEF012345.
QString TFormPager::parameters() const { return pager::hexDigitsOnly(parameters_->text()).toUpper(); }

void TFormPager::accept() {
    // dataChanged goes out only when storeParameters returns true; the dialog closes either way.
    if (pager::storeParameters(data_, parameters_->text())) emit dataChanged();
    QDialog::accept();
}

}  // namespace varnika::ui
