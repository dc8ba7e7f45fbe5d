/*
 * Runs an installation from one window whose widgets are shown, hidden and disabled as it moves
 * from the welcome text to the result. The Next button enters next(), which asks for the
 * agreement, creates the folder named in Edit1_, copies with the gauge running and ends in the
 * shortcut dialog or in finishFailed(). The chosen path has no variable of its own: browse()
 * writes it into the read-only edit and targetFolder() reads it back. The dialogs run through
 * std::function members that the constructor fills, so a replacement must be set before the step
 * that calls it.
 */
#include "setup/ui/form2.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "setup/ui/form3.h"
#include "setup/ui/form_agreement.h"

namespace varnika::setup::ui {

namespace {

// The wizard's picture: a shield with the program's initial.
QPixmap picture() {
    // Uses fixed pixel coordinates for a 120 by 150 canvas, so a new size means new numbers
    // throughout. The letter takes the background colour, which makes it look cut out of the
    // shield.
    QPixmap p(120, 150);
    p.fill(QColor(0, 60, 120));
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(60, 20);
    shield.lineTo(100, 35);
    shield.quadTo(100, 105, 60, 130);
    shield.quadTo(20, 105, 20, 35);
    shield.closeSubpath();
    painter.fillPath(shield, QColor(230, 180, 40));
    painter.setPen(QColor(0, 60, 120));
    QFont f = painter.font();
    f.setPixelSize(54);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(QRect(20, 30, 80, 90), Qt::AlignCenter, QStringLiteral("V"));
    return p;
}

}  // namespace

// Does not look for the nearest existing parent: for /opt/a/b with only /opt present the dialog
// starts at the root. An empty target or one naming a plain file also ends there.
QString browseStartFolder(const QString& target) {
    if (QFileInfo(target).isDir()) return target;
    const QString root = QDir::rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

TForm2::TForm2(Installer& installer, const QString& caption, const QString& targetFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), installer_(installer) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(caption);
    auto* h = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(picture());
    auto* name = new QLabel(QStringLiteral("VARNIKA"), this);
    name->setObjectName(QStringLiteral("Label1"));
    name->setAlignment(Qt::AlignCenter);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    name->setFont(bold);
    left->addWidget(image);
    left->addWidget(name);
    left->addStretch();
    h->addLayout(left);

    auto* right = new QVBoxLayout;
    // Widgets belong to the window or to the group box through Qt's parent links, so the raw
    // member pointers are never deleted here.
    M1_ = new QPlainTextEdit(this);
    M1_->setObjectName(QStringLiteral("M1"));
    M1_->setReadOnly(true);
    M1_->setMinimumSize(340, 160);
    right->addWidget(M1_);
    G1_ = new QProgressBar(this);
    G1_->setObjectName(QStringLiteral("G1"));
    // A hidden widget takes no room in the layout, so the size fixed at the end of the constructor
    // does not count the gauge; next() shows it within that same height.
    G1_->hide();
    right->addWidget(G1_);
    auto* group = new QGroupBox(QStringLiteral("Target folder:"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QHBoxLayout(group);
    Edit1_ = new QLineEdit(targetFolder, group);
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    Edit1_->setReadOnly(true);
    Button1_ = new QPushButton(QStringLiteral("Browse..."), group);
    Button1_->setObjectName(QStringLiteral("Button1"));
    gl->addWidget(Edit1_);
    gl->addWidget(Button1_);
    right->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnDalej_ = new QPushButton(QStringLiteral("Next"), this);
    BtnDalej_->setObjectName(QStringLiteral("BtnDalej"));
    BtnDalej_->setDefault(true);
    BtnKoniec_ = new QPushButton(QStringLiteral("Cancel"), this);
    BtnKoniec_->setObjectName(QStringLiteral("BtnKoniec"));
    BtnOK_ = new QPushButton(QStringLiteral("OK"), this);
    BtnOK_->setObjectName(QStringLiteral("BtnOK"));
    BtnOK_->hide();
    for (QPushButton* b : {BtnDalej_, BtnKoniec_, BtnOK_}) buttons->addWidget(b);
    right->addLayout(buttons);
    h->addLayout(right);

    connect(Button1_, &QPushButton::clicked, this, &TForm2::browse);
    connect(BtnDalej_, &QPushButton::clicked, this, &TForm2::next);
    connect(BtnKoniec_, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnOK_, &QPushButton::clicked, this, &QWidget::close);

    // An empty string means the user cancelled, and browse() relies on that; a replacement chooser
    // has to keep to it.
    chooseFolder_ = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Target folder"), start);
    };
    agree_ = [this] { return TFormAgreement(this).exec() == QDialog::Accepted; };
    shortcuts_ = [this](const QString& program, const QString& target) {
        TForm3 dialog(this);
        dialog.setProgram(program, target);
        dialog.exec();
    };
    errorBox_ = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
    showWelcome();
    adjustSize();
    setFixedSize(sizeHint());
    // Both centres are relative to their own rectangles, so their difference is the top left
    // corner: a 500 by 300 window on a 1920 by 1040 area goes to (959-249, 519-149) = (710, 370).
    // The size must be final by now.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

QString TForm2::targetFolder() const { return Edit1_->text(); }

void TForm2::showWelcome() {
    lines({QStringLiteral(" "), QStringLiteral("This will install service software"),
           QStringLiteral("of security system control panels"), QStringLiteral("Norba ZP5, ZP6, ZP10"),
           QStringLiteral("VARNIKA"), QStringLiteral(" "),
           QStringLiteral("version ") + installer_.list().version + QStringLiteral(" English (EN)")},
          true);
}

void TForm2::lines(const QStringList& texts, bool clear) {
    if (clear) M1_->clear();
    for (const QString& t : texts) M1_->appendPlainText(t);
}

void TForm2::browse() {
    const QString start = browseStartFolder(targetFolder());
    // The working directory belongs to the whole process, so it is read before the change and put
    // back once the dialog returns, cancelled or not.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(start);
    const QString chosen = chooseFolder_(start);
    QDir::setCurrent(saved);
    if (!chosen.isEmpty()) Edit1_->setText(QDir::toNativeSeparators(chosen));
}

void TForm2::next() {
    // Asked on every press, so again after a folder that could not be created. Declining leaves
    // the window as it was, ready for another try.
    if (!agree_()) return;
    // Off before the work starts, since the copy processes events. Only the folder error below
    // turns it on again; after a copy, good or bad, it stays off.
    BtnDalej_->setEnabled(false);
    const QString target = targetFolder();
    if (!Installer::createFolder(target)) {
        errorBox_(QStringLiteral("Unable to create folder: ") + target + QStringLiteral(". \rChose another one."));
        BtnDalej_->setEnabled(true);
        return;
    }
    lines({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
           QStringLiteral("Copy files to target folder...")},
          true);
    G1_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The total arrives with each call, so the range is set each time: 3 of 12 shows as 25%. A
    // total of 0 would make Qt draw a busy indicator.
    result_ = installer_.install(target, [this](int done, int total) {
        G1_->setRange(0, total);
        G1_->setValue(done);
        // Lets the gauge repaint during the copy. Clicks and keys are held back, not dropped, so a
        // click on Cancel takes effect only after the copy.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Override cursors form a stack for the whole application; this one must go before the failure
    // return and before the shortcut dialog opens.
    QApplication::restoreOverrideCursor();
    if (result_ < 0) {
        finishFailed(result_);
        return;
    }
    lines({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
           QStringLiteral("VARNIKA installed successfully.")},
          true);
    // Runs after the success text is in place. The dialog returns nothing, so a shortcut that
    // fails does not alter result_.
    shortcuts_(QDir(target).filePath(QString::fromLatin1(kProgramFile)), target);
    BtnDalej_->setEnabled(false);
    Button1_->setEnabled(false);
    BtnKoniec_->hide();
    BtnOK_->show();
}

// A locked old program replaces the text in the message area, while other failures are added below
// the copying line. Next and Browse go off, so this window offers no retry; the Cancel button
// keeps its close action under the name Exit.
void TForm2::finishFailed(int result) {
    lines(failureLines(result), result == kOldProgramLocked);
    lines({QStringLiteral("Setup failed.")}, false);
    BtnDalej_->setEnabled(false);
    Button1_->setEnabled(false);
    BtnKoniec_->setText(QStringLiteral("Exit"));
}

}  // namespace varnika::setup::ui
