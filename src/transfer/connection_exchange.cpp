/*
 * Common ground for transfers that run inside a modem connection: log lines, questions to the
 * user, password bytes, the end of a write, and cutting replies out of the receive ring. The two
 * reply parsers look at the first unread bytes, skip what cannot start a reply, work out the
 * length and only then take the frame. They return false while bytes are lacking, so the caller
 * tries again when more arrive.
 */
#include "transfer/connection_exchange.h"

#include <algorithm>

#include "base/developer_log.h"
#include "base/text_format.h"
#include "base/user_prompts.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"

namespace varnika {

namespace pw = passwords;

ConnectionExchange::ConnectionExchange(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request,
                                       QObject* parent)
    : Exchange(ctx.link, ctx.pending, &ctx.log, parent), ctx_(ctx), prompts_(prompts), request_(request) {
    setHomeState(linkstate::ModemReady);
}

void ConnectionExchange::setHooks(TransferHooks hooks) {
    hooks_ = std::move(hooks);
    setDelay(hooks_.delay);
}

bool ConnectionExchange::connectionIdle() const { return ctx_.link.linkState() == linkstate::ModemReady; }

void ConnectionExchange::addLogLine(const QString& text) {
    // A link may have no modem log; the text is then dropped.
    if (ModemConnectionLog* log = ctx_.link.modemLog()) log->addLine(text);
}

void ConnectionExchange::appendToLog(const QString& text) {
    if (ModemConnectionLog* log = ctx_.link.modemLog()) log->appendToLast(text);
}

void ConnectionExchange::clearLog() {
    if (ModemConnectionLog* log = ctx_.link.modemLog()) log->clear();
}

void ConnectionExchange::devLog(const QString& text) { ctx_.log.addLine(text); }

void ConnectionExchange::refreshLabel() {
    if (hooks_.refreshPanelLabel) hooks_.refreshPanelLabel();
}

// The timeout is stopped first because the user may take any time to answer. The transfer can end
// while the question is open, so the state is entered only if it is still running; the answer is
// returned as given either way, so a yes does not prove that the state was entered.
bool ConnectionExchange::askInConnection(const QString& text, int state) {
    ctx_.link.StopTimeout();
    ctx_.link.setLinkState(linkstate::ModemReady);
    const bool yes = prompts_.question(text);
    if (yes && running()) enter(state);
    return yes;
}

std::array<std::uint8_t, 3> ConnectionExchange::computerPasswordBytes() const {
    const QString text = passwordSource_ ? passwordSource_()
                                         : pw::ReadPassword(ctx_.data, ctx_.data.image, pw::Which::Computer);
    std::array<std::uint8_t, 3> bytes{};
    // Two hexadecimal digits make one byte, and an incomplete pair is ignored: "12A4" gives 0x12,
    // 0xA4, 0. Missing bytes stay zero and digits after the sixth are not read.
    for (int i = 0; i < 3 && 2 * i + 1 < text.size(); ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(HexValue(text.mid(2 * i, 2)));
    return bytes;
}

void ConnectionExchange::checkPasswords() {
    pw::PasswordContext pctx;
    if (hooks_.indexLines) pctx.indexLines = hooks_.indexLines();
    pctx.currentFileName = ctx_.data.currentFileName;
    // The request is only raised here, never withdrawn, so an earlier pending request survives a
    // good check.
    if (pw::passwordsNeedReplacing(ctx_.data, pctx)) request_.pending = true;
}

void ConnectionExchange::finishWrite() {
    const QString text = tr("Zapisano dane do centrali.");
    ctx_.data.panelRead = true;
    // Clearing comes before adding, so the closing text is the one line left in the log.
    clearLog();
    addLogLine(text);
    checkPasswords();
    finish(Outcome::Done, text);
}

namespace {

// Drops bytes up to the next 0x01 after the first unread byte.
void dropToNextStart(LinkPort& port) {
    // The first byte goes even if it is 0x01, because the caller has already rejected it as a
    // start; this guarantees progress. Positions count from 1, so RxByteAt(1) is the next unread
    // byte.
    port.RxSkip(1);
    while (port.RxCount() > 0 && port.RxByteAt(1) != 0x01) port.RxSkip(1);
}

}  // namespace

bool ConnectionExchange::takeZp5Reply(Zp5Frame& frame) {
    LinkPort& port = ctx_.link.port();
    for (;;) {
        // The start byte and both letters are needed before the length can be looked up.
        if (port.RxCount() < 3) return false;
        if (port.RxByteAt(1) != 0x01) {
            dropToNextStart(port);
            continue;
        }
        const char a = static_cast<char>(port.RxByteAt(2));
        const char b = static_cast<char>(port.RxByteAt(3));
        const int length = serviceframe::zp5ReplyLength(a, b);
        // Length 0 means the letters name no known reply, so the search resumes at the next start
        // byte.
        if (length == 0) {
            dropToNextStart(port);
            continue;
        }
        frame.bytes.assign(static_cast<std::size_t>(length), 0);
        // On false the buffer is already resized while the letters and the check flag are not
        // updated, so the frame is valid only after true.
        if (!port.RxTake(frame.bytes.data(), length)) return false;
        frame.a = a;
        frame.b = b;
        frame.checked = serviceframe::openZp5Reply(frame.bytes, ctx_.data.zp5SubVersion);
        return true;
    }
}

std::span<const std::uint8_t> ConnectionExchange::Zp6Frame::data() const {
    const std::size_t header = serviceframe::kZp6ReplyHeaderSize;
    // A reply with nothing after its header yields an empty span.
    if (bytes.size() <= header) return {};
    return std::span<const std::uint8_t>(bytes).subspan(header);
}

bool ConnectionExchange::takeZp6Reply(Zp6Frame& frame) {
    namespace sf = serviceframe;
    LinkPort& port = ctx_.link.port();
    for (;;) {
        if (port.RxCount() < 3) return false;
        const bool ok = port.RxByteAt(2) == 'O' && port.RxByteAt(3) == 'K';
        const bool ng = port.RxByteAt(2) == 'N' && port.RxByteAt(3) == 'G';
        if (port.RxByteAt(1) != 0x01 || (!ok && !ng)) {
            dropToNextStart(port);
            continue;
        }
        std::array<std::uint8_t, sf::kZp6ReplyHeaderSize> header{};
        // The header is copied, not taken, because its fields must be unscrambled to learn the
        // length while the ring still holds the whole reply.
        if (!port.RxCopy(header.data(), sf::kZp6ReplyHeaderSize)) return false;
        const int code = sf::openZp6Reply(header);
        int length = sf::kZp6ReplyHeaderSize;
        const int wb = header[sf::kZp6ReplyWbPos] & 0x1F;
        if (ok && header[sf::kZp6ReplyCommandPos] == 'u') {
            // Only sizes 0 to 3 are accepted, that is 16, 32, 64 or 128 data bytes; a larger value
            // is treated as a false start.
            if (wb > 3) {
                dropToNextStart(port);
                continue;
            }
            length += 16 << wb;
        }
        frame.bytes.assign(static_cast<std::size_t>(length), 0);
        if (!port.RxTake(frame.bytes.data(), length)) return false;
        // An "OK" reply with a nonzero code also counts as negative.
        frame.negative = ng || code != 0;
        // The taken bytes are still scrambled, so the header is opened again here. The log is
        // passed only for a negative reply, and only this time, as the first opening ran without
        // it.
        frame.errorCode = sf::openZp6Reply(frame.bytes, ng || code != 0 ? &ctx_.log : nullptr);
        frame.command = frame.bytes[sf::kZp6ReplyCommandPos];
        frame.wb = wb;
        frame.nb = frame.bytes[sf::kZp6ReplyNbPos];
        return true;
    }
}

void ConnectionExchange::setGauge(int bytes) {
    LinkStatus& status = ctx_.link.status();
    status.setProgressCap(bytes);
    // The shown value stops at the gauge's full mark: with full at 1000, 1200 bytes show as 1000.
    status.setProgress(std::min(bytes, status.G1().full));
}

}  // namespace varnika
