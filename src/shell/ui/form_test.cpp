/*
 * Shows the developer log, the link's status and the wire trace switch in one window. Log lines
 * are pushed in by the log's lineAdded signal, while the status, efficiency and ring texts are
 * pulled from DeveloperTest each time refresh() is called; the window has no timer of its own. The
 * trace check box only asks for a change, and showTrace() then sets it to what DeveloperTest
 * reports. The list is a copy of the log, so adding and clearing have to keep the two in step.
 */
#include "shell/ui/form_test.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/developer_log.h"
#include "shell/session.h"

namespace varnika::ui {

// Qt::Window makes this a separate top-level window although it has a parent, which still owns it.
TFormTest::TFormTest(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), test_(session) {
    setObjectName(QStringLiteral("FormTest"));
    setWindowTitle(tr("Testy"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelStatus"));
    status_->setFont(fixed);
    efficiency_ = new QLabel(this);
    efficiency_->setObjectName(QStringLiteral("LabelEfficiency"));
    efficiency_->setFont(fixed);

    log_ = new QListWidget(this);
    log_->setObjectName(QStringLiteral("ListBoxLog"));
    log_->setFont(fixed);
    // Lets the list measure one row instead of all of them, which matters with a long log.
    log_->setUniformItemSizes(true);
    // The lines already logged are copied first and the signal connected after, so each line
    // appears once.
    for (const QString& line : session_.devLog.lines()) log_->addItem(line);
    connect(&session_.devLog, &DeveloperLog::lineAdded, this, &TFormTest::appendLine);

    auto* save = new QPushButton(tr("Zapisz..."), this);
    save->setObjectName(QStringLiteral("ButtonSave"));
    connect(save, &QPushButton::clicked, this, &TFormTest::saveLog);
    auto* clear = new QPushButton(tr("Wyczyść"), this);
    clear->setObjectName(QStringLiteral("ButtonClear"));
    connect(clear, &QPushButton::clicked, this, &TFormTest::clearLog);

    ring_ = new QPlainTextEdit(this);
    ring_->setObjectName(QStringLiteral("MemoRing"));
    ring_->setReadOnly(true);
    ring_->setFont(fixed);
    ring_->setLineWrapMode(QPlainTextEdit::NoWrap);

    trace_ = new QCheckBox(tr("Zapis transmisji do pliku"), this);
    trace_->setObjectName(QStringLiteral("CheckBoxTrace"));
    traceFile_ = new QLineEdit(this);
    traceFile_->setObjectName(QStringLiteral("EditTraceFile"));
    traceFile_->setReadOnly(true);
    connect(trace_, &QCheckBox::toggled, this, [this](bool on) {
        // Nothing to do when the box already agrees with the trace state.
        if (on == test_.traceOn()) return;
        // When the file cannot be opened the error is shown, and the showTrace() below takes the
        // tick off again if the trace did not start.
        if (!test_.setTrace(on)) session_.prompts().error(tr("Nie można otworzyć pliku:") + QLatin1Char(' ') + test_.traceFile());
        showTrace();
    });

    // Set here, so a replacement has to be assigned after construction.
    chooseLogFile = [this] {
        return QFileDialog::getSaveFileName(this, tr("Zapisz log"), QDir::homePath() + QStringLiteral("/varnika_log.txt"),
                                            tr("Pliki tekstowe") + QStringLiteral(" (*.txt)"));
    };

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(clear);
    buttons->addStretch();
    auto* traceRow = new QHBoxLayout;
    traceRow->addWidget(trace_);
    traceRow->addWidget(traceFile_, 1);
    auto* ringLabel = new QLabel(tr("Bufor odbiorczy"), this);
    ringLabel->setObjectName(QStringLiteral("LabelRing"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(status_, 0, 0, 1, 2);
    layout->addWidget(efficiency_, 1, 0, 1, 2);
    layout->addWidget(log_, 2, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(ringLabel);
    right->addWidget(ring_, 1);
    layout->addLayout(right, 2, 1);
    layout->addLayout(buttons, 3, 0);
    layout->addLayout(traceRow, 3, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    // Only the row with the log and the ring takes up extra height; the columns share the width 3
    // to 2.
    layout->setRowStretch(2, 1);
    resize(980, 560);
    showTrace();
    refresh();
}

// Room is made before the new line goes in: with the list at kMaxLines, row 0 is removed and the
// count stays at the limit. takeItem() hands over ownership, hence the delete.
void TFormTest::appendLine(const QString& line) {
    // The log drops its oldest lines beyond its limit; the list follows.
    if (log_->count() >= DeveloperLog::kMaxLines) delete log_->takeItem(0);
    log_->addItem(line);
    log_->scrollToBottom();
}

// Each text is set only when it has changed. Calls may come often, and setPlainText() would
// otherwise throw away the selection and scroll position in the ring view every time.
void TFormTest::refresh() {
    const QString status = test_.statusLine();
    if (status_->text() != status) status_->setText(status);
    const QString efficiency = test_.efficiencyLine();
    if (efficiency_->text() != efficiency) efficiency_->setText(efficiency);
    const QString ring = test_.ringRows().join(QLatin1Char('\n'));
    if (ring_->toPlainText() != ring) ring_->setPlainText(ring);
}

// Writes the log itself, not the list's rows. An empty path or an unset chooseLogFile ends it
// without a message.
void TFormTest::saveLog() {
    const QString path = chooseLogFile ? chooseLogFile() : QString();
    if (path.isEmpty()) return;
    if (!session_.devLog.saveTo(path)) session_.prompts().error(tr("Nie można zapisać pliku:") + QLatin1Char(' ') + path);
}

// Both are cleared, because the list follows the log only through lineAdded.
void TFormTest::clearLog() {
    session_.devLog.clear();
    log_->clear();
}

// Signals are blocked so that setting the box does not run the toggled handler and switch the
// trace again.
void TFormTest::showTrace() {
    const QSignalBlocker block(trace_);
    trace_->setChecked(test_.traceOn());
    traceFile_->setText(QDir::toNativeSeparators(test_.traceFile()));
}

}  // namespace varnika::ui
