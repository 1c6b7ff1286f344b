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
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>использование: vorlboot
Показывает конфигурации профиля VORL.INI ($XDG_CONFIG_HOME, затем
$XDG_CONFIG_DIRS), ведёт обратный отсчёт и запускает выбранную; при Countdown=0
запускает её сразу. Прочие аргументы не учитываются. См. vorlboot(1),
VORL.INI(5) и vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Ошибка проверки диапазона.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>vorlcheck</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>запускает %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>ярлык рабочего стола %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>документ %1, открывается в %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, открывается в %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>аргументы:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>без аргументов</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>с файлами:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>без файлов</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, но здесь непосредственно перед ним не запускается ни одна программа: ждать нечего</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, но окно предыдущей программы здесь нельзя отследить: ждать нечего</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>ждёт системный лоток (не более %1 с, затем всё равно запускается)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>ждёт сеть (не более %1 с, затем всё равно запускается)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>ждёт первое окно предыдущей программы (не более %1 с, затем всё равно запускается)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>ждёт %1 с</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>затем %1 с</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>свёрнуто (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>обычно (не свёрнуто)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>на рабочем столе %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>необязательно: отсутствующая программа пропускается без сообщения</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(комментарий пишется на отдельной строке и начинается с ';': после значения он становится частью значения)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP не задана</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP равна %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>тип сеанса определить нельзя</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>сеанс: %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>этот компьютер: %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>сейчас %1 ч</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>от сети</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>от батареи</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 выполняется (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 не выполняется (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Настройка кнопок мыши здесь: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Запущенные программы здесь: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, но %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>ничего не задаётся</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>в sway, через его IPC: первое новое окно программы</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>в i3, через его IPC: первое новое окно программы</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>да: в i3 первое окно каждой программы уходит в scratchpad (свёрнутое состояние i3; scratchpad show возвращает его)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>здесь не действует: нет дисплея X</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>для программ X11, через Xwayland на %1, если у его оконного менеджера есть рабочие столы; родные программы Wayland остаются там, где открылись</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>если у оконного менеджера есть рабочие столы, на дисплее X %1; в остальных случаях не действует</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>здесь не учитывается: на X-дисплее %1 не запущен оконный менеджер, а без него нет рабочих столов</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; для собственных программ Wayland напишите правило в настройках самого композитора, по app id программы (например, windowrulev2 в Hyprland, windowRules в rc.xml в labwc, window-rules в Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>да, но нет домашней папки, где её хранить</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>да, хранится в %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>пока не сохранено ничего пригодного</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>да: в sway первое окно каждой программы, родной или X11, уходит в scratchpad (свёрнутое состояние sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>да, для программ X11 (их первое окно, через Xwayland на %1); родные программы Wayland остаются как есть</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>да (первое окно каждой программы, на дисплее X %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>нет: на X-дисплее %1 не запущен оконный менеджер, а без него ни одно окно нельзя свернуть</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>нет: у %2, оконного менеджера X-дисплея %1, нет свёрнутого состояния, поэтому программы запускаются как есть</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>да, но здесь ни одна программа не запускается свёрнутой: нет дисплея X, а родные программы Wayland остаются как есть</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>да, но здесь ни одну программу нельзя запустить свёрнутой (нет дисплея X)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>без собственного юнита (ни одна сеансовая шина не отвечает)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>каждая в собственном юните (%1 в app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>без собственного юнита (на сеансовой шине нет пользовательского менеджера systemd)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 в [%2] равен %3, а это не число: берётся значение по умолчанию, как если бы ключа не было</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Конфигурация %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(по умолчанию)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(выбрана при запуске, нет в списке)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, запускается после любого выбора)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>кнопки мыши переставлены</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>кнопки мыши обычные</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>кнопки мыши остаются как есть</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>в профиле нет ни одного раздела: каждый параметр принимает значение по умолчанию, а кнопки мыши остаются как есть</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(такого раздела нет: ничего не запускается)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(нет записей)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>ключ %1 в %2 читается как SwapMouse, но из записей исключается только %3 в таком написании: он также считается записью запуска</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>записи %1 не умещаются в список ключей размером %5 байта: прочитано %2 из %3; первая не вошедшая — %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>конфигурации не умещаются в список ключей размером %4 байта: прочитано %1 из %2; первая не вошедшая — %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>запись %1 в %2 имеет длину %n байт и обрезается до %3</numerusform>
            <numerusform>запись %1 в %2 имеет длину %n байта и обрезается до %3</numerusform>
            <numerusform>запись %1 в %2 имеет длину %n байт и обрезается до %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>имя конфигурации под ключом %1 имеет длину %n байт и обрезается до %2</numerusform>
            <numerusform>имя конфигурации под ключом %1 имеет длину %n байта и обрезается до %2</numerusform>
            <numerusform>имя конфигурации под ключом %1 имеет длину %n байт и обрезается до %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, пропущено</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>не запущено; окно ошибки:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>запись %1 в %2 составлена неверно</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>параметры: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>запись %1 в %2: %3 — не параметр; программа выбора его пропускает</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>запись %1 в %2: %3 вне допустимых пределов (delay и timeout от 0 до %4, workspace от 1 до %5); программа выбора его пропускает</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>запись %1 в %2: значение %3 не читается (desktop=, not-desktop= и host= принимают имена через ';', session= x11 или wayland, hours= H1-H2, где H от 0 до 24, power= ac): программа выбора отбрасывает это условие, поэтому запись запускается везде</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>запись %1 в %2: %3 — пустой промежуток времени: запись никогда не запускается</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>условия: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>пропущено здесь и сейчас: %1 не выполняется</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>результат %1 (%2); необязательно, поэтому сразу пропущено, без окна</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>результат %1 (%2); окно ошибки:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>запись %1 в %2 запускает %3, который запускает и запись автозапуска сеанса %4: он работал бы дважды</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>ключ %1 встречается в [%2] %n раз; читается только первое значение</numerusform>
            <numerusform>ключ %1 встречается в [%2] %n раза; читается только первое значение</numerusform>
            <numerusform>ключ %1 встречается в [%2] %n раз; читается только первое значение</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>профиль принадлежит другому пользователю (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>папка профиля %1 принадлежит другому пользователю (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>профиль доступен для записи другим пользователям (режим %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>папка профиля %1 доступна для записи другим пользователям (режим %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>символическая ссылка, образующая петлю</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>в папке, в которую вам нельзя входить</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>больше %1 МиБ — предельного размера профиля</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>файл, который вам нельзя читать</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>read</source>
        <translation>прочитан</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Профиль искали в:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Профиль не найден: программа выбора отсчитывала бы от 10 над пустым списком.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Чтобы создать его, начните с примера:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>затем отредактируйте его и снова запустите vorlcheck.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>Сохранённый выбор %1 больше не является строкой: действует Default.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- выделена</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Выбрано при запуске: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(последний выбор)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 — это также Common: его программы запускаются дважды, если никто не выбирает</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>Default не задан: первая строка выделена, но по окончании отсчёта не запускается ни одна конфигурация</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>Default не задан: первая строка выделена, но по окончании отсчёта не запускается ни одна конфигурация (только Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>чтобы запускалась одна из них, добавьте Default=NAME в [Options], например Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 не совпадает ни с одной строкой; при ожидании она всё равно запускается</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>у Common %1 нет раздела: после выбора ничего не запускается</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] называет %1, но такого раздела нет</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>раздел %1 не назван ни одной строкой [Configurations], ни в Default или Common: он никогда не запускается</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Предупреждения:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>При запуске появилось бы окно ошибки.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Запуск прошёл бы без окна ошибки.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Профиль: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>профиль не в UTF-8 (строка %1 — первая такая): имена и программы с такими байтами могут отображаться или запускаться не так, как написаны; сохраните его в UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 вне пределов от 0 до 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>Программа выбора показывает «Ошибка проверки диапазона.», а затем пустое окно, которое ничего не запускает.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 не совпадает ни с одной строкой и не называет ни одного раздела: когда отсчёт закончится, никакая конфигурация не запустится</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 не совпадает ни с одной строкой и не называет ни одного раздела: когда отсчёт закончится, никакая конфигурация не запустится (только Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>нет ни строк, ни Default: окно ведёт отсчёт над пустым списком, а затем ничего не запускает</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>нет ни строк, ни Default: окно ведёт отсчёт над пустым списком, а затем запускает только Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>в [Options] нет ключа %1: программа выбора его не читает</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>возможно, имелось в виду %1?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>запись %1 в %2: XDG пишет имена окружений как %3 (%4 здесь принимается в любом регистре, но другие программы читают его как написано)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>мышь здесь сейчас настроена для левши, но в %1 нет ключа SwapMouse: её запуск настроит кнопки для правши; добавьте SwapMouse=1 в [%2], чтобы они остались для левши</translation>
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
        <translation>использование: vorlcheck [--plan] [ПРОФИЛЬ]
Читает профиль, который прочитала бы программа выбора (или ПРОФИЛЬ), ничего не
запускает, ничего не меняет и выводит, что сделала бы программа выбора. Код
выхода: 0 запуск прошёл бы без окна ошибки, 1 при запуске оно появилось бы,
2 профиль не читается,
3 запуск прошёл бы без окна ошибки, но в отчёте есть предупреждения.
  --plan  выводит вместо этого строки, которые были бы в журнале запуска, если
          бы отсчёт закончился сейчас, без pid, юнитов и времени.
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
        <translation>Для другой машины; каждый из этих параметров заменяет только то, что он называет:
  --desktop ИМЯ[:ИМЯ...]    рабочие столы, которые назвал бы XDG_CURRENT_DESKTOP
  --session x11|wayland     вид сеанса
  --host ИМЯ                имя машины
  --at ЧЧ:ММ                время суток
  --power ac|battery        от сети или от батареи
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>настройка GNOME для левши (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>настройка мыши MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>настройка мыши Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>настройка мыши Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>настройка мыши LXQt (session.conf [Mouse] left_handed, вступает в силу при следующем запуске LXQt) и сразу раскладка кнопок X-сервера</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>настройка мыши LXDE (desktop.conf [Mouse] LeftHanded, вступает в силу при следующем запуске LXDE) и сразу раскладка кнопок X-сервера</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>устройства ввода KWin (leftHanded каждого указателя), сохраняется в kcminputrc Plasma до следующего входа</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>настройка мыши Plasma (kcminputrc [Mouse] XLbInptLeftHanded, вступает в силу при следующем запуске Plasma) и сразу раскладка кнопок X-сервера</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>IPC sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>раскладка кнопок X-сервера (кнопки 1 и 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>ничего: это окружение Wayland не даёт способа это задать, поэтому SwapMouse здесь не действует</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>её схема не установлена</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>на сеансовой шине не отвечает ни один xfconfd</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>X-сервер не сообщает ни об одном указывающем устройстве</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>ресурсы исчерпаны</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>папка не найдена</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>слишком много открытых файлов</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>не программа, которую эта система может выполнить</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>отсутствует её интерпретатор или загрузчик</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>файл занят</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>приложение, которое его открывает, неполное</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>ни одно приложение его не открывает</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>отказано</translation>
    </message>
    <message>
        <source>started</source>
        <translation>запущено</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>в Plasma, через скрипты KWin: окна программы по мере появления, родные и X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>в GNOME, через расширение оболочки Vorl Boot: окна программы по мере появления, родные и X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; расширение оболочки Vorl Boot, которое размещает и родные программы, установлено, но не включено: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; чтобы размещать и родные программы, установите пакет vorlboot-gnome-shell, войдите в систему заново и включите его расширение оболочки: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>да: в GNOME расширение оболочки Vorl Boot сворачивает окна каждой программы по мере их появления, родные и X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>да: в Plasma KWin через свои скрипты сворачивает окна каждой программы по мере их появления, родные и X11</translation>
    </message>
</context>
</TS>
