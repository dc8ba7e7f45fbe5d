/*
 * Shows the wireless controller's settings, live state and device slots, and lets the user edit
 * them. Edits go straight into the controller's memory image, and the refresh methods then redraw
 * the widgets from that image, tinting values that differ from the reference copy. The
 * controller's signals drive the same methods: refreshLive() for new live data, reload() after a
 * transfer. Since redrawing also changes widgets, loading_ and blocked grid signals keep a redraw
 * from being stored as a user's edit. A timer that runs while the window is shown records signal
 * samples for the chart.
 */
#include "devices/wlk100/ui/form_rbz.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/ui/window_layout.h"
#include "base/user_prompts.h"
#include "devices/wlk100/ui/form_lvlst.h"
#include "devices/wlk100/ui/form_nowa_cz.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_devices.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using namespace wlk;

namespace {
// Background of a value whose bytes in the image differ from the reference copy.
const QColor kChanged(255, 157, 157);
const QColor kLime(0, 255, 0);
const QColor kMaroon(128, 0, 0);
const QColor kSilver(192, 192, 192);
const QColor kOrange(255, 128, 0);
const QColor kLightGreen(128, 255, 0);

void paint(QLabel* label, const QColor& background, const QColor& text) {
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
}
// Undoes paint(): an empty palette makes the label take its parent's colours again.
void plain(QLabel* label) {
    label->setAutoFillBackground(false);
    label->setPalette(QPalette());
}

// Creates the item on first use; the grid owns it afterwards, so later redraws reuse it.
QTableWidgetItem* cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}

// An invalid colour resets the brush, which matters because items are reused and would otherwise
// keep an old colour. Flags are replaced too, so a cell is read-only unless `editable` is passed.
// Each change makes the table emit itemChanged, so callers filling the device grid block its
// signals first.
void setCell(QTableWidget* grid, int row, int column, const QString& text, const QColor& bg = {},
             const QColor& fg = {}, bool editable = false) {
    QTableWidgetItem* item = cell(grid, row, column);
    item->setText(text);
    item->setBackground(bg.isValid() ? QBrush(bg) : QBrush());
    item->setForeground(fg.isValid() ? QBrush(fg) : QBrush());
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) f |= Qt::ItemIsEditable;
    item->setFlags(f);
}

QTableWidget* strip(const char* name, int rows, int columns) {
    auto* t = new QTableWidget(rows, columns);
    t->setObjectName(QLatin1String(name));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setDefaultSectionSize(24);
    t->verticalHeader()->setDefaultSectionSize(18);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The height fits the rows exactly, as scroll bars are off: two rows give 2 * 18 + 4 = 40
    // pixels.
    t->setFixedHeight(rows * 18 + 4);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// Compares `count` bytes of the image with the reference; the range must lie inside both.
bool bytesDiffer(PanelDataSet& d, int offset, int count) {
    return !std::equal(d.image.begin() + offset, d.image.begin() + offset + count,
                       d.reference.begin() + offset);
}
}  // namespace

