<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardNews</name>
    <message>
        <source>%1 holds no square.</source>
        <extracomment>Said when the state is asked for: %1 is a player&apos;s name (&quot;Red&quot;).</extracomment>
        <translation>%1 no tiene ninguna casilla.</translation>
    </message>
    <message>
        <source>Rolled %1, %2 and %3.</source>
        <extracomment>Spoken after a roll: the left, middle and right die&apos;s values.</extracomment>
        <translation>Tirada: %1, %2 y %3.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <extracomment>Spoken when the turn passes or a challenge is settled: %1 is the name of the player to move (&quot;Green&quot;).</extracomment>
        <translation>Le toca a %1.</translation>
    </message>
    <message>
        <source>%1 claims square %2.</source>
        <extracomment>Spoken when a square is claimed: %1 is the claimer&apos;s name (&quot;Red&quot;), %2 the square&apos;s number.</extracomment>
        <translation>%1 toma la casilla %2.</translation>
    </message>
    <message>
        <source>Square %1 goes to %2.</source>
        <extracomment>Spoken when a settled challenge gives a square to another player: %1 is the square&apos;s number, %2 the new owner&apos;s name (&quot;Blue&quot;).</extracomment>
        <translation>La casilla %1 pasa a ser de %2.</translation>
    </message>
    <message>
        <source>New game: every square is free.</source>
        <extracomment>Spoken when New Game has cleared the board.</extracomment>
        <translation>Nueva partida: todas las casillas están libres.</translation>
    </message>
    <message>
        <source>The dice show %1, %2 and %3.</source>
        <extracomment>The first line of the state report: the left, middle and right die&apos;s values.</extracomment>
        <translation>Los dados muestran %1, %2 y %3.</translation>
    </message>
    <message>
        <source>%1 to play, and has rolled.</source>
        <extracomment>The state report&apos;s second line once the player to move has rolled: %1 is their name (&quot;Green&quot;).</extracomment>
        <translation>Le toca a %1, que ya ha tirado los dados.</translation>
    </message>
    <message>
        <source>No square is free.</source>
        <extracomment>The state report&apos;s last line when every square is held.</extracomment>
        <translation>No queda ninguna casilla libre.</translation>
    </message>
    <message>
        <source>The challenge failed; the claim stands.</source>
        <extracomment>Spoken when the players answered that a challenge failed and the challenger holds no square to take: the claim stays as it was.</extracomment>
        <translation>Quien dudó no tenía razón; la jugada se mantiene.</translation>
    </message>
    <message>
        <source>There is no claim to challenge.</source>
        <extracomment>The state report&apos;s line when the last turn ended without a claim, or nobody has claimed yet.</extracomment>
        <translation>No hay ninguna jugada de la que dudar.</translation>
    </message>
    <message>
        <source>%1 claimed square %2 last; it may still be challenged.</source>
        <extracomment>The state report&apos;s line on the last claim while it may be challenged: %1 the claimer&apos;s name (&quot;Red&quot;), %2 the square&apos;s number.</extracomment>
        <translation>%1 tomó la casilla %2 en la última jugada; todavía se puede dudar de ella.</translation>
    </message>
    <message>
        <source>%1 claimed square %2 last; it can no longer be challenged.</source>
        <extracomment>The state report&apos;s line on the last claim once the player to move has rolled: %1 the claimer&apos;s name (&quot;Red&quot;), %2 the square&apos;s number.</extracomment>
        <translation>%1 tomó la casilla %2 en la última jugada; ya no se puede dudar de ella.</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <extracomment>Spoken when an arrow key points off the board: the frame stays where it is.</extracomment>
        <translation>Borde del tablero.</translation>
    </message>
    <message>
        <source>There is no square %1.</source>
        <extracomment>Spoken when the digits typed name no square: %1 is the number typed (0).</extracomment>
        <translation>No existe la casilla %1.</translation>
    </message>
    <message>
        <source>No square chosen: type its number or use the arrows.</source>
        <extracomment>Spoken when Enter, Space or Tab is pressed on the board with no square in the frame: how to choose one.</extracomment>
        <translation>No hay casilla elegida: escribe su número o usa las flechas.</translation>
    </message>
    <message>
        <source>No roll yet.</source>
        <extracomment>The first line of the state report before anyone has rolled.</extracomment>
        <translation>Todavía no se han tirado los dados.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n squares: %2.</source>
        <extracomment>Said when the state is asked for: %1 is a player&apos;s name (&quot;Red&quot;), %n how many squares they hold (1 to 36), %2 the numbers of those squares, listed in the language&apos;s own way (&quot;4, 8 and 12&quot;). With one square: &quot;Red holds square 12.&quot;</extracomment>
        <translation>
            <numerusform>%1 tiene la casilla %2.</numerusform>
            <numerusform>%1 tiene %n casillas: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n squares are free.</source>
        <extracomment>The state report&apos;s last line: %n is how many squares nobody holds (1 to 36). With one: &quot;One square is free.&quot;</extracomment>
        <translation>
            <numerusform>Queda una casilla libre.</numerusform>
            <numerusform>Quedan %n casillas libres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tallyroll, a dice game for four players who share one computer.</source>
        <extracomment>The first line of &quot;tallyroll --help&quot;.</extracomment>
        <translation>Tallyroll, un juego de dados para cuatro jugadores que comparten una misma pantalla.</translation>
    </message>
    <message>
        <source>%1
