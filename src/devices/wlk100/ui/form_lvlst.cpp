/*
 * Charts the signal levels of one device slot, or the live stream, and saves and loads them. The
 * samples stay in the controller's history; box_ holds the choice of channel, position and chart
 * type and hands it to drawSignalChart on a repaint. A change of tab goes through tabChanged,
 * which switches the controller's stream mode and then calls refresh for the scroll range, chart
 * and status line. Stream mode holds up the controller's polling, so hiding, closing and
 * destroying the dialog switch it off.
 */
#include "devices/wlk100/ui/form_lvlst.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "base/file_ops.h"
#include "base/ui/window_layout.h"
#include "base/user_prompts.h"
#include "devices/wlk100/signal_history.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_memory.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using wlk::SignalHistory;

namespace {

// Class 0 is red in the history but cyan in the stream, because red in the stream is kept for
// samples with the marker bit, which wins over the level class.
QColor levelColour(int level, bool stream, bool marker) {
    if (stream && marker) return Qt::red;
    switch (wlk::levelClass(level)) {
        case 0:
            return stream ? QColor(Qt::cyan) : QColor(Qt::red);
        case 1:
            return QColor(255, 128, 0);
        case 2:
            return QColor(Qt::yellow);
        case 3:
            return QColor(128, 255, 0);
        case 4:
            return QColor(0, 255, 0);
        default:
            return QColor(Qt::black);
    }
}

}  // namespace

