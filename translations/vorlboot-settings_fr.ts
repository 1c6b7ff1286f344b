<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>Se souvenir du &amp;dernier choix</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>Le nom d’une configuration tient sur une ligne d’au plus 255 octets et n’est pas vide.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Ajouter une configuration</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>Co&amp;mmune :</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>Confi&amp;gurations, dans l’ordre du sélecteur :</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>&amp;Compte à rebours :</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>Par &amp;défaut :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Monter (&amp;u)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Descendre (&amp;w)</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Nom de la configuration :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Profil : %1, repris de %2 jusqu’à l’enregistrement</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nommer…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Supprimer (&amp;v)</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>Supprimer « %1 » et les programmes qu’elle démarre ?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Supprimer la configuration</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Renommer la configuration</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Enregistrer les modifications du profil ?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>Afficher le bouton &amp;Pause</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Démarrer les programmes m&amp;inimisés</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Inverser les b&amp;outons de la souris</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>Le profil est laissé tel quel : %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Le profil n’a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Paramètres de Vorl Boot</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Afficher le bouton Pause</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Démarrer minimisé</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Se souvenir du dernier choix</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Inverser les boutons de la souris</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>« %1 » est illisible : le sélecteur l’ignore.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>« %1 » n’est pas une option : le sélecteur l’ignore.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>« %1 » est hors limites : le sélecteur l’ignore.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Application :</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>Modifi&amp;er…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Clé :</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Libellé :</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Options et conditions :</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Programme et paramètres :</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>&amp;Taper une commande…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Ajouter un programme</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Ajouter une app&amp;lication…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Une entrée tient sur une ligne.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Modifier le programme</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Plus de 255 octets : le sélecteur ne lit que les 255 premiers.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Programmes de la configuration, dans l’ordre de démarrage (Alt+Haut et Alt+Bas en déplacent un) :</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Retirer ce programme (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>Le sélecteur démarre cette entrée telle qu’écrite.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>La clé est un nom sans « = », autre que SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>Le libellé ne peut pas contenir de virgule.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Il n’y a aucun programme à démarrer.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>par exemple : after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Avertissements de vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Plan d’un dou&amp;ble clic sur la configuration choisie</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Aucun avertissement.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>« %1 » n’a pas été démarrée alors.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1 : n’a pas été lancé</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1 : pas de la forme Label,"Programme Paramètres"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1 : ignoré, étant facultatif et son programme absent (résultat %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1 : ignoré, sa valeur étant NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1 : ignoré, car %2 n’est pas vrai</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1 : refusé avec le résultat %2 (%3) ; la boîte disait : %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1 : démarré le %2, par le bureau</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1 : démarré le %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Dernier démarrage</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Dernier démarrage : %1, de « %2 »</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Aucun démarrage n’a encore été conservé.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>n’a pas attendu %1 : %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>a attendu %2 pendant %1 ms</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>a attendu %2 pendant %1 ms, sans le voir venir</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>a attendu son délai de %1 ms</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Les désac&amp;tiver dans le démarrage automatique de la session, pour cet utilisateur</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Ajouter depuis le démarrage automatique</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Ajouter depuis le démarrage automatique…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Ajoutés : %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Programmes du démarrage automatique</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Non désactivés : %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>La session ne démarre aucun programme automatiquement.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>&amp;Programmes du démarrage automatique à ajouter :</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Les désactiver dans le démarrage automatique de la session</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Désactivés dans le démarrage automatique de la session : %1.</translation>
    </message>
</context>
</TS>
