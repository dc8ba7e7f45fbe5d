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

#include <tuple>

#include "editors/editor_host.h"
#include "editors/encodings.h"
#include "editors/zp10_layout.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"
#include "base/codepage.h"
#include "base/text_format.h"

namespace varnika::ui {

namespace lcd = zp10::lcd;
using Span = std::span<const std::uint8_t>;
using MSpan = std::span<std::uint8_t>;

namespace {

QStringList messageLabels() {
    return {QObject::tr("System w stanie normalnym"), QObject::tr("Płynie czas na wyjście"),
            QObject::tr("Strefa w czuwaniu"),        QObject::tr("Stan alarmu"),
            QObject::tr("Skasowano alarm"),          QObject::tr("Płynie czas na wejście"),
            QObject::tr("Czuwanie ciche"),           QObject::tr("Wejścia zablokowane"),
            QObject::tr("Awaria systemu"),           QObject::tr("Tryb serwisowy"),
            QObject::tr("Podaj hasło"),              QObject::tr("Błędne hasło"),
            QObject::tr("Awaria zasilania AC"),      QObject::tr("Awaria akumulatora"),
            QObject::tr("Awaria linii tel."),        QObject::tr("Alarm pożarowy"),
            QObject::tr("Alarm napadowy")};
}

}  // namespace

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
    pages_->addTab(buildOptions(), tr("    Opcje    "));
    pages_->addTab(buildNames(), tr("Nazwy i komunikaty"));
    pages_->addTab(buildUsers(), tr("Nazwy Użytkowników"));
    pages_->addTab(buildHex(), QStringLiteral("_LCD_"));
    pages_->setTabVisible(3, false);
    v->addWidget(pages_);

    connect(keypads_, &QTabBar::currentChanged, this, [this] { load(); });
    connect(pages_, &QTabWidget::currentChanged, this, [this] { load(); });
    connect(read_, &QPushButton::clicked, this, [this] { emit lcdReadRequested(page() + 1); });
    connect(write_, &QPushButton::clicked, this, [this] { emit lcdWriteRequested(page() + 1); });
    connect(stop_, &QPushButton::clicked, this, &DnLcdTab::lcdStopRequested);
    connect(inputDisplay_, &QPushButton::clicked, this, [this] { emit inputDisplayRequested(page() + 1); });
    connect(bindings_, &Bindings::changed, this, &DnLcdTab::loadExtras);
}

int DnLcdTab::page() const { return keypads_->currentIndex(); }
void DnLcdTab::setPage(int page) { keypads_->setCurrentIndex(page); }

FieldSlot DnLcdTab::slot(int offset, int size) const {
    return FieldSlot::lcd([this] { return page(); }, offset, size);
}

