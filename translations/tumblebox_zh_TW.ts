<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>一點</translation>
    </message>
    <message>
        <source>two</source>
        <translation>二點</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三點</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四點</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五點</translation>
    </message>
    <message>
        <source>six</source>
        <translation>六點</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>滾動中</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>，已鎖定</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>，未鎖定</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>骰子：%1。總計：%2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>骰子：%1。已鎖定：%2。總計：%3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>骰子 %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>所有骰子已解除鎖定</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s spoken name: %1 is the caption painted on it (ROLL, CLEAR), as the help names it; %2 its name.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>The full stop the box adds after an error&apos;s text (%1).</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>Form1Definition</name>
    <message>
        <source>Roll</source>
        <translation>擲骰</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>未預期的錯誤</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>缺少頁面緩衝區</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>空白鍵或 Enter 鍵可開啟該頁面。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences of the key help, or a hint and its keys: a space in most languages, none after 。 or ，.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>無法建立檔案 %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>串流寫入錯誤</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 和 %2 可在骰子與按鈕之間移動焦點。</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>按住 %1 擲骰。</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>按住空白鍵，或在視窗任意位置按住 %1，即可擲出未鎖定的骰子。</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>%1 至 %2 可鎖定或解除鎖定對應位置的骰子，</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>空白鍵、Enter 鍵或 %1 可鎖定或解除鎖定該骰子。</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 可全部解除鎖定。</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>空白鍵、Enter 鍵或 %1 可解除鎖定所有骰子。</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>%1鍵或 %2 可開啟選單，</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 可開啟說明，</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 可將其關閉。</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 可結束程式。</translation>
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
        <translation>按右鍵檢視選項</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>歡迎造訪我們的網站！</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumblebox 網站</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>按一下 ROLL 擲骰子。<byte value="xd"/>按住 ROLL 讓骰子滾動更久。<byte value="xd"/>按一下骰子即可鎖定。<byte value="xd"/>再按一下骰子即可解除鎖定。<byte value="xd"/>按一下 CLEAR 解除鎖定所有骰子。<byte value="xd"/>就這麼簡單，祝您玩得愉快！</translation>
    </message>
</context>
</TS>
