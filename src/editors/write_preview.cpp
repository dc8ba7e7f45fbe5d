/*
 * Compares two contents of a panel's memory and lists the differences in the words of the editors.
 * sectionsOf builds a description of the tabs from the family's layout, cellsOf breaks it into
 * single values with their places, and look renders each one under both contents. compareSections
 * pairs the two renderings, names what changed, and adds as hexadecimal bytes the changes in bits
 * that no cell shows. The caller's data set serves as the working copy: both contents are put into
 * it in turn and its own is put back at the end.
 */
#include "editors/write_preview.h"

#include <QHash>

#include <algorithm>

#include "base/panel_kind.h"
#include "editors/zp10_layout.h"
#include "editors/zp5_layout.h"
#include "editors/zp6_layout.h"
#include "paneldata/data_record.h"

namespace varnika::preview {

namespace {

QString hexByte(std::uint8_t b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); }

// Captions of single controls, as their tabs label them.
const QHash<QString, QString>& captions() {
    // Built on the first call and kept, so the texts stay in the language whose translator is
    // installed by then.
    static const QHash<QString, QString> map = {
        {QStringLiteral("E_telKomputera"), QObject::tr("Nr telefonu do komputera")},
        {QStringLiteral("E_hasCent"), QObject::tr("Hasło komunikacji centrali")},
        {QStringLiteral("E_hasKomp"), QObject::tr("Hasło komunikacji komp.")},
        {QStringLiteral("E_hasSerw"), QObject::tr("Hasło serwisowe")},
        {QStringLiteral("RG_TP"), QObject::tr("Wybieranie")},
        {QStringLiteral("RG_PRatio"), QObject::tr("Wybieranie impulsowe")},
        {QStringLiteral("SE_dz"), QObject::tr("Ilość dzwonków")},
        {QStringLiteral("SE_tdel"), QObject::tr("Opóźnienie awarii tel.")},
        {QStringLiteral("RG_BPS"), QObject::tr("Transmisja")},
        {QStringLiteral("RG_PA"), QObject::tr("Parzystosc")},
        {QStringLiteral("SpinEdit_kor"), QObject::tr("Korekta zegara")},
    };
    return map;
}

QString numbered(int gridRow) { return QString::number(gridRow + 1); }

// Row labels come from the captions, or from the row headings if the grid has no captions; a row
// whose label is missing or empty gets its number. The labels are captured by value, so the
// section can outlive the grid.
Section grid(const QString& tab, const GridTable& g) {
    Section s{.tab = tab, .rows = g.rows, .headings = g.headings};
    const QStringList labels = g.captions.isEmpty() ? g.rowHeadings : g.captions;
    s.rowLabel = [labels](int r) { return r < labels.size() && !labels[r].isEmpty() ? labels[r] : numbered(r); };
    return s;
}

// Gives no row labels or headings, so a one-cell row is named by its caption and a row of several
// cells by row numbers alone; grids therefore need a section of their own.
Section rows(const QString& tab, std::vector<ControlRow> r) { return {.tab = tab, .rows = std::move(r)}; }
Section boxes(const QString& tab, std::vector<ControlRow> r) {
    return {.tab = tab, .rows = std::move(r), .boxes = true};
}

// Single controls of `all`, without the rows of the named grids.
std::vector<ControlRow> singles(std::vector<ControlRow> all, const QStringList& grids) {
    std::erase_if(all, [&](const ControlRow& r) { return grids.contains(r.name); });
    return all;
}

// With keep false the named boxes are dropped, with keep true they alone remain. Two calls with
// the same names thus split a set between two tabs without losing or doubling a box.
std::vector<ControlRow> boxesExcept(const std::vector<ControlRow>& boxes, const QStringList& names, bool keep) {
    std::vector<ControlRow> out;
    for (const ControlRow& r : boxes)
        if (names.contains(r.name) == keep) out.push_back(r);
    return out;
}

QString zoneLetter(int z) { return QString(QChar(u'A' + z)); }

// The LCD tab of keypad page `page` (0..3): options, names and messages, user names.
std::vector<Section> lcdSections(int page) {
    namespace lcd = zp10::lcd;
    const QString tab = QObject::tr("Manipulatory LCD") + QStringLiteral(" / LCD %1").arg(page + 1);
    const auto at = [page] { return page; };
    const QList<lcd::Choice> choices = lcd::optionChoices();
    std::vector<Section> s;
    std::vector<ControlRow> captionedBoxes;
    for (const ControlRow& row : lcd::optionControls(at)) {
        // Captioned rows can share one section, because fieldText takes the caption from the row.
        // The others take it from the section, so each needs a section of its own.
        if (row.caption) {
            captionedBoxes.push_back(row);
            continue;
        }
        Section one{.tab = tab, .rows = {row}};
        for (const lcd::Choice& c : choices) {
            if (c.name != row.name) continue;
            one.caption = c.caption;
            const QStringList items = c.items;
            one.rows[0] = row.with({.high = static_cast<int>(items.size()) - 1,
                                    .names = [items](int v, const codec::Context&) { return items.value(v); }});
        }
        if (one.caption.isEmpty()) {  // CB1..CB4: the other zones the keypad serves
            one.caption = lcd::otherZoneCaption(row.name.mid(2).toInt());
            one.boxes = true;
        }
        s.push_back(one);
    }
    s.push_back(boxes(tab, captionedBoxes));
    for (const GridTable& g : lcd::nameGrids(at)) s.push_back(grid(tab, g));
    return s;
}

std::vector<Section> zp10Sections(const PanelDataSet& data) {
    const QString opcje = QObject::tr("Opcje"), wej = QObject::tr("Wejscia"), str = QObject::tr("Strefy"), wyj = QObject::tr("Wyjścia"),
                  mon = QObject::tr("Monitoring"), pow = QObject::tr("Powiadamianie");
    const QStringList monitoringBoxes = {QStringLiteral("CheckBox20"), QStringLiteral("CB_vis")};
    std::vector<Section> s;
    s.push_back(rows(opcje, singles(zp10::optionControls(), {QStringLiteral("SG_T"), QStringLiteral("SG_L"),
                                                             QStringLiteral("SG_TMR")})));
    s.push_back(boxes(opcje, boxesExcept(zp10::optionBoxes(), monitoringBoxes, false)));
    s.push_back(rows(opcje, zp10::out56Rows()));
    s.push_back(grid(opcje, zp10::globalTimesGrid()));
    s.push_back(grid(opcje, zp10::countersGrid()));
    s.push_back(grid(opcje, zp10::timersGrid(zp10::timerFunctions)));

    const PanelDataSet* d = &data;
    Section inputs{.tab = wej, .rows = zp10::inputGridRows(), .headings = zp10::inputGridHeadings()};
    // The label reads the name from the data set when a field is named, not here. The data set
    // must therefore outlive the sections, and rows carry the names it holds at the time fieldText
    // runs.
    inputs.rowLabel = [d](int r) { return numberedName(*d, r + 1, zp10::lcd::kInputNames); };
    s.push_back(inputs);

    const QStringList zoneRows = zp10::zoneRowCaptions();
    std::vector<ControlRow> zr = zp10::zoneGridRows();
    // The last row holds the options and gets its own section: its columns stand for zones, those
    // of the others for inputs. The grid must have at least one row, or end() - 1 is out of range.
    std::vector<ControlRow> members(zr.begin(), zr.end() - 1);
    // The empty entry keeps the headings in step with the grid columns: heading 1 sits at index 1,
    // and fieldText looks it up by column.
    QStringList inputColumns{QString()};
    for (int i = 1; i <= 16; ++i) inputColumns << QString::number(i);
    Section zones{.tab = str, .rows = members, .headings = inputColumns};
    // Four rows per zone: row 6 is zone B (6 / 4 = 1) with caption 2 (6 % 4).
    zones.rowLabel = [zoneRows](int r) { return QObject::tr("Strefa") + QLatin1Char(' ') + zoneLetter(r / 4) + QStringLiteral(": ") + zoneRows.value(r % 4); };
    s.push_back(zones);
    const QStringList options = zp10::zoneOptionRows();
    Section zoneOptions{.tab = str, .rows = {zr.back()},
                        .headings = {QString(), zoneLetter(0), zoneLetter(1), zoneLetter(2), zoneLetter(3)}};
    zoneOptions.rowLabel = [options](int r) { return options.value(r); };
    s.push_back(zoneOptions);

    Section outputs{.tab = wyj, .rows = zp10::outputGridRows(), .headings = zp10::outputGridHeadings()};
    outputs.rows.push_back(zp10::outputTriggerRow());
    outputs.rowLabel = [d](int r) { return numberedName(*d, r + 1, zp10::lcd::kOutputNames); };
    s.push_back(outputs);

    s.push_back(rows(mon, zp10::monitoringControls()));
    s.push_back(boxes(mon, boxesExcept(zp10::optionBoxes(), monitoringBoxes, true)));
    s.push_back(boxes(mon, zp10::monitoringOptionBoxes()));
    Section ids{.tab = mon, .rows = zp10::stationIdRows(), .headings = zp10::stationIdHeadings()};
    const QStringList idRows = zp10::stationIdRowCaptions();
    ids.rowLabel = [idRows](int r) { return idRows.value(r, numbered(r)); };
    s.push_back(ids);
    for (const GridTable& g : {zp10::inputCodesGrid(), zp10::zoneCodesGrid(), zp10::systemCodesGrid(),
                               zp10::systemCodesGrid2()})
        s.push_back(grid(mon, g));

    s.push_back(rows(pow, zp10::notifyControls()));
    Section tel{.tab = pow, .rows = zp10::telephoneGridRows(),
                .headings = {zoneLetter(0), zoneLetter(1), zoneLetter(2), zoneLetter(3), QObject::tr("Numer"), QObject::tr("Komunikat")}};
    tel.rowLabel = [](int r) { return QObject::tr("Telefon") + QLatin1Char(' ') + numbered(r); };
    s.push_back(tel);
    s.push_back(grid(pow, zp10::pagerMessagesGrid(4, {})));
    for (int page = 0; page < 4; ++page) {
        const std::vector<Section> lcd = lcdSections(page);
        s.insert(s.end(), lcd.begin(), lcd.end());
    }
    return s;
}

std::vector<Section> zp6Sections(const PanelDataSet&) {
    const QString opcje = QObject::tr("Opcje"), wej = QObject::tr("Wejscia"), str = QObject::tr("Strefy"), wyj = QObject::tr("Wyjscia"),
                  mon = QObject::tr("Monitoring"), pow = QObject::tr("Powiadamianie");
    std::vector<Section> s;
    s.push_back(rows(opcje, singles(zp6::optionControls(), {QStringLiteral("SG_T"), QStringLiteral("SG_L"),
                                                            QStringLiteral("SG_TMR")})));
    s.push_back(boxes(opcje, zp6::optionBoxes()));
    s.push_back(rows(opcje, zp6::out56Rows()));
    s.push_back(grid(opcje, zp10::globalTimesGrid()));
    s.push_back(grid(opcje, zp10::countersGrid()));
    s.push_back(grid(opcje, zp10::timersGrid(zp6::timerFunctions)));
    Section inputs{.tab = wej, .rows = zp6::inputGridRows(), .headings = zp6::inputGridHeadings()};
    inputs.rowLabel = [](int r) { return QObject::tr("Wejście") + QLatin1Char(' ') + numbered(r); };
    s.push_back(inputs);
    // The CTL input's groups, shown by their items.
    const auto items = [](const QStringList& names) {
        return codec::Values{.high = static_cast<int>(names.size()) - 1,
                             .names = [names](int v, const codec::Context&) { return names.value(v); }};
    };
    // The captions stay source texts here, marked for translation only; fieldText translates them
    // when it names the field.
    s.push_back(rows(wej, {zp6::ctlFunction(QStringLiteral("RG_CTLf"))
                               .with(items(zp6::ctlFunctionNames()))
                               .captioned(QT_TRANSLATE_NOOP("QObject", "Wejście sterujące CTL: Funkcja")),
                           zp6::ctlRange(QStringLiteral("RG_CTLz"))
                               .with(items(zp6::ctlRangeNames()))
                               .captioned(QT_TRANSLATE_NOOP("QObject", "Wejście sterujące CTL: Zakres"))}));
    for (const GridTable& g : zp6::nameGrids()) s.push_back(grid(QObject::tr("Nazwy"), g));
    const QStringList zoneRows = zp6::zoneRowCaptions();
    Section zones{.tab = str, .rows = zp6::zoneGridRows()};
    zones.rowLabel = [zoneRows](int r) { return QObject::tr("Strefa") + QLatin1Char(' ') + zoneLetter(r / 3) + QStringLiteral(": ") + zoneRows.value(r % 3); };
    s.push_back(zones);
    std::vector<ControlRow> zoneBoxes = zp6::zoneOptionBoxes();
    // A change in its bit then comes out as a raw byte, unless another cell shows the bit.
    std::erase_if(zoneBoxes, [](const ControlRow& r) { return !r.caption; });  // the hidden box
    s.push_back(boxes(str, zoneBoxes));
    Section outputs{.tab = wyj, .rows = zp6::outputGridRows(), .headings = zp6::outputGridHeadings()};
    const std::vector<ControlRow> triggers = zp6::outputTriggerRows();
    outputs.rows.insert(outputs.rows.end(), triggers.begin(), triggers.end());
    outputs.rowLabel = [](int r) { return QObject::tr("Wyjście") + QLatin1Char(' ') + numbered(r); };
    s.push_back(outputs);
    s.push_back(rows(mon, zp6::monitoringControls()));
    for (const GridTable& g : {zp6::stationIdGrid(), zp6::inputCodesGrid(), zp6::zoneCodesGrid(),
                               zp6::systemCodesGrid(), zp6::systemCodesGrid2()})
        s.push_back(grid(mon, g));
    // The ZP6 has the ZP10 boxes of opcje_mon bits 4..7.
    std::vector<ControlRow> monBoxes = zp10::monitoringOptionBoxes();
    // Names are compared as text: "CB_Mb3" sorts before "CB_Mb4" and goes, "CB_Mb7" stays. This
    // works for one-digit numbers; "CB_Mb10" would go too.
    std::erase_if(monBoxes, [](const ControlRow& r) { return r.name < QStringLiteral("CB_Mb4"); });
    s.push_back(boxes(mon, monBoxes));
    s.push_back(rows(pow, zp10::notifyControls()));
    Section tel{.tab = pow, .rows = zp6::telephoneGridRows(),
                .headings = {zoneLetter(0), zoneLetter(1), QObject::tr("Numer"), QObject::tr("Komunikat")}};
    tel.rowLabel = [](int r) { return QObject::tr("Telefon") + QLatin1Char(' ') + numbered(r); };
    s.push_back(tel);
    s.push_back(grid(pow, zp10::pagerMessagesGrid(zp6::kPagerMessages, {})));
    return s;
}

std::vector<Section> zp5Sections(const PanelDataSet&) {
    const QString opcje = QObject::tr("Opcje"), wejwyj = QObject::tr("Wejscia / Wyjscia"), mon = QObject::tr("Monitorowanie");
    std::vector<Section> s;
    const QString inputNames = QStringLiteral("SG_nazwyWe"), userNames = QStringLiteral("SG_nazwyUz");
    const std::vector<ControlRow> options = zp5::optionControls();
    s.push_back(rows(opcje, singles(options, {inputNames, userNames})));
    s.push_back(boxes(opcje, zp5::optionBoxes()));
    auto namesOf = [&](const QString& grid) {
        std::vector<ControlRow> r = options;
        std::erase_if(r, [&](const ControlRow& row) { return row.name != grid; });
        return r;
    };
    Section inputsNamed{.tab = opcje, .rows = namesOf(inputNames), .headings = {QString(), QObject::tr("Nazwa")}};
    inputsNamed.rowLabel = [](int r) { return QObject::tr("Wejście") + QLatin1Char(' ') + numbered(r); };
    s.push_back(inputsNamed);
    Section usersNamed{.tab = opcje, .rows = namesOf(userNames), .headings = {QString(), QObject::tr("Nazwa")}};
    // Row 0 is the user M, so the following rows keep their index as number: row 3 reads 3, where
    // numbered() would give 4.
    usersNamed.rowLabel = [](int r) { return QObject::tr("Użytk.") + QLatin1Char(' ') + (r == 0 ? QStringLiteral("M") : QString::number(r)); };
    s.push_back(usersNamed);
    Section inputs{.tab = wejwyj, .rows = zp5::inputGridRows(), .headings = zp5::inputGridHeadings()};
    inputs.rowLabel = [](int r) { return QObject::tr("Wejście") + QLatin1Char(' ') + numbered(r); };
    s.push_back(inputs);
    s.push_back(rows(wejwyj, zp5::outputControls()));
    s.push_back(rows(mon, zp5::monitoringControls()));
    for (const GridTable& g : {zp5::inputCodesGrid(), zp5::armingCodesGrid(), zp5::systemCodesGrid()})
        s.push_back(grid(mon, g));
    return s;
}

// One shown value: its row and element, and where its bytes sit.
struct Cell {
    // Points into the caller's sections, as row does; those must stay alive and must not grow or
    // shrink while the cells are in use.
    const Section* section;
    const ControlRow* row;
    int r, c;
    FieldSlot place;
    codec::Context ctx;
};

// A lone value without labels takes the row's caption, then the section's, then the one listed for
// its object name. Anything else is named by its row label and, where the column has one, the
// heading, joined by " / ".
QString fieldText(const Cell& cell) {
    const ControlRow& row = *cell.row;
    const Section& s = *cell.section;
    const bool single = row.cells.count() == 1 && s.headings.isEmpty() && !s.rowLabel;
    if (single) {
        if (row.caption) return QObject::tr(row.caption);
        if (!s.caption.isEmpty()) return s.caption;
        return controlCaption(row.name);
    }
    const int gridRow = row.cells.row + cell.r;
    const int gridColumn = row.cells.column + cell.c;
    QString text = s.rowLabel ? s.rowLabel(gridRow) : numbered(gridRow);
    text = text.trimmed();  // names are padded
    // Needs the trim above: "3:  " has to become "3:" before the colon is last and can go.
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);  // a numbered row without a name
    const QString heading = s.headings.value(gridColumn);
    if (!heading.isEmpty()) text += QStringLiteral(" / ") + heading;
    return text;
}

