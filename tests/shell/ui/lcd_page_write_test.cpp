// "Zapis" of the LCD tab against the keypad substitute on a pseudo-terminal:
// the write preview comes first (the keypad read first),
// "Anuluj" sends nothing, "Zapisz" writes and keeps a snapshot of what the
// keypad held.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "devices/lcd/lcd_frames.h"
#include "editors/ui/dn_lcd_tab.h"
#include "editors/ui/form_dn.h"
#include "editors/zp10_layout.h"
#include "gui_session.h"
#include "lcd_tab_rig.h"
#include "link/link_state.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/snapshots.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "sim/lcd_keypad.h"
#include "support/wait.h"
#include "shell/write_plan.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

TEST(LcdPageWrite, PreviewFirstCancelSendsNothingConfirmWritesAndKeepsASnapshot) {
    LcdTabRig rig("312");
    ASSERT_TRUE(rig.keypad);
    auto& keypad = rig.keypad;
    Session& session = rig.session;
    TForm1& form = rig.form;
    const QByteArray held = keypad->page();
    TFormDn* dn = rig.open();
    ASSERT_NE(dn, nullptr);
    form.runIdlePass();
    auto* write = dn->findChild<QPushButton*>("BB_LCDzapis");
    ASSERT_NE(write, nullptr);

    int previews = 0;
    bool confirm = false;
    std::vector<preview::Change> shown;
    TFormWritePreview::setConfirmHook([&](const std::vector<preview::Change>& changes) {
        ++previews;
        shown = changes;
        return confirm;
    });

    // The keypad is read first (the tab keeps its page), then the preview;
    // "Anuluj" leaves the keypad as it was.
    QTableWidget* names = dn->findChild<QTableWidget*>("SG_LCDwe");
    names->item(0, 0)->setText(QStringLiteral("Brama"));
    const auto page = LcdTransfer::page(session.data, 1);
    const QByteArray edited(reinterpret_cast<const char*>(page.data()), lcd::kPageSize);
    write->click();
    ASSERT_TRUE(waitFor([&] { return previews == 1; }));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(page.data()), lcd::kPageSize), edited);
    ASSERT_FALSE(shown.empty());
    const auto brama = std::find_if(shown.begin(), shown.end(), [](const preview::Change& c) {
        return c.field == QString::fromUtf8("1 / Nazwa wejścia");
    });
    ASSERT_NE(brama, shown.end());
    EXPECT_EQ(brama->tab, QStringLiteral("Manipulatory LCD / LCD 1"));
    EXPECT_TRUE(brama->after.startsWith(QStringLiteral("Brama")));
    QApplication::processEvents();
    EXPECT_EQ(session.linkState(), linkstate::Stop);
    EXPECT_EQ(keypad->writesAccepted(), 0);
    EXPECT_EQ(keypad->page(), held);
    EXPECT_TRUE(snapshotsOf(snapshotDataFile(session.data)).isEmpty());

    // "Zapisz" writes and keeps the page as held.
    confirm = true;
    Outcome outcome = Outcome::Refused;
    bool finished = false;
    const auto c = QObject::connect(&session.lcdTransfer, &Exchange::finished, [&](Outcome o) {
        outcome = o;
        finished = previews == 2;  // the write's end, not the read before the preview
    });
    write->click();
    ASSERT_TRUE(waitFor([&] { return previews == 2; }));
    ASSERT_TRUE(waitFor([&] { return finished; }));
    EXPECT_EQ(outcome, Outcome::Done);
    const QByteArray now = keypad->page();
    EXPECT_EQ(now.mid(zp10::lcd::kInputNames, 5), QByteArray("Brama"));
    EXPECT_EQ(now.left(lcd::kStepBytes), held.left(lcd::kStepBytes));  // the keypad keeps its version
    const QStringList snaps = snapshotsOf(snapshotDataFile(session.data));
    ASSERT_EQ(snaps.size(), 1);
    QByteArray record;
    ASSERT_TRUE(readDataFile(snaps[0], record, session.recordKey(), session.fileContext(), false));
    EXPECT_EQ(record.mid(record::kExtension, lcd::kTransferBytes), held.left(lcd::kTransferBytes));

    // Written: the next preview has nothing to change.
    confirm = false;
    write->click();
    ASSERT_TRUE(waitFor([&] { return previews == 3; }));
    EXPECT_TRUE(shown.empty()) << preview::lines(shown).join('\n').toStdString();

    // The cable moved to another keypad: the preview shows what that one holds.
    QByteArray other = keypad->page();
    other.replace(zp10::lcd::kInputNames, 5, QByteArray("Garaz"));
    keypad->setPage(other);
    write->click();
    ASSERT_TRUE(waitFor([&] { return previews == 4; }));
    const auto garaz = std::find_if(shown.begin(), shown.end(), [](const preview::Change& c) {
        return c.field == QString::fromUtf8("1 / Nazwa wejścia");
    });
    ASSERT_NE(garaz, shown.end());
    EXPECT_TRUE(garaz->before.startsWith(QStringLiteral("Garaz"))) << garaz->before.toStdString();
    EXPECT_TRUE(garaz->after.startsWith(QStringLiteral("Brama")));
    QObject::disconnect(c);
}

}  // namespace
}  // namespace varnika::ui
