<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>CidDefinitions</name>
    <message>
        <source>* brak definicji kodów CID *</source>
        <translation>* no CID code definitions *</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alarmy</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Nadzór</source>
        <translation>Supervisory</translation>
    </message>
    <message>
        <source>Awarie</source>
        <translation>Troubles</translation>
    </message>
    <message>
        <source>Czuwanie/dostęp</source>
        <translation>Arming/access</translation>
    </message>
    <message>
        <source>Blokady</source>
        <translation>Bypasses</translation>
    </message>
    <message>
        <source>Testy/pozostałe</source>
        <translation>Tests/other</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Nie znaleziono pliku</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Nie otwarto pliku</source>
        <translation>Could not open file</translation>
    </message>
    <message>
        <source>Błąd odczytu pliku</source>
        <translation>Error reading file</translation>
    </message>
    <message>
        <source>Nie można odczytać danych.</source>
        <translation>Cannot read the data.</translation>
    </message>
</context>
<context>
    <name>Edition</name>
    <message>
        <source>PL</source>
        <translation>EN</translation>
    </message>
</context>
<context>
    <name>EventFilter</name>
    <message>
        <source>Alarmy</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>załączenie i wył. czuwań</source>
        <translation>arming and disarming</translation>
    </message>
    <message>
        <source>diagnostyka (awarie/restarty)</source>
        <translation>diagnostics (troubles/restarts)</translation>
    </message>
    <message>
        <source>obchody wartowników</source>
        <translation>guard patrols</translation>
    </message>
    <message>
        <source>użyte funkcje</source>
        <translation>functions used</translation>
    </message>
    <message>
        <source>zdarzenia systemowe</source>
        <translation>system events</translation>
    </message>
    <message>
        <source>Tylko</source>
        <translation>Only</translation>
    </message>
    <message>
        <source>Oraz</source>
        <translation>And</translation>
    </message>
    <message>
        <source>Oprócz</source>
        <translation>Except</translation>
    </message>
    <message>
        <source>w okresie: </source>
        <translation>in period: </translation>
    </message>
    <message>
        <source> zawierających tekst: </source>
        <translation> containing text: </translation>
    </message>
    <message>
        <source> zawierające tekst: </source>
        <translation> containing text: </translation>
    </message>
</context>
<context>
    <name>EventPrint</name>
    <message>
        <source>Szczegóły</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>- KONIEC WYDRUKU -</source>
        <translation>- END OF PRINTOUT -</translation>
    </message>
    <message>
        <source>Wydruk zdarzeń obiektu: </source>
        <translation>Event printout of site: </translation>
    </message>
    <message>
        <source>Data wydruku: </source>
        <translation>Print date: </translation>
    </message>
    <message>
        <source>Data wydruku:</source>
        <translation>Print date:</translation>
    </message>
    <message>
        <source>System alarmowy:</source>
        <translation>Alarm system:</translation>
    </message>
    <message>
        <source>Strona: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>  Nr Data   Godz.     Zdarzenie                      </source>
        <translation>  No Date   Time      Event                          </translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>- wejście</source>
        <translation>- input</translation>
    </message>
    <message>
        <source>- timer</source>
        <translation>- timer</translation>
    </message>
    <message>
        <source>- szybkie</source>
        <translation>- quick</translation>
    </message>
    <message>
        <source>- downloading</source>
        <translation>- downloading</translation>
    </message>
    <message>
        <source>NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ </source>
        <translation>EVENT MEMORY DISCONTINUITY </translation>
    </message>
    <message>
        <source>Alarm z linii włamaniowej</source>
        <translation>Burglary zone alarm</translation>
    </message>
    <message>
        <source>Koniec naruszenia linii</source>
        <translation>End of zone violation</translation>
    </message>
    <message>
        <source>Alarm z linii wewnętrznej</source>
        <translation>Interior zone alarm</translation>
    </message>
    <message>
        <source>Alarm z linii wejście/wyjście</source>
        <translation>Entry/exit zone alarm</translation>
    </message>
    <message>
        <source>Alarm napadowy cichy</source>
        <translation>Silent panic alarm</translation>
    </message>
    <message>
        <source>Koniec alarmu napadowego</source>
        <translation>End of panic alarm</translation>
    </message>
    <message>
        <source>Alarm napadowy głośny</source>
        <translation>Audible panic alarm</translation>
    </message>
    <message>
        <source>Alarm 24h - pożar</source>
        <translation>24h alarm - fire</translation>
    </message>
    <message>
        <source>Alarm 24h - sabotaż</source>
        <translation>24h alarm - tamper</translation>
    </message>
    <message>
        <source>Alarm - sabotaż czujki</source>
        <translation>Alarm - detector tamper</translation>
    </message>
    <message>
        <source>Koniec sabotażu czujki</source>
        <translation>End of detector tamper</translation>
    </message>
    <message>
        <source>Szybkie załączenie czuwania</source>
        <translation>Quick arming</translation>
    </message>
    <message>
        <source>Wyłączenie czuwania</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Załączenie czuwania</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Wyłączenie czuwania (wejście)</source>
        <translation>Disarming (input)</translation>
    </message>
    <message>
        <source>Załączenie czuwania (wejście)</source>
        <translation>Arming (input)</translation>
    </message>
    <message>
        <source>Skasowanie alarmu</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>Alarm - przymus</source>
        <translation>Alarm - duress</translation>
    </message>
    <message>
        <source>Alarm - 3 błędne hasła</source>
        <translation>Alarm - 3 wrong codes</translation>
    </message>
    <message>
        <source>Alarm MED  (z klaw.)</source>
        <translation>MED alarm  (keypad)</translation>
    </message>
    <message>
        <source>Alarm - sabotaż klawiatury</source>
        <translation>Alarm - keypad tamper</translation>
    </message>
    <message>
        <source>Koniec sabotażu klawiatury</source>
        <translation>End of keypad tamper</translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation>AC power failure</translation>
    </message>
    <message>
        <source>Koniec awarii zasilania AC</source>
        <translation>End of AC power failure</translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation>Battery trouble</translation>
    </message>
    <message>
        <source>Koniec awarii akumulatora</source>
        <translation>End of battery trouble</translation>
    </message>
    <message>
        <source>Uszkodzenie bezpiecznika</source>
        <translation>Fuse failure</translation>
    </message>
    <message>
        <source>Bezpiecznik sprawny</source>
        <translation>Fuse OK</translation>
    </message>
    <message>
        <source>Uszkodzenie syreny OUT1</source>
        <translation>OUT1 siren failure</translation>
    </message>
    <message>
        <source>Syrena OUT1 sprawna</source>
        <translation>OUT1 siren OK</translation>
    </message>
    <message>
        <source>Uszkodzenie szyny manipulatorów</source>
        <translation>Keypad bus failure</translation>
    </message>
    <message>
        <source>Szyna manip. sprawna</source>
        <translation>Keypad bus OK</translation>
    </message>
    <message>
        <source>Problemy z monitorowaniem </source>
        <translation>Monitoring problems </translation>
    </message>
    <message>
        <source>Monitorowanie sprawne</source>
        <translation>Monitoring OK</translation>
    </message>
    <message>
        <source>Program. zegara RTC</source>
        <translation>RTC clock programmed</translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation>RTC clock problem</translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation>Panel restart</translation>
    </message>
    <message>
        <source>Wykonanie oddzwonienia</source>
        <translation>Call-back performed</translation>
    </message>
    <message>
        <source>Pomyślny downloading</source>
        <translation>Downloading successful</translation>
    </message>
    <message>
        <source>Nieudany downloading</source>
        <translation>Downloading failed</translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation>Test transmission</translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation>Service mode start</translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation>Service mode end</translation>
    </message>
    <message>
        <source>Problem z linią tel.</source>
        <translation>Phone line problem</translation>
    </message>
    <message>
        <source>Linia tel. sprawna</source>
        <translation>Phone line OK</translation>
    </message>
    <message>
        <source>Start fabryczny</source>
        <translation>Factory start</translation>
    </message>
    <message>
        <source>Zablokowanie linii</source>
        <translation>Zone bypassed</translation>
    </message>
    <message>
        <source>Odblokowanie linii</source>
        <translation>Zone unbypassed</translation>
    </message>
    <message>
        <source>- z manipulatora</source>
        <translation>- from keypad</translation>
    </message>
    <message>
        <source>- U : Serwis</source>
        <translation>- U : Service</translation>
    </message>
    <message>
        <source>!!!   Alarm z czujki        !!!</source>
        <translation>!!!   Detector alarm        !!!</translation>
    </message>
    <message>
        <source>!!! Alarm sabotażowy czujki !!!</source>
        <translation>!!!  Detector tamper alarm  !!!</translation>
    </message>
    <message>
        <source>Naruszenie po autoreset        </source>
        <translation>Violation after autoreset      </translation>
    </message>
    <message>
        <source>Koniec naruszenia czujki       </source>
        <translation>End of detector violation      </translation>
    </message>
    <message>
        <source>Koniec sabotaż czujki          </source>
        <translation>End of detector tamper         </translation>
    </message>
    <message>
        <source>Naruszenie linii cicha/głośna  </source>
        <translation>Silent/audible zone violation  </translation>
    </message>
    <message>
        <source>Naruszenie czujki              </source>
        <translation>Detector violation             </translation>
    </message>
    <message>
        <source>Awaria-zbyt długie naruszenie  </source>
        <translation>Trouble-violation too long     </translation>
    </message>
    <message>
        <source>Koniec awarii-długie naruszenie</source>
        <translation>End of trouble-long violation  </translation>
    </message>
    <message>
        <source>Awaria-brak naruszeń czujki    </source>
        <translation>Trouble-no detector activity   </translation>
    </message>
    <message>
        <source>Koniec awarii-brak naruszeń    </source>
        <translation>End of trouble-no activity     </translation>
    </message>
    <message>
        <source>Zablokowanie linii             </source>
        <translation>Zone bypassed                  </translation>
    </message>
    <message>
        <source>Odblokowanie linii             </source>
        <translation>Zone unbypassed                </translation>
    </message>
    <message>
        <source>Załączenie czuwania            </source>
        <translation>Arming                         </translation>
    </message>
    <message>
        <source>Załączenie czuwania cichego    </source>
        <translation>Silent arming                  </translation>
    </message>
    <message>
        <source>Zał. czuwania z blokadą wejść  </source>
        <translation>Arming with zones bypassed     </translation>
    </message>
    <message>
        <source>Skasowanie alarmu              </source>
        <translation>Alarm reset                    </translation>
    </message>
    <message>
        <source>Wyłączenie czuwania            </source>
        <translation>Disarming                      </translation>
    </message>
    <message>
        <source>Wyłączenie czuwania/alarmu     </source>
        <translation>Disarming/alarm reset          </translation>
    </message>
    <message>
        <source>Programowanie czasu            </source>
        <translation>Time programming               </translation>
    </message>
    <message>
        <source>Blokowanie wejść               </source>
        <translation>Zone bypassing                 </translation>
    </message>
    <message>
        <source>!!!Alarm pożarowy (z manip.)!!!</source>
        <translation>!!!Fire alarm (from keypad) !!!</translation>
    </message>
    <message>
        <source>!!! Alarm NAPAD (z manip.)  !!!</source>
        <translation>!!!Panic alarm (from keypad)!!!</translation>
    </message>
    <message>
        <source>!!! Alarm MED  (z manip.)   !!!</source>
        <translation>!!! MED alarm (from keypad) !!!</translation>
    </message>
    <message>
        <source>!!! Alarm - sabotaż manip   !!!</source>
        <translation>!!! Alarm - keypad tamper   !!!</translation>
    </message>
    <message>
        <source>!!! Alarm - 3 błędne hasła  !!!</source>
        <translation>!!! Alarm - 3 wrong codes   !!!</translation>
    </message>
    <message>
        <source>!!!Alarm - wył.pod przymusem!!!</source>
        <translation>!!!Alarm - duress disarming !!!</translation>
    </message>
    <message>
        <source>Zał. czuwania str. wewnętrznej </source>
        <translation>Interior partition armed       </translation>
    </message>
    <message>
        <source>Wył. czuwania str. wewnętrznej </source>
        <translation>Interior partition disarmed    </translation>
    </message>
    <message>
        <source>Zał. czuwania jednej strefy    </source>
        <translation>One partition armed            </translation>
    </message>
    <message>
        <source>Szybkie załączenie czuwania    </source>
        <translation>Quick arming                   </translation>
    </message>
    <message>
        <source>Wejście/wyjście (obchód wart.) </source>
        <translation>Entry/exit (guard patrol)      </translation>
    </message>
    <message>
        <source>Brak obchodu wartownika        </source>
        <translation>No guard patrol                </translation>
    </message>
    <message>
        <source>Awaria linii telefonicznej     - (S)</source>
        <translation>Phone line failure             - (S)</translation>
    </message>
    <message>
        <source>Powrót linii telefonicznej     - (S)</source>
        <translation>Phone line restored            - (S)</translation>
    </message>
    <message>
        <source>Utrata zegara                  - (S)</source>
        <translation>Clock lost                     - (S)</translation>
    </message>
    <message>
        <source>Awaria zasilania sieciowego    - (S)</source>
        <translation>Mains power failure            - (S)</translation>
    </message>
    <message>
        <source>Powrót zasilania sieciowego    - (S)</source>
        <translation>Mains power restored           - (S)</translation>
    </message>
    <message>
        <source>Test komunikacji tel           - (S)</source>
        <translation>Phone communication test       - (S)</translation>
    </message>
    <message>
        <source>Awaria akumulatora             - (S)</source>
        <translation>Battery trouble                - (S)</translation>
    </message>
    <message>
        <source>Akumulator sprawny             - (S)</source>
        <translation>Battery OK                     - (S)</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT1      - (S)</source>
        <translation>OUT1 output overload           - (S)</translation>
    </message>
    <message>
        <source>Wyjście OUT1 sprawne           - (S)</source>
        <translation>OUT1 output OK                 - (S)</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT2      - (S)</source>
        <translation>OUT2 output overload           - (S)</translation>
    </message>
    <message>
        <source>Wyjście OUT2 sprawne           - (S)</source>
        <translation>OUT2 output OK                 - (S)</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT3      - (S)</source>
        <translation>OUT3 output overload           - (S)</translation>
    </message>
    <message>
        <source>Wyjście OUT3 sprawne           - (S)</source>
        <translation>OUT3 output OK                 - (S)</translation>
    </message>
    <message>
        <source>Problem z transm. do stacji    - (S)</source>
        <translation>Station transmission problem   - (S)</translation>
    </message>
    <message>
        <source>Wejście w tryb serwisowy       - (S)</source>
        <translation>Service mode entered           - (S)</translation>
    </message>
    <message>
        <source>Wyjście z trybu serwisowego    - (S)</source>
        <translation>Service mode left              - (S)</translation>
    </message>
    <message>
        <source>Downloading  z zewnątrz-start  - (S)</source>
        <translation>Remote downloading - start     - (S)</translation>
    </message>
    <message>
        <source>Downloading - koniec           - (S)</source>
        <translation>Downloading - end              - (S)</translation>
    </message>
    <message>
        <source>Błąd pamięci RAM systemu       - (S)</source>
        <translation>System RAM error               - (S)</translation>
    </message>
    <message>
        <source>Restart systemu                - (S)</source>
        <translation>System restart                 - (S)</translation>
    </message>
    <message>
        <source>Awaria zasilania manip.        - (S)</source>
        <translation>Keypad power failure           - (S)</translation>
    </message>
    <message>
        <source>Powrót zasilania manip.        - (S)</source>
        <translation>Keypad power restored          - (S)</translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT1        - (S)</source>
        <translation>No load on OUT1                - (S)</translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT1      - (S)</source>
        <translation>Load restored on OUT1          - (S)</translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT2        - (S)</source>
        <translation>No load on OUT2                - (S)</translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT2      - (S)</source>
        <translation>Load restored on OUT2          - (S)</translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT3        - (S)</source>
        <translation>No load on OUT3                - (S)</translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT3      - (S)</source>
        <translation>Load restored on OUT3          - (S)</translation>
    </message>
    <message>
        <source>Przepełnienie buf stacji1      - (S)</source>
        <translation>Station 1 buffer overflow      - (S)</translation>
    </message>
    <message>
        <source>Przepełnienie buf stacji2      - (S)</source>
        <translation>Station 2 buffer overflow      - (S)</translation>
    </message>
    <message>
        <source>Downloading - start            - (S)</source>
        <translation>Downloading - start            - (S)</translation>
    </message>
    <message>
        <source>Błąd pamięci EEPROM            - (S)</source>
        <translation>EEPROM memory error            - (S)</translation>
    </message>
    <message>
        <source>Awaria drukarki                - (S)</source>
        <translation>Printer trouble                - (S)</translation>
    </message>
    <message>
        <source>Koniec awarii drukarki         - (S)</source>
        <translation>End of printer trouble         - (S)</translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.1  - (S)</source>
        <translation>No guard patrol part.1         - (S)</translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.2  - (S)</source>
        <translation>No guard patrol part.2         - (S)</translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.3  - (S)</source>
        <translation>No guard patrol part.3         - (S)</translation>
    </message>
    <message>
        <source>Brak obchodu wartownika str.4  - (S)</source>
        <translation>No guard patrol part.4         - (S)</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia OUT4      - (S)</source>
        <translation>OUT4 output overload           - (S)</translation>
    </message>
    <message>
        <source>Wyjście OUT4 sptawne           - (S)</source>
        <translation>OUT4 output OK                 - (S)</translation>
    </message>
    <message>
        <source>Brak obciążenia na OUT4        - (S)</source>
        <translation>No load on OUT4                - (S)</translation>
    </message>
    <message>
        <source>Powrót obciążenia na OUT4      - (S)</source>
        <translation>Load restored on OUT4          - (S)</translation>
    </message>
    <message>
        <source>Brak obciążenia na zas.manip.  - (S)</source>
        <translation>No load on keypad supply       - (S)</translation>
    </message>
    <message>
        <source>Powrót obciążenia zas. manip.  - (S)</source>
        <translation>Keypad supply load restored    - (S)</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Nie można odczytać danych.</source>
        <translation>Cannot read the data.</translation>
    </message>
    <message>
        <source>Plik zawiera dane centrali alarmowej </source>
        <translation>The file contains data of alarm panel </translation>
    </message>
    <message>
        <source>w wersji </source>
        <translation>version </translation>
    </message>
    <message>
        <source>PROGRAM NIE OBSŁUGUJE TEJ WERSJI CENTRALI</source>
        <translation>THE PROGRAM DOES NOT SUPPORT THIS PANEL VERSION</translation>
    </message>
    <message>
        <source>Otwarcie pliku nie jest możliwe.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Nie znaleziono pliku</source>
        <translation>File not found</translation>
    </message>
</context>
<context>
    <name>InputDisplay</name>
    <message>
        <source>Wejście </source>
        <translation>Input </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zablokowane</source>
        <translation>Bypassed</translation>
    </message>
    <message>
        <source>naruszone</source>
        <translation>violated</translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Pamięć alarmu</source>
        <translation>Alarm memory</translation>
    </message>
    <message>
        <source>pamięć sabotażu</source>
        <translation>tamper memory</translation>
    </message>
</context>
<context>
    <name>KeypadDetail</name>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Naruszenie</source>
        <translation>Violation</translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Był alarm</source>
        <translation>Was alarm</translation>
    </message>
    <message>
        <source>Był sabotaż</source>
        <translation>Was tamper</translation>
    </message>
    <message>
        <source>Zablokowane</source>
        <translation>Bypassed</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Czuwa</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Czuwanie ciche</source>
        <translation>Silent arming</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Pożar</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Był pożar</source>
        <translation>Was fire</translation>
    </message>
    <message>
        <source>Czas na wyjście</source>
        <translation>Exit time</translation>
    </message>
    <message>
        <source>Czas na wejście</source>
        <translation>Entry time</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>przeciążone</source>
        <translation>overloaded</translation>
    </message>
    <message>
        <source>brak obciążenia</source>
        <translation>no load</translation>
    </message>
    <message>
        <source>włączone</source>
        <translation>on</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <translation>off</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