// build() has to come first, since the slots connected after it and the layout restore use the
// widgets it makes. The closing reload() fills them from memory. With WA_DeleteOnClose the object
// ends when the window is closed.
TFormRbz::TFormRbz(Wlk100Controller& controller, UserPrompts& prompts, QSettings* layout,
                   QWidget* parent)
    : QWidget(parent), c_(controller), prompts_(prompts), layout_(layout) {
    setObjectName(QStringLiteral("FormRbz"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Kontroler Systemu Bezprzewodowego"));
    build();
    connect(&c_, &Wlk100Controller::refreshed, this, &TFormRbz::refreshLive);
    connect(&c_, &Wlk100Controller::connectionChanged, this, &TFormRbz::refreshTop);
    connect(&c_, &Wlk100Controller::transferEnded, this, [this] { reload(); });
    // Twelve seconds holds until a chart exists; from then on sampleTick() takes the interval from
    // the history.
    sampling_.setInterval(12000);
    connect(&sampling_, &QTimer::timeout, this, &TFormRbz::sampleTick);
    if (layout_) ui::RestoreGridLayout(this, grid_, *layout_);
    reload();
}

TFormRbz::~TFormRbz() {
    c_.setShown(false);
    // Child widgets are deleted only later, by the base class destructor, so the chart is closed
    // here while both windows still exist.
    if (chart_) chart_->close();
}

// Creates the widgets and connects them. The order matters: the titles are written before
// itemChanged is connected, and the settings signals are connected at the very end.
void TFormRbz::build() {
    auto* root = new QVBoxLayout(this);
    top_ = new QLabel;
    top_->setObjectName(QStringLiteral("LabelTop"));
    root->addWidget(top_);
    count_ = new QLabel;
    count_->setObjectName(QStringLiteral("LabelCount"));
    root->addWidget(count_);

    auto* settings = new QHBoxLayout;
    auto* periodBox = new QGroupBox(tr("Okres odpytywania"));
    period_ = new QComboBox;
    period_->setObjectName(QStringLiteral("CB_okres"));
    // The item index, 0 to 2, is the value kept in byte 0 of the image.
    for (const char* s : {"12", "24", "36"}) period_->addItem(QString::fromLatin1(s) + tr("sek."));
    (new QVBoxLayout(periodBox))->addWidget(period_);
    settings->addWidget(periodBox);

    auto* signalBox = new QGroupBox(tr("Sygnalizacja problemu"));
    auto* sl = new QVBoxLayout(signalBox);
    sound_ = new QCheckBox(tr("Dźwiękiem"));
    sound_->setObjectName(QStringLiteral("CB_dzwiek"));
    led_ = new QCheckBox(tr("Diodą Led"));
    led_->setObjectName(QStringLiteral("CB_led"));
    sl->addWidget(sound_);
    sl->addWidget(led_);
    settings->addWidget(signalBox);

    auto* polarity = new QGroupBox;
    auto* pl = new QVBoxLayout(polarity);
    no_ = new QRadioButton(QStringLiteral("NO"));
    no_->setObjectName(QStringLiteral("RB_NO"));
    nc_ = new QRadioButton(QStringLiteral("NC"));
    nc_->setObjectName(QStringLiteral("RB_NC"));
    pl->addWidget(no_);
    pl->addWidget(nc_);
    settings->addWidget(polarity);

    auto* busBox = new QGroupBox(tr("Tryb pracy magistrali komunikacyjnej"));
    auto* bl = new QGridLayout(busBox);
    busMode_ = new QComboBox;
    busMode_->setObjectName(QStringLiteral("CB_magistrala"));
    // The item index equals the bus mode number, which refreshLive() relies on. The box is
    // disabled, as the mode is only displayed.
    for (int m = 0; m <= 14; ++m) busMode_->addItem(busModeText(m));
    busMode_->setEnabled(false);
    bl->addWidget(busMode_, 0, 0, 1, 7);
    addressLabel_ = new QLabel(tr("Adres:"));
    bl->addWidget(addressLabel_, 1, 0);
    for (int i = 0; i < 5; ++i) {
        address_[i] = new QCheckBox;
        address_[i]->setObjectName(QStringLiteral("CB_adr%1").arg(i));
        address_[i]->setEnabled(false);
        bl->addWidget(address_[i], 1, 1 + i);
    }
    addressHex_ = new QLabel;
    addressHex_->setObjectName(QStringLiteral("LabelAdrHex"));
    bl->addWidget(addressHex_, 1, 6);
    settings->addWidget(busBox);

    auto* idBox = new QGroupBox(tr("Identyfikator"));
    auto* il = new QHBoxLayout(idBox);
    identifier_ = new QLineEdit;
    identifier_->setObjectName(QStringLiteral("E_ident"));
    identifier_->setMaxLength(16);
    identifier_->setEchoMode(QLineEdit::Password);
    // Sixteen hex digits make the eight identifier bytes; shorter text passes the validator so
    // that typing is possible.
    identifier_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,16}")), identifier_));
    auto* show = new QPushButton(QStringLiteral("?"));
    show->setObjectName(QStringLiteral("BtnPokazId"));
    // The identifier is readable only while the button is held down.
    connect(show, &QPushButton::pressed, this,
            [this] { identifier_->setEchoMode(QLineEdit::Normal); });
    connect(show, &QPushButton::released, this,
            [this] { identifier_->setEchoMode(QLineEdit::Password); });
    il->addWidget(identifier_);
    il->addWidget(show);
    settings->addWidget(idBox);
    root->addLayout(settings);

    auto* indicators = new QHBoxLayout;
    auto* jamBox = new QGroupBox(tr("Zagłuszanie"));
    jamming_ = new QLabel;
    jamming_->setObjectName(QStringLiteral("LabelZaglusz"));
    (new QVBoxLayout(jamBox))->addWidget(jamming_);
    indicators->addWidget(jamBox);
    auto* testBox = new QGroupBox(tr("Diagnostyka łączności"));
    auto* tl = new QHBoxLayout(testBox);
    testStart_ = new QLabel;
    testStart_->setObjectName(QStringLiteral("LabelTestuje"));
    auto* restart = new QPushButton(tr("Restart testu"));
    restart->setObjectName(QStringLiteral("BtnRestartTestu"));
    connect(restart, &QPushButton::clicked, this, [this] {
        c_.restartTest(QDateTime::currentDateTime());
        refreshLive();
    });
    tl->addWidget(testStart_);
    tl->addWidget(restart);
    indicators->addWidget(testBox);
    auto* syncBox = new QGroupBox(tr("Synchronizacja"));
    sync_ = new QLabel;
    sync_->setObjectName(QStringLiteral("LabelSynchr"));
    (new QVBoxLayout(syncBox))->addWidget(sync_);
    indicators->addWidget(syncBox);
    auto* voltBox = new QGroupBox(tr("Napięcie zasilania"));
    voltage_ = new QLabel;
    voltage_->setObjectName(QStringLiteral("LabelNapiecie"));
    (new QVBoxLayout(voltBox))->addWidget(voltage_);
    indicators->addWidget(voltBox);
    root->addLayout(indicators);

    auto* strips = new QGridLayout;
    strips->addWidget(new QLabel(tr("Wejścia:")), 0, 0);
    inputs_ = strip("SG_we", 2, 24);
    strips->addWidget(inputs_, 0, 1);
    strips->addWidget(new QLabel(tr(" Wyjścia: ")), 1, 0);
    outputs_ = strip("SG_wy", 2, 24);
    strips->addWidget(outputs_, 1, 1);
    strips->addWidget(new QLabel(tr("Sabotaże modułów we./wy.")), 2, 0);
    tampers_ = strip("SG_sab", 1, 6);
    strips->addWidget(tampers_, 2, 1, Qt::AlignLeft);
    root->addLayout(strips);
    // Double-clicking the NO/NC row flips that input's bit in the image, eight inputs to a byte
    // from byte 5. Column 10 changes bit 2 of byte 6.
    connect(inputs_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (row != 1 || column >= 24) return;
        c_.memory().image()[static_cast<std::size_t>(5 + column / 8)] ^=
            static_cast<std::uint8_t>(1 << (column % 8));
        refreshStrips();
    });

    // The headers are hidden and row 0 holds the titles, so slot s is always row s + 1. Service
    // mode adds a fourteenth column for the counter.
    grid_ = new QTableWidget(49, c_.serviceMode() ? 14 : 13);
    grid_->setObjectName(QStringLiteral("SG_urz"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(18);
    // These triggers apply to the whole grid; the flags set by setCell() decide which cells really
    // open an editor.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    const QStringList titles{tr("LP"),
                             tr("Nazwa"),
                             tr("Typ czujki"),
                             tr("Nr seryjny"),
                             tr("Konfiguracja"),
                             tr("Wyjście"),
                             tr("We. sterujące"),
                             tr("Filtr"),
                             tr("Tryb/Stan"),
                             tr("Sabotaż"),
                             tr("Bateria"),
                             tr("Poziom sygnału"),
                             tr("Jakość łączności"),
                             QString()};
    for (int col = 0; col < grid_->columnCount(); ++col)
        setCell(grid_, 0, col, titles[col], QColor(212, 208, 200));
    const int widths[] = {28, 130, 190, 64, 60, 50, 80, 40, 80, 90, 100, 110, 150, 40};
    for (int col = 0; col < grid_->columnCount(); ++col) grid_->setColumnWidth(col, widths[col]);
    connect(grid_, &QTableWidget::itemChanged, this, &TFormRbz::cellEdited);
    // The signal cell is read-only, so a double click there is free to open the chart.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == ColSignal) openChart();
    });
    root->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    connect(button("BtnKasujSab", tr("Kasuj pam. sabotaży")), &QPushButton::clicked, this,
            [this] { c_.clearTamperMemory(); });
    testButton_ = button("BtnTest", tr("Tryb testowy"));
    connect(testButton_, &QPushButton::clicked, this, [this] {
        c_.toggleTestMode();
        refreshLive();
    });
    connect(button("BtnSync", tr("Zsynchronizuj")), &QPushButton::clicked, this,
            [this] { c_.requestSync(); });
    newButton_ = button("BtnNowe", tr("Nowe urządzenie"));
    connect(newButton_, &QPushButton::clicked, this, &TFormRbz::openRegistration);
    deleteButton_ = button("BtnUsun", tr("Usuń urządzenie"));
    // Without a selection the current row is -1, and row 0 is the title row; both are ignored.
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        const int row = grid_->currentRow();
        if (row >= 1) deleteDevice(row - 1);
    });
    connect(button("BtnWykres", tr("Wykres")), &QPushButton::clicked, this, &TFormRbz::openChart);
    root->addLayout(buttons);

    // Connected only now because adding the first item to a combo box already changes its index,
    // and storeSettings() would then write unfilled widgets into the image.
    connect(period_, &QComboBox::currentIndexChanged, this, [this] { storeSettings(); });
    // One click on NO or NC toggles both radio buttons, so storeSettings() may run twice; it reads
    // only nc_, so both runs look at the same button.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{sound_, led_, no_, nc_})
        connect(b, &QAbstractButton::toggled, this, [this] { storeSettings(); });
    // textEdited comes from typing only, so the setText() with the upper-case form does not call
    // this again. The image changes only at 16 digits; a partial identifier stays in the field.
    connect(identifier_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString up = text.toUpper();
        if (up != text) identifier_->setText(up);
        if (up.size() == 16) {
            c_.memory().setIdentifier(up);
            refreshSettings();
        }
    });
}

