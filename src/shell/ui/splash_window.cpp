/*
 * Builds a frameless splash dialog with fixed size from stacked labels, taking the version and
 * build texts when it is constructed. Since there is no title bar, the mouse handlers provide
 * moving and closing: a press stores the grab point and clears the drag flag, a left-button move
 * sets the flag and shifts the window, and the release closes it only if the flag is still clear.
 */
#include "shell/ui/splash_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "build_info.h"
#include "base/version_text.h"

namespace varnika::ui {

TFormSplash::TFormSplash(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog) {
    setObjectName(QStringLiteral("FormSplash"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 96));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 12);
    auto* title = new QLabel(QStringLiteral("Varnika"), this);
    title->setObjectName(QStringLiteral("LabelTitle"));
    QFont f = title->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    title->setFont(f);
    auto* description = new QLabel(tr("Program serwisowy central alarmowych ZP5, ZP6, ZP10"), this);
    description->setObjectName(QStringLiteral("LabelDescription"));

    const QString version = versionText();
    auto* versionLabel = new QLabel(tr("Wersja: ") + version + QLatin1Char(' '), this);
    versionLabel->setObjectName(QStringLiteral("LabelVersion"));
    if (version.contains(QLatin1String("beta"))) versionLabel->setStyleSheet(QStringLiteral("color: fuchsia"));

    // The build date goes after the notice, the build time into the corner.
    const QString date = buildDateText();
    auto* copyright = new QLabel(tr("Copyright ©") + QLatin1Char(' ') + date, this);
    copyright->setObjectName(QStringLiteral("LabelCopyright"));
    auto* timeLabel = new QLabel(QString::fromLatin1(build::kBuildTime), this);
    timeLabel->setObjectName(QStringLiteral("LabelTime"));
    timeLabel->setAlignment(Qt::AlignRight);

    for (QLabel* l : {title, description, versionLabel, copyright, timeLabel}) layout->addWidget(l);
    // The size is fixed after the labels are in the layout, so longer texts can widen the window
    // beyond 420 x 220 but never shrink it below that.
    setFixedSize(sizeHint().expandedTo(QSize(420, 220)));
}

void TFormSplash::centreOver(const QWidget* window) {
    if (!window) return;
    const QRect r = window->frameGeometry();
    // rect() has its origin at 0,0, so its centre is half the splash size. A 1000 x 800 window at
    // 100,100 has its centre at 599,499; a 420 x 220 splash then moves to 390,390.
    move(r.center() - rect().center());
}

void TFormSplash::mousePressEvent(QMouseEvent* e) {
    // Distance from the window's corner to the pointer; subtracting it during a move keeps the
    // grabbed point under the pointer.
    pressPos_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    dragged_ = false;
}

void TFormSplash::mouseMoveEvent(QMouseEvent* e) {
    // Other buttons leave dragged_ clear, so releasing them closes the window even after a
    // movement.
    if (e->buttons() & Qt::LeftButton) {
        dragged_ = true;
        move(e->globalPosition().toPoint() - pressPos_);
    }
}

void TFormSplash::mouseReleaseEvent(QMouseEvent*) {
    if (!dragged_) close();
}

void TFormSplash::mouseDoubleClickEvent(QMouseEvent*) { close(); }

}  // namespace varnika::ui