</context>
<context>
    <name>LocalServiceStart</name>
    <message>
        <source>Uruchom funkcję serwisową </source>
        <translation>Start the service function </translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Hasło domyślne</source>
        <translation>Default password</translation>
    </message>
    <message>
        <source>Witam użytkownika:</source>
        <translation>Welcome, user:</translation>
    </message>
</context>
<context>
    <name>OnlineTexts</name>
    <message>
        <source>Nie zgłoszono awarii.</source>
        <translation>No troubles reported.</translation>
    </message>
    <message>
        <source>Czekam na dane z centrali...</source>
        <translation>Waiting for data from the panel...</translation>
    </message>
    <message>
        <source>Nienaładowany akumulator</source>
        <translation>Battery not charged</translation>
    </message>
    <message>
        <source>Awaria zasilania manip.</source>
        <translation>Keypad power failure</translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation>RTC clock problem</translation>
    </message>
    <message>
        <source>Problemy z monitorowaniem </source>
        <translation>Monitoring problems </translation>
    </message>
    <message>
        <source>Awaria drukarki</source>
        <translation>Printer trouble</translation>
    </message>
    <message>
        <source>Awaria wyjścia 1</source>
        <translation>Output 1 trouble</translation>
    </message>
    <message>
        <source>Awaria wyjścia 2</source>
        <translation>Output 2 trouble</translation>
    </message>
    <message>
        <source>Awaria wyjścia 3</source>
        <translation>Output 3 trouble</translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation>AC power failure</translation>
    </message>
    <message>
        <source>Tel. - brak napięcia na linii.</source>
        <translation>Phone - no voltage on the line.</translation>
    </message>
    <message>
        <source>Tel. - sygnał przer./problem z monitoringiem(dla ZP10v4.8)</source>
        <translation>Phone - broken tone/monitoring problem (for ZP10v4.8)</translation>
    </message>
    <message>
        <source>Tel. - sygnał przerywany po podniesieniu słuchawki.</source>
        <translation>Phone - broken tone after going off-hook.</translation>
    </message>
    <message>
        <source>Tel. - brak sygnału/sygnał przerywany</source>
        <translation>Phone - no tone/broken tone</translation>
    </message>
    <message>
        <source>Tel. - brak sygnał po podniesieniu słuchawki.</source>
        <translation>Phone - no tone after going off-hook.</translation>
    </message>
    <message>
        <source>Awaria wyjścia 4</source>
        <translation>Output 4 trouble</translation>
    </message>
    <message>
        <source>Błąd pamięci RAM</source>
        <translation>RAM memory error</translation>
    </message>
    <message>
        <source>Awaria bezpiecznika wyjścia OUT1</source>
        <translation>OUT1 output fuse failure</translation>
    </message>
    <message>
        <source>Awaria bezpiecznika wyjścia AUX.</source>
        <translation>AUX output fuse failure.</translation>
    </message>
    <message>
        <source>Problem z pamięcią PCF</source>
        <translation>PCF memory problem</translation>
    </message>
    <message>
        <source>Problem DWNL</source>
        <translation>DWNL problem</translation>
    </message>
    <message>
        <source>Brak obecności manipulatora</source>
        <translation>Keypad missing</translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation>Battery trouble</translation>
    </message>
    <message>
        <source>Problem z monitorowaniem - brak potwierdzeń</source>
        <translation>Monitoring problem - no acknowledgements</translation>
    </message>
    <message>
        <source>Brak sygn. centrali tel./brak zgł. stacji mon.</source>
        <translation>No exchange dial tone/no monitoring station answer</translation>
    </message>
    <message>
        <source>pamięć awarii</source>
        <translation>trouble memory</translation>
    </message>
    <message>
        <source>Strefa: </source>
        <translation>Partition: </translation>
    </message>
</context>
<context>
    <name>PagerSettings</name>
    <message>
        <source>Użytkownika</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>PanelDataSet</name>
    <message>
        <source>Ta wersja programu wymaga nowszej wersji pliku </source>
        <translation>This program version needs a newer version of the file </translation>
    </message>
    <message>
        <source>Nie znaleziono pliku definicji centrali wersji </source>
        <translation>Panel definition file not found for version </translation>
    </message>
    <message>
        <source>Moduł GSM</source>
        <translation>GSM module</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>Port %1 nie istnieje.</source>
        <translation>Port %1 does not exist.</translation>
    </message>
    <message>
        <source>Podłącz przejściówkę lub kabel i sprawdź, czy system widzi port.</source>
        <translation>Connect the adapter or cable and check that the system sees the port.</translation>
    </message>
    <message>
        <source>Wybierz jeden z portów dostępnych w tym komputerze:</source>
        <translation>Choose one of the ports available on this computer:</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu %1 (grupa „%2”).</source>
        <translation>No permission to use port %1 (group “%2”).</translation>
    </message>
    <message>
        <source>Dodaj użytkownika do grupy portu i zaloguj się ponownie:</source>
        <translation>Add the user to the port&apos;s group and log in again:</translation>
    </message>
    <message>
        <source>Port %1 jest używany przez inny program.</source>
        <translation>Port %1 is in use by another program.</translation>
    </message>
    <message>
        <source>Zamknij ten program i spróbuj ponownie:</source>
        <translation>Close that program and try again:</translation>
    </message>
    <message>
        <source>Portu %1 nie można otworzyć: %2</source>
        <translation>Port %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Port może być zajęty przez program, którego system nie pokazuje, albo nie jest portem szeregowym.</source>
        <translation>The port may be held by a program the system does not show, or it is not a serial port.</translation>
    </message>
    <message>
        <source>Port %1 otwiera się.</source>
        <translation>Port %1 opens.</translation>
    </message>
    <message>
        <source>Sprawdzone prędkości: %1</source>
        <translation>Speeds tried: %1</translation>
    </message>
    <message>
        <source>Na porcie %1 odpowiada %2, a oczekiwano %3.</source>
        <translation>%2 answers on port %1, but %3 was expected.</translation>
    </message>
    <message>
        <source>Sprawdź, czy kabel prowadzi do właściwego urządzenia i czy wybrano właściwy typ centrali.</source>
        <translation>Check that the cable goes to the right device and that the right panel type is selected.</translation>
    </message>
    <message>
        <source>Na porcie %1 %2 odpowiada przy %3 bit/s, a port ustawiono na %4 bit/s.</source>
        <translation>On port %1, %2 answers at %3 bit/s, but the port is set to %4 bit/s.</translation>
    </message>
    <message>
        <source>Zmień prędkość w konfiguracji portu.</source>
        <translation>Change the speed in the port settings.</translation>
    </message>
    <message>
        <source>Port %1 działa: %2 odpowiada przy %3 bit/s.</source>
        <translation>Port %1 works: %2 answers at %3 bit/s.</translation>
    </message>
    <message>
        <source>Na porcie %1 przychodzą zniekształcone bajty (prędkości: %2).</source>
        <translation>Garbled bytes arrive on port %1 (speeds: %2).</translation>
    </message>
    <message>
        <source>Urządzenie nadaje z inną prędkością lub parzystością niż sprawdzone: ustaw je zgodnie z portem.</source>
        <translation>The device sends at a speed or parity other than those tried: set it to match the port.</translation>
    </message>
    <message>
        <source>Na porcie %1 nie pojawił się żaden bajt.</source>
        <translation>No byte arrived on port %1.</translation>
    </message>
    <message>
        <source>Sprawdź kabel, zasilanie urządzenia i czy wybrano właściwy port.</source>
        <translation>Check the cable, the device&apos;s power supply and that the right port is selected.</translation>
    </message>
    <message>
        <source>Na porcie %1 nie pojawił się żaden bajt. Sprawdź kabel, zasilanie urządzenia i czy wybrano właściwy port.</source>
        <translation>Not a single byte arrived on port %1. Check the cable, the device&apos;s power supply and that the right port is selected.</translation>
    </message>
    <message>
        <source>Na porcie %1 przyszły bajty (%2), ale nie odpowiedź urządzenia. Sprawdź, czy urządzenie nadaje z prędkością portu (%3 bit/s) i z tą samą parzystością, i czy podłączono właściwe urządzenie.</source>
        <translation>Bytes arrived on port %1 (%2), but no reply from the device. Check that the device sends at the port&apos;s speed (%3 bit/s) with the same parity, and that the right device is connected.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>&amp;Tak</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Potwierdzenie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>System w stanie normalnym</source>
        <translation>System in normal state</translation>
    </message>
    <message>
        <source>Płynie czas na wyjście</source>
        <translation>Exit time running</translation>
    </message>
    <message>
        <source>Strefa w czuwaniu</source>
        <translation>Partition armed</translation>
    </message>
    <message>
        <source>Stan alarmu</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <source>Skasowano alarm</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>Płynie czas na wejście</source>
        <translation>Entry time running</translation>
    </message>
    <message>
        <source>Czuwanie ciche</source>
        <translation>Silent arming</translation>
    </message>
    <message>
        <source>Wejścia zablokowane</source>
        <translation>Inputs bypassed</translation>
    </message>
    <message>
        <source>Awaria systemu</source>
        <translation>System trouble</translation>
    </message>
    <message>
        <source>Tryb serwisowy</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>Podaj hasło</source>
        <translation>Enter code</translation>
    </message>
    <message>
        <source>Błędne hasło</source>
        <translation>Wrong code</translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation>AC power failure</translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation>Battery trouble</translation>
    </message>
    <message>
        <source>Awaria linii tel.</source>
        <translation>Phone line trouble</translation>
    </message>
    <message>
        <source>Alarm pożarowy</source>
        <translation>Fire alarm</translation>
    </message>
    <message>
        <source>Alarm napadowy</source>
        <translation>Panic alarm</translation>
    </message>
    <message>
        <source>o godzinie:</source>
        <translation>at:</translation>
    </message>
    <message>
        <source>co:</source>
        <translation>every:</translation>
    </message>
    <message>
        <source>gdy czuwa:</source>
        <translation>when armed:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>stale</source>
        <translation>always</translation>
    </message>
    <message>
        <source>auto (klaw.)</source>
        <translation>auto (keys)</translation>
    </message>
    <message>
        <source>auto (kl.+we.)</source>
        <translation>auto (keys+inp.)</translation>
    </message>
    <message>
        <source>Wczytanie danych z innego systemu alarmowego spowoduje </source>
        <translation>Loading data from another alarm system will </translation>
    </message>
    <message>
        <source>skasowanie aktualnych danych monitoringu.</source>
        <translation>erase the current monitoring data.</translation>
    </message>
    <message>
        <source>Kontynuować?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania z innego systemu:</source>
        <translation>Load monitoring data from another system:</translation>
    </message>
    <message>
        <source>Nie odczytano danych.</source>
        <translation>The data were not read.</translation>
    </message>
    <message>
        <source>Wersja danych różni się od aktualnej wersji centrali.</source>
        <translation>The data version differs from the current panel version.</translation>
    </message>
    <message>
        <source>Wczytano dane monitorowania.</source>
        <translation>Monitoring data loaded.</translation>
    </message>
    <message>
        <source>Drukowanie bieżące</source>
        <translation>Online printing</translation>
    </message>
    <message>
        <source>Auto-LF</source>
        <translation>Auto-LF</translation>
    </message>
    <message>
        <source>Powiadamianie słowne</source>
        <translation>Voice notification</translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Odpowiadanie na tel.</source>
        <translation>Answering the phone</translation>
    </message>
    <message>
        <source>Downloading z zewnątrz</source>
        <translation>Remote downloading</translation>
    </message>
    <message>
        <source>Podwójny komunikat</source>
        <translation>Double message</translation>
    </message>
    <message>
        <source>Ground Start</source>
        <translation>Ground Start</translation>
    </message>
    <message>
        <source>Bez testu sygnału centrali tel.</source>
        <translation>No exchange dial tone test</translation>
    </message>
    <message>
        <source>Bez testu odebrania telefonu</source>
        <translation>No call answer test</translation>
    </message>
    <message>
        <source>Podwójne wywołanie</source>
        <translation>Double call</translation>
    </message>
    <message>
        <source>Tryb serwisowy niedostępny w czuwaniu</source>
        <translation>Service mode unavailable when armed</translation>
    </message>
    <message>
        <source>Downloading niedostępny w czuwaniu</source>
        <translation>Downloading unavailable when armed</translation>
    </message>
    <message>
        <source>Alarm po czasie na wyjscie, jesli nar. wejscia </source>
        <translation>Alarm after exit time if an input is violated </translation>
    </message>
    <message>
        <source>Alarmy POZAR niezalezne w strefach</source>
        <translation>FIRE alarms independent in partitions</translation>
    </message>
    <message>
        <source>Alarmy z klawiatur niezależne w strefach</source>
        <translation>Keypad alarms independent in partitions</translation>
    </message>
    <message>
        <source>Zawieszanie monitorowania</source>
        <translation>Monitoring suspension</translation>
    </message>
    <message>
        <source>Blokada trybu serwisowego</source>
        <translation>Service mode lock</translation>
    </message>
    <message>
        <source>Obsługa modułu ster. tel.</source>
        <translation>Phone control module support</translation>
    </message>
    <message>
        <source>Globalny zasięg haseł użytkowników</source>
        <translation>User codes valid globally</translation>
    </message>
    <message>
        <source>Tryb Serwisowy tylko w jednej strefie</source>
        <translation>Service mode in one partition only</translation>
    </message>
    <message>
        <source>Automatyczne kasowanie liczników Auto-Reset</source>
        <translation>Automatic Auto-Reset counter clearing</translation>
    </message>
    <message>
        <source>Nie załączaj czuwania przy awarii akumulatora</source>
        <translation>Do not arm on battery trouble</translation>
    </message>
    <message>
        <source>Komunikat serwisowy po alarmie sabotażowym</source>
        <translation>Service message after tamper alarm</translation>
    </message>
    <message>
        <source>Sygnalizacja awarii do skasowania</source>
        <translation>Trouble signalling until reset</translation>
    </message>
    <message>
        <source>Głośny alarm sabotażow tylko w czuwaniu</source>
        <translation>Audible tamper alarm only when armed</translation>
    </message>
    <message>
        <source>Ogranicz ilość alarmów do 3 z jednej linii</source>
        <translation>Limit alarms to 3 per zone</translation>
    </message>
    <message>
        <source>Monitorowanie radiowe</source>
        <translation>Radio monitoring</translation>
    </message>
    <message>
        <source>Komunikat stanu strefy</source>
        <translation>Partition state message</translation>
    </message>
    <message>
        <source>bez komunikatu</source>
        <translation>no message</translation>
    </message>
    <message>
        <source>komunikat tekstowy</source>
        <translation>text message</translation>
    </message>
    <message>
        <source>stan wejsc - w/g ZP10</source>
        <translation>input state - as ZP10</translation>
    </message>
    <message>
        <source>stan wejsc - w/g LCD</source>
        <translation>input state - as LCD</translation>
    </message>
    <message>
        <source>Wyswietlanie zegara</source>
        <translation>Clock display</translation>
    </message>
    <message>
        <source>bez daty i czasu</source>
        <translation>no date and time</translation>
    </message>
    <message>
        <source>format: 12:00</source>
        <translation>format: 12:00</translation>
    </message>
    <message>
        <source>format: 12:00:00</source>
        <translation>format: 12:00:00</translation>
    </message>
    <message>
        <source>format: 1.01 12:00</source>
        <translation>format: 1.01 12:00</translation>
    </message>
    <message>
        <source>format: 01.01 12:00</source>
        <translation>format: 01.01 12:00</translation>
    </message>
    <message>
        <source>format: 1.01.00 12:00</source>
        <translation>format: 1.01.00 12:00</translation>
    </message>
    <message>
        <source>format: 1.01.2000 12:00</source>
        <translation>format: 1.01.2000 12:00</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>typu A</source>
        <translation>type A</translation>
    </message>
    <message>
        <source>typu B</source>
        <translation>type B</translation>
    </message>
    <message>
        <source>Podswietlenie klawiszy</source>
        <translation>Key backlight</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Podswietlenie LCD</source>
        <translation>LCD backlight</translation>
    </message>
    <message>
        <source>stale 1/2</source>
        <translation>always 1/2</translation>
    </message>
    <message>
        <source>stale 1</source>
        <translation>always 1</translation>
    </message>
    <message>
        <source>auto 0-1/2</source>
        <translation>auto 0-1/2</translation>
    </message>
    <message>
        <source>auto 0-1</source>
        <translation>auto 0-1</translation>
    </message>
    <message>
        <source>auto 1/2-1</source>
        <translation>auto 1/2-1</translation>
    </message>
    <message>
        <source>wyświetlaj czas na wyjście</source>
        <translation>display exit time</translation>
    </message>
    <message>
        <source>sygnalizuj czas na wyjscie</source>
        <translation>signal exit time</translation>
    </message>
    <message>
        <source>wyśw. kom. w/g priorytetów</source>
        <translation>show msgs by priority</translation>
    </message>
    <message>
        <source>zalaczone</source>
        <translation>on</translation>
    </message>
    <message>
        <source>glosniej</source>
        <translation>louder</translation>
    </message>
    <message>
        <source>wyzszy ton</source>
        <translation>higher tone</translation>
    </message>
    <message>
        <source>Strefa %1 (GOTO %1)</source>
        <translation>Partition %1 (GOTO %1)</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Czułość</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Typ linii</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>Typ Reakcji</source>
        <translation>Reaction type</translation>
    </message>
    <message>
        <source>Opóźnienie</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Maks. czas nar.</source>
        <translation>Max. violation time</translation>
    </message>
    <message>
        <source>Maks. czas braku nar.</source>
        <translation>Max. no-violation time</translation>
    </message>
    <message>
        <source>Kontrolowana przy zał. czuwania
(PRIORITY)</source>
        <translation>Checked when arming
(PRIORITY)</translation>
    </message>
    <message>
        <source>Sygnalizuje GONG w manipulatorze 
(CHIME)</source>
        <translation>Chime in the keypad 
(CHIME)</translation>
    </message>
    <message>
        <source>Automatycznie blokowana po 1 alarmie
(AUTORESET 1)</source>
        <translation>Bypassed automatically after 1 alarm
(AUTORESET 1)</translation>
    </message>
    <message>
        <source>Automatycznie blokowana po 3 alarmach
(AUTORESET 3)</source>
        <translation>Bypassed automatically after 3 alarms
(AUTORESET 3)</translation>
    </message>
    <message>
        <source>Nie monitoruj, gdy naruszono w czasie na wejście
(ABORT DELAY)</source>
        <translation>Not monitored if violated during entry time
(ABORT DELAY)</translation>
    </message>
    <message>
        <source>Bez alarmów przez 120 sek. po zał. zasilania
(POWER UP DELAY)</source>
        <translation>No alarms for 120 sec. after power-up
(POWER UP DELAY)</translation>
    </message>
    <message>
        <source>Kod powrotu po alarmowaniu
(RESTORE AFTER BELL)</source>
        <translation>Restore code after bell
(RESTORE AFTER BELL)</translation>
    </message>
    <message>
        <source>Kod powrotu po skasowaniu alarmu
(REATORE AFTER DISARM)</source>
        <translation>Restore code after alarm reset
