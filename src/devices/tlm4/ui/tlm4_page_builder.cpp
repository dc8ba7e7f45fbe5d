#include "devices/tlm4/ui/tlm4_page_builder.h"

#include <QHeaderView>
#include <QValidator>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_module.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace tlm4;

namespace {

// Lets through the characters a predicate allows (control characters always pass).
class CharFilter : public QValidator {
public:
    CharFilter(std::function<bool(QChar)> allows, QObject* parent) : QValidator(parent), allows_(std::move(allows)) {}
    // Judges the whole text, so a single character that is not allowed refuses the edit.
    // Intermediate is never returned, and an empty text is acceptable.
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (c.unicode() >= 32 && !allows_(c)) return Invalid;
        return Acceptable;
    }

private:
    std::function<bool(QChar)> allows_;
};

// Gives a writable view into the module image, so assigning to it changes the image. A negative
// offset yields an empty view, which callers test before they touch a byte.
Bytes bytesAt(Tlm4Module& m, std::pair<int, int> s) {
    if (s.first < 0) return {};
    return Bytes(m.data().moduleImage).subspan(static_cast<std::size_t>(s.first), static_cast<std::size_t>(s.second));
}

// A control whose field the family lacks is disabled; when the field comes
// back it is enabled again (the version rules of the window decide the rest).
void fieldPresence(QWidget* w, bool has) {
    // The property records that the control was disabled here. Acting only when presence changes
    // leaves a setEnabled(false) from the window's version rules alone on later loads; a control
    // without the property counts as present.
    const bool missing = w->property("noField").toBool();
    if (!has && !missing) {
        w->setEnabled(false);
        w->setProperty("noField", true);
    } else if (has && missing) {
        w->setEnabled(true);
        w->setProperty("noField", false);
    }
}

// Grid cells start without an item. One is made on first use, and setItem hands its ownership to
// the grid.
QTableWidgetItem* itemAt(QTableWidget* g, int row, int col) {
    QTableWidgetItem* it = g->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        g->setItem(row, col, it);
    }
    return it;
}

}  // namespace

Tlm4PageBuilder::Tlm4PageBuilder(Tlm4Bindings& bindings) : b_(bindings) {
    const QByteArray v = module().dataVersion();
    table_ = controlsOf(Family::Tlm4, v, module().engine());
    Controls lt = controlsOf(Family::Lt2, v, module().engine());
    for (Control& c : lt.all)
        if (!table_.find(c.name, c.row, c.column)) table_.all.push_back(std::move(c));
    for (ControlGrid& g : lt.grids)
        if (!table_.grid(g.name)) table_.grids.push_back(std::move(g));
}

const Control& Tlm4PageBuilder::entry(const QString& name, int row, int column) const {
    const Control* c = table_.find(name, row, column);
    Q_ASSERT_X(c, "Tlm4PageBuilder::entry", qPrintable(name));
    return *c;
}

QWidget* Tlm4PageBuilder::control(QWidget* parent, const QString& name, bool captioned) {
    const Control& c = entry(name);
    const bool masked = c.secret && !c.typedInClear;
    switch (c.kind) {
    case ControlKind::Text: return text(parent, name, c.field, c.index, masked);
    case ControlKind::Digits: return digits(parent, name, c.field, c.index, masked);
    case ControlKind::Number: return byte(parent, name, c.field, c.index, 0, c.max);
    case ControlKind::Bit: return bit(parent, name, captioned ? c.caption : QString(), c.field, c.bit);
    case ControlKind::Choice: return bitsChoice(parent, name, c.field, c.bit, c.width, c.items, c.values);
    default: Q_ASSERT_X(false, "Tlm4PageBuilder::control", qPrintable(name)); return nullptr;
    }
}

QTableWidget* Tlm4PageBuilder::grid(QWidget* parent, const QString& name) {
    const ControlGrid* headers = table_.grid(name);
    Q_ASSERT_X(headers, "Tlm4PageBuilder::grid", qPrintable(name));
    QTableWidget* g = grid(parent, name, headers->rows, headers->columns);
    const auto version = [this] { return module().dataVersion(); };
    for (const Control& c : table_.all) {
        if (c.name != name || c.row < 0) continue;
        switch (c.kind) {
        case ControlKind::Text: textCell(g, c.row, c.column, c.field, c.index); break;
        case ControlKind::Digits: digitCell(g, c.row, c.column, c.field, c.index); break;
        case ControlKind::Number: numberCell(g, c.row, c.column, c.field, c.index, c.max); break;
        case ControlKind::Mark: markCell(g, c.row, c.column, c.field, c.index, c.bit); break;
        case ControlKind::Pair:
        case ControlKind::Nibble: {
            auto show = [text = c.valueText, version](int x) { return text(x, version()); };
            auto parse = [value = c.valueOf, version](const QString& t) { return value(t, version()); };
            if (c.kind == ControlKind::Pair) pairCell(g, c.row, c.column, c.field, c.index, c.bit, show, parse);
            else nibbleCell(g, c.row, c.column, c.field, c.index, c.bit != 0, show, parse);
            break;
        }
        default: break;
        }
    }
    return g;
}

