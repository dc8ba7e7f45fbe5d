#pragma once
// The program's serial code (TComm64 + the cable exchanges) against the ZP10
// substitute on a pseudo-terminal.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "events/event_log.h"
#include "link/async64.h"
#include "base/developer_log.h"
#include "link/modem_log.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "sim/zp10_launch.h"
#include "support/test_env.h"
#include "transfer/cable_exchange.h"
#include "support/wait.h"
#include "support/immediate_transfers.h"

namespace varnika::test {

class Zp10Transfer : public ::testing::Test {
protected:
    // Starts a panel of `kind` (bitRate 0: unpaced) and a data set of `dataKind`.
    void start(int kind, int dataKind, int bitRate = 4800) {
        QString error;
        panel = sim::startZp10Substitute(kind, bitRate, {}, &error);
        ASSERT_TRUE(panel) << error.toStdString();
        cable = std::make_unique<CableExchange>(
            CableParts{port, data, pending, prompts, log, modemLog, request, &events});
        link = &cable->link();
        reader = &cable->reader();
        writer = &cable->writer();
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(dataKind));
        data.dataFolder = dir.path();
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->rs232.name = panel->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        TransferHooks hooks = immediateHooks();
        hooks.indexLines = [this] { return indexLines; };
        hooks.chooseFile = [this](const FileIdentificationList& list) -> std::optional<int> {
            ++chooserCalls;
            offered = list.items();
            return choice;
        };
        hooks.openDataFile = [this](const QString& path) {
            opened.append(path);
            data.currentFileName = QFileInfo(path).fileName();
            return true;
        };
        cable->setHooks(hooks);
        QObject::connect(cable.get(), &CableExchange::finished,
                         [this](Outcome outcome) { results.append(outcome); });
    }
    void TearDown() override {
        port.close();
        cable.reset();
        panel.reset();
    }

    bool waitDone(int timeoutMs = 15000) {
        return waitFor([this] { return !results.isEmpty(); }, timeoutMs);
    }
    // The requests the panel saw, as their seven command bytes.
    QStringList commands() const {
        QStringList c;
        // A command frame has nine bytes, with the command in positions 1 to 7. Frames of another
        // length, such as written data, are left out.
        for (const QByteArray& r : panel->requests())
            if (r.size() == 9) c.append(QString::fromLatin1(r.mid(1, 7)));
        return c;
    }
    QByteArray imageBytes() const {
        // This constructor copies the bytes, so the result is a snapshot that later transfers do
        // not alter.
        return QByteArray(reinterpret_cast<const char*>(data.image.data()), 1024);
    }
    QByteArray referenceBytes() const {
        return QByteArray(reinterpret_cast<const char*>(data.reference.data()), 1024);
    }

    QTemporaryDir dir;
    std::unique_ptr<sim::Zp10Panel> panel;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    EventLog events;
    NewPasswordsRequest request;
    std::unique_ptr<CableExchange> cable;
    SerialLink* link = nullptr;
    Zp10Reader* reader = nullptr;
    Zp10Writer* writer = nullptr;
    QStringList indexLines;
    std::optional<int> choice;
    int chooserCalls = 0;
    QList<IdListItem> offered;
    QStringList opened;
    QList<Outcome> results;
};

}  // namespace varnika::test
