// Every value a tab shows is named by the write preview: for each family and
// kind, each byte a binding of the editor shows is flipped; a byte the
// preview lists raw must be one no shown control changes with.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <map>
#include <set>

#include "dn_fixture.h"
#include "editors/ui/dn_tab.h"
#include "editors/ui/form_zp5.h"
#include "editors/ui/form_zp6.h"
#include "editors/ui/radio_group.h"
#include "editors/write_preview.h"
#include "small_editor_fixture.h"

namespace varnika {
namespace {

// What a bound control shows.
QString shown(const ui::Bindings::Bound& b) {
    if (b.grid) {
        const QTableWidgetItem* item = b.grid->item(b.row, b.column);
        return item ? item->text() : QString();
    }
    if (auto* box = qobject_cast<QCheckBox*>(b.widget)) return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) return edit->text();
    if (auto* spin = qobject_cast<QSpinBox*>(b.widget)) return QString::number(spin->value());
    if (auto* group = qobject_cast<ui::RadioGroup*>(b.widget)) return QString::number(group->itemIndex());
    if (auto* combo = qobject_cast<QComboBox*>(b.widget)) return combo->currentText();
    return {};
}

bool hiddenOnPurpose(const QWidget* w) {
    return w && w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

// A bound byte: area (0 image, 1 Extension area) and offset; the bindings showing it and their tabs.
struct Showing {
    std::vector<ui::Bindings::Bound> bound;
    std::set<ui::DnTab*> tabs;
};

std::uint8_t& byteOf(PanelDataSet& d, std::pair<int, int> at) {
    return at.first ? d.extension[static_cast<std::size_t>(at.second)] : d.image[static_cast<std::size_t>(at.second)];
}

int flatOffset(std::pair<int, int> at) { return at.second + (at.first ? PanelDataSet::kImageSize : 0); }

// The offsets (image, then Extension area after it) the preview of the data set
// against `clean` lists raw.
std::set<int> listedRaw(PanelDataSet& d, const preview::Content& clean) {
    std::set<int> raw;
    for (const preview::Change& c : preview::compare(d, clean, {d.image, d.extension}, {.withExtension = true}))
        if (c.raw()) raw.insert(c.offset);
    return raw;
}

// Flips every shown byte of the editor `root` over `d` (image = reference copy,
// Extension area as it is); returns "control offset.bit" for each bit a
// control shows that the preview lists only raw.
QStringList unnamedBits(PanelDataSet& d, QWidget* root) {
    std::map<std::pair<int, int>, Showing> bytes;
    for (ui::Bindings* b : root->findChildren<ui::Bindings*>()) {
        auto* tab = qobject_cast<ui::DnTab*>(b->parent());
        for (const ui::Bindings::Bound& bound : b->bound()) {
            if (!bound.active || hiddenOnPurpose(bound.widget)) continue;
            for (const FieldSlot& place : bound.places) {
                const int area = place.area() == FieldSlot::Area::Extension ? 1 : 0;
                for (int k = 0; k < place.size(); ++k) {
                    Showing& s = bytes[{area, place.offset(d) + k}];
                    s.bound.push_back(bound);
                    if (tab) s.tabs.insert(tab);
                }
            }
        }
    }
    EXPECT_GT(bytes.size(), 50u);
    QStringList unnamed;
    const preview::Content clean{d.image, d.extension};
    // Bytes are flipped whole in runs of 16 (one preview a run); a byte listed
    // raw then has its bits flipped one at a time, each against the controls.
    std::vector<std::pair<int, int>> order;
    for (const auto& entry : bytes) order.push_back(entry.first);
    for (std::size_t first = 0; first < order.size(); first += 16) {
        const std::size_t last = std::min(order.size(), first + 16);
        for (std::size_t i = first; i < last; ++i) byteOf(d, order[i]) ^= 0xFF;
        const std::set<int> raw = listedRaw(d, clean);
        for (std::size_t i = first; i < last; ++i) byteOf(d, order[i]) ^= 0xFF;
        for (std::size_t i = first; i < last; ++i) {
            const std::pair<int, int> at = order[i];
            if (!raw.contains(flatOffset(at))) continue;
            const Showing& showing = bytes[at];
            std::uint8_t& byte = byteOf(d, at);
            for (int bit = 0; bit < 8; ++bit) {
                for (ui::DnTab* tab : showing.tabs) tab->load();
                QStringList before;
                for (const ui::Bindings::Bound& b : showing.bound) before << shown(b);
                byte ^= std::uint8_t(1u << bit);
                const bool listed = listedRaw(d, clean).contains(flatOffset(at));
                for (ui::DnTab* tab : showing.tabs) tab->load();
                for (std::size_t k = 0; listed && k < showing.bound.size(); ++k) {
                    const ui::Bindings::Bound& b = showing.bound[k];
                    if (shown(b) == before[static_cast<int>(k)]) continue;
                    const QString name = b.grid ? b.grid->objectName() + QStringLiteral("[%1,%2]").arg(b.row).arg(b.column)
                                                : b.widget->objectName();
                    unnamed << QStringLiteral("%1 %2%3.%4")
                                   .arg(name, at.first ? QStringLiteral("ext:") : QString())
                                   .arg(at.second)
                                   .arg(bit);
                }
                byte ^= std::uint8_t(1u << bit);
            }
            for (ui::DnTab* tab : showing.tabs) tab->load();
        }
    }
    EXPECT_EQ(d.image, clean.image);
    EXPECT_EQ(d.extension, clean.extension);
    return unnamed;
}

TEST(WritePreviewRowsTest, EveryByteTheZp10TabsShowIsNamed) {
    for (int kind : {5, 6}) {
        SCOPED_TRACE(kind);
        test::DnFixture f(kind);
        f.settle();
        const QStringList unnamed = unnamedBits(f.data, f.form.get());
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
    }
}

template <typename Form>
void expectAllNamed(int tag) {
    SCOPED_TRACE(tag);
    test::SmallEditorFixture<Form> f(tag);
    ASSERT_TRUE(f.made);
    f.settle();
    const QStringList unnamed = unnamedBits(f.data, f.form.get());
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

TEST(WritePreviewRowsTest, EveryByteTheZp6AndZp5TabsShowIsNamed) {
    for (int tag : {98, 100}) expectAllNamed<ui::TFormZP6>(tag);
    for (int tag : {87, 88, 90}) expectAllNamed<ui::TFormZP5>(tag);
}

// Edits in controls the tabs used to build themselves come back named.
TEST(WritePreviewRowsTest, LcdTextZp6NameAndZp5OutputAreNamedRows) {
    const preview::Options withPages{.withExtension = true};
    {
        test::DnFixture f;
        f.settle();
        const preview::Content held = preview::imageOf(f.data);  // the pages have no reference copy
        f.form->showTab(ui::TFormDn::ManipulatoryLcd);
        QTableWidget* messages = f.grid("SG_LCDkom");
        test::DnFixture::type(messages, 2, 1, QStringLiteral("Czuwa"));
        const auto changes = preview::compare(f.data, held, preview::imageOf(f.data), withPages);
        ASSERT_EQ(changes.size(), 1u) << preview::lines(changes).join('\n').toStdString();
        EXPECT_EQ(changes[0].tab, QStringLiteral("Manipulatory LCD / LCD 1"));
        EXPECT_EQ(changes[0].field, QStringLiteral("Strefa w czuwaniu / Komunikat"));
        EXPECT_EQ(changes[0].after, test::DnFixture::cell(messages, 2, 1));
        EXPECT_TRUE(changes[0].after.startsWith(QStringLiteral("Czuwa")));
        // A panel write does not send the pages.
        EXPECT_TRUE(preview::compare(f.data, held, preview::imageOf(f.data)).empty());
    }
    {
        test::SmallEditorFixture<ui::TFormZP6> f(100);
        ASSERT_TRUE(f.made);
        f.settle();
        const preview::Content held = preview::imageOf(f.data);
        f.show(ui::TFormZP6::Nazwy);
        QTableWidget* outputs = f.grid("SGwy");
        const QString before = outputs->item(2, 1)->text();
        outputs->item(2, 1)->setText(QStringLiteral("Syrena"));
        const auto changes = preview::compare(f.data, held, preview::imageOf(f.data), withPages);
        ASSERT_EQ(changes.size(), 1u) << preview::lines(changes).join('\n').toStdString();
        EXPECT_EQ(changes[0].tab, QStringLiteral("Nazwy"));
        EXPECT_EQ(changes[0].field, QString::fromUtf8("3 / Wyjścia"));
        EXPECT_EQ(changes[0].before, before);
        EXPECT_EQ(changes[0].after, outputs->item(2, 1)->text());
    }
    {
        test::SmallEditorFixture<ui::TFormZP5> f(88);
        ASSERT_TRUE(f.made);
        f.settle();
        f.show(ui::TFormZP5::WejsciaWyjscia);
        auto* time = f.find<QSpinBox>(QStringLiteral("SE_czasOut3"));
        const int before = time->value();
        time->setValue(before + 8);
        const QStringList got = preview::lines(preview::compare(f.data, preview::referenceOf(f.data), preview::imageOf(f.data)));
        EXPECT_EQ(got, QStringList{QStringLiteral("Wejscia / Wyjscia | OUT3: Czas dzialania: %1 → %2").arg(before).arg(before + 8)})
            << got.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace varnika