std::vector<Cell> cellsOf(const std::vector<Section>& sections, const PanelDataSet& data, bool withExtension) {
    std::vector<Cell> out;
    const int kind = data.kind();
    for (const Section& s : sections)
        for (const ControlRow& row : s.rows) {
            // Keypad pages are the keypad's, whatever the panel kind.
            if (!row.kinds.contains(kind) && row.place.area() != FieldSlot::Area::Extension) continue;
            for (int r = 0; r < row.cells.rows; ++r)
                for (int c = 0; c < row.cells.columns; ++c) {
                    FieldSlot place = row.place.shifted(row.cells.offset(r, c));
                    if (!place.present(data)) continue;
                    if (place.area() == FieldSlot::Area::Extension && !withExtension) continue;
                    // Elements count row by row: r = 1, c = 2 in a block of 4 columns is element
                    // 6.
                    codec::Context ctx{.data = &data, .kind = kind, .element = r * row.cells.columns + c,
                                       .bit = row.cells.bit(r, c)};
                    out.push_back({&s, &row, r, c, std::move(place), ctx});
                }
        }
    return out;
}

// The text a cell shows and, per byte of its place, the bits whose flip changes that text.
struct Seen {
    QString text;
    std::vector<std::uint8_t> shown;
};

// Finds the masks by trial: flips each bit in a copy of the bytes, loads the text again and flips
// the bit back, so no codec has to declare which bits it reads. A two-bit number from bit 4 gives
// 0x30. The masks hold for the bytes at hand; another value in the same place may give others.
Seen look(const Cell& cell, const PanelDataSet& data) {
    const codec::Codec shown = cell.row->shownCodec();
    const auto bytes = cell.place.bytes(data);
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    Seen seen{shown.load(copy, cell.ctx), std::vector<std::uint8_t>(copy.size(), 0)};
    for (std::size_t i = 0; i < copy.size(); ++i)
        for (int b = 0; b < 8; ++b) {
            copy[i] ^= std::uint8_t(1u << b);
            if (shown.load(copy, cell.ctx) != seen.text) seen.shown[i] |= std::uint8_t(1u << b);
            copy[i] ^= std::uint8_t(1u << b);
        }
    // A box or a Bit set cell: ticked or not.
    if (shown.isBit() || cell.section->boxes) seen.text = shown.value(copy, cell.ctx) ? QObject::tr("tak") : QObject::tr("nie");
    return seen;
}

