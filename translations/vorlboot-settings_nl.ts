<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>&amp;Laatste keuze onthouden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>De naam van een configuratie is één regel van hoogstens 255 bytes, niet leeg.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Configuratie toevoegen</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>&amp;Gemeenschappelijk:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Gemeenschappelijk</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>Confi&amp;guraties, in de volgorde van de keuzelijst:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configuraties</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>Af&amp;tellen:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>Stan&amp;daard:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Omla&amp;ag</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Naam van de configuratie:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profiel: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Profiel: %1, uit %2 tot het is opgeslagen</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>&amp;Hernoemen…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>‘%1’ en de programma’s die het start verwijderen?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Configuratie verwijderen</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Configuratie hernoemen</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Wijzigingen in het profiel opslaan?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>&amp;Pauzeknop tonen</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Programma’s gem&amp;inimaliseerd starten</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>M&amp;uisknoppen verwisselen</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>Het profiel blijft zoals het is: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Het profiel is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Vorl Boot-instellingen</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Pauzeknop tonen</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Geminimaliseerd starten</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Laatste keuze onthouden</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Muisknoppen verwisselen</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>‘%1’ is niet te lezen: de keuzelijst slaat het over.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>‘%1’ is geen optie: de keuzelijst slaat het over.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>‘%1’ valt buiten het bereik: de keuzelijst slaat het over.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Toepassing:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>B&amp;ewerken…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Sleutel:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Label:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Opties en voorwaarden:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Programma en parameters:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Opdracht &amp;typen…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Programma toevoegen</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Toepassing toevoegen (&amp;l)…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Toepassing toevoegen</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Een item is één regel.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Programma bewerken</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Langer dan 255 bytes: de keuzelijst leest alleen de eerste 255.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programma’s</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Programma’s van de configuratie, in startvolgorde (Alt+Omhoog en Alt+Omlaag verplaatsen er één):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Dit programma verwijderen (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>De keuzelijst start dit item zoals het er staat.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>De sleutel is een naam zonder ‘=’, niet SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>Het label mag geen komma bevatten.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Er is geen programma om te starten.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>bijvoorbeeld: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Waarschuwingen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Waarschuwingen van vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Plan van een du&amp;bbelklik op de gekozen configuratie</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Geen waarschuwingen.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>‘%1’ werd toen niet gestart.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: is niet uitgevoerd</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: niet in de vorm Label,"Programma Parameters"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: overgeslagen, want optioneel en het programma is er niet (resultaat %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: overgeslagen, want de waarde is NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: overgeslagen, want %2 geldt niet</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: geweigerd met resultaat %2 (%3); het venster zei: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: gestart op %2, door het bureaublad</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: gestart op %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Laatste start</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Laatste start: %1, van ‘%2’</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Er is nog geen start bewaard.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>wachtte niet op %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>wachtte %1 ms op %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>wachtte %1 ms op %2, dat niet kwam</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>wachtte zijn vertraging van %1 ms af</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Uitschakelen in de au&amp;tostart van de sessie, voor deze gebruiker</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Toevoegen uit autostart</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Toevoegen uit autostart…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Toegevoegd: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Autostartprogramma’s</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Niet uitgeschakeld: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>De sessie start geen autostartprogramma’s.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>Toe te voegen &amp;programma’s uit de autostart van de sessie:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Uitschakelen in de autostart van de sessie</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Uitgeschakeld in de autostart van de sessie: %1.</translation>
    </message>
</context>
</TS>
