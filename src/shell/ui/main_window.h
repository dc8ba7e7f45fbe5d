#pragma once

#include <QMainWindow>

namespace varnika::ui {

// The main window: owns the menu, toolbars and status bar and hosts the MDI children.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace varnika::ui
