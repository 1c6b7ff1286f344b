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
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>使い方: vorlboot
プロファイル VORL.INI ($XDG_CONFIG_HOME、次に $XDG_CONFIG_DIRS) の構成を表示し、
カウントダウンして選択された構成を起動します。Countdown=0 ならすぐに起動します。
その他の引数は無視されます。vorlboot(1)、VORL.INI(5)、vorlcheck(1) を参照。
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>範囲チェック エラー。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vorlcheck</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>%1 を実行</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>デスクトップエントリ %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>文書 %1 を %2 (%3) で開く</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI を %1 (%2) で開く</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>引数:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>引数なし</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>ファイル:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>ファイルなし</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window ですが、ここではこの直前に起動するプログラムがありません: 待つ対象がありません</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window ですが、ここでは直前のプログラムのウィンドウを見張れません: 待つものはありません</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>システムトレイを待ちます (最大 %1 秒、その後は構わず起動)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>ネットワークを待ちます (最大 %1 秒、その後は構わず起動)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>直前のプログラムの最初のウィンドウを待ちます (最大 %1 秒、その後は構わず起動)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>%1 秒待ちます</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>その後 %1 秒</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>最小化 (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>通常 (最小化しない)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>ワークスペース %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>任意: プログラムがなければボックスを出さずに飛ばします</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(コメントは ';' で始まる独立した行に書きます: 値の後ろに書くと値の一部になります)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP は未設定です</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP は %1 です</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>セッションの種類が判別できません</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>セッションは %1 です</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>このマシンは %1 です</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>現在の時刻は %1 時です</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 は成立 (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 は不成立 (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>ここでのマウス設定: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>ここで起動されるプログラム: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1。ただし %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>何も設定されません</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>sway では IPC 経由で: プログラムの最初の新しいウィンドウ</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>i3 では、その IPC を通じて: プログラムの最初の新しいウィンドウ</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>はい: i3 では各プログラムの最初のウィンドウがスクラッチパッドへ移ります (i3 の最小化の状態。scratchpad show で戻せます)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>ここでは無視されます: X ディスプレイがありません</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>X11 プログラムには %1 上の Xwayland 経由で (そのウィンドウマネージャにワークスペースがある場合)。ネイティブ Wayland プログラムは開いた場所のままです</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>ウィンドウマネージャにワークスペースがある場合、X ディスプレイ %1 で。それ以外では無視されます</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>ここでは無視されます: X ディスプレイ %1 ではウィンドウマネージャーが動いておらず、それなしではワークスペースがありません</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1。ネイティブのプログラムには、コンポジター自身の設定にプログラムのアプリ ID で一致するルールを書いてください (例: Hyprland の windowrulev2、labwc の rc.xml の windowRules、Wayfire の window-rules)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>はい。ただし保存先のホームフォルダがありません</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>はい。%1/last に保存: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>使える選択はまだ保存されていません</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>はい: sway では各プログラムの最初のウィンドウが、ネイティブでも X11 でも scratchpad に移ります (sway の最小化状態)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>はい。X11 プログラムに対して (最初のウィンドウ、%1 上の Xwayland 経由)。ネイティブ Wayland プログラムはそのままです</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>はい (各プログラムの最初のウィンドウ、X ディスプレイ %1 上)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>いいえ: X ディスプレイ %1 ではウィンドウマネージャーが動いておらず、それなしではウィンドウを最小化できません</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>いいえ: X ディスプレイ %1 のウィンドウマネージャー %2 には最小化の状態がないため、プログラムはそのまま起動します</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>はい。ただしここでは最小化して起動されるプログラムはありません: X ディスプレイがなく、ネイティブ Wayland プログラムはそのままです</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>はい。ただしここでは最小化して起動できません (X ディスプレイなし)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>専用のユニットなし (応答するセッションバスがありません)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>それぞれ専用のユニットで (app.slice 配下の %1)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>専用のユニットなし (セッションバスに systemd のユーザーマネージャがありません)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>[%2] の %1 は %3 で、数値ではありません: キーがないものとして既定値が使われます</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>構成 %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(既定)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(起動時に選択、一覧にはない)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common、どの選択の後にも起動)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>マウスボタン入れ替え</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>マウスボタン通常</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>マウスボタンはそのまま</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>プロファイルにセクションが一つもありません: すべての設定は既定値になり、マウスボタンはそのままです</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(そのセクションはありません: 何も起動しません)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(エントリなし)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>%2 のキー %1 は SwapMouse として読まれますが、エントリから除かれるのはこの綴りの %3 だけです: 起動エントリとしても扱われます</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>%1 のエントリは %5 バイトのキー一覧に収まりきりません: %3 個中 %2 個が読まれ、最初に漏れるのは %4 です</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>構成は %4 バイトのキー一覧に収まりきりません: %2 個中 %1 個が読まれ、最初に漏れるのは %3 です</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>%2 のエントリ %1 は %n バイトあり、%3 バイトに切り詰められます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>キー %1 の構成名は %n バイトあり、%2 バイトに切り詰められます</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE、飛ばします</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>起動しません。エラーボックス:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>%2 のエントリ %1 は書式が正しくありません</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>オプション: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>%2 のエントリ %1: %3 はオプションではありません。選択画面はこれを無視します</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>%2 のエントリ %1: %3 は範囲外です (delay と timeout は 0〜%4、workspace は 1〜%5)。選択画面はこれを無視します</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>%2 のエントリ %1: %3 の値が読めません (desktop=、not-desktop=、host= は ';' 区切りの名前、session= は x11 か wayland、hours= は H1-H2 で H は 0〜24、power= は ac)。選択画面はこの条件を外すため、このエントリはどこでも起動します</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>%2 のエントリ %1: %3 は空の時間帯です: このエントリは決して起動しません</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>条件: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>今ここでは飛ばします: %1 は不成立</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>結果 %1 (%2)。任意なので、ボックスを出さずにすぐ飛ばします</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>結果 %1 (%2)。エラーボックス:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>%2 のエントリ %1 は %3 を起動しますが、セッションの自動起動エントリ %4 も起動します: 二重に実行されます</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>キー %1 は [%2] に %n 回あります。最初の値だけが読まれます</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>プロファイルは別のユーザーのものです (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>プロファイルのフォルダ %1 は別のユーザーのものです (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>プロファイルは他のユーザーが書き込めます (モード %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>プロファイルのフォルダ %1 は他のユーザーが書き込めます (モード %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>ループしているシンボリックリンク</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>入る権限のないフォルダの中</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>%1 MiB より大きい (プロファイルの上限)</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>読む権限のないファイル</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読めません</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>プロファイルを探した場所:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>プロファイルが見つかりません: 選択画面は空の一覧で 10 からカウントダウンします。</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>作るには、例から始めてください:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>それから編集し、もう一度 vorlcheck を実行してください。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 を読めません: %2。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>保存された選択 %1 はもう一覧にありません: Default が使われます。</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>一覧:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- 強調表示</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>起動時の選択: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(前回の選択)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 は Common でもあります: 誰も選ばないとそのプログラムが二重に起動します</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>Default がありません: 最初の行が強調表示されますが、カウントダウンが終わっても構成は起動しません</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>Default がありません: 最初の行が強調表示されますが、カウントダウンが終わっても構成は起動しません (Common のみ)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>起動させるには [Options] に Default=NAME を追加してください (例: Default=%1)</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 はどの行とも一致しません。待てばそれでも起動します</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 にはセクションがありません: 選択の後に何も起動しません</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] が %1 を挙げていますが、そのセクションがありません</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>セクション %1 は [Configurations] のどの行にも Default にも Common にも挙げられていません: 決して起動しません</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>警告:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>起動するとエラーボックスが出ます。</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>エラーボックスなしで起動します。</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>プロファイル: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>プロファイルが UTF-8 ではありません (%1 行目が最初の該当行): そのようなバイトを含む名前やプログラムは書いたとおりに表示・起動されないことがあります。UTF-8 で保存してください</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 は 0〜65535 の範囲外です</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>選択画面は 「範囲チェック エラー。」 を表示し、その後何も起動しない空のウィンドウを出します。</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 はどの行とも一致せず、どのセクションも指していません。カウントダウンが終わっても構成は起動しません</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 はどの行とも一致せず、どのセクションも指していません。カウントダウンが終わっても構成は起動しません (Common のみ)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>行も Default もありません。ウィンドウは空の一覧でカウントダウンし、その後何も起動しません</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>行も Default もありません。ウィンドウは空の一覧でカウントダウンし、その後 Common だけを起動します</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] にキー %1 はありません。選択画面はこれを読みません</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>%1 のことですか?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>%2 のエントリ %1: XDG のデスクトップ名は %3 と書きます (%4 はここでは大文字小文字を問わず通じますが、他のプログラムは書かれたとおりに読みます)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>このマウスは今左利き用に設定されていますが、%1 には SwapMouse キーがありません。起動するとボタンが右利き用になります。左利き用のままにするには [%2] に SwapMouse=1 を加えてください</translation>
    </message>
    <message>
        <source>usage: vorlcheck [--plan] [PROFILE]
Reads the profile the chooser would read (or PROFILE), starts nothing, changes
nothing, and prints what the chooser would do. Exit status: 0 it would start
without an error box, 1 a start would show one, 2 the profile cannot be read,
3 it would start without a box, but the report has warnings.
  --plan  prints instead the lines the chooser's start record would have if
          the count ran out now, without pids, units and times.
  --help, --version
</source>
        <translation>使い方: vorlcheck [--plan] [プロファイル]
選択画面が読むプロファイル (または指定のプロファイル) を読み、何も起動も変更もせず、
選択画面の動作を表示します。終了ステータス: 0 エラーボックスなしで起動、
1 起動するとエラーボックスが出る、2 プロファイルが読めない、
3 エラーボックスなしで起動するが、レポートに警告がある。
  --plan  代わりに、今カウントダウンが終わった場合の起動記録の行を、
          pid・ユニット・時刻を除いて表示します。
  --help, --version
</translation>
    </message>
    <message>
        <source>For another machine, each of these replaces only what it names:
  --desktop NAME[:NAME...]  the desktops XDG_CURRENT_DESKTOP would name
  --session x11|wayland     the kind of session
  --host NAME               the machine's name
  --at HH:MM                the time of day
  --power ac|battery        on mains power or on battery
</source>
        <translation>別のマシンについて。各オプションは指定したものだけを置き換えます:
  --desktop 名前[:名前...]  XDG_CURRENT_DESKTOP が示すはずのデスクトップ
  --session x11|wayland     セッションの種類
  --host 名前               マシンの名前
  --at HH:MM                時刻
  --power ac|battery        AC 電源かバッテリーか
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>GNOME の左利き設定 (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>MATE のマウス設定 (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>Cinnamon のマウス設定 (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>Xfce のマウス設定 (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>LXQt のマウス設定 (session.conf [Mouse] left_handed、次回の LXQt 起動時に適用) と、今すぐ X サーバーのボタン割り当て</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>LXDE のマウス設定 (desktop.conf [Mouse] LeftHanded、次回の LXDE 起動時に適用) と、今すぐ X サーバーのボタン割り当て</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>KWin の入力デバイス (各ポインターの leftHanded)。次回のログインのために Plasma の kcminputrc に保存</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>Plasma のマウス設定 (kcminputrc [Mouse] XLbInptLeftHanded、次回の Plasma 起動時に適用) と、今すぐ X サーバーのボタン割り当て</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>sway の IPC (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>X サーバーのボタン割り当て (ボタン 1 と 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>なし: この Wayland デスクトップには設定する手段がないため、ここでは SwapMouse は効きません</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>そのスキーマがインストールされていません</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>セッションバスで応答する xfconfd がありません</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>X サーバーにポインティングデバイスがありません</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>リソース不足</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>フォルダが見つかりません</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>このシステムで実行できるプログラムではありません</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>インタープリタまたはローダーがありません</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>ファイルは使用中です</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>開くアプリケーションが不完全です</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>開くアプリケーションがありません</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>started</source>
        <translation>起動済み</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>Plasma では KWin のスクリプト経由で: プログラムのウィンドウを、ネイティブでも X11 でも現れた時点で</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>GNOME では Vorl Boot の Shell 拡張機能経由で: プログラムのウィンドウを、ネイティブでも X11 でも現れた時点で</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1。ネイティブのプログラムも配置する Vorl Boot の Shell 拡張機能はインストール済みですが有効ではありません: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1。ネイティブのプログラムも配置するには、パッケージ vorlboot-gnome-shell をインストールし、ログインし直して、その Shell 拡張機能を有効にしてください: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>はい: GNOME では Vorl Boot の Shell 拡張機能が、各プログラムのウィンドウをネイティブでも X11 でも現れた時点で最小化します</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>はい: Plasma では KWin がスクリプト経由で、各プログラムのウィンドウをネイティブでも X11 でも現れた時点で最小化します</translation>
    </message>
</context>
</TS>
