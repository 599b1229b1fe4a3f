/*
 * Supplies the pass-through translator and fills the placeholders %1 to %9 in a pattern.
 */
#include "fw/translate.h"

#include <cstddef>

namespace fw {

std::string untranslated(const char* /*context*/, const char* text)
{
    return text;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder without an argument stays as written. Inserted text is not scanned
            // again, so a "%2" inside an argument survives.
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace fw
