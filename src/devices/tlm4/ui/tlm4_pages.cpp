// The pages of TFormTLM4, each a list of bound controls.

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_controls.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "devices/tlm4/ui/tlm4_binding.h"
#include "devices/tlm4/ui/tlm4_page_builder.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace tlm4;
using F = Field;

namespace {

// Builds the form's tab pages and ties their widgets to bytes of the module image. Plain controls
// and grids are created by name through builder_, while widgets with their own encoding get a
// hand-made Tlm4Binding: load copies image bytes into the widget, store writes them back, and
// bytes gives the offset and length it covers. User edits reach the image through bindings_, which
// is told which widget changed. Offsets are looked up in the module's layout inside the callbacks,
// not fixed when a page is built. Both builder_ and bindings_ must exist before a page method
// runs, and they are used after it returns.
QWidget* scrolled(QWidget* content) {
    auto* s = new QScrollArea;
    // The scroll area takes ownership of the content here. The area itself has no parent yet, so
    // whoever receives the returned page must place it in a parent.
    s->setWidget(content);
    // Lets the content grow with the viewport; without this it would keep its own size and leave
    // unused space in a large window.
    s->setWidgetResizable(true);
    return s;
}

// A two-digit value as a BCD byte.
std::uint8_t toBcd(int v) { return static_cast<std::uint8_t>(((v / 10) << 4) | (v % 10)); }

}  // namespace

