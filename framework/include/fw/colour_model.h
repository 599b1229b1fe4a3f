// The colour dialog's model, for callers that use all of it. Free of any toolkit, so every rule
// the dialog follows can be tested without a display.
#pragma once

#include "fw/colour_text.h"
#include "fw/custom_colours.h"
#include "fw/dialog_state.h"
#include "fw/hsl.h"
#include "fw/palette.h"
#include "fw/picking_geometry.h"
