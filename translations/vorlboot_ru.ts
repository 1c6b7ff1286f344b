<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Выберите одну из следующих конфигураций</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>или дважды щёлкните, чтобы запустить сразу</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Конфигурации</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Обратный отсчёт до запуска</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>С %1 не связано ни одно приложение.
Не удаётся запустить программу!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Ошибка %1 при попытке 
запустить приложение %2

Если проблема не исчезнет, обратитесь в Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>Запись «%1» конфигурации «%2» не имеет вида Метка,"Программа Параметры".
Не удаётся запустить программу!</translation>
    </message>
</context>
</TS>
