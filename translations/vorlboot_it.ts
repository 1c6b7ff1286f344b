<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Scegli una delle seguenti configurazioni</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>o fai doppio clic per avviarla subito</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurazioni</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Conto alla rovescia per l’avvio</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Tempo rimanente:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Nessuna applicazione è associata a %1.
Impossibile avviare il programma.</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Errore %1 durante il tentativo 
di avviare l’applicazione %2

Se il problema persiste, contatta Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>La voce «%1» della configurazione «%2» non ha la forma Etichetta,"Programma Parametri".
Impossibile avviare il programma.</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>uso: vorlboot
Mostra le configurazioni del profilo VORL.INI ($XDG_CONFIG_HOME, poi
$XDG_CONFIG_DIRS), conta alla rovescia e avvia quella selezionata; con
Countdown=0 la avvia subito. Gli altri argomenti sono ignorati. Vedere
vorlboot(1), VORL.INI(5) e vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Errore di controllo dell’intervallo.</translation>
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
        <translation>esegue %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>voce desktop %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>documento %1, aperto con %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, aperto con %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>argomenti:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>nessun argomento</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>con:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>nessun file</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, ma qui nessun programma si avvia subito prima: non c'è nulla da attendere</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, ma qui la finestra del programma precedente non può essere osservata: non c'è nulla da attendere</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>attende un'area di notifica (al massimo %1 s, poi si avvia comunque)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>attende la rete (al massimo %1 s, poi si avvia comunque)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>attende la prima finestra del programma precedente (al massimo %1 s, poi si avvia comunque)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>attende %1 s</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>poi %1 s</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>ridotto a icona (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normale (non ridotto a icona)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>sullo spazio di lavoro %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>facoltativa: un programma mancante viene saltato senza alcun riquadro</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(un commento sta su una riga a sé e comincia con ';': dopo un valore fa parte del valore)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP non è impostata</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP è %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>non si riesce a capire il tipo di sessione</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>la sessione è %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>questa macchina è %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>ora sono le %1</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>alimentato dalla rete elettrica</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>a batteria</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 è soddisfatta (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 non è soddisfatta (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Impostazione del mouse qui: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Programmi avviati qui: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, ma %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>non viene impostato nulla</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>su sway, tramite il suo IPC: la prima nuova finestra del programma</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>su i3, tramite il suo IPC: la prima nuova finestra del programma</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>sì: su i3 la prima finestra di ogni programma va nello scratchpad (lo stato minimizzato di i3; scratchpad show la riporta)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>ignorato qui: non c'è alcun display X</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>per i programmi X11, tramite Xwayland su %1, se il suo window manager ha spazi di lavoro; i programmi Wayland nativi restano dove si aprono</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>se il window manager ha spazi di lavoro, sul display X %1; ignorato altrove</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>ignorato qui: sul display X %1 non è in esecuzione alcun window manager, e senza di esso non ci sono spazi di lavoro</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; per i programmi nativi, scrivere una regola nelle impostazioni proprie del compositor, in base all'app id del programma (per esempio windowrulev2 di Hyprland, windowRules in rc.xml di labwc, window-rules di Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>sì, ma non c'è una cartella home in cui conservarla</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>sì, conservata in %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>ancora nulla di utilizzabile conservato</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>sì: su sway la prima finestra di ogni programma, nativo o X11, va nello scratchpad (lo stato ridotto di sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>sì, per i programmi X11 (la loro prima finestra, tramite Xwayland su %1); i programmi Wayland nativi restano come sono</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>sì (la prima finestra di ogni programma, sul display X %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>no: sul display X %1 non è in esecuzione alcun window manager, e senza di esso nessuna finestra può essere ridotta a icona</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>no: %2, il window manager del display X %1, non ha uno stato ridotto a icona, quindi i programmi partono come sono</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>sì, ma qui nessun programma viene avviato ridotto a icona: non c'è alcun display X e i programmi Wayland nativi restano come sono</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>sì, ma qui nessun programma può essere avviato ridotto a icona (nessun display X)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>nessuna unità propria (nessun bus di sessione risponde)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>ciascuno in un'unità propria (%1 sotto app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>nessuna unità propria (nessun gestore utente di systemd sul bus di sessione)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 in [%2] è %3, che non è un numero: si usa il valore predefinito, come se la chiave non ci fosse</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Configurazione %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(predefinita)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(selezionata all'avvio, non elencata)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, avviata dopo ogni scelta)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>pulsanti del mouse invertiti</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>pulsanti del mouse normali</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>pulsanti del mouse lasciati come sono</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>il profilo non contiene alcuna sezione: ogni impostazione prende il valore predefinito e i pulsanti del mouse restano come sono</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(sezione inesistente: non si avvia nulla)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(nessuna voce)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>la chiave %1 di %2 è letta come SwapMouse, ma solo %3 scritta così viene esclusa dalle voci: è presa anche come voce di avvio</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>le voci di %1 non entrano tutte nell'elenco di chiavi di %5 byte: ne vengono lette %2 su %3; la prima esclusa è %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>le configurazioni non entrano tutte nell'elenco di chiavi di %4 byte: ne vengono lette %1 su %2; la prima esclusa è %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>la voce %1 di %2 è lunga %n byte e viene troncata a %3</numerusform>
            <numerusform>la voce %1 di %2 è lunga %n byte e viene troncata a %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>il nome di configurazione sotto la chiave %1 è lungo %n byte e viene troncato a %2</numerusform>
            <numerusform>il nome di configurazione sotto la chiave %1 è lungo %n byte e viene troncato a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, saltata</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>non avviata; riquadro di errore:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>la voce %1 di %2 è malformata</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>opzioni: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>voce %1 di %2: %3 non è un'opzione; il selettore la ignora</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>voce %1 di %2: %3 è fuori intervallo (delay e timeout da 0 a %4, workspace da 1 a %5); il selettore la ignora</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>voce %1 di %2: il valore di %3 non è leggibile (desktop=, not-desktop= e host= vogliono nomi separati da ';', session= x11 o wayland, hours= H1-H2 con H da 0 a 24, power= ac): il selettore tralascia la condizione, quindi la voce si avvia ovunque</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>voce %1 di %2: %3 è un intervallo di ore vuoto: la voce non si avvia mai</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>condizioni: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>saltata qui e ora: %1 non è soddisfatta</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>risultato %1 (%2); facoltativa, quindi saltata subito, senza riquadro</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>risultato %1 (%2); riquadro di errore:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>la voce %1 di %2 avvia %3, che avvia anche la voce di avvio automatico %4 della sessione: verrebbe eseguito due volte</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>la chiave %1 compare %n volta in [%2]; viene letto solo il primo valore</numerusform>
            <numerusform>la chiave %1 compare %n volte in [%2]; viene letto solo il primo valore</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>il profilo appartiene a un altro utente (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>la cartella del profilo %1 appartiene a un altro utente (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>il profilo è scrivibile da altri utenti (modo %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>la cartella del profilo %1 è scrivibile da altri utenti (modo %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>un collegamento simbolico che gira in tondo</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>in una cartella in cui non può entrare</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>non presente</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>più grande di %1 MiB, il massimo per un profilo</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>un file che non può leggere</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>read</source>
        <translation>letto</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Profilo cercato in:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Nessun profilo trovato: il selettore conterebbe alla rovescia da 10 su un elenco vuoto.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Per crearne uno, parta dall'esempio:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>poi lo modifichi ed esegua di nuovo vorlcheck.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>La scelta conservata %1 non è più una riga: vale Default.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- evidenziata</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Selezionata all'avvio: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(l'ultima scelta)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 è anche Common: i suoi programmi partono due volte quando nessuno sceglie</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>non c'è Default: la prima riga è evidenziata, ma allo scadere del conto alla rovescia non si avvia alcuna configurazione</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>non c'è Default: la prima riga è evidenziata, ma allo scadere del conto alla rovescia non si avvia alcuna configurazione (solo Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>per avviarne una, aggiunga Default=NAME a [Options], per esempio Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 non corrisponde ad alcuna riga; attendendo viene avviata lo stesso</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 non ha una sezione: dopo una scelta non si avvia nulla</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] nomina %1, che non ha una sezione</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>la sezione %1 non è nominata da alcuna riga di [Configurations], né da Default o Common: non si avvia mai</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avvisi:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Un avvio mostrerebbe un riquadro di errore.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Si avvierebbe senza riquadri di errore.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>il profilo non è in UTF-8 (la riga %1 è la prima che non lo è): nomi e programmi con tali byte potrebbero non apparire o avviarsi come scritti; lo salvi in UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 è fuori da 0–65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>Il selettore mostra «Errore di controllo dell’intervallo.» e poi una finestra vuota che non avvia nulla.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 non corrisponde ad alcuna riga e non nomina alcuna sezione: alla fine del conto non si avvia alcuna configurazione</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 non corrisponde ad alcuna riga e non nomina alcuna sezione: alla fine del conto non si avvia alcuna configurazione (solo Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>non ci sono righe né Default: la finestra fa il conto alla rovescia su un elenco vuoto e poi non avvia nulla</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>non ci sono righe né Default: la finestra fa il conto alla rovescia su un elenco vuoto e poi avvia solo Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] non ha la chiave %1: il selettore non la legge</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>intendevi %1?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>voce %1 di %2: XDG scrive i nomi dei desktop %3 (%4 qui vale in maiuscolo o minuscolo; altri programmi lo leggono così com’è scritto)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>il mouse qui è impostato ora per mancini, ma %1 non ha la chiave SwapMouse: avviarla imposta i pulsanti per destrimani; aggiungi SwapMouse=1 a [%2] per tenerli per mancini</translation>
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
        <translation>uso: vorlcheck [--plan] [PROFILO]
Legge il profilo che leggerebbe il selettore (o PROFILO), non avvia nulla, non
modifica nulla e stampa ciò che farebbe il selettore. Stato di uscita: 0 si
avvierebbe senza riquadri di errore, 1 un avvio ne mostrerebbe uno, 2 il profilo
non è leggibile, 3 si avvierebbe senza riquadri di errore, ma il rapporto ha avvisi.
  --plan  stampa invece le righe che avrebbe il registro di avvio del selettore
          se il conto finisse ora, senza pid, unità e orari.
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
        <translation>Per un'altra macchina; ciascuna di queste opzioni sostituisce solo ciò che nomina:
  --desktop NOME[:NOME...]  i desktop che XDG_CURRENT_DESKTOP nominerebbe
  --session x11|wayland     il tipo di sessione
  --host NOME               il nome della macchina
  --at HH:MM                l'ora del giorno
  --power ac|battery        alimentazione di rete o batteria
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>l'impostazione per mancini di GNOME (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>l'impostazione del mouse di MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>l'impostazione del mouse di Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>l'impostazione del mouse di Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>l'impostazione del mouse di LXQt (session.conf [Mouse] left_handed, applicata al prossimo avvio di LXQt) e, da subito, la mappa dei pulsanti del server X</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>l'impostazione del mouse di LXDE (desktop.conf [Mouse] LeftHanded, applicata al prossimo avvio di LXDE) e, da subito, la mappa dei pulsanti del server X</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>i dispositivi di input di KWin (leftHanded di ogni puntatore), conservato nel kcminputrc di Plasma per il prossimo accesso</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>l'impostazione del mouse di Plasma (kcminputrc [Mouse] XLbInptLeftHanded, applicata al prossimo avvio di Plasma) e, da subito, la mappa dei pulsanti del server X</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>l'IPC di sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>la mappa dei pulsanti del server X (pulsanti 1 e 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>nulla: questo desktop Wayland non offre modo di impostarlo, quindi SwapMouse qui non ha effetto</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>il suo schema non è installato</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>nessun xfconfd risponde sul bus di sessione</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>il server X non elenca alcun dispositivo di puntamento</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>risorse esaurite</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>cartella non trovata</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>troppi file aperti</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>non è un programma che questo sistema possa eseguire</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>manca il suo interprete o caricatore</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>il file è in uso</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>l'applicazione che lo apre è incompleta</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>nessuna applicazione lo apre</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>started</source>
        <translation>avviato</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>su Plasma, tramite gli script di KWin: le finestre del programma man mano che compaiono, native o X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>su GNOME, tramite l'estensione della Shell di Vorl Boot: le finestre del programma man mano che compaiono, native o X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; l'estensione della Shell di Vorl Boot, che colloca anche i programmi nativi, è installata ma non attiva: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; per collocare anche i programmi nativi, installare il pacchetto vorlboot-gnome-shell, accedere di nuovo e attivarne l'estensione della Shell: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>sì: su GNOME l'estensione della Shell di Vorl Boot riduce a icona le finestre di ogni programma man mano che compaiono, native o X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>sì: su Plasma KWin riduce a icona tramite i suoi script le finestre di ogni programma man mano che compaiono, native o X11</translation>
    </message>
</context>
</TS>
