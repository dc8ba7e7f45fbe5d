/*
 * Checks the layer that ties widgets to bytes of a panel data set, going through real Qt widgets.
 * The fixture fills an image, copies it to the reference, builds named widgets under one root,
 * binds them by those names and loads them. The tests then act on a widget and read the byte back,
 * or change bytes and load again. A control is marked as changed by comparing image bytes with the
 * reference copy, so both arrays matter to each check.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "editors/control_row.h"
#include "editors/ui/bindings.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {
namespace {

// A small table of every control kind bound to image bytes 100.. of a kind 6
// data set, image and reference copy equal at the start.
class BinderTest : public ::testing::Test {
protected:
    // The order matters: the image is filled before it is copied to the reference, so nothing
    // starts out marked. The widgets exist and carry their names before bind() refers to them, and
    // load() comes last to show the bytes.
    void SetUp() override {
        ASSERT_TRUE(data.selectPanelKind(6));
        data.image[100] = 0x08;  // box bit 3
        data.image[101] = 0x45;
        data.image[102] = 0x23;  // spin bits 2..0 = 3, radio bits 5..4 = 2
        data.image[103] = 14;
        data.image[110] = 0x80;  // grid bits, bit 7 first
        data.image[120] = 2;
        data.reference = data.image;

        box = make<QCheckBox>("box");
        edit = make<QLineEdit>("edit");
        spin = make<QSpinBox>("spin");
        radio = new RadioGroup(QStringLiteral("radio"), QStringLiteral("r"), {"a", "b", "c", "d"}, &root);
        byData = make<QComboBox>("byData");
        // These items carry data, so the stored byte is matched against the data and not the
        // position: 14 is item 1. The items of byIndex carry none, and there the byte is the index
        // itself.
        for (int v : {3, 14, 15}) byData->addItem(QString::number(v), v);
        byIndex = make<QComboBox>("byIndex");
        byIndex->addItems({"x", "y", "z"});
        grid = new QTableWidget(2, 4, &root);
        grid->setObjectName(QStringLiteral("grid"));

        // The highest storable value and the end of the offered list differ on purpose: 4 can be
        // typed, while the list stops at 3.
        const codec::Values named{.high = 4,
                                  .names = [](int v, const codec::Context&) { return QStringLiteral("%1: n").arg(v); },
                                  .list = 3};
        bindings.bind(&root, {
            control(QStringLiteral("box"), FieldSlot::image(100), codec::bits(3)),
            control(QStringLiteral("edit"), FieldSlot::image(101), codec::bcd()),
            control(QStringLiteral("spin"), FieldSlot::image(102), codec::bits(0, 3)).with({.low = 1, .high = 5}),
            control(QStringLiteral("radio"), FieldSlot::image(102), codec::bits(4, 2)),
            control(QStringLiteral("byData"), FieldSlot::image(103), codec::decimal()),
            control(QStringLiteral("byIndex"), FieldSlot::image(104), codec::decimal()),
            // Grid: bits 7..5 of bytes 110 and 111 in rows 0 and 1, and a named value a row in column 3.
            {.name = QStringLiteral("grid"),
             .place = FieldSlot::image(110),
             .codec = codec::bitSet(codec::BitOrder::Bit7First),
             .cells = {.rows = 2, .columns = 3, .rowStride = 1, .columnBits = 1}},
            cellColumn(QStringLiteral("grid"), 0, 3, 2, FieldSlot::image(120), codec::decimal()).with(named),
        });
        bindings.load();
    }

    // The widget becomes a child of root, which deletes it. The object name must equal the name
    // used in the binding row.
    template <typename T>
    T* make(const char* name) {
        auto* w = new T(&root);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }
    std::uint8_t at(int offset) const { return data.image[static_cast<std::size_t>(offset)]; }

    // Declaration order is significant. The bindings take a reference to data, so data comes
    // first, and being declared last of the three objects they are destroyed before root and its
    // widgets.
    PanelDataSet data;
    QWidget root;
    Bindings bindings{data};
    // Set in SetUp and owned by root, so the tests must not delete them.
    QCheckBox* box;
    QLineEdit* edit;
    QSpinBox* spin;
    RadioGroup* radio;
    QComboBox* byData;
    QComboBox* byIndex;
    QTableWidget* grid;
};

TEST_F(BinderTest, LoadShowsEveryControlFromItsBytes) {
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(edit->text(), "45");
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 5);
    EXPECT_EQ(spin->value(), 3);
    EXPECT_EQ(radio->itemIndex(), 2);
    EXPECT_EQ(byData->currentIndex(), 1);  // the item whose data is 14
    EXPECT_EQ(byIndex->currentIndex(), 0);
    EXPECT_EQ(grid->item(0, 0)->text(), " X");
    EXPECT_EQ(grid->item(0, 1)->text(), "");
    EXPECT_EQ(grid->item(0, 3)->text(), "2: n");
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);  // bit cells toggle only
    EXPECT_TRUE(grid->item(0, 3)->flags() & Qt::ItemIsEditable);
    for (QWidget* w : std::initializer_list<QWidget*>{box, edit, spin, radio, byData}) EXPECT_FALSE(isMarkedChanged(w));
}

TEST_F(BinderTest, EditsStoreOnlyTheirBitsClampAndColourWhatDiffers) {
    // Counts the signals over the whole test. The nine edits below give nine signals, so holding a
    // value to its range or rewriting a cell's text must not add another.
    int changes = 0;
    QObject::connect(&bindings, &Bindings::changed, [&] { ++changes; });

    spin->setValue(7);  // held to the row's range
    EXPECT_EQ(spin->value(), 5);
    // 0x23 keeps its radio bits 5..4 and gets 5 in bits 2..0, giving 0x25. Choosing radio button 1
    // below then turns the 2 in the upper bits into 1, giving 0x15.
    EXPECT_EQ(at(102), 0x25);
    EXPECT_TRUE(isMarkedChanged(spin));
    EXPECT_TRUE(isMarkedChanged(radio));  // shares the byte
    radio->button(1)->click();
    EXPECT_EQ(at(102), 0x15);

    box->click();
    EXPECT_EQ(at(100), 0x00);
    EXPECT_TRUE(isMarkedChanged(box));
    box->click();  // back to the reference value
    EXPECT_EQ(at(100), 0x08);
    EXPECT_FALSE(isMarkedChanged(box));

    edit->setText(QStringLiteral("99"));
    // QLineEdit sends textEdited for user typing but not for setText(), so the signal is sent by
    // hand. The combo boxes need the same for activated, which setCurrentIndex() does not send.
    emit edit->textEdited(edit->text());
    EXPECT_EQ(at(101), 0x99);

    byData->setCurrentIndex(2);
    emit byData->activated(2);
    EXPECT_EQ(at(103), 15);
    byIndex->setCurrentIndex(2);
    emit byIndex->activated(2);
    EXPECT_EQ(at(104), 2);

    // The signal is emitted directly in place of a mouse event. Row 1 adds a stride of one to byte
    // 110, and column 2 counts down from bit 7 to bit 5, hence 0x20.
    emit grid->cellDoubleClicked(1, 2);  // row 1 is byte 111, column 2 its bit 5
    EXPECT_EQ(at(111), 0x20);
    EXPECT_EQ(grid->item(1, 2)->text(), " X");
    EXPECT_TRUE(isMarkedChanged(grid->item(1, 2)));
    EXPECT_FALSE(isMarkedChanged(grid->item(0, 2)));

    // Setting the item's text acts as typing. The row's element is byte 120 + 1, and the 9 is
    // stored as 4 and then shown again in its named form.
    grid->item(1, 3)->setText(QStringLiteral("9"));  // typed above the range: the highest value
    EXPECT_EQ(at(121), 4);
    EXPECT_EQ(grid->item(1, 3)->text(), "4: n");
    EXPECT_EQ(changes, 9);

    // The named values are offered as the column's list.
    auto* list = grid->itemDelegateForColumn(3)->createEditor(grid, {}, {});
    // The delegate returns a plain QWidget, so the cast also proves that the editor is a combo
    // box. Four entries stand for the values 0 to 3.
    auto* combo = qobject_cast<QComboBox*>(list);
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(3), "3: n");
    // The editor was made outside the view's own editing, so the test removes it here and does not
    // leave it to its parent grid.
    delete list;
}

TEST_F(BinderTest, AbsentPlacesAndOtherKindsDisableTheirControls) {
    QWidget other;
    auto* shared = new QLineEdit(&other);
    shared->setObjectName(QStringLiteral("shared"));
    auto* missing = new QCheckBox(&other);
    missing->setObjectName(QStringLiteral("missing"));
    auto* cells = new QTableWidget(1, 2, &other);
    cells->setObjectName(QStringLiteral("cells"));
    // A negative offset from the computed place means that the data set has no such field, which
    // must disable the control.
    const FieldSlot nowhere = FieldSlot::computed([](const PanelDataSet&) { return -1; });
    Bindings b(data);
    // One edit served by a row for kinds 1..5 and another for kinds 6 and up.
    b.bind(&other, {control(QStringLiteral("shared"), FieldSlot::image(130, 2), codec::swapped()).only({1, 5}),
                    control(QStringLiteral("shared"), FieldSlot::image(140), codec::bcd()).only({6, 15}),
                    control(QStringLiteral("missing"), nowhere, codec::bits(0)),
                    cellRow(QStringLiteral("cells"), 0, 0, 2, FieldSlot::image(1023), codec::decimal())});
    // Byte 1023 is the last of the image, so the first cell has a place and the second, at offset
    // 1024, has none.
    data.image[1023] = 7;
    data.image[140] = 0x12;
    b.load();
    EXPECT_TRUE(shared->isEnabled());
    EXPECT_EQ(shared->text(), "12");
    EXPECT_FALSE(missing->isEnabled());
    EXPECT_EQ(cells->item(0, 0)->text(), "7");
    // The second element lies past the image: blank and not editable.
    EXPECT_EQ(cells->item(0, 1)->text(), "");
    EXPECT_FALSE(cells->item(0, 1)->flags() & Qt::ItemIsEditable);

    // The whole image is compared afterwards, so a stray write at any offset is noticed. A
    // disabled check box ignores click(), but the grid signal is emitted directly and does reach
    // its handler, which must itself refuse the cell.
    const auto before = data.image;
    missing->click();
    emit cells->cellDoubleClicked(0, 1);
    EXPECT_EQ(data.image, before);

    // Kind 5 falls in the range of the first row, so the same edit now reads two bytes at 130. The
    // swapped codec takes the low digit first: 0x21 gives "12" and 0x00 gives "00".
    ASSERT_TRUE(data.selectPanelKind(5));
    data.image[130] = 0x21;
    data.image[131] = 0x00;
    b.load();
    EXPECT_TRUE(shared->isEnabled());
    EXPECT_EQ(shared->text(), "1200");
}

}  // namespace
}  // namespace varnika::ui
