#include "devices/tlm4/ui/form_tlm4.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "devices/tlm4/tlm4_controls.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/ui/tlm4_binding.h"
#include "devices/tlm4/ui/tlm4_page_builder.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace tlm4;

// The builder takes a reference to the bindings, so bindings_ has to stay declared before builder_
// in the class: members are initialised in declaration order.
TFormTLM4::TFormTLM4(Tlm4Module& module, bool serviceMode, QWidget* parent)
    : QWidget(parent),
      module_(module),
      serviceMode_(serviceMode),
      bindings_(std::make_unique<Tlm4Bindings>(module)),
      builder_(std::make_unique<Tlm4PageBuilder>(*bindings_)) {
    setObjectName(QStringLiteral("FormTLM4"));
    setWindowTitle(QStringLiteral("TLM4"));
    // Closing the window also frees it, so it has to be created with new, and a plain pointer to
    // it is dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    // Has to come before the row is filled below, since it creates the five labels placed there.
    buildStatusLine();
    auto* top = new QHBoxLayout;
    top->addWidget(status_, 1);
    for (QLabel* l : {panel1_, panel2_, panel3_, io_}) top->addWidget(l);
    v->addLayout(top);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    mainPage_ = buildMainPage();
    notifyPage_ = buildNotificationPage();
    controlPage_ = buildControlPage();
    ltPage_ = buildLtPage();
    lt2Page_ = buildLt2Page();
    gprsPage_ = buildGprsPage();
    // Every page belongs to the page control, shown or not (found by name, freed with it).
    for (QWidget* page : {mainPage_, notifyPage_, controlPage_, ltPage_, lt2Page_, gprsPage_}) {
        page->setParent(pages_);
        page->hide();
    }
    v->addWidget(pages_, 1);
    if (serviceMode_) {
        // Developer panel ("/serw"): set the window up for any Data version.
        auto* dev = new QWidget(this);
        dev->setObjectName(QStringLiteral("PanelDev"));
        auto* h = new QHBoxLayout(dev);
        auto* ver = new QLineEdit(QStringLiteral("1.08"), dev);
        ver->setObjectName(QStringLiteral("E_ver"));
        ver->setMaxLength(4);
        auto* set = new QPushButton(QStringLiteral("SetVer"), dev);
        set->setObjectName(QStringLiteral("B_setVer"));
        auto* norw = new QCheckBox(QStringLiteral("norw."), dev);
        norw->setObjectName(QStringLiteral("CB_norw"));
        h->addWidget(ver);
        h->addWidget(set);
        h->addWidget(norw);
        h->addStretch(1);
        connect(set, &QPushButton::clicked, this, [this, ver] {
            // A text that is not exactly 4 characters long is ignored, because versions are
            // compared as 4-character texts. The engine stays as it is.
            if (ver->text().size() == 4) module_.setUp(ver->text().toLatin1(), module_.engine());
        });
        v->addWidget(dev);
    }
    connect(&module_, &Tlm4Module::statusChanged, this, &TFormTLM4::refreshStatus);
    connect(&module_, &Tlm4Module::setUpDone, this, &TFormTLM4::setUpPages);
    // Only a completed transfer reloads the controls; after any other outcome they keep what they
    // show.
    connect(&module_, &Tlm4Module::transferEnded, this, [this](Outcome o) {
        if (o == Outcome::Done) refreshPage();
    });
    connect(pages_, &QTabWidget::currentChanged, this, [this] { refreshPage(); });
    setUpPages();
    refreshStatus();
}

// Members are destroyed before the QWidget base deletes child widgets. Left to the base, the pages
// would outlive bindings_ and builder_, which the lambdas on their controls use.
TFormTLM4::~TFormTLM4() {
    // The controls go before the bindings their signals reach.
    delete pages_;
}

void TFormTLM4::buildStatusLine() {
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLine"));
    status_->setAutoFillBackground(true);
    status_->setFrameShape(QFrame::Panel);
    auto panel = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Panel);
        l->setMinimumWidth(36);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    panel1_ = panel("Panel1");
    panel2_ = panel("Panel2");
    panel3_ = panel("Panel3");
    io_ = panel("PanelIO");
}