// The newest shown sample sits at the right edge of the plot and the loop walks back in time to
// the left until the area or the samples run out. An empty channel still gets its scale and
// returns 0. Both returns come after save(), so each needs its own restore().
int drawSignalChart(QPainter& p, const QRect& area, const SignalHistory& h, int ch, bool bars,
                    int position, bool stream, bool serviceMode) {
    p.save();
    p.fillRect(area, Qt::black);
    const int scaleWidth = serviceMode ? 72 : 44;
    const int chartHeight = std::max(area.height() - 32, 10);
    const int top = area.top() + 6;
    const int bottom = top + chartHeight;
    const int right = area.right() - scaleWidth;
    const auto yOf = [&](int level) { return bottom - std::min(level, 100) * chartHeight / 100; };

    p.setPen(QColor(160, 160, 160));
    static const int raws[] = {20, 28, 36, 44, 52, 60};
    for (int k = 0; k <= 5; ++k) {
        const int y = yOf(20 * k);
        p.drawLine(right + 1, y, right + 5, y);
        QString text = k == 0 ? QStringLiteral("0") : QString::number(20 * k) + QLatin1Char('%');
        if (serviceMode && k > 0)
            text += QStringLiteral(" (") + QString::number(raws[k]) + QLatin1Char(')');
        p.drawText(QRect(right + 7, y - 8, scaleWidth - 7, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
    }

    const QByteArray& s = h.samples(ch);
    const int n = static_cast<int>(s.size());
    if (n == 0) {
        p.restore();
        return 0;
    }
    const int pos = position < 0 || position >= n ? n - 1 : position;
    const int step = bars ? 5 : 1;
    int minutes = 0;
    if (!stream && h.hasHeader(ch)) {
        const QTime t = wlk::fromDays(h.header(ch).time).time();
        // Rounds the header time down to ten minutes: 14:37 becomes 870, that is 14:30. Each
        // marker newer than pos takes off another ten minutes; adding 1440 first carries 00:00
        // back to 23:50 instead of below zero.
        minutes = (t.hour() * 60 + t.minute()) / 10 * 10;
        for (int i = n - 1; i > pos; --i)
            if (static_cast<std::uint8_t>(s[i]) & SignalHistory::kMarker)
                minutes = (minutes + 1440 - 10) % 1440;
    }
    const QByteArray* refs[2] = {&h.samples(48), &h.samples(49)};
    const QColor refColours[2] = {QColor(Qt::blue), QColor(Qt::cyan)};
    int drawn = 0;
    int prevX = -1, prevLevel = SignalHistory::kNoValue;
    int prevRef[2] = {SignalHistory::kNoValue, SignalHistory::kNoValue};
    for (int i = pos; i >= 0; --i) {
        const int x = right - (pos - i) * step;
        if (x < area.left()) break;
        ++drawn;
        const auto b = static_cast<std::uint8_t>(s[i]);
        const int level = b & 0x7F;
        const bool marker = b & SignalHistory::kMarker;
        const int column = pos - i;
        // Plain ticks are counted from the right edge and stay put while scrolling; marker ticks
        // belong to their sample and move with it.
        if (column % 10 == 0 || (marker && !stream)) {
            // A tick of 11 short steps up the scale.
            p.setPen(QPen(marker ? QColor(200, 200, 200) : QColor(70, 70, 70), marker ? 2 : 1));
            const int tickX = bars ? x - 2 : x;
            for (int k = 0; k < 11; ++k) {
                const int y = bottom - k * chartHeight / 10;
                p.drawLine(tickX, y, tickX, y - 2);
            }
        }
        if (marker && !stream) {
            p.setPen(QColor(220, 220, 220));
            p.drawText(QRect(x - 30, bottom + 4, 60, 16), Qt::AlignCenter,
                       QString::number(minutes / 60) + QLatin1Char(':') +
                           QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0')));
            minutes = (minutes + 1440 - 10) % 1440;
        }
        // A missing value draws nothing and breaks the line: the next valid sample to the left
        // finds prevLevel unset and starts with a single point.
        if (level != SignalHistory::kNoValue) {
            const QColor colour = levelColour(level, stream, marker);
            if (bars) {
                p.fillRect(QRect(x - 4, yOf(level), 5, bottom - yOf(level) + 1), colour);
            } else {
                p.setPen(QPen(colour, 1));
                if (prevX >= 0 && prevLevel != SignalHistory::kNoValue)
                    p.drawLine(prevX, yOf(prevLevel), x, yOf(level));
                else
                    p.drawPoint(x, yOf(level));
            }
        }
        if (!stream) {
            for (int r = 0; r < 2; ++r) {
                // The reference channels may be longer or shorter than this one, so they are
                // aligned at their newest ends. With n = 120 and 100 reference samples, i = 119
                // reads j = 99, while i = 19 gives -1 and counts as no value.
                const int j = static_cast<int>(refs[r]->size()) - n + i;
                const int v = j >= 0 && j < refs[r]->size()
                                  ? (static_cast<std::uint8_t>(refs[r]->at(j)) & 0x7F)
                                  : SignalHistory::kNoValue;
                if (v != SignalHistory::kNoValue && prevRef[r] != SignalHistory::kNoValue &&
                    prevX >= 0) {
                    p.setPen(QPen(refColours[r], 1));
                    p.drawLine(prevX, yOf(prevRef[r]) + 2, x, yOf(v) + 2);
                }
                prevRef[r] = v;
            }
        }
        prevX = x;
        prevLevel = level;
    }
    p.restore();
    return drawn;
}

void SignalChartBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!history) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    drawn = drawSignalChart(p, rect(), *history, channel, bars, position, stream, serviceMode);
}

// The signals are connected after the initial values are set, so building the controls neither
// writes the interval back nor redraws a half-built window. The box points into the controller's
// history, so the controller must outlive the dialog.
TFormLVLST::TFormLVLST(Wlk100Controller& controller, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), c_(controller), prompts_(prompts) {
    setObjectName(QStringLiteral("FormLVLST"));
    setWindowTitle(QStringLiteral("WLK-100"));
    resize(760, 420);
    auto* root = new QVBoxLayout(this);
    tabs_ = new QTabBar;
    tabs_->setObjectName(QStringLiteral("TabControl1"));
    tabs_->setExpanding(false);
    root->addWidget(tabs_);
    box_ = new SignalChartBox;
    box_->setObjectName(QStringLiteral("PaintBox1"));
    box_->setMinimumSize(300, 200);
    box_->history = &c_.history();
    box_->serviceMode = c_.serviceMode();
    root->addWidget(box_, 1);
    scroll_ = new QScrollBar(Qt::Horizontal);
    scroll_->setObjectName(QStringLiteral("ScrollBar1"));
    root->addWidget(scroll_);
    auto* controls = new QHBoxLayout;
    auto* typeBox = new QGroupBox(tr("Typ wykresu"));
    typeBox->setObjectName(QStringLiteral("RG_typ"));
    auto* tl = new QHBoxLayout(typeBox);
    line_ = new QRadioButton(tr("liniowy"));
    line_->setObjectName(QStringLiteral("RB_liniowy"));
    bar_ = new QRadioButton(tr("Słupkowy (szczegółowy)"));
    bar_->setObjectName(QStringLiteral("RB_slupkowy"));
    line_->setChecked(true);
    tl->addWidget(line_);
    tl->addWidget(bar_);
    controls->addWidget(typeBox);
    file_ = new QCheckBox(tr("wykres z pliku"));
    file_->setObjectName(QStringLiteral("CB_plik"));
    controls->addWidget(file_);
    auto* saveButton = new QPushButton(tr("Zapisz"));
    saveButton->setObjectName(QStringLiteral("BtnZapisz"));
    auto* openButton = new QPushButton(tr("Otwórz"));
    openButton->setObjectName(QStringLiteral("BtnOtworz"));
    controls->addWidget(saveButton);
    controls->addWidget(openButton);
    interval_ = new QSpinBox;
    interval_->setObjectName(QStringLiteral("SE_interwal"));
    interval_->setRange(1, 360);
    interval_->setValue(c_.history().intervalTenths());
    interval_->setVisible(c_.serviceMode());
    controls->addWidget(interval_);
    controls->addStretch(1);
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("BtnOK"));
    controls->addWidget(ok);
    root->addLayout(controls);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("StatusBar1"));
    root->addWidget(status_);

    connect(tabs_, &QTabBar::currentChanged, this, [this] { tabChanged(); });
    connect(line_, &QRadioButton::toggled, this, [this] {
        box_->bars = bar_->isChecked();
        refresh();
    });
    connect(file_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) c_.history().clear();
        refresh();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(true); });
    connect(openButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QString(), c_.data().dataFolder,
                                                          QStringLiteral("log (*.log)"));
        if (!path.isEmpty()) load(path);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        // At its end the bar stands for the newest sample and not for a fixed index, so the chart
        // follows as samples arrive.
        box_->position = v >= scroll_->maximum() ? -1 : v;
        box_->update();
        updateStatus();
    });
    connect(interval_, &QSpinBox::valueChanged, this,
            [this](int v) { c_.history().setIntervalTenths(v); });
    connect(&c_, &Wlk100Controller::streamBytes, this, &TFormLVLST::streamBytes);
    saveButton->setEnabled(true);
    rebuildTabs();
    refresh();
}