// Byte 0 takes the period, byte 1 bit 0 the NC choice, byte 2 bit 0 the LED and bit 1 the sound.
// Other bits are preserved: 0x0C in byte 2 with both boxes checked becomes 0x0F. While
// refreshSettings() is filling the widgets, loading_ stops this from storing a half-updated set.
void TFormRbz::storeSettings() {
    if (loading_) return;
    auto img = c_.memory().image();
    img[0] = static_cast<std::uint8_t>(period_->currentIndex());
    img[2] = static_cast<std::uint8_t>((img[2] & ~3) | (led_->isChecked() ? 1 : 0) |
                                       (sound_->isChecked() ? 2 : 0));
    img[1] = static_cast<std::uint8_t>((img[1] & ~1) | (nc_->isChecked() ? 1 : 0));
    refreshSettings();
}

// refreshGrid() is called besides refreshLive() because it redraws the rows even while a cell
// editor has the focus, which refreshLive() avoids.
void TFormRbz::reload() {
    refreshSettings();
    refreshGrid();
    refreshLive();
    refreshTop();
}

void TFormRbz::refreshTop() {
    top_->setText(c_.topLabel());
    // An unsupported version is tested first, so it shows red even when connected.
    if (c_.unsupportedVersion())
        paint(top_, Qt::red, Qt::yellow);
    else if (c_.connected())
        paint(top_, Qt::darkGreen, Qt::yellow);
    else
        paint(top_, Qt::yellow, Qt::black);
    const bool idle = !c_.busy();
    testButton_->setEnabled(c_.testModeButtonEnabled());
    // Bus mode 10 blocks adding and deleting devices, as does a busy controller.
    newButton_->setEnabled(idle && c_.busMode() != 10);
    deleteButton_->setEnabled(idle && c_.busMode() != 10);
}