QWidget* DnLcdTab::buildOptions() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_LCDopcje"));
    auto* g = new QGridLayout(w);
    auto* other = new QGroupBox(tr("Obsługa innych stref"), w);
    auto* ov = new QVBoxLayout(other);
    for (int z = 0; z < 4; ++z) {
        auto* cb = new QCheckBox(tr("Strefa %1 (GOTO %1)").arg(z + 1), other);
        cb->setObjectName(QStringLiteral("CB%1").arg(z + 1));
        ov->addWidget(cb);
        bindings_->check(cb, slot(lcd::kClockMenu), 4 + z);
    }
    g->addWidget(other, 0, 0);

    zoneState_ = new RadioGroup(QStringLiteral("RG1"), tr("Komunikat stanu strefy"),
                                {tr("bez komunikatu"), tr("komunikat tekstowy"), tr("stan wejsc - w/g ZP10"),
                                 tr("stan wejsc - w/g LCD")},
                                w);
    bindings_->radio(
        zoneState_, slot(lcd::kZoneState), [](Span b) { return b[0] & 3; },
        [](int item, MSpan b) { b[0] = static_cast<std::uint8_t>((b[0] & ~3) | (item & 3)); });
    inputDisplay_ = new QPushButton(tr("Wyświetlanie wejść"), w);
    inputDisplay_->setObjectName(QStringLiteral("BB_wyswWe"));
    auto* zs = new QVBoxLayout;
    zs->addWidget(zoneState_);
    zs->addWidget(inputDisplay_);
    g->addLayout(zs, 1, 0);

    auto* clock = new RadioGroup(QStringLiteral("RG2"), tr("Wyswietlanie zegara"),
                                 {tr("bez daty i czasu"), tr("format: 12:00"), tr("format: 12:00:00"),
                                  tr("format: 1.01 12:00"), tr("format: 01.01 12:00"), tr("format: 1.01.00 12:00"),
                                  tr("format: 1.01.2000 12:00")},
                                 w);
    bindings_->radio(
        clock, slot(lcd::kClockMenu), [](Span b) { return b[0] & 7; },
        [](int item, MSpan b) { b[0] = static_cast<std::uint8_t>((b[0] & ~7) | (item & 7)); });
    g->addWidget(clock, 0, 1, 2, 1);
    auto* menu = new RadioGroup(QStringLiteral("RG3"), tr("Menu"), {tr("typu A"), tr("typu B")}, w, 2);
    bindings_->radio(
        menu, slot(lcd::kClockMenu), [](Span b) { return (b[0] >> 3) & 1; },
        [](int item, MSpan b) { b[0] = static_cast<std::uint8_t>(item ? (b[0] | 8) : (b[0] & ~8)); });
    auto* keys = new RadioGroup(QStringLiteral("RG4"), tr("Podswietlenie klawiszy"), {tr("brak"), tr("auto"), tr("stale")},
                                w, 3);
    bindings_->radio(
        keys, slot(lcd::kBacklight), [](Span b) { return (b[0] & 3) % 3; },
        [](int item, MSpan b) { b[0] = static_cast<std::uint8_t>((b[0] & ~3) | (item & 3)); });
    auto* back = new RadioGroup(QStringLiteral("RG5"), tr("Podswietlenie LCD"),
                                {tr("brak"), tr("stale 1/2"), tr("stale 1"), tr("auto 0-1/2"), tr("auto 0-1"), tr("auto 1/2-1")},
                                w, 2);
    bindings_->radio(
        back, slot(lcd::kBacklight), [](Span b) { return lcd::backlightItem(b[0]); },
        [](int item, MSpan b) { b[0] = lcd::backlightByte(item, b[0]); });
    auto* right = new QVBoxLayout;
    right->addWidget(menu);
    right->addWidget(keys);
    right->addWidget(back);
    g->addLayout(right, 0, 2, 2, 1);

    auto* opts = new QGroupBox(tr("Opcje"), w);
    auto* opv = new QVBoxLayout(opts);
    const std::tuple<const char*, const char*, int, int> boxes[] = {
        {"CB8", "wyświetlaj czas na wyjście", lcd::kZoneState, 2},
        {"CB9", "sygnalizuj czas na wyjscie", lcd::kZoneState, 3},
        {"CB10", "wyśw. kom. w/g priorytetów", lcd::kZoneState, 4},
        {"CB5", "zalaczone", lcd::kZoneState, 5},
        {"CB6", "glosniej", lcd::kBacklight, 7},
        {"CB7", "wyzszy ton", lcd::kBacklight, 6},
    };
    for (const auto& [name, caption, offset, bit] : boxes) {
        auto* cb = new QCheckBox(tr(caption), opts);
        cb->setObjectName(QString::fromLatin1(name));
        opv->addWidget(cb);
        bindings_->check(cb, slot(offset), bit);
        if (qstrcmp(name, "CB6") == 0) sound1_ = cb;
        if (qstrcmp(name, "CB7") == 0) sound2_ = cb;
    }
    g->addWidget(opts, 0, 3, 2, 1);
    g->setColumnStretch(4, 1);
    g->setRowStretch(2, 1);
    connect(zoneState_, &RadioGroup::itemClicked, this, [this] { loadExtras(); });
    return w;
}

void DnLcdTab::nameColumn(QTableWidget* grid, int column, int offset, int count) {
    for (int n = 0; n < count; ++n)
        bindings_->cell(
            grid, n, column, slot(offset + n * enc::kNameSize, enc::kNameSize),
            [](Span b) { return enc::nameText(b); }, [](const QString& t, MSpan b) { enc::nameFromText(t, b); });
}

