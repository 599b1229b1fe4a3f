/*
 * Holds the colour dialog's logic without a toolkit: RGB and HSL conversion, reading and writing
 * colours as text, scale geometry, and the state of one open dialog. DialogState keeps the RGB
 * colour and the HSL triple side by side, because rounding makes neither fully recoverable from
 * the other. Edits in either form pass through changeColour, which updates both and decides
 * whether the selected swatch still applies. Custom colours live in a table outside the state,
 * reached by pointer, so storing one takes effect there at once.
 */
#include "fw/colour_model.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace fw::colour {
namespace {

// The top byte of a COLORREF is not a channel. Clearing it lets == compare just red, green and
// blue.
constexpr COLORREF RgbMask = 0x00FFFFFFU;

// Written 0xRRGGBB, the order colours are spelled in everywhere outside COLORREF.
constexpr COLORREF hex(std::uint32_t rrggbb) noexcept
{
    // Each cast keeps the low byte: 0xFF8040 >> 8 is 0xFF80, which leaves 0x80 for green.
    return RGB(static_cast<BYTE>(rrggbb >> 16U), static_cast<BYTE>(rrggbb >> 8U),
               static_cast<BYTE>(rrggbb));
}

// The classic integer HLS conversion: saturation and luminance on 0..HlsMax, hue on a circle of
// HlsMax steps, every division rounded.
constexpr int HlsMax = 240;
constexpr int RgbMax = 255;

// Out-of-range parts go to the nearest end. The hue is clamped as well, not wrapped round the
// circle.
Hsl clamped(Hsl hsl) noexcept
{
    return {std::clamp(hsl.hue, 0, HueMax), std::clamp(hsl.sat, 0, SatMax),
            std::clamp(hsl.lum, 0, LumMax)};
}

// One channel on the 0..HlsMax scale, from the two magic values and the channel's hue.
int hueToValue(int n1, int n2, int hue) noexcept
{
    // fromHsl shifts a hue by a third of the circle at most, so one turn brings it back into
    // range.
    if (hue < 0) {
        hue += HlsMax;
    } else if (hue >= HlsMax) {
        hue -= HlsMax;
    }
    // The circle falls into a rising ramp (0 to 39), a plateau at n2 (40 to 119), a falling ramp
    // (120 to 159) and a floor at n1. With n1 = 0 and n2 = 240, hue 20 gives (240 * 20 + 20) / 40
    // = 120.
    constexpr int sixth = HlsMax / 6;
    if (hue < sixth) {
        return n1 + ((n2 - n1) * hue + sixth / 2) / sixth;
    }
    if (hue < HlsMax / 2) {
        return n2;
    }
    if (hue < HlsMax * 2 / 3) {
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + sixth / 2) / sixth;
    }
    return n1;
}

BYTE toChannel(int value) noexcept
{
    // Adding half the divisor rounds to nearest: 120 becomes (30600 + 120) / 240 = 128. The clamp
    // catches values that rounding in the earlier steps pushed past an end.
    return static_cast<BYTE>(std::clamp((value * RgbMax + HlsMax / 2) / HlsMax, 0, RgbMax));
}

// The direct formula. Its rounding sometimes lands next to a point that maps back exactly.
Hsl estimateHsl(COLORREF colour) noexcept
{
    const int r = GetRValue(colour);
    const int g = GetGValue(colour);
    const int b = GetBValue(colour);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int sum = high + low;
    const int lum = (sum * HlsMax + RgbMax) / (2 * RgbMax);
    // Greys leave here because spread is a divisor below. This also takes out black and white, for
    // which the saturation's divisor would be zero.
    if (high == low) {
        return {GreyHue, 0, lum};
    }
    const int spread = high - low;
    // Since high and low differ, sum lies in 1..509, so either divisor is at least 1. Pure red has
    // sum 255 and lum 120, giving sat = (255 * 240 + 127) / 255 = 240.
    const int divisor = lum <= HlsMax / 2 ? sum : 2 * RgbMax - sum;
    const int sat = (spread * HlsMax + divisor / 2) / divisor;

    // How far a channel lies below the highest one, scaled to 0..40, a sixth of the circle.
    const auto delta = [&](int channel) {
        return ((high - channel) * (HlsMax / 6) + spread / 2) / spread;
    };
    int hue = 0;
    // On a tie for the highest channel the earlier branch wins. Yellow takes this one: delta(b) =
    // 40 and delta(g) = 0, so its hue is 40.
    if (r == high) {
        hue = delta(b) - delta(g);
    } else if (g == high) {
        hue = HlsMax / 3 + delta(r) - delta(b);
    } else {
        hue = HlsMax * 2 / 3 + delta(g) - delta(r);
    }
    // The remainder of a negative number is negative in C++, hence the second step. Magenta
    // arrives as 0 - 40 and becomes 200.
    hue = (hue % HlsMax + HlsMax) % HlsMax;
    return {hue, sat, lum};
}

