// The developer test window, reached from "Testy" in Service mode.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "shell/session.h"
#include "shell/support_bundle.h"
#include "shell/ui/form_test.h"
#include "shell/ui/main_window.h"
#include "support/test_env.h"

namespace varnika::ui {
namespace {

class TestWindowTest : public ::testing::Test {
protected:
    // Builds session and form on settings inside the temporary folder, then runs an idle pass on
    // both sides of an event round, so that events queued by the first pass are delivered before
    // the second. The manual timer driver comes last; a test can then enable the timer and find it
    // still enabled later.
    void start(bool serviceMode) {
        SessionOptions o;
        o.programDir = test::programDir();
        o.serviceMode = serviceMode;
        auto key = std::make_unique<QSettings>(dir.filePath("program.ini"), QSettings::IniFormat);
        key->setValue("DataPath", dir.filePath("Dane"));
        session = std::make_unique<Session>(o, std::move(key), secrets, prompts);
        form = std::make_unique<TForm1>(*session);
        // Answers a login request with 1 instead of showing a dialog, so it has to be in place
        // before the first idle pass.
        form->dialogs().login = [] { return 1; };
        form->runIdlePass();
        QApplication::processEvents();
        form->runIdlePass();
        session->link.timer().setDriver(ResponseTimer::Driver::Manual);
    }
    // Goes through the button as a user would. A disabled button ignores click(), and the result
    // is null when no window of that name exists under the form.
    TFormTest* open() {
        form->menu().button("ToolButton5")->click();
        return form->findChild<TFormTest*>("FormTest");
    }
    template <typename T>
    T* child(TFormTest* w, const char* name) {
        // The search covers nested children too and needs both name and type to match; otherwise
        // it returns null.
        return w->findChild<T*>(name);
    }

    // Members are destroyed in reverse order: the form goes before the session it was built on,
    // and the session before the prompts and secrets handed to it.
    QTemporaryDir dir;
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session;
    std::unique_ptr<TForm1> form;
};

TEST_F(TestWindowTest, OnlyInServiceMode) {
    start(false);
    EXPECT_FALSE(form->menu().toolBar3->isVisible());
    // Calls the form directly, past the hidden tool bar, to show that the method itself refuses
    // outside Service mode.
    form->showTestWindow();
    EXPECT_EQ(form->findChild<TFormTest*>("FormTest"), nullptr);
}

TEST_F(TestWindowTest, ShowsStatusAndRingAndKeepsTheLog) {
    start(true);
    session->devLog.clear();  // start-up lines
    // Added before the window opens, so the count of 2 further down also proves that the window
    // takes over lines already logged.
    session->devLog.addLine("first");
    TFormTest* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());

    // The status line follows the link at every idle pass.
    auto* status = child<QLabel>(w, "LabelStatus");
    // The pair at the end is the timer's enabled flag and its interval, so 0,2000 turns into
    // 1,8000 after the two setters below.
    EXPECT_EQ(status->text(), "stop_ TrybModem=0 TmrRS : 0,2000");
    session->link.timer().setInterval(8000);
    session->link.timer().setEnabled(true);
    form->runIdlePass();
    EXPECT_EQ(status->text(), "stop_ TrybModem=0 TmrRS : 1,8000");
    session->link.timer().setEnabled(false);
    EXPECT_TRUE(child<QLabel>(w, "LabelEfficiency")->text().isEmpty());  // no write yet

    // The receive ring: read position "[", write position "<".
    session->link.port().ring().append(QByteArrayView("\x01OK"));
    form->runIdlePass();
    const QStringList ring = child<QPlainTextEdit>(w, "MemoRing")->toPlainText().split('\n');
    // One header line and 32 rows. The last row is labelled 1F0, which is 31 * 16, so the rows
    // cover 512 bytes.
    ASSERT_EQ(ring.size(), 33);
    EXPECT_EQ(ring[0], "R=0 W=3 n=3");
    // Three bytes were appended and none read, so "[" stands before index 0 and "<" before index
    // 3, right after 4B.
    EXPECT_TRUE(ring[1].startsWith("000:[01 4F 4B<00 00")) << ring[1].toStdString();
    EXPECT_TRUE(ring[32].startsWith("1F0: 00"));

    // The log: lines as they come, saved to a file, cleared.
    session->devLog.addLine("Rs Timeout, cnt=1 stop_");
    auto* list = child<QListWidget>(w, "ListBoxLog");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Rs Timeout, cnt=1 stop_");
    const QString saved = dir.filePath("log.txt");
    // Stands in for the file dialog and must be set before the save button is clicked.
    w->chooseLogFile = [&] { return saved; };
    child<QPushButton>(w, "ButtonSave")->click();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({"first", "Rs Timeout, cnt=1 stop_"}));
    child<QPushButton>(w, "ButtonClear")->click();
    EXPECT_EQ(list->count(), 0);
    // The button has to empty the session's log itself, not just the list on screen.
    EXPECT_TRUE(session->devLog.lines().isEmpty());
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(TestWindowTest, TraceSwitchWritesToTheFileItShows) {
    start(true);
    TFormTest* w = open();
    ASSERT_NE(w, nullptr);
    auto* trace = child<QCheckBox>(w, "CheckBoxTrace");
    auto* file = child<QLineEdit>(w, "EditTraceFile");
    EXPECT_FALSE(trace->isChecked());
    trace->click();
    ASSERT_TRUE(session->link.trace().tracing());
    // The field shows the path with native separators; it is converted back so that it compares
    // with Qt paths, which use "/".
    const QString path = QDir::fromNativeSeparators(file->text());
    EXPECT_TRUE(path.startsWith(traceFolder())) << path.toStdString();
    session->link.trace().sent(QByteArray::fromHex("0152"));
    // Tracing is switched off before the file is read back.
    trace->click();
    EXPECT_FALSE(session->link.trace().tracing());
    EXPECT_EQ(QDir::fromNativeSeparators(file->text()), path);  // the last file stays named
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().trimmed().endsWith("TX 01 52"));
    // Up to three files could be listed, so this also needs a trace folder that held no other
    // trace when the test began.
    EXPECT_EQ(recentTraceFiles(3), QStringList{path});
}

}  // namespace
}  // namespace varnika::ui
