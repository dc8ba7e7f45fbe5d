/*
 * XOR-scrambles frame bytes with a table walked from a point the key byte selects, and supplies
 * such key bytes. The key byte itself is left unchanged, so a second call with the same arguments
 * restores the frame. The key source is shared by the whole process behind one mutex.
 */
#include "link/scramblers.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <mutex>

#include "base/developer_log.h"
#include "base/constants.h"

namespace varnika {

QString replyErrorText(int code) {
    if (code == 4) return QCoreApplication::translate("Scramblers", "Hasło komputera niepoprawne!!!");
    if (code >= 9 && code <= 14) return QCoreApplication::translate("Scramblers", "Błąd danych zegara (%1).").arg(code);
    return QCoreApplication::translate("Scramblers", "Błąd komunikacji (%1).").arg(code);
}

int shortTableScramble(std::span<std::uint8_t> frame, int keyPos, int lastIndex, DeveloperLog* log) {
    const int size = static_cast<int>(frame.size());
    if (keyPos < 0 || keyPos >= size) return 0;
    const std::uint8_t k = frame[static_cast<std::size_t>(keyPos)];
    int code = 0;
    if (k & 0x80) {
        code = k & 0x7F;
        if (log) log->addLine(replyErrorText(code));
    }
    int j = k & 0x7F;
    const int last = std::min(lastIndex, size - 1);
    for (int i = keyPos + 1; i <= last; ++i) {
        // The step comes before the lookup: key 5 starts at entry 6 and key 127 at entry 0. An
        // error key 0x85 also starts at 6, since bit 7 is masked off.
        j = j == 127 ? 0 : j + 1;
        frame[static_cast<std::size_t>(i)] ^= constants::kShortTable[static_cast<std::size_t>(j)];
    }
    return code;
}

void releaseRowScramble(std::span<std::uint8_t> frame, int keyPos, int lastIndex, int row) {
    const int size = static_cast<int>(frame.size());
    if (keyPos < 0 || keyPos >= size) return;
    const auto& r = constants::kZp5Releases[static_cast<std::size_t>(std::clamp(row, 0, constants::kZp5ReleaseCount - 1))];
    // The first byte uses the entry at the key's own value: key 255 takes entry 255, the next byte
    // entry 0.
    int idx = frame[static_cast<std::size_t>(keyPos)];
    const int last = std::min(lastIndex, size - 1);
    for (int i = keyPos + 1; i <= last; ++i) {
        frame[static_cast<std::size_t>(i)] ^= r[static_cast<std::size_t>(idx)];
        idx = idx == 255 ? 0 : idx + 1;
    }
}

namespace {
std::mutex keyLock;
std::function<std::uint8_t()>& keySource() {
    static std::function<std::uint8_t()> source;
    return source;
}
}  // namespace

std::uint8_t FrameKeySource::next() {
    std::lock_guard g(keyLock);
    // An installed source runs with the lock held, so it must not call next() or setSource(). A
    // source value of 0xFF masks to 127 and is capped to 126.
    if (keySource()) return static_cast<std::uint8_t>(std::min<int>(keySource()() & 0x7F, 126));
    return static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(127));
}

void FrameKeySource::setSource(std::function<std::uint8_t()> source) {
    std::lock_guard g(keyLock);
    keySource() = std::move(source);
}

}  // namespace varnika
