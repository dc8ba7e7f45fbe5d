/*
 * Shows the channel times and the keyfob list in two grids and turns clicks and cell edits into
 * calls on the transfer, which owns the data. What changes there comes back by signals that refill
 * the grids and, at the end of a run, enable the read and write buttons. order_ leads from a row
 * of the list to its position in the table, so row numbers pass through positionAt() first.
 * filling_ is up while the code itself fills a grid, so its own texts are not taken for edits.
 * Showing the window attaches the transfer to the link, and closing it detaches.
 */
#include "devices/radio/ui/form_radio.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QLineEdit>
#include <QDir>
#include <QInputDialog>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/developer_log.h"
#include "base/text_format.h"
#include "base/ui/form_write_preview.h"
#include "base/ui/grid_helpers.h"
#include "base/user_prompts.h"
#include "devices/radio/radio_transfer.h"
#include "devices/radio/ui/form_new_plt.h"
#include "devices/radio/radio_snapshot.h"
#include "paneldata/snapshots.h"

namespace varnika::ui {

using namespace radio;

namespace {

constexpr int kChangedColour = 10329599;  // BGR: red 255, green 157, blue 157

// The lowest byte is red: 10329599 is 0x9D9DFF, which gives QColor(255, 157, 157).
QColor changedColour() { return QColor(kChangedColour & 0xFF, (kChangedColour >> 8) & 0xFF, kChangedColour >> 16); }

// The controller's LED in link mode.
class Led : public QWidget {
public:
    explicit Led(QWidget* parent) : QWidget(parent) { setFixedSize(18, 18); }
    void setColour(const QColor& c) {
        colour_ = c;
        update();
    }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(colour_);
        p.setPen(Qt::black);
        // Leaves a 15 by 15 ellipse inside the 18 by 18 widget, so the outline is not cut off at
        // the edges.
        p.drawEllipse(rect().adjusted(1, 1, -2, -2));
    }

private:
    QColor colour_ = Qt::red;
};

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    // The object name matters to the code: setRunButtons() finds the read and write buttons by it.
    b->setObjectName(QLatin1String(name));
    return b;
}

QTableWidgetItem* item(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* it = grid->item(row, column);
    // A cell of a QTableWidget has no item until one is set, so it is made at first use; the grid
    // then owns it.
    if (!it) grid->setItem(row, column, it = new QTableWidgetItem);
    return it;
}

// The "Czas" cell's number: digits only, 0 read as 1, above 255 as 255.
int cellSeconds(const QString& text) {
    // Takes the first run of digits and stops at the next other character: "12 sek." gives 12 and
    // "300" gives 255.
    QString digits;
    for (QChar c : text)
        if (c.isDigit()) digits += c;
        else if (!digits.isEmpty()) break;
    return std::clamp(DecValue(digits), 1, 255);
}

// The "Czas" editor: up to three digits and " sek." ("990 sek.").
class TimeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("TimeEdit"));
        // In a Qt mask 0 is a digit that may be left out and 9 one that must be there, so one to
        // three digits are accepted.
        edit->setInputMask(QStringLiteral("009 ") + QCoreApplication::translate("varnika::ui::TFormRadio", "sek."));
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString digits = index.data().toString().section(QLatin1Char(' '), 0, 0);
        // The required digit is the last of the three, so the number is moved to the right: "5"
        // goes in with two blanks before it.
        edit->setText(digits.rightJustified(3, QLatin1Char(' ')));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // The blank before the unit goes as well: "45 sek." arrives in the cell as "45sek.", and
        // timeEdited() then puts it back in form.
        model->setData(index, static_cast<QLineEdit*>(editor)->text().remove(QLatin1Char(' ')));
    }
};

}  // namespace

