#pragma once
// The modem connection log: the lines the modem connection window shows
// during modem and local service connections.

#include <QObject>
#include <QStringList>

namespace varnika {

class ModemConnectionLog : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 5000;

    using QObject::QObject;

    void addLine(const QString& text);
    // Appends to the last line ("OK." after a block); a first line when empty.
    void appendToLast(const QString& text);
    // Replaces the last line (a countdown); a first line when empty.
    void replaceLast(const QString& text);
    void clear();
    const QStringList& lines() const { return lines_; }
    QString text() const { return lines_.join(QLatin1Char('\n')); }

signals:
    void changed();

private:
    QStringList lines_;
};

}  // namespace varnika
