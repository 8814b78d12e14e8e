<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>yksi</translation>
    </message>
    <message>
        <source>two</source>
        <translation>kaksi</translation>
    </message>
    <message>
        <source>three</source>
        <translation>kolme</translation>
    </message>
    <message>
        <source>four</source>
        <translation>neljä</translation>
    </message>
    <message>
        <source>five</source>
        <translation>viisi</translation>
    </message>
    <message>
        <source>six</source>
        <translation>kuusi</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>pyörii</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, lukittu</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, ei lukittu</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 ja %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Nopat: %1. Yhteensä: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Nopat: %1. Lukossa: %2. Yhteensä: %3</numerusform>
            <numerusform>Nopat: %1. Lukossa: %2. Yhteensä: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Noppa %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Kaikkien noppien lukitus avattu</translation>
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
        <translation>Heitä</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Odottamaton virhe</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Sivun puskuri puuttuu</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Välilyönti tai Enter avaa sivun.</translation>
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
        <translation>Tiedostoa %1 ei voi luoda</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Virhe kirjoitettaessa virtaan</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 ja %2 siirtävät kohdistusta noppien ja painikkeiden välillä.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Heitä nopat pitämällä %1 painettuna.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Heitä lukitsemattomat nopat pitämällä painettuna välilyöntiä tai %1-näppäintä missä tahansa ikkunan kohdassa.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Näppäimet %1:stä %2:een lukitsevat vastaavassa kohdassa olevan nopan tai avaavat sen lukituksen,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Välilyönti, Enter tai %1 lukitsee sen tai avaa sen lukituksen.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 avaa kaikkien lukituksen.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Välilyönti, Enter tai %1 avaa kaikkien noppien lukituksen.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>%1-näppäin tai %2 avaa valikon,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 avaa ohjeen,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 sulkee ne.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 lopettaa ohjelman.</translation>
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
        <translation>Oikea napsautus avaa valinnat</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Vieraile sivustollamme!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumbleboxin kotisivu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Heitä nopat napsauttamalla ROLL-painiketta.<byte value="xd"/>Pidä ROLL-painike painettuna, niin nopat pyörivät pidempään.<byte value="xd"/>Lukitse noppa napsauttamalla sitä.<byte value="xd"/>Avaa nopan lukitus napsauttamalla sitä uudelleen.<byte value="xd"/>Avaa kaikkien noppien lukitus napsauttamalla CLEAR-painiketta.<byte value="xd"/>Siinä kaikki. Hauskoja hetkiä!</translation>
    </message>
</context>
</TS>
