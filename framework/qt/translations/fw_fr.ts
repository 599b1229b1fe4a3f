<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColourDialog</name>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;eu&#xa0;:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>custom colour %1, %2</source>
        <translation>couleur personnalisée %1, %2</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Couleurs de base</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;Définir des couleurs &gt;&gt;</translation>
    </message>
    <message>
        <source>Define Custom Colours</source>
        <translation>Définir des couleurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>Couleurs de &amp;base&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>Couleurs &amp;personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>Champ de teinte et de saturation</translation>
    </message>
    <message>
        <source>Hue across, saturation up</source>
        <translation>Teinte à l’horizontale, saturation à la verticale</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Barre de luminosité</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The colour the dialog opened with, and the new one</source>
        <translation>La couleur à l’ouverture de la boîte de dialogue, et la nouvelle</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Initiale</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 à %1</translation>
    </message>
    <message>
        <source>Colour as hex or name</source>
        <translation>Couleur en hexadécimal ou par son nom</translation>
    </message>
    <message>
        <source>#RRGGBB, #RGB or a colour name such as teal</source>
        <translation>#RRGGBB, #RGB ou un nom de couleur comme teal</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;x&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>Add to Custom Colours</source>
        <translation>Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>original %1; new %2</source>
        <translation>initiale %1&#xa0;; nouvelle %2</translation>
    </message>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>teinte %1, saturation %2</translation>
    </message>
    <message>
        <source>&amp;Pick from Screen</source>
        <translation>Prélever à l’é&amp;cran</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
    <message>
        <source>Cancel &amp;Picking</source>
        <translation>A&amp;nnuler le prélèvement</translation>
    </message>
    <message>
        <source>Pick a colour from anywhere on the screen (%1)</source>
        <translation>Prélever une couleur n’importe où à l’écran (%1)</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop&apos;s session bus, and there is none</source>
        <translation>Prélever à l’écran demande le bus de session du bureau, et il n’y en a aucun</translation>
    </message>
    <message>
        <source>The desktop has no portal that picks colours</source>
        <translation>Le bureau n’a aucun portail qui prélève les couleurs</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal is too old to pick colours</source>
        <translation>Le portail du bureau est trop ancien pour prélever les couleurs</translation>
    </message>
    <message>
        <source>Not a colour: %1. %2</source>
        <translation>Ce n’est pas une couleur&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Press Esc to cancel the pick. If the picker has gone without an answer, press this button to stop waiting</source>
        <translation>Appuyez sur Échap pour annuler le prélèvement. Si le sélecteur est parti sans réponse, ce bouton cesse l’attente</translation>
    </message>
    <message>
        <source>The desktop&apos;s picker did not answer in time.</source>
        <translation>Le sélecteur du bureau n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The desktop portal refused to pick a colour.</source>
        <translation>Le portail du bureau a refusé de prélever une couleur.</translation>
    </message>
    <message>
        <source>The desktop answered with no colour that can be used.</source>
        <translation>Le bureau n’a répondu par aucune couleur utilisable.</translation>
    </message>
    <message>
        <source>The desktop ended the pick without a colour.</source>
        <translation>Le bureau a terminé le prélèvement sans couleur.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so the pick could not start.</source>
        <translation>Un autre programme tient le pointeur ou le clavier : le prélèvement n’a pas pu commencer.</translation>
    </message>
    <message>
        <source>The pointer went to another screen, where this program cannot pick.</source>
        <translation>Le pointeur est passé sur un autre écran, où ce programme ne peut pas prélever.</translation>
    </message>
    <message>
        <source>Edge of the grid</source>
        <translation>Bord de la grille</translation>
    </message>
    <message>
        <source>Custom colour %1 is now %2</source>
        <translation>La couleur personnalisée %1 est maintenant %2</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Prélevé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>Prélèvement annulé</translation>
    </message>
    <message>
        <source>Picking from the screen: the arrow keys move the pointer, with Shift ten pixels at a time; Enter or Space picks the colour under it; Esc cancels. Until then the screen reader&apos;s own commands do not work.</source>
        <translation>Prélèvement à l’écran&#xa0;: les flèches déplacent le pointeur, avec Maj dix pixels à la fois&#xa0;; Entrée ou Espace prélève la couleur dessous&#xa0;; Échap annule. D’ici là, les commandes du lecteur d’écran ne fonctionnent pas.</translation>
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
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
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
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>greyish %1</source>
        <translation>%1 grisâtre</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>%1 foncé</translation>
    </message>
    <message>
        <source>light %1</source>
        <translation>%1 clair</translation>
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
        <translation>trop peu de descripteurs de fichier&#xa0;: la limite est de %1 avec %2 ouverts, et une exécution en demande %3 (relevez-la avec ulimit -n)</translation>
    </message>
    <message>
        <source>the screen shows only %1-bit colour; a colour dialog needs 24-bit true colour</source>
        <translation>l’écran n’affiche que des couleurs sur %1 bits&#xa0;; une boîte de dialogue de couleurs demande des couleurs vraies sur 24 bits</translation>
    </message>
    <message>
        <source>the screen shows its colours from a palette; a colour dialog needs 24-bit true colour</source>
        <translation>l’écran tire ses couleurs d’une palette&#xa0;; une boîte de dialogue de couleurs demande des couleurs vraies sur 24 bits</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set</source>
        <translation>impossible d’ouvrir l’affichage&#xa0;: DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>impossible d’ouvrir l’affichage %1</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display</source>
        <translation>impossible de se connecter à l’affichage de %1</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display %2</source>
        <translation>impossible de se connecter à l’affichage %2 de %1</translation>
    </message>
    <message>
        <source>no window system named %1</source>
        <translation>aucun système de fenêtrage nommé %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>impossible de démarrer le système de fenêtrage</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>%1 (try &apos;%2 --help&apos;)</source>
        <translation>%1 (essayez &apos;%2 --help&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: longer than %1 bytes</source>
        <translation>option &apos;--custom&apos;&#xa0;: plus de %1 octets</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: more than %1 colours</source>
        <translation>option &apos;--custom&apos;&#xa0;: plus de %1 couleurs</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: colour %1, %2, is not a colour</source>
        <translation>option &apos;--custom&apos;&#xa0;: la couleur %1, %2, n’est pas une couleur</translation>
    </message>
    <message>
        <source>option &apos;--colour&apos;: %1 is not a colour</source>
        <translation>option &apos;--colour&apos;&#xa0;: %1 n’est pas une couleur</translation>
    </message>
    <message>
        <source>option &apos;--format&apos;: %1 is not hex, rgb or hsl</source>
        <translation>option &apos;--format&apos;&#xa0;: %1 n’est ni hex, ni rgb, ni hsl</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>option &apos;%1&apos; donnée deux fois</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --choose</source>
        <translation>l’option &apos;%1&apos; demande --choose</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with --choose</source>
        <translation>l’option &apos;%1&apos; ne va pas avec --choose</translation>
    </message>
    <message>
        <source>too few threads: the limit is %1 with %2 running, and a run needs %3 (raise it with ulimit -u)</source>
        <translation>trop peu de threads&#xa0;: la limite est de %1 avec %2 en cours, et une exécution en demande %3 (relevez-la avec ulimit -u)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a number from %2 to %3</source>
        <translation>QT_SCALE_FACTOR=%1 n’est pas un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS has %1, and a scale must be a number from %2 to %3</source>
        <translation>QT_SCREEN_SCALE_FACTORS contient %1, et une échelle doit être un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>QT_FONT_DPI=%1 is not a number from %2 to %3</source>
        <translation>QT_FONT_DPI=%1 n’est pas un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>lost the connection to display %1 while starting</source>
        <translation>connexion à l’affichage %1 perdue au démarrage</translation>
    </message>
    <message>
        <source>lost the connection to the %1 display %2 while starting</source>
        <translation>connexion à l’affichage %2 de %1 perdue au démarrage</translation>
    </message>
    <message>
        <source>too little address space: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -v)</source>
        <translation>trop peu d’espace d’adressage&#xa0;: la limite est de %1 Mio, et une exécution demande %2 Mio (relevez-la avec ulimit -v)</translation>
    </message>
    <message>
        <source>too little data memory: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -d)</source>
        <translation>trop peu de mémoire de données&#xa0;: la limite est de %1 Mio, et une exécution demande %2 Mio (relevez-la avec ulimit -d)</translation>
    </message>
    <message>
        <source>too small a stack: the limit is %1 KiB, and a run needs %2 KiB (raise it with ulimit -s)</source>
        <translation>pile trop petite&#xa0;: la limite est de %1 Kio, et une exécution demande %2 Kio (relevez-la avec ulimit -s)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>start with the window minimized</source>
        <translation>démarrer avec la fenêtre réduite</translation>
    </message>
    <message>
        <source>start with the window maximized</source>
        <translation>démarrer avec la fenêtre agrandie</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Utilisation&#xa0;: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Pick a colour and paint the window with it.</source>
        <translation>Choisir une couleur et en peindre la fenêtre.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s standard options are accepted too, among them -display DISPLAY,
