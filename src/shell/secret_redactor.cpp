#include "shell/secret_redactor.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

#include "base/codepage.h"
#include "link/service_frames.h"
#include "link/wire_trace.h"

namespace varnika {

namespace {

QString spacedHex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }
QString compactHex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

QString swapPairs(const QString& hex) {
    QString out = hex;
    for (qsizetype k = 0; k + 1 < out.size(); k += 2) std::swap(out[k], out[k + 1]);
    return out;
}

// Positions of `frame` that carry a password or image data in a service frame,
// found from the frame's own layout; `opened` gets the frame unscrambled where possible.
std::vector<int> serviceFieldPositions(const QByteArray& frame, bool sent, QByteArray& opened) {
    std::vector<int> positions;
    const auto at = [&](int k) { return static_cast<std::uint8_t>(frame[k]); };
    const int n = static_cast<int>(frame.size());
    opened.clear();
    if (sent && n >= serviceframe::kZp6BareRequestSize && at(0) == 1 && at(1) == 1 && at(2) == 1) {
        // ZP5 start and write: the payload (password, image block) behind the key.
        const bool zp5 = (at(3) == 'S' && at(4) == 'T') || (at(3) == 'W' && at(4) == 'R');
        if (zp5) {
            for (int k = serviceframe::kZp5KeyPos + 1; k < n - 4; ++k) positions.push_back(k);
            return positions;
        }
        // ZP6/ZP10: the password (7..9) and its copy (14..16); the rest is searched opened.
        for (int k : {7, 8, 9, 14, 15, 16}) positions.push_back(k);
        QByteArray copy = frame;
        if (serviceframe::openZp6Request(copy)) opened = copy;
        return positions;
    }
    if (sent && n == 18 && at(0) == 1 && at(1) == 1 && at(2) == 1 && at(3) == 'S' && at(4) == 'T') {
        for (int k = serviceframe::kZp5KeyPos + 1; k < n - 4; ++k) positions.push_back(k);
        return positions;
    }
    if (!sent && n > serviceframe::kZp6ReplyHeaderSize && at(0) == 1 && frame.mid(1, 2) == "OK") {
        QByteArray copy = frame;
        std::span<std::uint8_t> span(reinterpret_cast<std::uint8_t*>(copy.data()), copy.size());
        serviceframe::openZp6Reply(span);
        opened = copy;
    }
    if (!sent && n > 4 && at(0) == 1 && frame.mid(1, 2) == "rd") {
        for (int k = 4; k < n - 1; ++k) positions.push_back(k);
    }
    return positions;
}

void markAll(const QByteArray& stream, const QByteArray& pattern, std::vector<bool>& marks) {
    if (pattern.isEmpty()) return;
    for (qsizetype from = stream.indexOf(pattern); from >= 0; from = stream.indexOf(pattern, from + 1))
        std::fill(marks.begin() + from, marks.begin() + from + pattern.size(), true);
}

}  // namespace

void SecretRedactor::addTextForm(const QString& text) {
    if (text.size() < kMinTextLength) return;
    for (const QString& t : texts_)
        if (t.compare(text, Qt::CaseInsensitive) == 0) return;
    texts_.push_back(text);
}

void SecretRedactor::addByteForm(const QByteArray& bytes) {
    if (bytes.size() < kMinBytes) return;
    // Erased or blank fields are no secret, and masking them would blank every dump.
    if (bytes.count(bytes[0]) == bytes.size() && (bytes[0] == '\0' || bytes[0] == '\xFF')) return;
    // Raw, and as the "$"-framed modules carry bytes: upper-case hexadecimal characters.
    for (const QByteArray& form : {bytes, bytes.toHex().toUpper()})
        if (std::find(bytes_.begin(), bytes_.end(), form) == bytes_.end()) bytes_.push_back(form);
}

void SecretRedactor::addHexPassword(const QString& hexText) {
    QString hex = hexText;
    hex.remove(QLatin1Char(' '));
    hex = hex.toUpper();
    static const QRegularExpression hexOnly(QStringLiteral("^[0-9A-F]*$"));
    if (!hexOnly.match(hex).hasMatch()) {
        addText(hexText);
        return;
    }
    if (hex.size() % 2) hex.append(QLatin1Char('0'));
    for (const QString& order : {hex, swapPairs(hex)}) {
        addTextForm(order);
        addBytes(QByteArray::fromHex(order.toLatin1()));
    }
}

