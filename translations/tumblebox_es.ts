<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rodando</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, bloqueado</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, no bloqueado</translation>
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
        <translation>Todos los dados desbloqueados</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Dados: %1. Total: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Dados: %1. Bloqueado: %2. Total: %3</numerusform>
            <numerusform>Dados: %1. Bloqueados: %2. Total: %3</numerusform>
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
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Falta el búfer de la página</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Espacio o Intro abre la página.</translation>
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
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 y %2 pasan de un dado o botón a otro.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Mantenga pulsada la tecla %1 para lanzar los dados.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Mantenga pulsado Espacio, o %1 en cualquier lugar, para lanzar los dados no bloqueados.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Las teclas del %1 al %2 bloquean o desbloquean el dado de la posición correspondiente,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Espacio, Intro o %1 lo bloquea o lo desbloquea.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 los desbloquea todos.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Espacio, Intro o %1 desbloquea todos los dados.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>La tecla %1 o %2 abre el menú,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 abre la ayuda,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 los cierra.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 cierra el programa.</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Right-Click for Options</source>
        <translation>Clic derecho para ver las opciones</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>¡Visítenos en línea!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Página web de Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Pulse ROLL para lanzar los dados.<byte value="xd"/>Mantenga pulsado ROLL para que rueden más tiempo.<byte value="xd"/>Pulse en un dado para bloquearlo.<byte value="xd"/>Pulse de nuevo en el dado para desbloquearlo.<byte value="xd"/>Pulse CLEAR para desbloquear todos los dados.<byte value="xd"/>Eso es todo. ¡Que lo disfrute!</translation>
    </message>
</context>
</TS>
