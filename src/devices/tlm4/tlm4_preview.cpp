#include "devices/tlm4/tlm4_preview.h"

#include <QCoreApplication>

#include <algorithm>

#include <functional>
#include <map>
#include <set>

#include "devices/tlm4/tlm4_cid_code.h"
#include "devices/tlm4/tlm4_layout.h"
#include "devices/tlm4/tlm4_version.h"

namespace varnika::tlm4 {

namespace {

using F = Field;

// The window's own texts (its translation context).
QString w(const char* text) { return QCoreApplication::translate("varnika::ui::TFormTLM4", text).simplified(); }
#define W(text) w(QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", text))

struct Cell {
    QString tab;
    QString field;
    std::vector<int> bytes;  // the offsets it shows
    bool secret = false;
    std::function<QString(ConstBytes)> show;  // from the whole memory
    bool bitwise = false;  // shows some bits of its byte (else every bit of its bytes)
};

int bcd(std::uint8_t b) { return ((b >> 4) > 9 || (b & 0x0F) > 9) ? -1 : (b >> 4) * 10 + (b & 0x0F); }
QString yesNo(bool on) { return on ? QObject::tr("tak") : QObject::tr("nie"); }
QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

class Builder {
public:
    explicit Builder(const PreviewSetUp& s) : s_(s), sets_(Charsets::forVersion(s.dataVersion)) {
        layout_.load(setupFamily(s.dataVersion), s.dataVersion);
    }
    std::vector<Cell> cells;
    const Layout& layout() const { return layout_; }
    const QByteArray& version() const { return s_.dataVersion; }
    int engine() const { return s_.engine; }

    // A cell over `size` bytes of item `index` of `f` (nothing when the family lacks it).
    void add(const QString& tab, const QString& field, F f, int index, int size,
             std::function<QString(ConstBytes)> fromField, bool secret = false, bool bitwise = false) {
        const int o = layout_.offset(f, index);
        if (o < 0) return;
        Cell c{tab, field, {}, secret, {}, bitwise};
        for (int i = 0; i < size; ++i) c.bytes.push_back(o + i);
        c.show = [o, size, fromField](ConstBytes all) { return fromField(all.subspan(static_cast<std::size_t>(o), static_cast<std::size_t>(size))); };
        cells.push_back(std::move(c));
    }
    void text(const QString& tab, const QString& field, F f, int index = 0, bool secret = false) {
        const Charsets sets = sets_;
        add(tab, field, f, index, layout_.size(f), [sets](ConstBytes b) { return readText(b, sets); }, secret);
    }
    void digits(const QString& tab, const QString& field, F f, int index = 0, bool secret = false) {
        add(tab, field, f, index, layout_.size(f), [](ConstBytes b) { return readDigits(b); }, secret);
    }
    void number(const QString& tab, const QString& field, F f, int index = 0) {
        add(tab, field, f, index, 1, [](ConstBytes b) { return QString::number(b[0]); });
    }
    void bit(const QString& tab, const QString& field, F f, int bitNo, int index = 0) {
        add(tab, field, f, index, 1, [bitNo](ConstBytes b) { return yesNo(bitOf(b[0], bitNo)); }, false, true);
    }
    void mark(const QString& tab, const QString& field, F f, int bitNo, int index = 0) {
        add(tab, field, f, index, 1, [bitNo](ConstBytes b) { return bitOf(b[0], bitNo) ? QStringLiteral("X") : QString(); },
            false, true);
    }
    // Bits `low`..`low + width - 1` as a choice (`values[i]` is the value of choice i).
    void choice(const QString& tab, const QString& field, F f, int low, int width, QStringList texts, QList<int> values) {
        add(tab, field, f, 0, 1, [=](ConstBytes b) {
            const int v = (b[0] >> low) & ((1 << width) - 1);
            const qsizetype i = values.indexOf(v);
            return i < 0 ? QString::number(v) : texts[i];
        }, false, true);
    }
    // Two bits `slot` of the item's byte.
    void pair(const QString& tab, const QString& field, F f, int index, int slot, std::function<QString(int)> show) {
        add(tab, field, f, index, 1, [slot, show](ConstBytes b) { return show((b[0] >> (2 * slot)) & 3); }, false, true);
    }
    void nibble(const QString& tab, const QString& field, F f, int index, bool high, std::function<QString(int)> show) {
        add(tab, field, f, index, 1, [high, show](ConstBytes b) { return show(high ? b[0] >> 4 : b[0] & 0x0F); }, false,
            true);
    }
    void hex(const QString& tab, const QString& field, F f, int index, int size) {
        add(tab, field, f, index, size, [](ConstBytes b) {
            return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())).toHex(' ').toUpper());
        });
    }

