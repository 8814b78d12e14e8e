<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AccessibleDie</name>
    <message>
        <source>one</source>
        <translation>ένα</translation>
    </message>
    <message>
        <source>two</source>
        <translation>δύο</translation>
    </message>
    <message>
        <source>three</source>
        <translation>τρία</translation>
    </message>
    <message>
        <source>four</source>
        <translation>τέσσερα</translation>
    </message>
    <message>
        <source>five</source>
        <translation>πέντε</translation>
    </message>
    <message>
        <source>six</source>
        <translation>έξι</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the die&apos;s name (&quot;Die 3&quot;), %2 its face or &quot;rolling&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>κυλάει</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, κλειδωμένο</translation>
    </message>
    <message>
        <source>, not locked</source>
        <translation>, ξεκλείδωτο</translation>
    </message>
</context>
<context>
    <name>AccessibleElements</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of places: &quot;2 and 5&quot;.</extracomment>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: %1. Total %2</source>
        <extracomment>%1 is the faces left to right, each after the last&apos;s comma; %2 their total.</extracomment>
        <translation>Ζάρια: %1. Σύνολο: %2</translation>
    </message>
    <message numerus="yes">
        <source>Dice: %1. Locked: %2. Total %3</source>
        <extracomment>%2 is the places of the locked dice, counted from the left: &quot;2&quot;, &quot;2 and 5&quot;, &quot;1, 2 and 5&quot;; the form follows how many they are.</extracomment>
        <translation>
            <numerusform>Ζάρια: %1. Κλειδωμένο: %2. Σύνολο: %3</numerusform>
            <numerusform>Ζάρια: %1. Κλειδωμένα: %2. Σύνολο: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Ζάρι %1</translation>
    </message>
    <message>
        <source>All dice unlocked</source>
        <translation>Όλα τα ζάρια ξεκλειδώθηκαν</translation>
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
        <translation>Ρίψη</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Απροσδόκητο σφάλμα</translation>
    </message>
</context>
<context>
    <name>HomePageLink</name>
    <message>
        <source>The page buffer is missing</source>
        <translation>Λείπει η προσωρινή μνήμη της σελίδας</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space or Return opens it.</source>
        <translation>Το Διάστημα ή το Enter ανοίγει τη σελίδα.</translation>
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
        <translation>Δεν είναι δυνατή η δημιουργία του αρχείου %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Σφάλμα εγγραφής στη ροή</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>%1 and %2 move between the dice and the buttons.</source>
        <translation>Τα %1 και %2 μετακινούν την εστίαση ανάμεσα στα ζάρια και στα κουμπιά.</translation>
    </message>
    <message>
        <source>Hold %1 to roll.</source>
        <translation>Κρατήστε πατημένο το %1 για να ρίξετε τα ζάρια.</translation>
    </message>
    <message>
        <source>Hold Space, or %1 anywhere, to roll the unlocked dice.</source>
        <translation>Κρατήστε πατημένο το Διάστημα, ή το %1 οπουδήποτε στο παράθυρο, για να ρίξετε τα ξεκλείδωτα ζάρια.</translation>
    </message>
    <message>
        <source>%1 to %2 lock or unlock the die at that place,</source>
        <translation>Τα πλήκτρα από %1 έως %2 κλειδώνουν ή ξεκλειδώνουν το ζάρι στην αντίστοιχη θέση,</translation>
    </message>
    <message>
        <source>Space, Return or %1 locks it or unlocks it.</source>
        <translation>Το Διάστημα, το Enter ή το %1 το κλειδώνει ή το ξεκλειδώνει.</translation>
    </message>
    <message>
        <source>%1 unlocks all.</source>
        <translation>το %1 τα ξεκλειδώνει όλα.</translation>
    </message>
    <message>
        <source>Space, Return or %1 unlocks all dice.</source>
        <translation>Το Διάστημα, το Enter ή το %1 ξεκλειδώνει όλα τα ζάρια.</translation>
    </message>
    <message>
        <source>The %1 key or %2 opens the menu,</source>
        <translation>Το πλήκτρο %1 ή το %2 ανοίγει το μενού,</translation>
    </message>
    <message>
        <source>%1 opens Help,</source>
        <translation>το %1 ανοίγει τη Βοήθεια,</translation>
    </message>
    <message>
        <source>%1 closes them.</source>
        <translation>το %1 τα κλείνει.</translation>
    </message>
    <message>
        <source>%1 quits.</source>
        <translation>Το %1 τερματίζει το πρόγραμμα.</translation>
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
        <translation>Δεξί κλικ για επιλογές</translation>
    </message>
    <message>
        <source>Visit us Online!</source>
        <translation>Επισκεφθείτε μας στο διαδίκτυο!</translation>
    </message>
    <message>
        <source>Tumblebox home page</source>
        <translation>Ιστότοπος του Tumblebox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Click ROLL to roll dice.<byte value="xd"/>Hold ROLL to roll dice longer.<byte value="xd"/>Click on a die to lock it.<byte value="xd"/>Click on die again to unlock it.<byte value="xd"/>Click on CLEAR to unlock all dice.<byte value="xd"/>Thats it...Enjoy</source>
        <translation>Κάντε κλικ στο ROLL για να ρίξετε τα ζάρια.<byte value="xd"/>Κρατήστε πατημένο το ROLL για να κυλούν τα ζάρια περισσότερο.<byte value="xd"/>Κάντε κλικ σε ένα ζάρι για να το κλειδώσετε.<byte value="xd"/>Κάντε ξανά κλικ στο ζάρι για να το ξεκλειδώσετε.<byte value="xd"/>Κάντε κλικ στο CLEAR για να ξεκλειδώσετε όλα τα ζάρια.<byte value="xd"/>Αυτό ήταν. Καλή διασκέδαση!</translation>
    </message>
</context>
</TS>