// Lays out four areas side by side: GSM settings, options, a number grid and a prefix grid. Only
// the modem and RS-232 speed boxes are bound by hand here; the other fields are created by the
// builder from their names.
QWidget* TFormTLM4::buildMainPage() {
    // The bytes callbacks below capture this reference and run after the page is built, so the
    // object behind builder_ must outlive the bindings and must not be replaced while they exist.
    Tlm4PageBuilder& b = *builder_;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetTLM4"));
    auto* grid = new QGridLayout(page);

    // The box title is the path of one control's table entry, so it follows the table and is not
    // spelled out here. The other group boxes take their titles from the table or from the grid's
    // group in the same way.
    auto* gsm = new QGroupBox(b.entry(QStringLiteral("E_smsc")).path, page);
    auto* f1 = new QFormLayout(gsm);
    f1->addRow(b.caption(QStringLiteral("E_hasloDwnl")), b.control(gsm, QStringLiteral("E_hasloDwnl")));
    f1->addRow(b.caption(QStringLiteral("E_hasloSerw")), b.control(gsm, QStringLiteral("E_hasloSerw")));
    f1->addRow(b.caption(QStringLiteral("E_pin")), b.control(gsm, QStringLiteral("E_pin")));
    f1->addRow(b.caption(QStringLiteral("E_smsc")), b.control(gsm, QStringLiteral("E_smsc")));
    f1->addRow(b.caption(QStringLiteral("E_smsPrefix")), b.control(gsm, QStringLiteral("E_smsPrefix")));
    f1->addRow(b.caption(QStringLiteral("E_pager")), b.control(gsm, QStringLiteral("E_pager")));
    f1->addRow(b.caption(QStringLiteral("E_de64")), b.control(gsm, QStringLiteral("E_de64")));
    f1->addRow(b.caption(QStringLiteral("SE_noTel")), b.control(gsm, QStringLiteral("SE_noTel")));
    f1->addRow(b.caption(QStringLiteral("SE_noGsm")), b.control(gsm, QStringLiteral("SE_noGsm")));
    f1->addRow(b.caption(QStringLiteral("SE_ring")), b.control(gsm, QStringLiteral("SE_ring")));
    auto* modem = new QComboBox(gsm);
    modem->setObjectName(QStringLiteral("CB_modem"));
    {
        Tlm4Binding bind;
        bind.widget = modem;
        // Reports the offset and length of the bytes the widget stands for. It is a callback so
        // that the answer follows the layout in force when it is asked.
        bind.bytes = [&b] { return b.span(F::ModemFormat, 0, 1); };
        bind.load = [this, modem] {
            // A negative offset means the current layout does not have this field. Load then shows
            // item 0 and store writes nothing, since the offset would otherwise be used as an
            // index before the start of the image.
            const int o = module_.layout().offset(F::ModemFormat);
            const int v = o < 0 ? 0 : module_.data().moduleImage[static_cast<std::size_t>(o)];
            // A byte above 16 or past the end of the list is shown as item 0; with five items,
            // byte 9 selects item 0. Only the display changes: the byte itself stays as it is
            // until a store.
            modem->setCurrentIndex(v > 16 || v >= modem->count() ? 0 : v);
            modem->setToolTip(modem->currentText());
        };
        bind.store = [this, modem] {
            const int o = module_.layout().offset(F::ModemFormat);
            if (o >= 0) module_.data().moduleImage[static_cast<std::size_t>(o)] = static_cast<std::uint8_t>(modem->currentIndex());
            modem->setToolTip(modem->currentText());
        };
        bindings_->add(bind);
        // The activated signal comes only from a choice made by the user, so the setCurrentIndex
        // call in load does not count as an edit. Connecting currentIndexChanged instead would
        // report loads as edits too.
        connect(modem, &QComboBox::activated, this, [this, modem] { bindings_->stored(modem); });
    }
    f1->addRow(b.caption(modem->objectName()), modem);
    f1->addRow(b.caption(QStringLiteral("SE_autoreset")), b.control(gsm, QStringLiteral("SE_autoreset")));
    f1->addRow(b.caption(QStringLiteral("E_flash")), b.control(gsm, QStringLiteral("E_flash")));
    f1->addRow(b.caption(QStringLiteral("E_clipPlus")), b.control(gsm, QStringLiteral("E_clipPlus")));
    f1->addRow(b.caption(QStringLiteral("E_local")), b.control(gsm, QStringLiteral("E_local")));
    grid->addWidget(gsm, 0, 0, 2, 1);

    auto* opts = new QGroupBox(b.entry(QStringLiteral("CB_A0")).path, page);
    auto* vo = new QVBoxLayout(opts);
    for (int i = 0; i < 8; ++i)
        vo->addWidget(b.control(opts, QStringLiteral("CB_A%1").arg(i)));
    // Number 3 is left out of this list because bit 3 of the option B byte belongs to the speed
    // box below. A separate check box for it would let two controls write the same bit.
    for (int bit : {2, 4, 5, 6, 7}) vo->addWidget(b.control(opts, QStringLiteral("CB_B%1").arg(bit)));
    vo->addWidget(b.control(opts, QStringLiteral("CB_C3")));
    vo->addWidget(b.control(opts, QStringLiteral("CB_C5")));
    vo->addWidget(b.control(opts, QStringLiteral("CB_C6")));
    vo->addWidget(b.control(opts, QStringLiteral("CB_C1_4")));
    for (const char* name : {"CB_lcd", "CB_clipAnswer"}) {
        vo->addWidget(b.label(opts, b.caption(QLatin1String(name))));
        vo->addWidget(b.control(opts, QLatin1String(name)));
    }
    // RS-232 speed: 19200 bit 4 of byte C, 9600 bit 3 of byte B, 4800 neither.
    vo->addWidget(b.label(opts, b.caption(QStringLiteral("RG_speed"))));
    auto* speed = new QComboBox(opts);
    speed->setObjectName(QStringLiteral("RG_speed"));
    speed->addItems({QStringLiteral("4800 bps"), QStringLiteral("9600 bps"), QStringLiteral("19200bps")});
    {
        Tlm4Binding bind;
        bind.widget = speed;
        // The range runs from option B over three bytes so that it covers both bytes the speed
        // depends on. The byte in the middle is included in the range but is not written by this
        // box.
        bind.bytes = [&b] { return std::pair<int, int>{b.span(F::OptionB).first, 3}; };  // B, modem format, C
        bind.load = [this, speed] {
            const int ob = module_.layout().offset(F::OptionB);
            const int oc = module_.layout().offset(F::OptionC);
            // The speed needs both option bytes, so if the layout lacks either one the box is left
            // unchanged. The store below skips the write under the same condition.
            if (ob < 0 || oc < 0) return;
            const auto& img = module_.data().moduleImage;
            // Bit 4 of option C is tested first, so it wins if both bits are set in loaded data:
            // the box then shows index 2, not index 1.
            const int i = bitOf(img[static_cast<std::size_t>(oc)], 4) ? 2 : bitOf(img[static_cast<std::size_t>(ob)], 3) ? 1 : 0;
            speed->setCurrentIndex(std::min(i, speed->count() - 1));
        };
        bind.store = [this, speed] {
            const int ob = module_.layout().offset(F::OptionB);
            const int oc = module_.layout().offset(F::OptionC);
            if (ob < 0 || oc < 0) return;
            auto& img = module_.data().moduleImage;
            // Both bits are written on every store, so the old speed is cleared as the new one is
            // set. Going from index 1 to index 2 clears bit 3 of B and sets bit 4 of C; index 0
            // clears both.
            setBit(img[static_cast<std::size_t>(ob)], 3, speed->currentIndex() == 1);
            setBit(img[static_cast<std::size_t>(oc)], 4, speed->currentIndex() == 2);
        };
        bindings_->add(bind);
        connect(speed, &QComboBox::activated, this, [this, speed] { bindings_->stored(speed); });
    }
    vo->addWidget(speed);
    auto* bands = new QGroupBox(b.entry(QStringLiteral("CB_band0")).path, opts);
    auto* hb = new QHBoxLayout(bands);
    for (int i = 0; i < 4; ++i) hb->addWidget(b.control(bands, QStringLiteral("CB_band%1").arg(i)));
    vo->addWidget(bands);
    grid->addWidget(opts, 0, 1, 2, 1);

    auto* numbers = new QGroupBox(b.gridGroup(QStringLiteral("SG_dozwolone")), page);
    auto* vn = new QVBoxLayout(numbers);
    vn->addWidget(b.grid(numbers, QStringLiteral("SG_dozwolone")));
    grid->addWidget(numbers, 0, 2, 2, 1);

    auto* prefixes = new QGroupBox(b.gridGroup(QStringLiteral("SG_prefiksy")), page);
    auto* vp = new QVBoxLayout(prefixes);
    vp->addWidget(b.grid(prefixes, QStringLiteral("SG_prefiksy")));
    auto* fp = new QFormLayout;
    fp->addRow(b.caption(QStringLiteral("E_prefUsuw")), b.control(prefixes, QStringLiteral("E_prefUsuw")));
    fp->addRow(b.caption(QStringLiteral("E_prefDod")), b.control(prefixes, QStringLiteral("E_prefDod")));
    vp->addLayout(fp);
    grid->addWidget(prefixes, 0, 3);
    return scrolled(page);
}

