<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardNews</name>
    <message>
        <source>%1 holds no square.</source>
        <extracomment>Said when the state is asked for: %1 is a player&apos;s name (&quot;Red&quot;).</extracomment>
        <translation>%1 ne détient aucune case.</translation>
    </message>
    <message>
        <source>Rolled %1, %2 and %3.</source>
        <extracomment>Spoken after a roll: the left, middle and right die&apos;s values.</extracomment>
        <translation>Résultat du lancer&#xa0;: %1, %2 et %3.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <extracomment>Spoken when the turn passes or a challenge is settled: %1 is the name of the player to move (&quot;Green&quot;).</extracomment>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>%1 claims square %2.</source>
        <extracomment>Spoken when a square is claimed: %1 is the claimer&apos;s name (&quot;Red&quot;), %2 the square&apos;s number.</extracomment>
        <translation>%1 a pris la case&#xa0;%2.</translation>
    </message>
    <message>
        <source>Square %1 goes to %2.</source>
        <extracomment>Spoken when a settled challenge gives a square to another player: %1 is the square&apos;s number, %2 the new owner&apos;s name (&quot;Blue&quot;).</extracomment>
        <translation>La case&#xa0;%1 revient à %2.</translation>
    </message>
    <message>
        <source>New game: every square is free.</source>
        <extracomment>Spoken when New Game has cleared the board.</extracomment>
        <translation>Nouvelle partie&#xa0;: toutes les cases sont libres.</translation>
    </message>
    <message>
        <source>The dice show %1, %2 and %3.</source>
        <extracomment>The first line of the state report: the left, middle and right die&apos;s values.</extracomment>
        <translation>Les dés montrent %1, %2 et %3.</translation>
    </message>
    <message>
        <source>%1 to play, and has rolled.</source>
        <extracomment>The state report&apos;s second line once the player to move has rolled: %1 is their name (&quot;Green&quot;).</extracomment>
        <translation>À %1 de jouer&#xa0;; les dés sont déjà lancés.</translation>
    </message>
    <message>
        <source>No square is free.</source>
        <extracomment>The state report&apos;s last line when every square is held.</extracomment>
        <translation>Aucune case n’est libre.</translation>
    </message>
    <message>
        <source>The challenge failed; the claim stands.</source>
        <extracomment>Spoken when the players answered that a challenge failed and the challenger holds no square to take: the claim stays as it was.</extracomment>
        <translation>La contestation est rejetée&#xa0;; la prise est maintenue.</translation>
    </message>
    <message>
        <source>There is no claim to challenge.</source>
        <extracomment>The state report&apos;s line when the last turn ended without a claim, or nobody has claimed yet.</extracomment>
        <translation>Il n’y a aucune prise à contester.</translation>
    </message>
    <message>
        <source>%1 claimed square %2 last; it may still be challenged.</source>
        <extracomment>The state report&apos;s line on the last claim while it may be challenged: %1 the claimer&apos;s name (&quot;Red&quot;), %2 the square&apos;s number.</extracomment>
        <translation>%1 a pris la case&#xa0;%2 en dernier&#xa0;; la prise peut encore être contestée.</translation>
    </message>
    <message>
        <source>%1 claimed square %2 last; it can no longer be challenged.</source>
        <extracomment>The state report&apos;s line on the last claim once the player to move has rolled: %1 the claimer&apos;s name (&quot;Red&quot;), %2 the square&apos;s number.</extracomment>
        <translation>%1 a pris la case&#xa0;%2 en dernier&#xa0;; la prise ne peut plus être contestée.</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <extracomment>Spoken when an arrow key points off the board: the frame stays where it is.</extracomment>
        <translation>Bord du plateau.</translation>
    </message>
    <message>
        <source>There is no square %1.</source>
        <extracomment>Spoken when the digits typed name no square: %1 is the number typed (0).</extracomment>
        <translation>Il n’y a pas de case&#xa0;%1.</translation>
    </message>
    <message>
        <source>No square chosen: type its number or use the arrows.</source>
        <extracomment>Spoken when Enter, Space or Tab is pressed on the board with no square in the frame: how to choose one.</extracomment>
        <translation>Aucune case choisie&#xa0;: tapez son numéro ou utilisez les touches fléchées.</translation>
    </message>
    <message>
        <source>No roll yet.</source>
        <extracomment>The first line of the state report before anyone has rolled.</extracomment>
        <translation>Les dés n’ont pas encore été lancés.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n squares: %2.</source>
        <extracomment>Said when the state is asked for: %1 is a player&apos;s name (&quot;Red&quot;), %n how many squares they hold (1 to 36), %2 the numbers of those squares, listed in the language&apos;s own way (&quot;4, 8 and 12&quot;). With one square: &quot;Red holds square 12.&quot;</extracomment>
        <translation>
            <numerusform>%1 détient la case&#xa0;%2.</numerusform>
            <numerusform>%1 détient %n&#xa0;cases&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n squares are free.</source>
        <extracomment>The state report&apos;s last line: %n is how many squares nobody holds (1 to 36). With one: &quot;One square is free.&quot;</extracomment>
        <translation>
            <numerusform>Une seule case est libre.</numerusform>
            <numerusform>%n&#xa0;cases sont libres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tallyroll, a dice game for four players who share one computer.</source>
        <extracomment>The first line of &quot;tallyroll --help&quot;.</extracomment>
        <translation>Tallyroll, un jeu de dés pour quatre joueurs sur un même ordinateur.</translation>
    </message>
    <message>
        <source>%1
