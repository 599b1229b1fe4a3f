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
</context>
<context>
    <name>ColourName</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (Rot %2, Grün %3, Blau %4)</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>petrol</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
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
        <translation>Eine Farbe wählen und das Fenster damit ausmalen.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s standard options are accepted too, among them -display DISPLAY,
-platform NAME, -style STYLE and -reverse.</source>
        <translation>Die Standardoptionen des Toolkits werden ebenfalls akzeptiert, darunter -display DISPLAY,
-platform NAME, -style STYLE und -reverse.</translation>
    </message>
</context>
</TS>
