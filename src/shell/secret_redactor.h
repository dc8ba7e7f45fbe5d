#pragma once
// Removes secrets (communication passwords, the computer password, program
// user passwords, module login codes) from texts that leave the computer:
// as typed, in the panel code pages, as raw bytes and as hexadecimal text
// (with and without blanks, either letter case, either digit order of the
// display form), and from wire trace lines also across bursts and inside the
// service frames, which carry the computer password scrambled.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace varnika {

class SecretRedactor {
public:
    // What replaces a secret in a text; a masked byte of a trace line is "**".
    static QString mask() { return QStringLiteral("***"); }
    // Shorter secrets would mask ordinary text; they are not kept.
    static constexpr int kMinTextLength = 3;
    static constexpr int kMinBytes = 2;

    // A password shown as hexadecimal text ("1A2B3C"): its text in both digit
    // orders and the bytes of both orders. Blanks are ignored.
    void addHexPassword(const QString& hexText);
    // A secret typed as text (program password, module codes): the text and its
    // bytes in code page 1250 and Mazovia.
    void addText(const QString& text);
    void addBytes(const QByteArray& bytes);

    bool empty() const { return texts_.empty() && bytes_.empty(); }
    const std::vector<QByteArray>& byteForms() const { return bytes_; }
    const std::vector<QString>& textForms() const { return texts_; }

    // Every text form and every byte secret's hexadecimal text replaced by mask().
    QString redactText(const QString& text) const;
    // A text as it goes into a file: redactText, then UTF-8, then raw byte secrets masked.
    QByteArray redactToUtf8(const QString& text) const;
    // Wire trace lines ("hh:mm:ss.zzz TX|RX xx ..."): secret bytes masked as "**"
    // in the byte stream of each direction (a secret split over two bursts
    // included) and in opened service frames; other lines as redactText.
    QStringList redactTrace(const QStringList& lines) const;

private:
    void addTextForm(const QString& text);
    void addByteForm(const QByteArray& bytes);

    std::vector<QString> texts_;     // matched without regard to letter case
    std::vector<QByteArray> bytes_;
};

}  // namespace varnika
