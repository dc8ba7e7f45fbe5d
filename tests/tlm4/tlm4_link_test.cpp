// A module per family on a pseudo-terminal: speed search, identification,
// log in, the read of the whole memory, a data file round trip, a write of
// the changed blocks; refused logins, unsupported versions, hostile lines.

#include <QDir>
#include <QTemporaryDir>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/tlm4_frames.h"
#include "paneldata/data_record.h"
#include "tlm4/tlm4_fixture.h"

using namespace varnika;
using namespace varnika::test;
using namespace varnika::tlm4;

TEST_F(Tlm4Pty, EachFamilyIsFoundReadSavedEditedAndWrittenBack) {
    const struct {
        QByteArray version;
        int speed;
        bool identText;
        int blocks;
    } cases[] = {
        {"1.05", 9600, false, 5}, {"1.08", 4800, false, 7}, {"1.10", 4800, false, 10}, {"1.12", 19200, false, 16},
        {"2.10", 9600, true, 57}, {"4.05", 4800, false, 64}, {"4.09", 19200, true, 64}, {"4.12", 9600, true, 91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        sim::Tlm4Options o;
        o.version = c.version;
        o.speed = c.speed;
        o.identText = c.identText;
        start(o);
        const int bytes = c.blocks * kBlockSize;
        ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 60))
            << log.lines().mid(log.lines().size() - 60).join(QLatin1Char('\n')).toStdString();  // connected and read on login
        EXPECT_EQ(ends.first(), Outcome::Done);
        EXPECT_EQ(module->speedIndex(), c.speed == 4800 ? 4 : c.speed == 9600 ? 5 : 6);
        EXPECT_EQ(module->lastBlock() + 1, c.blocks);
        EXPECT_EQ(commandsWith(ReadBlock), c.blocks);
        EXPECT_EQ(image(bytes), sub->memory().left(bytes));
        EXPECT_EQ(reference(bytes), sub->memory().left(bytes));
        EXPECT_EQ(module->dataVersion(), c.version);
        EXPECT_EQ(module->statusLine().colour, Tlm4StatusLine::Colour::Lime);
        if (c.identText) {
            EXPECT_TRUE(module->statusLine().text.contains(QStringLiteral("TLM-4 GSM")))
                << module->statusLine().text.toStdString();
        }

        // Save into a record and reopen into a fresh data set.
        QByteArray record = record::emptyRecord();
        storeInRecord(record, data, {module->dataVersion(), module->engine(), module->monitoringShown()});
        PanelDataSet reopened;
        const auto back = loadFromRecord(record, reopened);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->dataVersion, c.version);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(reopened.moduleImage.data()), bytes), image(bytes));

        // Edit the SMS centre (every family has it) and the last byte of memory.
        const int centre = module->layout().offset(Field::SmsCentre);
        writeDigits(Bytes(data.moduleImage).subspan(centre, 8), QStringLiteral("+48601000111"), module->charsets());
        data.moduleImage[static_cast<std::size_t>(bytes - 1)] ^= 0xFF;
        QByteArray expected = image(bytes);
        ends.clear();
        ASSERT_TRUE(module->startWrite());
        ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }));
        EXPECT_EQ(ends.first(), Outcome::Done);
        const QList<int> changed{centre / kBlockSize, c.blocks - 1};
        EXPECT_EQ(sub->blocksWritten(), changed);
        EXPECT_EQ(sub->memory().left(bytes), expected);
        EXPECT_EQ(reference(bytes), expected);
        TearDown();
        ends.clear();
    }
}
