<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>一点</translation>
    </message>
    <message>
        <source>two</source>
        <translation>二点</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三点</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四点</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五点</translation>
    </message>
    <message>
        <source>six</source>
        <translation>六点</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>滚动中</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>，已锁定</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>，未锁定</translation>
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
        <translation>骰子 %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>所有骰子已解锁</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>骰子：%1。总计：%2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>骰子：%1。已锁定：%2。总计：%3</numerusform>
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
        <translation>掷骰</translation>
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
        <translation>意外错误</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>页面缓冲区缺失</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>空格键或回车键打开该页面。</translation>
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
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>流写入错误</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 和 %2 在骰子和按钮之间移动。</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>按住 %1 掷骰。</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>按住空格键，或在窗口任意位置按住 %1，掷出未锁定的骰子。</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>%1 至 %2 锁定或解锁对应位置的骰子，</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>空格键、回车键或 %1 锁定或解锁该骰子。</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 解锁全部。</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>空格键、回车键或 %1 解锁所有骰子。</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>%1键或 %2 打开菜单，</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 打开帮助，</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 关闭它们。</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 退出程序。</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>右键单击查看选项</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>欢迎访问官网！</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumblebox 主页</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>单击 ROLL 掷骰子。<byte value="xd"/>按住 ROLL 让骰子滚动更久。<byte value="xd"/>单击骰子将其锁定。<byte value="xd"/>再次单击骰子将其解锁。<byte value="xd"/>单击 CLEAR 解锁所有骰子。<byte value="xd"/>就这么简单，祝您玩得开心！</translation>
    </message>
</context>
</TS>
