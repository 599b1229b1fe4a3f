// Name and description changes that reach a screen reader with their new text.
//
// The toolkit's AT-SPI bridge (Qt 6.4) sends such a change with a reference to the object where
// the new text belongs, and screen readers drop it: Orca speaks nothing. This sends those two
// kinds itself, on the bridge's own connection so that they come from the object's program,
// and hands every other event to the bridge as before. Safe to call more than once.
#pragma once

namespace fw {

void installChangeText();

}  // namespace fw
