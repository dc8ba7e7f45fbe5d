/*
 * Creates the main window's menus, the printing pop-up and two tool bars, and returns them in a
 * MainMenu. A Builder makes the items and buttons, gives each an object name and files it under
 * that name, so it can be looked up later, as buildMainMenu itself does for ToolButton1. No
 * signals are connected here: apart from the printing drop-down, the items do nothing until the
 * caller connects them. Toolbar pictures pass through toolbarIcon, which supplies their disabled
 * look.
 */
#include "shell/ui/main_menu.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>

namespace varnika::ui {

namespace {

// Gives the free functions here a tr() in the context "TForm1"; translations are looked up under
// that name, so renaming it would lose them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TForm1)
};

// A toolbar picture as a disabled button shows it: grey and faint. The style's own
// disabled version of a black-and-white picture stays nearly black.
QPixmap disabledLook(const QPixmap& normal) {
    // ARGB32 keeps colour and alpha apart (not premultiplied), so each pixel can be read and
    // written as a plain QRgb.
    QImage img = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Squeezes the brightness into the upper half: black (0) becomes 128 and white (255)
            // stays 255.
            const int grey = 128 + qGray(line[x]) / 2;
            // Alpha drops to three fifths, so an opaque 255 becomes 153 and clear pixels stay
            // clear.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 5);
        }
    }
    QPixmap out = QPixmap::fromImage(img);
    // Without the ratio a picture made for a high-density screen would be drawn too large.
    out.setDevicePixelRatio(normal.devicePixelRatio());
    return out;
}

// Rebuilds a standard icon with a normal and a disabled picture for each size. With a disabled
// picture present, QIcon uses it and does not ask the style to make one.
QIcon toolbarIcon(const QIcon& standard, const QSize& toolbarSize) {
    QList<QSize> sizes = standard.availableSizes();
    // An icon may list no sizes, or not the bar's; asking for the bar's size as well gives the
    // loop something to work on.
    if (!sizes.contains(toolbarSize)) sizes.append(toolbarSize);
    QIcon icon;
    for (const QSize& size : sizes) {
        const QPixmap normal = standard.pixmap(size);
        if (normal.isNull()) continue;
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(disabledLook(normal), QIcon::Disabled);
    }
    return icon;
}

// Writes into the MainMenu it was given by reference, so it must not outlive it. Names act as keys
// in the tables and have to be unique.
class Builder {
public:
    Builder(QMainWindow* w, MainMenu& m) : w_(w), m_(m) {}

    // The window owns the action, and `menu` may be null for an action that belongs to no menu. An
    // empty `key` leaves it without a shortcut.
    QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {}) {
        auto* a = new QAction(caption, w_);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        // The status tip is the caption without its mnemonic mark: "ZP&5V1.01" gives "ZP5V1.01".
        a->setStatusTip(QString(caption).remove(QLatin1Char('&')));
        if (menu) menu->addAction(a);
        m_.actions.insert(a->objectName(), a);
        return a;
    }
    QAction* separator(QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        m_.actions.insert(a->objectName(), a);
        return a;
    }
    // For a menu of the bar the plain name goes to the QMenu and its action gets the suffix
    // "Item". Unlike a submenu, it is not entered in the actions table.
    QMenu* menu(QMenuBar* bar, const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
        return m;
    }
    // The naming is the reverse of menu(): the action in the parent menu has the plain name and is
    // entered in the table, while the QMenu gets the suffix "Menu".
    QMenu* submenu(QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        m_.actions.insert(m->menuAction()->objectName(), m->menuAction());
        return m;
    }
    // The bar's icon size is read when the button is made, so a different size has to be set on
    // the bar beforehand to get a picture that fits.
    QToolButton* button(QToolBar* bar, const char* name, const QString& hint, QStyle::StandardPixmap icon,
                        QAction* action = nullptr) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        if (action) {
            b->setDefaultAction(action);
        }
        // Comes after setDefaultAction(), which copies the action's icon and tips to the button;
        // in this order the ones given here win.
        b->setIcon(toolbarIcon(w_->style()->standardIcon(icon), bar->iconSize()));
        b->setToolTip(hint);
        b->setStatusTip(hint);
        // addWidget() wraps the button in an action, and the tool bar shows or hides the button
        // through that action, not through the widget. It is kept in `holders` for this purpose.
        QAction* holder = bar->addWidget(b);
        holder->setObjectName(b->objectName() + QStringLiteral("Holder"));
        m_.buttons.insert(b->objectName(), b);
        m_.holders.insert(b->objectName(), holder);
        return b;
    }

