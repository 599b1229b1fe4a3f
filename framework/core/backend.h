// What the portable core asks of a backend: the few steps of a window's life, a paint and the
// loop that need the toolkit. The Qt backend defines them beside the native halves of the same
// classes; the core's unit tests define a backend of their own, without a display.
#pragma once

#include "fw/dc.h"
#include "fw/wnd.h"

namespace fw::backend {

// Destroys the window and its children's: each owner gets WM_DESTROY, then WM_NCDESTROY, in
// which it lets go of its window and may delete itself.
void destroyWindow(HWND window);
// The owner is being destructed: the window forgets it and goes, sending nothing.
void abandonWindow(HWND window);
// Fills the whole window with its class's background; false if nothing was filled.
bool eraseBackground(HWND window, HDC dc);
// Begins painting the update region, erasing it first if that was asked for; null outside a
// paint request.
HDC beginPaint(HWND window, PAINTSTRUCT& ps);

// Ends the running loop with `code` once control returns to it.
void postQuit(int code);
// Runs the loop until the quit, and returns the quit's code.
int runLoop();

}  // namespace fw::backend
