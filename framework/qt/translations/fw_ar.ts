<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ColourDialog</name>
    <message>
        <source>&amp;Hue:</source>
        <translation>الصبغة (&amp;H):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>الصبغة</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>التشبع (&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>الإضاءة (&amp;L):</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>أحمر (&amp;R):</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>أخضر (&amp;G):</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>أزرق (&amp;U):</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>custom colour %1, %2</source>
        <translation>اللون المخصص %1، %2</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>الألوان الأساسية</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>الألوان المخصصة</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>تعريف ألوان مخصصة (&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>Define Custom Colours</source>
        <translation>تعريف ألوان مخصصة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>الألوان الأساسية (&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>الألوان المخصصة (&amp;C):</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>حقل الصبغة والتشبع</translation>
    </message>
    <message>
        <source>Hue across, saturation up</source>
        <translation>الصبغة أفقيًا، والتشبع رأسيًا</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>شريط الإضاءة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>The colour the dialog opened with, and the new one</source>
        <translation>اللون الذي فُتح به مربع الحوار، واللون الجديد</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>New</source>
        <translation>الجديد</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>من 0 إلى %1</translation>
    </message>
    <message>
        <source>Colour as hex or name</source>
        <translation>اللون بالنظام السداسي العشري أو باسمه</translation>
    </message>
    <message>
        <source>#RRGGBB, #RGB or a colour name such as teal</source>
        <translation>#RRGGBB أو #RGB أو اسم لون مثل teal</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>سداسي عشري (&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>إضافة إلى الألوان المخصصة (&amp;A)</translation>
    </message>
    <message>
        <source>Add to Custom Colours</source>
        <translation>إضافة إلى الألوان المخصصة</translation>
    </message>
    <message>
        <source>original %1; new %2</source>
        <translation>الأصلي %1؛ الجديد %2</translation>
    </message>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>الصبغة %1، التشبع %2</translation>
    </message>
    <message>
        <source>&amp;Pick from Screen</source>
        <translation>التقاط من الشاشة (&amp;P)</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>التقاط من الشاشة</translation>
    </message>
    <message>
        <source>Cancel &amp;Picking</source>
        <translation>إلغاء الالتقاط (&amp;P)</translation>
    </message>
    <message>
        <source>Pick a colour from anywhere on the screen (%1)</source>
        <translation>التقاط لون من أي مكان على الشاشة (%1)</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>المكبّر</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop&apos;s session bus, and there is none</source>
        <translation>يحتاج الالتقاط من الشاشة إلى ناقل جلسة سطح المكتب، ولا يوجد ناقل</translation>
    </message>
    <message>
        <source>The desktop has no portal that picks colours</source>
        <translation>لا توجد في سطح المكتب بوابة تلتقط الألوان</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal is too old to pick colours</source>
        <translation>بوابة سطح المكتب أقدم من أن تلتقط الألوان</translation>
    </message>
    <message>
        <source>Not a colour: %1. %2</source>
        <translation>ليس لونًا: %1. %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>Press Esc to cancel the pick. If the picker has gone without an answer, press this button to stop waiting</source>
        <translation>اضغط Esc لإلغاء الالتقاط. إذا اختفت أداة الالتقاط دون إجابة، فاضغط هذا الزر لإيقاف الانتظار</translation>
    </message>
    <message>
        <source>The desktop&apos;s picker did not answer in time.</source>
        <translation>لم تُجب أداة الالتقاط في سطح المكتب في الوقت المناسب.</translation>
    </message>
    <message>
        <source>The desktop portal refused to pick a colour.</source>
        <translation>رفضت بوابة سطح المكتب التقاط لون.</translation>
    </message>
    <message>
        <source>The desktop answered with no colour that can be used.</source>
        <translation>لم يُجب سطح المكتب بأي لون يمكن استخدامه.</translation>
    </message>
    <message>
        <source>The desktop ended the pick without a colour.</source>
        <translation>أنهى سطح المكتب الالتقاط دون لون.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so the pick could not start.</source>
        <translation>يمسك برنامج آخر بالمؤشر أو لوحة المفاتيح، لذا تعذّر بدء الالتقاط.</translation>
    </message>
    <message>
        <source>The pointer went to another screen, where this program cannot pick.</source>
        <translation>انتقل المؤشر إلى شاشة أخرى لا يستطيع هذا البرنامج الالتقاط منها.</translation>
    </message>
    <message>
        <source>Edge of the grid</source>
        <translation>حافة الشبكة</translation>
    </message>
    <message>
        <source>Custom colour %1 is now %2</source>
        <translation>اللون المخصص %1 الآن %2</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>تم التقاط %1</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>أُلغي الالتقاط</translation>
    </message>
    <message>
        <source>Picking from the screen: the arrow keys move the pointer, with Shift ten pixels at a time; Enter or Space picks the colour under it; Esc cancels. Until then the screen reader&apos;s own commands do not work.</source>
        <translation>الالتقاط من الشاشة: تحرك مفاتيح الأسهم المؤشر، ومع Shift عشر بكسلات في كل مرة؛ يلتقط Enter أو المسافة اللون الذي تحته؛ ويلغي Esc. وحتى ذلك الحين لا تعمل أوامر قارئ الشاشة نفسه.</translation>
    </message>
</context>
<context>
    <name>ColourName</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>أخضر زاهٍ</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>رمادي داكن</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>أخضر مصفر</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>بنفسجي مزرق</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>greyish %1</source>
        <translation>%1 مائل إلى الرمادي</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>%1 داكن</translation>
    </message>
    <message>
        <source>light %1</source>
        <translation>%1 فاتح</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in right-to-left languages such as Arabic, &quot;LTR&quot; in the others.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>too few file descriptors: the limit is %1 with %2 open, and a run needs %3 (raise it with ulimit -n)</source>
        <translation>واصفات الملفات قليلة جدًا: الحد %1 والمفتوح منها %2، ويحتاج التشغيل إلى %3 (ارفع الحد بالأمر ulimit -n)</translation>
    </message>
    <message>
        <source>the screen shows only %1-bit colour; a colour dialog needs 24-bit true colour</source>
        <translation>لا تعرض الشاشة إلا ألوانًا بعمق %1 بت؛ يحتاج مربع حوار الألوان إلى ألوان حقيقية بعمق 24 بت</translation>
    </message>
    <message>
        <source>the screen shows its colours from a palette; a colour dialog needs 24-bit true colour</source>
        <translation>تعرض الشاشة ألوانها من لوحة ألوان؛ يحتاج مربع حوار الألوان إلى ألوان حقيقية بعمق 24 بت</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set</source>
        <translation>تعذّر فتح الشاشة: DISPLAY غير مضبوط</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>تعذّر فتح الشاشة %1</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display</source>
        <translation>تعذّر الاتصال بشاشة %1</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display %2</source>
        <translation>تعذّر الاتصال بالشاشة %2 لـ %1</translation>
    </message>
    <message>
        <source>no window system named %1</source>
        <translation>لا يوجد نظام نوافذ باسم %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>تعذّر بدء نظام النوافذ</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>الخيار &apos;%1&apos; يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>%1 (try &apos;%2 --help&apos;)</source>
        <translation>%1 (جرّب &apos;%2 --help&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: longer than %1 bytes</source>
        <translation>الخيار &apos;--custom&apos;: أطول من %1 بايت</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: more than %1 colours</source>
        <translation>الخيار &apos;--custom&apos;: أكثر من %1 لونًا</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: colour %1, %2, is not a colour</source>
        <translation>الخيار &apos;--custom&apos;: اللون %1، %2، ليس لونًا</translation>
    </message>
    <message>
        <source>option &apos;--colour&apos;: %1 is not a colour</source>
        <translation>الخيار &apos;--colour&apos;: %1 ليس لونًا</translation>
    </message>
    <message>
        <source>option &apos;--format&apos;: %1 is not hex, rgb or hsl</source>
        <translation>الخيار &apos;--format&apos;: %1 ليس hex ولا rgb ولا hsl</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>الخيار &apos;%1&apos; مُعطى مرتين</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --choose</source>
        <translation>الخيار &apos;%1&apos; يحتاج إلى --choose</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with --choose</source>
        <translation>الخيار &apos;%1&apos; لا يُستخدم مع --choose</translation>
    </message>
    <message>
        <source>too few threads: the limit is %1 with %2 running, and a run needs %3 (raise it with ulimit -u)</source>
        <translation>الخيوط قليلة جدًا: الحد %1 والعامل منها %2، ويحتاج التشغيل إلى %3 (ارفع الحد بالأمر ulimit -u)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a number from %2 to %3</source>
        <translation>QT_SCALE_FACTOR=%1 ليس عددًا من %2 إلى %3</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS has %1, and a scale must be a number from %2 to %3</source>
        <translation>في QT_SCREEN_SCALE_FACTORS القيمة %1، ويجب أن يكون المقياس عددًا من %2 إلى %3</translation>
    </message>
    <message>
        <source>QT_FONT_DPI=%1 is not a number from %2 to %3</source>
        <translation>QT_FONT_DPI=%1 ليس عددًا من %2 إلى %3</translation>
    </message>
    <message>
        <source>lost the connection to display %1 while starting</source>
        <translation>انقطع الاتصال بالشاشة %1 أثناء البدء</translation>
    </message>
    <message>
        <source>lost the connection to the %1 display %2 while starting</source>
        <translation>انقطع الاتصال بالشاشة %2 لـ %1 أثناء البدء</translation>
    </message>
    <message>
        <source>too little address space: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -v)</source>
        <translation>مساحة العناوين قليلة جدًا: الحد %1 MiB، ويحتاج التشغيل إلى %2 MiB (ارفع الحد بالأمر ulimit -v)</translation>
    </message>
    <message>
        <source>too little data memory: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -d)</source>
        <translation>ذاكرة البيانات قليلة جدًا: الحد %1 MiB، ويحتاج التشغيل إلى %2 MiB (ارفع الحد بالأمر ulimit -d)</translation>
    </message>
    <message>
        <source>too small a stack: the limit is %1 KiB, and a run needs %2 KiB (raise it with ulimit -s)</source>
        <translation>المكدس صغير جدًا: الحد %1 KiB، ويحتاج التشغيل إلى %2 KiB (ارفع الحد بالأمر ulimit -s)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>start with the window minimized</source>
        <translation>البدء والنافذة مصغّرة</translation>
    </message>
    <message>
        <source>start with the window maximized</source>
        <translation>البدء والنافذة مكبّرة</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>عرض هذه المساعدة ثم الخروج</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>عرض الإصدار ثم الخروج</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>الاستخدام: %1 [خيار]...</translation>
    </message>
    <message>
        <source>Pick a colour and paint the window with it.</source>
        <translation>اختر لونًا ولوّن به النافذة.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s standard options are accepted too, among them -display DISPLAY,
-platform NAME, -style STYLE and -reverse.</source>
        <translation>تُقبل أيضًا الخيارات القياسية لمجموعة الأدوات، ومنها -display DISPLAY و
-platform NAME و-style STYLE و-reverse.</translation>
    </message>
    <message>
        <source>open the colour dialog alone and print the colour chosen</source>
        <translation>فتح مربع حوار الألوان وحده وطباعة اللون المختار</translation>
    </message>
    <message>
        <source>the colour it opens on: #RRGGBB, #RGB or a name</source>
        <translation>اللون الذي يُفتح عليه: #RRGGBB أو #RGB أو اسم لون</translation>
    </message>
    <message>
        <source>hex (#rrggbb, the default), rgb or hsl</source>
        <translation>hex (#rrggbb، الافتراضي) أو rgb أو hsl</translation>
    </message>
    <message>
        <source>open with the custom colour editor shown</source>
        <translation>الفتح مع إظهار محرر الألوان المخصصة</translation>
    </message>
    <message>
        <source>up to 16 custom colours, separated by commas</source>
        <translation>حتى 16 لونًا مخصصًا، تفصل بينها فواصل</translation>
    </message>
    <message>
        <source>print the 16 custom colours on a second line</source>
        <translation>طباعة الألوان المخصصة الستة عشر في سطر ثانٍ</translation>
    </message>
    <message>
        <source>For a script:</source>
        <translation>للنصوص البرمجية:</translation>
    </message>
    <message>
        <source>With --choose, OK prints the colour and exits with 0; closed without a colour,
the dialog prints nothing and the exit code is %1.</source>
        <translation>مع --choose يطبع زر موافق اللون ويخرج بالرمز 0؛ وإذا أُغلق دون لون
لا يطبع مربع الحوار شيئًا ويكون رمز الخروج %1.</translation>
    </message>
</context>
</TS>
