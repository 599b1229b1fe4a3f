// The controls that paint colours, at the scale the run is given (QT_SCALE_FACTOR): what the
// mouse picks is what is painted under it, edges sit on whole device pixels, and the marks stand
// out in light, dark and high-contrast palettes.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include "dialog/contrast.h"
#include "dialog/hue_sat_field.h"
#include "dialog/lum_bar.h"
#include "dialog/swatch.h"
#include "dialog/swatch_grid.h"
#include "fw/hsl.h"

namespace {

QRgb rgbOf(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A window holding one control at an offset that is a fraction of a device pixel at 1.25 and
// 1.5, painted into an image of the window's device pixels as the screen would show it.
class Bench : public ::testing::Test
{
protected:
    QWidget window;

    void SetUp() override
    {
        window.setPalette(QApplication::style()->standardPalette());
        window.resize(400, 300);
    }

    template <typename Control>
    Control& place(Control& control)
    {
        control.move(13, 7);
        control.resize(control.sizeHint());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return control;
    }

    [[nodiscard]] QImage shot() { return window.grab().toImage(); }
    [[nodiscard]] double scale() const { return window.devicePixelRatioF(); }

    // Presses the left button with the pointer at a point of the window's device pixels, in
    // the control's logical coordinates, the way the toolkit reports it.
    void pressOn(QWidget& control, QPointF device)
    {
        const QPointF global = device / scale();
        const QPointF local = global - QPointF(control.pos());
        QMouseEvent press(QEvent::MouseButtonPress, local, control.mapToGlobal(local),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, control.mapToGlobal(local),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&control, &release);
    }

    // The first and last rows and columns inside an edge of colour `edge`, going out from a
    // pixel inside it.
    static QRect framedBy(const QImage& image, QRgb edge, QPoint inside)
    {
        int left = inside.x();
        while (left > 0 && image.pixel(left - 1, inside.y()) != edge) {
            --left;
        }
        int right = inside.x();
        while (right + 1 < image.width() && image.pixel(right + 1, inside.y()) != edge) {
            ++right;
        }
        int top = inside.y();
        while (top > 0 && image.pixel(inside.x(), top - 1) != edge) {
            --top;
        }
        int bottom = inside.y();
        while (bottom + 1 < image.height() && image.pixel(inside.x(), bottom + 1) != edge) {
            ++bottom;
        }
        return {QPoint(left, top), QPoint(right, bottom)};
    }

    // How many pixels of `edge` run outwards from `from` in steps of `step`.
    static int runOf(const QImage& image, QRgb edge, QPoint from, QPoint step)
    {
        int n = 0;
        for (QPoint p = from; image.valid(p) && image.pixel(p) == edge; p += step) {
            ++n;
        }
        return n;
    }

    // The colours fill whole device pixels: as wide as the logical size times the scale, give or
    // take the rounding of both edges, inside an edge one scaled pixel wide on every side.
    void expectFramed(const QImage& image, const QRect& found, QSize logical)
    {
        EXPECT_NEAR(found.width(), logical.width() * scale(), 1.0) << found.width();
        EXPECT_NEAR(found.height(), logical.height() * scale(), 1.0) << found.height();
        const QRgb edge = image.pixel(found.left() - 1, found.center().y());
        const int w = std::max(1, static_cast<int>(std::lround(scale())));
        const QPoint mid = found.center();
        EXPECT_EQ(runOf(image, edge, {found.left() - 1, mid.y()}, {-1, 0}), w);
        EXPECT_EQ(runOf(image, edge, {found.right() + 1, mid.y()}, {1, 0}), w);
        EXPECT_EQ(runOf(image, edge, {mid.x(), found.top() - 1}, {0, -1}), w);
        EXPECT_EQ(runOf(image, edge, {mid.x(), found.bottom() + 1}, {0, 1}), w);
    }
};

TEST_F(Bench, EveryFieldPointPicksTheColourPaintedUnderIt)
{
    fw::HueSatField field(&window);
    place(field);
    int hue = -1;
    int sat = -1;
    field.picked = [&](int h, int s) {
        hue = h;
        sat = s;
    };
    // The ring goes to the bottom left corner, clear of the points below.
    field.setHueSat(0, 0);
    const QImage image = shot();
    const QRgb edge = fw::edgeColour(field.palette()).rgb();
    // Along the top row, saturated colours: never the edge's grey.
    const QPointF top = QPointF(field.pos() + field.area().topLeft()) + QPointF(120, 0.5);
    const QRect device = framedBy(image, edge, (top * scale()).toPoint());
    expectFramed(image, device, field.area().size());

    std::vector<int> xs;
    for (int x = device.left(); x < device.right(); x += 3) {
        xs.push_back(x);
    }
    xs.push_back(device.right());
    std::vector<int> ys;
    const int clearOfTheRing = device.bottom() - static_cast<int>(std::ceil(12 * scale()));
    for (int y = device.top(); y < clearOfTheRing; y += 3) {
        ys.push_back(y);
    }
    int wrong = 0;
    for (const int y : ys) {
        for (const int x : xs) {
            // A pointer reports a pixel's corner, or a point inside it.
            for (const double within : {0.0, 0.5, 0.9}) {
                pressOn(field, QPointF(x + within, y + within));
                const QRgb painted = image.pixel(x, y);
                const QRgb picked = rgbOf(fw::colour::fromHsl({hue, sat, 120}));
                if (picked != painted && ++wrong <= 5) {
                    ADD_FAILURE() << "device pixel (" << x << ", " << y << ") + " << within
                                  << " shows " << std::hex << painted << " but picks " << picked;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << xs.size() * ys.size() << " points";
}

TEST_F(Bench, EveryBarRowPicksTheLuminancePaintedInIt)
{
    fw::LumBar bar(&window);
    place(bar);
    int lum = -1;
    bar.picked = [&](int l) { lum = l; };
    constexpr int hue = 100;
    constexpr int sat = 200;
    // The pointer beside the bar sits at the bottom.
    bar.setHsl(hue, sat, 0);
    const QImage image = shot();
    const QRgb edge = fw::edgeColour(bar.palette()).rgb();
    const QPointF inside = QPointF(bar.pos() + bar.bar().center()) + QPointF(0.5, 0.5);
    const QRect device = framedBy(image, edge, (inside * scale()).toPoint());
    expectFramed(image, device, bar.bar().size());
    int wrong = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (const int x : {device.left(), device.right()}) {
            pressOn(bar, QPointF(x + 0.5, y + 0.5));
            const QRgb painted = image.pixel(x, y);
            const QRgb picked = rgbOf(fw::colour::fromHsl({hue, sat, lum}));
            if (picked != painted && ++wrong <= 5) {
                ADD_FAILURE() << "device pixel (" << x << ", " << y << ") shows " << std::hex
                              << painted << " but picks " << picked;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The pointer stands on the bar's outer side, away from the field: on its right left to right,
// on its left right to left, where the field is on the bar's right.
TEST_F(Bench, TheBarsPointerStandsAwayFromTheFieldInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        fw::LumBar bar(&window);
        bar.setLayoutDirection(direction);
        // Without the focus frame, whose dots are in the pointer's colour.
        bar.setFocusPolicy(Qt::NoFocus);
        place(bar).show();
        bar.setHsl(0, 0, 120);
        const QImage image = shot();
        const QColor pointer = bar.palette().color(QPalette::WindowText);
        const QRect b = bar.bar().translated(bar.pos());
        const int y = static_cast<int>(std::lround((b.top() + b.height() / 2.0) * scale()));
        const double barLeft = b.left() * scale();
        const double barRight = (b.right() + 1) * scale();
        int left = 0;  // pixels of the pointer's colour left of the bar, on its row
        int right = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) == pointer) {
                left += x < barLeft ? 1 : 0;
                right += x >= barRight ? 1 : 0;
            }
        }
        EXPECT_GT(direction == Qt::LeftToRight ? right : left, 0);
        EXPECT_EQ(direction == Qt::LeftToRight ? left : right, 0);
    }
}

// The focus frame's dots are counted from the corners: each of its four corners is a dot at
// every scale, rather than wherever the pattern happens to reach.
TEST_F(Bench, TheFocusFramesCornersAreDots)
{
    fw::SwatchGrid grid(1, 2, &window);
    place(grid);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid.swatch(1).setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grid.swatch(1).hasFocus());
    const QImage image = shot();
    const fw::Swatch& s = grid.swatch(1);
    const QRect frame = QRect(grid.pos() + s.geometry().topLeft(), s.size()).adjusted(1, 1, -1, -1);
    const auto device = [&](int edge) { return static_cast<int>(std::lround(edge * scale())); };
    const int left = device(frame.left());
    const int top = device(frame.top());
    const int right = device(frame.left() + frame.width()) - 1;
    const int bottom = device(frame.top() + frame.height()) - 1;
    const QColor dot = s.palette().color(QPalette::WindowText);
    for (const QPoint corner :
         {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)}) {
        EXPECT_EQ(QColor(image.pixel(corner)), dot)
            << "corner " << corner.x() << ", " << corner.y();
    }
}

// ---- Palettes.

struct PaletteCase
{
    const char* name;
    QColor window;
    QColor text;
    QColor shadow;
    QColor highlight;
    QColor highlightedText;
    friend void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }
};

QPalette paletteOf(const PaletteCase& c)
{
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::Base, c.window);
    p.setColor(QPalette::Button, c.window);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::ButtonText, c.text);
    p.setColor(QPalette::Shadow, c.shadow);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    return p;
}

