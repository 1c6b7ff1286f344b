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
</context>
</TS>
