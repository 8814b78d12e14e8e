<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>один</translation>
    </message>
    <message>
        <source>two</source>
        <translation>два</translation>
    </message>
    <message>
        <source>three</source>
        <translation>три</translation>
    </message>
    <message>
        <source>four</source>
        <translation>чотири</translation>
    </message>
    <message>
        <source>five</source>
        <translation>п’ять</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шість</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>котиться</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, заблоковано</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, не заблоковано</translation>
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
        <translation>Кубик %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Усі кубики розблоковано</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Кубики: %1. Сума: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Кубики: %1. Заблоковано: %2. Сума: %3</numerusform>
            <numerusform>Кубики: %1. Заблоковано: %2. Сума: %3</numerusform>
            <numerusform>Кубики: %1. Заблоковано: %2. Сума: %3</numerusform>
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
        <translation>Кинути</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Розблокувати всі</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Неочікувана помилка</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Буфер сторінки відсутній</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Пробіл або Enter відкриває сторінку.</translation>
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
        <translation>Не вдалося створити файл %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Помилка запису до потоку</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 і %2 переходять між кубиками та кнопками.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Утримуйте %1, щоб кинути кубики.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Утримуйте Пробіл або %1 будь-де у вікні, щоб кинути незаблоковані кубики.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Клавіші від %1 до %2 блокують або розблоковують кубик на відповідному місці,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Пробіл, Enter або %1 блокує або розблоковує його.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 розблоковує всі.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Пробіл, Enter або %1 розблоковує всі кубики.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Клавіша %1 або %2 відкриває меню,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 відкриває довідку,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 закриває їх.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 завершує роботу програми.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Клацніть правою кнопкою, щоб відкрити меню</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Відвідайте наш сайт!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Домашня сторінка Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Натисніть ROLL, щоб кинути кубики.<byte value="xd"/>Утримуйте ROLL, щоб кубики котилися довше.<byte value="xd"/>Клацніть на кубику, щоб заблокувати його.<byte value="xd"/>Клацніть на кубику ще раз, щоб розблокувати його.<byte value="xd"/>Натисніть CLEAR, щоб розблокувати всі кубики.<byte value="xd"/>От і все. Приємної гри!</translation>
    </message>
</context>
</TS>
