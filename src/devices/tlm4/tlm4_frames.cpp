/*
 * Builds and checks the text frames exchanged with the module, and assembles the command bytes
 * that go into them. A command from one of the builders is passed to encodeFrame for sending;
 * decodeFrame turns a received frame back into bytes. The checksum covers the hexadecimal
 * characters, not the bytes they stand for.
 */
#include "devices/tlm4/tlm4_frames.h"

#include "devices/tlm4/tlm4_version.h"

namespace varnika::tlm4 {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Two characters as one number; characters that are no hexadecimal digit are skipped.
int pairValue(char a, char b) {
    int v = 0;
    for (char c : {a, b})
        if (const int d = hexValue(c); d >= 0) v = v * 16 + d;
    return v & 0xFF;
}

int charSum(const char* p, int n) {
    unsigned sum = 0;
    for (int i = 0; i < n; ++i) sum += static_cast<std::uint8_t>(p[i]);
    return static_cast<int>(sum & 0xFF);
}

}  // namespace

// For the single byte 0x00 the text is "00", its sum 48 + 48 = 96, and 255 - 96 = 159 gives "9F";
// the whole frame is "$009F" and CR LF.
QByteArray checksumText(const QByteArray& hex) {
    const int sum = charSum(hex.constData(), static_cast<int>(hex.size()));
    return QByteArray::number(255 - sum, 16).toUpper().rightJustified(2, '0');
}

QByteArray encodeFrame(const QByteArray& bytes) {
    const QByteArray hex = bytes.toHex().toUpper();
    return '$' + hex + checksumText(hex) + "\r\n";
}

Decoded decodeFrame(const QByteArray& frame) {
    Decoded d;
    const int l = static_cast<int>(frame.indexOf('\r'));
    // A missing CR gives l = -1 and is refused by the same test. Anything after the first CR is
    // ignored.
    if (frame.isEmpty() || frame.at(0) != '$' || l < 4) return d;  // nothing between "$" and the checksum
    // l counts "$", the payload and two checksum characters: in "$009F" the CR is at 5, which
    // leaves a payload of 2.
    const int payload = l - 3;
    const char* p = frame.constData() + 1;
    if (charSum(p, payload) + pairValue(frame.at(l - 2), frame.at(l - 1)) != 255) return d;
    d.checksumOk = true;
    // checksumOk stays true here with bytes empty, so callers must look at both.
    if (payload % 2 != 0) return d;  // taken as bad: an odd payload has no whole bytes
    d.bytes.reserve(payload / 2);
    for (int i = 0; i < payload; i += 2) d.bytes.append(static_cast<char>(pairValue(p[i], p[i + 1])));
    return d;
}

QByteArray readBlockCommand(int block) {
    // The command carries the block's byte address, not its number, high byte first.
    const int a = block * kBlockSize;
    QByteArray c(3, '\0');
    c[0] = static_cast<char>(ReadBlock);
    c[1] = static_cast<char>((a >> 8) & 0xFF);
    c[2] = static_cast<char>(a & 0xFF);
    return c;
}

QByteArray writeBlockCommand(int block, const std::uint8_t* sixteen) {
    // Shares the address bytes with the read command; only the code differs. The pointer must give
    // kBlockSize readable bytes.
    QByteArray c = readBlockCommand(block);
    c[0] = static_cast<char>(WriteBlock);
    c.append(reinterpret_cast<const char*>(sixteen), kBlockSize);
    return c;
}

QByteArray loginCommand(const QByteArray& password) {
    // A longer password is cut to 6 bytes; a shorter one is sent without padding.
    return QByteArray(1, static_cast<char>(LogIn)) + password.left(6);
}

}  // namespace varnika::tlm4