private:
    PreviewSetUp s_;
    Charsets sets_;
    Layout layout_;
};

QString cellOf(const QString& row, const QString& column) { return row + QStringLiteral(" / ") + column; }

// "v", "c" (above "4.02"), "s" or empty.
std::function<QString(int)> notifyShow(const QByteArray& v) {
    return [v](int x) {
        return x == 0 ? QStringLiteral("v") : x == 1 ? (v > "4.02" ? QStringLiteral("c") : QString()) : x == 2 ? QStringLiteral("s") : QString();
    };
}

void mainPage(Builder& b) {
    const QString tab = W("TLM-4");
    const QString gsm = W("GSM");
    auto g = [&gsm](const QString& caption) { return cellOf(gsm, caption); };
    b.text(tab, g(W("Hasło DWNL:")), F::LoginPassword, 0, true);
    b.digits(tab, g(W("Hasło serwisowe:")), F::ServicePassword, 0, true);
    b.digits(tab, g(W("Kod PIN:")), F::PinCode, 0, true);
    b.digits(tab, g(W("Centrum SMS:")), F::SmsCentre);
    b.digits(tab, g(W("Prefiks dla SMS:")), F::SmsPrefix);
    b.digits(tab, g(W("Nr stacji PAGER:")), F::PagerStation);
    b.digits(tab, g(W("Nr stacji DE-64:")), F::De64Station);
    b.number(tab, g(W("Czas braku telefonu (min.):")), F::NoPhoneTime);
    b.number(tab, g(W("Czas braku GSM      (min.):")), F::NoGsmTime);
    b.number(tab, g(W("Czas dzwonienia     (sek.):")), F::RingTime);
    const QStringList formats = modemFormats(b.engine());
    b.add(tab, g(W("Format modemu")), F::ModemFormat, 0, 1, [formats](ConstBytes x) {
        const int v = x[0] > 16 || x[0] >= formats.size() ? 0 : x[0];
        return formats.value(v);
    });
    b.number(tab, g(W("Autoreset co: ")), F::AutoresetPeriod);
    b.digits(tab, g(W("Prefix FLASH: ")), F::FlashPrefix);
    b.digits(tab, g(W("W odebranym CLIP skonwertuj \"+\"  na: ")), F::ClipPlus);
    b.digits(tab, g(W("Nr do sterowania  z aparatu podl. lokalnie:")), F::LocalControlNumber);

    const QString opts = W("Opcje");
    auto o = [&opts](const QString& caption) { return cellOf(opts, caption); };
    const QByteArray& v = b.version();
    const char* a[] = {
        QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Priorytet powiadamiania"),
        QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Dźwięki podczas powiadamiania"),
        QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Flash przełącza  GSM-linia tel."),
        QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Dowolne numery dla GSM"),
        QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Wyjście OT4 - tylko awaria GSM"),
        v >= "4.09" ? QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Generuj sygnał marszrutowania")
                    : QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "TLM-4 przy KOMS-1"),
        QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Kontroluj sygn. na linii tel."),
        QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Odbieraj telefony z GSM")};
    for (int i = 0; i < 8; ++i) b.bit(tab, o(w(a[i])), F::OptionA, i);
    const struct {
        int bit;
        const char* caption;
    } bb[] = {{2, v >= "4.09" ? QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Wył. nap. linii tel. przy awarii GSM")
                              : QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "SMS bez spacji końcowych")},
              {4, QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Pokazuj wybierane numery")},
              {5, v >= "4.09" ? QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Pełen, międzynarodowy numer")
                              : QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Karta SIM wymaga kodu PIN")},
              {6, QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "GSM jako podstawowa linia tel.")},
              {7, QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "Fax/Modem")}};
    for (const auto& x : bb) b.bit(tab, o(w(x.caption)), F::OptionB, x.bit);
    if (v >= "4.09") b.bit(tab, o(W("SMS bez spacji końcowych")), F::OptionC, 3);
    b.bit(tab, o(W("Przełącz linię przy awarii")), F::OptionC, 5);
    b.bit(tab, o(W("Wyjście OT3 - wskaźnik aw. linii tel.")), F::OptionC, 6);
    b.bit(tab, o(W("Pokaż awarię linii telefonicznej")), F::OptionC1, 4);
    b.choice(tab, o(W("Podświetlenie LCD")), F::OptionB, 0, 2, {W("Brak"), W("auto"), W("stałe")}, {3, 1, 2});
    b.choice(tab, o(W("Odpowiadanie na CLIP:")), F::ExtraOptions, 0, 2, {W("brak"), W("SMS"), W("CLIP"), W("kom. glos.")},
             {3, 2, 1, 0});
    // RS-232 speed: 19200 bit 4 of byte C, 9600 bit 3 of byte B.
    const int ob = b.layout().offset(F::OptionB), oc = b.layout().offset(F::OptionC);
    if (ob >= 0 && oc >= 0)
        b.cells.push_back({tab, o(W("Prędkość RS-232")), {ob, oc}, false, [ob, oc](ConstBytes x) {
                               return bitOf(x[static_cast<std::size_t>(oc)], 4)   ? QStringLiteral("19200bps")
                                      : bitOf(x[static_cast<std::size_t>(ob)], 3) ? QStringLiteral("9600 bps")
                                                                                 : QStringLiteral("4800 bps");
                           }, true});
    const char* mhz[] = {"850", "900", "1800", "1900"};
    for (int i = 0; i < 4; ++i) b.bit(tab, cellOf(W("Pasma GSM"), QLatin1String(mhz[i])), F::GsmBands, i);

    for (int i = 0; i < 32; ++i)
        b.digits(tab, cellOf(W("Dozwolone numery telefonów:"), QString::number(i + 1)), F::AllowedNumbers, i);
    const QString pre = W("Prefiksy:");
    for (int i = 0; i < 4; ++i) {
        b.digits(tab, cellOf(pre, QString::number(i + 1) + QStringLiteral(" / ") + W("Numery wyjściowe")), F::OutgoingNumbers, i);
        b.digits(tab, cellOf(pre, QString::number(i + 1) + QStringLiteral(" / ") + W("Prefiksy stałe")), F::FixedPrefixes, i);
    }
    b.digits(tab, cellOf(pre, W("Usuwany")), F::PrefixRemoved);
    b.digits(tab, cellOf(pre, W("Dodawany")), F::PrefixAdded);
}

