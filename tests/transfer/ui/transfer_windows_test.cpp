// The identification list, New passwords and local connection windows.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/developer_log.h"
#include "transfer/local_wizard.h"
#include "link/memory_line.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "transfer/ui/form_new_pswd.h"
#include "transfer/ui/form_rs_con.h"
#include "transfer/ui/form_id_list.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "support/test_env.h"

using namespace varnika;
using namespace varnika::ui;
namespace pw = varnika::passwords;

namespace {

// Builds one index line of fixed columns: two characters of kind, two passwords padded with zeros
// to 16 characters each, then the name from offset 34. "123456" becomes "1234560000000000".
QString line(const char* kind, const char* a, const char* b, const char* name) {
    return QLatin1String(kind) + QString::fromLatin1(a).leftJustified(16, QLatin1Char('0')) +
           QString::fromLatin1(b).leftJustified(16, QLatin1Char('0')) + QString::fromUtf8(name);
}

template <typename T>
T* child(QWidget& w, const char* name) {
    // A missing widget is reported with EXPECT because the ASSERT macros cannot be used in a
    // function that returns a value. The object names are therefore part of what these tests rely
    // on.
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Keeps the stored computer password in memory, so a test can set it directly and no real store is
// touched.
class Did final : public ComputerPasswordStore {
public:
    QString storedComputerPassword() const override { return value; }
    void setStoredComputerPassword(const QString& text) override { value = text; }
    QString value;
};

}  // namespace

TEST(TFormIdList, ShowsSortedFilesAndReturnsTheChosenLine) {
    TFormIdList form;
    // The lines are given in reverse order of name, so the row order seen below can only come from
    // sorting in the form.
    const QStringList index{line("04", "123456", "ABCDEF", "Zeta.C04"),
                            line("04", "123456", "ABCDEF", "alfa.C04")};
    form.Fill(index, 4, QStringLiteral("123456"), QStringLiteral("ABCDEF"));
    auto* list = child<QListWidget>(form, "ListBox1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("alfa"));
    // The click has to be queued before choose() is called, since choose() returns only once the
    // user has decided; the zero timer fires while it waits.
    QTimer::singleShot(0, [&] {
        list->setCurrentRow(1);
        child<QPushButton>(form, "BitBtn1")->click();
    });
    const std::optional<int> chosen = form.choose(4);
    ASSERT_TRUE(chosen);
    // Row 1 of the sorted list is Zeta, which is entry 0 of the index. The form must map the row
    // back to its source line and not use the row number as an index.
    EXPECT_EQ(form.ChosenLine(), index[0]);
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(),
              QStringLiteral("Odebrano zgłoszenie centrali:"));

    QTimer::singleShot(0, [&] { child<QPushButton>(form, "BitBtn2")->click(); });
    // The second button gives an empty result. The number passed to choose() also selects the
    // heading: 4 announces a panel, 225 a device.
    EXPECT_FALSE(form.choose(225));
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(),
              QStringLiteral("Odebrano zgłoszenie urządzenia:"));

    // An empty list is one line high.
    form.Fill({}, 4, QStringLiteral("123456"));
    // The height is taken from the empty list first, so that the two-line list can be compared
    // with it without a fixed pixel size.
    const int empty = list->height();
    form.Fill(index, 4, QStringLiteral("123456"));
    EXPECT_GT(list->height(), empty);
}

// Gives each test a kind 4 data set with known passwords in its image. The request starts as
// pending, so a test can see the form take it over when shown.
class NewPasswords : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the kind is selected, and the passwords are written last, into
        // the image of the selected kind.
        data.setProgramFolder(test::programDir());
        ASSERT_TRUE(data.selectPanelKind(4));
        pw::WritePassword(data, pw::Which::Panel, QStringLiteral("9E4B7C"));  // factory
        pw::WritePassword(data, pw::Which::Computer, QStringLiteral("12AB0F"));
        request.pending = true;
    }
    PanelDataSet data;
    Did did;
    NewPasswordsRequest request;
};

