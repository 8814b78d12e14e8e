<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>jedna</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dva</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tři</translation>
    </message>
    <message>
        <source>four</source>
        <translation>čtyři</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pět</translation>
    </message>
    <message>
        <source>six</source>
        <translation>šest</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>kutálí se</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, zamčená</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, nezamčená</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Kostky: %1. Součet: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Kostky: %1. Zamčeno: %2. Součet: %3</numerusform>
            <numerusform>Kostky: %1. Zamčeno: %2. Součet: %3</numerusform>
            <numerusform>Kostky: %1. Zamčeno: %2. Součet: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Kostka %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Všechny kostky odemčeny</translation>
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
        <translation>Hodit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Neočekávaná chyba</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Chybí vyrovnávací paměť stránky</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Mezerník nebo Enter otevře stránku.</translation>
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
        <translation>Soubor %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Chyba zápisu do proudu</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 a %2 přesouvají fokus mezi kostkami a tlačítky.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Podržením %1 hodíte kostkami.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Podržením mezerníku nebo %1 kdekoli v okně hodíte nezamčenými kostkami.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Klávesy od %1 do %2 zamykají nebo odemykají kostku na příslušném místě,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Mezerník, Enter nebo %1 ji zamkne nebo odemkne.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 odemkne všechny.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Mezerník, Enter nebo %1 odemkne všechny kostky.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Klávesa %1 nebo %2 otevře nabídku,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 otevře nápovědu,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 je zavře.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 ukončí program.</translation>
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
        <translation>Kliknutím pravým tlačítkem zobrazíte možnosti</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Navštivte nás na webu!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Webové stránky programu Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Kliknutím na ROLL hodíte kostkami.<byte value="xd"/>Když podržíte ROLL, kostky se kutálejí déle.<byte value="xd"/>Kliknutím na kostku ji zamknete.<byte value="xd"/>Dalším kliknutím na kostku ji odemknete.<byte value="xd"/>Kliknutím na CLEAR odemknete všechny kostky.<byte value="xd"/>To je vše. Bavte se!</translation>
    </message>
</context>
</TS>