// Fills the settings widgets from the image under loading_, since their signals lead to
// storeSettings().
void TFormRbz::refreshSettings() {
    loading_ = true;
    PanelDataSet& d = c_.data();
    auto img = c_.memory().image();
    // A stored period above 2 is shown as the last entry, so that the index stays valid.
    period_->setCurrentIndex(std::min<int>(img[0], 2));
    led_->setChecked(img[2] & 1);
    sound_->setChecked(img[2] & 2);
    nc_->setChecked(img[1] & 1);
    // Needed besides the line above: Qt refuses to uncheck the checked button of an exclusive
    // pair, so going from NC to NO works only by checking NO.
    no_->setChecked(!(img[1] & 1));
    // Both colour roles are set because some of these widgets draw their background with Window
    // and others with Base. An unchanged widget gets the default colours back.
    const auto mark = [](QWidget* w, bool changed) {
        w->setAutoFillBackground(changed);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, changed ? kChanged : QPalette().color(QPalette::Window));
        p.setColor(QPalette::Base, changed ? kChanged : QPalette().color(QPalette::Base));
        w->setPalette(p);
    };
    mark(period_, bytesDiffer(d, 0, 1));
    // LED and sound share byte 2, so each is compared by its own bit; comparing the byte would
    // tint both when one changes.
    mark(led_, (img[2] & 1) != (d.reference[2] & 1));
    mark(sound_, (img[2] & 2) != (d.reference[2] & 2));
    mark(nc_, (img[1] & 1) != (d.reference[1] & 1));
    // While the user is in the field its text is left alone, or a refresh would wipe a partly
    // typed identifier.
    if (!identifier_->hasFocus()) identifier_->setText(c_.memory().identifier());
    mark(identifier_, bytesDiffer(d, kIdentifierOffset, 8));
    const bool mentora = c_.busMode() == 10;
    // In bus mode 10 the settings and the grid can be viewed but not edited.
    for (QWidget* w : std::initializer_list<QWidget*>{period_, sound_, led_, no_, nc_, grid_})
        w->setEnabled(!mentora);
    loading_ = false;
}