-platform NAME, -style STYLE and -reverse.</source>
        <translation>Les options standard de la boîte à outils sont acceptées aussi, dont
-display DISPLAY, -platform NAME, -style STYLE et -reverse.</translation>
    </message>
    <message>
        <source>open the colour dialog alone and print the colour chosen</source>
        <translation>ouvrir le dialogue seul et afficher la couleur choisie</translation>
    </message>
    <message>
        <source>the colour it opens on: #RRGGBB, #RGB or a name</source>
        <translation>la couleur à l’ouverture&#xa0;: #RRGGBB, #RGB ou un nom</translation>
    </message>
    <message>
        <source>hex (#rrggbb, the default), rgb or hsl</source>
        <translation>hex (#rrggbb, par défaut), rgb ou hsl</translation>
    </message>
    <message>
        <source>open with the custom colour editor shown</source>
        <translation>ouvrir avec l’éditeur de couleurs personnalisées affiché</translation>
    </message>
    <message>
        <source>up to 16 custom colours, separated by commas</source>
        <translation>jusqu’à 16 couleurs personnalisées, entre virgules</translation>
    </message>
    <message>
        <source>print the 16 custom colours on a second line</source>
        <translation>afficher les 16 couleurs personnalisées en 2e ligne</translation>
    </message>
    <message>
        <source>For a script:</source>
        <translation>Pour un script&#xa0;:</translation>
    </message>
    <message>
        <source>With --choose, OK prints the colour and exits with 0; closed without a colour,
the dialog prints nothing and the exit code is %1.</source>
        <translation>Avec --choose, OK affiche la couleur et quitte avec 0&#xa0;; fermée sans couleur,
la boîte de dialogue n’affiche rien et le code de sortie est %1.</translation>
    </message>
</context>
</TS>