TEST_F(NewPasswords, UnchangedComputerPasswordIsWrittenBackAsTheSameBytes) {
    // The callback supplies the passwords already in use. Its one line holds C0FFEE as a panel
    // password, which the proposal must avoid.
    TFormNewPswd form(data, &did, &request,
                      [] { return QStringList{line("04", "C0FFEE", "", "X.C04")}; });
    form.show();
    EXPECT_FALSE(request.pending);
    auto* panelEdit = child<QLineEdit>(form, "Edit2");
    auto* computerEdit = child<QLineEdit>(form, "Edit3");
    EXPECT_EQ(panelEdit->maxLength(), 6);
    // Display order swaps the two digits of each byte: 12 AB 0F is shown as 21 BA F0. Saving must
    // swap them back, or an untouched field would change the password.
    EXPECT_EQ(computerEdit->text(), QStringLiteral("21BAF0"));  // display order
    EXPECT_EQ(computerEdit->echoMode(), QLineEdit::Password);
    const QString proposed = panelEdit->text();
    ASSERT_EQ(proposed.size(), 6);
    int writes = 0;
    // Connected before the click, so that a request sent during the click is counted.
    QObject::connect(&form, &TFormNewPswd::writeRequested, [&] { ++writes; });
    child<QPushButton>(form, "BitBtn1")->click();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Computer), QStringLiteral("12AB0F"));
    EXPECT_EQ(pw::ReadPasswordForDisplay(data, data.image, pw::Which::Panel), proposed);
    // The proposal is compared in plain order, the order of the index line, and only over the six
    // digits in use.
    EXPECT_NE(pw::ReadPassword(data, data.image, pw::Which::Panel).left(6),
              QStringLiteral("C0FFEE"));
}

TEST_F(NewPasswords, ComputerFieldSourcesAndReadOnlyMode) {
    pw::WritePassword(data, pw::Which::Computer, QStringLiteral("8C3D1A"));  // factory
    // An empty callback is passed, so the form has to cope without an index.
    TFormNewPswd form(data, &did, &request, {});
    // DID of 16 characters gives the proposal.
    did.value = QStringLiteral("A1B2C30000000000");
    form.show();
    // Only the first six of the 16 characters are used, again with swapped digits: A1 B2 C3
    // becomes 1A 2B 3C.
    EXPECT_EQ(child<QLineEdit>(form, "Edit3")->text(), QStringLiteral("1A2B3C"));
    form.close();
    // Any other length is never used.
    did.value = QStringLiteral("A1B2C3");
    form.show();
    // The fields are filled anew at each show(). Six characters would look like a usable password,
    // but the length rule is exactly 16.
    EXPECT_NE(child<QLineEdit>(form, "Edit3")->text(), QStringLiteral("1A2B3C"));
    form.close();
    // Read-only: the image's own value, disabled, and not written.
    form.setReadOnly(true);
    form.show();
    auto* computerEdit = child<QLineEdit>(form, "Edit3");
    // The stored text is still set, yet the image wins in this mode: 8C 3D 1A is shown as C8 D3
    // A1.
    EXPECT_EQ(computerEdit->text(), QStringLiteral("C8D3A1"));
    EXPECT_FALSE(computerEdit->isEnabled());
    child<QLineEdit>(form, "Edit2")->setText(QStringLiteral("12345"));  // wrong length: ignored
    form.save();
    // Five digits are dropped without touching the image, so the value from SetUp is still there.
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Panel), QStringLiteral("9E4B7C"));
    // The mode ends with save(), so it must be set again before the next read-only use.
    EXPECT_FALSE(form.readOnly());
}

TEST(TFormRsCon, ShowsTheWizardSteps) {
    // The link is given pointers to these objects. Locals are destroyed in reverse order, so
    // declaring them first keeps them alive until the link is gone.
    MemoryLine lineDev;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    SerialLink link(&lineDev, &log, &pending, &prompts, &modemLog);
    link.rs232.name = QStringLiteral("COM1");
    link.setPanelKind(4);
    Zp10LocalWizard wizard(link);
    // No tick is given in this test, so the steps seen below follow from the button clicks.
    wizard.setManualTicks(true);
    TFormRsCon form(wizard);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Połącz z ZP10"));
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), QStringLiteral("Port: COM1"));
    auto* memo = child<QPlainTextEdit>(form, "Memo1");
    // Showing the window already writes the first instruction, which ends by asking for OK.
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("Potwierdź klawiszem OK")));
    child<QPushButton>(form, "BitBtn1")->click();
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Załącz zasilanie centrali")));
    // After OK the wizard waits for the panel to be powered, and a second OK is blocked meanwhile.
    EXPECT_FALSE(child<QPushButton>(form, "BitBtn1")->isEnabled());
    child<QPushButton>(form, "BitBtn2")->click();
    EXPECT_FALSE(form.isVisible());
    // Closing by the second button must also return the wizard to step 0 and give up its route on
    // the link.
    EXPECT_EQ(wizard.step(), 0);
    EXPECT_FALSE(link.routeActive(Zp10LocalWizard::kRouteName));
}
