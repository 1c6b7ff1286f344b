<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Добавить…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>&amp;Запоминать последний выбор</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>Имя конфигурации — одна непустая строка не длиннее 255 байт.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Добавить конфигурацию</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>&amp;Общая:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общая</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>&amp;Конфигурации в порядке списка выбора:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Конфигурации</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>&amp;Обратный отсчёт:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>По &amp;умолчанию:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Имя конфигурации:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Профиль: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Профиль: %1, из %2, пока не сохранён</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Переи&amp;меновать…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>Удалить «%1» и программы, которые она запускает?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Удалить конфигурацию</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Переименовать конфигурацию</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Сохранить изменения профиля?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>Показывать кнопку &amp;Пауза</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Запускать программы с&amp;вёрнутыми</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Поменять &amp;кнопки мыши</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>Профиль оставлен как есть: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Профиль не сохранён: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Настройки Vorl Boot</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Показывать кнопку Пауза</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Запускать свёрнутыми</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Запоминать последний выбор</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Поменять кнопки мыши</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>«%1» не читается: список выбора его пропускает.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>«%1» — не параметр: список выбора его пропускает.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>«%1» вне допустимого диапазона: список выбора его пропускает.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Приложение:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Изменить…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Ключ:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Метка:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Параметры и условия:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Программа и аргументы:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Ввести команду (&amp;t)…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Добавить программу</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Добавить приложение (&amp;l)…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Запись — это одна строка.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Изменить программу</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Длиннее 255 байт: список выбора читает только первые 255.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Программы конфигурации в порядке запуска (Alt+Вверх и Alt+Вниз перемещают одну):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Удалить эту программу (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>Список выбора запустит эту запись так, как она написана.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>Ключ — имя без «=», не SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>Метка не может содержать запятую.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Нет программы для запуска.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>например: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Предупреждения vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>План двойного щелчка по выбранной конфигурации (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Предупреждений нет.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>«%1» тогда не запускалась.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: не запускалась</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: не в форме Label,"Программа Аргументы"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: пропущена: необязательна, а её программы нет (результат %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: пропущена: её значение NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: пропущена, так как %2 не выполняется</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: отказ с результатом %2 (%3); окно сообщило: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: запущена %2, рабочим столом</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: запущена %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Последний запуск: %1, «%2»</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Ни один запуск ещё не сохранён.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>не ждала %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>ждала %2 %1 мс</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>ждала %2 %1 мс, но не дождалась</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>выждала свою задержку %1 мс</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Отключить их в автозапуске сеанса для этого пользователя (&amp;t)</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Добавить из автозапуска</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Добавить из автозапуска…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Добавлено: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Программы автозапуска</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Не отключено: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>Сеанс не запускает программ автозапуска.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>&amp;Программы автозапуска сеанса для добавления:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Отключить их в автозапуске сеанса</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Отключено в автозапуске сеанса: %1.</translation>
    </message>
</context>
</TS>
