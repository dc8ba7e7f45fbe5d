// Renders every tab of the ZP10, ZP6 and ZP5 editors, filled with sample data, into PNG files.

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>

#include "editors/editor_host.h"
#include "editors/encodings.h"
#include "editors/ui/form_dn.h"
#include "editors/ui/form_zp5.h"
#include "base/ui/form_write_preview.h"
#include "editors/ui/form_zp6.h"
#include "editors/write_preview.h"
#include "paneldata/new_from_template.h"
#include "paneldata/field_entries.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "base/codepage.h"

namespace {

// The least an editor form needs from its host: fixed answers, no prompts object and a
// default-built file context. It holds no other state, so one instance can serve several forms.
class SampleHost : public varnika::EditorHost {
public:
    bool passwordRight() const override { return true; }
    int linkState() const override { return 0; }
    // Taken from the same context that dataFileContext hands out, so the two cannot disagree.
    QByteArray recordKey() const override { return context_.keys.initial; }
    varnika::UserPrompts* prompts() const override { return nullptr; }
    const varnika::DataFileContext& dataFileContext() const override { return context_; }

private:
    varnika::DataFileContext context_;
};

// Writes into one 16-byte slot of the extension, with the offset counted from its start. The
// caller must keep offset + 16 within the extension, since subspan does not check it.
void putName(varnika::PanelDataSet& data, int offset, const QString& name) {
    varnika::enc::nameFromText(name, std::span<std::uint8_t>(data.extension).subspan(static_cast<std::size_t>(offset), 16));
}

void fillSample(varnika::PanelDataSet& data) {
    // The kind is chosen before any byte is written, so nothing done by that call can overwrite
    // the sample values.
    data.selectPanelKind(6);
    auto& im = data.image;
    im[8] = 0x12; im[9] = 0x34; im[10] = 0xFF;
    im[11] = 0x52; im[12] = 0xC2; im[13] = 0x98; im[14] = 0x98;
    im[15] = 0x05; im[16] = 0x02; im[17] = 0x30;
    im[18] = 0x30; im[19] = 0x45; im[20] = 0x15;
    im[21] = 3; im[22] = 5; im[23] = 7;
    im[24] = 0xFF; im[25] = 0x00; im[26] = 0x00; im[27] = 0xFF;
    // Fills 16-byte tables, one byte per input, so offset 96 + i belongs to input i + 1.
    for (int i = 0; i < 16; ++i) {
        im[96 + i] = 6;
        // Cycles through 1 to 5 so that different line types show: i = 0 gives 1, i = 4 gives 5
        // and i = 5 gives 1 again.
        im[112 + i] = static_cast<std::uint8_t>(1 + i % 5);
        im[128 + i] = static_cast<std::uint8_t>(i < 2 ? 0x00 : 0x03);
        im[176 + i] = i < 2 ? 0x20 : 0x00;
        im[144 + i] = 30;
        im[320 + i] = static_cast<std::uint8_t>(0x10 + i);
    }
    im[56] = 0x07; im[57] = 0x30; im[58] = 0x16; im[59] = 0x00;
    im[228] = im[229] = im[230] = im[231] = 0x99;
    im[240] = 0x17; im[241] = 0x80;
    im[242] = 0x12; im[243] = 0xFF;
    im[60] = 0x01; im[63] = 0x03; im[64] = 0x20;
    im[65] = 0x14; im[66] = 0x05;
    im[70] = 0x23; im[74] = 0x05;
    im[223] = 0x32; im[224] = 2;
    im[225] = 14; im[226] = 13; im[227] = 0x01;
    varnika::enc::phoneFromText(QStringLiteral("0221234567"), std::span<std::uint8_t>(im).subspan(256, 8), true, true);
    varnika::enc::phoneFromText(QStringLiteral("*48601"), std::span<std::uint8_t>(im).subspan(512, 8), true, true);
    varnika::enc::phoneFromText(QStringLiteral("601234567"), std::span<std::uint8_t>(im).subspan(208, 8), true, true);
    im[272] = 0x21; im[273] = 0x43;
    im[576] = 0x80; im[577] = 0x41;
    // The limit of 80 digits is twice the 40 bytes of the field, which ends just before offset
    // 624.
    varnika::enc::pagerDigitsFromText(QStringLiteral("**2*5#2*76*00#12#"), std::span<std::uint8_t>(im).subspan(584, 40), 80);
    im[768] = 0x13; im[769] = 0x14;
    // Takes the snapshot that edits are measured against. Image values set above this line count
    // as unchanged, those set below it as edits, so moving a line across it changes how its field
    // is drawn.
    data.reference = data.image;
    // A few edits not yet written to the panel show in the change colour.
    im[19] = 0x60;
    // The XOR clears the bit only because 0x52, set above, has it: 0x52 becomes 0x12.
    im[11] ^= 0x40;  // "Monitorowanie" cleared
    // Here the bit was clear, so the same operation sets it: 0x01 becomes 0x03.
    im[227] ^= 0x02;  // stations: "Tylko Stacja 2"
    im[97] = 7;
    im[65] = 0x11;
    data.extension[1] = '2'; data.extension[2] = '0'; data.extension[3] = '5';
    const char* inputs[] = {"Drzwi wejściowe", "Okno kuchnia", "Salon PIR", "Garaż"};
    // Neighbouring slots are 16 bytes apart, so the four names start at 1174, 1190, 1206 and 1222.
    for (int i = 0; i < 4; ++i) putName(data, 1174 + 16 * i, QString::fromUtf8(inputs[i]));
    putName(data, 1094, QStringLiteral("Dom"));
    putName(data, 1110, QStringLiteral("Garaz"));
    putName(data, 1430, QStringLiteral("Syrena"));
    putName(data, 1526, QStringLiteral("System OK"));
    putName(data, 262, QStringLiteral("Administrator"));
    putName(data, 262 + 16, QStringLiteral("Jan Kowalski"));
    data.telephoneNumber = QStringLiteral("0221234500");
    // Assigned before the notes are set, so that replacing the record cannot discard anything
    // setNotes may store in it.
    data.dataRecord = QByteArray(11754, 0);
    data.setNotes(varnika::toPanelText(QString::fromUtf8("Dom jednorodzinny\nJan Kowalski\nul. Polna 1\nKlucze u sąsiada")));
}


// A ZP6 kind 100 from its template, with a few values and unsaved changes.
bool fillZp6Sample(varnika::PanelDataSet& data, const varnika::DataFileContext& ctx) {
    using namespace varnika::fields;
    // Loads the template before anything else, as the values below are laid over it. On failure
    // the caller reports it and builds no form.
    if (!varnika::newFromTemplate(data, 100, ctx.keys.initial, ctx, false)) return false;
    auto& im = data.image;
    // Returns a reference to the byte at the field's address plus d, so the result can be read,
    // assigned or XORed in place. Nothing here checks d against the field's length; a d too large
    // lands in the next field.
    auto at = [&im](const varnika::Dl_Dt& f, int d = 0) -> std::uint8_t& { return im[static_cast<std::size_t>(f.a + d)]; };
    at(ee_swtch1) = 0xD0;
    at(ee_ilrng) = 4;
    at(fun_aux) = 0x31;
    at(we_strefy0) = 0x3F;
    at(we_strefy1) = 0xC0;
    // Index d walks through one-byte entries of a field, here the first eight of each table.
    for (int i = 0; i < 8; ++i) {
        at(czulosc_we, i) = 6;
        at(typ_czujnik, i) = static_cast<std::uint8_t>(1 + i % 5);
        at(typ_wejscia, i) = i < 2 ? 0x00 : 0x03;
        at(_alarm_lin, i) = static_cast<std::uint8_t>(0x10 + i);
    }
    at(typ_wy1) = 0x01; at(czas_wy1) = 0x03;
    at(typ_wy1, 1) = 0x14; at(lista_lwy1, 1) = 0x05;
    at(format_s1) = 14;
    // A two-byte value is written as two single bytes at consecutive addresses: 0x21 at the
    // field's address and 0x43 right after it.
    at(id_s1) = 0x21; at(id_s1, 1) = 0x43;
    at(str_kom) = 0x80; at(str_kom, 1) = 0x41;
    varnika::enc::phoneFromText(QStringLiteral("0221234567"), std::span<std::uint8_t>(im).subspan(nr_tel_s1.a, 8), true, true);
    varnika::enc::phoneFromText(QStringLiteral("*48601"), std::span<std::uint8_t>(im).subspan(nr_tel0.a, 8), true, true);
    varnika::enc::pagerDigitsFromText(QStringLiteral("**2*5#2*76*00#12#"), std::span<std::uint8_t>(im).subspan(kom1.a, 40), 80);
    // The template with the values above becomes the reference; the three image bytes changed next
    // are the unsaved edits.
    data.reference = data.image;
    at(ee_gt_wy) = 0x60;
    // Flips one bit of the 0xD0 set above, giving 0x90, so it is sure to differ from the
    // reference.
    at(ee_swtch1) ^= 0x40;
    at(czulosc_we, 1) = 7;
    // These names go into the extension, which the snapshot of the image does not cover, so
    // writing them after it adds no image change.
    const char* inputs[] = {"Drzwi wejściowe", "Okno kuchnia", "Salon PIR", "Garaż"};
    for (int i = 0; i < 4; ++i) putName(data, 1174 + 16 * i, QString::fromUtf8(inputs[i]));
    putName(data, 1094, QStringLiteral("Dom"));
    putName(data, 1430, QStringLiteral("Syrena"));
    putName(data, 262, QStringLiteral("Administrator"));
    data.telephoneNumber = QStringLiteral("0221234500");
    data.setNotes(varnika::toPanelText(QString::fromUtf8("Sklep\nAnna Nowak\nul. Krótka 3")));
    return true;
}

// A ZP5 at sub-version 10 from its template, with a few values and unsaved changes.
bool fillZp5Sample(varnika::PanelDataSet& data, const varnika::DataFileContext& ctx) {
    using namespace varnika::fields;
    // Must come first for the same reason as in fillZp6Sample, and a false result likewise leaves
    // the form unbuilt.
    if (!varnika::newFromTemplate(data, 90, ctx.keys.initial, ctx, false)) return false;
    auto& im = data.image;
    auto at = [&im](const varnika::Dl_Dt& f, int d = 0) -> std::uint8_t& { return im[static_cast<std::size_t>(f.a + d)]; };
    at(TypCzWe0) = 0x10; at(TypCzWe0, 1) = 20;
    at(TypCzWe0, 4) = 0x22;
    at(TypOut2) = 4; at(CzasOut2) = 15;
    at(iFormatS1) = 15;
    at(IdCentr) = 0x12; at(IdCentr, 1) = 0x34;
    at(KodyAlWe) = 0x31; at(KodyAlWe, 1) = 0x32;
    varnika::enc::phoneFromText(QStringLiteral("0221234567"), std::span<std::uint8_t>(im).subspan(NrStacji1.a, 8), false, true);
    const char* inputs[] = {"Drzwi", "Okno", "PIR salon"};
    // Unlike the other two samples, the names here lie in the image itself, 16 bytes apart from
    // the address of OpisWe0. They therefore have to be written before the snapshot, or they would
    // count as edits.
    for (int i = 0; i < 3; ++i)
        varnika::enc::plainNameFromText(QString::fromUtf8(inputs[i]), std::span<std::uint8_t>(im).subspan(OpisWe0.a + 16 * i, 16));
    varnika::enc::plainNameFromText(QStringLiteral("Wlasciciel"), std::span<std::uint8_t>(im).subspan(OpisUzM.a, 16));
    data.reference = data.image;
    at(iCzasNaWy) = 45;
    // A flipped bit differs from the reference whatever value the template gave this byte.
    at(iOpcje1) ^= 0x01;
    data.setNotes(varnika::toPanelText(QString::fromUtf8("Garaż\nJan Kowalski")));
    return true;
}

// Saves every tab of `form` (and the sub-tabs of `sub` on tab `subTab`) as prefix_N_name.png.
int renderTabs(varnika::ui::EditorForm& form, const QDir& dir, const QString& prefix, const QStringList& names,
               int subTab) {
    // A fixed size gives every picture the same dimensions, whatever size the form would choose
    // for itself.
    form.resize(1180, 640);
    form.show();
    int failures = 0;
    // A failed write is counted and reported but does not stop the run, so one bad file does not
    // cost the remaining pictures.
    auto save = [&](const QString& name) {
        QApplication::processEvents();
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        if (!form.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            ++failures;
        }
    };
    // The index picks both the tab and its name, so the list must follow the form's tab order.
    for (int t = 0; t < names.size(); ++t) {
        form.showTab(t);
        // Tab numbers in file names start at 1: prefix zp6 with t = 6 gives zp6_7_monitoring.
        const QString base = QStringLiteral("%1_%2_%3").arg(prefix).arg(t + 1).arg(names[t]);
        save(base);
        // A subTab of -1 matches no index, which is how a form without sub-tabs is passed.
        if (t != subTab) continue;
        auto* sub = form.findChild<QTabWidget*>(QStringLiteral("PC_Mon"));
        // Starts at 1 because the picture just saved already shows sub-tab 0. The first extra file
        // therefore ends in _2. A missing tab widget simply skips the loop.
        for (int s = 1; sub && s < sub->count(); ++s) {
            sub->setCurrentIndex(s);
            save(QStringLiteral("%1_%2").arg(base).arg(s + 1));
        }
        // Goes back to the first sub-tab, so the form is left as it was found.
        if (sub) sub->setCurrentIndex(0);
    }
    return failures;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = static_cast<int>(args.indexOf(QStringLiteral("--screenshots")));
    // indexOf gives -1 when the option is absent; the second test catches the option standing last
    // with no folder after it.
    if (at < 0 || at + 1 >= args.size()) {
        QTextStream(stderr) << "usage: varnika-screens --screenshots DIR\n";
        return 2;
    }
    const QDir dir(args[at + 1]);
    // Creates missing parent folders too, and succeeds when the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        QTextStream(stderr) << "cannot create " << dir.path() << "\n";
        return 1;
    }
    varnika::PanelDataSet data;
    fillSample(data);
    SampleHost host;
    // Built only after fillSample, so the form starts from complete data. The same data set is
    // used again for the write preview below.
    varnika::ui::TFormDn form(data, &host);
    form.resize(1180, 640);
    form.show();