Usage: %2 [--help] [--version]
</source>
        <extracomment>On stderr after an unknown option: %1 says what was wrong, %2 is the program&apos;s name.</extracomment>
        <translation>%1
Uso: %2 [--help] [--version]
</translation>
    </message>
    <message>
        <source>tallyroll: cannot open the display (DISPLAY is not set); start the game from a desktop session, or set DISPLAY to a running X display (tallyroll --help works without one)</source>
        <extracomment>On stderr when there is no X display to show the game on.</extracomment>
        <translation>tallyroll: no se puede abrir la pantalla (la variable DISPLAY no está definida); inicia el juego desde una sesión de escritorio o haz que DISPLAY apunte a una pantalla X activa (tallyroll --help funciona sin pantalla).</translation>
    </message>
    <message>
        <source>tallyroll: cannot open the display %1; start the game from a desktop session, or set DISPLAY to a running X display (tallyroll --help works without one)</source>
        <extracomment>On stderr when the X display does not answer; %1 is its name, such as :0.</extracomment>
        <translation>tallyroll: no se puede abrir la pantalla %1; inicia el juego desde una sesión de escritorio o haz que DISPLAY apunte a una pantalla X activa (tallyroll --help funciona sin pantalla).</translation>
    </message>
    <message>
        <source>tallyroll: Qt&apos;s %1 platform is not installed (Debian package qt6-wayland); install it, or use the X display with QT_QPA_PLATFORM=xcb (tallyroll --help works without one)</source>
        <extracomment>On stderr when Qt was asked for a Wayland platform it lacks; %1 is its name, such as wayland.</extracomment>
        <translation>tallyroll: la plataforma %1 de Qt no está instalada (paquete de Debian qt6-wayland); instálala o usa la pantalla X con QT_QPA_PLATFORM=xcb (tallyroll --help funciona sin pantalla).</translation>
    </message>
    <message>
        <source>tallyroll: cannot reach the Wayland display %1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running one (tallyroll --help works without one)</source>
        <extracomment>On stderr when no Wayland compositor answers; %1 is the display&apos;s name, such as wayland-0.</extracomment>
        <translation>tallyroll: la pantalla Wayland %1 no responde; inicia el juego desde una sesión de escritorio o haz que WAYLAND_DISPLAY apunte a una pantalla Wayland activa (tallyroll --help funciona sin pantalla).</translation>
    </message>
    <message>
        <source>Options that Qt reads:</source>
        <extracomment>&quot;tallyroll --help-all&quot;: the heading above the options that Qt itself reads; they are listed after it.</extracomment>
        <translation>Opciones que lee Qt:</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>&quot;tallyroll --help-all&quot;: stands for the value an option takes, as in &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>valor</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>&quot;tallyroll --help&quot;: what -h and --help do.</extracomment>
        <translation>Muestra la ayuda de las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>&quot;tallyroll --help&quot;: what --help-all does.</extracomment>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>&quot;tallyroll --help&quot;: what -v and --version do.</extracomment>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>tallyroll: Qt has no platform named %1; use xcb or wayland, or leave -platform and QT_QPA_PLATFORM unset (tallyroll --help works without one)</source>
        <extracomment>On stderr when the player asked Qt for a window platform it does not have; %1 is the name given.</extracomment>
        <translation>tallyroll: Qt no tiene ninguna plataforma llamada %1; usa xcb o wayland, o no indiques -platform ni QT_QPA_PLATFORM (tallyroll --help funciona sin pantalla).</translation>
    </message>
    <message>
        <source>tallyroll: the platform list &quot;%1&quot; has an entry without a name; use xcb or wayland, or leave -platform and QT_QPA_PLATFORM unset (tallyroll --help works without one)</source>
        <extracomment>On stderr when -platform or QT_QPA_PLATFORM holds a list (names parted by &quot;;&quot;) with an empty place in it; %1 is the list as given, such as &quot;;;&quot;.</extracomment>
        <translation>tallyroll: la lista de plataformas «%1» tiene una entrada sin nombre; usa xcb o wayland, o no indiques -platform ni QT_QPA_PLATFORM (tallyroll --help funciona sin pantalla).</translation>
    </message>
    <message>
        <source>On a Wayland desktop (WAYLAND_DISPLAY set) the game shows its windows on Wayland itself, where they stay sharp at every scale; elsewhere on the X display that DISPLAY names. -platform or QT_QPA_PLATFORM (xcb or wayland) chooses instead.</source>
        <extracomment>In &quot;tallyroll --help&quot;, after the first line: where the game&apos;s windows open. WAYLAND_DISPLAY, DISPLAY, -platform, QT_QPA_PLATFORM, xcb and wayland are names to keep as they are.</extracomment>
        <translation>En un escritorio Wayland (con WAYLAND_DISPLAY definida), el juego muestra sus ventanas directamente en Wayland, donde se ven nítidas a cualquier escala; en otro caso, en la pantalla X que indica DISPLAY. Con -platform o QT_QPA_PLATFORM (xcb o wayland) se puede elegir la plataforma.</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>&amp;Roll Dice</source>
        <extracomment>Board button, 71 pixels wide. Its accelerator letter is also its key on the board: the three buttons and the menu bar need different letters.</extracomment>
        <translation>&amp;Tirar</translation>
    </message>
    <message>
        <source>Red:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Green:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Amarillo:</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <extracomment>Board button, 67 pixels wide: ends the turn without a claim. Its accelerator letter is also its key on the board.</extracomment>
        <translation>&amp;Pasar</translation>
    </message>
    <message>
        <source>&amp;Challenge</source>
        <extracomment>Board button, 74 pixels wide: disputes the last claim. Its accelerator letter is also its key on the board.</extracomment>
        <translation>&amp;Dudar</translation>
    </message>
    <message>
        <source>Left die</source>
        <extracomment>Screen-reader name of the left one of the three dice.</extracomment>
        <translation>Dado izquierdo</translation>
    </message>
    <message>
        <source>Middle die</source>
        <extracomment>Screen-reader name of the middle one of the three dice.</extracomment>
        <translation>Dado central</translation>
    </message>
    <message>
        <source>Right die</source>
        <extracomment>Screen-reader name of the right one of the three dice.</extracomment>
        <translation>Dado derecho</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a prompt: %1 the player&apos;s name, %2 the prompt (empty when it is not that player&apos;s turn).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>A message box&apos;s only button.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A message box&apos;s button; its accelerator must differ from &quot;&amp;No&quot;&apos;s.</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>A message box&apos;s button; its accelerator must differ from &quot;&amp;Yes&quot;&apos;s.</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>Caption of the box that reports a failure while the game starts.</extracomment>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>a question</comment>
        <extracomment>Caption of the box that asks a question to answer Yes or No (&quot;Was the challenge successful?&quot;).</extracomment>
        <translation>Tallyroll: duda</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the state of the game</comment>
        <extracomment>Caption of the box that F2 opens: the state of the game (the dice, whose turn it is, the squares each player holds).</extracomment>
        <translation>Estado de la partida</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>a refused move</comment>
        <extracomment>Caption of a box that tells why a move or an answer was refused (&quot;You can only roll once per turn.&quot;).</extracomment>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>OwnFrame</name>
    <message>
        <source>Minimise</source>
        <extracomment>Screen-reader name of the title-bar button that minimises the window.</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Screen-reader name of the title-bar button that closes the window.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Red</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Already taken by red.</source>
        <extracomment>Message box: a square clicked that Red owns already.</extracomment>
        <translation>Esta casilla ya es de Rojo.</translation>
    </message>
    <message>
        <source>Already taken by green.</source>
        <extracomment>Message box: a square clicked that Green owns already.</extracomment>
        <translation>Esta casilla ya es de Verde.</translation>
    </message>
    <message>
        <source>Already taken by blue.</source>
        <extracomment>Message box: a square clicked that Blue owns already.</extracomment>
        <translation>Esta casilla ya es de Azul.</translation>
    </message>
    <message>
        <source>Already taken by yellow.</source>
        <extracomment>Message box: a square clicked that Yellow owns already.</extracomment>
        <translation>Esta casilla ya es de Amarillo.</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <extracomment>Prompt beside the first player&apos;s name at the start of a game. The board leaves it about 230 pixels.</extracomment>
        <translation>Tirar los dados</translation>
    </message>
    <message>
        <source>Pick Panel or Finished</source>
        <extracomment>Prompt beside the current player&apos;s name after the roll: click a square (&quot;panel&quot;) or press Finished. About 230 pixels of room.</extracomment>
        <translation>Elegir una casilla o pasar</translation>
    </message>
    <message>
        <source>Roll Dice, Finished, or Challenge</source>
        <extracomment>Prompt beside the current player&apos;s name before the roll, once a turn has ended. About 230 pixels of room.</extracomment>
        <translation>Tirar, pasar o dudar</translation>
    </message>
    <message>
        <source>Press the &apos;Roll Dice&apos; button first.</source>
        <extracomment>Message box: a square was clicked before the roll. &apos;Roll Dice&apos; is the button&apos;s caption without its accelerator.</extracomment>
        <translation>Tira primero los dados con «Tirar».</translation>
    </message>
    <message>
        <source>You cannot roll twice in the same turn.</source>
        <extracomment>Message box: Roll Dice pressed a second time in one turn.</extracomment>
        <translation>No puedes tirar dos veces en el mismo turno.</translation>
    </message>
    <message>
        <source>A challenge cannot be made until the player presses the &apos;Roll Dice&apos; button and selects a square.</source>
        <extracomment>Message box: Challenge pressed when there is no claim to challenge. &apos;Roll Dice&apos; is the button&apos;s caption without its accelerator.</extracomment>
        <translation>Ahora no hay ninguna jugada de la que dudar.</translation>
    </message>
