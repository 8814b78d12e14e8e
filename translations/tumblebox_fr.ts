<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>en train de rouler</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, verrouillé</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, non verrouillé</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Tous les dés sont déverrouillés</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Dés&#xa0;: %1. Total&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Dés&#xa0;: %1. Verrouillé&#xa0;: %2. Total&#xa0;: %3</numerusform>
            <numerusform>Dés&#xa0;: %1. Verrouillés&#xa0;: %2. Total&#xa0;: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s spoken name: %1 is the caption painted on it (ROLL, CLEAR), as the help names it; %2 its name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>The full stop the box adds after an error&apos;s text (%1).</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Form1Definition</name>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Le tampon de la page est introuvable</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Espace ou Entrée ouvre la page.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences of the key help, or a hint and its keys: a space in most languages, none after 。 or ，.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture du flux</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 et %2 passent d’un dé ou d’un bouton à l’autre.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Maintenez %1 pour lancer les dés.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Maintenez Espace, ou %1 n’importe où, pour lancer les dés non verrouillés.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Les touches %1 à %2 verrouillent ou déverrouillent le dé correspondant,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Espace, Entrée ou %1 le verrouille ou le déverrouille.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 les déverrouille tous.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Espace, Entrée ou %1 déverrouille tous les dés.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>La touche %1 ou %2 ouvre le menu,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 ouvre l’aide,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 les ferme.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 quitte le programme.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Clic droit pour les options</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Rendez-nous visite en ligne&#x202f;!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Page d’accueil de Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Cliquez sur ROLL pour lancer les dés.<byte value="xd"/>Maintenez ROLL pour les faire rouler plus longtemps.<byte value="xd"/>Cliquez sur un dé pour le verrouiller.<byte value="xd"/>Cliquez de nouveau sur le dé pour le déverrouiller.<byte value="xd"/>Cliquez sur CLEAR pour déverrouiller tous les dés.<byte value="xd"/>C’est tout. Bon jeu&#x202f;!</translation>
    </message>
</context>
</TS>