// Stacks the phone grid, the confirmation text, the event grid, four line check boxes, the test
// period and the SMS control grid from top to bottom. The test period is the only field bound by
// hand, because its length depends on the data version.
QWidget* TFormTLM4::buildNotificationPage() {
    Tlm4PageBuilder& b = *builder_;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetPow"));
    auto* v = new QVBoxLayout(page);

    // Phones: number, repeat count, confirmation, SMS, "Kom.x2", "+".
    v->addWidget(b.grid(page, QStringLiteral("SG_tel")));
    auto* fc = new QFormLayout;
    fc->addRow(b.caption(QStringLiteral("E_smsPotw")), b.control(page, QStringLiteral("E_smsPotw")));
    v->addLayout(fc);

    // Events: SMS text and the notification of Tel.1..4.
    v->addWidget(b.grid(page, QStringLiteral("SG_zdarzenia")));

    auto* lineOk = new QGroupBox(b.entry(QStringLiteral("CB_lineOk0")).path, page);
    lineOk->setObjectName(QStringLiteral("GB_lineOk"));
    auto* hl = new QHBoxLayout(lineOk);
    for (int k = 0; k < 4; ++k)
        hl->addWidget(b.control(lineOk, QStringLiteral("CB_lineOk%1").arg(k)));
    v->addWidget(lineOk);

    // Test transmission period: BCD days (from "4.09"), hours, minutes.
    auto* test = new QLineEdit(page);
    test->setObjectName(QStringLiteral("ME_test"));
    {
        Tlm4Binding bind;
        bind.widget = test;
        bind.bytes = [this] {
            // The version is read on each call, so the range follows the loaded data. Load and
            // store use the same \"4.09\" limit, and the three places must change together or the
            // reported range no longer matches the bytes written.
            return std::pair<int, int>{module_.layout().offset(F::TestPeriod), module_.dataVersion() >= "4.09" ? 3 : 2};
        };
        bind.load = [this, test] {
            const int o = module_.layout().offset(F::TestPeriod);
            if (o < 0) return;
            const auto* p = module_.data().moduleImage.data() + o;
            // Passes a copy of exactly two or three bytes; the number of bytes is how the
            // formatter receives the older or the newer form.
            test->setText(testPeriodText({p, p + (module_.dataVersion() >= "4.09" ? 3 : 2)}));
        };
        bind.store = [this, test] {
            const int o = module_.layout().offset(F::TestPeriod);
            if (o < 0) return;
            QList<int> n;
            // Splits the text at spaces and keeps only the pieces that are whole numbers, so unit
            // words between them are ignored. \"2 d 12 h 30 min\" gives 2, 12 and 30, while a
            // number joined to its unit, such as \"12h\", is dropped.
            for (const QString& part : test->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (bool ok = false; part.toInt(&ok), ok) n << part.toInt();
            auto* p = module_.data().moduleImage.data() + o;
            // Newer data holds days, hours and minutes. Missing numbers are filled with zeros at
            // the end, so typing only \"5\" means 5 days, 0 hours and 0 minutes. The filling also
            // guarantees that the three indexes below exist.
            if (module_.dataVersion() >= "4.09") {
                while (n.size() < 3) n << 0;
                // One value above its limit discards the whole period rather than being cut down:
                // 32 days with 5 hours is stored as three zero bytes.
                if (n[0] > 31 || n[1] > 24 || n[2] > 59) n = {0, 0, 0};
                // Each number takes one byte with the tens in the high nibble and the units in the
                // low one, so 31 becomes 0x31.
                for (int i = 0; i < 3; ++i) p[i] = toBcd(n[i]);
            } else {
                while (n.size() < 2) n << 0;
                // Older data has hours and minutes only, and here each value is limited
                // separately: 120 hours is stored as 0x99 and 75 minutes as 0x59. The first number
                // typed therefore means hours, not days as in the newer form.
                p[0] = toBcd(std::min(n[0], 99));
                p[1] = toBcd(std::min(n[1], 59));
            }
        };
        bindings_->add(bind);
        // After the store everything is loaded again, so the line shows what was really kept. Text
        // that was reset, limited or partly ignored is replaced by the text made from the stored
        // bytes. Setting text from code does not emit editingFinished, so the reload does not
        // start another round.
        connect(test, &QLineEdit::editingFinished, this, [this, test] {
            bindings_->stored(test);
            bindings_->loadAll();
        });
    }
    auto* ft = new QFormLayout;
    ft->addRow(b.caption(test->objectName()), test);
    v->addLayout(ft);

    auto* ctl = new QGroupBox(b.gridGroup(QStringLiteral("SG_smsSter")), page);
    auto* vc = new QVBoxLayout(ctl);
    vc->addWidget(b.grid(ctl, QStringLiteral("SG_smsSter")));
    v->addWidget(ctl);
    return scrolled(page);
}

// Places the command grid on the left over the full height, with the input, output and CLIP grids
// stacked to its right. The command captions are filled in here because they depend on the data
// version.
QWidget* TFormTLM4::buildControlPage() {
    Tlm4PageBuilder& b = *builder_;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetSter"));
    auto* v = new QGridLayout(page);

    // Control commands: rows 1..28, SMS text and DTMF code (grey where the command has none).
    QTableWidget* cmd = b.grid(page, QStringLiteral("SG_polecenia"));
    for (int row = 0; row < 28; ++row) {
        // Rows count from 0 but commands from 1, so row 0 asks for the caption of command 1. The
        // table takes ownership of the item in setItem.
        auto* it = new QTableWidgetItem(commandCaption(row + 1, module_.dataVersion()));
        // With only the enabled flag the caption is drawn normally but can be neither selected nor
        // edited.
        it->setFlags(Qt::ItemIsEnabled);
        cmd->setItem(row, 0, it);
        // Column 0 is the caption; of the other two, a column with no entry in the control table
        // for this row is marked as having no field.
        for (int col : {1, 2})
            if (!b.has(cmd->objectName(), row, col)) Tlm4PageBuilder::noField(cmd, row, col);
    }
    v->addWidget(cmd, 0, 0, 3, 1);

    QTableWidget* in = buildInputsGrid(page, QStringLiteral("SG_wejscia"));
    v->addWidget(in, 0, 1);

    // Outputs: monostable time, control sources, control by CLIP, local control.
    v->addWidget(b.grid(page, QStringLiteral("SG_wyjscia")), 1, 1);
    v->addWidget(b.grid(page, QStringLiteral("SG_clip")), 2, 1);
    return scrolled(page);
}

// The inputs grid of the TLM-4 and LT-2 pages (the Layout table gives each family's bytes).
QTableWidget* TFormTLM4::buildInputsGrid(QWidget* parent, const QString& name) {
    Tlm4PageBuilder& b = *builder_;
    // The builder makes the grid from its table entries first. The loop below then gives rows 0,
    // 2, 4, 5 and 6 their own load and store functions, as their texts stand for single bits,
    // times with a unit, or a choice between columns.
    QTableWidget* in = b.grid(parent, name);
    // Loads a special cell through the table's text of its byte.
    const auto shown = [this, &b, &name](int row, int k) {
        const Control& c = b.entry(name, row, k);
        // The returned function keeps its own copies of the formatter, field and index. It runs
        // long after this method has ended, so it must not hold on to the name argument, which is
        // captured by reference only for the helper itself.
        return [this, show = c.show, f = c.field, index = c.index] {
            return show({module_.data().moduleImage[static_cast<std::size_t>(module_.layout().offset(f, index))]});
        };
    };
    // k is both the grid column and the input number, 0 to 3. Rows 0 and 2 share the one input
    // types byte: row 0 uses bits 4 to 7 and row 2 bits 0 to 3. For k = 2 those are bits 6 and 2,
    // and setBit changes just the one named.
    for (int k = 0; k < 4; ++k) {
        b.cell(
            in, 0, k, shown(0, k),
            [this, k](const QString& t) { setBit(module_.data().moduleImage[module_.layout().offset(F::InputTypes)], 4 + k, t.contains(QLatin1String("NO"))); },
            [&b] { return b.span(F::InputTypes, 0, 1); });
        b.cell(
            in, 2, k, shown(2, k),
            [this, k](const QString& t) { setBit(module_.data().moduleImage[module_.layout().offset(F::InputTypes)], k, t.contains(QLatin1String("min"))); },
            [&b] { return b.span(F::InputTypes, 0, 1); });
        // Rows 4 and 5 hold one time byte for each input and differ only in the field and the
        // larger unit: minutes for row 4, hours for row 5.
        for (int row : {4, 5}) {
            const Field f = row == 4 ? F::AutoresetTimes : F::BlockingTimes;
            b.cell(
                in, row, k, shown(row, k),
                [this, f, k, row](const QString& t) {
                    // The unit as shown (the library's) or typed in Polish.
                    const bool large = t.contains(row == 4 ? tr("min.") : tr("godz.")) ||
                                       t.contains(row == 4 ? QLatin1String("min") : QLatin1String("godz"));
                    // The number is the text before the first space, limited to 0..127, and the
                    // unit is looked for anywhere in the text. In row 4 \"5 min\" gives 5 with the
                    // large unit and \"200 s\" gives 127 with the small one; text that does not
                    // start with a number gives 0.
                    const TimeByte tb{std::clamp(t.section(QLatin1Char(' '), 0, 0).toInt(), 0, 127), large};
                    module_.data().moduleImage[module_.layout().offset(f, k)] = timeByte(tb);
                },
                [&b, f, k] { return b.span(f, k, 1); });
        }
        // Row 6 marks at most one of the four inputs. Option C1 keeps the chosen column in bits 5
        // and 6, and bit 7 set means that no input is chosen.
        b.cell(
            in, 6, k, [this, k] {
                const std::uint8_t c1 = module_.data().moduleImage[module_.layout().offset(F::OptionC1)];
                // Bit 7 has to be checked as well, because with no choice stored the number bits
                // can still read 0 and would otherwise mark the first column.
                return !bitOf(c1, 7) && ((c1 >> 5) & 3) == k ? QStringLiteral(" X") : QString();
            },
            [this, k](const QString& t) {
                std::uint8_t& c1 = module_.data().moduleImage[module_.layout().offset(F::OptionC1)];
                // Any text that is not blank selects this column and clears bit 7, which also ends
                // the previous choice since there is only one number. For k = 2 and a byte of 0x83
                // the result is 0x43: bits 0 to 4 are kept.
                if (!t.trimmed().isEmpty()) c1 = static_cast<std::uint8_t>((c1 & 0x1F) | (k << 5));
                else if (!bitOf(c1, 7) && ((c1 >> 5) & 3) == k) c1 = static_cast<std::uint8_t>((c1 & 0x1F) | 0x80);
            },
            [&b] { return b.span(F::OptionC1, 0, 1); });
    }
    return in;
}

// Puts the main settings, the notification phones and the options in one row, with the SMS control
// grid below across all three columns. The repeat counts and the test period are bound by hand
// because they use half bytes and BCD.
QWidget* TFormTLM4::buildLtPage() {
    Tlm4PageBuilder& b = *builder_;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetLT"));
    auto* grid = new QGridLayout(page);
    auto* main = new QGroupBox(b.entry(QStringLiteral("E_ltSmsc")).path, page);
    auto* f = new QFormLayout(main);
    f->addRow(b.caption(QStringLiteral("E_ltSmsc")), b.control(main, QStringLiteral("E_ltSmsc")));
    f->addRow(b.caption(QStringLiteral("E_ltPin")), b.control(main, QStringLiteral("E_ltPin")));
    f->addRow(b.caption(QStringLiteral("E_ltKod")), b.control(main, QStringLiteral("E_ltKod")));
    f->addRow(b.caption(QStringLiteral("E_ltPrefix")), b.control(main, QStringLiteral("E_ltPrefix")));
    f->addRow(b.caption(QStringLiteral("E_ltPager")), b.control(main, QStringLiteral("E_ltPager")));
    f->addRow(b.caption(QStringLiteral("E_ltDe64")), b.control(main, QStringLiteral("E_ltDe64")));
    f->addRow(b.caption(QStringLiteral("E_ltPotw")), b.control(main, QStringLiteral("E_ltPotw")));
    f->addRow(b.caption(QStringLiteral("E_ltClipPlus")), b.control(main, QStringLiteral("E_ltClipPlus")));
    f->addRow(b.caption(QStringLiteral("E_ltProblem")), b.control(main, QStringLiteral("E_ltProblem")));
    grid->addWidget(main, 0, 0);

    auto* notify = new QGroupBox(b.entry(QStringLiteral("E_ltTel1")).path, page);
    notify->setObjectName(QStringLiteral("GB_ltNotify"));
    auto* fn = new QFormLayout(notify);
    // n counts from 0 while the control names count from 1. Two phones share one repeat count
    // byte, so n / 2 picks the byte and n % 2 the nibble: n = 2 is the high nibble of byte 1, n =
    // 3 its low nibble.
    for (int n = 0; n < 4; ++n) {
        auto* row = new QHBoxLayout;
        const QString tel = QStringLiteral("E_ltTel%1").arg(n + 1);
        row->addWidget(b.control(notify, tel));
        row->addWidget(b.control(notify, QStringLiteral("CB_ltPotw%1").arg(n + 1)));
        row->addWidget(b.control(notify, QStringLiteral("CB_ltSms%1").arg(n + 1)));
        // Repeat count: Tel.1 and Tel.3 in the high nibble; 0 shows as 1.
        auto* count = new QSpinBox(notify);
        count->setObjectName(QStringLiteral("SE_ltIlPow%1").arg(n + 1));
        // The upper limit is the largest value a nibble can hold. A wider range would let the
        // store below spill into the nibble of the neighbouring phone.
        count->setRange(1, 15);
        Tlm4Binding bind;
        bind.widget = count;
        bind.bytes = [&b, n] { return b.span(F::RepeatCounts, n / 2, 1); };
        bind.load = [this, count, n] {
            const int o = module_.layout().offset(F::RepeatCounts, n / 2);
            if (o < 0) return;
            const std::uint8_t v = module_.data().moduleImage[static_cast<std::size_t>(o)];
            const int x = n % 2 == 0 ? v >> 4 : v & 0x0F;
            count->setValue(x == 0 ? 1 : x);
        };
        bind.store = [this, count, n] {
            const int o = module_.layout().offset(F::RepeatCounts, n / 2);
            if (o < 0) return;
            std::uint8_t& v = module_.data().moduleImage[static_cast<std::size_t>(o)];
            // Replaces one nibble and keeps the other phone's count. With a byte of 0x52, storing
            // 3 for n = 1 gives 0x53, and storing 3 for n = 0 gives 0x32.
            v = static_cast<std::uint8_t>(n % 2 == 0 ? (v & 0x0F) | (count->value() << 4) : (v & 0xF0) | count->value());
        };
        bindings_->add(bind);
        connect(count, &QSpinBox::valueChanged, this, [this, count] { bindings_->stored(count); });
        row->addWidget(count);
        fn->addRow(b.caption(tel), row);
    }
    // Test transmission period: hours and minutes, two BCD bytes.
    auto* ltTest = new QLineEdit(notify);
    ltTest->setObjectName(QStringLiteral("ME_ltTest"));
    // The mask asks for two digits on each side of a fixed colon, so the store can split the text
    // at the colon. Empty places are shown as underscores.
    ltTest->setInputMask(QStringLiteral("99:99;_"));
    {
        Tlm4Binding bind;
        bind.widget = ltTest;
        bind.bytes = [&b] { return b.span(F::TestPeriod, 0, 2); };
        // The formatter is copied out of the table entry when the binding is made, so load does
        // not have to search the table again.
        bind.load = [this, ltTest, show = b.entry(ltTest->objectName()).show] {
            const int o = module_.layout().offset(F::TestPeriod);
            if (o < 0) return;
            const auto* p = module_.data().moduleImage.data() + o;
            ltTest->setText(show({p[0], p[1]}));
        };
        bind.store = [this, ltTest] {
            const int o = module_.layout().offset(F::TestPeriod);
            if (o < 0) return;
            auto* p = module_.data().moduleImage.data() + o;
            // The limits keep the value within two decimal digits, which is all that toBcd can
            // hold in a byte. \"12:30\" is stored as 0x12 and 0x30, and 75 minutes as 0x59.
            p[0] = toBcd(std::clamp(ltTest->text().section(QLatin1Char(':'), 0, 0).toInt(), 0, 99));
            p[1] = toBcd(std::clamp(ltTest->text().section(QLatin1Char(':'), 1, 1).toInt(), 0, 59));
        };
        bindings_->add(bind);
        connect(ltTest, &QLineEdit::editingFinished, this, [this, ltTest] { bindings_->stored(ltTest); });
    }
    fn->addRow(b.caption(ltTest->objectName()), ltTest);
    grid->addWidget(notify, 0, 1);

    auto* opts = new QGroupBox(b.entry(QStringLiteral("CB_lt1")).path, page);
    auto* vo = new QVBoxLayout(opts);
    vo->addWidget(b.control(opts, QStringLiteral("CB_lt1")));
    vo->addWidget(b.control(opts, QStringLiteral("CB_lt2")));
    auto* pin = b.control(opts, QStringLiteral("CB_pin_lt"));
    vo->addWidget(pin);
    vo->addWidget(b.control(opts, QStringLiteral("CB_lt5")));
    vo->addWidget(b.control(opts, QStringLiteral("CB_lt6")));
    vo->addWidget(b.control(opts, QStringLiteral("CB_lt7")));
    vo->addWidget(b.label(opts, b.caption(QStringLiteral("RG_ltSpeed"))));
    vo->addWidget(b.control(opts, QStringLiteral("RG_ltSpeed")));
    grid->addWidget(opts, 0, 2);

    auto* ctl = new QGroupBox(b.gridGroup(QStringLiteral("SG_ltSter")), page);
    ctl->setObjectName(QStringLiteral("GB_ltSmsCtl"));
    auto* vc = new QVBoxLayout(ctl);
    vc->addWidget(b.grid(ctl, QStringLiteral("SG_ltSter")));
    grid->addWidget(ctl, 1, 0, 1, 3);
    return scrolled(page);
}

// Stacks an event grid, a command grid, the shared inputs grid and two single fields. The inputs
// grid comes from the same method as on the control page; the name given here selects the table
// entries, and its stores find their bytes through the module's layout.
QWidget* TFormTLM4::buildLt2Page() {
    Tlm4PageBuilder& b = *builder_;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetLT2"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(b.grid(page, QStringLiteral("SG_lt2zdarzenia")));
    v->addWidget(b.grid(page, QStringLiteral("SG_lt2polecenia")));
    v->addWidget(buildInputsGrid(page, QStringLiteral("SG_lt2wejscia")));
    auto* f = new QFormLayout;
    f->addRow(b.caption(QStringLiteral("SE_lt2ring")), b.control(page, QStringLiteral("SE_lt2ring")));
    f->addRow(b.caption(QStringLiteral("CB_lt2status")), b.control(page, QStringLiteral("CB_lt2status"), false));
    v->addLayout(f);
    return scrolled(page);
}

// Builds the connection settings, a box for each of two stations, the problem message and the
// event monitoring grid with its SMS formats. Monitoring cells work on whole ten-byte records,
// while the address and port fields have their own bindings.
QWidget* TFormTLM4::buildGprsPage() {
    Tlm4PageBuilder& b = *builder_;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetGPRS"));
    auto* grid = new QGridLayout(page);
    auto* gprs = new QGroupBox(b.entry(QStringLiteral("E_apn")).path, page);
    auto* f = new QFormLayout(gprs);
    f->addRow(b.caption(QStringLiteral("E_apn")), b.control(gprs, QStringLiteral("E_apn")));
    f->addRow(b.caption(QStringLiteral("E_gprsUser")), b.control(gprs, QStringLiteral("E_gprsUser")));
    f->addRow(b.caption(QStringLiteral("E_gprsPass")), b.control(gprs, QStringLiteral("E_gprsPass")));
    auto* dns = new QLineEdit(gprs);
    dns->setObjectName(QStringLiteral("E_dns"));
    {
        Tlm4Binding bind;
        bind.widget = dns;
        bind.bytes = [&b] { return b.span(F::DnsServer, 0, 4); };
        bind.load = [this, dns] {
            const int o = module_.layout().offset(F::DnsServer);
            if (o < 0) return;
            const auto* p = module_.data().moduleImage.data() + o;
            dns->setText(dnsText({p, p + 4}));
        };
        bind.store = [this, dns] {
            if (module_.layout().offset(F::DnsServer) < 0) return;
            const QStringList parts = dns->text().split(QLatin1Char('.'));
            auto* p = module_.data().moduleImage.data() + module_.layout().offset(F::DnsServer);
            // There are always four bytes written. A missing or non-numeric part becomes 0 and a
            // part above 255 becomes 255, so \"10.0.300\" is stored as 10, 0, 255, 0.
            for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::clamp(parts.value(i).toInt(), 0, 255));
        };
        bindings_->add(bind);
        connect(dns, &QLineEdit::editingFinished, this, [this, dns] { bindings_->stored(dns); });
    }
    f->addRow(b.caption(dns->objectName()), dns);
    f->addRow(b.caption(QStringLiteral("SE_ack")), b.control(gprs, QStringLiteral("SE_ack")));
    f->addRow(b.caption(QStringLiteral("SE_alt")), b.control(gprs, QStringLiteral("SE_alt")));
    f->addRow(b.control(gprs, QStringLiteral("CB_gprs0")));
    f->addRow(b.control(gprs, QStringLiteral("CB_gprs1")));
    for (int i = 2; i < 8; ++i) f->addRow(b.control(gprs, QStringLiteral("CB_ext%1").arg(i)));
    grid->addWidget(gprs, 0, 0);

    // s counts stations from 0 for the layout index and the grid column, while n is the same
    // number from 1 as text for the control names.
    for (int s = 0; s < 2; ++s) {
        const QString n = QString::number(s + 1);
        auto* st = new QGroupBox(b.entry(QStringLiteral("E_addr") + n).path, page);
        auto* fs = new QFormLayout(st);
        const auto row = [&](const QString& name) { fs->addRow(b.caption(name), b.control(st, name)); };
        row(QStringLiteral("E_addr") + n);
        // The function is called on the spot and returns the finished spin box as the field of
        // this row. Its callbacks copy e and s, because they are used after this turn of the loop
        // has ended.
        fs->addRow(b.caption(QStringLiteral("SE_port") + n), [&] {
            auto* e = new QSpinBox(st);
            e->setObjectName(QStringLiteral("SE_port%1").arg(s + 1));
            // The range is exactly what the two bytes of the binding can hold, so no port is cut
            // when it is stored.
            e->setRange(0, 65535);
            Tlm4Binding bind;
            bind.widget = e;
            bind.bytes = [&b, s] { return b.span(F::StationPorts, s, 2); };
            bind.load = [this, e, s] {
                if (module_.layout().offset(F::StationPorts, s) < 0) return;
                const auto* p = module_.data().moduleImage.data() + module_.layout().offset(F::StationPorts, s);
                // The byte order is left to stationPort and setStationPort; load and store must go
                // on using them as a pair so that a port reads back as it was written.
                e->setValue(stationPort(p));
            };
            bind.store = [this, e, s] {
                if (module_.layout().offset(F::StationPorts, s) < 0) return;
                auto* p = module_.data().moduleImage.data() + module_.layout().offset(F::StationPorts, s);
                setStationPort(p, e->value());
            };
            bindings_->add(bind);
            connect(e, &QSpinBox::valueChanged, this, [this, e] { bindings_->stored(e); });
            return e;
        }());
        for (const char* name : {"E_key", "E_monTel", "E_monSms"}) row(QLatin1String(name) + n);
        grid->addWidget(st, 0, 1 + s);
    }
    auto* prob = new QGroupBox(b.entry(QStringLiteral("E_gprsProbText")).path, page);
    auto* fp = new QFormLayout(prob);
    fp->addRow(b.caption(QStringLiteral("E_gprsProbText")), b.control(prob, QStringLiteral("E_gprsProbText")));
    fp->addRow(b.caption(QStringLiteral("E_gprsProbNr")), b.control(prob, QStringLiteral("E_gprsProbNr")));
    grid->addWidget(prob, 1, 0);

    // Event monitoring: 11 records, with the Contact ID chooser on each row.
    auto* mon = new QGroupBox(b.gridGroup(QStringLiteral("SG_monit")), page);
    mon->setObjectName(QStringLiteral("GB_monitor"));
    auto* vm = new QVBoxLayout(mon);
    monitorGrid_ = b.grid(mon, QStringLiteral("SG_monit"));
    for (int r = 0; r < 11; ++r) {
        // A row is turned into a field and an index because the records are not addressed by the
        // row number alone. All columns of the row use this pair, and so the same ten bytes.
        const Field fld = monitorField(r);
        const int index = monitorIndex(r);
        // Decodes the record from the image on each call. The stores below read it with rec,
        // change one member and write it back with put, so an edit in one column starts from the
        // current values of the others; a record kept between edits would bring back old values.
        auto rec = [this, fld, index] {
            const int o = module_.layout().offset(fld, index);
            return MonitorRecord::read(ConstBytes(module_.data().moduleImage).subspan(static_cast<std::size_t>(o), 10));
        };
        auto put = [this, fld, index](const MonitorRecord& m) {
            const int o = module_.layout().offset(fld, index);
            m.write(Bytes(module_.data().moduleImage).subspan(static_cast<std::size_t>(o), 10));
        };
        auto bytes = [&b, fld, index] { return b.span(fld, index, 10); };
        // Column 0 is a description worked out from the qualifier and event code, so its store
        // does nothing. Without a describer the cell stays empty.
        b.cell(monitorGrid_, r, 0, [this, rec] { return describer_ ? describer_(rec().code.qualifier, rec().code.event) : QString(); },
               [](const QString&) {}, bytes);
        // Each station has one bit in the record: s = 0 is value 1 and s = 1 is value 2, so a
        // record sent to both holds 3. Any text that is not blank sets the bit, and blank text
        // clears it without touching the other station.
        for (int s = 0; s < 2; ++s)
            b.cell(
                monitorGrid_, r, 1 + s, [rec, s] { return (rec().stations & (1 << s)) ? QStringLiteral(" X") : QString(); },
                [rec, put, s](const QString& t) {
                    MonitorRecord m = rec();
                    m.stations = t.trimmed().isEmpty() ? (m.stations & ~(1 << s)) : (m.stations | (1 << s));
                    put(m);
                },
                bytes);
        b.cell(monitorGrid_, r, 3, [rec] { return rec().formatText(); },
               [rec, put](const QString& t) {
                   MonitorRecord m = rec();
                   // Text with \"4/2\" gives format '0'. Text with \"CID\" gives '3' or '1' to
                   // match the record's qualifier, and any other text gives a space.
                   m.format = t.contains(QLatin1String("4/2")) ? '0' : t.contains(QLatin1String("CID")) ? (m.code.qualifier == 3 ? '3' : '1') : ' ';
                   put(m);
               },
               bytes);
        b.cell(monitorGrid_, r, 4, [rec] { return QString::number(rec().code.qualifier); },
               [rec, put](const QString& t) {
                   MonitorRecord m = rec();
                   // Only 3 and 1 can result: anything other than \"3\" is taken as 1.
                   m.code.qualifier = t.trimmed() == QLatin1String("3") ? 3 : 1;
                   // For the two CID formats the character repeats the qualifier, so it has to
                   // change with it: going from 1 to 3 turns format '1' into '3'. The other
                   // formats do not depend on the qualifier and are kept.
                   if (m.format == '1' || m.format == '3') m.format = m.code.qualifier == 3 ? '3' : '1';
                   put(m);
               },
               bytes);
        const struct {
            int col;
            int width;
            // A pointer to the member lets one pair of functions serve the event, partition and
            // number columns. The width is the number of digits shown, padded with zeros:
            // partition 1 appears as \"01\" and number 7 as \"007\".
            int CidCode::*member;
        } parts[] = {{5, 3, &CidCode::event}, {6, 2, &CidCode::partition}, {7, 3, &CidCode::number}};
        // The cell functions copy p, since the parts array exists only during this turn of the
        // loop. Text that is not a number is stored as 0.
        for (const auto& p : parts)
            b.cell(
                monitorGrid_, r, p.col, [rec, p] { return QStringLiteral("%1").arg(rec().code.*p.member, p.width, 10, QLatin1Char('0')); },
                [rec, put, p](const QString& t) {
                    MonitorRecord m = rec();
                    m.code.*p.member = t.toInt();
                    put(m);
                },
                bytes);
        auto* button = new QPushButton(QStringLiteral("..."), monitorGrid_);
        button->setObjectName(QStringLiteral("BtnCid%1").arg(r + 1));
        monitorGrid_->setCellWidget(r, 8, button);
        // The row number is copied into the handler, so each button opens the chooser for its own
        // record.
        connect(button, &QPushButton::clicked, this, [this, r] { chooseCid(r); });
    }
    vm->addWidget(monitorGrid_);
    for (int s = 0; s < 2; ++s) {
        QTableWidget* fmt = b.grid(mon, QStringLiteral("SG_smsFormat%1").arg(s + 1));
        // Each of the 16 cells stands for one byte, shown as an upper-case hexadecimal number:
        // byte 10 appears as \"A\". Text that is not hexadecimal is stored as 0. The reported
        // range is the field's start plus i, and a missing field stays at -1 so that adding i
        // cannot turn it into a valid offset.
        for (int i = 0; i < 16; ++i)
            b.cell(
                fmt, 0, i, [this, s, i] { return QString::number(module_.data().moduleImage[module_.layout().offset(F::SmsFormats, s) + i], 16).toUpper(); },
                [this, s, i](const QString& t) { module_.data().moduleImage[module_.layout().offset(F::SmsFormats, s) + i] = static_cast<std::uint8_t>(t.toInt(nullptr, 16)); },
                [&b, s, i] { return std::pair<int, int>{b.span(F::SmsFormats, s).first < 0 ? -1 : b.span(F::SmsFormats, s).first + i, 1}; });
        vm->addWidget(fmt);
    }
    grid->addWidget(mon, 2, 0, 1, 3);
    return scrolled(page);
}

}  // namespace varnika::ui