// Steps from the estimate, nearest first, hue steps after saturation steps. The exhaustive test
// over every colour shows each exact point the estimate misses lies within them.
struct Step
{
    int hue;
    int sat;
};
// These are all the offsets of up to two in both directions except {0, 0}, which toHsl tries
// first. The order matters, since the first exact match is returned.
constexpr std::array<Step, 24> SearchSteps{{
    {0, 1},  {0, -1},  {1, 0},  {-1, 0},  {0, 2}, {0, -2}, {1, 1},  {1, -1},
    {-1, 1}, {-1, -1}, {2, 0},  {-2, 0},  {1, 2}, {1, -2}, {-1, 2}, {-1, -2},
    {2, 1},  {2, -1},  {-2, 1}, {-2, -1}, {2, 2}, {2, -2}, {-2, 2}, {-2, -2},
}};

// The position in this table is the index used for a basic selection. 0x400040 appears twice, at
// 38 and 46, so a search by colour reports 38, while selectBasic(46) keeps 46.
constexpr std::array<std::uint32_t, BasicCount> BasicHex{
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

// A row of either name table. The value is in 0xRRGGBB order and must pass through hex() before it
// is compared with a COLORREF.
struct NamedColour
{
    // Refers to a string literal, so a view handed out by colourName stays valid for the whole
    // run.
    std::string_view name;
    std::uint32_t rrggbb;
};

// The sixteen plain colours everyone has a word for. Where a word is also a CSS keyword it is
// the same colour there: C0C0C0 is "silver", not "light grey", since lightgrey is D3D3D3.
constexpr std::array<NamedColour, 16> SpokenNames{{
    {"black", 0x000000},
    {"white", 0xFFFFFF},
    {"red", 0xFF0000},
    {"bright green", 0x00FF00},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},
    {"grey", 0x808080},
    {"silver", 0xC0C0C0},
    {"maroon", 0x800000},
    {"green", 0x008000},
    {"navy", 0x000080},
    {"olive", 0x808000},
    {"teal", 0x008080},
    {"purple", 0x800080},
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
// parseName's binary search would miss names in an unsorted table, so an entry added in the wrong
// place stops the build.
static_assert(std::is_sorted(CssNames.begin(), CssNames.end(),
                             [](const NamedColour& a, const NamedColour& b) {
                                 return a.name < b.name;
                             }));

// Limits the input of parseColourText and sizes the stack buffer in parseName, which therefore
// needs no allocation.
constexpr std::size_t ColourTextLimit = 64;

// Strips numeric fields, where a line break is not accepted as padding.
bool isBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

// Strips colour text, which may carry line breaks. Spelled out, the test does not depend on the
// locale and accepts negative char values, which std::isspace does not.
bool isWhitespace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text and must not outlive it. Text made up of stripped
// characters alone becomes empty.
template <typename Predicate>
std::string_view trimmed(std::string_view text, Predicate strip) noexcept
{
    while (!text.empty() && strip(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && strip(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only the low four bits count, so appendHex can pass the whole byte for its second digit.
char hexDigit(unsigned value) noexcept
{
    return "0123456789ABCDEF"[value & 0xFU];
}

void appendHex(std::string& out, BYTE value)
{
    out += hexDigit(value >> 4U);
    out += hexDigit(value);
}

void appendNumber(std::string& out, int value)
{
    // Twelve characters hold any 32-bit int with its sign, so to_chars cannot run out of room.
    std::array<char, 12> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

// Expects the digits without the leading '#', in upper or lower case.
std::optional<COLORREF> parseHex(std::string_view digits) noexcept
{
    if (digits.size() != 3 && digits.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // from_chars stops quietly at the first character that is not a digit, so "12G" is caught only
    // by comparing stop with the end. Six digits cannot overflow 32 bits.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    if (digits.size() == 3) {
        // #RGB doubles each digit: #F80 is #FF8800.
        const auto twice = [&](unsigned shift) { return ((value >> shift) & 0xFU) * 0x11U; };
        value = (twice(8) << 16U) | (twice(4) << 8U) | twice(0);
    }
    return hex(value);
}

std::optional<COLORREF> parseName(std::string_view name) noexcept
{
    std::array<char, ColourTextLimit> lower{};
    // Must precede the copy below, which writes one character of the buffer for each character of
    // the name.
    if (name.size() > lower.size()) {
        return std::nullopt;
    }
    // Folds ASCII letters only; other bytes pass through unchanged and match no entry.
    std::transform(name.begin(), name.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const std::string_view key(lower.data(), name.size());
    const auto* const found = std::lower_bound(
        CssNames.begin(), CssNames.end(), key,
        [](const NamedColour& entry, std::string_view k) { return entry.name < k; });
    // lower_bound returns the first entry not below the key, which may be a different name: "blu"
    // lands on "blue".
    if (found == CssNames.end() || found->name != key) {
        return std::nullopt;
    }
    return hex(found->rrggbb);
}

template <std::size_t N>
int indexOf(const std::array<COLORREF, N>& colours, COLORREF colour) noexcept
{
    // With duplicates the lowest index is returned; -1 means the colour is absent.
    const auto* const found = std::find(colours.begin(), colours.end(), colour);
    return found == colours.end() ? -1 : static_cast<int>(found - colours.begin());
}

// value * to / from, rounded, for from > 0; wide enough for any int extent.
int scaled(int value, int to, int from) noexcept
{
    return static_cast<int>((static_cast<long long>(value) * to + from / 2) / from);
}

// Position 0 is 0 and the last position is max.
int valueAt(int position, int extent, int max) noexcept
{
    // A single position has no span, and extent - 1 would be a zero divisor. Otherwise, position
    // 50 of 101 with max 240 gives (50 * 240 + 50) / 100 = 120.
    if (extent <= 1) {
        return 0;
    }
    return scaled(std::clamp(position, 0, extent - 1), max, extent - 1);
}

// The reverse of valueAt, up to rounding. max must be positive because it is the divisor.
int positionFor(int value, int max, int extent) noexcept
{
    if (extent <= 1) {
        return 0;
    }
    return scaled(std::clamp(value, 0, max), extent - 1, max);
}

// Vertical scales grow upwards.
int valueAtFromBottom(int y, int height, int max) noexcept
{
    // The only row is also the top row, so it stands for the maximum, unlike the single position
    // in valueAt.
    if (height <= 1) {
        return max;
    }
    // Row 0 turns into position height - 1 and yields max; the bottom row yields 0.
    return valueAt(height - 1 - std::clamp(y, 0, height - 1), height, max);
}

int positionFromBottom(int value, int max, int height) noexcept
{
    if (height <= 1) {
        return 0;
    }
    return height - 1 - positionFor(value, max, height);
}

}  // namespace

COLORREF fromHsl(Hsl hsl) noexcept
{
    const auto [hue, sat, lum] = clamped(hsl);
    // Without saturation the hue has no effect, and all three channels take the luminance.
    if (sat == 0) {
        const BYTE grey = toChannel(lum);
        return RGB(grey, grey, grey);
    }
    // magic2 is the highest channel and magic1 the lowest on the 0..240 scale, mirrored about lum.
    // For hue 0, sat 240 and lum 120 they are 240 and 0; red reads hue 80 on the plateau, green
    // reads 0 and blue reads 160, both on the floor, giving 255, 0, 0.
    const int magic2 = lum <= HlsMax / 2 ? (lum * (HlsMax + sat) + HlsMax / 2) / HlsMax
                                         : lum + sat - (lum * sat + HlsMax / 2) / HlsMax;
    const int magic1 = 2 * lum - magic2;
    return RGB(toChannel(hueToValue(magic1, magic2, hue + HlsMax / 3)),
               toChannel(hueToValue(magic1, magic2, hue)),
               toChannel(hueToValue(magic1, magic2, hue - HlsMax / 3)));
}

Hsl toHsl(COLORREF colour) noexcept
{
    // fromHsl returns colours with a clear top byte, so a set one would make each comparison below
    // fail.
    colour &= RgbMask;
    const Hsl estimate = estimateHsl(colour);
    if (fromHsl(estimate) == colour) {
        return estimate;
    }
    for (const Step step : SearchSteps) {
        // The hue wraps round the circle, with HlsMax added to keep the sum from going negative.
        // The saturation has ends instead, so candidates beyond them are skipped; fromHsl would
        // clamp them and match a different point. The luminance is not varied.
        const Hsl candidate{(estimate.hue + step.hue + HlsMax) % HlsMax, estimate.sat + step.sat,
                            estimate.lum};
        if (candidate.sat >= 0 && candidate.sat <= SatMax && fromHsl(candidate) == colour) {
            return candidate;
        }
    }
    // Some colours have no exact HSL point, as there are more colours than points on these scales.
    // Callers that need the exact colour must keep it as well, as DialogState does.
    return estimate;
}

const std::array<COLORREF, BasicCount>& basicColours() noexcept
{
    // Built at compile time in the order of BasicHex, so an index means the same in both, and the
    // returned reference stays valid.
    static constexpr std::array<COLORREF, BasicCount> colours = [] {
        std::array<COLORREF, BasicCount> out{};
        std::transform(BasicHex.begin(), BasicHex.end(), out.begin(), hex);
        return out;
    }();
    return colours;
}

// Searches only the sixteen spoken names, not the CSS table, and returns an empty view for other
// colours.
std::string_view colourName(COLORREF colour) noexcept
{
    colour &= RgbMask;
    const auto* const found =
        std::find_if(SpokenNames.begin(), SpokenNames.end(),
                     [&](const NamedColour& entry) { return hex(entry.rrggbb) == colour; });
    return found == SpokenNames.end() ? std::string_view{} : found->name;
}

std::string describeColour(COLORREF colour)
{
    colour &= RgbMask;
    std::string text;
    // A named colour reads "red, #FF0000"; one without a name reads "#123456 (red 18, green 52,
    // blue 86)".
    if (const std::string_view name = colourName(colour); !name.empty()) {
        text = name;
        text += ", ";
        text += formatColourText(colour);
        return text;
    }
    text = formatColourText(colour);
    text += " (red ";
    appendNumber(text, GetRValue(colour));
    text += ", green ";
    appendNumber(text, GetGValue(colour));
    text += ", blue ";
    appendNumber(text, GetBValue(colour));
    text += ')';
    return text;
}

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
    return RgbMax;
}

// Too large a number is clamped, while text that is not a plain number is refused: with max 255,
// "300" gives 255, but "-1", "12a" and blank text give nullopt.
std::optional<int> parseFieldValue(std::string_view text, int max) noexcept
{
    if (max < 0) {
        return std::nullopt;
    }
    const std::string_view digits = trimmed(text, isBlank);
    if (digits.empty()) {
        return std::nullopt;
    }
    const char* const end = digits.data() + digits.size();
    // from_chars takes ASCII digits only, no sign for an unsigned type, and reports overflow
    // while still consuming every digit, which is all the clamping needs.
    unsigned long long value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Checked before the overflow, so a huge number followed by other characters is refused, not
    // clamped.
    if (stop != end) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return max;
    }
    if (error != std::errc{}) {
        return std::nullopt;
    }
    // Compared in the wide type, since narrowing first could turn a large value into a small or
    // negative one.
    return value > static_cast<unsigned long long>(max) ? max : static_cast<int>(value);
}

// Writes six upper-case digits with leading zeros, a form that parseColourText reads back to the
// same channels.
std::string formatColourText(COLORREF colour)
{
    std::string text = "#";
    appendHex(text, GetRValue(colour));
    appendHex(text, GetGValue(colour));
    appendHex(text, GetBValue(colour));
    return text;
}

std::optional<COLORREF> parseColourText(std::string_view text) noexcept
{
    // Measured before trimming, so surrounding whitespace counts towards the limit.
    if (text.size() > ColourTextLimit) {
        return std::nullopt;
    }
    text = trimmed(text, isWhitespace);
    // The emptiness test protects front(). Empty text goes on to parseName, where it matches no
    // entry.
    if (!text.empty() && text.front() == '#') {
        return parseHex(text.substr(1));
    }
    return parseName(text);
}

// One table for the whole process, created on first use. Callers receive the table itself, so a
// change made through one reference is seen through the others.
CustomColours& processCustomColours() noexcept
{
    static CustomColours table;
    return table;
}

// The state keeps a pointer to the table, which must outlive it.
DialogState::DialogState(COLORREF initial, DWORD flags, CustomColours& table)
    : m_table(&table), m_flags(flags), m_original(Black)
{
    // Without CC_RGBINIT the initial colour is ignored and the dialog starts on black.
    if ((flags & CC_RGBINIT) != 0) {
        m_current = initial & RgbMask;
        // Basic swatches are searched before custom ones, so a colour present in both is selected
        // as basic. If neither holds it, the selection keeps its default.
        if (const int basic = indexOf(basicColours(), m_current); basic >= 0) {
            m_selection = {Selection::Basic, basic};
        } else if (const int custom = indexOf(table.colours, m_current); custom >= 0) {
            m_selection = {Selection::Custom, custom};
        }
    } else {
        m_current = Black;
        m_selection = {Selection::Basic, indexOf(basicColours(), Black)};
    }
    // Taken after the flag has been applied, so the original is the colour the dialog really
    // opened with.
    m_original = m_current;
    m_hsl = toHsl(m_current);
    // The flag asks for the expanded form, but canExpand has the last word, as it does in
    // expand().
    m_expanded = (flags & CC_FULLOPEN) != 0 && canExpand();
}

void DialogState::selectBasic(int index) noexcept
{
    // An index out of range leaves the whole state unchanged.
    if (index < 0 || index >= BasicCount) {
        return;
    }
    m_current = basicColours()[static_cast<std::size_t>(index)];
    m_hsl = toHsl(m_current);
    m_selection = {Selection::Basic, index};
}

void DialogState::selectCustom(int index) noexcept
{
    if (index < 0 || index >= CustomCount) {
        return;
    }
    // Masked because the table can be written from outside this class, and m_current is kept free
    // of a top byte.
    m_current = m_table->colours[static_cast<std::size_t>(index)] & RgbMask;
    m_hsl = toHsl(m_current);
    m_selection = {Selection::Custom, index};
}

// Callers pass an HSL triple that belongs to the colour; it is stored as given, not recomputed.
void DialogState::changeColour(COLORREF colour, Hsl hsl) noexcept
{
    m_current = colour;
    m_hsl = hsl;
    // A basic swatch cannot change, so its selection ends when the colour departs from it. A
    // custom selection stays, which lets addToCustom write the edited colour back to that slot.
    // The kind is tested first because the index is a basic one only then.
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

void DialogState::setHsl(Hsl hsl) noexcept
{
    hsl = clamped(hsl);
    // Keeps the requested triple instead of deriving it from the colour. At luminance 0 each hue
    // gives black, yet hue and saturation survive, so raising the luminance brings the former
    // colour back.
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

// Returns the value actually applied, which may be the clamped one. On nullopt nothing has
// changed.
std::optional<int> DialogState::setField(Field field, std::string_view text) noexcept
{
    const std::optional<int> parsed = parseFieldValue(text, fieldMax(field));
    if (!parsed) {
        return std::nullopt;
    }
    const int value = *parsed;
    // Used only by the RGB cases, where fieldMax has limited the value to 255 and the cast loses
    // nothing.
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
            // Replaces one channel and keeps the other two from the current colour; setRgb then
            // works out a new HSL triple.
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

// Hue, saturation and luminance come from the stored triple, so a value that was typed in reads
// back unchanged even where the colour had to be rounded.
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

// Text that cannot be parsed returns false and leaves the colour and the selection as they were.
bool DialogState::setColourText(std::string_view text) noexcept
{
    const std::optional<COLORREF> colour = parseColourText(text);
    if (colour) {
        setRgb(*colour);
    }
    return colour.has_value();
}

int DialogState::addToCustom() noexcept
{
    // A selected custom slot is overwritten in place, and nextSlot then stays where it is.
    int slot = m_selection.kind == Selection::Custom ? m_selection.index : -1;
    if (slot < 0) {
        // Taken modulo, so a table whose nextSlot was set out of range still works.
        slot = (m_table->nextSlot % CustomCount + CustomCount) % CustomCount;
        // Advances for the next new colour, returning to slot 0 after the last one.
        m_table->nextSlot = (slot + 1) % CustomCount;
    }
    m_table->colours[static_cast<std::size_t>(slot)] = m_current;
    // Selecting the slot means that a second call, without another selection in between, rewrites
    // the same slot.
    m_selection = {Selection::Custom, slot};
    return slot;
}

void DialogState::expand() noexcept
{
    if (canExpand()) {
        m_expanded = true;
    }
}

// The first column is hue 0 and the last is HueMax. Positions outside the width are clamped, so a
// drag beyond an edge stays at that end.
int hueAt(int x, int width) noexcept
{
    return valueAt(x, width, HueMax);
}

// Row 0 is the highest saturation, and rows outside the height are clamped.
int satAt(int y, int height) noexcept
{
    return valueAtFromBottom(y, height, SatMax);
}

int lumAt(int y, int height) noexcept
{
    return valueAtFromBottom(y, height, LumMax);
}

// Reverses hueAt only up to rounding: where there are fewer columns than hues, several hues share
// a column, so reading a position back can change the hue.
int xForHue(int hue, int width) noexcept
{
    return positionFor(hue, HueMax, width);
}

// Saturation 0 lies on the bottom row, height - 1, and SatMax on row 0.
int yForSat(int sat, int height) noexcept
{
    return positionFromBottom(sat, SatMax, height);
}

int yForLum(int lum, int height) noexcept
{
    return positionFromBottom(lum, LumMax, height);
}

}  // namespace fw::colour