(RESTORE AFTER DISARM)</translation>
    </message>
    <message>
        <source>Sortowanie w/g ident. do Stacji 1</source>
        <translation>Sort by ID for Station 1</translation>
    </message>
    <message>
        <source>Sortowanie w/g ident. do Stacji 2</source>
        <translation>Sort by ID for Station 2</translation>
    </message>
    <message>
        <source>Dodaj nr użytk. do kodu strefy</source>
        <translation>Add user no. to partition code</translation>
    </message>
    <message>
        <source>Dodaj nr wejścia do kodu wejść</source>
        <translation>Add input no. to input code</translation>
    </message>
    <message>
        <source>Pomiń zdarz. nie akcept. przez S1</source>
        <translation>Skip events not accepted by S1</translation>
    </message>
    <message>
        <source>Pomiń zdarz. nie akcept. przez S2</source>
        <translation>Skip events not accepted by S2</translation>
    </message>
    <message>
        <source>Stacja 1 albo Stacja 2</source>
        <translation>Station 1 or Station 2</translation>
    </message>
    <message>
        <source>Tylko Stacja 1</source>
        <translation>Station 1 only</translation>
    </message>
    <message>
        <source>Tylko Stacja 2</source>
        <translation>Station 2 only</translation>
    </message>
    <message>
        <source>Stacja1 i Stacja2</source>
        <translation>Station1 and Station2</translation>
    </message>
    <message>
        <source>Strefa</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Stacja 1</source>
        <translation>Station 1</translation>
    </message>
    <message>
        <source>Stacja 2</source>
        <translation>Station 2</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Strefa A</source>
        <translation>Partition A</translation>
    </message>
    <message>
        <source>Strefa B</source>
        <translation>Partition B</translation>
    </message>
    <message>
        <source>Strefa C</source>
        <translation>Partition C</translation>
    </message>
    <message>
        <source>Strefa D</source>
        <translation>Partition D</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Należące do strefy:</source>
        <translation>In partition:</translation>
    </message>
    <message>
        <source>Automatycznie blokowane:</source>
        <translation>Bypassed automatically:</translation>
    </message>
    <message>
        <source>Blok. przy braku wyjścia:</source>
        <translation>Bypassed if no exit:</translation>
    </message>
    <message>
        <source>Wyświetlane w manip. LED:</source>
        <translation>Shown on LED keypad:</translation>
    </message>
    <message>
        <source>Blokada GOTO:</source>
        <translation>GOTO lock:</translation>
    </message>
    <message>
        <source>Opcja bit 1</source>
        <translation>Option bit 1</translation>
    </message>
    <message>
        <source>Opcja bit 2</source>
        <translation>Option bit 2</translation>
    </message>
    <message>
        <source>Bez szybkiego uzbrajania</source>
        <translation>No quick arming</translation>
    </message>
    <message>
        <source>Nie licz błędnych haseł</source>
        <translation>Do not count wrong codes</translation>
    </message>
    <message>
        <source>Zablok. alarm NAPAD</source>
        <translation>PANIC alarm disabled</translation>
    </message>
    <message>
        <source>Zablok. alarm MEDYCZNY</source>
        <translation>MEDICAL alarm disabled</translation>
    </message>
    <message>
        <source>Zablok. alarm POŻAR</source>
        <translation>FIRE alarm disabled</translation>
    </message>
    <message>
        <source>Alarm do skasowania</source>
        <translation>Alarm until reset</translation>
    </message>
    <message>
        <source>Alarm na czas</source>
        <translation>Timed alarm</translation>
    </message>
    <message>
        <source>Sygn. wejść cicha/głośna</source>
        <translation>Input signalling silent/audible</translation>
    </message>
    <message>
        <source>Sygn. GONGU</source>
        <translation>CHIME signalling</translation>
    </message>
    <message>
        <source>Sygn. AWARII</source>
        <translation>TROUBLE signalling</translation>
    </message>
    <message>
        <source>Sygn. WYJŚCIA</source>
        <translation>EXIT signalling</translation>
    </message>
    <message>
        <source>Sygn. WEJŚCIA</source>
        <translation>ENTRY signalling</translation>
    </message>
    <message>
        <source>Potwierdzanie klawiszy</source>
        <translation>Key confirmation</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Zatrz.</source>
        <translation>Latch.</translation>
    </message>
    <message>
        <source>Pulsujące</source>
        <translation>Pulsing</translation>
    </message>
    <message>
        <source>Wyzwalanie</source>
        <translation>Triggering</translation>
    </message>
    <message>
        <source>Syntezer</source>
        <translation>Synthesizer</translation>
    </message>
    <message>
        <source>pager kom. %1</source>
        <translation>pager msg. %1</translation>
    </message>
    <message>
        <source>Czas na wejście</source>
        <translation>Entry time</translation>
    </message>
    <message>
        <source>Czas na wyjście</source>
        <translation>Exit time</translation>
    </message>
    <message>
        <source>Czas alarmu</source>
        <translation>Alarm time</translation>
    </message>
    <message>
        <source>Opóźnienie awarii zas. AC</source>
        <translation>AC failure delay</translation>
    </message>
    <message>
        <source>Maksimum licznika</source>
        <translation>Counter maximum</translation>
    </message>
    <message>
        <source>Czas zliczania</source>
        <translation>Counting time</translation>
    </message>
    <message>
        <source>Zał.</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Wył.</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>Treść</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Awaria</source>
        <translation>Trouble</translation>
    </message>
    <message>
        <source>Naruszenie</source>
        <translation>Violation</translation>
    </message>
    <message>
        <source>Koniec alarmu</source>
        <translation>End of alarm</translation>
    </message>
    <message>
        <source>Koniec sabotażu</source>
        <translation>End of tamper</translation>
    </message>
    <message>
        <source>Koniec awarii</source>
        <translation>End of trouble</translation>
    </message>
    <message>
        <source>Zablokowanie linii</source>
        <translation>Zone bypassed</translation>
    </message>
    <message>
        <source>Odblokowanie linii</source>
        <translation>Zone unbypassed</translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>dozwolony alarm NAPAD</source>
        <translation>PANIC alarm allowed</translation>
    </message>
    <message>
        <source>cichy alarm NAPAD</source>
        <translation>silent PANIC alarm</translation>
    </message>
    <message>
        <source>dozwolony alarm POZAR</source>
        <translation>FIRE alarm allowed</translation>
    </message>
    <message>
        <source>dozwolony alarm MED.</source>
        <translation>MED. alarm allowed</translation>
    </message>
    <message>
        <source>szybkie uzbrajanie</source>
        <translation>quick arming</translation>
    </message>
    <message>
        <source>sygnalizuj czas na wejscie</source>
        <translation>signal entry time</translation>
    </message>
    <message>
        <source>sygnalizuj alarmy</source>
        <translation>signal alarms</translation>
    </message>
    <message>
        <source>uzytkownik 4 - PRZYMUS</source>
        <translation>user 4 - DURESS</translation>
    </message>
    <message>
        <source>uzytk. 5  - wyl. tylko gdy zal.</source>
        <translation>user 5  - disarm only if armed</translation>
    </message>
    <message>
        <source>3 bledne hasla - zdarzenie</source>
        <translation>3 wrong codes - event</translation>
    </message>
    <message>
        <source>3 bledne hasla - alarm</source>
        <translation>3 wrong codes - alarm</translation>
    </message>
    <message>
        <source>alarm gdy brak manipulatora</source>
        <translation>alarm if keypad missing</translation>
    </message>
    <message>
        <source>sygn. awarii do przegladu</source>
        <translation>trouble signal until review</translation>
    </message>
    <message>
        <source>glosny sabotaz tylko w czuw.</source>
        <translation>audible tamper only when armed</translation>
    </message>
    <message>
        <source>wygas sygn. czuwania</source>
        <translation>arming signal off</translation>
    </message>
    <message>
        <source>sygn. pam. alarmu do przegladu</source>
        <translation>alarm memory signal until review</translation>
    </message>
    <message>
        <source>sygn. nowej awarii</source>
        <translation>new trouble signal</translation>
    </message>
    <message>
        <source>monitorowanie</source>
        <translation>monitoring</translation>
    </message>
    <message>
        <source>downloading z zewnatrz</source>
        <translation>remote downloading</translation>
    </message>
    <message>
        <source>blokada testu sygnalow tel. </source>
        <translation>phone tone test lock </translation>
    </message>
    <message>
        <source>ground strart</source>
        <translation>ground start</translation>
    </message>
    <message>
        <source>podwojne wywolanie</source>
        <translation>double call</translation>
    </message>
    <message>
        <source>dozw. wejscie w tryb serw.</source>
        <translation>service mode entry allowed</translation>
    </message>
    <message>
        <source>blokada DWNL gdy czuwa</source>
        <translation>DWNL lock when armed</translation>
    </message>
    <message>
        <source>Sygnal POZAR taki jak ALARM</source>
        <translation>FIRE signal same as ALARM</translation>
    </message>
    <message>
        <source>Potwierdzanie zal./wyl./kas.</source>
        <translation>Confirm arm/disarm/reset</translation>
    </message>
    <message>
        <source>Odwrocona polaryzacja</source>
        <translation>Reversed polarity</translation>
    </message>
    <message>
        <source>tylko z we.</source>
        <translation>from input only</translation>
    </message>
    <message>
        <source>Nie pomijaj zdarzen nie potwierdzanych przez stacje monitorujaca</source>
        <translation>Do not skip events not acknowledged by the monitoring station</translation>
    </message>
    <message>
        <source>Ogranicz ilosc alarmow do 3 z jednej linii</source>
        <translation>Limit alarms to 3 per zone</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Czas na We.</source>
        <translation>Entry time</translation>
    </message>
    <message>
        <source>Alarm, jeśli naruszona 
po upłynięciu czasu na wyjście</source>
        <translation>Alarm if violated 
after exit time expires</translation>
    </message>
    <message>
        <source>Blokowana przy braku wyjścia z obiektu</source>
        <translation>Bypassed if the premises are not left</translation>
    </message>
    <message>
        <source>Wyzwala wyjście OUT1</source>
        <translation>Triggers output OUT1</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Sabotaż </source>
        <translation>Tamper </translation>
    </message>
    <message>
        <source>Koniec sab.</source>
        <translation>End of tamp.</translation>
    </message>
    <message>
        <source>Blok.</source>
        <translation>Byp.</translation>
    </message>
    <message>
        <source>Odblok.</source>
        <translation>Unbyp.</translation>
    </message>
    <message>
        <source>Wejście zał./wył.</source>
        <translation>Arm/disarm input</translation>
    </message>
    <message>
        <source>Szybkie załączenie</source>
        <translation>Quick arming</translation>
    </message>
    <message>
        <source>Kasowanie alarmu</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>Alarm NAPAD</source>
        <translation>PANIC alarm</translation>
    </message>
    <message>
        <source>Alarm POŻAROWY</source>
        <translation>FIRE alarm</translation>
    </message>
    <message>
        <source>Alarm MED.</source>
        <translation>MED. alarm</translation>
    </message>
    <message>
        <source>Alarm PRZYMUS</source>
        <translation>DURESS alarm</translation>
    </message>
    <message>
        <source>Alarm 3 bł. hasła</source>
        <translation>3 wrong codes alarm</translation>
    </message>
    <message>
        <source>Nienaładowany akumulator</source>
        <translation>Battery not charged</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznika</source>
        <translation>Fuse failure</translation>
    </message>
    <message>
        <source>Uszk. syreny OUT1</source>
        <translation>OUT1 siren failure</translation>
    </message>
    <message>
        <source>Uszk. szyny manip.</source>
        <translation>Keypad bus failure</translation>
    </message>
    <message>
        <source>Problemy z transm. do stacji</source>
        <translation>Station transmission problems</translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation>RTC clock problem</translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation>Panel restart</translation>
    </message>
    <message>
        <source>Wyk. oddzwonienia</source>
        <translation>Call-back performed</translation>
    </message>
    <message>
        <source>Pomyślny DWNL</source>
        <translation>DWNL successful</translation>
    </message>
    <message>
        <source>Nieudany DWNL</source>
        <translation>DWNL failed</translation>
    </message>
    <message>
        <source>Test monitoringu</source>
        <translation>Monitoring test</translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation>Service mode start</translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation>Service mode end</translation>
    </message>
    <message>
        <source>Sabotaż manipulatora</source>
        <translation>Keypad tamper</translation>
    </message>
    <message>
        <source>Blokada downloadingu</source>
        <translation>Downloading lock</translation>
    </message>
    <message>
        <source>Alarm po czasie na wyjście, jeśli nar. wejścia</source>
        <translation>Alarm after exit time if an input is violated</translation>
    </message>
    <message>
        <source>Ogranicz zapis. zdarz. &quot;Tr.Testowa&quot;</source>
        <translation>Limit logging of &quot;Test trans.&quot; events</translation>
    </message>
    <message>
        <source>Niewykorzystane</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Wylacza czuwanie</source>
        <translation>Disarms</translation>
    </message>
    <message>
        <source>Zalacza czuwanie</source>
        <translation>Arms</translation>
    </message>
    <message>
        <source>Alarm POZAR</source>
        <translation>FIRE alarm</translation>
    </message>
    <message>
        <source>Zal./wyl. czuwanie</source>
        <translation>Arm/disarm</translation>
    </message>
    <message>
        <source>Kasuje alarm</source>
        <translation>Resets alarm</translation>
    </message>
    <message>
        <source>Strafa A i B</source>
        <translation>Partition A and B</translation>
    </message>
    <message>
        <source>Bez szybkiego uzbr. strefy A</source>
        <translation>No quick arming of partition A</translation>
    </message>
    <message>
        <source>Bez szybkiego uzbr. strefy B</source>
        <translation>No quick arming of partition B</translation>
    </message>
    <message>
        <source>Bez szybkiego uzbr. całości</source>
        <translation>No quick arming of all</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Załączenie</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Wyłączenie</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Blokada wejść</source>
        <translation>Input bypass</translation>
    </message>
    <message>
        <source>Częściowe zał.</source>
        <translation>Partial arming</translation>
    </message>
    <message>
        <source>Zał. ciche</source>
        <translation>Silent arming</translation>
    </message>
    <message>
        <source>Zał. z blokadą</source>
        <translation>Arming with bypass</translation>
    </message>
    <message>
        <source>Przymus</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>Szybkie zał.</source>
        <translation>Quick arming</translation>
    </message>
    <message>
        <source>Kontrola</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Koniec kontroli</source>
        <translation>End of check</translation>
    </message>
    <message>
        <source>Nr telefonu do komputera</source>
        <translation>Computer telephone number</translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali</source>
        <translation>Panel communication password</translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.</source>
        <translation>Computer communication password</translation>
    </message>
    <message>
        <source>Hasło serwisowe</source>
        <translation>Service password</translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation>Dialling</translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation>Pulse dialling</translation>
    </message>
    <message>
        <source>Ilość dzwonków</source>
        <translation>Number of rings</translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.</source>
        <translation>Telephone trouble delay</translation>
    </message>
    <message>
        <source>Transmisja</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Parzystosc</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation>Clock correction</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Wyjscia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Wejscia / Wyjscia</source>
        <translation>Inputs / Outputs</translation>
    </message>
    <message>
        <source>Użytk.</source>
        <translation>User</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Stacja 1: Numer telefonu</source>
        <translation>Station 1: Telephone number</translation>
    </message>
    <message>
        <source>Stacja 2: Numer telefonu</source>
        <translation>Station 2: Telephone number</translation>
    </message>
    <message>
        <source>Stacja 1: Format transmisji</source>
        <translation>Station 1: Transmission format</translation>
    </message>
    <message>
        <source>Stacja 2: Format transmisji</source>
        <translation>Station 2: Transmission format</translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Prefiksy dla formatu Telim: Stacja 1</source>
        <translation>Telim format prefixes: Station 1</translation>
    </message>
    <message>
        <source>Prefiksy dla formatu Telim: Stacja 2</source>
        <translation>Telim format prefixes: Station 2</translation>
    </message>
    <message>
        <source>Monitorowanie radiowe: Adres</source>
        <translation>Radio monitoring: Address</translation>
    </message>
    <message>
        <source>Monitorowanie radiowe: Okres testu</source>
        <translation>Radio monitoring: Test period</translation>
    </message>
    <message>
        <source>Transmisja testowa: o godzinie</source>
        <translation>Test transmission: at</translation>
    </message>
    <message>
        <source>Transmisja testowa: co</source>
        <translation>Test transmission: every</translation>
    </message>
    <message>
        <source>Transmisja testowa: gdy czuwa</source>
        <translation>Test transmission: when armed</translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC</source>
        <translation>AC power trouble report delay</translation>
    </message>
    <message>
        <source>Ilość kolejek</source>
        <translation>Number of rounds</translation>
    </message>
    <message>
        <source>Max. powtarzania telefonowania w jednej kolejce</source>
        <translation>Max. repeated calls in one round</translation>
    </message>
    <message>
        <source>Podswietlenie</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>Czas na wyjscie</source>
        <translation>Exit time</translation>
    </message>
    <message>
        <source>Czas alarmu w manip.</source>
        <translation>Keypad alarm time</translation>
    </message>
    <message>
        <source>Ilosc dzwonkow</source>
        <translation>Number of rings</translation>
    </message>
    <message>
        <source>Opoznienie awarii tel.</source>
        <translation>Telephone trouble delay</translation>
    </message>
    <message>
        <source>Haslo serwisowe</source>
        <translation>Service password</translation>
    </message>
    <message>
        <source>Haslo komunikacji centrali</source>
        <translation>Panel communication password</translation>
    </message>
    <message>
        <source>Haslo komunikacji komp.</source>
        <translation>Computer communication password</translation>
    </message>
    <message>
        <source>Manipulatory LCD</source>
        <translation>LCD keypads</translation>
    </message>
    <message>
        <source>Wejście sterujące CTL: Funkcja</source>
        <translation>CTL control input: Function</translation>
    </message>
    <message>
        <source>Wejście sterujące CTL: Zakres</source>
        <translation>CTL control input: Range</translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Nazwa wejścia</source>
        <translation>Input name</translation>
    </message>
    <message>
        <source>Nazwa strefy</source>
        <translation>Partition name</translation>
    </message>
    <message>
        <source>Nazwa wyjścia</source>
        <translation>Output name</translation>
    </message>
    <message>
        <source>Stan systemu</source>
        <translation>System state</translation>
    </message>
    <message>
        <source>STREFA %1</source>
        <translation>PARTITION %1</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Format PC16OUT</source>
        <translation>PC16OUT format</translation>
    </message>
    <message>
        <source>Format LV&amp;&amp;BY</source>
        <translation>LV&amp;&amp;BY format</translation>
    </message>
    <message>
        <source>Format UA</source>
        <translation>UA format</translation>
    </message>
    <message>
        <source>Transmisja na OUT5/6</source>
        <translation>Transmission on OUT5/6</translation>
    </message>
    <message>
        <source>Wejścia:</source>
        <translation>Inputs:</translation>
    </message>
    <message>
        <source>Strefy:</source>
        <translation>Partitions:</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>OUT2: Typ wyjscia</source>
        <translation>OUT2: Output type</translation>
    </message>
    <message>
        <source>OUT2: Czas dzialania</source>
        <translation>OUT2: Operating time</translation>
    </message>
    <message>
        <source>OUT2: Opoznienie sygn.</source>
        <translation>OUT2: Signalling delay</translation>
    </message>
    <message>
        <source>OUT3: Typ wyjscia</source>
        <translation>OUT3: Output type</translation>
    </message>
    <message>
        <source>OUT3: Czas dzialania</source>
        <translation>OUT3: Operating time</translation>
    </message>
    <message>
        <source>OUT3: Opoznienie sygn.</source>
        <translation>OUT3: Signalling delay</translation>
    </message>
    <message>
        <source>OUT1: Czas alarmowania</source>
        <translation>OUT1: Alarm time</translation>
    </message>
    <message>
        <source>OUT1: Opoznienie sygn.</source>
        <translation>OUT1: Signalling delay</translation>
    </message>
    <message>
        <source>Identyfikator centrali</source>
        <translation>Panel identifier</translation>
    </message>
    <message>
        <source>Okres zawieszania monitorowania</source>
        <translation>Monitoring suspension period</translation>
    </message>
    <message>
        <source>Opoznienie zgloszenia awarii zasilania AC</source>
        <translation>AC power trouble reporting delay:</translation>
    </message>
    <message>
        <source>Transmisje testowe: o godzinie</source>
        <translation>Test transmissions: at</translation>
    </message>
    <message>
        <source>Transmisje testowe: co</source>
        <translation>Test transmissions: every</translation>
    </message>
    <message>
        <source>Transmisje testowe: gdy czuwa</source>
        <translation>Test transmissions: when armed</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