// Redraws what changes while the controller runs: indicators, strips and device rows. It runs on
// each refreshed signal, so it must not disturb a cell being edited.
void TFormRbz::refreshLive() {
    refreshTop();
    count_->setText(c_.countText());
    const int mode = c_.busMode();
    busMode_->setCurrentIndex(std::clamp(mode, 0, 14));
    // The address belongs to modes 6 and up and is hidden for the others.
    const bool showAddress = mode > 5;
    addressLabel_->setVisible(showAddress);
    addressHex_->setVisible(showAddress);
    for (int i = 0; i < 5; ++i) {
        address_[i]->setVisible(showAddress);
        address_[i]->setChecked(c_.busAddress() & (1 << i));
    }
    // Only the low five bits are shown, one for each check box: address 26 gives "1A hex".
    addressHex_->setText(
        QStringLiteral("%1").arg(c_.busAddress() & 0x1F, 2, 16, QLatin1Char('0')).toUpper() +
        tr(" hex"));

    const int flags = c_.data().image[kFlagsOffset];
    jamming_->setText(c_.jammingText());
    // Bit 0x40 outranks the byte two places further on, so the label is yellow only when that bit
    // is clear.
    if (flags & 0x40)
        paint(jamming_, Qt::red, Qt::black);
    else if (c_.data().image[kFlagsOffset + 2] != 0)
        paint(jamming_, Qt::yellow, Qt::black);
    else
        plain(jamming_);
    testStart_->setText(tr("Testuje od:") + QLatin1Char(' ') + c_.testStartText());
    sync_->setText(c_.syncText());
    // The first matching bit decides: flags of 0x18 paint red, although 0x08 alone would be lime.
    if (flags & 0x10)
        paint(sync_, Qt::red, Qt::black);
    else if (flags & 0x20)
        paint(sync_, Qt::yellow, Qt::black);
    else if (flags & 0x08)
        paint(sync_, kLime, Qt::black);
    else
        plain(sync_);
    voltage_->setText(c_.voltageText());
    // With no reading there is nothing to judge, so the label gets no colour instead of red.
    if (c_.voltageText().isEmpty() || c_.voltageText() == QLatin1String("??"))
        plain(voltage_);
    else
        paint(voltage_, c_.voltageGood() ? kLime : Qt::red, Qt::black);
    refreshStrips();
    // Cells stay as typed while an editor is open in the grid.
    QWidget* focus = QApplication::focusWidget();
    // A cell editor is a descendant of the grid, so focus on a descendant means that one is open.
    // Focus on the grid itself does not hold up the redraw.
    if (!(focus && focus != grid_ && grid_->isAncestorOf(focus))) {
        const bool blocked = grid_->blockSignals(true);
        for (int s = 0; s < kSlots; ++s) refreshRow(s);
        grid_->blockSignals(blocked);
    }
}