class Palettes : public Bench, public testing::WithParamInterface<PaletteCase>
{};

// Black, white and the background's own colour are the hard cases for an edge; the mark round
// the selected swatch must show on the background too.
TEST_P(Palettes, SwatchEdgesAndTheSelectionStandOutFromTheBackground)
{
    window.setPalette(paletteOf(GetParam()));
    fw::SwatchGrid grid(1, 4, &window);
    const std::vector<QColor> fills{Qt::black, Qt::white, GetParam().window, QColor(0x202020)};
    for (int i = 0; i < grid.count(); ++i) {
        const QColor c = fills[static_cast<std::size_t>(i)];
        grid.setColour(i,
                       RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()),
                           static_cast<BYTE>(c.blue())),
                       c.name());
    }
    grid.setSelected(3);
    place(grid);
    const QImage image = shot();
    const QColor background = GetParam().window;
    for (int i = 0; i < grid.count(); ++i) {
        const fw::Swatch& s = grid.swatch(i);
        const QPoint centre = grid.pos() + s.geometry().center();
        const QPoint inside = (QPointF(centre) * scale()).toPoint();
        ASSERT_EQ(QColor(image.pixel(inside)), fills[static_cast<std::size_t>(i)]) << i;
        // The edge's first pixel: the swatch's colour starts four logical pixels in.
        const int x = static_cast<int>(std::lround((grid.pos().x() + s.x() + 4) * scale()));
        const QColor edge(image.pixel(x, inside.y()));
        EXPECT_GE(fw::contrastRatio(edge, background), fw::MarkContrast)
            << "swatch " << i << ": edge " << edge.name().toStdString();
        // Between the focus frame and the edge: the selection's mark, or the background.
        const QPointF rim = QPointF(grid.pos() + s.geometry().topLeft()) + QPointF(2.5, 11);
        const QPoint rimPixel = (rim * scale()).toPoint();
        const QColor around(image.pixel(rimPixel));
        if (i == 3) {
            EXPECT_GE(fw::contrastRatio(around, background), fw::MarkContrast)
                << "the selected swatch's mark " << around.name().toStdString();
        } else {
            EXPECT_EQ(around, background) << "swatch " << i << " is marked";
        }
    }
}

