/*
 * Gives LCD tests a complete link in one process and lets them control its time. SetUp opens the
 * port on the substitute's path and records the transfer's signals in results and changed. A test
 * then starts a transfer on lcd and calls runToEnd, which pumps events and fires the response
 * timer by hand when the line falls silent.
 */
#pragma once
// The program's serial code (TComm64 + SerialLink + LcdTransfer) against the
// LCD keypad substitute on a pseudo-terminal.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/lcd/lcd_frames.h"
#include "devices/lcd/lcd_transfer.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/lcd_keypad.h"

namespace varnika::test {

class LcdLink : public ::testing::Test {
protected:
    void SetUp() override {
        results.clear();
        changed.clear();
        pending.clear();
        QString error;
        keypad = sim::startLcdSubstitute(0, {}, &error);
        ASSERT_TRUE(keypad) << error.toStdString();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        // With the manual driver an interval passes only when runToEnd calls expire(), so repeats
        // do not depend on real waiting times.
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});  // no pause before each frame
        link->rs232.name = keypad->path();
        link->rs232.parity = 2;
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        lcd = std::make_unique<LcdTransfer>(*link, data, pending, &log);
        QObject::connect(lcd.get(), &Exchange::finished, [this](Outcome o) { results.append(o); });
        QObject::connect(lcd.get(), &LcdTransfer::pageChanged, [this](int k) { changed.append(k); });
    }
    // Taken down in reverse order of use: lcd refers to the link, and the port was opened on the
    // keypad's path. This also runs after a failed SetUp, when lcd and link may still be null.
    void TearDown() override {
        port.close();
        lcd.reset();
        link.reset();
        keypad.reset();
    }

    // Runs until the transfer ends. While the line stays quiet for `quietMs` with
    // the Response timer running, one interval is taken to have passed (0: never;
    // a clean line must finish without repeats).
    bool runToEnd(int quietMs = 150, int timeoutMs = 60000) {
        QElapsedTimer total;
        total.start();
        QElapsedTimer quiet;
        quiet.start();
        qsizetype seen = -1;
        int rx = -1;
        // Ends on any outcome, so true does not mean success. Results are not cleared here, and a
        // second transfer in the same test must clear them first or the loop ends at once.
        while (results.isEmpty()) {
            if (total.elapsed() > timeoutMs) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qsizetype now = keypad->requests().size();
            const int unread = link->port().RxCount();
            // A new request or a change in the unread count is activity and restarts the quiet
            // period. The -1 start values make the first pass count as activity.
            if (now != seen || unread != rx) {
                seen = now;
                rx = unread;
                quiet.restart();
            } else if (quietMs > 0 && quiet.elapsed() > quietMs && link->timer().enabled()) {
                link->timer().expire();
                quiet.restart();
            }
        }
        return true;
    }

    // The page addresses of the requests with `code`, in order.
    QList<int> addresses(std::uint8_t code) const {
        // The code is byte 1 and the address follows low byte first, so 34 12 reads as 0x1234.
        // Repeated requests appear again, and those under four bytes are skipped.
        QList<int> a;
        for (const QByteArray& r : keypad->requests())
            if (r.size() > 3 && static_cast<std::uint8_t>(r.at(1)) == code)
                a.append(static_cast<std::uint8_t>(r.at(2)) | (static_cast<std::uint8_t>(r.at(3)) << 8));
        return a;
    }
    QByteArray pageBytes(int keypadNumber) {
        const auto p = LcdTransfer::page(data, keypadNumber);
        return QByteArray(reinterpret_cast<const char*>(p.data()), static_cast<qsizetype>(p.size()));
    }
    void setPageBytes(int keypadNumber, const QByteArray& bytes) {
        // Bytes beyond the page are ignored, and a shorter array leaves the rest of the page as it
        // was.
        auto p = LcdTransfer::page(data, keypadNumber);
        for (int i = 0; i < bytes.size() && i < static_cast<int>(p.size()); ++i)
            p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    }

    std::unique_ptr<sim::LcdKeypad> keypad;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<LcdTransfer> lcd;
    QList<Outcome> results;
    QList<int> changed;
};

}  // namespace varnika::test
