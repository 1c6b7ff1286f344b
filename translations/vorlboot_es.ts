<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Elija una de las siguientes configuraciones</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>o haga doble clic para iniciarla de inmediato</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Cuenta atrás para el inicio</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>%1 no tiene ninguna aplicación asociada.
¡No se puede iniciar el programa!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Se recibió el error %1 al intentar 
iniciar la aplicación %2

Si el problema persiste, póngase en contacto con Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>La entrada «%1» de la configuración «%2» no tiene la forma Etiqueta,"Programa Parámetros".
¡No se puede iniciar el programa!</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>uso: vorlboot
Muestra las configuraciones del perfil VORL.INI ($XDG_CONFIG_HOME, luego
$XDG_CONFIG_DIRS), hace una cuenta atrás e inicia la seleccionada; con
Countdown=0 la inicia enseguida. Los demás argumentos se ignoran. Véase
vorlboot(1), VORL.INI(5) y vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Error de comprobación de rango.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>ejecuta %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>entrada de escritorio %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>documento %1, abierto con %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, abierto con %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>argumentos:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>sin argumentos</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>con:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>sin archivos</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, pero aquí no se inicia ningún programa justo antes: no hay nada que esperar</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, pero aquí no se puede vigilar la ventana del programa anterior: no hay nada que esperar</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>espera una bandeja del sistema (como mucho %1 s; después se inicia de todos modos)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>espera la red (como mucho %1 s; después se inicia de todos modos)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>espera la primera ventana del programa anterior (como mucho %1 s; después se inicia de todos modos)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>espera %1 s</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>luego %1 s</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>minimizado (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normal (no minimizado)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>en el área de trabajo %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>opcional: un programa que falta se pasa por alto sin mostrar ningún cuadro</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(un comentario va en una línea propia y empieza por ';': detrás de un valor forma parte del valor)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP no está definida</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP es %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>no se puede saber el tipo de sesión</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>la sesión es %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>esta máquina es %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>la hora actual es %1</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>conectado a la corriente</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>con batería</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 se cumple (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 no se cumple (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Ajuste del ratón aquí: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Programas iniciados aquí: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, pero %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>no se ajusta nada</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>en sway, mediante su IPC: la primera ventana nueva del programa</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>en i3, a través de su IPC: la primera ventana nueva del programa</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>sí: en i3 la primera ventana de cada programa va al scratchpad (el estado minimizado de i3; scratchpad show la devuelve)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>sin efecto aquí: no hay pantalla X</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>para programas X11, mediante Xwayland en %1, si su gestor de ventanas tiene áreas de trabajo; los programas Wayland nativos se quedan donde se abren</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>si el gestor de ventanas tiene áreas de trabajo, en la pantalla X %1; sin efecto en otros casos</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>se ignora aquí: no se ejecuta ningún gestor de ventanas en la pantalla X %1, y sin él no hay espacios de trabajo</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; para los programas nativos, escriba una regla en la configuración propia del compositor, según el id de aplicación del programa (por ejemplo windowrulev2 de Hyprland, windowRules en rc.xml de labwc, window-rules de Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>sí, pero no hay carpeta personal donde guardarla</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>sí, guardada en %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>todavía no hay nada utilizable guardado</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>sí: en sway la primera ventana de cada programa, nativo o X11, va al scratchpad (el estado minimizado de sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>sí, para programas X11 (su primera ventana, mediante Xwayland en %1); los programas Wayland nativos se dejan como están</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>sí (la primera ventana de cada programa, en la pantalla X %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>no: no se ejecuta ningún gestor de ventanas en la pantalla X %1, y sin él no se puede minimizar ninguna ventana</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>no: %2, el gestor de ventanas de la pantalla X %1, no tiene estado minimizado, así que los programas se inician tal cual</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>sí, pero aquí no se inicia ningún programa minimizado: no hay pantalla X, y los programas Wayland nativos se dejan como están</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>sí, pero aquí no se puede iniciar ningún programa minimizado (no hay pantalla X)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>sin unidad propia (no responde ningún bus de sesión)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>cada uno en una unidad propia (%1 bajo app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>sin unidad propia (no hay gestor de usuario de systemd en el bus de sesión)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 en [%2] es %3, que no es un número: se toma el valor predeterminado, como si la clave no existiera</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Configuración %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(predeterminada)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(seleccionada al inicio, no listada)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, se inicia tras cada elección)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>botones del ratón intercambiados</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>botones del ratón normales</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>botones del ratón sin cambios</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>el perfil no contiene ninguna sección: cada ajuste toma su valor predeterminado y los botones del ratón se dejan como están</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(no existe esa sección: no se inicia nada)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(sin entradas)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>la clave %1 de %2 se lee como SwapMouse, pero solo %3 escrita así se excluye de las entradas: también se toma como entrada de inicio</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>las entradas de %1 no caben todas en la lista de claves de %5 bytes: se leen %2 de %3; la primera que queda fuera es %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>las configuraciones no caben todas en la lista de claves de %4 bytes: se leen %1 de %2; la primera que queda fuera es %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>la entrada %1 de %2 mide %n byte y se recorta a %3</numerusform>
            <numerusform>la entrada %1 de %2 mide %n bytes y se recorta a %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>el nombre de configuración de la clave %1 mide %n byte y se recorta a %2</numerusform>
            <numerusform>el nombre de configuración de la clave %1 mide %n bytes y se recorta a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, se omite</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>no se inicia; cuadro de error:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>la entrada %1 de %2 está mal formada</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>opciones: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>entrada %1 de %2: %3 no es una opción; el selector la pasa por alto</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>entrada %1 de %2: %3 está fuera de rango (delay y timeout de 0 a %4, workspace de 1 a %5); el selector la pasa por alto</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>entrada %1 de %2: no se puede leer el valor de %3 (desktop=, not-desktop= y host= llevan nombres separados por ';', session= x11 o wayland, hours= H1-H2 con H de 0 a 24, power= ac): el selector omite la condición, así que la entrada se inicia en todas partes</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>entrada %1 de %2: %3 es un intervalo de horas vacío: la entrada nunca se inicia</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>condiciones: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>se pasa por alto aquí y ahora: %1 no se cumple</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>resultado %1 (%2); opcional, así que se pasa por alto enseguida, sin cuadro</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>resultado %1 (%2); cuadro de error:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>la entrada %1 de %2 inicia %3, que también inicia la entrada de inicio automático %4 de la sesión: se ejecutaría dos veces</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>la clave %1 aparece %n vez en [%2]; solo se lee el primer valor</numerusform>
            <numerusform>la clave %1 aparece %n veces en [%2]; solo se lee el primer valor</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>el perfil pertenece a otro usuario (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>la carpeta del perfil %1 pertenece a otro usuario (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>otros usuarios pueden escribir en el perfil (modo %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>otros usuarios pueden escribir en la carpeta del perfil %1 (modo %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>un enlace simbólico que forma un bucle</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>en una carpeta en la que no puede entrar</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>mayor de %1 MiB, el máximo que puede ocupar un perfil</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>un archivo que no puede leer</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leído</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Se buscó el perfil en:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>No se encontró ningún perfil: el selector contaría desde 10 sobre una lista vacía.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Para crear uno, parta del ejemplo:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>después edítelo y vuelva a ejecutar vorlcheck.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>La elección guardada %1 ya no es ninguna fila: se usa Default.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- resaltada</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Seleccionada al inicio: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(la última elección)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 también es Common: sus programas se inician dos veces cuando nadie elige</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>no hay Default: la primera fila está resaltada, pero al acabar la cuenta atrás no se inicia ninguna configuración</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>no hay Default: la primera fila está resaltada, pero al acabar la cuenta atrás no se inicia ninguna configuración (solo Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>para iniciar una, añada Default=NAME a [Options], por ejemplo Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 no coincide con ninguna fila; si se espera, se inicia igualmente</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 no tiene sección: no se inicia nada tras una elección</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] nombra %1, que no tiene sección</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>ninguna fila de [Configurations] nombra la sección %1, ni tampoco Default o Common: nunca se inicia</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Advertencias:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Un inicio mostraría un cuadro de error.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Se iniciaría sin ningún cuadro de error.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>el perfil no está en UTF-8 (la línea %1 es la primera que no lo está): los nombres y programas con esos bytes pueden no mostrarse o iniciarse tal como están escritos; guárdelo en UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 está fuera del rango de 0 a 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>El selector muestra «Error de comprobación de rango.» y luego una ventana vacía que no inicia nada.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 no coincide con ninguna fila ni nombra ninguna sección: al terminar la cuenta no se inicia ninguna configuración</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 no coincide con ninguna fila ni nombra ninguna sección: al terminar la cuenta no se inicia ninguna configuración (solo Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>no hay filas ni Default: la ventana hace la cuenta atrás sobre una lista vacía y luego no inicia nada</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>no hay filas ni Default: la ventana hace la cuenta atrás sobre una lista vacía y luego inicia solo Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] no tiene la clave %1: el selector no la lee</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>¿quería decir %1?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>entrada %1 de %2: XDG escribe los nombres de escritorio %3 (%4 vale aquí en mayúsculas o minúsculas; otros programas lo leen tal cual)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>el ratón está configurado ahora aquí para zurdos, pero %1 no tiene la clave SwapMouse: al iniciarla los botones quedan para diestros; añada SwapMouse=1 a [%2] para mantenerlos para zurdos</translation>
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
        <translation>uso: vorlcheck [--plan] [PERFIL]
Lee el perfil que leería el selector (o PERFIL), no inicia nada, no cambia
nada y muestra lo que haría el selector. Estado de salida: 0 se iniciaría sin
cuadro de error, 1 un inicio mostraría uno, 2 no se puede leer el perfil,
3 se iniciaría sin cuadro de error, pero el informe tiene advertencias.
  --plan  muestra en su lugar las líneas que tendría el registro de inicio del
          selector si la cuenta terminara ahora, sin pid, unidades ni horas.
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
        <translation>Para otra máquina; cada una de estas opciones sustituye solo lo que nombra:
  --desktop NOMBRE[:NOMBRE...]  los escritorios que nombraría XDG_CURRENT_DESKTOP
  --session x11|wayland         el tipo de sesión
  --host NOMBRE                 el nombre de la máquina
  --at HH:MM                    la hora del día
  --power ac|battery            con corriente o con batería
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>el ajuste para zurdos de GNOME (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>el ajuste del ratón de MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>el ajuste del ratón de Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>el ajuste del ratón de Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>el ajuste del ratón de LXQt (session.conf [Mouse] left_handed, aplicado en el próximo inicio de LXQt) y, ya ahora, la asignación de botones del servidor X</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>el ajuste del ratón de LXDE (desktop.conf [Mouse] LeftHanded, aplicado en el próximo inicio de LXDE) y, ya ahora, la asignación de botones del servidor X</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>los dispositivos de entrada de KWin (leftHanded de cada puntero), guardado en el kcminputrc de Plasma para el próximo inicio de sesión</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>el ajuste del ratón de Plasma (kcminputrc [Mouse] XLbInptLeftHanded, aplicado en el próximo inicio de Plasma) y, ya ahora, la asignación de botones del servidor X</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>el IPC de sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>la asignación de botones del servidor X (botones 1 y 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>nada: este escritorio Wayland no ofrece forma de ajustarlo, así que SwapMouse no tiene efecto aquí</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>su esquema no está instalado</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>ningún xfconfd responde en el bus de sesión</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>el servidor X no indica ningún dispositivo señalador</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>sin recursos</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>carpeta no encontrada</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>no es un programa que este sistema pueda ejecutar</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>falta su intérprete o cargador</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>la aplicación que lo abre está incompleta</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>ninguna aplicación lo abre</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>started</source>
        <translation>iniciado</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>en Plasma, mediante los scripts de KWin: las ventanas del programa según aparecen, nativas o X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>en GNOME, mediante la extensión de Shell de Vorl Boot: las ventanas del programa según aparecen, nativas o X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; la extensión de Shell de Vorl Boot, que también coloca los programas nativos, está instalada pero no activada: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; para colocar también los programas nativos, instale el paquete vorlboot-gnome-shell, vuelva a iniciar sesión y active su extensión de Shell: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>sí: en GNOME la extensión de Shell de Vorl Boot minimiza las ventanas de cada programa según aparecen, nativas o X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>sí: en Plasma KWin minimiza mediante sus scripts las ventanas de cada programa según aparecen, nativas o X11</translation>
    </message>
</context>
</TS>
