<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BoardNews</name>
    <message numerus="yes">
        <source>%1 holds %n squares: %2.</source>
        <extracomment>Said when the state is asked for: %1 is a player&apos;s name (&quot;Red&quot;), %n how many squares they hold (1 to 36), %2 the numbers of those squares, listed in the language&apos;s own way (&quot;4, 8 and 12&quot;). With one square: &quot;Red holds square 12.&quot;</extracomment>
        <translation>
            <numerusform>%1 holds square %2.</numerusform>
            <numerusform>%1 holds %n squares: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n squares are free.</source>
        <extracomment>The state report&apos;s last line: %n is how many squares nobody holds (1 to 36). With one: &quot;One square is free.&quot;</extracomment>
        <translation>
            <numerusform>One square is free.</numerusform>
            <numerusform>%n squares are free.</numerusform>
        </translation>
    </message>
</context>
</TS>
