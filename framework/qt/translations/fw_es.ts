<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColourDialog</name>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosidad:</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>A&amp;zul:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>custom colour %1, %2</source>
        <translation>color personalizado %1, %2</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Colores básicos</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;Definir colores personalizados &gt;&gt;</translation>
    </message>
    <message>
        <source>Define Custom Colours</source>
        <translation>Definir colores personalizados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>Colores &amp;personalizados:</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>Campo de matiz y saturación</translation>
    </message>
    <message>
        <source>Hue across, saturation up</source>
        <translation>Matiz en horizontal, saturación en vertical</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Barra de luminosidad</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The colour the dialog opened with, and the new one</source>
        <translation>El color con el que se abrió el diálogo y el nuevo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 a %1</translation>
    </message>
    <message>
        <source>Colour as hex or name</source>
        <translation>Color en hexadecimal o por su nombre</translation>
    </message>
    <message>
        <source>#RRGGBB, #RGB or a colour name such as teal</source>
        <translation>#RRGGBB, #RGB o un nombre de color como teal</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;x:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>&amp;Añadir a los colores personalizados</translation>
    </message>
    <message>
        <source>Add to Custom Colours</source>
        <translation>Añadir a los colores personalizados</translation>
    </message>
    <message>
        <source>original %1; new %2</source>
        <translation>original %1; nuevo %2</translation>
    </message>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>matiz %1, saturación %2</translation>
    </message>
    <message>
        <source>&amp;Pick from Screen</source>
        <translation>&amp;Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Cancel &amp;Picking</source>
        <translation>Cancelar la &amp;toma</translation>
    </message>
    <message>
        <source>Pick a colour from anywhere on the screen (%1)</source>
        <translation>Tomar un color de cualquier punto de la pantalla (%1)</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop&apos;s session bus, and there is none</source>
        <translation>Tomar de la pantalla requiere el bus de sesión del escritorio, y no hay ninguno</translation>
    </message>
    <message>
        <source>The desktop has no portal that picks colours</source>
        <translation>El escritorio no tiene ningún portal que tome colores</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal is too old to pick colours</source>
        <translation>El portal del escritorio es demasiado antiguo para tomar colores</translation>
    </message>
    <message>
        <source>Not a colour: %1. %2</source>
        <translation>No es un color: %1. %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Press Esc to cancel the pick. If the picker has gone without an answer, press this button to stop waiting</source>
        <translation>Pulse Esc para cancelar la toma. Si el selector se ha ido sin respuesta, este botón deja de esperar</translation>
    </message>
    <message>
        <source>The desktop&apos;s picker did not answer in time.</source>
        <translation>El selector del escritorio no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The desktop portal refused to pick a colour.</source>
        <translation>El portal del escritorio se negó a tomar un color.</translation>
    </message>
    <message>
        <source>The desktop answered with no colour that can be used.</source>
        <translation>El escritorio no respondió con ningún color utilizable.</translation>
    </message>
    <message>
        <source>The desktop ended the pick without a colour.</source>
        <translation>El escritorio terminó la toma sin un color.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so the pick could not start.</source>
        <translation>Otro programa retiene el puntero o el teclado, así que la toma no pudo empezar.</translation>
    </message>
    <message>
        <source>The pointer went to another screen, where this program cannot pick.</source>
        <translation>El puntero pasó a otra pantalla, donde este programa no puede tomar colores.</translation>
    </message>
    <message>
        <source>Edge of the grid</source>
        <translation>Borde de la cuadrícula</translation>
    </message>
    <message>
        <source>Custom colour %1 is now %2</source>
        <translation>El color personalizado %1 ahora es %2</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Tomado: %1</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>Toma cancelada</translation>
    </message>
    <message>
        <source>Picking from the screen: the arrow keys move the pointer, with Shift ten pixels at a time; Enter or Space picks the colour under it; Esc cancels. Until then the screen reader&apos;s own commands do not work.</source>
        <translation>Tomando de la pantalla: las flechas mueven el puntero, con Mayús diez píxeles a la vez; Intro o Espacio toma el color que hay debajo; Esc cancela. Hasta entonces, las órdenes propias del lector de pantalla no funcionan.</translation>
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
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde brillante</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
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
        <translation>plata</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>verde amarillento</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azul celeste</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>greyish %1</source>
        <translation>%1 grisáceo</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>%1 oscuro</translation>
    </message>
    <message>
        <source>light %1</source>
        <translation>%1 claro</translation>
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
        <translation>demasiado pocos descriptores de archivo: el límite es %1 con %2 abiertos, y una ejecución necesita %3 (auméntelo con ulimit -n)</translation>
    </message>
    <message>
        <source>the screen shows only %1-bit colour; a colour dialog needs 24-bit true colour</source>
        <translation>la pantalla solo muestra color de %1 bits; un diálogo de color necesita color verdadero de 24 bits</translation>
    </message>
    <message>
        <source>the screen shows its colours from a palette; a colour dialog needs 24-bit true colour</source>
        <translation>la pantalla toma sus colores de una paleta; un diálogo de color necesita color verdadero de 24 bits</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set</source>
        <translation>no se puede abrir la pantalla: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display</source>
        <translation>no se puede conectar con la pantalla de %1</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display %2</source>
        <translation>no se puede conectar con la pantalla %2 de %1</translation>
    </message>
    <message>
        <source>no window system named %1</source>
        <translation>no hay ningún sistema de ventanas llamado %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>no se puede iniciar el sistema de ventanas</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>%1 (try &apos;%2 --help&apos;)</source>
        <translation>%1 (pruebe &apos;%2 --help&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: longer than %1 bytes</source>
        <translation>opción &apos;--custom&apos;: más de %1 bytes</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: more than %1 colours</source>
        <translation>opción &apos;--custom&apos;: más de %1 colores</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: colour %1, %2, is not a colour</source>
        <translation>opción &apos;--custom&apos;: el color %1, %2, no es un color</translation>
    </message>
    <message>
        <source>option &apos;--colour&apos;: %1 is not a colour</source>
        <translation>opción &apos;--colour&apos;: %1 no es un color</translation>
    </message>
    <message>
        <source>option &apos;--format&apos;: %1 is not hex, rgb or hsl</source>
        <translation>opción &apos;--format&apos;: %1 no es hex, rgb ni hsl</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>opción &apos;%1&apos; dada dos veces</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --choose</source>
        <translation>la opción &apos;%1&apos; necesita --choose</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with --choose</source>
        <translation>la opción &apos;%1&apos; no va con --choose</translation>
    </message>
    <message>
        <source>too few threads: the limit is %1 with %2 running, and a run needs %3 (raise it with ulimit -u)</source>
        <translation>demasiado pocos hilos: el límite es %1 con %2 en marcha, y una ejecución necesita %3 (auméntelo con ulimit -u)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a number from %2 to %3</source>
        <translation>QT_SCALE_FACTOR=%1 no es un número de %2 a %3</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS has %1, and a scale must be a number from %2 to %3</source>
        <translation>QT_SCREEN_SCALE_FACTORS contiene %1, y una escala debe ser un número de %2 a %3</translation>
    </message>
    <message>
        <source>QT_FONT_DPI=%1 is not a number from %2 to %3</source>
        <translation>QT_FONT_DPI=%1 no es un número de %2 a %3</translation>
    </message>
    <message>
        <source>lost the connection to display %1 while starting</source>
        <translation>se perdió la conexión con la pantalla %1 al iniciar</translation>
    </message>
    <message>
        <source>lost the connection to the %1 display %2 while starting</source>
        <translation>se perdió la conexión con la pantalla %2 de %1 al iniciar</translation>
    </message>
    <message>
        <source>too little address space: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -v)</source>
        <translation>demasiado poco espacio de direcciones: el límite es %1 MiB, y una ejecución necesita %2 MiB (auméntelo con ulimit -v)</translation>
    </message>
    <message>
        <source>too little data memory: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -d)</source>
        <translation>demasiado poca memoria de datos: el límite es %1 MiB, y una ejecución necesita %2 MiB (auméntelo con ulimit -d)</translation>
    </message>
    <message>
        <source>too small a stack: the limit is %1 KiB, and a run needs %2 KiB (raise it with ulimit -s)</source>
        <translation>pila demasiado pequeña: el límite es %1 KiB, y una ejecución necesita %2 KiB (auméntelo con ulimit -s)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>start with the window minimized</source>
        <translation>iniciar con la ventana minimizada</translation>
    </message>
    <message>
        <source>start with the window maximized</source>
        <translation>iniciar con la ventana maximizada</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Uso: %1 [OPCIÓN]...</translation>
    </message>
    <message>
        <source>Pick a colour and paint the window with it.</source>
        <translation>Elegir un color y pintar la ventana con él.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s standard options are accepted too, among them -display DISPLAY,