// Draws the bus module states. Numbers beyond what the bus mode provides are painted silver for
// inputs and grey for outputs, but the input NO/NC row is filled for all 24.
void TFormRbz::refreshStrips() {
    const int mode = c_.busMode();
    const int nIn = busInputs(mode), nOut = busOutputs(mode);
    auto img = c_.memory().image();
    for (int i = 0; i < 24; ++i) {
        const QColor bg =
            i >= nIn ? kSilver : (c_.inputs()[static_cast<std::size_t>(i)] ? kLime : Qt::gray);
        setCell(inputs_, 0, i, QString::number(i + 1), bg);
        const bool nc = img[static_cast<std::size_t>(5 + i / 8)] & (1 << (i % 8));
        // Compares this input's bit alone, so a change does not tint the seven others in the same
        // byte.
        const bool changed =
            nc != bool(c_.data().reference[static_cast<std::size_t>(5 + i / 8)] & (1 << (i % 8)));
        setCell(inputs_, 1, i, nc ? QStringLiteral("NC") : QStringLiteral("NO"),
                changed ? kChanged : QColor());
    }
    for (int o = 0; o < 48; ++o) {
        const QColor bg =
            o >= nOut ? Qt::gray
                      : (c_.outputs()[static_cast<std::size_t>(o)] ? Qt::red : Qt::darkGreen);
        // The 48 outputs wrap into two rows of 24: index 30 lands in row 1, column 6, labelled 31.
        setCell(outputs_, o / 24, o % 24, QString::number(o + 1), bg, Qt::white);
    }
    for (int e = 0; e < 6; ++e) {
        QColor bg = Qt::darkGreen;
        // A tamper reported in expanderTampers() wins over bit e of byte 116, which gives maroon
        // only when no such report is present.
        if (c_.expanderTampers()[static_cast<std::size_t>(e)])
            bg = Qt::red;
        else if (img[116] & (1 << e))
            bg = kMaroon;
        setCell(tampers_, 0, e, QString::number(e), bg, Qt::white);
    }
}

void TFormRbz::refreshGrid() {
    // blockSignals() returns the former state, and restoring that value instead of plain false
    // keeps an outer block working. Without the block, filling the cells would run cellEdited()
    // and write displayed text back into memory.
    const bool blocked = grid_->blockSignals(true);
    for (int s = 0; s < kSlots; ++s) refreshRow(s);
    grid_->blockSignals(blocked);
}

