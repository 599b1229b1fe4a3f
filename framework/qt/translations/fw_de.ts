<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColourDialog</name>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Grü&amp;n:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>B&amp;lau:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>custom colour %1, %2</source>
        <translation>benutzerdefinierte Farbe %1, %2</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>Farben &amp;definieren &gt;&gt;</translation>
    </message>
    <message>
        <source>Define Custom Colours</source>
        <translation>Farben definieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>&amp;Grundfarben:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>&amp;Benutzerdefinierte Farben:</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>Farbton- und Sättigungsfeld</translation>
    </message>
    <message>
        <source>Hue across, saturation up</source>
        <translation>Farbton waagerecht, Sättigung senkrecht</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Helligkeitsleiste</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The colour the dialog opened with, and the new one</source>
        <translation>Die Farbe beim Öffnen des Dialogs und die neue</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>Colour as hex or name</source>
        <translation>Farbe als Hexwert oder Name</translation>
    </message>
    <message>
        <source>#RRGGBB, #RGB or a colour name such as teal</source>
        <translation>#RRGGBB, #RGB oder ein Farbname wie teal</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;x:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>Zu benutzerdefinierten Farben hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add to Custom Colours</source>
        <translation>Zu benutzerdefinierten Farben hinzufügen</translation>
    </message>
    <message>
        <source>original %1; new %2</source>
        <translation>alt %1; neu %2</translation>
    </message>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>Farbton %1, Sättigung %2</translation>
    </message>
    <message>
        <source>&amp;Pick from Screen</source>
        <translation>Vom Bildschirm &amp;aufnehmen</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Cancel &amp;Picking</source>
        <translation>&amp;Aufnehmen abbrechen</translation>
    </message>
    <message>
        <source>Pick a colour from anywhere on the screen (%1)</source>
        <translation>Eine Farbe von einer beliebigen Stelle des Bildschirms aufnehmen (%1)</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop&apos;s session bus, and there is none</source>
        <translation>Das Aufnehmen vom Bildschirm braucht den Sitzungsbus der Arbeitsumgebung, und es gibt keinen</translation>
    </message>
    <message>
        <source>The desktop has no portal that picks colours</source>
        <translation>Die Arbeitsumgebung hat kein Portal, das Farben aufnimmt</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal is too old to pick colours</source>
        <translation>Das Portal der Arbeitsumgebung ist zu alt, um Farben aufzunehmen</translation>
    </message>
    <message>
        <source>Not a colour: %1. %2</source>
        <translation>Keine Farbe: %1. %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Press Esc to cancel the pick. If the picker has gone without an answer, press this button to stop waiting</source>
        <translation>Esc drücken, um das Aufnehmen abzubrechen. Ist die Auswahl der Arbeitsumgebung ohne Antwort verschwunden, beendet diese Schaltfläche das Warten</translation>
    </message>
    <message>
        <source>The desktop&apos;s picker did not answer in time.</source>
        <translation>Die Auswahl der Arbeitsumgebung hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The desktop portal refused to pick a colour.</source>
        <translation>Das Portal der Arbeitsumgebung hat das Aufnehmen einer Farbe abgelehnt.</translation>
    </message>
    <message>
        <source>The desktop answered with no colour that can be used.</source>
        <translation>Die Arbeitsumgebung hat mit keiner brauchbaren Farbe geantwortet.</translation>
    </message>
    <message>
        <source>The desktop ended the pick without a colour.</source>
        <translation>Die Arbeitsumgebung hat das Aufnehmen ohne Farbe beendet.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so the pick could not start.</source>
        <translation>Ein anderes Programm hält den Zeiger oder die Tastatur, daher konnte das Aufnehmen nicht beginnen.</translation>
    </message>
    <message>
        <source>The pointer went to another screen, where this program cannot pick.</source>
        <translation>Der Zeiger ist auf einen anderen Bildschirm gewechselt, auf dem dieses Programm nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Edge of the grid</source>
        <translation>Rand des Rasters</translation>
    </message>
    <message>
        <source>Custom colour %1 is now %2</source>
        <translation>Benutzerdefinierte Farbe %1 ist jetzt %2</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Aufgenommen: %1</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>Aufnahme abgebrochen</translation>
    </message>
    <message>
        <source>Picking from the screen: the arrow keys move the pointer, with Shift ten pixels at a time; Enter or Space picks the colour under it; Esc cancels. Until then the screen reader&apos;s own commands do not work.</source>
        <translation>Aufnahme vom Bildschirm: Die Pfeiltasten bewegen den Zeiger, mit Umschalt zehn Pixel auf einmal; Eingabe oder Leertaste nimmt die Farbe darunter auf; Esc bricht ab. Bis dahin funktionieren die eigenen Befehle des Bildschirmlesers nicht.</translation>
    </message>
