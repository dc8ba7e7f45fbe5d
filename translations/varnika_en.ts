<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>DataFile</name>
    <message>
        <source>Nie znaleziono pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie otwarto pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd odczytu pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać danych.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Edition</name>
    <message>
        <source>PL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventFilter</name>
    <message>
        <source>Alarmy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>załączenie i wył. czuwań</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diagnostyka (awarie/restarty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obchody wartowników</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>użyte funkcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zdarzenia systemowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oprócz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w okresie: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> zawierających tekst: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> zawierające tekst: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventPrint</name>
    <message>
        <source>Szczegóły</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- KONIEC WYDRUKU -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydruk zdarzeń obiektu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data wydruku: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data wydruku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System alarmowy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strona: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>- wejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- szybkie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm z linii włamaniowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec naruszenia linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm z linii wewnętrznej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm z linii wejście/wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm napadowy cichy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec alarmu napadowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm napadowy głośny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 24h - pożar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 24h - sabotaż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm - sabotaż czujki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec sabotażu czujki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkie załączenie czuwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłączenie czuwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Załączenie czuwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłączenie czuwania (wejście)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Załączenie czuwania (wejście)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skasowanie alarmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm - przymus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm - 3 błędne hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm MED  (z klaw.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm - sabotaż klawiatury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec sabotażu klawiatury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii zasilania AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii akumulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie bezpiecznika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezpiecznik sprawny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie syreny OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syrena OUT1 sprawna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie szyny manipulatorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szyna manip. sprawna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemy z monitorowaniem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie sprawne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program. zegara RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykonanie oddzwonienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomyślny downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieudany downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z linią tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linia tel. sprawna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start fabryczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablokowanie linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odblokowanie linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- z manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- U : Serwis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!!   Alarm z czujki        !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Alarm sabotażowy czujki !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naruszenie po autoreset        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec naruszenia czujki       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec sabotaż czujki          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naruszenie linii cicha/głośna  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naruszenie czujki              </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria-zbyt długie naruszenie  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii-długie naruszenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria-brak naruszeń czujki    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii-brak naruszeń    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablokowanie linii             </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odblokowanie linii             </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Załączenie czuwania            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Załączenie czuwania cichego    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. czuwania z blokadą wejść  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skasowanie alarmu              </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłączenie czuwania            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłączenie czuwania/alarmu     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programowanie czasu            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie wejść               </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!!Alarm pożarowy (z manip.)!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Alarm NAPAD (z manip.)  !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Alarm MED  (z manip.)   !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Alarm - sabotaż manip   !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Alarm - 3 błędne hasła  !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!!Alarm - wył.pod przymusem!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. czuwania str. wewnętrznej </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wył. czuwania str. wewnętrznej </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. czuwania jednej strefy    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkie załączenie czuwania    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście/wyjście (obchód wart.) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obchodu wartownika        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria linii telefonicznej     - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót linii telefonicznej     - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utrata zegara                  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania sieciowego    - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót zasilania sieciowego    - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test komunikacji tel           - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria akumulatora             - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akumulator sprawny             - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT1      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście OUT1 sprawne           - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT2      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście OUT2 sprawne           - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT3      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście OUT3 sprawne           - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z transm. do stacji    - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście w tryb serwisowy       - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście z trybu serwisowego    - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading  z zewnątrz-start  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading - koniec           - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd pamięci RAM systemu       - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart systemu                - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania manip.        - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót zasilania manip.        - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT1        - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT1      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT2        - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT2      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT3        - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT3      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepełnienie buf stacji1      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepełnienie buf stacji2      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading - start            - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd pamięci EEPROM            - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria drukarki                - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii drukarki         - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.1  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.2  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.3  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.4  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT4      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście OUT4 sptawne           - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT4        - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT4      - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obciążenia na zas.manip.  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót obciążenia zas. manip.  - (S)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Nie można odczytać danych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik zawiera dane centrali alarmowej </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w wersji </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM NIE OBSŁUGUJE TEJ WERSJI CENTRALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwarcie pliku nie jest możliwe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie znaleziono pliku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDisplay</name>
    <message>
        <source>Wejście </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablokowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>naruszone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pamięć alarmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pamięć sabotażu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeypadDetail</name>
    <message>
        <source>Wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naruszenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Był alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Był sabotaż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablokowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czuwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czuwanie ciche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pożar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Był pożar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na wejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przeciążone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak obciążenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>włączone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyłączone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalServiceStart</name>
    <message>
        <source>Uruchom funkcję serwisową </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Hasło domyślne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witam użytkownika:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineTexts</name>
    <message>
        <source>Nie zgłoszono awarii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czekam na dane z centrali...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nienaładowany akumulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania manip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemy z monitorowaniem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria drukarki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. - brak napięcia na linii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. - sygnał przer./problem z monitoringiem(dla ZP10v4.8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. - sygnał przerywany po podniesieniu słuchawki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. - brak sygnału/sygnał przerywany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. - brak sygnał po podniesieniu słuchawki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd pamięci RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria bezpiecznika wyjścia OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria bezpiecznika wyjścia AUX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z pamięcią PCF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem DWNL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obecności manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z monitorowaniem - brak potwierdzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak sygn. centrali tel./brak zgł. stacji mon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pamięć awarii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelDataSet</name>
    <message>
        <source>Ta wersja programu wymaga nowszej wersji pliku </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie znaleziono pliku definicji centrali wersji </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moduł GSM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>&amp;Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potwierdzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>System w stanie normalnym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Płynie czas na wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa w czuwaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan alarmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skasowano alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Płynie czas na wejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czuwanie ciche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia zablokowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb serwisowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj hasło</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błędne hasło</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria linii tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm pożarowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm napadowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o godzinie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>co:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gdy czuwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto (klaw.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto (kl.+we.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytanie danych z innego systemu alarmowego spowoduje </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skasowanie aktualnych danych monitoringu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontynuować?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania z innego systemu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie odczytano danych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja danych różni się od aktualnej wersji centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytano dane monitorowania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukowanie bieżące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie słowne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpowiadanie na tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading z zewnątrz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podwójny komunikat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez testu sygnału centrali tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez testu odebrania telefonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podwójne wywołanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb serwisowy niedostępny w czuwaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading niedostępny w czuwaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm po czasie na wyjscie, jesli nar. wejscia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmy POZAR niezalezne w strefach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmy z klawiatur niezależne w strefach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawieszanie monitorowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obsługa modułu ster. tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globalny zasięg haseł użytkowników</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb Serwisowy tylko w jednej strefie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatyczne kasowanie liczników Auto-Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie załączaj czuwania przy awarii akumulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikat serwisowy po alarmie sabotażowym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnalizacja awarii do skasowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głośny alarm sabotażow tylko w czuwaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogranicz ilość alarmów do 3 z jednej linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie radiowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikat stanu strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez komunikatu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>komunikat tekstowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stan wejsc - w/g ZP10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stan wejsc - w/g LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyswietlanie zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez daty i czasu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format: 12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format: 12:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format: 1.01 12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format: 01.01 12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format: 1.01.00 12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format: 1.01.2000 12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typu A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typu B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podswietlenie klawiszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podswietlenie LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stale 1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stale 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto 0-1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto 0-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto 1/2-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyświetlaj czas na wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sygnalizuj czas na wyjscie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyśw. kom. w/g priorytetów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zalaczone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glosniej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyzszy ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa %1 (GOTO %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czułość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ Reakcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maks. czas nar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maks. czas braku nar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrolowana przy zał. czuwania
(PRIORITY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnalizuje GONG w manipulatorze 
(CHIME)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatycznie blokowana po 1 alarmie
(AUTORESET 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatycznie blokowana po 3 alarmach
(AUTORESET 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie monitoruj, gdy naruszono w czasie na wejście
(ABORT DELAY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez alarmów przez 120 sek. po zał. zasilania
(POWER UP DELAY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod powrotu po alarmowaniu
(RESTORE AFTER BELL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod powrotu po skasowaniu alarmu
(REATORE AFTER DISARM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortowanie w/g ident. do Stacji 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortowanie w/g ident. do Stacji 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj nr użytk. do kodu strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj nr wejścia do kodu wejść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiń zdarz. nie akcept. przez S1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiń zdarz. nie akcept. przez S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja 1 albo Stacja 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko Stacja 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko Stacja 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja1 i Stacja2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Należące do strefy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatycznie blokowane:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blok. przy braku wyjścia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetlane w manip. LED:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada GOTO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcja bit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcja bit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez szybkiego uzbrajania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie licz błędnych haseł</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablok. alarm NAPAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablok. alarm MEDYCZNY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablok. alarm POŻAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm do skasowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm na czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygn. wejść cicha/głośna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygn. GONGU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygn. AWARII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygn. WYJŚCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygn. WEJŚCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potwierdzanie klawiszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatrz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyzwalanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntezer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pager kom. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na wejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas alarmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie awarii zas. AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maksimum licznika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas zliczania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wył.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naruszenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec alarmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec sabotażu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablokowanie linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odblokowanie linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dozwolony alarm NAPAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cichy alarm NAPAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dozwolony alarm POZAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dozwolony alarm MED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>szybkie uzbrajanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sygnalizuj czas na wejscie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sygnalizuj alarmy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uzytkownik 4 - PRZYMUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uzytk. 5  - wyl. tylko gdy zal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 bledne hasla - zdarzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 bledne hasla - alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm gdy brak manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sygn. awarii do przegladu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glosny sabotaz tylko w czuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wygas sygn. czuwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sygn. pam. alarmu do przegladu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sygn. nowej awarii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitorowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading z zewnatrz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blokada testu sygnalow tel. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ground strart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podwojne wywolanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dozw. wejscie w tryb serw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blokada DWNL gdy czuwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnal POZAR taki jak ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potwierdzanie zal./wyl./kas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odwrocona polaryzacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tylko z we.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie pomijaj zdarzen nie potwierdzanych przez stacje monitorujaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogranicz ilosc alarmow do 3 z jednej linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na We.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm, jeśli naruszona 
po upłynięciu czasu na wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowana przy braku wyjścia z obiektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyzwala wyjście OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotaż </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec sab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odblok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście zał./wył.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkie załączenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kasowanie alarmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm NAPAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm POŻAROWY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm MED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm PRZYMUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 3 bł. hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nienaładowany akumulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszk. bezpiecznika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszk. syreny OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszk. szyny manip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemy z transm. do stacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyk. oddzwonienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomyślny DWNL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieudany DWNL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test monitoringu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotaż manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada downloadingu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm po czasie na wyjście, jeśli nar. wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogranicz zapis. zdarz. &quot;Tr.Testowa&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niewykorzystane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wylacza czuwanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zalacza czuwanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm POZAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zal./wyl. czuwanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kasuje alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strafa A i B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez szybkiego uzbr. strefy A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez szybkiego uzbr. strefy B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez szybkiego uzbr. całości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Załączenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłączenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada wejść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Częściowe zał.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. ciche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. z blokadą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przymus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkie zał.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec kontroli</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scramblers</name>
    <message>
        <source>Hasło komputera niepoprawne!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd danych zegara (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd komunikacji (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> niedostępny lub już w użyciu!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP&amp;5V1.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP5V1.08,09,10...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP6V2 (v2.00 - v3.03)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP&amp;6+ (v3.04, v4.xx, v5.xx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP6v6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP10V&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP10V&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP10+ (v.&amp;4.0-4.2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP10+ (v.4.3-4. 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP10+ (v4.6,4.7...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterownik radiowy VT-2K/VT-4K/VS-4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moduł GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontroler Systemu Bezprzewodowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj dane DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmiana hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytkownicy programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Centrala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konwertuj do wersji +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konwertuj do wersji -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Komunikacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP10 (RS-232, bez użycia manipulatora)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP6 - RS232(TTL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP5 - RS232(TTL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakończ komunikację      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomo&amp;c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipulatory LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie telefoniczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwij transmisję</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb ON-LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane centrali alarmowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablica HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormKonf</name>
    <message>
        <source>Niepoprawna nazwa katalogu danych: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormModProc</name>
    <message>
        <source>Modem gotowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicjowanie modemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODEM: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> na </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem w trakcie inicjowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem odbiera sygn. dzwonka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem w trakcie łączenia z ZP64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem w odebrał zgłoszenie ZP64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem wysyła &quot;start&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem wysyła &quot;stop&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem czeka na telefon z ZP64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem telefonuje/odbiera telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem połączony z ZP64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem realizuje podwójne wywołanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauza przed ponownym telefonowaniem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd - kod: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponowne telefonowanie do ZP64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem nie gotowy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozłączono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybrano numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK SYGNAŁÓW CENTRALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrano sygnał dzwonka...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Przerwij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebranie telefonu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ro&amp;złącz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrano sygnał z centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdejmij zworkę z kołków RESET.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELEFONUJE DO: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dzwonkach naciśnij &quot;Rozłącz&quot; lub spację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ŁĄCZENIE Z NUMEREM: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozłączenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauza: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchomienie modemu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po usłyszeniu sygnału modemu wybierz w centrali funkcję serwisową</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po usłyszeniu sygnału modemu załącz zasilanie centrali alarmowej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aby zatelefonować do centrali naciśnij klawisz &quot;Połącz&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połącz modem ze złączem telefonicznym centrali zgodnie z opisem w instrukcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchom tryb serwisowy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naciśnij klawisz &quot;Połącz&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłącz zasilanie sieciowe centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odłącz akumulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Załóż zworkę na kołki RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** MODEM NIE ODPOWIADA ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** MODEM ZAINICJOWANY ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** BŁĘDNE POLECENIE ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK ZGŁOSZENIA CENTRALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala ZP5 czuwa i nie może nawiązać łączności.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala ZP5 nie nawiąże łączności:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> trzykrotnie przesłano niepoprawne hasło komputera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie centrali alarmowej </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użyj programu PESTRUN do łączności z tą centralą!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odebrano błędny nagłówek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM NIE OBSŁUGUJE TEJ WERSJI CENTRALI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalsza komunikacja jest niemożliwa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> w wersji </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nowszej niż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowsze wersje programu są dostępne na stronie </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start łączności...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączono lokalnie z centralą ZP6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualnie wpisany identyfikator centrali jest poprawny, ale nie zgadza się wersja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W KATALOGU DANYCH NIE MA CENTRALI W TEJ WERSJI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Z TAKIM SAMYM IDENTYFIKATOREM CENTRALI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zła jakość transmisji lub błędne hasło komputera !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jest połączenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zakończ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala będzie oddzwaniać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czekaj...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakończono połączenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawieszono połączenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błędne hasło komputera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd komunikacji  (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdź hasło komputera i spróbuj jeszcze raz!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK ODPOWIEDZI CENTRALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakończenie łączności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysłano polecenie rozłączenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawieszenie łączności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysłano polecenie zawieszenia łączności.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala nie odpowiada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablePrint</name>
    <message>
        <source>Wydruk do pliku tekstowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tekstowy (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strona: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System alarmowy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data wydruku:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Brak czujki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2EOL/NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2EOL/NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błędna wartość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia/Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźniona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźniona wewn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natychmiastowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cicha/Głośna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h Głośna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h pomocnicza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h Cicha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h pożarowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. czuwanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. czuwanie ciche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłącz. czuwanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez akcji alarmowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał/wył czuwanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźniona z syg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zał. czuw. z blokadą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obwodowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licznikowa L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finalna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licząca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24H </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAPAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POŻ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotaż </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niewykorz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obchód str.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozór str.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niewykorzystane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm włamaniowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm poż/włam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm POŻAROWY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm z klawiatury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm poż. klaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm napad. klaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm med. klaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sab. klaw./exp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm linii cicha/gł.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &quot;PRZYMUS&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przełącznik MONO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przełącznik BI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik czuwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik czuwania cichego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik czasu na wyj.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik czasu na wej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik telefonowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potwierdz. monitoringu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik BLOKOWAŃ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik GOTOWY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naruszenie wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik awarii linii tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zas. AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasilanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasilanie czujek poż.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasilanie z resetem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik czuwania głośnego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wsk. czuw. wszystkiego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potwierdzenie zał/wył.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w manipulatorze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasilanie w czuwaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnalizacja: LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnalizacja: przekaźnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obchodu wartownika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wsk. trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaźnik nienał. akum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria (AC+aku.+tel.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przełącznik linii tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do skasowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radionics 1400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radionics 2300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radionics 1400 with parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radionics 2300 with parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ademco Express</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ademco slow, extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sescoa, Franklin, DCI, Vertex, extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent Knight fast, extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radionics 1400, extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radionics 2300, extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact ID (wybrane kody)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact ID (wszystkie kody)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie programować</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telim </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(bez tonu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nienaładowany akumulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akumulator naładowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria drukarki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii drukarki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start downloadingu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec downloadingu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria wyjścia 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemy z transm. do stacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepełnienie bufora stacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd pamięci RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okresowa transmisja testowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaria zasilania manip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec awarii zas. manip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sab. klaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 3 bł. hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program. zegara RTC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jest już uruchomiony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> wymaga grafiki z co najmniej 256 kolorami.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przy obecnych ustawieniach może nastąpić zawieszenie koputera.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontynuować?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UWAGA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie uruchomiono symulatora centrali: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::CablePoller</name>
    <message>
        <source>Błędy transmisji</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ConnectionExchange</name>
    <message>
        <source>Zapisano dane do centrali.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::FileCommands</name>
    <message>
        <source>Zapisać zmiany do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepisano </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> plików</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::LcdTransfer</name>
    <message>
        <source>Odczytano dane manipulatora LCD strefy %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano dane manipulatora LCD strefy %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::LinkStatus</name>
    <message>
        <source>Brak odpowiedzi – ponawiam %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ServiceReader</name>
    <message>
        <source>Start odczytu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start odczytu zdarzeń. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano dane centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano listę zdarzeń centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zdarzeń.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ServiceWriter</name>
    <message>
        <source>Wykonać zapis wszystkich danych?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane w komputerze i w centrali są identyczne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start zapisu. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis . . . . .          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis . . . . . . . . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weryfikacja . . . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakończenie zapisu. . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzam.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::Zp10LocalWizard</name>
    <message>
        <source> Wyłącz zasilanie sieciowe centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Odłącz akumulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Załóż zworkę na kołki RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potwierdź klawiszem OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Załącz zasilanie centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oczekiwanie na sygnał central...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jest sygnał.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdejmij zworkę z kołków RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączono z ZP10.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::Zp10Reader</name>
    <message>
        <source>Przed odczytem zdarzeń zapisz dane centrali na dysku!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błędny numer bloku do odczytu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błędy transmisji (TX) - odczyt przerwano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błędy transmisji (RX) - odczyt przerwano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja danych różni się od aktualnej wersji centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis niemożliwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano dane centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zdarzeń.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano listę zdarzeń centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala nie ma nowych zdarzeń.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::Zp10Writer</name>
    <message>
        <source>Błędny numer bloku do zapisu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błędy transmisji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano dane.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::Zp5Reader</name>
    <message>
        <source>Start odczytu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start odczytu zdarzeń. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano dane centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano listę zdarzeń centrali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zdarzeń.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::Zp5Writer</name>
    <message>
        <source>Wykonać zapis wszystkich danych?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane w komputerze i w centrali są identyczne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start zapisu. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UWAGA: dużo błędów transmisji.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::print</name>
    <message>
        <source>Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry globalne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pagera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry identyfikacji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wlasciciel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwagi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntezer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pager kom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość kolejek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. powtarzania telefonowania w jednej kolejce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość dzwonków:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje drukowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parzystość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format PC16OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format LV&amp;BY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format UA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja na OUT5/6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy wejść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy stref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy wyjść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STREFA %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody  - wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody - strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o godzinie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje stref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście sterujące CTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody - system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>co:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na wyjscie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas alarmu w manip.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje serwisowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjscie alarmowe OUT1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas alarmowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opoznienie sygn.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjscie programowalne OUT2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ wyjscia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas dzialania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identyfikator centrali: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okres zawieszania monitorowania: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opoznienie zgloszenia awarii zasilania AC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o godzinie: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipulatory LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie telefoniczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System alarmowy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data wydruku:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnInfoTab</name>
    <message>
        <source>Nazwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wlasciciel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwagi:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnLcdTab</name>
    <message>
        <source>Odczyt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Opcje    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy i komunikaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy Użytkowników</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obsługa innych stref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetlanie wejść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STREFA %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znaki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD v.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stałe podświetlenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dźwięki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>głośniej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>długi czas podświetlania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyższy ton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnMonitoringTab</name>
    <message>
        <source>Stacje i opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody  - wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody - strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody - system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ident. zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefiksy dla formatu Telim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie radiowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okres testu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnNotifyTab</name>
    <message>
        <source>Ilość kolejek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. powtarzania telefonowania w jednej kolejce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przydział do strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnOptionsTab</name>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło serwisowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość dzwonków:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje drukowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parzystosc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja na OUT5/6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format PC16OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format LV&amp;&amp;BY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format UA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry globalne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczniki wejść liczących</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresy manipulatorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnOutputsTab</name>
    <message>
        <source>Wyzwalanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnZonesTab</name>
    <message>
        <source>Strefa A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ber.  C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje strefy/manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::EditorForm</name>
    <message>
        <source>Informacje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::EventListModel</name>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenia:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::KeypadWindow</name>
    <message>
        <source>Zam&amp;knij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> A&amp;warie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   &amp;Zegar  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Szczegóły</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TForm1</name>
    <message>
        <source>Dane ZP5/6/10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz plik danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane centrali alarmowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetlanie wejść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konwertuj wersję danych do ZP10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie telefoniczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwano transmisję.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog danych systemów alarmowych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zmieniono hasła.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmieniono hasło.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytkownik: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisać odczytane dane na dysku? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy na pewno chcesz zamknąć program </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormAwarie</name>
    <message>
        <source>Awarie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormDn</name>
    <message>
        <source>Dane centrali ZP10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipulatory LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormDrukSG</name>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormDrukuj</name>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Właściwości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydruk do pliku tekstowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznaczenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(zdarzenia: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(zdarzeń: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tekstowy (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnika - wydruk listy zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormEV</name>
    <message>
        <source>Zdarzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista zdarzeń : wszystkie zdarzenia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormEventSort</name>
    <message>
        <source>Wybierz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typy zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od dnia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do dnia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;ybierz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wszystkie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zawierających tekst:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> zawierające tekst: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista zdarzeń : wszystkie zdarzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wprowadzono niepoprawną datę: &quot;od dnia&quot; lub &quot;do dnia&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenia wybrane: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormIdList</name>
    <message>
        <source>Wybierz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie urządzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie centrali</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormKeypad5</name>
    <message>
        <source>Manipulator ZP5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWARIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZASIL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOZÓR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormKonf</name>
    <message>
        <source>Konfiguracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Port RS-232 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Modem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Dane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;op Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DT&amp;R </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RT&amp;S </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port RS-232 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontroluj sygnały centrali tel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głośnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;yłączony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Włączony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głośność:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odbieranie telefonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Po </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ręczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dzwonkach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sterowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ręczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog danych systemów alarmowych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwaga: program automatycznie identyfikuje centrale alarmowe na podstawie ich danych zapisanych na dysku. Wszystkie zbiory danych central alarmowych muszą znajdować się w jednym katalogu określonym powyżej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizacja danych:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormLcdWe</name>
    <message>
        <source>Wybór wejść:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dla strefy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol stanu wejścia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zablokowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>naruszone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pamięć alarmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pamięć sabotażu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ograniczenie ilości wyśw. wejść</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormModProc</name>
    <message>
        <source>Inicjowanie modemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Połącz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawieś</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimalizuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Odbierz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Połącz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zdalnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lokalnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP6 bez manip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem gotowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODEM: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> na </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu centrali:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormModem</name>
    <message>
        <source>Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com &amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com &amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com &amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zmień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicjacja:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormNewPswd</name>
    <message>
        <source>UWAGA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasła komunkacji zawarte w danych centrali są takie same, jak w danych innego systemu alarmowego, lub są to hasła fabryczne.<byte value="xd"/>Zalecana jest zamiana haseł na inne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowe hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormOnLnOff</name>
    <message>
        <source>Zakończ komunikację  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Pozostaw tryb On-Line  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie przerywaj komunikacji</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormPager</name>
    <message>
        <source>Pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pagera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry identyfikacji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormPassword</name>
    <message>
        <source>Hasło programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz hasło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowe Hasło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeszcze raz:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormPrn</name>
    <message>
        <source>Wydruki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormRsCon</name>
    <message>
        <source>Połącz z ZP10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormSplash</name>
    <message>
        <source>Program serwisowy central alarmowych ZP5, ZP6, ZP10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormTbl</name>
    <message>
        <source>Tablica HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pole</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormUsers</name>
    <message>
        <source>dostęp do haseł komunikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt danych z centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis/odczyt danych centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt pamięci zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>łączność telefoniczna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis danych na dysk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wydruki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konfigurowanie portów i modemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytkownicy programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytkownik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uprawnienia użytkownika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormZP5</name>
    <message>
        <source>Dane centrali ZP5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejscia / Wyjscia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podswietlenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na wyjscie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas alarmu w manip.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilosc dzwonkow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opoznienie awarii tel.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje serwisowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haslo serwisowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haslo komunikacji centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haslo komunikacji komp.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEJSCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYJSCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjscie alarmowe OUT1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas alarmowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opoznienie sygn.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjscie programowalne OUT2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ wyjscia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas dzialania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja monitorujaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identyfikator centrali: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okres zawieszania monitorowania: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opoznienie zgloszenia awarii zasilania AC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o godzinie: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>co:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gdy czuwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody zdarzeń wejść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody czuwań/alarmów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody zdarzeń systemowych</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormZP6</name>
    <message>
        <source>Dane centrali ZP6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjscia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło serwisowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry globalne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczniki wejść liczących</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisja na OUT5/6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format PC16OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format UA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format UA dostepny od wersji ZP6v2.27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostepne w wersji ZP6v3.xx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość dzwonków:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście sterujące CTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefa B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje stref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja 1 albo Stacja 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko Stacja 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko Stacja 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja1 i Stacja2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ident. zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacje i opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody  - wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody - strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody - wejscia/strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kody - system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość kolejek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. powtarzania telefonowania w jednej kolejce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przydział do strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormZegar</name>
    <message>
        <source>Zegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesłać do centrali?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnika::ui::Zp6OutputsTab</name>
    <message>
        <source>Wyzwalanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
