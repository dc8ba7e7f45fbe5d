// Pictures of the on-line windows with a sample panel state: the three keypad
// windows with their detail views, the troubles window and the clock dialog.
//   varnika-onlineshot FOLDER

#include <QApplication>
#include <QDir>
#include <QTextEdit>
#include <QTextStream>

#include "online/ui/form_awarie.h"
#include "online/ui/form_keypad.h"
#include "online/ui/form_keypad5.h"
#include "online/ui/form_keypad6.h"
#include "online/ui/form_zegar.h"

using namespace varnika;
using namespace varnika::ui;

namespace {

// Reports each path with its outcome and returns it, so that main can carry on with the remaining
// windows after a failure.
bool save(QWidget& w, const QString& path) {
    QApplication::processEvents();
    const bool ok = w.grab().save(path);
    QTextStream(stdout) << (ok ? "written: " : "failed: ") << path << "\n";
    return ok;
}

KeypadPanelInfo sampleInfo(int kind) {
    KeypadPanelInfo info;
    info.kind = kind;
    info.fileBase = QStringLiteral("Biuro");
    const char* zones[] = {"Wejście", "Korytarz", "Biuro 1", "Biuro 2", "Magazyn", "Okno płn.", "Okno płd.", "Garaż"};
    // Eight names serve all zones in turn: index 8 gets "Wejście" again.
    for (int i = 0; i < online::kZones; ++i)
        info.zoneNames[static_cast<std::size_t>(i)] = QString::fromUtf8(zones[i % 8]);
    info.partitionNames = {QStringLiteral("Biuro"), QStringLiteral("Magazyn"), QStringLiteral("Garaż"), QString()};
    // Marks the zones from index 12 on as unused, so the windows also have unused zones to show.
    // The fourth partition, with its empty name, is unused too.
    for (int i = 12; i < online::kZones; ++i) info.zoneUsed[static_cast<std::size_t>(i)] = false;
    info.partitionUsed[3] = false;
    return info;
}

// Sets single bytes and leaves the rest of the state as it was, so it is meant for a state just
// created.
void sampleStatus(OnlineState& st) {
    OnlineStatus& s = st.status;
    s.zones[0] = 0x80;          // violated
    s.zones[2] = 0x20;          // alarm memory
    s.zones[5] = 0x08;          // blocked
    // Two bits are combined in one zone, which shows that a zone byte can carry several conditions
    // at once.
    s.zones[6] = 0x40 | 0x10;   // tamper
    s.partitions[0] = 0x40;     // armed
    s.partitions[1] = 0x08 | 0x02;
    s.partitions[2] = 0x80;     // exit time
    s.outputs[0] = 0x10;
    s.outputs[2] = 0x04;
    s.flags[4][0] = 0x20 | 0x40 | 0x01;  // A armed, trouble, zone LED 1
    s.flags[5][0] = 0x04;
    s.flags[1][0] = 0x01;
    s.flags[3][0] = 0x11;
    s.clockHours = 0x14;
    s.clockMinutes = 0x05;
    st.freshness = 10;
    st.indicator = true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: varnika-onlineshot FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    // Shared by the first keypad, the troubles window and the clock dialog, so the sample status
    // set for the keypad is still there for the later two. The other keypads have states of their
    // own.
    OnlineState state;
    {
        TFormKeypad w(state);
        w.setPanelInfoSource([] { return sampleInfo(4); });
        w.show();
        w.toggleDetails();
        sampleStatus(state);
        // The window was created and shown before the state was filled, so it needs these calls to
        // pick the sample up.
        w.tick500();
        w.refreshCable();
        w.enterKey(1);
        w.enterKey(2);
        w.tickLeds();
        w.face()->showAllLit();
        // The &= keeps an earlier failure and still evaluates the call, so one bad picture does
        // not prevent the others.
        ok &= save(w, out.filePath(QStringLiteral("keypad-zp10.png")));
        w.hide();
    }
    {
        OnlineState st6;
        TFormkeypad6 w(st6);
        w.setPanelInfoSource([] { return sampleInfo(97); });
        w.show();
        w.toggleDetails();
        sampleStatus(st6);
        w.tick500();
        w.refresh();
        w.face()->showAllLit();
        ok &= save(w, out.filePath(QStringLiteral("keypad-zp6.png")));
        w.hide();
    }
    {
        OnlineState st5;
        TFormKeypad5 w(st5);
        // Fixed at the same second as setAtPcSecond below. No time has passed between the two, so
        // the clock shown does not depend on when the program runs.
        w.setClock([] { return qint64{1000}; });
        w.show();
        w.toggleDetails();
        Zp5OnlineStatus& z = st5.zp5;
        z.systemFlags = 0x08;
        z.zones[0] = 0x20;
        z.zones[3] = 0x40;
        z.alarmMemory = 0x01;
        z.output1 = 0x02;
        z.output23 = 0x02;
        z.troubles = 0x0001;
        z.hours = 0x09;
        z.day = 0x15;
        z.month = 0x03;
        // 32400 + 420 + 5 = 32825 seconds, which is 09:07:05.
        z.secondsOfDay = 9 * 3600 + 7 * 60 + 5;
        z.setAtPcSecond = 1000;
        st5.freshness = 30;
        w.refresh('A');
        w.tick500();
        w.face()->showAllLit();
        ok &= save(w, out.filePath(QStringLiteral("keypad-zp5.png")));
        w.hide();
    }
    {
        TFormAwarie t(state);
        t.setKind(6);
        t.show();
        // Sets bits 0, 7 and 12, so the list has several entries. It must be set before
        // showTroubles reads it.
        state.troubles = 0x1081;
        t.showTroubles();
        ok &= save(t, out.filePath(QStringLiteral("troubles-window.png")));
        t.hide();
    }
    {
        TFormZegar z(state);
        // A fixed date and time make the picture the same on each run.
        z.setClock([] { return QDateTime(QDate(2026, 12, 15), QTime(14, 5)); });
        z.show();
        ok &= save(z, out.filePath(QStringLiteral("clock-dialog.png")));
    }
    // One failed picture is enough for exit code 1, even if the others were written.
    return ok ? 0 : 1;
}
