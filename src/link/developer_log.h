#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace varnika {

// Name of a Link state for log lines; only the low 7 bits are used, 14 and
// anything above 15 give "???".
QString linkStateName(int state);

// In-memory developer log: diagnostic lines of the link and transfer code,
// shown in the developer test window. Holds at most kMaxLines; the oldest go first.
class DeveloperLog : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 20000;

    using QObject::QObject;

    void addLine(const QString& text);
    const QStringList& lines() const { return lines_; }
    void clear();
    // Writes all lines to a text file (UTF-8, one line each). Returns success.
    bool saveTo(const QString& path) const;

signals:
    void lineAdded(const QString& text);

private:
    QStringList lines_;
};

}  // namespace varnika