</context>
<context>
    <name>TAbout_Form</name>
    <message>
        <source>About Tallyroll</source>
        <extracomment>Title of the splash window, read by screen readers; &quot;Tallyroll&quot; is the product name.</extracomment>
        <translation>Acerca de Tallyroll</translation>
    </message>
    <message>
        <source>Version: 1.1</source>
        <extracomment>Splash window heading, bold; keep the version number.</extracomment>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>A dice game for four players at one table.
© 2026 The Tallyroll developers</source>
        <extracomment>Splash window: two centred lines of at most 274 pixels.</extracomment>
        <translation>Un juego de dados para cuatro en una mesa.
© 2026 los desarrolladores de Tallyroll</translation>
    </message>
</context>
<context>
    <name>TDieImage</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Screen-reader name of a die: %1 is which die (&quot;Left die&quot;), %2 the value it shows.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TGameChallengeForm</name>
    <message>
        <source>Tallyroll: Challenge</source>
        <extracomment>Caption of the challenge window; &quot;Tallyroll&quot; is the product name.</extracomment>
        <translation>Tallyroll: duda</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Dialog button, 89 pixels wide with its glyph.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source> &amp;Player Challenging </source>
        <extracomment>Caption of the group of player names, in its frame&apos;s top edge (207 pixels); keep a space at both ends. Its accelerator must differ from OK&apos;s and Cancel&apos;s.</extracomment>
        <translation> Jugador que &amp;duda </translation>
    </message>
    <message>
        <source>%1 choose %2; challenge it?</source>
        <extracomment>The challenge window&apos;s question: %1 is the name of the player who claimed (&quot;Red&quot;), %2 the number of the square. Centred in two lines of about 240 pixels.</extracomment>
        <translation>%1 ha tomado la casilla %2.
