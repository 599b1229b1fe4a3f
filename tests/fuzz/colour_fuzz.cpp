// Drives a colour dialog's state and the model's parsers with operations decoded from the
// input, and checks the model's promises after every operation.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "fw/colour_model.h"

namespace {

using namespace fw::colour;

// Case 6 of the fuzz loop picks a field by remainder, so a byte of 7 gives index 1, Sat.
// checkState walks the same list.
constexpr std::array<Field, 6> Fields{Field::Hue, Field::Sat,   Field::Lum,
                                      Field::Red, Field::Green, Field::Blue};

// Reads past the end as zeros, so every input is a complete program.
class Input
{
public:
    // Keeps the pointer without copying, so the data must outlive this object and the views text()
    // returns.
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    [[nodiscard]] bool done() const { return m_pos >= m_size; }

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // One byte covers every component's range and a little either side; 0xFF announces a
    // 16-bit signed value in the next two bytes, for the far outside.
    int number()
    {
        // A first byte of 0 gives -8, 8 gives 0 and 0xFE gives 246. The bytes FF FF FE give -2.
        const std::uint8_t first = byte();
        if (first != 0xFFU) {
            return static_cast<int>(first) - 8;
        }
        // Read in a statement of its own, because the operands of | may be evaluated in either
        // order and the two bytes could swap.
        const std::uint8_t high = byte();
        return static_cast<std::int16_t>((high << 8U) | byte());
    }

    COLORREF colour()
    {
        COLORREF value = 0;
        for (int i = 0; i < 4; ++i) {
            // The first byte read ends up highest: 01 02 03 04 gives 0x01020304. The top byte is
            // left in, so callers also try colours with bits above the 24 that count.
            value = (value << 8U) | byte();
        }
        return value;
    }