// The event rows of the SMS grid (TLM-4: 11, LT-2: 9).
void eventRows(Builder& b, const QString& tab, bool lineRows) {
    struct Row {
        QString caption;
        F text, notify;
        int index;
    };
    std::vector<Row> rows;
    for (int k = 0; k < 4; ++k) rows.push_back({W("Naruszenie wejścia ") + QLatin1Char(' ') + QString::number(k + 1), F::SmsInputViolation, F::NotifyInputViolation, k});
    for (int k = 0; k < 4; ++k) rows.push_back({W("Koniec naruszenia wejścia ") + QLatin1Char(' ') + QString::number(k + 1), F::SmsInputEnd, F::NotifyInputEnd, k});
    if (lineRows) {
        rows.push_back({W("Awaria linii tel."), F::SmsLineTrouble, F::NotifyLineTrouble, 0});
        rows.push_back({W("Koniec awarii linii"), F::SmsLineTroubleEnd, F::NotifyLineTroubleEnd, 0});
    }
    rows.push_back({W("Transmisja testowa"), F::SmsTestTransmission, F::NotifyTestTransmission, 0});
    for (const Row& r : rows) {
        b.text(tab, cellOf(r.caption, W("Komunikat SMS")), r.text, r.index);
        for (int n = 0; n < 4; ++n)
            b.pair(tab, cellOf(r.caption, QStringLiteral("Tel.%1").arg(n + 1)), r.notify, r.index, n, notifyShow(b.version()));
    }
}

