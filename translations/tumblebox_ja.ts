<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>1の目</translation>
    </message>
    <message>
        <source>two</source>
        <translation>2の目</translation>
    </message>
    <message>
        <source>three</source>
        <translation>3の目</translation>
    </message>
    <message>
        <source>four</source>
        <translation>4の目</translation>
    </message>
    <message>
        <source>five</source>
        <translation>5の目</translation>
    </message>
    <message>
        <source>six</source>
        <translation>6の目</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>転がり中</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>、ロック中</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>、ロックなし</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>サイコロ %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>すべてのサイコロのロックを解除しました</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>サイコロ：%1。合計：%2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>サイコロ：%1。ロック中：%2。合計：%3</numerusform>
        </translation>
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
        <translation>振る</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>ページのバッファーがありません</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>スペースキーまたは Enter キーでページを開きます。</translation>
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
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>ストリームへの書き込みエラー</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 と %2 でサイコロとボタンの間を移動します。</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>%1 を押し続けるとサイコロを振ります。</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>スペースキー、またはウィンドウ内のどこでも %1 を押し続けると、ロックしていないサイコロを振ります。</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>%1～%2 でその位置のサイコロをロックまたはロック解除し、</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>スペースキー、Enter キー、または %1 キーでロックまたはロック解除します。</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 ですべてのロックを解除します。</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>スペースキー、Enter キー、または %1 キーですべてのサイコロのロックを解除します。</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>%1 キーまたは %2 でメニューを開き、</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 でヘルプを開き、</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 で閉じます。</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 で終了します。</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>右クリックでオプション</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>ウェブサイトをご覧ください！</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumblebox ホームページ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>ROLL をクリックするとサイコロを振ります。<byte value="xd"/>ROLL を押し続けると、長く振り続けます。<byte value="xd"/>サイコロをクリックするとロックします。<byte value="xd"/>もう一度クリックするとロックを解除します。<byte value="xd"/>CLEAR をクリックすると、すべてのサイコロのロックを解除します。<byte value="xd"/>以上です。お楽しみください！</translation>
    </message>
</context>
</TS>