    // A length byte, then that many bytes; a length of 255 takes everything that is left.
    std::string_view text()
    {
        const std::size_t wanted = byte();
        const std::size_t left = m_size - std::min(m_pos, m_size);
        // With 3 bytes left, a length byte of 10 yields 3 of them. No more than what is left is
        // ever taken, so m_pos cannot pass m_size.
        const std::size_t length = wanted == 255 ? left : std::min(wanted, left);
        const std::string_view view(reinterpret_cast<const char*>(m_data + m_pos), length);
        m_pos += length;
        return view;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Not assert(): the check must stay in an optimised build.
void check(bool holds)
{
    // An abort is what the fuzzer records as a crash, along with the input that led to it.
    if (!holds) {
        std::abort();
    }
}

bool inRange(Hsl hsl)
{
    return hsl.hue >= 0 && hsl.hue <= HueMax && hsl.sat >= 0 && hsl.sat <= SatMax && hsl.lum >= 0 &&
           hsl.lum <= LumMax;
}

// The answer expected of the dialog for numbers outside the scale: each component goes to its
// nearest bound on its own, so a hue of -8 becomes 0 and leaves the other two alone.
Hsl clampedHsl(int hue, int sat, int lum)
{
    return {std::clamp(hue, 0, HueMax), std::clamp(sat, 0, SatMax), std::clamp(lum, 0, LumMax)};
}

// A copy of the dialog's colour, selection and custom table, taken before an operation that may be
// refused. Comparing it with a second one shows that a refusal changed none of them. Whether the
// dialog is expanded is not part of it.
struct Snapshot
{
    COLORREF current;
    Hsl hsl;
    Selection selection;
    CustomColours table;

    bool operator==(const Snapshot& other) const
    {
        return current == other.current && hsl == other.hsl && selection == other.selection &&
               table.colours == other.table.colours && table.nextSlot == other.table.nextSlot;
    }
};

Snapshot snapshot(const DialogState& dialog)
{
    return {dialog.current(), dialog.hsl(), dialog.selection(), dialog.customColours()};
}

// What must hold between any two operations, whatever the input did. It goes through the dialog's
// getters alone, so it can run after every step without disturbing the state.
void checkState(const DialogState& dialog)
{
    for (const Field field : Fields) {
        const int value = dialog.fieldValue(field);
        check(value >= 0 && value <= fieldMax(field));
    }
    const COLORREF current = dialog.current();
    check((current & 0xFF000000U) == 0);
    check(inRange(dialog.hsl()));
    // The text form must lose nothing: formatting the current colour and parsing the result gives
    // the same colour back.
    check(parseColourText(formatColourText(current)) == current);

    const Selection selection = dialog.selection();
    switch (selection.kind) {
        case Selection::None:
            check(selection.index == -1);
            break;
        case Selection::Basic:
            check(selection.index >= 0 && selection.index < BasicCount);
            // A basic selection also has to agree with the current colour, so a change of colour
            // must not leave a stale one behind. A custom selection is held to its index range
            // only.
            check(basicColours()[static_cast<std::size_t>(selection.index)] == current);
            break;
        case Selection::Custom:
            check(selection.index >= 0 && selection.index < CustomCount);
            break;
    }
    const int next = dialog.customColours().nextSlot;
    // Has to stay an index into the table, even after more additions than there are slots.
    check(next >= 0 && next < CustomCount);
    check(!dialog.expanded() || dialog.canExpand());
}

// The dialog must hold exactly the components asked for, and its colour must follow from them.
// Components worked out again from the rounded colour could differ from those set.
void checkHslApplied(const DialogState& dialog, Hsl wanted)
{
    check(dialog.hsl() == wanted);
    check(dialog.current() == fromHsl(dialog.hsl()));
}

void checkParsers(std::string_view text, int max)
{
    if (const std::optional<int> value = parseFieldValue(text, max)) {
        // A negative max leaves no acceptable value, so parsing anything at all under one fails
        // here.
        check(max >= 0 && *value >= 0 && *value <= max);
    }
    if (const std::optional<COLORREF> colour = parseColourText(text)) {
        check((*colour & 0xFF000000U) == 0);
        check(parseColourText(formatColourText(*colour)) == colour);
        // Accepted colour text is short; anything beyond 64 characters has to be refused.
        check(text.size() <= 64);
    }
}

void checkConversions(COLORREF colour, Hsl hsl)
{
    const Hsl estimate = toHsl(colour);
    check(inRange(estimate));
    // The top byte must have no influence on the conversion.
    check(toHsl(colour & 0x00FFFFFFU) == estimate);
    // Any colour the scale produces comes back exactly.
    const COLORREF held = fromHsl(hsl);
    check((held & 0xFF000000U) == 0);
    check(fromHsl(toHsl(held)) == held);
    check(!describeColour(colour).empty());
    // Any answer will do, so the call is made just to run the lookup on arbitrary colours.
    static_cast<void>(colourName(colour));
}

void checkMapping(int position, int extent, int value)
{
    // An extent of 200 has 199 as its last position. Zero and negative extents count as a single
    // position, 0, and the mappings must cope with them too.
    const int last = std::max(extent - 1, 0);
    check(hueAt(position, extent) >= 0 && hueAt(position, extent) <= HueMax);
    check(satAt(position, extent) >= 0 && satAt(position, extent) <= SatMax);
    check(lumAt(position, extent) >= 0 && lumAt(position, extent) <= LumMax);
    for (const int p : {xForHue(value, extent), yForSat(value, extent), yForLum(value, extent)}) {
        check(p >= 0 && p <= last);
    }
}

// Seven low bits as they are; the top bit stands for CC_ANYCOLOR, which does not fit a byte.
DWORD flagsFrom(std::uint8_t bits)
{
    // 0x81, for example, gives flag bit 0x01 together with CC_ANYCOLOR.
    return (bits & 0x7FU) | ((bits & 0x80U) != 0 ? CC_ANYCOLOR : 0U);
}

void checkOpened(const DialogState& dialog, COLORREF initial, DWORD flags)
{
    // Without CC_RGBINIT the caller's colour is ignored and the dialog starts black. With it,
    // 0xAB123456 starts as 0x00123456.
    const COLORREF expected = (flags & CC_RGBINIT) != 0 ? initial & 0x00FFFFFFU : 0;
    check(dialog.current() == expected && dialog.original() == expected);
    check(dialog.canExpand() == ((flags & CC_PREVENTFULLOPEN) == 0));
    // CC_PREVENTFULLOPEN wins when both flags are set.
    check(dialog.expanded() == (dialog.canExpand() && (flags & CC_FULLOPEN) != 0));
}

}  // namespace

// The first byte gives the flags and the next four the initial colour; the rest is a run of
// operations, each a selector byte followed by its operands. An empty input still opens a dialog
// and checks it. The table is declared ahead of the dialog because the dialog works on it and must
// not outlive it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    CustomColours table;
    const DWORD flags = flagsFrom(in.byte());
    const COLORREF initial = in.colour();
    DialogState dialog(initial, flags, table);
    checkOpened(dialog, initial, flags);
    checkState(dialog);

