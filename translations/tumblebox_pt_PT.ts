<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>a rolar</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, bloqueado</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, não bloqueado</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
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
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Todos os dados desbloqueados</translation>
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
        <translation>Lançar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Falta a memória intermédia da página</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Espaço ou Enter abre a página.</translation>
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
        <translation>Não é possível criar o ficheiro %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de escrita no fluxo</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>%1 e %2 movem o foco entre os dados e os botões.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Mantenha %1 premido para lançar os dados.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Mantenha premida a tecla Espaço, ou %1 em qualquer ponto da janela, para lançar os dados não bloqueados.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>As teclas %1 a %2 bloqueiam ou desbloqueiam o dado na posição correspondente,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Espaço, Enter ou %1 bloqueia-o ou desbloqueia-o.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>%1 desbloqueia-os todos.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Espaço, Enter ou %1 desbloqueia todos os dados.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>A tecla %1 ou %2 abre o menu,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>%1 abre a ajuda,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>%1 fecha-os.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>%1 termina o programa.</translation>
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
        <translation>Clique com o botão direito para ver as opções</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Visite-nos na Internet!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Página web do Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Clique em ROLL para lançar os dados.<byte value="xd"/>Mantenha ROLL premido para os dados rolarem mais tempo.<byte value="xd"/>Clique num dado para o bloquear.<byte value="xd"/>Clique novamente no dado para o desbloquear.<byte value="xd"/>Clique em CLEAR para desbloquear todos os dados.<byte value="xd"/>É tudo. Divirta-se!</translation>
    </message>
</context>
</TS>