TFormLVLST::~TFormLVLST() {
    c_.setStreamMode(false);
}

void TFormLVLST::setLayoutStore(QSettings* settings) {
    layout_ = settings;
    if (layout_) ui::RestoreWindowPos(this, *layout_);
}

bool TFormLVLST::fromFile() const {
    return file_->isChecked();
}

// Tab 0, or no tab at all, stands for the stream; the others carry their slot number as tab data,
// since unused slots make tab index and slot differ.
int TFormLVLST::channel() const {
    const int i = tabs_->currentIndex();
    if (i <= 0) return SignalHistory::kStreamChannel;
    return tabs_->tabData(i).toInt();
}

// A channel without a tab leaves the selection as it is. The stream tab has no data and would read
// as slot 0, hence the test for i > 0.
void TFormLVLST::selectChannel(int ch) {
    for (int i = 0; i < tabs_->count(); ++i)
        if ((ch < 0 && i == 0) || (i > 0 && tabs_->tabData(i).toInt() == ch)) {
            tabs_->setCurrentIndex(i);
            return;
        }
}

// Removing and adding tabs emits currentChanged, which tabChanged() ignores while rebuilding_ is
// set, until the closing call here. A device tab chosen before is selected again if its slot is
// still listed; from the stream tab the choice moves to the first device, if there is one.
void TFormLVLST::rebuildTabs() {
    rebuilding_ = true;
    const int keep = tabs_->count() > 0 ? channel() : -1;
    while (tabs_->count() > 0) tabs_->removeTab(0);
    tabs_->addTab(tr("Poziom bieżący"));
    wlk::Memory& m = c_.memory();
    const bool file = fromFile();
    for (int s = 0; s < wlk::kSlots; ++s) {
        // In file mode a slot is listed when the history has samples for it, otherwise when the
        // memory has it in use. The names come from the current memory in both cases.
        if (!(file ? !c_.history().samples(s).isEmpty() : m.used(s))) continue;
        const int i = tabs_->addTab(QString::number(s + 1) + QLatin1Char(':') + QLatin1Char(' ') +
                                    m.name(s).trimmed());
        tabs_->setTabData(i, s);
    }
    tabs_->setCurrentIndex(tabs_->count() > 1 ? 1 : 0);
    if (keep >= 0 && keep != SignalHistory::kStreamChannel) selectChannel(keep);
    rebuilding_ = false;
    tabChanged();
}

void TFormLVLST::tabChanged() {
    if (rebuilding_) return;
    const bool stream = tabs_->currentIndex() == 0;
    setWindowTitle(QStringLiteral("WLK-100, ") + tabs_->tabText(tabs_->currentIndex()));
    // Acts when the tab and the controller's mode disagree. The stream channel starts empty;
    // streaming begins only in a visible window, and a hidden one gets its turn through
    // showEvent(). Leaving the stream sets the polling timer going again if the controller is
    // shown.
    if (stream != c_.streamMode()) {
        if (stream) c_.history().clearChannel(SignalHistory::kStreamChannel);
        if (isVisible() || !stream) c_.setStreamMode(stream && isVisible());
        if (!stream) c_.setTimerRunning(c_.shown());
    }
    box_->stream = stream;
    box_->channel = channel();
    box_->position = -1;
    refresh();
}

