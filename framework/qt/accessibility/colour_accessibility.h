// Hands the toolkit's accessibility the interfaces of the colour dialog's own controls, which
// the toolkit cannot know. Safe to call more than once.
#pragma once

namespace fw {

void installColourAccessibility();

}  // namespace fw
