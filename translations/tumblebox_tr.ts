<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>bir</translation>
    </message>
    <message>
        <source>two</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>three</source>
        <translation>üç</translation>
    </message>
    <message>
        <source>four</source>
        <translation>dört</translation>
    </message>
    <message>
        <source>five</source>
        <translation>beş</translation>
    </message>
    <message>
        <source>six</source>
        <translation>altı</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>yuvarlanıyor</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, kilitli</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, kilitli değil</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Zarlar: %1. Toplam: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Zarlar: %1. Kilitli: %2. Toplam: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Zar %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Tüm zarların kilidi açıldı</translation>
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
        <translation>Zar at</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Beklenmeyen hata</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Sayfa arabelleği eksik</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Boşluk veya Enter sayfayı açar.</translation>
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
        <translation>%1 dosyası oluşturulamıyor</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Akışa yazma hatası</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 ve %2 odağı zarlar ve düğmeler arasında taşır.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Zar atmak için %1 tuşunu basılı tutun.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Kilitli olmayan zarları atmak için Boşluk tuşunu veya pencerenin herhangi bir yerinde %1 tuşunu basılı tutun.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>%1 ile %2 arasındaki tuşlar ilgili konumdaki zarı kilitler veya kilidini açar,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Boşluk, Enter veya %1 zarı kilitler ya da kilidini açar.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 tümünün kilidini açar.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Boşluk, Enter veya %1 tüm zarların kilidini açar.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>%1 tuşu veya %2 menüyü açar,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 yardımı açar,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 bunları kapatır.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 programı kapatır.</translation>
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
        <translation>Seçenekler için sağ tıklayın</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Web sitemizi ziyaret edin!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumblebox web sitesi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Zar atmak için ROLL düğmesine tıklayın.<byte value="xd"/>Zarların daha uzun süre yuvarlanması için ROLL düğmesini basılı tutun.<byte value="xd"/>Bir zarı kilitlemek için üzerine tıklayın.<byte value="xd"/>Kilidini açmak için zara yeniden tıklayın.<byte value="xd"/>Tüm zarların kilidini açmak için CLEAR düğmesine tıklayın.<byte value="xd"/>Hepsi bu kadar. İyi eğlenceler!</translation>
    </message>
</context>
</TS>