void notificationPage(Builder& b) {
    const QString tab = W("Powiadamianie");
    for (int n = 0; n < 4; ++n) {
        const QString row = QStringLiteral("Tel.%1").arg(n + 1);
        b.digits(tab, cellOf(row, W("Numer")), F::NotifyPhones, n);
        b.nibble(tab, cellOf(row, W("Il.pow")), F::RepeatCounts, n / 2, n % 2 == 0, [](int x) { return QString::number(x == 0 ? 1 : x); });
        b.mark(tab, cellOf(row, W("Potw.")), F::ConfirmFlags, 2 * n);
        b.mark(tab, cellOf(row, W("SMS")), F::ConfirmFlags, 2 * n + 1);
        b.mark(tab, cellOf(row, W("Kom.x2")), F::OptionC1, n);
        b.mark(tab, cellOf(row, QStringLiteral("\"+\"")), F::OptionC, n);
    }
    b.digits(tab, W("Prześlij SMS na nr telefonu:"), F::SmsConfirmNumber);
    eventRows(b, tab, true);
    for (int k = 0; k < 4; ++k)
        b.bit(tab, cellOf(W("Powiadamiaj przy sprawnej linii tel."), QStringLiteral("IN %1").arg(k + 1)), F::NotifyLineOk, k);
    const bool days = b.version() >= "4.09";
    b.add(tab, W("Transmisja testowa co:"), F::TestPeriod, 0, days ? 3 : 2, [days](ConstBytes p) {
        if (days) return w(QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "%1 dni %2 godz. %3 min.")).arg(two(bcd(p[0])), two(bcd(p[1])), two(bcd(p[2])));
        const int h = bcd(p[0]), m = bcd(p[1]);
        return h < 0 || m < 0 || m > 59 ? QString() : w(QT_TRANSLATE_NOOP("varnika::ui::TFormTLM4", "%1 godz. %2 min.")).arg(two(h), two(m));
    });
    for (int i = 0; i < 5; ++i) b.text(tab, cellOf(W("Sterowanie SMS"), QString::number(i + 1)), F::SmsControlTexts, i);
}

QString commandCaption(int r, const QByteArray& v) {
    if (r <= 4) return W("Zablokuj wejście ") + QLatin1Char(' ') + QString::number(r);
    if (r == 5) return W("Zablokuj wszystkie wejścia");
    if (r <= 9) return W("Odblokuj wejście ") + QLatin1Char(' ') + QString::number(r - 5);
    if (r == 10) return W("Odblokuj wszystkie wejścia");
    if (r <= 13) return (v < "4.09" ? W("Przełącz bistabilnie wyjście ") + QLatin1Char(' ') : W("Załącz wyjście")) + QString::number(r - 10);
    if (r <= 16) return (v < "4.09" ? W("Przełącz monostabilnie wyjście ") + QLatin1Char(' ') : W("Wyłącz wyjście")) + QString::number(r - 13);
    if (r == 17) return W("Wyłącz wszystkie wyjścia");
    if (r == 18) return W("Załącz wszystkie wyjścia");
    if (r == 19) return W("Sprawdź stan wejść");
    if (r == 20) return W("Sprawdź stan wyjść");
    if (r == 21) return W("Sprawdź stan wejść i wyjść");
    if (r == 22) return W("Ustaw format modemu");
    if (r == 23) return W("Oddzwoń - serwis");
    if (r == 24) return W("Oddzwoń - użytkownik");
    if (r <= 27) return W("Przełącz stan wyjścia") + QStringLiteral(" %1").arg(r - 24);
    return W("Restartuj moduł");
}

