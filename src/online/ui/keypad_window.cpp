/*
 * Builds the frame shared by the keypad windows and drives it with two timers: a fast one that
 * advances the LED phase, and a 500 ms one that steps the state and refreshes the details. Mouse
 * presses on the face and typed characters both end in enterKey(), and the masked queue text is
 * read back on the next LED tick. The timers run only while the window shows: showEvent() resets
 * the view before starting them, hideEvent() and closeEvent() stop them. Subclasses call
 * placeControls() to lay out the children and to route key presses from them.
 */
#include "online/ui/keypad_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "online/led_patterns.h"

namespace varnika::ui {

KeypadWindow::KeypadWindow(OnlineState& state, Sizes sizes, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), state_(state), sizes_(sizes) {
    face_ = new KeypadFace(this);
    detail_ = new DetailView(this);
    grid_ = new QTableWidget(16, 8, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(13);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    maskEdit_ = new QLineEdit(this);
    maskEdit_->setObjectName(QStringLiteral("MaskEdit1"));
    maskEdit_->setReadOnly(true);
    maskEdit_->setFocusPolicy(Qt::NoFocus);
    hiddenEdit_ = new QLineEdit(this);
    hiddenEdit_->setObjectName(QStringLiteral("EditHidden"));
    hiddenEdit_->setGeometry(0, 0, 0, 0);
    indicator_ = new QLabel(QStringLiteral(" "), this);
    indicator_->setObjectName(QStringLiteral("LabelOnLine"));
    close_ = new QPushButton(tr("Zam&knij"), this);
    close_->setObjectName(QStringLiteral("BitBtnZamknij"));
    troubles_ = new QPushButton(tr(" A&warie"), this);
    troubles_->setObjectName(QStringLiteral("BitBtnAwarie"));
    clock_ = new QPushButton(tr("   &Zegar  "), this);
    clock_->setObjectName(QStringLiteral("BitBtnZegar"));
    details_ = new QPushButton(tr("&Szczegóły"), this);
    details_->setObjectName(QStringLiteral("BitBtnSzczegoly"));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(troubles_, &QPushButton::clicked, this, &KeypadWindow::troublesRequested);
    connect(clock_, &QPushButton::clicked, this, &KeypadWindow::clockRequested);
    connect(details_, &QPushButton::clicked, this, &KeypadWindow::toggleDetails);
    connect(face_, &KeypadFace::keyPressed, this, [this](std::uint8_t code) { enterKey(code); });

    ledTimer_.setInterval(leds::kPhaseMs);
    refreshTimer_.setInterval(500);
    connect(&ledTimer_, &QTimer::timeout, this, &KeypadWindow::tickLeds);
    connect(&refreshTimer_, &QTimer::timeout, this, &KeypadWindow::tick500);
    installEventFilter(this);
    setFixedSize(sizes_.narrow, sizes_.normalHeight);
}

// The button width leaves 4 pixels at each edge and between the columns: a narrow width of 212
// gives w = 100 and columns at x = 4 and 108. The detail view and the grid lie outside the normal
// size, so they come into sight only when the window is widened or made taller.
void KeypadWindow::placeControls(const QRect& faceRect, int y) {
    face_->setGeometry(faceRect);
    maskEdit_->setGeometry(4, y, 120, 20);
    indicator_->setGeometry(130, y, 20, 20);
    y += 48;
    const int w = (sizes_.narrow - 12) / 2;
    close_->setGeometry(4, y, w, 22);
    details_->setGeometry(8 + w, y, w, 22);
    troubles_->setGeometry(4, y + 24, w, 22);
    clock_->setGeometry(8 + w, y + 24, w, 22);
    detail_->setGeometry(sizes_.narrow, 0, sizes_.wide - sizes_.narrow, sizes_.normalHeight);
    grid_->setGeometry(4, sizes_.normalHeight, sizes_.wide - 8, sizes_.tallHeight - sizes_.normalHeight - 4);
    // findChildren() is recursive, so inner widgets such as the grid's viewport are covered too.
    // Children created after this call are not.
    for (QWidget* w2 : findChildren<QWidget*>()) w2->installEventFilter(this);
}

void KeypadWindow::setIndicator(const QString& text) { indicator_->setText(text); }

void KeypadWindow::fillGridRow(int row, int column, const QString& text) {
    if (row < 0 || row >= grid_->rowCount() || column < 0 || column >= grid_->columnCount()) return;
    QTableWidgetItem* item = grid_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid_->setItem(row, column, item);
    }
    item->setText(text);
}

// No flag records the mode: the current width decides, so it must stay either narrow or wide.
void KeypadWindow::toggleDetails() {
    setFixedWidth(detailsShown() ? sizes_.narrow : sizes_.wide);
}

void KeypadWindow::toggleTall() {
    setFixedHeight(tall() ? sizes_.normalHeight : sizes_.tallHeight);
}

// ledTicked() runs after the face has moved to its new phase, so a subclass's overrides land on
// top of it.
void KeypadWindow::tickLeds() {
    face_->tick();
    ledTicked();
    maskEdit_->setText(shownQueue().masked());
}

void KeypadWindow::tick500() {
    state_.tick500();
    refreshDetails();
}

// The panel info is read and the LEDs are cleared before shown(), so the subclass hook sees fresh
// names and its own patterns survive.
void KeypadWindow::showEvent(QShowEvent* e) {
    if (infoSource_) info_ = infoSource_();
    face_->resetPhase();
    for (const auto& led : face_->ledList()) face_->setPattern(led.name, leds::Off);
    shown();
    maskEdit_->setText(shownQueue().masked());
    refreshDetails();
    ledTimer_.start();
    refreshTimer_.start();
    QWidget::showEvent(e);
}

void KeypadWindow::hideEvent(QHideEvent* e) {
    ledTimer_.stop();
    refreshTimer_.stop();
    QWidget::hideEvent(e);
}

// closing() goes out before the base handler, while the window is still visible. A plain hide()
// ends in hideEvent() and emits nothing.
void KeypadWindow::closeEvent(QCloseEvent* e) {
    ledTimer_.stop();
    refreshTimer_.stop();
    emit closing();
    QWidget::closeEvent(e);
}

void KeypadWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    toggleTall();
    QWidget::mouseDoubleClickEvent(e);
}

// The result says whether the character is a keypad key, not whether it was queued; a key refused
// by enterKey() is still consumed.
bool KeypadWindow::typeChar(QChar c) {
    const auto code = keyCodeOf(c);
    if (code) enterKey(*code);
    return code.has_value();
}

bool KeypadWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        enterKey(online::KeyHash);
        return true;
    }
    if (k->key() == Qt::Key_Delete) {
        enterKey(online::KeyStar);
        return true;
    }
    const QString text = k->text();
    if (text.size() == 1 && typeChar(text[0])) {
        hiddenEdit_->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace varnika::ui
