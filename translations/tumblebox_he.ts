<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>אחת</translation>
    </message>
    <message>
        <source>two</source>
        <translation>שתיים</translation>
    </message>
    <message>
        <source>three</source>
        <translation>שלוש</translation>
    </message>
    <message>
        <source>four</source>
        <translation>ארבע</translation>
    </message>
    <message>
        <source>five</source>
        <translation>חמש</translation>
    </message>
    <message>
        <source>six</source>
        <translation>שש</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>מתגלגלת</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, נעולה</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, לא נעולה</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 ו־%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>קוביות: %1. סך הכול: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>קוביות: %1. נעולה: %2. סך הכול: %3</numerusform>
            <numerusform>קוביות: %1. נעולות: %2. סך הכול: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>קובייה %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>כל הקוביות שוחררו</translation>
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
        <translation>הטלה</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>שגיאה לא צפויה</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>מאגר הדף חסר</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>רווח או Enter פותחים את הדף.</translation>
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
        <translation>לא ניתן ליצור את הקובץ %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>שגיאה בכתיבה לזרם</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 ו־%2 מעבירים את המיקוד בין הקוביות לכפתורים.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>יש להחזיק את %1 לחוץ כדי להטיל את הקוביות.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>יש להחזיק את מקש הרווח, או את %1 בכל מקום בחלון, כדי להטיל את הקוביות שאינן נעולות.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>המקשים מ־%1 עד %2 נועלים או משחררים את הקובייה במקום המתאים,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>רווח, Enter או %1 נועלים אותה או משחררים אותה.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 משחרר את כולן.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>רווח, Enter או %1 משחררים את כל הקוביות.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>מקש %1 או %2 פותחים את התפריט,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 פותח את העזרה,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 סוגר אותם.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 סוגר את התוכנית.</translation>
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
        <translation>לחיצה ימנית לאפשרויות</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>בקרו באתר שלנו!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>אתר הבית של Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>לחיצה על ROLL מטילה את הקוביות.<byte value="xd"/>החזקת ROLL מגלגלת את הקוביות זמן רב יותר.<byte value="xd"/>לחיצה על קובייה נועלת אותה.<byte value="xd"/>לחיצה נוספת על הקובייה משחררת אותה.<byte value="xd"/>לחיצה על CLEAR משחררת את כל הקוביות.<byte value="xd"/>זה הכול. תיהנו!</translation>
    </message>
</context>
</TS>
