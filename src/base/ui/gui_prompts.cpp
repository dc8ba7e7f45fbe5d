/*
 * Turns the core's prompts into modal Qt message boxes with Polish captions and buttons. Each box
 * goes through runBox; the overrides choose its icon, caption and buttons and translate the button
 * pressed. Error and information start their sound before the box opens, because exec() blocks
 * until the user closes it.
 */
#include "base/ui/gui_prompts.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include "base/ui/sounds.h"

namespace varnika::ui {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Prompts)
};

int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
           QMessageBox::StandardButtons buttons) {
    // A lone carriage return becomes a line feed, so a text using it as a separator still shows on
    // separate lines.
    QMessageBox box(icon, caption, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // button() returns null for a button the box was not given, so the same three lines serve all
    // button sets.
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(Texts::tr("&Tak"));
    if (auto* b = box.button(QMessageBox::No)) b->setText(Texts::tr("&Nie"));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(Texts::tr("Anuluj"));
    return box.exec();
}
}  // namespace

void GuiPrompts::error(const QString& text) {
    playSoundOrBeep(QStringLiteral("Ding"));
    runBox(parent_, QMessageBox::Critical, Texts::tr("Błąd"), text, QMessageBox::Ok);
}

void GuiPrompts::information(const QString& text) {
    playSoundOrBeep(QStringLiteral("Ding"));
    runBox(parent_, QMessageBox::Information, Texts::tr("Informacja"), text, QMessageBox::Ok);
}

bool GuiPrompts::question(const QString& text) {
    return runBox(parent_, QMessageBox::Question, Texts::tr("Potwierdzenie"), text,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer GuiPrompts::questionWithCancel(const QString& text) {
    switch (runBox(parent_, QMessageBox::Warning, Texts::tr("Ostrzeżenie"), text,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Esc and the window's close button also end up here, since Qt reports them as Cancel.
        default:
            return Answer::Cancel;
    }
}

void GuiPrompts::playSound(const QString& name) { playSoundOrBeep(name); }

}  // namespace varnika::ui
