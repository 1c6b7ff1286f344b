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
        <translation>Temps restant :</translation>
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
Impossible de lancer le programme !</translation>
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
Impossible de lancer le programme !</translation>
    </message>
</context>
</TS>
