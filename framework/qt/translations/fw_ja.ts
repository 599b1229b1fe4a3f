<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColourDialog</name>
    <message>
        <source>&amp;Hue:</source>
        <translation>色合い(&amp;H):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色合い</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>鮮やかさ(&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>鮮やかさ</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>明るさ(&amp;L):</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>赤(&amp;R):</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>緑(&amp;G):</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>青(&amp;U):</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>custom colour %1, %2</source>
        <translation>作成した色 %1、%2</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色の設定</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>基本色</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>作成した色</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>色の作成(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>Define Custom Colours</source>
        <translation>色の作成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>基本色(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>作成した色(&amp;C):</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>色合いと鮮やかさのフィールド</translation>
    </message>
    <message>
        <source>Hue across, saturation up</source>
        <translation>横に色合い、縦に鮮やかさ</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>明るさのバー</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>The colour the dialog opened with, and the new one</source>
        <translation>ダイアログを開いたときの色と新しい色</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元の色</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新しい色</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 から %1</translation>
    </message>
    <message>
        <source>Colour as hex or name</source>
        <translation>16 進数または名前で表した色</translation>
    </message>
    <message>
        <source>#RRGGBB, #RGB or a colour name such as teal</source>
        <translation>#RRGGBB、#RGB、または teal などの色の名前</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>16 進(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>作成した色に追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add to Custom Colours</source>
        <translation>作成した色に追加</translation>
    </message>
    <message>
        <source>original %1; new %2</source>
        <translation>元の色 %1、新しい色 %2</translation>
    </message>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>色合い %1、鮮やかさ %2</translation>
    </message>
    <message>
        <source>&amp;Pick from Screen</source>
        <translation>画面から取得(&amp;P)</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>画面から取得</translation>
    </message>
    <message>
        <source>Cancel &amp;Picking</source>
        <translation>取得を中止(&amp;P)</translation>
    </message>
    <message>
        <source>Pick a colour from anywhere on the screen (%1)</source>
        <translation>画面上の任意の場所から色を取得します (%1)</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop&apos;s session bus, and there is none</source>
        <translation>画面からの取得にはデスクトップのセッションバスが必要ですが、見つかりません</translation>
    </message>
    <message>
        <source>The desktop has no portal that picks colours</source>
        <translation>デスクトップには色を取得するポータルがありません</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal is too old to pick colours</source>
        <translation>デスクトップのポータルが古すぎるため、色を取得できません</translation>
    </message>
    <message>
        <source>Not a colour: %1. %2</source>
        <translation>「%1」は色ではありません。%2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>Press Esc to cancel the pick. If the picker has gone without an answer, press this button to stop waiting</source>
        <translation>Esc キーで取得を中止します。ピッカーが応答なしに消えた場合は、このボタンで待機を終了します</translation>
    </message>
    <message>
        <source>The desktop&apos;s picker did not answer in time.</source>
        <translation>デスクトップのピッカーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The desktop portal refused to pick a colour.</source>
        <translation>デスクトップのポータルが色の取得を拒否しました。</translation>
    </message>
    <message>
        <source>The desktop answered with no colour that can be used.</source>
        <translation>デスクトップは使用できる色を返しませんでした。</translation>
    </message>
    <message>
        <source>The desktop ended the pick without a colour.</source>
        <translation>デスクトップは色を返さずに取得を終了しました。</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so the pick could not start.</source>
        <translation>別のプログラムがポインターまたはキーボードを占有しているため、取得を開始できませんでした。</translation>
    </message>
    <message>
        <source>The pointer went to another screen, where this program cannot pick.</source>
        <translation>ポインターが別の画面に移動しました。このプログラムはそこから取得できません。</translation>
    </message>
    <message>
        <source>Edge of the grid</source>
        <translation>グリッドの端</translation>
    </message>
    <message>
        <source>Custom colour %1 is now %2</source>
        <translation>作成した色 %1 は %2 になりました</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 を取得しました</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>取得をキャンセルしました</translation>
    </message>
    <message>
        <source>Picking from the screen: the arrow keys move the pointer, with Shift ten pixels at a time; Enter or Space picks the colour under it; Esc cancels. Until then the screen reader&apos;s own commands do not work.</source>
        <translation>画面から取得中: 矢印キーでポインターが動きます (Shift を押すと 10 ピクセルずつ)。Enter または Space でその下の色を取得し、Esc でキャンセルします。それまでスクリーンリーダー自身のコマンドは使えません。</translation>
    </message>
</context>
<context>
    <name>ColourName</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>明るい緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>紺色</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>濃い灰色</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>薄い灰色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>黄緑</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>青紫</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>ローズ</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>greyish %1</source>
        <translation>灰色がかった%1</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>暗い%1</translation>
    </message>
    <message>
        <source>light %1</source>
        <translation>薄い%1</translation>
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
        <translation>ファイル記述子が足りません。上限は %1 で %2 個が使用中ですが、実行には %3 個必要です (ulimit -n で上げてください)</translation>
    </message>
    <message>
        <source>the screen shows only %1-bit colour; a colour dialog needs 24-bit true colour</source>
        <translation>画面は %1 ビットカラーしか表示できません。色の設定には 24 ビットのトゥルーカラーが必要です</translation>
    </message>
    <message>
        <source>the screen shows its colours from a palette; a colour dialog needs 24-bit true colour</source>
        <translation>画面はパレットから色を表示しています。色の設定には 24 ビットのトゥルーカラーが必要です</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set</source>
        <translation>ディスプレイを開けません。DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display</source>
        <translation>%1 のディスプレイに接続できません</translation>
    </message>
    <message>
        <source>cannot connect to the %1 display %2</source>
        <translation>%1 のディスプレイ %2 に接続できません</translation>
    </message>
    <message>
        <source>no window system named %1</source>
        <translation>%1 という名前のウィンドウシステムはありません</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>ウィンドウシステムを起動できません</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>%1 (try &apos;%2 --help&apos;)</source>
        <translation>%1 (&apos;%2 --help&apos; を参照してください)</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: longer than %1 bytes</source>
        <translation>オプション &apos;--custom&apos; が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: more than %1 colours</source>
        <translation>オプション &apos;--custom&apos; の色が %1 色を超えています</translation>
    </message>
    <message>
        <source>option &apos;--custom&apos;: colour %1, %2, is not a colour</source>
        <translation>オプション &apos;--custom&apos; の %1 番目の %2 は色ではありません</translation>
    </message>
    <message>
        <source>option &apos;--colour&apos;: %1 is not a colour</source>
        <translation>オプション &apos;--colour&apos; の %1 は色ではありません</translation>
    </message>
    <message>
        <source>option &apos;--format&apos;: %1 is not hex, rgb or hsl</source>
        <translation>オプション &apos;--format&apos; の %1 は hex、rgb、hsl のいずれでもありません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>オプション &apos;%1&apos; が 2 回指定されています</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --choose</source>
        <translation>オプション &apos;%1&apos; には --choose が必要です</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with --choose</source>
        <translation>オプション &apos;%1&apos; は --choose と一緒に使えません</translation>
    </message>
    <message>
        <source>too few threads: the limit is %1 with %2 running, and a run needs %3 (raise it with ulimit -u)</source>
        <translation>スレッドが足りません。上限は %1 で %2 個が実行中ですが、実行には %3 個必要です (ulimit -u で上げてください)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a number from %2 to %3</source>
        <translation>QT_SCALE_FACTOR=%1 は %2 から %3 までの数ではありません</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS has %1, and a scale must be a number from %2 to %3</source>
        <translation>QT_SCREEN_SCALE_FACTORS に %1 がありますが、倍率は %2 から %3 までの数でなければなりません</translation>
    </message>
    <message>
        <source>QT_FONT_DPI=%1 is not a number from %2 to %3</source>
        <translation>QT_FONT_DPI=%1 は %2 から %3 までの数ではありません</translation>
    </message>
    <message>
        <source>lost the connection to display %1 while starting</source>
        <translation>起動中にディスプレイ %1 との接続が切れました</translation>
    </message>
    <message>
        <source>lost the connection to the %1 display %2 while starting</source>
        <translation>起動中に %1 のディスプレイ %2 との接続が切れました</translation>
    </message>
    <message>
        <source>too little address space: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -v)</source>
        <translation>アドレス空間が足りません。上限は %1 MiB ですが、実行には %2 MiB 必要です (ulimit -v で上げてください)</translation>
    </message>
    <message>
        <source>too little data memory: the limit is %1 MiB, and a run needs %2 MiB (raise it with ulimit -d)</source>
        <translation>データメモリが足りません。上限は %1 MiB ですが、実行には %2 MiB 必要です (ulimit -d で上げてください)</translation>
    </message>
    <message>
        <source>too small a stack: the limit is %1 KiB, and a run needs %2 KiB (raise it with ulimit -s)</source>
        <translation>スタックが小さすぎます。上限は %1 KiB ですが、実行には %2 KiB 必要です (ulimit -s で上げてください)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>start with the window minimized</source>
        <translation>ウィンドウを最小化して起動する</translation>
    </message>
    <message>
        <source>start with the window maximized</source>
        <translation>ウィンドウを最大化して起動する</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>使い方: %1 [オプション]...</translation>
    </message>
    <message>
        <source>Pick a colour and paint the window with it.</source>
        <translation>色を選んで、ウィンドウをその色で塗ります。</translation>
    </message>
    <message>
        <source>The toolkit&apos;s standard options are accepted too, among them -display DISPLAY,
-platform NAME, -style STYLE and -reverse.</source>
        <translation>ツールキットの標準オプションも使えます。たとえば -display DISPLAY、
-platform NAME、-style STYLE、-reverse などです。</translation>
    </message>
    <message>
        <source>open the colour dialog alone and print the colour chosen</source>
        <translation>色のダイアログだけを開き、選んだ色を出力する</translation>
    </message>
    <message>
        <source>the colour it opens on: #RRGGBB, #RGB or a name</source>
        <translation>開いたときの色: #RRGGBB、#RGB または色の名前</translation>
    </message>
    <message>
        <source>hex (#rrggbb, the default), rgb or hsl</source>
        <translation>hex (#rrggbb、既定)、rgb または hsl</translation>
    </message>
    <message>
        <source>open with the custom colour editor shown</source>
        <translation>カスタム色の編集部分を表示した状態で開く</translation>
    </message>
    <message>
        <source>up to 16 custom colours, separated by commas</source>
        <translation>最大 16 個のカスタム色 (コンマ区切り)</translation>
    </message>
    <message>
        <source>print the 16 custom colours on a second line</source>
        <translation>16 個のカスタム色を 2 行目に出力する</translation>
    </message>
    <message>
        <source>For a script:</source>
        <translation>スクリプト向け:</translation>
    </message>
    <message>
        <source>With --choose, OK prints the colour and exits with 0; closed without a colour,
the dialog prints nothing and the exit code is %1.</source>
        <translation>--choose では、OK で色を出力して 0 で終了します。色を選ばずに閉じると、
何も出力せず、終了コードは %1 です。</translation>
    </message>
</context>
</TS>
