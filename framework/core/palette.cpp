#include "fw/palette.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "fw/hsl.h"
#include "fw/translate.h"

namespace fw::colour {
namespace {

// The grid as it appears, row by row. It is the palette users know from the classic dialog,
// duplicate included: 400040 stands in the seventh column of both of the last two rows. Keeping
// it keeps every other swatch where users look for it; opening on it selects the first.
constexpr std::array<std::uint32_t, BasicCount> BasicHex{
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

struct NamedColour
{
    std::string_view name;
    std::uint32_t rrggbb;
};

// The sixteen plain colours everyone has a word for. Where a word is also a CSS keyword it is
// the same colour there: C0C0C0 is "silver", not "light grey", since lightgrey is D3D3D3. They
// are the keys of their translations, which are spoken, never typed.
constexpr std::array<NamedColour, 16> SpokenNames{{
    {FW_TRANSLATE_NOOP("ColourName", "black"), 0x000000},
    {FW_TRANSLATE_NOOP("ColourName", "white"), 0xFFFFFF},
    {FW_TRANSLATE_NOOP("ColourName", "red"), 0xFF0000},
    {FW_TRANSLATE_NOOP("ColourName", "bright green"), 0x00FF00},
    {FW_TRANSLATE_NOOP("ColourName", "blue"), 0x0000FF},
    {FW_TRANSLATE_NOOP("ColourName", "yellow"), 0xFFFF00},
    {FW_TRANSLATE_NOOP("ColourName", "cyan"), 0x00FFFF},
    {FW_TRANSLATE_NOOP("ColourName", "magenta"), 0xFF00FF},
    {FW_TRANSLATE_NOOP("ColourName", "grey"), 0x808080},
    {FW_TRANSLATE_NOOP("ColourName", "silver"), 0xC0C0C0},
    {FW_TRANSLATE_NOOP("ColourName", "maroon"), 0x800000},
    {FW_TRANSLATE_NOOP("ColourName", "green"), 0x008000},
    {FW_TRANSLATE_NOOP("ColourName", "navy"), 0x000080},
    {FW_TRANSLATE_NOOP("ColourName", "olive"), 0x808000},
    {FW_TRANSLATE_NOOP("ColourName", "teal"), 0x008080},
    {FW_TRANSLATE_NOOP("ColourName", "purple"), 0x800080},
}};

// The CSS named colours, sorted for binary search. Written out because fw_core uses no toolkit
// and no library here knows them.
constexpr std::array<NamedColour, 148> CssNames{{
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
}};
static_assert(std::is_sorted(CssNames.begin(), CssNames.end(),
                             [](const NamedColour& a, const NamedColour& b) {
                                 return a.name < b.name;
                             }));

// Longer than the longest CSS name: a longer text names no colour.
constexpr std::size_t NameLimit = 32;

}  // namespace

const std::array<COLORREF, BasicCount>& basicColours() noexcept
{
    static constexpr std::array<COLORREF, BasicCount> colours = [] {
        std::array<COLORREF, BasicCount> out{};
        std::transform(BasicHex.begin(), BasicHex.end(), out.begin(), fromRrggbb);
        return out;
    }();
    return colours;
}

std::string_view colourName(COLORREF colour) noexcept
{
    colour &= RgbMask;
    const auto* const found =
        std::find_if(SpokenNames.begin(), SpokenNames.end(),
                     [&](const NamedColour& entry) { return fromRrggbb(entry.rrggbb) == colour; });
    return found == SpokenNames.end() ? std::string_view{} : found->name;
}

ColourWord colourWord(COLORREF colour) noexcept
{
    const Hsl hsl = toHsl(colour);
    // Below this saturation a colour is heard as a grey; below the next, as a greyish hue.
    constexpr int GreySat = 30;
    constexpr int DullSat = 100;
    if (hsl.sat < GreySat) {
        constexpr std::array<std::pair<int, std::string_view>, 4> greys{{
            {24, FW_TRANSLATE_NOOP("ColourName", "black")},
            {100, FW_TRANSLATE_NOOP("ColourName", "dark grey")},
            {160, FW_TRANSLATE_NOOP("ColourName", "grey")},
            {216, FW_TRANSLATE_NOOP("ColourName", "light grey")},
        }};
        const auto* const grey = std::find_if(greys.begin(), greys.end(),
                                              [&](const auto& g) { return hsl.lum < g.first; });
        return {grey == greys.end() ? FW_TRANSLATE_NOOP("ColourName", "white") : grey->second};
    }
    // Where each hue's word begins, in degrees round the circle; red again from 345.
    constexpr std::array<std::pair<int, std::string_view>, 11> hues{{
        {15, FW_TRANSLATE_NOOP("ColourName", "red")},
        {45, FW_TRANSLATE_NOOP("ColourName", "orange")},
        {70, FW_TRANSLATE_NOOP("ColourName", "yellow")},
        {100, FW_TRANSLATE_NOOP("ColourName", "yellow green")},
        {160, FW_TRANSLATE_NOOP("ColourName", "green")},
        {195, FW_TRANSLATE_NOOP("ColourName", "cyan")},
        {225, FW_TRANSLATE_NOOP("ColourName", "azure")},
        {255, FW_TRANSLATE_NOOP("ColourName", "blue")},
        {285, FW_TRANSLATE_NOOP("ColourName", "violet")},
        {320, FW_TRANSLATE_NOOP("ColourName", "purple")},
        {345, FW_TRANSLATE_NOOP("ColourName", "rose")},
    }};
    const int degrees = hsl.hue * 360 / (HueMax + 1);
    const auto* const hue =
        std::find_if(hues.begin(), hues.end(), [&](const auto& h) { return degrees < h.first; });
    ColourWord out{hue == hues.end() ? hues.front().second : hue->second};
    constexpr int DarkLum = 80;
    constexpr int LightLum = 170;
    const bool dark = hsl.lum < DarkLum;
    // A dark orange is what everyone calls brown.
    if (dark && out.word == hues[1].second) {
        return {FW_TRANSLATE_NOOP("ColourName", "brown")};
    }
    std::size_t shade = 0;
    if (hsl.sat < DullSat) {
        out.shades.at(shade++) = FW_TRANSLATE_NOOP("ColourName", "greyish %1");
    }
    if (dark) {
        out.shades.at(shade) = FW_TRANSLATE_NOOP("ColourName", "dark %1");
    } else if (hsl.lum > LightLum) {
        out.shades.at(shade) = FW_TRANSLATE_NOOP("ColourName", "light %1");
    }
    return out;
}

std::optional<COLORREF> cssColour(std::string_view name) noexcept
{
    std::array<char, NameLimit> lower{};
    if (name.size() > lower.size()) {
        return std::nullopt;
    }
    std::transform(name.begin(), name.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const std::string_view key(lower.data(), name.size());
    const auto* const found = std::lower_bound(
        CssNames.begin(), CssNames.end(), key,
        [](const NamedColour& entry, std::string_view k) { return entry.name < k; });
    if (found == CssNames.end() || found->name != key) {
        return std::nullopt;
    }
    return fromRrggbb(found->rrggbb);
}

}  // namespace fw::colour