    const char* names[] = {"informacje", "opcje", "manipulatory_lcd", "wejscia",
                           "strefy",     "wyjscia", "monitoring",     "powiadamianie"};
    int failures = 0;
    auto save = [&](const QString& name) {
        QApplication::processEvents();
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        if (!form.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            ++failures;
        }
    };
    // The count must match the names array, and the names must follow the order of the Tab values,
    // since t is cast straight to one.
    for (int t = 0; t < 8; ++t) {
        form.showTab(static_cast<varnika::ui::TFormDn::Tab>(t));
        // For example, t = 6 gives dn_7_monitoring.
        save(QStringLiteral("dn_%1_%2").arg(t + 1).arg(QString::fromLatin1(names[t])));
        if (t == varnika::ui::TFormDn::ManipulatoryLcd) {
            auto* sub = form.findChild<QTabWidget*>(QStringLiteral("PC_LCD"));
            // Sub-tab 0 is already in the picture above, so only indices 1 and 2 are saved here,
            // with endings _2 and _3.
            for (int s = 1; s <= 2; ++s) {
                sub->setCurrentIndex(s);
                save(QStringLiteral("dn_%1_%2_%3").arg(t + 1).arg(QString::fromLatin1(names[t])).arg(s + 1));
            }
            sub->setCurrentIndex(0);
        }
        if (t == varnika::ui::TFormDn::Monitoring) {
            auto* sub = form.findChild<QTabWidget*>(QStringLiteral("PC_Mon"));
            // Same scheme with four further sub-tabs, giving the endings _2 to _5.
            for (int s = 1; s <= 4; ++s) {
                sub->setCurrentIndex(s);
                save(QStringLiteral("dn_%1_%2_%3").arg(t + 1).arg(QString::fromLatin1(names[t])).arg(s + 1));
            }
            sub->setCurrentIndex(0);
        }
    }
    {
        // The write preview: the panel holds the sample with a few values of its own.
        data.reference = data.image;
        // The reference plays the panel's side here, so it is changed and the image stays put: the
        // image has 0x12 after the earlier edit and the reference gets 0x52 back.
        data.reference[11] ^= 0x40;  // an option box
        data.reference[97] = 2;      // input 2's sensitivity
        // The image holds 1 + 1 % 5 = 2 at this offset, so the value 1 makes a difference to list.
        data.reference[113] = 1;     // input 2's line type
        data.reference[709] ^= 0x01;  // a zone's blocking
        data.reference[1020] = 0x5A;  // a byte no editor shows
        varnika::ui::TFormWritePreview preview;
        preview.setChanges(varnika::preview::compare(data, varnika::preview::referenceOf(data),
                                                     varnika::preview::imageOf(data)));
        preview.show();
        QApplication::processEvents();
        const QString path = dir.filePath(QStringLiteral("write_preview.png"));
        if (!preview.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            ++failures;
        }
        // Undoes the made-up panel values, so the data set that the form was built on has no
        // differences left.
        data.reference = data.image;
    }
    // One host serves both smaller editors, so the templates are read with the same context that
    // the forms get from their host.
    SampleHost smallHost;
    {
        varnika::PanelDataSet zp6;
        // A template that cannot be loaded counts as one failure, and the ZP5 pictures are still
        // made.
        if (!fillZp6Sample(zp6, smallHost.dataFileContext())) {
            QTextStream(stderr) << "no ZP6 template\n";
            ++failures;
        } else {
            varnika::ui::TFormZP6 zp6Form(zp6, &smallHost);
            failures += renderTabs(zp6Form, dir, QStringLiteral("zp6"),
                                   {"informacje", "opcje", "nazwy", "wejscia", "strefy", "wyjscia", "monitoring",
                                    "powiadamianie"},
                                   varnika::ui::TFormZP6::Monitoring);
        }
    }
    {
        varnika::PanelDataSet zp5;
        if (!fillZp5Sample(zp5, smallHost.dataFileContext())) {
            QTextStream(stderr) << "no ZP5 template\n";
            ++failures;
        } else {
            varnika::ui::TFormZP5 zp5Form(zp5, &smallHost);
            // The -1 means that no tab of this form has sub-tabs to picture.
            failures += renderTabs(zp5Form, dir, QStringLiteral("zp5"),
                                   {"informacje", "opcje", "wejscia_wyjscia", "monitorowanie"}, -1);
        }
    }
    // A single picture that could not be made is enough for exit code 1, though all the others
    // have been attempted.
    return failures == 0 ? 0 : 1;
}
