<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Dodaj…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>Pa&amp;miętaj ostatni wybór</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Zapi&amp;sz</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>Nazwa konfiguracji to jeden niepusty wiersz o długości najwyżej 255 bajtów.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Dodaj konfigurację</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>&amp;Wspólna:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Wspólna</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>Konfi&amp;guracje, w kolejności listy wyboru:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Konfiguracje</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>&amp;Odliczanie:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>Do&amp;myślna:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>W gó&amp;rę</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>W dó&amp;ł</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Nazwa konfiguracji:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Profil: %1, z %2 do czasu zapisania</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Zmień &amp;nazwę…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>Usunąć „%1” i programy, które uruchamia?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Usuń konfigurację</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Zmień nazwę konfiguracji</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Zapisać zmiany w profilu?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>Pokaż przycisk &amp;Pauza</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Uruchamiaj programy z&amp;minimalizowane</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Zamień przy&amp;ciski myszy</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>Profil pozostaje bez zmian: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Profil nie został zapisany: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Ustawienia Vorl Boot</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Pokaż przycisk Pauza</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Uruchamiaj zminimalizowane</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Pamiętaj ostatni wybór</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Zamień przyciski myszy</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>Nie można odczytać „%1”: lista wyboru go pomija.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>„%1” nie jest opcją: lista wyboru go pomija.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>„%1” jest poza zakresem: lista wyboru go pomija.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Aplikacja:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Edytuj…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Klucz:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etykieta:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Opcje i warunki:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Program i parametry:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Wpisz polecenie (&amp;t)…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Dodaj program</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Dodaj ap&amp;likację…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Dodaj aplikację</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Wpis to jeden wiersz.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Edytuj program</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Dłuższe niż 255 bajtów: lista wyboru czyta tylko pierwsze 255.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Programy konfiguracji w kolejności uruchamiania (Alt+Góra i Alt+Dół przesuwają jeden):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Usuń ten program (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>Lista wyboru uruchomi ten wpis tak, jak jest zapisany.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>Klucz to nazwa bez „=”, inna niż SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>Etykieta nie może zawierać przecinka.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Nie ma programu do uruchomienia.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>na przykład: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Ostrzeżenia vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Plan dwukliknięcia wybranej konfiguracji (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Brak ostrzeżeń.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>„%1” nie została wtedy uruchomiona.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: nie uruchomiono</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: nie ma postaci Label,"Program Parametry"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: pominięty, bo opcjonalny, a jego programu nie ma (wynik %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: pominięty, bo jego wartość to NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: pominięty, bo %2 nie jest spełnione</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: odmowa z wynikiem %2 (%3); okno mówiło: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: uruchomiony %2, przez pulpit</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: uruchomiony %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Ostatnie uruchomienie</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Ostatnie uruchomienie: %1, „%2”</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Nie zachowano jeszcze żadnego uruchomienia.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>nie czekał na %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>czekał %1 ms na %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>czekał %1 ms na %2, które nie nadeszło</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>odczekał swoje opóźnienie %1 ms</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Wyłącz je w au&amp;tostarcie sesji dla tego użytkownika</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Dodaj z autostartu</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Dodaj z autostartu…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Dodano: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Programy autostartu</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Nie wyłączono: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>Sesja nie uruchamia żadnych programów autostartu.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>&amp;Programy z autostartu sesji do dodania:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Wyłącz je w autostarcie sesji</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Wyłączono w autostarcie sesji: %1.</translation>
    </message>
</context>
</TS>