Usage: %2 [--help] [--version]
</source>
        <extracomment>On stderr after an unknown option: %1 says what was wrong, %2 is the program&apos;s name.</extracomment>
        <translation>%1
Utilisation : %2 [--help] [--version]
</translation>
    </message>
    <message>
        <source>tallyroll: cannot open the display (DISPLAY is not set); start the game from a desktop session, or set DISPLAY to a running X display (tallyroll --help works without one)</source>
        <extracomment>On stderr when there is no X display to show the game on.</extracomment>
        <translation>tallyroll : impossible d’ouvrir l’affichage (DISPLAY n’est pas défini) ; lancez le jeu depuis une session de bureau ou donnez à DISPLAY le nom d’un affichage X en service (tallyroll --help fonctionne sans affichage).</translation>
    </message>
    <message>
        <source>tallyroll: cannot open the display %1; start the game from a desktop session, or set DISPLAY to a running X display (tallyroll --help works without one)</source>
        <extracomment>On stderr when the X display does not answer; %1 is its name, such as :0.</extracomment>
        <translation>tallyroll : impossible d’ouvrir l’affichage « %1 » ; lancez le jeu depuis une session de bureau ou donnez à DISPLAY le nom d’un affichage X en service (tallyroll --help fonctionne sans affichage).</translation>
    </message>
    <message>
        <source>tallyroll: Qt&apos;s %1 platform is not installed (Debian package qt6-wayland); install it, or use the X display with QT_QPA_PLATFORM=xcb (tallyroll --help works without one)</source>
        <extracomment>On stderr when Qt was asked for a Wayland platform it lacks; %1 is its name, such as wayland.</extracomment>
        <translation>tallyroll : la plateforme Qt « %1 » n’est pas installée (paquet Debian qt6-wayland) ; installez-la ou utilisez l’affichage X avec QT_QPA_PLATFORM=xcb (tallyroll --help fonctionne sans affichage).</translation>
    </message>
    <message>
        <source>tallyroll: cannot reach the Wayland display %1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running one (tallyroll --help works without one)</source>
        <extracomment>On stderr when no Wayland compositor answers; %1 is the display&apos;s name, such as wayland-0.</extracomment>
        <translation>tallyroll : l’affichage Wayland « %1 » ne répond pas ; lancez le jeu depuis une session de bureau ou donnez à WAYLAND_DISPLAY le nom d’un affichage Wayland en service (tallyroll --help fonctionne sans affichage).</translation>
    </message>
    <message>
        <source>Options that Qt reads:</source>
        <extracomment>&quot;tallyroll --help-all&quot;: the heading above the options that Qt itself reads; they are listed after it.</extracomment>
        <translation>Options lues par Qt :</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>&quot;tallyroll --help-all&quot;: stands for the value an option takes, as in &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>&quot;tallyroll --help&quot;: what -h and --help do.</extracomment>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>&quot;tallyroll --help&quot;: what --help-all does.</extracomment>
        <translation>Afficher l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>&quot;tallyroll --help&quot;: what -v and --version do.</extracomment>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <source>tallyroll: Qt has no platform named %1; use xcb or wayland, or leave -platform and QT_QPA_PLATFORM unset (tallyroll --help works without one)</source>
        <extracomment>On stderr when the player asked Qt for a window platform it does not have; %1 is the name given.</extracomment>
        <translation>tallyroll : Qt n’a pas de plateforme nommée « %1 » ; utilisez xcb ou wayland, ou ne donnez ni -platform ni QT_QPA_PLATFORM (tallyroll --help fonctionne sans affichage).</translation>
    </message>
    <message>
        <source>tallyroll: the platform list &quot;%1&quot; has an entry without a name; use xcb or wayland, or leave -platform and QT_QPA_PLATFORM unset (tallyroll --help works without one)</source>
        <extracomment>On stderr when -platform or QT_QPA_PLATFORM holds a list (names parted by &quot;;&quot;) with an empty place in it; %1 is the list as given, such as &quot;;;&quot;.</extracomment>
        <translation>tallyroll : la liste de plateformes « %1 » contient une entrée sans nom ; utilisez xcb ou wayland, ou ne donnez ni -platform ni QT_QPA_PLATFORM (tallyroll --help fonctionne sans affichage).</translation>
    </message>
    <message>
        <source>On a Wayland desktop (WAYLAND_DISPLAY set) the game shows its windows on Wayland itself, where they stay sharp at every scale; elsewhere on the X display that DISPLAY names. -platform or QT_QPA_PLATFORM (xcb or wayland) chooses instead.</source>
        <extracomment>In &quot;tallyroll --help&quot;, after the first line: where the game&apos;s windows open. WAYLAND_DISPLAY, DISPLAY, -platform, QT_QPA_PLATFORM, xcb and wayland are names to keep as they are.</extracomment>
        <translation>Sur un bureau Wayland (WAYLAND_DISPLAY défini), le jeu ouvre ses fenêtres directement sous Wayland, où elles restent nettes à toute échelle&#xa0;; sinon, sur l’affichage X désigné par DISPLAY. -platform ou QT_QPA_PLATFORM (xcb ou wayland) permettent d’imposer l’un ou l’autre.</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>&amp;Roll Dice</source>
        <extracomment>Board button, 71 pixels wide. Its accelerator letter is also its key on the board: the three buttons and the menu bar need different letters.</extracomment>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Red:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <extracomment>Bold legend before the prompt, in the player&apos;s colour; grows to the left.</extracomment>
        <translation>Jaune&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <extracomment>Board button, 67 pixels wide: ends the turn without a claim. Its accelerator letter is also its key on the board.</extracomment>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>&amp;Challenge</source>
        <extracomment>Board button, 74 pixels wide: disputes the last claim. Its accelerator letter is also its key on the board.</extracomment>
        <translation>&amp;Contester</translation>
    </message>
    <message>
        <source>Left die</source>
        <extracomment>Screen-reader name of the left one of the three dice.</extracomment>
        <translation>Dé de gauche</translation>
    </message>
    <message>
        <source>Middle die</source>
        <extracomment>Screen-reader name of the middle one of the three dice.</extracomment>
        <translation>Dé du milieu</translation>
    </message>
    <message>
        <source>Right die</source>
        <extracomment>Screen-reader name of the right one of the three dice.</extracomment>
        <translation>Dé de droite</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a prompt: %1 the player&apos;s name, %2 the prompt (empty when it is not that player&apos;s turn).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>A message box&apos;s only button.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A message box&apos;s button; its accelerator must differ from &quot;&amp;No&quot;&apos;s.</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>A message box&apos;s button; its accelerator must differ from &quot;&amp;Yes&quot;&apos;s.</extracomment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>Caption of the box that reports a failure while the game starts.</extracomment>
        <translation>Erreur de l’application</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>a question</comment>
        <extracomment>Caption of the box that asks a question to answer Yes or No (&quot;Was the challenge successful?&quot;).</extracomment>
        <translation>Tallyroll&#xa0;: contestation</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the state of the game</comment>
        <extracomment>Caption of the box that F2 opens: the state of the game (the dice, whose turn it is, the squares each player holds).</extracomment>
        <translation>État de la partie</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>a refused move</comment>
        <extracomment>Caption of a box that tells why a move or an answer was refused (&quot;You can only roll once per turn.&quot;).</extracomment>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>OwnFrame</name>
    <message>
        <source>Minimise</source>
        <extracomment>Screen-reader name of the title-bar button that minimises the window.</extracomment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Screen-reader name of the title-bar button that closes the window.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Red</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A player&apos;s name, shown in the challenge windows.</extracomment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Already taken by red.</source>
        <extracomment>Message box: a square clicked that Red owns already.</extracomment>
        <translation>Cette case appartient déjà à Rouge.</translation>
    </message>
    <message>
        <source>Already taken by green.</source>
        <extracomment>Message box: a square clicked that Green owns already.</extracomment>
        <translation>Cette case appartient déjà à Vert.</translation>
    </message>
    <message>
        <source>Already taken by blue.</source>
        <extracomment>Message box: a square clicked that Blue owns already.</extracomment>
        <translation>Cette case appartient déjà à Bleu.</translation>
    </message>
    <message>
        <source>Already taken by yellow.</source>
        <extracomment>Message box: a square clicked that Yellow owns already.</extracomment>
        <translation>Cette case appartient déjà à Jaune.</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <extracomment>Prompt beside the first player&apos;s name at the start of a game. The board leaves it about 230 pixels.</extracomment>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Pick Panel or Finished</source>
        <extracomment>Prompt beside the current player&apos;s name after the roll: click a square (&quot;panel&quot;) or press Finished. About 230 pixels of room.</extracomment>
        <translation>Choisir une case ou passer</translation>
    </message>
    <message>
        <source>Roll Dice, Finished, or Challenge</source>
        <extracomment>Prompt beside the current player&apos;s name before the roll, once a turn has ended. About 230 pixels of room.</extracomment>
        <translation>Lancer, passer ou contester</translation>
    </message>
    <message>
        <source>Press the &apos;Roll Dice&apos; button first.</source>
        <extracomment>Message box: a square was clicked before the roll. &apos;Roll Dice&apos; is the button&apos;s caption without its accelerator.</extracomment>
        <translation>Appuyez d’abord sur «&#xa0;Lancer&#xa0;».</translation>
    </message>
    <message>
        <source>You cannot roll twice in the same turn.</source>
        <extracomment>Message box: Roll Dice pressed a second time in one turn.</extracomment>
        <translation>Vous ne pouvez lancer les dés qu’une fois par tour.</translation>
    </message>
    <message>
        <source>A challenge cannot be made until the player presses the &apos;Roll Dice&apos; button and selects a square.</source>
        <extracomment>Message box: Challenge pressed when there is no claim to challenge. &apos;Roll Dice&apos; is the button&apos;s caption without its accelerator.</extracomment>
        <translation>Pour contester, il faut d’abord qu’un joueur appuie sur «&#xa0;Lancer&#xa0;» et prenne une case.</translation>
    </message>