¿Alguien duda de la jugada?</translation>
    </message>
    <message>
        <source>The challenging player was not selected.</source>
        <extracomment>Message box: OK pressed in the challenge window with no challenger chosen.</extracomment>
        <translation>Elige primero quién duda.</translation>
    </message>
    <message>
        <source>Was the challenge successful?</source>
        <extracomment>Yes/No question after the players have settled a challenge at the table.</extracomment>
        <translation>¿Tenía razón quien dudó?</translation>
    </message>
    <message>
        <source>%1 challenges %2&apos;s claim to square %3.</source>
        <extracomment>What a screen reader says as the Yes/No question opens, before the question itself: %1 the challenger&apos;s name (&quot;Blue&quot;), %2 the claimer&apos;s name (&quot;Red&quot;), %3 the square&apos;s number.</extracomment>
        <translation>%1 duda de la jugada de %2 en la casilla %3.</translation>
    </message>
</context>
<context>
    <name>TGameFailedChallengeForm</name>
    <message>
        <source>Game: Challenge Failed</source>
        <extracomment>Caption of the window in which a challenged player takes a square from the challenger who failed.</extracomment>
        <translation>Tallyroll: duda fallida</translation>
    </message>
    <message>
        <source>Choose a &amp;number to take</source>
        <extracomment>Layout text of the label above the number box; replaced each time the window opens.</extracomment>
        <translation>Elige una casilla para &amp;quitar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Dialog button, 89 pixels wide with its glyph.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <extracomment>Start of the failed-challenge window&apos;s label: the taker&apos;s name with the accelerator that leads into the number box (unique in the window).</extracomment>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <extracomment>As &quot;&amp;Red&quot;, for Green.</extracomment>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <extracomment>As &quot;&amp;Red&quot;, for Blue.</extracomment>
        <translation>A&amp;zul</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <extracomment>As &quot;&amp;Red&quot;, for Yellow.</extracomment>
        <translation>A&amp;marillo</translation>
    </message>
    <message>
        <source>%1, select a number to take from %2.</source>
        <extracomment>The failed-challenge window&apos;s label, in the taker&apos;s colour: %1 is the taker&apos;s name with its accelerator (&quot;&amp;Red&quot;), %2 the challenger&apos;s name (&quot;Blue&quot;). Wraps in at most three lines of about 240 pixels.</extracomment>
        <translation>%1, elige una casilla para quitársela a %2.</translation>
    </message>
    <message>
        <source>Please select a number in the drop down list.</source>
        <extracomment>Message box: OK pressed in the failed-challenge window before the number was checked, or with a number the challenger does not own.</extracomment>
        <translation>Elige una casilla de la lista desplegable.</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar menu.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Menu bar item: clears the board at once.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Menu bar item: ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu item: the help&apos;s contents.</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>Help menu item: the rules of the game.</extracomment>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <extracomment>Help menu item: the licence and the authors.</extracomment>
        <translation>&amp;Derechos de autor</translation>
    </message>
    <message>
        <source>&amp;Ordering</source>
        <extracomment>Help menu item: how to get, build and install the game.</extracomment>
        <translation>&amp;Obtener Tallyroll</translation>
    </message>
