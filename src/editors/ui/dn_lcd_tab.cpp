#include "editors/ui/dn_lcd_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/editor_host.h"
#include "editors/zp10_layout.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"
#include "base/codepage.h"
#include "base/text_format.h"

namespace varnika::ui {

namespace lcd = zp10::lcd;


DnLcdTab::DnLcdTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_LCD"), parent) {
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    keypads_ = new QTabBar(this);
    keypads_->setObjectName(QStringLiteral("TC_LCD"));
    for (int n = 1; n <= 4; ++n) keypads_->addTab(QStringLiteral("LCD %1").arg(n));
    top->addWidget(keypads_);
    version_ = makeLabel(this, QString());
    version_->setObjectName(QStringLiteral("L_LCDver"));
    top->addWidget(version_);
    top->addStretch();
    read_ = new QPushButton(tr("Odczyt"), this);
    read_->setObjectName(QStringLiteral("BB_LCDodczyt"));
    write_ = new QPushButton(tr("Zapis"), this);
    write_->setObjectName(QStringLiteral("BB_LCDzapis"));
    stop_ = new QPushButton(tr("Przerwij"), this);
    stop_->setObjectName(QStringLiteral("BB_LCDstop"));
    for (QPushButton* b : {read_, write_, stop_}) top->addWidget(b);
    v->addLayout(top);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PC_LCD"));
    // The four builders run before bind() and before the connections below. Adding the first tab
    // changes the current index, and a load() at that moment would use controls that do not exist
    // yet.
    pages_->addTab(buildOptions(), tr("    Opcje    "));
    pages_->addTab(buildNames(), tr("Nazwy i komunikaty"));
    pages_->addTab(buildUsers(), tr("Nazwy Użytkowników"));
    pages_->addTab(buildHex(), QStringLiteral("_LCD_"));
    // The byte dump stays hidden here. Its index, 3, is also what loadExtras() tests before
    // filling it, so inserting a page ahead of it means changing both places.
    pages_->setTabVisible(3, false);
    v->addWidget(pages_);
    bindings_->bind(this, rows());

    connect(keypads_, &QTabBar::currentChanged, this, [this] { load(); });
    connect(pages_, &QTabWidget::currentChanged, this, [this] { load(); });
    connect(read_, &QPushButton::clicked, this, [this] { emit lcdReadRequested(page() + 1); });
    connect(write_, &QPushButton::clicked, this, [this] { emit lcdWriteRequested(page() + 1); });
    connect(stop_, &QPushButton::clicked, this, &DnLcdTab::lcdStopRequested);
    connect(inputDisplay_, &QPushButton::clicked, this, [this] { emit inputDisplayRequested(page() + 1); });
    // An edit can change what the derived controls show, so they are refreshed without a full
    // load().
    connect(bindings_, &Bindings::changed, this, &DnLcdTab::loadExtras);
}

int DnLcdTab::page() const { return keypads_->currentIndex(); }
// Selecting another keypad fires currentChanged and so reloads the tab. Passing the page already
// selected fires nothing and leaves the controls as they are.
void DnLcdTab::setPage(int page) { keypads_->setCurrentIndex(page); }

std::vector<ControlRow> DnLcdTab::rows() const {
    // The captioned boxes are bound where the options page makes them.
    std::vector<ControlRow> rows;
    for (const ControlRow& row : lcd::optionControls([this] { return page(); }))
        if (!row.caption) rows.push_back(row);
    for (const GridTable& g : lcd::nameGrids([this] { return page(); }))
        rows.insert(rows.end(), g.rows.begin(), g.rows.end());
    return rows;
}

QWidget* DnLcdTab::buildOptions() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_LCDopcje"));
    auto* g = new QGridLayout(w);
    auto* other = new QGroupBox(tr("Obsługa innych stref"), w);
    auto* ov = new QVBoxLayout(other);
    for (int z = 0; z < 4; ++z) {
        auto* cb = new QCheckBox(lcd::otherZoneCaption(z + 1), other);
        cb->setObjectName(QStringLiteral("CB%1").arg(z + 1));
        ov->addWidget(cb);
    }
    g->addWidget(other, 0, 0);

    const QList<lcd::Choice> choices = lcd::optionChoices();
    auto group = [&](int n, int columns) {
        // `n` counts from 1 while the list counts from 0, so group(1, 1) builds the first choice.
        // Name, caption and items all come from the shared table.
        const lcd::Choice& c = choices[n - 1];
        return new RadioGroup(c.name, c.caption, c.items, w, columns);
    };
    zoneState_ = group(1, 1);
    inputDisplay_ = new QPushButton(tr("Wyświetlanie wejść"), w);
    inputDisplay_->setObjectName(QStringLiteral("BB_wyswWe"));
    auto* zs = new QVBoxLayout;
    zs->addWidget(zoneState_);
    zs->addWidget(inputDisplay_);
    g->addLayout(zs, 1, 0);

    g->addWidget(group(2, 1), 0, 1, 2, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(group(3, 2));
    right->addWidget(group(4, 3));
    right->addWidget(group(5, 2));
    g->addLayout(right, 0, 2, 2, 1);

    auto* opts = new QGroupBox(tr("Opcje"), w);
    auto* opv = new QVBoxLayout(opts);
    // These are the captioned boxes that rows() leaves out, so each box is bound once. The list of
    // names sets their order on screen.
    const auto boxes = bindings_->checkBoxes(opts, lcd::optionControls([this] { return page(); }),
                                             {QStringLiteral("CB8"), QStringLiteral("CB9"), QStringLiteral("CB10"),
                                              QStringLiteral("CB5"), QStringLiteral("CB6"), QStringLiteral("CB7")},
                                             opv);
    // Positions 4 and 5 are CB6 and CB7 in the list above. Reordering that list would make
    // loadExtras() rename the wrong boxes.
    sound1_ = boxes[4];
    sound2_ = boxes[5];
    g->addWidget(opts, 0, 3, 2, 1);
    g->setColumnStretch(4, 1);
    g->setRowStretch(2, 1);
    // The input display button depends on the chosen item, so a click has to re-evaluate it at
    // once.
    connect(zoneState_, &RadioGroup::itemClicked, this, [this] { loadExtras(); });
    return w;
}