std::pair<int, int> Tlm4PageBuilder::span(Field f, int index, int size) const {
    const Layout& l = b_.module().layout();
    const int offset = l.offset(f, index);
    const int n = size > 0 ? size : l.size(f);
    // A field past the memory of the module's version is not in the module: a
    // write never sends it, so its control must not take edits.
    const int memory = (b_.module().lastBlock() + 1) * kBlockSize;
    if (offset < 0 || offset + n > memory) return {-1, n};
    return {offset, n};
}

QLabel* Tlm4PageBuilder::label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QLineEdit* Tlm4PageBuilder::text(QWidget* parent, const QString& name, Field f, int index, bool secret) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // One character per byte of the field.
    e->setMaxLength(Layout::place(f).size);
    if (secret) e->setEchoMode(QLineEdit::Password);
    // The allowed characters are looked up at each check, so the filter follows the module's
    // current charsets.
    e->setValidator(new CharFilter([&m = module()](QChar c) { return m.charsets().textAllows(c); }, e));
    Tlm4Binding bind;
    bind.widget = e;
    bind.bytes = [this, f, index] { return span(f, index); };
    bind.load = [this, e, f, index] {
        const Bytes field = bytesAt(module(), span(f, index));
        fieldPresence(e, !field.empty());
        e->setText(field.empty() ? QString() : readText(field, module().charsets()));
    };
    bind.store = [this, e, f, index] {
        const Bytes field = bytesAt(module(), span(f, index));
        if (!field.empty()) writeText(field, e->text(), module().charsets());
    };
    b_.add(bind);
    // textEdited fires for typing but not for setText, so loading the field does not count as an
    // edit.
    QObject::connect(e, &QLineEdit::textEdited, e, [this, e] { b_.stored(e); });
    return e;
}

QLineEdit* Tlm4PageBuilder::digits(QWidget* parent, const QString& name, Field f, int index, bool secret,
                                   int maxDigits) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Two digits per byte unless the caller sets a limit: an 8-byte field takes 16 digits.
    e->setMaxLength(maxDigits > 0 ? maxDigits : Layout::place(f).size * 2);
    if (secret) e->setEchoMode(QLineEdit::Password);
    e->setValidator(new CharFilter([&m = module()](QChar c) { return m.charsets().digitAllows(c); }, e));
    Tlm4Binding bind;
    bind.widget = e;
    bind.bytes = [this, f, index] { return span(f, index); };
    bind.load = [this, e, f, index] {
        const Bytes field = bytesAt(module(), span(f, index));
        fieldPresence(e, !field.empty());
        e->setText(field.empty() ? QString() : readDigits(field));
    };
    bind.store = [this, e, f, index] {
        const Bytes field = bytesAt(module(), span(f, index));
        if (!field.empty()) writeDigits(field, e->text(), module().charsets());
    };
    b_.add(bind);
    QObject::connect(e, &QLineEdit::textEdited, e, [this, e] { b_.stored(e); });
    return e;
}

QSpinBox* Tlm4PageBuilder::byte(QWidget* parent, const QString& name, Field f, int index, int min, int max) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(min, max);
    Tlm4Binding bind;
    bind.widget = s;
    bind.bytes = [this, f, index] { return span(f, index, 1); };
    bind.load = [this, s, f, index] {
        const Bytes field = bytesAt(module(), span(f, index, 1));
        fieldPresence(s, !field.empty());
        // setValue clamps to the range, so a byte above max shows as max. The image keeps its own
        // value until the user changes the box, because nothing is stored during a load.
        s->setValue(field.empty() ? s->minimum() : field[0]);
    };
    bind.store = [this, s, f, index] {
        const Bytes field = bytesAt(module(), span(f, index, 1));
        if (!field.empty()) field[0] = static_cast<std::uint8_t>(s->value());
    };
    b_.add(bind);
    // valueChanged also fires from setValue; the loading flag in Tlm4Bindings keeps a load from
    // storing the value back.
    QObject::connect(s, &QSpinBox::valueChanged, s, [this, s] { b_.stored(s); });
    return s;
}

