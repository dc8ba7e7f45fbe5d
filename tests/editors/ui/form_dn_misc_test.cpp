/*
 * Tests the notification, notes and monitoring tabs and the window's life inside an MDI area. Most
 * cases edit through the widgets and compare image or record bytes. The import case writes real
 * data files to a temporary folder and reads the scripted prompts to see what the user was told.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "dn_fixture.h"
#include "editors/ui/dn_info_tab.h"
#include "editors/ui/dn_monitoring_tab.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "base/codepage.h"

namespace varnika {

namespace rec = varnika::record;
namespace {

using test::DnFixture;

TEST(FormDnNotifyTest, QueuesNumbersAndPagerMessages) {
    DnFixture f;
    f.settle();
    f.form->showTab(ui::TFormDn::Powiadamianie);
    f.find<QSpinBox>("SE_kol")->setValue(5);
    f.find<QSpinBox>("SE_powt")->setValue(9);
    // Two spin boxes share this byte: SE_kol fills the low digit with 5 and SE_powt the high digit
    // with 9.
    EXPECT_EQ(f.at(223), 0x95);

    auto* tel = f.grid("SG_tel");
    DnFixture::type(tel, 1, 4, QStringLiteral("*12#"));
    EXPECT_EQ(f.at(520), 0x0A);
    EXPECT_EQ(f.at(521), 0x21);
    EXPECT_EQ(DnFixture::cell(tel, 1, 4), "*12#");
    EXPECT_TRUE(DnFixture::red(tel, 1, 4));
    emit tel->cellDoubleClicked(1, 0);  // zone A: bit 7 of str_kom + 1
    EXPECT_EQ(f.at(577), 0x80);
    DnFixture::type(tel, 1, 5, QString::fromUtf8("3: pager kom. 3"));
    // The number before the colon is what gets stored. It goes into the low bits, and the zone bit
    // 0x80 set just before must survive.
    EXPECT_EQ(f.at(577), 0x83);

    auto* pager = f.grid("SG_KomPg");
    DnFixture::type(pager, 0, 1, QStringLiteral("ab1"));
    // "**2*20#1#" as pager digits.
    EXPECT_EQ(f.at(584), 0xBB);
    EXPECT_EQ(f.at(585), 0xB2);
    EXPECT_EQ(f.at(586), 0x02);
    EXPECT_EQ(f.at(587), 0x1A);
    EXPECT_EQ(f.at(588), 0xFA);
    EXPECT_EQ(f.at(589), 0xFF);
    EXPECT_EQ(DnFixture::cell(pager, 0, 1), "AB1");
    // Unticking the box changes how the message is shown, not the bytes: the same six now appear
    // as digits.
    f.find<QCheckBox>("CB_tekst")->setChecked(false);
    EXPECT_EQ(DnFixture::cell(pager, 0, 1), "**2*20#1#");
    EXPECT_EQ(f.at(624), 0);  // the bytes after the message are not touched
}

TEST(FormDnInfoTest, NotesInTheCurrentForm) {
    DnFixture f;
    f.data.dataRecord = QByteArray(rec::kSize, 0);
    f.data.setNotes(toPanelText(QString::fromUtf8("Sklep Żabka")));
    f.settle();
    f.form->showTab(ui::TFormDn::Informacje);
    auto* memo = f.find<QPlainTextEdit>("Memo1");
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("Sklep Żabka"));
    // The memo itself cuts 600 characters down to 500, before anything is stored.
    memo->setPlainText(QString(600, QLatin1Char('x')));
    EXPECT_EQ(memo->toPlainText().size(), 500);
    // The notes reach the data set through this call, so the test makes it before reading them.
    f.form->infoTab()->storeNotes();
    EXPECT_EQ(f.data.notes(), QByteArray(500, 'x'));

    f.data.currentFileName = QStringLiteral("dom.sad");
    rec::setPstring(f.data.dataRecord, rec::kNotes + 51, 50, "Linia 2");
    f.form->Reload();
    EXPECT_EQ(memo->toPlainText().section(QLatin1Char('\n'), 1, 1), "Linia 2");
    memo->setPlainText(QStringLiteral("A\nB"));
    f.form->infoTab()->storeNotes();
    EXPECT_EQ(rec::pstringAt(f.data.dataRecord, rec::kNotes + 51, 50), "B");
    EXPECT_EQ(rec::pstringAt(f.data.dataRecord, rec::kNotes + 102, 50), "");
}

TEST(FormDnMonitoringTest, ImportFromAnotherFileReportsAndReloads) {
    QTemporaryDir dir;
    DnFixture f;
    f.settle();
    f.form->showTab(ui::TFormDn::Monitoring);

    QByteArray record(rec::kSize, 0);
    record.replace(rec::kImage, 6, "VER.06");
    record[rec::kImage + 225] = 14;  // format_s1: Contact ID
    const QString path = dir.filePath(QStringLiteral("inny.C06"));
    // Written with the host's key and context, the same ones the form has at hand when it imports.
    ASSERT_TRUE(writeDataFile(path, record, f.host.key, f.host.context));
    EXPECT_TRUE(f.form->monitoringTab()->importFrom(path));
    EXPECT_EQ(f.at(225), 14);
    EXPECT_EQ(f.host.scripted.informations.value(0), "Wczytano dane monitorowania.");
    auto* format = f.find<QComboBox>("CBx_formatS1");
    EXPECT_EQ(format->currentIndex(), 14);
    EXPECT_TRUE(ui::isMarkedChanged(format));

    // The same content under another version mark must be refused. The last import names a file
    // that was never created and gets the shorter message, as the second error in the list.
    QByteArray zp6 = record;
    zp6.replace(rec::kImage, 6, "VER.64");
    const QString other = dir.filePath(QStringLiteral("zp6.C64"));
    ASSERT_TRUE(writeDataFile(other, zp6, f.host.key, f.host.context));
    EXPECT_FALSE(f.form->monitoringTab()->importFrom(other));
    EXPECT_EQ(f.host.scripted.errors.value(0),
              QString::fromUtf8("Wersja danych różni się od aktualnej wersji centrali.\nNie odczytano danych."));
    EXPECT_FALSE(f.form->monitoringTab()->importFrom(dir.filePath(QStringLiteral("brak.C06"))));
    EXPECT_EQ(f.host.scripted.errors.value(1), "Nie odczytano danych.");
}

TEST(FormDnWindowTest, MdiChildClosingHidesAndTelimFollowsKind) {
    DnFixture f;
    QMdiArea area;
    // A second form on the same data. The area takes it over, and as the area is declared after
    // the fixture it goes first, while data and host still exist.
    auto* form = new ui::TFormDn(f.data, &f.host);
    QMdiSubWindow* sub = area.addSubWindow(form);
    area.show();
    sub->show();
    EXPECT_EQ(form->windowTitle(), "Dane centrali ZP10");
    form->showTab(ui::TFormDn::Monitoring);
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("PC_Mon"));
    EXPECT_TRUE(pages->isTabVisible(4));
    // Closing hides the sub-window but keeps it in the area's list, so it can be shown again.
    sub->close();
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(area.subWindowList().size(), 1);

    // The kind changes while the window is hidden and Reload() is not called, so showing the
    // window has to refresh the tabs.
    ASSERT_TRUE(f.data.selectPanelKind(5));
    sub->show();
    EXPECT_FALSE(pages->isTabVisible(4));
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("GB_radio"))->isVisible());
}

}  // namespace
}  // namespace varnika
