// Rectangles, colours and formatted strings.
#include <string>

#include <gtest/gtest.h>

#include "fw/cstring.h"
#include "fw/rect.h"

namespace {

TEST(Rect, SizeComesFromTheEdges)
{
    // Width is 410 - 25 = 385 and height 200 - 25 = 175.
    const CRect frame(25, 25, 410, 200);
    EXPECT_EQ(frame.Width(), 385);
    EXPECT_EQ(frame.Height(), 175);
    EXPECT_FALSE(frame.IsRectEmpty());
    // Right and bottom are outside the rectangle.
    EXPECT_TRUE(frame.PtInRect({25, 25}));
    EXPECT_TRUE(frame.PtInRect({409, 199}));
    EXPECT_FALSE(frame.PtInRect({410, 100}));
    EXPECT_FALSE(frame.PtInRect({100, 200}));
}

TEST(Rect, EmptyAndInvertedRectanglesAreEmpty)
{
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect(10, 10, 10, 20).IsRectEmpty());
    EXPECT_TRUE(CRect(10, 10, 5, 20).IsRectEmpty());
    // Empty asks only for no width or no height; null asks for all four edges at zero. Here the
    // width is -5, so it is empty but not null.
    EXPECT_FALSE(CRect(10, 10, 5, 20).IsRectNull());
}

TEST(Rect, OffsetInflateIntersect)
{
    CRect r(12, 12, 150, 62);
    // Shifting by its own top left corner brings the rectangle to the origin, still 138 by 50.
    r.OffsetRect(-12, -12);
    EXPECT_EQ(r, CRect(0, 0, 138, 50));
    // Every edge moves outwards, so the width grows by 4 and the height by 6.
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(-2, -3, 140, 53));

    CRect i;
    EXPECT_TRUE(i.IntersectRect(CRect(0, 0, 100, 100), CRect(50, 60, 200, 200)));
    // The overlap takes the larger left and top and the smaller right and bottom.
    EXPECT_EQ(i, CRect(50, 60, 100, 100));
    // Touching edges share no pixel.
    EXPECT_FALSE(i.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    // i still held the earlier overlap; a failed intersection must clear it.
    EXPECT_TRUE(i.IsRectNull());
}

TEST(Colour, LayoutIsBlueGreenRed)
{
    static_assert(RGB(255, 255, 255) == 0x00FFFFFFU);
    static_assert(RGB(0, 0, 0) == 0);
    static_assert(RGB(255, 0, 0) == 0x000000FFU);
    static_assert(RGB(0, 255, 0) == 0x0000FF00U);
    static_assert(RGB(0, 0, 255) == 0x00FF0000U);
    // Three different bytes show a swapped channel, which the pure colours with two equal channels
    // might hide.
    constexpr COLORREF c = RGB(0x12, 0x34, 0x56);
    static_assert(c == 0x00563412U);
    static_assert(GetRValue(c) == 0x12 && GetGValue(c) == 0x34 && GetBValue(c) == 0x56);
    // Whatever stands in the top byte, the components are the low three.
    static_assert(GetBValue(0xFF563412U) == 0x56);
    // The first argument is the low word, the second the high one.
    static_assert(LOWORD(MAKEWPARAM(1000, 0)) == 1000 && HIWORD(MAKEWPARAM(1000, 7)) == 7);
}

TEST(CString, FormatsLikePrintf)
{
    struct Case
    {
        COLORREF colour;
        const char* text;
    };
    for (const Case& c :
         {Case{RGB(255, 255, 255), "You selected color 16777215"},
          Case{RGB(255, 0, 0), "You selected color 255"},
          Case{RGB(0, 0, 255), "You selected color 16711680"}, Case{0, "You selected color 0"}}) {
        CString s;
        // %d reads an int, while COLORREF is unsigned. Blue is 255 * 65536 = 16711680.
        s.Format("You selected color %d", static_cast<int>(c.colour));
        EXPECT_EQ(s, c.text);
    }
}

TEST(CString, FormatReplacesAndHandlesLongText)
{
    CString s("old");
    const std::string big(10000, 'x');
    // The long argument comes first, so the two short fields after it show that nothing was cut
    // off; the total is 10,011 characters.
    s.Format("%s|%05d|%.2f", big.c_str(), 42, 0.5);
    EXPECT_EQ(s.GetLength(), 10000 + 1 + 5 + 1 + 4);
    EXPECT_EQ(s.view().substr(10000), "|00042|0.50");
    // An empty result must also replace the long text before it.
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
