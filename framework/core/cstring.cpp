#include "fw/cstring.h"

#include <cstdarg>
#include <cstdio>

// printf's own formatting, checked by the compiler through the declaration's attribute.
void CString::Format(const char* format, ...)  // NOLINT(cert-dcl50-cpp): printf-like by design
{
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length =
        // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): copied from a started list
        std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length < 0) {
        // An encoding error: keep the string empty rather than half-formatted.
        m_text.clear();
    } else {
        std::string text(static_cast<std::size_t>(length), '\0');
        std::vsnprintf(text.data(), text.size() + 1, format, again);
        m_text = std::move(text);
    }
    va_end(again);
}
