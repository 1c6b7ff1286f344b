<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Escolha uma das configurações a seguir</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>ou clique duas vezes para iniciar agora</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Contagem regressiva para iniciar</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Nenhum aplicativo está associado a %1.
Não é possível iniciar o programa!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Erro %1 ao tentar 
iniciar o aplicativo %2

Se o problema persistir, entre em contato com a Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>A entrada “%1” da configuração “%2” não está no formato Rótulo,"Programa Parâmetros".
Não é possível iniciar o programa!</translation>
    </message>
</context>
</TS>
