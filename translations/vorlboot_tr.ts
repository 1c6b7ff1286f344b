<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Aşağıdaki yapılandırmalardan birini seçin</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>ya da hemen başlatmak için çift tıklayın</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Yapılandırmalar</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Başlatmaya geri sayım</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Kalan süre:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Sürdür</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>%1 ile ilişkilendirilmiş bir uygulama yok.
Program başlatılamıyor!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>%2 uygulaması başlatılmaya 
çalışılırken %1 hatası alındı

Sorun devam ederse Kestrane Software ile iletişime geçin</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>“%2” yapılandırmasındaki “%1” girdisi Etiket,"Program Parametreler" biçiminde değil.
Program başlatılamıyor!</translation>
    </message>
</context>
</TS>
