<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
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
        <translation>Terninger: %1. Sum: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Terninger: %1. Låst: %2. Sum: %3</numerusform>
            <numerusform>Terninger: %1. Låste: %2. Sum: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Terning %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Alle terninger låst opp</translation>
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
        <translation>Nullstill</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Uventet feil</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Sidebufferen mangler</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Mellomrom eller Enter åpner siden.</translation>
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
        <translation>Kan ikke opprette filen %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Feil ved skriving til strøm</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 og %2 flytter fokus mellom terningene og knappene.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Hold inne %1 for å kaste terningene.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Hold inne Mellomrom, eller %1 hvor som helst i vinduet, for å kaste de ulåste terningene.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Tastene %1 til %2 låser eller låser opp terningen på tilsvarende plass,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Mellomrom, Enter eller %1 låser eller låser opp terningen.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 låser opp alle.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Mellomrom, Enter eller %1 låser opp alle terningene.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>%1-tasten eller %2 åpner menyen,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 åpner hjelpen,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 lukker dem.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 avslutter programmet.</translation>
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
        <translation>Høyreklikk for alternativer</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Besøk oss på nettet!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Nettstedet til Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Klikk på ROLL for å kaste terningene.<byte value="xd"/>Hold inne ROLL, så ruller terningene lenger.<byte value="xd"/>Klikk på en terning for å låse den.<byte value="xd"/>Klikk på terningen igjen for å låse den opp.<byte value="xd"/>Klikk på CLEAR for å låse opp alle terningene.<byte value="xd"/>Det var alt. Ha det gøy!</translation>
    </message>
</context>
</TS>
