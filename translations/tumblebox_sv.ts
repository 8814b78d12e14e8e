<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>ett</translation>
    </message>
    <message>
        <source>two</source>
        <translation>två</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fyra</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fem</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rullar</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, låst</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, inte låst</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Tärningar: %1. Summa: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Tärningar: %1. Låst: %2. Summa: %3</numerusform>
            <numerusform>Tärningar: %1. Låsta: %2. Summa: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Tärning %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Alla tärningar upplåsta</translation>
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
        <translation>Kasta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Oväntat fel</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Sidans buffert saknas</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Blanksteg eller Retur öppnar sidan.</translation>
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
        <translation>Kan inte skapa filen %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fel vid skrivning till ström</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 och %2 flyttar fokus mellan tärningarna och knapparna.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Håll ned %1 för att kasta tärningarna.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Håll ned Blanksteg, eller %1 var som helst i fönstret, för att kasta de olåsta tärningarna.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Tangenterna %1 till %2 låser eller låser upp tärningen på motsvarande plats,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Blanksteg, Retur eller %1 låser eller låser upp den.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 låser upp alla.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Blanksteg, Retur eller %1 låser upp alla tärningar.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Tangenten %1 eller %2 öppnar menyn,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 öppnar hjälpen,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 stänger dem.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 avslutar programmet.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Högerklicka för alternativ</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Besök oss på webben!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Webbplatsen för Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Klicka på ROLL för att kasta tärningarna.<byte value="xd"/>Håll ned ROLL för att tärningarna ska rulla längre.<byte value="xd"/>Klicka på en tärning för att låsa den.<byte value="xd"/>Klicka på tärningen igen för att låsa upp den.<byte value="xd"/>Klicka på CLEAR för att låsa upp alla tärningar.<byte value="xd"/>Så enkelt är det. Ha det så kul!</translation>
    </message>
</context>
</TS>