void TFormLVLST::refresh() {
    const QByteArray& s = c_.history().samples(channel());
    // Must be read before the range changes: a bar standing at the end follows the new maximum,
    // any other keeps its index as far as the new range allows.
    const bool atEnd = scroll_->value() >= scroll_->maximum();
    scroll_->setRange(0, std::max<int>(0, static_cast<int>(s.size()) - 1));
    if (atEnd) scroll_->setValue(scroll_->maximum());
    findChild<QPushButton*>(QStringLiteral("BtnZapisz"))->setEnabled(!fromFile() && !box_->stream);
    box_->update();
    updateStatus();
}

void TFormLVLST::updateStatus() {
    status_->setText(statusText());
}

// Gives the header time and the time span on the chart, worked from the box width. A 744-pixel box
// without service mode takes 700 / 1 + 1 = 701 line samples; at 120 tenths each that is 8412
// seconds, shown as 2 h 20 min 12 s. With fewer samples up to the position, their number limits
// the span.
QString TFormLVLST::statusText() const {
    if (box_->stream) return tr("Poziom bieżący");
    const int ch = channel();
    const SignalHistory& h = c_.history();
    if (!h.hasHeader(ch)) return QString();
    const QByteArray& s = h.samples(ch);
    const int pos = box_->position < 0 ? static_cast<int>(s.size()) - 1 : box_->position;
    const int width = box_->width() - (c_.serviceMode() ? 72 : 44);
    const int drawn = std::min(pos + 1, width / (box_->bars ? 5 : 1) + 1);
    const long long seconds = static_cast<long long>(drawn) * h.intervalTenths() / 10;
    return wlk::fromDays(h.header(ch).time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
           QStringLiteral(", ") + tr("na wykresie") + QStringLiteral(": ") +
           QString::number(seconds / 3600) + tr("godz.") + QLatin1Char(' ') +
           QString::number(seconds / 60 % 60) + tr("min.") + QLatin1Char(' ') +
           QString::number(seconds % 60) + tr("sek.");
}

void TFormLVLST::streamBytes(const QByteArray& bytes) {
    if (!c_.streamMode()) return;
    const QDateTime now = QDateTime::currentDateTime();
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        // The low seven bits are the raw level, stored as a percentage; bit 7 goes along as a
        // separate flag. All bytes of one call share one time.
        c_.history().add(SignalHistory::kStreamChannel, wlk::levelPercent(b & 0x7F), false,
                         b & 0x80, now);
    }
    refresh();
}

// Writes the whole history, not just the shown channel. lastSaved_ changes only on success.
bool TFormLVLST::save(bool report) {
    PanelDataSet& d = c_.data();
    QString path =
        SignalHistory::fileName(d.dataFolder, d.currentFileName, QDateTime::currentDateTime());
    if (!saveFile(path, c_.history().toFile())) {
        prompts_.error(tr("Wystąpił błąd zapisu na dysk."));
        return false;
    }
    lastSaved_ = path;
    if (report) {
        path.chop(4);
        prompts_.information(tr("Zapisano dane do pliku: ") + path + QStringLiteral(".log"));
    }
    return true;
}

// File mode is switched on and the history emptied before the file is opened, so a failure leaves
// an empty chart in file mode. The tabs are rebuilt after fromFile(), because in file mode they
// depend on the loaded samples.
bool TFormLVLST::load(const QString& path) {
    QFile f(path);
    const bool wasStream = tabs_->currentIndex() == 0;
    {
        const QSignalBlocker block(file_);
        file_->setChecked(true);
    }
    c_.history().clear();
    if (!f.open(QIODevice::ReadOnly)) {
        prompts_.error(tr("Nie odczytano danych."));
        refresh();
        return false;
    }
    c_.history().fromFile(f.readAll());
    interval_->setValue(c_.history().intervalTenths());
    rebuildTabs();
    if (wasStream && tabs_->count() > 1) tabs_->setCurrentIndex(1);
    refresh();
    return true;
}

// isVisible() is already true here, so tabChanged(), reached through rebuildTabs(), can start a
// stream it held back while the window was hidden.
void TFormLVLST::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    rebuildTabs();  // the devices may have changed; the stream tab starts its stream again
}

void TFormLVLST::hideEvent(QHideEvent* event) {
    c_.setStreamMode(false);
    c_.setTimerRunning(c_.shown());
    QDialog::hideEvent(event);
}

void TFormLVLST::closeEvent(QCloseEvent* event) {
    if (layout_) ui::SaveWindowPos(this, *layout_);
    c_.setStreamMode(false);
    c_.setTimerRunning(c_.shown());
    setWindowTitle(QStringLiteral("WLK-100"));
    QDialog::closeEvent(event);
}

}  // namespace varnika
