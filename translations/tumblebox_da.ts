<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>én</translation>
    </message>
    <message>
        <source>two</source>
        <translation>to</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fem</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seks</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>ruller</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, låst</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, ikke låst</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Terninger: %1. I alt: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Terninger: %1. Låst: %2. I alt: %3</numerusform>
            <numerusform>Terninger: %1. Låste: %2. I alt: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Terning %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Alle terninger låst op</translation>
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
        <translation>Kast</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Uventet fejl</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Sidens buffer mangler</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Mellemrum eller Retur åbner siden.</translation>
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
        <translation>Kan ikke oprette filen %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fejl ved skrivning til strøm</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 og %2 flytter fokus mellem terningerne og knapperne.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Hold %1 nede for at kaste terningerne.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Hold Mellemrum nede, eller %1 hvor som helst i vinduet, for at kaste de ulåste terninger.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Tasterne %1 til %2 låser terningen på den tilsvarende plads eller låser den op,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Mellemrum, Retur eller %1 låser den eller låser den op.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 låser dem alle op.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Mellemrum, Retur eller %1 låser alle terninger op.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Tasten %1 eller %2 åbner menuen,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 åbner hjælpen,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 lukker dem.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 afslutter programmet.</translation>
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
        <translation>Højreklik for at se valgmuligheder</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Besøg os på nettet!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumblebox’ hjemmeside</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Klik på ROLL for at kaste terningerne.<byte value="xd"/>Hold ROLL nede, så ruller terningerne længere.<byte value="xd"/>Klik på en terning for at låse den.<byte value="xd"/>Klik på terningen igen for at låse den op.<byte value="xd"/>Klik på CLEAR for at låse alle terninger op.<byte value="xd"/>Det var det. God fornøjelse!</translation>
    </message>
</context>
</TS>
