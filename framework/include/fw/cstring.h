// A UTF-8 string with printf-style formatting.
#pragma once

#include <string>
#include <string_view>

#include "fw/types.h"

class CString
{
public:
    CString() = default;
    // Null becomes the empty string, in line with the comparison against const char* below.
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}

    // printf-style; the compiler checks the arguments against the format.
    void Format(const char* format, ...)  // NOLINT(cert-dcl50-cpp): printf-like by design
        __attribute__((format(printf, 2, 3)));

    // Counts bytes, not characters: a two-byte character such as "é" adds 2.
    [[nodiscard]] int GetLength() const noexcept { return static_cast<int>(m_text.size()); }
    [[nodiscard]] bool IsEmpty() const noexcept { return m_text.empty(); }
    void Empty() noexcept { m_text.clear(); }
    [[nodiscard]] const char* GetString() const noexcept { return m_text.c_str(); }
    operator LPCTSTR() const noexcept { return m_text.c_str(); }
    [[nodiscard]] std::string_view view() const noexcept { return m_text; }

    CString& operator+=(std::string_view more)
    {
        m_text += more;
        return *this;
    }
    friend bool operator==(const CString& a, const CString& b) noexcept
    {
        return a.m_text == b.m_text;
    }
    // Compares the full length, embedded NULs included, while the const char* overload stops at
    // the first NUL.
    friend bool operator==(const CString& a, std::string_view b) noexcept { return a.m_text == b; }
    friend bool operator==(const CString& a, const char* b) noexcept
    {
        return a.m_text == std::string_view(b != nullptr ? b : "");
    }

private:
    std::string m_text;
};
