<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Wybierz jedną z poniższych konfiguracji</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>lub kliknij dwukrotnie, aby uruchomić od razu</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Konfiguracje</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Odliczanie do uruchomienia</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Pozostało:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Z %1 nie jest powiązana żadna aplikacja.
Nie można uruchomić programu!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Wystąpił błąd %1 podczas próby 
uruchomienia aplikacji %2

Jeśli problem będzie się powtarzał, skontaktuj się z Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>Wpis „%1” konfiguracji „%2” nie ma postaci Etykieta,"Program Parametry".
Nie można uruchomić programu!</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>użycie: vorlboot
Pokazuje konfiguracje profilu VORL.INI ($XDG_CONFIG_HOME, potem
$XDG_CONFIG_DIRS), odlicza i uruchamia wybraną; przy Countdown=0 uruchamia ją
od razu. Inne argumenty są pomijane. Zobacz vorlboot(1), VORL.INI(5)
i vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Błąd sprawdzania zakresu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vorlcheck</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>uruchamia %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>wpis pulpitu %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>dokument %1, otwierany w %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, otwierany w %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>argumenty:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>bez argumentów</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>z plikami:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>bez plików</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, ale tutaj tuż przed nim nie uruchamia się żaden program: nie ma na co czekać</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, ale okna programu przed nim nie da się tu obserwować: nie ma na co czekać</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>czeka na zasobnik systemowy (najwyżej %1 s, potem i tak się uruchamia)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>czeka na sieć (najwyżej %1 s, potem i tak się uruchamia)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>czeka na pierwsze okno poprzedniego programu (najwyżej %1 s, potem i tak się uruchamia)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>czeka %1 s</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>potem %1 s</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>zminimalizowany (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normalny (niezminimalizowany)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>na obszarze roboczym %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>opcjonalny: brakujący program jest pomijany bez komunikatu</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(komentarz stoi w osobnym wierszu i zaczyna się od ';': po wartości jest częścią wartości)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP nie jest ustawiona</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP to %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>nie da się ustalić rodzaju sesji</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>sesja to %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>ten komputer to %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>jest teraz godzina %1</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>zasilanie z sieci</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>zasilanie z baterii</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 jest spełniony (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 nie jest spełniony (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Ustawienie przycisków myszy tutaj: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Uruchamiane programy tutaj: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, ale %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>nic nie jest ustawiane</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>w sway, przez jego IPC: pierwsze nowe okno programu</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>w i3, przez jego IPC: pierwsze nowe okno programu</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>tak: w i3 pierwsze okno każdego programu trafia do scratchpada (stan zminimalizowany i3; scratchpad show przywraca je)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>tutaj bez skutku: brak ekranu X</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>dla programów X11, przez Xwayland na %1, o ile jego menedżer okien ma obszary robocze; natywne programy Wayland zostają tam, gdzie się otworzą</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>o ile menedżer okien ma obszary robocze, na ekranie X %1; gdzie indziej bez skutku</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>tutaj pomijane: na ekranie X %1 nie działa żaden menedżer okien, a bez niego nie ma obszarów roboczych</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; dla programów natywnych zapisz regułę we własnych ustawieniach kompozytora, według identyfikatora aplikacji programu (na przykład windowrulev2 w Hyprland, windowRules w rc.xml w labwc, window-rules w Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>tak, ale nie ma katalogu domowego, w którym można by go przechować</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>tak, przechowywany w %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>jeszcze nic użytecznego nie przechowano</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>tak: w sway pierwsze okno każdego programu, natywnego i X11, trafia do scratchpada (stanu zminimalizowanego w sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>tak, dla programów X11 (ich pierwsze okno, przez Xwayland na %1); natywne programy Wayland zostają bez zmian</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>tak (pierwsze okno każdego programu, na ekranie X %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>nie: na ekranie X %1 nie działa żaden menedżer okien, a bez niego żadnego okna nie da się zminimalizować</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>nie: %2, menedżer okien na ekranie X %1, nie ma stanu zminimalizowanego, więc programy startują tak, jak są</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>tak, ale tutaj żaden program nie jest uruchamiany jako zminimalizowany: brak ekranu X, a natywne programy Wayland zostają bez zmian</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>tak, ale tutaj żaden program nie może zostać uruchomiony jako zminimalizowany (brak ekranu X)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>bez własnej jednostki (żadna magistrala sesji nie odpowiada)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>każdy we własnej jednostce (%1 w app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>bez własnej jednostki (brak menedżera użytkownika systemd na magistrali sesji)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 w [%2] ma wartość %3, która nie jest liczbą: przyjęta zostaje wartość domyślna, jakby klucza nie było</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Konfiguracja %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(domyślna)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(wybrana przy starcie, spoza listy)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, uruchamiana po każdym wyborze)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>przyciski myszy zamienione</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>przyciski myszy zwykłe</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>przyciski myszy bez zmian</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>profil nie zawiera żadnej sekcji: każde ustawienie przyjmuje wartość domyślną, a przyciski myszy pozostają bez zmian</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(brak takiej sekcji: nic nie jest uruchamiane)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(brak wpisów)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>klucz %1 w %2 jest czytany jako SwapMouse, ale z wpisów wyłączony jest tylko %3 w tej pisowni: jest też traktowany jako wpis uruchamiania</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>wpisy %1 nie mieszczą się wszystkie na %5-bajtowej liście kluczy: czytanych jest %2 z %3; pierwszy pominięty to %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>konfiguracje nie mieszczą się wszystkie na %4-bajtowej liście kluczy: czytanych jest %1 z %2; pierwsza pominięta to %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>wpis %1 w %2 ma %n bajt i zostaje przycięty do %3</numerusform>
            <numerusform>wpis %1 w %2 ma %n bajty i zostaje przycięty do %3</numerusform>
            <numerusform>wpis %1 w %2 ma %n bajtów i zostaje przycięty do %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>nazwa konfiguracji pod kluczem %1 ma %n bajt i zostaje przycięta do %2</numerusform>
            <numerusform>nazwa konfiguracji pod kluczem %1 ma %n bajty i zostaje przycięta do %2</numerusform>
            <numerusform>nazwa konfiguracji pod kluczem %1 ma %n bajtów i zostaje przycięta do %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, pominięty</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>nie uruchomiony; okno błędu:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>wpis %1 w %2 ma błędną postać</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>opcje: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>wpis %1 w %2: %3 nie jest opcją; program wyboru go pomija</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>wpis %1 w %2: %3 jest poza zakresem (delay i timeout od 0 do %4, workspace od 1 do %5); program wyboru go pomija</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>wpis %1 w %2: wartości %3 nie da się odczytać (desktop=, not-desktop= i host= przyjmują nazwy rozdzielone ';', session= x11 lub wayland, hours= H1-H2 z H od 0 do 24, power= ac): program wyboru pomija ten warunek, więc wpis uruchamia się wszędzie</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>wpis %1 w %2: %3 to pusty przedział godzin: wpis nigdy się nie uruchamia</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>warunki: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>pominięty tu i teraz: %1 nie jest spełniony</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>wynik %1 (%2); opcjonalny, więc pominięty od razu, bez okna</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>wynik %1 (%2); okno błędu:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>wpis %1 w %2 uruchamia %3, który uruchamia też wpis autostartu sesji %4: działałby dwa razy</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>klucz %1 występuje %n raz w [%2]; czytana jest tylko pierwsza wartość</numerusform>
            <numerusform>klucz %1 występuje %n razy w [%2]; czytana jest tylko pierwsza wartość</numerusform>
            <numerusform>klucz %1 występuje %n razy w [%2]; czytana jest tylko pierwsza wartość</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>profil należy do innego użytkownika (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>katalog profilu %1 należy do innego użytkownika (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>inni użytkownicy mogą zapisywać profil (tryb %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>inni użytkownicy mogą zapisywać w katalogu profilu %1 (tryb %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>dowiązanie symboliczne tworzące pętlę</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>w katalogu, do którego nie masz wstępu</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>większy niż %1 MiB, największy dozwolony rozmiar profilu</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>plik, którego nie możesz czytać</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie da się odczytać</translation>
    </message>
    <message>
        <source>read</source>
        <translation>odczytany</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Szukano profilu w:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Nie znaleziono profilu: program wyboru odliczałby od 10 nad pustą listą.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Aby go utworzyć, zacznij od przykładu:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>następnie go zmień i uruchom ponownie vorlcheck.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>Przechowany wybór %1 nie jest już wierszem: obowiązuje Default.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- wyróżniony</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Wybrana przy starcie: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(ostatni wybór)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 jest też Common: jego programy uruchamiają się dwa razy, gdy nikt nie wybiera</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>brak Default: pierwszy wiersz jest wyróżniony, ale po zakończeniu odliczania nie uruchamia się żadna konfiguracja</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>brak Default: pierwszy wiersz jest wyróżniony, ale po zakończeniu odliczania nie uruchamia się żadna konfiguracja (tylko Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>aby jakąś uruchamiać, dodaj Default=NAME do [Options], na przykład Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 nie pasuje do żadnego wiersza; po odczekaniu i tak zostaje uruchomiona</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 nie ma sekcji: po wyborze nic nie jest uruchamiane</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] wymienia %1, który nie ma sekcji</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>sekcji %1 nie wymienia żaden wiersz [Configurations] ani Default, ani Common: nigdy się nie uruchamia</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Ostrzeżenia:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Uruchomienie pokazałoby okno błędu.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Uruchomienie obyłoby się bez okna błędu.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>profil nie jest w UTF-8 (wiersz %1 jest pierwszym, który nie jest): nazwy i programy z takimi bajtami mogą nie wyświetlać się lub nie uruchamiać tak, jak je zapisano; zapisz go w UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 jest poza zakresem od 0 do 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>Program wyboru pokazuje „Błąd sprawdzania zakresu.”, a potem puste okno, które niczego nie uruchamia.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 nie pasuje do żadnego wiersza i nie wskazuje żadnej sekcji: po zakończeniu odliczania nie uruchamia się żadna konfiguracja</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 nie pasuje do żadnego wiersza i nie wskazuje żadnej sekcji: po zakończeniu odliczania nie uruchamia się żadna konfiguracja (tylko Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>nie ma wierszy ani Default: okno odlicza nad pustą listą, a potem niczego nie uruchamia</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>nie ma wierszy ani Default: okno odlicza nad pustą listą, a potem uruchamia tylko Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] nie ma klucza %1: program wyboru go nie czyta</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>czy chodziło o %1?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>wpis %1 w %2: XDG zapisuje nazwy środowisk jako %3 (%4 działa tu niezależnie od wielkości liter; inne programy czytają je tak, jak zapisano)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>mysz jest tu teraz ustawiona dla osoby leworęcznej, ale %1 nie ma klucza SwapMouse: jej uruchomienie ustawia przyciski dla praworęcznych; dodaj SwapMouse=1 do [%2], aby zostały dla leworęcznych</translation>
    </message>
    <message>
        <source>usage: vorlcheck [--plan] [PROFILE]
Reads the profile the chooser would read (or PROFILE), starts nothing, changes
nothing, and prints what the chooser would do. Exit status: 0 it would start
without an error box, 1 a start would show one, 2 the profile cannot be read,
3 it would start without a box, but the report has warnings.
  --plan  prints instead the lines the chooser's start record would have if
          the count ran out now, without pids, units and times.
  --help, --version
</source>
        <translation>użycie: vorlcheck [--plan] [PROFIL]
Czyta profil, który przeczytałby program wyboru (lub PROFIL), niczego nie
uruchamia, niczego nie zmienia i wypisuje, co zrobiłby program wyboru. Kod
wyjścia: 0 uruchomiłby się bez okna błędu, 1 uruchomienie pokazałoby je,
2 profilu nie da się odczytać,
3 uruchomiłby się bez okna błędu, ale raport zawiera ostrzeżenia.
  --plan  wypisuje zamiast tego wiersze, które miałby dziennik uruchomienia,
          gdyby odliczanie skończyło się teraz, bez pid, jednostek i czasów.
  --help, --version
</translation>
    </message>
    <message>
        <source>For another machine, each of these replaces only what it names:
  --desktop NAME[:NAME...]  the desktops XDG_CURRENT_DESKTOP would name
  --session x11|wayland     the kind of session
  --host NAME               the machine's name
  --at HH:MM                the time of day
  --power ac|battery        on mains power or on battery
</source>
        <translation>Dla innego komputera; każda z tych opcji zastępuje tylko to, co nazywa:
  --desktop NAZWA[:NAZWA...]  pulpity, które wymieniłaby zmienna XDG_CURRENT_DESKTOP
  --session x11|wayland       rodzaj sesji
  --host NAZWA                nazwa komputera
  --at HH:MM                  pora dnia
  --power ac|battery          zasilanie sieciowe lub bateria
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>ustawienie GNOME dla leworęcznych (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>ustawienie myszy w MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>ustawienie myszy w Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>ustawienie myszy w Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>ustawienie myszy w LXQt (session.conf [Mouse] left_handed, działa od następnego startu LXQt) i od razu mapa przycisków serwera X</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>ustawienie myszy w LXDE (desktop.conf [Mouse] LeftHanded, działa od następnego startu LXDE) i od razu mapa przycisków serwera X</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>urządzenia wejściowe KWin (leftHanded każdego wskaźnika), zachowane w kcminputrc Plasmy na następne logowanie</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>ustawienie myszy w Plasmie (kcminputrc [Mouse] XLbInptLeftHanded, działa od następnego startu Plasmy) i od razu mapa przycisków serwera X</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>IPC sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>mapa przycisków serwera X (przyciski 1 i 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>nic: to środowisko Wayland nie daje sposobu, by to ustawić, więc SwapMouse nie działa tutaj</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>jego schemat nie jest zainstalowany</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>na magistrali sesji nie odpowiada żaden xfconfd</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>serwer X nie wymienia żadnego urządzenia wskazującego</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>brak zasobów</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>nie znaleziono katalogu</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>nie jest programem, który ten system potrafi uruchomić</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>brakuje jego interpretera lub programu ładującego</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>plik jest w użyciu</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>aplikacja, która go otwiera, jest niekompletna</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>żadna aplikacja go nie otwiera</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>odmowa</translation>
    </message>
    <message>
        <source>started</source>
        <translation>uruchomiony</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>w Plasmie, przez skrypty KWin: okna programu w miarę, jak się pojawiają, natywne i X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>w GNOME, przez rozszerzenie powłoki Vorl Boot: okna programu w miarę, jak się pojawiają, natywne i X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; rozszerzenie powłoki Vorl Boot, które rozmieszcza też programy natywne, jest zainstalowane, ale niewłączone: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; aby rozmieszczać też programy natywne, zainstaluj pakiet vorlboot-gnome-shell, zaloguj się ponownie i włącz jego rozszerzenie powłoki: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>tak: w GNOME rozszerzenie powłoki Vorl Boot minimalizuje okna każdego programu w miarę, jak się pojawiają, natywne i X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>tak: w Plasmie KWin przez swoje skrypty minimalizuje okna każdego programu w miarę, jak się pojawiają, natywne i X11</translation>
    </message>
</context>
</TS>
