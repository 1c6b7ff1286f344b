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
</context>
</TS>