void inputsGrid(Builder& b, const QString& tab) {
    static const char* sens[] = {"20ms", "40ms", "60ms", "80ms", "100ms", "130ms", "160ms", "200ms",
                                 "250ms", "300ms", "400ms", "500ms", "600ms", "800ms", "1000ms", "1275ms"};
    const bool minor10 = minorOf(b.version()) >= 10;
    for (int k = 0; k < 4; ++k) {
        const QString in = QStringLiteral("IN %1").arg(k + 1);
        b.add(tab, cellOf(W("Typ wejścia"), in), F::InputTypes, 0, 1,
              [k](ConstBytes x) { return bitOf(x[0], 4 + k) ? QStringLiteral("2:NO") : QStringLiteral("1:NC"); }, false, true);
        b.nibble(tab, cellOf(W("Czułość wejścia"), in), F::InputSensitivity, k / 2, k % 2 == 0, [](int x) { return QLatin1String(sens[x]); });
        b.add(tab, cellOf(W("Powrót wejścia"), in), F::InputTypes, 0, 1,
              [k](ConstBytes x) { return QStringLiteral("4 ") + (bitOf(x[0], k) ? W("min.") : W("sek.")); }, false, true);
        if (minor10) {
            b.nibble(tab, cellOf(W("Aut. blokowane po alarmach"), in), F::AutoBlockCounts, k / 2, k % 2 == 0,
                     [](int x) { return QString::number(x); });
            b.add(tab, cellOf(W("Autoreset po"), in), F::AutoresetTimes, k, 1, [](ConstBytes x) {
                const TimeByte t = readTime(x[0]);
                return QString::number(t.value) + QLatin1Char(' ') + (t.largeUnit ? W("min.") : W("sek."));
            });
            b.add(tab, cellOf(W("Czas blokady"), in), F::BlockingTimes, k, 1, [](ConstBytes x) {
                const TimeByte t = readTime(x[0]);
                return QString::number(t.value) + QLatin1Char(' ') + (t.largeUnit ? W("godz.") : W("min."));
            });
        }
        b.add(tab, cellOf(W("Wejście blokujące"), in), F::OptionC1, 0, 1,
              [k](ConstBytes x) { return !bitOf(x[0], 7) && ((x[0] >> 5) & 3) == k ? QStringLiteral("X") : QString(); },
              false, true);
        b.mark(tab, cellOf(W("Wejścia blokowane"), in), F::InputsBlocked, k);
        b.mark(tab, cellOf(W("Można blok. ręcznie"), in), F::NotifyLineOk, 4 + k);
        if (!minor10) {
            b.mark(tab, cellOf(W("Blokuje po 1 naruszeniu"), in), F::BlockingMarks, k);
            b.mark(tab, cellOf(W("Blokuje po 3 naruszeniach"), in), F::BlockingMarks, 4 + k);
        }
    }
}

void controlPage(Builder& b) {
    const QString tab = W("Sterowanie/Wejścia/Wyjścia");
    const QByteArray& v = b.version();
    for (int r = 1; r <= 28; ++r) {
        if ((r >= 25 && v < "4.11") || (r == 28 && v < "4.12")) continue;
        const QString row = commandCaption(r, v);
        const QString sms = cellOf(row, W("SMS")), dtmf = cellOf(row, W("DTMF"));
        if (r <= 10) b.text(tab, sms, F::CommandTexts1, r - 1);
        else if (r <= 18) b.text(tab, sms, F::CommandTexts11, r - 11);
        else if (r >= 21 && r <= 24) b.text(tab, sms, F::CommandTexts21, r - 21);
        else if (r >= 25 && r <= 27) b.text(tab, sms, F::CommandTexts25, r - 25);
        else if (r == 28) b.text(tab, sms, F::CommandText28);
        if (r <= 10) b.digits(tab, dtmf, F::Dtmf1, r - 1);
        else if (r <= 18) b.digits(tab, dtmf, F::Dtmf11, r - 11);
        else if (r == 19) b.digits(tab, dtmf, F::Dtmf19);
        else if (r == 20) b.digits(tab, dtmf, F::Dtmf20);
        else if (r >= 25 && r <= 27) b.digits(tab, dtmf, F::Dtmf25, r - 25);
    }
    inputsGrid(b, tab);
    auto outText = [v](int x) {
        if (v < "4.09") {
            static const char* old[] = {"bm", "b", "m", ""};
            return QString::fromLatin1(old[x]);
        }
        if (x == 0) return v >= "4.11" ? QStringLiteral("0<->1") : QString();
        return x == 1 ? QStringLiteral("0") : x == 2 ? QStringLiteral("1") : QString();
    };
    for (int n = 0; n < 3; ++n) {
        const QString out = QStringLiteral("OUT %1").arg(n + 1);
        b.number(tab, cellOf(W("Czas działania wyjścia (monostab.)"), out), F::MonostableTimes, n);
        for (int s = 0; s < 4; ++s) {
            b.pair(tab, cellOf(W("Sterowanie ") + QLatin1Char(' ') + QString::number(s + 1), out), F::OutputSources, n, s, outText);
            b.pair(tab, cellOf(QStringLiteral("CLIP %1").arg(s + 1), out), F::OutputByClip, n, s, outText);
        }
        b.mark(tab, cellOf(W("Można ster. lokalnie"), out), F::LocalControlAllowed, n);
    }
    for (int i = 0; i < 4; ++i) b.digits(tab, cellOf(QStringLiteral("CLIP %1").arg(i + 1), W("Numer")), F::ClipNumbers, i);
}

