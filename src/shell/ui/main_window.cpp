#include "shell/ui/main_window.h"

#include <QMdiArea>

namespace varnika::ui {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varnika"));
    auto* area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(area);
    resize(900, 640);
}

}  // namespace varnika::ui
