/*
 * Copies one LCD keypad page between the data set and the keypad, four bytes per request. A start
 * function claims the link and sends the first request; onReply() then finds each valid frame, and
 * the read or write handler stores or confirms the step, moves address_ on and sends the next
 * request until complete() ends the exchange. A write begins by reading the keypad's first four
 * bytes, which it never overwrites. The address alone decides what repeat() sends again, and held_
 * remembers per keypad what it is known to contain. Parity is off for the length of the exchange.
 */
#include "devices/lcd/lcd_transfer.h"

#include <algorithm>
#include <array>

#include "base/codepage.h"
#include "devices/lcd/lcd_frames.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using namespace linkstate;

namespace {
constexpr int kMaxLook = 64;  // unread bytes examined at once
}

LcdTransfer::LcdTransfer(SerialLink& link, PanelDataSet& data, PendingMessages& pending, DeveloperLog* log,
                         QObject* parent)
    : Exchange(link, pending, log, parent), data_(data) {
    // Every end gives the port its parity back, not only a completed transfer:
    // a stopped one would otherwise leave the next panel exchange without it.
    connect(this, &Exchange::finished, this, [this] {
        // complete() may already have restored the parity; the flag keeps it from being done
        // twice.
        if (!parityOff_) return;
        parityOff_ = false;
        this->link().ParityRestore();
    });
    // A write that did not end leaves the keypad's page unknown: the next write reads it first.
    connect(this, &Exchange::finished, this, [this](Outcome o) {
        // An empty entry means the contents are unknown. A failed read leaves the entry alone,
        // since it changed nothing in the keypad.
        if (writing_ && o != Outcome::Done) held_[static_cast<std::size_t>(keypad_ - 1)].clear();
    });
}

LcdTransfer::~LcdTransfer() = default;

// A view into the data set, not a copy: writing to it changes the data. The keypad number is
// clamped, so 3 gives bytes 4096 to 6143 of the area and 9 gives the page of keypad 4.
std::span<std::uint8_t> LcdTransfer::page(PanelDataSet& data, int keypad) {
    const int n = std::clamp(keypad, 1, lcd::kPages);
    return std::span<std::uint8_t>(data.extension).subspan(static_cast<std::size_t>((n - 1) * lcd::kPageSize),
                                                           lcd::kPageSize);
}

// Needs at least four bytes: with the characters 1, 0 and 7 at positions 1 to 3 the text is "LCD
// v.1.07".
QString LcdTransfer::versionText(std::span<const std::uint8_t> page) {
    return QStringLiteral("LCD v.") + fromPanelText(page.subspan(1, 1)) + QLatin1Char('.') +
           fromPanelText(page.subspan(2, 2));
}

bool LcdTransfer::startRead(int keypad) { return start(keypad, false); }
bool LcdTransfer::startWrite(int keypad) { return start(keypad, true); }
// Reads like startRead() but into a separate buffer, so the data set's page stays as it is.
bool LcdTransfer::startCheck(int keypad) { return start(keypad, false, true); }

bool LcdTransfer::canStart() const { return !running() && link().linkState() == Stop; }

// Unlike page(), a number outside 1 to 4 is not clamped but gives an empty array, the same as a
// keypad whose contents are unknown.
QByteArray LcdTransfer::heldPage(int keypad) const {
    return keypad >= 1 && keypad <= lcd::kPages ? held_[static_cast<std::size_t>(keypad - 1)] : QByteArray();
}

// Works out what the keypad holds after a write: bytes 4 to 1551 come from the page, while 0 to 3
// and 1552 to 2047 stay as held, with zeros where held is too short.
QByteArray LcdTransfer::sentPage(std::span<const std::uint8_t> page, const QByteArray& held) {
    QByteArray out = held.left(lcd::kPageSize);
    out.resize(lcd::kPageSize, '\0');
    const int last = std::min<int>(lcd::kTransferBytes, static_cast<int>(page.size()));
    for (int i = lcd::kStepBytes; i < last; ++i) out[i] = static_cast<char>(page[static_cast<std::size_t>(i)]);
    return out;
}

std::span<std::uint8_t> LcdTransfer::readTarget() {
    if (checking_) return std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(checked_.data()), lcd::kPageSize);
    return page(data_, keypad_);
}

bool LcdTransfer::start(int keypad, bool write, bool check) {
    if (keypad < 1 || keypad > lcd::kPages || link().linkState() != Stop) return false;
    // Parity is switched off only after the exchange has been claimed, so a refused start leaves
    // the port as it was.
    if (!begin(write ? LcdWrite : LcdRead)) return false;
    link().ParityOff();
    parityOff_ = true;
    writing_ = write;
    checking_ = check;
    // A fresh buffer each time: the steps fill only the first 1552 bytes and the rest must not
    // carry over from an earlier check.
    if (check) checked_ = QByteArray(lcd::kPageSize, '\0');
    keypad_ = keypad;
    address_ = 0;
    LinkStatus& status = link().status();
    status.setProgressCap(-1);
    status.setProgressFull(lcd::kGaugeFull);
    status.setProgress(0);
    link().setExpectedReplyLength(0);
    if (write)
        writeStep(0);
    else
        sendRead();
    return true;
}

void LcdTransfer::send(const QByteArray& frame) {
    // Replies carry no address, so one left in the buffer from an earlier request would be taken
    // for the answer to this one.
    link().port().RxFlush();
    link().SendFrame(frame);
}

QByteArray LcdTransfer::readFrame() const { return lcd::readRequest(address_); }