void TFormTLM4::refreshStatus() {
    const Tlm4StatusLine s = module_.statusLine();
    // Any colour other than Lime and Yellow falls back to the normal button colour, which also
    // takes away an earlier highlight.
    const QColor colour = s.colour == Tlm4StatusLine::Colour::Lime     ? QColor(0, 255, 0)
                          : s.colour == Tlm4StatusLine::Colour::Yellow ? QColor(255, 255, 0)
                                                                       : palette().color(QPalette::Button);
    status_->setText(s.text);
    status_->setToolTip(s.hint);
    const Tlm4Indicators& in = module_.indicators();
    const bool lime = s.colour == Tlm4StatusLine::Colour::Lime;
    panel1_->setText(in.first);
    panel2_->setText(in.second);
    panel3_->setText(QString::number(in.level));
    QString io;
    for (QChar c : in.inputs) io.append(c);
    if (in.outputsShown) {
        io.append(QStringLiteral("  "));
        // A set output shows as a capital O, a cleared one as a small o, so the first on and the
        // second off read "Oo" after the inputs and two spaces.
        for (bool o : in.outputSet) io.append(o ? QLatin1Char('O') : QLatin1Char('o'));
    }
    // Inputs and outputs are shown only while the line is lime; in other states the panel is
    // blank, though the three panels before it keep their texts.
    io_->setText(lime ? io : QString());
    for (QLabel* l : {status_, panel1_, panel2_, panel3_, io_}) {
        QPalette p = l->palette();
        // The Window role becomes visible only because buildStatusLine turned on
        // autoFillBackground for these labels.
        p.setColor(QPalette::Window, colour);
        l->setPalette(p);
    }
}

// Brings one page to the wanted state from whatever state it is in, so setUpPages can be run again
// for another version.
void TFormTLM4::showPage(QWidget* page, bool on, const QString& caption) {
    const int at = pages_->indexOf(page);
    if (on && at < 0) {
        int pos = 0;
        // The tab position is the number of pages earlier in this fixed order that are in tabs
        // now. With the three TLM-4 pages shown and both LT pages out, the GPRS page goes to
        // position 3.
        for (QWidget* w : {mainPage_, notifyPage_, controlPage_, ltPage_, lt2Page_, gprsPage_}) {
            if (w == page) break;
            if (pages_->indexOf(w) >= 0) ++pos;
        }
        pages_->insertTab(pos, page, caption);
    } else if (!on && at >= 0) {
        // removeTab does not delete the page, so it can be inserted again later with its controls
        // and bindings intact.
        pages_->removeTab(at);
    } else if (on) {
        // A page already in place may still need a new caption: ltPage_ serves both LT-1 and LT-2.
        pages_->setTabText(at, caption);
    }
}

