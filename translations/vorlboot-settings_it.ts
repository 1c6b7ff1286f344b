<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>&amp;Ricorda l’ultima scelta</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>Il nome di una configurazione è una riga di al più 255 byte, non vuota.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Aggiungi una configurazione</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>Co&amp;mune:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comune</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>Confi&amp;gurazioni, nell’ordine del selettore:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurazioni</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>Conto alla rove&amp;scia:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>Pre&amp;definita:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Sp&amp;osta su</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Sposta gi&amp;ù</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Nome della configurazione:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Profilo: %1, da %2 finché non viene salvato</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Ri&amp;nomina…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Rimuo&amp;vi</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>Rimuovere «%1» e i programmi che avvia?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Rimuovi la configurazione</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Rinomina la configurazione</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Salvare le modifiche al profilo?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>Mostra il pulsante &amp;Pausa</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Avvia i programmi r&amp;idotti a icona</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Scambia i &amp;tasti del mouse</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>Il profilo resta com’è: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Il profilo non è stato salvato: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Impostazioni di Vorl Boot</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Mostra il pulsante Pausa</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Ricorda l’ultima scelta</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Scambia i tasti del mouse</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>«%1» non si può leggere: il selettore lo salta.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>«%1» non è un’opzione: il selettore lo salta.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>«%1» è fuori intervallo: il selettore lo salta.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Applicazione:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Modifica…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Chiave:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etichetta:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Opzioni e condizioni:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Programma e parametri:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Digi&amp;ta un comando…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Aggiungi un programma</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Aggiungi un’app&amp;licazione…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Aggiungi un’applicazione</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Una voce è una riga sola.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Modifica il programma</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Più lunga di 255 byte: il selettore legge solo i primi 255.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Programmi della configurazione, in ordine di avvio (Alt+Su e Alt+Giù ne spostano uno):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Rimuovi questo programma (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>Il selettore avvia questa voce così come è scritta.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>La chiave è un nome senza «=», diverso da SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>L’etichetta non può contenere una virgola.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Non c’è alcun programma da avviare.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>per esempio: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Avvisi di vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Piano di un doppio clic sulla configurazione scelta (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Nessun avviso.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>«%1» non è stata avviata allora.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: non eseguito</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: non nella forma Label,"Programma Parametri"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: saltato, essendo facoltativo e il suo programma assente (risultato %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: saltato, essendo il suo valore NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: saltato, poiché %2 non vale</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: rifiutato con il risultato %2 (%3); il riquadro diceva: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: avviato il %2, dal desktop</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: avviato il %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Ultimo avvio</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Ultimo avvio: %1, di «%2»</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Nessun avvio è stato ancora conservato.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>non ha atteso %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>ha atteso %2 per %1 ms</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>ha atteso %2 per %1 ms, senza che arrivasse</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>ha atteso il suo ritardo di %1 ms</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Disa&amp;ttivarli nell’avvio automatico della sessione, per questo utente</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Aggiungi dall’avvio automatico</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Aggiungi dall’avvio automatico…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Aggiunti: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Programmi dell’avvio automatico</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Non disattivati: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>La sessione non avvia alcun programma automaticamente.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>&amp;Programmi dell’avvio automatico da aggiungere:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Disattivarli nell’avvio automatico della sessione</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Disattivati nell’avvio automatico della sessione: %1.</translation>
    </message>
</context>
</TS>
