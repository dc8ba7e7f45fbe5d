#pragma once
// Communication passwords of the Panel image: reading and writing them as
// hexadecimal text, the display order, the factory and duplicate tests and
// fresh proposals.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>

namespace varnika {

class PanelDataSet;

// The New-passwords request flag: set after transfers, shown at the next idle pass.
struct NewPasswordsRequest {
    bool pending = false;
};

namespace passwords {

enum class Which { Computer, Panel, Wireless };

// The factory values panels leave the works with (6-character plain texts).
struct FactoryPasswords {
    QStringList panel{QStringLiteral("9E4B7C"), QStringLiteral("2D8F0A"), QStringLiteral("6AC2E9")};
    QStringList computer{QStringLiteral("8C3D1A"), QStringLiteral("B1F7E4")};
};

// What the acceptability test compares with: the Data file index lines and the
// open file's name (a file name as the index lines carry it).
struct PasswordContext {
    QStringList indexLines;
    QString currentFileName;
    FactoryPasswords factory;
};

// ZP10 and ZP6 kinds keep 3-byte passwords, the others 8.
bool isShortPasswordKind(int kind);
int passwordLength(int kind);  // bytes

// Plain hexadecimal text of a password of `image` (the Panel image or its
// reference copy) under the data set's kind and Field map. Wireless takes 8
// bytes from offset 224 of the given image.
QString ReadPassword(const PanelDataSet& data, std::span<const std::uint8_t> image, Which which);
// ReadPassword in display order for ZP10 and ZP6 kinds.
QString ReadPasswordForDisplay(const PanelDataSet& data, std::span<const std::uint8_t> image,
                               Which which);
// Writes the password bytes of `text` (two hexadecimal characters a byte,
// blanks padding to 16 count as 0) into the Panel image.
void WritePassword(PanelDataSet& data, Which which, const QString& text);

// Swaps the two digits of every byte (its own inverse).
QString swapDigitPairs(const QString& text);
// Back from display order for kinds 1..15 and 97..111; otherwise unchanged.
QString FromDisplayOrder(int kind, const QString& text);
QString ToDisplayOrder(int kind, const QString& text);

// Computer: not a factory value. Panel: not a factory value and not the panel
// password of another data file of the index.
bool IsAcceptablePassword(const QString& text, Which which, const PasswordContext& ctx);

// A random password text of `length` (6, else 16) characters acceptable as
// both. `random` gives uniformly distributed 32-bit values (default: the system generator).
QString ProposePassword(int length, const PasswordContext& ctx,
                        std::function<std::uint32_t()> random = {});

// The check after a completed transfer: true when the image's panel or
// computer password is not acceptable (the New-passwords request).
bool passwordsNeedReplacing(const PanelDataSet& data, const PasswordContext& ctx);

// Sets the image's passwords from the reference copy.
void restorePasswordsFromReference(PanelDataSet& data);

}  // namespace passwords
}  // namespace varnika
