/*
 * Lets the user narrow the event list by class, date range and text, and applies the choice to the
 * TFormEV that is the dialog's parent. options() turns the controls into an EventFilterOptions;
 * runFilter() reloads the event file through the parent, filters the log's entries and gives the
 * result back to the log, while showAll() only reloads. Closing just hides the dialog, so the
 * controls keep their state, except that the date fields return to the last range a filter run
 * accepted.
 */
#include "events/ui/form_event_sort.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "events/ui/event_list_model.h"
#include "events/ui/event_column_width.h"
#include "events/ui/form_ev.h"
#include "base/ui/control_look.h"
#include "base/ui/sounds.h"
#include "base/ui/window_layout.h"
#include "base/user_prompts.h"

namespace varnika::ui {
namespace {

void setControlEnabled(QWidget* w, bool on) {
    if (on)
        ui::Enable(w);
    else
        ui::Disable(w);
}

// " d-mm": a one-digit day keeps a leading blank, so the field reads back as the same date.
QString dayMonthText(const QDate& d) {
    // 5 March gives " 5-03" and 12 November "12-11": five characters in both cases, which is the
    // maximum length set on the date fields.
    return QString::number(d.day()).rightJustified(2, QLatin1Char(' ')) + QLatin1Char('-') +
           QString::number(d.month()).rightJustified(2, QLatin1Char('0'));
}

// Moves today's day and month into 2000, a leap year, so that 29 February stays a valid QDate.
QDate todayIn2000() {
    const QDate t = QDate::currentDate();
    return QDate(2000, t.month(), t.day());
}

}  // namespace

TFormEventSort::TFormEventSort(TFormEV* events) : QDialog(events), events_(events) {
    setObjectName(QStringLiteral("FormEventSort"));
    setWindowTitle(tr("Wybierz"));

    auto* group = new QGroupBox(tr("Typy zdarzeń"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    // The rows give the order on screen, while the slot in classBoxes_ comes from the enum value.
    // options() reads every slot without a null check, so each of the kEventClassCount classes
    // needs a row here.
    struct BoxDef {
        EventClass cls;
        const char* name;
        QColor colour;
    } defs[] = {
        {EventClass::Alarms, "CheckBox1", QColor(Qt::red)},
        {EventClass::Arming, "CheckBox3", QColor(0, 255, 0)},
        {EventClass::Troubles, "CheckBox6", QColor(Qt::yellow)},
        {EventClass::Patrols, "CheckBox2", QColor(Qt::blue)},
        {EventClass::Functions, "CheckBox7", QColor(Qt::white)},
        {EventClass::System, "CheckBox8", QColor(Qt::gray)},
    };
    auto* groupLayout = new QVBoxLayout(group);
    for (const BoxDef& d : defs) {
        auto* box = new QCheckBox(eventClassCaption(d.cls), group);
        box->setObjectName(QString::fromLatin1(d.name));
        box->setChecked(true);
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Window);  // buttons fill with the Button role otherwise
        QPalette p = box->palette();
        p.setColor(QPalette::Window, d.colour);
        // Black text would be hard to read on the blue Patrols box; it suits the other colours.
        p.setColor(QPalette::WindowText, d.cls == EventClass::Patrols ? QColor(Qt::white) : QColor(Qt::black));
        box->setPalette(p);
        classBoxes_[static_cast<int>(d.cls)] = box;
        groupLayout->addWidget(box);
    }

    cbData_ = new QCheckBox(tr("Od dnia:"), this);
    cbData_->setObjectName(QStringLiteral("CBData"));
    // Each part is optional and underscores pass, so half-typed text such as "1" or "12-" is
    // accepted here, and so is "39-99". Whether the fields hold real dates is settled only when
    // runEventFilter() reads them.
    auto* dateValidator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ 0-3_]?[0-9_]?-?[0-9_]{0,2}")), this);
    editFrom_ = new QLineEdit(this);
    editFrom_->setObjectName(QStringLiteral("MaskEditOD"));
    editTo_ = new QLineEdit(this);
    editTo_->setObjectName(QStringLiteral("MaskEditDO"));
    for (QLineEdit* e : {editFrom_, editTo_}) {
        e->setMaxLength(5);
        e->setValidator(dateValidator);
        e->setMaximumWidth(70);
    }
    auto* labelTo = new QLabel(tr("Do dnia:"), this);
    labelTo->setObjectName(QStringLiteral("Label1"));

    cbText_ = new QCheckBox(this);
    cbText_->setObjectName(QStringLiteral("CBText"));
    comboMode_ = new QComboBox(this);
    comboMode_->setObjectName(QStringLiteral("CBxAndOr"));
    // options() casts the combo index straight to TextMode and updateTextLabel() compares it the
    // same way, so the items must be added in the order of the enum values, starting at 0.
    for (TextMode m : {TextMode::Only, TextMode::Also, TextMode::Except}) comboMode_->addItem(textModeCaption(m));
    comboMode_->setCurrentIndex(0);
    labelText_ = new QLabel(this);
    labelText_->setObjectName(QStringLiteral("Label2"));
    editText_ = new QLineEdit(this);
    editText_->setObjectName(QStringLiteral("Edit1"));
    editText_->setMaxLength(16);

    auto* ok = new QPushButton(tr("W&ybierz"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    auto* all = new QPushButton(tr("&Wszystkie"), this);
    all->setObjectName(QStringLiteral("BitBtn3"));

    auto* dates = new QHBoxLayout;
    dates->addWidget(cbData_);
    dates->addWidget(editFrom_);
    dates->addWidget(labelTo);
    dates->addWidget(editTo_);
    dates->addStretch();
    auto* text = new QHBoxLayout;
    text->addWidget(cbText_);
    text->addWidget(comboMode_);
    text->addWidget(labelText_);
    text->addWidget(editText_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(all);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(dates);
    layout->addLayout(text);
    layout->addLayout(buttons);

    connect(cbData_, &QCheckBox::toggled, this, &TFormEventSort::updateEnabled);
    connect(cbText_, &QCheckBox::toggled, this, &TFormEventSort::updateEnabled);
    connect(comboMode_, &QComboBox::currentIndexChanged, this, &TFormEventSort::updateTextLabel);
    connect(ok, &QPushButton::clicked, this, &TFormEventSort::runFilter);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(all, &QPushButton::clicked, this, &TFormEventSort::showAll);

    lastFrom_ = lastTo_ = todayIn2000();
    editFrom_->setText(dayMonthText(lastFrom_));
    editTo_->setText(dayMonthText(lastTo_));
    // The connected signals fire only on a change, so the first label and the first enabled states
    // have to be set by direct calls.
    updateTextLabel();
    updateEnabled();
    settings_ = events->layoutSettings();
    if (settings_) ui::RestoreWindowPos(this, *settings_);
}

TFormEventSort::~TFormEventSort() {
    // Works from the stored settings pointer and not through events_: a child can be destroyed
    // from the parent's base destructor, when the TFormEV part is already gone. The QPointer is
    // null if the settings object was deleted earlier.
    if (settings_) ui::SaveWindowPos(this, *settings_);
}

// Ties both date fields to the date box, and the mode and text fields to the text box. Their
// contents stay, and options() still reports them beside a false useDates or useText.
void TFormEventSort::updateEnabled() {
    setControlEnabled(editFrom_, cbData_->isChecked());
    setControlEnabled(editTo_, cbData_->isChecked());
    setControlEnabled(comboMode_, cbText_->isChecked());
    setControlEnabled(editText_, cbText_->isChecked());
}

// The words after the mode name need another grammatical form for Except than for the other two
// modes.
void TFormEventSort::updateTextLabel() {
    labelText_->setText(comboMode_->currentIndex() == static_cast<int>(TextMode::Except) ? tr("zawierających tekst:")
                                                                                       : tr(" zawierające tekst: "));
}

void TFormEventSort::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for instance after minimising, and must not
    // overwrite typed dates. Any other show puts back the last accepted range, which drops dates
    // left by a cancelled or rejected attempt.
    if (!event->spontaneous()) {
        editFrom_->setText(dayMonthText(lastFrom_));
        editTo_->setText(dayMonthText(lastTo_));
    }
    QDialog::showEvent(event);
}

EventFilterOptions TFormEventSort::options() const {
    EventFilterOptions o;
    for (int i = 0; i < kEventClassCount; ++i) o.classes[static_cast<std::size_t>(i)] = classBoxes_[i]->isChecked();
    o.useDates = cbData_->isChecked();
    o.from = editFrom_->text();
    o.to = editTo_->text();
    o.useText = cbText_->isChecked();
    o.mode = static_cast<TextMode>(comboMode_->currentIndex());
    o.text = editText_->text();
    return o;
}

bool TFormEventSort::runFilter() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EventLog& log = events_->eventLog();
    // Loading first makes the filter work on the whole file and not on the result of an earlier
    // run. It also means that after a date error the list holds all events, as the caption set in
    // that branch says.
    events_->load(events_->eventFileName());
    const EventFilterOptions o = options();
    std::optional<EventList> result = runEventFilter(log.entries(), log.context(), o);
    if (!result) {
        // The wait cursor has to go before the message box, which blocks until it is answered.
        QApplication::restoreOverrideCursor();
        events_->setWindowTitle(tr("Lista zdarzeń : wszystkie zdarzenia"));
        const QString text = tr("Wprowadzono niepoprawną datę: \"od dnia\" lub \"do dnia\".");
        if (UserPrompts* prompts = events_->prompts()) {
            prompts->error(text);
        } else {
            ui::playSoundOrBeep(QStringLiteral("Ding"));
            QMessageBox::critical(this, tr("Błąd"), text);
        }
        return false;
    }
    // Only dates that were in use and got through the filter are remembered; with the date box
    // unticked the previous range stays.
    if (o.useDates) {
        lastFrom_ = eventFilterDate(o.from);
        lastTo_ = eventFilterDate(o.to);
    }
    // The list is moved into the log, so result must not be read after this.
    log.setFiltered(std::move(*result));
    QTableView* grid = events_->grid();
    grid->selectionModel()->clearSelection();
    grid->selectRow(0);
    events_->refresh();
    events_->setWindowTitle(tr("Zdarzenia wybrane: ") + eventFilterDescription(o));
    accept();
    QApplication::restoreOverrideCursor();
    return true;
}

// Leaves the controls alone, so the next opening still offers the previous classes and text.
void TFormEventSort::showAll() {
    events_->load(events_->eventFileName());
    accept();
}

}  // namespace varnika::ui