void put(PanelDataSet& data, const Content& c, bool withExtension) {
    data.image = c.image;
    if (withExtension) data.extension = c.extension;
}

}  // namespace

QString controlCaption(const QString& objectName) { return captions().value(objectName, objectName); }

std::vector<Section> sectionsOf(const PanelDataSet& data) {
    switch (familyOf(data.kind())) {
    case PanelFamily::Zp10: return zp10Sections(data);
    case PanelFamily::Zp6: return zp6Sections(data);
    case PanelFamily::Zp5: return zp5Sections(data);
    // Any other family has no sections, so compare() reports its differences as raw bytes alone.
    default: return {};
    }
}

// Recognises password controls by object name; compareSections shows the values of a control not
// listed here in plain text.
bool isPassword(const QString& objectName) {
    return objectName == QLatin1String("E_hasCent") || objectName == QLatin1String("E_hasKomp") ||
           objectName == QLatin1String("E_hasSerw");
}

namespace {

// The data set holds foreign content from the first put to the last, so nothing in between may
// return early, and nobody else may rely on its content meanwhile.
std::vector<Change> compareSections(PanelDataSet& data, const std::vector<Section>& sections, const Content& before,
                                    const Content& after, Options options) {
    const bool withExtension = options.withExtension;
    const Content kept{data.image, data.extension};
    // One list of cells, taken before either content is put in, serves both passes, so old[i] and
    // now[i] belong to the same value.
    const std::vector<Cell> cells = cellsOf(sections, data, withExtension);

    std::vector<Seen> old, now;
    old.reserve(cells.size());
    now.reserve(cells.size());
    put(data, before, withExtension);
    for (const Cell& cell : cells) old.push_back(look(cell, data));
    put(data, after, withExtension);
    for (const Cell& cell : cells) now.push_back(look(cell, data));

    // Bits some control shows, image then Extension area.
    std::vector<std::uint8_t> covered(PanelDataSet::kImageSize + PanelDataSet::kExtensionSize, 0);
    std::vector<Change> changes;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        // Offsets continue from the image into the Extension area: byte 10 of the extension counts
        // as kImageSize + 10, the same index as in covered.
        const int base = cell.place.offset(data) +
                         (cell.place.area() == FieldSlot::Area::Extension ? PanelDataSet::kImageSize : 0);
        // Joins the masks of both contents, because a codec may use a bit for one value and ignore
        // it for another.
        for (std::size_t k = 0; k < old[i].shown.size(); ++k)
            covered[base + k] |= old[i].shown[k] | now[i].shown[k];
        if (old[i].text == now[i].text) continue;
        // The texts are compared before masking, so a changed password is still reported, with the
        // mask on both sides.
        const bool masked = !options.showPasswords && isPassword(cell.row->name);
        const QString mask = QStringLiteral("******");
        Change change{cell.section->tab, fieldText(cell), masked ? mask : old[i].text, masked ? mask : now[i].text, base};
        // A value shown from two places (RG_56, the ZP6 triggers) is named once.
        const auto same = [&change](const Change& c) {
            // The offset is left out of the comparison: the two places differ in it, and counting
            // it would list the value twice.
            return c.tab == change.tab && c.field == change.field && c.before == change.before && c.after == change.after;
        };
        if (std::none_of(changes.begin(), changes.end(), same)) changes.push_back(std::move(change));
    }
    // Comes after the last fieldText call, since row labels may read names from the data set, and
    // restores both areas even if only the image was replaced.
    put(data, kept, true);

