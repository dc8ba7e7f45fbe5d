// The support bundle: a stored zip any unzip reads, and no secret of the
// session in any of its entries, in any form a log or a trace may hold it.

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/codepage.h"
#include "base/stored_zip.h"
#include "devices/tlm4/tlm4_layout.h"
#include "editors/encodings.h"
#include "link/service_frames.h"
#include "paneldata/field_access.h"
#include "paneldata/passwords.h"
#include "shell/developer_test.h"
#include "shell/program_settings.h"
#include "shell/session.h"
#include "shell/support_bundle.h"
#include "sim/zp10_launch.h"
#include "support/cli_runner.h"
#include "support/test_env.h"

namespace varnika {
namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(StoredZip, WritesWhatUnzipAndTheReaderTakeBack) {
    EXPECT_EQ(zip::crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32
    const std::vector<zip::Entry> entries = {{"a.txt", "alpha\n"}, {"slady/ś.txt", QByteArray(70000, '\x5A')}, {"empty", {}}};
    const QByteArray archive = zip::storedZip(entries);
    const auto back = zip::readStoredZip(archive);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    for (size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ((*back)[k].name, entries[k].name);
        EXPECT_EQ((*back)[k].data, entries[k].data);
    }
    QByteArray damaged = archive;
    damaged[40] = static_cast<char>(damaged[40] ^ 1);  // inside "alpha"
    EXPECT_FALSE(zip::readStoredZip(damaged));
    EXPECT_FALSE(zip::readStoredZip(archive.left(archive.size() - 10)));
    EXPECT_FALSE(zip::readStoredZip("PK"));

    // An unzip tool takes it as it is, when the machine has one.
    QTemporaryDir dir;
    QFile f(dir.filePath("t.zip"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(archive);
    f.close();
    if (QFile::exists("/usr/bin/unzip")) {
        QProcess unzip;
        unzip.start("/usr/bin/unzip", {"-t", "-qq", f.fileName()});
        ASSERT_TRUE(unzip.waitForFinished(30000));
        EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();
    }
}

TEST(SecretRedactor, MasksEveryFormOfASecret) {
    SecretRedactor r;
    r.addHexPassword("A1B2C3");
    r.addText("Żółw77");
    const QByteArray bytes = QByteArray::fromHex("A1B2C3");
    const struct {
        QString in;
        QString out;
    } texts[] = {
        {"hasło A1B2C3.", "hasło ***."},
        {"swapped 1A2B3C", "swapped ***"},
        {"dump a1 b2 c3 00", "dump *** 00"},
        {"user Żółw77 in", "user *** in"},
        {"nothing 12 34", "nothing 12 34"},
    };
    for (const auto& t : texts) EXPECT_EQ(r.redactText(t.in), t.out) << t.in.toStdString();
    EXPECT_FALSE(r.redactToUtf8(QString::fromLatin1(QByteArray("x") + bytes + "y")).contains(bytes));
    EXPECT_FALSE(r.redactToUtf8(QString::fromLatin1(toPanelText("Żółw77"))).contains(toPanelText("Żółw77")));

    // A received secret split over two bursts, and a service request with the
    // password scrambled in its fields.
    QByteArray request = serviceframe::buildZp6Request({'u', 0, 5, {0xA1, 0xB2, 0xC3}, {}, false}, 0x37);
    const QStringList trace = r.redactTrace({"10:00:00.000 RX 55 A1", "10:00:00.050 RX B2 C3 66",
                                             "10:00:00.100 TX " + QString::fromLatin1(request.toHex(' ').toUpper())});
    EXPECT_EQ(trace[0], "10:00:00.000 RX 55 **");
    EXPECT_EQ(trace[1], "10:00:00.050 RX ** ** 66");
    const QStringList cells = trace[2].mid(16).split(' ');
    for (int k : {7, 8, 9, 14, 15, 16}) EXPECT_EQ(cells[k], "**") << k;
    EXPECT_EQ(cells[3], "75");  // the command stays readable
}

// Runs the event loop until `exchange` finishes (or 30 s pass).
template <typename Exchange>
bool runToEnd(Exchange& exchange, const std::function<bool()>& start) {
    QEventLoop loop;
    bool done = false;
    Outcome outcome = Outcome::Cancelled;
    auto c = QObject::connect(&exchange, &Exchange::finished, &loop, [&](Outcome o) {
        outcome = o;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (start() && !done) loop.exec();
    QObject::disconnect(c);
    return outcome == Outcome::Done;
}

// Every form of every secret a bundle entry must not hold.
QStringList leaks(const zip::Entry& e, const SecretRedactor& secrets) {
    QStringList found;
    const QString text = QString::fromUtf8(e.data);
    for (const QByteArray& b : secrets.byteForms())
        if (e.data.contains(b)) found << e.name + ": bytes " + QString::fromLatin1(b.toHex(' '));
    for (const QString& t : secrets.textForms())
        if (text.contains(t, Qt::CaseInsensitive)) found << e.name + ": text " + t;
    return found;
}

// A session that wrote a panel over the cable with the wire trace on, knows a
// computer password, panel, service and module codes and program passwords:
// its bundle holds the logs and the trace, and none of those secrets.
TEST(SupportBundle, SessionThatUsedPasswordsLeavesNoneInTheBundle) {
    QString error;
    auto panel = sim::startZp10Substitute(6, 0, {}, &error);
    ASSERT_TRUE(panel) << error.toStdString();
    QTemporaryDir dir;
    SessionOptions o;
    o.programDir = test::programDir();
    o.serviceMode = true;
    NoSecretStore store;
    ScriptedPrompts prompts(Answer::Yes);
    auto key = std::make_unique<QSettings>(dir.filePath("program.ini"), QSettings::IniFormat);
    key->setValue("DataPath", dir.filePath("Dane"));
    key->setValue("DID", "5E6F71");  // left by an older version
    key->setValue("Keys/UsersRecordKey", "Q9z!xK");
    Session s(o, std::move(key), store, prompts);
    s.loadUsers();
    s.loadSettings();
    s.users.user(1).password = "Kłódka42";
    s.users.user(2).password = "Mazur991";
    s.loggedInUser = 1;

    ASSERT_TRUE(s.data.selectPanelKind(6));
    passwords::WritePassword(s.data, passwords::Which::Computer, "A1B2C3");
    passwords::WritePassword(s.data, passwords::Which::Panel, "D4E5F6");
    const QByteArray service = QByteArray::fromHex("918273").left(enc::servicePasswordSize(6));
    ASSERT_TRUE(setFieldBytes(s.data.image, fields::haslo_serw, service));
    const int login = s.tlm4.layout().offset(tlm4::Field::LoginPassword);
    ASSERT_GE(login, 0);
    std::copy_n("739146", 6, s.data.moduleImage.begin() + login);

    DeveloperTest test(s);
    ASSERT_TRUE(test.setTrace(true));
    s.link.rs232.name = panel->path();
    ASSERT_TRUE(s.link.OpenLink(s.link.rs232, true));
    ASSERT_TRUE(runToEnd(s.zp10Writer(), [&] { return s.startWrite(); }));
    s.devLog.addLine("computer password typed: 5e6f71, module login 739146");
    s.modemLog.addLine(QString::fromUtf8("Hasło: Kłódka42"));
    ASSERT_EQ(s.data.kind(), 6);

    // The trace really carries the passwords: the image blocks go out unscrambled.
    const QString traceText = QString::fromUtf8(readAll(test.traceFile()));
    ASSERT_TRUE(traceText.contains("A1 B2 C3") || traceText.contains("1A 2B 3C")) << traceText.left(400).toStdString();

    const QString out = dir.filePath("bundle.zip");
    const SupportBundleInput input = supportBundleInput(s);
    ASSERT_TRUE(writeSupportBundle(input, out, &error)) << error.toStdString();
    const auto entries = zip::readStoredZip(readAll(out));
    ASSERT_TRUE(entries);
    QStringList names;
    for (const auto& e : *entries) names << e.name;
    EXPECT_EQ(names.mid(0, 4), QStringList({"wersja.txt", "ustawienia.txt", "log_dewelopera.txt", "log_polaczenia.txt"}));
    ASSERT_EQ(names.size(), 5);
    EXPECT_TRUE(names[4].startsWith("slady/trace-"));

    // Every form of every secret, whatever the session's redactor thinks.
    SecretRedactor all;
    for (const char* hex : {"A1B2C3", "D4E5F6", "5E6F71"}) all.addHexPassword(hex);
    all.addBytes(service);
    for (const char* text : {"Kłódka42", "Mazur991", "739146", "Q9z!xK"}) all.addText(QString::fromUtf8(text));
    for (const auto& e : *entries) EXPECT_TRUE(leaks(e, all).isEmpty()) << leaks(e, all).join('\n').toStdString();

    // What support needs is still there.
    const QString settings = QString::fromUtf8((*entries)[1].data);
    EXPECT_TRUE(settings.contains("Sesja/PortRS.port = ")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("DID = (usunięto)"));
    const QString trace = QString::fromUtf8((*entries)[4].data);
    EXPECT_TRUE(trace.contains(" TX ") && trace.contains(" RX ") && trace.contains("**"));
}

TEST(SupportBundle, CommandLine) {
    const QString cli = "varnika-cli";
    QTemporaryDir dir;
    test::CliRun run = test::runProgram(cli, {"bundle", "--help"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("OUT.zip"));
    EXPECT_EQ(test::runProgram(cli, {"bundle"}, dir.path()).exitCode, 2);
    EXPECT_EQ(test::runProgram(cli, {"bundle", "a.zip", "--traces", "x"}, dir.path()).exitCode, 2);
    EXPECT_EQ(test::runProgram(cli, {"bundle", dir.filePath("no/such/folder/a.zip")}, dir.path()).exitCode, 1);

    // The program's settings hold a computer password and a user password.
    {
        auto key = openProgramKey(editionFor("PL"), "varnika");
        key->setValue("DID", "C0FFEE");
        key->setValue("DataPath", dir.filePath("Dane"));
        key->sync();
    }
    run = test::runProgram(cli, {"bundle", dir.filePath("b.zip")}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto entries = zip::readStoredZip(readAll(dir.filePath("b.zip")));
    ASSERT_TRUE(entries);
    SecretRedactor all;
    all.addHexPassword("C0FFEE");
    for (const auto& e : *entries) EXPECT_TRUE(leaks(e, all).isEmpty()) << leaks(e, all).join('\n').toStdString();
    EXPECT_TRUE(QString::fromUtf8((*entries)[1].data).contains("DataPath = " + dir.filePath("Dane")));
}

}  // namespace
}  // namespace varnika