</context>
<context>
    <name>Scramblers</name>
    <message>
        <source>Hasło komputera niepoprawne!!!</source>
        <translation>Wrong computer password!!!</translation>
    </message>
    <message>
        <source>Błąd danych zegara (%1).</source>
        <translation>Clock data error (%1).</translation>
    </message>
    <message>
        <source>Błąd komunikacji (%1).</source>
        <translation>Communication error (%1).</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source> niedostępny lub już w użyciu!</source>
        <translation> unavailable or already in use!</translation>
    </message>
    <message>
        <source>Centrala alarmowa nie odpowiada.</source>
        <translation>The alarm panel does not reply.</translation>
    </message>
</context>
<context>
    <name>SupportBundle</name>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Cannot write the file %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>ZP&amp;5V1.01</source>
        <translation>ZP&amp;5V1.01</translation>
    </message>
    <message>
        <source>ZP5V1.08,09,10...</source>
        <translation>ZP5V1.08,09,10...</translation>
    </message>
    <message>
        <source>ZP6V2 (v2.00 - v3.03)</source>
        <translation>ZP6V2 (v2.00 - v3.03)</translation>
    </message>
    <message>
        <source>ZP&amp;6+ (v3.04, v4.xx, v5.xx)</source>
        <translation>ZP&amp;6+ (v3.04, v4.xx, v5.xx)</translation>
    </message>
    <message>
        <source>ZP6v6</source>
        <translation>ZP6v6</translation>
    </message>
    <message>
        <source>ZP10V&amp;2</source>
        <translation>ZP10V&amp;2</translation>
    </message>
    <message>
        <source>ZP10V&amp;3</source>
        <translation>ZP10V&amp;3</translation>
    </message>
    <message>
        <source>ZP10+ (v.&amp;4.0-4.2)</source>
        <translation>ZP10+ (v.&amp;4.0-4.2)</translation>
    </message>
    <message>
        <source>ZP10+ (v.4.3-4. 5)</source>
        <translation>ZP10+ (v.4.3-4. 5)</translation>
    </message>
    <message>
        <source>ZP10+ (v4.6,4.7...)</source>
        <translation>ZP10+ (v4.6,4.7...)</translation>
    </message>
    <message>
        <source>Sterownik radiowy VT-2K/VT-4K/VS-4K</source>
        <translation>VT-2K/VT-4K/VS-4K radio controller</translation>
    </message>
    <message>
        <source>Moduł GSM</source>
        <translation>GSM module</translation>
    </message>
    <message>
        <source>Kontroler Systemu Bezprzewodowego</source>
        <translation>Wireless System Controller</translation>
    </message>
    <message>
        <source>Otwórz...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Importuj dane DOS</source>
        <translation>Import DOS data</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Zmiana hasła</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Użytkownicy programu</source>
        <translation>Program users</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Centrala</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Konwertuj do wersji +</source>
        <translation>Convert to version +</translation>
    </message>
    <message>
        <source>Konwertuj do wersji -</source>
        <translation>Convert to version -</translation>
    </message>
    <message>
        <source>&amp;Komunikacja</source>
        <translation>&amp;Communication</translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>ZP10 (RS-232, bez użycia manipulatora)</source>
        <translation>ZP10 (RS-232, without keypad)</translation>
    </message>
    <message>
        <source>ZP6 - RS232(TTL)</source>
        <translation>ZP6 - RS232(TTL)</translation>
    </message>
    <message>
        <source>ZP5 - RS232(TTL)</source>
        <translation>ZP5 - RS232(TTL)</translation>
    </message>
    <message>
        <source>Zakończ komunikację      </source>
        <translation>End communication        </translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Odczyt zdarzeń</source>
        <translation>Read events</translation>
    </message>
    <message>
        <source>On-Line</source>
        <translation>On-Line</translation>
    </message>
    <message>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Manipulatory LCD</source>
        <translation>LCD keypads</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Powiadamianie telefoniczne</source>
        <translation>Phone notification</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Przerwij transmisję</source>
        <translation>Stop transmission</translation>
    </message>
    <message>
        <source>Tryb ON-LINE</source>
        <translation>ON-LINE mode</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Dane centrali alarmowej</source>
        <translation>Alarm panel data</translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Tablica HEX</source>
        <translation>HEX table</translation>
    </message>
    <message>
        <source>Testy</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Przywróć poprzednią konfigurację</source>
        <translation>Restore previous configuration</translation>
    </message>
    <message>
        <source>Pakiet dla serwisu...</source>
        <translation>Support bundle...</translation>
    </message>
</context>
<context>
    <name>TFormKonf</name>
    <message>
        <source>Niepoprawna nazwa katalogu danych: </source>
        <translation>Invalid data folder name: </translation>
    </message>
