#include "editors/zp10_layout.h"

#include "paneldata/panel_data_set.h"

namespace varnika::zp10 {

FieldSlot optionByte(int n) {
    using namespace fields;
    switch (n) {
    case 1: return FieldSlot::field(ee_swtch1);
    case 2: return FieldSlot::field(ee_swtch2);
    case 3: return FieldSlot::field(ee_swtch3);
    case 4: return FieldSlot::field(ee_swtch4);
    default: break;
    }
    return FieldSlot::computed([](const PanelDataSet& data) {
        if (data.kind() == 5) return data.fieldMap().usable(_zd_str0) ? _zd_str0.a + 5 : -1;
        if (data.kind() >= 6 && data.kind() <= 15) return 816;
        return -1;
    });
}

const std::vector<OptionBox>& optionBoxes() {
    static const std::vector<OptionBox> kBoxes = {
        {"CheckBox1", "Drukowanie bieżące", 1, 4, {1, 15}},
        {"CheckBox2", "Auto-LF", 1, 3, {1, 15}},
        {"CheckBox3", "Powiadamianie słowne", 1, 7, {1, 15}},
        {"CheckBox4", "Monitorowanie", 1, 6, {1, 15}},
        {"CheckBox5", "Odpowiadanie na tel.", 1, 5, {1, 15}},
        {"CheckBox6", "Downloading z zewnątrz", 2, 7, {1, 15}},
        {"CheckBox7", "Podwójny komunikat", 2, 5, {1, 15}},
        {"CheckBox8", "Ground Start", 2, 4, {1, 15}},
        {"CheckBox9", "Bez testu sygnału centrali tel.", 2, 3, {1, 15}},
        {"CheckBox10", "Bez testu odebrania telefonu", 2, 2, {1, 15}},
        {"CheckBox11", "Podwójne wywołanie", 2, 0, {1, 15}},
        {"CheckBox12", "Tryb serwisowy niedostępny w czuwaniu", 3, 7, {3, 15}},
        {"CheckBox13", "Downloading niedostępny w czuwaniu", 3, 6, {3, 15}},
        {"CheckBox14", "Alarm po czasie na wyjscie, jesli nar. wejscia ", 3, 5, {3, 15}},
        {"CheckBox15", "Alarmy POZAR niezalezne w strefach", 3, 4, {3, 15}},
        {"CheckBox16", "Alarmy z klawiatur niezależne w strefach", 3, 3, {3, 15}},
        {"CheckBox20", "Zawieszanie monitorowania", 3, 2, {3, 15}},
        {"CheckBox17", "Blokada trybu serwisowego", 4, 7, {4, 15}},
        {"CheckBox19", "Obsługa modułu ster. tel.", 4, 6, {4, 15}},
        {"CheckBox18", "Globalny zasięg haseł użytkowników", 4, 4, {4, 15}},
        {"CheckBox21", "Tryb Serwisowy tylko w jednej strefie", 5, 5, {5, 15}},
        {"CheckBox22", "Automatyczne kasowanie liczników Auto-Reset", 5, 6, {5, 15}},
        {"CheckBox23", "Nie załączaj czuwania przy awarii akumulatora", 5, 7, {5, 15}},
        {"CheckBox24", "Komunikat serwisowy po alarmie sabotażowym", 5, 4, {5, 15}},
        {"CheckBox25", "Sygnalizacja awarii do skasowania", 5, 3, {6, 15}},
        {"CheckBox26", "Głośny alarm sabotażow tylko w czuwaniu", 5, 2, {6, 15}},
        {"CheckBox27", "Ogranicz ilość alarmów do 3 z jednej linii", 5, 1, {6, 15}},
        {"CB_vis", "Monitorowanie radiowe", 5, 0, {6, 15}},
    };
    return kBoxes;
}

namespace lcd {

int userNameEntry(int zone, int row) { return 13 * (zone - 1) + row + 1; }

int backlightItem(std::uint8_t b) {
    // Items: 0 "brak", 1 "stale 1/2", 2 "stale 1", 3 "auto 0-1/2", 4 "auto 0-1", 5 "auto 1/2-1".
    const int mode = (b >> 2) & 3;
    if (mode == 1) {
        switch ((b >> 4) & 3) {
        case 2: return 4;
        case 3: return 5;
        case 1: return 1;
        default: return 3;
        }
    }
    if (mode == 2) return (b & 0x20) ? 2 : 1;
    return 0;
}

std::uint8_t backlightByte(int item, std::uint8_t old) {
    static const std::uint8_t kBits[] = {0x00, 0x08, 0x28, 0x04, 0x24, 0x34};
    const std::uint8_t bits = (item >= 0 && item < 6) ? kBits[item] : 0;
    return static_cast<std::uint8_t>((old & ~0x3C) | bits);
}

}  // namespace lcd

TriggerKinds outputTriggers(int function) {
    if (function == 0) return {false, false};
    return {};
}

int out56Item(std::uint8_t swtch2, std::uint8_t swtch3) {
    // Items: 0 "Nie", 1 "Format PC16OUT", 2 "Format LV&BY", 3 "Format UA".
    if (!(swtch2 & 0x02)) return 0;
    if (swtch3 & 0x02) return 3;
    if (swtch3 & 0x01) return 2;
    return 1;
}

void setOut56Item(int item, std::uint8_t& swtch2, std::uint8_t& swtch3) {
    swtch2 = static_cast<std::uint8_t>(item == 0 ? (swtch2 & ~0x02) : (swtch2 | 0x02));
    if (item == 0) return;
    swtch3 = static_cast<std::uint8_t>(swtch3 & ~0x03);
    if (item == 3) swtch3 |= 0x02;
    else if (item == 2) swtch3 |= 0x01;
}

}  // namespace varnika::zp10