TFormRadio::TFormRadio(Parts parts, QWidget* parent) : QWidget(parent), parts_(std::move(parts)) {
    setObjectName(QStringLiteral("FormRadio"));
    // The window is deleted once a close is accepted, so closeEvent() has to finish with the link
    // first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Sterownik radiowy VT-2K/VT-4K/VS-4K"));
    transfer_ = std::make_unique<RadioTransfer>(parts_.link, parts_.route, parts_.pending, parts_.log, parts_.prompts,
                                                parts_.namesPath);
    dialogs_.open = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, tr("Otwórz plik danych") + QStringLiteral(" VT2K/VT4K"), folder,
                                            tr("Dane") + QStringLiteral(" VT2K/VT4K (*.VT?)"));
    };
    dialogs_.save = [this](const QString& folder) {
        return QFileDialog::getSaveFileName(this, tr("Zapisz jako..."), folder,
                                            tr("Dane") + QStringLiteral(" VT2K/VT4K (*.VT?)"));
    };
    // showNewKeyfob() relies on this call returning only after the dialog has closed.
    dialogs_.newKeyfob = [](QWidget* dialog) { static_cast<QDialog*>(dialog)->exec(); };
    dialogs_.chooseSnapshot = [this](const QStringList& times) {
        bool ok = false;
        const QString item = QInputDialog::getItem(this, tr("Przywróć poprzednią konfigurację"),
                                                   tr("Lista pilotów sprzed zapisu:"), times, 0, false, &ok);
        // The index into `times` is also the index of the snapshot; -1 stands for a cancelled
        // choice.
        return ok ? static_cast<int>(times.indexOf(item)) : -1;
    };
    // Comes before the connections and sortBy(), because the slots write to the grids and labels
    // made here.
    build();
    transfer_->setWriteCheck([this](const std::vector<preview::Change>& changes) { return confirmWrite(changes); });

    connect(transfer_.get(), &RadioTransfer::listChanged, this, &TFormRadio::refreshList);
    connect(transfer_.get(), &RadioTransfer::timesChanged, this, &TFormRadio::showTimes);
    connect(transfer_.get(), &RadioTransfer::modesChanged, this, &TFormRadio::showModes);
    // Both grids depend on the count: the upper one blanks the rows beyond it, and the option
    // texts of the list change with it.
    connect(transfer_.get(), &RadioTransfer::channelsChanged, this, [this] {
        showTimes();
        refreshList();
    });
    connect(transfer_.get(), &RadioTransfer::runEnded, this, [this] { setRunButtons(true); });
    // Needed beside runEnded, which a run of the times does not emit when it completes. Enabling
    // the buttons twice changes nothing.
    connect(transfer_.get(), &Exchange::finished, this, [this] { setRunButtons(true); });
    connect(transfer_.get(), &RadioTransfer::labelsChanged, this, [this] {
        requestLabel_->setText(transfer_->requestText());
        rxLabel_->setText(transfer_->receivedText());
    });
    sortBy(0);
    showTimes();
}

TFormRadio::~TFormRadio() {
    // The transfer is destroyed after this body and may still detach and emit then. Cut off here,
    // its signals cannot reach a window that is half gone.
    transfer_->disconnect(this);
    transfer_->learning().disconnect(this);
}