// Redraws one slot from the image and the live arrays. Grid signals must already be blocked by the
// caller.
void TFormRbz::refreshRow(int slot) {
    Memory& m = c_.memory();
    PanelDataSet& d = c_.data();
    const int row = slot + 1;
    setCell(grid_, row, ColLp, QString::number(row));
    // An unused slot keeps just its number; the other cells are blanked and become read-only
    // through the default flags.
    if (!m.used(slot)) {
        for (int col = ColName; col < grid_->columnCount(); ++col)
            setCell(grid_, row, col, QString());
        return;
    }
    const auto changed = [](bool on) { return on ? kChanged : QColor(); };
    const int nameOffset = kNameLength * slot;
    const bool nameChanged =
        !std::equal(m.names().begin() + nameOffset, m.names().begin() + nameOffset + kNameLength,
                    m.namesReference().begin() + nameOffset);
    setCell(grid_, row, ColName, m.name(slot), changed(nameChanged), {}, true);
    // Type and serial number can be edited only in service mode.
    setCell(grid_, row, ColType, typeCell(m, slot), {}, {}, c_.serviceMode());
    QFont bold = grid_->font();
    bold.setBold(true);
    // The font is set after setCell() because the item may not exist before it.
    grid_->item(row, ColType)->setFont(bold);
    setCell(grid_, row, ColSerial,
            QStringLiteral("%1").arg(m.serial(slot), 7, 10, QLatin1Char('0')), {}, {},
            c_.serviceMode());
    const ConfigView config = configView(m, slot);
    // A configuration without an edit mask is read-only.
    setCell(grid_, row, ColConfig, config.cell, changed(bytesDiffer(d, kConfigOffset + slot, 1)),
            {}, !config.mask.isEmpty());
    grid_->item(row, ColConfig)->setToolTip(config.hint);
    // Each slot has an 8-byte entry with the output at byte 3 and the control input at byte 4. For
    // slot 2 these are kEntriesOffset + 19 and + 20.
    const int entry = kEntriesOffset + 8 * slot;
    setCell(grid_, row, ColOutput, outputCell(m, slot), changed(bytesDiffer(d, entry + 3, 1)), {},
            true);
    setCell(grid_, row, ColInput, controlInputCell(m, slot), changed(bytesDiffer(d, entry + 4, 1)),
            {}, true);
    setCell(grid_, row, ColFilter, filterCell(m, slot),
            changed(bytesDiffer(d, kFilterOffset + slot, 1)), {}, true);

    const int status = m.entry(slot)[5];
    // A device without communication keeps its state, tamper and battery texts but loses their
    // signal colours, so that old data does not look current.
    const bool absent = status & NoCommunication;
    const QColor silver = absent ? kSilver : QColor();
    const QColor grey = absent ? QColor(Qt::gray) : QColor();
    QString state = (status & Active) ? tr("Aktywny") : tr("Pasywny");
    // The square marks a slot that violations() reports, whatever its active or passive state.
    if (c_.violations()[static_cast<std::size_t>(slot)]) state += QStringLiteral(" \u25A0");
    if (absent)
        setCell(grid_, row, ColState, state, silver, grey);
    else if (status & Active)
        setCell(grid_, row, ColState, state, Qt::darkGreen, Qt::yellow);
    else
        setCell(grid_, row, ColState, state, Qt::gray);
    if (absent) {
        setCell(grid_, row, ColTamper,
                (status & TamperNow)   ? tr("Sabotaż")
                : (status & WasTamper) ? tr("Był sabotaż")
                                       : tr("OK"),
                silver, grey);
        setCell(grid_, row, ColBattery,
                (status & LowBattery)      ? tr("Słaba bateria")
                : (status & WasLowBattery) ? tr("było niskie zas.")
                                           : tr("OK"),
                silver, grey);
    } else {
        // A present fault is tested before a remembered one, so red hides maroon when both bits
        // are set; the battery cell follows the same rule.
        if (status & TamperNow)
            setCell(grid_, row, ColTamper, tr("Sabotaż"), Qt::red);
        else if (status & WasTamper)
            setCell(grid_, row, ColTamper, tr("Był sabotaż"), kMaroon, Qt::white);
        else
            setCell(grid_, row, ColTamper, tr("OK"), Qt::darkGreen, Qt::white);
        if (status & LowBattery)
            setCell(grid_, row, ColBattery, tr("Słaba bateria"), Qt::red);
        else if (status & WasLowBattery)
            setCell(grid_, row, ColBattery, tr("było niskie zas."), kMaroon, Qt::white);
        else
            setCell(grid_, row, ColBattery, tr("OK"), Qt::darkGreen, Qt::white);
    }
    const int raw = c_.levels()[static_cast<std::size_t>(slot)];
    const int pct = levelPercent(raw);
    if (absent) {
        setCell(grid_, row, ColSignal, tr("brak komunikacji"), silver, grey);
    } else {
        QString text = QString::number(pct) + QLatin1Char('%');
        if (c_.serviceMode())
            text += QStringLiteral(" (") + QString::number(raw) + QLatin1Char(')');
        // Grey remains for a percentage above 100. The upper limits are exclusive up to 50: 19 is
        // orange, 20 yellow, 30 light green and 50 lime. A raw level of 0 is red before any
        // percentage is considered.
        QColor bg = Qt::gray;
        if (raw == 0)
            bg = Qt::red;
        else if (pct < 20)
            bg = kOrange;
        else if (pct < 30)
            bg = Qt::yellow;
        else if (pct < 50)
            bg = kLightGreen;
        else if (pct <= 100)
            bg = kLime;
        setCell(grid_, row, ColSignal, text, bg);
    }
    const int quality =
        linkQuality(m.testStartDays(), QDateTime::currentDateTime(), m.pollingSeconds(),
                    c_.counters()[static_cast<std::size_t>(slot)]);
    QString q;
    // The percentage is left out when it is outside 1 to 100 or the raw level is 0; the absence
    // note below is added independently of it.
    if (quality >= 1 && quality <= 100 && raw != 0)
        q = QStringLiteral("  ") + QString::number(quality) + QLatin1Char('%');
    if (status & NoCommunication)
        q += QStringLiteral(", ") + tr("Brak obecności");
    else if (status & WasAbsent)
        q += QStringLiteral(", ") + tr("Był brak obecności");
    setCell(grid_, row, ColQuality, q, silver, grey);
    // The column exists only if the grid was built in service mode.
    if (grid_->columnCount() > ColCounter)
        setCell(grid_, row, ColCounter,
                QString::number(c_.counters()[static_cast<std::size_t>(slot)]), silver, grey);
}

