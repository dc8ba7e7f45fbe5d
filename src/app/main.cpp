#include <QApplication>

#include "shell/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norba"));
    QApplication::setApplicationName(QStringLiteral("Varnika"));
    varnika::ui::TForm1 form;
    form.show();
    return QApplication::exec();
}