void TFormRadio::build() {
    auto* top = new QVBoxLayout(this);

    auto* upper = new QHBoxLayout;
    auto* channels = new QGroupBox(tr("Kanały sterownika"), this);
    channels->setObjectName(QStringLiteral("GroupBoxKan"));
    auto* cl = new QVBoxLayout(channels);
    times_ = new QTableWidget(4, 3, channels);
    times_->setObjectName(QStringLiteral("SG_kan"));
    times_->setHorizontalHeaderLabels({tr("Nr"), tr("Czas"), tr("Tryb")});
    times_->verticalHeader()->hide();
    times_->verticalHeader()->setDefaultSectionSize(20);
    times_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    for (int r = 0; r < 4; ++r) {
        item(times_, r, 0)->setText(QString::number(r + 1));
        item(times_, r, 0)->setFlags(Qt::ItemIsEnabled);
        item(times_, r, 2)->setFlags(Qt::ItemIsEnabled);
        item(times_, r, 2)->setForeground(Qt::gray);
    }
    times_->setColumnWidth(0, 30);
    times_->setColumnWidth(1, 80);
    times_->setColumnWidth(2, 60);
    // Room for the header, four rows of 20 pixels and 4 pixels of frame, so the grid needs no
    // scroll bars.
    times_->setFixedSize(times_->horizontalHeader()->length() + 4, 4 * 20 + times_->horizontalHeader()->sizeHint().height() + 4);
    // A view does not own its delegate; as a child of the grid it is deleted with it.
    times_->setItemDelegateForColumn(1, new TimeDelegate(times_));
    connect(times_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!filling_ && it->column() == 1) timeEdited(it->row());
    });
    cl->addWidget(times_);
    auto* timeButtons = new QHBoxLayout;
    QPushButton* readTimes = button(channels, "BitBtnOdsw", tr("O&dczyt czasów"));
    QPushButton* writeTimes = button(channels, "BitBtnTzap", tr("Z&apis czasów"));
    timeButtons->addWidget(readTimes);
    timeButtons->addWidget(writeTimes);
    cl->addLayout(timeButtons);
    upper->addWidget(channels);

    auto* help = new QGroupBox(this);
    help->setObjectName(QStringLiteral("PanelHelp"));
    auto* hl = new QGridLayout(help);
    hl->addWidget(new QLabel(tr("Uruchomienie łączności:"), help), 0, 0, 1, 2);
    auto* step1 = new QLabel(tr("1) nacisnąc i przytrzymać przycisk ostatniego kanału sterownika"), help);
    step1->setWordWrap(true);
    hl->addWidget(step1, 1, 0, 1, 2);
    auto* step2 = new QLabel(tr("2) po mignięciu diody led puścić przycisk i przycisnąć ponownie, aż led zacznie "
                                "sygnalizować tryb łączności z komputerem:"),
                             help);
    step2->setWordWrap(true);
    hl->addWidget(step2, 2, 0);
    led_ = new Led(help);
    led_->setObjectName(QStringLiteral("ShapeLed"));
    hl->addWidget(led_, 2, 1, Qt::AlignBottom);
    upper->addWidget(help, 1);
    top->addLayout(upper);

    auto* buttons = new QHBoxLayout;
    QPushButton* read = button(this, "BitBtnOdczyt", tr("&Odczyt pilotów"));
    QPushButton* write = button(this, "BitBtnZapis", tr("&Zapis pitotów"));
    QPushButton* cancel = button(this, "BitBtnCancel", tr("&Przerwij"));
    QPushButton* add = button(this, "BitBtnNew", tr("&Nowy pilot"));
    QPushButton* remove = button(this, "BitBtnKas", tr("&Usuń pilot"));
    QPushButton* autoFill = button(this, "Button1", QStringLiteral("AUTO"));
    QPushButton* restore = button(this, "BitBtnPrzywroc", tr("Przywróć poprzednią konfigurację"));
    autoFill->setVisible(parts_.serviceMode);
    for (QPushButton* b : {read, write, cancel, add, remove, autoFill, restore}) buttons->addWidget(b);
    buttons->addStretch(1);
    requestLabel_ = new QLabel(this);
    requestLabel_->setObjectName(QStringLiteral("LabelReq"));
    requestLabel_->setMinimumWidth(80);
    rxLabel_ = new QLabel(this);
    rxLabel_->setObjectName(QStringLiteral("LabelRx"));
    rxLabel_->setMinimumWidth(60);
    buttons->addWidget(requestLabel_);
    buttons->addWidget(rxLabel_);
    top->addLayout(buttons);

    list_ = new QTableWidget(1, 5, this);
    list_->setObjectName(QStringLiteral("SG_PLT"));
    list_->setHorizontalHeaderLabels({tr("Nr"), tr("Nazwa"), tr("Kanały"), tr("Nr seryjny"), tr("Uwagi")});
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(18);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    QFont fixed(QStringLiteral("FixedSys"));
    fixed.setStyleHint(QFont::Monospace);
    list_->setFont(fixed);
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::cyan);
    list_->setPalette(pal);
    list_->setColumnWidth(0, 40);
    list_->setColumnWidth(1, 260);
    list_->setColumnWidth(2, 130);
    list_->setColumnWidth(3, 100);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter() see Delete, Alt+Down and the Menu key before the grid acts on them.
    list_->installEventFilter(this);
    connect(list_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!filling_) keyfobEdited(it->row(), it->column());
    });
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A scroll area reports this point in viewport coordinates, which is what indexAt() takes,
        // so nothing is mapped.
        const QModelIndex index = list_->indexAt(at);
        if (index.isValid() && index.column() == 2) openChannelList(index.row());
    });
    connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormRadio::sortBy);
    connect(list_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        AutoColumnWidth(list_, column, 0);
        // After fitting to the cells, the column is kept at least as wide as its title plus 20
        // pixels.
        const int header = list_->horizontalHeader()->fontMetrics().horizontalAdvance(
                               list_->horizontalHeaderItem(column)->text()) + 20;
        if (list_->columnWidth(column) < header) list_->setColumnWidth(column, header);
    });
    top->addWidget(list_, 1);

    // A child of the viewport, so the rectangle of a cell can place it without conversion, and it
    // lies over the rows.
    channelList_ = new QListWidget(list_->viewport());
    channelList_->setObjectName(QStringLiteral("ListKanaly"));
    channelList_->hide();
    channelList_->installEventFilter(this);
    connect(channelList_, &QListWidget::itemActivated, this, [this] {
        // openChannelList() left the row in this property. Row and option are read first, because
        // setting the option refills the grid. The line number in the list is the option itself.
        const int row = channelList_->property("row").toInt();
        const int option = channelList_->currentRow();
        channelList_->hide();
        transfer_->setChannelOption(positionAt(row), option);
    });

    connect(readTimes, &QPushButton::clicked, this, [this] { transfer_->readTimes(); });
    connect(writeTimes, &QPushButton::clicked, this, [this] {
        std::array<int, 4> seconds{};
        // The cells are read as they stand, edited or not. Blank cells of channels not shown also
        // come out within 1..255.
        for (int c = 1; c <= 4; ++c) seconds[static_cast<std::size_t>(c - 1)] = cellSeconds(item(times_, c - 1, 1)->text());
        transfer_->writeTimes(seconds);
    });
    connect(read, &QPushButton::clicked, this, [this, read] {
        // The button goes grey only when a run has started; a refused one would bring no signal to
        // enable it again.
        if (transfer_->readList()) read->setEnabled(false);
    });
    connect(write, &QPushButton::clicked, this, [this, write] {
        if (transfer_->writeList()) write->setEnabled(false);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { transfer_->stopRun(); });
    connect(add, &QPushButton::clicked, this, &TFormRadio::showNewKeyfob);
    connect(remove, &QPushButton::clicked, this, &TFormRadio::deleteSelected);
    connect(autoFill, &QPushButton::clicked, this, [this] { transfer_->autoFill(); });
    connect(restore, &QPushButton::clicked, this, &TFormRadio::restoreSnapshot);

    ledTimer_.setInterval(700);
    connect(&ledTimer_, &QTimer::timeout, this, [this] {
        static const QColor colours[] = {Qt::red, QColor(0, 255, 0), QColor(192, 192, 192)};
        // Steps through red, green and grey, 700 ms each, so a full round takes 2.1 seconds.
        ledPhase_ = (ledPhase_ + 1) % 3;
        // The cast holds because build() puts nothing but a Led into led_.
        static_cast<Led*>(led_)->setColour(colours[ledPhase_]);
    });
    ledTimer_.start();
}

