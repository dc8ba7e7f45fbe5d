#pragma once

#include <QWidget>

#include "base/user_prompts.h"

namespace varnika::ui {

// Message boxes with Polish captions; error and information boxes play "Ding"
// first (a beep when the sound cannot be played).
class GuiPrompts : public UserPrompts {
public:
    explicit GuiPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void error(const QString& text) override;
    void information(const QString& text) override;
    bool question(const QString& text) override;
    Answer questionWithCancel(const QString& text) override;
    void playSound(const QString& name) override;

private:
    QWidget* parent_;
};

}  // namespace varnika::ui
