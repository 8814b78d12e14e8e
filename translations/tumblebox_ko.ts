<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>하나</translation>
    </message>
    <message>
        <source>two</source>
        <translation>둘</translation>
    </message>
    <message>
        <source>three</source>
        <translation>셋</translation>
    </message>
    <message>
        <source>four</source>
        <translation>넷</translation>
    </message>
    <message>
        <source>five</source>
        <translation>다섯</translation>
    </message>
    <message>
        <source>six</source>
        <translation>여섯</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>굴러가는 중</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, 잠김</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, 잠기지 않음</translation>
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
        <translation>주사위 %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>모든 주사위 잠금 해제됨</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>주사위: %1. 합계: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>주사위: %1. 잠김: %2. 합계: %3</numerusform>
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
        <translation>굴리기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>예기치 않은 오류</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>페이지 버퍼가 없습니다</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>스페이스 또는 Enter 키로 페이지를 엽니다.</translation>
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
        <translation>%1 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>스트림 쓰기 오류</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 및 %2 키로 주사위와 버튼 사이를 이동합니다.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>%1 키를 누르고 있으면 주사위를 굴립니다.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>스페이스를 누르고 있거나 창 어디에서나 %1 키를 누르고 있으면 잠기지 않은 주사위를 굴립니다.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>%1부터 %2까지의 키로 해당 위치의 주사위를 잠그거나 잠금 해제하고,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>스페이스, Enter 또는 %1 키로 잠그거나 잠금 해제합니다.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 키로 모두 잠금 해제합니다.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>스페이스, Enter 또는 %1 키로 모든 주사위를 잠금 해제합니다.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>%1 키 또는 %2 키로 메뉴를 열고,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 키로 도움말을 열고,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 키로 닫습니다.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 키로 종료합니다.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>오른쪽 클릭으로 옵션 보기</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>웹사이트를 방문하세요!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Tumblebox 홈페이지</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>ROLL을 클릭하면 주사위를 굴립니다.<byte value="xd"/>ROLL을 누르고 있으면 더 오래 굴립니다.<byte value="xd"/>주사위를 클릭하면 잠급니다.<byte value="xd"/>주사위를 다시 클릭하면 잠금을 해제합니다.<byte value="xd"/>CLEAR를 클릭하면 모든 주사위의 잠금을 해제합니다.<byte value="xd"/>이상입니다. 즐거운 시간 보내세요!</translation>
    </message>
</context>
</TS>
