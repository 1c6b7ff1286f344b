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
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>用法：vorlboot
显示配置文件 VORL.INI（$XDG_CONFIG_HOME，其次 $XDG_CONFIG_DIRS）中的配置，
倒计时并启动选中的配置；Countdown=0 时立即启动。其他参数会被忽略。
参见 vorlboot(1)、VORL.INI(5) 和 vorlcheck(1)。
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>范围检查错误。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>vorlcheck</name>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>运行 %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>桌面项 %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>文档 %1，用 %2 (%3) 打开</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI，用 %1 (%2) 打开</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>参数:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>无参数</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>文件:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>无文件</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window，但此处紧挨在它之前没有程序启动：没有可等待的对象</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window，但此处无法监视它前面那个程序的窗口：无需等待</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>等待系统托盘（最多 %1 秒，之后照常启动）</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>等待网络（最多 %1 秒，之后照常启动）</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>等待前一个程序的第一个窗口（最多 %1 秒，之后照常启动）</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>等待 %1 秒</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>然后 %1 秒</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>最小化 (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>正常（不最小化）</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>在工作区 %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>可选：缺少的程序会被跳过，不弹出提示框</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>（注释要单独占一行，以 ';' 开头：写在值后面就成了值的一部分）</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP 未设置</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP 为 %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>无法判断会话类型</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>会话为 %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>本机为 %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>现在是 %1 点</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>使用交流电源</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>使用电池</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 成立 (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 不成立 (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>此处的鼠标设置：%1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>此处启动的程序：%1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1，但%2：%3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>不做任何设置</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>在 sway 上通过其 IPC：程序的第一个新窗口</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>在 i3 上，通过其 IPC：程序的第一个新窗口</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>是：在 i3 上每个程序的第一个窗口会进入 scratchpad（i3 的最小化状态；用 scratchpad show 可以找回）</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>此处忽略：没有 X 显示</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>对 X11 程序，通过 %1 上的 Xwayland，前提是其窗口管理器有工作区；原生 Wayland 程序留在其打开的位置</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>前提是窗口管理器有工作区，在 X 显示 %1 上；其他情况忽略</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>此处忽略：X 显示 %1 上没有运行窗口管理器，没有它就没有工作区</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1；对于原生程序，请在合成器自己的设置中按程序的应用 ID 写一条规则（例如 Hyprland 的 windowrulev2、labwc 的 rc.xml 中的 windowRules、Wayfire 的 window-rules）</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>是，但没有可保存它的主文件夹</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>是，保存在 %1/last：%2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>尚未保存可用的选择</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>是：在 sway 上，每个程序的第一个窗口（无论原生还是 X11）都会移到 scratchpad（sway 的最小化状态）</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>是，针对 X11 程序（其第一个窗口，通过 %1 上的 Xwayland）；原生 Wayland 程序保持原样</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>是（每个程序的第一个窗口，在 X 显示 %1 上）</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>否：X 显示 %1 上没有运行窗口管理器，没有它就无法最小化任何窗口</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>否：X 显示 %1 上的窗口管理器 %2 没有最小化状态，因此程序按原样启动</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>是，但此处不会以最小化方式启动任何程序：没有 X 显示，且原生 Wayland 程序保持原样</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>是，但此处无法以最小化方式启动任何程序（没有 X 显示）</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>没有单独的单元（没有会话总线应答）</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>每个都在单独的单元中（app.slice 下的 %1）</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>没有单独的单元（会话总线上没有 systemd 用户管理器）</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>[%2] 中的 %1 为 %3，这不是数字：按键不存在处理，取默认值</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>配置 %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>（默认）</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>（启动时选中，不在列表中）</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>（Common，每次选择后启动）</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>鼠标按键互换</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>鼠标按键正常</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>鼠标按键保持不变</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>配置文件中没有任何节：每项设置都取默认值，鼠标按键保持不变</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>（没有该节：不启动任何内容）</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>（没有条目）</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>%2 的键 %1 被读作 SwapMouse，但只有这样拼写的 %3 才会从条目中排除：它也被当作启动条目</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>%1 的条目无法全部放入 %5 字节的键列表：读取了 %3 个中的 %2 个；第一个被漏掉的是 %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>配置无法全部放入 %4 字节的键列表：读取了 %2 个中的 %1 个；第一个被漏掉的是 %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>%2 的条目 %1 长 %n 字节，被截断为 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>键 %1 下的配置名长 %n 字节，被截断为 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE，跳过</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>未启动；错误框：</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>%2 的条目 %1 格式错误</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>选项：%1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>%2 的条目 %1：%3 不是选项；选择器会忽略它</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>%2 的条目 %1：%3 超出范围（delay 和 timeout 为 0 到 %4，workspace 为 1 到 %5）；选择器会忽略它</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>%2 的条目 %1：无法读取 %3 的值（desktop=、not-desktop= 和 host= 取以 ';' 分隔的名称，session= 取 x11 或 wayland，hours= 取 H1-H2，H 为 0 到 24，power= 取 ac）：选择器会去掉该条件，因此该条目在任何地方都会启动</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>%2 的条目 %1：%3 是空的时间段：该条目永远不会启动</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>条件：%1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>此时此地跳过：%1 不成立</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>结果 %1 (%2)；可选，因此立即跳过，不弹出提示框</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>结果 %1 (%2)；错误框：</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>%2 的条目 %1 启动 %3，而会话的自动启动项 %4 也会启动它：它会运行两次</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>键 %1 在 [%2] 中出现 %n 次；只读取第一个值</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>配置文件属于另一个用户 (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>配置文件所在文件夹 %1 属于另一个用户 (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>其他用户可以写入配置文件（模式 %1）</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>其他用户可以写入配置文件所在文件夹 %1（模式 %2）</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>循环的符号链接</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>位于你无权进入的文件夹中</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>大于 %1 MiB，即配置文件的上限</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>你无权读取的文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>read</source>
        <translation>已读取</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>查找配置文件的位置：</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>未找到配置文件：选择器会在空列表上从 10 开始倒计时。</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>要创建一个，请从示例开始：</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>然后编辑它，并再次运行 vorlcheck。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>保存的选择 %1 已不再是列表中的一行：使用 Default。</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>列表：</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- 高亮</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>启动时选中：%1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>（上次的选择）</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 同时也是 Common：无人选择时其程序会启动两次</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>没有 Default：第一行被高亮，但倒计时结束时不会启动任何配置</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>没有 Default：第一行被高亮，但倒计时结束时不会启动任何配置（只有 Common）</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>若要启动某个配置，请在 [Options] 中添加 Default=NAME，例如 Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 与任何一行都不匹配；等待结束时仍会启动它</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 没有对应的节：选择之后不启动任何内容</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] 列出了 %1，但它没有对应的节</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>节 %1 没有被 [Configurations] 的任何一行、Default 或 Common 提到：它永远不会启动</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>启动时会显示错误框。</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>启动时不会出现错误框。</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>配置文件：%1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>配置文件不是 UTF-8（第 %1 行是第一处非 UTF-8 的行）：含有此类字节的名称和程序可能无法按所写的样子显示或启动；请将其另存为 UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 超出 0 到 65535 的范围</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>选择器会显示 “范围检查错误。”，然后显示一个什么也不启动的空窗口。</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 与任何一行都不匹配，也不指向任何节：倒计时结束时不会启动任何配置</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 与任何一行都不匹配，也不指向任何节：倒计时结束时不会启动任何配置（只启动 Common）</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>没有任何行，也没有 Default：窗口会在空列表上倒计时，然后什么也不启动</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>没有任何行，也没有 Default：窗口会在空列表上倒计时，然后只启动 Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] 中没有键 %1：选择器不会读取它</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>您是想写 %1 吗？</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>%2 的条目 %1：XDG 桌面名称写作 %3（%4 在这里不区分大小写，但其他程序按原样读取）</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>此处的鼠标当前设为左手使用，但 %1 没有 SwapMouse 键：启动它会把按键设为右手使用；在 [%2] 中加入 SwapMouse=1 可保持左手使用</translation>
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
        <translation>用法：vorlcheck [--plan] [配置文件]
读取选择器会读取的配置文件（或指定的配置文件），不启动也不更改任何内容，
并输出选择器会做什么。退出状态：0 启动时不会出现错误框，1 启动时会显示错误框，
2 无法读取配置文件，
3 启动时不会出现错误框，但报告中有警告。
  --plan  改为输出若此刻倒计时结束，选择器的启动记录会有的行，
          不含 pid、单元和时间。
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
        <translation>针对另一台机器；每个选项只替换它所指定的内容：
  --desktop 名称[:名称...]  XDG_CURRENT_DESKTOP 将会列出的桌面
  --session x11|wayland     会话类型
  --host 名称               机器名称
  --at HH:MM                一天中的时间
  --power ac|battery        使用交流电源或电池
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>GNOME 的左手习惯设置 (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>MATE 的鼠标设置 (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>Cinnamon 的鼠标设置 (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>Xfce 的鼠标设置 (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>LXQt 的鼠标设置（session.conf [Mouse] left_handed，在 LXQt 下次启动时生效），并立即设置 X 服务器的按键映射</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>LXDE 的鼠标设置（desktop.conf [Mouse] LeftHanded，在 LXDE 下次启动时生效），并立即设置 X 服务器的按键映射</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>KWin 的输入设备（每个指针的 leftHanded），并保存在 Plasma 的 kcminputrc 中供下次登录使用</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>Plasma 的鼠标设置（kcminputrc [Mouse] XLbInptLeftHanded，在 Plasma 下次启动时生效），并立即设置 X 服务器的按键映射</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>sway 的 IPC (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>X 服务器的按键映射（按键 1 和 3）</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>无：此 Wayland 桌面没有提供设置方法，因此 SwapMouse 在此无效</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>其架构未安装</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>会话总线上没有 xfconfd 应答</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>X 服务器没有列出任何指点设备</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>资源耗尽</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>找不到文件夹</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>拒绝访问</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>不是本系统能运行的程序</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>缺少其解释器或加载器</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>文件正在使用中</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>打开它的应用程序不完整</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>没有应用程序能打开它</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>started</source>
        <translation>已启动</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>在 Plasma 上通过 KWin 的脚本：程序的窗口一出现即处理，无论原生还是 X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>在 GNOME 上通过 Vorl Boot 的 Shell 扩展：程序的窗口一出现即处理，无论原生还是 X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1；Vorl Boot 的 Shell 扩展（也能放置原生程序）已安装但未启用：gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1；要同时放置原生程序，请安装软件包 vorlboot-gnome-shell，重新登录并启用其 Shell 扩展：gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>是：在 GNOME 上，Vorl Boot 的 Shell 扩展在每个程序的窗口出现时将其最小化，无论原生还是 X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>是：在 Plasma 上，KWin 通过其脚本在每个程序的窗口出现时将其最小化，无论原生还是 X11</translation>
    </message>
</context>
</TS>
