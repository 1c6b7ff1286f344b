<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>次の構成から 1 つを選んでください</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>ダブルクリックするとすぐに起動します</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>起動までのカウントダウン</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>再開(&amp;C)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>%1 に関連付けられたアプリケーションがありません。
プログラムを起動できません。</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>アプリケーション %2 を起動しようとして
エラー %1 が発生しました

問題が解決しない場合は Kestrane Software にお問い合わせください</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>構成「%2」の項目「%1」は ラベル,"プログラム パラメーター" の形式ではありません。
プログラムを起動できません。</translation>
    </message>
</context>
</TS>
