#include "link/port_doctor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/com_ports.h"
#include "link/announcement.h"
#include "link/async64.h"
#include "link/text_frames.h"

namespace varnika::doctor {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortDoctor)
};

QString speedsText(const QList<int>& speeds) {
    QStringList out;
    for (int s : speeds) out << QString::number(s);
    return out.join(QStringLiteral(", "));
}

// The index of the line's speed table for a bit rate (1200 → 2 ... 19200 → 6).
int speedIndex(int bitsPerSecond) {
    switch (bitsPerSecond) {
    case 1200: return 2;
    case 2400: return 3;
    case 4800: return 4;
    case 9600: return 5;
    case 19200: return 6;
    // Marks a rate without an index; probeLine skips such a speed.
    default: return -1;
    }
}

int bitsPerSecond(int speedIndex) {
    static constexpr int kRates[] = {110, 300, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    return speedIndex >= 0 && speedIndex < int(std::size(kRates)) ? kRates[speedIndex] : 0;
}

QString groupOf(const QString& path) {
    struct stat st{};
    // A node that cannot be examined gives an empty name; a group without a name gives its number.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    const group* g = ::getgrgid(st.st_gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
}

// What could be wrong after an open fails or another holds the port.
Diagnosis nodeCheck(const QString& port, const QString& path, const Environment& env) {
    Diagnosis d;
    if (!QFileInfo::exists(path)) {
        d.finding = Finding::Missing;
        d.message = Texts::tr("Port %1 nie istnieje.").arg(port);
        QStringList ports;
        PortNamesFromRegistry(ports, env.sysTtyRoot);
        UsbSerialPortNames(ports, env.byIdDir);
        d.advice = ports.isEmpty() ? Texts::tr("Podłącz przejściówkę lub kabel i sprawdź, czy system widzi port.")
                                   : Texts::tr("Wybierz jeden z portów dostępnych w tym komputerze:");
        d.details = ports;
        return d;
    }
    if (env.canOpen && !env.canOpen(path)) {
        const QString group = groupOf(path);
        const QString user = env.userName ? env.userName() : QString();
        d.finding = Finding::PermissionDenied;
        d.message = Texts::tr("Brak uprawnień do portu %1 (grupa „%2”).").arg(port, group);
        d.advice = Texts::tr("Dodaj użytkownika do grupy portu i zaloguj się ponownie:");
        d.details << QStringLiteral("sudo usermod -aG %1 %2").arg(group, user);
        return d;
    }
    return d;
}

}  // namespace

QString Diagnosis::text() const {
    QStringList lines{message};
    if (!advice.isEmpty()) lines << advice;
    for (const QString& d : details) lines << QStringLiteral("  ") + d;
    return lines.join(QLatin1Char('\n'));
}

Environment Environment::system() {
    Environment env;
    env.userName = [] {
        const passwd* pw = ::getpwuid(::geteuid());
        return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(::geteuid());
    };
    // Asks for the rights without opening the node; both reading and writing must be allowed.
    env.canOpen = [](const QString& path) { return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0; };
    return env;
}

QStringList portHolders(const QString& devicePath, const QString& procRoot) {
    // The descriptor links name the real node, so a by-id link must be resolved before comparing.
    // A path that does not exist resolves to nothing and has no holders.
    const QString target = QFileInfo(devicePath).canonicalFilePath();
    if (target.isEmpty()) return {};
    const QString self = QString::number(QCoreApplication::applicationPid());
    QStringList holders;
    const QDir proc(procRoot);
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        pid.toInt(&numeric);
        // Only numeric directories are processes; this program's own descriptors are left out.
        if (!numeric || pid == self) continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        // System is needed because the descriptors sought point at device nodes, which the listing
        // would otherwise omit. A directory the user may not read lists nothing, so such a holder
        // stays unseen here.
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() != target) continue;
            QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
            const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
            holders << (name.isEmpty() ? pid : QStringLiteral("%1 (%2)").arg(pid, name));
            // One entry per process is enough, even if it holds the port through several
            // descriptors.
            break;
        }
    }
    return holders;
}

Diagnosis checkPort(const QString& port, const Environment& env) {
    const QString path = resolvePortName(portDevicePath(port));
    Diagnosis d = nodeCheck(port, path, env);
    if (d.finding != Finding::Ok) return d;
    const QStringList holders = portHolders(path, env.procRoot);
    if (!holders.isEmpty()) {
        d.finding = Finding::Busy;
        d.message = Texts::tr("Port %1 jest używany przez inny program.").arg(port);
        d.advice = Texts::tr("Zamknij ten program i spróbuj ponownie:");
        d.details = holders;
        return d;
    }
    TComm64 line;
    line.setDeviceName(path);
    if (!line.open()) {
        d.finding = Finding::Busy;
        d.message = Texts::tr("Portu %1 nie można otworzyć: %2").arg(port, line.lastError());
        d.advice = Texts::tr("Port może być zajęty przez program, którego system nie pokazuje, albo nie jest portem szeregowym.");
        return d;
    }
    line.close();
    d.message = Texts::tr("Port %1 otwiera się.").arg(port);
    return d;
}

