<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Kies een van de volgende configuraties</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>of dubbelklik om meteen te starten</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configuraties</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Aftellen tot het opstarten</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Resterende tijd:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Aan %1 is geen toepassing gekoppeld.
Het programma kan niet worden gestart!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Fout %1 bij het starten 
van de toepassing %2

Neem contact op met Kestrane Software als het probleem aanhoudt</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>Het item ‘%1’ van configuratie ‘%2’ heeft niet de vorm Label,"Programma Parameters".
Het programma kan niet worden gestart!</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>gebruik: vorlboot
Toont de configuraties van het profiel VORL.INI ($XDG_CONFIG_HOME, daarna
$XDG_CONFIG_DIRS), telt af en start de gekozen configuratie; met Countdown=0
start het die meteen. Andere argumenten worden genegeerd. Zie vorlboot(1),
VORL.INI(5) en vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Fout bij bereikcontrole.</translation>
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
        <translation>start %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>bureaubladitem %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>document %1, geopend met %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, geopend met %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>argumenten:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>geen argumenten</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>met:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>geen bestanden</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, maar hier start er vlak ervoor geen programma: er is niets om op te wachten</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, maar het venster van het programma ervoor kan hier niet worden gevolgd: er is niets om op te wachten</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>wacht op een systeemvak (hoogstens %1 s, start daarna toch)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>wacht op het netwerk (hoogstens %1 s, start daarna toch)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>wacht op het eerste venster van het programma ervoor (hoogstens %1 s, start daarna toch)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>wacht %1 s</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>daarna %1 s</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>geminimaliseerd (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normaal (niet geminimaliseerd)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>op werkblad %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>optioneel: een ontbrekend programma wordt zonder melding overgeslagen</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(een opmerking staat op een eigen regel en begint met ';': na een waarde hoort ze bij de waarde)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP is niet ingesteld</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP is %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>het soort sessie is niet vast te stellen</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>de sessie is %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>deze computer is %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>het is nu %1 uur</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>op netstroom</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>op de accu</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 geldt (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 geldt niet (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Muisknopinstelling hier: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Gestarte programma's hier: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, maar %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>er wordt niets ingesteld</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>op sway, via zijn IPC: het eerste nieuwe venster van het programma</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>op i3, via zijn IPC: het eerste nieuwe venster van het programma</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>ja: op i3 gaat het eerste venster van elk programma naar de scratchpad (de geminimaliseerde toestand van i3; scratchpad show haalt het terug)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>hier genegeerd: er is geen X-scherm</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>voor X11-programma's, via Xwayland op %1, als zijn vensterbeheerder werkbladen heeft; native Wayland-programma's blijven waar ze openen</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>als de vensterbeheerder werkbladen heeft, op het X-scherm %1; elders genegeerd</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>hier genegeerd: op het X-scherm %1 draait geen vensterbeheerder, en zonder een is er geen werkblad</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; schrijf voor native programma's een regel in de eigen instellingen van de compositor, op de app-id van het programma (bijvoorbeeld windowrulev2 van Hyprland, windowRules in rc.xml van labwc, window-rules van Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>ja, maar er is geen persoonlijke map om haar in te bewaren</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>ja, bewaard in %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>nog niets bruikbaars bewaard</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>ja: op sway gaat het eerste venster van elk programma, native en X11, naar de scratchpad (de geminimaliseerde toestand van sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>ja, voor X11-programma's (hun eerste venster, via Xwayland op %1); native Wayland-programma's blijven zoals ze zijn</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>ja (het eerste venster van elk programma, op het X-scherm %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>nee: op het X-scherm %1 draait geen vensterbeheerder, en zonder die kan geen venster worden geminimaliseerd</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>nee: %2, de vensterbeheerder op het X-scherm %1, kent geen geminimaliseerde toestand, dus de programma's starten zoals ze zijn</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>ja, maar hier wordt geen programma geminimaliseerd gestart: er is geen X-scherm, en native Wayland-programma's blijven zoals ze zijn</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>ja, maar hier kan geen programma geminimaliseerd starten (geen X-scherm)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>geen eigen unit (geen sessiebus antwoordt)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>elk in een eigen unit (%1 onder app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>geen eigen unit (geen systemd-gebruikersbeheerder op de sessiebus)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 in [%2] is %3, wat geen getal is: de standaardwaarde geldt, alsof de sleutel er niet stond</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Configuratie %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(standaard)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(bij het starten gekozen, niet in de lijst)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, start na elke keuze)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>muisknoppen verwisseld</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>muisknoppen normaal</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>muisknoppen blijven zoals ze zijn</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>het profiel bevat geen enkele sectie: elke instelling krijgt haar standaardwaarde en de muisknoppen blijven zoals ze zijn</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(sectie bestaat niet: er start niets)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(geen items)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>sleutel %1 van %2 wordt gelezen als SwapMouse, maar alleen %3 zo gespeld blijft buiten de items: hij geldt ook als startitem</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>de items van %1 passen niet allemaal in de sleutellijst van %5 bytes: %2 van %3 worden gelezen; de eerste die wegvalt is %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>de configuraties passen niet allemaal in de sleutellijst van %4 bytes: %1 van %2 worden gelezen; de eerste die wegvalt is %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>item %1 van %2 is %n byte lang en wordt ingekort tot %3</numerusform>
            <numerusform>item %1 van %2 is %n bytes lang en wordt ingekort tot %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>de configuratienaam onder sleutel %1 is %n byte lang en wordt ingekort tot %2</numerusform>
            <numerusform>de configuratienaam onder sleutel %1 is %n bytes lang en wordt ingekort tot %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, overgeslagen</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>niet gestart; foutmelding:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>item %1 van %2 is onjuist opgemaakt</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>opties: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>item %1 van %2: %3 is geen optie; de kiezer slaat het over</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>item %1 van %2: %3 valt buiten het bereik (delay en timeout 0 tot %4, workspace 1 tot %5); de kiezer slaat het over</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>item %1 van %2: de waarde van %3 is niet te lezen (desktop=, not-desktop= en host= nemen namen gescheiden door ';', session= x11 of wayland, hours= H1-H2 met H van 0 tot 24, power= ac): de kiezer laat de voorwaarde weg, dus het item start overal</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>item %1 van %2: %3 is een lege tijdspanne: het item start nooit</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>voorwaarden: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>hier en nu overgeslagen: %1 geldt niet</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>resultaat %1 (%2); optioneel, dus meteen overgeslagen, zonder melding</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>resultaat %1 (%2); foutmelding:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>item %1 van %2 start %3, dat ook het autostartitem %4 van de sessie start: het zou twee keer draaien</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>sleutel %1 staat %n keer in [%2]; alleen de eerste waarde wordt gelezen</numerusform>
            <numerusform>sleutel %1 staat %n keer in [%2]; alleen de eerste waarde wordt gelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>het profiel is van een andere gebruiker (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>de map van het profiel %1 is van een andere gebruiker (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>andere gebruikers kunnen het profiel beschrijven (modus %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>andere gebruikers kunnen de map van het profiel %1 beschrijven (modus %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>een symbolische koppeling die in een kring verwijst</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>in een map die u niet mag openen</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>niet aanwezig</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>groter dan %1 MiB, het meeste dat een profiel mag zijn</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>een bestand dat u niet mag lezen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>niet te lezen</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelezen</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Naar het profiel gezocht in:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Geen profiel gevonden: de kiezer zou vanaf 10 aftellen boven een lege lijst.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Begin met het voorbeeld om er een te maken:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>bewerk het daarna en voer vorlcheck opnieuw uit.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>De bewaarde keuze %1 is nu geen regel meer: Default geldt.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Regels:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- gemarkeerd</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Gekozen bij het starten: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(de laatste keuze)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 is ook Common: zijn programma's starten twee keer als niemand kiest</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>er is geen Default: de eerste regel is gemarkeerd, maar als het aftellen klaar is start er geen configuratie</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>er is geen Default: de eerste regel is gemarkeerd, maar als het aftellen klaar is start er geen configuratie (alleen Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>voeg Default=NAME toe aan [Options] om er een te starten, bijvoorbeeld Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 komt met geen enkele regel overeen; wachten start hem toch</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 heeft geen sectie: na een keuze start er niets</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] noemt %1, dat geen sectie heeft</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>sectie %1 wordt door geen regel van [Configurations] genoemd, ook niet door Default of Common: ze start nooit</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Waarschuwingen:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Een start zou een foutmelding tonen.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Het zou starten zonder foutmelding.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profiel: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>het profiel is geen UTF-8 (regel %1 is de eerste die het niet is): namen en programma's met zulke bytes worden mogelijk niet getoond of gestart zoals geschreven; sla het op als UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 ligt buiten 0 tot 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>De kiezer toont ‘Fout bij bereikcontrole.’ en daarna een leeg venster dat niets start.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 komt met geen enkele regel overeen en noemt geen sectie: als het aftellen eindigt, start er geen configuratie</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 komt met geen enkele regel overeen en noemt geen sectie: als het aftellen eindigt, start er geen configuratie (alleen Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>er zijn geen regels en geen Default: het venster telt af boven een lege lijst en start daarna niets</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>er zijn geen regels en geen Default: het venster telt af boven een lege lijst en start daarna alleen Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] kent geen sleutel %1: de kiezer leest hem niet</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>bedoelde u %1?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>item %1 van %2: XDG schrijft bureaubladnamen als %3 (%4 geldt hier in elke schrijfwijze; andere programma’s lezen het zoals het er staat)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>de muis staat hier nu ingesteld voor linkshandigen, maar %1 heeft geen sleutel SwapMouse: starten zet de knoppen voor rechtshandigen; voeg SwapMouse=1 toe aan [%2] om ze linkshandig te houden</translation>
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
        <translation>gebruik: vorlcheck [--plan] [PROFIEL]
Leest het profiel dat de kiezer zou lezen (of PROFIEL), start niets, wijzigt
niets en toont wat de kiezer zou doen. Afsluitstatus: 0 het zou starten zonder
foutmelding, 1 een start zou er een tonen, 2 het profiel is niet te lezen,
3 het zou zonder foutmelding starten, maar het rapport bevat waarschuwingen.
  --plan  toont in plaats daarvan de regels die het startlogboek van de kiezer
          zou hebben als het aftellen nu afliep, zonder pids, units en tijden.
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
        <translation>Voor een andere machine; elk van deze opties vervangt alleen wat ze noemt:
  --desktop NAAM[:NAAM...]  de desktops die XDG_CURRENT_DESKTOP zou noemen
  --session x11|wayland     het soort sessie
  --host NAAM               de naam van de machine
  --at HH:MM                het tijdstip van de dag
  --power ac|battery        op netstroom of op de accu
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>de linkshandige instelling van GNOME (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>de muisinstelling van MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>de muisinstelling van Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>de muisinstelling van Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>de muisinstelling van LXQt (session.conf [Mouse] left_handed, van kracht bij de volgende start van LXQt) en nu meteen de knoppentoewijzing van de X-server</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>de muisinstelling van LXDE (desktop.conf [Mouse] LeftHanded, van kracht bij de volgende start van LXDE) en nu meteen de knoppentoewijzing van de X-server</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>de invoerapparaten van KWin (leftHanded van elk aanwijsapparaat), bewaard in kcminputrc van Plasma voor de volgende aanmelding</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>de muisinstelling van Plasma (kcminputrc [Mouse] XLbInptLeftHanded, van kracht bij de volgende start van Plasma) en nu meteen de knoppentoewijzing van de X-server</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>de IPC van sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>de knoppentoewijzing van de X-server (knoppen 1 en 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>niets: dit Wayland-bureaublad biedt geen manier om het in te stellen, dus SwapMouse heeft hier geen effect</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>het schema ervan is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>er antwoordt geen xfconfd op de sessiebus</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>de X-server noemt geen aanwijsapparaat</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>geen middelen meer</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>map niet gevonden</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>te veel open bestanden</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>niet genoeg geheugen</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>geen programma dat dit systeem kan uitvoeren</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>de interpreter of lader ervan ontbreekt</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>het bestand is in gebruik</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>de toepassing die het opent is onvolledig</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>geen toepassing opent het</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>geweigerd</translation>
    </message>
    <message>
        <source>started</source>
        <translation>gestart</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>op Plasma, via de scripting van KWin: de vensters van het programma zodra ze verschijnen, native en X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>op GNOME, via de Shell-uitbreiding van Vorl Boot: de vensters van het programma zodra ze verschijnen, native en X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; de Shell-uitbreiding van Vorl Boot, die ook native programma's plaatst, is geïnstalleerd maar staat niet aan: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; om ook native programma's te plaatsen: installeer het pakket vorlboot-gnome-shell, meld opnieuw aan en zet de Shell-uitbreiding aan: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>ja: op GNOME minimaliseert de Shell-uitbreiding van Vorl Boot de vensters van elk programma zodra ze verschijnen, native en X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>ja: op Plasma minimaliseert KWin via zijn scripting de vensters van elk programma zodra ze verschijnen, native en X11</translation>
    </message>
</context>
</TS>