void TFormTLM4::setUpPages() {
    const QByteArray v = module_.dataVersion();
    const Family f = module_.family();
    const bool tlm = f == Family::Tlm4;
    const QSignalBlocker block(pages_);
    // The tab captions: the pages of a control of each.
    const Controls controls = controlsOf(Family::Tlm4, v, module_.engine());
    const Controls lt = controlsOf(f == Family::Lt1 ? Family::Lt1 : Family::Lt2, v, module_.engine());
    const auto pageOf = [](const Controls& c, const char* name) {
        const Control* e = c.find(QLatin1String(name));
        return e ? e->page : QString();
    };
    showPage(mainPage_, tlm, pageOf(controls, "E_smsc"));
    showPage(notifyPage_, tlm, pageOf(controls, "E_smsPotw"));
    showPage(controlPage_, tlm, controls.find(QStringLiteral("SG_clip"), 0, 0)->page);
    showPage(ltPage_, !tlm, pageOf(lt, "E_ltSmsc"));
    showPage(lt2Page_, f == Family::Lt2, pageOf(lt, "SE_lt2ring"));
    showPage(gprsPage_, (tlm && v >= "4.11") || f == Family::Lt2, pageOf(controls, "E_apn"));
    // The lists first, then the values, then the version rules over what the values enabled.
    if (auto* c = findChild<QComboBox*>(QStringLiteral("RG_speed"))) {
        if (v < "4.04" && c->count() == 3) c->removeItem(2);
        if (v >= "4.04" && c->count() == 2) c->addItem(QStringLiteral("19200bps"));
    }
    if (auto* c = findChild<QComboBox*>(QStringLiteral("CB_modem"))) {
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(modemFormats(module_.engine()));
    }
    refreshPage();
    // Version-dependent controls.
    auto find = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
    for (const char* name : {"CB_A5", "CB_B2", "CB_B5"})
        if (auto* c = findChild<QCheckBox*>(QLatin1String(name))) c->setText(controls.find(QLatin1String(name))->caption);
    if (auto* c = findChild<QCheckBox*>(QStringLiteral("CB_A7"))) c->setEnabled(v < "4.11");
    if (auto* c = find("CB_C3")) c->setVisible(v >= "4.09");
    if (auto* c = find("CB_B7")) c->setEnabled(v >= "4.03");
    if (auto* c = find("CB_C5")) c->setEnabled(v > "4.04");
    if (auto* c = find("CB_C6")) c->setEnabled(v > "4.06");
    if (auto* c = find("GB_lineOk")) c->setEnabled(v > "4.04");
    if (auto* g = findChild<QTableWidget*>(QStringLiteral("SG_clip"))) g->setEnabled(v >= "4.04");
    // Inputs: counts and times from minor 10, the two blocking-mark rows below.
    const bool minor10 = minorOf(v) >= 10;
    for (const char* name : {"SG_wejscia", "SG_lt2wejscia"}) {
        auto* g = findChild<QTableWidget*>(QLatin1String(name));
        if (!g) continue;
        for (int row : {3, 4, 5}) g->setRowHidden(row, !minor10);
        for (int row : {9, 10}) g->setRowHidden(row, minor10);
    }
    // Control commands 11..16: bistable/monostable below "4.09", on/off from it.
    if (auto* g = findChild<QTableWidget*>(QStringLiteral("SG_polecenia"))) {
        for (int r = 11; r <= 16; ++r) g->item(r - 1, 0)->setText(commandCaption(r, v));
        for (int r = 25; r <= 27; ++r) g->setRowHidden(r - 1, v < "4.11");
        g->setRowHidden(27, v < "4.12");
    }
    for (const char* n : {"SE_autoreset", "E_flash"})
        if (auto* c = find(n)) c->setEnabled(f == Family::Tlm4 && minorOf(v) >= 12);
    const bool bands = (module_.engine() == 29 || module_.engine() == 30 || module_.engine() == 42) && minorOf(v) >= 12;
    for (const char* n : {"CB_band0", "CB_band1", "CB_band2", "CB_band3"})
        if (auto* c = find(n)) c->setEnabled(bands);
    if (auto* g = find("GB_monitor")) g->setVisible(module_.monitoringShown());
    if (auto* c = find("CB_pin_lt")) c->setVisible(f == Family::Lt1 && v <= "1.01");
    if (auto* c = find("GB_ltNotify")) c->setVisible(f == Family::Lt2 || v >= "1.01");
    if (auto* c = find("GB_ltSmsCtl")) c->setVisible(f == Family::Lt2 || v >= "1.08");
    if (auto* c = find("E_ltProblem")) c->setEnabled(f == Family::Lt1 && v >= "1.09");
    const bool lt2 = f == Family::Lt2;
    for (const char* n : {"CB_lt1", "CB_lt2"})
        if (auto* c = find(n)) c->setEnabled(lt2 || v >= "1.06");
    if (auto* c = find("CB_lt5")) {
        c->setEnabled(lt2 || v >= "1.05");
        c->setVisible(!(f == Family::Lt1 && v <= "1.01"));
    }
    for (int n = 1; n <= 4; ++n) {
        for (const QString& name : {QStringLiteral("SE_ltIlPow%1").arg(n), QStringLiteral("CB_ltPotw%1").arg(n),
                                    QStringLiteral("CB_ltSms%1").arg(n)})
            if (auto* c = findChild<QWidget*>(name)) c->setVisible(lt2 || v >= "1.09");
    }
}

// Reloads the bindings of all pages, not just the visible one, and repaints the change highlight.
// A call made while a load is running does nothing.
void TFormTLM4::refreshPage() {
    bindings_->loadAll();
}

void TFormTLM4::chooseCid(int row) {
    if (!chooser_ || !monitorGrid_) return;
    const int o = module_.layout().offset(monitorField(row), monitorIndex(row));
    if (o < 0) return;
    auto ten = Bytes(module_.data().moduleImage).subspan(static_cast<std::size_t>(o), 10);
    MonitorRecord r = MonitorRecord::read(ten);
    CidCode code = r.code;
    const QString title = monitorGrid_->verticalHeaderItem(row) ? monitorGrid_->verticalHeaderItem(row)->text() : QString();
    if (!chooser_(title, code)) return;
    r.code = code;
    r.format = code.qualifier == 3 ? '3' : '1';
    r.write(ten);
    refreshPage();
}

void TFormTLM4::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    refreshPage();
}

void TFormTLM4::closeEvent(QCloseEvent* e) {
    module_.close();
    QWidget::closeEvent(e);
}

}  // namespace varnika::ui
