<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Elija una de las siguientes configuraciones</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>o haga doble clic para iniciarla de inmediato</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Cuenta atrás para el inicio</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>%1 no tiene ninguna aplicación asociada.
¡No se puede iniciar el programa!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Se recibió el error %1 al intentar 
iniciar la aplicación %2

Si el problema persiste, póngase en contacto con Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>La entrada «%1» de la configuración «%2» no tiene la forma Etiqueta,"Programa Parámetros".
¡No se puede iniciar el programa!</translation>
    </message>
</context>
</TS>
