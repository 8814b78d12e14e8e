<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwa</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trzy</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cztery</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pięć</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sześć</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>toczy się</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, zablokowana</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, niezablokowana</translation>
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
        <translation>Kostka %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Wszystkie kostki odblokowane</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Kostki: %1. Suma: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Kostki: %1. Zablokowana: %2. Suma: %3</numerusform>
            <numerusform>Kostki: %1. Zablokowane: %2. Suma: %3</numerusform>
            <numerusform>Kostki: %1. Zablokowane: %2. Suma: %3</numerusform>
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
        <translation>Rzuć</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Brak bufora strony</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Spacja lub Enter otwiera stronę.</translation>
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
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu strumienia</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 i %2 przenoszą fokus między kostkami a przyciskami.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Przytrzymaj %1, aby rzucić kostkami.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Przytrzymaj Spację lub %1 w dowolnym miejscu, aby rzucić niezablokowanymi kostkami.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Klawisze od %1 do %2 blokują lub odblokowują kostkę na odpowiedniej pozycji,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Spacja, Enter lub %1 blokuje ją lub odblokowuje.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 odblokowuje wszystkie.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Spacja, Enter lub %1 odblokowuje wszystkie kostki.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Klawisz %1 lub %2 otwiera menu,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 otwiera pomoc,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 je zamyka.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 zamyka program.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Kliknij prawym przyciskiem, aby wyświetlić opcje</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Odwiedź nas w&#xa0;sieci!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Strona domowa programu Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Kliknij ROLL, aby rzucić kostkami.<byte value="xd"/>Przytrzymaj ROLL, aby rzucać dłużej.<byte value="xd"/>Kliknij kostkę, aby ją zablokować.<byte value="xd"/>Kliknij kostkę ponownie, aby ją odblokować.<byte value="xd"/>Kliknij CLEAR, aby odblokować wszystkie kostki.<byte value="xd"/>To wszystko. Miłej zabawy!</translation>
    </message>
</context>
</TS>
