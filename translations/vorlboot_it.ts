<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Scegli una delle seguenti configurazioni</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>o fai doppio clic per avviarla subito</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurazioni</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Conto alla rovescia per l’avvio</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Tempo rimanente:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Nessuna applicazione è associata a %1.
Impossibile avviare il programma.</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Errore %1 durante il tentativo 
di avviare l’applicazione %2

Se il problema persiste, contatta Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>La voce «%1» della configurazione «%2» non ha la forma Etichetta,"Programma Parametri".
Impossibile avviare il programma.</translation>
    </message>
</context>
</TS>
