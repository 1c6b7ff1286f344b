<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>追加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>前回の選択を記憶する(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>構成の名前は 255 バイト以内の空でない 1 行です。</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>構成を追加</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>共通(&amp;M):</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>構成(&amp;G)（選択画面の並び順）:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>カウントダウン(&amp;D):</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>既定(&amp;F):</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下へ(&amp;W)</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>構成の名前:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>プロファイル: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>プロファイル: %1（保存するまでは %2 から）</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>名前を変更(&amp;N)…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>削除(&amp;V)</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>「%1」とそれが起動するプログラムを削除しますか?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>構成を削除</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>構成の名前を変更</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>プロファイルの変更を保存しますか?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>一時停止ボタンを表示する(&amp;P)</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>プログラムを最小化して起動する(&amp;I)</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>マウスボタンを入れ替える(&amp;O)</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>プロファイルはそのままです: %1。</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>プロファイルは保存されませんでした: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Vorl Boot の設定</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>一時停止ボタンを表示</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>前回の選択を記憶</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>マウスボタンの入れ替え</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>「%1」は読めません: 選択画面はこれを無視します。</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>「%1」はオプションではありません: 選択画面はこれを無視します。</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>「%1」は範囲外です: 選択画面はこれを無視します。</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>アプリケーション(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>編集(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>キー(&amp;K):</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>ラベル(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>オプションと条件(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>プログラムと引数(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>コマンドを入力(&amp;T)…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>プログラムを追加</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>アプリケーションを追加(&amp;L)…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>アプリケーションを追加</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>エントリは 1 行です。</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>プログラムを編集</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>255 バイトを超えています: 選択画面は最初の 255 バイトだけを読みます。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>プログラム一覧</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>構成のプログラム（起動順。Alt+↑ と Alt+↓ で 1 つ移動）:</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>このプログラムを削除(&amp;H)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>選択画面はこのエントリを書かれたとおりに起動します。</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>キーは「=」を含まない、SwapMouse 以外の名前です。</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>ラベルにコンマは使えません。</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>起動するプログラムがありません。</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>例: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>vorlcheck の警告(&amp;K)</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>選んだ構成をダブルクリックしたときの計画(&amp;B)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>警告はありません。</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>「%1」はそのとき起動されませんでした。</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: 実行されませんでした</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: Label,"Program Parameters" の形ではありません</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: 省略可能でプログラムがないため飛ばされました（結果 %2、%3）</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: 値が NONE のため飛ばされました</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: %2 が成り立たないため飛ばされました</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: 結果 %2（%3）で拒否されました。ボックスの表示: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: %2 にデスクトップが起動しました</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: %2 に起動しました（PID %3）</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>前回の起動</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>前回の起動: %1、「%2」</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>保存された起動はまだありません。</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>%1 を待ちませんでした: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>%2 を %1 ms 待ちました</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>%2 を %1 ms 待ちましたが来ませんでした</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>遅延 %1 ms を待ちました</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>このユーザーのセッションの自動起動で無効にする(&amp;T)</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>自動起動から追加</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>自動起動から追加…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>追加しました: %1。</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>自動起動のプログラム</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>無効にできませんでした: %1。</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>セッションが自動起動するプログラムはありません。</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>追加するセッションの自動起動プログラム(&amp;P):</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>セッションの自動起動で無効にする</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>セッションの自動起動で無効にしました: %1。</translation>
    </message>
</context>
</TS>