QWidget* DnLcdTab::buildNames() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_LCDnazwy"));
    auto* g = new QGridLayout(w);
    const std::vector<GridTable> grids = lcd::nameGrids([this] { return page(); });
    auto* we = makeGrid(w, grids[0]);
    auto* str = makeGrid(w, grids[1]);
    auto* wy = makeGrid(w, grids[2]);
    auto* kom = makeGrid(w, grids[3]);
    for (QTableWidget* t : {we, str, wy}) t->setColumnWidth(0, 150);
    kom->setColumnWidth(0, 190);
    kom->setColumnWidth(1, 150);
    g->addWidget(we, 0, 0, 2, 1);
    g->addWidget(str, 0, 1);
    g->addWidget(wy, 1, 1);
    g->addWidget(kom, 0, 2, 2, 1);
    return w;
}

QWidget* DnLcdTab::buildUsers() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_LCDuzytk"));
    auto* g = new QGridLayout(w);
    const std::vector<GridTable> grids = lcd::nameGrids([this] { return page(); });
    for (int z = 1; z <= 4; ++z) {
        auto* grid = makeGrid(w, grids[static_cast<std::size_t>(3 + z)]);
        grid->setColumnWidth(0, 150);
        g->addWidget(grid, 0, z - 1);
    }
    return w;
}

QWidget* DnLcdTab::buildHex() {
    hex_ = makeGrid(this, QStringLiteral("SG_LCDhex"), 128, {tr("Bajty"), tr("Znaki")});
    hex_->setColumnWidth(0, 360);
    hex_->setColumnWidth(1, 160);
    return hex_;
}

void DnLcdTab::loadExtras() {
    // Points at the first byte of the selected keypad's page, so the offsets used below are
    // relative to that page.
    const std::uint8_t* mem = data().extension.data() + page() * FieldSlot::kPageSize;
    // Three characters form the version: the first is the major part and the other two follow a
    // dot. Bytes '3', '0', '5' show as "LCD v.3.05".
    const QByteArray v(reinterpret_cast<const char*>(mem + lcd::kVersion), 3);
    version_->setText(tr("LCD v.") + fromPanelText(v.left(1)) + QLatin1Char('.') + fromPanelText(v.mid(1)));
    // Reads the radio group itself, so its item must be up to date first. The first two items, 0
    // and 1, disable the button.
    inputDisplay_->setEnabled(zoneState_->itemIndex() >= 2);
    // When the version begins with '3', the same two option boxes carry backlight captions instead
    // of sound captions.
    const bool model3 = mem[lcd::kVersion] == '3';
    sound1_->setText(model3 ? tr("stałe podświetlenie") : tr("dźwięki") + QStringLiteral(": ") + tr("głośniej"));
    sound2_->setText(model3 ? tr("długi czas podświetlania") : tr("dźwięki") + QStringLiteral(": ") + tr("wyższy ton"));
    // The dump covers 2048 bytes, 128 rows of 16, and is rebuilt only while its page is the
    // current one. Row 2 starts at byte 32 of the keypad page.
    if (pages_->currentIndex() == 3) {
        for (int r = 0; r < 128; ++r) {
            QString hex, chars;
            for (int k = 0; k < 16; ++k) {
                const std::uint8_t b = mem[r * 16 + k];
                hex += HexText(b) + QLatin1Char(' ');
                // Bytes that are not printable appear as a dot, so each row keeps 16 characters in
                // step with its hex pairs.
                chars += isPrintableDumpByte(b) ? cp1250ToUnicode(b) : QChar(u'.');
            }
            setFixedCell(hex_, r, 0, hex);
            setFixedCell(hex_, r, 1, chars);
        }
    }
}

void DnLcdTab::updateTransferButtons() {
    // Without a host the link counts as idle, which leaves reading and writing enabled. Stopping
    // needs a host and link state 6 or 7.
    const bool idle = !ctx_.host || ctx_.host->linkState() == 0;
    read_->setEnabled(idle);
    write_->setEnabled(idle);
    stop_->setEnabled(ctx_.host && (ctx_.host->linkState() == 6 || ctx_.host->linkState() == 7));
}

void DnLcdTab::load() {
    // The base load goes first because loadExtras() reads the zone state group's current item.
    DnTab::load();
    loadExtras();
    updateTransferButtons();
}

}  // namespace varnika::ui