void ltPages(Builder& b, bool lt2) {
    const QString tab = lt2 ? W("TLM LT-2") : W("TLM LT-1");
    const QString main = W("TLM LT");
    auto m = [&main](const QString& caption) { return cellOf(main, caption); };
    b.digits(tab, m(W("Centrum SMS:")), F::SmsCentre);
    b.digits(tab, m(W("Kod PIN:")), F::PinCode, 0, true);
    b.digits(tab, m(W("Kod programowania")), F::LtProgrammingCode, 0, true);
    b.digits(tab, m(W("Prefiks dla SMS:")), F::SmsPrefix);
    b.digits(tab, m(W("Nr stacji PAGER:")), F::PagerStation);
    b.digits(tab, m(W("Nr stacji DE-64:")), F::De64Station);
    b.digits(tab, m(W("Nr tel. powiadamiania: ")), F::SmsConfirmNumber);
    b.digits(tab, m(W("W odebranym CLIP skonwertuj \"+\"  na: ")), F::ClipPlus);
    b.text(tab, m(W("Problem z pow. :")), F::LtProblemText);
    const QString notify = W("Powiadamianie");
    for (int n = 0; n < 4; ++n) {
        const QString row = cellOf(notify, W("Tel. %1:").arg(n + 1));
        b.digits(tab, row, F::NotifyPhones, n);
        b.bit(tab, cellOf(row, W("Potw.")), F::ConfirmFlags, 2 * n);
        b.bit(tab, cellOf(row, W("SMS")), F::ConfirmFlags, 2 * n + 1);
        b.nibble(tab, cellOf(row, W("Il.pow")), F::RepeatCounts, n / 2, n % 2 == 0, [](int x) { return QString::number(x == 0 ? 1 : x); });
    }
    b.add(tab, cellOf(notify, W("Transmisja testowa co:")), F::TestPeriod, 0, 2, [](ConstBytes p) {
        const int h = bcd(p[0]), mm = bcd(p[1]);
        return h < 0 || mm < 0 || mm > 59 ? QString() : two(h) + QLatin1Char(':') + two(mm);
    });
    const QString opts = W("Opcje");
    b.bit(tab, cellOf(opts, W("Pełen, międzynarodowy numer")), F::LtOptions, 1);
    b.bit(tab, cellOf(opts, W("Priorytet powiadamiania")), F::LtOptions, 2);
    b.bit(tab, cellOf(opts, W("Generuj sygnał marszrutowania")), F::LtOptions, 5);
    b.bit(tab, cellOf(opts, W("Wył. nap. linii tel. przy awarii GSM")), F::LtOptions, 6);
    b.bit(tab, cellOf(opts, W("Fax/Modem")), F::LtOptions, 7);
    b.choice(tab, cellOf(opts, W("Prędkość RS-232")), F::LtOptions, 3, 2,
             {QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("19200")}, {0, 1, 2});
    const QString ctl = W("Sterowanie SMS");
    for (int i = 0; i < 3; ++i) b.text(tab, cellOf(ctl, QString::number(i + 1)), F::LtCommands, i);
    b.text(tab, cellOf(ctl, QStringLiteral("4")), F::CommandText28);
    for (int i = 0; i < 5; ++i) b.text(tab, cellOf(ctl, QString::number(5 + i)), F::SmsControlTexts, i);
    if (!lt2) return;
    const QString tab2 = W("Wejścia") + QLatin1Char('/') + W("Powiadamianie");
    eventRows(b, tab2, false);
    for (int r = 0; r < 10; ++r) {
        b.text(tab2, cellOf(QString::number(r + 1), W("SMS")), F::CommandTexts1, r);
        b.digits(tab2, cellOf(QString::number(r + 1), W("DTMF")), F::Dtmf1, r);
    }
    inputsGrid(b, tab2);
    b.number(tab2, W("Czas dzwonienia     (sek.):"), F::RingTime);
    b.bit(tab2, W("Tr. testowa ze statusem modułu"), F::OptionC, 3);
}