void SecretRedactor::addText(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() < kMinTextLength) return;
    addTextForm(t);
    addBytes(toPanelText(t));
    addBytes(WinToMazovia(toPanelText(t)));
    addBytes(t.toUtf8());
}

void SecretRedactor::addBytes(const QByteArray& bytes) {
    if (bytes.size() < kMinBytes) return;
    addByteForm(bytes);
    // Hexadecimal text of the bytes, as dumps and traces write them.
    addTextForm(spacedHex(bytes));
    addTextForm(compactHex(bytes));
}

QString SecretRedactor::redactText(const QString& text) const {
    std::vector<QString> forms = texts_;
    std::sort(forms.begin(), forms.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString out = text;
    for (const QString& form : forms) out.replace(form, mask(), Qt::CaseInsensitive);
    // A secret's bytes read as code page 1250 text.
    for (const QByteArray& b : bytes_) {
        const QString asText = fromPanelText(b);
        if (asText.size() >= kMinTextLength) out.replace(asText, mask());
    }
    return out;
}

QByteArray SecretRedactor::redactToUtf8(const QString& text) const {
    QByteArray out = redactText(text).toUtf8();
    for (const QByteArray& b : bytes_) out.replace(b, mask().toLatin1());
    return out;
}

QStringList SecretRedactor::redactTrace(const QStringList& lines) const {
    QStringList out = lines;
    std::vector<std::optional<WireTrace::Entry>> entries;
    std::vector<std::vector<bool>> masked;
    entries.reserve(lines.size());
    for (const QString& line : lines) {
        entries.push_back(WireTrace::parse(line));
        masked.emplace_back(entries.back() ? entries.back()->bytes.size() : 0, false);
    }
    // Secret bytes in each direction's stream: a received secret may be split over bursts.
    for (const auto direction : {WireTrace::Direction::Sent, WireTrace::Direction::Received}) {
        QByteArray stream;
        std::vector<std::pair<int, int>> places;  // line, byte
        for (int l = 0; l < lines.size(); ++l) {
            if (!entries[l] || entries[l]->direction != direction) continue;
            for (int k = 0; k < entries[l]->bytes.size(); ++k) places.emplace_back(l, k);
            stream.append(entries[l]->bytes);
        }
        std::vector<bool> marks(stream.size(), false);
        for (const QByteArray& b : bytes_) markAll(stream, b, marks);
        for (size_t k = 0; k < marks.size(); ++k)
            if (marks[k]) masked[places[k].first][places[k].second] = true;
    }
    // Service frames: their password fields, and secrets inside the opened frame.
    for (int l = 0; l < lines.size(); ++l) {
        if (!entries[l]) continue;
        QByteArray opened;
        const bool sent = entries[l]->direction == WireTrace::Direction::Sent;
        for (int k : serviceFieldPositions(entries[l]->bytes, sent, opened)) masked[l][k] = true;
        if (opened.size() == entries[l]->bytes.size()) {
            std::vector<bool> marks(opened.size(), false);
            for (const QByteArray& b : bytes_) markAll(opened, b, marks);
            for (size_t k = 0; k < marks.size(); ++k)
                if (marks[k]) masked[l][k] = true;
        }
    }
    for (int l = 0; l < lines.size(); ++l) {
        if (!entries[l]) {
            out[l] = redactText(lines[l]);
            continue;
        }
        const WireTrace::Entry& e = *entries[l];
        QStringList cells;
        for (int k = 0; k < e.bytes.size(); ++k)
            cells << (masked[l][k] ? QStringLiteral("**")
                                   : QStringLiteral("%1").arg(static_cast<std::uint8_t>(e.bytes[k]), 2, 16,
                                                              QLatin1Char('0')).toUpper());
        QString line = e.time + (e.direction == WireTrace::Direction::Sent ? QStringLiteral(" TX") : QStringLiteral(" RX"));
        if (!cells.isEmpty()) line += QLatin1Char(' ') + cells.join(QLatin1Char(' '));
        // Masking byte by byte never joins digits into a new secret, but the text
        // forms may still match across cells (e.g. "12 34" of a compact secret).
        out[l] = redactText(line);
    }
    return out;
}

}  // namespace varnika