    auto raw = [&](int at, std::uint8_t was, std::uint8_t is) {
        // Drops a byte whose changed bits are all covered. From 0x12 to 0x23 the changed bits are
        // 0x31; with 0x30 covered, 0x01 remains and the whole byte is listed as 12 and 23.
        if (((was ^ is) & ~covered[at]) == 0) return;
        changes.push_back({QString(), QString(), hexByte(was), hexByte(is), at});
    };
    for (int i = 0; i < PanelDataSet::kImageSize; ++i) raw(i, before.image[i], after.image[i]);
    if (withExtension)
        for (int i = 0; i < PanelDataSet::kExtensionSize; ++i)
            raw(PanelDataSet::kImageSize + i, before.extension[i], after.extension[i]);
    return changes;
}

}  // namespace

std::vector<Change> compare(PanelDataSet& data, const Content& before, const Content& after, Options options) {
    return compareSections(data, sectionsOf(data), before, after, options);
}

std::vector<Change> comparePage(PanelDataSet& data, int keypad, std::span<const std::uint8_t> held,
                                std::span<const std::uint8_t> sent, Options options) {
    // Keypads count from 1: 0 is taken as keypad 1 and 7 as keypad 4.
    const int page = std::clamp(keypad, 1, 4) - 1;
    const std::size_t at = static_cast<std::size_t>(page * FieldSlot::kPageSize);
    // Both sides start from the data set's own content, so the image and the other pages are equal
    // and add no changes.
    Content before{data.image, data.extension}, after{data.image, data.extension};
    // The shortest length decides; page bytes past it keep the data set's value on both sides and
    // count as unchanged.
    const std::size_t n = std::min<std::size_t>({held.size(), sent.size(), FieldSlot::kPageSize});
    std::copy_n(held.begin(), n, before.extension.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(sent.begin(), n, after.extension.begin() + static_cast<std::ptrdiff_t>(at));
    // Needed because the page lies in the Extension area, which cellsOf and put otherwise pass
    // over. The options are a copy, so the caller's stay as they were.
    options.withExtension = true;
    std::vector<Change> changes = compareSections(data, lcdSections(page), before, after, options);
    // Raw changes alone are rebased: kImageSize + at + 5 becomes 5. Named changes keep the offset
    // counted over image and extension.
    for (Change& c : changes)
        if (c.raw()) c.offset -= PanelDataSet::kImageSize + static_cast<int>(at);  // an offset in the page
    return changes;
}

// Takes the reference image but the current extension, the same one imageOf takes, so comparing
// the two yields no Extension changes.
Content referenceOf(const PanelDataSet& data) { return {data.reference, data.extension}; }
Content imageOf(const PanelDataSet& data) { return {data.image, data.extension}; }

Content contentOfRecord(const QByteArray& record) {
    Content c;
    for (int i = 0; i < PanelDataSet::kImageSize; ++i) c.image[i] = record::byteAt(record, record::kImage + i);
    for (int i = 0; i < PanelDataSet::kExtensionSize; ++i)
        c.extension[i] = record::byteAt(record, record::kExtension + i);
    return c;
}

}  // namespace varnika::preview
