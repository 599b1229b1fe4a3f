#include "fw/colour_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "fw/hsl.h"
#include "fw/palette.h"
#include "fw/translate.h"

namespace fw::colour {
namespace {

// Counted in bytes and tested before trimming, so surrounding blanks use it up too.
constexpr std::size_t ColourTextLimit = 64;

bool isBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

bool isWhitespace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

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

char hexDigit(unsigned value) noexcept
{
    return "0123456789ABCDEF"[value & 0xFU];
}

void appendHex(std::string& out, BYTE value)
{
    // hexDigit masks to the low four bits, so the second call can take the whole byte: 0xF8 gives
    // 'F', then '8'.
    out += hexDigit(value >> 4U);
    out += hexDigit(value);
}

// The decimal and grouping separators of the languages the program speaks, and of others.
constexpr std::array<std::string_view, 8> NumberSeparators{
    ".",
    ",",
    "'",
    "\xC2\xA0" /* no-break space */,
    "\xD9\xAB" /* Arabic decimal */,
    "\xD9\xAC" /* Arabic thousands */,
    "\xE2\x80\xAF" /* narrow no-break space */,
    "\xE2\x80\x99" /* right single quote */,
};

std::optional<COLORREF> parseHex(std::string_view digits) noexcept
{
    // The reader below would take any length that fits 32 bits; this check keeps the value within
    // 24.
    if (digits.size() != 3 && digits.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // Stopping early is no error to from_chars: "12G" reads as 0x12 and is refused only because
    // stop is not at the end.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    if (digits.size() == 3) {
        // #RGB doubles each digit: #F80 is #FF8800.
        const auto twice = [&](unsigned shift) { return ((value >> shift) & 0xFU) * 0x11U; };
        value = (twice(8) << 16U) | (twice(4) << 8U) | twice(0);
    }
    return fromRrggbb(value);
}

}  // namespace

// A number above max is lowered to it, not refused: with max 255, "300" gives 255, while "12a",
// "-1" and blank text give nothing.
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
    // Tested before the error, so a number that overflows and has trailing text is refused instead
    // of becoming max.
    if (stop != end) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return max;
    }
    if (error != std::errc{}) {
        return std::nullopt;
    }
    return value > static_cast<unsigned long long>(max) ? max : static_cast<int>(value);
}

// Empty text passes, and so does "1,5", which parseFieldValue refuses. Passing here therefore
// doesn't mean the text has a value.
bool isPendingFieldText(std::string_view text) noexcept
{
    while (!text.empty()) {
        if (isBlank(text.front()) || (text.front() >= '0' && text.front() <= '9')) {
            text.remove_prefix(1);
            continue;
        }
        const auto* separator =
            std::find_if(NumberSeparators.begin(), NumberSeparators.end(),
                         [&](std::string_view s) { return text.starts_with(s); });
        if (separator == NumberSeparators.end()) {
            return false;
        }
        // Removes the separator's whole byte sequence, since several of them are two or three
        // bytes long in UTF-8.
        text.remove_prefix(separator->size());
    }
    return true;
}

std::string formatColourText(COLORREF colour)
{
    std::string text = "#";
    appendHex(text, GetRValue(colour));
    appendHex(text, GetGValue(colour));
    appendHex(text, GetBValue(colour));
    return text;
}

std::string formatCss(COLORREF colour, CssFormat format)
{
    const auto number = [](int n) { return std::to_string(n); };
    switch (format) {
        case CssFormat::Hex: {
            std::string text = formatColourText(colour);
            std::transform(text.begin(), text.end(), text.begin(), [](char c) {
                return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
            });
            return text;
        }
        case CssFormat::Rgb:
            return "rgb(" + number(GetRValue(colour)) + ", " + number(GetGValue(colour)) + ", " +
                   number(GetBValue(colour)) + ")";
        case CssFormat::Hsl:
            break;
    }
    const Hsl hsl = toHsl(colour);
    // n / d rounded to the nearest whole number, halves up; n and d are not negative.
    const auto rounded = [](int n, int d) { return (2 * n + d) / (2 * d); };
    // 240 steps to the circle of 360 degrees: hue 239 is 358.5, rounded to 359, never 360.
    const int degrees = hsl.sat == 0 ? 0 : rounded(hsl.hue * 360, HueMax + 1);
    return "hsl(" + number(degrees) + ", " + number(rounded(hsl.sat * 100, SatMax)) + "%, " +
           number(rounded(hsl.lum * 100, LumMax)) + "%)";
}

// Text that starts with '#' is read as hex or refused, never tried as a name. Everything else,
// empty text included, is left to cssColour.
std::optional<COLORREF> parseColourText(std::string_view text) noexcept
{
    if (text.size() > ColourTextLimit) {
        return std::nullopt;
    }
    text = trimmed(text, isWhitespace);
    if (!text.empty() && text.front() == '#') {
        return parseHex(text.substr(1));
    }
    return cssColour(text);
}

std::string describeColour(COLORREF colour, const Translate& tr)
{
    colour &= RgbMask;
    constexpr const char* context = "ColourName";
    const std::string hex = formatColourText(colour);
    if (const std::string_view name = colourName(colour); !name.empty()) {
        // The name's storage is a literal: it is its own key.
        const std::string spoken = tr(context, std::string(name).c_str());
        return fillIn(tr(context, FW_TRANSLATE_NOOP("ColourName", "%1, %2")), {spoken, hex});
    }
    // A colour without a name of its own is heard by its hue's word, the value telling it apart.
    const ColourWord word = colourWord(colour);
    std::string spoken = tr(context, std::string(word.word).c_str());
    for (const std::string_view shade : word.shades) {
        if (!shade.empty()) {
            spoken = fillIn(tr(context, std::string(shade).c_str()), {spoken});
        }
    }
    return fillIn(tr(context, FW_TRANSLATE_NOOP("ColourName", "%1, %2")), {spoken, hex});
}

}  // namespace fw::colour
