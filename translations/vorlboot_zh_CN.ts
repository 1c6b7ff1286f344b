<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>请选择以下配置之一</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>或双击立即启动</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>启动倒计时</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>剩余时间：</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>继续(&amp;C)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>没有与 %1 关联的应用程序。
无法启动程序！</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>尝试启动应用程序 %2 时
出现错误 %1

如果问题仍然存在，请联系 Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>配置“%2”中的条目“%1”不是 标签,"程序 参数" 的格式。
无法启动程序！</translation>
    </message>
</context>
</TS>
