// The state of one open colour dialog.
#pragma once

#include <optional>
#include <string_view>

#include "fw/custom_colours.h"
#include "fw/hsl.h"
#include "fw/palette.h"
#include "fw/types.h"

namespace fw::colour {

enum class Field
{
    Hue,
    Sat,
    Lum,
    Red,
    Green,
    Blue
};
// HueMax, SatMax, LumMax or 255.
[[nodiscard]] int fieldMax(Field field) noexcept;

struct Selection
{
    enum Kind
    {
        None,
        Basic,
        Custom
    };
    Kind kind = None;
    int index = -1;  // -1 with None
    friend bool operator==(const Selection&, const Selection&) = default;
};

// There is a single current colour: the preview shows it and OK returns it. Alongside it the
// dialog keeps the HSL it was given, so a grey keeps its hue while the saturation moves; setting
// RGB recomputes the HSL from the colour.
//
// Selection: picking a swatch selects it. Changing the colour any other way keeps a basic
// selection only while the colour still equals that swatch. A custom selection stays: a slot the
// user picked is the one addToCustom() writes into next, and a slot just written shows where the
// colour went.
class DialogState
{
public:
    // With CC_RGBINIT the dialog opens on initial (top byte dropped) and selects the first basic
    // swatch of that colour, else the first custom one. Without it, it opens on basic black.
    // The table must outlive the state.
    DialogState(COLORREF initial, DWORD flags, CustomColours& table);

    // The colour it opened on.
    [[nodiscard]] COLORREF original() const noexcept { return m_original; }
    [[nodiscard]] COLORREF current() const noexcept { return m_current; }
    [[nodiscard]] Hsl hsl() const noexcept { return m_hsl; }
    [[nodiscard]] Selection selection() const noexcept { return m_selection; }
    [[nodiscard]] DWORD flags() const noexcept { return m_flags; }
    [[nodiscard]] bool expanded() const noexcept { return m_expanded; }
    [[nodiscard]] bool canExpand() const noexcept { return (m_flags & CC_PREVENTFULLOPEN) == 0; }
    [[nodiscard]] const CustomColours& customColours() const noexcept { return *m_table; }

    // Out-of-range indexes are ignored.
    void selectBasic(int index) noexcept;
    void selectCustom(int index) noexcept;

    void setRgb(COLORREF colour) noexcept;
    void setHsl(Hsl hsl) noexcept;  // clamped
    void setHueSat(int hue, int sat) noexcept;
    void setLum(int lum) noexcept;

    // Applies the parsed, clamped value and returns it; on refusal nothing changes and the field
    // should show fieldValue(field) again.
    std::optional<int> setField(Field field, std::string_view text) noexcept;
    [[nodiscard]] int fieldValue(Field field) const noexcept;
    bool setColourText(std::string_view text) noexcept;

    // Writes the current colour into the custom slot the user picked, if one was picked since the
    // last Add, or else into the table's next slot. Either way the next slot is the one after it,
    // wrapping after the last, so that successive Adds fill successive slots. Selects the slot
    // written; returns its index.
    int addToCustom() noexcept;
    void expand() noexcept;

private:
    void changeColour(COLORREF colour, Hsl hsl) noexcept;

    CustomColours* m_table;
    DWORD m_flags;
    COLORREF m_original;
    COLORREF m_current = Black;
    Hsl m_hsl;
    Selection m_selection;
    bool m_expanded = false;
    bool m_slotPicked = false;  // the custom selection is the user's, not the last Add's
};

}  // namespace fw::colour
