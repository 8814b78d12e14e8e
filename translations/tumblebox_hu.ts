<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>egy</translation>
    </message>
    <message>
        <source>two</source>
        <translation>kettő</translation>
    </message>
    <message>
        <source>three</source>
        <translation>három</translation>
    </message>
    <message>
        <source>four</source>
        <translation>négy</translation>
    </message>
    <message>
        <source>five</source>
        <translation>öt</translation>
    </message>
    <message>
        <source>six</source>
        <translation>hat</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>gurul</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, zárolva</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, nincs zárolva</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 és %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Kockák: %1. Összeg: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Kockák: %1. Zárolva: %2. Összeg: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>%1. kocka</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Minden kocka zárolása feloldva</translation>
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
        <translation>Dobás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Váratlan hiba</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Hiányzik az oldal puffere</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>A Szóköz vagy az Enter megnyitja az oldalt.</translation>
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
        <translation>A(z) %1 fájl nem hozható létre</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Adatfolyam-írási hiba</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>A(z) %1 és a(z) %2 a kockák és a gombok között mozgatja a fókuszt.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Tartsa lenyomva a(z) %1 billentyűt a dobáshoz.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Tartsa lenyomva a Szóközt, vagy bárhol az ablakban a(z) %1 billentyűt a nem zárolt kockák dobásához.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Az %1-től %2-ig terjedő billentyűk zárolják vagy feloldják a megfelelő helyen lévő kockát,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>A Szóköz, az Enter vagy a(z) %1 zárolja vagy feloldja.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>a(z) %1 mindet feloldja.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>A Szóköz, az Enter vagy a(z) %1 minden kocka zárolását feloldja.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>A(z) %1 billentyű vagy a(z) %2 megnyitja a menüt,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>a(z) %1 megnyitja a súgót,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>a(z) %1 bezárja őket.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>A(z) %1 bezárja a programot.</translation>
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
        <translation>Jobb kattintás: további lehetőségek</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Látogasson el honlapunkra!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>A Tumblebox honlapja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Kattintson a ROLL gombra a dobáshoz.<byte value="xd"/>Tartsa lenyomva a ROLL gombot a hosszabb dobáshoz.<byte value="xd"/>Kattintson egy kockára a zárolásához.<byte value="xd"/>Kattintson ismét a kockára a zárolás feloldásához.<byte value="xd"/>Kattintson a CLEAR gombra az összes kocka feloldásához.<byte value="xd"/>Ennyi az egész. Jó szórakozást!</translation>
    </message>
</context>
</TS>
