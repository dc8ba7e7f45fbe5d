#pragma once
// Value codecs: the encodings of editor values as objects a control
// description names. A codec loads the bytes of its place as the shown text
// (and, for numbers, as a value) and stores typed text or a value back into
// those bytes only.

#include <QString>

#include <functional>

#include "editors/encodings.h"

namespace varnika {
class PanelDataSet;
}

namespace varnika::codec {

using enc::Bytes;
using enc::MutableBytes;

// What a codec may look at besides its bytes.
struct Context {
    const PanelDataSet* data = nullptr;
    int kind = 0;
    int element = 0;  // the value's index in its control row's block; -1 for a list entry
    int bit = 0;      // Bit set: the bit's index in the place (byte bit / 8)
};

class Codec {
public:
    using Show = std::function<QString(Bytes, const Context&)>;
    using Read = std::function<void(const QString&, MutableBytes, const Context&)>;
    using Get = std::function<int(Bytes, const Context&)>;
    using Set = std::function<void(int, MutableBytes, const Context&)>;

    Codec() = default;
    // A text value; `get` and `set` give it a number side as well.
    Codec(Show show, Read read, Get get = {}, Set set = {});
    // A number, shown in decimal; typed text is read as a decimal number.
    static Codec number(Get get, Set set);

    // Empty bytes (a place the kind lacks) show "" and value 0 and take nothing.
    QString load(Bytes bytes, const Context& ctx) const;
    void store(const QString& text, MutableBytes bytes, const Context& ctx) const;
    int value(Bytes bytes, const Context& ctx) const;
    void setValue(int value, MutableBytes bytes, const Context& ctx) const;

    // A Bit set cell: toggled, never typed.
    bool isBit() const { return bit_; }
    Codec& asBit() {
        bit_ = true;
        return *this;
    }

private:
    Show show_;
    Read read_;
    Get get_;
    Set set_;
    bool bit_ = false;
};

// BCD number; its value is the decimal number (0x45 is 45).
Codec bcd();
// Small count: low three bits; typed text and values (capped at 7) are the whole byte.
Codec smallCount();
// A plain decimal byte.
Codec decimal();
Codec timeOfDay();
// Swapped pairs over the whole place.
Codec swapped();
Codec commPassword();
// Service password in the form of the context's kind (its place is
// enc::servicePasswordSize(kind) bytes).
Codec servicePassword();
// Telephone number. The swapped form (ZP10, ZP6) takes its escapes from the
// kind (enc::phoneEscapes); `escapes` overrides that.
enum class PhoneForm { Swapped, Plain };
Codec phone(PhoneForm form = PhoneForm::Swapped, std::function<bool(const Context&)> escapes = {});
Codec name();
Codec plainName();
// One bit of a Bit set: bit ctx.bit of the place, bit 0 or bit 7 of each byte first.
enum class BitOrder { Bit0First, Bit7First };
Codec bitSet(BitOrder order = BitOrder::Bit0First);
// A number in `width` bits from bit `shift` of the first byte; the other bits kept.
Codec bits(int shift, int width = 1);
// One-byte (or two-byte) event codes, shown as `display` says.
Codec eventCode(bool swapped, std::function<enc::CodeDisplay(const Context&)> display);
// Pager digits, at most `maxChars`; with `asText` answering true the digits
// are shown and typed as text through the pager key sequences.
Codec pagerDigits(int maxChars, std::function<bool()> asText = {});
Codec sensitivity();
// Clock correction; its value is the signed number of seconds.
Codec clockCorrection();
Codec period();

// The numbers a control offers: the range typed values are held to and the
// value list that names them.
struct Values {
    enum class Outside { Clamp, Zero };   // a typed value out of range: nearest limit, or 0
    enum class Typed { Decimal, HexDigit };  // the leading number, or the first hexadecimal digit

    int low = 0;
    int high = 255;
    Outside outside = Outside::Clamp;
    Typed typed = Typed::Decimal;
    // The text of a value (a vocabulary); empty: the codec shows the value.
    std::function<QString(int, const Context&)> names = {};
    // Grids: offer the named values low..list in a list (-1: no list).
    int list = -1;

    // The value typed text stands for, within the range.
    int read(const QString& text) const;
    // A text codec: `number`'s value shown through `names`, typed text read
    // into the range and set.
    Codec over(const Codec& number) const;
};

}  // namespace varnika::codec
