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
</context>
</TS>