-platform NAME, -style STYLE and -reverse.</source>
        <translation>También se aceptan las opciones estándar del kit de herramientas, entre ellas
-display DISPLAY, -platform NAME, -style STYLE y -reverse.</translation>
    </message>
    <message>
        <source>open the colour dialog alone and print the colour chosen</source>
        <translation>abrir solo el diálogo y mostrar el color elegido</translation>
    </message>
    <message>
        <source>the colour it opens on: #RRGGBB, #RGB or a name</source>
        <translation>el color con el que se abre: #RRGGBB, #RGB o un nombre</translation>
    </message>
    <message>
        <source>hex (#rrggbb, the default), rgb or hsl</source>
        <translation>hex (#rrggbb, el predeterminado), rgb o hsl</translation>
    </message>
    <message>
        <source>open with the custom colour editor shown</source>
        <translation>abrir con el editor de colores personalizados a la vista</translation>
    </message>
    <message>
        <source>up to 16 custom colours, separated by commas</source>
        <translation>hasta 16 colores personalizados, separados por comas</translation>
    </message>
    <message>
        <source>print the 16 custom colours on a second line</source>
        <translation>mostrar los 16 colores personalizados en otra línea</translation>
    </message>
    <message>
        <source>For a script:</source>
        <translation>Para un script:</translation>
    </message>
    <message>
        <source>With --choose, OK prints the colour and exits with 0; closed without a colour,
the dialog prints nothing and the exit code is %1.</source>
        <translation>Con --choose, Aceptar muestra el color y sale con 0; cerrado sin color,
el diálogo no muestra nada y el código de salida es %1.</translation>
    </message>
</context>
</TS>