QCheckBox* Tlm4PageBuilder::bit(QWidget* parent, const QString& name, const QString& caption, Field f, int bitNo) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    Tlm4Binding bind;
    bind.widget = c;
    // The compared unit is the whole byte, so the box is also painted as changed when a different
    // bit of that byte differs from the reference.
    bind.bytes = [this, f] { return span(f, 0, 1); };
    bind.load = [this, c, f, bitNo] {
        const Bytes field = bytesAt(module(), span(f, 0, 1));
        fieldPresence(c, !field.empty());
        c->setChecked(!field.empty() && bitOf(field[0], bitNo));
    };
    bind.store = [this, c, f, bitNo] {
        const Bytes field = bytesAt(module(), span(f, 0, 1));
        if (!field.empty()) setBit(field[0], bitNo, c->isChecked());
    };
    b_.add(bind);
    QObject::connect(c, &QCheckBox::toggled, c, [this, c] { b_.stored(c); });
    return c;
}

QComboBox* Tlm4PageBuilder::bitsChoice(QWidget* parent, const QString& name, Field f, int first, int count,
                                       const QStringList& items, const QList<int>& values) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    // With first = 2 and count = 2 the mask is 3 << 2 = 0x0C. A byte of 0x0D then reads as 0x0C >>
    // 2 = 3, which is looked up in values to find the item.
    const int mask = ((1 << count) - 1) << first;
    Tlm4Binding bind;
    bind.widget = c;
    bind.bytes = [this, f] { return span(f, 0, 1); };
    bind.load = [this, c, f, first, mask, values] {
        const Bytes field = bytesAt(module(), span(f, 0, 1));
        fieldPresence(c, !field.empty());
        const int v = field.empty() ? 0 : (field[0] & mask) >> first;
        // A value missing from the list shows the first item; the byte in the image is not altered
        // by that.
        c->setCurrentIndex(std::max(0, static_cast<int>(values.indexOf(v))));
    };
    bind.store = [this, c, f, first, mask, values] {
        const Bytes field = bytesAt(module(), span(f, 0, 1));
        if (field.empty() || c->currentIndex() < 0) return;
        // Only the masked bits are replaced: with mask 0x0C, choosing value 1 turns 0x0D into 0x01
        // | 0x04 = 0x05.
        field[0] = static_cast<std::uint8_t>((field[0] & ~mask) | ((values.value(c->currentIndex()) << first) & mask));
    };
    b_.add(bind);
    // activated comes only from the user's choice, so neither filling the list nor setCurrentIndex
    // leads to a store.
    QObject::connect(c, &QComboBox::activated, c, [this, c] { b_.stored(c); });
    return c;
}

QTableWidget* Tlm4PageBuilder::grid(QWidget* parent, const QString& name, const QStringList& rows,
                                    const QStringList& columns) {
    auto* g = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()), parent);
    g->setObjectName(name);
    g->setVerticalHeaderLabels(rows);
    g->setHorizontalHeaderLabels(columns);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // itemChanged fires for text, flags and colour alike. The loading flag filters out loads and
    // painting, and a cell without a binding matches nothing in stored.
    QObject::connect(g, &QTableWidget::itemChanged, g, [this, g](QTableWidgetItem* it) {
        b_.stored(g, it->row(), it->column());
    });
    return g;
}

// Common base of the cell kinds below. All cells of a grid share its widget pointer and are told
// apart by row and column.
void Tlm4PageBuilder::cell(QTableWidget* g, int row, int col, std::function<QString()> load,
                           std::function<void(const QString&)> store, std::function<std::pair<int, int>()> bytes) {
    Tlm4Binding bind;
    bind.widget = g;
    bind.row = row;
    bind.column = col;
    bind.bytes = bytes;
    bind.load = [g, row, col, load, bytes] {
        QTableWidgetItem* it = itemAt(g, row, col);
        // Presence is checked before load is called, so the cell kinds below can take byte 0 of
        // their view without testing it. A cell without a field turns blank and read-only.
        const bool has = bytes().first >= 0;
        it->setFlags(has ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable) : Qt::ItemIsEnabled);
        it->setText(has ? load() : QString());
    };
    bind.store = [g, row, col, store, bytes] {
        // The same guard for storing, so a store function runs only when the field exists.
        if (bytes().first < 0) return;
        store(itemAt(g, row, col)->text());
    };
    b_.add(bind);
}