void gprsPage(Builder& b) {
    const QString tab = W("GPRS/Monitorowanie");
    const QString gprs = W("GPRS");
    auto g = [&gprs](const QString& caption) { return cellOf(gprs, caption); };
    b.text(tab, g(W("GPRS APN:")), F::GprsApn);
    b.text(tab, g(W("Uzytkownik:")), F::GprsUser, 0, true);
    b.text(tab, g(W("Haslo:")), F::GprsPassword, 0, true);
    b.add(tab, g(W("Serwer DNS:")), F::DnsServer, 0, 4,
          [](ConstBytes p) { return QStringLiteral("%1.%2.%3.%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]); });
    b.number(tab, g(W("Dlugosc potwierdzenia:")), F::AckLength);
    b.number(tab, g(W("Ilosc prob centrali do wyslania zdarzenia alternatywna droga: ")), F::AlternativeAttempts);
    b.bit(tab, g(W("Monitorowanie GPRS")), F::GprsOptions, 0);
    b.bit(tab, g(W("Kontroluj komunikacje z centrala MENTORA")), F::GprsOptions, 1);
    for (int i = 0; i < 6; ++i) b.bit(tab, g(w(kExtraOptionCaptions[i])), F::ExtraOptions, i + 2);
    for (int s = 0; s < 2; ++s) {
        const QString st = W("Stacja ") + QLatin1Char(' ') + QString::number(s + 1);
        b.text(tab, cellOf(st, W("Adres stacji:")), F::StationAddresses, s);
        b.add(tab, cellOf(st, W("Port:")), F::StationPorts, s, 2, [](ConstBytes p) { return QString::number((p[0] << 8) | p[1]); });
        b.text(tab, cellOf(st, W("Klucz kodowania:")), F::StationKeys, s, true);
        b.digits(tab, cellOf(st, W("Numery tel. do stacji monitorujacych")), F::MonitorPhones, s);
        b.digits(tab, cellOf(st, W("Monitorowanie SMS")), F::SmsMonitorNumbers, s);
    }
    const QString prob = W("Powiadomienie o problemie  z monit. GPRS");
    b.text(tab, cellOf(prob, W("SMS")), F::GprsProblemText);
    b.digits(tab, cellOf(prob, W("Numer")), F::GprsProblemNumber);
    struct Row {
        QString caption;
        F f;
        int index;
    };
    std::vector<Row> rows;
    for (int k = 0; k < 4; ++k) rows.push_back({W("Naruszenie wejścia ") + QLatin1Char(' ') + QString::number(k + 1), F::MonitorInputViolation, k});
    for (int k = 0; k < 4; ++k) rows.push_back({W("Koniec naruszenia wejścia ") + QLatin1Char(' ') + QString::number(k + 1), F::MonitorInputEnd, k});
    rows.push_back({W("Transmisja testowa"), F::MonitorTestTransmission, 0});
    rows.push_back({W("Awaria linii tel."), F::MonitorLineTrouble, 0});
    rows.push_back({W("Koniec awarii linii"), F::MonitorLineTroubleEnd, 0});
    for (const Row& r : rows) {
        const auto rec = [](ConstBytes p) { return MonitorRecord::read(p); };
        const QString row = cellOf(W("Monitorowanie"), r.caption);
        for (int s = 0; s < 2; ++s)
            b.add(tab, cellOf(row, QStringLiteral("S%1").arg(s + 1)), r.f, r.index, 10,
                  [rec, s](ConstBytes p) { return (rec(p).stations & (1 << s)) ? QStringLiteral("X") : QString(); }, false,
                  true);
        b.add(tab, cellOf(row, W("Format")), r.f, r.index, 10, [rec](ConstBytes p) { return rec(p).formatText().trimmed(); });
        b.add(tab, cellOf(row, QStringLiteral("R")), r.f, r.index, 10, [rec](ConstBytes p) { return QString::number(rec(p).code.qualifier); });
        b.add(tab, cellOf(row, W("KOD")), r.f, r.index, 10,
              [rec](ConstBytes p) { return QStringLiteral("%1").arg(rec(p).code.event, 3, 10, QLatin1Char('0')); });
        b.add(tab, cellOf(row, W("Str.")), r.f, r.index, 10,
              [rec](ConstBytes p) { return QStringLiteral("%1").arg(rec(p).code.partition, 2, 10, QLatin1Char('0')); });
        b.add(tab, cellOf(row, W("Nr")), r.f, r.index, 10,
              [rec](ConstBytes p) { return QStringLiteral("%1").arg(rec(p).code.number, 3, 10, QLatin1Char('0')); });
    }
    for (int s = 0; s < 2; ++s) {
        const QString fmt = W("Format SMS") + QStringLiteral(" %1").arg(s + 1);
        const int o = b.layout().offset(F::SmsFormats, s);
        if (o < 0) continue;
        for (int i = 0; i < 16; ++i)
            b.cells.push_back({tab, cellOf(fmt, QString::number(i + 1)), {o + i}, false,
                               [o, i](ConstBytes p) { return QString::number(p[static_cast<std::size_t>(o + i)], 16).toUpper(); }});
    }
}

std::vector<Cell> cellsOf(const PreviewSetUp& s) {
    Builder b(s);
    const Family f = b.layout().family();
    const QByteArray& v = s.dataVersion;
    if (f == Family::Tlm4) {
        mainPage(b);
        notificationPage(b);
        controlPage(b);
    } else {
        ltPages(b, f == Family::Lt2);
    }
    if ((f == Family::Tlm4 && v >= "4.11") || f == Family::Lt2) gprsPage(b);
    return std::move(b.cells);
}

}  // namespace

std::vector<preview::Change> previewWrite(ConstBytes before, ConstBytes after, const PreviewSetUp& s) {
    std::vector<preview::Change> changes;
    const int sent = std::min<int>({(lastBlockIndex(s.dataVersion) + 1) * kBlockSize, static_cast<int>(before.size()),
                                    static_cast<int>(after.size())});
    const std::vector<Cell> cells = cellsOf(s);
    std::multimap<int, const Cell*> byByte;
    for (const Cell& c : cells) {
        if (std::any_of(c.bytes.begin(), c.bytes.end(), [sent](int o) { return o >= sent; })) continue;
        for (int o : c.bytes) byByte.emplace(o, &c);
        const QString old = c.show(before), now = c.show(after);
        if (old == now) continue;
        const bool masked = c.secret && !s.showSecrets;
        const QString mask = QStringLiteral("******");
        changes.push_back({c.tab, c.field, masked ? mask : old, masked ? mask : now, c.bytes.front()});
    }
    // Changed bytes no changed cell shows; in a byte shown only bit by bit, a
    // changed bit whose flip alone changes no cell's text.
    std::set<int> whole;  // bytes a changed cell shows every bit of
    std::set<int> changed;
    for (const Cell& c : cells) {
        if (std::any_of(c.bytes.begin(), c.bytes.end(), [sent](int o) { return o >= sent; })) continue;
        if (c.show(before) == c.show(after)) continue;
        for (int o : c.bytes) (c.bitwise ? changed : whole).insert(o);
    }
    std::vector<std::uint8_t> copy(before.begin(), before.begin() + sent);
    for (int o = 0; o < sent; ++o) {
        const std::uint8_t diff = before[static_cast<std::size_t>(o)] ^ after[static_cast<std::size_t>(o)];
        if (!diff || whole.count(o)) continue;
        bool unseen = !changed.count(o);
        const auto [first, last] = byByte.equal_range(o);
        for (int bit = 0; bit < 8 && !unseen; ++bit) {
            if (!(diff & (1 << bit))) continue;
            copy[static_cast<std::size_t>(o)] ^= static_cast<std::uint8_t>(1 << bit);
            bool shown = false;
            for (auto it = first; it != last && !shown; ++it) shown = it->second->show(ConstBytes(copy)) != it->second->show(before);
            copy[static_cast<std::size_t>(o)] = before[static_cast<std::size_t>(o)];
            unseen = !shown;
        }
        if (unseen)
            changes.push_back({{}, {}, QStringLiteral("%1").arg(before[static_cast<std::size_t>(o)], 2, 16, QLatin1Char('0')).toUpper(),
                               QStringLiteral("%1").arg(after[static_cast<std::size_t>(o)], 2, 16, QLatin1Char('0')).toUpper(), o});
    }
    return changes;
}

}  // namespace varnika::tlm4
