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
</context>
</TS>
