// Basic types and numeric constants of the class layer. Values match the
// platform the program was first written for, so the program's tables read
// the same everywhere.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCTSTR = const char*;  // UTF-8 throughout

// Test a BOOL with != FALSE, as runApplication does: the type is a plain int, and == TRUE would
// miss nonzero values other than 1.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Colours: 0x00BBGGRR.
using COLORREF = DWORD;

// Red sits in the lowest byte, the reverse of #RRGGBB: RGB(0x12, 0x34, 0x56) gives 0x00563412.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) noexcept
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8U) |
           (static_cast<COLORREF>(b) << 16U);
}
constexpr BYTE GetRValue(COLORREF c) noexcept
{
    return static_cast<BYTE>(c & 0xFFU);
}
constexpr BYTE GetGValue(COLORREF c) noexcept
{
    // For 0x00563412 the shift leaves 0x5634, and the mask then drops blue to give 0x34.
    return static_cast<BYTE>((c >> 8U) & 0xFFU);
}
constexpr BYTE GetBValue(COLORREF c) noexcept
{
    return static_cast<BYTE>((c >> 16U) & 0xFFU);
}

constexpr WORD LOWORD(WPARAM v) noexcept
{
    return static_cast<WORD>(v & 0xFFFFU);
}
constexpr WORD HIWORD(WPARAM v) noexcept
{
    // The mask matters where WPARAM has 64 bits: 0x100020003 shifted is 0x10002, and only the mask
    // brings it down to 2.
    return static_cast<WORD>((v >> 16U) & 0xFFFFU);
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) noexcept
{
    // Widened before the shift: a WORD would promote to signed int, and a high word of 0x8000 or
    // more would then spill sign bits into the upper half of a 64-bit WPARAM.
    return static_cast<WPARAM>(lo) | (static_cast<WPARAM>(hi) << 16U);
}

// Window messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_COMMAND = 0x0111;

// Button notifications.
inline constexpr UINT BN_CLICKED = 0;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
// Two bits, so test it with (style & WS_CAPTION) == WS_CAPTION; a nonzero test would pass with
// just one of them set.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
// Comes to 0x00CF0000; WS_OVERLAPPED is zero, so it adds nothing and cannot be tested for with a
// mask.
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// A window position or size the system chooses.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000U);

// Button styles.
inline constexpr DWORD BS_PUSHBUTTON = 0x00000000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;

// Show commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
// The same value as SW_SHOWNORMAL, so a switch cannot have a case for both.
inline constexpr int SW_NORMAL = SW_SHOWNORMAL;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_MAXIMIZE = SW_SHOWMAXIMIZED;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;
inline constexpr int SW_SHOWDEFAULT = 10;

// Dialog results.
inline constexpr int IDOK = 1;
// CColorDialog::DoModal also returns this when it runs without a QApplication or off its thread,
// and when the owner was destroyed under the dialog, so it does not prove that the user cancelled.
inline constexpr int IDCANCEL = 2;

// Colour dialog flags.
inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;
