// The toolkit's accessibility events as a screen reader needs them.
//
// The toolkit's AT-SPI bridge (Qt 6.4) sends a name or description change with a reference to
// the object where the new text belongs, and screen readers drop it: Orca speaks nothing. Those
// two kinds go out from here with their text, on the bridge's own connection so that they come
// from the object's program. A field's caret and selection while the focus moves in or out are
// left out: the screen reader would speak each before the field it belongs to. Every other
// event goes to the bridge as before. Safe to call more than once.
#pragma once

namespace fw {

void installBridgeEvents();

}  // namespace fw
