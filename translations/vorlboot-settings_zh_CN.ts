<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>添加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>记住上次的选择(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>配置名称是一行不超过 255 字节的非空文本。</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>添加配置</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>公共(&amp;M):</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>公共</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>配置(&amp;G)（按选择器中的顺序）:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>倒计时(&amp;D):</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>默认(&amp;F):</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>配置名称:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>配置文件: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>配置文件: %1，保存前取自 %2</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>重命名(&amp;N)…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>移除(&amp;V)</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>移除“%1”及其启动的程序吗?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>移除配置</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>重命名配置</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>保存对配置文件的更改吗?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>显示暂停按钮(&amp;P)</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>最小化启动程序(&amp;I)</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>交换鼠标按键(&amp;O)</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>配置文件保持原样: %1。</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>配置文件未保存: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Vorl Boot 设置</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>显示暂停按钮</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>最小化启动</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>记住上次的选择</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>交换鼠标按键</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>无法读取“%1”: 选择器会跳过它。</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>“%1”不是选项: 选择器会跳过它。</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>“%1”超出范围: 选择器会跳过它。</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>应用程序(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>编辑(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>键(&amp;K):</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>标签(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>选项和条件(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>程序和参数(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>输入命令(&amp;T)…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>添加程序</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>添加应用程序(&amp;L)…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>添加应用程序</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>一个条目只占一行。</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>编辑程序</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>超过 255 字节: 选择器只读取前 255 个字节。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序列表</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>配置中的程序，按启动顺序（Alt+上 和 Alt+下 移动一项）:</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>移除此程序(&amp;H)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>选择器会按所写内容启动此条目。</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>键是不含“=”且不是 SwapMouse 的名称。</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>标签不能包含逗号。</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>没有要启动的程序。</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>例如: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>vorlcheck 的警告(&amp;K)</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>双击所选配置时的计划(&amp;B)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>没有警告。</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>当时未启动“%1”。</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: 未运行</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: 不是 Label,"Program Parameters" 的形式</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: 已跳过，因为它是可选的且程序不存在（结果 %2，%3）</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: 已跳过，因为其值为 NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: 已跳过，因为 %2 不成立</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: 被拒绝，结果 %2（%3）；对话框显示: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: 于 %2 由桌面启动</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: 于 %2 启动，PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>上次启动</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>上次启动: %1，“%2”</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>尚未保存任何启动记录。</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>未等待 %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>等待 %2 %1 毫秒</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>等待 %2 %1 毫秒，未等到</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>等待了 %1 毫秒的延迟</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>为此用户在会话自动启动中关闭它们(&amp;T)</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>从自动启动添加</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>从自动启动添加…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>已添加: %1。</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>自动启动程序</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>未关闭: %1。</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>会话没有自动启动的程序。</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>要添加的会话自动启动程序(&amp;P):</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>在会话自动启动中关闭它们</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>已在会话自动启动中关闭: %1。</translation>
    </message>
</context>
</TS>
