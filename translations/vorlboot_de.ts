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
</context>
</TS>