void TFormRadio::setRunButtons(bool enabled) {
    // Looked up by the names given in build(). A name changed there and not here gives a null
    // pointer.
    findChild<QPushButton*>(QStringLiteral("BitBtnOdczyt"))->setEnabled(enabled);
    findChild<QPushButton*>(QStringLiteral("BitBtnZapis"))->setEnabled(enabled);
}

int TFormRadio::positionAt(int row) const {
    // Gives -1 for a row beyond order_, such as the one empty row of an empty list or the spare
    // rows in service mode. The callers treat anything below 1 as no keyfob.
    return row >= 0 && row < static_cast<int>(order_.size()) ? order_[static_cast<std::size_t>(row)] : -1;
}

void TFormRadio::sortBy(int column) {
    if (column == 0) sort_ = SortColumn::Number;
    else if (column == 1) sort_ = SortColumn::Name;
    else if (column == 3) sort_ = SortColumn::Serial;
    else return;
    QHeaderView* h = list_->horizontalHeader();
    h->setSortIndicatorShown(true);
    // The arrow is just drawn. The grid's own sorting stays off, as it would move rows without
    // order_ and edits would reach the wrong keyfob.
    h->setSortIndicator(column, Qt::AscendingOrder);
    for (int c = 0; c < 5; ++c) {
        QTableWidgetItem* head = list_->horizontalHeaderItem(c);
        QFont f = head->font();
        f.setBold(c == column);
        head->setFont(f);
        head->setForeground(c == column ? QBrush(Qt::blue) : QBrush());
    }
    refreshList();
}

