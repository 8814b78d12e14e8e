<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rolt</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, vergrendeld</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, niet vergrendeld</translation>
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
        <translation>Dobbelsteen %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Alle dobbelstenen ontgrendeld</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Dobbelstenen: %1. Totaal: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Dobbelstenen: %1. Vergrendeld: %2. Totaal: %3</numerusform>
            <numerusform>Dobbelstenen: %1. Vergrendeld: %2. Totaal: %3</numerusform>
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
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>De paginabuffer ontbreekt</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Spatie of Enter opent de pagina.</translation>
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
        <translation>Kan bestand %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fout bij het schrijven van de gegevensstroom</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 en %2 gaan langs de dobbelstenen en de knoppen.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Houd %1 ingedrukt om te gooien.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Houd Spatie, of overal %1, ingedrukt om de niet-vergrendelde dobbelstenen te gooien.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>%1 tot en met %2 vergrendelen of ontgrendelen de dobbelsteen op de bijbehorende plaats,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Spatie, Enter of %1 vergrendelt of ontgrendelt hem.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 ontgrendelt ze allemaal.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Spatie, Enter of %1 ontgrendelt alle dobbelstenen.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>De %1-toets of %2 opent het menu,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 opent de hulp,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 sluit ze.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 sluit het programma af.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Rechtsklik voor opties</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Bezoek ons online!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Website van Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Klik op ROLL om de dobbelstenen te gooien.<byte value="xd"/>Houd ROLL ingedrukt om langer te gooien.<byte value="xd"/>Klik op een dobbelsteen om hem te vergrendelen.<byte value="xd"/>Klik nogmaals op de dobbelsteen om hem te ontgrendelen.<byte value="xd"/>Klik op CLEAR om alle dobbelstenen te ontgrendelen.<byte value="xd"/>Dat is alles. Veel plezier!</translation>
    </message>
</context>
</TS>
