/*
 * Builds the codecs as sets of up to four functions: bytes to text, text to bytes, and the same
 * two ways for a number. Callers go through load, store, value and setValue, which stop empty
 * bytes and absent functions, so the functions made here may use b[0] unchecked. Most text forms
 * are left to the enc functions, while the factories bind them to the right byte, context and
 * options. Values::over wraps a number codec in a further one that adds a range and names.
 */
#include "editors/value_codec.h"

#include <algorithm>

#include "editors/pager_text.h"

namespace varnika::codec {

Codec::Codec(Show show, Read read, Get get, Set set)
    : show_(std::move(show)), read_(std::move(read)), get_(std::move(get)), set_(std::move(set)) {}

Codec Codec::number(Get get, Set set) {
    // The text side is built on copies of `get` and `set`, which is why the originals are moved
    // only in the last line. Typed numbers reach `set` with no range check, so limits are up to
    // `set` or to Values.
    Show show = [get](Bytes b, const Context& ctx) { return QString::number(get(b, ctx)); };
    Read read = [set](const QString& text, MutableBytes b, const Context& ctx) { set(enc::parseNumber(text), b, ctx); };
    return Codec(std::move(show), std::move(read), std::move(get), std::move(set));
}

QString Codec::load(Bytes bytes, const Context& ctx) const {
    return bytes.empty() || !show_ ? QString() : show_(bytes, ctx);
}

void Codec::store(const QString& text, MutableBytes bytes, const Context& ctx) const {
    if (!bytes.empty() && read_) read_(text, bytes, ctx);
}

// A codec without a number side, such as name(), gives 0 here, the same as a stored 0.
int Codec::value(Bytes bytes, const Context& ctx) const {
    return bytes.empty() || !get_ ? 0 : get_(bytes, ctx);
}

void Codec::setValue(int value, MutableBytes bytes, const Context& ctx) const {
    if (!bytes.empty() && set_) set_(value, bytes, ctx);
}

namespace {

// A codec of plain functions of the bytes.
Codec plain(QString (*show)(Bytes), void (*read)(const QString&, MutableBytes)) {
    // These codecs ignore the context and have no number side.
    return Codec([show](Bytes b, const Context&) { return show(b); },
                 [read](const QString& t, MutableBytes b, const Context&) { read(t, b); });
}

}  // namespace

Codec bcd() {
    return Codec([](Bytes b, const Context&) { return enc::bcdText(b[0]); },
                 [](const QString& t, MutableBytes b, const Context&) { b[0] = enc::bcdFromText(t); },
                 [](Bytes b, const Context&) { return enc::numberFromBcd(b[0]); },
                 [](int v, MutableBytes b, const Context&) { b[0] = enc::bcdFromNumber(v); });
}

Codec smallCount() {
    return Codec([](Bytes b, const Context&) { return enc::smallCountText(b[0]); },
                 [](const QString& t, MutableBytes b, const Context&) { b[0] = enc::smallCountFromText(t); },
                 [](Bytes b, const Context&) { return b[0] & 7; },
                 [](int v, MutableBytes b, const Context&) { b[0] = static_cast<std::uint8_t>(std::clamp(v, 0, 7)); });
}

Codec decimal() {
    return Codec([](Bytes b, const Context&) { return enc::decimalText(b[0]); },
                 [](const QString& t, MutableBytes b, const Context&) { b[0] = enc::decimalFromText(t); },
                 [](Bytes b, const Context&) { return int{b[0]}; },
                 [](int v, MutableBytes b, const Context&) {
                     // Clamped before the cast, which would otherwise wrap 300 to 44 instead of
                     // giving 255.
                     b[0] = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
                 });
}

Codec timeOfDay() { return plain(enc::timeText, enc::timeFromText); }
Codec swapped() { return plain(enc::swappedText, enc::swappedFromText); }
Codec commPassword() { return plain(enc::passwordText, enc::passwordFromText); }
Codec period() { return plain(enc::periodText, enc::periodFromText); }

Codec servicePassword() {
    return Codec([](Bytes b, const Context& ctx) { return enc::servicePasswordText(b, ctx.kind); },
                 [](const QString& t, MutableBytes b, const Context& ctx) {
                     enc::servicePasswordFromText(t, b, ctx.kind);
                 });
}

Codec phone(PhoneForm form, std::function<bool(const Context&)> escapes) {
    // Calling an empty function would throw, so the rule by kind takes its place. Either one is
    // asked on every load and store, with the context of that call.
    if (!escapes) escapes = [](const Context& ctx) { return enc::phoneEscapes(ctx.kind); };
    const bool swap = form == PhoneForm::Swapped;
    return Codec([swap, escapes](Bytes b, const Context& ctx) { return enc::phoneText(b, swap, escapes(ctx)); },
                 [swap, escapes](const QString& t, MutableBytes b, const Context& ctx) {
                     enc::phoneFromText(t, b, swap, escapes(ctx));
                 });
}

Codec name() {
    return Codec([](Bytes b, const Context&) { return enc::nameText(b); },
                 [](const QString& t, MutableBytes b, const Context&) { enc::nameFromText(t, b); });
}

Codec plainName() { return plain(enc::plainNameText, enc::plainNameFromText); }

// Text and number sides share one `get` and `set`, so both find the bit in the same way. Bit 10
// lies in byte 1, with mask 0x04 when bit 0 comes first and 0x20 when bit 7 does. A bit past the
// end of the place reads as 0 and is not stored.
Codec bitSet(BitOrder order) {
    // The byte and the mask of the context's bit; byte -1 when the place is too short.
    auto locate = [order](std::size_t size, const Context& ctx) {
        const int byte = ctx.bit / 8;
        const int bit = order == BitOrder::Bit0First ? ctx.bit % 8 : 7 - ctx.bit % 8;
        return std::pair{ctx.bit < 0 || byte >= static_cast<int>(size) ? -1 : byte, 1 << bit};
    };
    Codec::Get get = [locate](Bytes b, const Context& ctx) {
        const auto [byte, mask] = locate(b.size(), ctx);
        return byte >= 0 && (b[static_cast<std::size_t>(byte)] & mask) ? 1 : 0;
    };
    Codec::Set set = [locate](int v, MutableBytes b, const Context& ctx) {
        const auto [byte, mask] = locate(b.size(), ctx);
        if (byte < 0) return;
        auto& x = b[static_cast<std::size_t>(byte)];
        x = static_cast<std::uint8_t>(v ? (x | mask) : (x & ~mask));
    };
    Codec c([get](Bytes b, const Context& ctx) { return enc::bitText(get(b, ctx) != 0); },
            [set](const QString& t, MutableBytes b, const Context& ctx) { set(enc::bitFromText(t) ? 1 : 0, b, ctx); },
            get, set);
    // asBit() returns a reference to the local `c`, so the codec is copied out here.
    return c.asBit();
}

// The field must lie within the first byte. With shift 4 and width 3 the mask is 0x70: 0xA5 reads
// as 2, and storing 9 keeps only its low three bits, giving 0x95. Too large values are cut, not
// clamped; wrap the codec in Values::over where typed numbers need limits.
Codec bits(int shift, int width) {
    const int mask = ((1 << width) - 1) << shift;
    return Codec::number([shift, mask](Bytes b, const Context&) { return (b[0] & mask) >> shift; },
                         [shift, mask](int v, MutableBytes b, const Context&) {
                             b[0] = static_cast<std::uint8_t>((b[0] & ~mask) | ((v << shift) & mask));
                         });
}

// `display` affects only how a code is shown, not how typed text is read. It has no default and
// must be callable.
Codec eventCode(bool swap, std::function<enc::CodeDisplay(const Context&)> display) {
    return Codec([swap, display](Bytes b, const Context& ctx) { return enc::eventCodeText(b, swap, display(ctx)); },
                 [swap](const QString& t, MutableBytes b, const Context&) { enc::eventCodeFromText(t, b, swap); });
}

// `asText` is asked on each call, so a change of mode shows at the next load without a new codec.
Codec pagerDigits(int maxChars, std::function<bool()> asText) {
    return Codec(
        [asText](Bytes b, const Context&) {
            const QString keys = enc::pagerDigitsText(b);
            return asText && asText() ? pager::keysToText(keys) : keys;
        },
        [asText, maxChars](const QString& t, MutableBytes b, const Context&) {
            // The limit is applied to the converted keys, not to the typed letters.
            const QString keys = asText && asText() ? pager::textToKeys(t.toUpper()).left(maxChars) : t;
            enc::pagerDigitsFromText(keys, b, maxChars);
        });
}

Codec sensitivity() {
    return Codec([](Bytes b, const Context&) { return enc::sensitivityText(b[0]); },
                 [](const QString& t, MutableBytes b, const Context&) { b[0] = enc::sensitivityFromText(t); });
}

Codec clockCorrection() {
    return Codec::number([](Bytes b, const Context&) { return enc::clockCorrection(b[0]); },
                         [](int v, MutableBytes b, const Context&) { b[0] = enc::clockCorrectionByte(v, b[0]); });
}

// Text without a usable hexadecimal digit counts as 0 and still passes the range check: with
// limits 1 to 8, empty text gives 1 under Clamp. Under Zero the result may lie below `low`, as 12
// gives 0 there.
int Values::read(const QString& text) const {
    int v = 0;
    if (typed == Typed::HexDigit) {
        const QString t = text.trimmed();
        bool ok = false;
        // Only the first character counts, so "1F" gives 1.
        v = t.isEmpty() ? 0 : t.left(1).toInt(&ok, 16);
        if (!ok) v = 0;
    } else {
        v = enc::parseNumber(text);
    }
    if (v >= low && v <= high) return v;
    return outside == Outside::Zero ? 0 : std::clamp(v, low, high);
}

Codec Values::over(const Codec& number) const {
    // The codec keeps its own copies of the range and of `number`, so it may outlive both.
    const Values values = *this;
    return Codec(
        [values, number](Bytes b, const Context& ctx) {
            const int v = number.value(b, ctx);
            return values.names ? values.names(v, ctx) : QString::number(v);
        },
        [values, number](const QString& t, MutableBytes b, const Context& ctx) {
            // Names serve for showing only; typed text goes through read() as a number. The range
            // holds for typed text alone, as setValue() passes its value straight to `number`.
            number.setValue(values.read(t), b, ctx);
        },
        [number](Bytes b, const Context& ctx) { return number.value(b, ctx); },
        [number](int v, MutableBytes b, const Context& ctx) { number.setValue(v, b, ctx); });
}

}  // namespace varnika::codec