</context>
<context>
    <name>TAbout_Form</name>
    <message>
        <source>About Tallyroll</source>
        <extracomment>Title of the splash window, read by screen readers; &quot;Tallyroll&quot; is the product name.</extracomment>
        <translation>À propos de Tallyroll</translation>
    </message>
    <message>
        <source>Version: 1.1</source>
        <extracomment>Splash window heading, bold; keep the version number.</extracomment>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>A dice game for four players at one table.
© 2026 The Tallyroll developers</source>
        <extracomment>Splash window: two centred lines of at most 274 pixels.</extracomment>
        <translation>Un jeu de dés à quatre, autour d’une table.
© 2026 les développeurs de Tallyroll</translation>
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
        <translation>Tallyroll&#xa0;: contestation</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Dialog button, 89 pixels wide with its glyph.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source> &amp;Player Challenging </source>
        <extracomment>Caption of the group of player names, in its frame&apos;s top edge (207 pixels); keep a space at both ends. Its accelerator must differ from OK&apos;s and Cancel&apos;s.</extracomment>
        <translation> Joueur qui &amp;conteste </translation>
    </message>
    <message>
        <source>%1 choose %2; challenge it?</source>
        <extracomment>The challenge window&apos;s question: %1 is the name of the player who claimed (&quot;Red&quot;), %2 the number of the square. Centred in two lines of about 240 pixels.</extracomment>
        <translation>%1 a pris la case&#xa0;%2. Contester&#xa0;?</translation>
    </message>
    <message>
        <source>The challenging player was not selected.</source>
        <extracomment>Message box: OK pressed in the challenge window with no challenger chosen.</extracomment>
        <translation>Choisissez d’abord le joueur qui conteste.</translation>
    </message>
    <message>
        <source>Was the challenge successful?</source>
        <extracomment>Yes/No question after the players have settled a challenge at the table.</extracomment>
        <translation>La contestation a-t-elle réussi&#xa0;?</translation>
    </message>
    <message>
        <source>%1 challenges %2&apos;s claim to square %3.</source>
        <extracomment>What a screen reader says as the Yes/No question opens, before the question itself: %1 the challenger&apos;s name (&quot;Blue&quot;), %2 the claimer&apos;s name (&quot;Red&quot;), %3 the square&apos;s number.</extracomment>
        <translation>%1 conteste la prise de la case&#xa0;%3 par %2.</translation>
    </message>