</context>
<context>
    <name>THelpFile</name>
    <message>
        <source>The help file %1 cannot be read: %2.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo de ayuda %1: %2.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to be a help file.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>El archivo de ayuda %1 es demasiado grande para ser un archivo de ayuda.</translation>
    </message>
    <message>
        <source>The help file %1 is empty.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>El archivo de ayuda %1 está vacío.</translation>
    </message>
    <message>
        <source>The help file %1 is not text.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>El archivo de ayuda %1 no es texto.</translation>
    </message>
    <message>
        <source>The help file %1 is not a Tallyroll help file.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>El archivo de ayuda %1 no es un archivo de ayuda de Tallyroll.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents topic.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>El archivo de ayuda %1 no tiene el tema «Contenido».</translation>
    </message>
    <message>
        <source>The help file %1 has the element &lt;%2&gt; on line %3, which help pages do not use.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 an HTML element&apos;s name, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene en la línea %3 el elemento &lt;%2&gt;, que las páginas de ayuda no usan.</translation>
    </message>
    <message>
        <source>The help file %1 has the attribute %2 on line %3, which help pages do not use.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 an HTML attribute&apos;s name, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene en la línea %3 el atributo %2, que las páginas de ayuda no usan.</translation>
    </message>
    <message>
        <source>The help file %1 nests elements more than %2 deep on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how deep elements may nest, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 anida elementos a más de %2 niveles de profundidad en la línea %3.</translation>
    </message>
    <message>
        <source>The help file %1 has a word of more than %2 letters on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 the longest word allowed, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene en la línea %3 una palabra de más de %2 letras.</translation>
    </message>
    <message>
        <source>The help file %1 has two topics named %2.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a topic&apos;s name.</extracomment>
        <translation>El archivo de ayuda %1 tiene dos temas llamados %2.</translation>
    </message>
    <message>
        <source>The help file %1 has two topics numbered %2.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a topic number.</extracomment>
        <translation>El archivo de ayuda %1 tiene dos temas con el número %2.</translation>
    </message>
    <message>
        <source>The help file %1 nests tables more than %2 deep on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how deep tables may stand inside each other, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 anida tablas a más de %2 niveles de profundidad en la línea %3.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 elements in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many elements a topic may have, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene más de %2 elementos en un mismo tema, en la línea %3.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 table cells in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many table cells a topic may have, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene más de %2 celdas de tabla en un mismo tema, en la línea %3.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 characters without a line break on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many characters may stand between two line breaks, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene en la línea %3 más de %2 caracteres sin salto de línea.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 characters in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many characters a topic may have, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene más de %2 caracteres en un mismo tema, en la línea %3.</translation>
    </message>
    <message>
        <source>The help file %1 has a tag on line %2 that never ends.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene en la línea %2 una etiqueta sin cerrar.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 topics, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many topics a help file may have, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene más de %2 temas, en la línea %3.</translation>
    </message>
    <message>
        <source>The help file %1 has a tag with too many or too long attributes on line %2.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene en la línea %2 una etiqueta con demasiados atributos o con atributos demasiado largos.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 paragraphs, list items, cells and lines in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many paragraphs, list items, cells and lines a topic may have in all, %3 a line number.</extracomment>
        <translation>El archivo de ayuda %1 tiene más de %2 párrafos, elementos de lista, celdas y líneas en un mismo tema, en la línea %3.</translation>
    </message>
    <message>
        <source>The help file %1 does not exist.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path.</extracomment>
        <translation>El archivo de ayuda %1 no existe.</translation>
    </message>
    <message>
        <source>The help file %1 is a link to %2, which does not exist.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 where its link leads.</extracomment>
        <translation>El archivo de ayuda %1 es un enlace a %2, que no existe.</translation>
    </message>
    <message>
        <source>The help file %1 is a link in a loop of links.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path. The link leads to a link that leads back to it, and so on.</extracomment>
        <translation>El archivo de ayuda %1 es un enlace dentro de un bucle de enlaces.</translation>
    </message>
    <message>
        <source>The help file %1 is a folder, not a file.</source>
        <extracomment>Help window notice; %1 is the path of a folder with the help file&apos;s name.</extracomment>
        <translation>El archivo de ayuda %1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The help file %1 is a device or a pipe, not a file.</source>
        <extracomment>Help window notice; %1 is the path of a device or pipe with the help file&apos;s name.</extracomment>
        <translation>El archivo de ayuda %1 es un dispositivo o una tubería, no un archivo.</translation>
    </message>
    <message>
        <source>The help file %1 did not give its contents in time.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path. Its disk or file system did not answer in time.</extracomment>
        <translation>El archivo de ayuda %1 no entregó su contenido a tiempo.</translation>
    </message>
    <message>
        <source>The help file %1 is in use by another program.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path. Another program has it open and asks others to wait.</extracomment>
        <translation>El archivo de ayuda %1 está en uso por otro programa.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Tallyroll Help</source>
        <extracomment>The help window&apos;s caption; &quot;Tallyroll&quot; is the product name.</extracomment>
        <translation>Ayuda de Tallyroll</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help window button: back to the contents topic.</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Help window button: the topic seen before.</extracomment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>Help window button: the topic left by Back.</extracomment>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <extracomment>Help window button: opens the search bar.</extracomment>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <extracomment>Help window: the label before the text to search for.</extracomment>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Help window: find the next match.</extracomment>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>Help window: find the match before.</extracomment>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>The help file %1 has no topic number %2.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path, %2 a topic number.</extracomment>
        <translation>El archivo de ayuda %1 no tiene el tema número %2.</translation>
    </message>
    <message>
        <source>The help file %1 was not found. It was looked for in:

