<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Wählen Sie eine der folgenden Konfigurationen</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>oder doppelklicken Sie für den sofortigen Start</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Konfigurationen</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Countdown bis zum Start</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Mit %1 ist keine Anwendung verknüpft.
Das Programm kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Fehler %1 beim Versuch, 
die Anwendung %2 zu starten

Wenden Sie sich an Kestrane Software, wenn das Problem weiterhin besteht</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>Der Eintrag „%1“ der Konfiguration „%2“ hat nicht die Form Bezeichnung,"Programm Parameter".
Das Programm kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>Aufruf: vorlboot
Zeigt die Konfigurationen des Profils VORL.INI ($XDG_CONFIG_HOME, dann
$XDG_CONFIG_DIRS), zählt herunter und startet die ausgewählte; mit Countdown=0
startet es sie sofort. Andere Argumente werden nicht beachtet. Siehe vorlboot(1),
VORL.INI(5) und vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Bereichsüberprüfungsfehler.</translation>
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
        <translation>startet %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>Desktop-Eintrag %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>Dokument %1, geöffnet mit %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, geöffnet mit %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>Argumente:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>keine Argumente</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>mit:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>keine Dateien</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, aber hier startet direkt davor kein Programm: es gibt nichts, worauf gewartet werden kann</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, aber das Fenster des Programms davor kann hier nicht beobachtet werden: es gibt nichts, worauf gewartet werden kann</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>wartet auf einen Infobereich (System Tray) (höchstens %1 s, dann startet es trotzdem)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>wartet auf das Netzwerk (höchstens %1 s, dann startet es trotzdem)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>wartet auf das erste Fenster des Programms davor (höchstens %1 s, dann startet es trotzdem)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>wartet %1 s</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>dann %1 s</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>minimiert (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normal (nicht minimiert)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>auf Arbeitsfläche %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>optional: ein fehlendes Programm wird ohne Meldung übergangen</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(ein Kommentar steht in einer eigenen Zeile und beginnt mit ';': hinter einem Wert gehört er zum Wert)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP ist nicht gesetzt</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP ist %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>die Art der Sitzung lässt sich nicht feststellen</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>die Sitzung ist %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>dieser Rechner ist %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>es ist jetzt %1 Uhr</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>am Stromnetz</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>im Akkubetrieb</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 trifft zu (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 trifft nicht zu (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Maustasten-Einstellung hier: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Gestartete Programme hier: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, aber %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>es wird nichts gesetzt</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>unter sway über dessen IPC: das erste neue Fenster des Programms</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>unter i3, über seine IPC: das erste neue Fenster des Programms</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>ja: unter i3 kommt das erste Fenster jedes Programms in den Scratchpad (i3s minimierter Zustand; scratchpad show holt es zurück)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>hier wirkungslos: es gibt keine X-Anzeige</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>für X11-Programme über Xwayland auf %1, sofern dessen Fenstermanager Arbeitsflächen hat; native Wayland-Programme bleiben, wo sie sich öffnen</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>sofern der Fenstermanager Arbeitsflächen hat, auf der X-Anzeige %1; sonst wirkungslos</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>hier ignoriert: auf der X-Anzeige %1 läuft kein Fenstermanager, und ohne ihn gibt es keine Arbeitsflächen</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; für native Programme eine Regel in den eigenen Einstellungen des Compositors schreiben, nach der App-ID des Programms (zum Beispiel windowrulev2 bei Hyprland, windowRules in rc.xml bei labwc, window-rules bei Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>ja, aber es gibt keinen Persönlichen Ordner, um sie aufzubewahren</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>ja, aufbewahrt in %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>noch nichts Brauchbares aufbewahrt</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>ja: unter sway kommt das erste Fenster jedes Programms, ob nativ oder X11, in den Scratchpad (der minimierte Zustand von sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>ja, für X11-Programme (ihr erstes Fenster, über Xwayland auf %1); native Wayland-Programme bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>ja (das erste Fenster jedes Programms, auf der X-Anzeige %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>nein: auf der X-Anzeige %1 läuft kein Fenstermanager, und ohne ihn kann kein Fenster minimiert werden</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>nein: %2, der Fenstermanager auf der X-Anzeige %1, kennt keinen minimierten Zustand, daher starten die Programme wie sie sind</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>ja, aber hier wird kein Programm minimiert gestartet: es gibt keine X-Anzeige, und native Wayland-Programme bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>ja, aber hier kann kein Programm minimiert gestartet werden (keine X-Anzeige)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>keine eigene Unit (kein Sitzungsbus antwortet)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>jedes in einer eigenen Unit (%1 unter app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>keine eigene Unit (kein systemd-Benutzerdienst auf dem Sitzungsbus)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 in [%2] ist %3, also keine Zahl: es gilt der Standardwert, als stünde der Schlüssel nicht da</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Konfiguration %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(beim Start ausgewählt, nicht aufgeführt)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, startet nach jeder Auswahl)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>Maustasten vertauscht</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>Maustasten normal</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>Maustasten bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>das Profil enthält keinen Abschnitt: jede Einstellung hat ihren Standardwert, und die Maustasten bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(Abschnitt fehlt: es wird nichts gestartet)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(keine Einträge)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>Schlüssel %1 von %2 wird als SwapMouse gelesen, aber nur das so geschriebene %3 wird aus den Einträgen herausgenommen: er gilt auch als Starteintrag</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>die Einträge von %1 passen nicht alle in die %5 Byte lange Schlüsselliste: %2 von %3 werden gelesen; der erste fehlende ist %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>die Konfigurationen passen nicht alle in die %4 Byte lange Schlüsselliste: %1 von %2 werden gelesen; die erste fehlende ist %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>Eintrag %1 von %2 ist %n Byte lang und wird auf %3 gekürzt</numerusform>
            <numerusform>Eintrag %1 von %2 ist %n Byte lang und wird auf %3 gekürzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>der Konfigurationsname unter Schlüssel %1 ist %n Byte lang und wird auf %2 gekürzt</numerusform>
            <numerusform>der Konfigurationsname unter Schlüssel %1 ist %n Byte lang und wird auf %2 gekürzt</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, übersprungen</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>nicht gestartet; Fehlermeldung:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>Eintrag %1 von %2 ist fehlerhaft</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>Optionen: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>Eintrag %1 von %2: %3 ist keine Option; die Startauswahl übergeht sie</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>Eintrag %1 von %2: %3 liegt außerhalb des Bereichs (delay und timeout 0 bis %4, workspace 1 bis %5); die Startauswahl übergeht sie</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>Eintrag %1 von %2: der Wert von %3 ist nicht lesbar (desktop=, not-desktop= und host= nehmen durch ';' getrennte Namen, session= x11 oder wayland, hours= H1-H2 mit H von 0 bis 24, power= ac): die Startauswahl lässt die Bedingung weg, der Eintrag startet also überall</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>Eintrag %1 von %2: %3 ist eine leere Zeitspanne: der Eintrag startet nie</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>Bedingungen: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>hier und jetzt übergangen: %1 trifft nicht zu</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>Ergebnis %1 (%2); optional, daher sofort und ohne Meldung übergangen</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>Ergebnis %1 (%2); Fehlermeldung:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>Eintrag %1 von %2 startet %3, das auch der Autostart-Eintrag %4 der Sitzung startet: es liefe zweimal</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>Schlüssel %1 steht einmal in [%2]; nur der erste Wert wird gelesen</numerusform>
            <numerusform>Schlüssel %1 steht %n-mal in [%2]; nur der erste Wert wird gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>das Profil gehört einem anderen Benutzer (UID %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>der Ordner des Profils %1 gehört einem anderen Benutzer (UID %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>das Profil kann von anderen Benutzern geschrieben werden (Modus %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>der Ordner des Profils %1 kann von anderen Benutzern geschrieben werden (Modus %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>ein symbolischer Link, der im Kreis verweist</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>in einem Ordner, den Sie nicht betreten dürfen</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>größer als %1 MiB, das Höchstmaß eines Profils</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>eine Datei, die Sie nicht lesen dürfen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Nach dem Profil gesucht in:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Kein Profil gefunden: die Startauswahl würde von 10 herunterzählen, über einer leeren Liste.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Um eines anzulegen, beginnen Sie mit dem Beispiel:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>bearbeiten Sie es dann und rufen Sie vorlcheck erneut auf.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 ist nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>Die aufbewahrte Wahl %1 ist jetzt keine Zeile mehr: es gilt Default.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- hervorgehoben</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Beim Start ausgewählt: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(die letzte Wahl)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 ist auch Common: seine Programme starten zweimal, wenn niemand wählt</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>es gibt kein Default: die erste Zeile ist hervorgehoben, aber wenn der Countdown endet, startet keine Konfiguration</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>es gibt kein Default: die erste Zeile ist hervorgehoben, aber wenn der Countdown endet, startet keine Konfiguration (nur Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>um eine zu starten, fügen Sie Default=NAME zu [Options] hinzu, zum Beispiel Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 entspricht keiner Zeile; das Abwarten startet sie trotzdem</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 hat keinen Abschnitt: nach einer Wahl wird nichts gestartet</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] nennt %1, das keinen Abschnitt hat</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>Abschnitt %1 wird von keiner Zeile in [Configurations] genannt, auch nicht von Default oder Common: er startet nie</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Warnungen:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Ein Start würde eine Fehlermeldung zeigen.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Es würde ohne Fehlermeldung starten.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>das Profil ist nicht UTF-8 (Zeile %1 ist die erste, die es nicht ist): Namen und Programme mit solchen Bytes werden womöglich nicht wie geschrieben angezeigt oder gestartet; speichern Sie es als UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 liegt außerhalb von 0 bis 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>Die Startauswahl zeigt „Bereichsüberprüfungsfehler.“ und dann ein leeres Fenster, das nichts startet.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 entspricht keiner Zeile und nennt keinen Abschnitt: wenn der Countdown endet, startet keine Konfiguration</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 entspricht keiner Zeile und nennt keinen Abschnitt: wenn der Countdown endet, startet keine Konfiguration (nur Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>es gibt keine Zeilen und kein Default: das Fenster zählt über einer leeren Liste herunter und startet dann nichts</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>es gibt keine Zeilen und kein Default: das Fenster zählt über einer leeren Liste herunter und startet dann nur Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] hat keinen Schlüssel %1: die Startauswahl liest ihn nicht</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>meinten Sie %1?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>Eintrag %1 von %2: XDG schreibt Arbeitsumgebungen %3 (%4 gilt hier in jeder Schreibweise; andere Programme lesen es, wie es dasteht)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>die Maus ist hier gerade für Linkshänder eingestellt, aber %1 hat keinen Schlüssel SwapMouse: ihr Start stellt die Tasten für Rechtshänder ein; fügen Sie SwapMouse=1 zu [%2] hinzu, damit sie für Linkshänder bleiben</translation>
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
        <translation>Aufruf: vorlcheck [--plan] [PROFIL]
Liest das Profil, das die Startauswahl lesen würde (oder PROFIL), startet nichts,
ändert nichts und gibt aus, was die Startauswahl tun würde. Rückgabewert: 0 sie würde
ohne Fehlermeldung starten, 1 ein Start würde eine zeigen, 2 das Profil ist
nicht lesbar, 3 sie würde ohne Fehlermeldung starten, doch der Bericht warnt.
  --plan  gibt stattdessen die Zeilen aus, die das Startprotokoll der Startauswahl
          hätte, wenn der Countdown jetzt abliefe, ohne PIDs, Units und Zeiten.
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
        <translation>Für einen anderen Rechner; jede Angabe ersetzt nur, was sie nennt:
  --desktop NAME[:NAME...]  die Desktops, die XDG_CURRENT_DESKTOP nennen würde
  --session x11|wayland     die Art der Sitzung
  --host NAME               der Name des Rechners
  --at HH:MM                die Uhrzeit
  --power ac|battery        am Netz oder im Akkubetrieb
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>die Linkshänder-Einstellung von GNOME (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>die Maus-Einstellung von MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>die Maus-Einstellung von Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>die Maus-Einstellung von Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>die Maus-Einstellung von LXQt (session.conf [Mouse] left_handed, wirksam beim nächsten Start von LXQt) und jetzt die Tastenbelegung des X-Servers</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>die Maus-Einstellung von LXDE (desktop.conf [Mouse] LeftHanded, wirksam beim nächsten Start von LXDE) und jetzt die Tastenbelegung des X-Servers</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>die Eingabegeräte von KWin (leftHanded jedes Zeigegeräts), für die nächste Anmeldung in kcminputrc von Plasma festgehalten</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>die Maus-Einstellung von Plasma (kcminputrc [Mouse] XLbInptLeftHanded, wirksam beim nächsten Start von Plasma) und jetzt die Tastenbelegung des X-Servers</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>die IPC von sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>die Tastenbelegung des X-Servers (Tasten 1 und 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>nichts: diese Wayland-Arbeitsumgebung bietet keinen Weg, sie zu setzen, daher wirkt SwapMouse hier nicht</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>ihr Schema ist nicht installiert</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>auf dem Sitzungsbus antwortet kein xfconfd</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>der X-Server nennt kein Zeigegerät</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>keine Ressourcen mehr</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>zu viele offene Dateien</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>kein Programm, das dieses System ausführen kann</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>sein Interpreter oder Lader fehlt</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei ist in Gebrauch</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>die Anwendung, die es öffnet, ist unvollständig</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>keine Anwendung öffnet es</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>started</source>
        <translation>gestartet</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>unter Plasma über die Skripting-Schnittstelle von KWin: die Fenster des Programms, sobald sie erscheinen, ob nativ oder X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>unter GNOME über die Shell-Erweiterung von Vorl Boot: die Fenster des Programms, sobald sie erscheinen, ob nativ oder X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; die Shell-Erweiterung von Vorl Boot, die auch native Programme platziert, ist installiert, aber nicht eingeschaltet: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; um auch native Programme zu platzieren, das Paket vorlboot-gnome-shell installieren, neu anmelden und seine Shell-Erweiterung einschalten: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>ja: unter GNOME minimiert die Shell-Erweiterung von Vorl Boot die Fenster jedes Programms, sobald sie erscheinen, ob nativ oder X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>ja: unter Plasma minimiert KWin über seine Skripting-Schnittstelle die Fenster jedes Programms, sobald sie erscheinen, ob nativ oder X11</translation>
    </message>
</context>
</TS>
