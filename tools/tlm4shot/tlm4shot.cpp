// Pictures of TFormTLM4 with data read over the program's serial code from
// the module substitute (a TLM-4 4.12 and a TLM LT-2 2.11), one per page, of
// the write preview of a TLM-4 edit, and of the Contact ID chooser with the
// shipped Polish list.
//   varnika-tlm4shot FOLDER PROGRAM_DIR

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTextStream>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/ui/form_write_preview.h"
#include "base/user_prompts.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_preview.h"
#include "devices/tlm4/tlm4_route.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "events/ui/form_cid.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/tlm4_substitute.h"

using namespace varnika;
using namespace varnika::ui;

namespace {

bool save(QWidget& w, const QString& path) {
    QApplication::processEvents();
    const bool ok = w.grab().save(path);
    QTextStream(stdout) << (ok ? "written: " : "failed: ") << path << "\n";
    return ok;
}

QString fileName(const QString& caption) {
    QString n = caption.toLower();
    for (QChar& c : n)
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    n.replace(QStringLiteral("ś"), QStringLiteral("s")).replace(QStringLiteral("ł"), QStringLiteral("l"));
    return n;
}

// Reads a module of `version` and grabs every page of the window, and the
// write preview of an edit when `withPreview`.
bool shoot(const QDir& out, const QByteArray& version, const QString& prefix, const CidDefinitions& defs,
           bool withPreview) {
    sim::Tlm4Options o;
    o.version = version;
    auto sub = sim::startTlm4Substitute(o);
    if (!sub) return false;
    QByteArray extended(28, '\0');
    extended[20] = 0x17;                      // a good signal
    extended[27] = static_cast<char>(0x80);  // reply byte 28 bit 7: the "Monitorowanie" group
    sub->setStatusBytes(QByteArray::fromHex("053100"), extended);
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.setPanelKind(244);
    Tlm4Route route;
    RouteRegistration reg = link.addRoute(route);
    Tlm4Module module(link, route, data, pending, &log);
    std::copy_n("1234", 4, data.moduleImage.begin() + 756);  // as a data file would hold it
    data.moduleReference = data.moduleImage;
    link.rs232.name = sub->path();
    if (!link.OpenLink(link.rs232, false)) return false;
    bool done = false;
    QObject::connect(&module, &Tlm4Module::transferEnded, [&](Outcome) { done = true; });
    TFormTLM4 w(module, false);
    w.setCidDescriber([&defs](int q, int e) { return defs.describe(q, e); });
    w.resize(1100, 720);
    w.show();
    module.open();
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!done) return false;
    // Poll once more so that the status line shows the module's state.
    t.restart();
    while (t.elapsed() < 1200) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // A changed value, to show the highlight.
    data.moduleImage[576] = 0x48;
    w.refreshPage();
    auto* pages = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    bool ok = true;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        ok = save(w, out.filePath(QStringLiteral("%1_%2_%3.png").arg(prefix).arg(i + 1).arg(fileName(pages->tabText(i))))) && ok;
    }
    if (withPreview) {
        // What a write would change: the SMS centre above and a new service password (masked).
        data.moduleImage[762] ^= 0x11;
        TFormWritePreview preview;
        preview.setChanges(tlm4::previewWrite(tlm4::ConstBytes(data.moduleReference),
                                              tlm4::ConstBytes(data.moduleImage),
                                              {module.dataVersion(), module.engine(), false}));
        preview.show();
        ok = save(preview, out.filePath(prefix + QStringLiteral("_write_preview.png"))) && ok;
    }
    module.close();
    port.close();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: varnika-tlm4shot FOLDER PROGRAM_DIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    CidDefinitions defs;
    defs.loadForEdition(QString::fromLocal8Bit(argv[2]), QStringLiteral("PL"));
    bool ok = shoot(out, "4.12", QStringLiteral("tlm4"), defs, true);
    ok = shoot(out, "2.11", QStringLiteral("tlm4_lt2"), defs, false) && ok;
    {
        TFormCID form(defs);
        form.setUp(QStringLiteral("Naruszenie wejścia 1"), {1, 130, 1, 15});
        form.show();
        ok = save(form, out.filePath(QStringLiteral("cid_chooser.png"))) && ok;
    }
    return ok ? 0 : 1;
}
