<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>in movimento</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, bloccato</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, non bloccato</translation>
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
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Tutti i dadi sbloccati</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Dadi: %1. Totale: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Dadi: %1. Bloccato: %2. Totale: %3</numerusform>
            <numerusform>Dadi: %1. Bloccati: %2. Totale: %3</numerusform>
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
        <translation>Lancia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Manca il buffer della pagina</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Spazio o Invio apre la pagina.</translation>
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
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura del flusso</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 e %2 spostano il focus tra i dadi e i pulsanti.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Tenere premuto %1 per lanciare i dadi.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Tenere premuto Spazio, o %1 in qualsiasi punto, per lanciare i dadi non bloccati.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>I tasti da %1 a %2 bloccano o sbloccano il dado nella posizione corrispondente,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Spazio, Invio o %1 lo blocca o lo sblocca.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 li sblocca tutti.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Spazio, Invio o %1 sblocca tutti i dadi.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Il tasto %1 o %2 apre il menu,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 apre l’aiuto,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 li chiude.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 chiude il programma.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Clic destro per le opzioni</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Visita il nostro sito!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Sito web di Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Fare clic su ROLL per lanciare i dadi.<byte value="xd"/>Tenere premuto ROLL per farli rotolare più a lungo.<byte value="xd"/>Fare clic su un dado per bloccarlo.<byte value="xd"/>Fare di nuovo clic sul dado per sbloccarlo.<byte value="xd"/>Fare clic su CLEAR per sbloccare tutti i dadi.<byte value="xd"/>Tutto qui. Buon divertimento!</translation>
    </message>
</context>
</TS>
