// The WIDTHxHEIGHT argument of the floor programs.
#pragma once

#include <cstdlib>

// Both numbers positive and nothing else in the text.
inline bool parseSize(const char* text, long& width, long& height)
{
    char* end = nullptr;
    width = std::strtol(text, &end, 10);
    if (end == text || *end != 'x') {
        return false;
    }
    const char* rest = end + 1;
    height = std::strtol(rest, &end, 10);
    return end != rest && *end == '\0' && width > 0 && height > 0;
}
