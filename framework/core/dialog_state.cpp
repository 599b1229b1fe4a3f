/*
 * Holds what a colour dialog has chosen: the current colour, its hue, saturation and luminance,
 * and the palette cell it belongs to. Edits go through setRgb or setHsl into changeColour, which
 * updates both forms of the colour together and drops a basic selection that no longer matches.
 * Picking a cell sets the same state directly. The custom table belongs to the caller and is held
 * by pointer, so it must outlive this object, and addToCustom writes straight into it.
 */
#include "fw/dialog_state.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "fw/colour_text.h"

namespace fw::colour {
namespace {

constexpr int ChannelMax = 255;

// Gives the first match when a colour occurs twice, or -1 when it is absent.
template <std::size_t N>
int indexOf(const std::array<COLORREF, N>& colours, COLORREF colour) noexcept
{
    const auto* const found = std::find(colours.begin(), colours.end(), colour);
    return found == colours.end() ? -1 : static_cast<int>(found - colours.begin());
}

}  // namespace

int fieldMax(Field field) noexcept
{
    switch (field) {
        case Field::Hue:
            return HueMax;
        case Field::Sat:
            return SatMax;
        case Field::Lum:
            return LumMax;
        case Field::Red:
        case Field::Green:
        case Field::Blue:
            break;
    }
    return ChannelMax;
}

DialogState::DialogState(COLORREF initial, DWORD flags, CustomColours& table)
    : m_table(&table), m_flags(flags), m_original(Black)
{
    if ((flags & CC_RGBINIT) != 0) {
        m_current = initial & RgbMask;
        // Basic colours are searched first, so a colour found in both tables selects the basic
        // cell.
        if (const int basic = indexOf(basicColours(), m_current); basic >= 0) {
            m_selection = {Selection::Basic, basic};
        } else if (const int custom = indexOf(table.colours, m_current); custom >= 0) {
            m_selection = {Selection::Custom, custom};
            // Opening on a custom colour counts as picking its slot, so addToCustom will overwrite
            // that slot.
            m_slotPicked = true;
        }
    } else {
        m_current = Black;
        m_selection = {Selection::Basic, indexOf(basicColours(), Black)};
    }
    // Taken once the starting colour is settled, so it holds the masked initial colour, or black
    // without CC_RGBINIT.
    m_original = m_current;
    m_hsl = toHsl(m_current);
    m_expanded = (flags & CC_FULLOPEN) != 0 && canExpand();
}

void DialogState::selectBasic(int index) noexcept
{
    // An index outside the table leaves the whole state as it was.
    if (index < 0 || index >= BasicCount) {
        return;
    }
    m_current = basicColours()[static_cast<std::size_t>(index)];
    m_hsl = toHsl(m_current);
    m_selection = {Selection::Basic, index};
    m_slotPicked = false;
}

void DialogState::selectCustom(int index) noexcept
{
    if (index < 0 || index >= CustomCount) {
        return;
    }
    m_current = m_table->colours[static_cast<std::size_t>(index)] & RgbMask;
    m_hsl = toHsl(m_current);
    m_selection = {Selection::Custom, index};
    m_slotPicked = true;
}

// A custom selection survives the change on purpose of addToCustom, which can then store the
// edited colour in the picked slot. The caller passes a colour and HSL that agree, as neither is
// checked here.
void DialogState::changeColour(COLORREF colour, Hsl hsl) noexcept
{
    m_current = colour;
    m_hsl = hsl;
    // The kind is tested first because the index is only used on the basic table when the
    // selection is a basic one.
    if (m_selection.kind == Selection::Basic &&
        basicColours()[static_cast<std::size_t>(m_selection.index)] != colour) {
        m_selection = {};
    }
}

void DialogState::setRgb(COLORREF colour) noexcept
{
    colour &= RgbMask;
    changeColour(colour, toHsl(colour));
}

// Keeps the given HSL instead of deriving it again from the colour. At luminance 0 every hue and
// saturation gives black, and toHsl would turn that into saturation 0, losing the user's position.
void DialogState::setHsl(Hsl hsl) noexcept
{
    hsl = clamped(hsl);
    changeColour(fromHsl(hsl), hsl);
}

void DialogState::setHueSat(int hue, int sat) noexcept
{
    setHsl({hue, sat, m_hsl.lum});
}

void DialogState::setLum(int lum) noexcept
{
    setHsl({m_hsl.hue, m_hsl.sat, lum});
}

// Returns the value actually applied, so "300" typed for red returns 255. Text that is no number
// returns nothing and changes nothing.
std::optional<int> DialogState::setField(Field field, std::string_view text) noexcept
{
    const std::optional<int> parsed = parseFieldValue(text, fieldMax(field));
    if (!parsed) {
        return std::nullopt;
    }
    const int value = *parsed;
    // Used only in the three RGB cases, where fieldMax has already held the value to 255, so the
    // cast loses nothing there.
    const auto channel = static_cast<BYTE>(value);
    switch (field) {
        case Field::Hue:
            setHsl({value, m_hsl.sat, m_hsl.lum});
            break;
        case Field::Sat:
            setHsl({m_hsl.hue, value, m_hsl.lum});
            break;
        case Field::Lum:
            setHsl({m_hsl.hue, m_hsl.sat, value});
            break;
        case Field::Red:
            setRgb(RGB(channel, GetGValue(m_current), GetBValue(m_current)));
            break;
        case Field::Green:
            setRgb(RGB(GetRValue(m_current), channel, GetBValue(m_current)));
            break;
        case Field::Blue:
            setRgb(RGB(GetRValue(m_current), GetGValue(m_current), channel));
            break;
    }
    return value;
}

// HSL fields are read from the stored triple, so they return what was set even when the rounded
// colour would map to another triple.
int DialogState::fieldValue(Field field) const noexcept
{
    switch (field) {
        case Field::Hue:
            return m_hsl.hue;
        case Field::Sat:
            return m_hsl.sat;
        case Field::Lum:
            return m_hsl.lum;
        case Field::Red:
            return GetRValue(m_current);
        case Field::Green:
            return GetGValue(m_current);
        case Field::Blue:
            break;
    }
    return GetBValue(m_current);
}

bool DialogState::setColourText(std::string_view text) noexcept
{
    const std::optional<COLORREF> colour = parseColourText(text);
    if (colour) {
        setRgb(*colour);
    }
    return colour.has_value();
}

// A picked slot is overwritten; otherwise the table's nextSlot is filled. In both cases nextSlot
// moves to the following slot and wraps to 0 after the last. A nextSlot of -1 gives CustomCount -
// 1.
int DialogState::addToCustom() noexcept
{
    // Taken modulo, so a table whose nextSlot was set out of range still works.
    const int slot = m_slotPicked && m_selection.kind == Selection::Custom
                         ? m_selection.index
                         : (m_table->nextSlot % CustomCount + CustomCount) % CustomCount;
    m_table->nextSlot = (slot + 1) % CustomCount;
    m_table->colours[static_cast<std::size_t>(slot)] = m_current;
    m_selection = {Selection::Custom, slot};
    // Ends the pick, so adding again goes to the next slot instead of overwriting this one.
    m_slotPicked = false;
    return slot;
}

void DialogState::expand() noexcept
{
    if (canExpand()) {
        m_expanded = true;
    }
}

}  // namespace fw::colour
