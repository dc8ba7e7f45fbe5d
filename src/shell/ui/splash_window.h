#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;

namespace varnika::ui {

// Borderless, always-on-top window with the program description, version and
// build date. Any click or Esc closes it; dragging moves it.
class TFormSplash : public QDialog {
    Q_OBJECT
public:
    explicit TFormSplash(QWidget* parent = nullptr);
    void centreOver(const QWidget* window);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPoint pressPos_;
    bool dragged_ = false;
};

}  // namespace varnika::ui