// The focus frame on the selected swatch is dotted: where its dots fall down its left side, they
// stand out from the mark they are drawn on.
TEST_P(Palettes, TheFocusFrameStandsOutFromTheSelectionMark)
{
    window.setPalette(paletteOf(GetParam()));
    fw::SwatchGrid grid(1, 4, &window);
    grid.setSelected(2);
    place(grid);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid.swatch(2).setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grid.swatch(2).hasFocus());
    const QImage image = shot();
    const fw::Swatch& s = grid.swatch(2);
    const QPointF topLeft = QPointF(grid.pos() + s.geometry().topLeft());
    const QColor mark(image.pixel(((topLeft + QPointF(2.5, 11)) * scale()).toPoint()));
    // Down the frame's side, a unit in from the swatch's edge, clear of its corners: nothing but
    // the mark and the frame is drawn there.
    const int left = static_cast<int>(std::floor((topLeft.x() + 0.5) * scale()));
    const int right = static_cast<int>(std::ceil((topLeft.x() + 1.5) * scale()));
    const int top = static_cast<int>(std::ceil((topLeft.y() + 3) * scale()));
    const int bottom = static_cast<int>(std::floor((topLeft.y() + s.height() - 3) * scale()));
    int standingOut = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (fw::contrastRatio(QColor(image.pixel(x, y)), mark) >= fw::MarkContrast) {
                ++standingOut;
                break;
            }
        }
    }
    EXPECT_GE(standingOut, (bottom - top) / 4)
        << "of " << bottom - top << " pixels on the mark " << mark.name().toStdString();
}

// Each with the selection's text colour its kind of theme gives it: on a faint selection the
// mark falls back to the text's colour, which the selection's text colour then matches.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Palettes,
    testing::Values(
        PaletteCase{"Light", QColor(0xEFEFEF), Qt::black, Qt::black, QColor(0x308CC6), Qt::white},
        PaletteCase{"Dark", QColor(0x353535), Qt::white, Qt::black, QColor(0x2A82DA), Qt::black},
        PaletteCase{"DarkWithAFaintSelection", QColor(0x353535), Qt::white, QColor(0x202020),
                    QColor(0x404040), Qt::white},
        PaletteCase{"HighContrastBlack", Qt::black, Qt::white, Qt::black, QColor(0x1AEBFF),
                    Qt::black},
        PaletteCase{"HighContrastWhite", Qt::white, Qt::black, Qt::white, QColor(0x37006E),
                    Qt::white},
        // Adwaita's high-contrast style: its shadow is black at a tenth, pale once painted.
        PaletteCase{"TranslucentShadow", QColor(0xFDFDFC), QColor(0x272C2E), QColor(0, 0, 0, 26),
                    QColor(0x1B6ACB), Qt::white}),
    [](const testing::TestParamInfo<PaletteCase>& p) { return std::string(p.param.name); });

}  // namespace
