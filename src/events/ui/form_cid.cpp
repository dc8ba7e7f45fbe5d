/*
 * A dialog that picks an event code together with its partition and number. Choosing a group
 * refills the entry list, and choosing an entry writes its qualifier and event into edited_ and
 * decides which number fields are usable. edited_ follows the controls at once, while result_
 * takes it over only on OK. List signals drive these steps for the user; code that fills the lists
 * blocks the signals and calls the next step itself.
 */
#include "events/ui/form_cid.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace varnika::ui {

// The definitions are kept by reference and must outlive the dialog. The entry list stays empty
// until setUp() or a group change fills it.
TFormCID::TFormCID(const CidDefinitions& definitions, QWidget* parent) : QDialog(parent), defs_(definitions) {
    setObjectName(QStringLiteral("FormCID"));
    setWindowTitle(tr("Kod CID"));
    auto* g = new QGridLayout(this);
    groups_ = new QListWidget(this);
    groups_->setObjectName(QStringLiteral("LB_grupy"));
    groups_->addItems(CidDefinitions::groups());
    entries_ = new QListWidget(this);
    entries_->setObjectName(QStringLiteral("LB_kody"));
    entries_->setMinimumWidth(420);
    partitionLabel_ = new QLabel(this);
    partitionLabel_->setObjectName(QStringLiteral("L_strefa"));
    numberLabel_ = new QLabel(this);
    numberLabel_->setObjectName(QStringLiteral("L_numer"));
    partition_ = new QSpinBox(this);
    partition_->setObjectName(QStringLiteral("SE_strefa"));
    partition_->setRange(0, 99);
    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("SE_numer"));
    number_->setRange(0, 999);
    code_ = new QLabel(this);
    code_->setObjectName(QStringLiteral("P_kod"));
    QFont big = code_->font();
    big.setPointSize(big.pointSize() * 2);
    code_->setFont(big);
    code_->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    auto* cancel = new QPushButton(tr("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    g->addWidget(code_, 0, 0, 1, 4);
    g->addWidget(groups_, 1, 0, 4, 1);
    g->addWidget(entries_, 1, 1, 4, 1);
    g->addWidget(partitionLabel_, 1, 2);
    g->addWidget(partition_, 1, 3);
    g->addWidget(numberLabel_, 2, 2);
    g->addWidget(number_, 2, 3);
    g->addWidget(ok, 3, 2);
    g->addWidget(cancel, 3, 3);
    connect(groups_, &QListWidget::currentRowChanged, this, &TFormCID::chooseGroup);
    connect(entries_, &QListWidget::currentRowChanged, this, &TFormCID::chooseEntry);
    connect(partition_, &QSpinBox::valueChanged, this, [this](int v) {
        // chooseEntry() shows 0 in a disabled field. The test stops that forced 0 from replacing a
        // value still waiting in edited_.
        if (partition_->isEnabled()) edited_.partition = v;
        updateCaption();
    });
    connect(number_, &QSpinBox::valueChanged, this, [this](int v) {
        if (number_->isEnabled()) edited_.number = v;
        updateCaption();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // Copied before accept(), so result_ is ready when exec() returns in edit().
        result_ = edited_;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormCID::setUp(const QString& title, const Values& values) {
    setWindowTitle(title + QStringLiteral(" - ") + tr("kod CID"));
    // Must come before fillEntries(), which looks in edited_ for the entry to select.
    edited_ = values;
    result_ = values;
    // Without the blocker, setCurrentRow() would run chooseGroup() and fill the entries a second
    // time.
    const QSignalBlocker b(groups_);
    const int group = CidDefinitions::groupOf(values.event);
    groups_->setCurrentRow(group);
    fillEntries();
    partition_->setValue(values.partition);
    number_->setValue(values.number);
    updateCaption();
}

// The caller's values are written only after acceptance; any other way of closing returns false
// and leaves them untouched.
bool TFormCID::edit(const QString& title, Values& values) {
    setUp(title, values);
    if (exec() != QDialog::Accepted) return false;
    values = result_;
    return true;
}

void TFormCID::chooseGroup(int) { fillEntries(); }

void TFormCID::fillEntries() {
    // With no current row (-1) group 0 is shown.
    const int group = std::max(0, groups_->currentRow());
    // Clearing and adding items can move the current row while shown_ is half built, so the signal
    // is held back and chooseEntry() is called explicitly at the end.
    const QSignalBlocker b(entries_);
    entries_->clear();
    shown_.clear();
    int select = -1;
    const auto& all = defs_.entries();
    // This line has no partner in shown_, so selecting it counts as choosing no entry.
    if (all.empty()) entries_->addItem(CidDefinitions::noDefinitions());
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (!CidDefinitions::inGroup(group, all[static_cast<std::size_t>(i)].event)) continue;
        const auto& e = all[static_cast<std::size_t>(i)];
        // The first entry matching both event and qualifier wins. Its row is the size of shown_
        // before the push: after two kept entries that is row 2.
        if (select < 0 && e.event == edited_.event && e.qualifier == edited_.qualifier) select = static_cast<int>(shown_.size());
        // Maps list rows to definition indexes: if the group keeps entries 4, 7 and 9, row 1 leads
        // to entry 7.
        shown_.push_back(i);
        entries_->addItem(e.line.left(99).trimmed());
    }
    if (select >= 0) {
        entries_->setCurrentRow(select);
        chooseEntry(select);
    } else {
        // Without a match the event and qualifier in edited_ stay as given, and both number fields
        // are disabled.
        chooseEntry(-1);
    }
}

// Accepts a row outside shown_, such as -1, as no entry: the scope stays 'x', which matches no
// case, so both fields go off.
void TFormCID::chooseEntry(int row) {
    QChar scope = QLatin1Char('x');
    const bool entry = row >= 0 && row < static_cast<int>(shown_.size());
    if (row >= 0 && row < static_cast<int>(shown_.size())) {
        const auto& e = defs_.entries()[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])];
        edited_.qualifier = e.qualifier;
        edited_.event = e.event;
        scope = e.scope;
    }
    QString pl, nl;
    bool pOn = true, nOn = true;
    // The scope letter decides the fields: i, u and e use both, s only the partition, v only the
    // number, and other letters neither.
    switch (scope.toLatin1()) {
    case 'i': pl = tr("Strefa"); nl = tr("Wejście"); break;
    case 'u': pl = tr("Strefa"); nl = tr("Użytkownik"); break;
    case 'e': pl = tr("Strefa"); nl = tr("Moduł"); break;
    case 's': pl = tr("Strefa"); nOn = false; break;
    case 'v': nl = tr("Użytkownik"); pOn = false; break;
    default: pOn = nOn = false; break;
    }
    partitionLabel_->setText(pl);
    numberLabel_->setText(nl);
    // The enabled state must be set before setValue() below, because the valueChanged handlers
    // test it.
    partition_->setEnabled(pOn);
    number_->setEnabled(nOn);
    // A field the code does not use is stored as 0; with no entry chosen the values wait.
    if (!pOn && entry) edited_.partition = 0;
    if (!nOn && entry) edited_.number = 0;
    partition_->setValue(pOn ? edited_.partition : 0);
    number_->setValue(nOn ? edited_.number : 0);
    updateCaption();
}

QString TFormCID::codeText() const { return code_->text(); }

// Pads the parts to fixed widths: qualifier 1, event 130, partition 1 and number 5 read "1 130 01
// 005". A disabled field shows zeros even while edited_ holds a waiting value.
void TFormCID::updateCaption() {
    code_->setText(QStringLiteral("%1 %2 %3 %4")
                       .arg(edited_.qualifier)
                       .arg(edited_.event, 3, 10, QLatin1Char('0'))
                       .arg(partition_->isEnabled() ? edited_.partition : 0, 2, 10, QLatin1Char('0'))
                       .arg(number_->isEnabled() ? edited_.number : 0, 3, 10, QLatin1Char('0')));
}

}  // namespace varnika::ui