</context>
<context>
    <name>TFormModProc</name>
    <message>
        <source>Modem gotowy</source>
        <translation>Modem ready</translation>
    </message>
    <message>
        <source>Inicjowanie modemu</source>
        <translation>Initialising the modem</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>MODEM: </source>
        <translation>MODEM: </translation>
    </message>
    <message>
        <source> na </source>
        <translation> on </translation>
    </message>
    <message>
        <source>Modem w trakcie inicjowania</source>
        <translation>Modem initialising</translation>
    </message>
    <message>
        <source>Modem odbiera sygn. dzwonka</source>
        <translation>Modem receiving ring signal</translation>
    </message>
    <message>
        <source>Modem w trakcie łączenia z ZP64</source>
        <translation>Modem connecting to ZP64</translation>
    </message>
    <message>
        <source>Modem w odebrał zgłoszenie ZP64</source>
        <translation>Modem received the ZP64 call</translation>
    </message>
    <message>
        <source>Modem wysyła &quot;start&quot;</source>
        <translation>Modem sending &quot;start&quot;</translation>
    </message>
    <message>
        <source>Modem wysyła &quot;stop&quot;</source>
        <translation>Modem sending &quot;stop&quot;</translation>
    </message>
    <message>
        <source>Modem czeka na telefon z ZP64</source>
        <translation>Modem waiting for a call from ZP64</translation>
    </message>
    <message>
        <source>Modem telefonuje/odbiera telefon</source>
        <translation>Modem calling/answering</translation>
    </message>
    <message>
        <source>Modem połączony z ZP64</source>
        <translation>Modem connected to ZP64</translation>
    </message>
    <message>
        <source>Modem realizuje podwójne wywołanie</source>
        <translation>Modem performing double call</translation>
    </message>
    <message>
        <source>Pauza przed ponownym telefonowaniem</source>
        <translation>Pause before calling again</translation>
    </message>
    <message>
        <source>Błąd - kod: </source>
        <translation>Error - code: </translation>
    </message>
    <message>
        <source>Ponowne telefonowanie do ZP64</source>
        <translation>Calling ZP64 again</translation>
    </message>
    <message>
        <source>Modem nie gotowy.</source>
        <translation>Modem not ready.</translation>
    </message>
    <message>
        <source>Rozłączono.</source>
        <translation>Disconnected.</translation>
    </message>
    <message>
        <source>Wybrano numer</source>
        <translation>Number dialled</translation>
    </message>
    <message>
        <source>BRAK SYGNAŁÓW CENTRALI</source>
        <translation>NO SIGNALS FROM THE PANEL</translation>
    </message>
    <message>
        <source>Odebrano sygnał dzwonka...</source>
        <translation>Ring signal received...</translation>
    </message>
    <message>
        <source>&amp;Przerwij</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>Odebranie telefonu...</source>
        <translation>Answering the call...</translation>
    </message>
    <message>
        <source>Ro&amp;złącz</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>Odebrano sygnał z centrali.</source>
        <translation>Signal received from the panel.</translation>
    </message>
    <message>
        <source>Zdejmij zworkę z kołków RESET.</source>
        <translation>Remove the jumper from the RESET pins.</translation>
    </message>
    <message>
        <source>TELEFONUJE DO: </source>
        <translation>CALLING: </translation>
    </message>
    <message>
        <source>Po </source>
        <translation>After </translation>
    </message>
    <message>
        <source> dzwonkach naciśnij &quot;Rozłącz&quot; lub spację</source>
        <translation> rings press &quot;Disconnect&quot; or space</translation>
    </message>
    <message>
        <source>ŁĄCZENIE Z NUMEREM: </source>
        <translation>CONNECTING TO NUMBER: </translation>
    </message>
    <message>
        <source>Rozłączenie.</source>
        <translation>Disconnecting.</translation>
    </message>
    <message>
        <source>Pauza: </source>
        <translation>Pause: </translation>
    </message>
    <message>
        <source> sek.</source>
        <translation> sec.</translation>
    </message>
    <message>
        <source>Uruchomienie modemu...</source>
        <translation>Starting the modem...</translation>
    </message>
    <message>
        <source>Po usłyszeniu sygnału modemu wybierz w centrali funkcję serwisową</source>
        <translation>When you hear the modem tone, select the service function on the panel</translation>
    </message>
    <message>
        <source>Po usłyszeniu sygnału modemu załącz zasilanie centrali alarmowej.</source>
        <translation>When you hear the modem tone, switch on the alarm panel&apos;s power.</translation>
    </message>
    <message>
        <source>Aby zatelefonować do centrali naciśnij klawisz &quot;Połącz&quot;.</source>
        <translation>To call the panel press the &quot;Connect&quot; button.</translation>
    </message>
    <message>
        <source>Połącz modem ze złączem telefonicznym centrali zgodnie z opisem w instrukcji.</source>
        <translation>Connect the modem to the panel&apos;s telephone connector as described in the manual.</translation>
    </message>
    <message>
        <source>Uruchom tryb serwisowy.</source>
        <translation>Start the service mode.</translation>
    </message>
    <message>
        <source>Naciśnij klawisz &quot;Połącz&quot;.</source>
        <translation>Press the &quot;Connect&quot; button.</translation>
    </message>
    <message>
        <source>Wyłącz zasilanie sieciowe centrali.</source>
        <translation>Switch off the panel&apos;s mains power.</translation>
    </message>
    <message>
        <source>Odłącz akumulator.</source>
        <translation>Disconnect the battery.</translation>
    </message>
    <message>
        <source>Załóż zworkę na kołki RESET</source>
        <translation>Put the jumper on the RESET pins</translation>
    </message>
    <message>
        <source>*** MODEM NIE ODPOWIADA ***</source>
        <translation>*** MODEM NOT RESPONDING ***</translation>
    </message>
    <message>
        <source>*** MODEM ZAINICJOWANY ***</source>
        <translation>*** MODEM INITIALISED ***</translation>
    </message>
    <message>
        <source>*** BŁĘDNE POLECENIE ***</source>
        <translation>*** INVALID COMMAND ***</translation>
    </message>
    <message>
        <source>BRAK ZGŁOSZENIA CENTRALI</source>
        <translation>NO ANSWER FROM THE PANEL</translation>
    </message>
    <message>
        <source>Centrala ZP5 czuwa i nie może nawiązać łączności.</source>
        <translation>The ZP5 panel is armed and cannot connect.</translation>
    </message>
    <message>
        <source>Centrala ZP5 nie nawiąże łączności:</source>
        <translation>The ZP5 panel will not connect:</translation>
    </message>
    <message>
        <source> trzykrotnie przesłano niepoprawne hasło komputera.</source>
        <translation> a wrong computer password was sent three times.</translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie centrali alarmowej </source>
        <translation>Received the call of alarm panel </translation>
    </message>
    <message>
        <source>Użyj programu PESTRUN do łączności z tą centralą!</source>
        <translation>Use the PESTRUN program to communicate with this panel!</translation>
    </message>
    <message>
        <source>odebrano błędny nagłówek.</source>
        <translation>invalid header received.</translation>
    </message>
    <message>
        <source>PROGRAM NIE OBSŁUGUJE TEJ WERSJI CENTRALI.</source>
        <translation>THE PROGRAM DOES NOT SUPPORT THIS PANEL VERSION.</translation>
    </message>
    <message>
        <source>Dalsza komunikacja jest niemożliwa.</source>
        <translation>Further communication is not possible.</translation>
    </message>
    <message>
        <source> w wersji </source>
        <translation> version </translation>
    </message>
    <message>
        <source>nowszej niż</source>
        <translation>newer than</translation>
    </message>
    <message>
        <source>Nowsze wersje programu są dostępne na stronie </source>
        <translation>Newer program versions are available at </translation>
    </message>
    <message>
        <source>Start łączności...</source>
        <translation>Starting communication...</translation>
    </message>
    <message>
        <source>Połączono lokalnie z centralą ZP6.</source>
        <translation>Connected locally to the ZP6 panel.</translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie centrali</source>
        <translation>Received the panel&apos;s call</translation>
    </message>
    <message>
        <source>Aktualnie wpisany identyfikator centrali jest poprawny, ale nie zgadza się wersja.</source>
        <translation>The panel identifier entered is correct, but the version does not match.</translation>
    </message>
    <message>
        <source>W KATALOGU DANYCH NIE MA CENTRALI W TEJ WERSJI</source>
        <translation>THE DATA FOLDER HAS NO PANEL OF THIS VERSION</translation>
    </message>
    <message>
        <source>I Z TAKIM SAMYM IDENTYFIKATOREM CENTRALI.</source>
        <translation>WITH THE SAME PANEL IDENTIFIER.</translation>
    </message>
    <message>
        <source>Zła jakość transmisji lub błędne hasło komputera !</source>
        <translation>Poor transmission quality or wrong computer password!</translation>
    </message>
    <message>
        <source>Jest połączenie.</source>
        <translation>Connected.</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>&amp;Zakończ</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Centrala będzie oddzwaniać.</source>
        <translation>The panel will call back.</translation>
    </message>
    <message>
        <source>Czekaj...</source>
        <translation>Wait...</translation>
    </message>
    <message>
        <source>Zakończono połączenie.</source>
        <translation>Connection ended.</translation>
    </message>
    <message>
        <source>Zawieszono połączenie.</source>
        <translation>Connection suspended.</translation>
    </message>
    <message>
        <source>Błędne hasło komputera.</source>
        <translation>Wrong computer password.</translation>
    </message>
    <message>
        <source>Błąd komunikacji  (</source>
        <translation>Communication error  (</translation>
    </message>
    <message>
        <source>Sprawdź hasło komputera i spróbuj jeszcze raz!</source>
        <translation>Check the computer password and try again!</translation>
    </message>
    <message>
        <source>BRAK ODPOWIEDZI CENTRALI</source>
        <translation>NO REPLY FROM THE PANEL</translation>
    </message>
    <message>
        <source>Zakończenie łączności</source>
        <translation>Ending communication</translation>
    </message>
    <message>
        <source>Wysłano polecenie rozłączenia</source>
        <translation>Disconnect command sent</translation>
    </message>
    <message>
        <source>Zawieszenie łączności</source>
        <translation>Suspending communication</translation>
    </message>
    <message>
        <source>Wysłano polecenie zawieszenia łączności.</source>
        <translation>Suspend command sent.</translation>
    </message>
    <message>
        <source>Centrala nie odpowiada!</source>
        <translation>The panel does not reply!</translation>
    </message>
    <message>
        <source>Połączenie: </source>
        <translation>Connection: </translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>TablePrint</name>
    <message>
        <source>Wydruk do pliku tekstowego</source>
        <translation>Print to a text file</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Plik tekstowy (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Strona: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>System alarmowy:</source>
        <translation>Alarm system:</translation>
    </message>
    <message>
        <source>Data wydruku:</source>
        <translation>Print date:</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Brak czujki</source>
        <translation>No detector</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>EOL</source>
        <translation>EOL</translation>
    </message>
    <message>
        <source>2EOL/NC</source>
        <translation>2EOL/NC</translation>
    </message>
    <message>
        <source>2EOL/NO</source>
        <translation>2EOL/NO</translation>
    </message>
    <message>
        <source>Błędna wartość</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Wejścia/Wyjścia</source>
        <translation>Entry/Exit</translation>
    </message>
    <message>
        <source>Opóźniona</source>
        <translation>Delayed</translation>
    </message>
    <message>
        <source>Opóźniona wewn.</source>
        <translation>Delayed interior</translation>
    </message>
    <message>
        <source>Natychmiastowa</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>Cicha/Głośna</source>
        <translation>Silent/Audible</translation>
    </message>
    <message>
        <source>24h Głośna</source>
        <translation>24h Audible</translation>
    </message>
    <message>
        <source>24h pomocnicza</source>
        <translation>24h auxiliary</translation>
    </message>
    <message>
        <source>24h Cicha</source>
        <translation>24h Silent</translation>
    </message>
    <message>
        <source>24h pożarowa</source>
        <translation>24h fire</translation>
    </message>
    <message>
        <source>Zał. czuwanie</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Zał. czuwanie ciche</source>
        <translation>Silent arming</translation>
    </message>
    <message>
        <source>Wyłącz. czuwanie</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Bez akcji alarmowej</source>
        <translation>No alarm action</translation>
    </message>
    <message>
        <source>Zał/wył czuwanie</source>
        <translation>Arm/disarm</translation>
    </message>
    <message>
        <source>Opóźniona z syg.</source>
        <translation>Delayed with signal</translation>
    </message>
    <message>
        <source>Zał. czuw. z blokadą</source>
        <translation>Arming with bypass</translation>
    </message>
    <message>
        <source>Obwodowa</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Licznikowa L</source>
        <translation>Counting L</translation>
    </message>
    <message>
        <source>finalna</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Licząca</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>24H </source>
        <translation>24H </translation>
    </message>
    <message>
        <source>NAPAD</source>
        <translation>PANIC</translation>
    </message>
    <message>
        <source>POŻ.</source>
        <translation>FIRE</translation>
    </message>
    <message>
        <source>Sabotaż </source>
        <translation>Tamper </translation>
    </message>
    <message>
        <source>Niewykorz.</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Obchód str.</source>
        <translation>Part. patrol</translation>
    </message>
    <message>
        <source>Dozór str.</source>
        <translation>Part. guard</translation>
    </message>
    <message>
        <source>Niewykorzystane</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Alarm włamaniowy</source>
        <translation>Burglary alarm</translation>
    </message>
    <message>
        <source>Alarm poż/włam.</source>
        <translation>Fire/burglary alarm</translation>
    </message>
    <message>
        <source>Alarm POŻAROWY</source>
        <translation>FIRE alarm</translation>
    </message>
    <message>
        <source>Alarm z klawiatury</source>
        <translation>Keypad alarm</translation>
    </message>
    <message>
        <source>Alarm poż. klaw.</source>
        <translation>Keypad fire alarm</translation>
    </message>
    <message>
        <source>Alarm napad. klaw.</source>
        <translation>Keypad panic alarm</translation>
    </message>
    <message>
        <source>Alarm med. klaw.</source>
        <translation>Keypad med. alarm</translation>
    </message>
    <message>
        <source>Alarm sab. klaw./exp.</source>
        <translation>Keypad/exp. tamper alarm</translation>
    </message>
    <message>
        <source>Alarm linii cicha/gł.</source>
        <translation>Silent/aud. zone alarm</translation>
    </message>
    <message>
        <source>Alarm &quot;PRZYMUS&quot;</source>
        <translation>&quot;DURESS&quot; alarm</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Chime</translation>
    </message>
    <message>
        <source>Przełącznik MONO</source>
        <translation>MONO switch</translation>
    </message>
    <message>
        <source>Przełącznik BI</source>
        <translation>BI switch</translation>
    </message>
    <message>
        <source>Wskaźnik czuwania</source>
        <translation>Armed indicator</translation>
    </message>
    <message>
        <source>Wskaźnik czuwania cichego</source>
        <translation>Silent armed indicator</translation>
    </message>
    <message>
        <source>Wskaźnik czasu na wyj.</source>
        <translation>Exit time indicator</translation>
    </message>
    <message>
        <source>Wskaźnik czasu na wej.</source>
        <translation>Entry time indicator</translation>
    </message>
    <message>
        <source>Wskaźnik telefonowania</source>
        <translation>Dialling indicator</translation>
    </message>
    <message>
        <source>Ground Start</source>
        <translation>Ground Start</translation>
    </message>
    <message>
        <source>Potwierdz. monitoringu</source>
        <translation>Monitoring ackn.</translation>
    </message>
    <message>
        <source>Wskaźnik BLOKOWAŃ</source>
        <translation>BYPASS indicator</translation>
    </message>
    <message>
        <source>Wskaźnik GOTOWY</source>
        <translation>READY indicator</translation>
    </message>
    <message>
        <source>Naruszenie wejścia</source>
        <translation>Input violation</translation>
    </message>
    <message>
        <source>Wskaźnik awarii linii tel.</source>
        <translation>Phone line trouble indicator</translation>
    </message>
    <message>
        <source>Awaria zas. AC</source>
        <translation>AC power trouble</translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation>Battery trouble</translation>
    </message>
    <message>
        <source>Zasilanie</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>Zasilanie czujek poż.</source>
        <translation>Fire detector supply</translation>
    </message>
    <message>
        <source>Zasilanie z resetem</source>
        <translation>Supply with reset</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Wskaźnik czuwania głośnego</source>
        <translation>Audible armed indicator</translation>
    </message>
    <message>
        <source>Wsk. czuw. wszystkiego</source>
        <translation>All armed indicator</translation>
    </message>
    <message>
        <source>Potwierdzenie zał/wył.</source>
        <translation>Arm/disarm confirmation</translation>
    </message>
    <message>
        <source>Alarm w manipulatorze</source>
        <translation>Alarm in the keypad</translation>
    </message>
    <message>
        <source>Zasilanie w czuwaniu</source>
        <translation>Supply when armed</translation>
    </message>
    <message>
        <source>Sygnalizacja: LED</source>
        <translation>Signalling: LED</translation>
    </message>
    <message>
        <source>Sygnalizacja: przekaźnik</source>
        <translation>Signalling: relay</translation>
    </message>
    <message>
        <source>Awaria wejścia</source>
        <translation>Input trouble</translation>
    </message>
    <message>
        <source>Brak obchodu wartownika</source>
        <translation>No guard patrol</translation>
    </message>
    <message>
        <source>Wsk. trybu serwisowego</source>
        <translation>Service mode indicator</translation>
    </message>
    <message>
        <source>Wskaźnik nienał. akum.</source>
        <translation>Battery not charged ind.</translation>
    </message>
    <message>
        <source>Awaria (AC+aku.+tel.)</source>
        <translation>Trouble (AC+batt.+phone)</translation>
    </message>
    <message>
        <source>Przełącznik linii tel.</source>
        <translation>Phone line switch</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>do skasowania</source>
        <translation>until reset</translation>
    </message>
    <message>
        <source>Radionics 1400</source>
        <translation>Radionics 1400</translation>
    </message>
    <message>
        <source>Radionics 2300</source>
        <translation>Radionics 2300</translation>
    </message>
    <message>
        <source>Radionics 1400 with parity</source>
        <translation>Radionics 1400 with parity</translation>
    </message>
    <message>
        <source>Radionics 2300 with parity</source>
        <translation>Radionics 2300 with parity</translation>
    </message>
    <message>
        <source>Ademco Express</source>
        <translation>Ademco Express</translation>
    </message>
    <message>
        <source>Ademco slow, extended</source>
        <translation>Ademco slow, extended</translation>
    </message>
    <message>
        <source>Sescoa, Franklin, DCI, Vertex, extended</source>
        <translation>Sescoa, Franklin, DCI, Vertex, extended</translation>
    </message>
    <message>
        <source>Silent Knight fast, extended</source>
        <translation>Silent Knight fast, extended</translation>
    </message>
    <message>
        <source>Radionics 1400, extended</source>
        <translation>Radionics 1400, extended</translation>
    </message>
    <message>
        <source>Radionics 2300, extended</source>
        <translation>Radionics 2300, extended</translation>
    </message>
    <message>
        <source>Contact ID (wybrane kody)</source>
        <translation>Contact ID (selected codes)</translation>
    </message>
    <message>
        <source>Contact ID (wszystkie kody)</source>
        <translation>Contact ID (all codes)</translation>
    </message>
    <message>
        <source>Telim</source>
        <translation>Telim</translation>
    </message>
    <message>
        <source>Nie programować</source>
        <translation>Do not program</translation>
    </message>
    <message>
        <source>Telim </source>
        <translation>Telim </translation>
    </message>
    <message>
        <source>(bez tonu)</source>
        <translation>(no tone)</translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation>AC power failure</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>AC power restored</translation>
    </message>
    <message>
        <source>Nienaładowany akumulator</source>
        <translation>Battery not charged</translation>
    </message>
    <message>
        <source>Akumulator naładowany</source>
        <translation>Battery charged</translation>
    </message>
    <message>
        <source>Awaria wyjścia 1</source>
        <translation>Output 1 trouble</translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 1</source>
        <translation>End of output 1 trouble</translation>
    </message>
    <message>
        <source>Awaria wyjścia 2</source>
        <translation>Output 2 trouble</translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 2</source>
        <translation>End of output 2 trouble</translation>
    </message>
    <message>
        <source>Awaria wyjścia 3</source>
        <translation>Output 3 trouble</translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 3</source>
        <translation>End of output 3 trouble</translation>
    </message>
    <message>
        <source>Awaria drukarki</source>
        <translation>Printer trouble</translation>
    </message>
    <message>
        <source>Koniec awarii drukarki</source>
        <translation>End of printer trouble</translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation>Service mode start</translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation>Service mode end</translation>
    </message>
    <message>
        <source>Start downloadingu</source>
        <translation>Downloading start</translation>
    </message>
    <message>
        <source>Koniec downloadingu</source>
        <translation>Downloading end</translation>
    </message>
    <message>
        <source>Awaria wyjścia 4</source>
        <translation>Output 4 trouble</translation>
    </message>
    <message>
        <source>Koniec awarii wyjścia 4</source>
        <translation>End of output 4 trouble</translation>
    </message>
    <message>
        <source>Problemy z transm. do stacji</source>
        <translation>Station transmission problems</translation>
    </message>
    <message>
        <source>Przepełnienie bufora stacji</source>
        <translation>Station buffer overflow</translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation>RTC clock problem</translation>
    </message>
    <message>
        <source>Błąd pamięci RAM</source>
        <translation>RAM memory error</translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation>Panel restart</translation>
    </message>
    <message>
        <source>Okresowa transmisja testowa</source>
        <translation>Periodic test transmission</translation>
    </message>
    <message>
        <source>Awaria zasilania manip.</source>
        <translation>Keypad power failure</translation>
    </message>
    <message>
        <source>Koniec awarii zas. manip.</source>
        <translation>End of keypad power trouble</translation>
    </message>
    <message>
        <source>Alarm sab. klaw.</source>
        <translation>Keypad tamper alarm</translation>
    </message>
    <message>
        <source>Alarm 3 bł. hasła</source>
        <translation>3 wrong codes alarm</translation>
    </message>
    <message>
        <source>Program. zegara RTC</source>
        <translation>RTC clock programmed</translation>
    </message>
    <message>
        <source>Wsk. czuwania z blok. we.</source>
        <translation>Armed ind. with bypass</translation>
    </message>
    <message>
        <source>Ademco slow (10 BPS)</source>
        <translation>Ademco slow (10 BPS)</translation>
    </message>
    <message>
        <source>Sescoa, Franklin, DCI, Vertex (20 BPS)</source>
        <translation>Sescoa, Franklin, DCI, Vertex (20 BPS)</translation>
    </message>
    <message>
        <source>Silent Knight fast</source>
        <translation>Silent Knight fast</translation>
    </message>
</context>
<context>
    <name>Wlk100</name>
    <message>
        <source>Zły identyfikator dostępu do urządzenia !</source>
        <translation>Wrong device access identifier!</translation>
    </message>
    <message>
        <source> Dalsza komunikacja jest niemożliwa.</source>
        <translation> Further communication is not possible.</translation>
    </message>
    <message>
        <source>Nie odczytano danych</source>
        <translation>The data were not read</translation>
    </message>
    <message>
        <source>Zapis niemożliwy.</source>
        <translation>Writing is not possible.</translation>
    </message>
    <message>
        <source>Nie zmieniono danych.</source>
        <translation>The data were not changed.</translation>
    </message>
    <message>
        <source>Zapisać wszystko?</source>
        <translation>Write everything?</translation>
    </message>
    <message>
        <source>Połączenie z Kontrolerem Systemu Bezprzewodowego, wersja:</source>
        <translation>Connected to the Wireless System Controller, version:</translation>
    </message>
    <message>
        <source>program nie obsługuje tej wersji. </source>
        <translation>the program does not support this version. </translation>
    </message>
    <message>
        <source>Nie połączono  </source>
        <translation>Not connected  </translation>
    </message>
    <message>
        <source>Jest sygnał zagłuszający!!!</source>
        <translation>Jamming signal present!!!</translation>
    </message>
    <message>
        <source>Był sygnał zagłuszający</source>
        <translation>There was a jamming signal</translation>
    </message>
    <message>
        <source>Nie wykryto zagłuszania</source>
        <translation>No jamming detected</translation>
    </message>
    <message>
        <source>Nie można zsynchronozować!</source>
        <translation>Cannot synchronise!</translation>
    </message>
    <message>
        <source> W trakcie...</source>
        <translation> In progress...</translation>
    </message>
    <message>
        <source> Zsynchronizowany</source>
        <translation> Synchronised</translation>
    </message>
    <message>
        <source>był problem z synchr.</source>
        <translation>there was a sync problem</translation>
    </message>
    <message>
        <source>kontaktron</source>
        <translation>reed switch</translation>
    </message>
    <message>
        <source>tester zasięgu</source>
        <translation>range tester</translation>
    </message>
    <message>
        <source>ekspander 4we./4wy.</source>
        <translation>4 in/4 out expander</translation>
    </message>
    <message>
        <source>sygn. akustyczna</source>
        <translation>acoustic siren</translation>
    </message>
    <message>
        <source>Sterownik ~230V</source>
        <translation>~230V controller</translation>
    </message>
    <message>
        <source>sygnalizator</source>
        <translation>siren</translation>
    </message>
    <message>
        <source>cz. zbicia szkła</source>
        <translation>glass-break det.</translation>
    </message>
    <message>
        <source>cz. zalania</source>
        <translation>flood det.</translation>
    </message>
    <message>
        <source>czujka wibr.+magn.</source>
        <translation>vibration+magnetic det.</translation>
    </message>
    <message>
        <source>czujka dymu</source>
        <translation>smoke detector</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>niska</source>
        <translation>low</translation>
    </message>
    <message>
        <source>średnia</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>wysoka</source>
        <translation>high</translation>
    </message>
    <message>
        <source>czułość</source>
        <translation>sensitivity</translation>
    </message>
    <message>
        <source>wejście NC</source>
        <translation>NC input</translation>
    </message>
    <message>
        <source>sygn. optyczna</source>
        <translation>optical siren</translation>
    </message>
    <message>
        <source>we. roletowe</source>
        <translation>roller blind input</translation>
    </message>
    <message>
        <source>Brak czujki</source>
        <translation>No detector</translation>
    </message>
    <message>
        <source>Błędna wartość</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>tryb</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>Dźwięk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>opt.</source>
        <translation>opt.</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>temp.</source>
        <translation>temp.</translation>
    </message>
    <message>
        <source>kontaktron boczny</source>
        <translation>side reed switch</translation>
    </message>
    <message>
        <source>kontaktron dolny</source>
        <translation>bottom reed switch</translation>
    </message>
    <message>
        <source>imp.</source>
        <translation>pulses</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Zawsze akt.</source>
        <translation>Always act.</translation>
    </message>
    <message>
        <source>magistrala wyłączona</source>
        <translation>bus off</translation>
    </message>
    <message>
        <source>moduł WLX-100</source>
        <translation>WLX-100 module</translation>
    </message>
    <message>
        <source>moduły WLX-100</source>
        <translation>WLX-100 modules</translation>
    </message>
    <message>
        <source>modułów WLX-100</source>
        <translation>WLX-100 modules</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Zp10 ekspander</source>
        <translation>ZP10 expander</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>wejść</source>
        <translation>inputs</translation>
    </message>
    <message>
        <source>ZP64 ekspander</source>
        <translation>ZP64 expander</translation>
    </message>
    <message>
        <source>Mentora ekspander</source>
        <translation>Mentora expander</translation>
    </message>
    <message>
        <source>Zp64 ekspander - 24 wejsa radiowych</source>
        <translation>ZP64 expander - 24 radio inputs</translation>
    </message>
    <message>
        <source>Zp64 ekspander - 32 wejsa radiowych</source>
        <translation>ZP64 expander - 32 radio inputs</translation>
    </message>
    <message>
        <source>Zp64 ekspander - 40 wejsc radiowych</source>
        <translation>ZP64 expander - 40 radio inputs</translation>
    </message>
    <message>
        <source>Zp64 ekspander - 48 wejsc radiowych</source>
        <translation>ZP64 expander - 48 radio inputs</translation>
    </message>
    <message>
        <source>Usunąć urządzenie</source>
        <translation>Delete device</translation>
    </message>
    <message>
        <source> Wszystkie czujki w zasięgu: </source>
        <translation> All detectors in range: </translation>
    </message>
    <message>
        <source>Czujki zalogowane: </source>
        <translation>Detectors registered: </translation>
    </message>
    <message>
        <source>Zajętość: </source>
        <translation>Occupancy: </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Program</source>
        <translation>The program</translation>
    </message>
    <message>
        <source>jest już uruchomiony</source>
        <translation>is already running</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source> wymaga grafiki z co najmniej 256 kolorami.
</source>
        <translation> needs a display with at least 256 colours.
</translation>
    </message>
    <message>
        <source>Przy obecnych ustawieniach może nastąpić zawieszenie koputera.
</source>
        <translation>With the current settings the computer may freeze.
</translation>
    </message>
    <message>
        <source>Kontynuować?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>UWAGA!</source>
        <translation>WARNING!</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nie uruchomiono symulatora centrali: </source>
        <translation>The panel simulator did not start: </translation>
    </message>
</context>
<context>
    <name>varnika::CablePoller</name>
    <message>
        <source>Błędy transmisji</source>
        <translation>Transmission errors</translation>
    </message>
</context>
<context>
    <name>varnika::ConnectionExchange</name>
    <message>
        <source>Zapisano dane do centrali.</source>
        <translation>Data written to the panel.</translation>
    </message>
</context>
<context>
    <name>varnika::FileCommands</name>
    <message>
        <source>Zapisać zmiany do pliku</source>
        <translation>Save changes to the file</translation>
    </message>
    <message>
        <source>Nie zapisano pliku</source>
        <translation>The file was not saved</translation>
    </message>
    <message>
        <source>Przepisano </source>
        <translation>Copied </translation>
    </message>
    <message>
        <source> plików</source>
        <translation> files</translation>
    </message>
</context>
<context>
    <name>varnika::KeyfobLearning</name>
    <message>
        <source>Nacisnij przycisk pilota</source>
        <translation>Press the keyfob button</translation>
    </message>
    <message>
        <source>Nacisnij jeszcze raz</source>
        <translation>Press again</translation>
    </message>
    <message>
        <source>Brak kodu pilota, spróbuj jeszcze raz.</source>
        <translation>No keyfob code, try again.</translation>
    </message>
    <message>
        <source>Niezgodne kody pilota, spróbuj jeszcze raz.</source>
        <translation>Keyfob codes do not match, try again.</translation>
    </message>
    <message>
        <source>Pilot już obecny liście.</source>
        <translation>The keyfob is already on the list.</translation>
    </message>
    <message>
        <source>Pamięć pilotów pełna. Nie można wpisać nowego.</source>
        <translation>Keyfob memory full. Cannot add a new one.</translation>
    </message>
    <message>
        <source>Pilot wczytany.</source>
        <translation>Keyfob learnt.</translation>
    </message>
</context>
<context>
    <name>varnika::LcdTransfer</name>
    <message>
        <source>Odczytano dane manipulatora LCD strefy %1.</source>
        <translation>LCD keypad data of partition %1 read.</translation>
    </message>
    <message>
        <source>Zapisano dane manipulatora LCD strefy %1.</source>
        <translation>LCD keypad data of partition %1 written.</translation>
    </message>
</context>
<context>
    <name>varnika::LinkStatus</name>
    <message>
        <source>Brak odpowiedzi – ponawiam %1/%2</source>
        <translation>No reply – retrying %1/%2</translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Zapis: </source>
        <translation>Write: </translation>
    </message>
</context>
<context>
    <name>varnika::RadioTransfer</name>
    <message>
        <source>Koniec zapisu/odczytu</source>
        <translation>Writing/reading finished</translation>
    </message>
    <message>
        <source>Odczytano dane</source>
        <translation>Data read</translation>
    </message>
    <message>
        <source>Nie ma zmian na liście pitotów.</source>
        <translation>There are no changes on the keyfob list.</translation>
    </message>
    <message>
        <source>Zapisać całą listę do sterownika?</source>
        <translation>Write the whole list to the controller?</translation>
    </message>
    <message>
        <source>Lista pitotów jest pusta.</source>
        <translation>The keyfob list is empty.</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w sterowniku?</source>
        <translation>Delete all keyfobs in the controller?</translation>
    </message>
    <message>
        <source>Odczytano plik danych.</source>
        <translation>Data file read.</translation>
    </message>
    <message>
        <source>Nie odczytano danych.</source>
        <translation>The data were not read.</translation>
    </message>
    <message>
        <source>Zapisano dane.</source>
        <translation>Data written.</translation>
    </message>
    <message>
        <source>Nie zapisano danych.</source>
        <translation>The data were not written.</translation>
    </message>
</context>
<context>
    <name>varnika::ServiceReader</name>
    <message>
        <source>Start odczytu.</source>
        <translation>Reading started.</translation>
    </message>
    <message>
        <source>Start odczytu zdarzeń. </source>
        <translation>Event reading started. </translation>
    </message>
    <message>
        <source>Powtarzam.</source>
        <translation>Repeating.</translation>
    </message>
    <message>
        <source>Odczytano dane centrali.</source>
        <translation>Panel data read.</translation>
    </message>
    <message>
        <source>Odczytano listę zdarzeń centrali.</source>
        <translation>Panel event list read.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zdarzeń.</source>
        <translation>Cannot save the event file.</translation>
    </message>
    <message>
        <source>Weryfikacja . . . . .</source>
        <translation>Verifying . . . . .</translation>
    </message>
    <message>
        <source>Odczyt zdarzeń</source>
        <translation>Reading events</translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation>Reading</translation>
    </message>
</context>
<context>
    <name>varnika::ServiceWriter</name>
    <message>
        <source>Wykonać zapis wszystkich danych?</source>
        <translation>Write all data?</translation>
    </message>
    <message>
        <source>Dane w komputerze i w centrali są identyczne.</source>
        <translation>The data in the computer and in the panel are identical.</translation>
    </message>
    <message>
        <source>Start zapisu. </source>
        <translation>Writing started. </translation>
    </message>
    <message>
        <source>Zapis . . . . .          </source>
        <translation>Writing . . . . .        </translation>
    </message>
    <message>
        <source>Zapis . . . . . . . . . .</source>
        <translation>Writing . . . . . . . . .</translation>
    </message>
    <message>
        <source>Weryfikacja . . . . .</source>
        <translation>Verifying . . . . .</translation>
    </message>
    <message>
        <source>Zakończenie zapisu. . . .</source>
        <translation>Finishing writing. . . .</translation>
    </message>
    <message>
        <source>Powtarzam.</source>
        <translation>Repeating.</translation>
    </message>
</context>
<context>
    <name>varnika::TFormLVLST</name>
    <message>
        <source>Typ wykresu</source>
        <translation>Chart type</translation>
    </message>
    <message>
        <source>liniowy</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Słupkowy (szczegółowy)</source>
        <translation>Bar (detailed)</translation>
    </message>
    <message>
        <source>wykres z pliku</source>
        <translation>chart from file</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Poziom bieżący</source>
        <translation>Current level</translation>
    </message>
    <message>
        <source>na wykresie</source>
        <translation>on the chart</translation>
    </message>
    <message>
        <source>godz.</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Wystąpił błąd zapisu na dysk.</source>
        <translation>An error occurred while writing to disk.</translation>
    </message>
    <message>
        <source>Zapisano dane do pliku: </source>
        <translation>Data saved to the file: </translation>
    </message>
    <message>
        <source>Nie odczytano danych.</source>
        <translation>The data were not read.</translation>
    </message>
</context>
<context>
    <name>varnika::TFormNowaCz</name>
    <message>
        <source>Nowe urządzenie</source>
        <translation>New device</translation>
    </message>
    <message>
        <source>Numer seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>wejście sterujące</source>
        <translation>control input</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Następna</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Narusz sabotaż urządzenia</source>
        <translation>Trip the device&apos;s tamper</translation>
    </message>
    <message>
        <source>Wpisz nr seryjny</source>
        <translation>Enter the serial number</translation>
    </message>
    <message>
        <source>Wpisany numer jest już zarejestrowany</source>
        <translation>The number entered is already registered</translation>
    </message>
    <message>
        <source>Odebrany numer seryjny niezgodny z wpisanym</source>
        <translation>The serial number received does not match the one entered</translation>
    </message>
    <message>
        <source>Nieobsługiwany typ urzadzenia</source>
        <translation>Unsupported device type</translation>
    </message>
    <message>
        <source>Dane urządzenia wczytano.</source>
        <translation>Device data loaded.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowe urządzenie.</source>
        <translation>No room for a new device.</translation>
    </message>
</context>
<context>
    <name>varnika::TFormRbz</name>
    <message>
        <source>Kontroler Systemu Bezprzewodowego</source>
        <translation>Wireless System Controller</translation>
    </message>
    <message>
        <source>Okres odpytywania</source>
        <translation>Polling period</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Sygnalizacja problemu</source>
        <translation>Problem signalling</translation>
    </message>
    <message>
        <source>Dźwiękiem</source>
        <translation>By sound</translation>
    </message>
    <message>
        <source>Diodą Led</source>
        <translation>By LED</translation>
    </message>
    <message>
        <source>Tryb pracy magistrali komunikacyjnej</source>
        <translation>Communication bus mode</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Zagłuszanie</source>
        <translation>Jamming</translation>
    </message>
    <message>
        <source>Diagnostyka łączności</source>
        <translation>Link diagnostics</translation>
    </message>
    <message>
        <source>Restart testu</source>
        <translation>Restart test</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Napięcie zasilania</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>Wejścia:</source>
        <translation>Inputs:</translation>
    </message>
    <message>
        <source> Wyjścia: </source>
        <translation> Outputs: </translation>
    </message>
    <message>
        <source>Sabotaże modułów we./wy.</source>
        <translation>I/O module tampers</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ czujki</source>
        <translation>Detector type</translation>
    </message>
    <message>
        <source>Nr seryjny</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>We. sterujące</source>
        <translation>Control input</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Tryb/Stan</source>
        <translation>Mode/State</translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Poziom sygnału</source>
        <translation>Signal level</translation>
    </message>
    <message>
        <source>Jakość łączności</source>
        <translation>Link quality</translation>
    </message>
    <message>
        <source>Kasuj pam. sabotaży</source>
        <translation>Clear tamper memory</translation>
    </message>
    <message>
        <source>Tryb testowy</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>Zsynchronizuj</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Nowe urządzenie</source>
        <translation>New device</translation>
    </message>
    <message>
        <source>Usuń urządzenie</source>
        <translation>Delete device</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source> hex</source>
        <translation> hex</translation>
    </message>
    <message>
        <source>Testuje od:</source>
        <translation>Testing since:</translation>
    </message>
    <message>
        <source>Aktywny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Pasywny</source>
        <translation>Passive</translation>
    </message>
    <message>
        <source>Był sabotaż</source>
        <translation>Was tamper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Słaba bateria</source>
        <translation>Low battery</translation>
    </message>
    <message>
        <source>było niskie zas.</source>
        <translation>low supply occurred</translation>
    </message>
    <message>
        <source>brak komunikacji</source>
        <translation>no communication</translation>
    </message>
    <message>
        <source>Brak obecności</source>
        <translation>Not present</translation>
    </message>
    <message>
        <source>Był brak obecności</source>
        <translation>Was not present</translation>
    </message>
</context>
<context>
    <name>varnika::Tlm4Module</name>
    <message>
        <source>Moduł:</source>
        <translation>Module:</translation>
    </message>
    <message>
        <source> GSM - </source>
        <translation> GSM - </translation>
    </message>
    <message>
        <source>brak połączenia</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>Wersja: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>sprawdzam hasło komunikacji...</source>
        <translation>checking the communication password...</translation>
    </message>
    <message>
        <source>program nie obsługuje tej wersji. </source>
        <translation>the program does not support this version. </translation>
    </message>
    <message>
        <source> połączony</source>
        <translation> connected</translation>
    </message>
</context>
<context>
    <name>varnika::Zp10LocalWizard</name>
    <message>
        <source> Wyłącz zasilanie sieciowe centrali.</source>
        <translation> Switch off the panel&apos;s mains power.</translation>
    </message>
    <message>
        <source> Odłącz akumulator.</source>
        <translation> Disconnect the battery.</translation>
    </message>
    <message>
        <source> Załóż zworkę na kołki RESET</source>
        <translation> Put the jumper on the RESET pins</translation>
    </message>
    <message>
        <source>Potwierdź klawiszem OK</source>
        <translation>Confirm with OK</translation>
    </message>
    <message>
        <source>Załącz zasilanie centrali</source>
        <translation>Switch on the panel&apos;s power</translation>
    </message>
    <message>
        <source>Oczekiwanie na sygnał central...</source>
        <translation>Waiting for the panel&apos;s signal...</translation>
    </message>
    <message>
        <source>Jest sygnał.</source>
        <translation>Signal received.</translation>
    </message>
    <message>
        <source>Zdejmij zworkę z kołków RESET</source>
        <translation>Remove the jumper from the RESET pins</translation>
    </message>
    <message>
        <source>Połączono z ZP10.</source>
        <translation>Connected to ZP10.</translation>
    </message>
</context>
<context>
    <name>varnika::Zp10Reader</name>
    <message>
        <source>Przed odczytem zdarzeń zapisz dane centrali na dysku!</source>
        <translation>Save the panel data to disk before reading events!</translation>
    </message>
    <message>
        <source>Błędny numer bloku do odczytu.</source>
        <translation>Invalid block number to read.</translation>
    </message>
    <message>
        <source>Błędy transmisji (TX) - odczyt przerwano.</source>
        <translation>Transmission errors (TX) - reading aborted.</translation>
    </message>
    <message>
        <source>Błędy transmisji (RX) - odczyt przerwano.</source>
        <translation>Transmission errors (RX) - reading aborted.</translation>
    </message>
    <message>
        <source>Wersja danych różni się od aktualnej wersji centrali.</source>
        <translation>The data version differs from the current panel version.</translation>
    </message>
    <message>
        <source>Zapis niemożliwy.</source>
        <translation>Writing is not possible.</translation>
    </message>
    <message>
        <source>Odczytano dane centrali.</source>
        <translation>Panel data read.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zdarzeń.</source>
        <translation>Cannot save the event file.</translation>
    </message>
    <message>
        <source>Odczytano listę zdarzeń centrali.</source>
        <translation>Panel event list read.</translation>
    </message>
    <message>
        <source>Centrala nie ma nowych zdarzeń.</source>
        <translation>The panel has no new events.</translation>
    </message>
</context>
<context>
    <name>varnika::Zp10Writer</name>
    <message>
        <source>Błędny numer bloku do zapisu.</source>
        <translation>Invalid block number to write.</translation>
    </message>
    <message>
        <source>Błędy transmisji</source>
        <translation>Transmission errors</translation>
    </message>
    <message>
        <source>Zapisano dane.</source>
        <translation>Data written.</translation>
    </message>
</context>
<context>
    <name>varnika::Zp5Reader</name>
    <message>
        <source>Start odczytu.</source>
        <translation>Reading started.</translation>
    </message>
    <message>
        <source>Start odczytu zdarzeń. </source>
        <translation>Event reading started. </translation>
    </message>
    <message>
        <source>Odczytano dane centrali.</source>
        <translation>Panel data read.</translation>
    </message>
    <message>
        <source>Odczytano listę zdarzeń centrali.</source>
        <translation>Panel event list read.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zdarzeń.</source>
        <translation>Cannot save the event file.</translation>
    </message>
    <message>
        <source>Odczyt zdarzeń</source>
        <translation>Reading events</translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation>Reading</translation>
    </message>
</context>
<context>
    <name>varnika::Zp5Writer</name>
    <message>
        <source>Wykonać zapis wszystkich danych?</source>
        <translation>Write all data?</translation>
    </message>
    <message>
        <source>Dane w komputerze i w centrali są identyczne.</source>
        <translation>The data in the computer and in the panel are identical.</translation>
    </message>
    <message>
        <source>Start zapisu. </source>
        <translation>Writing started. </translation>
    </message>
    <message>
        <source>Powtarzam.</source>
        <translation>Repeating.</translation>
    </message>
    <message>
        <source>UWAGA: dużo błędów transmisji.</source>
        <translation>WARNING: many transmission errors.</translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation>Writing</translation>
    </message>
</context>
<context>
    <name>varnika::print</name>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Parametry globalne</source>
        <translation>Global parameters</translation>
    </message>
    <message>
        <source>Typ pagera:</source>
        <translation>Pager type:</translation>
    </message>
    <message>
        <source>Parametry identyfikacji:</source>
        <translation>Identification parameters:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Wlasciciel:</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Uwagi:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation>Reporting format:</translation>
    </message>
    <message>
        <source>Syntezer</source>
        <translation>Synthesizer</translation>
    </message>
    <message>
        <source>pager kom.</source>
        <translation>pager msg.</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ilość kolejek:</source>
        <translation>Number of queues:</translation>
    </message>
    <message>
        <source>Max. powtarzania telefonowania w jednej kolejce:</source>
        <translation>Max. call repeats in one queue:</translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation>Dialling</translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation>Pulse dialling</translation>
    </message>
    <message>
        <source>Ilość dzwonków:</source>
        <translation>Number of rings:</translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.:</source>
        <translation>Phone trouble delay:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation>Dialler options</translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation>Panel phone number:</translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation>Computer phone number:</translation>
    </message>
    <message>
        <source>Opcje drukowania</source>
        <translation>Printing options</translation>
    </message>
    <message>
        <source>Transmisja</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Parzystość</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Format PC16OUT</source>
        <translation>PC16OUT format</translation>
    </message>
    <message>
        <source>Format LV&amp;BY</source>
        <translation>LV&amp;BY format</translation>
    </message>
    <message>
        <source>Format UA</source>
        <translation>UA format</translation>
    </message>
    <message>
        <source>Transmisja na OUT5/6</source>
        <translation>Transmission on OUT5/6</translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation>Clock correction</translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation>sec./24h</translation>
    </message>
    <message>
        <source>Strefa</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Nazwy wejść</source>
        <translation>Input names</translation>
    </message>
    <message>
        <source>Nazwy stref</source>
        <translation>Partition names</translation>
    </message>
    <message>
        <source>Nazwy wyjść</source>
        <translation>Output names</translation>
    </message>
    <message>
        <source>Komunikaty</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>STREFA %1</source>
        <translation>PARTITION %1</translation>
    </message>
    <message>
        <source>Stacja 1</source>
        <translation>Station 1</translation>
    </message>
    <message>
        <source>Stacja 2</source>
        <translation>Station 2</translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Kody  - wejścia</source>
        <translation>Codes  - inputs</translation>
    </message>
    <message>
        <source>Kody - strefy</source>
        <translation>Codes - partitions</translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation>Test transmission</translation>
    </message>
    <message>
        <source>o godzinie:</source>
        <translation>at:</translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC:</source>
        <translation>AC power trouble reporting delay:</translation>
    </message>
    <message>
        <source>Opcje stref</source>
        <translation>Partition options</translation>
    </message>
    <message>
        <source>Opcje manipulatora</source>
        <translation>Keypad options</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Wejście sterujące CTL</source>
        <translation>CTL control input</translation>
    </message>
    <message>
        <source>Kody - system</source>
        <translation>Codes - system</translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation>Test transmissions</translation>
    </message>
    <message>
        <source>co:</source>
        <translation>every:</translation>
    </message>
    <message>
        <source>Czas na wyjscie:</source>
        <translation>Exit time:</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Czas alarmu w manip.:</source>
        <translation>Keypad alarm time:</translation>
    </message>
    <message>
        <source>Opcje serwisowe</source>
        <translation>Service options</translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Wyjscie alarmowe OUT1 </source>
        <translation>Alarm output OUT1 </translation>
    </message>
    <message>
        <source>Czas alarmowania:</source>
        <translation>Alarm time:</translation>
    </message>
    <message>
        <source>Opoznienie sygn.:</source>
        <translation>Signal delay:</translation>
    </message>
    <message>
        <source>Wyjscie programowalne OUT2 </source>
        <translation>Programmable output OUT2 </translation>
    </message>
    <message>
        <source>OUT3 </source>
        <translation>OUT3 </translation>
    </message>
    <message>
        <source>Typ wyjscia:</source>
        <translation>Output type:</translation>
    </message>
    <message>
        <source>Czas dzialania:</source>
        <translation>Operating time:</translation>
    </message>
    <message>
        <source>Identyfikator centrali: </source>
        <translation>Panel identifier: </translation>
    </message>
    <message>
        <source>Okres zawieszania monitorowania: </source>
        <translation>Monitoring suspension period: </translation>
    </message>
    <message>
        <source>Opoznienie zgloszenia awarii zasilania AC:</source>
        <translation>AC power trouble reporting delay:</translation>
    </message>
    <message>
        <source>o godzinie: </source>
        <translation>at: </translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Manipulatory LCD</source>
        <translation>LCD keypads</translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Powiadamianie telefoniczne</source>
        <translation>Phone notification</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>System alarmowy:</source>
        <translation>Alarm system:</translation>
    </message>
    <message>
        <source>Data wydruku:</source>
        <translation>Print date:</translation>
    </message>
</context>
<context>
    <name>varnika::radio::KeyfobTable</name>
    <message>
        <source>Pilot nr </source>
        <translation>Keyfob no. </translation>
    </message>
    <message>
        <source>kanały</source>
        <translation>channels</translation>
    </message>
    <message>
        <source>kanał</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>UWAGA: słaba bateria!</source>
        <translation>WARNING: low battery!</translation>
    </message>
    <message>
        <source>Nowy, do zapisania</source>
        <translation>New, to be written</translation>
    </message>
    <message>
        <source>Skasowany, do zapisania</source>
        <translation>Deleted, to be written</translation>
    </message>
    <message>
        <source>Zmienione, do zapisania</source>
        <translation>Changed, to be written</translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnInfoTab</name>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Wlasciciel:</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Uwagi:</source>
        <translation>Notes:</translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnLcdTab</name>
    <message>
        <source>Odczyt</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>    Opcje    </source>
        <translation>    Options  </translation>
    </message>
    <message>
        <source>Nazwy i komunikaty</source>
        <translation>Names and messages</translation>
    </message>
    <message>
        <source>Nazwy Użytkowników</source>
        <translation>User names</translation>
    </message>
    <message>
        <source>Obsługa innych stref</source>
        <translation>Other partitions</translation>
    </message>
    <message>
        <source>Wyświetlanie wejść</source>
        <translation>Input display</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Bajty</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Znaki</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>LCD v.</source>
        <translation>LCD v.</translation>
    </message>
    <message>
        <source>stałe podświetlenie</source>
        <translation>permanent backlight</translation>
    </message>
    <message>
        <source>dźwięki</source>
        <translation>sounds</translation>
    </message>
    <message>
        <source>głośniej</source>
        <translation>louder</translation>
    </message>
    <message>
        <source>długi czas podświetlania</source>
        <translation>long backlight time</translation>
    </message>
    <message>
        <source>wyższy ton</source>
        <translation>higher tone</translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnMonitoringTab</name>
    <message>
        <source>Stacje i opcje</source>
        <translation>Stations and options</translation>
    </message>
    <message>
        <source>Kody  - wejścia</source>
        <translation>Codes  - inputs</translation>
    </message>
    <message>
        <source>Kody - strefy</source>
        <translation>Codes - partitions</translation>
    </message>
    <message>
        <source>Kody - system</source>
        <translation>Codes - system</translation>
    </message>
    <message>
        <source>Telim</source>
        <translation>Telim</translation>
    </message>
    <message>
        <source>Stacja %1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation>Reporting format:</translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ident. zdarzeń</source>
        <translation>Event IDs</translation>
    </message>
    <message>
        <source>Prefiksy dla formatu Telim</source>
        <translation>Telim format prefixes</translation>
    </message>
    <message>
        <source>Monitorowanie radiowe</source>
        <translation>Radio monitoring</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Okres testu:</source>
        <translation>Test period:</translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania</source>
        <translation>Load monitoring data</translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation>Test transmission</translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC:</source>
        <translation>AC power trouble reporting delay:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnNotifyTab</name>
    <message>
        <source>Ilość kolejek:</source>
        <translation>Number of queues:</translation>
    </message>
    <message>
        <source>Max. powtarzania telefonowania w jednej kolejce:</source>
        <translation>Max. call repeats in one queue:</translation>
    </message>
    <message>
        <source>Przydział do strefy</source>
        <translation>Partition assignment</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnOptionsTab</name>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation>Panel phone number:</translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation>Computer phone number:</translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali:</source>
        <translation>Panel communication password:</translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.:</source>
        <translation>Computer communication password:</translation>
    </message>
    <message>
        <source>Hasło serwisowe</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation>Dialler options</translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation>Dialling</translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation>Pulse dialling</translation>
    </message>
    <message>
        <source>Ilość dzwonków:</source>
        <translation>Number of rings:</translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.:</source>
        <translation>Phone trouble delay:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Opcje drukowania</source>
        <translation>Printing options</translation>
    </message>
    <message>
        <source>Transmisja</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Parzystosc</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation>Clock correction</translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation>sec./24h</translation>
    </message>
    <message>
        <source>Parametry globalne</source>
        <translation>Global parameters</translation>
    </message>
    <message>
        <source>Liczniki wejść liczących</source>
        <translation>Counting input counters</translation>
    </message>
    <message>
        <source>Adresy manipulatorów</source>
        <translation>Keypad addresses</translation>
    </message>
    <message>
        <source>Timery</source>
        <translation>Timers</translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnOutputsTab</name>
    <message>
        <source>Wyzwalanie</source>
        <translation>Triggering</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation>Inputs</translation>
    </message>
</context>
<context>
    <name>varnika::ui::DnZonesTab</name>
    <message>
        <source>Strefa A</source>
        <translation>Partition A</translation>
    </message>
    <message>
        <source>Strefa B</source>
        <translation>Partition B</translation>
    </message>
    <message>
        <source>  Ber.  C</source>
        <translation>  Ber.  C</translation>
    </message>
    <message>
        <source>Strefa D</source>
        <translation>Partition D</translation>
    </message>
    <message>
        <source>Opcje strefy/manipulatora</source>
        <translation>Partition/keypad options</translation>
    </message>
</context>
<context>
    <name>varnika::ui::EditorForm</name>
    <message>
        <source>Informacje</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>varnika::ui::EventListModel</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zdarzenia:</source>
        <translation>Events:</translation>
    </message>
</context>
<context>
    <name>varnika::ui::KeypadWindow</name>
    <message>
        <source>Zam&amp;knij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source> A&amp;warie</source>
        <translation> T&amp;roubles</translation>
    </message>
    <message>
        <source>   &amp;Zegar  </source>
        <translation>   C&amp;lock  </translation>
    </message>
    <message>
        <source>&amp;Szczegóły</source>
        <translation>&amp;Details</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TForm1</name>
    <message>
        <source>Dane ZP5/6/10</source>
        <translation>ZP5/6/10 data</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Otwórz plik danych</source>
        <translation>Open data file</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Dane centrali alarmowej</source>
        <translation>Alarm panel data</translation>
    </message>
    <message>
        <source>Wyświetlanie wejść</source>
        <translation>Input display</translation>
    </message>
    <message>
        <source>Konwertuj wersję danych do ZP10V</source>
        <translation>Convert data version to ZP10V</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Powiadamianie telefoniczne</source>
        <translation>Phone notification</translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Przerwano transmisję.</source>
        <translation>Transmission aborted.</translation>
    </message>
    <message>
        <source>Katalog danych systemów alarmowych:</source>
        <translation>Alarm systems data folder:</translation>
    </message>
    <message>
        <source>Nie zmieniono hasła.</source>
        <translation>The password was not changed.</translation>
    </message>
    <message>
        <source>Zmieniono hasło.</source>
        <translation>The password was changed.</translation>
    </message>
    <message>
        <source>Użytkownik: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Zapisać odczytane dane na dysku? </source>
        <translation>Save the data read to disk? </translation>
    </message>
    <message>
        <source>Czy na pewno chcesz zamknąć program </source>
        <translation>Do you really want to close the program </translation>
    </message>
    <message>
        <source>Nie znaleziono pliku pomocy:</source>
        <translation>Help file not found:</translation>
    </message>
    <message>
        <source>Zainstaluj program ponownie.</source>
        <translation>Reinstall the program.</translation>
    </message>
    <message>
        <source>Nie udało się zachować poprzedniej konfiguracji centrali. Kontynuować zapis?</source>
        <translation>The panel&apos;s previous configuration could not be kept. Continue writing?</translation>
    </message>
    <message>
        <source>Brak zapisanych konfiguracji tej centrali.</source>
        <translation>No kept configurations of this panel.</translation>
    </message>
    <message>
        <source>Przywróć poprzednią konfigurację</source>
        <translation>Restore previous configuration</translation>
    </message>
    <message>
        <source>Konfiguracja sprzed zapisu:</source>
        <translation>Configuration before the write:</translation>
    </message>
    <message>
        <source>Plik nie jest konfiguracją tej centrali.</source>
        <translation>The file is not a configuration of this panel.</translation>
    </message>
    <message>
        <source>Pakiet dla serwisu</source>
        <translation>Support bundle</translation>
    </message>
    <message>
        <source>Archiwum ZIP</source>
        <translation>ZIP archive</translation>
    </message>
    <message>
        <source>Zapisano pakiet dla serwisu:</source>
        <translation>Support bundle written:</translation>
    </message>
    <message>
        <source>Nie zapisano pakietu dla serwisu:</source>
        <translation>Support bundle not written:</translation>
    </message>
    <message>
        <source>Zapis nie zmieni danych w manipulatorze.</source>
        <translation>The write will not change the data in the keypad.</translation>
    </message>
    <message>
        <source>Nie udało się zachować poprzedniej zawartości manipulatora. Kontynuować zapis?</source>
        <translation>The previous contents of the keypad could not be kept. Continue writing?</translation>
    </message>
    <message>
        <source>Zapis nie zmieni danych w urządzeniu.</source>
        <translation>The write will not change the data in the device.</translation>
    </message>
    <message>
        <source>Nie udało się zachować poprzedniej konfiguracji urządzenia. Kontynuować zapis?</source>
        <translation>The previous configuration of the device could not be kept. Continue the write?</translation>
    </message>
    <message>
        <source>Plik nie jest konfiguracją tego urządzenia.</source>
        <translation>The file is not a configuration of this device.</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormAwarie</name>
    <message>
        <source>Awarie</source>
        <translation>Troubles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormCID</name>
    <message>
        <source>Kod CID</source>
        <translation>CID code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>kod CID</source>
        <translation>CID code</translation>
    </message>
    <message>
        <source>Strefa</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Moduł</source>
        <translation>Module</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormDn</name>
    <message>
        <source>Dane centrali ZP10</source>
        <translation>ZP10 panel data</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Manipulatory LCD</source>
        <translation>LCD keypads</translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormDrukSG</name>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormDrukuj</name>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Wydruk do pliku tekstowego</source>
        <translation>Print to a text file</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Stron:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Zaznaczenie</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>(zdarzenia: </source>
        <translation>(events: </translation>
    </message>
    <message>
        <source>(zdarzeń: </source>
        <translation>(events: </translation>
    </message>
    <message>
        <source>Plik tekstowy (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Varnika - wydruk listy zdarzeń</source>
        <translation>Varnika - event list printout</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormEV</name>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Lista zdarzeń : wszystkie zdarzenia</source>
        <translation>Event list : all events</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormEventSort</name>
    <message>
        <source>Wybierz</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Typy zdarzeń</source>
        <translation>Event types</translation>
    </message>
    <message>
        <source>Od dnia:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Do dnia:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>W&amp;ybierz</source>
        <translation>S&amp;elect</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Wszystkie</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>zawierających tekst:</source>
        <translation>containing text:</translation>
    </message>
    <message>
        <source> zawierające tekst: </source>
        <translation> containing text: </translation>
    </message>
    <message>
        <source>Lista zdarzeń : wszystkie zdarzenia</source>
        <translation>Event list : all events</translation>
    </message>
    <message>
        <source>Wprowadzono niepoprawną datę: &quot;od dnia&quot; lub &quot;do dnia&quot;.</source>
        <translation>An invalid date was entered: &quot;from&quot; or &quot;to&quot;.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zdarzenia wybrane: </source>
        <translation>Selected events: </translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormIdList</name>
    <message>
        <source>Wybierz</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie urządzenia</source>
        <translation>Received the device&apos;s call</translation>
    </message>
    <message>
        <source>Odebrano zgłoszenie centrali</source>
        <translation>Received the panel&apos;s call</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormKeypad5</name>
    <message>
        <source>Manipulator ZP5</source>
        <translation>ZP5 keypad</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>AWARIA</source>
        <translation>TROUBLE</translation>
    </message>
    <message>
        <source>ZASIL.</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>DOZÓR</source>
        <translation>GUARD</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormKonf</name>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source> Port RS-232 </source>
        <translation> RS-232 port </translation>
    </message>
    <message>
        <source> Modem </source>
        <translation> Modem </translation>
    </message>
    <message>
        <source> Dane </source>
        <translation> Data </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Baud Rate</source>
        <translation>&amp;Baud Rate</translation>
    </message>
    <message>
        <source>&amp;Data Size</source>
        <translation>&amp;Data Size</translation>
    </message>
    <message>
        <source>6 bits</source>
        <translation>6 bits</translation>
    </message>
    <message>
        <source>7 bits</source>
        <translation>7 bits</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>St&amp;op Bits</source>
        <translation>St&amp;op Bits</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 Stop Bit</translation>
    </message>
    <message>
        <source>1.5 </source>
        <translation>1.5 </translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 Stop Bits</translation>
    </message>
    <message>
        <source>&amp;Parity</source>
        <translation>&amp;Parity</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>DT&amp;R </source>
        <translation>DT&amp;R </translation>
    </message>
    <message>
        <source>RT&amp;S </source>
        <translation>RT&amp;S </translation>
    </message>
    <message>
        <source>Port RS-232 :</source>
        <translation>RS-232 port :</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation>Dialling</translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Kontroluj sygnały centrali tel.</source>
        <translation>Check the exchange&apos;s signals</translation>
    </message>
    <message>
        <source>Głośnik</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>W&amp;yłączony</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Auto</translation>
    </message>
    <message>
        <source>&amp;Włączony</source>
        <translation>O&amp;n</translation>
    </message>
    <message>
        <source>Głośność:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Odbieranie telefonu</source>
        <translation>Answering calls</translation>
    </message>
    <message>
        <source>&amp;Po </source>
        <translation>Aft&amp;er </translation>
    </message>
    <message>
        <source>&amp;Ręczne</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>dzwonkach</source>
        <translation>rings</translation>
    </message>
    <message>
        <source>&amp;Sterowanie</source>
        <translation>&amp;Control</translation>
    </message>
    <message>
        <source>Automatyczne</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Ręczne</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Katalog danych systemów alarmowych:</source>
        <translation>Alarm systems data folder:</translation>
    </message>
    <message>
        <source>Uwaga: program automatycznie identyfikuje centrale alarmowe na podstawie ich danych zapisanych na dysku. Wszystkie zbiory danych central alarmowych muszą znajdować się w jednym katalogu określonym powyżej.</source>
        <translation>Note: the program identifies alarm panels automatically by their data saved on disk. All alarm panel data files must be in the one folder given above.</translation>
    </message>
    <message>
        <source>Lokalizacja danych:</source>
        <translation>Data location:</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormLcdWe</name>
    <message>
        <source>Wybór wejść:</source>
        <translation>Input selection:</translation>
    </message>
    <message>
        <source>Dla strefy:</source>
        <translation>For partition:</translation>
    </message>
    <message>
        <source>Symbol stanu wejścia:</source>
        <translation>Input state symbol:</translation>
    </message>
    <message>
        <source>Stan wejścia</source>
        <translation>Input state</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zablokowane</source>
        <translation>Bypassed</translation>
    </message>
    <message>
        <source>naruszone</source>
        <translation>violated</translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Pamięć alarmu</source>
        <translation>Alarm memory</translation>
    </message>
    <message>
        <source>pamięć sabotażu</source>
        <translation>tamper memory</translation>
    </message>
    <message>
        <source>Wejście </source>
        <translation>Input </translation>
    </message>
    <message>
        <source>Ograniczenie ilości wyśw. wejść</source>
        <translation>Limit the number of inputs shown</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormModProc</name>
    <message>
        <source>Inicjowanie modemu</source>
        <translation>Initialising the modem</translation>
    </message>
    <message>
        <source>&amp;Połącz</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>Zawieś</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>&amp;Minimalizuj</source>
        <translation>&amp;Minimise</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Odbierz</source>
        <translation>&amp;Answer</translation>
    </message>
    <message>
        <source>   Połącz:</source>
        <translation>   Connect:</translation>
    </message>
    <message>
        <source>zdalnie</source>
        <translation>remotely</translation>
    </message>
    <message>
        <source>lokalnie</source>
        <translation>locally</translation>
    </message>
    <message>
        <source>ZP6 bez manip.</source>
        <translation>ZP6 without keypad</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Modem gotowy</source>
        <translation>Modem ready</translation>
    </message>
    <message>
        <source>MODEM: </source>
        <translation>MODEM: </translation>
    </message>
    <message>
        <source> na </source>
        <translation> on </translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Numer telefonu centrali:</source>
        <translation>Panel phone number:</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormModem</name>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>&amp;Baud Rate</source>
        <translation>&amp;Baud Rate</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <translation>RS-232 port</translation>
    </message>
    <message>
        <source>Com &amp;1</source>
        <translation>Com &amp;1</translation>
    </message>
    <message>
        <source>Com &amp;2</source>
        <translation>Com &amp;2</translation>
    </message>
    <message>
        <source>Com &amp;3</source>
        <translation>Com &amp;3</translation>
    </message>
    <message>
        <source>Com &amp;4</source>
        <translation>Com &amp;4</translation>
    </message>
    <message>
        <source>Com &amp;5</source>
        <translation>Com &amp;5</translation>
    </message>
    <message>
        <source>Com &amp;6</source>
        <translation>Com &amp;6</translation>
    </message>
    <message>
        <source>&amp;Zmień</source>
        <translation>C&amp;hange</translation>
    </message>
    <message>
        <source>Testuj</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Modem:</source>
        <translation>Modem:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Reset:</translation>
    </message>
    <message>
        <source>Inicjacja:</source>
        <translation>Initialisation:</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormNewPlt</name>
    <message>
        <source>Nowy pilot</source>
        <translation>New keyfob</translation>
    </message>
    <message>
        <source>Nazwa pilota:</source>
        <translation>Keyfob name:</translation>
    </message>
    <message>
        <source>Kanały sterownika</source>
        <translation>Controller channels</translation>
    </message>
    <message>
        <source>Następny</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>od 1 do 4</source>
        <translation>1 to 4</translation>
    </message>
    <message>
        <source>od 2 do 4</source>
        <translation>2 to 4</translation>
    </message>
    <message>
        <source>3 i 4</source>
        <translation>3 and 4</translation>
    </message>
    <message>
        <source>tylko 4</source>
        <translation>4 only</translation>
    </message>
    <message>
        <source> 1 i 2</source>
        <translation> 1 and 2</translation>
    </message>
    <message>
        <source>tylko 2</source>
        <translation>2 only</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormNewPswd</name>
    <message>
        <source>UWAGA!</source>
        <translation>WARNING!</translation>
    </message>
    <message>
        <source>Hasła komunkacji zawarte w danych centrali są takie same, jak w danych innego systemu alarmowego, lub są to hasła fabryczne.<byte value="xd"/>Zalecana jest zamiana haseł na inne.</source>
        <translation>The communication passwords in the panel data are the same as in the data of another alarm system, or they are the factory passwords.<byte value="xd"/>Changing them is recommended.</translation>
    </message>
    <message>
        <source>Nowe hasła</source>
        <translation>New passwords</translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali:</source>
        <translation>Panel communication password:</translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.:</source>
        <translation>Computer communication password:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormOnLnOff</name>
    <message>
        <source>Zakończ komunikację  </source>
        <translation>End communication    </translation>
    </message>
    <message>
        <source>  Pozostaw tryb On-Line  </source>
        <translation>  Stay in On-Line mode   </translation>
    </message>
    <message>
        <source>Nie przerywaj komunikacji</source>
        <translation>Do not stop communication</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormPager</name>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Typ pagera:</source>
        <translation>Pager type:</translation>
    </message>
    <message>
        <source>Parametry identyfikacji:</source>
        <translation>Identification parameters:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormPassword</name>
    <message>
        <source>Hasło programu</source>
        <translation>Program password</translation>
    </message>
    <message>
        <source>Wpisz hasło:</source>
        <translation>Enter the password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Nowe Hasło:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Jeszcze raz:</source>
        <translation>Once again:</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormPrn</name>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormRadio</name>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Sterownik radiowy VT-2K/VT-4K/VS-4K</source>
        <translation>VT-2K/VT-4K/VS-4K radio controller</translation>
    </message>
    <message>
        <source>Otwórz plik danych</source>
        <translation>Open data file</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Kanały sterownika</source>
        <translation>Controller channels</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Tryb</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>O&amp;dczyt czasów</source>
        <translation>Read ti&amp;mes</translation>
    </message>
    <message>
        <source>Z&amp;apis czasów</source>
        <translation>Wr&amp;ite times</translation>
    </message>
    <message>
        <source>Uruchomienie łączności:</source>
        <translation>Starting the link:</translation>
    </message>
    <message>
        <source>1) nacisnąc i przytrzymać przycisk ostatniego kanału sterownika</source>
        <translation>1) press and hold the button of the controller&apos;s last channel</translation>
    </message>
    <message>
        <source>2) po mignięciu diody led puścić przycisk i przycisnąć ponownie, aż led zacznie sygnalizować tryb łączności z komputerem:</source>
        <translation>2) when the LED blinks, release the button and press it again until the LED signals the computer link mode:</translation>
    </message>
    <message>
        <source>&amp;Odczyt pilotów</source>
        <translation>&amp;Read keyfobs</translation>
    </message>
    <message>
        <source>&amp;Zapis pitotów</source>
        <translation>&amp;Write keyfobs</translation>
    </message>
    <message>
        <source>&amp;Przerwij</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Nowy pilot</source>
        <translation>&amp;New keyfob</translation>
    </message>
    <message>
        <source>&amp;Usuń pilot</source>
        <translation>&amp;Delete keyfob</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kanały</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Nr seryjny</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Skasować wybrany pilot: &quot;</source>
        <translation>Delete the selected keyfob: &quot;</translation>
    </message>
    <message>
        <source>Piloty</source>
        <translation>Keyfobs</translation>
    </message>
    <message>
        <source>Przywróć poprzednią konfigurację</source>
        <translation>Restore previous configuration</translation>
    </message>
    <message>
        <source>Lista pilotów sprzed zapisu:</source>
        <translation>Keyfob list from before the write:</translation>
    </message>
    <message>
        <source>Zapis nie zmieni danych w sterowniku.</source>
        <translation>The write will not change the data in the controller.</translation>
    </message>
    <message>
        <source>Nie udało się zachować poprzedniej listy pilotów. Kontynuować zapis?</source>
        <translation>The previous keyfob list could not be kept. Continue the write?</translation>
    </message>
    <message>
        <source>Brak zapisanych list pilotów tego sterownika.</source>
        <translation>No keyfob lists of this controller are kept.</translation>
    </message>
    <message>
        <source>Nie odczytano danych.</source>
        <translation>The data were not read.</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormRsCon</name>
    <message>
        <source>Połącz z ZP10</source>
        <translation>Connect to ZP10</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormSplash</name>
    <message>
        <source>Program serwisowy central alarmowych ZP5, ZP6, ZP10</source>
        <translation>Service program for ZP5, ZP6, ZP10 alarm panels</translation>
    </message>
    <message>
        <source>Wersja: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormTLM4</name>
    <message>
        <source>TLM-4</source>
        <translation>TLM-4</translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Sterowanie/Wejścia/Wyjścia</source>
        <translation>Control/Inputs/Outputs</translation>
    </message>
    <message>
        <source>TLM LT-2</source>
        <translation>TLM LT-2</translation>
    </message>
    <message>
        <source>TLM LT-1</source>
        <translation>TLM LT-1</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>GPRS/Monitorowanie</source>
        <translation>GPRS/Monitoring</translation>
    </message>
    <message>
        <source>Generuj sygnał marszrutowania</source>
        <translation>Generate routing signal</translation>
    </message>
    <message>
        <source>TLM-4 przy KOMS-1</source>
        <translation>TLM-4 with KOMS-1</translation>
    </message>
    <message>
        <source>Wył. nap. linii tel. przy awarii GSM</source>
        <translation>Cut phone line voltage on GSM trouble</translation>
    </message>
    <message>
        <source>SMS bez spacji końcowych</source>
        <translation>SMS without trailing spaces</translation>
    </message>
    <message>
        <source>Pełen, międzynarodowy numer</source>
        <translation>Full international number</translation>
    </message>
    <message>
        <source>Karta SIM wymaga kodu PIN</source>
        <translation>SIM card requires a PIN code</translation>
    </message>
    <message>
        <source>Przełącz bistabilnie wyjście </source>
        <translation>Toggle (bistable) output </translation>
    </message>
    <message>
        <source>Załącz wyjście</source>
        <translation>Switch on output</translation>
    </message>
    <message>
        <source>Przełącz monostabilnie wyjście </source>
        <translation>Pulse (monostable) output </translation>
    </message>
    <message>
        <source>Wyłącz wyjście</source>
        <translation>Switch off output</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Hasło DWNL:</source>
        <translation>DWNL password:</translation>
    </message>
    <message>
        <source>Hasło serwisowe:</source>
        <translation>Service password:</translation>
    </message>
    <message>
        <source>Kod PIN:</source>
        <translation>PIN code:</translation>
    </message>
    <message>
        <source>Centrum SMS:</source>
        <translation>SMS centre:</translation>
    </message>
    <message>
        <source>Prefiks dla SMS:</source>
        <translation>SMS prefix:</translation>
    </message>
    <message>
        <source>Nr stacji PAGER:</source>
        <translation>PAGER station no.:</translation>
    </message>
    <message>
        <source>Nr stacji DE-64:</source>
        <translation>DE-64 station no.:</translation>
    </message>
    <message>
        <source>Czas braku telefonu (min.):</source>
        <translation>No phone line time (min.):</translation>
    </message>
    <message>
        <source>Czas braku GSM      (min.):</source>
        <translation>No GSM time       (min.):</translation>
    </message>
    <message>
        <source>Czas dzwonienia     (sek.):</source>
        <translation>Ringing time      (sec.):</translation>
    </message>
    <message>
        <source>Format modemu</source>
        <translation>Modem format</translation>
    </message>
    <message>
        <source>Autoreset co: </source>
        <translation>Autoreset every: </translation>
    </message>
    <message>
        <source>Prefix FLASH: </source>
        <translation>FLASH prefix: </translation>
    </message>
    <message>
        <source>W odebranym CLIP skonwertuj &quot;+&quot;  na: </source>
        <translation>In a received CLIP convert &quot;+&quot;  to: </translation>
    </message>
    <message>
        <source>Nr do sterowania  z aparatu podl. lokalnie:</source>
        <translation>No. for control  from a local phone:</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Przełącz linię przy awarii</source>
        <translation>Switch line on trouble</translation>
    </message>
    <message>
        <source>Wyjście OT3 - wskaźnik aw. linii tel.</source>
        <translation>Output OT3 - phone line trouble indicator</translation>
    </message>
    <message>
        <source>Pokaż awarię linii telefonicznej</source>
        <translation>Show phone line trouble</translation>
    </message>
    <message>
        <source>Podświetlenie LCD</source>
        <translation>LCD backlight</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>stałe</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>Odpowiadanie na CLIP:</source>
        <translation>Reply to CLIP:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>CLIP</source>
        <translation>CLIP</translation>
    </message>
    <message>
        <source>kom. glos.</source>
        <translation>voice msg.</translation>
    </message>
    <message>
        <source>Prędkość RS-232</source>
        <translation>RS-232 speed</translation>
    </message>
    <message>
        <source>Pasma GSM</source>
        <translation>GSM bands</translation>
    </message>
    <message>
        <source>Dozwolone numery telefonów:</source>
        <translation>Allowed phone numbers:</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Prefiksy:</source>
        <translation>Prefixes:</translation>
    </message>
    <message>
        <source>Numery wyjściowe</source>
        <translation>Outgoing numbers</translation>
    </message>
    <message>
        <source>Prefiksy stałe</source>
        <translation>Fixed prefixes</translation>
    </message>
    <message>
        <source>Usuwany</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>Dodawany</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Il.pow</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Potw.</source>
        <translation>Conf.</translation>
    </message>
    <message>
        <source>Kom.x2</source>
        <translation>Msg.x2</translation>
    </message>
    <message>
        <source>Prześlij SMS na nr telefonu:</source>
        <translation>Send SMS to phone no.:</translation>
    </message>
    <message>
        <source>Naruszenie wejścia </source>
        <translation>Violation of input </translation>
    </message>
    <message>
        <source>Koniec naruszenia wejścia </source>
        <translation>End of violation of input </translation>
    </message>
    <message>
        <source>Awaria linii tel.</source>
        <translation>Phone line trouble</translation>
    </message>
    <message>
        <source>Koniec awarii linii</source>
        <translation>End of line trouble</translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation>Test transmission</translation>
    </message>
    <message>
        <source>Komunikat SMS</source>
        <translation>SMS message</translation>
    </message>
    <message>
        <source>Powiadamiaj przy sprawnej linii tel.</source>
        <translation>Notify when the phone line works</translation>
    </message>
    <message>
        <source>Transmisja testowa co:</source>
        <translation>Test transmission every:</translation>
    </message>
    <message>
        <source>Sterowanie SMS</source>
        <translation>SMS control</translation>
    </message>
    <message>
        <source>Polecenie</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Zablokuj wejście </source>
        <translation>Bypass input </translation>
    </message>
    <message>
        <source>Zablokuj wszystkie wejścia</source>
        <translation>Bypass all inputs</translation>
    </message>
    <message>
        <source>Odblokuj wejście </source>
        <translation>Unbypass input </translation>
    </message>
    <message>
        <source>Odblokuj wszystkie wejścia</source>
        <translation>Unbypass all inputs</translation>
    </message>
    <message>
        <source>Wyłącz wszystkie wyjścia</source>
        <translation>Switch off all outputs</translation>
    </message>
    <message>
        <source>Załącz wszystkie wyjścia</source>
        <translation>Switch on all outputs</translation>
    </message>
    <message>
        <source>Sprawdź stan wejść</source>
        <translation>Check input states</translation>
    </message>
    <message>
        <source>Sprawdź stan wyjść</source>
        <translation>Check output states</translation>
    </message>
    <message>
        <source>Sprawdź stan wejść i wyjść</source>
        <translation>Check input and output states</translation>
    </message>
    <message>
        <source>Ustaw format modemu</source>
        <translation>Set modem format</translation>
    </message>
    <message>
        <source>Oddzwoń - serwis</source>
        <translation>Call back - service</translation>
    </message>
    <message>
        <source>Oddzwoń - użytkownik</source>
        <translation>Call back - user</translation>
    </message>
    <message>
        <source>Przełącz stan wyjścia</source>
        <translation>Toggle output</translation>
    </message>
    <message>
        <source>Restartuj moduł</source>
        <translation>Restart module</translation>
    </message>
    <message>
        <source>Czas działania wyjścia (monostab.)</source>
        <translation>Output on time (monostable)</translation>
    </message>
    <message>
        <source>Sterowanie </source>
        <translation>Control </translation>
    </message>
    <message>
        <source>Można ster. lokalnie</source>
        <translation>Local control allowed</translation>
    </message>
    <message>
        <source>Typ wejścia</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source>Czułość wejścia</source>
        <translation>Input sensitivity</translation>
    </message>
    <message>
        <source>Powrót wejścia</source>
        <translation>Input restore</translation>
    </message>
    <message>
        <source>Aut. blokowane po alarmach</source>
        <translation>Auto-bypassed after alarms</translation>
    </message>
    <message>
        <source>Autoreset po</source>
        <translation>Autoreset after</translation>
    </message>
    <message>
        <source>Czas blokady</source>
        <translation>Bypass time</translation>
    </message>
    <message>
        <source>Wejście blokujące</source>
        <translation>Bypassing input</translation>
    </message>
    <message>
        <source>Wejścia blokowane</source>
        <translation>Bypassed inputs</translation>
    </message>
    <message>
        <source>Można blok. ręcznie</source>
        <translation>Manual bypass allowed</translation>
    </message>
    <message>
        <source>Blokuje po 1 naruszeniu</source>
        <translation>Bypasses after 1 violation</translation>
    </message>
    <message>
        <source>Blokuje po 3 naruszeniach</source>
        <translation>Bypasses after 3 violations</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>godz.</source>
        <translation>h</translation>
    </message>
    <message>
        <source>TLM LT</source>
        <translation>TLM LT</translation>
    </message>
    <message>
        <source>Kod programowania</source>
        <translation>Programming code</translation>
    </message>
    <message>
        <source>Nr tel. powiadamiania: </source>
        <translation>Notification phone no.: </translation>
    </message>
    <message>
        <source>Problem z pow. :</source>
        <translation>Notification problem :</translation>
    </message>
    <message>
        <source>Tel. %1:</source>
        <translation>Phone %1:</translation>
    </message>
    <message>
        <source>Priorytet powiadamiania</source>
        <translation>Notification priority</translation>
    </message>
    <message>
        <source>Fax/Modem</source>
        <translation>Fax/Modem</translation>
    </message>
    <message>
        <source>Tr. testowa ze statusem modułu</source>
        <translation>Test trans. with module status</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>GPRS APN:</source>
        <translation>GPRS APN:</translation>
    </message>
    <message>
        <source>Uzytkownik:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Haslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Serwer DNS:</source>
        <translation>DNS server:</translation>
    </message>
    <message>
        <source>Dlugosc potwierdzenia:</source>
        <translation>Acknowledgement length:</translation>
    </message>
    <message>
        <source>Ilosc prob centrali do wyslania zdarzenia alternatywna droga: </source>
        <translation>Panel attempts before sending an event the alternative way: </translation>
    </message>
    <message>
        <source>Monitorowanie GPRS</source>
        <translation>GPRS monitoring</translation>
    </message>
    <message>
        <source>Kontroluj komunikacje z centrala MENTORA</source>
        <translation>Check communication with the MENTORA panel</translation>
    </message>
    <message>
        <source>Stacja </source>
        <translation>Station </translation>
    </message>
    <message>
        <source>Adres stacji:</source>
        <translation>Station address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Klucz kodowania:</source>
        <translation>Encryption key:</translation>
    </message>
    <message>
        <source>Numery tel. do stacji monitorujacych</source>
        <translation>Monitoring station phone numbers</translation>
    </message>
    <message>
        <source>Monitorowanie SMS</source>
        <translation>SMS monitoring</translation>
    </message>
    <message>
        <source>Powiadomienie o problemie  z monit. GPRS</source>
        <translation>Notify of a problem  with GPRS monit.</translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>ZDARZENIE</source>
        <translation>EVENT</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>KOD</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Str.</source>
        <translation>Part.</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Format SMS</source>
        <translation>SMS format</translation>
    </message>
    <message>
        <source>Dźwięki podczas powiadamiania</source>
        <translation>Sounds during notification</translation>
    </message>
    <message>
        <source>Flash przełącza  GSM-linia tel.</source>
        <translation>Flash switches  GSM-phone line</translation>
    </message>
    <message>
        <source>Dowolne numery dla GSM</source>
        <translation>Any numbers for GSM</translation>
    </message>
    <message>
        <source>Wyjście OT4 - tylko awaria GSM</source>
        <translation>Output OT4 - GSM trouble only</translation>
    </message>
    <message>
        <source>Kontroluj sygn. na linii tel.</source>
        <translation>Check phone line signal</translation>
    </message>
    <message>
        <source>Odbieraj telefony z GSM</source>
        <translation>Answer calls from GSM</translation>
    </message>
    <message>
        <source>Pokazuj wybierane numery</source>
        <translation>Show dialled numbers</translation>
    </message>
    <message>
        <source>GSM jako podstawowa linia tel.</source>
        <translation>GSM as the main phone line</translation>
    </message>
    <message>
        <source>Monit. zdarzen z linii tel. tylko jako SMS</source>
        <translation>Monit. of phone line events as SMS only</translation>
    </message>
    <message>
        <source>Priorytet monitorowania z lacza RS-232</source>
        <translation>Priority of monitoring from the RS-232 link</translation>
    </message>
    <message>
        <source>Przekaz polaczenie audio przy probl. z GPRS</source>
        <translation>Pass on audio call on GPRS problem</translation>
    </message>
    <message>
        <source>Wyslij jako SMS przy probl. z GPRS</source>
        <translation>Send as SMS on GPRS problem</translation>
    </message>
    <message>
        <source>Sygn. dźwiękiem SMS ze KOMS-1/2</source>
        <translation>Sound signal for SMS from KOMS-1/2</translation>
    </message>
    <message>
        <source>pierwszy okres trans. test. losowy</source>
        <translation>random first test trans. period</translation>
    </message>
    <message>
        <source>%1 dni %2 godz. %3 min.</source>
        <translation>%1 days %2 h %3 min.</translation>
    </message>
    <message>
        <source>%1 godz. %2 min.</source>
        <translation>%1 h %2 min.</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormTbl</name>
    <message>
        <source>Tablica HEX</source>
        <translation>HEX table</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormTest</name>
    <message>
        <source>Testy</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Zapisz...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zapis transmisji do pliku</source>
        <translation>Trace transmission to file</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku:</source>
        <translation>Cannot open file:</translation>
    </message>
    <message>
        <source>Zapisz log</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>Bufor odbiorczy</source>
        <translation>Receive buffer</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku:</source>
        <translation>Cannot write file:</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormUsers</name>
    <message>
        <source>dostęp do haseł komunikacji</source>
        <translation>access to communication passwords</translation>
    </message>
    <message>
        <source>odczyt danych z centrali</source>
        <translation>reading data from the panel</translation>
    </message>
    <message>
        <source>zapis/odczyt danych centrali</source>
        <translation>writing/reading panel data</translation>
    </message>
    <message>
        <source>odczyt pamięci zdarzeń</source>
        <translation>reading the event memory</translation>
    </message>
    <message>
        <source>łączność telefoniczna</source>
        <translation>telephone communication</translation>
    </message>
    <message>
        <source>zapis danych na dysk</source>
        <translation>saving data to disk</translation>
    </message>
    <message>
        <source>wydruki</source>
        <translation>printouts</translation>
    </message>
    <message>
        <source>konfigurowanie portów i modemu</source>
        <translation>configuring ports and the modem</translation>
    </message>
    <message>
        <source>Użytkownicy programu</source>
        <translation>Program users</translation>
    </message>
    <message>
        <source>Użytkownik:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Uprawnienia użytkownika</source>
        <translation>User permissions</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormWritePreview</name>
    <message>
        <source>Podgląd zapisu</source>
        <translation>Write preview</translation>
    </message>
    <message>
        <source>Zakładka</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Było</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Będzie</source>
        <translation>Will be</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>(bajty)</source>
        <translation>(bytes)</translation>
    </message>
    <message>
        <source>Zapis nie zmieni danych w centrali.</source>
        <translation>The write changes nothing in the panel.</translation>
    </message>
    <message>
        <source>Zmienione wartości: %1</source>
        <translation>Changed values: %1</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormZP5</name>
    <message>
        <source>Dane centrali ZP5</source>
        <translation>ZP5 panel data</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Wejscia / Wyjscia</source>
        <translation>Inputs / Outputs</translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Opcje manipulatora</source>
        <translation>Keypad options</translation>
    </message>
    <message>
        <source>Podswietlenie</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>Czas na wyjscie:</source>
        <translation>Exit time:</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Czas alarmu w manip.:</source>
        <translation>Keypad alarm time:</translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation>Dialler options</translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation>Dialling</translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation>Pulse dialling</translation>
    </message>
    <message>
        <source>Ilosc dzwonkow:</source>
        <translation>Number of rings:</translation>
    </message>
    <message>
        <source>Opoznienie awarii tel.:</source>
        <translation>Phone trouble delay:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Opcje serwisowe</source>
        <translation>Service options</translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation>Clock correction</translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation>sec./24h</translation>
    </message>
    <message>
        <source>Haslo serwisowe</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation>Panel phone number:</translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation>Computer phone number:</translation>
    </message>
    <message>
        <source>Haslo komunikacji centrali:</source>
        <translation>Panel communication password:</translation>
    </message>
    <message>
        <source>Haslo komunikacji komp.:</source>
        <translation>Computer communication password:</translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Użytk.</source>
        <translation>User</translation>
    </message>
    <message>
        <source>WEJSCIA</source>
        <translation>INPUTS</translation>
    </message>
    <message>
        <source>WYJSCIA</source>
        <translation>OUTPUTS</translation>
    </message>
    <message>
        <source>Wyjscie alarmowe OUT1 </source>
        <translation>Alarm output OUT1 </translation>
    </message>
    <message>
        <source>Czas alarmowania:</source>
        <translation>Alarm time:</translation>
    </message>
    <message>
        <source>Opoznienie sygn.:</source>
        <translation>Signal delay:</translation>
    </message>
    <message>
        <source>Wyjscie programowalne OUT2 </source>
        <translation>Programmable output OUT2 </translation>
    </message>
    <message>
        <source>OUT3 </source>
        <translation>OUT3 </translation>
    </message>
    <message>
        <source>Typ wyjscia:</source>
        <translation>Output type:</translation>
    </message>
    <message>
        <source>Czas dzialania:</source>
        <translation>Operating time:</translation>
    </message>
    <message>
        <source>Stacja monitorujaca</source>
        <translation>Monitoring station</translation>
    </message>
    <message>
        <source>Identyfikator centrali: </source>
        <translation>Panel identifier: </translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation>Reporting format:</translation>
    </message>
    <message>
        <source>Okres zawieszania monitorowania: </source>
        <translation>Monitoring suspension period: </translation>
    </message>
    <message>
        <source>Opoznienie zgloszenia awarii zasilania AC:</source>
        <translation>AC power trouble reporting delay:</translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation>Test transmissions</translation>
    </message>
    <message>
        <source>o godzinie: </source>
        <translation>at: </translation>
    </message>
    <message>
        <source>co:</source>
        <translation>every:</translation>
    </message>
    <message>
        <source>gdy czuwa:</source>
        <translation>when armed:</translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania</source>
        <translation>Load monitoring data</translation>
    </message>
    <message>
        <source>Kody zdarzeń wejść</source>
        <translation>Input event codes</translation>
    </message>
    <message>
        <source>Kody czuwań/alarmów</source>
        <translation>Arming/alarm codes</translation>
    </message>
    <message>
        <source>Kody zdarzeń systemowych</source>
        <translation>System event codes</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormZP6</name>
    <message>
        <source>Dane centrali ZP6</source>
        <translation>ZP6 panel data</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Wyjscia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Powiadamianie</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation>Panel phone number:</translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation>Computer phone number:</translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali:</source>
        <translation>Panel communication password:</translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.:</source>
        <translation>Computer communication password:</translation>
    </message>
    <message>
        <source>Hasło serwisowe</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Parametry globalne</source>
        <translation>Global parameters</translation>
    </message>
    <message>
        <source>Liczniki wejść liczących</source>
        <translation>Counting input counters</translation>
    </message>
    <message>
        <source>Timery</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Format UA dostepny od wersji ZP6v2.27</source>
        <translation>UA format available from version ZP6v2.27</translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation>Clock correction</translation>
    </message>
    <message>
        <source>Dostepne w wersji ZP6v3.xx</source>
        <translation>Available in version ZP6v3.xx</translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation>sec./24h</translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation>Dialler options</translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation>Dialling</translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation>Pulse dialling</translation>
    </message>
    <message>
        <source>Ilość dzwonków:</source>
        <translation>Number of rings:</translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.:</source>
        <translation>Phone trouble delay:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Wejście sterujące CTL</source>
        <translation>CTL control input</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Zakres</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Strefa A</source>
        <translation>Partition A</translation>
    </message>
    <message>
        <source>Strefa B</source>
        <translation>Partition B</translation>
    </message>
    <message>
        <source>Opcje stref</source>
        <translation>Partition options</translation>
    </message>
    <message>
        <source>Opcje manipulatora</source>
        <translation>Keypad options</translation>
    </message>
    <message>
        <source>Stacja %1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation>Reporting format:</translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Stacja 1 albo Stacja 2</source>
        <translation>Station 1 or Station 2</translation>
    </message>
    <message>
        <source>Tylko Stacja 1</source>
        <translation>Station 1 only</translation>
    </message>
    <message>
        <source>Tylko Stacja 2</source>
        <translation>Station 2 only</translation>
    </message>
    <message>
        <source>Stacja1 i Stacja2</source>
        <translation>Station1 and Station2</translation>
    </message>
    <message>
        <source>Ident. zdarzeń</source>
        <translation>Event IDs</translation>
    </message>
    <message>
        <source>Wczytaj dane monitorowania</source>
        <translation>Load monitoring data</translation>
    </message>
    <message>
        <source>Stacje i opcje</source>
        <translation>Stations and options</translation>
    </message>
    <message>
        <source>Kody  - wejścia</source>
        <translation>Codes  - inputs</translation>
    </message>
    <message>
        <source>Kody - strefy</source>
        <translation>Codes - partitions</translation>
    </message>
    <message>
        <source>Kody - wejscia/strefy</source>
        <translation>Codes - inputs/partitions</translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation>Test transmissions</translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC:</source>
        <translation>AC power trouble reporting delay:</translation>
    </message>
    <message>
        <source>Kody - system</source>
        <translation>Codes - system</translation>
    </message>
    <message>
        <source>Ilość kolejek:</source>
        <translation>Number of queues:</translation>
    </message>
    <message>
        <source>Max. powtarzania telefonowania w jednej kolejce:</source>
        <translation>Max. call repeats in one queue:</translation>
    </message>
    <message>
        <source>Przydział do strefy</source>
        <translation>Partition assignment</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
</context>
<context>
    <name>varnika::ui::TFormZegar</name>
    <message>
        <source>Zegar</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Przesłać do centrali?</source>
        <translation>Send to the panel?</translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>varnika::ui::Zp6OutputsTab</name>
    <message>
        <source>Wyzwalanie</source>
        <translation>Triggering</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Strefy</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Wejscia</source>
        <translation>Inputs</translation>
    </message>
</context>
</TS>