// Stores a user's edit of one cell in the image. Numeric columns need text that parses as a whole
// number; otherwise nothing is stored and the redraw at the end brings back the old value.
void TFormRbz::cellEdited(QTableWidgetItem* item) {
    if (!item || item->row() < 1) return;
    const int slot = item->row() - 1;
    Memory& m = c_.memory();
    const QString text = item->text();
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    switch (item->column()) {
        case ColName:
            m.setName(slot, text.left(kNameLength));
            break;
        case ColConfig:
            storeConfig(m, slot, text);
            break;
        case ColOutput:
            if (ok) storeOutput(m, slot, n);
            break;
        case ColInput:
            if (ok) storeControlInput(m, slot, n);
            break;
        case ColFilter:
            if (ok) storeFilter(m, slot, n);
            break;
        case ColType:  // "/serw": the type byte as a number
            if (ok && n >= 0 && n <= 255)
                m.image()[static_cast<std::size_t>(kTypeOffset + slot)] =
                    static_cast<std::uint8_t>(n);
            break;
        case ColSerial:
            if (ok) {
                // The serial number is kept in 20 bits, low byte first: 500000 is 0x7A120 and is
                // stored as 0x20, 0xA1, 0x07.
                auto e = m.entry(slot);
                e[0] = n & 0xFF;
                e[1] = (n >> 8) & 0xFF;
                e[2] = (n >> 16) & 0x0F;
            }
            break;
        default:
            break;
    }
    // The redraw shows what memory now holds rather than what was typed. Signals are blocked
    // because setting the cells would call this method again.
    const bool blocked = grid_->blockSignals(true);
    refreshRow(slot);
    grid_->blockSignals(blocked);
}

// Nothing happens for an empty slot or when the user declines. The memory has to be changed before
// write() is called, and the synchronisation is requested last.
void TFormRbz::deleteDevice(int slot) {
    Memory& m = c_.memory();
    if (slot < 0 || slot >= kSlots || !m.used(slot)) return;
    if (!prompts_.question(deleteQuestion(m, slot))) return;
    // The qualifier is needed because the member function of the same name hides the free one.
    wlk::deleteDevice(m, slot);
    refreshGrid();
    c_.write(true);
    c_.requestSync();
    // Moves to the row below the deleted one, capped at the last slot: slot 4 is row 5, so row 6
    // is selected.
    grid_->setCurrentCell(std::min(slot + 2, kSlots), ColName);
}

// The dialog is made once and reused. UniqueConnection lets the connect run on each call without
// refreshGrid() being called several times for one stored device.
TFormNowaCz* TFormRbz::registration() {
    if (!registration_) registration_ = new TFormNowaCz(c_, prompts_, this);
    connect(registration_, &TFormNowaCz::deviceStored, this, &TFormRbz::refreshGrid,
            Qt::UniqueConnection);
    return registration_;
}

// exec() blocks until the dialog closes; meanwhile deviceStored redraws the grid after each stored
// device.
void TFormRbz::openRegistration() {
    if (c_.busy()) return;
    registration()->exec();
}

// Creates the chart on first use. Its existence has an effect of its own: sampleTick() then
// refreshes it and follows the history's interval.
TFormLVLST* TFormRbz::chart() {
    if (!chart_) {
        chart_ = new TFormLVLST(c_, prompts_, this);
        chart_->setLayoutStore(layout_);
    }
    return chart_;
}

void TFormRbz::openChart() {
    if (c_.busy()) return;
    chart()->show();
    chart()->raise();
}

// No sample is taken while the chart shows a loaded file. When sample() asks for a save, chart()
// creates the window if necessary, since saving is done there, and false keeps the information box
// away.
void TFormRbz::sampleTick() {
    if (chart_ && chart_->fromFile()) return;
    const bool save = c_.sample(QDateTime::currentDateTime());
    if (chart_) chart_->refresh();
    if (save) chart()->save(false);
    // The interval is in tenths of a second and the timer wants milliseconds: 120 tenths give
    // 12000 ms. The check comes last because the save above may just have created the chart.
    if (chart_) sampling_.setInterval(100 * c_.history().intervalTenths());
}

void TFormRbz::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    c_.setShown(true);
    sampling_.start();
    // Live rows and settings may have changed while the window was hidden, so all of it is read
    // again.
    reload();
}

void TFormRbz::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising also sends a hide event, but the widget still counts as visible then, so sampling
    // goes on in a minimised window.
    if (!isVisible()) {
        c_.setShown(false);
        sampling_.stop();
    }
}

void TFormRbz::closeEvent(QCloseEvent* event) {
    // The grid layout is saved here because the window is deleted after closing; without a
    // settings store it is not kept.
    if (layout_) ui::SaveGridLayout(this, grid_, *layout_);
    c_.setShown(false);
    sampling_.stop();
    QWidget::closeEvent(event);
}

}  // namespace varnika
