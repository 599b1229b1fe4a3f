// The colour dialog's model: colour conversions, the basic palette, text parsing, the custom
// colour table and the state of one open dialog. Free of any toolkit, so every rule the dialog
// follows can be tested without a display.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fw/types.h"

namespace fw::colour {

// Hue runs round a circle: 240 would be hue 0 again, so 239 is the largest hue.
inline constexpr int HueMax = 239;
inline constexpr int SatMax = 240;
inline constexpr int LumMax = 240;
// The hue a grey reports; greys have saturation 0 and any hue gives the same grey.
inline constexpr int GreyHue = 160;

inline constexpr COLORREF White = 0x00FFFFFFU;
inline constexpr COLORREF Black = 0x00000000U;

struct Hsl
{
    int hue = 0;  // 0..HueMax
    int sat = 0;  // 0..SatMax
    int lum = 0;  // 0..LumMax
    friend bool operator==(const Hsl&, const Hsl&) = default;
};

// Each component is clamped into its range first. The top byte of the result is 0.
[[nodiscard]] COLORREF fromHsl(Hsl hsl) noexcept;
// Ignores the top byte of the colour. Whenever fromHsl can produce the colour at all, the
// result maps back to it exactly: fromHsl(toHsl(c)) == c. For the other colours it is the
// classic formula's estimate, which maps back to a near colour.
[[nodiscard]] Hsl toHsl(COLORREF colour) noexcept;

// 6 rows of 8, row by row.
inline constexpr int BasicRows = 6;
inline constexpr int BasicColumns = 8;
inline constexpr int BasicCount = BasicRows * BasicColumns;
[[nodiscard]] const std::array<COLORREF, BasicCount>& basicColours() noexcept;

// A short human name ("red", "navy", "bright green") for the plain colours of the palette,
// empty for any other colour. A name that is also a CSS colour keyword (spaces removed) names
// the same colour there, so speaking a name and typing it agree.
[[nodiscard]] std::string_view colourName(COLORREF colour) noexcept;
// For a screen reader: "red, #FF0000" or "#3A7F10 (red 58, green 127, blue 16)".
[[nodiscard]] std::string describeColour(COLORREF colour);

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
// ASCII digits only, with optional spaces and tabs around them. Values above max are clamped to
// max, however many digits they have. Anything else (empty, signs, hex, other scripts' digits,
// NUL) is refused. A negative max refuses everything.
[[nodiscard]] std::optional<int> parseFieldValue(std::string_view text, int max) noexcept;

// "#RRGGBB", upper case, red first.
[[nodiscard]] std::string formatColourText(COLORREF colour);
// "#RRGGBB", "#RGB" (either case) or a CSS named colour (any case), with surrounding whitespace
// ignored. Longer than 64 bytes is refused outright.
[[nodiscard]] std::optional<COLORREF> parseColourText(std::string_view text) noexcept;

inline constexpr int CustomCount = 16;

// The custom colours the dialog offers and fills. A default-constructed table is all white.
struct CustomColours
{
    std::array<COLORREF, CustomCount> colours = []() {
        std::array<COLORREF, CustomCount> all{};
        all.fill(White);
        return all;
    }();
    int nextSlot = 0;  // where "add to custom colours" writes when no custom swatch is selected
};

// The table shared by every dialog of this process, for the process's lifetime only.
[[nodiscard]] CustomColours& processCustomColours() noexcept;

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

// One open colour dialog. There is a single current colour: the preview shows it and OK returns
// it. Alongside it the dialog keeps the HSL it was given, so a grey keeps its hue while the
// saturation moves; setting RGB recomputes the HSL from the colour.
//
// Selection: picking a swatch selects it. Changing the colour any other way keeps a basic
// selection only while the colour still equals that swatch. A custom selection stays, because it
// marks the slot addToCustom() writes into.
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
    [[nodiscard]] bool anyColour() const noexcept { return (m_flags & CC_ANYCOLOR) != 0; }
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

    // Writes the current colour into the selected custom slot, or else into the table's next
    // slot (which then advances, wrapping after the last). Selects the slot; returns its index.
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
};

// The picking field (hue across, saturation up) and the luminance bar (up). Positions outside
// the extent are clamped onto it; an extent of 1 or less has only its first position.
[[nodiscard]] int hueAt(int x, int width) noexcept;
[[nodiscard]] int satAt(int y, int height) noexcept;  // top row is SatMax
[[nodiscard]] int lumAt(int y, int height) noexcept;  // top row is LumMax
[[nodiscard]] int xForHue(int hue, int width) noexcept;
[[nodiscard]] int yForSat(int sat, int height) noexcept;
[[nodiscard]] int yForLum(int lum, int height) noexcept;

}  // namespace fw::colour
