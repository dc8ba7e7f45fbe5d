#pragma once
// The page of one LCD keypad, read (Link state 6) or written (Link state 7)
// four bytes at a time over the RS-232 link. The page is keypad n's 2,048
// bytes of the Extension area; a transfer covers its addresses 0..1551.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

#include "link/exchange.h"

namespace varnika {

class PanelDataSet;

class LcdTransfer : public Exchange {
    Q_OBJECT
public:
    LcdTransfer(SerialLink& link, PanelDataSet& data, PendingMessages& pending, DeveloperLog* log,
                QObject* parent = nullptr);
    ~LcdTransfer() override;

    // "Odczyt" / "Zapis" of keypad 1..4: only while the Link state is 0. Parity
    // off, the Link state of the transfer, the gauge, address 0 asked first (a
    // write asks it too, to keep the keypad's own version). False: nothing started.
    bool startRead(int keypad);
    bool startWrite(int keypad);
    // Reads keypad n's page as the held page only (the data set keeps its
    // page; no message at the end): what a write would leave it from.
    bool startCheck(int keypad);
    // A transfer could start now (no run, Link state 0).
    bool canStart() const;

    // The page keypad n (1..4) held when last read or written in this session
    // (2,048 bytes; empty: not read yet). Kept in memory only: a data file has
    // no room for a reference copy of the pages.
    QByteArray heldPage(int keypad) const;
    // What keypad n holds after writing `page` when it held `held`: page
    // addresses 4..1551 from `page`, the rest (its version) as held.
    static QByteArray sentPage(std::span<const std::uint8_t> page, const QByteArray& held);

    // The page address of the current step (0, 4, 8, ...) and the keypad in use.
    int address() const { return address_; }
    int keypad() const { return keypad_; }
    bool writing() const { return writing_; }

    // Keypad n's page (n = 1..4) in the Extension area.
    static std::span<std::uint8_t> page(PanelDataSet& data, int keypad);
    // "LCD v." + byte 1 + "." + bytes 2 and 3 of a page.
    static QString versionText(std::span<const std::uint8_t> page);

signals:
    // The page of `keypad` changed (a completed read, the version bytes of a write):
    // the editor reloads its LCD tab.
    void pageChanged(int keypad);

protected:
    void onReply() override;
    void repeat() override;

private:
    bool start(int keypad, bool write, bool check = false);
    // Where a read step puts its bytes: the data set's page, or the held page of a check.
    std::span<std::uint8_t> readTarget();
    void send(const QByteArray& frame);
    void sendRead() { send(readFrame()); }
    QByteArray readFrame() const;
    // The write step for address a: the read of a while the address is 0, else the write of a.
    void writeStep(int a);
    // Handles one valid reply; false when it was not used (one byte is dropped).
    bool onReadReply(std::uint8_t code, const std::uint8_t* data);
    bool onWriteReply(std::uint8_t code, const std::uint8_t* data, int length);
    void complete(const QString& text);

    PanelDataSet& data_;
    int address_ = 0;
    int keypad_ = 1;
    bool writing_ = false;
    bool checking_ = false;
    bool parityOff_ = false;
    std::array<QByteArray, 4> held_;
    QByteArray checked_;                 // the page a check reads
    std::array<std::uint8_t, 4> head_{};  // page bytes 0..3 the keypad answered before a write
};

}  // namespace varnika
