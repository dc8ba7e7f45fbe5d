#pragma once

#include <QObject>
#include <QString>

namespace varnika {

// The deferred message display: handlers set a pending text and call show();
// the box appears after the handler has returned. The GUI connects
// displayRequested to its 5 ms one-shot timer and then calls takeInformation /
// takeError; other front ends may drain the texts directly.
class PendingMessages : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setInformation(const QString& text) { information_ = text; }
    void setError(const QString& text) { error_ = text; }
    const QString& information() const { return information_; }
    const QString& error() const { return error_; }
    void clear() {
        information_.clear();
        error_.clear();
    }

    // ShowPendingMessages: requests the display once control returns to the event loop.
    void show() { emit displayRequested(); }

    // The information text, clearing both texts (an error set before it is dropped).
    QString takeInformation() {
        QString t = information_;
        if (!t.isEmpty()) clear();
        return t;
    }
    QString takeError() {
        QString t = error_;
        error_.clear();
        return t;
    }

signals:
    void displayRequested();

private:
    QString information_;
    QString error_;
};

}  // namespace varnika