void Tlm4PageBuilder::textCell(QTableWidget* g, int row, int col, Field f, int index) {
    cell(
        g, row, col, [this, f, index] { return readText(bytesAt(module(), span(f, index)), module().charsets()); },
        [this, f, index](const QString& t) {
            // Grid cells have no CharFilter, so characters the charset does not allow are dropped
            // here before writing.
            QString allowed;
            for (QChar c : t)
                if (module().charsets().textAllows(c)) allowed.append(c);
            writeText(bytesAt(module(), span(f, index)), allowed, module().charsets());
        },
        [this, f, index] { return span(f, index); });
}

void Tlm4PageBuilder::numberCell(QTableWidget* g, int row, int col, Field f, int index, int max) {
    cell(
        g, row, col, [this, f, index] { return QString::number(bytesAt(module(), span(f, index, 1))[0]); },
        [this, f, index, max](const QString& t) { bytesAt(module(), span(f, index, 1))[0] = static_cast<std::uint8_t>(std::clamp(t.toInt(), 0, max)); },
        [this, f, index] { return span(f, index, 1); });
}

// Unlike textCell, the typed text goes to writeDigits unfiltered, together with the charsets.
void Tlm4PageBuilder::digitCell(QTableWidget* g, int row, int col, Field f, int index) {
    cell(
        g, row, col, [this, f, index] { return readDigits(bytesAt(module(), span(f, index))); },
        [this, f, index](const QString& t) { writeDigits(bytesAt(module(), span(f, index)), t, module().charsets()); },
        [this, f, index] { return span(f, index); });
}

// Four 2-bit values share a byte, with slot 0 lowest. Slot 2 is shifted by 4, so a byte of 0x30
// shows value 3 there.
void Tlm4PageBuilder::pairCell(QTableWidget* g, int row, int col, Field f, int index, int slot,
                               std::function<QString(int)> show, std::function<int(const QString&)> parse) {
    cell(
        g, row, col,
        [this, f, index, slot, show] { return show((bytesAt(module(), span(f, index, 1))[0] >> (2 * slot)) & 3); },
        [this, f, index, slot, parse](const QString& t) {
            std::uint8_t& b = bytesAt(module(), span(f, index, 1))[0];
            // Clears the slot and puts in the new value, leaving the other three. Storing 1 in
            // slot 2 turns 0x30 into 0x10; a parsed 5 is cut to its low two bits and becomes 1.
            b = static_cast<std::uint8_t>((b & ~(3 << (2 * slot))) | ((parse(t) & 3) << (2 * slot)));
        },
        [this, f, index] { return span(f, index, 1); });
}

void Tlm4PageBuilder::markCell(QTableWidget* g, int row, int col, Field f, int index, int bitNo) {
    cell(
        g, row, col,
        [this, f, index, bitNo] {
            return bitOf(bytesAt(module(), span(f, index, 1))[0], bitNo) ? QStringLiteral(" X") : QString();
        },
        [this, f, index, bitNo](const QString& t) {
            // Any text that is not blank sets the bit, not only an X; the next load shows it as "
            // X". Emptying the cell clears the bit.
            setBit(bytesAt(module(), span(f, index, 1))[0], bitNo, !t.trimmed().isEmpty());
        },
        [this, f, index] { return span(f, index, 1); });
}

// Two 4-bit values share one byte, and high selects the upper one.
void Tlm4PageBuilder::nibbleCell(QTableWidget* g, int row, int col, Field f, int index, bool high,
                                 std::function<QString(int)> show, std::function<int(const QString&)> parse) {
    cell(
        g, row, col,
        [this, f, index, high, show] {
            const std::uint8_t b = bytesAt(module(), span(f, index, 1))[0];
            return show(high ? b >> 4 : b & 0x0F);
        },
        [this, f, index, high, parse](const QString& t) {
            std::uint8_t& b = bytesAt(module(), span(f, index, 1))[0];
            // Values out of range are held at the limit instead of being cut to their low bits as
            // in pairCell: 20 becomes 15 and a negative number 0.
            const int v = std::clamp(parse(t), 0, 15);
            // With 0xA7 and v = 3, the high half gives 0x37 and the low half 0xA3.
            b = static_cast<std::uint8_t>(high ? ((b & 0x0F) | (v << 4)) : ((b & 0xF0) | v));
        },
        [this, f, index] { return span(f, index, 1); });
}

// Marks a cell that has nothing behind it. No binding is added, so loading and painting leave its
// grey colour and its flags as set here.
void Tlm4PageBuilder::noField(QTableWidget* g, int row, int col) {
    QTableWidgetItem* it = itemAt(g, row, col);
    it->setFlags(Qt::NoItemFlags);
    it->setBackground(QColor(Qt::lightGray));
}

}  // namespace varnika::ui