void TFormRadio::refreshList() {
    // Built anew at each refill, before the rows, because fillRow() looks up its position here.
    order_ = displayOrder(transfer_->table(), sort_);
    // Service mode has a row for each position; otherwise there are as many as keyfobs to show,
    // and at least one.
    const int rows = parts_.serviceMode ? kPositions : std::max<int>(1, static_cast<int>(order_.size()));
    filling_ = true;
    list_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) fillRow(r);
    filling_ = false;
}

void TFormRadio::fillRow(int row) {
    const int position = positionAt(row);
    const KeyfobTable& table = transfer_->table();
    // A row without a keyfob shows the blank record, so the code below needs no case of its own
    // for it.
    const KeyfobRecord& r = table[position > 0 ? position : kBlankRecord];
    const QString remark = remarkText(r);
    const QColor colour = remark.isEmpty() ? Qt::cyan : Qt::yellow;
    QString texts[5];
    // Counts the rows as displayed, so in a list sorted by name this is not the position in the
    // table.
    texts[0] = QString::number(row + 1);
    texts[1] = r.name();
    // A record not yet known shows its number and name alone; the other cells stay empty.
    if (r.known()) {
        texts[2] = channelOptionText(r.channelOption(), transfer_->channels());
        texts[3] = QString::number(r.serial()).rightJustified(5, QLatin1Char(' '));
        texts[4] = remark;
    }
    for (int c = 0; c < 5; ++c) {
        QTableWidgetItem* it = item(list_, row, c);
        it->setText(texts[c]);
        it->setForeground(colour);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Rows without a keyfob cannot be edited, and the serial number can be only in service
        // mode.
        const bool editable = position > 0 && (c == 1 || c == 2 || (c == 3 && parts_.serviceMode));
        if (editable) flags |= Qt::ItemIsEditable;
        it->setFlags(flags);
    }
}

void TFormRadio::keyfobEdited(int row, int column) {
    const int position = positionAt(row);
    if (position <= 0) return;
    const QString text = list_->item(row, column)->text();
    if (column == 1) {
        transfer_->setName(position, text);
    } else if (column == 2) {
        const QString t = text.trimmed();
        // The first character decides, and setChannelOption() cuts it to the bits in use: "7"
        // becomes 3 with four channels and 1 with two.
        if (!t.isEmpty() && t.at(0).isDigit()) transfer_->setChannelOption(position, t.at(0).digitValue());
        else refreshList();
    } else if (column == 3 && parts_.serviceMode) {
        transfer_->setSerial(position, static_cast<std::uint32_t>(DecValue(text.trimmed())));
    }
}

void TFormRadio::openChannelList(int row) {
    if (positionAt(row) <= 0) return;
    channelList_->clear();
    channelList_->addItems(channelOptionTexts(transfer_->channels()));
    // Kept for the slot that takes the choice, as the list itself does not know which keyfob it
    // was opened for.
    channelList_->setProperty("row", row);
    const QRect cell = list_->visualRect(list_->model()->index(row, 2));
    // Opens just below the cell, at least 140 pixels wide, with 18 pixels for each option: four
    // options make it 78 high.
    channelList_->setGeometry(cell.left(), cell.bottom() + 1, std::max(cell.width(), 140),
                              channelList_->count() * 18 + 6);
    channelList_->setCurrentRow(transfer_->table()[positionAt(row)].channelOption());
    channelList_->show();
    channelList_->raise();
    // With the focus here the keys reach the list, and losing it is what closes the list again.
    channelList_->setFocus();
}