private:
    QMainWindow* w_;
    MainMenu& m_;
};

}  // namespace

// Ties items of the "Nowy" submenu to a number each. The names must match the object names given
// in buildMainMenu letter for letter, including case ("ZP6V21" but "ZP6v61"). The last three items
// of that submenu have no entry.
const QList<QPair<QString, int>>& MainMenu::newItemTags() {
    static const QList<QPair<QString, int>> tags = {
        {"ZP51", 80},       {"ZP5V1081", 88},     {"ZP6V21", 98},      {"ZP6V4plus1", 100},
        {"ZP6v61", 102},    {"ZP10V21", 2},       {"ZP10V31", 3},      {"ZP10V4plus1", 4},
        {"ZP10v431", 5},    {"ZP10v461", 6}};
    return tags;
}

// All widgets end up owned by the window, so the returned MainMenu holds plain pointers that are
// valid only as long as the window lives.
MainMenu buildMainMenu(QMainWindow* w) {
    MainMenu m;
    Builder b(w, m);
    QMenuBar* bar = w->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    m.plik = b.menu(bar, "Plik", Texts::tr("&Plik"));
    m.nowy = b.submenu(m.plik, "Nowacentrala1", Texts::tr("Nowy"));
    b.item(m.nowy, "ZP51", Texts::tr("ZP&5V1.01"));
    b.item(m.nowy, "ZP5V1081", Texts::tr("ZP5V1.08,09,10..."));
    b.separator(m.nowy, "N5");
    b.item(m.nowy, "ZP6V21", Texts::tr("ZP6V2 (v2.00 - v3.03)"));
    b.item(m.nowy, "ZP6V4plus1", Texts::tr("ZP&6+ (v3.04, v4.xx, v5.xx)"));
    b.item(m.nowy, "ZP6v61", Texts::tr("ZP6v6"));
    b.separator(m.nowy, "N4");
    b.item(m.nowy, "ZP10V21", Texts::tr("ZP10V&2"));
    b.item(m.nowy, "ZP10V31", Texts::tr("ZP10V&3"));
    b.item(m.nowy, "ZP10V4plus1", Texts::tr("ZP10+ (v.&4.0-4.2)"));
    b.item(m.nowy, "ZP10v431", Texts::tr("ZP10+ (v.4.3-4. 5)"));
    b.item(m.nowy, "ZP10v461", Texts::tr("ZP10+ (v4.6,4.7...)"));
    b.separator(m.nowy, "N6");
    b.item(m.nowy, "ObdiornikradiowyVT24K1", Texts::tr("Sterownik radiowy VT-2K/VT-4K/VS-4K"));
    b.item(m.nowy, "ModuTLM41", Texts::tr("Moduł GSM"));
    b.item(m.nowy, "Radiobaza1", Texts::tr("Kontroler Systemu Bezprzewodowego"));
    b.item(m.plik, "Otwrz1", Texts::tr("Otwórz..."), QKeySequence(Qt::Key_F3));
    b.item(m.plik, "Zapisz1", Texts::tr("Zapisz"), QKeySequence(Qt::Key_F2));
    b.item(m.plik, "Zapiszjako1", Texts::tr("Zapisz jako..."), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    b.separator(m.plik, "N1");
    b.item(m.plik, "ImportujdaneDOS1", Texts::tr("Importuj dane DOS"));
    QMenu* konf = b.submenu(m.plik, "Konfiguracja1", Texts::tr("Konfiguracja"));
    b.item(konf, "Konfiguracja2", Texts::tr("Konfiguracja"));
    b.item(konf, "Zmianahasa1", Texts::tr("Zmiana hasła"));
    b.item(konf, "Uytkownicyprogramu1", Texts::tr("Użytkownicy programu"));
    b.separator(m.plik, "N13");
    // The first name is in lower case and the others are not; a lookup has to use them exactly so.
    static const char* recent[] = {"f1", "F2", "F3", "F4", "F5", "F6"};
    // Six places without a caption, hidden until one is given a text and made visible.
    for (const char* name : recent) b.item(m.plik, name, QString())->setVisible(false);
    b.separator(m.plik, "N2");
    b.item(m.plik, "Wyjcie1", Texts::tr("Wyjście"), QKeySequence(Qt::ALT | Qt::Key_X));

    m.centrala = b.menu(bar, "Centrala", Texts::tr("&Centrala"));
    b.item(m.centrala, "Dane1", Texts::tr("Dane"), QKeySequence(Qt::CTRL | Qt::Key_D));
    b.item(m.centrala, "Zdarzenia1", Texts::tr("Zdarzenia"), QKeySequence(Qt::CTRL | Qt::Key_L));
    b.separator(m.centrala, "N8");
    b.item(m.centrala, "KonwertujdowersjiA1", Texts::tr("Konwertuj do wersji +"));
    b.item(m.centrala, "KonwertujdowersjiB1", Texts::tr("Konwertuj do wersji -"));
    b.item(m.centrala, "Przywroc1", Texts::tr("Przywróć poprzednią konfigurację"));

    m.komunikacja = b.menu(bar, "Komunikacja1", Texts::tr("&Komunikacja"));
    // This item and "Modem1" are checkable but not grouped, so ticking one does not clear the
    // other.
    b.item(m.komunikacja, "RS2321", Texts::tr("RS-232"), QKeySequence(Qt::ALT | Qt::Key_R))->setCheckable(true);
    b.item(m.komunikacja, "Modem1", Texts::tr("Modem"), QKeySequence(Qt::ALT | Qt::Key_T))->setCheckable(true);
    b.separator(m.komunikacja, "N9");
    b.item(m.komunikacja, "Pol_ZP10H", Texts::tr("ZP10 (RS-232, bez użycia manipulatora)"), QKeySequence(Qt::CTRL | Qt::Key_1));
    b.item(m.komunikacja, "ZP6v4RS2321", Texts::tr("ZP6 - RS232(TTL)"), QKeySequence(Qt::CTRL | Qt::Key_6));
    b.item(m.komunikacja, "ZP5v1RS2321", Texts::tr("ZP5 - RS232(TTL)"), QKeySequence(Qt::CTRL | Qt::Key_5));
    // Starts hidden. The trailing spaces are part of the text that is looked up for translation,
    // so trimming them here would lose the translation.
    b.item(m.komunikacja, "Zakocz1", Texts::tr("Zakończ komunikację      "))->setVisible(false);
    b.separator(m.komunikacja, "N10");
    b.item(m.komunikacja, "Odczyt1", Texts::tr("Odczyt"), QKeySequence(Qt::CTRL | Qt::Key_O));
    b.item(m.komunikacja, "Zapis1", Texts::tr("Zapis"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    b.item(m.komunikacja, "Odczytzdarze1", Texts::tr("Odczyt zdarzeń"), QKeySequence(Qt::CTRL | Qt::Key_E));
    b.item(m.komunikacja, "OnLine1", Texts::tr("On-Line"), QKeySequence(Qt::CTRL | Qt::Key_I));

    m.pomoc = b.menu(bar, "Pomoc1", Texts::tr("Pomo&c"));
    b.item(m.pomoc, "Pomoc2", Texts::tr("Pomoc"), QKeySequence(Qt::Key_F1));
    b.item(m.pomoc, "PakietSerwisowy1", Texts::tr("Pakiet dla serwisu..."));
    b.item(m.pomoc, "Oprogramie1", Texts::tr("O programie..."));

    // Printing menu: the drop-down of ToolButton7.
    m.popupPrn = new QMenu(w);
    m.popupPrn->setObjectName(QStringLiteral("PopupMenuPrn"));
    // Put together from two texts translated separately, so each needs its own entry in the
    // translation.
    b.item(m.popupPrn, "Opcjestrefy1", Texts::tr("Opcje") + " / " + Texts::tr("Strefy"));
    b.item(m.popupPrn, "ManipulatoryLCD1", Texts::tr("Manipulatory LCD"));
    b.item(m.popupPrn, "Wejciawyjcia1", Texts::tr("Wejścia") + " / " + Texts::tr("Wyjścia"));
    b.item(m.popupPrn, "Monitorowanie1", Texts::tr("Monitorowanie"));
    b.item(m.popupPrn, "Powoadamianie1", Texts::tr("Powiadamianie telefoniczne"));
    b.separator(m.popupPrn, "N20");
    b.item(m.popupPrn, "Wybr1", Texts::tr("Wybierz") + "...");

    m.toolBar1 = new QToolBar(w);
    m.toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m.toolBar1->setMovable(false);
    w->addToolBar(Qt::TopToolBarArea, m.toolBar1);
    QToolBar* t = m.toolBar1;
    b.button(t, "ToolButtonRd", Texts::tr("Odczyt"), QStyle::SP_ArrowDown);
    b.button(t, "ToolButtonWR", Texts::tr("Zapis"), QStyle::SP_ArrowUp);
    // Starts disabled; it has to be enabled while there is a transmission to break off.
    b.button(t, "ToolButtonCancel", Texts::tr("Przerwij transmisję"), QStyle::SP_BrowserStop)->setEnabled(false);
    t->addSeparator();
    b.button(t, "ToolButtonRdEv", Texts::tr("Odczyt zdarzeń"), QStyle::SP_FileDialogContentsView);
    b.button(t, "TB_events", Texts::tr("Zdarzenia"), QStyle::SP_FileDialogDetailedView);
    b.button(t, "ToolButtonOnLn", Texts::tr("Tryb ON-LINE"), QStyle::SP_ComputerIcon);
    b.button(t, "ToolButtonModem", Texts::tr("Modem"), QStyle::SP_DriveNetIcon)->setCheckable(true);
    b.button(t, "ToolButtonKonf", Texts::tr("Konfiguracja"), QStyle::SP_FileDialogListView);
    QToolButton* prn = b.button(t, "ToolButton7", Texts::tr("Wydruki"), QStyle::SP_DialogSaveButton);
    // Needs popupPrn, which is why the printing menu is built before the tool bars.
    prn->setMenu(m.popupPrn);
    // A click opens the menu at once, so the button has no action of its own.
    prn->setPopupMode(QToolButton::InstantPopup);
    b.button(t, "ToolButton1", Texts::tr("Dane centrali alarmowej"), QStyle::SP_FileIcon);
    // Hidden through its holder, since hiding the button itself would not last in a tool bar.
    // Showing it again has to go through the holder too.
    m.holders.value(QStringLiteral("ToolButton1"))->setVisible(false);
    t->addSeparator();
    b.button(t, "ToolButton8", Texts::tr("Wyjście z programu"), QStyle::SP_DialogCloseButton);

    m.toolBar3 = new QToolBar(w);
    m.toolBar3->setObjectName(QStringLiteral("ToolBar3"));
    m.toolBar3->setMovable(false);
    w->addToolBar(Qt::TopToolBarArea, m.toolBar3);
    b.button(m.toolBar3, "ToolButton2", Texts::tr("Tablica HEX"), QStyle::SP_FileDialogInfoView);
    b.button(m.toolBar3, "ToolButton5", Texts::tr("Testy"), QStyle::SP_MessageBoxInformation);
    // The whole bar starts hidden, with both its buttons; showing it is left to the caller.
    m.toolBar3->setVisible(false);
    return m;
}

}  // namespace varnika::ui
