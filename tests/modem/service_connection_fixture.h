/*
 * Puts a service connection on an in-memory line and plays the panel by hand. A test feeds
 * announcements and replies built here, then takes the program's frames with sent() and
 * unscrambles them before looking at their bytes. Clock, delays, file choice and file opening are
 * replaced by members that a test can set or inspect. SetUp must run before anything is fed, and
 * table tests call TearDown and SetUp again for each case.
 */
#pragma once
// A service connection on the in-memory line, with the device side's frames
// built by the substitutes' own builders.

#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

#include "link/announcement.h"
#include "link/link_fixture.h"
#include "link/link_state.h"
#include "link/service_frames.h"
#include "modem/service_connection.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"
#include "support/test_env.h"

namespace varnika::test {

class ServiceConnectionFixture : public MemoryLinkFixture {
protected:
    // Requests are opened and replies built with this same row, so it has to match the one
    // announced.
    static constexpr int kRow = 3;  // the ZP5 release row the panels announce

    void SetUp() override {
        MemoryLinkFixture::SetUp();
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(100));
        link->setPanelKindSource([this] { return static_cast<int>(data.kind()); });
        connection = std::make_unique<ServiceConnection>(*link, data, pending, &prompts);
        connection->setManualTimers(true);
        // Time moves only when a test adds to now.
        connection->setClock([this] { return now; });
        // Delayed steps run at once, inside the call that asked for them, so a test sees their
        // effect right after feed().
        connection->setDelay([](int, std::function<void()> then) { then(); });
        ConnectionHooks hooks;
        hooks.indexLines = [this] { return indexLines; };
        hooks.chooseFile = [this](const FileIdentificationList& list) -> std::optional<int> {
            offered = list.items();
            link->port().waitUntilSent(1000);
            // The bytes are copied, not taken, so a later sent() still returns them. The wait
            // before it lets the link thread finish writing.
            sentBeforeChoice = line.written();
            return choice;
        };
        hooks.openDataFile = [this](const QString& path) {
            opened.append(QFileInfo(path).fileName());
            // Stands in for loading a file: the password in the image changes, so later frames
            // show whether they were built after the opening.
            passwords::WritePassword(data, passwords::Which::Computer, openedFilePassword);
            return true;
        };
        connection->setHooks(hooks);
        QObject::connect(connection.get(), &Exchange::finished, [this](Outcome o) { outcomes.append(o); });
        QObject::connect(connection.get(), &ServiceConnection::established, [this] { ++established; });
    }

    // Lets a table test start afresh on the same line.
    void TearDown() override {
        // The connection goes first, as it refers to the link of the base fixture. The values in
        // now, choice and openedFilePassword are not reset and carry over to the next case.
        connection.reset();
        outcomes.clear();
        pending.clear();
        modemLog.clear();
        line.takeWritten();
        offered.clear();
        opened.clear();
        sentBeforeChoice.clear();
        indexLines.clear();
        established = 0;
    }

    void useZp5() {
        ASSERT_TRUE(data.selectPanelKind(80));
        // Row 8 differs from kRow, so a test can tell that the announced row replaced it.
        data.zp5SubVersion = 8;
    }

    // What the program wrote since the last call, once the link thread is done.
    QByteArray sent() {
        // The order matters: the link thread finishes, its posted events are delivered, and then
        // the bytes are taken. An empty result means the program stayed silent.
        link->port().waitUntilSent(1000);
        QCoreApplication::sendPostedEvents();
        return line.takeWritten();
    }
    // The opened request: ZP6/ZP10 or ZP5 by the panel family.
    QByteArray openedZp6(QByteArray frame) {
        EXPECT_TRUE(serviceframe::openZp6Request(frame)) << frame.toHex().toStdString();
        return frame;
    }
    QByteArray openedZp5(QByteArray frame) {
        EXPECT_TRUE(serviceframe::openZp5Request(frame, kRow)) << frame.toHex().toStdString();
        return frame;
    }

    // The default identity 12 34 56 is what the index lines of the file-choice tests carry after
    // their kind, 64 in hex for 100.
    QByteArray zp6Announcement(int kind, std::array<std::uint8_t, 3> identity = {0x12, 0x34, 0x56}) {
        announcement::Zp6Announcement a;
        a.identity = identity;
        a.kind = kind;
        return announcement::buildZp6(a, 0x2C);
    }
    QByteArray zp5Announcement(int row = kRow) {
        announcement::Zp5Announcement a;
        a.identity = {1, 2, 3, 4, 5, 6, 7, 8};
        a.subVersion = row;
        return announcement::buildZp5(a, 0x91);
    }
    static QByteArray zp6Answer(const char opening[2], std::uint8_t command) {
        return serviceframe::buildZp6Answer(opening, command, '*', '*', 0x33);
    }
    static QByteArray zp5Reply(const char letters[2]) {
        return serviceframe::buildZp5Reply(letters, 0x47, QByteArray(8, '\x5A'), kRow);
    }

    // A local ZP6 connection up to Link state 9.
    void connectZp6() {
        passwords::WritePassword(data, passwords::Which::Computer, QStringLiteral("A1B2C3"));
        ASSERT_TRUE(connection->awaitLocalAnnouncement());
        feed(zp6Announcement(100));
        ASSERT_EQ(openedZp6(sent())[3], '1');
        feed(zp6Answer("ST", '1'));
        ASSERT_EQ(link->linkState(), linkstate::ModemReady);
    }
    void connectZp5() {
        useZp5();
        ASSERT_TRUE(connection->awaitLocalAnnouncement());
        feed(zp5Announcement());
        ASSERT_EQ(openedZp5(sent()).mid(3, 2), "ST");
        feed(zp5Reply("st"));
        ASSERT_EQ(link->linkState(), linkstate::ModemReady);
    }
    QString lastMemo() const { return modemLog.lines().isEmpty() ? QString() : modemLog.lines().last(); }

    PanelDataSet data;
    std::unique_ptr<ServiceConnection> connection;
    // Must not be 0, because a suspension start of 0 means that no suspension is running.
    qint64 now = 1'000'000;
    QStringList indexLines;
    std::optional<int> choice = 0;
    QString openedFilePassword = QStringLiteral("0D0E0F");
    QList<IdListItem> offered;
    QByteArray sentBeforeChoice;
    QStringList opened;
    QList<Outcome> outcomes;
    int established = 0;
};

}  // namespace varnika::test