// Returning true keeps a key from the widget it was meant for; events not handled here go on as
// usual.
bool TFormRadio::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (watched == channelList_) {
            if (key->key() == Qt::Key_Escape) {
                channelList_->hide();
                list_->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Return and Enter are sent through the same signal as an activation in the view,
                // so both end in the slot set up in build().
                emit channelList_->itemActivated(channelList_->currentItem());
                return true;
            }
        } else if (watched == list_) {  // while a cell is edited its editor has the keys
            if (key->key() == Qt::Key_Delete) {
                deleteSelected();
                return true;
            }
            const bool altDown = key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier);
            if ((altDown || key->key() == Qt::Key_Menu) && list_->currentColumn() == 2) {
                openChannelList(list_->currentRow());
                return true;
            }
        }
    } else if (e->type() == QEvent::FocusOut && watched == channelList_) {
        // A click elsewhere closes the list without a choice. The event itself is passed on.
        channelList_->hide();
    }
    return QWidget::eventFilter(watched, e);
}

void TFormRadio::showTimes() {
    const KeyfobRecord& r = transfer_->table()[0];
    filling_ = true;
    for (int c = 1; c <= 4; ++c) {
        QTableWidgetItem* it = item(times_, c - 1, 1);
        // Rows beyond the channel count are blanked and cannot be edited: with two channels those
        // are rows 3 and 4.
        const bool shown = c <= transfer_->channels();
        it->setText(shown ? QString::number(ChannelSettings::time(r, c)) + QLatin1Char(' ') + tr("sek.") : QString());
        it->setFlags(shown ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
        // The cell shows the table's time again, so the mark set by timeEdited() goes.
        it->setBackground(QBrush());
        it->setForeground(ChannelSettings::mode(r, c) == ChannelSettings::Mode::Mono ? QBrush() : QBrush(Qt::gray));
        item(times_, c - 1, 0)->setText(shown ? QString::number(c) : QString());
    }
    filling_ = false;
    // Called after filling_ is down, since it raises and clears the flag itself; inside the loop
    // it would end the guard too early.
    showModes();
}

void TFormRadio::showModes() {
    const KeyfobRecord& r = transfer_->table()[0];
    // Setting a colour raises itemChanged just as a text does, so the guard is needed here too.
    // The texts of the times are left alone, which keeps a typed time when a poll reply comes in.
    filling_ = true;
    for (int c = 1; c <= 4; ++c) {
        const bool shown = c <= transfer_->channels();
        item(times_, c - 1, 2)->setText(shown ? ChannelSettings::modeText(ChannelSettings::mode(r, c)) : QString());
        if (shown) item(times_, c - 1, 1)->setForeground(ChannelSettings::mode(r, c) == ChannelSettings::Mode::Mono
                                                            ? QBrush()
                                                            : QBrush(Qt::gray));
    }
    filling_ = false;
}

// A cell reads its number + " sek.", held to 1..255; a number unlike the
// controller's is painted light red.
void TFormRadio::timeEdited(int row) {
    const int channel = row + 1;
    QTableWidgetItem* it = item(times_, row, 1);
    const int seconds = cellSeconds(it->text());
    // Without the guard, setText() would raise itemChanged and this method would call itself.
    filling_ = true;
    it->setText(QString::number(seconds) + QLatin1Char(' ') + tr("sek."));
    // The typed time stays in the cell and is not put into the table; the write button reads it
    // from the grid.
    const bool differs = seconds != ChannelSettings::time(transfer_->table()[0], channel);
    it->setBackground(differs ? QBrush(changedColour()) : QBrush());
    filling_ = false;
}

void TFormRadio::deleteSelected() {
    const int position = positionAt(list_->currentRow());
    if (position <= 0) return;
    const QString name = transfer_->table()[position].name();
    // Without prompts nothing is asked and the keyfob is deleted from the table at once. The
    // controller keeps it until the list is written.
    if (parts_.prompts && !parts_.prompts->question(tr("Skasować wybrany pilot: \"") + name + QStringLiteral("\"?")))
        return;
    transfer_->deleteKeyfob(position);
}

void TFormRadio::showNewKeyfob() {
    TFormNewPlt dialog(*transfer_, this);
    // The dialog is a local object, so this call must not return while it is still open.
    dialogs_.newKeyfob(&dialog);
    refreshList();
}

void TFormRadio::openFileCommand() {
    const QString path = dialogs_.open(parts_.dataFolder);
    if (path.isEmpty()) return;
    // Changed only after a successful load, since file_ decides which snapshots belong to this
    // window.
    if (transfer_->loadFile(path)) file_ = path;
}

void TFormRadio::saveAsCommand() {
    const QString path = dialogs_.save(parts_.dataFolder);
    if (path.isEmpty()) return;
    // Takes the name actually written, whose ending follows the channel count, not the one chosen.
    if (const QString saved = transfer_->saveFile(path); !saved.isEmpty()) file_ = saved;
}

QString TFormRadio::snapshotFile() const {
    return radio::snapshotFileOf(file_, parts_.dataFolder, transfer_->channels());
}

// The transfer asks this before its first frame. The snapshot is made only after the user has
// agreed to the changes. When no list has been read there is nothing to keep and the write goes
// on; a snapshot that failed needs a second yes, and without prompts the write is refused.
bool TFormRadio::confirmWrite(const std::vector<preview::Change>& changes) {
    if (!TFormWritePreview::confirm(this, changes, tr("Zapis nie zmieni danych w sterowniku."))) return false;
    if (radio::keepHeldSnapshot(*transfer_, snapshotFile(), parts_.snapshotCount).result != radio::HeldSnapshot::Failed)
        return true;
    if (parts_.log) parts_.log->addLine(QStringLiteral("Snapshot not written: ") + snapshotFolder(snapshotFile()));
    return parts_.prompts &&
           parts_.prompts->question(tr("Nie udało się zachować poprzedniej listy pilotów. Kontynuować zapis?"));
}

void TFormRadio::restoreSnapshot() {
    const QStringList snaps = snapshotsOf(snapshotFile());
    if (snaps.isEmpty()) {
        if (parts_.prompts) parts_.prompts->information(tr("Brak zapisanych list pilotów tego sterownika."));
        return;
    }
    QStringList times;
    for (const QString& p : snaps) times << snapshotTimeText(p);
    const int chosen = dialogs_.chooseSnapshot(times);
    // Covers the -1 of a cancelled choice as well as an index outside the list.
    if (chosen < 0 || chosen >= snaps.size()) return;
    radio::KeyfobTable list;
    radio::NameBook names;  // the book changes only with what is written
    if (!list.loadFile(snaps[chosen], names)) {
        if (parts_.prompts) parts_.prompts->error(tr("Nie odczytano danych."));
        return;
    }
    // takeList() changes the table in place and writeList() compacts it, so the copy has to be
    // made before both.
    const radio::KeyfobTable before = transfer_->table();
    transfer_->takeList(list);
    // takeList() marks just the positions that differ. If that leaves nothing due, writeList()
    // asks whether to write the whole list.
    if (!transfer_->writeList()) {
        transfer_->table() = before;  // cancelled: the list as it was
        // Assigning the table emits no signal, so the grid is refilled by hand.
        refreshList();
        return;
    }
    // This run was not started by the write button, whose handler would have disabled it.
    setRunButtons(false);
}

void TFormRadio::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can be shown more than once, and a second attach() would set up the line again in
    // the middle of a run.
    if (!transfer_->attached()) transfer_->attach();
}

void TFormRadio::closeEvent(QCloseEvent* e) {
    channelList_->hide();
    // The line and the route are given back before closed() goes out, so its receivers find the
    // link free.
    transfer_->detach();
    emit closed();
    e->accept();
}

}  // namespace varnika::ui