QWidget* DnLcdTab::buildNames() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_LCDnazwy"));
    auto* g = new QGridLayout(w);
    QStringList inputs, zones, outputs;
    for (int n = 1; n <= 16; ++n) inputs << QString::number(n);
    for (QChar z : {u'A', u'B', u'C', u'D'}) zones << QStringLiteral(" ") + z;
    for (int n = 1; n <= 6; ++n) outputs << QString::number(n);
    auto* we = makeGrid(w, QStringLiteral("SG_LCDwe"), 16, {tr("Nazwa wejścia")}, inputs);
    auto* str = makeGrid(w, QStringLiteral("SG_LCDstr"), 4, {tr("Nazwa strefy")}, zones);
    auto* wy = makeGrid(w, QStringLiteral("SG_LCDwy"), 6, {tr("Nazwa wyjścia")}, outputs);
    auto* kom = makeGrid(w, QStringLiteral("SG_LCDkom"), lcd::kMessageCount, {tr("Stan systemu"), tr("Komunikat")});
    nameColumn(we, 0, lcd::kInputNames, 16);
    nameColumn(str, 0, lcd::kZoneNames, 4);
    nameColumn(wy, 0, lcd::kOutputNames, 6);
    nameColumn(kom, 1, lcd::kMessages, lcd::kMessageCount);
    const QStringList labels = messageLabels();
    for (int r = 0; r < lcd::kMessageCount; ++r) setFixedCell(kom, r, 0, labels[r]);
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
    QStringList rows{QStringLiteral("M")};
    for (int r = 1; r <= 12; ++r) rows << QString::number(r);
    for (int z = 1; z <= 4; ++z) {
        auto* grid = makeGrid(w, QStringLiteral("SG_US%1").arg(z), 13, {tr("STREFA %1").arg(z)}, rows);
        for (int r = 0; r < 13; ++r) {
            const int entry = lcd::userNameEntry(z, r);
            bindings_->cell(
                grid, r, 0, slot(lcd::kUserNames + (entry - 1) * enc::kNameSize, enc::kNameSize),
                [](Span b) { return enc::nameText(b); }, [](const QString& t, MSpan b) { enc::nameFromText(t, b); });
        }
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
    const std::uint8_t* mem = data().extension.data() + page() * 2048;
    const QByteArray v(reinterpret_cast<const char*>(mem + lcd::kVersion), 3);
    version_->setText(tr("LCD v.") + fromPanelText(v.left(1)) + QLatin1Char('.') + fromPanelText(v.mid(1)));
    inputDisplay_->setEnabled(zoneState_->itemIndex() >= 2);
    const bool model3 = mem[1] == '3';
    sound1_->setText(model3 ? tr("stałe podświetlenie") : tr("dźwięki") + QStringLiteral(": ") + tr("głośniej"));
    sound2_->setText(model3 ? tr("długi czas podświetlania") : tr("dźwięki") + QStringLiteral(": ") + tr("wyższy ton"));
    if (pages_->currentIndex() == 3) {
        for (int r = 0; r < 128; ++r) {
            QString hex, chars;
            for (int k = 0; k < 16; ++k) {
                const std::uint8_t b = mem[r * 16 + k];
                hex += HexText(b) + QLatin1Char(' ');
                chars += isPrintableDumpByte(b) ? cp1250ToUnicode(b) : QChar(u'.');
            }
            setFixedCell(hex_, r, 0, hex);
            setFixedCell(hex_, r, 1, chars);
        }
    }
}

void DnLcdTab::updateTransferButtons() {
    const bool idle = !ctx_.host || ctx_.host->linkState() == 0;
    read_->setEnabled(idle);
    write_->setEnabled(idle);
    stop_->setEnabled(ctx_.host && (ctx_.host->linkState() == 6 || ctx_.host->linkState() == 7));
}

void DnLcdTab::load() {
    DnTab::load();
    loadExtras();
    updateTransferButtons();
}

}  // namespace varnika::ui
