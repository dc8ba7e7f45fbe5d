#pragma once

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <QToolBar>
#include <QToolButton>

namespace varnika::ui {

// The main window's menus and toolbars. Every item is a QAction whose
// objectName is the item's designer name; toolbar buttons are QToolButtons
// with their own names. Nothing here acts: TForm1 connects the actions.
struct MainMenu {
    QHash<QString, QAction*> actions;       // by objectName
    QHash<QString, QToolButton*> buttons;   // by objectName
    QHash<QString, QAction*> holders;       // toolbar actions holding the buttons (visibility)
    QMenu* plik = nullptr;
    QMenu* centrala = nullptr;
    QMenu* komunikacja = nullptr;
    QMenu* pomoc = nullptr;
    QMenu* nowy = nullptr;
    QMenu* popupPrn = nullptr;  // `PopupMenuPrn`
    QToolBar* toolBar1 = nullptr;
    QToolBar* toolBar3 = nullptr;  // service toolbar, Service mode only

    QAction* action(const QString& name) const { return actions.value(name); }
    QToolButton* button(const QString& name) const { return buttons.value(name); }

    // New-data-set items and the Panel kind tag each carries.
    static const QList<QPair<QString, int>>& newItemTags();
};

MainMenu buildMainMenu(QMainWindow* window);

}  // namespace varnika::ui
