/*
 * Reads and writes single bytes, length-prefixed strings and the notes text at fixed offsets of a
 * record. The accessors check offsets against the array's size, so a short record gives empty or
 * zero values and is not written past its end.
 */
#include "paneldata/data_record.h"

#include <algorithm>

namespace varnika::record {

std::uint8_t byteAt(const QByteArray& rec, int offset) {
    if (offset < 0 || offset >= rec.size()) return 0;
    return static_cast<std::uint8_t>(rec[offset]);
}

void setByte(QByteArray& rec, int offset, std::uint8_t value) {
    if (offset < 0 || offset >= rec.size()) return;
    rec[offset] = static_cast<char>(value);
}

QByteArray pstringAt(const QByteArray& rec, int offset, int maxChars) {
    if (offset < 0 || offset >= rec.size()) return {};
    int length = std::min<int>(byteAt(rec, offset), maxChars);
    // A length byte at the very end of the record leaves room for 0 characters, so the result is
    // empty.
    length = std::min<int>(length, static_cast<int>(rec.size()) - offset - 1);
    return rec.mid(offset + 1, length);
}

void setPstring(QByteArray& rec, int offset, int maxChars, const QByteArray& text) {
    // The whole field must fit, even for a shorter text. Old characters behind a shorter text
    // remain, but the length byte hides them from pstringAt.
    if (offset < 0 || offset + maxChars >= rec.size()) return;
    const int length = std::min<int>(static_cast<int>(text.size()), maxChars);
    setByte(rec, offset, static_cast<std::uint8_t>(length));
    for (int i = 0; i < length; ++i) rec[offset + 1 + i] = text[i];
}

QByteArray notesText(const QByteArray& rec) {
    QByteArray area = rec.mid(kNotes + 1, kNotesTextMax);
    const qsizetype zero = area.indexOf('\0');
    if (zero >= 0) area.truncate(zero);
    return area;
}

void setNotesText(QByteArray& rec, const QByteArray& text) {
    if (rec.size() < kNotes + kNotesSize) return;
    const QByteArray t = text.left(kNotesTextMax);
    // Clearing the area first ends the text with a zero, where notesText stops; even 500
    // characters leave nine zero bytes.
    std::fill(rec.begin() + kNotes, rec.begin() + kNotes + kNotesSize, '\0');
    std::copy(t.begin(), t.end(), rec.begin() + kNotes + 1);
}

QByteArray emptyRecord() { return QByteArray(kSize, '\0'); }

}  // namespace varnika::record
