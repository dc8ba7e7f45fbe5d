#pragma once
// Readable gtest output for Qt strings.

#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& a, std::ostream* os) { *os << '"' << a.toHex(' ').toStdString() << '"'; }