    while (!in.done()) {
        // Each turn consumes at least this byte, so the loop ends. Remainders 0 to 12 are
        // operations on the dialog or the model, and 13 reopens the dialog.
        switch (in.byte() % 14) {
            case 0:
                dialog.selectBasic(in.number());
                break;
            case 1:
                dialog.selectCustom(in.number());
                break;
            case 2: {
                const COLORREF colour = in.colour();
                dialog.setRgb(colour);
                check(dialog.current() == (colour & 0x00FFFFFFU));
                check(dialog.hsl() == toHsl(colour));
                break;
            }
            case 3: {
                const int hue = in.number();
                const int sat = in.number();
                const int lum = in.number();
                dialog.setHsl({hue, sat, lum});
                checkHslApplied(dialog, clampedHsl(hue, sat, lum));
                break;
            }
            case 4: {
                // Taken before the call, since the luminance is not set here and must come through
                // unchanged.
                const Hsl before = dialog.hsl();
                const int hue = in.number();
                const int sat = in.number();
                dialog.setHueSat(hue, sat);
                checkHslApplied(dialog, clampedHsl(hue, sat, before.lum));
                break;
            }
            case 5: {
                const Hsl before = dialog.hsl();
                const int lum = in.number();
                dialog.setLum(lum);
                checkHslApplied(dialog, clampedHsl(before.hue, before.sat, lum));
                break;
            }
            case 6: {
                const Field field = Fields[in.byte() % Fields.size()];
                const std::string_view text = in.text();
                const Snapshot before = snapshot(dialog);
                const std::optional<int> applied = dialog.setField(field, text);
                // The field must accept exactly what the parser accepts, and with the same value.
                check(applied == parseFieldValue(text, fieldMax(field)));
                if (applied) {
                    check(dialog.fieldValue(field) == *applied);
                } else {
                    check(snapshot(dialog) == before);
                }
                break;
            }
            case 7: {
                const std::string_view text = in.text();
                const Snapshot before = snapshot(dialog);
                const std::optional<COLORREF> parsed = parseColourText(text);
                check(dialog.setColourText(text) == parsed.has_value());
                // Accepted text sets the colour it names; refused text leaves everything in the
                // snapshot as it was.
                check(parsed ? dialog.current() == *parsed : snapshot(dialog) == before);
                break;
            }
            case 8: {
                const int slot = dialog.addToCustom();
                check(slot >= 0 && slot < CustomCount);
                // Read from the table itself and not through the dialog, which shows that the
                // addition reaches the caller's copy.
                check(table.colours[static_cast<std::size_t>(slot)] == dialog.current());
                check(dialog.selection() == Selection{Selection::Custom, slot});
                break;
            }
            case 9:
                dialog.expand();
                check(dialog.expanded() == dialog.canExpand());
                break;
            case 10: {
                const int max = in.number();
                checkParsers(in.text(), max);
                break;
            }
            case 11: {
                const COLORREF colour = in.colour();
                // Named one by one because the order in which function arguments are evaluated is
                // not fixed, and the same input must always decode the same way.
                const int hue = in.number();
                const int sat = in.number();
                checkConversions(colour, {hue, sat, in.number()});
                break;
            }
            case 12: {
                const int position = in.number();
                const int extent = in.number();
                checkMapping(position, extent, in.number());
                break;
            }
            default: {
                // Open another dialog on the same table, as the next use of the dialog would.
                const DWORD reopenFlags = flagsFrom(in.byte());
                const COLORREF reopenColour = in.colour();
                // Replaces the dialog's state but keeps the table, so custom colours added earlier
                // are there for the new one.
                dialog = DialogState(reopenColour, reopenFlags, table);
                checkOpened(dialog, reopenColour, reopenFlags);
                break;
            }
        }
        checkState(dialog);
    }
    return 0;
}