</context>
<context>
    <name>TGameFailedChallengeForm</name>
    <message>
        <source>Game: Challenge Failed</source>
        <extracomment>Caption of the window in which a challenged player takes a square from the challenger who failed.</extracomment>
        <translation>Contestation rejetée</translation>
    </message>
    <message>
        <source>Choose a &amp;number to take</source>
        <extracomment>Layout text of the label above the number box; replaced each time the window opens.</extracomment>
        <translation>Choisir une &amp;case à prendre</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Dialog button, 89 pixels wide with its glyph.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <extracomment>Start of the failed-challenge window&apos;s label: the taker&apos;s name with the accelerator that leads into the number box (unique in the window).</extracomment>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <extracomment>As &quot;&amp;Red&quot;, for Green.</extracomment>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <extracomment>As &quot;&amp;Red&quot;, for Blue.</extracomment>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <extracomment>As &quot;&amp;Red&quot;, for Yellow.</extracomment>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>%1, select a number to take from %2.</source>
        <extracomment>The failed-challenge window&apos;s label, in the taker&apos;s colour: %1 is the taker&apos;s name with its accelerator (&quot;&amp;Red&quot;), %2 the challenger&apos;s name (&quot;Blue&quot;). Wraps in at most three lines of about 240 pixels.</extracomment>
        <translation>%1, choisissez une case à prendre à %2.</translation>
    </message>
    <message>
        <source>Please select a number in the drop down list.</source>
        <extracomment>Message box: OK pressed in the failed-challenge window before the number was checked, or with a number the challenger does not own.</extracomment>
        <translation>Choisissez une case dans la liste déroulante.</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar menu.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Menu bar item: clears the board at once.</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Menu bar item: ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu item: the help&apos;s contents.</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>Help menu item: the rules of the game.</extracomment>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <extracomment>Help menu item: the licence and the authors.</extracomment>
        <translation>&amp;Droits d’auteur</translation>
    </message>
    <message>
        <source>&amp;Ordering</source>
        <extracomment>Help menu item: how to get, build and install the game.</extracomment>
        <translation>&amp;Obtenir Tallyroll</translation>
    </message>