QString recogniseReply(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // Tries each 0x01 as the start of a frame, so noise or a cut-off frame ahead of a good one
    // does no harm. In the bytes FF 00 01 ... the first attempt starts at offset 2.
    for (qsizetype at = bytes.indexOf('\x01'); at >= 0; at = bytes.indexOf('\x01', at + 1)) {
        const std::span<const std::uint8_t> rest(data + at, static_cast<std::size_t>(bytes.size() - at));
        const QByteArrayView view(bytes.constData() + at, bytes.size() - at);
        if (view.startsWith(textframe::positive()) || view.startsWith(textframe::negative()) || textframe::blockReplyValid(rest))
            return QStringLiteral("ZP10");
        switch (announcement::kindOf(rest)) {
        case announcement::Kind::Zp6Zp10: {
            announcement::Zp6Announcement a;
            // The kind alone is not enough: if parsing fails, the search goes on from the next
            // 0x01.
            if (announcement::parseZp6(rest, a) == announcement::ParseResult::Ok) return QStringLiteral("ZP6/ZP10");
            break;
        }
        case announcement::Kind::Zp5: {
            announcement::Zp5Announcement a;
            if (announcement::parseZp5(rest, a) == announcement::ParseResult::Ok) return QStringLiteral("ZP5");
            break;
        }
        // These two kinds are accepted without parsing the rest of the frame.
        case announcement::Kind::Zp5Armed:
        case announcement::Kind::Zp5Refuses:
            return QStringLiteral("ZP5");
        default:
            break;
        }
    }
    return {};
}

Diagnosis probeLine(const QString& port, const ProbeOptions& options, const Environment& env) {
    Diagnosis d = checkPort(port, env);
    if (d.finding != Finding::Ok) return d;
    const QString path = resolvePortName(portDevicePath(port));
    QList<int> speeds{options.speed};
    for (int s : options.speeds)
        if (!speeds.contains(s)) speeds << s;

    QList<int> garbled;
    const QByteArray probe = textframe::readBlock(0);
    for (int speed : speeds) {
        TComm64 line;
        line.setDeviceName(path);
        if (speedIndex(speed) < 0 || !line.setBaudRateIndex(speedIndex(speed)) || !line.open()) continue;
        line.write(reinterpret_cast<const std::uint8_t*>(probe.constData()), static_cast<int>(probe.size()));
        QByteArray got;
        QDeadlineTimer deadline(options.listenMs);
        while (!deadline.hasExpired()) {
            std::uint8_t buffer[256];
            const int n = line.read(buffer, sizeof buffer);
            if (n > 0) got.append(reinterpret_cast<const char*>(buffer), n);
            else QThread::msleep(10);  // a silent line holds a read for the line's own time-out
        }
        line.close();
        const QString device = recogniseReply(got);
        if (!device.isEmpty()) {
            d.answeringSpeed = speed;
            d.answeringDevice = device;
            d.details = {Texts::tr("Sprawdzone prędkości: %1").arg(speedsText(speeds.mid(0, speeds.indexOf(speed) + 1)))};
            if (!options.expected.isEmpty() && !device.contains(options.expected) && !options.expected.contains(device)) {
                d.finding = Finding::OtherDevice;
                d.message = Texts::tr("Na porcie %1 odpowiada %2, a oczekiwano %3.").arg(port, device, options.expected);
                d.advice = Texts::tr("Sprawdź, czy kabel prowadzi do właściwego urządzenia i czy wybrano właściwy typ centrali.");
            } else if (speed != options.speed) {
                d.finding = Finding::OtherSpeed;
                d.message = Texts::tr("Na porcie %1 %2 odpowiada przy %3 bit/s, a port ustawiono na %4 bit/s.")
                                .arg(port, device)
                                .arg(speed)
                                .arg(options.speed);
                d.advice = Texts::tr("Zmień prędkość w konfiguracji portu.");
            } else {
                d.message = Texts::tr("Port %1 działa: %2 odpowiada przy %3 bit/s.").arg(port, device).arg(speed);
                d.advice.clear();
            }
            return d;
        }
        if (!got.isEmpty()) garbled << speed;
    }
    d.details = {Texts::tr("Sprawdzone prędkości: %1").arg(speedsText(speeds))};
    if (!garbled.isEmpty()) {
        d.finding = Finding::Garbled;
        d.message = Texts::tr("Na porcie %1 przychodzą zniekształcone bajty (prędkości: %2).").arg(port, speedsText(garbled));
        d.advice = Texts::tr("Urządzenie nadaje z inną prędkością lub parzystością niż sprawdzone: ustaw je zgodnie z portem.");
    } else {
        d.finding = Finding::Silent;
        d.message = Texts::tr("Na porcie %1 nie pojawił się żaden bajt.").arg(port);
        d.advice = Texts::tr("Sprawdź kabel, zasilanie urządzenia i czy wybrano właściwy port.");
    }
    return d;
}

QString noAnswerAdvice(const QString& port, int speedIndex, qint64 bytesHeard) {
    if (bytesHeard == 0)
        return Texts::tr("Na porcie %1 nie pojawił się żaden bajt. Sprawdź kabel, zasilanie urządzenia i czy wybrano "
                         "właściwy port.")
            .arg(port);
    return Texts::tr("Na porcie %1 przyszły bajty (%2), ale nie odpowiedź urządzenia. Sprawdź, czy urządzenie nadaje "
                     "z prędkością portu (%3 bit/s) i z tą samą parzystością, i czy podłączono właściwe urządzenie.")
        .arg(port)
        .arg(bytesHeard)
        .arg(bitsPerSecond(speedIndex));
}

}  // namespace varnika::doctor