</context>
<context>
    <name>ColourName</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>Leuchtgrün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>Azurblau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>greyish %1</source>
        <translation>Gräuliches %1</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>Dunkles %1</translation>
    </message>
    <message>
        <source>light %1</source>
        <translation>Helles %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in right-to-left languages such as Arabic, &quot;LTR&quot; in the others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>too few file descriptors: the limit is %1 with %2 open, and a run needs %3 (raise it with ulimit -n)</source>
        <translation>zu wenige Dateideskriptoren: die Grenze ist %1 bei %2 offenen, und ein Lauf braucht %3 (mit ulimit -n anheben)</translation>
    </message>
    <message>
        <source>the screen shows only %1-bit colour; a colour dialog needs 24-bit true colour</source>
        <translation>der Bildschirm zeigt nur %1-Bit-Farbe; ein Farbdialog braucht 24-Bit-Echtfarbe</translation>
    </message>
    <message>
        <source>the screen shows its colours from a palette; a colour dialog needs 24-bit true colour</source>
        <translation>der Bildschirm zeigt seine Farben aus einer Palette; ein Farbdialog braucht 24-Bit-Echtfarbe</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set</source>
        <translation>Anzeige kann nicht geöffnet werden: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display</source>
        <translation>keine Verbindung zur %1-Anzeige</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display %2</source>
        <translation>keine Verbindung zur %1-Anzeige %2</translation>
    </message>
    <message>
        <source>no window system named %1</source>
        <translation>kein Fenstersystem namens %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>das Fenstersystem kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 (try &apos;%2 --help&apos;)</source>
        <translation>%1 (siehe &apos;%2 --help&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: longer than %1 bytes</source>
        <translation>Option &apos;--custom&apos;: länger als %1 Bytes</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: more than %1 colours</source>
        <translation>Option &apos;--custom&apos;: mehr als %1 Farben</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: colour %1, %2, is not a colour</source>
        <translation>Option &apos;--custom&apos;: Farbe %1, %2, ist keine Farbe</translation>
    </message>
    <message>
        <source>option &apos;--colour&apos;: %1 is not a colour</source>
        <translation>Option &apos;--colour&apos;: %1 ist keine Farbe</translation>
    </message>
    <message>
        <source>option &apos;--format&apos;: %1 is not hex, rgb or hsl</source>
        <translation>Option &apos;--format&apos;: %1 ist weder hex noch rgb noch hsl</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>Option &apos;%1&apos; zweimal angegeben</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --choose</source>
        <translation>Option &apos;%1&apos; braucht --choose</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with --choose</source>
        <translation>Option &apos;%1&apos; passt nicht zu --choose</translation>
    </message>
    <message>
        <source>too few threads: the limit is %1 with %2 running, and a run needs %3 (raise it with ulimit -u)</source>
        <translation>zu wenige Threads: die Grenze ist %1 bei %2 laufenden, und ein Lauf braucht %3 (mit ulimit -u anheben)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a number from %2 to %3</source>
        <translation>QT_SCALE_FACTOR=%1 ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS has %1, and a scale must be a number from %2 to %3</source>
        <translation>QT_SCREEN_SCALE_FACTORS enthält %1, und ein Maßstab muss eine Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>QT_FONT_DPI=%1 is not a number from %2 to %3</source>
        <translation>QT_FONT_DPI=%1 ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>lost the connection to display %1 while starting</source>
        <translation>die Verbindung zur Anzeige %1 ging beim Start verloren</translation>
    </message>
    <message>
        <source>lost the connection to the %1 display %2 while starting</source>
        <translation>die Verbindung zur %1-Anzeige %2 ging beim Start verloren</translation>
    </message>
    <message>
        <source>too little address space: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -v)</source>
        <translation>zu wenig Adressraum: die Grenze ist %1 MiB, und ein Lauf braucht %2 MiB (mit ulimit -v anheben)</translation>
    </message>
    <message>
        <source>too little data memory: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -d)</source>
        <translation>zu wenig Datenspeicher: die Grenze ist %1 MiB, und ein Lauf braucht %2 MiB (mit ulimit -d anheben)</translation>
    </message>
    <message>
        <source>too small a stack: the limit is %1 KiB, and a run needs %2 KiB (raise it with ulimit -s)</source>
        <translation>zu kleiner Stack: die Grenze ist %1 KiB, und ein Lauf braucht %2 KiB (mit ulimit -s anheben)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>start with the window minimized</source>
        <translation>mit minimiertem Fenster starten</translation>
    </message>
    <message>
        <source>start with the window maximized</source>
        <translation>mit maximiertem Fenster starten</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Pick a colour and paint the window with it.</source>
        <translation>Eine Farbe wählen und das Fenster damit füllen.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s standard options are accepted too, among them -display DISPLAY,
-platform NAME, -style STYLE and -reverse.</source>
        <translation>Die Standardoptionen des Toolkits werden ebenfalls akzeptiert, darunter
-display DISPLAY, -platform NAME, -style STYLE und -reverse.</translation>
    </message>
    <message>
        <source>open the colour dialog alone and print the colour chosen</source>
        <translation>nur den Farbdialog öffnen, die gewählte Farbe ausgeben</translation>
    </message>
    <message>
        <source>the colour it opens on: #RRGGBB, #RGB or a name</source>
        <translation>die Anfangsfarbe: #RRGGBB, #RGB oder ein Name</translation>
    </message>
    <message>
        <source>hex (#rrggbb, the default), rgb or hsl</source>
        <translation>hex (#rrggbb, die Vorgabe), rgb oder hsl</translation>
    </message>
    <message>
        <source>open with the custom colour editor shown</source>
        <translation>mit geöffnetem Editor für benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>up to 16 custom colours, separated by commas</source>
        <translation>bis zu 16 benutzerdefinierte Farben, kommagetrennt</translation>
    </message>
    <message>
        <source>print the 16 custom colours on a second line</source>
        <translation>die 16 benutzerdefinierten Farben als zweite Zeile</translation>
    </message>
    <message>
        <source>For a script:</source>
        <translation>Für ein Skript:</translation>
    </message>
    <message>
        <source>With --choose, OK prints the colour and exits with 0; closed without a colour,
the dialog prints nothing and the exit code is %1.</source>
        <translation>Mit --choose gibt OK die Farbe aus und beendet mit 0; ohne Farbe geschlossen,
gibt der Dialog nichts aus, und der Rückgabewert ist %1.</translation>
    </message>
</context>
</TS>
