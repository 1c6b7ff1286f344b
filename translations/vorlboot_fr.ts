<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Choisissez l’une des configurations suivantes</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>ou double-cliquez pour la lancer tout de suite</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Compte à rebours avant le démarrage</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Temps restant :</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Aucune application n’est associée à %1.
Impossible de lancer le programme !</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Erreur %1 lors du lancement 
de l’application %2

Contactez Kestrane Software si le problème persiste</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>L’entrée « %1 » de la configuration « %2 » n’a pas la forme Libellé,"Programme Paramètres".
Impossible de lancer le programme !</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>utilisation : vorlboot
Affiche les configurations du profil VORL.INI ($XDG_CONFIG_HOME, puis
$XDG_CONFIG_DIRS), décompte et lance celle qui est sélectionnée ; avec
Countdown=0, il la lance aussitôt. Les autres arguments sont ignorés. Voir
vorlboot(1), VORL.INI(5) et vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Erreur de vérification de plage.</translation>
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
        <translation> ; </translation>
    </message>
    <message>
        <source>:</source>
        <translation> :</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>lance %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>entrée de bureau %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>document %1, ouvert avec %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, ouvert avec %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>arguments :%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>aucun argument</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>avec :%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>aucun fichier</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, mais aucun programme ne démarre juste avant ici : rien à attendre</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, mais la fenêtre du programme qui le précède ne peut pas être surveillée ici : rien à attendre</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>attend une zone de notification (au plus %1 s, puis démarre quand même)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>attend le réseau (au plus %1 s, puis démarre quand même)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>attend la première fenêtre du programme qui le précède (au plus %1 s, puis démarre quand même)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>attend %1 s</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>puis %1 s</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>réduit (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normal (non réduit)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>sur l’espace de travail %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>facultatif : un programme absent est ignoré sans boîte de message</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(un commentaire occupe une ligne à lui seul et commence par ';' : après une valeur, il fait partie de la valeur)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP n’est pas défini</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP vaut %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>le type de session ne peut pas être déterminé</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>la session est %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>cette machine est %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>il est %1 heure(s)</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>sur secteur</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>sur batterie</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 est vérifiée (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 n’est pas vérifiée (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Réglage des boutons de la souris ici : %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Programmes lancés ici : %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, mais %2 : %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>rien n’est réglé</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>sous sway, par son IPC : la première nouvelle fenêtre du programme</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>sous i3, par son IPC : la première nouvelle fenêtre du programme</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>oui : sous i3, la première fenêtre de chaque programme va dans le scratchpad (l’état réduit d’i3 ; scratchpad show la fait revenir)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>sans effet ici : il n’y a pas d’affichage X</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>pour les programmes X11, par Xwayland sur %1, si son gestionnaire de fenêtres a des espaces de travail ; les programmes Wayland natifs restent là où ils s’ouvrent</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>si le gestionnaire de fenêtres a des espaces de travail, sur l’affichage X %1 ; sans effet ailleurs</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>ignoré ici : aucun gestionnaire de fenêtres ne tourne sur l’affichage X %1, et sans lui il n’y a pas d’espaces de travail</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1 ; pour les programmes natifs, écrivez une règle dans les réglages propres au compositeur, selon l’identifiant d’application du programme (par exemple windowrulev2 de Hyprland, windowRules dans rc.xml de labwc, window-rules de Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>oui, mais il n’y a pas de dossier personnel où le conserver</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>oui, conservé dans %1/last : %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>rien d’utilisable conservé pour l’instant</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>oui : sous sway, la première fenêtre de chaque programme, natif ou X11, va dans le scratchpad (l’état réduit de sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>oui, pour les programmes X11 (leur première fenêtre, par Xwayland sur %1) ; les programmes Wayland natifs restent tels quels</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>oui (la première fenêtre de chaque programme, sur l’affichage X %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>non : aucun gestionnaire de fenêtres ne tourne sur l'affichage X %1, et sans lui aucune fenêtre ne peut être réduite</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>non : %2, le gestionnaire de fenêtres de l'affichage X %1, n'a pas d'état réduit ; les programmes démarrent tels quels</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>oui, mais aucun programme n’est lancé réduit ici : il n’y a pas d’affichage X, et les programmes Wayland natifs restent tels quels</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>oui, mais aucun programme ne peut être lancé réduit ici (pas d’affichage X)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>pas d’unité propre (aucun bus de session ne répond)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>chacun dans une unité propre (%1 sous app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>pas d’unité propre (aucun gestionnaire utilisateur systemd sur le bus de session)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 dans [%2] vaut %3, qui n’est pas un nombre : la valeur par défaut est prise, comme si la clé n’existait pas</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Configuration %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(sélectionnée au démarrage, absente de la liste)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, lancée après chaque choix)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>boutons de la souris inversés</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>boutons de la souris normaux</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>boutons de la souris laissés tels quels</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>le profil ne contient aucune section : chaque réglage prend sa valeur par défaut et les boutons de la souris sont laissés tels quels</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(section absente : rien n’est lancé)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(aucune entrée)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>la clé %1 de %2 est lue comme SwapMouse, mais seule %3 écrite ainsi est retirée des entrées : elle est aussi prise pour une entrée de lancement</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>les entrées de %1 ne tiennent pas toutes dans la liste de clés de %5 octets : %2 sur %3 sont lues ; la première laissée de côté est %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>les configurations ne tiennent pas toutes dans la liste de clés de %4 octets : %1 sur %2 sont lues ; la première laissée de côté est %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>l’entrée %1 de %2 fait %n octet et est coupée à %3</numerusform>
            <numerusform>l’entrée %1 de %2 fait %n octets et est coupée à %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>le nom de configuration sous la clé %1 fait %n octet et est coupé à %2</numerusform>
            <numerusform>le nom de configuration sous la clé %1 fait %n octets et est coupé à %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, ignorée</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>non lancée ; boîte d’erreur :</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>l’entrée %1 de %2 est mal formée</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>options : %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>entrée %1 de %2 : %3 n’est pas une option ; le sélecteur l’ignore</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>entrée %1 de %2 : %3 est hors limites (delay et timeout de 0 à %4, workspace de 1 à %5) ; le sélecteur l’ignore</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>entrée %1 de %2 : la valeur de %3 est illisible (desktop=, not-desktop= et host= prennent des noms séparés par ';', session= x11 ou wayland, hours= H1-H2 avec H de 0 à 24, power= ac) : le sélecteur laisse la condition de côté, l’entrée démarre donc partout</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>entrée %1 de %2 : %3 est une plage horaire vide : l’entrée ne démarre jamais</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>conditions : %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>ignorée ici et maintenant : %1 n’est pas vérifiée</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>résultat %1 (%2) ; facultative, donc ignorée aussitôt, sans boîte de message</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>résultat %1 (%2) ; boîte d’erreur :</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>l’entrée %1 de %2 lance %3, que l’entrée de démarrage automatique %4 de la session lance aussi : il tournerait deux fois</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>la clé %1 figure %n fois dans [%2] ; seule la première valeur est lue</numerusform>
            <numerusform>la clé %1 figure %n fois dans [%2] ; seule la première valeur est lue</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>le profil appartient à un autre utilisateur (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>le dossier du profil %1 appartient à un autre utilisateur (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>le profil est modifiable par d’autres utilisateurs (mode %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>le dossier du profil %1 est modifiable par d’autres utilisateurs (mode %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>un lien symbolique qui boucle</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>dans un dossier où vous ne pouvez pas entrer</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>plus grand que %1 Mio, la taille maximale d’un profil</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>un fichier que vous ne pouvez pas lire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Profil recherché dans :</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Aucun profil trouvé : le sélecteur décompterait à partir de 10 sur une liste vide.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Pour en créer un, partez de l’exemple :</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>puis modifiez-le et relancez vorlcheck.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>Le choix conservé %1 n’est plus une ligne : Default s’applique.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- en surbrillance</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Sélectionnée au démarrage : %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(le dernier choix)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 est aussi Common : ses programmes démarrent deux fois quand personne ne choisit</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>il n’y a pas de Default : la première ligne est en surbrillance, mais à la fin du décompte aucune configuration ne démarre</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>il n’y a pas de Default : la première ligne est en surbrillance, mais à la fin du décompte aucune configuration ne démarre (seulement Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>pour en lancer une, ajoutez Default=NAME à [Options], par exemple Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 ne correspond à aucune ligne ; l’attente la lance tout de même</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 n’a pas de section : rien n’est lancé après un choix</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] nomme %1, qui n’a pas de section</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>la section %1 n’est nommée par aucune ligne de [Configurations], ni par Default ou Common : elle ne démarre jamais</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avertissements :</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Un démarrage afficherait une boîte d’erreur.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Le démarrage se ferait sans boîte d’erreur.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>le profil n’est pas en UTF-8 (la ligne %1 est la première qui ne l’est pas) : les noms et programmes contenant de tels octets risquent de ne pas s’afficher ou démarrer tels qu’écrits ; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 est en dehors de 0 à 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>Le sélecteur affiche « Erreur de vérification de plage. » puis une fenêtre vide qui ne lance rien.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 ne correspond à aucune ligne et ne nomme aucune section : à la fin du décompte, aucune configuration ne démarre</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 ne correspond à aucune ligne et ne nomme aucune section : à la fin du décompte, aucune configuration ne démarre (seulement Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>il n’y a ni ligne ni Default : la fenêtre décompte sur une liste vide puis ne lance rien</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>il n’y a ni ligne ni Default : la fenêtre décompte sur une liste vide puis ne lance que Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] n’a pas de clé %1 : le sélecteur ne la lit pas</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>entrée %1 de %2 : XDG écrit les noms de bureau %3 (%4 est accepté ici quelle que soit la casse ; d’autres programmes le lisent tel qu’écrit)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>la souris est réglée ici pour gaucher, mais %1 n’a pas de clé SwapMouse : la lancer règle les boutons pour droitier ; ajoutez SwapMouse=1 à [%2] pour les garder pour gaucher</translation>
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
        <translation>utilisation : vorlcheck [--plan] [PROFIL]
Lit le profil que le sélecteur lirait (ou PROFIL), ne lance rien, ne modifie rien,
et affiche ce que ferait le sélecteur. Code de sortie : 0 il démarrerait sans boîte
d’erreur, 1 un démarrage en afficherait une, 2 le profil est illisible,
3 il démarrerait sans boîte d’erreur, mais le rapport a des avertissements.
  --plan  affiche à la place les lignes qu’aurait le journal de démarrage du
          sélecteur si le décompte se terminait maintenant, sans pid, unités ni heures.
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
        <translation>Pour une autre machine, chacune de ces options ne remplace que ce qu’elle nomme :
  --desktop NOM[:NOM...]    les bureaux que nommerait XDG_CURRENT_DESKTOP
  --session x11|wayland     le type de session
  --host NOM                le nom de la machine
  --at HH:MM                l’heure de la journée
  --power ac|battery        sur secteur ou sur batterie
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>le réglage gaucher de GNOME (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>le réglage de souris de MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>le réglage de souris de Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>le réglage de souris de Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>le réglage de souris de LXQt (session.conf [Mouse] left_handed, appliqué au prochain démarrage de LXQt) et, dès maintenant, la correspondance des boutons du serveur X</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>le réglage de souris de LXDE (desktop.conf [Mouse] LeftHanded, appliqué au prochain démarrage de LXDE) et, dès maintenant, la correspondance des boutons du serveur X</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>les périphériques d’entrée de KWin (leftHanded de chaque pointeur), conservé dans le kcminputrc de Plasma pour la prochaine connexion</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>le réglage de souris de Plasma (kcminputrc [Mouse] XLbInptLeftHanded, appliqué au prochain démarrage de Plasma) et, dès maintenant, la correspondance des boutons du serveur X</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>l’IPC de sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>la correspondance des boutons du serveur X (boutons 1 et 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>rien : ce bureau Wayland n’offre aucun moyen de le régler, SwapMouse n’a donc aucun effet ici</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>son schéma n’est pas installé</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>aucun xfconfd ne répond sur le bus de session</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>le serveur X n’indique aucun périphérique de pointage</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>ressources épuisées</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>pas un programme que ce système peut exécuter</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>son interpréteur ou son chargeur est absent</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>le fichier est en cours d’utilisation</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>l’application qui l’ouvre est incomplète</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>aucune application ne l’ouvre</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>started</source>
        <translation>lancé</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>sous Plasma, par les scripts de KWin : les fenêtres du programme à mesure qu’elles apparaissent, natives ou X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>sous GNOME, par l'extension Shell de Vorl Boot : les fenêtres du programme à mesure qu'elles apparaissent, natives ou X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1 ; l'extension Shell de Vorl Boot, qui place aussi les programmes natifs, est installée mais pas activée : gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1 ; pour placer aussi les programmes natifs, installez le paquet vorlboot-gnome-shell, reconnectez-vous et activez son extension Shell : gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>oui : sous GNOME, l'extension Shell de Vorl Boot réduit les fenêtres de chaque programme à mesure qu'elles apparaissent, natives ou X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>oui : sous Plasma, KWin réduit par ses scripts les fenêtres de chaque programme à mesure qu’elles apparaissent, natives ou X11</translation>
    </message>
</context>
</TS>