</context>
<context>
    <name>THelpFile</name>
    <message>
        <source>The help file %1 cannot be read: %2.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier d’aide %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to be a help file.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>Le fichier d’aide %1 est trop volumineux pour être un fichier d’aide.</translation>
    </message>
    <message>
        <source>The help file %1 is empty.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>Le fichier d’aide %1 est vide.</translation>
    </message>
    <message>
        <source>The help file %1 is not text.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>Le fichier d’aide %1 n’est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The help file %1 is not a Tallyroll help file.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>Le fichier d’aide %1 n’est pas un fichier d’aide de Tallyroll.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents topic.</source>
        <extracomment>Help window notice; %1 is the help file&apos;s path.</extracomment>
        <translation>Le fichier d’aide %1 n’a pas de sommaire.</translation>
    </message>
    <message>
        <source>The help file %1 has the element &lt;%2&gt; on line %3, which help pages do not use.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 an HTML element&apos;s name, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient à la ligne %3 l’élément &lt;%2&gt;, que les pages d’aide n’utilisent pas.</translation>
    </message>
    <message>
        <source>The help file %1 has the attribute %2 on line %3, which help pages do not use.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 an HTML attribute&apos;s name, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient à la ligne %3 l’attribut %2, que les pages d’aide n’utilisent pas.</translation>
    </message>
    <message>
        <source>The help file %1 nests elements more than %2 deep on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how deep elements may nest, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 imbrique à la ligne %3 des éléments sur plus de %2 niveaux.</translation>
    </message>
    <message>
        <source>The help file %1 has a word of more than %2 letters on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 the longest word allowed, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient à la ligne %3 un mot de plus de %2 lettres.</translation>
    </message>
    <message>
        <source>The help file %1 has two topics named %2.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a topic&apos;s name.</extracomment>
        <translation>Le fichier d’aide %1 a deux rubriques nommées %2.</translation>
    </message>
    <message>
        <source>The help file %1 has two topics numbered %2.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a topic number.</extracomment>
        <translation>Le fichier d’aide %1 a deux rubriques portant le numéro %2.</translation>
    </message>
    <message>
        <source>The help file %1 nests tables more than %2 deep on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how deep tables may stand inside each other, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 imbrique à la ligne %3 des tableaux sur plus de %2 niveaux.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 elements in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many elements a topic may have, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient plus de %2 éléments dans une même rubrique, à la ligne %3.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 table cells in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many table cells a topic may have, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient plus de %2 cellules de tableau dans une même rubrique, à la ligne %3.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 characters without a line break on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many characters may stand between two line breaks, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient à la ligne %3 plus de %2 caractères sans saut de ligne.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 characters in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many characters a topic may have, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient plus de %2 caractères dans une même rubrique, à la ligne %3.</translation>
    </message>
    <message>
        <source>The help file %1 has a tag on line %2 that never ends.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient à la ligne %2 une balise qui n’est jamais fermée.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 topics, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many topics a help file may have, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient plus de %2 rubriques, à la ligne %3.</translation>
    </message>
    <message>
        <source>The help file %1 has a tag with too many or too long attributes on line %2.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient à la ligne %2 une balise aux attributs trop nombreux ou trop longs.</translation>
    </message>
    <message>
        <source>The help file %1 has more than %2 paragraphs, list items, cells and lines in one topic, on line %3.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 how many paragraphs, list items, cells and lines a topic may have in all, %3 a line number.</extracomment>
        <translation>Le fichier d’aide %1 contient plus de %2 paragraphes, éléments de liste, cellules et lignes dans une même rubrique, à la ligne %3.</translation>
    </message>
    <message>
        <source>The help file %1 does not exist.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path.</extracomment>
        <translation>Le fichier d’aide %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The help file %1 is a link to %2, which does not exist.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 where its link leads.</extracomment>
        <translation>Le fichier d’aide %1 est un lien vers %2, qui n’existe pas.</translation>
    </message>
    <message>
        <source>The help file %1 is a link in a loop of links.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path. The link leads to a link that leads back to it, and so on.</extracomment>
        <translation>Le fichier d’aide %1 est un lien pris dans une boucle de liens.</translation>
    </message>
    <message>
        <source>The help file %1 is a folder, not a file.</source>
        <extracomment>Help window notice; %1 is the path of a folder with the help file&apos;s name.</extracomment>
        <translation>Le fichier d’aide %1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The help file %1 is a device or a pipe, not a file.</source>
        <extracomment>Help window notice; %1 is the path of a device or pipe with the help file&apos;s name.</extracomment>
        <translation>Le fichier d’aide %1 est un périphérique ou un tube, pas un fichier.</translation>
    </message>
    <message>
        <source>The help file %1 did not give its contents in time.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path. Its disk or file system did not answer in time.</extracomment>
        <translation>Le fichier d’aide %1 n’a pas livré son contenu à temps.</translation>
    </message>
    <message>
        <source>The help file %1 is in use by another program.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path. Another program has it open and asks others to wait.</extracomment>
        <translation>Le fichier d’aide %1 est utilisé par un autre programme.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Tallyroll Help</source>
        <extracomment>The help window&apos;s caption; &quot;Tallyroll&quot; is the product name.</extracomment>
        <translation>Aide de Tallyroll</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help window button: back to the contents topic.</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Help window button: the topic seen before.</extracomment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>Help window button: the topic left by Back.</extracomment>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <extracomment>Help window button: opens the search bar.</extracomment>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <extracomment>Help window: the label before the text to search for.</extracomment>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Help window: find the next match.</extracomment>
        <translation>Occurrence su&amp;ivante</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>Help window: find the match before.</extracomment>
        <translation>Occurrence pré&amp;cédente</translation>
    </message>
    <message>
        <source>The help file %1 has no topic number %2.</source>
        <extracomment>Help window notice: %1 is the help file&apos;s path, %2 a topic number.</extracomment>
        <translation>Le fichier d’aide %1 n’a pas de rubrique portant le numéro %2.</translation>
    </message>
    <message>
        <source>The help file %1 was not found. It was looked for in:

