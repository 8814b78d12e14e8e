<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>واحد</translation>
    </message>
    <message>
        <source>two</source>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>three</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>four</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>five</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>six</source>
        <translation>ستة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>يتدحرج</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>، مقفل</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>، غير مقفل</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>النرد: %1. المجموع: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>النرد: %1. المقفلة: %2. المجموع: %3</numerusform>
            <numerusform>النرد: %1. المقفل: %2. المجموع: %3</numerusform>
            <numerusform>النرد: %1. المقفلان: %2. المجموع: %3</numerusform>
            <numerusform>النرد: %1. المقفلة: %2. المجموع: %3</numerusform>
            <numerusform>النرد: %1. المقفلة: %2. المجموع: %3</numerusform>
            <numerusform>النرد: %1. المقفلة: %2. المجموع: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>حجر النرد %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>أُلغي قفل جميع أحجار النرد</translation>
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
        <translation>رمي</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>خطأ غير متوقع</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>ذاكرة الصفحة المؤقتة مفقودة</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>يفتح مفتاح المسافة أو مفتاح الإدخال الصفحة.</translation>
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
        <translation>تعذّر إنشاء الملف %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>خطأ في الكتابة إلى الدفق</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>ينقل %1 و%2 التركيز بين أحجار النرد والأزرار.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>اضغط على %1 باستمرار لرمي النرد.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>اضغط باستمرار على مفتاح المسافة، أو على %1 في أي مكان، لرمي أحجار النرد غير المقفلة.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>المفاتيح من %1 إلى %2 تقفل حجر النرد في الموضع المقابل أو تفك قفله،</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>اضغط على مفتاح المسافة أو الإدخال أو %1 لقفله أو فك قفله.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>و%1 يفك قفلها جميعًا.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>اضغط على مفتاح المسافة أو الإدخال أو %1 لفك قفل جميع أحجار النرد.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>مفتاح %1 أو %2 يفتح القائمة،</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>و%1 يفتح المساعدة،</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>و%1 يغلقهما.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 يُنهي البرنامج.</translation>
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
        <translation>انقر بالزر الأيمن لعرض الخيارات</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>زورونا على الإنترنت!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>موقع Tumblebox على الويب</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>انقر على ROLL لرمي النرد.<byte value="xd"/>اضغط على ROLL باستمرار لرمي النرد مدة أطول.<byte value="xd"/>انقر على حجر نرد لقفله.<byte value="xd"/>انقر على حجر النرد مرة أخرى لفك قفله.<byte value="xd"/>انقر على CLEAR لفك قفل جميع أحجار النرد.<byte value="xd"/>هذا كل شيء. استمتع!</translation>
    </message>
</context>
</TS>
