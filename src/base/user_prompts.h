#pragma once
// How core code asks the user something or tells them something. The GUI
// implements this with message boxes (sound first); the CLI and tests with
// scripted answers. Core code never includes widget headers.

#include <QString>
#include <QStringList>

#include <deque>

namespace varnika {

enum class Answer { Yes, No, Cancel };

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual void error(const QString& text) = 0;        // error box with OK
    virtual void information(const QString& text) = 0;  // information box with OK
    virtual bool question(const QString& text) = 0;     // Yes / No
    virtual Answer questionWithCancel(const QString& text) = 0;  // Yes / No / Cancel
    // A program sound (a beep when it is missing). Error and information boxes
    // play "Ding" themselves; questions play what their caller asks for.
    virtual void playSound(const QString& name) { (void)name; }
};

// Records every message and answers questions from a queue (default: the
// given fallback). Used by tests and by the CLI (which prints the messages).
class ScriptedPrompts : public UserPrompts {
public:
    explicit ScriptedPrompts(Answer fallback = Answer::No) : fallback_(fallback) {}

    void error(const QString& text) override { errors.append(text); }
    void playSound(const QString& name) override { sounds.append(name); }
    void information(const QString& text) override { informations.append(text); }
    bool question(const QString& text) override { return questionWithCancel(text) == Answer::Yes; }
    Answer questionWithCancel(const QString& text) override {
        questions.append(text);
        if (answers.empty()) return fallback_;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }

    QStringList errors;
    QStringList informations;
    QStringList questions;
    QStringList sounds;
    std::deque<Answer> answers;

private:
    Answer fallback_;
};

}  // namespace varnika
