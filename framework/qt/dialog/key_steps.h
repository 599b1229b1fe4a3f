// How the colour controls read the arrow keys.
#pragma once

class QKeyEvent;

namespace fw {

// One unit, or ten with Shift.
[[nodiscard]] int keyStep(const QKeyEvent& event);
// Arrow keys with modifiers other than Shift (and the keypad flag) belong to someone else.
[[nodiscard]] bool plainOrShifted(const QKeyEvent& event);

}  // namespace fw
