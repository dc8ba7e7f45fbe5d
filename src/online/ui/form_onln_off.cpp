/*
 * Asks how an On-Line session should end: each of the three buttons closes the dialog with its own
 * Choice as the result, and the first two also emit a signal.
 */
#include "online/ui/form_onln_off.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace varnika::ui {

TFormOnLnOff::TFormOnLnOff(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("FormOnLnOff"));
    setWindowTitle(QStringLiteral("On-Line"));
    auto* b1 = new QPushButton(tr("Zakończ komunikację  "), this);
    b1->setObjectName(QStringLiteral("BitBtn1"));
    auto* b2 = new QPushButton(tr("  Pozostaw tryb On-Line  "), this);
    b2->setObjectName(QStringLiteral("BitBtn2"));
    auto* b3 = new QPushButton(tr("Nie przerywaj komunikacji"), this);
    b3->setObjectName(QStringLiteral("BitBtn3"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(b1);
    box->addWidget(b2);
    box->addWidget(b3);
    connect(b1, &QPushButton::clicked, this, [this] {
        // The signal goes out before done(), so directly connected slots run while the dialog is
        // still open. Leave is 1, the same value as QDialog::Accepted, while Escape gives 0, which
        // is no Choice.
        emit leaveDownloadMode();
        done(Leave);
    });
    connect(b2, &QPushButton::clicked, this, [this] {
        emit keepOnline();
        done(KeepOnline);
    });
    connect(b3, &QPushButton::clicked, this, [this] { done(KeepDownload); });
}

}  // namespace varnika::ui