void LcdTransfer::writeStep(int a) {
    // The first step of a write is a read: it fetches the keypad's own four bytes, and the first
    // data sent are those at address 4.
    if (address_ == 0) {
        send(lcd::readRequest(a));
        return;
    }
    const auto bytes = page(data_, keypad_);
    std::array<std::uint8_t, 4> d{};
    for (int i = 0; i < 4; ++i) {
        const int at = a + i;
        d[static_cast<std::size_t>(i)] = at < lcd::kPageSize ? bytes[static_cast<std::size_t>(at)] : 0;
    }
    send(lcd::writeRequest(a, d));
}

void LcdTransfer::repeat() {
    if (!writing_)
        sendRead();
    else if (address_ > lcd::kLastStepLimit)
        send(lcd::endRequest());  // the end went unanswered: never a write past the last step
    else
        writeStep(address_);
}

void LcdTransfer::onReply() {
    LinkPort& port = link().port();
    std::array<std::uint8_t, kMaxLook> buf{};
    while (running()) {
        const int count = std::min(port.RxCount(), kMaxLook);
        // Copies without removing, so an unfinished frame stays in the port until its remaining
        // bytes arrive.
        if (count <= 0 || !port.RxCopy(buf.data(), count)) return;
        const auto check = lcd::checkReply(std::span<const std::uint8_t>(buf.data(), static_cast<std::size_t>(count)));
        using R = lcd::ReplyCheck::Result;
        if (check.result == R::Incomplete) {
            // Wait for the rest of a frame; what comes before its 255 is no reply.
            if (check.start <= 1) return;
            port.RxSkip(check.start - 1);
            continue;
        }
        const std::uint8_t* data = buf.data() + check.start + 1;
        // A valid frame the read handler does not want counts as unused, and the search goes on
        // one byte further.
        const bool used = check.result == R::Valid &&
                          (writing_ ? onWriteReply(check.code, data, check.end) : onReadReply(check.code, data));
        // The handler has dealt with the buffer and either sent the next request or ended the
        // exchange.
        if (used) return;
        port.RxSkip(1);
    }
}

bool LcdTransfer::onReadReply(std::uint8_t code, const std::uint8_t* data) {
    if (code != lcd::kDataCode) return false;
    auto bytes = readTarget();
    // Stays within the page: the last step is at 1548 and fills bytes 1548 to 1551.
    std::copy_n(data, 4, bytes.begin() + address_);
    link().port().RxFlush();
    link().status().setProgress(address_);
    address_ += lcd::kStepBytes;
    link().StopTimeout();
    // After the step at 1548 the address becomes 1552, above the limit of 1550, and the read is
    // complete after 388 steps.
    if (address_ <= lcd::kLastStepLimit) {
        sendRead();
        return true;
    }
    QByteArray& held = held_[static_cast<std::size_t>(keypad_ - 1)];
    // A whole page is kept, though the keypad supplied only the first 1552 bytes; the rest is
    // whatever the target buffer had.
    held = QByteArray(reinterpret_cast<const char*>(bytes.data()), lcd::kPageSize);
    // A check ends without a message or pageChanged, as the data set was not touched.
    if (checking_) {
        complete(QString());
        return true;
    }
    emit pageChanged(keypad_);
    complete(tr("Odczytano dane manipulatora LCD strefy %1.").arg(keypad_) + QLatin1Char('\r') + versionText(bytes));
    return true;
}

bool LcdTransfer::onWriteReply(std::uint8_t code, const std::uint8_t* data, int length) {
    LinkPort& port = link().port();
    if (address_ == 0 && code == lcd::kDataCode) {
        // The keypad keeps its own version characters (data byte 1 is not kept).
        auto bytes = page(data_, keypad_);
        std::copy_n(data + 1, 3, bytes.begin() + 1);
        // All four bytes are kept for the held copy, while the data set takes over only bytes 1 to
        // 3.
        std::copy_n(data, 4, head_.begin());
        port.RxFlush();
        link().StopTimeout();
        address_ = lcd::kStepBytes;
        emit pageChanged(keypad_);
        writeStep(address_);
        return true;
    }
    // The reply names no address, so it confirms the step at address_. Once 1548 is confirmed, the
    // end request follows.
    if (code == lcd::kAcceptedCode) {
        port.RxFlush();
        link().status().setProgress(address_);
        address_ += lcd::kStepBytes;
        link().StopTimeout();
        if (address_ <= lcd::kLastStepLimit)
            writeStep(address_);
        else
            send(lcd::endRequest());
        return true;
    }
    if (code == lcd::kEndCode && address_ > lcd::kLastStepLimit) {
        // The keypad now holds the sent page after its own first four bytes.
        QByteArray& held = held_[static_cast<std::size_t>(keypad_ - 1)];
        const auto sent = page(data_, keypad_);
        // With nothing known about the keypad, the bytes outside the transfer are taken from the
        // data set's page.
        if (held.isEmpty()) held = QByteArray(reinterpret_cast<const char*>(sent.data()), lcd::kPageSize);
        held = sentPage(sent, held);
        for (int i = 0; i < lcd::kStepBytes; ++i) held[i] = static_cast<char>(head_[static_cast<std::size_t>(i)]);
        emit pageChanged(keypad_);
        complete(tr("Zapisano dane manipulatora LCD strefy %1.").arg(keypad_));
        return true;
    }
    // A reply out of turn: the next time-out goes on with the last steps and the end.
    address_ = lcd::kGaugeFull;
    port.RxSkip(length);
    return true;
}

void LcdTransfer::complete(const QString& text) {
    // Restored before finish(), so whoever reacts to the end finds the port with its parity back.
    if (parityOff_) {
        parityOff_ = false;
        link().ParityRestore();
    }
    finish(Outcome::Done, text);
}

}  // namespace varnika
