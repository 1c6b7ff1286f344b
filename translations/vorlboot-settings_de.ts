<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>Letzte Wahl me&amp;rken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>Der Name einer Konfiguration ist eine Zeile von höchstens 255 Bytes und nicht leer.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Konfiguration hinzufügen</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>Gemeinsa&amp;m:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>Konfi&amp;gurationen, in der Reihenfolge der Auswahl:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Konfigurationen</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>Countdo&amp;wn:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Name der Konfiguration:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Profil: %1, aus %2, bis es gespeichert wird</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>„%1“ und die Programme, die es startet, entfernen?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Konfiguration entfernen</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Konfiguration umbenennen</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Änderungen am Profil speichern?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>&amp;Pause-Knopf anzeigen</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Programme m&amp;inimiert starten</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Maus&amp;tasten vertauschen</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>Das Profil bleibt, wie es ist: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Das Profil wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Vorl-Boot-Einstellungen</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Pause-Knopf anzeigen</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Letzte Wahl merken</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Maustasten vertauschen</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>„%1“ ist nicht lesbar: die Auswahl übergeht es.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>„%1“ ist keine Option: die Auswahl übergeht es.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>„%1“ liegt außerhalb des Bereichs: die Auswahl übergeht es.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Anwendung:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Schlüssel:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Beschriftung:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Optionen und Bedingungen:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Programm und Parameter:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Befehl ein&amp;tippen…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Anwendung hinzufügen (&amp;l)…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Ein Eintrag ist eine Zeile.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Programm bearbeiten</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Länger als 255 Bytes: die Auswahl liest nur die ersten 255.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Programme der Konfiguration in Startreihenfolge (Alt+Hoch und Alt+Runter verschieben eines):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Dieses Programm entfernen (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>Die Auswahl startet diesen Eintrag wie geschrieben.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>Der Schlüssel ist ein Name ohne „=“, nicht SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>Die Beschriftung darf kein Komma enthalten.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Es gibt kein Programm zum Starten.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>zum Beispiel: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Warnungen von vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Plan eines Doppelklicks auf die gewählte Konfiguration (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Keine Warnungen.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>„%1“ wurde damals nicht gestartet.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: lief nicht</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: nicht in der Form Label,"Programm Parameter"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: übergangen, da optional und sein Programm nicht da ist (Ergebnis %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: übergangen, da sein Wert NONE ist</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: übergangen, da %2 nicht zutrifft</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: abgelehnt mit Ergebnis %2 (%3); das Fenster sagte: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: gestartet um %2, vom Desktop</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: gestartet um %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Letzter Start</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Letzter Start: %1, von „%2“</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Es ist noch kein Start festgehalten.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>wartete nicht auf %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>wartete %1 ms auf %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>wartete %1 ms auf %2, das nicht kam</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>wartete seine Verzögerung von %1 ms ab</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Im Autostart der Sitzung für diesen Benutzer aus&amp;schalten</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Aus dem Autostart hinzufügen</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Aus dem Autostart hinzufügen…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Autostart-Programme</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Nicht ausgeschaltet: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>Die Sitzung startet keine Autostart-Programme.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>Hinzuzufügende &amp;Programme aus dem Autostart der Sitzung:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Im Autostart der Sitzung ausschalten</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Im Autostart der Sitzung ausgeschaltet: %1.</translation>
    </message>
</context>
</TS>