%2</source>
        <extracomment>Help window notice: %1 is the help file&apos;s name, %2 the folders searched, one a line.</extracomment>
        <translation>No se encontró el archivo de ayuda %1. Se buscó en:

%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Help window caption: %1 is &quot;Tallyroll Help&quot;, %2 the topic&apos;s title.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2, which a link leads to.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 the name of a topic a link leads to.</extracomment>
        <translation>Un enlace del archivo de ayuda %1 lleva al tema %2, que no existe.</translation>
    </message>
</context>
<context>
    <name>TRadioGroup</name>
    <message>
        <source>%1 chosen.</source>
        <extracomment>Spoken when someone clicks a name in a list of choices (the challengers): %1 the name chosen (&quot;Blue&quot;).</extracomment>
        <translation>%1 elegido.</translation>
    </message>
</context>
<context>
    <name>TSquarePanel</name>
    <message>
        <source>Square %1, free</source>
        <extracomment>Screen-reader name of a free square; %1 is its number.</extracomment>
        <translation>Casilla %1, libre</translation>
    </message>
    <message>
        <source>Square %1, %2</source>
        <extracomment>Screen-reader name of an owned square: %1 its number, %2 the owner&apos;s name (&quot;Red&quot;).</extracomment>
        <translation>Casilla %1, de %2</translation>
    </message>
    <message>
        <source>Claim</source>
        <extracomment>A square&apos;s one action, as a screen reader offers it: claim the square.</extracomment>
        <translation>Tomar</translation>
    </message>
    <message>
        <source>Claims the square, as a click on it does.</source>
        <extracomment>What the Claim action of a square does, for a screen reader.</extracomment>
        <translation>Toma la casilla, igual que al hacer clic en ella.</translation>
    </message>
</context>
</TS>
