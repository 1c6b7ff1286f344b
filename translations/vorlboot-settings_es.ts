<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>&amp;Recordar la última elección</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>El nombre de una configuración es una línea de 255 bytes como mucho, no vacía.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Añadir una configuración</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>Co&amp;mún:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Común</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>Confi&amp;guraciones, en el orden del selector:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>Cuenta &amp;atrás:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>Pre&amp;determinada:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Nombre de la configuración:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Perfil: %1, tomado de %2 hasta que se guarde</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nombrar…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>¿Quitar «%1» y los programas que inicia?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Quitar la configuración</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Renombrar la configuración</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>¿Guardar los cambios del perfil?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>Mostrar el botón &amp;Pausa</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Iniciar los programas m&amp;inimizados</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Intercambiar los b&amp;otones del ratón</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>El perfil se deja como está: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>El perfil no se guardó: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Configuración de Vorl Boot</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Mostrar el botón Pausa</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Recordar la última elección</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Intercambiar los botones del ratón</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>«%1» no se puede leer: el selector lo pasa por alto.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>«%1» no es una opción: el selector lo pasa por alto.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>«%1» está fuera de rango: el selector lo pasa por alto.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Aplicación:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Editar…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>C&amp;lave:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etiqueta:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Opciones y condiciones:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Programa y parámetros:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Escribir una orden (&amp;t)…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Añadir un programa</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Añadir una ap&amp;licación…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Añadir una aplicación</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Una entrada es una sola línea.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Editar el programa</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Tiene más de 255 bytes: el selector solo lee los primeros 255.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Programas de la configuración, en orden de inicio (Alt+Arriba y Alt+Abajo mueven uno):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Quitar este programa (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>El selector inicia esta entrada tal como está escrita.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>La clave es un nombre sin «=», que no sea SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>La etiqueta no puede contener una coma.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>No hay ningún programa que iniciar.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>por ejemplo: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Advertencias de vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Plan de un doble clic en la configuración elegida (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>No hay advertencias.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>«%1» no se inició entonces.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: no se ejecutó</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: no tiene la forma Label,"Programa Parámetros"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: pasado por alto, por ser opcional y no estar su programa (resultado %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: pasado por alto, por ser su valor NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: pasado por alto, porque %2 no se cumple</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: rechazado con el resultado %2 (%3); el cuadro decía: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: iniciado el %2, por el escritorio</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: iniciado el %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Último inicio</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Último inicio: %1, de «%2»</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Todavía no se ha guardado ningún inicio.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>no esperó a %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>esperó %1 ms a %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>esperó %1 ms a %2, que no llegó</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>esperó su retraso de %1 ms</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Desac&amp;tivarlos en el inicio automático de la sesión, para este usuario</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Añadir desde el inicio automático</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Añadir desde el inicio automático…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Añadidos: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Programas del inicio automático</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>No desactivados: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>La sesión no inicia ningún programa automáticamente.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>&amp;Programas del inicio automático que añadir:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Desactivarlos en el inicio automático de la sesión</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Desactivados en el inicio automático de la sesión: %1.</translation>
    </message>
</context>
</TS>