%2</source>
        <extracomment>Help window notice: %1 is the help file&apos;s name, %2 the folders searched, one a line.</extracomment>
        <translation>Le fichier d’aide %1 est introuvable. Emplacements consultés&#xa0;:

%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Help window caption: %1 is &quot;Tallyroll Help&quot;, %2 the topic&apos;s title.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2, which a link leads to.</source>
        <extracomment>Help window notice: %1 the help file&apos;s path, %2 the name of a topic a link leads to.</extracomment>
        <translation>Un lien du fichier d’aide %1 mène à la rubrique %2, qui n’existe pas.</translation>
    </message>
</context>
<context>
    <name>TRadioGroup</name>
    <message>
        <source>%1 chosen.</source>
        <extracomment>Spoken when someone clicks a name in a list of choices (the challengers): %1 the name chosen (&quot;Blue&quot;).</extracomment>
        <translation>%1 choisi.</translation>
    </message>
</context>
<context>
    <name>TSquarePanel</name>
    <message>
        <source>Square %1, free</source>
        <extracomment>Screen-reader name of a free square; %1 is its number.</extracomment>
        <translation>Case %1, libre</translation>
    </message>
    <message>
        <source>Square %1, %2</source>
        <extracomment>Screen-reader name of an owned square: %1 its number, %2 the owner&apos;s name (&quot;Red&quot;).</extracomment>
        <translation>Case %1, à %2</translation>
    </message>
    <message>
        <source>Claim</source>
        <extracomment>A square&apos;s one action, as a screen reader offers it: claim the square.</extracomment>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Claims the square, as a click on it does.</source>
        <extracomment>What the Claim action of a square does, for a screen reader.</extracomment>
        <translation>Prend la case, comme un clic dessus.</translation>
    </message>
</context>
</TS>
