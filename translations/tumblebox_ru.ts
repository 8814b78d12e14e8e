<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>четыре</translation>
    </message>
    <message>
        <source>five</source>
        <translation>пять</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шесть</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>катится</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, заблокирован</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, не заблокирован</translation>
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
        <translation>Все кубики разблокированы</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Кубики: %1. Сумма: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Кубики: %1. Заблокирован: %2. Сумма: %3</numerusform>
            <numerusform>Кубики: %1. Заблокированы: %2. Сумма: %3</numerusform>
            <numerusform>Кубики: %1. Заблокированы: %2. Сумма: %3</numerusform>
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
        <translation>Бросить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Разблокировать все</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Буфер страницы отсутствует</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Пробел или Enter открывает страницу.</translation>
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
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 и %2 переходят между кубиками и кнопками.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Удерживайте %1, чтобы бросить кубики.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Удерживайте Пробел или %1 в любом месте окна, чтобы бросить незаблокированные кубики.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Клавиши от %1 до %2 блокируют или разблокируют кубик на соответствующем месте,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Пробел, Enter или %1 блокирует или разблокирует его.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 разблокирует все.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Пробел, Enter или %1 разблокирует все кубики.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Клавиша %1 или %2 открывает меню,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 открывает справку,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 закрывает их.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 завершает работу программы.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Щёлкните правой кнопкой, чтобы открыть меню</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Посетите наш сайт!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Домашняя страница Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Нажмите ROLL, чтобы бросить кубики.<byte value="xd"/>Удерживайте ROLL, чтобы кубики катились дольше.<byte value="xd"/>Щёлкните по кубику, чтобы заблокировать его.<byte value="xd"/>Щёлкните по кубику ещё раз, чтобы разблокировать его.<byte value="xd"/>Нажмите CLEAR, чтобы разблокировать все кубики.<byte value="xd"/>Вот и всё. Приятной игры!</translation>
    </message>
</context>
</TS>
