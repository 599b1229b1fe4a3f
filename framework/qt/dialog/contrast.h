// Colours for the controls' own marks that stay visible whatever palette the desktop sets.
#pragma once

#include <QColor>

class QPalette;

namespace fw {

// The ratio of the lighter colour's relative luminance to the darker's, each plus 0.05: 1 for
// the same colour, 21 for black on white.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// The usual least contrast for edges and marks that are not text.
inline constexpr double MarkContrast = 3.0;

// An edge round a colour that stands out from the window's background: the palette's shadow
// where it does, else its text colour, else black or white.
[[nodiscard]] QColor edgeColour(const QPalette& palette);
// The selection's colour, where it stands out from the window's background; else the text's.
[[nodiscard]] QColor selectionMarkColour(const QPalette& palette);
// A mark drawn over the selection's: the selection's text colour where it stands out from
// selectionMarkColour(), else the window's background, else black or white.
[[nodiscard]] QColor onSelectionMarkColour(const QPalette& palette);

}  // namespace fw
