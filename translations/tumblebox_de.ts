<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rollt</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, gesperrt</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, nicht gesperrt</translation>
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
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Alle Würfel entsperrt</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Würfel: %1. Summe: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Würfel: %1. Gesperrt: %2. Summe: %3</numerusform>
            <numerusform>Würfel: %1. Gesperrt: %2. Summe: %3</numerusform>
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
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Der Seitenpuffer fehlt</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Leertaste oder Eingabetaste öffnet die Seite.</translation>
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
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 und %2 wechseln zwischen den Würfeln und den Schaltflächen.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>%1 gedrückt halten, um zu würfeln.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Leertaste oder überall im Fenster %1 gedrückt halten, um die nicht gesperrten Würfel zu werfen.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>%1 bis %2 sperren oder entsperren den Würfel an der jeweiligen Stelle,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Leertaste, Eingabetaste oder %1 sperrt oder entsperrt ihn.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 entsperrt alle.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Leertaste, Eingabetaste oder %1 entsperrt alle Würfel.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Die Taste %1 oder %2 öffnet das Menü,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 öffnet die Hilfe,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 schließt sie.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 beendet das Programm.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Rechtsklick für Optionen</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Besuchen Sie uns online!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumblebox-Website</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Klicken Sie auf ROLL, um zu würfeln.<byte value="xd"/>Halten Sie ROLL gedrückt, um länger zu würfeln.<byte value="xd"/>Klicken Sie auf einen Würfel, um ihn zu sperren.<byte value="xd"/>Klicken Sie erneut auf den Würfel, um ihn zu entsperren.<byte value="xd"/>Klicken Sie auf CLEAR, um alle Würfel zu entsperren.<byte value="xd"/>Das war’s schon. Viel Spaß!</translation>
    </message>
</context>
</TS>
