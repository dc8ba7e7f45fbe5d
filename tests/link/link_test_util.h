#pragma once

#include <QByteArray>

#include <initializer_list>

#include "support/wait.h"

namespace varnika::test {

// Lets queued events run for a while.
inline void pump(int ms) {
    waitFor([] { return false; }, ms);
}

inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray a;
    for (int v : values) a.append(static_cast<char>(v));
    return a;
}

}  // namespace varnika::test
