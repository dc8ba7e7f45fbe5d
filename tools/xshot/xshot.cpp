// varnika-xshot OUT.png: saves the primary screen of the current display.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

// Saves the primary screen to the single file named on the command line. Exits with 2 on a wrong
// argument count, 1 when there is no screen or saving fails.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: varnika-xshot OUT.png\n";
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(args[1])) {
        QTextStream(stderr) << "varnika-xshot: cannot grab the screen into " << args[1] << '\n';
        return 1;
    }
    return 0;
}
